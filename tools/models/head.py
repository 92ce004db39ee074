"""The head: a sculpted skull and face wrapped by a parametric grid, with lids, brows and a mouth.

The skin is a grid of rays cast from inside the head (horizontal ones along the neck, then a fan
from the head's centre), each stopping at the outermost crossing of the sculpt. Rows and columns
are packed closest on the face, so the triangles go where the player looks. One row runs along
the lips and is split between them, so the mouth can open. The lids are shells just outside the
eyeball that turn about its centre to blink; the brows are strips laid on the skin.

Everything is in the head joint's frame (x to his left, y up, z forward), in metres.
"""

import numpy as np

import mesher
import sdf


class Piece:
    """A piece of the face mesh: vertices, triangles, uvs, bone labels and a kind for painting."""

    def __init__(self, kind, v, t, uv, label):
        self.kind, self.v, self.t, self.uv = kind, np.asarray(v, float), np.asarray(t), uv
        self.label = label


def face_params(spec):
    f = spec.get("face", {})
    hs = spec.get("head", 1.0)
    P = {
        "hs": hs, "jaw": f.get("jaw", 1.0), "chin": f.get("chin", 1.0),
        "cheek": f.get("cheek", 1.0), "brow": f.get("brow", 1.0),
        "brow_lift": f.get("brow_lift", 0.0), "nose": f.get("nose", 1.0),
        "eye": f.get("eye", 1.0), "tilt": np.radians(f.get("eye_tilt", 0.0)),
        "stubble": f.get("stubble", 0.0), "lid": f.get("lid", 0.0),
        "brow_arch": f.get("brow_arch", 1.0),
    }
    P["mouth_y"] = 0.031 * hs
    P["eye_y"] = 0.09 * hs
    P["eye_x"] = 0.0335 * hs
    P["re"] = 0.0218 * hs * P["eye"] ** 0.5
    P["eye_front"] = 0.0795 * hs
    P["zc"] = P["eye_front"] - P["re"]
    return P


def eye_centre(P, sx):
    return np.array([sx * P["eye_x"], P["eye_y"], P["zc"]])


def sculpt(P):
    hs, j, ch = P["hs"], P["jaw"], P["chin"]
    s = sdf.Sculpt()
    S = lambda *a: np.asarray(a, float) * hs
    s.add("_j004", sdf.ellipsoid(S(0, 0.112, -0.008), S(0.077, 0.101, 0.099)))
    s.add("_j004", sdf.ellipsoid(S(0, 0.066, 0.028), S(0.064 * j, 0.068, 0.066)), 0.035)
    for sx in (1, -1):
        s.add("_j004", sdf.cone(S(sx * 0.05 * j, 0.036, -0.012), S(sx * 0.016, 0.004 * ch, 0.066),
                                0.021 * hs, 0.018 * hs), 0.03)
        s.add("_j004", sdf.ellipsoid(S(sx * 0.046, 0.076, 0.056),
                                     S(0.024, 0.017, 0.02) * P["cheek"] ** 0.3), 0.03)
    s.add("_j004", sdf.ellipsoid(S(0, 0.002 * ch, 0.066), S(0.024 * j, 0.018, 0.017)), 0.022)
    # forehead plane and brow ridge
    s.add("_j004", sdf.ellipsoid(S(0, 0.14, 0.04), S(0.062, 0.05, 0.05)), 0.04)
    s.add("_j004", sdf.cone(S(-0.043, 0.117, 0.074), S(0.043, 0.117, 0.074), 0.011 * hs,
                            0.011 * hs), 0.025)
    # nose: bridge, tip and wings
    n = P["nose"]
    tip = S(0, 0.061, 0.1 + 0.006 * n)
    s.add("_j004", sdf.cone(S(0, 0.108, 0.085), tip + S(0, 0.006, -0.004), 0.0065 * hs,
                            0.0095 * hs * n), 0.012)
    s.add("_j004", sdf.sphere(tip, 0.0118 * hs * n), 0.009)
    for sx in (1, -1):
        s.add("_j004", sdf.sphere(S(sx * 0.0115, 0.056, 0.095 + 0.004 * n), 0.0072 * hs * n),
              0.008)
    # lips: a soft upper lip and a fuller lower one, meeting on the mouth row
    my = P["mouth_y"] / hs
    s.add("_j004", sdf.cone(S(-0.02, my + 0.006, 0.086), S(0.02, my + 0.006, 0.086),
                            0.0065 * hs, 0.0065 * hs), 0.01)
    s.add("_j004", sdf.cone(S(-0.017, my - 0.0075, 0.083), S(0.017, my - 0.0075, 0.083),
                            0.0075 * hs, 0.0075 * hs), 0.01)
    # the groove under the lower lip
    s.cut(sdf.cone(S(-0.012, my - 0.0175, 0.0935), S(0.012, my - 0.0175, 0.0935), 0.0028 * hs,
                   0.0028 * hs), 0.006)
    # neck, leaning a little forward, into the collar
    s.add("_j003", sdf.cone(S(0, -0.15, -0.02), S(0, 0.03, -0.02), 0.048 * hs * j ** 0.5,
                            0.046 * hs), 0.035)
    for sx in (1, -1):
        # eye sockets: the opening the lids close over
        c = eye_centre(P, sx) + [0, 0.0018 * P["hs"], 0.95 * P["re"]]
        rot = _rz(sx * P["tilt"])
        s.cut(sdf.ellipsoid(c, np.array([0.0212, 0.0136, 0.0156]) * hs * P["eye"] ** 0.5, rot),
              0.0035)
    return s


def _rz(a):
    c, s_ = np.cos(a), np.sin(a)
    return np.array([[c, -s_, 0], [s_, c, 0], [0, 0, 1]])


def _rx(a):
    c, s_ = np.cos(a), np.sin(a)
    return np.array([[1, 0, 0], [0, c, -s_], [0, s_, c]])


def _ray_hits(f, origins, dirs, reach=0.3, n=240):
    t = np.linspace(reach, 0.0, n)
    pts = origins[:, None, :] + dirs[:, None, :] * t[None, :, None]
    d = f(pts.reshape(-1, 3)).reshape(len(origins), n)
    first = np.argmax(d < 0, axis=1)
    lo_t, hi_t = t[np.maximum(first - 1, 0)], t[first]
    for _ in range(14):
        mid = 0.5 * (lo_t + hi_t)
        inside = f(origins + dirs * mid[:, None]) < 0
        hi_t = np.where(inside, mid, hi_t)
        lo_t = np.where(inside, lo_t, mid)
    return origins + dirs * (0.5 * (lo_t + hi_t))[:, None]


def _spaced(n, lo, hi, centre, width, dense, more=()):
    """n values from lo to hi, closer together near `centre` (dense: how much closer).
    more: further (centre, width, dense) bumps of density."""
    x = np.linspace(0, 1, 4001)
    vals = lo + (hi - lo) * x
    dens = 1 + dense * np.exp(-((vals - centre) / width) ** 2)
    for c, w, d in more:
        dens = dens + d * np.exp(-((vals - c) / w) ** 2)
    cdf = np.concatenate([[0], np.cumsum((dens[1:] + dens[:-1]) / 2)])
    cdf /= cdf[-1]
    return np.interp(np.linspace(0, 1, n), cdf, vals)


def skin(P, f):
    """The skin grid. Returns the part, the mouth split info and grid meta for painting."""
    hs = P["hs"]
    O = np.array([0, 0.085, 0.0]) * hs
    ncol = 36
    az = _spaced(ncol + 1, -np.pi, np.pi, 0.0, 0.8, 4.0)
    az = (az - az[ncol // 2]) if False else az
    # the mouth corners fall on columns: snap the nearest column to +-mouth angle
    neck_rows = np.linspace(-0.15, -0.045, 4) * hs
    # elevation of the mouth row, found by a ray straight ahead
    def hit_el(el):
        d = np.array([[0, np.sin(el), np.cos(el)]])
        return _ray_hits(f, O[None], d)[0]
    lo_e, hi_e = np.radians(-45), np.radians(-5)
    for _ in range(30):
        mid = 0.5 * (lo_e + hi_e)
        if hit_el(mid)[1] < P["mouth_y"]:
            lo_e = mid
        else:
            hi_e = mid
    el_m = 0.5 * (lo_e + hi_e)
    els_lo = _spaced(10, np.radians(-64), el_m, el_m, 0.2, 3.0)
    els_hi = _spaced(21, el_m, np.radians(86), np.radians(-2), 0.4, 2.6,
                     more=[(el_m + 0.06, 0.08, 4.0)])[1:]
    els = np.concatenate([els_lo, els_hi])
    mouth_row = len(neck_rows) + len(els_lo) - 1
    rows = []
    for y in neck_rows:
        rows.append((np.array([0, y, -0.018 * hs]), 0.0))
    for e in els:
        rows.append((O, e))
    nrow = len(rows)
    origins, dirs = [], []
    for o, e in rows:
        for a in az:
            origins.append(o)
            dirs.append([np.sin(a) * np.cos(e), np.sin(e), np.cos(a) * np.cos(e)])
    V = _ray_hits(f, np.array(origins), np.array(dirs)).reshape(nrow, ncol + 1, 3)
    # gentle relaxation along the surface; the mouth row keeps its place
    flat = V.reshape(-1, 3)
    idx = np.arange(nrow * (ncol + 1)).reshape(nrow, ncol + 1)
    for _ in range(2):
        nb = np.zeros_like(V)
        cnt = np.zeros(V.shape[:2])
        for dr, dc in ((1, 0), (-1, 0), (0, 1), (0, -1)):
            r0, r1 = max(0, -dr), nrow - max(0, dr)
            c0, c1 = max(0, -dc), ncol + 1 - max(0, dc)
            nb[r0:r1, c0:c1] += V[r0 + dr:r1 + dr, c0 + dc:c1 + dc]
            cnt[r0:r1, c0:c1] += 1
        newV = 0.7 * V + 0.3 * nb / cnt[..., None]
        newV[mouth_row] = V[mouth_row]
        newV[:, 0] = V[:, 0]
        newV[:, -1] = V[:, -1]
        V = mesher.project(f, newV.reshape(-1, 3), 2).reshape(V.shape)
        V[:, -1] = V[:, 0]
    flat = V.reshape(-1, 3)
    # top pole
    top = _ray_hits(f, O[None], np.array([[0, 1.0, 0]]))[0]
    verts = np.vstack([flat, top])
    pole = len(verts) - 1
    u = (az + np.pi) / (2 * np.pi)
    vcoord = np.linspace(0.1, 0.995, nrow)
    uv = np.stack(np.meshgrid(u, vcoord), -1).reshape(-1, 2)
    uv = np.vstack([uv, [0.5, 1.0]])
    tris = []
    for r in range(nrow - 1):
        for c in range(ncol):
            a, b, cc, d = idx[r, c], idx[r, c + 1], idx[r + 1, c + 1], idx[r + 1, c]
            tris += [[a, b, cc], [a, cc, d]]
    for c in range(ncol):
        tris.append([idx[-1, c], idx[-1, c + 1], pole])
    tris = np.array(tris)
    # split the mouth row between the lips
    half = np.radians(14.5) * (P["jaw"] ** 0.3)
    cols = [c for c in range(ncol + 1) if abs(az[c]) < half]
    lower = {}
    for c in cols[1:-1]:
        i = idx[mouth_row, c]
        lower[i] = len(verts)
        verts = np.vstack([verts, verts[i]])
        uv = np.vstack([uv, uv[i] - [0, 0.0005]])
    # triangles below the mouth row take the lower copies
    below = np.zeros(len(tris), bool)
    below[: (mouth_row) * ncol * 2] = True
    for k in np.nonzero(below)[0]:
        tris[k] = [lower.get(i, i) for i in tris[k]]
    grid = {"az": az, "rows": rows, "mouth_row": mouth_row, "idx": idx, "el_m": el_m,
            "mouth_half": half, "lower": lower, "nrow": nrow, "ncol": ncol, "vcoord": vcoord}
    return Piece("skin", verts, tris, uv, None), grid


def _sphere_patch(c, r, R, lon, lat, n_lon, n_lat):
    """Grid on a sphere about c: points R @ (sin lon cos lat, sin lat, cos lon cos lat) * r."""
    lo = np.linspace(*lon, n_lon)
    la = np.linspace(*lat, n_lat)
    L, A = np.meshgrid(lo, la)
    d = np.stack([np.sin(L) * np.cos(A), np.sin(A), np.cos(L) * np.cos(A)], -1)
    v = c + r * d.reshape(-1, 3) @ R.T
    idx = np.arange(n_lon * n_lat).reshape(n_lat, n_lon)
    t = []
    for i in range(n_lat - 1):
        for j in range(n_lon - 1):
            a, b, cc, dd = idx[i, j], idx[i, j + 1], idx[i + 1, j + 1], idx[i + 1, j]
            t += [[a, b, cc], [a, cc, dd]]
    return v, np.array(t), L.reshape(-1), A.reshape(-1)


def _great_band(c, r, R, g0, g1, n_phi, n_g, phi=np.radians(82)):
    """A lid shell: the band between two great circles through the eye's corners.

    Rows sweep the tilt angle g from g0 (the lid's edge) to g1; columns run corner to corner."""
    ph = np.linspace(-phi, phi, n_phi)
    gs = np.linspace(g0, g1, n_g)
    Pp, G = np.meshgrid(ph, gs)
    d = np.stack([np.sin(Pp), np.cos(Pp) * np.sin(G), np.cos(Pp) * np.cos(G)], -1)
    v = c + r * d.reshape(-1, 3) @ R.T
    idx = np.arange(n_phi * n_g).reshape(n_g, n_phi)
    t = []
    for i in range(n_g - 1):
        for j in range(n_phi - 1):
            a, b, cc, dd = idx[i, j], idx[i, j + 1], idx[i + 1, j + 1], idx[i + 1, j]
            t += [[a, b, cc], [a, cc, dd]]
    t = np.array(t)
    if g1 < g0:
        t = t[:, ::-1]
    uvs = np.stack([(Pp.reshape(-1) + phi) / (2 * phi), (G.reshape(-1) - g0) / (g1 - g0)], -1)
    return v, t, uvs


def lid_angles(P):
    up = np.radians(21.0 - 12.0 * P["lid"])
    low = np.radians(-24.0)
    return up, low


def lids(P):
    parts = []
    up, low = lid_angles(P)
    for sx, side in ((1, "L"), (-1, "R")):
        c = eye_centre(P, sx)
        R = _rz(sx * P["tilt"])
        r = P["re"] + 0.0012 * P["hs"]
        v, t, uv = _great_band(c, r, R, up, up + np.radians(115), 15, 7)
        parts.append(Piece(f"lid_up_{side}", v, t, uv, "_j004"))
        v, t, uv = _great_band(c, r * 0.999, R, low, low - np.radians(95), 15, 5)
        parts.append(Piece(f"lid_low_{side}", v, t, uv, "_j004"))
    return parts


def brows(P, f):
    """Each brow is a short strip along the brow ridge, thick at the inner end."""
    hs = P["hs"]
    parts = []
    for sx, side in ((1, "L"), (-1, "R")):
        n = 9
        s = np.linspace(0, 1, n)
        x = sx * (0.0105 + 0.037 * s) * hs
        y = (0.1125 + P["brow_lift"] / hs + 0.0065 * P["brow_arch"] * np.sin(np.pi * (s * 0.85 + 0.12))
             - 0.004 * s) * hs
        width = (0.0062 - 0.0034 * s ** 1.3) * hs * P["brow"]
        # centre line on the skin, found by rays from behind
        o = np.stack([x * 0.6, y, np.zeros(n)], -1)
        d = np.stack([x, np.zeros(n), np.full(n, 0.09 * hs)], -1)
        d /= np.linalg.norm(d, axis=1, keepdims=True)
        c = _ray_hits(f, o, d)
        nrm = mesher.gradient(f, c)
        nrm /= np.linalg.norm(nrm, axis=1, keepdims=True)
        tang = np.gradient(c, axis=0)
        tang /= np.linalg.norm(tang, axis=1, keepdims=True)
        up = np.cross(nrm, tang) * sx
        up /= np.linalg.norm(up, axis=1, keepdims=True)
        # cross-section: a flat lens, raised 1.2 mm over the skin, sunk 1 mm at its rims
        k = 6
        ang = np.linspace(0, 2 * np.pi, k, endpoint=False)
        rings = []
        for i in range(n):
            ring = (c[i] + up[i] * np.cos(ang)[:, None] * width[i] * 0.5
                    + nrm[i] * (np.sin(ang)[:, None] * 0.0011 * hs + 0.0003 * hs))
            rings.append(ring)
        v = np.vstack(rings + [c[0][None] - tang[0] * 0.001, c[-1][None] + tang[-1] * 0.001])
        t = []
        for i in range(n - 1):
            for j in range(k):
                a, b = i * k + j, i * k + (j + 1) % k
                t += [[a, b, b + k], [a, b + k, a + k]]
        cap0, cap1 = n * k, n * k + 1
        for j in range(k):
            t.append([cap0, (j + 1) % k, j])
            t.append([cap1, (n - 1) * k + j, (n - 1) * k + (j + 1) % k])
        t = np.array(t)
        cen = v[t].mean(1)
        nn = np.cross(v[t[:, 1]] - v[t[:, 0]], v[t[:, 2]] - v[t[:, 0]])
        mid = np.repeat(np.vstack([c, c[0], c[-1]]), 1, axis=0)
        ref = cen - c[np.clip(np.round((np.arange(len(t)) // (2 * k))).astype(int), 0, n - 1)]
        if np.mean((nn * ref).sum(1) > 0) < 0.5:
            t = t[:, ::-1]
        del mid
        uv = np.zeros((len(v), 2))
        parts.append(Piece(f"brow_{side}", v, t, uv, "_j004"))
    return parts


def ears(P):
    hs = P["hs"]
    parts = []
    for sx, side in ((1, "L"), (-1, "R")):
        s = sdf.Sculpt()
        c = np.array([sx * 0.074, 0.078, -0.012]) * hs
        rot = _rz(-sx * 0.25) @ np.array([[1, 0, 0], [0, 1, 0], [0, 0, 1]])
        s.add("_j004", sdf.ellipsoid(c + [sx * 0.004 * hs, 0, 0], np.array([0.008, 0.028, 0.017]) * hs,
                                     rot))
        s.add("_j004", sdf.ellipsoid(c - [sx * 0.006 * hs, 0, 0], np.array([0.01, 0.02, 0.012]) * hs), 0.004)
        s.cut(sdf.ellipsoid(c + [sx * 0.009 * hs, 0.002, 0.001], np.array([0.004, 0.017, 0.009]) * hs), 0.003)
        v, t = mesher.polygonise(s, c - 0.035 * hs, c + 0.035 * hs, 0.0092 * hs, relax=2)
        parts.append(Piece(f"ear_{side}", v, t, np.zeros((len(v), 2)), "_j004"))
    return parts


def _facing(v, t, centre, inward):
    """Winds triangles so their normals point toward (inward) or away from centre."""
    n = np.cross(v[t[:, 1]] - v[t[:, 0]], v[t[:, 2]] - v[t[:, 0]])
    d = ((v[t].mean(1) - centre) * n).sum(1)
    flip = d > 0 if inward else d < 0
    t = t.copy()
    t[flip] = t[flip][:, ::-1]
    return t


def mouth_bag(P, grid):
    """The inside of the mouth: a warm pocket behind the lips, the upper teeth and the tongue."""
    hs = P["hs"]
    my = P["mouth_y"]
    parts = []
    c = np.array([0, my - 0.003 * hs, 0.078 * hs])
    v, t, L, A = _sphere_patch(c, 1.0, np.diag([0.026, 0.019, 0.046]) * hs,
                               (np.pi - 1.75, np.pi + 1.75), (-1.45, 1.45), 13, 9)
    parts.append(Piece("mouth", v, _facing(v, t, c, True), np.zeros((len(v), 2)), "_j004"))
    # upper teeth: a curved band just behind the upper lip
    ang = np.linspace(-0.9, 0.9, 11)
    rad = 0.026 * hs
    top = np.stack([np.sin(ang) * rad, np.full_like(ang, my + 0.0035 * hs),
                    0.0845 * hs + (np.cos(ang) - 1) * rad], -1)
    bot = top + [0, -0.0062 * hs, -0.0006 * hs]
    bot[:, 1] += 0.0015 * hs * (np.abs(ang) / 0.9) ** 2
    v = np.vstack([top, bot])
    n = len(ang)
    t = np.array([[i, i + n, i + 1] for i in range(n - 1)] + [[i + 1, i + n, i + n + 1] for i in range(n - 1)])
    cc = np.array([0, my, 0.03 * hs])
    parts.append(Piece("teeth", v, _facing(v, t, cc, False), np.zeros((len(v), 2)), "_j004"))
    tc = np.array([0, my - 0.014 * hs, 0.066 * hs])
    v, t, L, A = _sphere_patch(tc, 1.0, np.diag([0.018, 0.007, 0.02]) * hs,
                               (-1.5, 1.5), (0.0, 1.5), 9, 5)
    parts.append(Piece("tongue", v, _facing(v, t, tc, False), np.zeros((len(v), 2)), "_j004"))
    return parts


def eye_mesh(P, sx):
    """One eyeball: the white, and a raised iris cap that the eye's motions can turn and shrink."""
    c = eye_centre(P, sx)
    re = P["re"]
    R = np.eye(3)
    v1, t1, L1, A1 = _sphere_patch(c, re, R, (-1.45, 1.45), (-1.3, 1.3), 10, 8)
    uv1 = np.stack([0.25 + 0.25 * np.sin(L1) * np.cos(A1), 0.5 - 0.45 * np.sin(A1)], -1)
    # iris cap: polar grid around the front, angular radius ri
    ri = np.arcsin(min(0.95, 0.0128 * P["hs"] * P["eye"] ** 0.3 / re))
    nr, na = 4, 16
    rr = np.linspace(0, ri, nr)
    aa = np.linspace(0, 2 * np.pi, na, endpoint=False)
    pts, uv2 = [], []
    for k, r_ in enumerate(rr):
        for a in (aa if k else [0.0]):
            d = np.array([np.sin(r_) * np.cos(a), np.sin(r_) * np.sin(a), np.cos(r_)])
            pts.append(c + d * (re + 0.0004 * P["hs"]))
            uv2.append([0.75 + 0.24 * (r_ / ri) * np.cos(a), 0.5 - 0.48 * (r_ / ri) * np.sin(a)])
    t2 = []
    for j in range(na):
        t2.append([0, 1 + j, 1 + (j + 1) % na])
    for k in range(1, nr - 1):
        b0, b1 = 1 + (k - 1) * na, 1 + k * na
        for j in range(na):
            a, b = b0 + j, b0 + (j + 1) % na
            t2 += [[a, b1 + j, b], [b, b1 + j, b1 + (j + 1) % na]]
    t2 = np.array(t2)[:, ::-1]
    # make the iris triangles face out
    v2 = np.array(pts)
    nn = np.cross(v2[t2[:, 1]] - v2[t2[:, 0]], v2[t2[:, 2]] - v2[t2[:, 0]])
    if np.mean((nn * (v2[t2].mean(1) - c)).sum(1)) < 0:
        t2 = t2[:, ::-1]
    nn = np.cross(v1[t1[:, 1]] - v1[t1[:, 0]], v1[t1[:, 2]] - v1[t1[:, 0]])
    if np.mean((nn * (v1[t1].mean(1) - c)).sum(1)) < 0:
        t1 = t1[:, ::-1]
    v = np.vstack([v1, v2])
    t = np.vstack([t1, t2 + len(v1)])
    uv = np.vstack([uv1, np.array(uv2)])
    iris = np.zeros(len(v), bool)
    iris[len(v1):] = True
    return v, t, uv, iris, c
