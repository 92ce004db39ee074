"""Hair: a close cap over the skull and locks laid on it, each lock a lofted, tapering tube.

Locks are placed by a style (data below): where the root sits on the scalp, the way it combs, its
length, width and lift. Every lock is skinned to the head at its root and, toward its tip, to the
nearest hair joint, so the hair layer's motions can let it lag and sway.
"""

import numpy as np

import loft
import mesher
import sdf


def _scalp_point(f, az, el, O):
    d = np.array([np.sin(az) * np.cos(el), np.sin(el), np.cos(az) * np.cos(el)])
    t = np.linspace(0.3, 0.0, 300)
    pts = O + d[None] * t[:, None]
    v = f(pts)
    i = np.argmax(v < 0)
    return pts[max(i - 1, 0)], d


def cap(f, P, style):
    """The cap: the skull grown by a few millimetres, cut along the hairline."""
    hs = P["hs"]
    grow = {"side_part": 0.0065, "tousled": 0.0105}[style] * hs
    s = sdf.Sculpt()
    s.add("_j004", lambda p: f(p) - grow)
    # keep only above the hairline: a tilted plane from forehead down to the nape
    front_y = {"side_part": 0.158, "tousled": 0.15}[style] * hs
    s.clip(sdf.plane([0, front_y, 0.0], [0, -1, -0.62]), 0.012)
    s.clip(sdf.plane([0, 0.052 * hs, 0.0], [0, -1, 0.55]), 0.01)
    # clear the ears and the temples
    for sx in (1, -1):
        s.cut(sdf.ellipsoid(np.array([sx * 0.075, 0.075, 0.0]) * hs, np.array([0.04, 0.034, 0.035]) * hs), 0.008)
    lo, hi = np.array([-0.12, -0.02, -0.14]) * hs, np.array([0.12, 0.25, 0.14]) * hs
    v, t = mesher.polygonise(s, lo, hi, 0.012 * hs, relax=2)
    return v, t


def locks(f, P, style):
    """Returns a list of (verts, tris, uv, s) per lock; s is 0 at the root and 1 at the tip."""
    hs = P["hs"]
    O = np.array([0, 0.1, -0.005]) * hs
    out = []
    rng = np.random.RandomState(7 if style == "side_part" else 11)
    if style == "side_part":
        # parted on his left, combed across to the right and back; short at the sides
        plan = []
        for az in np.radians(np.linspace(-150, 150, 13)):
            plan.append((az, np.radians(55), 0.08, 0.018, "back"))
        for k, az in enumerate(np.radians(np.linspace(-55, 40, 7))):
            plan.append((az, np.radians(62 + 4 * np.cos(az)), 0.095, 0.021, "comb"))
        for az in np.radians([-100, -80, 80, 100]):
            plan.append((az, np.radians(38), 0.05, 0.02, "down"))
        for az in np.radians([-160, 160, 180, -135, 135]):
            plan.append((az, np.radians(22), 0.06, 0.022, "down"))
    else:
        plan = []
        for az in np.radians(np.linspace(-165, 165, 12)):
            plan.append((az, np.radians(50), 0.1, 0.027, "back"))
        for az in np.radians(np.linspace(-60, 60, 6)):
            plan.append((az, np.radians(66), 0.1, 0.029, "fringe"))
        for az in np.radians(np.linspace(-140, 140, 7)):
            plan.append((az, np.radians(78), 0.085, 0.03, "up"))
        for az in np.radians([-105, -78, 78, 105, 180, -150, 150]):
            plan.append((az, np.radians(32), 0.07, 0.026, "down"))
    for az, el, length, width, kind in plan:
        az = az + rng.uniform(-0.06, 0.06)
        el = el + rng.uniform(-0.03, 0.03)
        root, d = _scalp_point(f, az, el, O)
        nrm = mesher.gradient(f, root[None])[0]
        nrm /= np.linalg.norm(nrm)
        up = np.array([0, 1.0, 0])
        back = np.array([np.sin(az), 0, np.cos(az)])
        if style == "side_part":
            part_x = 0.022 * hs
            if kind == "comb":
                dirv = np.array([-0.85, -0.05, -0.35]) if root[0] < part_x else np.array([0.55, -0.3, -0.3])
            elif kind == "back":
                dirv = -up * 0.6 + np.array([-0.25, 0, 0]) + back * 0.1
            else:
                dirv = -up + back * 0.05
        else:
            if kind == "fringe":
                dirv = np.array([rng.uniform(-0.5, 0.5) + np.sin(az) * 0.6, -0.9, 0.45])
            elif kind == "up":
                dirv = back * -0.15 + up * 0.35 + np.array([rng.uniform(-0.6, 0.6), 0, -0.5])
            elif kind == "back":
                dirv = -up * 0.7 + back * 0.2 + np.array([rng.uniform(-0.3, 0.3), 0, 0])
            else:
                dirv = -up + back * 0.1
        dirv = dirv - nrm * (dirv @ nrm)
        dirv /= np.linalg.norm(dirv)
        n = 6
        pts, lift = [], {"side_part": 0.004, "tousled": 0.011}[style] * hs
        p = root - nrm * 0.002
        cur = dirv
        step = length * hs / (n - 1)
        for i in range(n):
            pts.append(p.copy())
            # follow the skull: keep a lift above the surface, curling a little at the tip
            q = p + cur * step
            dist = f(q[None])[0]
            g = mesher.gradient(f, q[None])[0]
            g /= np.linalg.norm(g)
            want = lift * (0.5 + 0.5 * i / (n - 1)) + (0.004 * hs if style == "tousled" and i > 3 else 0)
            q = q - g * (dist - want)
            cur = (q - p) / np.linalg.norm(q - p)
            if style == "tousled":
                cur = cur + np.cross(g, cur) * rng.uniform(-0.25, 0.25) + g * 0.12 * (i > 3)
                cur /= np.linalg.norm(cur)
            p = q
        pts = np.array(pts)
        s = np.linspace(0, 1, n)
        rad = width * hs * 0.5 * (1 - s ** 1.6 * 0.92)
        thick = {"side_part": 0.42, "tousled": 0.5}[style]
        gref = mesher.gradient(f, pts)
        v, t = loft.tube(pts, rad * thick, gref, sides=6, aspect=1 / thick,
                         cap_start=True, cap_end=True, tip=width * hs * 0.25)
        sv = np.concatenate([np.repeat(s, 6), [1.0, 0.0]])
        uv = np.stack([np.concatenate([np.tile(np.arange(6) / 6.0, n), [0.5, 0.5]]), sv], 1)
        out.append((v, t, uv, sv))
    return out
