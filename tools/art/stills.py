"""Writes the stills of the two crew members' weeks, 1080 x 1920: one moment of each week told by
hands, things, the glass and the light, never by a face. Ids and titles are the gallery's
(data/Data/10Gallery/StillTable1_still1 and StillTable2_still2).
Run: python3 tools/art/stills.py
"""

import math

from scenery import H, W, glow, stars
from svg import Doc, mix, n, rng

SKIN = {"zududi": "#D9A27C", "duv": "#EEC3A0"}
STILLS = {}  # sprite id: the function that paints it
SHADE = {}  # sprite id: how dark its edges fall


def still(sprite, shade):
    """Registers a still's painter under its sprite id, with the vignette that closes it."""

    def register(draw):
        STILLS[sprite] = draw
        SHADE[sprite] = shade
        return draw

    return register
SLEEVE = {"zududi": "#2F6F73", "duv": "#3A4E7E"}


def backdrop(d, top, bottom):
    g = d.linear([(0, top), (1, bottom)], 0, 0, 0, H, units="userSpaceOnUse")
    d.add(f'<rect width="{W}" height="{H}" fill="{g}"/>')


def vignette(d, op=0.45):
    g = d.radial([(0, "#101733", 0), (0.65, "#101733", 0.08), (1, "#101733", op)], cx=0.5, cy=0.48, r=0.75)
    d.add(f'<rect width="{W}" height="{H}" fill="{g}"/>')


def capsule(x0, y0, x1, y1, w, col):
    return f'<path d="M{n(x0)},{n(y0)} L{n(x1)},{n(y1)}" stroke="{col}" stroke-width="{n(w)}" stroke-linecap="round"/>'


def hand(d, x, y, s, angle, skin, sleeve, pose="flat", mirror=False):
    """A hand in the local frame: palm centre at the origin, fingers up; drawn twice, a darker
    outline pass under the skin pass, so it has the clean edge of the rest of the game."""
    edge = mix(skin, "#5A2E22", 0.45)
    shade = mix(skin, "#8A4B3A", 0.25)
    parts = []  # (x0, y0, x1, y1, width)
    blobs = []  # (path d)
    if pose == "flat":
        blobs.append("M-70,-40 Q-72,110 -40,120 H40 Q72,110 70,-40 Q0,-60 -70,-40 Z")
        parts += [(-48, -40, -54, -170, 36), (-15, -46, -16, -196, 38), (18, -44, 22, -182, 36), (50, -34, 60, -136, 32),
                  (-66, 44, -132, -26, 40)]
    elif pose == "fist":
        blobs.append("M-76,-50 Q-80,100 -44,110 H44 Q80,100 76,-50 Q0,-74 -76,-50 Z")
        parts += [(-54, -54, -54, -54, 42), (-18, -62, -18, -62, 44), (18, -62, 18, -62, 44), (52, -54, 52, -54, 40),
                  (-66, 10, 10, -14, 40)]
    elif pose == "point":
        blobs.append("M-66,-20 Q-70,110 -40,120 H40 Q70,110 66,-20 Q0,-40 -66,-20 Z")
        parts += [(-40, -20, -44, -200, 36), (-6, -30, 4, -40, 40), (26, -28, 34, -34, 38), (54, -20, 58, -24, 34),
                  (-62, 40, -110, -6, 40)]
    elif pose == "pinch":
        blobs.append("M-60,-10 Q-70,120 -36,130 H44 Q76,120 70,-10 Q0,-30 -60,-10 Z")
        parts += [(-40, -10, -60, -150, 34), (-8, -20, 2, -50, 40), (24, -20, 34, -46, 38), (52, -10, 58, -34, 34),
                  (-62, 50, -80, -130, 38)]
    elif pose == "cup":
        blobs.append("M-70,-30 Q-74,110 -40,120 H40 Q74,110 70,-30 Q0,-50 -70,-30 Z")
        parts += [(-52, -30, -80, -150, 36), (-18, -40, -34, -176, 38), (16, -40, 6, -166, 36), (48, -30, 44, -126, 32),
                  (-66, 40, -122, -30, 40)]
    wrist = "M-56,100 V330 H56 V100 Z"
    cuff = "M-74,230 H74 V420 H-74 Z"
    sx = -s if mirror else s

    def layer(col, grow):
        out = [f'<path d="{wrist}" fill="{col}" stroke="{col}" stroke-width="{grow}" stroke-linejoin="round"/>']
        out += [f'<path d="{b}" fill="{col}" stroke="{col}" stroke-width="{grow}" stroke-linejoin="round"/>' for b in blobs]
        out += [capsule(a, b, c, e, w + grow, col) for a, b, c, e, w in parts]
        return "".join(out)

    d.add(f'<g transform="translate({n(x)},{n(y)}) rotate({n(angle)}) scale({n(sx)},{n(s)})">')
    d.add(layer(edge, 8))
    d.add(layer(skin, 0))
    # a soft shade down one side of the palm and the fingers' creases
    d.add(f'<path d="M30,-30 Q64,40 40,116 H66 Q74,20 60,-36 Z" fill="{shade}" opacity="0.5"/>')
    d.add(f'<path d="{cuff}" fill="{sleeve}" stroke="{mix(sleeve, "#000000", 0.3)}" stroke-width="6"/>')
    d.add(f'<path d="M-74,250 H74" stroke="{mix(sleeve, "#FFFFFF", 0.25)}" stroke-width="8"/>')
    d.add("</g>")


def glass(d, x0, y0, x1, y1, frame="#D5CABA"):
    d.add(f'<rect x="{x0 - 24}" y="{y0 - 24}" width="{x1 - x0 + 48}" height="{y1 - y0 + 48}" rx="40" fill="none" stroke="{frame}" stroke-width="48"/>')


PANE = (60, 180, 1020, 1640)  # the visiting window's glass


def pane_front(d, tint, tint_op, streak_op, frame, sill_y=None):
    """What lies on our side of the visiting window: the glass's tint, reflections, its frame and,
    below it, the corridor's sill."""
    x0, y0, x1, y1 = PANE
    d.add(f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="36" fill="{tint}" opacity="{tint_op}"/>')
    streaks(d, x0, y0, x1, y1, streak_op)
    glass(d, x0, y0, x1, y1, frame)
    if sill_y:
        d.add(f'<rect x="0" y="{sill_y + 20}" width="{W}" height="{H - sill_y - 20}" fill="{frame}"/>'
              f'<rect x="0" y="{sill_y}" width="{W}" height="40" fill="{mix(frame, "#FFFFFF", 0.15)}"/>')


def streaks(d, x0, y0, x1, y1, op=0.22):
    cid = d.clip(f'<rect x="{x0}" y="{y0}" width="{x1 - x0}" height="{y1 - y0}" rx="30"/>')
    d.add(f'<g clip-path="{cid}" opacity="{op}">'
          f'<path d="M{x0 - 200},{y0 + 700} L{x0 + 500},{y0 - 100} L{x0 + 640},{y0 - 100} L{x0 - 60},{y0 + 700} Z" fill="#FFFFFF"/>'
          f'<path d="M{x0 + 60},{y0 + 1000} L{x0 + 900},{y0 + 40} L{x0 + 960},{y0 + 40} L{x0 + 120},{y0 + 1000} Z" fill="#FFFFFF"/></g>')


def room_behind(d, warm=True):
    """The quarantine room out of focus behind the glass: a wall, the bed, the round window."""
    backdrop(d, "#EFE4D2" if warm else "#C9D6E0", "#D8C8B2" if warm else "#9FB2C4")
    glow(d, 540, 600, 700, "#FFF6DA", 0.8)
    b = d.blur(18)
    d.add(f'<g filter="{b}"><circle cx="300" cy="640" r="110" fill="#9ED0E8"/><circle cx="300" cy="640" r="130" fill="none" stroke="#D5CABA" stroke-width="30"/>'
          f'<rect x="560" y="1000" width="520" height="220" rx="30" fill="#FBF7F0"/><rect x="560" y="1180" width="520" height="140" fill="#B9CBC6"/>'
          f'<rect x="120" y="1060" width="160" height="300" rx="16" fill="#6CB8B0"/><rect x="0" y="1360" width="1080" height="560" fill="#B9CBC6"/></g>')


def pot(d, cx, top, w, h, col="#C8704E"):
    """A clay pot seen a little from above; returns the soil ellipse (cx, cy, rx, ry)."""
    rx, ry = w / 2, w * 0.16
    d.add(f'<path d="M{n(cx - rx)},{n(top)} L{n(cx - rx * 0.78)},{n(top + h)} Q{n(cx)},{n(top + h + ry)} {n(cx + rx * 0.78)},{n(top + h)} L{n(cx + rx)},{n(top)} Z" fill="{col}"/>')
    d.add(f'<path d="M{n(cx + rx * 0.3)},{n(top + 10)} L{n(cx + rx * 0.24)},{n(top + h)} L{n(cx + rx * 0.78)},{n(top + h)} L{n(cx + rx)},{n(top)} Z" fill="{mix(col, "#000000", 0.15)}"/>')
    d.add(f'<ellipse cx="{n(cx)}" cy="{n(top)}" rx="{n(rx + 10)}" ry="{n(ry + 6)}" fill="{mix(col, "#FFFFFF", 0.12)}"/>')
    d.add(f'<ellipse cx="{n(cx)}" cy="{n(top + 2)}" rx="{n(rx - 12)}" ry="{n(ry - 6)}" fill="#8E3E2C"/>')
    return cx, top + 2, rx - 12, ry - 6


def soil_grain(d, seed, cx, cy, rx, ry, count, cols=("#A24A34", "#7A3224", "#B8563E")):
    r = rng(seed)
    out = []
    for _ in range(count):
        a, t = r.uniform(0, 2 * math.pi), r.random() ** 0.5
        out.append(f'<circle cx="{n(cx + math.cos(a) * rx * t)}" cy="{n(cy + math.sin(a) * ry * t)}" r="{n(r.uniform(2, 5))}" fill="{r.choice(cols)}"/>')
    d.add("".join(out))


def seed(d, x, y, s, angle=0):
    d.add(f'<g transform="translate({n(x)},{n(y)}) rotate({angle}) scale({s})">'
          f'<path d="M0,-30 C24,-30 30,-4 22,16 C14,32 -14,32 -22,16 C-30,-4 -24,-30 0,-30 Z" fill="#3A2A22"/>'
          f'<path d="M-8,-18 C0,-22 10,-18 12,-10" fill="none" stroke="#8A6A50" stroke-width="4" stroke-linecap="round"/>'
          f'<path d="M0,-30 V26" stroke="#2A1E18" stroke-width="2" opacity="0.6"/></g>')


SEG = {"0": "abcdef", "1": "bc", "2": "abdeg", "5": "acdfg"}


def seven_seg(d, x, y, text, h=120, col="#7FE0C8"):
    """Digits of a bedside clock, in seven segments."""
    w, t = h * 0.5, h * 0.12
    segs = {"a": (0, 0, w, 0), "b": (w, 0, w, h / 2), "c": (w, h / 2, w, h), "d": (0, h, w, h), "e": (0, h / 2, 0, h),
            "f": (0, 0, 0, h / 2), "g": (0, h / 2, w, h / 2)}
    out = []
    cx = x
    for ch in text:
        if ch == ":":
            out.append(f'<circle cx="{n(cx + t)}" cy="{n(y + h * 0.3)}" r="{n(t * 0.6)}"/><circle cx="{n(cx + t)}" cy="{n(y + h * 0.7)}" r="{n(t * 0.6)}"/>')
            cx += t * 3
            continue
        for s in SEG[ch]:
            x0, y0, x1, y1 = segs[s]
            out.append(f'<path d="M{n(cx + x0)},{n(y + y0)} L{n(cx + x1)},{n(y + y1)}" stroke="{col}" stroke-width="{n(t)}" stroke-linecap="round"/>')
        cx += w + t * 2.6
    glow(d, x + (cx - x) / 2, y + h / 2, (cx - x) * 0.8, col, 0.25)
    d.add(f'<g fill="{col}">{"".join(out)}</g>')


def envelope(d, x, y, w, h, paper="#FFFFFF", seal=None, angle=0):
    d.add(f'<g transform="rotate({angle} {n(x + w / 2)} {n(y + h / 2)})">')
    d.add(f'<rect x="{n(x)}" y="{n(y)}" width="{n(w)}" height="{n(h)}" rx="10" fill="{paper}"/>'
          f'<path d="M{n(x + 4)},{n(y + 6)} L{n(x + w / 2)},{n(y + h * 0.55)} L{n(x + w - 4)},{n(y + 6)}" fill="none" stroke="{mix(paper, "#8A7A60", 0.25)}" stroke-width="5"/>')
    if seal:
        d.add(f'<circle cx="{n(x + w / 2)}" cy="{n(y + h * 0.55)}" r="{n(w * 0.08)}" fill="{seal}"/>'
              f'<circle cx="{n(x + w / 2)}" cy="{n(y + h * 0.55)}" r="{n(w * 0.05)}" fill="none" stroke="{mix(seal, "#FFFFFF", 0.3)}" stroke-width="3"/>')
    d.add("</g>")


# --- 祖杜迪 ------------------------------------------------------------------------------------


@still("ses_z00", shade=0.4)
def z00(d):
    """玻璃後的第一眼: the visiting window's glass, his hand flat on the far side, the lit room."""
    room_behind(d)
    hand(d, 560, 900, 1.7, -6, SKIN["zududi"], SLEEVE["zududi"], "flat", mirror=True)
    # the glass: a cool sheen, his palm's faint mist, reflections of the corridor lights
    glow(d, 560, 820, 260, "#FFFFFF", 0.25)
    pane_front(d, "#CFE6EE", 0.18, 0.22, "#3A4666", sill_y=1670)
    d.add('<rect x="140" y="1610" width="150" height="70" rx="12" fill="#6B7592"/><circle cx="215" cy="1640" r="14" fill="#7FD0CC"/>')


@still("ses_z01", shade=0.35)
def z01(d):
    """三個小洞: a fingertip pressing the third hole into red soil in a pot."""
    backdrop(d, "#F4E6D2", "#D9BFA0")
    glow(d, 300, 300, 700, "#FFF6DC", 0.7)
    d.add('<rect x="0" y="1300" width="1080" height="620" fill="#C9A27A"/><rect x="0" y="1290" width="1080" height="20" fill="#B08A62"/>')
    cx, cy, rx, ry = pot(d, 540, 980, 760, 520)
    soil_grain(d, 501, cx, cy, rx, ry, 220)
    for k, (hx, hy) in enumerate(((400, 990), (540, 1010), (680, 986))):
        d.add(f'<ellipse cx="{hx}" cy="{hy}" rx="26" ry="10" fill="#4A1E16"/>')
    # the fingertip rests in the third hole, the hand coming down from the upper right
    hand(d, 724, 661, 1.6, 200, SKIN["zududi"], SLEEVE["zududi"], "point")


@still("ses_z02", shade=0.3)
def z02(d):
    """放大鏡下的土: a magnifier over grains of soil on a white tray."""
    backdrop(d, "#EDEFF0", "#C9D1D6")
    d.add('<rect x="120" y="520" width="840" height="900" rx="40" fill="#FFFFFF"/><rect x="140" y="540" width="800" height="860" rx="30" fill="#F6F7F7"/>')
    soil_grain(d, 502, 540, 980, 300, 300, 360)
    lx, ly, lr = 600, 900, 230
    lens = d.clip(f'<circle cx="{lx}" cy="{ly}" r="{lr}"/>')
    d.add(f'<g clip-path="{lens}"><rect x="{lx - lr}" y="{ly - lr}" width="{2 * lr}" height="{2 * lr}" fill="#FFFFFF"/>'
          f'<g transform="translate({lx},{ly}) scale(2.2) translate({-lx},{-ly})">')
    soil_grain(d, 502, 540, 980, 300, 300, 360)
    d.add('</g></g>')
    d.add(f'<circle cx="{lx}" cy="{ly}" r="{lr}" fill="#BFE6F2" opacity="0.15"/>'
          f'<path d="M{lx - 150},{ly - 120} A190,190 0 0 1 {lx + 40},{ly - 200}" fill="none" stroke="#FFFFFF" stroke-width="16" stroke-linecap="round" opacity="0.8"/>'
          f'<circle cx="{lx}" cy="{ly}" r="{lr + 14}" fill="none" stroke="#2B3254" stroke-width="28"/>'
          f'<path d="M{lx + 180},{ly + 180} L{lx + 400},{ly + 520}" stroke="#2B3254" stroke-width="56" stroke-linecap="round"/>'
          f'<path d="M{lx + 240},{ly + 270} L{lx + 400},{ly + 520}" stroke="#8A6048" stroke-width="64" stroke-linecap="round"/>')


@still("ses_z03", shade=0.5)
def z03(d):
    """夜裡的花盆: the pot on the sill at night, moonlight across it."""
    backdrop(d, "#1B2440", "#101733")
    d.add('<rect x="160" y="240" width="760" height="900" rx="20" fill="#27305E"/>')
    cid = d.clip('<rect x="160" y="240" width="760" height="900" rx="20"/>')
    d.add(f'<g clip-path="{cid}">')
    stars(d, 503, 80, 160, 240, 920, 1100)
    glow(d, 720, 460, 200, "#C9C4F0", 0.5)
    d.add('<circle cx="720" cy="460" r="60" fill="#FFF3D6"/><circle cx="748" cy="440" r="56" fill="#27305E"/>')
    d.add('</g><path d="M540,240 V1140 M160,680 H920" stroke="#3A4270" stroke-width="18"/>')
    d.add('<rect x="100" y="1140" width="880" height="50" rx="10" fill="#3A4270"/>')
    # moonlight falling from the window across the sill and the pot
    g = d.linear([(0, "#C9C4F0", 0.35), (1, "#C9C4F0", 0)], 0, 240, 0, 1900, units="userSpaceOnUse")
    d.add(f'<path d="M160,240 L920,240 L1080,1900 L360,1900 Z" fill="{g}"/>')
    pot(d, 540, 960, 340, 200, "#7A4A5E")
    d.add('<rect x="0" y="1190" width="1080" height="730" fill="#161C3A"/>')


@still("ses_z04", shade=0.3)
def z04(d):
    """指尖上的種子: one dark seed between finger and thumb against the window light."""
    backdrop(d, "#FFF4DC", "#E6CFAE")
    glow(d, 540, 760, 900, "#FFFFFF", 0.9)
    r = rng(504)
    for _ in range(14):
        glow(d, r.uniform(60, 1020), r.uniform(200, 1500), r.uniform(40, 110), "#FFE6B0", 0.4)
    hand(d, 640, 1160, 2.2, -24, SKIN["zududi"], SLEEVE["zududi"], "pinch")
    seed(d, 470, 850, 1.6, 20)


@still("ses_z05", shade=0.4)
def z05(d):
    """清晨的綠色鉤子: a green hook breaking the soil at dawn; the clock says 05:12."""
    backdrop(d, "#3E4478", "#E9A88A")
    glow(d, 540, 700, 800, "#F6C8A0", 0.5)
    d.add('<rect x="0" y="1380" width="1080" height="540" fill="#2B2F52"/>')
    cx, cy, rx, ry = pot(d, 540, 1060, 820, 420, "#B8644A")
    soil_grain(d, 505, cx, cy, rx, ry, 240)
    # the hook: a bent stem still pulling its seed leaves out of the soil
    d.add('<path d="M560,1070 C556,980 566,930 606,920 C640,912 650,950 630,972" fill="none" stroke="#7FC05A" stroke-width="22" stroke-linecap="round"/>'
          '<path d="M560,1070 C556,980 566,930 606,920" fill="none" stroke="#A8DA78" stroke-width="7" stroke-linecap="round"/>'
          '<ellipse cx="626" cy="980" rx="18" ry="12" fill="#6AA84A" transform="rotate(30 626 980)"/>'
          '<path d="M530,1080 q30,-16 60,0" fill="none" stroke="#5A2418" stroke-width="8" stroke-linecap="round"/>')
    glow(d, 600, 960, 160, "#D8F4B0", 0.35)
    d.add('<rect x="140" y="300" width="360" height="170" rx="28" fill="#1B2440"/>')
    seven_seg(d, 176, 330, "05:12", h=110)


@still("ses_z06", shade=0.3)
def z06(d):
    """第一片真葉: the first true leaf opening, two hands cupped round the pot."""
    backdrop(d, "#E8F2E4", "#BFD6C0")
    glow(d, 540, 600, 800, "#FFFBE6", 0.8)
    cx, cy, rx, ry = pot(d, 540, 1120, 460, 320)
    soil_grain(d, 506, cx, cy, rx, ry, 120)
    d.add('<path d="M540,1124 C536,1040 546,960 540,880" fill="none" stroke="#6AA84A" stroke-width="14" stroke-linecap="round"/>'
          '<path d="M540,990 C480,990 440,960 430,930 C480,924 520,950 540,990 Z" fill="#8CC86A"/>'
          '<path d="M540,990 C600,990 640,960 650,930 C600,924 560,950 540,990 Z" fill="#7FBC5E"/>'
          '<path d="M540,880 C500,840 500,770 540,720 C580,770 580,840 540,880 Z" fill="#5FA848"/>'
          '<path d="M540,880 V740" stroke="#8CD06A" stroke-width="4"/>')
    glow(d, 540, 800, 180, "#EFFFD0", 0.4)
    hand(d, 230, 1390, 1.55, 40, SKIN["zududi"], SLEEVE["zududi"], "cup")
    hand(d, 850, 1390, 1.55, -40, SKIN["zududi"], SLEEVE["zududi"], "cup", mirror=True)


# --- 杜夫 --------------------------------------------------------------------------------------


@still("ses_d00", shade=0.35)
def d00(d):
    """隔著玻璃的擊掌: two palms meeting on either side of the glass."""
    room_behind(d)
    hand(d, 470, 1040, 1.9, 8, SKIN["duv"], SLEEVE["duv"], "flat", mirror=True)
    d.add(f'<rect x="60" y="180" width="960" height="1460" rx="36" fill="#CFE6EE" opacity="0.3"/>')
    hand(d, 610, 1140, 2.0, -8, "#C98E68", "#F6C35B", "flat")
    pane_front(d, "#CFE6EE", 0, 0.18, "#3A4666")
    glow(d, 540, 760, 200, "#FFFFFF", 0.3)


@still("ses_d01", shade=0.3)
def d01(d):
    """房間裡的風: the orange windsock strip standing out from the air vent."""
    backdrop(d, "#EFE6D8", "#D9CDBB")
    d.add('<rect x="160" y="420" width="360" height="220" rx="20" fill="#DCD3C4"/>'
          + "".join(f'<rect x="184" y="{446 + k * 34}" width="312" height="16" rx="8" fill="#B9AE9C"/>' for k in range(5)))
    d.add('<path d="M500,520 C640,470 800,560 1000,500 L1010,560 C820,630 640,560 500,600 Z" fill="#F08A3C"/>'
          '<path d="M690,512 C700,540 700,570 696,590 L760,586 C764,560 764,536 756,514 Z" fill="#FBF7F0"/>'
          '<path d="M1000,500 l18,14 -10,16 18,14 -16,16" fill="none" stroke="#E27830" stroke-width="6"/>')
    for k, y in enumerate((700, 760, 820)):
        d.add(f'<path d="M{560 + k * 40},{y} C{700 + k * 30},{y - 30} {820 + k * 20},{y + 30} {980},{y - 10}" fill="none" stroke="#8794B3" stroke-width="6" stroke-linecap="round" opacity="{0.6 - k * 0.15}"/>')
    d.add('<rect x="0" y="1300" width="1080" height="620" fill="#B9CBC6"/><rect x="420" y="1140" width="700" height="260" rx="40" fill="#FBF7F0"/>'
          '<rect x="420" y="1300" width="700" height="140" fill="#6CB8B0"/>')
    hand(d, 250, 1500, 1.5, 12, SKIN["duv"], SLEEVE["duv"], "flat")


@still("ses_d02", shade=0.3)
def d02(d):
    """背起來的第六行: the eye chart on the wall, its sixth line blurred."""
    backdrop(d, "#F2EEE6", "#D9D2C4")
    d.add('<rect x="200" y="160" width="680" height="1300" rx="16" fill="#FFFFFF"/><rect x="200" y="160" width="680" height="1300" rx="16" fill="none" stroke="#C9C0B0" stroke-width="6"/>')
    r = rng(507)
    bl = d.blur(7)
    y = 260
    for row, size in enumerate((150, 110, 84, 64, 50, 40, 32, 26)):
        count = min(row + 1, 7)
        total = count * size + (count - 1) * size * 0.6
        x = 540 - total / 2
        out = []
        for k in range(count):
            ang = r.choice((0, 90, 180, 270))
            s = size
            out.append(f'<g transform="translate({n(x + s / 2)},{n(y + s / 2)}) rotate({ang})">'
                       f'<path d="M{n(-s / 2)},{n(-s / 2)} H{n(s / 2)} V{n(-s * 0.3)} H{n(-s * 0.3)} V{n(-s * 0.1)} H{n(s / 2)} V{n(s * 0.1)} '
                       f'H{n(-s * 0.3)} V{n(s * 0.3)} H{n(s / 2)} V{n(s / 2)} H{n(-s / 2)} Z" fill="#1B2440"/></g>')
            x += s * 1.6
        filt = f' filter="{bl}"' if row >= 5 else ""
        d.add(f'<g{filt}>' + "".join(out) + "</g>")
        if row == 5:
            d.add(f'<path d="M250,{n(y + size / 2)} H300 M780,{n(y + size / 2)} H830" stroke="#F2705B" stroke-width="6" stroke-linecap="round"/>')
        y += size + 70
    hand(d, 860, 1700, 1.6, -20, SKIN["duv"], SLEEVE["duv"], "point")


@still("ses_d03", shade=0.45)
def d03(d):
    """抵在玻璃上的拳頭: a fist resting against the glass, a letter on the sill."""
    room_behind(d, warm=False)
    hand(d, 540, 860, 1.9, 0, SKIN["duv"], SLEEVE["duv"], "fist")
    pane_front(d, "#BFD6E6", 0.25, 0.16, "#2B3450", sill_y=1620)
    envelope(d, 560, 1490, 300, 180, "#FBF7F0", angle=-8)
    d.add('<g transform="rotate(-8 710 1580)"><path d="M660,1540 l40,-6 l10,-16 l10,16 l40,6 l-30,12 l6,18 l-26,-10 l-26,10 l6,-18 Z" fill="#4D7FD6"/></g>')


@still("ses_d04", shade=0.3)
def d04(d):
    """重心往前: the balsa glider in flight across the room, its shadow on the floor."""
    backdrop(d, "#F4EEE2", "#E2D6C2")
    glow(d, 900, 300, 700, "#FFF6DC", 0.8)
    d.add('<rect x="0" y="1240" width="1080" height="680" fill="#B9CBC6"/>')
    d.add('<path d="M0,1240 H1080" stroke="#A8BDB8" stroke-width="6"/>')

    def glider(x, y, s, col, col2, op=1):
        return (f'<g transform="translate({x},{y}) rotate(-10) scale({s})" opacity="{op}">'
                f'<path d="M-220,0 L220,-20 L260,-4 L220,8 L-220,14 Z" fill="{col}"/>'
                f'<path d="M-10,-4 L90,-190 L140,-186 L70,0 Z M0,10 L100,200 L150,196 L80,8 Z" fill="{col2}"/>'
                f'<path d="M-220,4 L-270,-60 H-236 L-190,4 Z" fill="{col}"/></g>')
    d.add('<ellipse cx="520" cy="1560" rx="260" ry="40" fill="#1B2440" opacity="0.16"/>')
    d.add(glider(520, 780, 1.1, "#E8D2A8", "#F2E2BE"))
    d.add('<g transform="translate(520,780) rotate(-10) scale(1.1)"><path d="M110,-120 L98,-60" stroke="#6A6A7A" stroke-width="3" stroke-dasharray="4 4"/></g>')
    for k, y in enumerate((740, 790, 840)):
        d.add(f'<path d="M{60 + k * 20},{y + 60} H{220 + k * 10}" stroke="#8794B3" stroke-width="6" stroke-linecap="round" opacity="{0.6 - k * 0.12}"/>')
    hand(d, 110, 1420, 1.4, 50, SKIN["duv"], SLEEVE["duv"], "flat")


@still("ses_d05", shade=0.5)
def d05(d):
    """螢幕裡的那片海: a tablet on a blanket showing bright open sea."""
    backdrop(d, "#2B3254", "#1B2440")
    # the blanket's folds
    for k in range(6):
        d.add(f'<path d="M-40,{400 + k * 260} C300,{340 + k * 260} 700,{470 + k * 260} 1120,{380 + k * 260}" fill="none" stroke="#3A4270" stroke-width="60" opacity="0.6"/>')
    d.add('<g transform="rotate(-8 540 960)">')
    d.add('<rect x="210" y="520" width="660" height="900" rx="44" fill="#101733"/>')
    g = d.linear([(0, "#CFEFF6"), (0.42, "#F4FBF8"), (0.46, "#6CD0D6"), (1, "#1F8E9A")], 0, 560, 0, 1380, units="userSpaceOnUse")
    d.add(f'<rect x="240" y="560" width="600" height="820" rx="20" fill="{g}"/>')
    d.add('<circle cx="640" cy="820" r="44" fill="#FFF6D8"/><path d="M440,1000 H760 M480,1040 H720 M520,1080 H680 M560,1120 H640" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.8"/>')
    d.add('</g>')
    glow(d, 540, 960, 640, "#9EE6EA", 0.35)
    hand(d, 900, 1560, 1.5, -30, SKIN["duv"], SLEEVE["duv"], "point")


@still("ses_d06", shade=0.3)
def d06(d):
    """立在桌上的信: the big white envelope standing on the desk in morning light."""
    backdrop(d, "#F6EEDC", "#E6D6BC")
    d.add('<rect x="560" y="200" width="400" height="620" rx="12" fill="#CFE6EE"/><path d="M760,200 V820 M560,500 H960" stroke="#FBF7F0" stroke-width="18"/>')
    glow(d, 760, 500, 500, "#FFF6DC", 0.8)
    g = d.linear([(0, "#FFF6DC", 0.5), (1, "#FFF6DC", 0)], 760, 820, 300, 1500, units="userSpaceOnUse")
    d.add(f'<path d="M560,820 H960 L700,1500 H200 Z" fill="{g}"/>')
    d.add('<rect x="0" y="1220" width="1080" height="700" fill="#A8795A"/><rect x="0" y="1210" width="1080" height="24" fill="#8A6048"/>')
    d.add('<rect x="640" y="1050" width="150" height="170" rx="20" fill="#F2705B"/><path d="M790,1090 q50,6 44,50 q-6,34 -44,30" fill="none" stroke="#F2705B" stroke-width="18"/>')
    d.add('<path d="M240,1220 L270,720 L640,760 L620,1220 Z" fill="#FFFFFF"/><path d="M270,720 L460,940 L640,760" fill="none" stroke="#E4DDD0" stroke-width="6"/>'
          '<circle cx="460" cy="940" r="40" fill="#C8403A"/><circle cx="460" cy="940" r="26" fill="none" stroke="#E06A5A" stroke-width="4"/>')
    d.add('<path d="M240,1220 L620,1220 L700,1300 H300 Z" fill="#1B2440" opacity="0.15"/>')


def make_all():
    for sprite, draw in STILLS.items():
        d = Doc(W, H)
        draw(d)
        vignette(d, SHADE[sprite])
        d.save(sprite)


if __name__ == "__main__":
    make_all()
