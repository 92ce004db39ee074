"""Turns key-pose sources (data/models/motions/*.yaml) into glTF animations.

A motion names its layer and length and holds any of:
  track:   [[time, pose], ...]      whole-body poses from poses.yaml, eased from one to the next
  keys:    {joint: [[time, [x, y, z]], ...]}   Euler degrees (Z, then X, then Y) added on top
  offsets: {joint: [[time, [x, y, z]], ...]}   metres added to the rest position (scaled to height)
  morphs:  {mesh: {target: [[time, weight], ...]}}
  blinks:  [time, ...]              quick blinks on the face
  hair:    {lag: s, gain: g, sway: degrees}     how the hair companion follows
Keys ease in and out. Every body motion X also gets its hair companion X_h (the Hair layer).
"""

import glob
import os

import numpy as np

import skeleton
import yamlish

FPS = 30


def qmul(a, b):
    ax, ay, az, aw = a.T
    bx, by, bz, bw = b.T
    return np.stack([aw * bx + ax * bw + ay * bz - az * by, aw * by - ax * bz + ay * bw + az * bx,
                     aw * bz + ax * by - ay * bx + az * bw, aw * bw - ax * bx - ay * by - az * bz], -1)


def euler_q(deg):
    """Degrees applied Z, then X, then Y, as the engine reads them."""
    e = np.radians(np.atleast_2d(np.asarray(deg, float))) / 2
    z0 = np.zeros(len(e))
    qx = np.stack([np.sin(e[:, 0]), z0, z0, np.cos(e[:, 0])], -1)
    qy = np.stack([z0, np.sin(e[:, 1]), z0, np.cos(e[:, 1])], -1)
    qz = np.stack([z0, z0, np.sin(e[:, 2]), np.cos(e[:, 2])], -1)
    return qmul(qy, qmul(qx, qz))


def slerp(a, b, u):
    a, b = np.atleast_2d(a), np.atleast_2d(b)
    d = np.sum(a * b, -1, keepdims=True)
    b = np.where(d < 0, -b, b)
    d = np.abs(d)
    u = np.asarray(u, float).reshape(-1, 1)
    th = np.arccos(np.clip(d, -1, 1))
    s = np.sin(th)
    small = s < 1e-6
    wa = np.where(small, 1 - u, np.sin((1 - u) * th) / np.where(small, 1, s))
    wb = np.where(small, u, np.sin(u * th) / np.where(small, 1, s))
    q = wa * a + wb * b
    return q / np.linalg.norm(q, axis=-1, keepdims=True)


def ease(u):
    u = np.clip(u, 0, 1)
    return u * u * (3 - 2 * u)


def _segments(times, t):
    times = np.asarray(times, float)
    i = np.clip(np.searchsorted(times, t, side="right") - 1, 0, len(times) - 1)
    j = np.minimum(i + 1, len(times) - 1)
    span = np.where(j > i, times[j] - times[i], 1.0)
    u = np.where(j > i, ease((t - times[i]) / span), 0.0)
    return i, j, u


def _name(j):
    return skeleton.ALIASES.get(j, j)


class Poses:
    def __init__(self, path):
        raw = yamlish.load(path)
        self.poses = {}
        for name, body in raw.items():
            body = dict(body)
            mirror = body.pop("mirror", False)
            inherit = body.pop("from", None)
            joints = dict(self.poses[inherit]) if inherit else {}
            for j, e in body.items():
                for jn in self._expand(j):
                    joints[jn] = np.asarray(e, float)
                    if mirror:
                        m = skeleton.mirror(jn)
                        if m != jn and not any(m in self._expand(k) for k in body):
                            joints[m] = np.asarray(e, float) * [1, -1, -1]
            self.poses[name] = joints

    @staticmethod
    def _expand(j):
        """'fingers_L' means the first joints of four fingers, 'curl_L' all their joints."""
        if j.startswith("fingers_"):
            return [f"{f}_{j[-1]}_1" for f in skeleton.FINGERS[1:]]
        if j.startswith("curl_"):
            return [f"{f}_{j[-1]}_{k}" for f in skeleton.FINGERS[1:] for k in (2, 3)]
        return [_name(j)]

    def __getitem__(self, name):
        if name not in self.poses:
            raise KeyError(f"unknown pose {name!r}")
        return self.poses[name]


class Motion:
    def __init__(self, path, poses):
        d = yamlish.load(path)
        self.path = path
        self.name = d["name"]
        self.layer = d["layer"]
        self.length = float(d["length"])
        self.loop = bool(d.get("loop", self.name.endswith("_s")))
        if self.loop != self.name.endswith("_s"):
            raise ValueError(f"{path}: a looping motion's name ends in _s, and only then")
        self.track = [(float(t), poses[p]) for t, p in d.get("track", [])]
        self.keys = {_name(j): [(float(t), np.asarray(e, float)) for t, e in ks]
                     for j, ks in (d.get("keys") or {}).items()}
        self.offsets = {_name(j): [(float(t), np.asarray(e, float)) for t, e in ks]
                        for j, ks in (d.get("offsets") or {}).items()}
        self.morphs = {m: {k: [(float(t), float(w)) for t, w in ks] for k, ks in tg.items()}
                       for m, tg in (d.get("morphs") or {}).items()}
        for b in d.get("blinks", []) or []:
            self.morphs.setdefault("face00", {}).setdefault("blink", [])
            self.morphs["face00"]["blink"] += [(b - 0.001, 0.0), (b, 0.0), (b + 0.07, 1.0),
                                               (b + 0.1, 1.0), (b + 0.2, 0.0)]
        for tg in self.morphs.values():
            for k in tg:
                tg[k] = sorted(tg[k])
        self.hair = d.get("hair") or {}
        self.times = np.round(np.arange(0, self.length + 1e-6, 1.0 / FPS), 5)
        if self.times[-1] < self.length - 1e-6:
            self.times = np.append(self.times, self.length)
        for j in list(self.keys) + list(self.offsets):
            if j not in skeleton_names():
                raise ValueError(f"{path}: unknown joint {j!r}")

    def joints(self):
        names = set(self.keys) | set(self.offsets)
        for _, p in self.track:
            names |= set(p)
        return [n for n in skeleton_names() if n in names]

    def rotation(self, j):
        t = self.times
        q = np.tile([0, 0, 0, 1.0], (len(t), 1))
        if self.track:
            tt = [k for k, _ in self.track]
            qs = np.array([euler_q(p.get(j, [0, 0, 0]))[0] for _, p in self.track])
            i, k, u = _segments(tt, t)
            q = slerp(qs[i], qs[k], u)
        if j in self.keys:
            ks = self.keys[j]
            qs = euler_q([e for _, e in ks])
            i, k, u = _segments([a for a, _ in ks], t)
            q = qmul(q, slerp(qs[i], qs[k], u))
        return q

    def offset(self, j, scale):
        t = self.times
        if j not in self.offsets:
            return None
        ks = self.offsets[j]
        vs = np.array([e for _, e in ks]) * scale
        i, k, u = _segments([a for a, _ in ks], t)
        return vs[i] + (vs[k] - vs[i]) * u[:, None]

    def weights(self, mesh, names):
        tg = self.morphs.get(mesh)
        if not tg:
            return None
        W = np.zeros((len(self.times), len(names)))
        for k, ks in tg.items():
            if k not in names:
                raise ValueError(f"{self.path}: {mesh} has no morph {k!r}")
            i, j, u = _segments([a for a, _ in ks], self.times)
            w = np.array([b for _, b in ks])
            W[:, names.index(k)] = w[i] + (w[j] - w[i]) * u
        return W


_SK_NAMES = []


def skeleton_names():
    return _SK_NAMES


def load_all(folder):
    poses = Poses(os.path.join(folder, "poses.yaml"))
    out = []
    for p in sorted(glob.glob(os.path.join(folder, "*.yaml"))):
        if os.path.basename(p) in ("poses.yaml", "eyes.yaml"):
            continue
        out.append(Motion(p, poses))
    eyes = yamlish.load(os.path.join(folder, "eyes.yaml"))
    return out, eyes


def _world_rot(sk, motion, chain):
    """Rotation matrices of the head over the motion's frames, through the spine chain."""
    import preview
    R = np.tile(np.eye(3), (len(motion.times), 1, 1))
    for j in chain:
        q = motion.rotation(j)
        M = np.array([preview.quat_to_mat(x) for x in q])
        R = R @ M
    return R


def hair_companion(sk, motion):
    """Per hair joint, rotations that lag behind the head and sway a little."""
    import preview
    lag = float(motion.hair.get("lag", 0.12))
    gain = float(motion.hair.get("gain", 0.9))
    sway = float(motion.hair.get("sway", 1.0))
    chain = ["_j000", "_j001", "_j002", "_j003", "_j004"]
    R = _world_rot(sk, motion, chain)
    t = motion.times
    L = motion.length
    out = {}
    for k, h in enumerate(skeleton.HAIR):
        lk = lag * (0.6 if h == "hair_top" else 1.0)
        tp = t - lk
        if motion.loop:
            tp = np.mod(tp, L)
        else:
            tp = np.clip(tp, 0, L)
        idx = np.clip(np.searchsorted(t, tp), 0, len(t) - 1)
        rel = np.einsum("nji,njk->nik", R, R[idx])
        q = np.array([_mat_q(m) for m in rel])
        q = slerp(np.tile([0, 0, 0, 1.0], (len(t), 1)), q, np.full(len(t), gain))
        # a slow sway, whole cycles in the clip so loops close
        cyc = max(1, round(L / 3.0))
        ph = 2 * np.pi * cyc * t / L + k * 1.3
        e = np.stack([np.sin(ph) * sway * 0.6, np.zeros_like(t), np.cos(ph * 1.0) * sway * 0.5], 1)
        out[h] = qmul(q, euler_q(e))
    del preview
    return out


def _mat_q(m):
    tr = m[0, 0] + m[1, 1] + m[2, 2]
    if tr > 0:
        s = np.sqrt(tr + 1.0) * 2
        return np.array([(m[2, 1] - m[1, 2]) / s, (m[0, 2] - m[2, 0]) / s,
                         (m[1, 0] - m[0, 1]) / s, 0.25 * s])
    i = int(np.argmax([m[0, 0], m[1, 1], m[2, 2]]))
    j, k = (i + 1) % 3, (i + 2) % 3
    s = np.sqrt(1.0 + m[i, i] - m[j, j] - m[k, k]) * 2
    q = np.zeros(4)
    q[i] = 0.25 * s
    q[j] = (m[j, i] + m[i, j]) / s
    q[k] = (m[k, i] + m[i, k]) / s
    q[3] = (m[k, j] - m[j, k]) / s
    return q


def add_animations(writer, folder):
    """Adds every motion (and the eye and hair clips) to the writer's document."""
    ch = writer.ch
    sk = ch.sk
    _SK_NAMES[:] = [n for n in sk.names if not n.endswith("_tip")]
    motions, eyes = load_all(folder)
    scale = ch.spec["height"] / 1.84
    d = writer.doc
    face_node = writer.mesh_nodes[("face", "he0100", "face00")]
    face_names = d.j["meshes"][d.j["nodes"][face_node]["mesh"]]["extras"]["targetNames"]
    names = []
    for m in motions:
        chans, animated = [], {}
        for j in m.joints():
            q = m.rotation(j)
            off = m.offset(j, scale)
            for which in ("body", "face"):
                node = writer.joint_nodes[which].get(j)
                if node is None:
                    continue
                chans.append((node, "rotation", m.times, q, "LINEAR"))
                if off is not None:
                    rest = np.asarray(d.j["nodes"][node].get("translation", [0, 0, 0]))
                    chans.append((node, "translation", m.times, rest + off, "LINEAR"))
        W = m.weights("face00", face_names)
        if W is not None:
            chans.append((face_node, "weights", m.times, W.reshape(-1), "LINEAR"))
            animated[str(len(chans) - 1)] = sorted(m.morphs["face00"])
        extras = {"layer": m.layer, "loop": m.loop}
        if animated:
            extras["weights_animated"] = animated
        d.animation(m.name, chans, extras)
        names.append(m.name)
        if m.layer == "Body":
            hq = hair_companion(sk, m)
            hch = [(writer.joint_nodes["face"][h], "rotation", m.times, q, "LINEAR")
                   for h, q in hq.items()]
            d.animation(m.name + "_h", hch, {"layer": "Hair", "loop": m.loop})
            names.append(m.name + "_h")
            if ch.spec.get("hair_suffix_alias"):
                # the watched room asks the second man's hair states by this name
                alias = m.name + ch.spec["hair_suffix_alias"]
                d.animation(alias, hch, {"layer": "Hair", "loop": m.loop})
                names.append(alias)
    # eye clips: each eye node plays its own "meL_eyeNN" / "meR_eyeNN" states
    for side in ("L", "R"):
        node = writer.mesh_nodes[("face", "he0300", f"me{side}")]
        tn = d.j["meshes"][d.j["nodes"][node]["mesh"]]["extras"]["targetNames"]
        for num, state in sorted(eyes.items()):
            w = np.zeros(len(tn))
            for k, v in (state.get("weights") or {}).items():
                k2 = k.replace("side", side)
                w[tn.index(k2)] = float(v)
            length = float(state.get("length", 0.5))
            t = np.array([0.0, min(0.12, length), length])
            W = np.stack([np.zeros(len(tn)) if state.get("from_rest", True) else w, w, w])
            if not state.get("from_rest", True):
                t = np.array([0.0, length])
                W = np.stack([w, w])
            d.animation(f"me{side}_eye{num}", [(node, "weights", t, W.reshape(-1), "LINEAR")],
                        {"layer": "Eye", "loop": str(num).endswith("_s"),
                         "weights_animated": {"0": sorted((state.get("weights") or {}))}})
    return names
