"""Renders the generated men with a small software rasteriser: two-band toon shading with an
inverted-hull outline, written as a PNG contact sheet. It reads the glTF files the generator wrote,
poses them with their own skins and morph targets, so what it shows is what the game gets.

Run: python3 tools/models/preview.py --models DIR --out sheet.png
"""

import argparse
import base64
import json
import os
import sys

import numpy as np

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import pngio  # noqa: E402
import raster  # noqa: E402


# -- camera ---------------------------------------------------------------------------------
def look_at(eye, target, up=(0, 1, 0)):
    eye, target, up = (np.asarray(x, float) for x in (eye, target, up))
    f = target - eye
    f /= np.linalg.norm(f)
    r = np.cross(f, up)
    r /= np.linalg.norm(r)
    u = np.cross(r, f)
    V = np.eye(4)
    V[0, :3], V[1, :3], V[2, :3] = r, u, -f
    V[:3, 3] = -V[:3, :3] @ eye
    return V


class Camera:
    def __init__(self, eye, target, fov_deg, w, h):
        self.V = look_at(eye, target)
        self.f = 1.0 / np.tan(np.radians(fov_deg) / 2)
        self.w, self.h = w, h
        self.eye = np.asarray(eye, float)

    def project(self, p):
        q = p @ self.V[:3, :3].T + self.V[:3, 3]
        zc = -q[:, 2]
        zc = np.maximum(zc, 1e-4)
        x = q[:, 0] * self.f / zc * (self.h / 2) + self.w / 2
        y = -q[:, 1] * self.f / zc * (self.h / 2) + self.h / 2
        return np.stack([x, y], 1), zc


# -- drawing --------------------------------------------------------------------------------
def normals(v, t):
    n = np.cross(v[t[:, 1]] - v[t[:, 0]], v[t[:, 2]] - v[t[:, 0]])
    out = np.zeros_like(v)
    for i in range(3):
        np.add.at(out, t[:, i], n)
    return out / np.maximum(np.linalg.norm(out, axis=1, keepdims=True), 1e-12)


def sample(tex, uv):
    h, w = tex.shape[:2]
    x = np.clip((uv[:, 0] % 1.0) * w - 0.5, 0, w - 1)
    y = np.clip((uv[:, 1] % 1.0) * h - 0.5, 0, h - 1)
    x0, y0 = np.floor(x).astype(int), np.floor(y).astype(int)
    x1, y1 = np.minimum(x0 + 1, w - 1), np.minimum(y0 + 1, h - 1)
    fx, fy = (x - x0)[:, None], (y - y0)[:, None]
    return ((tex[y0, x0] * (1 - fx) + tex[y0, x1] * fx) * (1 - fy)
            + (tex[y1, x0] * (1 - fx) + tex[y1, x1] * fx) * fy)


def render(items, cam, bg=(0.93, 0.91, 0.87), light=(0.45, 0.75, 0.55), outline_scale=1.0):
    """items: dicts with v, t, n, and either colour (rgb) or tex+uv; shade (rgb multiplier),
    outline (metres, 0 for none), outline_colour, mix (second texture and weight)."""
    W, H = cam.w, cam.h
    tg = raster.Target(W, H)
    L = np.asarray(light, float)
    L /= np.linalg.norm(L)
    glass = [it for it in items if "alpha" in it]
    items = [it for it in items if "alpha" not in it]
    for k, it in enumerate(items):
        v, t = it["v"], it["t"]
        xy, z = cam.project(v)
        raster.draw(tg, xy, z, t, cull=None if it.get("double") else "back", invw=1 / z,
                    layer=2 * k)
        ow = it.get("outline", 0.0) * outline_scale
        if ow > 0:
            mask = it.get("outline_mask")
            ow = ow if mask is None else ow * mask[:, None]
            hv = v + it["n"] * ow * (z[:, None] / 1.2) ** 0.6
            hxy, hz = cam.project(hv)
            raster.draw(tg, hxy, hz, t, cull="front", invw=1 / hz, layer=2 * k + 1,
                        depth_bias=0.0004)
    img = np.tile(np.asarray(bg, float), (H * W, 1))
    for k, it in enumerate(items):
        m = tg.layer == 2 * k
        if m.any():
            tri = it["t"][tg.tri[m]]
            b = tg.bary[m]
            n = (it["n"][tri] * b[..., None]).sum(1)
            n /= np.maximum(np.linalg.norm(n, axis=1, keepdims=True), 1e-9)
            if "tex" in it:
                uv = (it["uv"][tri] * b[..., None]).sum(1)
                col = sample(it["tex"], uv)[:, :3]
                if it.get("mix") is not None:
                    tex2, wgt = it["mix"]
                    col = col * (1 - wgt) + sample(tex2, uv)[:, :3] * wgt
            else:
                col = np.tile(np.asarray(it["colour"], float), (m.sum(), 1))
            lam = n @ L
            shade = np.asarray(it.get("shade", (0.78, 0.72, 0.8)), float)
            lit = lam > it.get("threshold", 0.05)
            c = np.where(lit[:, None], col, col * shade)
            # rim: a soft light edge on the silhouette
            p = (it["v"][tri] * b[..., None]).sum(1)
            vd = cam.eye - p
            vd /= np.linalg.norm(vd, axis=1, keepdims=True)
            rim = np.clip(1 - (n * vd).sum(1), 0, 1) ** it.get("rim_power", 4.0)
            c = c + rim[:, None] * it.get("rim", 0.12)
            img[m] = np.clip(c, 0, 1)
        m = tg.layer == 2 * k + 1
        if m.any():
            img[m] = it.get("outline_colour", (0.11, 0.13, 0.22))
    for it in glass:
        g = raster.Target(W, H)
        xy, z = cam.project(it["v"])
        raster.draw(g, xy, z, it["t"], invw=1 / z)
        m = (g.tri >= 0) & (g.depth < tg.depth)
        img[m] = img[m] * (1 - it["alpha"]) + np.array([0.85, 0.93, 0.96]) * it["alpha"]
    return img.reshape(H, W, 3)


# -- reading glTF ---------------------------------------------------------------------------
_COMP = {5126: np.float32, 5123: np.uint16, 5125: np.uint32, 5121: np.uint8}
_NC = {"SCALAR": 1, "VEC2": 2, "VEC3": 3, "VEC4": 4, "MAT4": 16}


def quat_to_mat(q):
    x, y, z, w = q
    return np.array([[1 - 2 * (y * y + z * z), 2 * (x * y - z * w), 2 * (x * z + y * w)],
                     [2 * (x * y + z * w), 1 - 2 * (x * x + z * z), 2 * (y * z - x * w)],
                     [2 * (x * z - y * w), 2 * (y * z + x * w), 1 - 2 * (x * x + y * y)]])


def euler_to_quat(deg):
    """Degrees applied Z, then X, then Y (the engine's convention)."""
    x, y, z = np.radians(deg) / 2
    qx = np.array([np.sin(x), 0, 0, np.cos(x)])
    qy = np.array([0, np.sin(y), 0, np.cos(y)])
    qz = np.array([0, 0, np.sin(z), np.cos(z)])
    return qmul(qy, qmul(qx, qz))


def qmul(a, b):
    ax, ay, az, aw = a
    bx, by, bz, bw = b
    return np.array([aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
                     aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz])


class Model:
    def __init__(self, path):
        self.dir = os.path.dirname(path)
        self.j = json.load(open(path, encoding="utf-8"))
        uri = self.j["buffers"][0]["uri"]
        self.buf = base64.b64decode(uri.split(",", 1)[1])
        self.nodes = self.j["nodes"]
        self.parent = {}
        for i, n in enumerate(self.nodes):
            for c in n.get("children", []):
                self.parent[c] = i
        self.tex_cache = {}

    def acc(self, i):
        a = self.j["accessors"][i]
        v = self.j["bufferViews"][a["bufferView"]]
        n = _NC[a["type"]]
        arr = np.frombuffer(self.buf, _COMP[a["componentType"]], a["count"] * n,
                            v.get("byteOffset", 0) + a.get("byteOffset", 0))
        return arr.reshape(a["count"], n) if n > 1 else arr

    def texture(self, mat_index, which="texture"):
        m = self.j["materials"][mat_index]
        name = m["extras"]["toon"].get(which if which != "texture" else "texture")
        if name is None:
            return None
        if name not in self.tex_cache:
            self.tex_cache[name] = pngio.read(os.path.join(self.dir, name))[..., :3]
        return self.tex_cache[name]

    def path_of(self, i):
        names = []
        while i is not None:
            names.append(self.nodes[i]["name"])
            i = self.parent.get(i)
        return "/".join(reversed(names))

    def find(self, suffix):
        for i in range(len(self.nodes)):
            if self.path_of(i).endswith(suffix):
                return i
        return None

    def world(self, pose=None, offsets=None):
        """World matrices of all nodes; pose maps joint name -> local quaternion,
        offsets maps joint name -> local translation (replacing the rest one)."""
        pose, offsets = pose or {}, offsets or {}
        M = [None] * len(self.nodes)

        def local(i):
            n = self.nodes[i]
            L = np.eye(4)
            q = pose.get(n["name"], n.get("rotation", [0, 0, 0, 1]))
            L[:3, :3] = quat_to_mat(q)
            if n["name"] in offsets:
                L[:3, 3] = offsets[n["name"]]
            else:
                L[:3, 3] = np.asarray(n.get("translation", [0, 0, 0]))
            return L

        def get(i):
            if M[i] is None:
                p = self.parent.get(i)
                M[i] = (get(p) if p is not None else np.eye(4)) @ local(i)
            return M[i]
        for i in range(len(self.nodes)):
            get(i)
        return M

    def draw_items(self, pose=None, offsets=None, weights=None, hide=(), blush=0.0):
        weights = weights or {}
        M = self.world(pose, offsets)
        items = []
        for i, n in enumerate(self.nodes):
            if "mesh" not in n:
                continue
            path = self.path_of(i)
            if any(h in path for h in hide):
                continue
            mesh = self.j["meshes"][n["mesh"]]
            if "skin" in n:
                skin = self.j["skins"][n["skin"]]
                ibm = self.acc(skin["inverseBindMatrices"]).reshape(-1, 4, 4).transpose(0, 2, 1)
                JM = np.array([M[j] for j in skin["joints"]]) @ ibm
            else:
                JM = np.array([M[i]])
            names = mesh.get("extras", {}).get("targetNames", [])
            for prim in mesh["primitives"]:
                a = prim["attributes"]
                v = self.acc(a["POSITION"]).astype(float).copy()
                nr = self.acc(a["NORMAL"]).astype(float).copy()
                for k, tg in enumerate(prim.get("targets", [])):
                    wgt = weights.get(path.split("/")[-1], {}).get(names[k], 0.0)
                    if wgt:
                        v += wgt * self.acc(tg["POSITION"])
                        nr += wgt * self.acc(tg["NORMAL"])
                if "JOINTS_0" in a:
                    jj = self.acc(a["JOINTS_0"]).astype(int)
                    ww = self.acc(a["WEIGHTS_0"]).astype(float)
                else:
                    jj = np.zeros((len(v), 1), int)
                    ww = np.ones((len(v), 1))
                S = (JM[jj] * ww[..., None, None]).sum(1)
                vh = np.einsum("nij,nj->ni", S[:, :3, :3], v) + S[:, :3, 3]
                nh = np.einsum("nij,nj->ni", S[:, :3, :3], nr)
                nh /= np.maximum(np.linalg.norm(nh, axis=1, keepdims=True), 1e-9)
                t = self.acc(prim["indices"]).astype(int).reshape(-1, 3)
                mat = self.j["materials"][prim["material"]]
                toon = mat["extras"]["toon"]
                it = dict(v=vh, t=t, n=nh, uv=self.acc(a["TEXCOORD_0"]).astype(float),
                          tex=self.texture(prim["material"]), outline=toon["outline_width"],
                          shade=toon["shade_colour"][:3], outline_colour=toon["outline_colour"][:3],
                          threshold=toon.get("shade_threshold", 0.05),
                          rim=toon["rim_colour"][3] * 0.35, rim_power=toon["rim_power"])
                if "COLOR_0" in a:
                    it["outline_mask"] = self.acc(a["COLOR_0"]).astype(float)[:, 3]
                    if it["outline_mask"].max() > 1.5:
                        it["outline_mask"] = it["outline_mask"] / 65535.0
                if mat.get("alphaMode") == "BLEND":
                    it["alpha"] = mat["pbrMetallicRoughness"]["baseColorFactor"][3]
                if "blend_texture" in toon and blush > 0:
                    it["mix"] = (self.texture(prim["material"], "blend_texture"), blush)
                items.append(it)
        return items

    def clip(self, name, t, into=None):
        """Samples an animation at time t into (pose, translations, weights) dicts, by name."""
        pose, trans, weights = into if into else ({}, {}, {})
        for a in self.j.get("animations", []):
            if a["name"] != name:
                continue
            for ch in a["channels"]:
                s = a["samplers"][ch["sampler"]]
                times = self.acc(s["input"])
                vals = self.acc(s["output"]).astype(float)
                node = self.nodes[ch["target"]["node"]]
                path = ch["target"]["path"]
                tt = min(max(t, times[0]), times[-1])
                i = int(np.clip(np.searchsorted(times, tt, side="right") - 1, 0, len(times) - 1))
                k = min(i + 1, len(times) - 1)
                u = 0.0 if k == i else (tt - times[i]) / (times[k] - times[i])
                if path == "weights":
                    n = len(vals) // len(times)
                    v = vals.reshape(len(times), n)
                    w = v[i] * (1 - u) + v[k] * u
                    names = self.j["meshes"][node["mesh"]]["extras"]["targetNames"]
                    animated = a.get("extras", {}).get("weights_animated", {})
                    only = animated.get(str(a["channels"].index(ch)))
                    d = weights.setdefault(node["name"], {})
                    for nm, x in zip(names, w):
                        if only is None or nm in only:
                            d[nm] = float(x)
                elif path == "rotation":
                    q = vals.reshape(len(times), 4)
                    a_, b_ = q[i], q[k]
                    if a_ @ b_ < 0:
                        b_ = -b_
                    qq = a_ * (1 - u) + b_ * u
                    pose[node["name"]] = qq / np.linalg.norm(qq)
                elif path == "translation":
                    v = vals.reshape(len(times), 3)
                    trans[node["name"]] = v[i] * (1 - u) + v[k] * u
        return pose, trans, weights


# -- the contact sheet ----------------------------------------------------------------------
EXPRESSIONS = [("neutral", "f_neutral_s", 0.5), ("smile", "f_smile_s", 0.5),
               ("laugh", "f_laugh_s", 0.25), ("sad", "f_sad_s", 0.5),
               ("surprise", "f_surprise_s", 1.0), ("angry", "f_angry_s", 0.5),
               ("pout", "f_pout_s", 0.5), ("shy", "f_shy_s", 0.5), ("think", "f_think_s", 0.5)]
MOUTHS = [("A", "hm001_l001"), ("I", "hm001_l002"), ("U", "hm001_l003"), ("E", "hm001_l004"),
          ("O", "hm001_l005")]


def _label(img, text):
    """Stamps a small caption with a 3x5 pixel font (capitals, digits, a few signs)."""
    font = {
        "A": "010101111101101", "B": "110101110101110", "C": "011100100100011", "D": "110101101101110",
        "E": "111100110100111", "F": "111100110100100", "G": "011100101101011", "H": "101101111101101",
        "I": "111010010010111", "J": "001001001101010", "K": "101110100110101", "L": "100100100100111",
        "M": "101111111101101", "N": "110101101101101", "O": "010101101101010", "P": "110101110100100",
        "Q": "010101101110011", "R": "110101110110101", "S": "011100010001110", "T": "111010010010010",
        "U": "101101101101111", "V": "101101101101010", "W": "101101111111101", "X": "101101010101101",
        "Y": "101101010010010", "Z": "111001010100111", " ": "000000000000000", "_": "000000000000111",
        "-": "000000111000000", "/": "001001010100100", "3": "110001010001110", "4": "101101111001001",
    }
    s = 3
    x0, y0 = 8, img.shape[0] - 8 - 5 * s
    for k, ch in enumerate(text.upper()):
        g = font.get(ch, font[" "])
        for i in range(5):
            for j in range(3):
                if g[i * 3 + j] == "1":
                    y, x = y0 + i * s, x0 + (k * 4 + j) * s
                    img[y:y + s, x:x + s] = (0.11, 0.14, 0.25)
    return img


DAY = ("do0001", "do0002", "do0003", "do0004")
SLEEP = ("do0000", "do0002", "do0003", "do0004")


def cell(m, pose_clip, face_clip, ang, kind, w, h, blush=0.0, extra=None, hide=DAY,
         t_body=0.0, t_face=0.5):
    pose, trans, weights = m.clip(pose_clip, t_body)
    if face_clip:
        m.clip(face_clip, t_face, (pose, trans, weights))
    if extra:
        for clip, t in extra:
            m.clip(clip, t, (pose, trans, weights))
    items = m.draw_items(pose, trans, weights, hide=hide, blush=blush)
    M = m.world(pose, trans)
    head = M[m.head_index][:3, 3]
    a = np.radians(ang)
    if kind == "full":
        tgt = np.array([0, 0.93, 0])
        eye = tgt + 4.3 * np.array([np.sin(a), 0.08, np.cos(a)])
        cam = Camera(eye, tgt, 27, w, h)
    else:
        tgt = head + np.array([0, 0.075, 0.03])
        eye = tgt + 0.66 * np.array([np.sin(a), 0.04, np.cos(a)])
        cam = Camera(eye, tgt, 26, w, h)
    return render(items, cam)


def sheet(model_dir, men=("zududi", "duv"), w=240, h=300):
    rows = []
    for name in men:
        m = Model(os.path.join(model_dir, f"{name}.gltf"))
        root = "hm101" if name == "zududi" else "hm102"
        m.head_index = m.find(f"{root}/null/_j000/_j001/_j002/_j003/_j004")
        cells = [
            _label(cell(m, "idle_s", "f_neutral_s", 0, "full", w, h), name + " front"),
            _label(cell(m, "idle_s", "f_neutral_s", 40, "full", w, h), "three quarter"),
            _label(cell(m, "sit_idle_s", "f_neutral_s", 35, "full", w, h,
                        hide=SLEEP), "sleepwear"),
            _label(cell(m, "idle_s", "f_neutral_s", 0, "face", w, h), "close front"),
            _label(cell(m, "idle_s", "f_neutral_s", 35, "face", w, h), "close 3/4"),
            _label(cell(m, "idle_s", "f_neutral_s", 70, "face", w, h), "side"),
            _label(cell(m, "idle_s", "blink", 0, "face", w, h, t_face=0.09), "blink"),
        ]
        for label, clip, t in EXPRESSIONS:
            cells.append(_label(cell(m, "idle_s", clip, 12, "face", w, h, t_face=t,
                                     blush=1.0 if label == "shy" else 0.0), label))
        for label, clip in MOUTHS:
            cells.append(_label(cell(m, "idle_s", "f_neutral_s", 0, "face", w, h,
                                     extra=[(clip, 0.15)]), "mouth " + label))
        cols = 7
        while len(cells) % cols:
            cells.append(np.full((h, w, 3), 0.93))
        for r in range(0, len(cells), cols):
            rows.append(np.hstack(cells[r:r + cols]))
    return np.vstack(rows)


def main(argv=None):
    ap = argparse.ArgumentParser(description="Renders a contact sheet of the generated men.")
    ap.add_argument("--models", required=True, help="folder the generator wrote")
    ap.add_argument("--out", required=True, help="PNG to write")
    ap.add_argument("--men", default="zududi,duv")
    a = ap.parse_args(argv)
    img = sheet(a.models, tuple(a.men.split(",")))
    pngio.write(a.out, pngio.to_u8(img))
    return 0


if __name__ == "__main__":
    sys.exit(main())
