"""Writes the phone's home screen pictures: the wallpaper of the morning and of the night (the
noon one is bg_home_day), the locked app tile, and the clock of the time advance.
Run: python3 tools/art/phone_home.py
"""

from backgrounds import sailboat
from icons import ICONS, icon_body
from scenery import (H, W, birds, cloud, crescent, glow, hill, island, reflection, ripples, sea, sky,
                     stars, sun)
from svg import Doc, mix
from ui_kit import note

HZ = 920  # the horizon of the home wallpapers, as in bg_home_day


def home_morning():
    d = Doc(W, H)
    sky(d, [(0, "#7FA8D8"), (0.35, "#B9C9E6"), (0.7, "#F4D2C4"), (0.92, "#FBE0BE"), (1, "#FCE7C6")], 0, HZ)
    sun(d, 250, 740, 72, "#FFF1D6", "#FFD9A8", halo_r=340, halo_op=0.75)
    cloud(d, 560, 420, 360, "#FFF6EE", 0.9, bumps=[(0.3, 0.2), (0.52, 0.26), (0.76, 0.16)], seed=41)
    cloud(d, 60, 600, 240, "#FFEFE4", 0.85, bumps=[(0.3, 0.2), (0.55, 0.25), (0.8, 0.15)], seed=42)
    birds(d, 43, 3, 420, 520, 560, 600, "#7A6F8F", 11, 3, 0.6)
    hill(d, [(-40, 830), (80, 800), (200, 786), (330, 802), (460, 848), (560, 884), (680, 915), (720, HZ)],
         "#B7B0C4")
    hill(d, [(-40, 884), (120, 872), (260, 884), (380, 906), (460, HZ)], "#9C9AB4")
    sea(d, HZ, [(0, "#F6DCC8"), (0.16, "#C9D8DA"), (0.5, "#7FBFC6"), (0.8, "#3F9CAE"), (1, "#2A7E96")])
    d.add(f'<rect x="0" y="{HZ}" width="{W}" height="3" fill="#FFF6E8" opacity="0.7"/>')
    ripples(d, 44, 80, 0, HZ + 20, W, H, "#FFF3E6", 0.3, 3)
    reflection(d, 45, 250, HZ + 16, 1560, "#FFEBD2", w0=56, w1=200, spread0=12, spread1=80, gap=15,
               opacity=0.9, thick=4)
    sailboat(d, 600, 1030, 0.9, "#50607A", "#FFF6EE", "#F2705B")
    island(d, "#4F6F7E", "#3E5866", "#FBF7F0", "#D5D9E2", "#A9B9C4", "#E0725E", "#FBF7F0",
           transform="translate(0,-320)")
    reflection(d, 46, 880, 1160, 1320, "#3F5C6A", w0=60, w1=140, spread0=50, spread1=90, gap=20,
               opacity=0.3, thick=4)
    d.save("bg_home_morning")


def home_night():
    d = Doc(W, H)
    sky(d, [(0, "#0C1230"), (0.45, "#18214D"), (0.8, "#2C3466"), (1, "#3A3F74")], 0, HZ)
    stars(d, 47, 140, 0, 120, W, 820, keep_out=[(780, 330, 120)])
    crescent(d, 780, 330, 58, halo="#8C8FD0", halo_r=220, halo_op=0.4)
    cloud(d, 80, 520, 300, "#3A4478", 0.6, bumps=[(0.3, 0.2), (0.55, 0.26), (0.78, 0.16)], seed=48)
    hill(d, [(-40, 822), (80, 790), (200, 772), (330, 790), (460, 840), (560, 880), (680, 915), (720, HZ)],
         "#2A3160")
    hill(d, [(-40, 880), (120, 868), (260, 880), (380, 905), (460, HZ)], "#20274F")
    for x, y in ((96, 868), (132, 874), (300, 884)):
        glow(d, x, y, 14, "#F6C35B", 0.5)
        d.add(f'<rect x="{x - 3}" y="{y - 3}" width="6" height="6" fill="#F6C35B"/>')
    sea(d, HZ, [(0, "#3A3F74"), (0.2, "#262E5E"), (0.6, "#172049"), (1, "#0E1534")])
    d.add(f'<rect x="0" y="{HZ}" width="{W}" height="3" fill="#9FA4D8" opacity="0.4"/>')
    ripples(d, 49, 80, 0, HZ + 20, W, H, "#8C93CF", 0.2, 3)
    reflection(d, 50, 780, HZ + 16, 1300, "#D8DAF4", w0=40, w1=150, spread0=10, spread1=60, gap=16,
               opacity=0.6, thick=4)
    island(d, "#11173A", "#2A3470", "#FBF7F0", "#CFC8E2", "#2B3468", "#E0725E", "#F6C35B",
           transform="translate(0,-320)", lit_glow="#F6C35B", rim="#3A4488")
    reflection(d, 51, 900, 1160, 1320, "#F6C35B", w0=40, w1=120, spread0=60, spread1=110, gap=22,
               opacity=0.3, thick=4)
    d.save("bg_home_night")


def locked_tile():
    """The tile of an app the tutorial has not opened yet: mist, with the lock of the icon family."""
    d = Doc(200, 200)
    col = "#A3ACC4"
    fill = d.linear([(0, mix(col, "#FFFFFF", 0.18)), (1, mix(col, "#000000", 0.04))])
    d.add(f'<rect width="200" height="200" rx="48" fill="{fill}"/>')
    sheen = d.linear([(0, "#FFFFFF", 0.14), (1, "#FFFFFF", 0)])
    d.add(f'<path d="M0,48 A48,48 0 0 1 48,0 H152 A48,48 0 0 1 200,48 V84 Q100,108 0,84 Z" fill="{sheen}"/>')
    d.add(f'<g transform="translate(36,36) scale(0.8)">{icon_body(ICONS["lock"], width=12)}</g>')
    d.save("T_MenuRock")


def timer_clock():
    """The clock of the time advance: a paper face with the three times of day on its rim, and
    the hand that the animation turns, drawn pointing up from the centre."""
    d = Doc(560, 560)
    c = 280
    shade = d.linear([(0, "#FFFFFF"), (1, "#EDE6DA")])
    d.add(f'<circle cx="{c}" cy="{c + 10}" r="250" fill="#101733" opacity="0.25"/>')
    d.add(f'<circle cx="{c}" cy="{c}" r="250" fill="{shade}"/>')
    d.add(f'<circle cx="{c}" cy="{c}" r="226" fill="none" stroke="#1F9E9A" stroke-width="10"/>')
    for i in range(12):
        d.add(f'<g transform="rotate({i * 30} {c} {c})"><rect x="{c - 4}" y="{c - 214}" width="8" '
              f'height="{26 if i % 4 == 0 else 14}" rx="4" fill="#8794B3"/></g>')
    # morning at the top, noon at the lower right, night at the lower left
    d.add(f'<circle cx="{c}" cy="{c - 140}" r="30" fill="#F6C35B"/>')
    d.add(f'<g transform="rotate(120 {c} {c})"><circle cx="{c}" cy="{c - 140}" r="34" fill="#F2705B"/></g>')
    d.add(f'<g transform="rotate(240 {c} {c})"><path d="M{c + 8},{c - 172} A34,34 0 1 0 {c + 30},{c - 118} '
          f'A26,26 0 0 1 {c + 8},{c - 172} Z" fill="#4D5A9A"/></g>')
    d.save("T_TimerClock_face")
    h = Doc(560, 560)
    h.add(f'<path d="M{c - 12},{c} L{c},{c - 196} L{c + 12},{c} Z" fill="#1B2440"/>')
    h.add(f'<circle cx="{c}" cy="{c}" r="22" fill="#1B2440"/><circle cx="{c}" cy="{c}" r="8" fill="#F6C35B"/>')
    h.save("T_TimerClock_hand")


def speech_bubble():
    """Duda's speech bubble: a paper rounded box with a tail on its left, nine-sliced."""
    d = Doc(240, 200)
    d.add('<path d="M56,8 H208 A28,28 0 0 1 236,36 V164 A28,28 0 0 1 208,192 H56 A28,28 0 0 1 28,164 '
          'V118 L4,96 L28,84 V36 A28,28 0 0 1 56,8 Z" fill="#FBF7F0"/>')
    d.save("T_UI_speech_bubble")
    note("T_UI_speech_bubble", [60, 60, 60, 60], "Duda's speech bubble, radius 28; its tail in the left border")


def header_marks():
    """The sun of the header clock (the moon is the dream icon), and the soft dot of the sparks
    that drift over the home wallpaper; both white, for tinting."""
    d = Doc(96, 96)
    rays = "".join(
        f'<g transform="rotate({i * 45} 48 48)"><rect x="45" y="4" width="6" height="14" rx="3" fill="#FFFFFF"/></g>'
        for i in range(8))
    d.add(rays + '<circle cx="48" cy="48" r="22" fill="#FFFFFF"/>')
    d.save("T_UI_clock_sun")
    dot = Doc(64, 64)
    g = dot.radial([(0, "#FFFFFF", 1), (0.45, "#FFFFFF", 0.8), (1, "#FFFFFF", 0)], 0.5, 0.5, 0.5)
    dot.add(f'<circle cx="32" cy="32" r="32" fill="{g}"/>')
    dot.save("T_UI_soft_dot")


def make_all():
    home_morning()
    home_night()
    locked_tile()
    timer_clock()
    speech_bubble()
    header_marks()


if __name__ == "__main__":
    make_all()
