"""Writes Duda, the phone's mascot, in five moods (400 x 400 each).

Duda is a small round satellite: a pearl body, a dark face screen with glowing eyes, two teal
solar panels and a short antenna with a coral tip. The panels and the antenna move with the mood.
Run: python3 tools/art/duda.py
"""

import math

from svg import Doc, n

INK = "#1B2440"
TEAL = "#1F9E9A"
GLOW = "#72E3D8"
CORAL = "#F2705B"
GOLD = "#F6C35B"

CX, CY, R = 200, 234, 90


def panel(d, side, lift):
    """One solar panel on a strut. side is -1 (left) or 1 (right); lift tilts it in degrees."""
    hx = CX + side * (R - 6)
    hy = CY + 4
    ang = -lift * side
    g = d.linear([(0, "#3FBDB6"), (1, "#178783")])
    d.add(f'<g transform="rotate({n(ang)} {n(hx)} {n(hy)})">')
    sx = hx + side * 6
    d.add(f'<rect x="{n(min(sx, sx + side * 18))}" y="{n(hy - 6)}" width="18" height="12" rx="4" fill="#AEB6CA"/>')
    px = sx + side * 16
    w, h = 62, 84
    x0 = px if side > 0 else px - w
    d.add(f'<rect x="{n(x0)}" y="{n(hy - h / 2)}" width="{w}" height="{h}" rx="12" fill="{g}"/>')
    d.add(f'<rect x="{n(x0 + 3)}" y="{n(hy - h / 2 + 3)}" width="{w - 6}" height="{h - 6}" rx="10" fill="none" '
          f'stroke="#0F6F6B" stroke-width="3" opacity="0.6"/>')
    cells = (f"M{n(x0 + w / 2)},{n(hy - h / 2 + 8)} V{n(hy + h / 2 - 8)} "
             f"M{n(x0 + 8)},{n(hy - h / 6)} H{n(x0 + w - 8)} M{n(x0 + 8)},{n(hy + h / 6)} H{n(x0 + w - 8)}")
    d.add(f'<path d="{cells}" stroke="#7FDAD3" stroke-width="3" opacity="0.8"/>')
    d.add(f'<rect x="{n(x0 + 7)}" y="{n(hy - h / 2 + 7)}" width="{n(w / 2 - 9)}" height="{n(h / 3 - 9)}" rx="5" '
          f'fill="#FFFFFF" opacity="0.22"/>')
    d.add("</g>")


def body(d):
    shade = d.radial([(0, "#FFFFFF"), (0.55, "#F6F2EA"), (0.85, "#E2E1E6"), (1, "#C9CEDD")],
                     cx=0.4, cy=0.36, r=0.68)
    d.add(f'<circle cx="{CX}" cy="{CY}" r="{R}" fill="{shade}"/>')
    d.add(f'<circle cx="{CX}" cy="{CY}" r="{R - 1.5}" fill="none" stroke="{INK}" stroke-opacity="0.12" stroke-width="3"/>')
    # a seam around the lower body and a little status light on it
    d.add(f'<path d="M{CX - 78},{CY + 44} Q{CX},{CY + 84} {CX + 78},{CY + 44}" fill="none" stroke="#C3C8D6" stroke-width="4" stroke-linecap="round"/>')
    d.add(f'<circle cx="{CX}" cy="{CY + 66}" r="6" fill="{GOLD}"/>')
    d.add(f'<path d="M{CX - 48},{CY - 74} Q{CX - 72},{CY - 54} {CX - 78},{CY - 26}" fill="none" stroke="#FFFFFF" '
          f'stroke-width="9" stroke-linecap="round" opacity="0.9"/>')


def antenna(d, tilt, tip_glow=0.6, tip=CORAL):
    bx, by = CX, CY - R + 4
    a = math.radians(tilt)
    L = 58
    tx, ty = bx + math.sin(a) * L, by - math.cos(a) * L
    d.add(f'<rect x="{CX - 16}" y="{by - 8}" width="32" height="14" rx="7" fill="#AEB6CA"/>')
    d.add(f'<path d="M{bx},{by} L{n(tx)},{n(ty)}" stroke="#8E97AD" stroke-width="6" stroke-linecap="round"/>')
    if tip_glow > 0:
        gl = d.radial([(0, tip, tip_glow), (1, tip, 0)])
        d.add(f'<circle cx="{n(tx)}" cy="{n(ty)}" r="30" fill="{gl}"/>')
    d.add(f'<circle cx="{n(tx)}" cy="{n(ty)}" r="12" fill="{tip}"/>')
    d.add(f'<circle cx="{n(tx - 4)}" cy="{n(ty - 4)}" r="4" fill="#FFFFFF" opacity="0.6"/>')
    return tx, ty


def screen(d):
    w, h = 150, 92
    x, y = CX - w / 2, CY - h / 2 - 6
    g = d.linear([(0, "#2A3560"), (1, "#141B36")])
    d.add(f'<rect x="{x - 6}" y="{y - 6}" width="{w + 12}" height="{h + 12}" rx="{(h + 12) / 2}" fill="#D9DBE4"/>')
    d.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{h / 2}" fill="{g}"/>')
    d.add(f'<path d="M{x + 26},{y + 18} Q{x + 60},{y + 8} {x + 100},{y + 10}" fill="none" stroke="#FFFFFF" '
          f'stroke-width="6" stroke-linecap="round" opacity="0.18"/>')
    return CX, CY - 6


def glow_stroke(d, path, width=9, color=GLOW):
    """A screen mark with a faint halo, so the eyes read as lit pixels."""
    f = d.blur(4)
    d.add(f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width + 6}" stroke-linecap="round" '
          f'stroke-linejoin="round" opacity="0.45" filter="{f}"/>')
    d.add(f'<path d="{path}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>')


def glow_fill(d, path, color=GLOW):
    f = d.blur(4)
    d.add(f'<path d="{path}" fill="{color}" opacity="0.45" filter="{f}"/>')
    d.add(f'<path d="{path}" fill="{color}"/>')


def sparkle(d, x, y, s, color=GOLD):
    d.add(f'<path d="M{x},{y - s} Q{x},{y} {x + s},{y} Q{x},{y} {x},{y + s} Q{x},{y} {x - s},{y} Q{x},{y} {x},{y - s} Z" fill="{color}"/>')


def make(mood):
    d = Doc(400, 400)
    lift = {"default": 6, "happy": 16, "worried": -14, "sleep": -22, "surprised": 24}[mood]
    tilt = {"default": 8, "happy": -10, "worried": 16, "sleep": 28, "surprised": 0}[mood]
    panel(d, -1, lift)
    panel(d, 1, lift)
    tip_glow = {"sleep": 0.0, "surprised": 0.9}.get(mood, 0.55)
    tip = "#C98A86" if mood == "sleep" else CORAL
    tx, ty = antenna(d, tilt, tip_glow, tip)
    body(d)
    sx, sy = screen(d)
    ex = 33  # eye offset from the centre of the screen
    if mood == "default":
        for s in (-1, 1):
            glow_stroke(d, f"M{sx + s * ex - 15},{sy + 6} Q{sx + s * ex},{sy - 14} {sx + s * ex + 15},{sy + 6}")
    elif mood == "happy":
        for s in (-1, 1):
            glow_stroke(d, f"M{sx + s * ex - 17},{sy + 2} Q{sx + s * ex},{sy - 22} {sx + s * ex + 17},{sy + 2}", 10)
        glow_fill(d, f"M{sx - 14},{sy + 16} H{sx + 14} Q{sx + 14},{sy + 34} {sx},{sy + 34} Q{sx - 14},{sy + 34} {sx - 14},{sy + 16} Z")
        for s in (-1, 1):
            d.add(f'<ellipse cx="{sx + s * 56}" cy="{sy + 20}" rx="8" ry="5" fill="{CORAL}" opacity="0.75"/>')
        sparkle(d, 60, 90, 16)
        sparkle(d, 338, 118, 12)
        sparkle(d, 318, 70, 7, "#FFFFFF")
    elif mood == "worried":
        for s in (-1, 1):
            glow_fill(d, f"M{sx + s * ex - 9},{sy + 4} a9,10 0 1 0 18,0 a9,10 0 1 0 -18,0 Z")
            glow_stroke(d, f"M{sx + s * ex - 15},{sy - 14 - s * 6} L{sx + s * ex + 15},{sy - 14 + s * 6}", 6)
        glow_stroke(d, f"M{sx - 16},{sy + 30} q8,-8 16,0 q8,8 16,0", 5)
        d.add(f'<path d="M{CX + 70},{CY - 92} q16,24 0,34 q-16,-10 0,-34 Z" fill="#9FD8F2" stroke="#FFFFFF" stroke-width="3"/>')
    elif mood == "sleep":
        for s in (-1, 1):
            glow_stroke(d, f"M{sx + s * ex - 15},{sy + 2} Q{sx + s * ex},{sy + 16} {sx + s * ex + 15},{sy + 2}", 8)
        zz = [(300, 118, 26), (334, 78, 18), (356, 48, 12)]
        for zx, zy, zs in zz:
            d.add(f'<path d="M{zx},{zy} h{zs} l{-zs},{zs} h{zs}" fill="none" stroke="#8794B3" stroke-width="{max(4, zs // 4)}" '
                  f'stroke-linecap="round" stroke-linejoin="round"/>')
    elif mood == "surprised":
        for s in (-1, 1):
            glow_stroke(d, f"M{sx + s * ex - 12},{sy - 2} a12,13 0 1 0 24,0 a12,13 0 1 0 -24,0 Z", 7)
        glow_stroke(d, f"M{sx - 7},{sy + 30} a7,7 0 1 0 14,0 a7,7 0 1 0 -14,0 Z", 5)
        for k in range(5):
            a = math.radians(-90 + (k - 2) * 34)
            x1, y1 = tx + math.cos(a) * 22, ty + math.sin(a) * 22
            x2, y2 = tx + math.cos(a) * 38, ty + math.sin(a) * 38
            d.add(f'<path d="M{n(x1)},{n(y1)} L{n(x2)},{n(y2)}" stroke="{GOLD}" stroke-width="6" stroke-linecap="round"/>')
    d.save(f"T_Duda_{mood}")


if __name__ == "__main__":
    for m in ("default", "happy", "worried", "sleep", "surprised"):
        make(m)
