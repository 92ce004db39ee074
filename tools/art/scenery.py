"""The pieces that the coast and town backgrounds share: skies, sea, hills, the island with its
launch tower and rocket, houses, clouds, stars and light on the water.

Each function appends to a Doc. Coordinates are in the 1080 x 1920 design space.
"""

import math

from svg import mix, n, ridge, rng, smooth_path

W, H = 1080, 1920


def sky(doc, stops, y0=0, y1=H):
    fill = doc.linear(stops, 0, y0, 0, y1, units="userSpaceOnUse")
    doc.add(f'<rect x="0" y="{n(y0)}" width="{W}" height="{n(y1 - y0)}" fill="{fill}"/>')


def glow(doc, cx, cy, r, color, opacity=1.0, squash=1.0):
    fill = doc.radial(
        [(0, color, opacity), (0.35, color, opacity * 0.55), (0.7, color, opacity * 0.15), (1, color, 0)]
    )
    doc.add(
        f'<ellipse cx="{n(cx)}" cy="{n(cy)}" rx="{n(r)}" ry="{n(r * squash)}" fill="{fill}"/>'
    )


def stars(doc, seed, count, x0=0, y0=0, x1=W, y1=1100, color="#FFFFFF", fade_to=None, keep_out=()):
    """Scattered stars, brighter and denser towards the top. keep_out holds (x, y, r) discs."""
    r = rng(seed)
    out = []
    placed = 0
    while placed < count:
        x = r.uniform(x0, x1)
        t = r.random() ** 1.6  # more stars high up
        y = y0 + (y1 - y0) * t
        if any((x - kx) ** 2 + (y - ky) ** 2 < kr * kr for kx, ky, kr in keep_out):
            continue
        placed += 1
        size = r.choice([1.2, 1.5, 1.8, 2.2, 2.2, 2.8, 3.4])
        op = max(0.25, (1 - t * 0.7) * r.uniform(0.55, 1))
        out.append(f'<circle cx="{n(x)}" cy="{n(y)}" r="{size}" opacity="{op:.2f}"/>')
        if size >= 3.4 and r.random() < 0.5:
            # a few bright ones get a faint four-point glint
            L = size * 3.2
            out.append(
                f'<path d="M{n(x - L)},{n(y)} H{n(x + L)} M{n(x)},{n(y - L)} V{n(y + L)}" '
                f'stroke="{color}" stroke-width="1.2" stroke-linecap="round" opacity="{op * 0.6:.2f}"/>'
            )
    doc.add(f'<g fill="{color}">' + "".join(out) + "</g>")


def meteor(doc, x0, y0, x1, y1, bend=60, width=3.0, color="#FFFFFF"):
    """A meteor trail from the faint tail (x0, y0) to the bright head (x1, y1)."""
    mx, my = (x0 + x1) / 2, (y0 + y1) / 2
    dx, dy = x1 - x0, y1 - y0
    L = math.hypot(dx, dy)
    cx, cy = mx - dy / L * bend, my + dx / L * bend
    grad = doc.linear(
        [(0, color, 0), (0.6, color, 0.35), (1, color, 0.95)], x0, y0, x1, y1, units="userSpaceOnUse"
    )
    doc.add(
        f'<path d="M{n(x0)},{n(y0)} Q{n(cx)},{n(cy)} {n(x1)},{n(y1)}" fill="none" stroke="{grad}" '
        f'stroke-width="{width}" stroke-linecap="round"/>'
    )
    glow(doc, x1, y1, 26, color, 0.5)
    doc.add(f'<circle cx="{n(x1)}" cy="{n(y1)}" r="{n(width * 1.9)}" fill="{color}"/>')


def moon(doc, cx, cy, r, color="#FFF3D1", halo="#C9A6D8", halo_r=None, halo_op=0.45, craters=True):
    glow(doc, cx, cy, halo_r or r * 5, halo, halo_op)
    glow(doc, cx, cy, r * 1.9, color, 0.35)
    doc.add(f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" fill="{color}"/>')
    if craters:
        shade = mix(color, "#D9C7A8", 0.6)
        for ox, oy, cr in ((-0.32, -0.18, 0.2), (0.28, 0.25, 0.14), (0.1, -0.42, 0.09), (-0.05, 0.38, 0.08)):
            doc.add(
                f'<circle cx="{n(cx + ox * r)}" cy="{n(cy + oy * r)}" r="{n(cr * r)}" fill="{shade}" opacity="0.35"/>'
            )


def crescent(doc, cx, cy, r, color="#FFF3D6", halo="#C7B4DA", halo_r=None, halo_op=0.35, bite=(0.45, -0.3)):
    """A crescent moon: the disc with a second disc masked out of it, so the sky shows through."""
    glow(doc, cx, cy, halo_r or r * 4, halo, halo_op)
    mid = doc.uid("mk")
    doc.defn(
        f'<mask id="{mid}" maskUnits="userSpaceOnUse" x="{n(cx - 2 * r)}" y="{n(cy - 2 * r)}" width="{n(4 * r)}" height="{n(4 * r)}">'
        f'<rect x="{n(cx - 2 * r)}" y="{n(cy - 2 * r)}" width="{n(4 * r)}" height="{n(4 * r)}" fill="#FFFFFF"/>'
        f'<circle cx="{n(cx + bite[0] * r)}" cy="{n(cy + bite[1] * r)}" r="{n(r * 0.92)}" fill="#000000"/></mask>'
    )
    doc.add(f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" fill="{color}" mask="url(#{mid})"/>')


def sun(doc, cx, cy, r, color="#FFF1C9", halo="#FFE7A8", halo_r=None, halo_op=0.6):
    glow(doc, cx, cy, halo_r or r * 4, halo, halo_op)
    doc.add(f'<circle cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}" fill="{color}"/>')


def cloud(doc, x, y, w, color="#FFFFFF", opacity=1.0, bumps=None, seed=0, shade=None):
    """A flat-bottomed cloud: a rounded base with bumps on top. (x, y) is its bottom-left."""
    r = rng(seed)
    h = w * 0.18
    if bumps is None:
        bumps = [(0.22, 0.2), (0.45, 0.34), (0.7, 0.24)]
    parts = [
        f'<rect x="{n(x)}" y="{n(y - h)}" width="{n(w)}" height="{n(h)}" rx="{n(h / 2)}"/>'
    ]
    for fx, fr in bumps:
        cr = w * fr * r.uniform(0.92, 1.05)
        cx = x + w * fx
        parts.append(f'<circle cx="{n(cx)}" cy="{n(y - h * 0.55)}" r="{n(cr)}"/>')
    cid = doc.clip(f'<rect x="{n(x - 10)}" y="{n(y - w)}" width="{n(w + 20)}" height="{n(w)}"/>')
    g = "".join(parts)
    doc.add(f'<g clip-path="{cid}" fill="{color}" opacity="{opacity}">{g}</g>')
    if shade:
        # a soft darker band along the flat base gives the cloud some body
        sid = doc.clip(f'<g>{g}</g>')
        doc.add(
            f'<g clip-path="{cid}"><rect clip-path="{sid}" x="{n(x - 10)}" y="{n(y - h * 0.55)}" '
            f'width="{n(w + 20)}" height="{n(h)}" fill="{shade}" opacity="{opacity * 0.5:.2f}"/></g>'
        )


def sea(doc, y0, stops, y1=H):
    fill = doc.linear(stops, 0, y0, 0, y1, units="userSpaceOnUse")
    doc.add(f'<rect x="0" y="{n(y0)}" width="{W}" height="{n(y1 - y0)}" fill="{fill}"/>')


def reflection(doc, seed, cx, y0, y1, color, w0=60, w1=220, spread0=20, spread1=90, gap=15,
               opacity=0.7, thick=4.0):
    """A column of broken horizontal strokes under the moon or sun, widening towards the viewer."""
    r = rng(seed)
    out = []
    y = y0
    while y < y1:
        t = (y - y0) / (y1 - y0)
        w = (w0 + (w1 - w0) * t) * r.uniform(0.35, 1.0)
        off = r.uniform(-1, 1) * (spread0 + (spread1 - spread0) * t)
        op = opacity * (1 - 0.75 * t) * r.uniform(0.6, 1)
        out.append(
            f'<line x1="{n(cx + off - w / 2)}" y1="{n(y)}" x2="{n(cx + off + w / 2)}" y2="{n(y)}" opacity="{op:.2f}"/>'
        )
        if r.random() < 0.45:
            w2 = w * r.uniform(0.3, 0.6)
            off2 = off + r.choice([-1, 1]) * (w / 2 + w2 / 2 + r.uniform(10, 30))
            out.append(
                f'<line x1="{n(cx + off2 - w2 / 2)}" y1="{n(y)}" x2="{n(cx + off2 + w2 / 2)}" y2="{n(y)}" opacity="{op * 0.7:.2f}"/>'
            )
        y += gap + t * gap * 1.2
    doc.add(
        f'<g stroke="{color}" stroke-width="{thick}" stroke-linecap="round">' + "".join(out) + "</g>"
    )


def ripples(doc, seed, count, x0, y0, x1, y1, color, opacity=0.25, thick=3.0):
    """Faint short strokes over the whole sea, longer near the viewer."""
    r = rng(seed)
    out = []
    for _ in range(count):
        t = r.random()
        y = y0 + (y1 - y0) * t
        x = r.uniform(x0, x1)
        w = 10 + 50 * t * r.uniform(0.4, 1)
        out.append(
            f'<line x1="{n(x)}" y1="{n(y)}" x2="{n(x + w)}" y2="{n(y)}" opacity="{opacity * (0.4 + 0.6 * t) * r.uniform(0.5, 1):.2f}"/>'
        )
    doc.add(
        f'<g stroke="{color}" stroke-width="{thick}" stroke-linecap="round">' + "".join(out) + "</g>"
    )


def hill(doc, points, fill, bottom=H, opacity=1.0):
    doc.add(f'<path d="{ridge(points, bottom)}" fill="{fill}" opacity="{opacity}"/>')


def tower(doc, x, base, top, w=52, color="#1B2440", beacon="#F2705B", glow_beacon=True, arm_to=None,
          stroke=7):
    """The launch tower: two rails, rungs and cross braces, with a beacon on top."""
    l, rr = x, x + w
    seg = (base - top) / 5
    d = [f"M{n(l)},{n(base)} V{n(top)} M{n(rr)},{n(base)} V{n(top)} M{n(l)},{n(top)} H{n(rr)}"]
    for i in range(5):
        ya = top + seg * i
        yb = ya + seg
        d.append(f"M{n(l)},{n(yb)} H{n(rr)}")
        if i % 2 == 0:
            d.append(f"M{n(l)},{n(ya)} L{n(rr)},{n(yb)}")
        else:
            d.append(f"M{n(rr)},{n(ya)} L{n(l)},{n(yb)}")
    if arm_to is not None:
        ya = top + seg * 1.4
        d.append(f"M{n(l)},{n(ya)} H{n(arm_to)}")
    doc.add(
        f'<path d="{" ".join(d)}" fill="none" stroke="{color}" stroke-width="{stroke}" '
        f'stroke-linejoin="round" stroke-linecap="square"/>'
    )
    bx, by = x + w / 2, top - 22
    doc.add(
        f'<path d="M{n(bx)},{n(top)} V{n(by)}" stroke="{color}" stroke-width="{stroke * 0.7}"/>'
    )
    if glow_beacon:
        glow(doc, bx, by, 40, beacon, 0.55)
    doc.add(f'<circle cx="{n(bx)}" cy="{n(by)}" r="9" fill="{beacon}"/>')


def rocket(doc, x, base, h, w=44, body="#FBF7F0", shade="#D9D3E6", band="#F2705B", pad="#1B2440",
           fins=True):
    """A slim rocket standing on its pad. x is the left edge of the body."""
    top = base - h
    cx = x + w / 2
    nose = h * 0.26
    d = (
        f"M{n(x)},{n(base)} V{n(top + nose)} "
        f"C{n(x)},{n(top + nose * 0.45)} {n(cx - w * 0.2)},{n(top + 6)} {n(cx)},{n(top)} "
        f"C{n(cx + w * 0.2)},{n(top + 6)} {n(x + w)},{n(top + nose * 0.45)} {n(x + w)},{n(top + nose)} "
        f"V{n(base)} Z"
    )
    doc.add(f'<path d="{d}" fill="{body}"/>')
    cid = doc.clip(f'<path d="{d}"/>')
    doc.add(
        f'<rect clip-path="{cid}" x="{n(cx + w * 0.12)}" y="{n(top)}" width="{n(w)}" height="{n(h)}" fill="{shade}"/>'
    )
    if band:
        doc.add(
            f'<rect clip-path="{cid}" x="{n(x)}" y="{n(top + nose + h * 0.06)}" width="{n(w)}" height="{n(h * 0.035)}" fill="{band}"/>'
        )
    # fins and pad
    fh = h * 0.12
    if fins:
        doc.add(
            f'<path d="M{n(x)},{n(base - fh)} L{n(x - w * 0.2)},{n(base)} H{n(x)} Z '
            f'M{n(x + w)},{n(base - fh)} L{n(x + w * 1.2)},{n(base)} H{n(x + w)} Z" fill="{shade}"/>'
        )
    doc.add(
        f'<rect x="{n(x - w * 0.3)}" y="{n(base)}" width="{n(w * 1.9)}" height="{n(h * 0.05)}" fill="{pad}"/>'
    )


def house(doc, x, y, w=50, h=38, wall="#2B3465", roof="#E0725E", window="#F6C35B", roof_h=None,
          lit=True, door=False):
    """A little house: (x, y) is the bottom-left of the wall."""
    rh = roof_h or w * 0.42
    over = w * 0.1
    doc.add(f'<rect x="{n(x)}" y="{n(y - h)}" width="{n(w)}" height="{n(h)}" fill="{wall}"/>')
    doc.add(
        f'<path d="M{n(x - over)},{n(y - h + 2)} L{n(x + w / 2)},{n(y - h - rh)} L{n(x + w + over)},{n(y - h + 2)} Z" fill="{roof}"/>'
    )
    ws = w * 0.26
    if lit is not None:
        doc.add(
            f'<rect x="{n(x + w / 2 - ws / 2)}" y="{n(y - h * 0.66)}" width="{n(ws)}" height="{n(ws)}" fill="{window}"/>'
        )
    if door:
        doc.add(
            f'<rect x="{n(x + w * 0.62)}" y="{n(y - h * 0.5)}" width="{n(w * 0.2)}" height="{n(h * 0.5)}" fill="{mix(wall, "#000000", 0.25)}"/>'
        )


def island(doc, fill, tower_col, rocket_body, rocket_shade, house_wall, house_roof, house_win,
           transform=None, rim=None, lit_glow=None, beacon="#F2705B"):
    """The spaceport island in its usual place at the right of a coast view (horizon near 1240).

    Use transform to move it for other compositions."""
    tr = f' transform="{transform}"' if transform else ""
    doc.add(f"<g{tr}>")
    outline = [
        (600, 1392), (660, 1360), (720, 1300), (770, 1222), (820, 1160), (880, 1122),
        (960, 1104), (1040, 1098), (1100, 1100),
    ]
    d = smooth_path(outline) + " L1100,1470 C980,1462 820,1440 700,1412 C660,1404 620,1398 600,1392 Z"
    doc.add(f'<path d="{d}" fill="{fill}"/>')
    if rim:
        doc.add(f'<path d="{smooth_path(outline)}" fill="none" stroke="{rim}" stroke-width="4" opacity="0.5"/>')
    rocket(doc, 872, 1112, 250, 40, rocket_body, rocket_shade, band=None, pad=fill, fins=False)
    tower(doc, 944, 1106, 818, 54, tower_col, beacon, arm_to=912)
    spots = [(770, 1262), (836, 1292), (900, 1256), (962, 1294), (1024, 1260)]
    for i, (hx, hy) in enumerate(spots):
        if lit_glow:
            glow(doc, hx + 25, hy - 22, 46, lit_glow, 0.35)
        house(doc, hx, hy, 50, 40, house_wall, house_roof, house_win)
    doc.add("</g>")


def wave_band(doc, seed, y, amp, wl, fill, bottom=H, phase=0.0):
    """A wavy top edge filled down to the bottom: for surf and foam lines."""
    r = rng(seed)
    points = []
    x = -40
    k = 0
    while x <= W + 80:
        points.append((x, y + math.sin(k * 1.7 + phase) * amp * r.uniform(0.6, 1.0)))
        x += wl
        k += 1
    doc.add(f'<path d="{ridge(points, bottom)}" fill="{fill}"/>')


def grass_tufts(doc, seed, count, x0, y0, x1, y1, color, h=28, lean=0.0, width=4.0, opacity=1.0):
    r = rng(seed)
    out = []
    for _ in range(count):
        x = r.uniform(x0, x1)
        y = r.uniform(y0, y1)
        s = 0.6 + 0.8 * (y - y0) / max(1, (y1 - y0))
        for j in (-1, 0, 1):
            hh = h * s * r.uniform(0.7, 1.1)
            bx = x + j * 6 * s
            tx = bx + (lean * hh) + j * 5 * s
            out.append(f"M{n(bx)},{n(y)} Q{n(bx + lean * hh * 0.3)},{n(y - hh * 0.6)} {n(tx)},{n(y - hh)}")
    doc.add(
        f'<path d="{" ".join(out)}" fill="none" stroke="{color}" stroke-width="{width}" '
        f'stroke-linecap="round" opacity="{opacity}"/>'
    )


def tree_round(doc, x, base, h, crown, trunk, shade=None):
    """A rounded tree: a trunk and a crown of three overlapping blobs, lit from the upper left."""
    tw = h * 0.09
    doc.add(f'<rect x="{n(x - tw / 2)}" y="{n(base - h * 0.45)}" width="{n(tw)}" height="{n(h * 0.45)}" fill="{trunk}"/>')
    r0 = h * 0.3
    cy = base - h * 0.62
    blobs = [(x - r0 * 0.55, cy + r0 * 0.2, r0 * 0.78), (x + r0 * 0.55, cy + r0 * 0.2, r0 * 0.74), (x, cy - r0 * 0.35, r0 * 0.9)]
    g = "".join(f'<circle cx="{n(a)}" cy="{n(b)}" r="{n(c)}"/>' for a, b, c in blobs)
    if not shade:
        doc.add(f'<g fill="{crown}">{g}</g>')
        return
    doc.add(f'<g fill="{shade}">{g}</g>')
    cid = doc.clip(g)
    lit = "".join(
        f'<circle cx="{n(a - c * 0.12)}" cy="{n(b - c * 0.16)}" r="{n(c * 0.9)}"/>' for a, b, c in blobs
    )
    doc.add(f'<g clip-path="{cid}" fill="{crown}">{lit}</g>')


def tree_pine(doc, x, base, h, color, trunk=None):
    w = h * 0.42
    if trunk:
        doc.add(f'<rect x="{n(x - h * 0.03)}" y="{n(base - h * 0.14)}" width="{n(h * 0.06)}" height="{n(h * 0.14)}" fill="{trunk}"/>')
    d = []
    for i in range(3):
        t = base - h * 0.1 - i * h * 0.26
        ww = w * (1 - i * 0.22)
        d.append(f"M{n(x - ww / 2)},{n(t)} L{n(x)},{n(t - h * 0.42)} L{n(x + ww / 2)},{n(t)} Z")
    doc.add(f'<path d="{" ".join(d)}" fill="{color}"/>')


def birds(doc, seed, count, x0, y0, x1, y1, color, size=14, width=3.0, opacity=0.8):
    r = rng(seed)
    d = []
    for _ in range(count):
        x, y = r.uniform(x0, x1), r.uniform(y0, y1)
        s = size * r.uniform(0.7, 1.2)
        d.append(f"M{n(x - s)},{n(y)} Q{n(x - s / 2)},{n(y - s * 0.6)} {n(x)},{n(y)} Q{n(x + s / 2)},{n(y - s * 0.6)} {n(x + s)},{n(y)}")
    doc.add(
        f'<path d="{" ".join(d)}" fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round" '
        f'stroke-linejoin="round" opacity="{opacity}"/>'
    )


def vignette(doc, color="#101733", opacity=0.35):
    fill = doc.radial([(0, color, 0), (0.65, color, 0), (1, color, opacity)], 0.5, 0.5, 0.75)
    doc.add(f'<rect width="{W}" height="{H}" fill="{fill}"/>')


def grain_lines(doc, y0, y1, color, opacity=0.04, step=6):
    """Very faint horizontal scan lines, for a printed-paper feel on large flat skies."""
    d = " ".join(f"M0,{y} H{W}" for y in range(int(y0), int(y1), step))
    doc.add(f'<path d="{d}" stroke="{color}" stroke-width="1" opacity="{opacity}"/>')
