"""Lays a mesh out on a texture and paints it from a colour function of the 3D surface.

Charts are the connected runs of triangles that face the same axis; each is projected flat along
that axis and packed on shelves at one texel density. Painting rasterises the mesh in texture space,
asks the colour function for every texel's rest position and normal, and spreads the colours a few
texels past each chart's edge so filtering never pulls in the background.
"""

import numpy as np

import raster


def charts(v, t, group=None):
    """Returns (new_v_index, uv) after splitting vertices between charts: the new vertex list is
    v[new_v_index]; tris are remapped. `group` (per triangle) keeps body regions apart."""
    n = np.cross(v[t[:, 1]] - v[t[:, 0]], v[t[:, 2]] - v[t[:, 0]])
    ax = np.argmax(np.abs(n), axis=1)
    sign = np.take_along_axis(n, ax[:, None], 1)[:, 0] > 0
    key = ax * 2 + sign
    if group is not None:
        key = key + 6 * np.asarray(group)
    # connected components of triangles with the same key across shared edges
    M = len(t)
    parent = np.arange(M)

    def find(a):
        while parent[a] != a:
            parent[a] = parent[parent[a]]
            a = parent[a]
        return a
    e = np.concatenate([np.sort(t[:, [0, 1]], 1), np.sort(t[:, [1, 2]], 1),
                        np.sort(t[:, [2, 0]], 1)])
    tri_of = np.tile(np.arange(M), 3)
    order = np.lexsort((e[:, 1], e[:, 0]))
    es, ts = e[order], tri_of[order]
    same = np.all(es[1:] == es[:-1], axis=1)
    for i in np.nonzero(same)[0]:
        a, b = ts[i], ts[i + 1]
        if key[a] == key[b]:
            ra, rb = find(a), find(b)
            if ra != rb:
                parent[max(ra, rb)] = min(ra, rb)
    comp = np.array([find(i) for i in range(M)])
    _, comp = np.unique(comp, return_inverse=True)
    # split vertices per chart
    pair = comp[:, None] * (len(v) + 1) + t
    uniq, inv = np.unique(pair.reshape(-1), return_inverse=True)
    new_t = inv.reshape(-1, 3)
    src = uniq % (len(v) + 1)
    chart_of = uniq // (len(v) + 1)
    uv = np.zeros((len(src), 2))
    for c in range(comp.max() + 1):
        sel = chart_of == c
        a = ax[np.nonzero(comp == c)[0][0]]
        s_ = sign[np.nonzero(comp == c)[0][0]]
        i0, i1 = [(1, 2), (2, 0), (0, 1)][a]
        p = v[src[sel]]
        q = np.stack([p[:, i0] * (1 if s_ else -1), -p[:, i1]], 1)
        if a == 1:
            q = np.stack([p[:, 0], p[:, 2] * (1 if s_ else -1)], 1)
        uv[sel] = q
    return src, new_t, uv, chart_of


def pack(uv, chart_of, size, pad_px=3):
    """Shelf-packs charts (uv in metres) into a square; returns uv in 0..1 and the density."""
    nch = chart_of.max() + 1
    lo = np.array([uv[chart_of == c].min(0) for c in range(nch)])
    hi = np.array([uv[chart_of == c].max(0) for c in range(nch)])
    dims = hi - lo
    area = np.sum(np.prod(dims + 1e-9, 1))
    density = 0.8 * size / np.sqrt(area)
    while True:
        pad = pad_px / density
        order = np.argsort(-(dims[:, 1]))
        x = y = shelf = 0.0
        place = np.zeros((nch, 2))
        limit = size / density
        ok = True
        for c in order:
            w_, h_ = dims[c] + 2 * pad
            if x + w_ > limit:
                x, y = 0.0, y + shelf
                shelf = 0.0
            place[c] = [x + pad, y + pad]
            x += w_
            shelf = max(shelf, h_)
            if y + h_ > limit:
                ok = False
                break
        if ok:
            break
        density *= 0.94
    out = (uv - lo[chart_of] + place[chart_of]) * density / size
    return out, density


def bake(size, uv, t, v, nrm, colour, extra=None, dilate=6, supersample=2):
    """Paints a size x size RGB texture. colour(p, n, tri, aux) -> (k,3) for texel points.
    Painted at `supersample` times the size and averaged down, so edges are smooth; then the
    colours are spread `dilate` texels past the charts."""
    k = supersample
    S = size * k
    tg = raster.Target(S, S)
    raster.draw(tg, uv * S, np.zeros(len(uv)), t)
    img = np.zeros((S * S, 3))
    m = tg.tri >= 0
    tri = t[tg.tri[m]]
    b = tg.bary[m]
    p = (v[tri] * b[..., None]).sum(1)
    n = (nrm[tri] * b[..., None]).sum(1)
    n /= np.maximum(np.linalg.norm(n, axis=1, keepdims=True), 1e-9)
    aux = None if extra is None else (extra[tri] * b[..., None]).sum(1)
    cov = m.astype(np.float32).reshape(size, k, size, k).sum((1, 3))
    filled = cov > 0
    outs = []
    for fn in (colour if isinstance(colour, (list, tuple)) else [colour]):
        img = np.zeros((S * S, 3), np.float32)
        img[m] = fn(p, n, tg.tri[m], aux)
        img = img.reshape(size, k, size, k, 3).sum((1, 3))
        img[filled] /= cov[filled, None]
        outs.append(spread(img, filled, dilate))
    return outs if isinstance(colour, (list, tuple)) else outs[0]


def spread(img, filled, steps):
    """Grows the painted area outward by `steps` texels, each new texel the mean of its
    painted neighbours."""
    img = img.copy()
    for _ in range(steps):
        acc = np.zeros_like(img)
        cnt = np.zeros(filled.shape)
        f3 = img * filled[..., None]
        for sl_dst, sl_src in (((slice(1, None), slice(None)), (slice(None, -1), slice(None))),
                               ((slice(None, -1), slice(None)), (slice(1, None), slice(None))),
                               ((slice(None), slice(1, None)), (slice(None), slice(None, -1))),
                               ((slice(None), slice(None, -1)), (slice(None), slice(1, None)))):
            acc[sl_dst] += f3[sl_src]
            cnt[sl_dst] += filled[sl_src]
        grow = (~filled) & (cnt > 0)
        img[grow] = acc[grow] / cnt[grow, None]
        filled = filled | grow
    return img
