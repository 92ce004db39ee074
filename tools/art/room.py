"""Writes the player's room in the town at three times of day: bg_00_0 morning, bg_00_1
afternoon, bg_00_2 night; and bg_00_rain, a rainy morning. One drawing, with the sky in the window, the light on the floor and
the lamp changing with the hour. Run: python3 tools/art/room.py
"""

from random import Random

from places import far_island
from scenery import H, W, cloud, crescent, glow, reflection, sea, sky, stars, sun
from svg import Doc, mix, n

# Each hour: sky stops, sea stops, the wall's tint, the sun or moon, the floor's light, the lamp.
HOURS = {
    0: dict(sky=[(0, "#8CC3E6"), (0.7, "#D6ECF0"), (1, "#F6EBD2")], sea=[(0, "#A6DCD8"), (1, "#3FA3AE")],
            island="#5E93A0", wall="#F4EBDD", shade=0.0, body="sun", body_at=(330, 520), patch="#FFF6DC",
            patch_op=0.35, patch_lean=-120, lamp=False),
    1: dict(sky=[(0, "#7FA6D2"), (0.55, "#E8C6A0"), (1, "#F7B67E")], sea=[(0, "#F2C08E"), (1, "#C07E78")],
            island="#8A6E84", wall="#F3E2CC", shade=0.06, body="sun", body_at=(700, 640), patch="#FFD08A",
            patch_op=0.45, patch_lean=260, lamp=False),
    2: dict(sky=[(0, "#101733"), (0.7, "#27305E"), (1, "#3E4478")], sea=[(0, "#2E3468"), (1, "#141A3C")],
            island="#0E1430", wall="#3A3F63", shade=0.0, body="moon", body_at=(360, 420), patch="#BFC8F0",
            patch_op=0.14, patch_lean=180, lamp=True),
    # a rainy morning: low grey cloud, rain on the glass, no sun on the floor
    "rain": dict(sky=[(0, "#7E8A99"), (0.7, "#A9B3BC"), (1, "#C4CBCF")], sea=[(0, "#8FA3A8"), (1, "#5C7479")],
                 island="#6E7F88", wall="#E6DFD6", shade=0.08, body="rain", body_at=(540, 400), patch="#DDE4EA",
                 patch_op=0.12, patch_lean=0, lamp=False),
}

WX0, WY0, WX1, WY1 = 200, 250, 880, 930  # the window
HZ = 700  # the horizon in the window


def rain(d):
    """Slanting streaks across the view and drops running down the glass."""
    r = Random(317)
    streaks = " ".join(f"M{x:.0f},{y:.0f} l-14,{ln:.0f}" for x, y, ln in
                       ((r.uniform(WX0, WX1 + 60), r.uniform(WY0 - 40, WY1), r.uniform(40, 90)) for _ in range(140)))
    d.add(f'<path d="{streaks}" stroke="#F4F7FA" stroke-width="3" stroke-linecap="round" opacity="0.45"/>')
    for _ in range(34):
        x, y, rr = r.uniform(WX0 + 20, WX1 - 20), r.uniform(WY0 + 30, WY1 - 30), r.uniform(5, 10)
        d.add(f'<path d="M{x:.0f},{y - 3 * rr:.0f} v{2.2 * rr:.0f}" stroke="#FFFFFF" stroke-width="{rr * 0.5:.1f}" '
              f'stroke-linecap="round" opacity="0.35"/>'
              f'<circle cx="{x:.0f}" cy="{y:.0f}" r="{rr:.1f}" fill="#FFFFFF" opacity="0.4"/>'
              f'<circle cx="{x - rr * 0.3:.1f}" cy="{y - rr * 0.3:.1f}" r="{rr * 0.35:.1f}" fill="#FFFFFF" opacity="0.7"/>')


def window_view(d, h):
    view = d.clip(f'<rect x="{WX0}" y="{WY0}" width="{WX1 - WX0}" height="{WY1 - WY0}"/>')
    d.add(f'<g clip-path="{view}">')
    sky(d, h["sky"], WY0, HZ)
    bx, by = h["body_at"]
    if h["body"] == "sun":
        sun(d, bx, by, 46, "#FFF4D2", "#FFE6A8", halo_r=220, halo_op=0.6)
        cloud(d, 240, 420, 220, "#FFFFFF", 0.85, seed=301)
        cloud(d, 600, 340, 160, "#FFFFFF", 0.7, seed=302)
    elif h["body"] == "rain":
        for x, y, w, seed in ((300, 330, 300, 311), (640, 300, 340, 312), (460, 460, 360, 313), (820, 470, 260, 314)):
            cloud(d, x, y, w, "#E3E7EA", 0.75, seed=seed)
    else:
        stars(d, 303, 40, WX0, WY0, WX1, HZ - 40)
        crescent(d, bx, by, 34, "#FFF3D6", "#8E8CC8", halo_r=120, halo_op=0.35)
    far_island(d, 560, HZ + 2, 0.42, h["island"], beacon="#F2705B",
               rocket_col=mix("#FBF7F0", h["island"], 0.3 if h["lamp"] else 0.1))
    if h["lamp"]:
        glow(d, 560 + (944 - 600) * 0.42, HZ - (1392 - 818) * 0.42, 40, "#F2705B", 0.8)
        for x, y in ((380, HZ - 8), (420, HZ - 12), (455, HZ - 6)):
            d.add(f'<rect x="{x}" y="{y - 10}" width="8" height="6" fill="#F6C35B" opacity="0.8"/>')
    sea(d, HZ, h["sea"], WY1)
    if h["body"] == "rain":
        rain(d)
    else:
        reflection(d, 304, bx, HZ + 8, WY1, "#FFF0C8" if h["body"] == "sun" else "#E8E4FF", w0=30, w1=110,
                   spread0=10, spread1=40, gap=14, opacity=0.7)
    # the near roofs of the town below the window
    roofs = "M200,930 V860 L250,820 L300,860 V840 L360,800 L420,840 V870 L470,836 L530,876 V930 Z"
    d.add(f'<path d="{roofs}" fill="{mix("#C85B52", "#101733", 0.72) if h["lamp"] else mix("#C85B52", h["sky"][0][1], 0.15)}"/>')
    if h["lamp"]:
        for x, y in ((232, 884), (318, 870), (400, 880), (490, 894)):
            d.add(f'<rect x="{x}" y="{y}" width="14" height="12" fill="#F6C35B" opacity="0.85"/>')
    d.add("</g>")


def room(hour):
    h = HOURS[hour]
    d = Doc(W, H)
    night = h["lamp"]
    wall = h["wall"]
    wallg = d.linear([(0, mix(wall, "#000000", 0.04)), (1, mix(wall, "#8A6A50", 0.12))], 0, 0, 0, 1380, units="userSpaceOnUse")
    d.add(f'<rect width="{W}" height="1380" fill="{wallg}"/>')
    # the wooden floor, boards running away from us
    floor = mix("#C9A27A", "#1B2440", 0.55) if night else "#C9A27A"
    fg = d.linear([(0, mix(floor, "#000000", 0.1)), (1, floor)], 0, 1380, 0, H, units="userSpaceOnUse")
    d.add(f'<rect y="1380" width="{W}" height="{H - 1380}" fill="{fg}"/>')
    seams = " ".join(f"M{540 + (x - 540) * 0.35},1380 L{x},{H}" for x in range(-540, 1700, 180))
    d.add(f'<path d="{seams}" stroke="{mix(floor, "#000000", 0.18)}" stroke-width="4"/>')
    d.add(f'<rect y="1356" width="{W}" height="28" fill="{mix(wall, "#8A6A50", 0.35)}"/>')
    # the window: frame, sill and curtains
    d.add(f'<rect x="{WX0 - 30}" y="{WY0 - 30}" width="{WX1 - WX0 + 60}" height="{WY1 - WY0 + 60}" rx="12" fill="{mix("#FBF7F0", wall, 0.3)}"/>')
    window_view(d, h)
    frame = mix("#FBF7F0", wall, 0.2)
    d.add(f'<path d="M{(WX0 + WX1) / 2},{WY0} V{WY1} M{WX0},{WY0 + 240} H{WX1}" stroke="{frame}" stroke-width="16"/>')
    d.add(f'<rect x="{WX0 - 50}" y="{WY1 + 20}" width="{WX1 - WX0 + 100}" height="30" rx="8" fill="{mix("#FBF7F0", wall, 0.4)}"/>')
    curtain = mix("#1F9E9A", "#1B2440", 0.45) if night else "#6CB8B0"
    for s in (-1, 1):
        x = WX0 - 60 if s < 0 else WX1 + 60
        d.add(f'<path d="M{x - 70 * s},{WY0 - 60} H{x + 50 * s} C{x + 40 * s},{WY0 + 200} {x + 70 * s},{WY0 + 500} {x + 30 * s},{WY1 + 60} '
              f'H{x - 80 * s} C{x - 60 * s},{WY0 + 500} {x - 90 * s},{WY0 + 200} {x - 70 * s},{WY0 - 60} Z" fill="{curtain}"/>')
        d.add(f'<path d="M{x - 30 * s},{WY0 - 40} C{x - 20 * s},{WY0 + 240} {x - 40 * s},{WY0 + 520} {x - 30 * s},{WY1 + 50}" fill="none" '
              f'stroke="{mix(curtain, "#000000", 0.15)}" stroke-width="8" stroke-linecap="round"/>')
    d.add(f'<rect x="{WX0 - 170}" y="{WY0 - 80}" width="{WX1 - WX0 + 340}" height="16" rx="8" fill="#8A6048"/>')
    # light through the window across the floor (and the wall below it)
    lean = h["patch_lean"]
    patch = f"M{WX0},{1380} L{WX1},{1380} L{WX1 + lean + 120},{H} L{WX0 + lean - 120},{H} Z"
    pg = d.linear([(0, h["patch"], h["patch_op"]), (1, h["patch"], 0)], 0, 1380, 0, H, units="userSpaceOnUse")
    d.add(f'<path d="{patch}" fill="{pg}"/>')
    # a shelf on the left wall: books, a shell, a small plant
    d.add('<rect x="0" y="560" width="150" height="14" fill="#8A6048"/><rect x="0" y="800" width="150" height="14" fill="#8A6048"/>')
    for k, (c, hh) in enumerate((("#C85B52", 90), ("#2F6F73", 110), ("#E9B443", 80), ("#3A4E7E", 100))):
        d.add(f'<rect x="{10 + k * 24}" y="{560 - hh}" width="20" height="{hh}" fill="{mix(c, "#1B2440", 0.4) if night else c}"/>')
    d.add(f'<path d="M20,800 q30,-60 60,0 Z" fill="{mix("#F2C4A8", "#1B2440", 0.4) if night else "#F2C4A8"}"/>'
          f'<rect x="96" y="760" width="40" height="40" rx="6" fill="#C9A27A"/><path d="M116,760 q-30,-50 -6,-70 M116,760 q20,-40 30,-56 M116,760 q-4,-40 0,-74" fill="none" stroke="#4E8A44" stroke-width="6" stroke-linecap="round"/>')
    # the desk under the window, with the phone on its stand, a mug and a lamp
    desk = mix("#A8795A", "#1B2440", 0.45) if night else "#A8795A"
    d.add(f'<rect x="150" y="1080" width="780" height="34" rx="8" fill="{desk}"/>'
          f'<rect x="180" y="1114" width="26" height="300" fill="{mix(desk, "#000000", 0.2)}"/><rect x="874" y="1114" width="26" height="300" fill="{mix(desk, "#000000", 0.2)}"/>'
          f'<rect x="560" y="1114" width="320" height="120" rx="6" fill="{mix(desk, "#000000", 0.1)}"/><rect x="700" y="1166" width="40" height="10" rx="5" fill="#F6C35B"/>')
    d.add(f'<path d="M470,1080 L500,990 H560 L590,1080 Z" fill="#3A4E7E"/><rect x="506" y="930" width="48" height="84" rx="10" fill="#1B2440"/>'
          f'<rect x="512" y="938" width="36" height="66" rx="6" fill="{"#7FD0CC" if night else "#2F6F73"}"/>')
    if night:
        glow(d, 530, 970, 120, "#7FD0CC", 0.3)
    d.add(f'<rect x="640" y="1020" width="54" height="60" rx="10" fill="#F2705B"/><path d="M694,1034 q26,4 22,22 q-4,16 -22,14" fill="none" stroke="#F2705B" stroke-width="8"/>')
    if not night:
        d.add('<path d="M656,1006 q-10,-18 4,-32 M676,1006 q-10,-18 4,-32" fill="none" stroke="#FFFFFF" stroke-width="5" stroke-linecap="round" opacity="0.7"/>')
    lx = 300
    if night:
        glow(d, lx, 980, 420, "#FFD98A", 0.55)
        glow(d, lx, 1090, 260, "#FFE7B0", 0.5, squash=0.35)
    d.add(f'<path d="M{lx - 40},1080 H{lx + 40} L{lx + 30},1064 H{lx - 30} Z" fill="#1B2440"/>'
          f'<path d="M{lx},1064 L{lx + 30},960 L{lx - 20},900" fill="none" stroke="#1B2440" stroke-width="8" stroke-linecap="round" stroke-linejoin="round"/>'
          f'<path d="M{lx - 80},930 L{lx - 20},870 L{lx + 20},920 Z" fill="#F6C35B"/>')
    if night:
        d.add(f'<path d="M{lx - 78},932 L{lx + 20},922 L{lx + 40},1080 H{lx - 140} Z" fill="#FFE7A6" opacity="0.18"/>')
    # the chair, turned a little towards us
    chair = mix("#1F9E9A", "#1B2440", 0.4) if night else "#1F9E9A"
    d.add(f'<rect x="380" y="1150" width="220" height="200" rx="30" fill="{chair}"/>'
          f'<rect x="360" y="1320" width="260" height="50" rx="20" fill="{mix(chair, "#000000", 0.12)}"/>'
          f'<path d="M390,1370 L380,1560 M590,1370 L600,1560" stroke="#2B3254" stroke-width="12" stroke-linecap="round"/>')
    # the end of the bed at the right, with a folded blanket
    bed = "#FBF7F0" if not night else mix("#FBF7F0", "#1B2440", 0.55)
    d.add(f'<rect x="800" y="1300" width="320" height="300" rx="30" fill="{mix("#8A6048", "#1B2440", 0.4 if night else 0)}"/>'
          f'<rect x="790" y="1260" width="330" height="110" rx="36" fill="{bed}"/>'
          f'<path d="M820,1330 H1090 V1420 Q960,1440 820,1410 Z" fill="{mix("#F2705B", "#1B2440", 0.45) if night else "#F2705B"}"/>'
          f'<path d="M820,1360 H1090" stroke="{mix("#F6C35B", "#1B2440", 0.4) if night else "#F6C35B"}" stroke-width="10"/>')
    # a round rug in the middle of the floor
    rug = mix("#F6C35B", "#1B2440", 0.5) if night else "#F6C35B"
    d.add(f'<ellipse cx="470" cy="1720" rx="400" ry="110" fill="{rug}" opacity="0.9"/>'
          f'<ellipse cx="470" cy="1720" rx="330" ry="82" fill="none" stroke="{mix(rug, "#FBF7F0", 0.5)}" stroke-width="10"/>')
    if h["shade"]:
        d.add(f'<rect width="{W}" height="{H}" fill="#F2A060" opacity="{h["shade"]}"/>')
    if night:
        vg = d.radial([(0, "#101733", 0), (0.6, "#101733", 0.1), (1, "#101733", 0.55)], cx=0.3, cy=0.5, r=0.9)
        d.add(f'<rect width="{W}" height="{H}" fill="{vg}"/>')
    d.save(f"bg_00_{hour}")


def make_all():
    for hour in HOURS:
        room(hour)


if __name__ == "__main__":
    make_all()
