"""Writes the UI kit pieces and slices.yaml, which gives each piece's nine-slice borders.

Sizes are pixels of the 1080-wide design. A piece with a soft shadow carries a transparent margin
for it; the margins are listed in slices.yaml so that layout can line up the visible edge.
Run: python3 tools/art/ui_kit.py
"""

import os

from svg import OUT, Doc, mix

INK = "#1B2440"
PAPER = "#FBF7F0"
TEAL = "#1F9E9A"
GOLD = "#F6C35B"
MIST = "#8794B3"

SLICES = []  # (name, [left, bottom, right, top], note)


def note(name, borders, text):
    SLICES.append((name, borders, text))


def panel():
    d = Doc(208, 208)
    sh = d.shadow(12, 0, 8, 0.18, INK)
    d.add(f'<rect x="32" y="24" width="144" height="144" rx="48" fill="{PAPER}" filter="{sh}"/>')
    d.save("T_UI_panel")
    note("T_UI_panel", [80, 88, 80, 72], "paper panel, radius 48; shadow margin 32 left/right, 24 top, 40 bottom")


def text_window():
    d = Doc(160, 160)
    d.add(f'<rect width="160" height="160" rx="40" fill="{INK}" fill-opacity="0.97"/>')
    d.add('<rect x="1.5" y="1.5" width="157" height="157" rx="38.5" fill="none" stroke="#FFFFFF" '
          'stroke-opacity="0.06" stroke-width="3"/>')
    d.save("T_UI_text_window")
    note("T_UI_text_window", [48, 48, 48, 48], "dark text window, ink at 97%, radius 40; no margin")


def name_tag():
    d = Doc(200, 80)
    d.add(f'<rect width="200" height="80" rx="40" fill="{GOLD}"/>')
    d.save("T_UI_name_tag")
    note("T_UI_name_tag", [40, 36, 40, 36], "gold pill, 80 high; ink text on it")


def pill_button(name, fill, border=None, shadow=True, dy=0, text_note=""):
    """A 120-high pill with room for its shadow: canvas 260 x 150, pill at (16, 8 + dy)."""
    d = Doc(260, 150)
    f = ""
    if shadow:
        f = f' filter="{d.shadow(8, 0, 6 - dy, 0.22 - dy * 0.03, INK)}"'
    g = d.linear([(0, mix(fill, "#FFFFFF", 0.06)), (1, mix(fill, "#000000", 0.04))])
    d.add(f'<rect x="16" y="{8 + dy}" width="228" height="120" rx="60" fill="{g}"{f}/>')
    if border:
        d.add(f'<rect x="17.5" y="{9.5 + dy}" width="225" height="117" rx="58.5" fill="none" '
              f'stroke="{border}" stroke-width="3"/>')
    d.save(name)
    note(name, [76, 78, 76, 64], f"pill button 228 x 120 drawn at (16, 8); shadow margin 16 sides, 8 top, 22 bottom{text_note}")


def buttons():
    pill_button("T_UI_button_primary", TEAL, text_note="; white text")
    pill_button("T_UI_button_primary_pressed", "#17807D", dy=3, text_note="; pressed, sits 3 lower")
    pill_button("T_UI_button_primary_disabled", "#B8C2C6", shadow=False, text_note="; disabled, no shadow")
    pill_button("T_UI_button_secondary", PAPER, border="#D9D0C1", text_note="; ink text")
    pill_button("T_UI_button_secondary_pressed", "#ECE4D6", border="#CFC4B2", dy=3,
                text_note="; pressed, sits 3 lower")
    pill_button("T_UI_button_secondary_disabled", "#EFEDE9", border="#E0DCD5", shadow=False,
                text_note="; disabled, no shadow")


def icon_buttons():
    """The round buttons that hold an icon in a screen corner (back, menu)."""
    for name, fill, op in (("T_UI_icon_button", INK, 0.45), ("T_UI_icon_button_pressed", INK, 0.7),
                           ("T_UI_icon_button_disabled", "#8794B3", 0.3)):
        d = Doc(120, 120)
        d.add(f'<circle cx="60" cy="60" r="56" fill="{fill}" fill-opacity="{op}"/>')
        if name.endswith("_pressed"):
            # On the night a darker disc hardly shows: a pale rim marks the press there too.
            d.add(f'<circle cx="60" cy="60" r="54" fill="none" stroke="{PAPER}" stroke-opacity="0.4" '
                  'stroke-width="4"/>')
        d.save(name)
        note(name, [0, 0, 0, 0], "round icon button, 112 across; fixed size")


def toggles():
    for name, on, enabled in (("T_UI_toggle_on", True, True), ("T_UI_toggle_off", False, True),
                              ("T_UI_toggle_on_disabled", True, False),
                              ("T_UI_toggle_off_disabled", False, False)):
        d = Doc(176, 112)
        track = TEAL if on else "#C9CDD8"
        if not enabled:
            track = mix(track, "#EFEDE9", 0.6)
        d.add(f'<rect x="8" y="8" width="160" height="88" rx="44" fill="{track}"/>')
        d.add(f'<rect x="8" y="8" width="160" height="88" rx="44" fill="none" stroke="{INK}" '
              f'stroke-opacity="0.08" stroke-width="3"/>')
        kx = 124 if on else 52
        sh = d.shadow(4, 0, 3, 0.25 if enabled else 0.1, INK)
        d.add(f'<circle cx="{kx}" cy="52" r="36" fill="#FFFFFF" filter="{sh}"/>')
        if on and enabled:
            d.add(f'<path d="M{kx - 13},53 L{kx - 4},62 L{kx + 14},43" fill="none" stroke="{TEAL}" '
                  f'stroke-width="7" stroke-linecap="round" stroke-linejoin="round"/>')
        d.save(name)
        note(name, [0, 0, 0, 0], "toggle 160 x 88 at (8, 8), knob 72; fixed size")


def slider():
    d = Doc(120, 24)
    d.add('<rect width="120" height="24" rx="12" fill="#1B2440" fill-opacity="0.14"/>')
    d.save("T_UI_slider_track")
    note("T_UI_slider_track", [12, 12, 12, 12], "slider track, 24 high")
    d = Doc(120, 24)
    d.add(f'<rect width="120" height="24" rx="12" fill="{TEAL}"/>')
    d.save("T_UI_slider_fill")
    note("T_UI_slider_fill", [12, 12, 12, 12], "slider fill, 24 high, drawn over the track")
    d = Doc(96, 96)
    sh = d.shadow(5, 0, 4, 0.25, INK)
    d.add(f'<circle cx="48" cy="46" r="34" fill="#FFFFFF" filter="{sh}"/>')
    d.add(f'<circle cx="48" cy="46" r="14" fill="{TEAL}"/>')
    d.save("T_UI_slider_knob")
    note("T_UI_slider_knob", [0, 0, 0, 0], "slider knob, 68 across, centred at (48, 46); fixed size")


def badge():
    d = Doc(64, 64)
    d.add(f'<circle cx="32" cy="32" r="30" fill="{PAPER}"/>')
    d.add(f'<circle cx="32" cy="32" r="25" fill="{GOLD}"/>')
    d.add(f'<rect x="28" y="16" width="8" height="22" rx="4" fill="{INK}"/>')
    d.add(f'<circle cx="32" cy="45" r="4.5" fill="{INK}"/>')
    d.save("T_UI_badge")
    note("T_UI_badge", [0, 0, 0, 0], "notice badge, 64 across; fixed size")


def scroll_bar():
    d = Doc(16, 96)
    d.add(f'<rect width="16" height="96" rx="8" fill="{INK}" fill-opacity="0.1"/>')
    d.save("T_UI_scroll_track")
    note("T_UI_scroll_track", [8, 8, 8, 8], "scroll track, 16 wide")
    d = Doc(16, 96)
    d.add(f'<rect width="16" height="96" rx="8" fill="{MIST}"/>')
    d.save("T_UI_scroll_thumb")
    note("T_UI_scroll_thumb", [8, 8, 8, 8], "scroll thumb, 16 wide")


def next_mark():
    d = Doc(48, 40)
    d.add(f'<path d="M8,8 H40 Q44,8 42,12 L27,32 Q24,36 21,32 L6,12 Q4,8 8,8 Z" fill="{GOLD}"/>')
    d.save("T_UI_next")
    note("T_UI_next", [0, 0, 0, 0], "gold 'next' triangle for the text window; fixed size")


def gauge():
    d = Doc(120, 32)
    d.add(f'<rect width="120" height="32" rx="16" fill="#FFFFFF" fill-opacity="0.22"/>')
    d.add(f'<rect x="1.5" y="1.5" width="117" height="29" rx="14.5" fill="none" stroke="#FFFFFF" '
          f'stroke-opacity="0.3" stroke-width="3"/>')
    d.save("T_UI_gauge_track")
    note("T_UI_gauge_track", [16, 16, 16, 16], "loading gauge track, 32 high; light, for dark screens")
    d = Doc(120, 32)
    d.add(f'<rect width="120" height="32" rx="16" fill="{GOLD}"/>')
    d.add('<rect x="6" y="4" width="108" height="10" rx="5" fill="#FFFFFF" opacity="0.3"/>')
    d.save("T_UI_gauge_fill")
    note("T_UI_gauge_fill", [16, 16, 16, 16], "loading gauge fill, 32 high")


def write_slices():
    lines = [
        "# Nine-slice borders of the UI kit pieces, in pixels of the 1080-wide design:",
        "# name: [left, bottom, right, top]. All zeros means the piece is drawn at its own size.",
        "# The comment after each entry says what it is and where its transparent margin lies.",
    ]
    for name, (l, b, r, t), text in SLICES:
        lines.append(f"{name}: [{l}, {b}, {r}, {t}]  # {text}")
    with open(os.path.join(OUT, "slices.yaml"), "w", encoding="utf-8") as f:
        f.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    panel()
    text_window()
    name_tag()
    buttons()
    icon_buttons()
    toggles()
    slider()
    badge()
    scroll_bar()
    next_mark()
    gauge()
    write_slices()
