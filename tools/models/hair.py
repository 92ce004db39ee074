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


# The cap's cut: a tilted plane from the forehead down to the nape. Its edge rounds off by about
# this much above the plane, in metres.
_CAP_SLOPE = 0.6
_CAP_ROUND = 0.012


def _cap_base(style, hs):
    return ({"side_part": 0.158, "tousled": 0.15}[style] - 0.055) * hs


def cap_edge_y(z, hs, style):
    """Height of the cap's lower edge at depth z (head frame): the face paints its scalp from just
    below it, so that the paint fills the edge's unevenness and shows no band of its own."""
    return _cap_base(style, hs) + _CAP_SLOPE * z + _CAP_ROUND * 0.5


def cap(f, P, style):
    """The cap: the skull grown by a few millimetres, cut along the hairline."""
    hs = P["hs"]
    grow = {"side_part": 0.0065, "tousled": 0.0105}[style] * hs
    s = sdf.Sculpt()
    s.add("_j004", lambda p: f(p) - grow)
    # keep only above the hairline
    s.clip(sdf.plane([0, _cap_base(style, hs), 0.0], [0, -1, _CAP_SLOPE]), _CAP_ROUND)
    # clear the ears and the temples
    for sx in (1, -1):
        s.cut(sdf.ellipsoid(np.array([sx * 0.075, 0.075, 0.0]) * hs, np.array([0.04, 0.034, 0.035]) * hs), 0.008)
    lo, hi = np.array([-0.12, -0.02, -0.14]) * hs, np.array([0.12, 0.25, 0.14]) * hs
    # fine enough that the cut along the forehead is a smooth line, not a staircase of cells
    v, t = mesher.polygonise(s, lo, hi, 0.013 * hs, relax=2)
    return v, t


def _root(f, O, target):
    """The scalp point on the way from inside the head toward `target`."""
    d = np.asarray(target, float) - O
    d /= np.linalg.norm(d)
    t = np.linspace(0.3, 0.0, 300)
    pts = O + d[None] * t[:, None]
    v = f(pts)
    i = np.argmax(v < 0)
    return pts[max(i - 1, 0)]


def _plan(style, hs, rng):
    """(root aim point, comb direction, length, width) for each lock, head frame, metres."""
    plan = []
    if style == "side_part":
        px = 0.03
        for z in np.linspace(0.075, -0.06, 7):
            y = 0.2 - 0.9 * (z - 0.01) ** 2 * 6
            # the long side, combed across to his right and a little back
            plan.append(([px, y, z], [-1.0, -0.12, -0.28 - 0.4 * (z < 0)], 0.115, 0.03))
            # the short side, down toward his left ear
            plan.append(([px + 0.004, y, z], [1.0, -0.55, -0.25], 0.06, 0.026))
        # the front sweeps back from the hairline with a little lift
        for x in (0.02, -0.005, -0.03):
            plan.append(([x, 0.18, 0.085], [-0.45, 0.25, -1.0], 0.07, 0.03))
        # and two shorter locks fall forward from the part over the forehead, so the hairline
        # is not one straight edge
        for x, ln in ((0.03, 0.062), (0.012, 0.05)):
            plan.append(([x, 0.178, 0.088], [-0.7, -0.55, 0.45], ln, 0.03))
        # back and sides: short, lying down
        for az in np.radians([-150, -120, -90, -60, 60, 90, 120, 150, 180]):
            plan.append(([0.1 * np.sin(az), 0.16, 0.1 * np.cos(az) - 0.01],
                         [0.15 * np.sin(az), -1.0, 0.3 * np.cos(az)], 0.06, 0.036))
        for az in np.radians([-160, 160, 180, -135, 135]):
            plan.append(([0.1 * np.sin(az), 0.08, 0.1 * np.cos(az)], [0, -1.0, 0.1 * np.cos(az)],
                         0.04, 0.034))
    else:
        # chunky, tousled: a fringe falling forward, the crown standing up, flicks at the sides
        for k, x in enumerate(np.linspace(-0.05, 0.05, 5)):
            # long enough for the tips to fall past the cap's edge onto the forehead
            plan.append(([x, 0.2, 0.06], [rng.uniform(-0.4, 0.4) + x * 5, -0.9, 0.55],
                         0.1 + 0.014 * (k % 2), 0.038))
        for az in np.radians(np.linspace(-150, 150, 7)):
            plan.append(([0.07 * np.sin(az), 0.215, 0.07 * np.cos(az) - 0.02],
                         [np.sin(az) * 0.5 + rng.uniform(-0.3, 0.3), -0.1, np.cos(az) * 0.5 - 0.8],
                         0.07, 0.05))
        for az in np.radians([-100, -75, 75, 100, -125, 125]):
            plan.append(([0.1 * np.sin(az), 0.15, 0.1 * np.cos(az)],
                         [np.sin(az) * 0.5, -1.0, np.cos(az) * 0.3 - 0.3], 0.075, 0.036))
        for az in np.radians([180, -150, 150, -170, 170]):
            plan.append(([0.1 * np.sin(az), 0.11, 0.1 * np.cos(az)], [0, -1.0, -0.3], 0.07, 0.04))
    return plan


def locks(f, P, style):
    """Returns a list of (verts, tris, uv, s) per lock; s is 0 at the root and 1 at the tip."""
    hs = P["hs"]
    O = np.array([0, 0.1, -0.005]) * hs
    out = []
    rng = np.random.RandomState(7 if style == "side_part" else 11)
    grow = {"side_part": 0.0065, "tousled": 0.0105}[style] * hs
    lift = grow + {"side_part": 0.0022, "tousled": 0.004}[style] * hs
    for aim, dirv, length, width in _plan(style, hs, rng):
        root = _root(f, O, np.asarray(aim) * hs)
        nrm = mesher.gradient(f, root[None])[0]
        nrm /= np.linalg.norm(nrm)
        cur = np.asarray(dirv, float)
        cur = cur - nrm * (cur @ nrm) * (0.6 if cur @ nrm > 0 else 1.0)
        cur /= np.linalg.norm(cur)
        n = 5
        p = root + nrm * (lift * 0.4)
        step = length * hs / (n - 1)
        pts = []
        for i in range(n):
            pts.append(p.copy())
            q = p + cur * step
            dist = f(q[None])[0]
            g = mesher.gradient(f, q[None])[0]
            g /= np.linalg.norm(g)
            want = lift * (0.6 + 0.6 * i / (n - 1))
            if dist < want:
                q = q - g * (dist - want)
            elif style == "side_part":
                q = q - g * (dist - want) * 0.6
            nxt = (q - p) / np.linalg.norm(q - p)
            if style == "tousled":
                nxt = nxt + np.cross(g, nxt) * rng.uniform(-0.2, 0.2) + g * 0.1 * (i > 2)
                nxt /= np.linalg.norm(nxt)
            cur = nxt
            p = q
        pts = np.array(pts)
        s = np.linspace(0, 1, n)
        rad = width * hs * 0.5 * (1 - s ** (1.5 if style == "side_part" else 2.2) * 0.88)
        thick = {"side_part": 0.38, "tousled": 0.5}[style]
        gref = mesher.gradient(f, pts)
        v, t = loft.tube(pts, rad * thick, gref, sides=SIDES, aspect=1 / thick,
                         cap_start=True, cap_end=True,
                         tip=width * hs * (0.22 if style == "side_part" else 0.12))
        sv = np.concatenate([np.repeat(s, SIDES), [1.0, 0.0]])
        uv = np.stack([np.concatenate([np.tile(np.arange(SIDES) / SIDES, n), [0.5, 0.5]]), sv], 1)
        out.append((v, t, uv, sv))
    return out


SIDES = 5
