"""Tubes lofted along a polyline: fingers and hair locks.

Each station has a radius and an aspect (section width over depth); sections are oriented by a
reference direction carried along the curve, so a flat lock stays flat as it bends.
"""

import numpy as np


def resample(points, n):
    p = np.asarray(points, float)
    seg = np.linalg.norm(np.diff(p, axis=0), axis=1)
    s = np.concatenate([[0], np.cumsum(seg)])
    t = np.linspace(0, s[-1], n)
    return np.stack([np.interp(t, s, p[:, i]) for i in range(3)], 1), t / max(s[-1], 1e-9)


def tube(points, radii, ref, sides=8, aspect=None, cap_end=True, cap_start=True, tip=None):
    """points (n,3), radii (n,), ref: a direction (3,) or per point (n,3) that the section's
    'depth' axis follows. aspect: width/depth per point (default 1). tip: extend the end cap
    to a point this far past the last station (a rounded or pointed end)."""
    p = np.asarray(points, float)
    n = len(p)
    r = np.broadcast_to(np.asarray(radii, float), (n,))
    asp = np.ones(n) if aspect is None else np.broadcast_to(np.asarray(aspect, float), (n,))
    ref = np.broadcast_to(np.asarray(ref, float), (n, 3))
    tang = np.gradient(p, axis=0)
    tang /= np.maximum(np.linalg.norm(tang, axis=1, keepdims=True), 1e-12)
    a = np.linspace(0, 2 * np.pi, sides, endpoint=False)
    rings = []
    for i in range(n):
        d = ref[i] - tang[i] * (ref[i] @ tang[i])
        d /= max(np.linalg.norm(d), 1e-12)
        w = np.cross(tang[i], d)
        rings.append(p[i] + r[i] * (np.cos(a)[:, None] * w * asp[i] + np.sin(a)[:, None] * d))
    v = np.vstack(rings)
    t = []
    for i in range(n - 1):
        for j in range(sides):
            a0, a1 = i * sides + j, i * sides + (j + 1) % sides
            t += [[a0, a1, a1 + sides], [a0, a1 + sides, a0 + sides]]
    extra = []
    if cap_end:
        end = p[-1] + tang[-1] * (tip if tip is not None else r[-1] * 0.6)
        extra.append(end)
        e = len(v) + len(extra) - 1
        for j in range(sides):
            t.append([(n - 1) * sides + j, (n - 1) * sides + (j + 1) % sides, e])
    if cap_start:
        st = p[0] - tang[0] * r[0] * 0.5
        extra.append(st)
        e = len(v) + len(extra) - 1
        for j in range(sides):
            t.append([(j + 1) % sides, j, e])
    if extra:
        v = np.vstack([v, np.array(extra)])
    t = np.array(t)
    # outward winding: compare with the direction from the axis
    c = v[t].mean(1)
    nn = np.cross(v[t[:, 1]] - v[t[:, 0]], v[t[:, 2]] - v[t[:, 0]])
    k = np.clip(np.round(np.arange(len(t)) / (2 * sides)).astype(int), 0, n - 1)
    if np.mean(((c - p[k]) * nn).sum(1) > 0) < 0.5:
        t = t[:, ::-1]
    return v, t
