"""Builds glTF 2.0 documents with one buffer, in a fixed order so the bytes repeat: a ".glb" file
holds it as a binary chunk, a ".gltf" file embeds it as base64 text."""

import base64
import json
import struct

import numpy as np

FLOAT, USHORT, UINT, UBYTE = 5126, 5123, 5125, 5121
ARRAY_BUFFER, ELEMENT_ARRAY_BUFFER = 34962, 34963
_TYPES = {1: "SCALAR", 2: "VEC2", 3: "VEC3", 4: "VEC4", 16: "MAT4"}


def _r(x, nd=6):
    """Rounds for the JSON text, so tiny float noise never reaches the file."""
    if isinstance(x, (list, tuple, np.ndarray)):
        return [_r(v, nd) for v in x]
    v = round(float(x), nd)
    return 0.0 if v == 0 else v


class Document:
    def __init__(self, generator="VIRIR model generator"):
        self.j = {"asset": {"version": "2.0", "generator": generator}, "scene": 0,
                  "scenes": [{"nodes": []}], "nodes": [], "meshes": [], "skins": [],
                  "materials": [], "textures": [], "images": [], "samplers": [],
                  "accessors": [], "bufferViews": [], "animations": [], "cameras": []}
        self.blob = bytearray()

    # -- raw data ---------------------------------------------------------------------------
    def _view(self, data, target=None):
        while len(self.blob) % 4:
            self.blob.append(0)
        view = {"buffer": 0, "byteOffset": len(self.blob), "byteLength": len(data)}
        if target:
            view["target"] = target
        self.blob.extend(data)
        self.j["bufferViews"].append(view)
        return len(self.j["bufferViews"]) - 1

    def accessor(self, arr, kind=FLOAT, target=None, minmax=False, normalized=False):
        a = np.asarray(arr)
        count = a.shape[0]
        comps = 1 if a.ndim == 1 else int(np.prod(a.shape[1:]))
        dt = {FLOAT: "<f4", USHORT: "<u2", UINT: "<u4", UBYTE: "u1"}[kind]
        flat = np.ascontiguousarray(a.reshape(count, comps) if comps > 1 else a, dtype=dt)
        if kind == UBYTE and comps * 1 % 4:
            raise ValueError("byte attributes need a stride of 4")
        acc = {"bufferView": self._view(flat.tobytes(), target), "componentType": kind,
               "count": count, "type": _TYPES[comps]}
        if normalized:
            acc["normalized"] = True
        if minmax:
            f = flat.reshape(count, comps).astype(np.float64)
            if kind == FLOAT:
                acc["min"], acc["max"] = _r(f.min(0)), _r(f.max(0))
            else:
                acc["min"] = [int(v) for v in f.min(0)]
                acc["max"] = [int(v) for v in f.max(0)]
        self.j["accessors"].append(acc)
        return len(self.j["accessors"]) - 1

    # -- scene ------------------------------------------------------------------------------
    def node(self, name, t=None, r=None, s=None, **extra):
        n = {"name": name}
        if t is not None and np.any(np.abs(t) > 1e-9):
            n["translation"] = _r(t)
        if r is not None and np.any(np.abs(np.asarray(r) - [0, 0, 0, 1]) > 1e-9):
            n["rotation"] = _r(r, 7)
        if s is not None and np.any(np.abs(np.asarray(s) - 1) > 1e-9):
            n["scale"] = _r(s)
        n.update(extra)
        self.j["nodes"].append(n)
        return len(self.j["nodes"]) - 1

    def child(self, parent, kid):
        self.j["nodes"][parent].setdefault("children", []).append(kid)

    def root(self, idx):
        self.j["scenes"][0]["nodes"].append(idx)

    def image(self, uri, name):
        self.j["images"].append({"uri": uri, "name": name})
        return len(self.j["images"]) - 1

    def texture(self, image):
        if not self.j["samplers"]:
            self.j["samplers"].append({"magFilter": 9729, "minFilter": 9987,
                                       "wrapS": 33071, "wrapT": 33071})
        self.j["textures"].append({"source": image, "sampler": 0})
        return len(self.j["textures"]) - 1

    def material(self, name, texture=None, colour=(1, 1, 1, 1), extras=None, double=False,
                 blend=False):
        m = {"name": name, "pbrMetallicRoughness": {"baseColorFactor": _r(colour),
                                                     "metallicFactor": 0.0,
                                                     "roughnessFactor": 1.0}}
        if texture is not None:
            m["pbrMetallicRoughness"]["baseColorTexture"] = {"index": texture}
        if double:
            m["doubleSided"] = True
        if blend:
            m["alphaMode"] = "BLEND"
        if extras:
            m["extras"] = extras
        self.j["materials"].append(m)
        return len(self.j["materials"]) - 1

    def mesh(self, name, prims, target_names=None):
        m = {"name": name, "primitives": prims}
        if target_names:
            m["weights"] = [0.0] * len(target_names)
            m["extras"] = {"targetNames": list(target_names)}
        self.j["meshes"].append(m)
        return len(self.j["meshes"]) - 1

    def skin(self, name, joints, inverse_binds, skeleton):
        acc = self.accessor(np.asarray(inverse_binds, np.float32).transpose(0, 2, 1).reshape(-1, 16))
        self.j["skins"].append({"name": name, "joints": list(joints), "skeleton": skeleton,
                                "inverseBindMatrices": acc})
        return len(self.j["skins"]) - 1

    def camera(self, name, yfov, znear=0.05, zfar=50.0, aspect=9 / 16):
        self.j["cameras"].append({"name": name, "type": "perspective", "perspective": {
            "yfov": _r(yfov), "znear": znear, "zfar": zfar, "aspectRatio": _r(aspect)}})
        return len(self.j["cameras"]) - 1

    def animation(self, name, channels, extras=None):
        """channels: list of (node, path, times, values, interpolation)."""
        anim = {"name": name, "channels": [], "samplers": []}
        cache = self.__dict__.setdefault("_anim_cache", {})
        for node, path, times, values, interp in channels:
            tkey = ("t",) + tuple(np.round(times, 5))
            if tkey not in cache:
                cache[tkey] = self.accessor(np.asarray(times, np.float32), minmax=True)
            vals = np.ascontiguousarray(values, np.float32)
            okey = (vals.shape, vals.tobytes())
            if okey not in cache:
                cache[okey] = self.accessor(vals)
            out = cache[okey]
            anim["samplers"].append({"input": cache[tkey], "output": out,
                                     "interpolation": interp})
            anim["channels"].append({"sampler": len(anim["samplers"]) - 1,
                                     "target": {"node": node, "path": path}})
        if extras:
            anim["extras"] = extras
        self.j["animations"].append(anim)

    def _json(self):
        return {k: v for k, v in self.j.items() if v != []}

    def encode(self):
        j = self._json()
        j["buffers"] = [{"byteLength": len(self.blob), "uri": "data:application/octet-stream;base64,"
                         + base64.b64encode(bytes(self.blob)).decode("ascii")}]
        return json.dumps(j, ensure_ascii=False, separators=(",", ":")).encode("utf-8")

    def encode_binary(self):
        """The binary container: a JSON chunk padded with spaces and the buffer padded with zeros.
        A man is read in a fraction of the time his base64 text takes."""
        j = self._json()
        j["buffers"] = [{"byteLength": len(self.blob)}]
        text = json.dumps(j, ensure_ascii=False, separators=(",", ":")).encode("utf-8")
        text += b" " * (-len(text) % 4)
        blob = bytes(self.blob) + b"\0" * (-len(self.blob) % 4)
        body = (struct.pack("<II", len(text), _JSON_CHUNK) + text
                + struct.pack("<II", len(blob), _BIN_CHUNK) + blob)
        return struct.pack("<III", _MAGIC, 2, 12 + len(body)) + body

    def write(self, path):
        with open(path, "wb") as f:
            f.write(self.encode_binary() if path.endswith(".glb") else self.encode())


_MAGIC, _JSON_CHUNK, _BIN_CHUNK = 0x46546C67, 0x4E4F534A, 0x004E4942


def read(path):
    """The document's JSON and its buffer's bytes, from either form that `write` makes."""
    data = open(path, "rb").read()
    if data[:4] != struct.pack("<I", _MAGIC):
        j = json.loads(data.decode("utf-8"))
        return j, base64.b64decode(j["buffers"][0]["uri"].split(",", 1)[1])
    length, kind = struct.unpack_from("<II", data, 12)
    if kind != _JSON_CHUNK:
        raise ValueError(f"{path}: the first chunk is not JSON")
    j = json.loads(data[20:20 + length].decode("utf-8"))
    at = 20 + length
    size, kind = struct.unpack_from("<II", data, at)
    if kind != _BIN_CHUNK:
        raise ValueError(f"{path}: the second chunk is not the buffer")
    return j, data[at + 8:at + 8 + min(size, j["buffers"][0]["byteLength"])]
