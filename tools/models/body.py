"""The clothed body: torso, arms and legs sculpted as one surface per outfit, and the two hands.

The outfit is sculpted as the man wearing it (cloth is the skin the player sees), so one smooth
mesh covers him from the collar to the shoes. The collar stands a little away from the neck and
the cuffs from the wrists: the head's neck and the hands reach down inside them, which hides the
seams without a gap at any bend.
"""

import numpy as np

import sdf
from skeleton import ARM, LEG, FINGERS, hand_frame


def _clipped(fn, point, normal):
    cut = sdf.plane(point, normal)
    return lambda p: np.maximum(fn(p), cut(p))


def outfit(sk, spec, kind):
    """kind: 'day' or 'sleep'. Returns the sculpt and a description the painter reads."""
    w, g = spec.get("width", 1.0), spec.get("girth", 1.0)
    style = spec["outfit"]["style"] if kind == "day" else "pyjamas"
    loose = {"tracksuit": 1.06, "flight_jacket": 1.04, "pyjamas": 1.12}[style]
    hips, spine, chest, neck = sk["_j000"], sk["_j001"], sk["_j002"], sk["_j003"]
    s = sdf.Sculpt()
    s.add("_j000", sdf.ellipsoid(hips + [0, -0.03, -0.005], [0.158 * w * loose, 0.115, 0.105 * g]))
    for sx in (1, -1):
        s.add("_j000", sdf.sphere(hips + [sx * 0.062 * w, -0.075, -0.045 * g], 0.082 * g), 0.04)
    s.add("_j001", sdf.ellipsoid(spine + [0, 0.03, 0.006],
                                 [0.14 * w * loose, 0.13, 0.097 * g * loose]), 0.07)
    s.add("_j002", sdf.ellipsoid(chest + [0, 0.075, 0.01],
                                 [0.163 * w * loose, 0.175, 0.112 * g * loose]), 0.07)
    # pectorals and upper back give the chest its grown-up plane
    for sx in (1, -1):
        s.add("_j002", sdf.ellipsoid(chest + [sx * 0.07 * w, 0.13, 0.05 * g],
                                     [0.075 * w, 0.06, 0.055 * g]), 0.05)
        s.add("_j002", sdf.ellipsoid(chest + [sx * 0.07 * w, 0.14, -0.05 * g],
                                     [0.08 * w, 0.075, 0.05 * g]), 0.05)
    collar_c = neck + [0, -0.012, 0.012]
    for side, sx in (("L", 1), ("R", -1)):
        cl, arm, fore, hand = ARM[side]
        sh, el, wr = sk[arm], sk[fore], sk[hand]
        s.add(cl, sdf.cone(sk[cl] + [0, -0.005, -0.01], sh + [-sx * 0.012, -0.012, 0.0],
                           0.058 * g, 0.052 * g), 0.07)
        s.add(arm, sdf.sphere(sh + [sx * 0.002, -0.016, 0.0], 0.054 * g * loose), 0.045)
        s.add(arm, sdf.cone(sh, el, 0.051 * g * loose, 0.043 * g * loose), 0.02)
        d = (wr - el) / np.linalg.norm(wr - el)
        rc = {"tracksuit": 0.041, "flight_jacket": 0.042, "pyjamas": 0.047}[style] * g
        s.add(fore, sdf.cone(el, wr - d * 0.03, 0.043 * g * loose, 0.037 * g * loose), 0.015)
        s.add(fore, _clipped(sdf.cone(wr - d * 0.045, wr, rc, rc), wr + d * 0.004, d), 0.012)
    for side, sx in (("L", 1), ("R", -1)):
        leg, knee, foot, toe = LEG[side]
        hp, kn, an, to = sk[leg], sk[knee], sk[foot], sk[toe]
        s.add(leg, sdf.cone(hp + [0, 0.02, -0.005], kn, 0.09 * g * loose, 0.061 * g * loose), 0.035)
        s.add(knee, sdf.cone(kn, an + [0, 0.06, 0], 0.058 * g * loose, 0.048 * g * loose), 0.02)
        hem = {"tracksuit": 0.046, "flight_jacket": 0.052, "pyjamas": 0.058}[style] * g
        s.add(knee, _clipped(sdf.cone(an + [0, 0.11, 0], an + [0, 0.035, 0], 0.049 * g, hem),
                             an + [0, 0.035, 0], [0, -1, 0]), 0.02)
        # shoes (or soft slippers): heel to ball, then the toe cap; a flat sole
        heel = np.array([an[0], 0.045, an[2] - 0.045])
        ball = np.array([to[0], 0.038, to[2] + 0.01])
        shoe_r = 0.047 if style != "pyjamas" else 0.045
        s.add(foot, _clipped(sdf.cone(heel, ball, shoe_r, 0.044, squash=([0, 1, 0], 0.8)),
                             [0, 0.0, 0], [0, -1, 0]), 0.01)
        s.add(foot, _clipped(sdf.cone(an + [0, 0.02, 0], heel + [0, 0.01, 0.02], 0.045, 0.047),
                             [0, 0.0, 0], [0, -1, 0]), 0.02)
        s.add(toe, _clipped(sdf.cone(ball, to + [0, 0.0, 0.075], 0.044, 0.036,
                                     squash=([0, 1, 0], 0.72)), [0, 0.0, 0], [0, -1, 0]), 0.015)
    # the collar: a soft ring standing off the neck
    tilt = np.array([0, 1.0, 0.35])
    cr = {"tracksuit": (0.062, 0.017), "flight_jacket": (0.064, 0.018), "pyjamas": (0.066, 0.012)}
    R, r = cr[style]
    s.add("_j002", sdf.torus(collar_c + [0, 0.004, 0], tilt, R * g, r), 0.025)
    if style == "tracksuit":
        # the zip collar stands higher at the back
        s.add("_j002", sdf.torus(collar_c + [0, 0.02, -0.008], tilt, R * g * 0.98, r * 0.8), 0.02)
    # waistband ring: where the top meets the trousers
    band_y = hips[1] + (0.035 if style != "pyjamas" else 0.05)
    ring = sdf.torus([0, band_y, 0.0], [0, 1, 0.05], 0.142 * w * loose, 0.013)
    s.add("_j000", sdf.scaled(ring, [0, band_y, 0], [1, 1, 0.71 * g / w]), 0.03)
    lo = np.array([-0.75, -0.01, -0.3]) * [w, 1, 1]
    hi = np.array([0.75, sk["_j003"][1] + 0.06, 0.35]) * [w, 1, 1]
    desc = {"style": style, "collar": (collar_c, tilt, R * g), "band_y": band_y}
    return s, lo, hi, desc


def hand(sk, spec, side):
    """The palm and wrist as a sculpt (the fingers are tubes, see fingers())."""
    _, arm, fore, hand_j = ARM[side]
    dd, nn, tt = hand_frame(sk, side)
    hs = spec.get("hand", 1.0) * spec["height"] / 1.84
    wr = sk[hand_j]
    s = sdf.Sculpt()
    s.add(fore, sdf.cone(wr - dd * 0.05, wr + dd * 0.005, 0.027 * hs, 0.029 * hs,
                         squash=(nn, 0.78)))
    s.add(hand_j, sdf.cone(wr + dd * 0.022 * hs, wr + dd * 0.08 * hs - tt * 0.002,
                           0.039 * hs, 0.042 * hs, squash=(nn, 0.4)), 0.02)
    # the ball of the thumb, and the root of its first bone
    s.add(hand_j, sdf.ellipsoid(wr + hs * (dd * 0.035 + tt * 0.022 + nn * 0.008),
                                [0.017 * hs] * 3), 0.015)
    s.add("thumb_%s_1" % side, sdf.cone(sk["thumb_%s_1" % side], sk["thumb_%s_2" % side],
                                        0.013 * hs, 0.0115 * hs), 0.012)
    pts = np.array([sk[n] for n in sk.names if n.startswith(("thumb_%s_1" % side, hand_j))]
                   + [wr - dd * 0.055, wr + dd * 0.1 * hs])
    lo, hi = pts.min(0) - 0.03, pts.max(0) + 0.03
    return s, lo, hi


FINGER_RADII = {"thumb": [0.0112, 0.0102, 0.0092, 0.0082],
                "index": [0.0094, 0.0088, 0.0081, 0.0072],
                "middle": [0.0097, 0.009, 0.0083, 0.0074],
                "ring": [0.0091, 0.0085, 0.0078, 0.007],
                "pinky": [0.0083, 0.0076, 0.007, 0.0063]}


def fingers(sk, spec, side):
    """Five fingers as tubes from inside the palm to rounded tips: (verts, tris) list."""
    import loft
    dd, nn, tt = hand_frame(sk, side)
    hs = spec.get("hand", 1.0) * spec["height"] / 1.84
    out = []
    for f in FINGERS:
        j = [sk[f"{f}_{side}_{k}"] for k in (1, 2, 3)] + [sk[f"{f}_{side}_tip"]]
        r = np.asarray(FINGER_RADII[f]) * hs
        d0 = (j[1] - j[0]) / np.linalg.norm(j[1] - j[0])
        start = j[0] - d0 * (0.016 if f != "thumb" else 0.004)
        pts, rad = [start], [r[0] * 1.02]
        for k in range(3):
            a, b = j[k], j[k + 1]
            for s_ in ((0.0, 0.5) if k < 2 else (0.0, 0.5, 0.85)):
                pts.append(a + (b - a) * s_)
                rad.append(r[k] + (r[k + 1] - r[k]) * s_)
        v, t = loft.tube(np.array(pts), np.array(rad), nn, sides=6,
                         aspect=1.12, cap_start=True, tip=r[3] * 0.9)
        out.append((v, t))
    return out
