"""Writes a background for each place of the town, each at its own time of day.
Run: python3 tools/art/places.py [name ...]
"""

import math
import sys

from scenery import (H, W, birds, cloud, crescent, glow, grass_tufts, hill, house, moon, reflection,
                     ripples, rocket, sea, sky, stars, sun, tower, tree_pine, tree_round)
from svg import Doc, mix, n, ridge, rng, smooth_path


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
    # a rail along the deck, a life ring on the cabin and a darker band at the waterline
    rail = " ".join(f"M{n(x + k * s)},{n(top + 6 * s - (k + 150) * 20 / 310 * s)} v{n(-22 * s)}" for k in range(20, 150, 26))
    d.add(f'<path d="{rail} M{n(x + 20 * s)},{n(top - 16 * s - 170 / 310 * 20 * s)} L{n(R - 14 * s)},{n(top - 32 * s)}" '
          f'stroke="{mast}" stroke-width="{n(3 * s)}" stroke-linecap="round" opacity="0.8"/>')
    d.add(f'<circle cx="{n(cx0 + 84 * s)}" cy="{n(top - 18 * s)}" r="{n(11 * s)}" fill="none" stroke="#F2705B" stroke-width="{n(6 * s)}"/>'
          f'<circle cx="{n(cx0 + 84 * s)}" cy="{n(top - 18 * s)}" r="{n(11 * s)}" fill="none" stroke="#FBF7F0" stroke-width="{n(6 * s)}" '
          f'stroke-dasharray="{n(8.6 * s)} {n(8.6 * s)}"/>')
    hc = d.clip(f'<path d="M{n(L)},{n(top + 6 * s)} L{n(R)},{n(top - 14 * s)} C{n(R - 20 * s)},{n(y - 10 * s)} {n(R - 60 * s)},{n(y)} {n(x + 40 * s)},{n(y)} '
                f'H{n(L + 40 * s)} C{n(L + 16 * s)},{n(y - 10 * s)} {n(L + 4 * s)},{n(top + 30 * s)} {n(L)},{n(top + 6 * s)} Z"/>')
    d.add(f'<rect clip-path="{hc}" x="{n(L)}" y="{n(y - 12 * s)}" width="{n(R - L)}" height="{n(14 * s)}" fill="#1B2440" opacity="0.25"/>')
    for k in range(3):
        d.add(f'<circle cx="{n(x - 40 * s + k * 36 * s)}" cy="{n(top + 30 * s - k * 2 * s)}" r="{n(6 * s)}" fill="{stripe}" opacity="0.9"/>')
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
    d.save("bg_harbour")


def general_shop(night=False):
    """Late morning on the market street, where 大順's general store keeps its stalls out under
    striped awnings: fruit, bread, flowers, bunting. At night the street is dark and the shops'
    windows are lit: the store is still open."""
    d = Doc(W, H)
    if night:
        sky(d, [(0, "#2A3570"), (0.6, "#44508A"), (1, "#6A6AA0")], 0, 900)
    else:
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
    if night:
        # the town under the night, then the lit shop windows and a few rooms upstairs
        d.add(f'<rect x="0" y="0" width="{W}" height="{H}" fill="#101838" opacity="0.62"/>')
        stars(d, 65, 80, 0, 0, W, 600)
        crescent(d, 860, 230, 46, "#FFF3D6", "#8E86C8", halo_r=200, halo_op=0.35)
        r = rng(66)
        for sx, sw, *_ in shops:
            glow(d, sx + 30 + (sw - 150) / 2, 1350, 220, "#FFD98A", 0.45, squash=0.7)
            d.add(f'<rect x="{sx + 30}" y="1250" width="{sw - 150}" height="200" rx="10" fill="#FFE3A0" opacity="0.5"/>')
            for i in range(2):
                if r.random() < 0.6:
                    wx = sx + 50 + i * 160
                    glow(d, wx + 50, 990, 90, "#FFD98A", 0.35)
                    d.add(f'<rect x="{wx}" y="930" width="100" height="120" fill="#F6C35B" opacity="0.8"/>')
        d.add(f'<ellipse cx="540" cy="1600" rx="620" ry="80" fill="#FFD98A" opacity="0.12"/>')
    d.save("bg_01_night" if night else "bg_01")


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
    d.save("bg_02")


def cafe(light="day"):
    """The old lighthouse, now the café: tables and string lights on the terrace at its foot, the
    island far off. By day in a clear morning; at dusk with its beams and every lamp lit."""
    dusk = light == "dusk"
    d = Doc(W, H)
    hz = 1180
    if dusk:
        sky(d, [(0, "#2E3370"), (0.4, "#6B5790"), (0.72, "#D9859A"), (0.9, "#F4A07C"), (1, "#F9C48C")], 0, hz)
        stars(d, 91, 70, 0, 0, W, 640)
        glow(d, 760, hz, 420, "#FFC48A", 0.6, squash=0.5)
        moon(d, 860, 360, 36, "#FFF3D6", "#E4B8D8", halo_r=140, halo_op=0.35, craters=False)
        cloud(d, 500, 760, 280, "#E79AA6", 0.55, seed=92)
        cloud(d, 60, 900, 220, "#F1A698", 0.5, seed=93)
        far_island(d, 700, hz + 2, 0.4, "#5C4A77", beacon="#F2705B", rocket_col="#E6D6E6")
        sea(d, hz, [(0, "#E39A8C"), (0.15, "#9C6E94"), (0.5, "#4E4A80"), (1, "#262A58")])
        ripples(d, 94, 80, 0, hz + 20, W, H, "#F8C0A0", 0.3, 3)
        reflection(d, 95, 760, hz + 12, 1500, "#FFD0A0", w0=60, w1=180, spread0=20, spread1=80, gap=16, opacity=0.6)
    else:
        sky(d, [(0, "#3F94D4"), (0.6, "#8CC8E8"), (1, "#E2F2F2")], 0, hz)
        sun(d, 820, 300, 60, "#FFFBEA", "#FFF2C8", halo_r=300, halo_op=0.6)
        cloud(d, 500, 760, 280, "#FFFFFF", 0.9, seed=92)
        cloud(d, 60, 900, 220, "#FFFFFF", 0.8, seed=93)
        birds(d, 98, 3, 560, 420, 820, 560, "#4A7596", 12, 3.5, 0.6)
        far_island(d, 700, hz + 2, 0.4, "#5E9FA6", beacon="#F2705B")
        sea(d, hz, [(0, "#8FD3DA"), (0.3, "#46AFC4"), (1, "#1E7FA0")])
        ripples(d, 94, 80, 0, hz + 20, W, H, "#FFFFFF", 0.35, 3)
        reflection(d, 95, 820, hz + 12, 1500, "#FFFFFF", w0=50, w1=160, spread0=20, spread1=80, gap=16, opacity=0.4)
    # at dusk the beams, drawn before the tower so they start behind the lamp
    lx, ly = 330, 600
    for ang, length, spread in ((-8, 900, 80), (176, 520, 60)) if dusk else ():
        a = math.radians(ang)
        ex, ey = lx + math.cos(a) * length, ly + math.sin(a) * length
        px, py = -math.sin(a) * spread, math.cos(a) * spread
        g = d.linear([(0, "#FFF2C4", 0.55), (1, "#FFF2C4", 0)], lx, ly, ex, ey, units="userSpaceOnUse")
        d.add(f'<path d="M{lx},{ly - 10} L{n(ex + px)},{n(ey + py)} L{n(ex - px)},{n(ey - py)} L{lx},{ly + 10} Z" fill="{g}"/>')
    # rocky headland
    rock_cols = ("#3A3264", "#221E42", "#1E1B3A", "#3C3566") if dusk else ("#8FAE74", "#6A8C58", "#5C7C4E", "#A8C08C")
    rock = d.linear([(0, rock_cols[0]), (1, rock_cols[1])], 0, 1060, 0, 1600, units="userSpaceOnUse")
    d.add(f'<path d="{ridge([(-40, 1080), (120, 1060), (240, 1096), (380, 1120), (480, 1210), (600, 1330), (720, 1420), (820, 1520), (900, 1620), (1000, 1760), (1100, 1900)], H)}" fill="{rock}"/>')
    d.add(f'<path d="{ridge([(-40, 1500), (200, 1520), (420, 1600), (640, 1700), (860, 1820), (1000, 1900)], H)}" fill="{rock_cols[2]}"/>')
    d.add(f'<path d="M120,1060 L170,1120 L260,1100 M380,1120 L420,1180 L470,1200" stroke="{rock_cols[3]}" stroke-width="6" fill="none" stroke-linecap="round"/>')
    # the lighthouse: tapered, striped, with a gallery and a lit lantern
    base, top = 1100, 660
    bw, tw = 150, 100
    body = f"M{lx - bw / 2},{base} L{lx - tw / 2},{top} H{lx + tw / 2} L{lx + bw / 2},{base} Z"
    d.add(f'<path d="{body}" fill="#F6EEE6"/>')
    cid = d.clip(f'<path d="{body}"/>')
    for k in range(3):
        y = top + 60 + k * 130
        d.add(f'<rect clip-path="{cid}" x="{lx - bw}" y="{y}" width="{2 * bw}" height="56" fill="#E26A58"/>')
    d.add(f'<rect clip-path="{cid}" x="{lx + 10}" y="{top}" width="{bw}" height="{base - top}" fill="#3B2F5E" opacity="0.25"/>')
    d.add(f'<rect x="{lx - 14}" y="{base - 90}" width="28" height="60" rx="14" fill="#3A3060"/>')
    d.add(f'<rect x="{lx - 10}" y="{top + 150}" width="20" height="30" rx="10" fill="{"#F6C35B" if dusk else "#3A3060"}"/>')
    d.add(f'<rect x="{lx - 76}" y="{top - 16}" width="152" height="20" rx="6" fill="#3A3060"/>')
    d.add(f'<path d="M{lx - 70},{top - 16} V{top - 40} H{lx + 70} V{top - 16}" fill="none" stroke="#3A3060" stroke-width="5"/>')
    if dusk:
        glow(d, lx, ly - 10, 170, "#FFE7A6", 0.8)
    d.add(f'<rect x="{lx - 40}" y="{top - 90}" width="80" height="74" rx="8" fill="{"#FFF0B8" if dusk else "#D8ECF2"}"/>')
    d.add(f'<path d="M{lx - 40},{top - 66} H{lx + 40} M{lx},{top - 90} V{top - 16}" stroke="#E8C476" stroke-width="4"/>')
    d.add(f'<path d="M{lx - 54},{top - 90} Q{lx},{top - 160} {lx + 54},{top - 90} Z" fill="#E26A58"/>')
    d.add(f'<path d="M{lx},{top - 136} V{top - 158}" stroke="#3A3060" stroke-width="6" stroke-linecap="round"/>')
    # a path with lamps winding down from the lighthouse
    path = "M330,1100 C300,1200 420,1260 380,1360 C340,1460 180,1500 200,1640 C214,1740 330,1800 300,1940"
    d.add(f'<path d="{path}" fill="none" stroke="{"#3E3768" if dusk else "#C2B294"}" stroke-width="60" stroke-linecap="round"/>')
    d.add(f'<path d="{path}" fill="none" stroke="{"#4A4276" if dusk else "#D6C8AA"}" stroke-width="34" stroke-linecap="round" stroke-dasharray="26 30"/>')
    for px_, py_ in ((430, 1250), (420, 1440), (150, 1580), (350, 1760)):
        if dusk:
            glow(d, px_, py_ - 70, 70, "#FFD98A", 0.55)
        d.add(f'<rect x="{px_ - 4}" y="{py_ - 70}" width="8" height="70" fill="{"#15122C" if dusk else "#3E4A5E"}"/>'
              f'<rect x="{px_ - 11}" y="{py_ - 86}" width="22" height="22" rx="5" fill="{"#FFE7A6" if dusk else "#E8EEF2"}"/>')
    # the keeper's old cottage is the café's kitchen now, with a cup on its sign
    if dusk:
        glow(d, 95, 1050, 120, "#F6C35B", 0.5)
    house(d, 30, 1094, 130, 90, "#EFE2D8", "#C85B52", "#F6C35B" if dusk else "#8DB4C8", roof_h=60, door=True)
    d.add('<path d="M160,1030 H206" stroke="#3A3060" stroke-width="5"/><circle cx="206" cy="1058" r="24" fill="#FBF7F0" stroke="#3A3060" stroke-width="4"/>'
          '<path d="M194,1050 h20 v10 a10,10 0 0 1 -20,0 Z M214,1054 q8,0 6,8 q-2,4 -6,3" fill="none" stroke="#C85B52" stroke-width="3.5" stroke-linejoin="round"/>')
    # warm windows in the tower: the café's room is inside
    for wy in (top + 260, top + 390):
        if dusk:
            glow(d, lx, wy + 16, 60, "#FFD98A", 0.5)
        d.add(f'<rect x="{lx - 16}" y="{wy}" width="32" height="36" rx="16" fill="{"#FFE0A0" if dusk else "#3A3060"}"/>')
    # the terrace: a deck on the rocks, string lights from the gallery, two tables with chairs
    ink = "#2A2448" if dusk else "#3E4A5E"
    d.add('<path d="M130,1180 L520,1180 L560,1214 L100,1214 Z" fill="#8A5E4C"/><path d="M100,1214 H560 V1228 H100 Z" fill="#6B4638"/>')
    bulbs = []
    for a, b in (((lx - 70, top - 20), (40, 1010)), ((lx + 70, top - 20), (600, 1050))):
        (x0, y0), (x1, y1) = a, b
        mx, my = (x0 + x1) / 2, max(y0, y1) + 60
        d.add(f'<path d="M{x0},{y0} Q{mx},{my} {x1},{y1}" fill="none" stroke="{ink}" stroke-width="2.5"/>')
        for k in range(1, 8):
            t = k / 8
            bx = (1 - t) ** 2 * x0 + 2 * (1 - t) * t * mx + t * t * x1
            by = (1 - t) ** 2 * y0 + 2 * (1 - t) * t * my + t * t * y1
            bulbs.append((bx, by + 8))
    for bx, by in bulbs:
        if dusk:
            glow(d, bx, by, 22, "#FFE7A6", 0.7)
        d.add(f'<circle cx="{n(bx)}" cy="{n(by)}" r="6" fill="{"#FFF0C0" if dusk else "#F4EEDC"}"/>')
    for tx in (200, 470):
        if dusk:
            glow(d, tx, 1150, 60, "#FFE0A0", 0.35)
        d.add(f'<ellipse cx="{tx}" cy="1150" rx="54" ry="12" fill="#FBF7F0"/>'
              f'<path d="M{tx},1160 V1196 M{tx - 22},1198 H{tx + 22}" stroke="{ink}" stroke-width="6" stroke-linecap="round"/>'
              f'<path d="M{tx - 8},1136 h16 v8 a8,8 0 0 1 -16,0 Z" fill="#C85B52"/>')
        for s in (-1, 1):
            cx = tx + s * 76
            d.add(f'<path d="M{cx - s * 4},1130 V1198 M{cx - s * 4},1166 H{cx - s * 30} V1198" fill="none" stroke="{ink}" stroke-width="6" stroke-linecap="round" stroke-linejoin="round"/>')
    # surf breaking along the foot of the rocks
    r = rng(96)
    foam = []
    for k in range(9):
        x = 560 + k * 64 + r.uniform(-8, 8)
        y = 1300 + (x - 560) * 0.78
        foam.append(f"M{n(x - 40)},{n(y + 10)} q20,-18 40,-4 q20,12 44,-2")
    d.add(f'<path d="{" ".join(foam)}" fill="none" stroke="{"#F7E3E6" if dusk else "#FFFFFF"}" stroke-width="7" stroke-linecap="round" opacity="0.8"/>')
    d.add('<path d="M540,1400 q80,-26 160,8 q70,28 150,8 M640,1520 q90,-24 170,8 q60,22 160,4" fill="none" stroke="#F7E3E6" stroke-width="5" stroke-linecap="round" opacity="0.35"/>')
    grass_tufts(d, 97, 16, 0, 1110, 300, 1260, "#3A3462" if dusk else "#6E8A5A", h=34, lean=0.3)
    d.save("bg_cafe_dusk" if dusk else "bg_cafe")


def beach():
    """Noon on the beach: turquoise water, surf, a striped umbrella, the island far off."""
    d = Doc(W, H)
    hz = 860
    sky(d, [(0, "#3E97D6"), (0.6, "#8BCBEA"), (1, "#DDF2F3")], 0, hz)
    sun(d, 820, 220, 70, "#FFFBEA", "#FFF6D2", halo_r=330, halo_op=0.7)
    cloud(d, 60, 380, 340, "#FFFFFF", 0.95, seed=101)
    cloud(d, 600, 600, 260, "#FFFFFF", 0.85, seed=102)
    birds(d, 103, 4, 300, 180, 560, 300, "#4A7596", 13, 3.5, 0.7)
    far_island(d, 160, hz + 2, 0.42, "#5E9FA6", beacon="#F2705B")
    sea(d, hz, [(0, "#7FD3D6"), (0.3, "#3DB8C4"), (0.7, "#21A3B5"), (1, "#1A8FA8")], 1500)
    ripples(d, 104, 70, 0, hz + 20, W, 1300, "#FFFFFF", 0.4, 3)
    # the shore runs down to the right; water, foam and sand in layers
    def shore(y_l, y_r, bulge):
        return (f"M-20,{n(y_l)} C320,{n(y_l + bulge)} 700,{n(y_r - bulge)} 1100,{n(y_r)} L1100,{H} L-20,{H} Z")
    d.add(f'<path d="{shore(1160, 1300, 30)}" fill="#55C9C9"/>')
    d.add(f'<path d="{shore(1210, 1350, 34)}" fill="#8FE0D8"/>')
    d.add(f'<path d="{shore(1236, 1376, 36)}" fill="#FFFFFF" opacity="0.95"/>')
    d.add(f'<path d="{shore(1252, 1392, 38)}" fill="#E9CF9E"/>')
    sand = d.linear([(0, "#F7E1B4"), (1, "#EFCF98")], 0, 1260, 0, H, units="userSpaceOnUse")
    d.add(f'<path d="{shore(1276, 1416, 40)}" fill="{sand}"/>')
    d.add('<path d="M-20,1196 C320,1226 700,1300 1100,1336" fill="none" stroke="#FFFFFF" stroke-width="6" opacity="0.6"/>'
          '<path d="M-20,1110 C320,1140 700,1220 1100,1250" fill="none" stroke="#FFFFFF" stroke-width="4" opacity="0.4"/>')
    # umbrella, its shadow, a towel and a bag
    ux, uy = 330, 1560
    d.add(f'<path d="M{ux - 300},{uy + 150} L{ux + 10},{uy + 120} L{ux + 80},{uy + 260} L{ux - 240},{uy + 300} Z" fill="#1F9E9A"/>')
    d.add(f'<path d="M{ux - 272},{uy + 180} L{ux + 28},{uy + 150} M{ux - 222},{uy + 270} L{ux + 64},{uy + 234}" stroke="#FBF7F0" stroke-width="10"/>')
    ground_shadow(d, ux - 40, uy + 200, 250, 46, "#B98E58", 0.35)
    d.add(f'<path d="M{ux},{uy - 180} L{ux + 30},{uy + 200}" stroke="#FBF7F0" stroke-width="10" stroke-linecap="round"/>')
    # canopy: a shallow dome with a scalloped hem, tilted a little into the wind
    R, top, hem = 250, uy - 300, uy - 170
    dome = f"M{ux - R},{hem} Q{ux - R * 0.9},{top} {ux},{top} Q{ux + R * 0.9},{top} {ux + R},{hem}"
    gores = 6
    sc = []
    for k in range(gores):
        x0_ = ux - R + k * 2 * R / gores
        sc.append(f"Q{n(x0_ + R / gores)},{n(hem + 40)} {n(x0_ + 2 * R / gores)},{hem}")
    shape = dome + " " + f"M{ux + R},{hem}"
    full = f"M{ux - R},{hem} Q{ux - R * 0.9},{top} {ux},{top} Q{ux + R * 0.9},{top} {ux + R},{hem} L{ux - R},{hem} Z"
    hemd = f"M{ux - R},{hem} " + " ".join(sc) + " Z"
    d.add(f'<g transform="rotate(-8 {ux} {uy})">')
    d.add(f'<path d="{full}" fill="#FBF7F0"/><path d="{hemd}" fill="#FBF7F0"/>')
    cid = d.clip(f'<path d="{full}"/><path d="{hemd}"/>')
    for k in range(0, gores, 2):
        a = ux - R + k * 2 * R / gores
        b_ = a + 2 * R / gores
        d.add(f'<path clip-path="{cid}" d="M{ux},{top - 10} L{n(a - 20 + k * 4)},{hem + 60} H{n(b_ + 4 * k - 10)} Z" fill="#F2705B"/>')
    shade_ = d.linear([(0, "#1B2440", 0), (0.5, "#1B2440", 0.04), (1, "#1B2440", 0.16)], 0, top, 0, hem + 40, units="userSpaceOnUse")
    d.add(f'<rect clip-path="{cid}" x="{ux - R - 10}" y="{top - 20}" width="{2 * R + 20}" height="{hem - top + 80}" fill="{shade_}"/>')
    d.add(f'<circle cx="{ux}" cy="{top - 6}" r="12" fill="#F6C35B"/>')
    d.add("</g>")
    d.add(f'<path d="M{ux + 210},{uy + 200} h90 l-10,70 h-70 Z" fill="#F6C35B"/><path d="M{ux + 225},{uy + 200} q30,-40 60,0" fill="none" stroke="#E0A94A" stroke-width="7"/>')
    # a beach ball, bucket and spade, a sandcastle and shells
    bx, by = 720, 1560
    ground_shadow(d, bx + 10, by + 52, 60, 12, "#B98E58", 0.35)
    d.add(f'<circle cx="{bx}" cy="{by}" r="54" fill="#FBF7F0"/>')
    bc = d.clip(f'<circle cx="{bx}" cy="{by}" r="54"/>')
    d.add(f'<g clip-path="{bc}"><path d="M{bx - 60},{by - 20} Q{bx},{by - 70} {bx + 60},{by - 30} V{by - 60} H{bx - 60} Z" fill="#F2705B"/>'
          f'<path d="M{bx - 60},{by + 20} Q{bx},{by - 10} {bx + 60},{by + 30} V{by + 6} Q{bx},{by - 34} {bx - 60},{by - 4} Z" fill="#1F9E9A"/>'
          f'<path d="M{bx - 60},{by + 50} Q{bx},{by + 30} {bx + 60},{by + 60} V{by + 70} H{bx - 60} Z" fill="#F6C35B"/></g>')
    d.add(f'<circle cx="{bx - 20}" cy="{by - 24}" r="10" fill="#FFFFFF" opacity="0.6"/>')
    kx, ky = 880, 1850
    d.add(f'<path d="M{kx - 120},{ky} V{ky - 90} h20 v20 h20 v-20 h20 v20 h20 v-20 h20 V{ky - 140} h20 v20 h20 v-20 h20 V{ky - 90} h20 v20 h20 v-20 h20 V{ky} Z" fill="#E6C287"/>')
    d.add(f'<rect x="{kx - 12}" y="{ky - 50}" width="24" height="50" rx="12" fill="#C9A36A"/>'
          f'<path d="M{kx + 20},{ky - 140} V{ky - 190} l30,10 l-30,10" fill="#F2705B" stroke="#7A5643" stroke-width="4"/>')
    d.add(f'<path d="M960,1700 l10,-60 h50 l10,60 Z" fill="#1F9E9A"/><path d="M970,1640 q30,-40 50,0" fill="none" stroke="#16807D" stroke-width="6"/>'
          f'<path d="M{kx + 150},{ky - 10} L{kx + 180},{ky - 120}" stroke="#F6C35B" stroke-width="10" stroke-linecap="round"/>'
          f'<path d="M{kx + 172},{ky - 118} l-6,-30 h30 l-6,30 z" fill="#F6C35B"/>')
    for x, y, c in ((520, 1560, "#F7D0C4"), (620, 1470, "#FBF7F0"), (980, 1500, "#F7D0C4"), (560, 1880, "#FBF7F0")):
        d.add(f'<path d="M{x - 18},{y} q18,-34 36,0 z" fill="{c}"/><path d="M{x},{y} v-24 M{x - 9},{y} l5,-20 M{x + 9},{y} l-5,-20" stroke="#D9AE78" stroke-width="2"/>')
    d.save("bg_beach")


def flowers(d, seed, count, x0, y0, x1, y1, cols, size=9):
    r = rng(seed)
    out = []
    for _ in range(count):
        x, y = r.uniform(x0, x1), r.uniform(y0, y1)
        s = size * (0.6 + 0.7 * (y - y0) / max(1, y1 - y0))
        out.append(f'<path d="M{n(x)},{n(y + s * 3)} V{n(y)}" stroke="#4E8A44" stroke-width="3"/>')
        out.append(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(s)}" fill="{r.choice(cols)}"/>')
    d.add("".join(out))


def woods():
    """Golden late afternoon on the back hill's path: it climbs out of a wood of pines over the
    fields, with the fence beside it and the sea below."""
    d = Doc(W, H)
    hz = 780
    sky(d, [(0, "#86AED6"), (0.45, "#D9C9A8"), (0.8, "#F6C88E"), (1, "#F8B47A")], 0, hz)
    sun(d, 830, 640, 80, "#FFF0C4", "#FFD690", halo_r=420, halo_op=0.75)
    cloud(d, 60, 300, 300, "#FCE6CC", 0.85, seed=111)
    cloud(d, 620, 420, 220, "#FBDCC0", 0.75, seed=112)
    birds(d, 113, 4, 440, 300, 640, 420, "#6C5A60", 13, 3.5, 0.6)
    far_island(d, 140, hz + 2, 0.34, "#9A8A8E", beacon="#F2705B", rocket_col="#FBEFE0")
    sea(d, hz, [(0, "#F6C48E"), (1, "#C6A894")], 980)
    reflection(d, 114, 830, hz + 10, 960, "#FFF0C8", w0=60, w1=120, spread0=10, spread1=30, gap=12, opacity=0.9)
    # rolling fields, far to near, warmer and darker as they come closer
    hill(d, [(-40, 900), (160, 860), (360, 880), (560, 920), (760, 900), (960, 870), (1120, 890)], "#B9B588")
    for k, x in enumerate((120, 200, 700, 760, 980)):
        tree_round(d, x, 900 + (k % 2) * 8, 80, "#93A064", "#7A6A50")
    hill(d, [(-40, 1010), (200, 960), (460, 990), (700, 1040), (900, 1010), (1120, 980)], "#A2AD6C")
    hill(d, [(-40, 1180), (160, 1120), (420, 1110), (640, 1150), (860, 1210), (1120, 1190)], "#8EA45C")
    # a big tree on the near slope, with its long shadow to the left
    d.add('<ellipse cx="110" cy="1226" rx="200" ry="22" fill="#5E7A3C" opacity="0.45" transform="rotate(-4 110 1226)"/>')
    tree_round(d, 250, 1210, 420, "#7E9A4E", "#6A5440", shade="#6A8742")
    for k, (x, base, h) in enumerate(((470, 1150, 150), (520, 1140, 120), (880, 1180, 170), (940, 1170, 140),
                                      (1000, 1190, 190), (420, 1170, 130))):
        tree_pine(d, x, base, h, "#5E7A48" if k % 2 else "#6A8650")
    hill(d, [(-40, 1360), (240, 1320), (520, 1350), (780, 1420), (1120, 1400)], "#7D9A50")
    for x, base, h, col in ((40, 1480, 620, "#41603A"), (150, 1420, 460, "#4B6C40"), (930, 1460, 560, "#41603A"),
                            (1050, 1520, 720, "#38552F"), (820, 1400, 380, "#4B6C40")):
        tree_pine(d, x, base, h, col, trunk="#5A4634")
    # the path, narrowing as it winds up over the crest
    left = [(430, 1940), (470, 1800), (560, 1660), (650, 1520), (640, 1400), (560, 1290), (560, 1200), (640, 1130), (700, 1100)]
    right = [(820, 1940), (760, 1800), (740, 1660), (770, 1520), (730, 1400), (620, 1290), (600, 1200), (660, 1130), (712, 1100)]
    dpath = smooth_path(left) + " L" + smooth_path(list(reversed(right)))[1:] + " Z"
    d.add(f'<path d="{dpath}" fill="#E8CF9C"/>')
    d.add(f'<path d="{smooth_path(left)}" fill="none" stroke="#CDAE78" stroke-width="6"/>')
    near = d.linear([(0, "#7D9A50", 0), (1, "#5E7E3E", 0.8)], 0, 1500, 0, H, units="userSpaceOnUse")
    d.add(f'<rect x="0" y="1500" width="{W}" height="{H - 1500}" fill="{near}"/>')
    # the fence follows the path on the right
    posts = [(900, 1900, 1.0), (880, 1720, 0.85), (860, 1560, 0.7), (820, 1430, 0.55), (770, 1320, 0.42), (730, 1240, 0.33), (740, 1160, 0.26)]
    rail = []
    for i, (x, y, s) in enumerate(posts):
        d.add(f'<rect x="{n(x - 9 * s)}" y="{n(y - 140 * s)}" width="{n(18 * s)}" height="{n(140 * s)}" rx="{n(4 * s)}" fill="#8A6A4C"/>')
        rail.append((x, y - 110 * s))
    d.add(f'<path d="{smooth_path(rail)}" fill="none" stroke="#8A6A4C" stroke-width="8"/>')
    d.add(f'<path d="{smooth_path([(x, y + 50 * (1 - i / 7)) for i, (x, y) in enumerate(rail)])}" fill="none" stroke="#8A6A4C" stroke-width="6"/>')
    grass_tufts(d, 115, 30, 0, 1400, 430, 1900, "#5F8240", h=38, lean=-0.15, width=5)
    grass_tufts(d, 116, 18, 840, 1500, 1080, 1900, "#5F8240", h=38, lean=-0.15, width=5)
    flowers(d, 117, 40, 0, 1420, 420, 1900, ["#F2705B", "#F6C35B", "#FBF7F0"])
    flowers(d, 118, 20, 860, 1460, 1080, 1900, ["#F2705B", "#F6C35B", "#FBF7F0"])
    # a signpost by the path
    sx, sy = 340, 1780
    d.add(f'<rect x="{sx - 8}" y="{sy - 230}" width="16" height="230" fill="#7A5643"/>'
          f'<path d="M{sx - 110},{sy - 220} H{sx + 90} L{sx + 120},{sy - 195} L{sx + 90},{sy - 170} H{sx - 110} Z" fill="#C98B5E"/>'
          f'<path d="M{sx + 120},{sy - 140} H{sx - 80} L{sx - 110},{sy - 115} L{sx - 80},{sy - 90} H{sx + 120} Z" fill="#B87A52"/>'
          f'<path d="M{sx - 80},{sy - 195} H{sx + 60} M{sx - 50},{sy - 115} H{sx + 90}" stroke="#F4E0C0" stroke-width="6" stroke-linecap="round" opacity="0.7"/>')
    # warm light over everything
    glow(d, 830, 700, 900, "#FFC880", 0.18)
    d.save("bg_woods")


def library():
    """A rainy afternoon at the post office, whose upstairs is the town's reading room: shelves
    of books in the warm arched windows, a coral postbox, the wet street."""
    d = Doc(W, H)
    sky(d, [(0, "#7F8DA8"), (0.6, "#A9B4C6"), (1, "#C6CED9")], 0, 1000)
    cloud(d, -40, 360, 520, "#98A3B8", 0.9, seed=131, bumps=[(0.25, 0.16), (0.5, 0.22), (0.75, 0.15)])
    cloud(d, 520, 520, 560, "#8B97AE", 0.9, seed=132, bumps=[(0.25, 0.16), (0.5, 0.22), (0.75, 0.15)])
    cloud(d, 200, 700, 420, "#A4AEC1", 0.8, seed=133)
    # neighbours on either side, greyed by the rain
    d.add('<rect x="-20" y="820" width="220" height="820" fill="#A7A8B8"/><path d="M-30,830 L90,740 L210,830 Z" fill="#8E8FA2"/>')
    d.add('<rect x="880" y="780" width="220" height="860" fill="#A3AEB6"/><path d="M870,790 L990,700 L1110,790 Z" fill="#8A96A0"/>')
    window_grid(d, 30, 900, 1, 3, 120, 120, 0, 60, "#8E99AE", lit="#F2D9A2", seed=5, lit_share=0.4)
    window_grid(d, 920, 880, 1, 3, 120, 120, 0, 60, "#8E99AE", lit="#F2D9A2", seed=6, lit_share=0.6)
    # the post office: sage walls, a white pediment and an envelope emblem
    bx0, bx1 = 170, 910
    d.add(f'<rect x="{bx0}" y="900" width="{bx1 - bx0}" height="740" fill="#7FA593"/>')
    d.add(f'<path d="M{bx0 - 30},910 L540,740 L{bx1 + 30},910 Z" fill="#F2EEE6"/>')
    d.add(f'<path d="M{bx0 + 40},890 L540,776 L{bx1 - 40},890 Z" fill="#E3DDD2"/>')
    d.add(f'<rect x="{bx0 - 30}" y="900" width="{bx1 - bx0 + 60}" height="30" fill="#F2EEE6"/>')
    d.add(f'<circle cx="540" cy="842" r="46" fill="#F2705B"/>'
          f'<rect x="512" y="824" width="56" height="38" rx="5" fill="#FBF7F0"/>'
          f'<path d="M514,828 L540,848 L566,828" fill="none" stroke="#F2705B" stroke-width="5" stroke-linejoin="round"/>')
    for x in (bx0 + 10, bx1 - 50):
        d.add(f'<rect x="{x}" y="930" width="40" height="710" fill="#EDE8DE"/>')
    # lit windows upstairs and the big shop windows below
    for i in range(3):
        x = 260 + i * 210
        d.add(f'<rect x="{x}" y="990" width="140" height="170" rx="70" fill="#F6D79A"/>'
              f'<rect x="{x}" y="990" width="140" height="170" rx="70" fill="none" stroke="#F2EEE6" stroke-width="10"/>'
              f'<path d="M{x + 70},990 V1160 M{x},1090 H{x + 140}" stroke="#F2EEE6" stroke-width="6"/>')
        glow(d, x + 70, 1080, 140, "#FFD98A", 0.25)
        # the reading room's shelves, seen through the glass
        r_ = rng(140 + i)
        spines = []
        for shelf_y in (1062, 1146):
            bx = x + 12
            while bx < x + 128:
                w_ = r_.choice([8, 10, 12, 14])
                h_ = r_.choice([34, 40, 44, 48])
                col = r_.choice(["#C85B52", "#2F6F73", "#3A4E7E", "#E9B443", "#8A6A4C", "#6E8F5E"])
                spines.append(f'<rect x="{bx}" y="{shelf_y - h_}" width="{min(w_, x + 128 - bx)}" height="{h_}" fill="{col}"/>')
                bx += w_ + 2
            spines.append(f'<rect x="{x + 6}" y="{shelf_y}" width="128" height="6" fill="#8A6048"/>')
        arch = d.clip(f'<rect x="{x}" y="990" width="140" height="170" rx="70"/>')
        d.add(f'<g clip-path="{arch}" opacity="0.9">' + "".join(spines) + "</g>")
        d.add(f'<path d="M{x + 70},990 V1160 M{x},1090 H{x + 140}" stroke="#F2EEE6" stroke-width="6"/>')
    d.add(f'<rect x="{bx0 + 50}" y="1200" width="{bx1 - bx0 - 100}" height="24" fill="#F2EEE6"/>')
    for x in (250, 690):
        d.add(f'<rect x="{x}" y="1270" width="140" height="260" rx="8" fill="#F6D79A"/>'
              f'<path d="M{x + 70},1270 V1530 M{x},1380 H{x + 140}" stroke="#F2EEE6" stroke-width="6"/>')
        glow(d, x + 70, 1400, 200, "#FFD98A", 0.3)
        # letters and parcels on the shelves inside
        d.add(f'<rect x="{x + 14}" y="1340" width="44" height="34" fill="#C98B5E"/><rect x="{x + 84}" y="1350" width="40" height="24" fill="#FBF7F0"/>'
              f'<rect x="{x + 20}" y="1470" width="34" height="50" fill="#1F9E9A" opacity="0.7"/>')
    # the door under a canopy, with an umbrella stand
    d.add('<path d="M410,1250 H670 L700,1290 H380 Z" fill="#F2705B"/>')
    d.add('<rect x="440" y="1290" width="200" height="350" rx="10" fill="#4C6A64"/>'
          '<rect x="460" y="1310" width="160" height="180" rx="8" fill="#F6D79A"/>'
          '<path d="M540,1310 V1490" stroke="#4C6A64" stroke-width="6"/><circle cx="610" cy="1560" r="8" fill="#F6C35B"/>')
    glow(d, 540, 1400, 180, "#FFD98A", 0.3)
    d.add('<rect x="660" y="1560" width="44" height="80" rx="8" fill="#3C4A6A"/>'
          '<path d="M672,1560 L664,1480 M690,1560 L704,1470" stroke="#F6C35B" stroke-width="6" stroke-linecap="round"/>'
          '<path d="M664,1480 q-4,-12 8,-14 M704,1470 q6,-12 16,-6" fill="none" stroke="#F6C35B" stroke-width="6" stroke-linecap="round"/>')
    # pavement and the wet street
    d.add(f'<rect x="0" y="1640" width="{W}" height="60" fill="#9AA0AE"/><rect x="0" y="1696" width="{W}" height="8" fill="#7C8292"/>')
    road = d.linear([(0, "#6E7486"), (1, "#5A6073")], 0, 1704, 0, H, units="userSpaceOnUse")
    d.add(f'<rect x="0" y="1704" width="{W}" height="{H - 1704}" fill="{road}"/>')
    # reflections of the lit windows in the wet road
    for x, w_ in ((250, 140), (460, 160), (690, 140)):
        g = d.linear([(0, "#F6D79A", 0.45), (1, "#F6D79A", 0)], 0, 1710, 0, 1900, units="userSpaceOnUse")
        d.add(f'<rect x="{x}" y="1710" width="{w_}" height="190" fill="{g}"/>')
    d.add('<g stroke="#C9CFDA" stroke-width="4" stroke-linecap="round" opacity="0.5">'
          '<path d="M120,1760 H260 M180,1780 H230 M760,1820 H920 M800,1842 H880 M420,1880 H600"/></g>')
    for x, y, rx in ((180, 1790, 120), (840, 1840, 150), (520, 1890, 140)):
        d.add(f'<ellipse cx="{x}" cy="{y}" rx="{rx}" ry="18" fill="none" stroke="#C9CFDA" stroke-width="3" opacity="0.5"/>'
              f'<ellipse cx="{x + 20}" cy="{y + 4}" rx="{rx * 0.45}" ry="8" fill="none" stroke="#C9CFDA" stroke-width="3" opacity="0.35"/>')
    # the postbox
    px, py = 860, 1650
    d.add(f'<ellipse cx="{px}" cy="{py}" rx="80" ry="14" fill="#1B2440" opacity="0.25"/>')
    d.add(f'<rect x="{px - 60}" y="{py - 250}" width="120" height="250" rx="12" fill="#E2614D"/>'
          f'<path d="M{px - 70},{py - 250} Q{px},{py - 320} {px + 70},{py - 250} Z" fill="#C9503F"/>'
          f'<rect x="{px - 70}" y="{py - 256}" width="140" height="16" rx="6" fill="#C9503F"/>'
          f'<rect x="{px - 40}" y="{py - 210}" width="80" height="14" rx="7" fill="#3A2A30"/>'
          f'<rect x="{px - 34}" y="{py - 170}" width="68" height="54" rx="6" fill="#FBF7F0"/>'
          f'<path d="M{px - 28},{py - 164} L{px},{py - 140} L{px + 28},{py - 164}" fill="none" stroke="#E2614D" stroke-width="4"/>'
          f'<rect x="{px - 66}" y="{py - 20}" width="132" height="20" rx="4" fill="#C9503F"/>'
          f'<rect x="{px + 20}" y="{py - 250}" width="30" height="230" fill="#FFFFFF" opacity="0.12"/>')
    rain(d, 134, 240, "#E6EBF2", 0.45, slant=0.22, length=80)
    # a wash of grey over the far distance
    mist = d.linear([(0, "#C6CED9", 0.35), (1, "#C6CED9", 0)], 0, 600, 0, 1000, units="userSpaceOnUse")
    d.add(f'<rect x="0" y="600" width="{W}" height="400" fill="{mist}"/>')
    d.save("bg_library")


# The park by day and at the blue hour: one layout, two lights. The walks there are by day; the
# few events set at dusk name the second picture.
PARK_LIGHT = {
    "day": dict(
        sky=[(0, "#4C9ED8"), (0.55, "#96CDEB"), (1, "#E4F3F1")], clouds=("#FFFFFF", 0.9),
        roof=("#E9D9C4", "#C86F55"), window="#8DB4C8", window_share=0.5, ridge="#5E8F62",
        far_tree=("#6FA266", "#4F7A50"), lawn=("#86BB6E", "#5E9A58"),
        pond=[(0, "#D7EFF2"), (0.5, "#86C6D8"), (1, "#4F9EB8")], pond_rim="#4E7F5E",
        glints="#FFFFFF", pad=("#5FA36E", "#3E7A52"), path=("#C9B595", "#DCCBAA"), post="#3E4A5E",
        pool_op=0, tufts="#5E9A50", bench_iron="#3E4A5E", shadow=("#2E4A30", 0.22),
        near_tree=("#4F8E58", "#6A5440", "#417A4C"), bush=("#4F8E58", "#64A266")),
    "dusk": dict(
        sky=[(0, "#2F467F"), (0.45, "#5E70AA"), (0.8, "#B79AB8"), (1, "#EDB4A2")], clouds=("#C79EB7", 0.5),
        roof=("#4A5488", "#3E467A"), window="#F6C35B", window_share=0.7, ridge="#263C5A",
        far_tree=("#2F4A68", "#2A3A55"), lawn=("#416E68", "#2D4F55"),
        pond=[(0, "#E8B4A6"), (0.5, "#8E8EBE"), (1, "#4C5C94")], pond_rim="#2B4650",
        glints="#FFE6D6", pad=("#4F8A6A", "#2F5A50"), path=("#5E6A86", "#747E9C"), post="#1E2A40",
        pool_op=0.25, tufts="#5A8A78", bench_iron="#1E2A40", shadow=("#16202E", 0.35),
        near_tree=("#2E5A52", "#2A3A45", "#254A45"), bush=("#2E5A52", "#38685E")),
}


def park(light="day"):
    """The park by its pond: a lawn, a path with lamps, a bench, the roofs of the town behind the
    trees. By day under an afternoon sky; at the blue hour with the lamps just lit and fireflies."""
    p = PARK_LIGHT[light]
    dusk = light == "dusk"
    d = Doc(W, H)
    hz = 1060
    sky(d, p["sky"], 0, hz)
    if dusk:
        stars(d, 141, 45, 0, 0, W, 600)
        crescent(d, 800, 300, 44, "#FFF3D6", "#C7B4DA", halo_r=170, halo_op=0.35)
    else:
        sun(d, 820, 280, 62, "#FFFBEA", "#FFF2C8", halo_r=300, halo_op=0.6)
        cloud(d, 520, 520, 260, "#FFFFFF", 0.85, seed=146)
        birds(d, 147, 3, 260, 300, 520, 420, "#4A7596", 12, 3.5, 0.6)
    cloud(d, 80, 700, 300, p["clouds"][0], p["clouds"][1], seed=142)
    # far roofs with a few windows, then the tree line
    r = rng(143)
    x = -20
    while x < W:
        w_ = r.uniform(110, 170)
        top = r.uniform(930, 980)
        d.add(f'<rect x="{n(x)}" y="{n(top)}" width="{n(w_)}" height="{n(hz - top + 40)}" fill="{p["roof"][0]}"/>')
        d.add(f'<path d="M{n(x - 8)},{n(top + 2)} L{n(x + w_ / 2)},{n(top - 46)} L{n(x + w_ + 8)},{n(top + 2)} Z" fill="{p["roof"][1]}"/>')
        if r.random() < p["window_share"]:
            d.add(f'<rect x="{n(x + w_ / 2 - 12)}" y="{n(top + 24)}" width="24" height="24" fill="{p["window"]}"/>')
        x += w_ + r.uniform(-12, 0)
    d.add(f'<path d="{ridge([(-40, 1040), (200, 1030), (500, 1046), (800, 1028), (1120, 1040)], 1100)}" fill="{p["ridge"]}"/>')
    for k in range(16):
        tx = -30 + k * 74 + (k * 31) % 25
        tree_round(d, tx, 1120, 200 + (k * 37) % 70, *p["far_tree"])
    lawn = d.linear([(0, p["lawn"][0]), (1, p["lawn"][1])], 0, 1080, 0, H, units="userSpaceOnUse")
    d.add(f'<rect x="0" y="1080" width="{W}" height="{H - 1080}" fill="{lawn}"/>')
    # the pond
    pond = d.linear(p["pond"], 0, 1180, 0, 1420, units="userSpaceOnUse")
    d.add(f'<ellipse cx="400" cy="1300" rx="420" ry="120" fill="{p["pond_rim"]}"/>')
    d.add(f'<ellipse cx="400" cy="1296" rx="400" ry="108" fill="{pond}"/>')
    d.add(f'<g stroke="{p["glints"]}" stroke-width="4" stroke-linecap="round" opacity="0.45">'
          '<path d="M200,1250 H320 M420,1280 H560 M280,1330 H380 M500,1350 H620 M150,1300 H210"/></g>')
    for lx_, ly_ in ((600, 1330), (640, 1310), (230, 1350)):
        d.add(f'<path d="M{lx_},{ly_} m-26,0 a26,10 0 1 0 52,0 a26,10 0 1 0 -52,0 M{lx_},{ly_} l22,-6" fill="{p["pad"][0]}" stroke="{p["pad"][1]}" stroke-width="2"/>')
    d.add('<circle cx="640" cy="1304" r="7" fill="#F2A0B0"/>')
    # a path curving through the lawn
    pth = "M1120,1200 C900,1230 760,1320 780,1460 C800,1600 980,1700 940,1940"
    d.add(f'<path d="{pth}" fill="none" stroke="{p["path"][0]}" stroke-width="150" stroke-linecap="round"/>')
    d.add(f'<path d="{pth}" fill="none" stroke="{p["path"][1]}" stroke-width="126" stroke-linecap="round"/>')
    # lamps, and at dusk the warm pools they throw on the path
    for lx_, base, hh in ((700, 1400, 300), (1010, 1760, 420)):
        if dusk:
            d.add(f'<ellipse cx="{lx_ + 40}" cy="{base + 10}" rx="{hh * 0.7}" ry="{hh * 0.16}" fill="#FFD98A" opacity="{p["pool_op"]}"/>')
        lamp_post(d, lx_, base, hh, p["post"], "#FFEDB8" if dusk else "#E8EEF2", lit=dusk, glow_col="#FFD98A")
    grass_tufts(d, 144, 26, 0, 1600, 700, 1900, p["tufts"], h=30, width=4, opacity=0.7)
    # bench under the near lamp
    bench(d, 560, 1760, 280, "#B9774F", p["bench_iron"])
    d.add(f'<ellipse cx="560" cy="1770" rx="170" ry="18" fill="{p["shadow"][0]}" opacity="{p["shadow"][1]}"/>')
    # near trees framing the left, and bushes
    tree_round(d, 80, 1700, 560, *p["near_tree"][:2], shade=p["near_tree"][2])
    for bx_, by_, br in ((260, 1560, 70), (340, 1580, 56), (1040, 1500, 70)):
        d.add(f'<circle cx="{bx_}" cy="{by_}" r="{br}" fill="{p["bush"][0]}"/><circle cx="{bx_ - 12}" cy="{by_ - 14}" r="{br * 0.75}" fill="{p["bush"][1]}"/>')
    if dusk:
        r = rng(145)
        for _ in range(16):
            fx, fy = r.uniform(40, 1040), r.uniform(1150, 1750)
            glow(d, fx, fy, 22, "#F6E38A", 0.6)
            d.add(f'<circle cx="{n(fx)}" cy="{n(fy)}" r="4" fill="#FFF4B0"/>')
    else:
        glow(d, 820, 280, 900, "#FFF4D8", 0.12)
    d.save("bg_park_dusk" if dusk else "bg_park")


def bus_stop(night=False):
    """The bus stop at the end of the line: the shelter with its timetable, a street lamp, the bus
    pulling in. By day under a clear sky; at night with the shelter and every window lit."""
    c = dict(hill="#242B5A", house="#1C2250", near_hill="#161B40", pave="#2A2F55", verge="#1E2348",
             kerb="#4A5080", road=("#252A4E", "#171B38"), pole="#0F1330", post="#3A4070",
             wheel="#0F1330") if night else dict(
             hill="#8DBE9A", house="#E8DCC8", near_hill="#74A883", pave="#C9C2B4", verge="#9CC08A",
             kerb="#E4DED2", road=("#8A8F9C", "#6E7380"), pole="#3E4A5E", post="#5E6A86",
             wheel="#2B3254")
    d = Doc(W, H)
    if night:
        sky(d, [(0, "#0E1430"), (0.55, "#1C2454"), (1, "#3A3D78")], 0, 1160)
        stars(d, 151, 120, 0, 0, W, 900)
        crescent(d, 220, 330, 50, "#FFF3D6", "#8E86C8", halo_r=220, halo_op=0.35)
    else:
        sky(d, [(0, "#4C9ED8"), (0.6, "#96CDEB"), (1, "#E4F3F1")], 0, 1160)
        sun(d, 220, 330, 60, "#FFFBEA", "#FFF2C8", halo_r=300, halo_op=0.6)
        cloud(d, 520, 520, 300, "#FFFFFF", 0.9, seed=153)
        birds(d, 154, 3, 600, 300, 860, 420, "#4A7596", 12, 3.5, 0.6)
    # the town on the hill, and the launch tower far off to the right
    hill(d, [(-40, 1020), (160, 960), (380, 980), (600, 1030), (820, 1000), (1120, 1040)], c["hill"])
    if night:
        glow(d, 620, 900, 160, "#8FA0E0", 0.25)
    tower(d, 640, 1000, 780, 36, "#4A5696" if night else "#6B9C8C", "#F2705B", glow_beacon=night, stroke=5)
    rocket(d, 596, 1000, 170, 28, "#E9E6F4" if night else "#FBF7F0", "#AFAEC9" if night else "#CFE0DA",
           band=None, pad=c["hill"], fins=False)
    r = rng(152)
    x = -10
    while x < 760:
        w_ = r.uniform(80, 130)
        top = 1000 + r.uniform(-30, 30) + (x - 380) ** 2 * 0.0002
        d.add(f'<rect x="{n(x)}" y="{n(top)}" width="{n(w_)}" height="{n(1200 - top)}" fill="{c["house"]}"/>')
        d.add(f'<path d="M{n(x - 6)},{n(top + 2)} L{n(x + w_ / 2)},{n(top - 38)} L{n(x + w_ + 6)},{n(top + 2)} Z" fill="#C0605A" opacity="{0.55 if night else 0.9}"/>')
        for k in range(2):
            if r.random() < 0.65:
                wx = x + 16 + k * (w_ - 48)
                if night:
                    glow(d, wx + 8, top + 40, 22, "#F6C35B", 0.45)
                d.add(f'<rect x="{n(wx)}" y="{n(top + 30)}" width="18" height="20" fill="{"#F6C35B" if night else "#8DB4C8"}"/>')
        x += w_ + r.uniform(4, 20)
    hill(d, [(-40, 1180), (300, 1150), (700, 1170), (1120, 1140)], c["near_hill"])
    # pavement, kerb, road
    d.add(f'<rect x="0" y="1380" width="{W}" height="180" fill="{c["pave"]}"/>')
    d.add(f'<rect x="0" y="1170" width="{W}" height="210" fill="{c["verge"]}"/>')
    d.add(f'<rect x="0" y="1550" width="{W}" height="22" fill="{c["kerb"]}"/>')
    road = d.linear([(0, c["road"][0]), (1, c["road"][1])], 0, 1572, 0, H, units="userSpaceOnUse")
    d.add(f'<rect x="0" y="1572" width="{W}" height="{H - 1572}" fill="{road}"/>')
    d.add('<path d="M-20,1760 H1100" stroke="#F6C35B" stroke-width="10" stroke-dasharray="70 60" opacity="0.75"/>')
    # the street lamp, and at night its cone of light
    lx_, top = 960, 1000
    if night:
        cone = d.linear([(0, "#FFE3A0", 0.45), (1, "#FFE3A0", 0.04)], 0, top, 0, 1560, units="userSpaceOnUse")
        d.add(f'<path d="M{lx_ - 96},{top + 14} L{lx_ - 300},1560 H{lx_ + 120} L{lx_ - 40},{top + 14} Z" fill="{cone}"/>')
        d.add(f'<ellipse cx="{lx_ - 90}" cy="1520" rx="220" ry="36" fill="#FFE3A0" opacity="0.22"/>')
    d.add(f'<path d="M{lx_ + 40},1560 V{top} Q{lx_ + 40},{top - 40} {lx_},{top - 40} H{lx_ - 60}" fill="none" stroke="{c["pole"]}" stroke-width="14" stroke-linecap="round"/>')
    d.add(f'<path d="M{lx_ - 110},{top - 10} Q{lx_ - 68},{top - 50} {lx_ - 26},{top - 10} Z" fill="{c["pole"]}"/>')
    d.add(f'<ellipse cx="{lx_ - 68}" cy="{top - 8}" rx="36" ry="9" fill="{"#FFF0C4" if night else "#E8EEF2"}"/>')
    if night:
        glow(d, lx_ - 68, top, 90, "#FFE3A0", 0.7)
    # the shelter: roof, lit back panel, bench and timetable
    sx0, sx1, sy0, sy1 = 120, 640, 1160, 1520
    d.add(f'<rect x="{sx0 + 10}" y="{sy0 + 40}" width="{sx1 - sx0 - 20}" height="{sy1 - sy0 - 60}" rx="8" fill="#8FB8D6" opacity="0.35"/>')
    if night:
        glow(d, (sx0 + sx1) / 2, 1340, 300, "#CDE7F2", 0.35)
    d.add(f'<rect x="{sx0 - 20}" y="{sy0}" width="{sx1 - sx0 + 40}" height="44" rx="14" fill="#1F9E9A"/>')
    d.add(f'<rect x="{sx0 - 20}" y="{sy0 + 34}" width="{sx1 - sx0 + 40}" height="10" fill="#16807D"/>')
    d.add(f'<rect x="{sx0 - 6}" y="{sy0 + 44}" width="14" height="{sy1 - sy0 - 14}" fill="{c["post"]}"/>'
          f'<rect x="{sx1 - 8}" y="{sy0 + 44}" width="14" height="{sy1 - sy0 - 14}" fill="{c["post"]}"/>')
    d.add(f'<rect x="{sx0 + 40}" y="{sy0 + 80}" width="150" height="210" rx="10" fill="#FBF7F0"/>')
    tt = "".join(f'<path d="M{sx0 + 60},{sy0 + 120 + k * 34} H{sx0 + 170 - (k * 23) % 40}"/>' for k in range(5))
    d.add(f'<g stroke="#8794B3" stroke-width="8" stroke-linecap="round">{tt}</g>')
    d.add(f'<rect x="{sx0 + 40}" y="{sy0 + 80}" width="150" height="30" rx="10" fill="#1F9E9A"/>')
    if night:
        glow(d, sx0 + 115, sy0 + 190, 140, "#FFFFFF", 0.25)
    d.add(f'<rect x="{sx0 + 40}" y="1420" width="{sx1 - sx0 - 80}" height="22" rx="8" fill="#C98B5E"/>'
          f'<path d="M{sx0 + 70},1442 V1520 M{sx1 - 70},1442 V1520" stroke="{c["post"]}" stroke-width="10"/>')
    # the stop sign: a pole with a round board showing a little bus
    px_ = 760
    d.add(f'<path d="M{px_},1560 V1160" stroke="#8794B3" stroke-width="12" stroke-linecap="round"/>')
    d.add(f'<circle cx="{px_}" cy="1150" r="62" fill="#F6C35B" stroke="#FBF7F0" stroke-width="8"/>')
    d.add(f'<rect x="{px_ - 34}" y="1118" width="68" height="52" rx="12" fill="#1B2440"/>'
          f'<rect x="{px_ - 24}" y="1128" width="48" height="18" rx="4" fill="#F6C35B"/>'
          f'<circle cx="{px_ - 20}" cy="1174" r="8" fill="#1B2440"/><circle cx="{px_ + 20}" cy="1174" r="8" fill="#1B2440"/>')
    # the bus, coming in from the left, at night with its lights on
    bx, by = -120, 1740
    if night:
        g = d.linear([(0, "#FFF2C4", 0.6), (1, "#FFF2C4", 0)], 400, 0, 760, 0, units="userSpaceOnUse")
        d.add(f'<path d="M400,{by - 70} L780,{by - 130} V{by + 40} L400,{by - 20} Z" fill="{g}"/>')
    d.add(f'<rect x="{bx}" y="{by - 250}" width="540" height="250" rx="40" fill="#F2EEE6"/>')
    d.add(f'<rect x="{bx}" y="{by - 100}" width="540" height="40" fill="#1F9E9A"/>')
    for k in range(4):
        d.add(f'<rect x="{bx + 40 + k * 110}" y="{by - 220}" width="90" height="90" rx="10" fill="{"#FFE3A0" if night else "#BFD8EA"}"/>')
    d.add(f'<rect x="{bx + 470}" y="{by - 220}" width="50" height="120" rx="10" fill="#BFD8EA"/>')
    d.add(f'<circle cx="{bx + 510}" cy="{by - 40}" r="14" fill="#FFF6D6"/>')
    if night:
        glow(d, bx + 510, by - 40, 60, "#FFF2C4", 0.8)
    for wx in (bx + 110, bx + 420):
        d.add(f'<circle cx="{wx}" cy="{by}" r="44" fill="{c["wheel"]}"/><circle cx="{wx}" cy="{by}" r="18" fill="#8794B3"/>')
    d.add(f'<ellipse cx="{bx + 260}" cy="{by + 46}" rx="300" ry="14" fill="#000000" opacity="0.3"/>')
    d.save("bg_busstop_night" if night else "bg_busstop")


def wind_cape():
    """A bright, blowy morning on the wind cape: turbines on the ridge, white caps, a windsock."""
    d = Doc(W, H)
    hz = 1020
    sky(d, [(0, "#4F98D4"), (0.5, "#96CBEA"), (1, "#E2F2F4")], 0, hz)
    sun(d, 180, 240, 50, "#FFFBEA", "#FFF4D2", halo_r=220, halo_op=0.55)
    # clouds pulled long by the wind
    for x, y, w_, op in ((420, 260, 520, 0.8), (-60, 520, 480, 0.7), (600, 640, 440, 0.65)):
        d.add(f'<rect x="{x}" y="{y - 40}" width="{w_}" height="40" rx="20" fill="#FFFFFF" opacity="{op}"/>'
              f'<rect x="{x + 80}" y="{y - 74}" width="{w_ * 0.55}" height="44" rx="22" fill="#FFFFFF" opacity="{op}"/>')
    # wind streaks
    streaks = ("M40,380 C240,350 420,400 620,360 q60,-14 40,-44",
               "M380,820 C560,790 760,840 960,800",
               "M100,700 C260,680 360,720 500,690")
    d.add('<path d="' + " ".join(streaks) + '" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.7"/>')
    far_island(d, 60, hz + 2, 0.3, "#7EA9C2", beacon="#F2705B")
    sea(d, hz, [(0, "#7FBBDA"), (0.4, "#3C8CBE"), (1, "#22649A")], H)
    r = rng(161)
    caps = []
    for _ in range(60):
        t = r.random()
        y = hz + 20 + 880 * t
        x = r.uniform(-20, W)
        w_ = 14 + 40 * t
        caps.append(f"M{n(x)},{n(y)} q{n(w_ / 2)},{n(-w_ * 0.3)} {n(w_)},0")
    d.add(f'<path d="{" ".join(caps)}" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.7"/>')
    # the headland: grass on top, a cliff face dropping to the sea at the right
    top = [(-40, 1040), (160, 1010), (380, 1030), (600, 1080), (760, 1150), (860, 1240)]
    d.add(f'<path d="{ridge(top + [(900, 1320), (880, 1520), (960, 1700), (1000, 1940)], H)}" fill="#BDA996"/>')
    d.add('<path d="M860,1240 L900,1320 L880,1520 L960,1700 L1000,1940 L1100,1940 L1100,1700 L1040,1560 L1000,1400 L940,1300 Z" fill="#9E8C7E"/>')
    grass = [(-40, 1040), (160, 1010), (380, 1030), (600, 1080), (760, 1150), (860, 1240), (820, 1300), (700, 1280), (500, 1330), (200, 1300), (-40, 1320)]
    d.add(f'<path d="{smooth_path(grass, closed=True)}" fill="#7DBB6A"/>')
    d.add(f'<path d="{ridge([(-40, 1200), (240, 1240), (520, 1320), (760, 1420), (900, 1560), (940, 1940)], H)}" fill="#6CAA5C"/>')
    d.add(f'<path d="{ridge([(-40, 1480), (300, 1520), (600, 1620), (860, 1800), (900, 1940)], H)}" fill="#5E9C50"/>')
    # surf against the foot of the cliff
    d.add('<path d="M930,1700 q30,-20 60,0 q30,20 60,0 q20,-14 40,-4 M900,1540 q30,-20 60,0 q30,20 60,0" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.85"/>')
    # wind turbines along the ridge, each caught at a different turn
    for tx, ty, h, ang in ((220, 1010, 360, 10), (460, 1040, 280, 50), (650, 1090, 210, 85)):
        d.add(f'<path d="M{tx - h * 0.025},{ty} L{tx - h * 0.012},{ty - h} H{tx + h * 0.012} L{tx + h * 0.025},{ty} Z" fill="#F4F6F8"/>')
        hx, hy = tx, ty - h
        blades = []
        for k in range(3):
            a = math.radians(ang + k * 120)
            L = h * 0.55
            ex, ey = hx + math.cos(a) * L, hy + math.sin(a) * L
            px_, py_ = -math.sin(a) * h * 0.035, math.cos(a) * h * 0.035
            blades.append(f"M{n(hx)},{n(hy)} L{n(hx + px_ + math.cos(a) * L * 0.2)},{n(hy + py_ + math.sin(a) * L * 0.2)} L{n(ex)},{n(ey)} Z")
        d.add(f'<path d="{" ".join(blades)}" fill="#FBFCFD" stroke="#C9D3DC" stroke-width="2" stroke-linejoin="round"/>')
        d.add(f'<circle cx="{n(hx)}" cy="{n(hy)}" r="{n(h * 0.03)}" fill="#C9D3DC"/>')
    # a windsock standing out straight
    wx, wy = 300, 1560
    d.add(f'<path d="M{wx},{wy} V{wy - 320}" stroke="#8794B3" stroke-width="10" stroke-linecap="round"/>')
    for k in range(5):
        x0_ = wx + k * 46
        h0 = 60 - k * 7
        h1 = 60 - (k + 1) * 7
        col = "#F2705B" if k % 2 == 0 else "#FBF7F0"
        d.add(f'<path d="M{x0_},{wy - 316 + (60 - h0) / 2 + k * 4} L{x0_ + 46},{wy - 316 + (60 - h1) / 2 + (k + 1) * 4} V{wy - 316 + (60 + h1) / 2 + (k + 1) * 4} L{x0_},{wy - 316 + (60 + h0) / 2 + k * 4} Z" fill="{col}"/>')
    d.add(f'<ellipse cx="{wx}" cy="{wy - 286}" rx="8" ry="30" fill="#C9503F"/>')
    # grass combed by the wind, and a few leaves in the air
    grass_tufts(d, 162, 18, 0, 1400, 880, 1900, "#4E8A44", h=46, lean=0.8, width=5, opacity=0.8)
    grass_tufts(d, 163, 14, 0, 1100, 800, 1300, "#6AA45A", h=26, lean=0.8, width=4, opacity=0.8)
    r = rng(164)
    for _ in range(8):
        lx_, ly_ = r.uniform(300, 1040), r.uniform(900, 1500)
        d.add(f'<ellipse cx="{n(lx_)}" cy="{n(ly_)}" rx="12" ry="5" fill="#8CC46E" transform="rotate({n(r.uniform(-40, 40))} {n(lx_)} {n(ly_)})"/>')
    # a stone marker on the point
    d.add('<path d="M560,1500 L580,1380 Q600,1350 620,1380 L640,1500 Z" fill="#D6CFC4"/><path d="M600,1370 L620,1380 L640,1500 H600 Z" fill="#BDB4A6"/>'
          '<ellipse cx="600" cy="1502" rx="60" ry="10" fill="#3C6E3A" opacity="0.4"/>')
    d.save("bg_windcape")


def tomato_plant(d, x, base, s, r):
    """A staked tomato plant with a few red and one or two green fruits; (x, base) is its foot."""
    h = 150 * s
    d.add(f'<path d="M{n(x)},{n(base)} V{n(base - h * 1.1)}" stroke="#B08A5E" stroke-width="{n(6 * s)}" stroke-linecap="round"/>')
    leaves = []
    for k in range(5):
        lx = x + r.uniform(-28, 28) * s
        ly = base - h * (0.2 + k * 0.18)
        leaves.append(f'<ellipse cx="{n(lx)}" cy="{n(ly)}" rx="{n(r.uniform(26, 36) * s)}" ry="{n(r.uniform(18, 24) * s)}" '
                      f'transform="rotate({r.randint(-30, 30)} {n(lx)} {n(ly)})"/>')
    d.add(f'<g fill="{r.choice(["#4E8A44", "#5A9648", "#477F3E"])}">' + "".join(leaves) + "</g>")
    for k in range(r.randint(3, 5)):
        fx = x + r.uniform(-26, 26) * s
        fy = base - h * r.uniform(0.25, 0.85)
        col = "#E2513F" if r.random() < 0.8 else "#9BC45A"
        d.add(f'<circle cx="{n(fx)}" cy="{n(fy)}" r="{n(12 * s)}" fill="{col}"/>'
              f'<circle cx="{n(fx - 4 * s)}" cy="{n(fy - 4 * s)}" r="{n(3.5 * s)}" fill="#FFFFFF" opacity="0.45"/>')


def farm():
    """Morning on the back hill: 大順's tomato field in staked rows down the slope, a tool shed,
    baskets of picked tomatoes, the sea and the island below."""
    d = Doc(W, H)
    hz = 700
    sky(d, [(0, "#7DB6E0"), (0.7, "#CFE6EE"), (1, "#F3EBD6")], 0, hz)
    sun(d, 250, 330, 70, "#FFF6D8", "#FFF0C0", halo_r=300, halo_op=0.6)
    cloud(d, 520, 300, 330, "#FFFFFF", 0.95, seed=201)
    cloud(d, -60, 520, 260, "#FFFFFF", 0.85, seed=202)
    birds(d, 203, 3, 600, 420, 820, 500, "#54627E", 12, 3, 0.6)
    far_island(d, 640, hz + 2, 0.36, "#5E93A0", beacon="#F2705B", rocket_col="#F4F6F2")
    sea(d, hz, [(0, "#9ED7D6"), (1, "#3FA7B0")], 900)
    ripples(d, 204, 30, 0, hz + 10, W, 900, "#FFFFFF", 0.3, 2.5)
    # the slope falls to the sea: far fields, then the field itself in terraces
    hill(d, [(-40, 860), (200, 830), (420, 850), (700, 900), (900, 880), (1120, 860)], "#A9C27A")
    for k, x in enumerate((60, 130, 880, 960)):
        tree_round(d, x, 860 + k * 6, 90, "#7E9E52", "#6A5440")
    rows = [(980, "#9DB862", 0.42), (1110, "#93AE58", 0.55), (1260, "#86A24E", 0.7), (1440, "#7A9646", 0.88), (1660, "#6E8A3E", 1.08)]
    r = rng(205)
    for i, (y, col, s) in enumerate(rows):
        # each terrace falls a little to the east; its furrow and its plants follow the same line
        def row_y(x, y=y):
            return y - 40 + 50 * x / W

        hill(d, [(-40, row_y(-40) - 60 * s), (540, row_y(540) - 80 * s), (1120, row_y(1120) - 60 * s)], col)
        d.add(f'<path d="M-40,{n(row_y(-40))} L1120,{n(row_y(1120))}" stroke="#B8664A" stroke-width="{n(26 * s)}" '
              f'stroke-linecap="round" opacity="0.9"/>')
        count = int(7 + 3 / s)
        for k in range(count):
            x = -20 + (k + 0.5) * (W + 40) / count + r.uniform(-10, 10)
            tomato_plant(d, x, row_y(x) + 4 * s, s, r)
    # a tool shed at the left, with a watering can and a hat on a post
    sx, sy = 40, 1200
    d.add(f'<rect x="{sx}" y="{sy - 200}" width="230" height="200" fill="#C9A27A"/>'
          f'<path d="M{sx - 20},{sy - 196} L{sx + 115},{sy - 270} L{sx + 250},{sy - 196} Z" fill="#5E6F8C"/>'
          f'<path d="{" ".join(f"M{sx + k * 22},{sy - 196 - (115 - abs(k * 22 - 115)) * 0.64} V{sy - 196}" for k in range(1, 11))}" stroke="#4E5E7A" stroke-width="3"/>'
          f'<rect x="{sx + 80}" y="{sy - 150}" width="74" height="150" fill="#8A5E4C"/><circle cx="{sx + 140}" cy="{sy - 76}" r="5" fill="#F6C35B"/>'
          f'<rect x="{sx + 180}" y="{sy - 160}" width="36" height="40" fill="#E8F2F0"/>')
    d.add(f'<path d="M{sx + 260},{sy} h60 l-8,-56 h-44 Z" fill="#1F9E9A"/><path d="M{sx + 320},{sy - 40} l46,-30" stroke="#1F9E9A" stroke-width="9" stroke-linecap="round"/>'
          f'<path d="M{sx + 276},{sy - 56} q14,-30 30,0" fill="none" stroke="#1F9E9A" stroke-width="6"/>')
    # near the viewer: baskets of tomatoes on the grass, and a straw hat hung on a stake
    near = d.linear([(0, "#6E8A3E", 0), (1, "#4E6E34", 0.7)], 0, 1600, 0, H, units="userSpaceOnUse")
    d.add(f'<rect x="0" y="1600" width="{W}" height="{H - 1600}" fill="{near}"/>')
    for bx, by, bw in ((640, 1850, 220), (880, 1800, 170)):
        d.add(f'<ellipse cx="{bx}" cy="{by + 6}" rx="{bw * 0.62}" ry="18" fill="#1B2440" opacity="0.2"/>')
        fr = rng(bx)
        for k in range(int(bw / 18)):
            fx = bx - bw * 0.4 + fr.uniform(0, bw * 0.8)
            fy = by - bw * 0.42 + fr.uniform(-14, 8)
            d.add(f'<circle cx="{n(fx)}" cy="{n(fy)}" r="{n(bw * 0.09)}" fill="{fr.choice(["#E2513F", "#D8463A", "#EE6A4E"])}"/>')
        d.add(f'<path d="M{bx - bw / 2},{by - bw * 0.4} H{bx + bw / 2} L{bx + bw * 0.4},{by} H{bx - bw * 0.4} Z" fill="#C98B4E"/>'
              f'<path d="M{bx - bw * 0.46},{by - bw * 0.26} H{bx + bw * 0.46} M{bx - bw * 0.43},{by - bw * 0.12} H{bx + bw * 0.43}" stroke="#A86E3A" stroke-width="5"/>')
    px = 180
    d.add(f'<path d="M{px},1900 V1560" stroke="#A07A50" stroke-width="14" stroke-linecap="round"/>'
          f'<ellipse cx="{px}" cy="1566" rx="96" ry="22" fill="#EBCB7E"/><path d="M{px - 50},1566 Q{px},1490 {px + 50},1566 Z" fill="#F2D890"/>'
          f'<path d="M{px - 48},1556 Q{px},1540 {px + 48},1556" fill="none" stroke="#F2705B" stroke-width="9"/>')
    grass_tufts(d, 206, 40, 0, 1640, W, 1920, "#4E7036", h=40, lean=0.1, width=5)
    glow(d, 250, 330, 900, "#FFF4D8", 0.12)
    d.save("bg_farm")


PLACES = {
    "bg_park": park,
    "bg_park_dusk": lambda: park("dusk"),
    "bg_cafe": cafe,
    "bg_cafe_dusk": lambda: cafe("dusk"),
    "bg_farm": farm,
    "bg_library": library,
    "bg_beach": beach,
    "bg_woods": woods,
    "bg_harbour": harbour,
    "bg_busstop": bus_stop,
    "bg_busstop_night": lambda: bus_stop(night=True),
    "bg_01": general_shop,
    "bg_01_night": lambda: general_shop(night=True),
    "bg_02": cafeteria,
    "bg_windcape": wind_cape,
}


if __name__ == "__main__":
    names = sys.argv[1:] or list(PLACES)
    for name in names:
        PLACES[name]()
