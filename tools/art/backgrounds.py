"""Writes the four main backgrounds: the title night, the home-screen day, the coast at dusk and
the visiting room. Run: python3 tools/art/backgrounds.py
"""

from scenery import (H, W, cloud, glow, hill, island, meteor, moon, reflection, ripples, sea, sky,
                     stars, sun, wave_band, birds)
from svg import Doc, mix, n, smooth_path

HORIZON = 1240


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


if __name__ == "__main__":
    title_night()
    home_day()
    coast_dusk()
