"""Writes the main backgrounds: the title night, the home-screen day, the coast at dusk and the
visiting room, by day and at night. Run: python3 tools/art/backgrounds.py
"""

import math

from scenery import (H, W, birds, cloud, glow, hill, island, meteor, moon, reflection, ripples, sea,
                     sky, stars, sun)
from svg import Doc, n, rng

HORIZON = 1240


def star_path(x, y, r):
    """A five-pointed star centred on (x, y), its points r from the middle."""
    pts = []
    for k in range(10):
        a = math.pi / 2 + k * math.pi / 5
        rr = r if k % 2 == 0 else r * 0.45
        pts.append(f"{n(x + rr * math.cos(a))},{n(y - rr * math.sin(a))}")
    return "M" + " L".join(pts) + " Z"


def title_night():
    d = Doc(W, H)
    sky(d, [(0, "#0C1230"), (0.3, "#141C45"), (0.5, "#25295E"), (0.6, "#4A3F7C"),
            (0.68, "#8A6A9E"), (0.7, "#D98E86"), (0.722, "#F2A07E"), (1, "#F2A07E")], 0, 1720)
    # calm upper third: only small dim stars there; the denser field sits below the title
    stars(d, 11, 70, 0, 0, W, 640)
    stars(d, 12, 150, 0, 620, W, 1150, keep_out=[(300, 1010, 150)])
    meteor(d, 1000, 150, 610, 420, bend=-40, width=3.2)
    glow(d, 300, 1010, 420, "#9A78C0", 0.4)
    moon(d, 300, 1010, 64, halo="#D2A8D8", halo_r=220, halo_op=0.5)
    # far headland on the left, and a fainter ridge behind it
    hill(d, [(-40, 1190), (120, 1168), (260, 1178), (420, 1204), (560, 1226), (700, 1240)],
         "#5A4C86", opacity=0.8)
    hill(d, [(-40, 1148), (60, 1120), (170, 1108), (300, 1130), (420, 1170), (520, 1196),
             (640, 1230), (700, 1240)], "#2C2D64")
    sea(d, HORIZON, [(0, "#6B5A94"), (0.12, "#4C4A86"), (0.55, "#2F3066"), (1, "#151A3E")])
    d.add(f'<rect x="0" y="{HORIZON}" width="{W}" height="3" fill="#F6B890" opacity="0.55"/>')
    ripples(d, 3, 90, 0, HORIZON + 20, W, H, "#9FA4D8", 0.22, 3)
    reflection(d, 5, 300, HORIZON + 18, 1880, "#E8DAF0", w0=50, w1=200, spread0=12, spread1=80,
               gap=16, opacity=0.75, thick=4)
    glow(d, 300, HORIZON + 40, 220, "#B896D8", 0.22, squash=0.35)
    # a second, darker islet in front on the left gives the sea some depth
    d.add('<path d="M-20,1606 C10,1566 60,1548 110,1556 C150,1562 176,1586 196,1606 Z" fill="#151B40"/>')
    d.add('<g stroke="#8A8CC6" stroke-width="3" stroke-linecap="round" opacity="0.35">'
          '<line x1="20" y1="1622" x2="150" y2="1622"/><line x1="50" y1="1638" x2="120" y2="1638"/></g>')
    # a few lit windows on the far headland
    for x, y in ((118, 1150), (150, 1158), (176, 1146), (408, 1196)):
        glow(d, x, y, 16, "#F6C35B", 0.5)
        d.add(f'<rect x="{x - 3}" y="{y - 3}" width="6" height="6" fill="#F6C35B"/>')
    island(d, "#11173A", "#2A3470", "#FBF7F0", "#CFC8E2", "#2B3468", "#E0725E", "#F6C35B",
           lit_glow="#F6C35B", rim="#3A4488")
    # the island's glow on the water and the waterline
    reflection(d, 9, 900, 1478, 1640, "#F6C35B", w0=40, w1=120, spread0=60, spread1=110, gap=22,
               opacity=0.35, thick=4)
    # a small boat with a lantern on the sea
    d.add('<path d="M520,1500 H600 L588,1516 H532 Z" fill="#101636"/>'
          '<path d="M560,1500 V1462" stroke="#101636" stroke-width="4"/>')
    glow(d, 566, 1470, 30, "#F6C35B", 0.6)
    d.add('<circle cx="566" cy="1470" r="5" fill="#F6C35B"/>')
    d.add('<g stroke="#F6C35B" stroke-width="3" stroke-linecap="round" opacity="0.45">'
          '<line x1="548" y1="1530" x2="586" y2="1530"/><line x1="556" y1="1546" x2="578" y2="1546"/></g>')
    # darken the foot of the screen so that the tap prompt reads
    bottom = d.linear([(0, "#0C1230", 0), (1, "#0C1230", 0.7)], 0, 1560, 0, H, units="userSpaceOnUse")
    d.add(f'<rect x="0" y="1560" width="{W}" height="{H - 1560}" fill="{bottom}"/>')
    d.save("bg_title_night")


def sailboat(d, x, y, s, hull, sail, sail2=None):
    d.add(f'<path d="M{n(x - 30 * s)},{n(y)} H{n(x + 34 * s)} L{n(x + 24 * s)},{n(y + 10 * s)} H{n(x - 22 * s)} Z" fill="{hull}"/>')
    d.add(f'<path d="M{n(x)},{n(y - 4 * s)} V{n(y - 62 * s)} L{n(x + 30 * s)},{n(y - 6 * s)} Z" fill="{sail}"/>')
    d.add(f'<path d="M{n(x - 4 * s)},{n(y - 6 * s)} V{n(y - 50 * s)} L{n(x - 26 * s)},{n(y - 6 * s)} Z" fill="{sail2 or sail}"/>')


def home_day():
    d = Doc(W, H)
    hz = 920
    sky(d, [(0, "#5E9DCF"), (0.28, "#8CC3E6"), (0.62, "#CDE7EE"), (0.9, "#F6EBCF"), (1, "#F9EDCC")], 0, hz)
    sun(d, 330, 650, 66, "#FFF4D2", "#FFF0C4", halo_r=300, halo_op=0.7)
    cloud(d, 40, 470, 420, "#FFFFFF", 0.95, bumps=[(0.3, 0.2), (0.52, 0.27), (0.74, 0.17)], seed=1)
    cloud(d, 470, 668, 220, "#FFFFFF", 0.8, bumps=[(0.3, 0.2), (0.55, 0.26), (0.78, 0.16)], seed=2)
    cloud(d, 760, 300, 260, "#FFFFFF", 0.7, bumps=[(0.28, 0.18), (0.55, 0.25), (0.8, 0.15)], seed=3)
    birds(d, 4, 3, 560, 380, 700, 460, "#4F7F9F", 12, 3, 0.7)
    hill(d, [(-40, 822), (80, 790), (200, 772), (330, 790), (460, 840), (560, 880), (680, 915), (720, hz)],
         "#8EBCBE")
    hill(d, [(-40, 880), (120, 868), (260, 880), (380, 905), (460, hz)], "#76AAAE")
    sea(d, hz, [(0, "#A6E0DC"), (0.18, "#7DD0D0"), (0.5, "#45AFBC"), (0.8, "#2390A6"), (1, "#1B7590")])
    d.add(f'<rect x="0" y="{hz}" width="{W}" height="3" fill="#FFFFFF" opacity="0.55"/>')
    ripples(d, 21, 80, 0, hz + 20, W, H, "#FFFFFF", 0.28, 3)
    reflection(d, 22, 330, hz + 16, 1500, "#FFFFFF", w0=50, w1=190, spread0=10, spread1=70, gap=15,
               opacity=0.85, thick=4)
    sailboat(d, 520, 1010, 1.0, "#2F6F73", "#FFFFFF", "#F2705B")
    island(d, "#2F6F73", "#285A5E", "#FBF7F0", "#B9D0D3", "#9CC3C6", "#E0725E", "#FBF7F0",
           transform="translate(0,-320)")
    reflection(d, 23, 880, 1160, 1320, "#1F5E62", w0=60, w1=140, spread0=50, spread1=90, gap=20,
               opacity=0.3, thick=4)
    d.save("bg_home_day")


def coast_dusk():
    d = Doc(W, H)
    hz = 770
    sky(d, [(0, "#EE9468"), (0.35, "#F4AE78"), (0.7, "#F8CF92"), (1, "#FBE2B2")], 0, hz)
    sun(d, 340, 610, 64, "#FFEFC8", "#FFE2A6", halo_r=280, halo_op=0.7)
    cloud(d, 70, 410, 360, "#FFF1DC", 0.95, bumps=[(0.27, 0.19), (0.5, 0.25), (0.74, 0.16)], seed=31)
    cloud(d, 700, 300, 300, "#FFE9D2", 0.9, bumps=[(0.3, 0.18), (0.55, 0.24), (0.8, 0.14)], seed=32)
    cloud(d, 450, 560, 190, "#FFEED8", 0.85, seed=33)
    birds(d, 34, 4, 480, 200, 640, 300, "#B0655A", 12, 3, 0.6)
    hill(d, [(-40, 680), (60, 650), (170, 640), (300, 660), (420, 700), (520, 730), (620, 760), (660, hz)],
         "#C98877")
    hill(d, [(-40, 735), (120, 726), (240, 740), (340, hz)], "#B47568")
    sea(d, hz, [(0, "#F6D3A8"), (0.25, "#EDC7A2"), (0.55, "#B7C7B4"), (1, "#7DB6B4")], 1260)
    d.add(f'<rect x="0" y="{hz}" width="{W}" height="3" fill="#FFF4DC" opacity="0.7"/>')
    ripples(d, 35, 60, 0, hz + 20, W, 1180, "#FFF3DE", 0.35, 3)
    reflection(d, 36, 340, hz + 14, 1060, "#FFF6E4", w0=46, w1=150, spread0=10, spread1=60, gap=15,
               opacity=0.9, thick=4)
    island(d, "#5A4A63", "#4B3D55", "#FBF7F0", "#E3D3CF", "#C77F6E", "#E0725E", "#FBF7F0",
           transform="translate(0,-480)")
    reflection(d, 37, 880, 996, 1120, "#4E4058", w0=60, w1=140, spread0=50, spread1=90, gap=18,
               opacity=0.25, thick=4)
    # the beach: wet sand, foam, dry sand, each a curve that swings down to the right
    def shore(y_left, y_right, sag):
        return (f"M-20,{n(y_left)} C300,{n(y_left - sag)} 700,{n(y_right - sag * 0.4)} 1100,{n(y_right)} "
                f"L1100,{H} L-20,{H} Z")
    d.add(f'<path d="{shore(1150, 1250, 40)}" fill="#9FCBC6" opacity="0.7"/>')
    d.add(f'<path d="{shore(1168, 1268, 44)}" fill="#FFFFFF" opacity="0.9"/>')
    d.add(f'<path d="{shore(1182, 1282, 46)}" fill="#E3BE8C"/>')
    sand = d.linear([(0, "#F0CE9A"), (1, "#E9C08A")], 0, 1200, 0, H, units="userSpaceOnUse")
    d.add(f'<path d="{shore(1204, 1304, 50)}" fill="{sand}"/>')
    # a few shells and pebbles, away from where the text window sits
    for x, y, r in ((140, 1330, 7), (170, 1342, 5), (880, 1380, 6), (940, 1362, 4), (620, 1310, 5)):
        d.add(f'<ellipse cx="{x}" cy="{y}" rx="{r * 1.6}" ry="{r}" fill="#D9AE78"/>')
    d.add('<path d="M760,1346 q14,-22 28,0 z" fill="#F7E2C4"/><path d="M774,1346 v-14" stroke="#D9AE78" stroke-width="2"/>')
    # soft wind ripples in the sand and a line of footprints walking towards the water
    rip = []
    for i, y in enumerate(range(1420, 1900, 70)):
        x0 = -40 + (i % 3) * 60
        rip.append(f"M{x0},{y} q180,-26 360,0 t360,0 t360,0")
    d.add(f'<path d="{" ".join(rip)}" fill="none" stroke="#DDB27C" stroke-width="4" opacity="0.45"/>')
    import math as _m
    fp = []
    for k in range(9):
        t = k / 8
        x = 120 + 520 * t
        y = 1880 - 560 * t + 60 * _m.sin(t * 3)
        side = 1 if k % 2 else -1
        ang = -48 + 10 * t
        s = 1.0 - 0.45 * t
        fp.append(f'<ellipse cx="{n(x + side * 16 * s)}" cy="{n(y)}" rx="{n(9 * s)}" ry="{n(16 * s)}" '
                  f'transform="rotate({n(ang)} {n(x + side * 16 * s)} {n(y)})"/>')
    d.add('<g fill="#D7A96F" opacity="0.55">' + "".join(fp) + "</g>")
    d.save("bg_coast_dusk")


def visit_room(night=False, rain=False):
    """The visiting window: a lit quarantine room seen through glass from a dim corridor. At night
    the ceiling light is off: a small lamp on the side table, the sea dark outside, and glowing
    stars stuck on the back wall. On a rainy day the round window shows grey cloud and rain."""
    d = Doc(W, H)
    gx0, gy0, gx1, gy1 = 70, 190, 1010, 1440  # the glass
    bx0, by0, bx1, by1 = 210, 330, 870, 1220  # the room's back wall
    # corridor wall on our side
    wall = d.linear([(0, "#34405F"), (1, "#222B47")], 0, 0, 0, H, units="userSpaceOnUse")
    d.add(f'<rect width="{W}" height="{H}" fill="{wall}"/>')
    d.add('<g stroke="#3E4A6C" stroke-width="3" opacity="0.8">'
          '<path d="M0,1720 H1080"/></g>')
    # --- the room behind the glass ---
    room = d.clip(f'<rect x="{gx0}" y="{gy0}" width="{gx1 - gx0}" height="{gy1 - gy0}" rx="36"/>')
    d.add(f'<g clip-path="{room}">')
    back = d.linear([(0, "#EFE6D8"), (0.55, "#F7F0E4"), (1, "#E9DFD0")], 0, by0, 0, by1, units="userSpaceOnUse")
    d.add(f'<rect x="{bx0}" y="{by0}" width="{bx1 - bx0}" height="{by1 - by0}" fill="{back}"/>')
    # ceiling, side walls and floor in perspective
    d.add(f'<path d="M{gx0 - 20},{gy0 - 20} H{gx1 + 20} L{bx1},{by0} H{bx0} Z" fill="#E4DACB"/>')
    lw = d.linear([(0, "#D9CDBB"), (1, "#E8DECF")], gx0, 0, bx0, 0, units="userSpaceOnUse")
    rw = d.linear([(0, "#E8DECF"), (1, "#D4C8B6")], bx1, 0, gx1, 0, units="userSpaceOnUse")
    d.add(f'<path d="M{gx0 - 20},{gy0 - 20} L{bx0},{by0} V{by1} L{gx0 - 20},{gy1 + 40} Z" fill="{lw}"/>')
    d.add(f'<path d="M{gx1 + 20},{gy0 - 20} L{bx1},{by0} V{by1} L{gx1 + 20},{gy1 + 40} Z" fill="{rw}"/>')
    fl = d.linear([(0, "#B9CBC6"), (1, "#9FB6B2")], 0, by1, 0, gy1, units="userSpaceOnUse")
    d.add(f'<path d="M{gx0 - 20},{gy1 + 40} L{bx0},{by1} H{bx1} L{gx1 + 20},{gy1 + 40} Z" fill="{fl}"/>')
    # floor seams converging on the back wall
    seams = []
    for i in range(1, 6):
        t = i / 6
        xb = bx0 + (bx1 - bx0) * t
        xf = gx0 - 20 + (gx1 - gx0 + 40) * t
        seams.append(f"M{n(xb)},{by1} L{n(xf + (xf - xb) * 0.1)},{gy1 + 60}")
    d.add(f'<path d="{" ".join(seams)}" stroke="#A8BDB8" stroke-width="3" opacity="0.7"/>')
    d.add(f'<rect x="{bx0}" y="{by1 - 26}" width="{bx1 - bx0}" height="26" fill="#D2C5B2"/>')
    glow(d, 540, by1 + 90, 360, "#FFF6E0", 0.45, squash=0.3)
    # the corners where walls meet get a little shade, which is what gives the room its depth
    for x0_, x1_ in ((bx0, bx0 + 60), (bx1, bx1 - 60)):
        g_ = d.linear([(0, "#B9AA94", 0.35), (1, "#B9AA94", 0)], x0_, 0, x1_, 0, units="userSpaceOnUse")
        d.add(f'<rect x="{min(x0_, x1_)}" y="{by0}" width="60" height="{by1 - by0}" fill="{g_}"/>')
    # wall panel seams
    d.add(f'<path d="M{bx0 + 220},{by0} V{by1 - 26} M{bx1 - 220},{by0} V{by1 - 26}" stroke="#E3D8C8" stroke-width="4"/>')
    # ceiling light and the glow it throws
    if not night:
        glow(d, 540, 420, 520, "#FFF7E2", 0.85)
    d.add(f'<ellipse cx="540" cy="268" rx="170" ry="26" fill="{"#D8D2C6" if night else "#FFFBF0"}"/>')
    if not night:
        glow(d, 540, 268, 260, "#FFF6DA", 0.7, squash=0.35)
    # round window on the back wall, with the sea outside
    px, py, pr = 330, 560, 86
    d.add(f'<circle cx="{px}" cy="{py}" r="{pr + 16}" fill="#D5CABA"/>')
    port = d.clip(f'<circle cx="{px}" cy="{py}" r="{pr}"/>')
    d.add(f'<g clip-path="{port}">')
    sky_cols, sea_cols = ((("#141C44", "#2E3A70"), ("#1E2C5A", "#0E1533")) if night else
                          (("#8894A2", "#C2C9CE"), ("#8FA3A8", "#5C7479")) if rain else
                          (("#9ED0E8", "#E8F2EC"), ("#6CC3C4", "#2B96A8")))
    d.add(f'<rect x="{px - pr}" y="{py - pr}" width="{2 * pr}" height="{2 * pr}" fill="{d.linear([(0, sky_cols[0]), (1, sky_cols[1])])}"/>')
    d.add(f'<rect x="{px - pr}" y="{py + 18}" width="{2 * pr}" height="{pr}" fill="{d.linear([(0, sea_cols[0]), (1, sea_cols[1])])}"/>')
    d.add(f'<path d="M{px + 6},{py + 18} C{px + 20},{py - 20} {px + 60},{py - 24} {px + pr},{py - 6} V{py + 18} Z" fill="#2F6F73"/>')
    d.add(f'<path d="M{px + 40},{py - 10} V{py - 70} M{px + 52},{py - 10} V{py - 70}" stroke="#285A5E" stroke-width="4"/>')
    d.add(f'<rect x="{px + 22}" y="{py - 56}" width="10" height="46" rx="5" fill="#FBF7F0"/>')
    if night:
        for sx_, sy_ in ((px - 50, py - 50), (px - 10, py - 66), (px + 30, py - 40), (px - 60, py - 10)):
            d.add(f'<circle cx="{sx_}" cy="{sy_}" r="2.5" fill="#FFFFFF"/>')
    elif rain:
        cloud(d, px - 50, py - 50, 110, "#E3E7EA", 0.8, seed=41)
        cloud(d, px + 30, py - 64, 90, "#D6DCE0", 0.8, seed=42)
        r = rng(43)
        streaks = " ".join(f"M{r.uniform(px - pr, px + pr + 20):.0f},{r.uniform(py - pr - 20, py + pr):.0f} l-6,{r.uniform(16, 30):.0f}"
                           for _ in range(40))
        d.add(f'<path d="{streaks}" stroke="#F4F7FA" stroke-width="2.5" stroke-linecap="round" opacity="0.55"/>')
    else:
        cloud(d, px - 70, py - 30, 90, "#FFFFFF", 0.9, seed=41)
    d.add(f'<path d="M{px - pr},{py - 50} L{px - 20},{py - pr - 10} M{px - pr},{py - 10} L{px + 20},{py - pr - 10}" stroke="#FFFFFF" stroke-width="10" opacity="0.35"/>')
    d.add("</g>")
    d.add(f'<circle cx="{px}" cy="{py}" r="{pr}" fill="none" stroke="#BFB3A1" stroke-width="6"/>')
    # a medical monitor on the right of the back wall
    mx, my = 722, 560
    d.add(f'<rect x="{mx - 6}" y="{my - 6}" width="132" height="100" rx="18" fill="#C9BDAA"/>')
    d.add(f'<rect x="{mx}" y="{my}" width="120" height="88" rx="14" fill="#1B2440"/>')
    d.add(f'<path d="M{mx + 12},{my + 50} H{mx + 40} L{mx + 50},{my + 28} L{mx + 62},{my + 68} L{mx + 72},{my + 44} H{mx + 108}" '
          f'fill="none" stroke="#5FD3C8" stroke-width="5" stroke-linejoin="round" stroke-linecap="round"/>')
    d.add(f'<circle cx="{mx + 100}" cy="{my + 18}" r="6" fill="#F6C35B"/>')
    # a door on the right wall, closed, with a green status light
    d.add(f'<path d="M{bx1 + 30},{by0 + 250} L{bx1 + 118},{by0 + 170} V{gy1 - 70} L{bx1 + 30},{by1 - 8} Z" fill="#CFC2AE"/>')
    d.add(f'<path d="M{bx1 + 44},{by0 + 262} L{bx1 + 104},{by0 + 208} V{gy1 - 96} L{bx1 + 44},{by1 - 22} Z" fill="#DCD0BD"/>')
    d.add(f'<rect x="{bx1 + 86}" y="{by0 + 520}" width="10" height="40" rx="5" fill="#9C8F7C"/>')
    d.add(f'<circle cx="{bx1 + 74}" cy="{by0 + 196}" r="8" fill="#3FBF8F"/>')
    # the bed along the left wall: pillow, mattress, pale teal blanket
    d.add('<path d="M70,1080 L210,1040 H330 L300,1140 H70 Z" fill="#F7F3EC"/>')
    d.add('<path d="M70,1140 H300 L330,1040 V1110 L306,1220 H70 Z" fill="#E2D8C8"/>')
    d.add('<path d="M70,1100 C140,1070 230,1064 318,1076 L300,1146 C220,1150 130,1154 70,1160 Z" fill="#8CC9C4"/>')
    d.add('<path d="M70,1160 C130,1154 220,1150 300,1146 L280,1230 H70 Z" fill="#6FB5B0"/>')
    d.add('<rect x="72" y="1000" width="150" height="56" rx="26" fill="#FFFDF8" transform="rotate(-8 150 1028)"/>')
    d.add('<ellipse cx="180" cy="1330" rx="170" ry="26" fill="#7F9995" opacity="0.35"/>')
    d.add('<path d="M86,1230 V1330 M280,1230 V1300" stroke="#B7AA95" stroke-width="10" stroke-linecap="round"/>')
    # a small side table with a sprouting plant (the botanist's habit)
    tx, ty = 742, 1150
    d.add(f'<ellipse cx="{tx + 55}" cy="{ty + 92}" rx="70" ry="12" fill="#7F9995" opacity="0.35"/>')
    d.add(f'<rect x="{tx}" y="{ty}" width="110" height="16" rx="8" fill="#C7B79F"/>')
    d.add(f'<rect x="{tx + 12}" y="{ty + 16}" width="86" height="70" rx="6" fill="#D8CAB4"/>')
    d.add(f'<path d="M{tx + 34},{ty} L{tx + 38},{ty - 40} H{tx + 72} L{tx + 76},{ty} Z" fill="#F2705B"/>')
    d.add(f'<path d="M{tx + 55},{ty - 40} C{tx + 52},{ty - 70} {tx + 40},{ty - 88} {tx + 26},{ty - 96} '
          f'M{tx + 55},{ty - 50} C{tx + 60},{ty - 80} {tx + 78},{ty - 96} {tx + 92},{ty - 100}" fill="none" stroke="#3C8F5A" stroke-width="5" stroke-linecap="round"/>')
    for lx, ly, rot in ((tx + 26, ty - 96, -30), (tx + 92, ty - 100, 30), (tx + 44, ty - 74, -60), (tx + 70, ty - 82, 50)):
        d.add(f'<ellipse cx="{lx}" cy="{ly}" rx="16" ry="8" fill="#4FAE6E" transform="rotate({rot} {lx} {ly})"/>')
    if night:
        # the room dark but for a lamp by the table and the stars on the wall
        d.add(f'<rect x="{gx0 - 20}" y="{gy0 - 20}" width="{gx1 - gx0 + 40}" height="{gy1 - gy0 + 60}" fill="#0E1533" opacity="0.72"/>')
        glow(d, tx + 20, ty - 60, 300, "#FFD98A", 0.45)
        d.add(f'<path d="M{tx - 10},{ty} V{ty - 70}" stroke="#3A3060" stroke-width="6"/>'
              f'<path d="M{tx - 34},{ty - 64} H{tx + 14} L{tx + 2},{ty - 100} H{tx - 22} Z" fill="#FFE3A0"/>')
        glow(d, tx - 10, ty - 80, 80, "#FFE3A0", 0.6)
        r = rng(42)
        for _ in range(26):
            sx_, sy_ = r.uniform(bx0 + 30, bx1 - 30), r.uniform(by0 + 40, by0 + 520)
            if (sx_ - px) ** 2 + (sy_ - py) ** 2 < (pr + 40) ** 2 or (mx - 20 < sx_ < mx + 140 and my - 20 < sy_ < my + 110):
                continue
            glow(d, sx_, sy_, 18, "#C8F5C8", 0.6)
            d.add(f'<path d="{star_path(sx_, sy_, r.uniform(7, 12))}" fill="#DFFFD8"/>')
    d.add("</g>")
    # --- the glass ---
    tint = d.linear([(0, "#BFD8E6", 0.18), (0.5, "#BFD8E6", 0.05), (1, "#9CB8CC", 0.2)], 0, gy0, 0, gy1, units="userSpaceOnUse")
    d.add(f'<rect x="{gx0}" y="{gy0}" width="{gx1 - gx0}" height="{gy1 - gy0}" rx="36" fill="{tint}"/>')
    d.add(f'<g clip-path="{room}" fill="#FFFFFF">'
          f'<path d="M{gx0},{gy0 + 300} L{gx0 + 300},{gy0} H{gx0 + 380} L{gx0},{gy0 + 380} Z" opacity="0.16"/>'
          f'<path d="M{gx0},{gy0 + 430} L{gx0 + 430},{gy0} H{gx0 + 456} L{gx0},{gy0 + 456} Z" opacity="0.12"/>'
          f'<path d="M{gx1},{gy1 - 330} L{gx1 - 330},{gy1} H{gx1 - 390} L{gx1},{gy1 - 390} Z" opacity="0.1"/></g>')
    # the frame, with a soft shadow of its own
    sh = d.shadow(18, 0, 10, 0.45, "#0A0F24")
    d.add(f'<rect x="{gx0 - 6}" y="{gy0 - 6}" width="{gx1 - gx0 + 12}" height="{gy1 - gy0 + 12}" rx="40" '
          f'fill="none" stroke="#C9D0DC" stroke-width="28" filter="{sh}"/>')
    d.add(f'<rect x="{gx0 - 20}" y="{gy0 - 20}" width="{gx1 - gx0 + 40}" height="{gy1 - gy0 + 40}" rx="52" '
          f'fill="none" stroke="#E3E8EF" stroke-width="4" opacity="0.8"/>')
    d.add(f'<rect x="{gx0 + 8}" y="{gy0 + 8}" width="{gx1 - gx0 - 16}" height="{gy1 - gy0 - 16}" rx="30" '
          f'fill="none" stroke="#9AA3B5" stroke-width="3" opacity="0.6"/>')
    # --- the sill on our side ---
    sy = gy1 + 10
    d.add(f'<path d="M20,{sy + 70} L60,{sy} H1020 L1060,{sy + 70} Z" fill="#EDE5D7" filter="{d.shadow(14, 0, 14, 0.5, "#0A0F24")}"/>')
    d.add(f'<rect x="20" y="{sy + 70}" width="1040" height="40" fill="#CFC4B2"/>')
    d.add(f'<rect x="20" y="{sy + 110}" width="1040" height="10" fill="#141B33" opacity="0.4"/>')
    # an intercom on the sill: speaker grille and a teal talk button
    ix, iy = 470, sy + 6
    d.add(f'<path d="M{ix},{iy + 56} L{ix + 10},{iy + 6} H{ix + 130} L{ix + 140},{iy + 56} Z" fill="#3A4566"/>')
    dots = "".join(f'<circle cx="{ix + 34 + 14 * c}" cy="{iy + 22 + 14 * r_}" r="3.5"/>' for r_ in range(2) for c in range(4))
    d.add(f'<g fill="#8794B3">{dots}</g>')
    d.add(f'<circle cx="{ix + 108}" cy="{iy + 32}" r="11" fill="#1F9E9A"/>')
    glow(d, ix + 108, iy + 32, 26, "#5FD3C8", 0.5)
    # a folded paper note and a small cup left by the visitor
    d.add(f'<path d="M180,{sy + 50} L210,{sy + 14} H300 L290,{sy + 50} Z" fill="#FBF7F0"/>'
          f'<path d="M210,{sy + 14} L246,{sy + 40} L300,{sy + 14}" fill="none" stroke="#D9CFBE" stroke-width="3"/>')
    d.add(f'<path d="M818,{sy - 40} H872 L866,{sy + 44} Q845,{sy + 52} 824,{sy + 44} Z" fill="#F6C35B"/>'
          f'<path d="M872,{sy - 20} q24,4 22,22 q-2,16 -26,18" fill="none" stroke="#F6C35B" stroke-width="7"/>'
          f'<ellipse cx="845" cy="{sy - 40}" rx="27" ry="7" fill="#E0A94A"/>')
    d.add(f'<path d="M832,{sy - 60} q-8,-16 4,-30 M852,{sy - 62} q-8,-16 4,-30" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.5"/>')
    # light spilling from the room onto the wall below, a dado rail, and a lamp over the window
    glow(d, 540, sy + 130, 620, "#FFF0D0", 0.05 if night else 0.16, squash=0.45)
    d.add(f'<rect x="0" y="1700" width="{W}" height="10" fill="#3C486A"/>'
          f'<rect x="0" y="1710" width="{W}" height="4" fill="#1A2139" opacity="0.6"/>')
    d.add('<rect x="470" y="96" width="140" height="48" rx="24" fill="#2A3452"/>')
    glow(d, 540, 120, 60, "#5FD3C8", 0.45)
    d.add('<circle cx="540" cy="120" r="11" fill="#5FD3C8"/>')
    d.save("bg_visit_room_night" if night else "bg_visit_room_rain" if rain else "bg_visit_room")


if __name__ == "__main__":
    title_night()
    home_day()
    coast_dusk()
    visit_room(night=True)
    visit_room()
    visit_room(rain=True)
