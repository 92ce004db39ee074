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


if __name__ == "__main__":
    title_night()
