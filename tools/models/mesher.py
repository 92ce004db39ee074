"""Turns a signed distance function into a smooth triangle mesh (surface nets), then relaxes it.

Surface nets put one vertex in every grid cell that the surface crosses and join the cells around
each crossed grid edge with a quad; the vertices are then pulled onto the true surface and relaxed,
which gives even, well shaped triangles on curved skin and cloth.
"""

import numpy as np

_CORNERS = np.array([[i, j, k] for i in (0, 1) for j in (0, 1) for k in (0, 1)])
_EDGES = [(a, b) for a in range(8) for b in range(a + 1, 8)
          if np.abs(_CORNERS[a] - _CORNERS[b]).sum() == 1]


def gradient(f, p, h=1e-4):
    g = np.zeros_like(p)
    for i in range(3):
        e = np.zeros(3)
        e[i] = h
        g[:, i] = (f(p + e) - f(p - e)) / (2 * h)
    return g


def project(f, p, steps=3):
    for _ in range(steps):
        d = f(p)
        g = gradient(f, p)
        p = p - (d / np.maximum((g * g).sum(1), 1e-12))[:, None] * g
    return p


def neighbours(tris, n):
    e = np.concatenate([tris[:, [0, 1]], tris[:, [1, 2]], tris[:, [2, 0]]])
    e = np.concatenate([e, e[:, ::-1]])
    e = np.unique(e, axis=0)
    return e  # (E, 2) directed, both ways


def smooth_values(values, edges, n, iters, keep=None):
    """Averages per-vertex values with their neighbours `iters` times."""
    v = np.asarray(values, float).copy()
    deg = np.bincount(edges[:, 0], minlength=n).astype(float)
    for _ in range(iters):
        acc = np.zeros_like(v)
        np.add.at(acc, edges[:, 0], v[edges[:, 1]])
        avg = acc / np.maximum(deg, 1)[:, None] if v.ndim > 1 else acc / np.maximum(deg, 1)
        new = 0.5 * v + 0.5 * avg
        if keep is not None:
            new[keep] = v[keep]
        v = new
    return v


def axis(lo, hi, step):
    return _axis(lo, hi, step)


def _axis(lo, hi, step):
    n = int(np.ceil((hi - lo) / step)) + 1
    return lo + step * np.arange(n)


def graded_axis(lo, hi, stops):
    """Grid coordinates from lo to hi whose spacing follows stops [(coord, step), ...]."""
    xs, x = [lo], lo
    cs = np.array([c for c, _ in stops], float)
    ss = np.array([s for _, s in stops], float)
    while x < hi:
        x = x + float(np.interp(x, cs, ss))
        xs.append(x)
    return np.array(xs)


def polygonise(f, lo, hi, step, relax=3, axes=None):
    lo, hi = np.asarray(lo, float), np.asarray(hi, float)
    ax = axes if axes is not None else [_axis(lo[i], hi[i], step) for i in range(3)]
    shape = np.array([len(a) for a in ax])
    P = np.stack(np.meshgrid(*ax, indexing="ij"), -1).reshape(-1, 3)
    F = f(P).reshape(shape)
    F[F == 0] = 1e-9
    inside = F < 0
    nx, ny, nz = shape
    cs = (nx - 1, ny - 1, nz - 1)
    cval = np.stack([F[c[0]:c[0] + cs[0], c[1]:c[1] + cs[1], c[2]:c[2] + cs[2]]
                     for c in _CORNERS], -1)
    cin = cval < 0
    active = cin.any(-1) & ~cin.all(-1)
    ci = np.argwhere(active)
    vid = -np.ones(cs, np.int64)
    vid[tuple(ci.T)] = np.arange(len(ci))
    cv = cval[tuple(ci.T)]
    acc = np.zeros((len(ci), 3))
    cnt = np.zeros(len(ci))
    for a, b in _EDGES:
        fa, fb = cv[:, a], cv[:, b]
        m = (fa < 0) != (fb < 0)
        t = fa[m] / (fa[m] - fb[m])
        acc[m] += _CORNERS[a] + t[:, None] * (_CORNERS[b] - _CORNERS[a])
        cnt[m] += 1
    frac = acc / cnt[:, None]
    verts = np.stack([ax[i][ci[:, i]] + frac[:, i] * (ax[i][ci[:, i] + 1] - ax[i][ci[:, i]])
                      for i in range(3)], 1)
    quads = []
    for axis in range(3):
        o1, o2 = (axis + 1) % 3, (axis + 2) % 3
        sl0 = [slice(None)] * 3
        sl1 = [slice(None)] * 3
        sl0[axis] = slice(0, -1)
        sl1[axis] = slice(1, None)
        cross = inside[tuple(sl0)] != inside[tuple(sl1)]
        g = np.argwhere(cross)
        g = g[(g[:, o1] >= 1) & (g[:, o2] >= 1) & (g[:, o1] < shape[o1] - 1)
              & (g[:, o2] < shape[o2] - 1)]
        c00 = g.copy()
        c00[:, o1] -= 1
        c00[:, o2] -= 1
        c10 = g.copy()
        c10[:, o2] -= 1
        c11 = g.copy()
        c01 = g.copy()
        c01[:, o1] -= 1
        q = np.stack([vid[tuple(c.T)] for c in (c00, c10, c11, c01)], 1)
        flip = inside[tuple(g.T)]
        q[flip] = q[flip][:, ::-1]
        quads.append(q)
    quads = np.concatenate(quads)
    quads = quads[(quads >= 0).all(1)]
    verts = project(f, verts)
    tris = _split(verts, quads)
    edges = neighbours(tris, len(verts))
    for _ in range(relax):
        verts = smooth_values(verts, edges, len(verts), 1)
        verts = project(f, verts, 2)
    tris = _split(verts, quads)
    # Orient every triangle outwards by the field's gradient.
    c = verts[tris].mean(1)
    nrm = np.cross(verts[tris[:, 1]] - verts[tris[:, 0]], verts[tris[:, 2]] - verts[tris[:, 0]])
    bad = (nrm * gradient(f, c)).sum(1) < 0
    tris[bad] = tris[bad][:, ::-1]
    return verts, tris


def _split(v, q):
    d02 = np.linalg.norm(v[q[:, 0]] - v[q[:, 2]], axis=1)
    d13 = np.linalg.norm(v[q[:, 1]] - v[q[:, 3]], axis=1)
    a = d02 <= d13
    t = np.concatenate([np.where(a[:, None], q[:, [0, 1, 2]], q[:, [0, 1, 3]]),
                        np.where(a[:, None], q[:, [0, 2, 3]], q[:, [1, 2, 3]])])
    return t


def vertex_normals(v, t):
    n = np.cross(v[t[:, 1]] - v[t[:, 0]], v[t[:, 2]] - v[t[:, 0]])
    out = np.zeros_like(v)
    for i in range(3):
        np.add.at(out, t[:, i], n)
    return out / np.maximum(np.linalg.norm(out, axis=1, keepdims=True), 1e-12)


def compact(v, t):
    """Drops vertices no triangle uses; returns (v, t, old index of each kept vertex)."""
    used = np.unique(t)
    remap = -np.ones(len(v), np.int64)
    remap[used] = np.arange(len(used))
    return v[used], remap[t], used
