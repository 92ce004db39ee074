"""Writes the motions as the game's own clip files (Animations/<name>.anim.yaml), which its
animators load by state name and play on both model roots of a man.

A clip's curves name paths from the animator's node, which is a model root (hm001 or hm101 for
Zududi, hm002 or hm102 for Duv): "null/_j000/..." for a joint, "he0100/face00" for the face's
morph targets. The body and the face model share the joint names down to the head, so one clip
moves both, and a path a root lacks is skipped there. Clip names are shared by the two men, so a
clip holds rotations (the same for both) and, where a motion moves a joint, positions from the
rest pose halfway between theirs. The eye clips play on the eye nodes themselves, the camera
clips on the visit camera.
"""

import numpy as np

import morphs
import motions as motmod

TOLERANCE = 0.05  # degrees (or metres / 1000, or weight / 1000) a dropped key may miss by


def engine_euler(q):
    """Quaternions (x, y, z, w) to the engine's Euler degrees (Z, then X, then Y), unwrapped over
    the samples so a curve never jumps by a turn."""
    x, y, z, w = q.T
    r12 = 2 * (y * z - w * x)
    r02 = 2 * (x * z + w * y)
    r22 = 1 - 2 * (x * x + y * y)
    r10 = 2 * (x * y + w * z)
    r11 = 1 - 2 * (x * x + z * z)
    ex = np.arcsin(np.clip(-r12, -1, 1))
    ey = np.arctan2(r02, r22)
    ez = np.arctan2(r10, r11)
    return np.degrees(np.unwrap(np.stack([ex, ey, ez], 1), axis=0))


def reduce_keys(t, v, tol):
    """Keeps the keys that linear interpolation between the kept ones cannot stand in for."""
    keep = [0]
    a = 0
    for i in range(2, len(t)):
        span = t[i] - t[a]
        u = (t[a + 1:i] - t[a]) / span
        guess = v[a] + (v[i] - v[a]) * u
        if np.max(np.abs(guess - v[a + 1:i])) > tol:
            keep.append(i - 1)
            a = i - 1
    keep.append(len(t) - 1)
    return [(float(t[k]), float(v[k])) for k in sorted(set(keep))]


def _num(x):
    s = f"{x:.4f}".rstrip("0").rstrip(".")
    return "0" if s in ("-0", "") else s


def curve_text(path, target, prop, keys):
    ks = ", ".join(f"[{_num(a)}, {_num(b)}]" for a, b in keys)
    return f'  - {{path: "{path}", target: {target}, property: "{prop}", mode: linear, keys: [{ks}]}}\n'


def clip_text(name, length, loop, curves, note):
    return (f"# {note}\nlength: {_num(length)}\nloop: {'true' if loop else 'false'}\ncurves:\n"
            + "".join(curves))


def joint_paths(sk):
    out = {}
    for i, n in enumerate(sk.names):
        chain, k = [], i
        while k >= 0:
            chain.append(sk.names[k])
            k = sk.parent[k]
        out[n] = "/".join(reversed(chain))
    return out


def motion_curves(m, sk, rest, scale, hair_rotations=None):
    """The curves of one motion: its joints' rotations and moved positions, and its morphs."""
    paths = joint_paths(sk)
    out = []
    rot = hair_rotations if hair_rotations is not None else {j: m.rotation(j) for j in m.joints()}
    for j, q in rot.items():
        e = engine_euler(q)
        for c, axis in enumerate("xyz"):
            out.append(curve_text(paths[j], "Node", f"euler.{axis}",
                                  reduce_keys(m.times, e[:, c], TOLERANCE)))
        off = m.offset(j, scale) if hair_rotations is None else None
        if off is not None:
            p = rest[j] + off
            for c, axis in enumerate("xyz"):
                out.append(curve_text(paths[j], "Node", f"position.{axis}",
                                      reduce_keys(m.times, p[:, c], TOLERANCE / 1000)))
    if hair_rotations is None:
        W = m.weights("face00", morphs.FACE_TARGETS)
        if W is not None:
            for k in sorted(m.morphs["face00"]):
                out.append(curve_text("he0100/face00", "SkinnedMesh", f"shape:{k}",
                                      reduce_keys(m.times, W[:, morphs.FACE_TARGETS.index(k)],
                                                  TOLERANCE / 1000)))
    return out


def _rest(sk):
    """Each joint's rest position in its parent's space, as the model file holds it."""
    out = {}
    for i, n in enumerate(sk.names):
        p = sk.parent[i]
        out[n] = np.asarray(sk.pos[i]) - (np.asarray(sk.pos[p]) if p >= 0 and n != "null" else 0)
    return out


def write_all(men, folder, shots):
    """men: [(spec, skeleton)] in the order Zududi, Duv. Returns {file name: text}."""
    (spec0, sk0), (spec1, sk1) = men
    motmod.skeleton_names()[:] = [n for n in sk0.names if not n.endswith("_tip")]
    motions_, eyes = motmod.load_all(folder)
    r0, r1 = _rest(sk0), _rest(sk1)
    rest = {n: (r0[n] + r1[n]) / 2 if n in r1 else r0[n] for n in r0}
    scale = (spec0["height"] + spec1["height"]) / 2 / 1.84
    files = {}
    for m in motions_:
        files[f"{m.name}.anim.yaml"] = clip_text(
            m.name, m.length, m.loop, motion_curves(m, sk0, rest, scale),
            f"{m.layer} layer: {m.name}, made from its key poses.")
        if m.layer == "Body":
            for sk, suffix in ((sk0, "_h"), (sk1, spec1.get("hair_suffix_alias", "_h1"))):
                hq = motmod.hair_companion(sk, m)
                files[f"{m.name}{suffix}.anim.yaml"] = clip_text(
                    m.name + suffix, m.length, m.loop, motion_curves(m, sk, rest, scale, hq),
                    f"Hair layer: the hair that follows {m.name}.")
    for num, state in sorted(eyes.items()):
        length = float(state.get("length", 0.5))
        weights = state.get("weights") or {}
        for side in ("L", "R"):
            curves = []
            for k in ("look_L", "look_R", "look_up", "look_down", "iris_small"):
                w = float(weights.get(k, 0.0))
                keys = [(0.0, 0.0), (min(0.12, length), w), (length, w)]
                curves.append(curve_text("", "SkinnedMesh", f"shape:{k}", keys))
            name = f"me{side}_eye{num}"
            files[f"{name}.anim.yaml"] = clip_text(name, length, str(num).endswith("_s"), curves,
                                                   "Eye: the eye node's own gaze state.")
    for man, spec in (("zududi", spec0), ("duv", spec1)):
        for shot, s in shots[man].items():
            files[f"visitcam_{man}_{shot}.anim.yaml"] = camera_clip(s, man, shot)
    return files


def camera_clip(s, man, shot, length=1.2):
    """A short glide into the shot: the camera eases in from a little farther back."""
    eye, target = np.asarray(s["eye"], float), np.asarray(s["target"], float)
    f = (target - eye) / np.linalg.norm(target - eye)
    ex, ey = np.degrees(np.arcsin(f[1])), np.degrees(np.arctan2(-f[0], -f[2]))
    start = eye - f * 0.08 * np.linalg.norm(target - eye)
    t = np.linspace(0, length, 13)
    u = motmod.ease(t / length)
    pos = start[None] + (eye - start)[None] * u[:, None]
    curves = [curve_text("", "Node", f"position.{a}", reduce_keys(t, pos[:, c], 1e-5))
              for c, a in enumerate("xyz")]
    for a, v in (("x", ex), ("y", ey), ("z", 0.0)):
        curves.append(curve_text("", "Node", f"euler.{a}", [(0.0, float(v)), (length, float(v))]))
    curves.append(curve_text("", "Camera", "fieldOfView", [(0.0, float(s["fov"])),
                                                               (length, float(s["fov"]))]))
    return clip_text(f"visitcam_{man}_{shot}", length, False, curves,
                     f"Camera: the {shot} shot of {man.capitalize()} through the glass.")
