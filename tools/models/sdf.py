"""Signed distance primitives and blends for sculpting. Points are (N, 3) arrays in metres.

Each shape is a function of the points; a sculpt is a list of labelled shapes combined with smooth
unions, so the polygoniser sees one surface and the skinning knows which bone each part belongs to.
"""

import numpy as np


def sphere(c, r):
    c = np.asarray(c, float)
    return lambda p: np.linalg.norm(p - c, axis=1) - r


def ellipsoid(c, radii, rot=None):
    """Cheap bound of an ellipsoid's distance; good near the surface, which is all we need."""
    c, radii = np.asarray(c, float), np.asarray(radii, float)
    R = np.eye(3) if rot is None else np.asarray(rot, float)

    def f(p):
        q = (p - c) @ R
        k0 = np.linalg.norm(q / radii, axis=1)
        k1 = np.linalg.norm(q / (radii * radii), axis=1)
        return k0 * (k0 - 1.0) / np.maximum(k1, 1e-9)
    return f


def cone(a, b, ra, rb, squash=None):
    """Round cone from a to b with end radii ra, rb. squash=(axis, factor) flattens the section:
    the distance is measured with that world axis stretched, so the tube becomes elliptic."""
    a, b = np.asarray(a, float), np.asarray(b, float)
    S = np.eye(3)
    if squash is not None:
        ax = np.asarray(squash[0], float)
        ax /= np.linalg.norm(ax)
        S = np.eye(3) + (1.0 / squash[1] - 1.0) * np.outer(ax, ax)

    def f(p):
        pa = (p - a) @ S.T
        ba = (b - a) @ S.T
        L2 = ba @ ba
        h = np.clip(pa @ ba / L2, 0.0, 1.0)
        d = np.linalg.norm(pa - h[:, None] * ba, axis=1)
        return (d - (ra + (rb - ra) * h)) * (1.0 if squash is None else min(1.0, squash[1]))
    return f


def torus(c, axis, R, r):
    c, axis = np.asarray(c, float), np.asarray(axis, float) / np.linalg.norm(axis)

    def f(p):
        q = p - c
        y = q @ axis
        xz = np.linalg.norm(q - y[:, None] * axis, axis=1)
        return np.hypot(xz - R, y) - r
    return f


def scaled(fn, centre, scale):
    """fn stretched by `scale` (per axis) about centre; distances stay roughly metric."""
    c, k = np.asarray(centre, float), np.asarray(scale, float)
    return lambda p: fn(c + (p - c) / k) * k.min()


def plane(point, normal):
    """Positive on the side the normal points to."""
    point, n = np.asarray(point, float), np.asarray(normal, float) / np.linalg.norm(normal)
    return lambda p: (p - point) @ n


def smin(a, b, k):
    if k <= 0:
        return np.minimum(a, b)
    h = np.clip(0.5 + 0.5 * (b - a) / k, 0.0, 1.0)
    return b + (a - b) * h - k * h * (1.0 - h)


def smax(a, b, k):
    return -smin(-a, -b, k)


class Sculpt:
    """Labelled shapes in order. Each entry: (label, fn, k, mode) with mode 'add', 'cut' or 'clip'.

    'add' smooth-unions the shape, 'cut' smooth-subtracts it, 'clip' intersects (keeps the inside
    of the shape). Labels name the bone that a part follows."""

    def __init__(self):
        self.parts = []

    def add(self, label, fn, k=0.0):
        self.parts.append((label, fn, k, "add"))

    def cut(self, fn, k=0.0):
        self.parts.append((None, fn, k, "cut"))

    def clip(self, fn, k=0.0):
        self.parts.append((None, fn, k, "clip"))

    def __call__(self, p):
        d = None
        for label, fn, k, mode in self.parts:
            v = fn(p)
            if mode == "add":
                d = v if d is None else smin(d, v, k)
            elif mode == "cut":
                d = smax(d, -v, k)
            else:
                d = smax(d, v, k)
        return d

    def labels(self, p):
        """The label of the added shape nearest to each point (its surface owner)."""
        names, best, lab = [], np.full(len(p), np.inf), np.zeros(len(p), np.int64)
        for label, fn, k, mode in self.parts:
            if mode != "add":
                continue
            if label not in names:
                names.append(label)
            v = fn(p)
            m = v < best
            best[m] = v[m]
            lab[m] = names.index(label)
        return [names[i] for i in lab]
