"""Builds one man: the body model (outfits and hands) and the face model (skin, eyes, hair),
skinned to the shared skeleton, with morph targets and baked textures, as glTF.

Layout under the man's parent node, as the game looks it up:

    <name>/hm00N           body model root (hm001 Zududi, hm002 Duv)
        null/...           its skeleton (_j000 hips ... fingers), with AcceObjects on _j002.._j004
        do0000/body00      day clothes          do0001/body00  sleepwear
        rh0100/hand00      right hand           lh0100/hand00  left hand
    <name>/hm10N           face model root (hm101, hm102)
        null/...           the spine chain to the head, eyes and hair joints
        he0100/face00      head, face, lids, brows, ears, mouth (the morph targets)
        he0300/meL, meR    the eyeballs (gaze targets), each with its own eye motions
        ha0100/hair00      the hair
"""

import numpy as np

import body
import hair as hairmod
import head as headmod
import mesher
import morphs
import paint
import skeleton
import uvbake

FACE_JOINTS = ["null", "_j000", "_j001", "_j002", "_j003", "_j004", "eye_L", "eye_R"] + skeleton.HAIR


class Mesh:
    def __init__(self, name, v, t, n, uv, joints, weights, texture, targets=None, extras=None):
        self.name, self.v, self.t, self.n, self.uv = name, v, t, n, uv
        self.joints, self.weights = joints, weights
        self.texture = texture
        self.targets = targets or []
        self.extras = extras or {}
        self.outline_mask = None
        self.fold_tris = None
        self.alternate = False  # an outfit that only some costumes wear


def weights_from_labels(labels, names, tris, n, iters, keep_rigid=None):
    idx = np.array([names.index(l) for l in labels])
    W = np.zeros((n, len(names)))
    W[np.arange(n), idx] = 1.0
    edges = mesher.neighbours(tris, n)
    W = mesher.smooth_values(W, edges, n, iters, keep=keep_rigid)
    order = np.argsort(-W, axis=1)[:, :4]
    w = np.take_along_axis(W, order, 1)
    w[w < 0.02] = 0
    w /= w.sum(1, keepdims=True)
    return order.astype(np.uint16), w.astype(np.float32)


def _seg_labels(p, segs):
    """Label of the nearest segment (name, a, b, radius) for each point."""
    best, lab = np.full(len(p), np.inf), np.zeros(len(p), int)
    for k, (_, a, b, r) in enumerate(segs):
        ab = b - a
        h = np.clip((p - a) @ ab / (ab @ ab), 0, 1)
        d = np.linalg.norm(p - a - h[:, None] * ab, axis=1) - r
        m = d < best
        best[m], lab[m] = d[m], k
    return [segs[k][0] for k in lab]


class Character:
    def __init__(self, spec, tex_size=1024):
        self.spec = spec
        self.name = spec["name"]
        self.sk = skeleton.build(spec)
        self.P = headmod.face_params(spec)
        J = self.sk["_j004"]
        for sx, s in ((1, "L"), (-1, "R")):
            self.sk.pos[self.sk.index(f"eye_{s}")] = J + headmod.eye_centre(self.P, sx)
        self.body_joints = [n for n in self.sk.names if not n.endswith("_tip")
                            and n not in FACE_JOINTS[6:]]
        self.face_joints = FACE_JOINTS
        self.textures = {}
        self.body_parts = {}
        self.face_parts = {}
        self.tex_size = tex_size

    # -- body -----------------------------------------------------------------------------
    def build_body(self, kind, part):
        sk, spec = self.sk, self.spec
        s, lo, hi, desc = body.outfit(sk, spec, kind)
        ax = [mesher.axis(lo[0], hi[0], 0.042),
              mesher.graded_axis(lo[1], hi[1], [(0.0, 0.06), (0.8, 0.06), (1.1, 0.037),
                                                (2.0, 0.037)]),
              mesher.axis(lo[2], hi[2], 0.039)]
        v, t = mesher.polygonise(s, lo, hi, None, relax=3, axes=ax)
        labels = s.labels(v)
        n = mesher.vertex_normals(v, t)
        jidx, w = weights_from_labels(labels, self.body_joints, t, len(v), 4)
        lab_i = np.array([self.body_joints.index(l) for l in labels], float)
        src, nt, uv, chart_of = uvbake.charts(v, t, None)
        uv, dens = uvbake.pack(uv, chart_of, self.tex_size)
        colour = paint.cloth(sk, spec, kind, desc)
        img = uvbake.bake(self.tex_size, uv, nt, v[src], n[src], colour,
                          extra=lab_i[src][:, None])
        tex = f"{self.name}_{kind}.png"
        self.textures[tex] = img
        base = Mesh("body00", v[src], nt, n[src], uv, jidx[src], w[src], tex)
        base.alternate = kind != "day"
        self.body_parts[part] = [base]
        if kind == "sleep":
            # gift sleepwear: the same cut in other colours and prints, sharing the geometry
            for k, colours in enumerate(spec.get("sleepwear_gifts", []) or []):
                fn = paint.cloth(sk, spec, kind, desc, colours)
                tex = f"{self.name}_sleep{k + 2}.png"
                self.textures[tex] = uvbake.bake(self.tex_size, uv, nt, v[src], n[src], fn,
                                                 extra=lab_i[src][:, None], supersample=1)
                m = Mesh("body00", base.v, base.t, base.n, base.uv, base.joints, base.weights, tex)
                m.alternate = True
                self.body_parts[f"do{k + 2:04d}"] = [m]

    def build_hands(self):
        sk, spec = self.sk, self.spec
        tex = f"{self.name}_skin.png"
        self.textures[tex] = paint.skin_texture(spec)
        for side, part in (("R", "rh0100"), ("L", "lh0100")):
            s, lo, hi = body.hand(sk, spec, side)
            v, t = mesher.polygonise(s, lo, hi, 0.0175, relax=3)
            labels = s.labels(v)
            vs, ts, ls = [v], [t], list(labels)
            off = len(v)
            for f, (fv, ft) in zip(skeleton.FINGERS, body.fingers(sk, spec, side)):
                segs = []
                for k in (1, 2, 3):
                    a = sk[f"{f}_{side}_{k}"]
                    b = sk[f"{f}_{side}_{k + 1}" if k < 3 else f"{f}_{side}_tip"]
                    segs.append((f"{f}_{side}_{k}", a, b, 0.0))
                ls += _seg_labels(fv, segs)
                vs.append(fv)
                ts.append(ft + off)
                off += len(fv)
            v, t = np.vstack(vs), np.vstack(ts)
            n = mesher.vertex_normals(v, t)
            jidx, w = weights_from_labels(ls, self.body_joints, t, len(v), 2)
            uv = np.full((len(v), 2), 0.5)
            self.body_parts[part] = [Mesh("hand00", v, t, n, uv, jidx, w, tex)]

    # -- face -----------------------------------------------------------------------------
    def build_face(self):
        P, sk = self.P, self.sk
        J = sk["_j004"]
        f = headmod.sculpt(P)
        skin, grid = headmod.skin(P, f)
        pieces = [skin] + headmod.lids(P) + headmod.brows(P, f) + headmod.ears(P) + \
            headmod.mouth_bag(P, grid)
        vs, ts, kinds, uvs = [], [], [], []
        off = 0
        rects = {"ear": (0.0, 0.1), "brow": (0.1, 0.2), "mouth": (0.2, 0.3),
                 "teeth": (0.3, 0.4), "tongue": (0.4, 0.5), "lid_up": (0.5, 0.75),
                 "lid_low": (0.75, 1.0)}
        brow_s = []
        for p in pieces:
            vs.append(p.v)
            ts.append(p.t + off)
            off += len(p.v)
            kinds += [p.kind.rsplit("_", 1)[0] if p.kind.startswith(("brow", "ear")) else p.kind] * len(p.v)
            base = p.kind if p.kind == "skin" else p.kind.rsplit("_", 1)[0]
            if base == "skin":
                uvs.append(p.uv)
            else:
                u0, u1 = rects[base]
                if base.startswith("lid"):
                    uvs.append(np.stack([u0 + 0.005 + p.uv[:, 0] * (u1 - u0 - 0.01),
                                         0.005 + p.uv[:, 1] * 0.08], 1))
                else:
                    uvs.append(np.tile([(u0 + u1) / 2, 0.045], (len(p.v), 1)))
            if p.kind.startswith("brow"):
                x = np.abs(p.v[:, 0])
                brow_s.append(np.clip((x / P["hs"] - 0.0105) / 0.037, 0, 1))
            else:
                brow_s.append(np.zeros(len(p.v)))
        # per-piece kind, with the side kept for lids, brows and ears
        kind = np.concatenate([[p.kind] * len(p.v) for p in pieces]).astype(object)
        v = np.vstack(vs)
        t = np.vstack(ts)
        uv = np.vstack(uvs)
        nv = len(v)
        lower = np.zeros(nv, bool)
        idx = grid["idx"]
        rows_below = idx[: grid["mouth_row"]].reshape(-1)
        lower[rows_below] = True
        lower[list(grid["lower"].values())] = True
        edges = mesher.neighbours(t, nv)
        face = morphs.Face(P, v, kind, lower, np.concatenate(brow_s), edges)
        targets = face.targets()
        # weights: neck into the chest, the rest on the head
        yw = v[:, 1] + J[1]
        lab = np.where(yw < sk["_j003"][1] - 0.012, "_j002",
                       np.where(yw < J[1] - 0.035, "_j003", "_j004"))
        lab = np.where(kind == "skin", lab, "_j004")
        jidx, w = weights_from_labels(list(lab), self.face_joints, t, nv, 5)
        n = self.face_normals(v, t, kind)
        tex = self.paint_face(v, t, mesher.vertex_normals(v, t), uv, kind, grid, f)
        tnorm = []
        for name, d in targets:
            tnorm.append((name, d, self.face_normals(v + d, t, kind) - n))
        fm = Mesh("face00", v + J, t, n, uv, jidx, w, tex, targets=tnorm)
        fm.outline_mask = self.outline_mask(v, kind)
        fm.fold_tris = fm.outline_mask[t].min(1) < 0.05
        fm.outline_mask = np.maximum(fm.outline_mask, 0.2)
        self.face_parts["he0100"] = [fm]
        # eyes
        etex = f"{self.name}_eye.png"
        self.textures[etex] = paint.eye_texture(self.spec)
        eyes = []
        for sx, nm in ((1, "meL"), (-1, "meR")):
            ev, et, euv, iris, c = headmod.eye_mesh(P, sx)
            en = mesher.vertex_normals(ev, et)
            # the white's normals point from the centre, so its shading stays round
            en = (ev - c) / np.linalg.norm(ev - c, axis=1, keepdims=True)
            tg = morphs.eye_targets(P, sx, ev, iris)
            tg = [(k, d, np.zeros_like(d)) for k, d in tg]
            j = self.face_joints.index("eye_L" if sx > 0 else "eye_R")
            jidx = np.zeros((len(ev), 4), np.uint16)
            jidx[:, 0] = j
            wts = np.zeros((len(ev), 4), np.float32)
            wts[:, 0] = 1
            eyes.append(Mesh(nm, ev + J, et, en, euv, jidx, wts, etex, targets=tg))
        self.face_parts["he0300"] = eyes
        self.head_sdf = f

    def outline_mask(self, v, kind):
        """Outline strength per face vertex: none in the folds round the eyes and the mouth's
        inside, little on the nose, whose side would otherwise draw a stray line."""
        P = self.P
        hs = P["hs"]
        m = np.isin(kind, ["skin", "ear_L", "ear_R"]).astype(np.float32)
        for sx in (1, -1):
            d = np.linalg.norm(v - headmod.eye_centre(P, sx), axis=1)
            m *= np.clip((d - 0.026 * hs) / (0.018 * hs), 0, 1)
        nose = np.exp(-((v[:, 0] / (0.034 * hs)) ** 2 + ((v[:, 1] - 0.072 * hs) / (0.035 * hs)) ** 2))
        nose *= v[:, 2] > 0.068 * hs
        m *= np.clip(1 - 1.6 * nose, 0, 1)
        mouth = np.exp(-((v[:, 0] / (0.03 * hs)) ** 2 + ((v[:, 1] - P["mouth_y"]) / (0.008 * hs)) ** 2))
        m *= 1 - mouth * (v[:, 2] > 0.07 * hs)
        return m.astype(np.float32)

    def face_normals(self, v, t, kind):
        """Mesh normals on the face pulled toward those of a smooth egg around it, so the toon
        shade falls in broad, calm shapes instead of following every bump."""
        hs = self.P["hs"]
        n = mesher.vertex_normals(v, t)
        c = np.array([0, 0.07, -0.005]) * hs
        radii = np.array([0.075, 0.105, 0.1]) * hs
        q = (v - c) / radii ** 2
        q /= np.linalg.norm(q, axis=1, keepdims=True)
        w = np.clip((v[:, 2] / hs + 0.01) / 0.05, 0, 1) * np.clip((v[:, 1] / hs + 0.04) / 0.04, 0, 1)
        w = (w * 0.72)[:, None] * (kind == "skin")[:, None]
        out = n * (1 - w) + q * w
        return out / np.linalg.norm(out, axis=1, keepdims=True)

    def paint_face(self, v, t, n, uv, kind, grid, f):
        P, spec = self.P, self.spec
        col = spec["colours"]
        skin, lips = paint.rgb(col["skin"]), paint.rgb(col["lips"])
        hairc, brow = paint.rgb(col["hair"]), paint.rgb(col["brow"])
        hs = P["hs"]
        size = self.tex_size
        idx = grid["idx"]
        mrow = v[idx[grid["mouth_row"]]]
        mrow = mrow[mrow[:, 2] > 0.03 * hs]
        order = np.argsort(mrow[:, 0])
        mx, my_ = mrow[order, 0], mrow[order, 1]
        half_w = np.sin(grid["mouth_half"]) * 0.1 * hs
        style = spec["hair_style"]

        def colour(p, nn, tri, aux, blush=False):
            x, y, z = p[:, 0], p[:, 1], p[:, 2]
            c = np.tile(skin, (len(p), 1))
            # a warm touch on the nose and cheeks, cooler under the jaw
            c = paint.mix(c, skin * [1.0, 0.93, 0.9],
                          np.exp(-((x / (0.012 * hs)) ** 2 + ((y - 0.06 * hs) / (0.012 * hs)) ** 2)) * 0.5)
            # the nose: a soft shadow under its tip and beside the wings
            tip_y = 0.061 * hs
            under = np.hypot(x / (0.0085 * hs), (y - (tip_y - 0.0115 * hs)) / (0.0026 * hs))
            c = paint.mix(c, skin * [0.86, 0.77, 0.75],
                          np.clip((1.0 - under) / 0.25, 0, 1) * 0.8 * (z > 0.085 * hs))
            row_y = np.interp(x, mx, my_)
            dy = y - row_y
            ax_ = np.clip(1 - (x / half_w) ** 2, 0, 1)
            front = np.clip((z - 0.06 * hs) / (0.01 * hs), 0, 1)
            up_lip = paint.band(dy, 0.0, 0.0045 * hs * np.sqrt(ax_), 0.0016 * hs) * front
            lo_lip = paint.band(dy, -0.0062 * hs * np.sqrt(ax_), 0.0, 0.0018 * hs) * front
            c = paint.mix(c, lips * 0.92, up_lip * 0.55 * (ax_ > 0))
            c = paint.mix(c, lips, lo_lip * 0.45 * (ax_ > 0))
            line = paint.band(dy, -0.0007 * hs, 0.0007 * hs, 0.0005 * hs) * front
            # the parting stops short of the corners, which move with the mouth shapes
            line *= np.clip((half_w * 0.82 - np.abs(x)) / (0.004 * hs), 0, 1)
            c = paint.mix(c, lips * 0.45, line * 0.9)
            # stubble: jaw, chin and upper lip
            st = spec["face"].get("stubble", 0.0)
            if st > 0:
                # below a line from the ear lobe down to the upper lip
                top = P["mouth_y"] + 0.013 * hs - 0.025 * hs * np.clip(0.06 * hs - z, 0, 1) / (0.06 * hs) * 1.6
                m = (np.clip((top - y) / (0.012 * hs), 0, 1)
                     * np.clip((y + 0.022 * hs) / (0.012 * hs), 0, 1)
                     * np.clip((z + 0.0 * hs) / (0.03 * hs), 0, 1))
                m *= 1 - np.maximum(up_lip, lo_lip) * 0.9
                m *= 1 - np.exp(-((x / (0.014 * hs)) ** 2 + ((y - 0.058 * hs) / (0.01 * hs)) ** 2))
                c = paint.mix(c, c * [0.86, 0.87, 0.93], m * st * 1.5)
            # the scalp under the hair takes the hair's colour, so no skin shows between locks
            if style == "side_part":
                hl = 0.152 * hs - 0.08 * hs * np.clip((0.06 * hs - z) / (0.1 * hs), 0, 1) ** 0.8
                hl = hl - 0.05 * hs * np.clip((-0.03 * hs - z) / (0.06 * hs), 0, 1)
            else:
                hl = 0.145 * hs - 0.075 * hs * np.clip((0.06 * hs - z) / (0.1 * hs), 0, 1) ** 0.8
                hl = hl - 0.05 * hs * np.clip((-0.03 * hs - z) / (0.06 * hs), 0, 1)
            # Over the forehead the cap's own edge is the hairline: the paint starts just under it,
            # or its soft edge would show as a dark band below the hair.
            front = np.clip((z - 0.03 * hs) / (0.02 * hs), 0, 1)
            hl = hl + front * np.maximum(hairmod.cap_edge_y(z, hs, style) - 0.004 * hs - hl, 0)
            ear = np.exp(-(((np.abs(x) - 0.072 * hs) / (0.012 * hs)) ** 2
                           + ((y - 0.075 * hs) / (0.03 * hs)) ** 2 + (z / (0.03 * hs)) ** 2))
            scalp = np.clip((y - hl) / (0.004 * hs), 0, 1) * (1 - ear)
            c = paint.mix(c, hairc * 0.85, scalp)
            if blush:
                for sx in (1, -1):
                    cc = np.array([sx * 0.041, 0.064, 0.075]) * hs
                    d2 = np.sum(((p - cc) / (np.array([0.017, 0.0115, 0.03]) * hs)) ** 2, 1)
                    c = paint.mix(c, np.array([0.95, 0.47, 0.42]), np.exp(-d2 * 1.3) * 0.55)
                d2 = ((x / (0.01 * hs)) ** 2 + ((y - 0.075 * hs) / (0.008 * hs)) ** 2)
                c = paint.mix(c, np.array([0.95, 0.5, 0.45]), np.exp(-d2) * 0.25 * (z > 0.08 * hs))
            return c

        skin_t = t[(kind[t] == "skin").all(1)]
        imgs = uvbake.bake(size, uv, skin_t, v, n,
                           [lambda p, nn, tri, aux, b=b: colour(p, nn, tri, aux, b)
                            for b in (False, True)], dilate=8)
        for img in imgs:
            self._paint_strip(img, skin, lips, brow, hs)
        base, blush = f"{self.name}_face.png", f"{self.name}_face_blush.png"
        self.textures[base], self.textures[blush] = imgs
        return base

    def _paint_strip(self, img, skin, lips, brow, hs):
        size = img.shape[0]
        h = int(0.1 * size * 0.9)
        strip = img[:h]

        def rect(u0, u1, colour):
            strip[:, int(u0 * size):int(u1 * size)] = colour
        rect(0.0, 0.1, skin)
        rect(0.1, 0.2, brow)
        rect(0.2, 0.3, np.array([0.5, 0.2, 0.22]))
        rect(0.3, 0.4, np.array([0.97, 0.96, 0.93]))
        rect(0.4, 0.5, np.array([0.78, 0.42, 0.43]))
        ink = paint.rgb("#1B2440")
        for u0, u1, lash, wing in ((0.5, 0.75, 0.085, 0.06), (0.75, 1.0, 0.012, 0.004)):
            x0, x1 = int(u0 * size), int(u1 * size)
            xs = (np.arange(x0, x1) + 0.5) / size
            uu = (xs - u0 - 0.005) / (u1 - u0 - 0.01)
            ys = (np.arange(h) + 0.5) / size
            vv = (ys - 0.005) / 0.08
            U, V = np.meshgrid(uu, vv)
            # both eyes share the strip; u runs corner to corner, so thicken both ends a little
            th = lash + wing * np.clip((np.abs(U - 0.5) - 0.25) / 0.25, 0, 1) ** 1.5
            th = th * np.clip(1.2 - np.abs(U - 0.5) * 1.2, 0.35, 1.2)
            if lash < 0.01:
                th = th * np.clip((0.3 - np.abs(U - 0.5)) / 0.08, 0, 1)
            else:
                th = th * np.clip((0.44 - np.abs(U - 0.5)) / 0.05, 0, 1)
            c = np.tile(skin, V.shape + (1,))
            c = paint.mix(c, ink, np.clip((th - V) / 0.006, 0, 1))
            if lash > 0.01:
                crease = paint.band(V, th + 0.07, th + 0.085, 0.01) * 0.2
                c = paint.mix(c, skin * 0.78, crease)
            strip[:, x0:x1] = c

    # -- hair -----------------------------------------------------------------------------
    def build_hair(self):
        P, J = self.P, self.sk["_j004"]
        f = self.head_sdf
        style = self.spec["hair_style"]
        cv, ct = hairmod.cap(f, P, style)
        vs, ts, uvs, ss = [cv], [ct], [np.tile([0.5, 0.15], (len(cv), 1))], [np.zeros(len(cv))]
        off = len(cv)
        for lv, lt, luv, s in hairmod.locks(f, P, style):
            vs.append(lv)
            ts.append(lt + off)
            uvs.append(luv)
            ss.append(s)
            off += len(lv)
        v, t, uv, s = np.vstack(vs), np.vstack(ts), np.vstack(uvs), np.concatenate(ss)
        n = mesher.vertex_normals(v, t)
        # weights: head at the root, the nearest hair joint toward the tip
        hj = [self.face_joints.index(h) for h in skeleton.HAIR]
        hp = np.array([self.sk[h] - J for h in skeleton.HAIR])
        d = np.linalg.norm(v[:, None] - hp[None], axis=2)
        near = np.argmin(d, axis=1)
        wt = np.clip(s * 1.1, 0, 0.9)
        wt[: len(cv)] = np.clip((0.0 - v[: len(cv), 1] + 0.12 * P["hs"]) * 4, 0, 0.25)
        jidx = np.zeros((len(v), 4), np.uint16)
        w = np.zeros((len(v), 4), np.float32)
        jidx[:, 0] = self.face_joints.index("_j004")
        jidx[:, 1] = np.array(hj)[near]
        w[:, 0], w[:, 1] = 1 - wt, wt
        tex = f"{self.name}_hair.png"
        hs_ = 128
        ys, xs = np.mgrid[0:hs_, 0:hs_ // 2]
        aux = np.stack([(xs.reshape(-1) + 0.5) / (hs_ // 2), (ys.reshape(-1) + 0.5) / hs_], 1)
        img = paint.hair_colour(self.spec)(np.zeros((len(aux), 3)), None, None, aux)
        self.textures[tex] = img.reshape(hs_, hs_ // 2, 3)
        self.face_parts["ha0100"] = [Mesh("hair00", v + J, t, n, uv, jidx, w, tex)]

    def build(self):
        self.build_body("day", "do0000")
        self.build_body("sleep", "do0001")
        self.build_hands()
        self.build_face()
        self.build_hair()
        return self

    # -- counts ---------------------------------------------------------------------------
    def triangle_counts(self):
        out = {}
        for parts in (self.body_parts, self.face_parts):
            for part, meshes in parts.items():
                out[part] = sum(len(m.t) for m in meshes)
        return out
