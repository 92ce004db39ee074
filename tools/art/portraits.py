"""Writes the townspeople's portraits: a head-and-shoulders bust on a soft backdrop, 400 x 400.

The head sits inside the inscribed circle, so the UI may show a portrait round or square.
Every face is built from the same parts (head, ears, eyes, brows, nose, mouth) and each person
adds hair, clothes and one or two things of their own. Run: python3 tools/art/portraits.py
"""

import sys

from svg import Doc, mix, n

INK = "#2A2430"
HX, HY = 200, 178  # centre of the face


class Face:
    def __init__(self, skin, w=148, h=178, hx=HX, hy=HY):
        self.skin, self.w, self.h, self.hx, self.hy = skin, w, h, hx, hy
        self.shade = mix(skin, "#8A4B3A", 0.28)
        self.blush = mix(skin, "#F2705B", 0.45)

    def outline(self):
        hx, hy, w, h = self.hx, self.hy, self.w, self.h
        return (f"M{n(hx - w / 2)},{n(hy - h * 0.12)} "
                f"C{n(hx - w / 2)},{n(hy - h * 0.62)} {n(hx + w / 2)},{n(hy - h * 0.62)} {n(hx + w / 2)},{n(hy - h * 0.12)} "
                f"C{n(hx + w / 2)},{n(hy + h * 0.24)} {n(hx + w * 0.26)},{n(hy + h * 0.5)} {n(hx)},{n(hy + h * 0.5)} "
                f"C{n(hx - w * 0.26)},{n(hy + h * 0.5)} {n(hx - w / 2)},{n(hy + h * 0.24)} {n(hx - w / 2)},{n(hy - h * 0.12)} Z")


def backdrop(d, c1, c2):
    g = d.radial([(0, c1), (1, c2)], cx=0.5, cy=0.42, r=0.7)
    d.add(f'<rect width="400" height="400" fill="{g}"/>')
    d.add(f'<circle cx="200" cy="190" r="150" fill="#FFFFFF" opacity="0.22"/>')


def neck_and_shoulders(d, f, top, shirt, width=170, neck_w=58, shoulder_y=318):
    """The neck, then a torso filled with the base garment; clothes are drawn over it."""
    hx = f.hx
    d.add(f'<path d="M{hx - neck_w / 2},{f.hy + 40} V{shoulder_y + 10} H{hx + neck_w / 2} V{f.hy + 40} Z" fill="{f.skin}"/>')
    d.add(f'<path d="M{hx - neck_w / 2},{f.hy + 70} Q{hx},{f.hy + 110} {hx + neck_w / 2},{f.hy + 70} V{f.hy + 40} H{hx - neck_w / 2} Z" fill="{f.shade}" opacity="0.55"/>')
    d.add(f'<path d="M{hx - width},410 C{hx - width},{shoulder_y + 10} {hx - width * 0.7},{shoulder_y - 18} {hx - neck_w / 2 - 6},{shoulder_y - 22} '
          f'Q{hx},{shoulder_y + 14} {hx + neck_w / 2 + 6},{shoulder_y - 22} '
          f'C{hx + width * 0.7},{shoulder_y - 18} {hx + width},{shoulder_y + 10} {hx + width},410 Z" fill="{top}"/>')
    if shirt:
        d.add(f'<path d="M{hx - neck_w / 2 - 6},{shoulder_y - 22} Q{hx},{shoulder_y + 14} {hx + neck_w / 2 + 6},{shoulder_y - 22} '
              f'L{hx + 20},{shoulder_y + 40} L{hx},{shoulder_y + 60} L{hx - 20},{shoulder_y + 40} Z" fill="{shirt}"/>')


def head(d, f, ear=True):
    if ear:
        for s in (-1, 1):
            ex = f.hx + s * (f.w / 2 - 2)
            d.add(f'<ellipse cx="{n(ex)}" cy="{n(f.hy + 8)}" rx="14" ry="21" fill="{f.skin}"/>')
            d.add(f'<ellipse cx="{n(ex + s * 2)}" cy="{n(f.hy + 8)}" rx="6" ry="11" fill="{f.shade}" opacity="0.5"/>')
    d.add(f'<path d="{f.outline()}" fill="{f.skin}"/>')
    # a soft shade down the far side of the face, lit from the upper left
    cid = d.clip(f'<path d="{f.outline()}"/>')
    d.add(f'<path clip-path="{cid}" d="M{n(f.hx + f.w * 0.36)},{n(f.hy - f.h * 0.6)} C{n(f.hx + f.w * 0.5)},{n(f.hy - f.h * 0.1)} '
          f'{n(f.hx + f.w * 0.36)},{n(f.hy + f.h * 0.36)} {n(f.hx - f.w * 0.1)},{n(f.hy + f.h * 0.6)} H{n(f.hx + f.w)} V{n(f.hy - f.h)} Z" '
          f'fill="{f.shade}" opacity="0.22"/>')


def eyes(d, f, kind="open", dy=6, gap=33, color=INK, lids=False):
    for s in (-1, 1):
        x, y = f.hx + s * gap, f.hy + dy
        if kind == "open":
            d.add(f'<ellipse cx="{x}" cy="{y}" rx="7.5" ry="9.5" fill="{color}"/>')
            d.add(f'<circle cx="{x + 2.5}" cy="{y - 3.5}" r="2.8" fill="#FFFFFF"/>')
            if lids:
                d.add(f'<path d="M{x - 11},{y - 8} Q{x},{y - 16} {x + 11},{y - 8}" fill="none" stroke="{color}" stroke-width="3.5" stroke-linecap="round"/>')
        elif kind == "smile":
            d.add(f'<path d="M{x - 11},{y + 3} Q{x},{y - 10} {x + 11},{y + 3}" fill="none" stroke="{color}" stroke-width="5" stroke-linecap="round"/>')
        elif kind == "soft":
            # a relaxed half-closed eye: a lid line over a small pupil
            d.add(f'<ellipse cx="{x}" cy="{y + 2}" rx="7" ry="7" fill="{color}"/>')
            d.add(f'<path d="M{x - 12},{y - 2} Q{x},{y - 10} {x + 12},{y - 2} V{y - 12} H{x - 12} Z" fill="{f.skin}"/>')
            d.add(f'<path d="M{x - 12},{y - 2} Q{x},{y - 10} {x + 12},{y - 2}" fill="none" stroke="{color}" stroke-width="3.5" stroke-linecap="round"/>')
            d.add(f'<circle cx="{x + 2}" cy="{y}" r="2.2" fill="#FFFFFF"/>')


def brows(d, f, color, dy=-18, gap=33, tilt=0, width=5, length=24, arch=5):
    for s in (-1, 1):
        x, y = f.hx + s * gap, f.hy + dy
        x0, x1 = x - length / 2, x + length / 2
        y0 = y + (tilt if s < 0 else -tilt) * 0 + (s * tilt)
        y1 = y - s * tilt
        d.add(f'<path d="M{n(x0)},{n(y0 if s < 0 else y1)} Q{n(x)},{n(y - arch)} {n(x1)},{n(y1 if s < 0 else y0)}" fill="none" '
              f'stroke="{color}" stroke-width="{width}" stroke-linecap="round"/>')


def nose(d, f, dy=32):
    x, y = f.hx, f.hy + dy
    d.add(f'<path d="M{x - 2},{y - 14} Q{x + 8},{y} {x - 4},{y + 4}" fill="none" stroke="{f.shade}" stroke-width="4" stroke-linecap="round"/>')


def mouth(d, f, kind="smile", dy=56, width=34):
    x, y = f.hx, f.hy + dy
    if kind == "smile":
        d.add(f'<path d="M{x - width / 2},{y - 4} Q{x},{y + 14} {x + width / 2},{y - 4}" fill="none" stroke="{INK}" stroke-width="4.5" stroke-linecap="round"/>')
    elif kind == "open":
        d.add(f'<path d="M{x - width / 2},{y - 6} Q{x},{y - 2} {x + width / 2},{y - 6} Q{x + width / 2 - 2},{y + 20} {x},{y + 20} '
              f'Q{x - width / 2 + 2},{y + 20} {x - width / 2},{y - 6} Z" fill="#7A2E35"/>')
        d.add(f'<path d="M{x - width / 2 + 4},{y - 5} Q{x},{y - 1} {x + width / 2 - 4},{y - 5} L{x + width / 2 - 6},{y + 2} Q{x},{y + 5} {x - width / 2 + 6},{y + 2} Z" fill="#FFFFFF"/>')
        d.add(f'<path d="M{x - 9},{y + 16} Q{x},{y + 8} {x + 9},{y + 16} Q{x},{y + 20} {x - 9},{y + 16} Z" fill="#E0707A"/>')
    elif kind == "gentle":
        d.add(f'<path d="M{x - width / 2 + 4},{y - 2} Q{x},{y + 8} {x + width / 2 - 4},{y - 2}" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')


def cheeks(d, f, dy=36, gap=50, op=0.45):
    for s in (-1, 1):
        d.add(f'<ellipse cx="{f.hx + s * gap}" cy="{f.hy + dy}" rx="15" ry="9" fill="{f.blush}" opacity="{op}"/>')


def laugh_lines(d, f, gap=33, dy=6, color=None):
    c = color or f.shade
    for s in (-1, 1):
        x = f.hx + s * (gap + 15)
        d.add(f'<path d="M{x},{f.hy + dy - 4} l{s * 7},-3 M{x},{f.hy + dy + 2} l{s * 7},3" stroke="{c}" stroke-width="2.5" stroke-linecap="round" opacity="0.8"/>')


# --- the people ---------------------------------------------------------------------------------


def doctor():
    """林醫師: a doctor in her fifties, greying bob, round glasses, white coat, stethoscope."""
    d = Doc(400, 400)
    backdrop(d, "#E3F3F0", "#A9D8D2")
    f = Face("#F1CDB2", w=146, h=176)
    hair, grey = "#57525C", "#B9B4BE"
    # back of the bob
    d.add(f'<path d="M{f.hx - 96},{f.hy + 70} C{f.hx - 112},{f.hy - 40} {f.hx - 70},{f.hy - 112} {f.hx},{f.hy - 112} '
          f'C{f.hx + 70},{f.hy - 112} {f.hx + 112},{f.hy - 40} {f.hx + 96},{f.hy + 70} Q{f.hx},{f.hy + 90} {f.hx - 96},{f.hy + 70} Z" fill="{hair}"/>')
    neck_and_shoulders(d, f, "#FBFAF7", "#2F9C96", width=172)
    # coat lapels and the blouse
    hx = f.hx
    d.add(f'<path d="M{hx - 36},296 L{hx - 6},400 H{hx - 70} L{hx - 110},330 Z" fill="#ECEAE4"/>'
          f'<path d="M{hx + 36},296 L{hx + 6},400 H{hx + 70} L{hx + 110},330 Z" fill="#ECEAE4"/>')
    d.add(f'<path d="M{hx - 36},296 L{hx},360 L{hx + 36},296" fill="none" stroke="#D9D6CE" stroke-width="4"/>')
    # stethoscope
    d.add(f'<path d="M{hx - 44},300 C{hx - 60},350 {hx - 40},380 {hx - 10},384 M{hx + 44},300 C{hx + 66},340 {hx + 70},352 {hx + 70},372" '
          f'fill="none" stroke="#5D6A84" stroke-width="7" stroke-linecap="round"/>')
    d.add(f'<circle cx="{hx + 70}" cy="378" r="13" fill="#A9B3C6" stroke="#5D6A84" stroke-width="5"/>')
    d.add(f'<rect x="{hx - 120}" y="350" width="44" height="26" rx="5" fill="#2F9C96"/><rect x="{hx - 114}" y="358" width="30" height="5" rx="2" fill="#FFFFFF"/>')
    head(d, f)
    # front of the bob: a side parting sweeping to her right, with a grey streak
    d.add(f'<path d="M{hx - 78},{f.hy + 40} C{hx - 84},{f.hy - 40} {hx - 50},{f.hy - 100} {hx + 4},{f.hy - 102} '
          f'C{hx + 60},{f.hy - 104} {hx + 88},{f.hy - 50} {hx + 80},{f.hy + 30} '
          f'C{hx + 70},{f.hy - 20} {hx + 40},{f.hy - 58} {hx - 6},{f.hy - 62} '
          f'C{hx - 30},{f.hy - 40} {hx - 60},{f.hy - 30} {hx - 66},{f.hy + 4} Z" fill="{hair}"/>')
    d.add(f'<path d="M{hx - 30},{f.hy - 92} C{hx + 10},{f.hy - 90} {hx + 50},{f.hy - 70} {hx + 66},{f.hy - 30}" fill="none" stroke="{grey}" stroke-width="7" stroke-linecap="round" opacity="0.9"/>')
    d.add(f'<path d="M{hx - 10},{f.hy - 98} C{hx + 30},{f.hy - 94} {hx + 62},{f.hy - 62} {hx + 74},{f.hy - 14}" fill="none" stroke="{grey}" stroke-width="4" stroke-linecap="round" opacity="0.7"/>')
    d.add(f'<path d="M{hx - 86},{f.hy + 10} C{hx - 92},{f.hy + 30} {hx - 90},{f.hy + 50} {hx - 84},{f.hy + 64}" fill="none" stroke="{grey}" stroke-width="4" stroke-linecap="round" opacity="0.6"/>')
    eyes(d, f, "soft")
    brows(d, f, "#5A535E", dy=-20, width=4.5, arch=4)
    laugh_lines(d, f)
    nose(d, f)
    mouth(d, f, "smile", width=32)
    cheeks(d, f, op=0.35)
    # glasses
    for s in (-1, 1):
        d.add(f'<rect x="{hx + s * 33 - 21}" y="{f.hy - 10}" width="42" height="34" rx="14" fill="#FFFFFF" fill-opacity="0.12" stroke="#8A5A46" stroke-width="4"/>')
    d.add(f'<path d="M{hx - 12},{f.hy + 2} Q{hx},{f.hy - 4} {hx + 12},{f.hy + 2} M{hx - 54},{f.hy + 2} L{hx - 72},{f.hy} M{hx + 54},{f.hy + 2} L{hx + 72},{f.hy}" fill="none" stroke="#8A5A46" stroke-width="4" stroke-linecap="round"/>')
    d.save("npc_doctor")


def shopkeeper():
    """The grocer: a round-faced man in his forties, striped shirt, coral apron, pencil behind the ear."""
    d = Doc(400, 400)
    backdrop(d, "#FFF3D9", "#F4CF8A")
    f = Face("#E9BC96", w=156, h=176)
    hx = f.hx
    neck_and_shoulders(d, f, "#DDE8F2", None, width=176, neck_w=64)
    # shirt stripes
    cid = d.clip(f'<path d="M{hx - 176},410 C{hx - 176},328 {hx - 123},300 {hx - 38},296 Q{hx},332 {hx + 38},296 C{hx + 123},300 {hx + 176},328 {hx + 176},410 Z"/>')
    stripes = " ".join(f"M{x},280 V410" for x in range(20, 400, 26))
    d.add(f'<path clip-path="{cid}" d="{stripes}" stroke="#8FB0D0" stroke-width="8"/>')
    d.add(f'<path d="M{hx - 38},296 L{hx - 8},336 L{hx - 30},350 L{hx - 56},306 Z M{hx + 38},296 L{hx + 8},336 L{hx + 30},350 L{hx + 56},306 Z" fill="#F4F7FA"/>')
    # apron bib and straps
    d.add(f'<path d="M{hx - 70},410 V350 Q{hx - 70},336 {hx - 56},336 H{hx + 56} Q{hx + 70},336 {hx + 70},350 V410 Z" fill="#F2705B"/>')
    d.add(f'<path d="M{hx - 62},338 L{hx - 84},300 M{hx + 62},338 L{hx + 84},300" stroke="#F2705B" stroke-width="14" stroke-linecap="round"/>')
    d.add(f'<rect x="{hx - 30}" y="362" width="60" height="30" rx="6" fill="#D85C48"/>')
    d.add(f'<path d="M{hx - 12},362 V346" stroke="#F6C35B" stroke-width="6" stroke-linecap="round"/>')
    head(d, f)
    hair = "#2C2420"
    d.add(f'<path d="M{hx - 76},{f.hy - 6} C{hx - 84},{f.hy - 80} {hx - 40},{f.hy - 104} {hx + 6},{f.hy - 102} '
          f'C{hx + 60},{f.hy - 100} {hx + 86},{f.hy - 70} {hx + 78},{f.hy - 6} '
          f'C{hx + 70},{f.hy - 40} {hx + 54},{f.hy - 56} {hx + 20},{f.hy - 60} '
          f'Q{hx - 10},{f.hy - 74} {hx - 28},{f.hy - 56} Q{hx - 56},{f.hy - 50} {hx - 76},{f.hy - 6} Z" fill="{hair}"/>')
    d.add(f'<path d="M{hx - 77},{f.hy - 10} V{f.hy + 14} M{hx + 77},{f.hy - 10} V{f.hy + 14}" stroke="{hair}" stroke-width="9" stroke-linecap="round"/>')
    d.add(f'<path d="M{hx - 46},{f.hy - 80} Q{hx - 10},{f.hy - 98} {hx + 30},{f.hy - 90}" fill="none" stroke="#4E423C" stroke-width="6" stroke-linecap="round"/>')
    # a pencil tucked behind his right ear
    px, py = hx + 80, f.hy - 8
    d.add(f'<g transform="rotate(-62 {px} {py})"><rect x="{px - 30}" y="{py - 5}" width="58" height="10" rx="3" fill="#F6C35B"/>'
          f'<path d="M{px + 28},{py - 5} l12,5 l-12,5 Z" fill="#E8C9A0"/><path d="M{px + 36},{py - 1.6} l4,1.6 l-4,1.6 Z" fill="#3A3550"/>'
          f'<rect x="{px - 38}" y="{py - 5}" width="10" height="10" rx="3" fill="#F29AA0"/></g>')
    d.add(f'<ellipse cx="{hx + 76}" cy="{f.hy + 10}" rx="13" ry="19" fill="{f.skin}"/>'
          f'<ellipse cx="{hx + 78}" cy="{f.hy + 10}" rx="5" ry="10" fill="{f.shade}" opacity="0.5"/>')
    eyes(d, f, "open", gap=34)
    brows(d, f, hair, dy=-20, gap=34, width=7, length=28, arch=6)
    nose(d, f)
    mouth(d, f, "open", width=40)
    cheeks(d, f, op=0.4)
    d.save("npc_shopkeeper")


def cook():
    """The cafeteria cook: a cheerful woman with a dotted headscarf and a white jacket."""
    d = Doc(400, 400)
    backdrop(d, "#FFEDE2", "#F5B99C")
    f = Face("#C98E68", w=148, h=174)
    hx = f.hx
    hair = "#3A2620"
    d.add(f'<path d="M{hx - 80},{f.hy + 50} C{hx - 96},{f.hy - 10} {hx - 84},{f.hy - 70} {hx},{f.hy - 80} C{hx + 84},{f.hy - 70} {hx + 96},{f.hy - 10} {hx + 80},{f.hy + 50} Z" fill="{hair}"/>')
    neck_and_shoulders(d, f, "#FBF7F0", None, width=170)
    d.add(f'<path d="M{hx - 40},298 Q{hx},330 {hx + 40},298 L{hx + 60},312 Q{hx},360 {hx - 60},312 Z" fill="#F6C35B"/>')
    d.add(f'<path d="M{hx + 4},330 L{hx + 24},360 L{hx + 8},368 Z M{hx - 4},330 L{hx - 24},362 L{hx - 8},368 Z" fill="#E9AE3E"/>')
    d.add(f'<path d="M{hx - 6},368 V410" stroke="#E6E0D4" stroke-width="4"/>')
    for k in range(2):
        for s in (-1, 1):
            d.add(f'<circle cx="{hx + s * 34 + 8}" cy="{364 + k * 30}" r="6" fill="#C9C0B0"/>')
    head(d, f)
    # the headscarf over the crown, knotted at the top right
    scarf = "#F2705B"
    d.add(f'<path d="M{hx - 78},{f.hy - 8} C{hx - 86},{f.hy - 88} {hx - 40},{f.hy - 112} {hx},{f.hy - 112} C{hx + 50},{f.hy - 112} {hx + 90},{f.hy - 86} {hx + 78},{f.hy - 8} '
          f'C{hx + 64},{f.hy - 44} {hx + 30},{f.hy - 58} {hx},{f.hy - 58} C{hx - 30},{f.hy - 58} {hx - 64},{f.hy - 44} {hx - 78},{f.hy - 8} Z" fill="{scarf}"/>')
    cid = d.clip(f'<path d="M{hx - 78},{f.hy - 8} C{hx - 86},{f.hy - 88} {hx - 40},{f.hy - 112} {hx},{f.hy - 112} C{hx + 50},{f.hy - 112} {hx + 90},{f.hy - 86} {hx + 78},{f.hy - 8} '
                 f'C{hx + 64},{f.hy - 44} {hx + 30},{f.hy - 58} {hx},{f.hy - 58} C{hx - 30},{f.hy - 58} {hx - 64},{f.hy - 44} {hx - 78},{f.hy - 8} Z"/>')
    dots = "".join(f'<circle cx="{x}" cy="{y}" r="5"/>' for y in range(50, 180, 22) for x in range(110 + (y // 22 % 2) * 11, 300, 22))
    d.add(f'<g clip-path="{cid}" fill="#FFFFFF" opacity="0.85">{dots}</g>')
    d.add(f'<path d="M{hx + 52},{f.hy - 96} q30,-30 44,-6 q-10,20 -40,14 Z M{hx + 56},{f.hy - 92} q34,-4 40,22 q-24,6 -42,-16 Z" fill="{scarf}"/>')
    d.add(f'<circle cx="{hx + 56}" cy="{f.hy - 92}" r="10" fill="#D85C48"/>')
    d.add(f'<path d="M{hx - 34},{f.hy - 58} q-18,10 -30,34 M{hx + 30},{f.hy - 58} q16,10 24,26" fill="none" stroke="{hair}" stroke-width="8" stroke-linecap="round"/>')
    eyes(d, f, "smile", gap=33)
    brows(d, f, hair, dy=-24, width=5.5, arch=6)
    nose(d, f)
    mouth(d, f, "open", width=38)
    cheeks(d, f, op=0.5)
    d.save("npc_cook")


def fisher():
    """The fisher: a weathered man with a knit cap, stubble and a yellow oilskin."""
    d = Doc(400, 400)
    backdrop(d, "#E4EFF8", "#9FC3DE")
    f = Face("#B97C58", w=150, h=178)
    hx = f.hx
    neck_and_shoulders(d, f, "#F6C35B", None, width=178, neck_w=62)
    # turtleneck under a high oilskin collar
    d.add(f'<path d="M{hx - 40},{f.hy + 84} H{hx + 40} V306 Q{hx},320 {hx - 40},306 Z" fill="#8C93A6"/>')
    d.add(f'<path d="M{hx - 40},{f.hy + 96} H{hx + 40} M{hx - 40},{f.hy + 108} H{hx + 40}" stroke="#7A8196" stroke-width="4"/>')
    d.add(f'<path d="M{hx - 44},290 L{hx - 80},340 L{hx - 34},360 L{hx - 6},330 Z M{hx + 44},290 L{hx + 80},340 L{hx + 34},360 L{hx + 6},330 Z" fill="#E9B443"/>')
    d.add(f'<path d="M{hx},330 V410" stroke="#D59E30" stroke-width="6"/>')
    for k in range(2):
        d.add(f'<rect x="{hx + 14}" y="{360 + k * 26}" width="16" height="8" rx="3" fill="#1B2440"/>')
    head(d, f)
    # stubble along the jaw
    jaw = (f"M{hx - 70},{f.hy + 24} C{hx - 60},{f.hy + 70} {hx - 30},{f.hy + 89} {hx},{f.hy + 89} "
           f"C{hx + 30},{f.hy + 89} {hx + 60},{f.hy + 70} {hx + 70},{f.hy + 24} "
           f"C{hx + 50},{f.hy + 50} {hx + 30},{f.hy + 40} {hx},{f.hy + 42} C{hx - 30},{f.hy + 40} {hx - 50},{f.hy + 50} {hx - 70},{f.hy + 24} Z")
    d.add(f'<path d="{jaw}" fill="#5A3A2C" opacity="0.22"/>')
    # knit cap with a folded brim
    cap = "#2E3F66"
    cap_d = (f"M{hx - 82},{f.hy - 30} C{hx - 84},{f.hy - 110} {hx - 40},{f.hy - 128} {hx},{f.hy - 128} "
             f"C{hx + 40},{f.hy - 128} {hx + 84},{f.hy - 110} {hx + 82},{f.hy - 30} Z")
    d.add(f'<path d="{cap_d}" fill="{cap}"/>')
    ribs = " ".join(f"M{x},{f.hy - 130} Q{x + (x - hx) * 0.1},{f.hy - 70} {x + (x - hx) * 0.06},{f.hy - 40}" for x in range(hx - 64, hx + 65, 16))
    cap_clip = d.clip('<path d="' + cap_d + '"/>')
    d.add(f'<path clip-path="{cap_clip}" d="{ribs}" fill="none" stroke="#3D5082" stroke-width="4"/>')
    d.add(f'<path clip-path="{cap_clip}" d="M{hx - 50},{f.hy - 100} Q{hx - 20},{f.hy - 122} {hx + 20},{f.hy - 118}" fill="none" stroke="#4A5E92" stroke-width="8" stroke-linecap="round"/>')
    d.add(f'<rect x="{hx - 88}" y="{f.hy - 52}" width="176" height="38" rx="16" fill="#3A4E7E"/>')
    d.add(f'<path d="{" ".join(f"M{x},{f.hy - 48} V{f.hy - 18}" for x in range(hx - 78, hx + 80, 12))}" stroke="#2E3F66" stroke-width="4"/>')
    eyes(d, f, "open", gap=33, dy=10)
    laugh_lines(d, f, dy=10, color="#7C4C34")
    brows(d, f, "#3A2A22", dy=-12, width=7, length=28, arch=3)
    nose(d, f, dy=34)
    mouth(d, f, "smile", dy=58, width=36)
    d.save("npc_fisher")


def postmaster():
    """The postmaster: a woman in uniform cap and jacket, hair in a low ponytail."""
    d = Doc(400, 400)
    backdrop(d, "#EEF5EA", "#B9D6B4")
    f = Face("#F3D2B8", w=144, h=174)
    hx = f.hx
    hair = "#2F2A2E"
    # ponytail behind the shoulder
    d.add(f'<path d="M{hx + 56},{f.hy + 20} C{hx + 100},{f.hy + 50} {hx + 104},{f.hy + 120} {hx + 84},{f.hy + 150} C{hx + 78},{f.hy + 110} {hx + 60},{f.hy + 80} {hx + 40},{f.hy + 60} Z" fill="{hair}"/>')
    d.add(f'<path d="M{hx - 76},{f.hy + 30} C{hx - 90},{f.hy - 40} {hx - 60},{f.hy - 96} {hx},{f.hy - 96} C{hx + 60},{f.hy - 96} {hx + 90},{f.hy - 40} {hx + 76},{f.hy + 30} Z" fill="{hair}"/>')
    neck_and_shoulders(d, f, "#5E8C6E", "#FBF7F0", width=170)
    # jacket collar with coral piping and a neck scarf
    d.add(f'<path d="M{hx - 40},296 L{hx - 18},352 L{hx - 70},330 L{hx - 96},306 Z M{hx + 40},296 L{hx + 18},352 L{hx + 70},330 L{hx + 96},306 Z" fill="#4E7A5E" stroke="#F2705B" stroke-width="4" stroke-linejoin="round"/>')
    d.add(f'<path d="M{hx - 18},312 Q{hx},326 {hx + 18},312 L{hx + 10},340 L{hx},352 L{hx - 10},340 Z" fill="#F2705B"/>')
    d.add(f'<rect x="{hx + 70}" y="352" width="40" height="30" rx="5" fill="#F6C35B"/>'
          f'<path d="M{hx + 74},356 L{hx + 90},368 L{hx + 106},356" fill="none" stroke="#4E7A5E" stroke-width="3.5" stroke-linejoin="round"/>')
    d.add(f'<circle cx="{hx}" cy="374" r="6" fill="#F6C35B"/><circle cx="{hx}" cy="398" r="6" fill="#F6C35B"/>')
    head(d, f)
    d.add(f'<path d="M{hx - 72},{f.hy - 4} C{hx - 72},{f.hy - 40} {hx - 40},{f.hy - 60} {hx},{f.hy - 60} C{hx + 40},{f.hy - 60} {hx + 72},{f.hy - 40} {hx + 72},{f.hy - 4} '
          f'C{hx + 56},{f.hy - 30} {hx + 30},{f.hy - 40} {hx - 6},{f.hy - 42} C{hx - 36},{f.hy - 38} {hx - 60},{f.hy - 26} {hx - 72},{f.hy - 4} Z" fill="{hair}"/>')
    # uniform cap: crown, coral band, peak and an envelope badge
    d.add(f'<path d="M{hx - 86},{f.hy - 62} C{hx - 96},{f.hy - 120} {hx - 40},{f.hy - 136} {hx + 6},{f.hy - 134} C{hx + 60},{f.hy - 132} {hx + 104},{f.hy - 116} {hx + 88},{f.hy - 62} Z" fill="#5E8C6E"/>')
    d.add(f'<rect x="{hx - 86}" y="{f.hy - 76}" width="174" height="20" fill="#F2705B"/>')
    d.add(f'<path d="M{hx - 90},{f.hy - 56} H{hx + 92} Q{hx + 70},{f.hy - 34} {hx},{f.hy - 36} Q{hx - 70},{f.hy - 34} {hx - 90},{f.hy - 56} Z" fill="#2F4A3A"/>')
    d.add(f'<circle cx="{hx}" cy="{f.hy - 100}" r="18" fill="#F6C35B"/>'
          f'<rect x="{hx - 11}" y="{f.hy - 107}" width="22" height="15" rx="2" fill="#FBF7F0"/>'
          f'<path d="M{hx - 10},{f.hy - 106} L{hx},{f.hy - 99} L{hx + 10},{f.hy - 106}" fill="none" stroke="#5E8C6E" stroke-width="2.5"/>')
    d.add(f'<path d="M{hx - 50},{f.hy - 116} Q{hx - 10},{f.hy - 132} {hx + 40},{f.hy - 124}" fill="none" stroke="#78A287" stroke-width="7" stroke-linecap="round"/>')
    eyes(d, f, "open", gap=32, dy=8, lids=True)
    brows(d, f, hair, dy=-16, gap=32, width=4.5, arch=5)
    nose(d, f, dy=34)
    mouth(d, f, "gentle", dy=58, width=34)
    cheeks(d, f, dy=38, op=0.4)
    d.save("npc_postmaster")


def student():
    """A student in his early twenties: messy hair, a gold hoodie, headphones round his neck."""
    d = Doc(400, 400)
    backdrop(d, "#F0ECFA", "#C3B6E6")
    f = Face("#F0C7A4", w=142, h=172)
    hx = f.hx
    neck_and_shoulders(d, f, "#F6C35B", None, width=168, neck_w=56)
    # hood folded behind the neck, and drawstrings
    d.add(f'<path d="M{hx - 70},300 Q{hx},270 {hx + 70},300 Q{hx + 40},330 {hx},334 Q{hx - 40},330 {hx - 70},300 Z" fill="#E3AE42"/>')
    d.add(f'<path d="M{hx - 16},330 V378 M{hx + 16},330 V372" stroke="#FBF7F0" stroke-width="5" stroke-linecap="round"/>')
    # headphones resting round the neck
    d.add(f'<path d="M{hx - 56},292 Q{hx},330 {hx + 56},292" fill="none" stroke="#2A3352" stroke-width="9" stroke-linecap="round"/>')
    for s in (-1, 1):
        d.add(f'<rect x="{hx + s * 60 - 16}" y="276" width="32" height="40" rx="12" fill="#1F9E9A" transform="rotate({s * -20} {hx + s * 60} 296)"/>')
    head(d, f)
    hair = "#3B2B26"
    d.add(f'<path d="M{hx - 76},{f.hy + 4} C{hx - 96},{f.hy - 60} {hx - 60},{f.hy - 112} {hx - 4},{f.hy - 110} C{hx + 60},{f.hy - 116} {hx + 96},{f.hy - 70} {hx + 76},{f.hy + 4} '
          f'L{hx + 68},{f.hy - 30} L{hx + 52},{f.hy - 22} L{hx + 40},{f.hy - 50} L{hx + 18},{f.hy - 36} L{hx + 2},{f.hy - 62} L{hx - 18},{f.hy - 40} '
          f'L{hx - 40},{f.hy - 54} L{hx - 52},{f.hy - 26} L{hx - 68},{f.hy - 30} Z" fill="{hair}" stroke="{hair}" stroke-width="6" stroke-linejoin="round"/>')
    d.add(f'<path d="M{hx + 4},{f.hy - 110} q4,-24 26,-22" fill="none" stroke="{hair}" stroke-width="10" stroke-linecap="round"/>')
    d.add(f'<path d="M{hx - 50},{f.hy - 84} Q{hx - 20},{f.hy - 104} {hx + 20},{f.hy - 100}" fill="none" stroke="#5A463E" stroke-width="6" stroke-linecap="round"/>')
    eyes(d, f, "open", gap=32, dy=8)
    brows(d, f, hair, dy=-18, gap=32, width=5.5, arch=6)
    nose(d, f, dy=32)
    mouth(d, f, "open", dy=54, width=36)
    cheeks(d, f, op=0.45)
    d.save("npc_student")


def oldman():
    """An old man of the town: bald crown, white hair and moustache, smiling eyes, a cardigan."""
    d = Doc(400, 400)
    backdrop(d, "#F3E6D2", "#C9B08C")
    f = Face("#EBC2A0", w=150, h=176)
    hx = f.hx
    neck_and_shoulders(d, f, "#9A6E52", "#EDE7DC", width=172, neck_w=60)
    d.add(f'<path d="M{hx - 36},296 L{hx - 4},356 L{hx - 26},366 L{hx - 56},306 Z M{hx + 36},296 L{hx + 4},356 L{hx + 26},366 L{hx + 56},306 Z" fill="#FBF7F0"/>')
    d.add(f'<path d="M{hx - 20},356 L{hx},410 L{hx + 20},356" fill="#6F8AB0"/>')
    d.add(f'<path d="M{hx - 60},318 L{hx - 22},410 M{hx + 60},318 L{hx + 22},410" stroke="#82583F" stroke-width="8"/>')
    for k in range(2):
        d.add(f'<circle cx="{hx + 32}" cy="{370 + k * 26}" r="6" fill="#E6D3B8"/>')
    d.add(f'<path d="{" ".join(f"M{x},330 v70" for x in (70, 90, 310, 330))}" stroke="#8A6048" stroke-width="4" opacity="0.6"/>')
    white = "#F1EEEA"
    # white hair round the sides and back, sitting behind the ears; bald on top with a shine
    for s in (-1, 1):
        d.add(f'<path d="M{hx + s * 60},{f.hy + 44} C{hx + s * 90},{f.hy + 48} {hx + s * 104},{f.hy + 20} {hx + s * 96},{f.hy - 6} '
              f'C{hx + s * 106},{f.hy - 30} {hx + s * 90},{f.hy - 62} {hx + s * 60},{f.hy - 70} '
              f'C{hx + s * 66},{f.hy - 30} {hx + s * 62},{f.hy} {hx + s * 58},{f.hy + 30} Z" fill="{white}"/>')
        d.add(f'<path d="M{hx + s * 84},{f.hy - 40} q{s * 10},16 {s * 6},30 M{hx + s * 90},{f.hy + 6} q{s * 6},14 {s * -2},26" fill="none" stroke="#D6D0C8" stroke-width="3" stroke-linecap="round"/>')
    head(d, f)
    d.add(f'<path d="M{hx - 34},{f.hy - 84} Q{hx - 10},{f.hy - 96} {hx + 16},{f.hy - 90}" fill="none" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.6"/>')
    d.add(f'<path d="M{hx - 30},{f.hy - 50} Q{hx},{f.hy - 56} {hx + 30},{f.hy - 50} M{hx - 22},{f.hy - 40} Q{hx},{f.hy - 44} {hx + 22},{f.hy - 40}" fill="none" stroke="{f.shade}" stroke-width="3" stroke-linecap="round" opacity="0.7"/>')
    eyes(d, f, "smile", gap=33, dy=8)
    laugh_lines(d, f, dy=8)
    # bushy white brows and moustache
    for s in (-1, 1):
        d.add(f'<path d="M{hx + s * 18},{f.hy - 14} Q{hx + s * 34},{f.hy - 28} {hx + s * 54},{f.hy - 12} Q{hx + s * 36},{f.hy - 18} {hx + s * 18},{f.hy - 8} Z" fill="{white}"/>')
    nose(d, f, dy=34)
    d.add(f'<path d="M{hx},{f.hy + 44} C{hx - 14},{f.hy + 38} {hx - 38},{f.hy + 40} {hx - 44},{f.hy + 60} C{hx - 30},{f.hy + 54} {hx - 12},{f.hy + 56} {hx},{f.hy + 50} '
          f'C{hx + 12},{f.hy + 56} {hx + 30},{f.hy + 54} {hx + 44},{f.hy + 60} C{hx + 38},{f.hy + 40} {hx + 14},{f.hy + 38} {hx},{f.hy + 44} Z" fill="{white}"/>')
    d.add(f'<path d="M{hx - 14},{f.hy + 66} Q{hx},{f.hy + 74} {hx + 14},{f.hy + 66}" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
    cheeks(d, f, dy=34, gap=52, op=0.5)
    d.save("npc_oldman")


PEOPLE = {
    "doctor": doctor,
    "shopkeeper": shopkeeper,
    "cook": cook,
    "fisher": fisher,
    "postmaster": postmaster,
    "student": student,
    "oldman": oldman,
}

if __name__ == "__main__":
    for name in sys.argv[1:] or list(PEOPLE):
        PEOPLE[name]()
