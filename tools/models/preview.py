"""Reads the generated glTF files back: accessors, node paths, the rest and posed skeleton, and
clips sampled at a time, for the model tests and the motion tools. The contact sheet itself is
drawn by the game's renderer (tools/models/sheet).
"""

import os

import numpy as np

import gltf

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
        self.j, self.buf = gltf.read(path)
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
