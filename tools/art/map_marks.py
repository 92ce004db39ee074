"""Writes the map's place pins (T_Mapicon00 to T_Mapicon11) and the five topic badges.

Both draw a white line icon of the home screen's family (the same 160 grid, stroke and caps as
icons.py) on a disc of their own colour, so that a place or a kind of topic can be found without
reading. Run: python3 tools/art/map_marks.py
"""

from icons import ICONS, icon_body
from svg import Doc, mix

# The places in the map's order: the number is the pin's, after "T_Mapicon".
PLACE_ICONS = {
    0: ("#F2705B", ICONS["home"]),  # the player's room
    1: ("#E9A23B", ICONS["shop"]),  # 大順雜貨
    2: ("#5BA86A", [("c", (80, 54, 28)), ("p", "M80,82 V112"),  # 池畔公園: a tree by the pond
                    ("p", "M26,128 C50,112 110,112 134,128 C110,140 50,140 26,128 Z")]),
    3: ("#7E66C9", [("p", "M62,132 L70,62 H90 L98,132 Z M66,62 V44 H94 V62 M62,44 L80,28 L98,44"),  # 燈塔咖啡
                    ("p", "M106,48 L138,38 M106,58 L138,68 M54,48 L22,38 M54,58 L22,68")]),
    4: ("#D98A3A", [("p", "M26,84 H134 C134,112 110,132 80,132 C50,132 26,112 26,84 Z"),  # 海風食堂
                    ("p", "M94,72 L124,26 M108,76 L138,34"), ("p", "M52,66 C44,56 60,48 52,38 M72,66 C64,56 80,48 72,38")]),
    5: ("#C8503F", [("c", (80, 94, 40)), ("p", "M80,54 V30 M80,56 L58,46 M80,56 L102,46 M80,56 L66,70 M80,56 L94,70")]),  # 番茄田
    6: ("#4D7FD6", [("p", "M80,46 C64,34 42,34 24,40 V124 C42,118 64,118 80,130 C96,118 118,118 136,124 V40 "
                          "C118,34 96,34 80,46 Z M80,46 V130")]),  # 郵局圖書室: an open book
    7: ("#566B9E", [("p", "M36,36 H124 A14,14 0 0 1 138,50 V112 H22 V50 A14,14 0 0 1 36,36 Z"),  # 公車總站
                    ("p", "M34,58 H126 V82 H34 Z M22,96 H36 M124,96 H138"), ("c", (50, 120, 10)), ("c", (110, 120, 10))]),
    8: ("#1FB3C0", [("p", "M22,80 Q80,12 138,80 Q123,68 109,80 Q94,68 80,80 Q66,68 51,80 Q37,68 22,80 Z"),  # 南灣海灘
                    ("p", "M80,80 V130 M20,138 Q35,128 50,138 Q65,148 80,138 Q95,128 110,138 Q125,148 140,138")]),
    9: ("#3F7F4E", [("p", "M80,20 L48,64 H64 L38,104 H122 L96,64 H112 Z M80,104 V138")]),  # 後山小徑: a pine
    10: ("#1F9E9A", [("c", (80, 34, 12)), ("p", "M80,46 V134 M56,64 H104"),  # 新生地碼頭: an anchor
                     ("p", "M34,96 C36,120 56,134 80,134 C104,134 124,120 126,96 M26,104 L34,94 L44,102 M134,104 L126,94 L116,102")]),
    11: ("#8794B3", [("c", (80, 62, 8)), ("p", "M80,70 V138 M70,138 H90 M80,54 V18 M87,66 L120,84 M73,66 L40,84")]),  # 風岬
}

# The topic kinds and their badges.
TOPIC_BADGES = {
    "Topic_Key": ("#E9A23B", ICONS["key"]),
    "Topic_Kobetsu": ("#F2705B", ICONS["person"]),
    "Topic_Hanyou": ("#1F9E9A", ICONS["message"]),
    "Topic_Quest": ("#4D7FD6", ICONS["camera"]),
    "Topic_Jousetsu": ("#8794B3", ICONS["star"]),
}


def pin(number):
    """A round pin with a short tail, a paper ring and a soft shadow under it, 200 x 200."""
    col, parts = PLACE_ICONS[number]
    d = Doc(200, 200)
    shade = d.blur(5)
    d.add(f'<ellipse cx="100" cy="186" rx="34" ry="8" fill="#1B2440" opacity="0.3" filter="{shade}"/>')
    body = "M100,186 L78,150 A74,74 0 1 1 122,150 Z"
    d.add(f'<path d="{body}" fill="#FBF7F0"/>')
    fill = d.linear([(0, mix(col, "#FFFFFF", 0.14)), (1, mix(col, "#000000", 0.1))])
    d.add(f'<circle cx="100" cy="86" r="64" fill="{fill}"/>')
    d.add(f'<path d="M100,176 L86,150 H114 Z" fill="{mix(col, "#000000", 0.1)}"/>')
    d.add(f'<g transform="translate(52,38) scale(0.6)">{icon_body(parts, width=14)}</g>')
    d.save(f"T_Mapicon{number:02d}")


def badge(name):
    col, parts = TOPIC_BADGES[name]
    d = Doc(120, 120)
    fill = d.linear([(0, mix(col, "#FFFFFF", 0.14)), (1, mix(col, "#000000", 0.1))])
    d.add(f'<circle cx="60" cy="60" r="56" fill="#FBF7F0"/><circle cx="60" cy="60" r="50" fill="{fill}"/>')
    d.add(f'<g transform="translate(24,24) scale(0.45)">{icon_body(parts, width=16)}</g>')
    d.save(name)


def make_all():
    for number in PLACE_ICONS:
        pin(number)
    for name in TOPIC_BADGES:
        badge(name)


if __name__ == "__main__":
    make_all()
