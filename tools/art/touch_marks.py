"""Writes the marker that answers a touch during a visit's touch interactions.

A ring is the tap; the success look adds a gold burst behind it. Both are pale on purpose, since
they sit over the character's face or hands and must not hide what was touched.
Run: python3 tools/art/touch_marks.py
"""

import math

from svg import Doc, PALETTE

PAPER = PALETTE["paper"]
TEAL = PALETTE["teal"]
GOLD = PALETTE["gold"]


def ring():
    d = Doc(200, 200)
    glow = d.radial([(0.55, TEAL, 0), (0.78, TEAL, 0.45), (1, TEAL, 0)])
    d.add(f'<circle cx="100" cy="100" r="98" fill="{glow}"/>')
    d.add(f'<circle cx="100" cy="100" r="72" fill="none" stroke="{PAPER}" stroke-width="10"/>')
    d.add(f'<circle cx="100" cy="100" r="18" fill="{PAPER}" fill-opacity="0.85"/>')
    d.save("T_Visit_touch_ring")


def spark():
    d = Doc(320, 320)
    warm = d.radial([(0, GOLD, 0.7), (1, GOLD, 0)])
    d.add(f'<circle cx="160" cy="160" r="158" fill="{warm}"/>')
    # Eight rays, long and short in turn, each a slim lozenge from the ring outwards.
    for i in range(8):
        a = math.radians(i * 45 - 90)
        inner, outer = 92, (150 if i % 2 == 0 else 124)
        w = 9 if i % 2 == 0 else 6
        x0, y0 = 160 + inner * math.cos(a), 160 + inner * math.sin(a)
        x1, y1 = 160 + outer * math.cos(a), 160 + outer * math.sin(a)
        mx, my = (x0 + x1) / 2, (y0 + y1) / 2
        px, py = -math.sin(a) * w, math.cos(a) * w
        d.add(f'<path d="M{x0:.1f},{y0:.1f} L{mx + px:.1f},{my + py:.1f} L{x1:.1f},{y1:.1f} '
              f'L{mx - px:.1f},{my - py:.1f} Z" fill="{GOLD}"/>')
    d.save("T_Visit_touch_spark")


def make_all():
    ring()
    spark()


if __name__ == "__main__":
    make_all()
