"""Writes the townspeople's portraits: a head-and-shoulders bust on a transparent ground, shown
above the text window, whose top edge hides where the shoulders are cut.

Each person has three faces: 00 plain, 01 happy, 02 troubled. The picture ids are "ID_npc0_" +
the person's number in two digits + the face's; the number also picks the person's name colour.
Every face is built from the same parts (head, ears, eyes, brows, nose, mouth) and each person
adds hair, clothes and one or two things of their own. Run: python3 tools/art/portraits.py
"""

import sys

from svg import Doc, mix, n

SIZE = 640  # pixels; the drawing itself is in a 400 x 400 box
PLAIN, HAPPY, TROUBLED = 0, 1, 2
EXPRESSIONS = (PLAIN, HAPPY, TROUBLED)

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


def brows(d, f, color, dy=-18, gap=33, lift=0, width=5, length=24, arch=5):
    """Both brows; lift raises their inner ends (a worried face) and lowers the outer ones."""
    for s in (-1, 1):
        x, y = f.hx + s * gap, f.hy + dy
        inner, outer = x - s * length / 2, x + s * length / 2
        d.add(f'<path d="M{n(outer)},{n(y + lift * 0.35)} Q{n(x)},{n(y - arch - lift * 0.4)} {n(inner)},{n(y - lift)}" '
              f'fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round"/>')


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
    elif kind == "wavy":
        # an unsure mouth, pulled a little to one side
        d.add(f'<path d="M{x - width / 2 + 6},{y + 2} Q{x - width / 4},{y - 5} {x},{y + 1} Q{x + width / 4},{y + 7} {x + width / 2 - 6},{y - 1}" '
              f'fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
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


def sweat(d, f, s=1):
    x, y = f.hx + s * (f.w / 2 - 10), f.hy - 40
    d.add(f'<path d="M{x},{y} q-9,16 0,20 q9,-4 0,-20 Z" fill="#BFE6F2" stroke="#7FB8CC" stroke-width="2"/>')


def features(d, f, x, gap=33, eye_dy=6, lids=False, plain_eyes="open", brow=INK, brow_dy=-18, brow_w=5,
             brow_len=24, arch=5, nose_dy=32, mouth_dy=56, mouth_w=34, plain_mouth="gentle", blush=0.4,
             blush_dy=36, lines=False, line_col=None):
    """Eyes, brows, nose, mouth and cheeks for one of the three expressions."""
    if x == HAPPY:
        eyes(d, f, "smile", gap=gap, dy=eye_dy)
        brows(d, f, brow, dy=brow_dy - 4, gap=gap, width=brow_w, length=brow_len, arch=arch + 2)
        mouth(d, f, "open", dy=mouth_dy, width=mouth_w + 2)
        blush = max(blush, 0.3) + 0.15
    elif x == TROUBLED:
        eyes(d, f, "open", gap=gap, dy=eye_dy + 2, lids=lids)
        brows(d, f, brow, dy=brow_dy - 2, gap=gap, lift=9, width=brow_w, length=brow_len, arch=1)
        mouth(d, f, "wavy", dy=mouth_dy, width=mouth_w)
        blush *= 0.5
    else:
        eyes(d, f, plain_eyes, gap=gap, dy=eye_dy, lids=lids)
        brows(d, f, brow, dy=brow_dy, gap=gap, width=brow_w, length=brow_len, arch=arch)
        mouth(d, f, plain_mouth, dy=mouth_dy, width=mouth_w)
    if lines:
        laugh_lines(d, f, gap=gap, dy=eye_dy, color=line_col)
    nose(d, f, dy=nose_dy)
    if blush:
        cheeks(d, f, dy=blush_dy, op=round(blush, 2))
    if x == TROUBLED:
        sweat(d, f)


# --- the people ---------------------------------------------------------------------------------


def doctor(x):
    """林醫師: a doctor in her fifties, greying bob, round glasses, white coat, stethoscope."""
    d = Doc(SIZE, SIZE, 400, 400)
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
    features(d, f, x, plain_eyes="soft", brow="#5A535E", brow_dy=-20, brow_w=4.5, arch=4, mouth_w=32,
             blush=0.35, lines=True)
    # glasses
    for s in (-1, 1):
        d.add(f'<rect x="{hx + s * 33 - 21}" y="{f.hy - 10}" width="42" height="34" rx="14" fill="#FFFFFF" fill-opacity="0.12" stroke="#8A5A46" stroke-width="4"/>')
    d.add(f'<path d="M{hx - 12},{f.hy + 2} Q{hx},{f.hy - 4} {hx + 12},{f.hy + 2} M{hx - 54},{f.hy + 2} L{hx - 72},{f.hy} M{hx + 54},{f.hy + 2} L{hx + 72},{f.hy}" fill="none" stroke="#8A5A46" stroke-width="4" stroke-linecap="round"/>')
    return d


def shopkeeper(x):
    """The grocer: a round-faced man in his forties, striped shirt, coral apron, pencil behind the ear."""
    d = Doc(SIZE, SIZE, 400, 400)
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
    features(d, f, x, gap=34, brow=hair, brow_dy=-20, brow_w=7, brow_len=28, arch=6, mouth_w=40,
             plain_mouth="smile", blush=0.4)
    return d


def cook(x):
    """The cafeteria cook: a cheerful woman with a dotted headscarf and a white jacket."""
    d = Doc(SIZE, SIZE, 400, 400)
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
    features(d, f, x, brow=hair, brow_dy=-24, brow_w=5.5, arch=6, mouth_w=38, plain_mouth="smile",
             blush=0.5)
    return d


def fisher(x):
    """The fisher: a weathered man with a knit cap, stubble and a yellow oilskin."""
    d = Doc(SIZE, SIZE, 400, 400)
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
    features(d, f, x, eye_dy=10, brow="#3A2A22", brow_dy=-12, brow_w=7, brow_len=28, arch=3,
             nose_dy=34, mouth_dy=58, mouth_w=36, plain_mouth="gentle", blush=0, lines=True,
             line_col="#7C4C34")
    return d


def postmaster(x):
    """The postmaster: a woman in uniform cap and jacket, hair in a low ponytail."""
    d = Doc(SIZE, SIZE, 400, 400)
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
    features(d, f, x, gap=32, eye_dy=8, lids=True, brow=hair, brow_dy=-16, brow_w=4.5, arch=5,
             nose_dy=34, mouth_dy=58, mouth_w=34, blush=0.4, blush_dy=38)
    return d


def student(x):
    """A student in his early twenties: messy hair, a gold hoodie, headphones round his neck."""
    d = Doc(SIZE, SIZE, 400, 400)
    f = Face("#F0C7A4", w=138, h=186)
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
    features(d, f, x, gap=32, eye_dy=8, brow=hair, brow_dy=-18, brow_w=5.5, arch=6, mouth_dy=54,
             mouth_w=36, plain_mouth="smile", blush=0.45)
    return d


def oldman(x):
    """An old man of the town: bald crown, white hair and moustache, smiling eyes, a cardigan."""
    d = Doc(SIZE, SIZE, 400, 400)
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
    eyes(d, f, "open" if x == TROUBLED else "smile", gap=33, dy=8)
    laugh_lines(d, f, dy=8)
    # bushy white brows, raised in the middle when he worries, and the moustache
    lift = 10 if x == TROUBLED else 0
    for s in (-1, 1):
        d.add(f'<path d="M{hx + s * 18},{f.hy - 14 - lift} Q{hx + s * 34},{f.hy - 28 - lift * 0.5} {hx + s * 54},{f.hy - 12} Q{hx + s * 36},{f.hy - 18 - lift * 0.4} {hx + s * 18},{f.hy - 8 - lift} Z" fill="{white}"/>')
    nose(d, f, dy=34)
    d.add(f'<path d="M{hx},{f.hy + 44} C{hx - 14},{f.hy + 38} {hx - 38},{f.hy + 40} {hx - 44},{f.hy + 60} C{hx - 30},{f.hy + 54} {hx - 12},{f.hy + 56} {hx},{f.hy + 50} '
          f'C{hx + 12},{f.hy + 56} {hx + 30},{f.hy + 54} {hx + 44},{f.hy + 60} C{hx + 38},{f.hy + 40} {hx + 14},{f.hy + 38} {hx},{f.hy + 44} Z" fill="{white}"/>')
    if x == HAPPY:
        mouth(d, f, "open", dy=68, width=30)
    elif x == TROUBLED:
        mouth(d, f, "wavy", dy=68, width=30)
    else:
        d.add(f'<path d="M{hx - 14},{f.hy + 66} Q{hx},{f.hy + 74} {hx + 14},{f.hy + 66}" fill="none" stroke="{INK}" stroke-width="4" stroke-linecap="round"/>')
    cheeks(d, f, dy=34, gap=52, op=0.6 if x == HAPPY else 0.45)
    return d


def windtech(x):
    """葉技師: the wind farm's technician in her thirties: a white safety helmet with a teal band,
    short hair tucked under it, an orange high-visibility jacket with reflective stripes, a radio."""
    d = Doc(SIZE, SIZE, 400, 400)
    f = Face("#DDAE8A", w=144, h=172)
    hx = f.hx
    hair = "#2B2226"
    # short hair at the nape, under the helmet
    d.add(f'<path d="M{hx - 78},{f.hy + 36} C{hx - 90},{f.hy - 30} {hx - 70},{f.hy - 80} {hx},{f.hy - 84} C{hx + 70},{f.hy - 80} {hx + 90},{f.hy - 30} {hx + 78},{f.hy + 36} Z" fill="{hair}"/>')
    neck_and_shoulders(d, f, "#F08A3C", None, width=176, neck_w=56)
    # the jacket's high collar, zip and the reflective bands
    d.add(f'<path d="M{hx - 46},288 L{hx - 40},{f.hy + 84} H{hx + 40} L{hx + 46},288 Q{hx},312 {hx - 46},288 Z" fill="#E27830"/>')
    d.add(f'<path d="M{hx},300 V410" stroke="#B85E24" stroke-width="5"/>')
    d.add(f'<path d="M{hx - 176},372 Q{hx - 100},360 {hx - 30},366 M{hx + 30},366 Q{hx + 100},360 {hx + 176},372" fill="none" stroke="#E8EEF2" stroke-width="14"/>')
    d.add(f'<path d="M{hx - 176},372 Q{hx - 100},360 {hx - 30},366 M{hx + 30},366 Q{hx + 100},360 {hx + 176},372" fill="none" stroke="#B9C6CE" stroke-width="3" stroke-dasharray="10 8"/>')
    # a radio clipped to her left shoulder, its aerial up
    d.add(f'<rect x="{hx + 86}" y="302" width="34" height="52" rx="7" fill="#2A3352"/><rect x="{hx + 92}" y="312" width="22" height="12" rx="3" fill="#7FD0CC"/>'
          f'<path d="M{hx + 112},302 V276" stroke="#2A3352" stroke-width="5" stroke-linecap="round"/>')
    head(d, f)
    # a fringe swept to one side, then the helmet
    d.add(f'<path d="M{hx - 70},{f.hy - 10} C{hx - 70},{f.hy - 50} {hx - 30},{f.hy - 62} {hx + 20},{f.hy - 58} C{hx + 10},{f.hy - 40} {hx - 30},{f.hy - 30} {hx - 70},{f.hy - 10} Z" fill="{hair}"/>')
    helmet = (f"M{hx - 86},{f.hy - 44} C{hx - 90},{f.hy - 120} {hx - 40},{f.hy - 140} {hx},{f.hy - 140} "
              f"C{hx + 40},{f.hy - 140} {hx + 90},{f.hy - 120} {hx + 86},{f.hy - 44} Z")
    d.add(f'<path d="{helmet}" fill="#F4F2EC"/>')
    hc = d.clip(f'<path d="{helmet}"/>')
    d.add(f'<rect clip-path="{hc}" x="{hx - 100}" y="{f.hy - 76}" width="200" height="16" fill="#1F9E9A"/>')
    d.add(f'<path clip-path="{hc}" d="M{hx - 14},{f.hy - 140} H{hx + 14} V{f.hy - 44} H{hx - 14} Z" fill="#E4E0D6"/>')
    d.add(f'<path d="M{hx - 96},{f.hy - 46} H{hx + 96} Q{hx + 100},{f.hy - 34} {hx + 88},{f.hy - 32} H{hx - 88} Q{hx - 100},{f.hy - 34} {hx - 96},{f.hy - 46} Z" fill="#DCD8CE"/>')
    d.add(f'<path d="M{hx - 50},{f.hy - 118} Q{hx - 20},{f.hy - 134} {hx + 10},{f.hy - 132}" fill="none" stroke="#FFFFFF" stroke-width="7" stroke-linecap="round"/>')
    # the chin strap
    d.add(f'<path d="M{hx - 72},{f.hy - 34} Q{hx - 70},{f.hy + 40} {hx - 40},{f.hy + 78} M{hx + 72},{f.hy - 34} Q{hx + 70},{f.hy + 40} {hx + 40},{f.hy + 78}" fill="none" stroke="#3A3F55" stroke-width="4" opacity="0.7"/>')
    features(d, f, x, gap=32, eye_dy=8, brow=hair, brow_dy=-16, brow_w=6, brow_len=26, arch=3, mouth_dy=56,
             mouth_w=34, plain_mouth="smile", blush=0.3)
    # a freckle or two from the weather on the cape
    for px, py in ((-44, 30), (-52, 38), (46, 30), (54, 36)):
        d.add(f'<circle cx="{hx + px}" cy="{f.hy + py}" r="2.2" fill="#A4704E" opacity="0.7"/>')
    return d


def driver(x):
    """阿梅: the island's bus driver, fifty: short permed curls going grey at the temples, gold
    earrings, a navy uniform jacket with gold buttons over a pale blue shirt, a bus badge."""
    d = Doc(SIZE, SIZE, 400, 400)
    f = Face("#EDC3A0", w=150, h=174)
    hx = f.hx
    hair, grey = "#3A2C30", "#9A9096"
    curls = [(-70, 40), (-84, 10), (-86, -24), (-76, -58), (-52, -84), (-20, -98), (16, -100), (50, -88), (76, -62),
             (88, -28), (86, 6), (74, 38)]
    for cx, cy in curls:
        d.add(f'<circle cx="{hx + cx}" cy="{f.hy + cy}" r="26" fill="{hair}"/>')
    neck_and_shoulders(d, f, "#2F3D66", "#CFE2F2", width=176, neck_w=58)
    d.add(f'<path d="M{hx - 40},296 L{hx - 16},366 L{hx - 64},344 L{hx - 100},308 Z M{hx + 40},296 L{hx + 16},366 L{hx + 64},344 L{hx + 100},308 Z" fill="#263257"/>')
    d.add(f'<path d="M{hx - 12},318 L{hx},330 L{hx + 12},318 L{hx + 8},372 L{hx},382 L{hx - 8},372 Z" fill="#F2705B"/>')
    for k in range(2):
        d.add(f'<circle cx="{hx - 26}" cy="{380 + k * 22}" r="6" fill="#F6C35B"/><circle cx="{hx + 26}" cy="{380 + k * 22}" r="6" fill="#F6C35B"/>')
    # the badge: a little bus
    bx, by = hx - 120, 346
    d.add(f'<rect x="{bx}" y="{by}" width="48" height="30" rx="6" fill="#F6C35B"/><rect x="{bx + 6}" y="{by + 6}" width="36" height="12" rx="3" fill="#263257"/>'
          f'<circle cx="{bx + 12}" cy="{by + 26}" r="4" fill="#263257"/><circle cx="{bx + 36}" cy="{by + 26}" r="4" fill="#263257"/>')
    head(d, f)
    # the fringe of curls over the forehead, grey at the temples
    for cx, cy, r in ((-50, -62, 24), (-22, -74, 24), (8, -76, 24), (38, -70, 24), (62, -52, 22), (-66, -40, 18)):
        d.add(f'<circle cx="{hx + cx}" cy="{f.hy + cy}" r="{r}" fill="{hair}"/>')
    for s in (-1, 1):
        d.add(f'<path d="M{hx + s * 70},{f.hy - 46} q{s * 14},14 {s * 8},36 M{hx + s * 78},{f.hy - 34} q{s * 8},12 {s * 4},26" '
              f'fill="none" stroke="{grey}" stroke-width="5" stroke-linecap="round"/>')
    d.add(f'<path d="M{hx - 40},{f.hy - 92} q14,-8 26,0 M{hx + 10},{f.hy - 96} q14,-8 26,0" fill="none" stroke="#5A4A50" stroke-width="4" stroke-linecap="round"/>')
    # gold earrings
    for s in (-1, 1):
        d.add(f'<circle cx="{hx + s * 76}" cy="{f.hy + 34}" r="7" fill="none" stroke="#F6C35B" stroke-width="4"/>')
    features(d, f, x, gap=33, eye_dy=8, lids=True, brow=hair, brow_dy=-18, brow_w=5, brow_len=26, arch=6,
             mouth_dy=58, mouth_w=36, plain_mouth="smile", blush=0.45, lines=True)
    return d


# The townspeople by number, which is also the order of their name colours.
PEOPLE = {
    0: shopkeeper,  # 大順
    1: cook,  # 玲姐
    2: doctor,  # 林醫師
    3: fisher,  # 阿山
    4: postmaster,  # 許局長
    5: student,  # 以安
    6: oldman,  # 鐘伯
    7: windtech,  # 葉技師
    8: driver,  # 阿梅
}


def sprite_id(number, expression):
    return f"ID_npc0_{number:02d}{expression:02d}"


def make_all():
    for number, draw in PEOPLE.items():
        for x in EXPRESSIONS:
            draw(x).save(sprite_id(number, x))


if __name__ == "__main__":
    if len(sys.argv) > 1:
        for arg in sys.argv[1:]:
            for x in EXPRESSIONS:
                PEOPLE[int(arg)](x).save(sprite_id(int(arg), x))
    else:
        make_all()
