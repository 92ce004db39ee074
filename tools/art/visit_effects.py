"""Writes the pictures of the visit's effects and its two event pictures.

Effects (under Textures/Effects, drawn over the view of the room): the breath that fogs the glass,
the same fog with a star traced through it, two stages of a crack in the pane, and the soft glow
that each star of the star effect is drawn with. Event pictures (1080 x 1920, Images/BG): the
earth from the station's window, and the capsule coming down under its canopies at dawn.
Run: python3 tools/art/visit_effects.py
"""

import math

from scenery import H, W, cloud, glow, island, sea, sky, stars, wave_band
from svg import Doc, PALETTE, mix, n, pts, rng


# --- the fog on the glass --------------------------------------------------------------------


def _fog(d, seed):
    """Breath on the pane: a milky veil, thicker towards the bottom where the breath lands, with
    beads of damp and a few runs where drops have slid."""
    g = d.linear([(0, "#F4F7FA", 0.25), (0.45, "#EEF3F7", 0.62), (1, "#E6EDF3", 0.9)])
    d.add(f'<rect width="{W}" height="{H}" fill="{g}"/>')
    d.add(f'<rect width="{W}" height="{H}" fill="{d.radial([(0, "#FFFFFF", 0.35), (1, "#FFFFFF", 0)], cx=0.5, cy=0.72, r=0.6)}"/>')
    r = rng(seed)
    beads = []
    for _ in range(420):
        x, y = r.uniform(0, W), r.uniform(0, H)
        rad = r.uniform(1.5, 5.5) * (0.6 + y / H)
        beads.append(f'<circle cx="{n(x)}" cy="{n(y)}" r="{n(rad)}"/>')
    d.add(f'<g fill="#FFFFFF" fill-opacity="0.55">{"".join(beads)}</g>')
    runs = []
    for _ in range(9):
        x, y = r.uniform(60, W - 60), r.uniform(900, 1500)
        length = r.uniform(160, 380)
        runs.append(f'<path d="M{n(x)},{n(y)} q{n(r.uniform(-8, 8))},{n(length / 2)} {n(r.uniform(-6, 6))},{n(length)}"/>')
    d.add(f'<g stroke="#FFFFFF" stroke-opacity="0.5" stroke-width="7" stroke-linecap="round" fill="none">{"".join(runs)}</g>')


def frost_fog():
    d = Doc(W, H)
    _fog(d, 31)
    d.save("fx_frost_fog")


def _star_points(cx, cy, r_out, r_in, turn=-90):
    out = []
    for k in range(10):
        a = math.radians(turn + k * 36)
        rad = r_out if k % 2 == 0 else r_in
        out.append((cx + rad * math.cos(a), cy + rad * math.sin(a)))
    return out


def frost_star():
    """The same fog with a star traced through it by a fingertip: the stroke is cut out of the
    veil, so the room shows clear through it."""
    d = Doc(W, H)
    star = _star_points(540, 1180, 300, 130)
    path = "M" + " L".join(f"{n(x)},{n(y)}" for x, y in star) + " Z"
    mid = d.uid("mk")
    d.defn(f'<mask id="{mid}"><rect width="{W}" height="{H}" fill="#FFFFFF"/>'
           f'<path d="{path}" fill="none" stroke="#000000" stroke-width="46" stroke-linejoin="round"/>'
           f'<circle cx="850" cy="820" r="30" fill="#000000"/><circle cx="230" cy="1560" r="22" fill="#000000"/></mask>')
    inner = Doc(W, H)
    inner._ids = 1000  # its ids must not meet the outer ones
    _fog(inner, 31)
    d.defs.extend(inner.defs)
    d.add(f'<g mask="url(#{mid})">' + "\n".join(inner.body) + "</g>")
    # the wet rim of the stroke catches the light
    d.add(f'<path d="{path}" fill="none" stroke="#FFFFFF" stroke-opacity="0.7" stroke-width="54" '
          f'stroke-linejoin="round" mask="url(#{mid})" filter="{d.blur(4)}"/>')
    d.save("fx_frost_star")


# --- the crack in the pane -------------------------------------------------------------------


def _crack(d, seed, cx, cy, reach, branches):
    r = rng(seed)
    lines = []
    for b in range(branches):
        a = 2 * math.pi * b / branches + r.uniform(-0.25, 0.25)
        x, y = cx, cy
        length = reach * r.uniform(0.55, 1.0)
        step = length / 7
        p = [(x, y)]
        for _ in range(7):
            a += r.uniform(-0.35, 0.35)
            x += step * math.cos(a)
            y += step * math.sin(a)
            p.append((x, y))
            if r.random() < 0.35:  # a twig off the main line
                ta = a + r.choice((-1, 1)) * r.uniform(0.5, 1.0)
                tl = step * r.uniform(0.8, 1.8)
                lines.append((0.6, [(x, y), (x + tl * math.cos(ta), y + tl * math.sin(ta))]))
        lines.append((1.0, p))
    rings = []
    for k, rr in enumerate((reach * 0.16, reach * 0.34)):
        ring = []
        for s in range(branches * 2 + 1):
            a = 2 * math.pi * s / (branches * 2)
            q = rr * (0.85 + 0.3 * r.random())
            ring.append((cx + q * math.cos(a), cy + q * math.sin(a)))
        rings.append(ring)
    glow_ = d.blur(6)
    body = []
    for w, p in lines:
        body.append(f'<polyline points="{pts(p)}" stroke-width="{n(5 * w)}"/>')
    for ring in rings:
        body.append(f'<polyline points="{pts(ring)}" stroke-width="3"/>')
    common = 'fill="none" stroke-linecap="round" stroke-linejoin="round"'
    d.add(f'<g stroke="#FFFFFF" stroke-opacity="0.55" {common} filter="{glow_}">{"".join(body)}</g>')
    d.add(f'<g stroke="#FFFFFF" {common}>{"".join(body)}</g>')
    d.add(f'<g stroke="{PALETTE["mist"]}" stroke-opacity="0.6" {common} transform="translate(3 3)">{"".join(body)}</g>')
    glow(d, cx, cy, reach * 0.12, "#FFFFFF", 0.8)


def glass_crack_small():
    d = Doc(W, H)
    _crack(d, 7, 560, 1020, 260, 7)
    d.save("fx_glass_crack1")


def glass_crack_wide():
    d = Doc(W, H)
    _crack(d, 7, 560, 1020, 900, 11)
    _crack(d, 19, 250, 560, 300, 6)
    _crack(d, 23, 860, 1560, 340, 6)
    d.save("fx_glass_crack2")


def star_glow():
    """One star of the star effect: a warm core, a soft halo and four fine rays."""
    d = Doc(128, 128)
    d.add(f'<circle cx="64" cy="64" r="62" fill="{d.radial([(0, "#FFFFFF", 0.95), (0.18, "#FFF3D1", 0.75), (0.45, PALETTE["gold"], 0.22), (1, PALETTE["gold"], 0)])}"/>')
    ray = d.linear([(0, "#FFFFFF", 0), (0.5, "#FFFFFF", 0.9), (1, "#FFFFFF", 0)])
    d.add(f'<rect x="4" y="62" width="120" height="4" rx="2" fill="{ray}"/>')
    ray_v = d.linear([(0, "#FFFFFF", 0), (0.5, "#FFFFFF", 0.9), (1, "#FFFFFF", 0)], 0, 0, 0, 1)
    d.add(f'<rect x="62" y="4" width="4" height="120" rx="2" fill="{ray_v}"/>')
    d.add('<circle cx="64" cy="64" r="7" fill="#FFFFFF"/>')
    d.save("fx_star_glow")


# --- the event pictures ----------------------------------------------------------------------


def orbit_window():
    """From the station: the round window, the earth's blue edge across it, the ocean with a
    scatter of cloud and the island's coast far below; stars in the black above."""
    d = Doc(W, H)
    d.add(f'<rect width="{W}" height="{H}" fill="{PALETTE["ink"]}"/>')
    cx, cy, r = 540, 900, 470
    inside = d.clip(f'<circle cx="{cx}" cy="{cy}" r="{r}"/>')
    v = Doc(W, H)
    v._ids = 1000  # its ids must not meet the outer ones
    v.add(f'<rect width="{W}" height="{H}" fill="#050918"/>')
    stars(v, 41, 90, 0, 380, W, 900, color="#FFFFFF")
    # the planet: a huge disc whose edge crosses the window
    ex, ey, er = 380, 2420, 1760
    v.add(f'<circle cx="{ex}" cy="{ey}" r="{er + 60}" fill="{v.radial([(0.9, "#6FC3F0", 0.0), (0.96, "#7FD0F5", 0.55), (1, "#7FD0F5", 0)], cx=ex, cy=ey, r=er + 60, units="userSpaceOnUse")}"/>')
    v.add(f'<circle cx="{ex}" cy="{ey}" r="{er}" fill="{v.radial([(0.7, "#0E4E7A"), (0.93, "#1F7FB0"), (1, "#8FD6F2")], cx=ex, cy=ey, r=er, units="userSpaceOnUse")}"/>')
    r2 = rng(43)
    for _ in range(26):  # cloud streets on the day side
        a = math.radians(r2.uniform(-80, -20))
        q = er * r2.uniform(0.78, 0.97)
        x, y = ex + q * math.cos(a), ey + q * math.sin(a)
        v.add(f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(r2.uniform(40, 120))}" ry="{n(r2.uniform(10, 22))}" '
              f'transform="rotate({n(math.degrees(a) + 90)} {n(x)} {n(y)})" fill="#FFFFFF" fill-opacity="{n(r2.uniform(0.35, 0.8))}"/>')
    # the island, a small green shape on the blue, with the spaceport's white dot
    v.add(f'<path d="M470,1130 q40,-30 90,-12 q38,18 20,46 q-30,30 -78,18 q-48,-14 -32,-52 Z" fill="#5FA06E"/>')
    v.add('<circle cx="560" cy="1140" r="6" fill="#FBF7F0"/>')
    glow(v, 860, 520, 140, "#FFF3D1", 0.25)
    d.defs.extend(v.defs)
    d.add(f'<g clip-path="{inside}">' + "\n".join(v.body) + "</g>")
    # the window's thick rim, its bolts and the light on the pane
    d.add(f'<circle cx="{cx}" cy="{cy}" r="{r + 40}" fill="none" stroke="{mix(PALETTE["mist"], PALETTE["ink"], 0.3)}" stroke-width="80" filter="{d.shadow(12, 0, 8, 0.5)}"/>')
    d.add(f'<circle cx="{cx}" cy="{cy}" r="{r + 6}" fill="none" stroke="{PALETTE["ink"]}" stroke-width="12"/>')
    for k in range(12):
        a = math.radians(k * 30 + 15)
        d.add(f'<circle cx="{n(cx + (r + 40) * math.cos(a))}" cy="{n(cy + (r + 40) * math.sin(a))}" r="9" fill="{PALETTE["ink"]}"/>')
    d.add(f'<path d="M{cx - 300},{cy - 280} q120,-110 300,-120" stroke="#FFFFFF" stroke-opacity="0.35" stroke-width="22" stroke-linecap="round" fill="none"/>')
    # the station's wall around the window, panels and a handhold
    d.add(f'<rect x="0" y="1520" width="{W}" height="400" fill="{mix(PALETTE["ink"], PALETTE["mist"], 0.25)}"/>')
    for x in (120, 420, 720):
        d.add(f'<rect x="{x}" y="1580" width="240" height="140" rx="18" fill="none" stroke="{PALETTE["mist"]}" stroke-opacity="0.5" stroke-width="4"/>')
    d.add(f'<rect x="300" y="1790" width="480" height="34" rx="17" fill="{PALETTE["gold"]}"/>')
    d.add(f'<rect x="0" y="0" width="{W}" height="260" fill="{mix(PALETTE["ink"], PALETTE["mist"], 0.18)}"/>')
    d.add(f'<rect x="80" y="150" width="180" height="60" rx="12" fill="{PALETTE["teal"]}" fill-opacity="0.8"/>')
    d.add(f'<circle cx="960" cy="180" r="16" fill="{PALETTE["coral"]}"/>')
    d.save("bg_ev_orbit_window")


def splashdown():
    """The capsule under its three canopies over a calm dawn sea, the island low on the right."""
    d = Doc(W, H)
    sky(d, [(0, "#2B3A6B"), (0.35, "#8C7BB0"), (0.62, "#F2A88A"), (0.72, "#FBD6A8")], 0, 1320)
    stars(d, 53, 30, 0, 0, W, 380, color="#FFFFFF")
    glow(d, 300, 1300, 220, "#FFE7A8", 0.7)
    d.add(f'<circle cx="300" cy="1300" r="64" fill="#FFF1C9"/>')
    cloud(d, 700, 1040, 420, color="#FBE3D2", opacity=0.7, seed=3)
    cloud(d, 120, 880, 300, color="#E9D2DA", opacity=0.6, seed=5)
    sea(d, 1300, [(0, "#5E79A8"), (0.4, "#3B5788"), (1, "#1B2440")])
    d.add(f'<rect x="0" y="1300" width="{W}" height="6" fill="#FFE7C2" fill-opacity="0.6"/>')
    island(d, "#3A4A78", PALETTE["ink"], PALETTE["paper"], "#C9C3DA", "#2B3465", PALETTE["coral"],
           PALETTE["gold"], transform="translate(0 60)")
    wave_band(d, 61, 1500, 10, 150, "#2F4A7C", bottom=H)
    wave_band(d, 67, 1700, 14, 240, "#23386A", bottom=H)
    # the capsule: three canopies, their lines, the cone hanging below
    cap_x, cap_y = 600, 900
    for k, (dx, dy, rr, col) in enumerate(((-190, -520, 150, PALETTE["coral"]),
                                           (0, -600, 170, PALETTE["paper"]),
                                           (190, -520, 150, PALETTE["coral"]))):
        x, y = cap_x + dx, cap_y + dy
        d.add(f'<path d="M{n(x - rr)},{n(y)} a{n(rr)},{n(rr * 0.72)} 0 0 1 {n(2 * rr)},0 q{n(-rr)},{n(-rr * 0.18)} {n(-2 * rr)},0 Z" fill="{col}"/>')
        for s in (-1, -0.33, 0.33, 1):
            d.add(f'<line x1="{n(x + s * rr)}" y1="{n(y)}" x2="{cap_x}" y2="{cap_y - 40}" stroke="{PALETTE["ink"]}" stroke-opacity="0.55" stroke-width="2.5"/>')
        for s in (-0.5, 0, 0.5):
            d.add(f'<path d="M{n(x + s * rr)},{n(y - rr * 0.7 * math.sqrt(1 - s * s))} L{n(x + s * rr * 0.9)},{n(y)}" stroke="{PALETTE["ink"]}" stroke-opacity="0.25" stroke-width="4"/>')
    d.add(f'<path d="M{cap_x - 70},{cap_y + 70} L{cap_x - 32},{cap_y - 40} H{cap_x + 32} L{cap_x + 70},{cap_y + 70} Z" fill="{PALETTE["paper"]}" filter="{d.shadow(6, 0, 4, 0.35)}"/>')
    d.add(f'<rect x="{cap_x - 74}" y="{cap_y + 64}" width="148" height="22" rx="8" fill="{PALETTE["ink"]}"/>')
    d.add(f'<circle cx="{cap_x}" cy="{cap_y + 14}" r="16" fill="{PALETTE["teal"]}"/>')
    # its shadow on the water and a waiting boat
    d.add(f'<ellipse cx="{cap_x + 40}" cy="1560" rx="90" ry="10" fill="#101733" fill-opacity="0.35"/>')
    d.add(f'<path d="M180,1450 h120 l-18,24 h-86 Z" fill="{PALETTE["paper"]}"/><rect x="220" y="1426" width="40" height="24" fill="{PALETTE["gold"]}"/>')
    d.save("bg_ev_splashdown")


def make_all():
    frost_fog()
    frost_star()
    glass_crack_small()
    glass_crack_wide()
    star_glow()
    orbit_window()
    splashdown()


if __name__ == "__main__":
    make_all()
