#!/usr/bin/env python3
"""Writes the small skinned model that the engine's 3D tests load.

A round-ended tube 3.5 m tall standing on the origin, skinned to three joints in a chain
(Root at 0 m, Mid at 1 m, Tip at 2 m), with one morph target ("Bulge": the ring at 1.5 m pushed
out by 0.1 m) and one animation ("Bend": Mid turns 90 degrees about Z and Bulge goes from 0 to 1,
over one second). Its material uses the toon extras. The same model is written three ways:

  tube_external.gltf + tube_external.bin + tube_base.png + tube_blush.png
  tube_embedded.gltf   (buffer and pictures as data URIs)
  tube_binary.glb
  tube_figure.gltf     (the embedded one under a parent node "Figure")

Usage: make_test_model.py OUT_DIR
"""

import base64
import json
import math
import os
import struct
import sys
import zlib

RADIUS = 0.25
SEGMENTS = 8
RING_HEIGHTS = [0.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0]
JOINT_HEIGHTS = [0.0, 1.0, 2.0]


def png(width, height, rgba_rows):
    """A PNG file of 8-bit RGBA rows, top row first."""
    raw = b"".join(b"\x00" + bytes(row) for row in rgba_rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", width, height, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(raw))
            + chunk(b"IEND", b""))


# The top left texel is (255, 128, 0, 128): premultiplied it reads (128, 64, 0, 128).
BASE_PNG = png(2, 2, [[255, 128, 0, 128, 255, 255, 255, 255], [255, 224, 200, 255] * 2])
BLUSH_PNG = png(2, 2, [[240, 120, 140, 255] * 2] * 2)


def joint_weights(y):
    """Hat functions around each joint's height, so a vertex between two joints follows both."""
    y = min(max(y, 0.0), 2.0)
    w = [max(0.0, 1.0 - abs(y - h)) for h in JOINT_HEIGHTS]
    total = sum(w)
    return [x / total for x in w]


def geometry():
    positions, normals, uvs, joints, weights, bulge = [], [], [], [], [], []

    def vertex(p, n, uv, y):
        positions.append(p)
        normals.append(n)
        uvs.append(uv)
        joints.append((0, 1, 2, 0))
        weights.append(tuple(joint_weights(y)) + (0.0,))
        bulge.append((0.0, 0.0, 0.0))

    for i, y in enumerate(RING_HEIGHTS):
        for k in range(SEGMENTS):
            a = 2 * math.pi * k / SEGMENTS
            c, s = math.cos(a), math.sin(a)
            vertex((RADIUS * c, y, RADIUS * s), (c, 0.0, s), (k / SEGMENTS, 1 - y / 3.0), y)
            if y == 1.5:
                bulge[-1] = (0.1 * c, 0.0, 0.1 * s)
    bottom = len(positions)
    vertex((0.0, -RADIUS, 0.0), (0.0, -1.0, 0.0), (0.5, 1.0), 0.0)
    top = len(positions)
    vertex((0.0, 3.0 + RADIUS, 0.0), (0.0, 1.0, 0.0), (0.5, 0.0), 3.0)

    def ring(i, k):
        return i * SEGMENTS + k % SEGMENTS

    triangles = []
    for i in range(len(RING_HEIGHTS) - 1):
        for k in range(SEGMENTS):
            triangles.append((ring(i, k), ring(i + 1, k), ring(i, k + 1)))
            triangles.append((ring(i, k + 1), ring(i + 1, k), ring(i + 1, k + 1)))
    last = len(RING_HEIGHTS) - 1
    for k in range(SEGMENTS):
        triangles.append((bottom, ring(0, k), ring(0, k + 1)))
        triangles.append((top, ring(last, k + 1), ring(last, k)))

    # Counter-clockwise seen from outside: the face normal points away from the axis.
    def sub(a, b):
        return tuple(x - y for x, y in zip(a, b))

    def cross(a, b):
        return (a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0])

    fixed = []
    for t in triangles:
        p = [positions[v] for v in t]
        n = cross(sub(p[1], p[0]), sub(p[2], p[0]))
        centre = tuple(sum(q[j] for q in p) / 3 for j in range(3))
        axis = (0.0, min(max(centre[1], 0.0), 3.0), 0.0)
        out = sub(centre, axis)
        if sum(a * b for a, b in zip(n, out)) < 0:
            t = (t[0], t[2], t[1])
        fixed.append(t)
    return positions, normals, uvs, joints, weights, bulge, [v for t in fixed for v in t]


class Buffer:
    def __init__(self):
        self.data = bytearray()
        self.views = []
        self.accessors = []

    def view(self, blob):
        while len(self.data) % 4:
            self.data.append(0)
        self.views.append({"buffer": 0, "byteOffset": len(self.data), "byteLength": len(blob)})
        self.data += blob
        return len(self.views) - 1

    def accessor(self, fmt, kind, component, values, minmax=False):
        flat = [x for v in values for x in (v if isinstance(v, (tuple, list)) else (v,))]
        acc = {"bufferView": self.view(struct.pack("<%d%s" % (len(flat), fmt), *flat)),
               "componentType": component, "count": len(values), "type": kind}
        if minmax:
            n = len(values[0])
            acc["min"] = [min(v[j] for v in values) for j in range(n)]
            acc["max"] = [max(v[j] for v in values) for j in range(n)]
        self.accessors.append(acc)
        return len(self.accessors) - 1


FLOAT, UBYTE, USHORT = 5126, 5121, 5123


def document():
    positions, normals, uvs, joints, weights, bulge, indices = geometry()
    b = Buffer()
    pos = b.accessor("f", "VEC3", FLOAT, positions, minmax=True)
    nrm = b.accessor("f", "VEC3", FLOAT, normals)
    uv = b.accessor("f", "VEC2", FLOAT, uvs)
    jnt = b.accessor("B", "VEC4", UBYTE, joints)
    wgt = b.accessor("f", "VEC4", FLOAT, weights)
    idx = b.accessor("H", "SCALAR", USHORT, indices)
    blg = b.accessor("f", "VEC3", FLOAT, bulge, minmax=True)
    # Column-major inverse bind matrices: each joint's bind position taken back to the origin.
    ibm = b.accessor("f", "MAT4", FLOAT, [
        (1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, -h, 0, 1) for h in JOINT_HEIGHTS])
    times = b.accessor("f", "SCALAR", FLOAT, [0.0, 1.0])
    half = math.sqrt(0.5)
    turn = b.accessor("f", "VEC4", FLOAT, [(0, 0, 0, 1), (0, 0, half, half)])
    grow = b.accessor("f", "SCALAR", FLOAT, [0.0, 1.0])
    doc = {
        "asset": {"version": "2.0", "generator": "make_test_model.py"},
        "scene": 0,
        "scenes": [{"nodes": [0, 4]}],
        "nodes": [
            {"name": "Armature", "children": [1]},
            {"name": "Root", "children": [2]},
            {"name": "Mid", "translation": [0, 1, 0], "children": [3]},
            {"name": "Tip", "translation": [0, 1, 0]},
            {"name": "Body", "mesh": 0, "skin": 0},
        ],
        "skins": [{"name": "Rig", "joints": [1, 2, 3], "inverseBindMatrices": ibm, "skeleton": 1}],
        "meshes": [{
            "name": "Tube",
            "primitives": [{
                "attributes": {"POSITION": pos, "NORMAL": nrm, "TEXCOORD_0": uv,
                               "JOINTS_0": jnt, "WEIGHTS_0": wgt},
                "indices": idx, "material": 0, "targets": [{"POSITION": blg}]}],
            "weights": [0.0],
            "extras": {"targetNames": ["Bulge"]},
        }],
        "materials": [{
            "name": "Skin",
            "pbrMetallicRoughness": {"baseColorFactor": [1.0, 0.8, 0.7, 1.0],
                                     "baseColorTexture": {"index": 0}},
            "extras": {"shadeColor": [0.6, 0.5, 0.7], "rimColor": [1.0, 0.9, 0.8, 1.0],
                       "rimStrength": 0.5, "rimPower": 3.0, "outlineWidth": 0.01,
                       "outlineColor": [0.1, 0.1, 0.2, 1.0], "texture2": 1, "textureMix": 0.25},
        }],
        "textures": [{"source": 0}, {"source": 1}],
        "animations": [{
            "name": "Bend",
            "samplers": [{"input": times, "output": turn, "interpolation": "LINEAR"},
                         {"input": times, "output": grow, "interpolation": "LINEAR"}],
            "channels": [{"sampler": 0, "target": {"node": 2, "path": "rotation"}},
                         {"sampler": 1, "target": {"node": 4, "path": "weights"}}],
            "extras": {"loop": False},
        }],
        "accessors": b.accessors,
        "bufferViews": b.views,
    }
    return doc, b


def data_uri(mime, blob):
    return "data:%s;base64,%s" % (mime, base64.b64encode(blob).decode("ascii"))


def write(path, blob):
    with open(path, "wb") as f:
        f.write(blob)


def main():
    out = sys.argv[1] if len(sys.argv) > 1 else "."
    os.makedirs(out, exist_ok=True)

    doc, b = document()
    doc["buffers"] = [{"uri": "tube_external.bin", "byteLength": len(b.data)}]
    doc["images"] = [{"uri": "tube_base.png"}, {"uri": "tube_blush.png"}]
    write(os.path.join(out, "tube_external.gltf"), json.dumps(doc, indent=1).encode())
    write(os.path.join(out, "tube_external.bin"), bytes(b.data))
    write(os.path.join(out, "tube_base.png"), BASE_PNG)
    write(os.path.join(out, "tube_blush.png"), BLUSH_PNG)

    doc, b = document()
    doc["buffers"] = [{"uri": data_uri("application/octet-stream", bytes(b.data)),
                       "byteLength": len(b.data)}]
    doc["images"] = [{"uri": data_uri("image/png", BASE_PNG)},
                     {"uri": data_uri("image/png", BLUSH_PNG)}]
    write(os.path.join(out, "tube_embedded.gltf"), json.dumps(doc).encode())

    # The same tube under one parent node, as a character's file holds its models.
    doc["nodes"].append({"name": "Figure", "children": [0, 4]})
    doc["scenes"] = [{"nodes": [len(doc["nodes"]) - 1]}]
    write(os.path.join(out, "tube_figure.gltf"), json.dumps(doc).encode())

    doc, b = document()
    doc["images"] = [{"bufferView": b.view(BASE_PNG), "mimeType": "image/png"},
                     {"bufferView": b.view(BLUSH_PNG), "mimeType": "image/png"}]
    doc["bufferViews"] = b.views
    while len(b.data) % 4:
        b.data.append(0)
    doc["buffers"] = [{"byteLength": len(b.data)}]
    text = json.dumps(doc).encode()
    text += b" " * (-len(text) % 4)
    body = (struct.pack("<II", len(text), 0x4E4F534A) + text
            + struct.pack("<II", len(b.data), 0x004E4942) + bytes(b.data))
    write(os.path.join(out, "tube_binary.glb"), struct.pack("<III", 0x46546C67, 2, 12 + len(body)) + body)


if __name__ == "__main__":
    main()
