"""Writes the pictures of the four corner buttons and the marks on the messages button.

Each corner button is one picture: a translucent ink disc, 112 across, with its white line icon
from the icon family, so that hiding the button's image hides all of it. Its pressed and disabled
looks come from its animator (darker and smaller, faded), not from more pictures.
Run: python3 tools/art/corner_buttons.py
"""

from icons import ICONS, icon_body
from svg import Doc

INK = "#1B2440"
PAPER = "#FBF7F0"
GOLD = "#F6C35B"
CORAL = "#F2705B"

BUTTONS = {"back": "back", "log": "log", "message": "message", "home": "home"}


def corner_buttons():
    for name, icon in BUTTONS.items():
        d = Doc(120, 120)
        # A faint rim keeps the disc readable on a pale sky as well as on the night sea.
        d.add(f'<circle cx="60" cy="60" r="56" fill="{INK}" fill-opacity="0.5"/>')
        d.add('<circle cx="60" cy="60" r="54.5" fill="none" stroke="#FFFFFF" stroke-opacity="0.18" '
              'stroke-width="3"/>')
        # The 160-unit icon at 64 across, centred; strokes 12 units, about 5 on screen.
        d.add(f'<g transform="translate(28,28) scale(0.4)">{icon_body(ICONS[icon], width=12)}</g>')
        d.save(f"T_UI_corner_{name}")


def message_marks():
    # 00: a story conversation waits (gold, with "!"); 01: a message can be answered (coral dot).
    d = Doc(48, 48)
    d.add(f'<circle cx="24" cy="24" r="23" fill="{PAPER}"/>')
    d.add(f'<circle cx="24" cy="24" r="19" fill="{GOLD}"/>')
    d.add(f'<rect x="21" y="11" width="6" height="17" rx="3" fill="{INK}"/>')
    d.add(f'<circle cx="24" cy="34" r="3.5" fill="{INK}"/>')
    d.save("T_Mapparts_status00")
    d = Doc(48, 48)
    d.add(f'<circle cx="24" cy="24" r="17" fill="{PAPER}"/>')
    d.add(f'<circle cx="24" cy="24" r="13" fill="{CORAL}"/>')
    d.save("T_Mapparts_status01")


if __name__ == "__main__":
    corner_buttons()
    message_marks()
