"""Colour functions for the baked textures: cloth, skin and face, eyes and hair.

They take rest-pose points (and normals) and answer flat toon colours with soft edges, so the
texture carries the design (trims, patch, lips, stubble, lashes) and the shader adds the light.
"""

import numpy as np

from skeleton import ARM, LEG


def rgb(hexstr):
    h = hexstr.lstrip("#")
    return np.array([int(h[i:i + 2], 16) / 255.0 for i in (0, 2, 4)])


def mix(a, b, w):
    w = np.clip(w, 0, 1)[..., None] if np.ndim(w) else w
    return a * (1 - w) + b * w


def band(x, lo, hi, soft=0.002):
    return np.clip((x - lo) / soft + 0.5, 0, 1) * np.clip((hi - x) / soft + 0.5, 0, 1)


def _seg_param(p, a, b):
    ab = b - a
    h = np.clip((p - a) @ ab / (ab @ ab), 0, 1)
    return h, p - (a + h[:, None] * ab)


def cloth(sk, spec, kind, desc, colours=None):
    """Returns colour(p, n, tri, aux) for an outfit, with aux = bone label index per texel.
    colours overrides the character's own set (the sleepwear's gift variants)."""
    o = colours or (spec["outfit"] if kind == "day" else spec["sleepwear"])
    pattern = o.get("pattern", "stars")
    style = desc["style"]
    main, trim, accent = rgb(o["main"]), rgb(o["trim"]), rgb(o["accent"])
    trousers = rgb(o.get("trousers", o["main"]))
    shoes = rgb(o.get("shoes", o["trim"]))
    patch = rgb(o.get("patch", o["accent"]))
    collar_c, tilt, R = desc["collar"]
    band_y = desc["band_y"]
    chest = sk["_j002"]
    w = spec.get("width", 1.0)

    def colour(p, n, tri, aux):
        k = len(p)
        c = np.tile(main, (k, 1))
        y = p[:, 1]
        # trousers below the waistband (the flight jacket and the pyjamas differ in colour)
        legs = y < band_y - 0.012
        c[legs] = trousers
        # waistband
        c = mix(c, trim if style != "pyjamas" else accent, band(y, band_y - 0.014, band_y + 0.012))
        # collar: close to the collar ring
        tl = tilt / np.linalg.norm(tilt)
        q = p - collar_c
        along = q @ tl
        radial = np.linalg.norm(q - along[:, None] * tl, axis=1)
        near_collar = (along > -0.012) & (radial < R + 0.006)
        c[near_collar] = trim if style != "pyjamas" else accent
        # cuffs and hems
        for side in "LR":
            _, arm, fore, hand = ARM[side]
            h, off = _seg_param(p, sk[fore], sk[hand])
            L = np.linalg.norm(sk[hand] - sk[fore])
            cuff = (h * L > L - 0.04) & (np.linalg.norm(off, axis=1) < 0.07)
            c[cuff] = trim if style != "pyjamas" else accent
            leg, knee, foot, toe = LEG[side]
            hem = (y < sk[foot][1] + 0.07) & (y > sk[foot][1] + 0.028)
            hem &= np.abs(p[:, 0] - sk[foot][0]) < 0.09
            if style == "pyjamas":
                c[hem] = accent
            # stripes down the outer side of sleeves and trouser legs
            if style != "flight_jacket" or True:
                sx = 1 if side == "L" else -1
                for a_, b_, lim in ((sk[arm], sk[fore], 0.07), (sk[fore], sk[hand], 0.06)):
                    h2, off2 = _seg_param(p, a_, b_)
                    dirv = b_ - a_
                    dirv /= np.linalg.norm(dirv)
                    outv = np.array([-dirv[1], dirv[0], 0.0]) * -sx * -1
                    outv = outv if outv[1] > 0 else -outv
                    d = np.linalg.norm(off2, axis=1)
                    ang = (off2 @ outv) / np.maximum(d, 1e-9)
                    sel = (d < lim) & (ang > (0.93 if style != "pyjamas" else 2))
                    sel &= ~cuff
                    c[sel] = accent
                if style == "tracksuit":
                    h3, off3 = _seg_param(p, sk[leg], sk[foot])
                    d = np.linalg.norm(off3, axis=1)
                    ang = off3[:, 0] * sx / np.maximum(d, 1e-9)
                    sel = (d < 0.12) & (ang > 0.95) & (y < band_y - 0.02) & (y > sk[foot][1] + 0.07)
                    c[sel] = accent
        # zip down the front (tracksuit and jacket); buttons for pyjamas
        front = n[:, 2] > 0.2
        top = collar_c[1] - 0.01
        if style in ("tracksuit", "flight_jacket"):
            zip_ = front & (np.abs(p[:, 0]) < 0.0045) & (y > band_y - 0.01) & (y < top + 0.04)
            c[zip_] = trim * 0.8 if style == "tracksuit" else trim
        else:
            for by in np.linspace(band_y + 0.06, top - 0.03, 4):
                btn = front & (np.hypot(p[:, 0], y - by) < 0.007)
                c[btn] = accent
            if pattern == "stripes":
                st = (np.floor(p[:, 0] / 0.028 + 0.5) % 2 == 0) & ~near_collar & (y > 0.1)
                c[st] = mix(c[st], accent, 0.55)
            elif pattern == "checks":
                a_ = np.floor(p[:, 0] / 0.07) + np.floor(y / 0.07) + np.floor(p[:, 2] / 0.07)
                ch_ = (a_ % 2 == 0) & ~near_collar & (y > 0.1)
                c[ch_] = mix(c[ch_], accent, 0.22)
            cell = 0.07 if pattern != "dots" else 0.045
            gx, gy = np.floor(p[:, 0] / cell + 0.5 * np.floor(y / cell)), np.floor(y / cell)
            jx = (np.sin(gx * 12.9898 + gy * 78.233) * 43758.5453) % 1.0
            jy = (np.sin(gx * 39.346 + gy * 11.135) * 24634.6345) % 1.0
            cx = (gx + 0.2 + 0.6 * jx - 0.5 * np.floor(y / cell)) * cell
            cy = (gy + 0.2 + 0.6 * jy) * cell
            star = np.hypot(p[:, 0] - cx, y - cy) < (0.0065 if pattern == "stars" else 0.005)
            star &= ~near_collar & (y > 0.12) & (pattern in ("stars", "dots"))
            c[star] = mix(c[star], accent, 0.85)
        # the mission patch on the left chest
        if style != "pyjamas":
            pc = chest + np.array([0.075 * w, 0.135, 0.0])
            d = np.hypot(p[:, 0] - pc[0], y - pc[1])
            on = front & (p[:, 0] > 0)
            r0 = 0.028
            ring = on & (d < r0)
            c[ring] = patch
            c[on & (d < r0 - 0.005)] = trim
            arc = on & (np.abs(d - 0.014) < 0.0022) & (y - pc[1] > -0.006)
            c[arc] = accent
            c[on & (np.hypot(p[:, 0] - pc[0] - 0.01, y - pc[1] - 0.009) < 0.004)] = patch
            c[on & (np.hypot(p[:, 0] - pc[0], y - pc[1] + 0.004) < 0.0055)] = main
        if style == "flight_jacket":
            # paper stripes over the shoulders
            for side, sx in (("L", 1), ("R", -1)):
                cl, arm, _, _ = ARM[side]
                h4, off4 = _seg_param(p, sk[cl], sk[arm])
                sel = (np.linalg.norm(off4, axis=1) < 0.09) & (np.abs(h4 - 0.75) < 0.09)
                sel &= p[:, 1] > sk[arm][1] - 0.01
                c[sel] = accent
        # shoes or slippers
        for side in "LR":
            leg, knee, foot, toe = LEG[side]
            sh = (y < sk[foot][1] + 0.028) & (np.abs(p[:, 0] - sk[foot][0]) < 0.1)
            c[sh] = shoes
            c[sh & (y < 0.012)] = accent if style != "pyjamas" else trim
        # the inside top of the collar reads as shadow
        deep = near_collar & (along < -0.005) & (radial < R - 0.006)
        c[deep] = c[deep] * 0.55
        return c
    return colour


def hair_colour(spec):
    base, light = rgb(spec["colours"]["hair"]), rgb(spec["colours"]["hair_light"])

    def colour(p, n, tri, aux):
        # aux: (u across the lock, v along it)
        u, v = aux[:, 0], aux[:, 1]
        c = mix(np.tile(base * 0.82, (len(p), 1)), base, np.clip(v * 3, 0, 1))
        hl = band(v + 0.015 * np.sin(u * 12.0), 0.32, 0.4, 0.03)
        c = mix(c, light, hl * 0.7)
        c = mix(c, light, np.clip((v - 0.85) * 5, 0, 1) * 0.4)
        return c
    return colour


def eye_texture(spec, size=128):
    iris = rgb(spec["colours"]["iris"])
    white = np.array([0.965, 0.945, 0.915])
    ink = rgb("#1B2440")
    h, w = size // 2, size
    ys, xs = np.mgrid[0:h, 0:w]
    u, v = (xs + 0.5) / w, (ys + 0.5) / h
    img = np.tile(white, (h, w, 1))
    # white: a cool shade under the upper lid
    left = u < 0.5
    sy = (0.5 - v) / 0.45
    img[left] = mix(img[left], np.array([0.78, 0.8, 0.86]), np.clip((sy[left] - 0.25) * 1.6, 0, 1))
    # iris disc in the right half: centre (0.75, 0.5), radius 0.24 x 0.48
    dx, dy = (u - 0.75) / 0.24, (v - 0.5) / 0.48
    r = np.hypot(dx, dy)
    right = u >= 0.5
    col = mix(np.tile(iris * 0.55, (h, w, 1)), iris, np.clip(1.15 - r, 0, 1) * 1.4)
    col = mix(col, np.minimum(iris * 1.45 + 0.06, 1), np.clip((dy - 0.1) * 2.0, 0, 1) * (r < 0.82))
    col = mix(col, iris * 0.4, np.clip((r - 0.86) * 8, 0, 1))
    col = mix(col, ink, np.clip((0.42 - r) * 20, 0, 1))
    hl = np.hypot(dx - 0.34, dy + 0.36) < 0.26
    hl2 = np.hypot(dx + 0.3, dy - 0.38) < 0.11
    col[hl] = [1, 1, 1]
    col[hl2] = mix(col[hl2], np.array([1, 1, 1.0]), 0.8)
    img[right] = col[right]
    return img


def skin_texture(spec, size=16):
    skin = rgb(spec["colours"]["skin"])
    return np.tile(skin, (size, size, 1))
