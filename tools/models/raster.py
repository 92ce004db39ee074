"""A z-buffer triangle rasteriser in numpy, for baking textures and for the preview.

Triangles are grouped by the size of their pixel bounding box and filled a batch at a time, so a
whole mesh costs a handful of array operations rather than a Python loop per triangle.
"""

import numpy as np


class Target:
    def __init__(self, w, h):
        self.w, self.h = w, h
        self.depth = np.full(h * w, np.inf, np.float64)
        self.tri = np.full(h * w, -1, np.int64)
        self.bary = np.zeros((h * w, 3), np.float64)
        self.layer = np.full(h * w, -1, np.int64)


def draw(target, xy, z, tris, cull=None, invw=None, layer=0, depth_bias=0.0):
    """Fills `tris` (M, 3) of screen points `xy` (N, 2, pixels, y down) with depth `z` (N).

    cull: None, "back" or "front" (counter-clockwise on screen is the front, y down).
    invw: 1/w per vertex for perspective-correct barycentrics (None for affine).
    Pixels won record the triangle index, barycentrics and `layer`.
    """
    tris = np.asarray(tris, np.int64)
    if len(tris) == 0:
        return
    p = xy[tris]  # M, 3, 2
    area = ((p[:, 1, 0] - p[:, 0, 0]) * (p[:, 2, 1] - p[:, 0, 1])
            - (p[:, 2, 0] - p[:, 0, 0]) * (p[:, 1, 1] - p[:, 0, 1]))
    keep = np.abs(area) > 1e-12
    if cull == "back":
        keep &= area < 0
    elif cull == "front":
        keep &= area > 0
    idx = np.nonzero(keep)[0]
    if len(idx) == 0:
        return
    p = p[idx]
    lo = np.floor(p.min(1) - 0.5).astype(np.int64)
    hi = np.ceil(p.max(1) - 0.5).astype(np.int64)
    lo = np.maximum(lo, 0)
    hi = np.minimum(hi, [target.w - 1, target.h - 1])
    ok = np.all(hi >= lo, axis=1)
    idx, lo, hi = idx[ok], lo[ok], hi[ok]
    size = np.max(hi - lo + 1, axis=1)
    bins = np.maximum(0, np.ceil(np.log2(np.maximum(size, 1)))).astype(np.int64)
    zt = z[tris]
    wt = invw[tris] if invw is not None else None
    for b in np.unique(bins):
        s = 1 << int(b)
        sel = np.nonzero(bins == b)[0]
        step = max(1, (1 << 22) // (s * s))
        for c0 in range(0, len(sel), step):
            part = sel[c0:c0 + step]
            ti = idx[part]
            _fill(target, xy, tris[ti], ti, lo[part], s, area[ti], zt[ti],
                  None if wt is None else wt[ti], layer, depth_bias)


def _fill(t, xy, tri, ti, lo, s, area, zt, wt, layer, bias):
    ar = np.arange(s)
    px = lo[:, 0, None, None] + ar[None, None, :] + 0.5
    py = lo[:, 1, None, None] + ar[None, :, None] + 0.5
    a, b, c = xy[tri[:, 0]], xy[tri[:, 1]], xy[tri[:, 2]]

    def edge(p0, p1):
        return ((p1[:, 0, None, None] - p0[:, 0, None, None]) * (py - p0[:, 1, None, None])
                - (p1[:, 1, None, None] - p0[:, 1, None, None]) * (px - p0[:, 0, None, None]))

    inv = 1.0 / area[:, None, None]
    w0 = edge(b, c) * inv
    w1 = edge(c, a) * inv
    w2 = 1.0 - w0 - w1
    eps = -1e-7
    inside = (w0 >= eps) & (w1 >= eps) & (w2 >= eps)
    inside &= (px < t.w) & (py < t.h)
    bi, yi, xi = np.nonzero(inside)
    if len(bi) == 0:
        return
    W = np.stack([w0[bi, yi, xi], w1[bi, yi, xi], w2[bi, yi, xi]], 1)
    depth = (W * zt[bi]).sum(1) + bias
    if wt is not None:
        pw = W * wt[bi]
        W = pw / pw.sum(1, keepdims=True)
    pix = (lo[bi, 1] + yi) * t.w + (lo[bi, 0] + xi)
    np.minimum.at(t.depth, pix, depth)
    win = depth <= t.depth[pix]
    pix, W = pix[win], W[win]
    t.tri[pix] = ti[bi[win]]
    t.bary[pix] = W
    t.layer[pix] = layer
