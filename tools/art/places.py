"""Writes the twelve town places for the map, each at its own time of day.
Run: python3 tools/art/places.py [name ...]
"""

import math
import sys

from scenery import (H, W, birds, cloud, glow, grass_tufts, hill, house, island, meteor, moon,
                     reflection, ripples, rocket, sea, sky, stars, sun, tower, tree_pine, tree_round,
                     wave_band)
from svg import Doc, mix, n, pts, ridge, rng, smooth_path


def far_island(d, x, y, s, fill, tower_col=None, beacon="#F2705B", rocket_col="#FBF7F0"):
    """The spaceport island, small and hazy, so that every place sees the same coast.

    (x, y) is where its waterline meets the left tip; s is the scale."""
    tower_col = tower_col or mix(fill, "#000000", 0.15)
    d.add(f'<g transform="translate({n(x - 600 * s)},{n(y - 1392 * s)}) scale({s})">')
    outline = [(600, 1392), (660, 1360), (720, 1300), (770, 1222), (820, 1160), (880, 1122),
               (960, 1104), (1040, 1098), (1100, 1100), (1160, 1120), (1230, 1200), (1300, 1330),
               (1340, 1400)]
    d.add(f'<path d="{smooth_path(outline)} L1340,1400 L600,1400 Z" fill="{fill}"/>')
    rocket(d, 872, 1112, 250, 40, rocket_col, mix(rocket_col, fill, 0.45), band=None, pad=fill, fins=False)
    tower(d, 944, 1106, 818, 54, tower_col, beacon, glow_beacon=False, arm_to=912)
    d.add("</g>")


def boat(d, x, y, s, hull, stripe, cabin, window="#1B2440", mast="#3A3550", flag="#F2705B"):
    """A small fishing boat seen side on; (x, y) is the middle of its waterline."""
    L, R = x - 150 * s, x + 160 * s
    top = y - 56 * s
    d.add(f'<path d="M{n(L)},{n(top + 6 * s)} L{n(R)},{n(top - 14 * s)} '
          f'C{n(R - 20 * s)},{n(y - 10 * s)} {n(R - 60 * s)},{n(y)} {n(x + 40 * s)},{n(y)} '
          f'H{n(L + 40 * s)} C{n(L + 16 * s)},{n(y - 10 * s)} {n(L + 4 * s)},{n(top + 30 * s)} {n(L)},{n(top + 6 * s)} Z" fill="{hull}"/>')
    d.add(f'<path d="M{n(L + 4 * s)},{n(top + 18 * s)} L{n(R - 6 * s)},{n(top - 2 * s)}" stroke="{stripe}" stroke-width="{n(9 * s)}"/>')
    cx0 = x - 90 * s
    d.add(f'<rect x="{n(cx0)}" y="{n(top - 62 * s)}" width="{n(96 * s)}" height="{n(66 * s)}" rx="{n(8 * s)}" fill="{cabin}"/>')
    d.add(f'<rect x="{n(cx0 - 8 * s)}" y="{n(top - 70 * s)}" width="{n(112 * s)}" height="{n(12 * s)}" rx="{n(5 * s)}" fill="{stripe}"/>')
    for i in range(2):
        d.add(f'<rect x="{n(cx0 + 14 * s + i * 40 * s)}" y="{n(top - 46 * s)}" width="{n(28 * s)}" height="{n(22 * s)}" rx="{n(4 * s)}" fill="{window}"/>')
    mx = x + 50 * s
    d.add(f'<path d="M{n(mx)},{n(top - 4 * s)} V{n(top - 170 * s)} M{n(mx)},{n(top - 160 * s)} L{n(R - 10 * s)},{n(top - 16 * s)} '
          f'M{n(mx)},{n(top - 160 * s)} L{n(cx0 + 60 * s)},{n(top - 70 * s)}" stroke="{mast}" stroke-width="{n(4 * s)}" fill="none"/>')
    d.add(f'<path d="M{n(mx)},{n(top - 170 * s)} l{n(34 * s)},{n(10 * s)} l{n(-34 * s)},{n(10 * s)} Z" fill="{flag}"/>')


def ground_shadow(d, cx, cy, rx, ry, color="#1B2440", op=0.2):
    d.add(f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(rx)}" ry="{n(ry)}" fill="{color}" opacity="{op}"/>')


def lamp_post(d, x, base, h, pole="#2B3254", lamp="#FFE9B0", lit=True, glow_col="#FFD98A"):
    d.add(f'<rect x="{n(x - 5)}" y="{n(base - h)}" width="10" height="{n(h)}" fill="{pole}"/>')
    d.add(f'<rect x="{n(x - 12)}" y="{n(base - 16)}" width="24" height="16" rx="4" fill="{pole}"/>')
    d.add(f'<path d="M{n(x - 22)},{n(base - h + 8)} H{n(x + 22)} L{n(x + 14)},{n(base - h - 30)} H{n(x - 14)} Z" fill="{lamp}"/>')
    d.add(f'<path d="M{n(x - 26)},{n(base - h + 10)} H{n(x + 26)} M{n(x - 18)},{n(base - h - 30)} H{n(x + 18)} '
          f'M{n(x)},{n(base - h - 30)} V{n(base - h - 44)}" stroke="{pole}" stroke-width="7" stroke-linecap="round"/>')
    if lit:
        glow(d, x, base - h - 10, 120, glow_col, 0.55)


def bench(d, x, y, w=220, wood="#B9774F", iron="#2B3254"):
    """A park bench seen from the front; (x, y) is the middle of its feet."""
    d.add(f'<path d="M{n(x - w / 2 + 16)},{n(y)} V{n(y - 70)} M{n(x + w / 2 - 16)},{n(y)} V{n(y - 70)} '
          f'M{n(x - w / 2 + 16)},{n(y - 60)} V{n(y - 150)} M{n(x + w / 2 - 16)},{n(y - 60)} V{n(y - 150)}" '
          f'stroke="{iron}" stroke-width="9" stroke-linecap="round"/>')
    for i, yy in enumerate((y - 150, y - 124)):
        d.add(f'<rect x="{n(x - w / 2)}" y="{n(yy)}" width="{n(w)}" height="18" rx="6" fill="{wood}"/>')
    d.add(f'<rect x="{n(x - w / 2 - 8)}" y="{n(y - 80)}" width="{n(w + 16)}" height="22" rx="7" fill="{wood}"/>')
    d.add(f'<rect x="{n(x - w / 2 - 8)}" y="{n(y - 62)}" width="{n(w + 16)}" height="8" rx="4" fill="{mix(wood, "#000000", 0.25)}"/>')


def window_grid(d, x, y, cols, rows, w, h, gx, gy, fill, frame=None, lit=None, seed=0, lit_share=0.5):
    r = rng(seed)
    for j in range(rows):
        for i in range(cols):
            c = lit if (lit and r.random() < lit_share) else fill
            wx, wy = x + i * (w + gx), y + j * (h + gy)
            d.add(f'<rect x="{n(wx)}" y="{n(wy)}" width="{n(w)}" height="{n(h)}" rx="4" fill="{c}"/>')
            if frame:
                d.add(f'<path d="M{n(wx + w / 2)},{n(wy)} V{n(wy + h)} M{n(wx)},{n(wy + h / 2)} H{n(wx + w)}" stroke="{frame}" stroke-width="3"/>')


def awning(d, x, y, w, h, c1, c2, stripes=6, scallop=True):
    """A striped shop awning; (x, y) is its top-left."""
    sw = w / stripes
    for i in range(stripes):
        col = c1 if i % 2 == 0 else c2
        d.add(f'<path d="M{n(x + i * sw)},{n(y)} H{n(x + (i + 1) * sw)} L{n(x + (i + 1) * sw + 8)},{n(y + h)} H{n(x + i * sw + 8)} Z" fill="{col}"/>')
        if scallop:
            d.add(f'<path d="M{n(x + i * sw + 8)},{n(y + h - 1)} a{n(sw / 2)},{n(sw / 2.6)} 0 0 0 {n(sw)},0 Z" fill="{col}"/>')
    d.add(f'<rect x="{n(x - 6)}" y="{n(y - 8)}" width="{n(w + 20)}" height="14" rx="6" fill="{mix(c1, "#000000", 0.25)}"/>')


def rain(d, seed, count, color="#FFFFFF", opacity=0.35, slant=0.25, length=70):
    r = rng(seed)
    out = []
    for _ in range(count):
        x, y = r.uniform(-100, W + 60), r.uniform(-40, H)
        L = length * r.uniform(0.6, 1.2)
        out.append(f"M{n(x)},{n(y)} l{n(-L * slant)},{n(L)}")
    d.add(f'<path d="{" ".join(out)}" stroke="{color}" stroke-width="3" stroke-linecap="round" opacity="{opacity}"/>')


# ---------------------------------------------------------------------------------------------


def harbour():
    """Dawn at the harbour: the jetty, two fishing boats, the quay in front."""
    d = Doc(W, H)
    hz = 980
    sky(d, [(0, "#6873B0"), (0.4, "#B493B6"), (0.75, "#F3BDA0"), (1, "#FCDDB0")], 0, hz)
    stars(d, 51, 30, 0, 0, W, 360)
    sun(d, 640, hz + 6, 70, "#FFE8B8", "#FFD39A", halo_r=360, halo_op=0.6)
    cloud(d, 60, 520, 300, "#F8CFC0", 0.75, seed=52)
    cloud(d, 720, 380, 260, "#E9B6BE", 0.6, seed=53)
    hill(d, [(-40, 900), (90, 880), (200, 892), (320, 930), (420, 960), (520, hz)], "#9A88B0")
    far_island(d, 760, hz + 2, 0.46, "#8C7AA6", beacon="#F2705B", rocket_col="#F4E6E6")
    sea(d, hz, [(0, "#F4C8AE"), (0.3, "#C9A2B8"), (0.7, "#8681AE"), (1, "#5E6699")], 1720)
    ripples(d, 54, 90, 0, hz + 20, W, 1700, "#FFE6CF", 0.35, 3)
    reflection(d, 55, 640, hz + 14, 1500, "#FFE1B0", w0=80, w1=220, spread0=16, spread1=80, gap=15, opacity=0.8)
    birds(d, 56, 5, 240, 560, 560, 700, "#5C5378", 14, 3.5, 0.75)
    # a moored boat far out, then the near one
    boat(d, 880, 1120, 0.5, "#6F6D9A", "#F6E3D8", "#EBDCE0", window="#5E5A80", mast="#5E5A80")
    d.add('<g stroke="#5E6699" stroke-width="3" opacity="0.4"><path d="M800,1130 H960 M830,1142 H930"/></g>')
    boat(d, 770, 1420, 1.15, "#1F9E9A", "#FBF7F0", "#FBF7F0")
    d.add('<g stroke="#13706D" stroke-width="5" stroke-linecap="round" opacity="0.45">'
          '<path d="M620,1440 H940 M660,1462 H900 M700,1486 H860"/></g>')
    # the jetty, in perspective from the quay out into the water
    near_l, near_r, near_y = -60, 380, 1700
    far_l, far_r, far_y = 420, 520, 1150
    d.add(f'<path d="M{far_l},{far_y} H{far_r} L{near_r},{near_y} H{near_l} Z" fill="#B88A6A"/>')
    planks = []
    for i in range(1, 22):
        t = (i / 22) ** 1.7
        y = far_y + (near_y - far_y) * t
        xl = far_l + (near_l - far_l) * t
        xr = far_r + (near_r - far_r) * t
        planks.append(f"M{n(xl)},{n(y)} H{n(xr)}")
    d.add(f'<path d="{" ".join(planks)}" stroke="#8E6650" stroke-width="3"/>')
    d.add(f'<path d="M{far_r},{far_y} L{near_r},{near_y} V{near_y + 40} L{far_r},{far_y + 10} Z" fill="#7A5643"/>')
    posts = []
    for i in range(6):
        t = (i / 5) ** 1.5
        x = far_r + (near_r - far_r) * t
        y = far_y + (near_y - far_y) * t
        pw = 8 + 18 * t
        posts.append(f'<rect x="{n(x - pw / 2)}" y="{n(y)}" width="{n(pw)}" height="{n(30 + 110 * t)}" fill="#5C3F33"/>')
        posts.append(f'<line x1="{n(x - pw)}" y1="{n(y + 30 + 110 * t)}" x2="{n(x + pw)}" y2="{n(y + 30 + 110 * t)}" stroke="#FFE6CF" stroke-width="3" opacity="0.4"/>')
    d.add("".join(posts))
    for t in (0.25, 0.7):
        x = far_l + (near_l - far_l) * t + 30 * (1 - t)
        y = far_y + (near_y - far_y) * t
        lamp_post(d, x + 20, y, 140 + 260 * t, "#3A3358", "#FFEFC4", lit=True, glow_col="#FFD9A0")
    # the quay: stone edge, bollards, crates, a coil of rope
    d.add('<path d="M-20,1700 H1100 V1940 H-20 Z" fill="#9E8E9E"/>')
    d.add('<path d="M-20,1700 H1100 V1736 H-20 Z" fill="#C5B5BE"/>')
    stones = []
    r = rng(57)
    for row, y in enumerate((1736, 1800, 1864)):
        x = -40 + row * 50
        while x < W:
            w_ = r.uniform(120, 200)
            stones.append(f"M{n(x)},{y} v64")
            x += w_
    d.add(f'<path d="{" ".join(stones)} M-20,1800 H1100 M-20,1864 H1100" stroke="#867684" stroke-width="4"/>')
    for bx in (470, 1000):
        d.add(f'<rect x="{bx - 30}" y="1630" width="60" height="80" rx="10" fill="#2E2A48"/>'
              f'<ellipse cx="{bx}" cy="1632" rx="42" ry="14" fill="#3B365A"/>')
    d.add('<path d="M470,1660 C560,1600 640,1520 700,1450" fill="none" stroke="#D9B98C" stroke-width="6"/>')
    # crates with a basket of fish
    for cx, cy, s in ((720, 1700, 1.0), (830, 1700, 1.0), (776, 1610, 1.0)):
        d.add(f'<rect x="{cx}" y="{cy - 90}" width="100" height="90" rx="6" fill="#C98B5E"/>'
              f'<path d="M{cx},{cy - 60} H{cx + 100} M{cx},{cy - 30} H{cx + 100}" stroke="#A86E47" stroke-width="5"/>'
              f'<rect x="{cx}" y="{cy - 90}" width="100" height="90" rx="6" fill="none" stroke="#A86E47" stroke-width="5"/>')
    d.add('<ellipse cx="826" cy="1518" rx="56" ry="16" fill="#6C7BB0"/>'
          '<path d="M792,1514 q14,-16 30,0 q-14,10 -30,0 M818,1508 q14,-16 30,0 q-14,10 -30,0" fill="#C8D2EA"/>')
    d.add('<g fill="none" stroke="#D9B98C" stroke-width="7">'
          '<ellipse cx="230" cy="1800" rx="90" ry="30"/><ellipse cx="230" cy="1796" rx="60" ry="20"/>'
          '<ellipse cx="230" cy="1792" rx="30" ry="10"/></g>')
    d.save("bg_place_harbour")


def market_street():
    """Late morning on the market street: shopfronts with awnings, stalls, bunting."""
    d = Doc(W, H)
    sky(d, [(0, "#5FA6DB"), (0.6, "#A7D6EE"), (1, "#E8F4F0")], 0, 900)
    sun(d, 860, 230, 56, "#FFF6D8", "#FFF0C0", halo_r=260, halo_op=0.55)
    cloud(d, 80, 300, 320, "#FFFFFF", 0.9, seed=61)
    cloud(d, 560, 470, 220, "#FFFFFF", 0.75, seed=62)
    # the hill behind the town, with the launch tower peeking over it
    hill(d, [(-40, 720), (140, 660), (300, 640), (480, 668), (700, 700), (900, 680), (1120, 700)], "#9CC9B4")
    d.add('<g transform="translate(770,0)">')
    tower(d, 0, 690, 470, 34, "#6B9C8C", "#F2705B", glow_beacon=False, stroke=5)
    d.add("</g>")
    rocket(d, 724, 690, 190, 28, "#FBF7F0", "#CFE0DA", band=None, pad="#9CC9B4", fins=False)
    hill(d, [(-40, 780), (200, 760), (420, 776), (640, 770), (860, 752), (1120, 770)], "#7DB59E")
    # back row of roofs
    r = rng(63)
    x = -30
    while x < W:
        w_ = r.uniform(130, 190)
        top = r.uniform(760, 810)
        wall = r.choice(["#E8DCC8", "#D9E4E0", "#EAD4C4"])
        d.add(f'<rect x="{n(x)}" y="{n(top)}" width="{n(w_)}" height="{n(900 - top)}" fill="{wall}"/>')
        d.add(f'<path d="M{n(x - 10)},{n(top + 4)} L{n(x + w_ / 2)},{n(top - 60)} L{n(x + w_ + 10)},{n(top + 4)} Z" fill="{r.choice(["#D8685A", "#E27C62", "#C95D55"])}"/>')
        window_grid(d, x + 26, top + 30, 2, 1, 30, 34, w_ - 112, 0, "#8FB7C4", seed=int(x))
        x += w_ + r.uniform(-10, 10)
    # the street front: three shops side by side, two storeys each
    shops = [
        (0, 360, "#F4E7D2", "#F2705B", "#FBF7F0", "fruit"),
        (360, 360, "#DDEBE6", "#1F9E9A", "#FBF7F0", "bread"),
        (720, 360, "#F6DDC9", "#F6C35B", "#FBF7F0", "flowers"),
    ]
    for sx, sw, wall, c1, c2, kind in shops:
        d.add(f'<rect x="{sx}" y="880" width="{sw}" height="640" fill="{wall}"/>')
        d.add(f'<rect x="{sx}" y="860" width="{sw}" height="30" fill="{mix(wall, "#6B4A3A", 0.25)}"/>')
        window_grid(d, sx + 50, 930, 2, 1, 100, 120, 60, 0, "#A9CFDA", frame="#FBF7F0", seed=sx)
        for i in range(2):
            wx = sx + 50 + i * 160
            d.add(f'<rect x="{wx - 8}" y="1050" width="116" height="16" rx="4" fill="{mix(wall, "#6B4A3A", 0.3)}"/>')
            d.add(f'<rect x="{wx + 8}" y="1022" width="84" height="28" rx="8" fill="{c1}" opacity="0.9"/>')
        # shop window and door under the awning
        d.add(f'<rect x="{sx + 30}" y="1250" width="{sw - 150}" height="200" rx="10" fill="#3C4A6A"/>')
        d.add(f'<rect x="{sx + 30}" y="1250" width="{sw - 150}" height="200" rx="10" fill="{d.linear([(0, "#FFFFFF", 0.25), (1, "#FFFFFF", 0)])}"/>')
        d.add(f'<rect x="{sx + sw - 100}" y="1240" width="80" height="280" rx="8" fill="{mix(c1, "#1B2440", 0.35)}"/>')
        d.add(f'<circle cx="{sx + sw - 36}" cy="1390" r="6" fill="{c2}"/>')
        awning(d, sx + 10, 1180, sw - 40, 70, c1, c2, stripes=6)
        # goods on the stall in front of each window
        d.add(f'<rect x="{sx + 20}" y="1440" width="{sw - 130}" height="24" rx="6" fill="#A86E47"/>')
        d.add(f'<path d="M{sx + 34},1464 V1520 M{sx + sw - 124},1464 V1520" stroke="#7A5643" stroke-width="10"/>')
        gx = sx + 40
        if kind == "fruit":
            cols = ["#F2705B", "#F6C35B", "#7DBB5C", "#F28B4B"]
            for k in range(8):
                d.add(f'<circle cx="{gx + 14 + k * 26}" cy="{1426 - (k % 2) * 6}" r="16" fill="{cols[k % 4]}"/>')
            for k in range(4):
                d.add(f'<circle cx="{gx + 40 + k * 40}" cy="1400" r="16" fill="{cols[(k + 2) % 4]}"/>')
        elif kind == "bread":
            for k in range(4):
                d.add(f'<ellipse cx="{gx + 30 + k * 52}" cy="1418" rx="26" ry="18" fill="#E2A460"/>'
                      f'<path d="M{gx + 18 + k * 52},1412 l10,-8 M{gx + 30 + k * 52},1414 l10,-8" stroke="#F4CF96" stroke-width="4" stroke-linecap="round"/>')
        else:
            for k in range(5):
                fx = gx + 20 + k * 42
                d.add(f'<rect x="{fx - 16}" y="1400" width="32" height="40" rx="6" fill="#5E89B8"/>'
                      f'<path d="M{fx},1400 v-30" stroke="#4F9A5E" stroke-width="4"/>'
                      f'<circle cx="{fx}" cy="1366" r="14" fill="{["#F2705B", "#FBF7F0", "#F6C35B"][k % 3]}"/>')
    # bunting across the street
    for y0, sag, cols in ((1068, 40, ("#F2705B", "#F6C35B", "#1F9E9A", "#FBF7F0")),):
        path = f"M-20,{y0} Q540,{y0 + sag * 2} 1100,{y0}"
        d.add(f'<path d="{path}" fill="none" stroke="#3A3550" stroke-width="3"/>')
        for k in range(14):
            t = (k + 0.5) / 14
            x = -20 + 1120 * t
            y = y0 + 2 * sag * 2 * t * (1 - t)
            d.add(f'<path d="M{n(x - 20)},{n(y)} H{n(x + 20)} L{n(x)},{n(y + 40)} Z" fill="{cols[k % 4]}"/>')
    # pavement and cobbled street
    d.add('<rect x="0" y="1520" width="1080" height="70" fill="#D9CDBB"/><rect x="0" y="1586" width="1080" height="8" fill="#B7A893"/>')
    d.add('<rect x="0" y="1594" width="1080" height="330" fill="#C2B6A6"/>')
    cob = []
    r = rng(64)
    for j, y in enumerate(range(1620, 1920, 46)):
        x = -40 + (j % 2) * 40
        while x < W:
            cw = r.uniform(60, 90)
            cob.append(f'<rect x="{n(x)}" y="{y}" width="{n(cw - 10)}" height="36" rx="14" fill="#CFC3B3"/>')
            x += cw
    d.add("".join(cob))
    # a bicycle leaning by the bakery and a crate of melons
    bx, by = 600, 1560
    d.add(f'<g fill="none" stroke="#2B3254" stroke-width="7" stroke-linecap="round" stroke-linejoin="round">'
          f'<circle cx="{bx - 70}" cy="{by}" r="46"/><circle cx="{bx + 80}" cy="{by}" r="46"/>'
          f'<path d="M{bx - 70},{by} L{bx - 10},{by - 70} H{bx + 60} L{bx + 80},{by} M{bx - 10},{by - 70} L{bx + 10},{by} L{bx + 60},{by - 70} '
          f'M{bx - 20},{by - 88} H{bx + 4} M{bx + 60},{by - 70} l-10,-30 h30"/></g>')
    d.add(f'<rect x="{bx + 46}" y="{by - 120}" width="64" height="30" rx="6" fill="#F2705B"/>')
    d.add('<rect x="120" y="1500" width="150" height="80" rx="8" fill="#C98B5E"/>'
          '<path d="M120,1540 H270" stroke="#A86E47" stroke-width="5"/>'
          '<circle cx="160" cy="1496" r="30" fill="#7DBB5C"/><circle cx="220" cy="1496" r="30" fill="#6AA84F"/>'
          '<path d="M146,1480 q14,8 28,0 M206,1480 q14,8 28,0" stroke="#A9D98A" stroke-width="4" fill="none"/>')
    # pots of herbs on the pavement and a cat taking the sun
    for px in (300, 1020):
        d.add(f'<path d="M{px - 26},1540 h52 l-6,46 h-40 Z" fill="#D8685A"/>')
        d.add(f'<circle cx="{px - 12}" cy="1526" r="20" fill="#6AA84F"/><circle cx="{px + 12}" cy="1520" r="22" fill="#7DBB5C"/>')
    cx, cy = 880, 1586
    d.add(f'<g fill="#3A3550"><ellipse cx="{cx}" cy="{cy - 34}" rx="34" ry="38"/>'
          f'<circle cx="{cx + 6}" cy="{cy - 88}" r="26"/>'
          f'<path d="M{cx - 12},{cy - 104} l4,-30 l16,20 Z M{cx + 14},{cy - 110} l12,-26 l8,26 Z"/>'
          f'<path d="M{cx - 30},{cy - 6} q-50,6 -40,-40" fill="none" stroke="#3A3550" stroke-width="10" stroke-linecap="round"/></g>')
    d.add(f'<ellipse cx="{cx - 4}" cy="{cy - 2}" rx="56" ry="8" fill="#1B2440" opacity="0.2"/>')
    d.save("bg_place_market")


def cafeteria():
    """Afternoon in the spaceport cafeteria: a long window on the sea, the counter, lamps."""
    d = Doc(W, H)
    # back wall and the long window
    d.add(f'<rect width="{W}" height="{H}" fill="#F1E6D6"/>')
    wy0, wy1 = 300, 900
    d.add(f'<rect x="0" y="{wy0}" width="{W}" height="{wy1 - wy0}" fill="{d.linear([(0, "#7DBCE4"), (0.7, "#CFE7EE"), (1, "#F4EBD2")], 0, wy0, 0, 760, units="userSpaceOnUse")}"/>')
    cloud(d, 80, 520, 260, "#FFFFFF", 0.9, seed=71)
    cloud(d, 640, 420, 200, "#FFFFFF", 0.8, seed=72)
    sun(d, 880, 560, 40, "#FFF6DA", "#FFEFC0", halo_r=180, halo_op=0.6)
    d.add(f'<rect x="0" y="760" width="{W}" height="{wy1 - 760}" fill="{d.linear([(0, "#8ED4D2"), (1, "#3FA6B5")], 0, 760, 0, wy1, units="userSpaceOnUse")}"/>')
    ripples(d, 73, 40, 0, 770, W, wy1, "#FFFFFF", 0.4, 3)
    far_island(d, 560, 762, 0.36, "#3F8186")
    # window frames and sill
    d.add(f'<path d="M0,{wy0} H{W} M0,{wy1} H{W} M270,{wy0} V{wy1} M540,{wy0} V{wy1} M810,{wy0} V{wy1}" stroke="#FBF7F0" stroke-width="22"/>')
    d.add(f'<rect x="0" y="{wy1}" width="{W}" height="34" fill="#D9C7AE"/>')
    d.add(f'<rect x="0" y="{wy1 + 34}" width="{W}" height="10" fill="#BFA98C" opacity="0.7"/>')
    d.add('<g fill="#FFFFFF" opacity="0.18"><path d="M40,300 L200,300 L40,560 Z"/><path d="M580,300 H650 L580,420 Z"/></g>')
    # ceiling band and pendant lamps
    d.add(f'<rect x="0" y="0" width="{W}" height="260" fill="#E6D8C4"/>')
    d.add(f'<rect x="0" y="250" width="{W}" height="14" fill="#D2BFA5"/>')
    for lx in (200, 540, 880):
        d.add(f'<path d="M{lx},0 V150" stroke="#3A3550" stroke-width="4"/>')
        d.add(f'<path d="M{lx - 70},230 Q{lx - 66},150 {lx},150 Q{lx + 66},150 {lx + 70},230 Z" fill="#1F9E9A"/>')
        d.add(f'<ellipse cx="{lx}" cy="230" rx="70" ry="12" fill="#FFF1C4"/>')
        glow(d, lx, 250, 200, "#FFE9B0", 0.5)
    # the counter: a dark top, wood front, and what stands on it
    cy = 1180
    d.add(f'<rect x="0" y="944" width="{W}" height="{cy - 944}" fill="#F4EADC"/>')
    # back shelf with cups and jars
    d.add('<rect x="60" y="1000" width="420" height="18" rx="6" fill="#B88A6A"/>')
    for k in range(6):
        x = 84 + k * 66
        col = ["#F2705B", "#FBF7F0", "#1F9E9A", "#F6C35B", "#FBF7F0", "#8794B3"][k]
        d.add(f'<path d="M{x},960 h40 l-4,40 h-32 Z" fill="{col}"/><path d="M{x + 40},970 q16,4 14,16 q-2,10 -16,10" fill="none" stroke="{col}" stroke-width="6"/>')
    # chalk menu board (lines only)
    d.add('<rect x="760" y="970" width="260" height="180" rx="16" fill="#2B3A3A"/>'
          '<rect x="760" y="970" width="260" height="180" rx="16" fill="none" stroke="#B88A6A" stroke-width="10"/>')
    lines = "".join(f'<path d="M796,{1010 + k * 36} H{880 + (k * 53) % 50} M940,{1010 + k * 36} H980"/>' for k in range(4))
    d.add(f'<g stroke="#F2EDE2" stroke-width="6" stroke-linecap="round" opacity="0.85">{lines}</g>')
    d.add('<circle cx="915" cy="1010" r="9" fill="#F6C35B"/>')
    d.add(f'<rect x="0" y="{cy}" width="{W}" height="40" fill="#3A3550"/>')
    front = d.linear([(0, "#C48A62"), (1, "#A9724F")], 0, cy + 40, 0, 1560, units="userSpaceOnUse")
    d.add(f'<rect x="0" y="{cy + 40}" width="{W}" height="{1560 - cy - 40}" fill="{front}"/>')
    d.add(f'<path d="{" ".join(f"M{x},{cy + 40} V1560" for x in range(90, W, 180))}" stroke="#9A6546" stroke-width="6"/>')
    # coffee machine, a cake stand and a bread basket on the counter
    d.add(f'<rect x="100" y="{cy - 170}" width="190" height="170" rx="18" fill="#8794B3"/>'
          f'<rect x="120" y="{cy - 150}" width="150" height="40" rx="10" fill="#1B2440"/>'
          f'<circle cx="150" cy="{cy - 130}" r="8" fill="#5FD3C8"/><circle cx="180" cy="{cy - 130}" r="8" fill="#F6C35B"/>'
          f'<rect x="160" y="{cy - 100}" width="70" height="22" rx="6" fill="#5A6685"/>'
          f'<path d="M176,{cy - 52} h38 l-4,40 h-30 Z" fill="#FBF7F0"/>')
    d.add(f'<path d="M176,{cy - 66} q-6,-14 4,-26 M198,{cy - 66} q-6,-14 4,-26" stroke="#FFFFFF" stroke-width="4" fill="none" stroke-linecap="round" opacity="0.7"/>')
    d.add(f'<ellipse cx="520" cy="{cy - 4}" rx="90" ry="12" fill="#FBF7F0"/><rect x="514" y="{cy - 70}" width="12" height="66" fill="#FBF7F0"/>'
          f'<ellipse cx="520" cy="{cy - 72}" rx="86" ry="12" fill="#FBF7F0"/>'
          f'<path d="M458,{cy - 76} V{cy - 130} H582 V{cy - 76} Z" fill="#F6D5A0"/><path d="M458,{cy - 130} H582 V{cy - 112} H458 Z" fill="#F2705B"/>'
          f'<path d="M520,{cy - 130} V{cy - 76}" stroke="#E9BE80" stroke-width="4"/><circle cx="490" cy="{cy - 138}" r="9" fill="#F2705B"/>')
    d.add(f'<path d="M626,{cy} L640,{cy - 56} H740 L754,{cy} Z" fill="#C98B5E"/>'
          f'<path d="M640,{cy - 56} q50,-40 100,0" fill="none" stroke="#A86E47" stroke-width="7"/>')
    for k in range(3):
        d.add(f'<ellipse cx="{660 + k * 30}" cy="{cy - 62}" rx="20" ry="13" fill="#E2A460"/>')
    # floor and two round tables with stools in front
    d.add(f'<rect x="0" y="1560" width="{W}" height="360" fill="#D8C7B0"/>')
    d.add('<path d="' + " ".join(f"M{x},1560 L{x + (x - 540) * 0.6},1920" for x in range(-180, 1300, 120)) + '" stroke="#CBB89F" stroke-width="4"/>')
    beams = d.linear([(0, "#FFF6DC", 0.5), (1, "#FFF6DC", 0)], 0, 1560, 0, 1920, units="userSpaceOnUse")
    d.add(f'<path d="M40,1560 H250 L120,1920 H-200 Z M310,1560 H520 L460,1920 H150 Z M580,1560 H790 L790,1920 H490 Z" fill="{beams}"/>')
    d.add(f'<rect x="0" y="1520" width="{W}" height="40" fill="#3A3550" opacity="0.85"/>')
    for tx in (260, 820):
        ground_shadow(d, tx, 1880, 200, 22, "#6B4A3A", 0.2)
        d.add(f'<rect x="{tx - 10}" y="1690" width="20" height="190" fill="#3A3550"/>'
              f'<ellipse cx="{tx}" cy="1880" rx="70" ry="12" fill="#3A3550"/>'
              f'<ellipse cx="{tx}" cy="1690" rx="190" ry="30" fill="#FBF7F0"/>'
              f'<ellipse cx="{tx}" cy="1700" rx="190" ry="30" fill="#E3D6C4" opacity="0.6"/>'
              f'<ellipse cx="{tx}" cy="1686" rx="190" ry="30" fill="#FBF7F0"/>')
    d.add('<path d="M220,1668 h44 l-4,24 h-36 Z" fill="#1F9E9A"/><ellipse cx="242" cy="1668" rx="22" ry="6" fill="#7A4E36"/>'
          '<ellipse cx="850" cy="1682" rx="50" ry="10" fill="#F2E6D2"/><path d="M822,1678 l24,-30 l24,30 Z" fill="#F6D5A0"/><path d="M822,1678 l24,-30 l6,8 l-22,22 Z" fill="#F2705B"/>')
    d.save("bg_place_cafeteria")


PLACES = {
    "harbour": harbour,
    "market": market_street,
    "cafeteria": cafeteria,
}


if __name__ == "__main__":
    names = sys.argv[1:] or list(PLACES)
    for name in names:
        PLACES[name]()
