"""Writes the line-icon family and the coloured app tiles.

Icons are white strokes on transparent, 160 x 160, one stroke width, round caps and joins,
so that the UI can tint them. Run: python3 tools/art/icons.py
"""

from svg import Doc, mix

STROKE = 10

# Each icon is a list of (kind, data) parts: "p" for a stroked path, "d" for a filled dot
# (cx, cy, r), "c" for a stroked circle (cx, cy, r).
ICONS = {
    "message": [("p", "M48,34 H112 A20,20 0 0 1 132,54 V88 A20,20 0 0 1 112,108 H76 L50,128 V108 H48 "
                      "A20,20 0 0 1 28,88 V54 A20,20 0 0 1 48,34 Z")],
    "map": [("p", "M24,44 L60,30 L100,44 L136,30 V116 L100,130 L60,116 L24,130 Z"),
            ("p", "M60,30 V116 M100,44 V130")],
    "camera": [("p", "M36,48 H92 A14,14 0 0 1 106,62 V98 A14,14 0 0 1 92,112 H36 A14,14 0 0 1 22,98 "
                     "V62 A14,14 0 0 1 36,48 Z"),
               ("p", "M106,72 L138,54 V106 L106,88")],
    "visit": [("p", "M80,128 C42,102 22,82 22,60 C22,42 36,30 52,30 C64,30 74,37 80,48 "
                    "C86,37 96,30 108,30 C124,30 138,42 138,60 C138,82 118,102 80,128 Z")],
    "dream": [("p", "M96,26 A56,56 0 1 0 134,104 A46,46 0 0 1 96,26 Z")],
    "gallery": [("p", "M34,32 H126 A12,12 0 0 1 138,44 V116 A12,12 0 0 1 126,128 H34 A12,12 0 0 1 "
                      "22,116 V44 A12,12 0 0 1 34,32 Z"),
                ("p", "M24,112 L62,76 L92,104 L108,90 L136,114"),
                ("c", (106, 60, 10))],
    "rest": [("c", (80, 80, 56)), ("p", "M80,48 V80 L102,94")],
    "settings": [("p", "M26,46 H74 M102,46 H134 M26,80 H46 M74,80 H134 M26,114 H90 M118,114 H134"),
                 ("c", (88, 46, 14)), ("c", (60, 80, 14)), ("c", (104, 114, 14))],
    "back": [("p", "M98,34 L52,80 L98,126")],
    "menu": [("p", "M30,46 H130 M30,80 H130 M30,114 H130")],
    "log": [("p", "M62,46 H132 M62,80 H132 M62,114 H112"),
            ("d", (34, 46, 8)), ("d", (34, 80, 8)), ("d", (34, 114, 8))],
    "home": [("p", "M24,78 L80,30 L136,78"), ("p", "M42,64 V130 H118 V64"),
             ("p", "M68,130 V100 A12,12 0 0 1 92,100 V130")],
    "close": [("p", "M44,44 L116,116 M116,44 L44,116")],
    "check": [("p", "M32,84 L66,116 L128,46")],
    "play": [("p", "M56,34 L126,80 L56,126 Z")],
    "pause": [("p", "M58,38 V122 M102,38 V122")],
    "sound": [("p", "M26,62 H48 L80,36 V124 L48,98 H26 Z"),
              ("p", "M102,60 Q116,80 102,100 M116,42 Q144,80 116,118")],
    "sound_off": [("p", "M26,62 H48 L80,36 V124 L48,98 H26 Z"),
                  ("p", "M102,60 L138,100 M138,60 L102,100")],
    "gift": [("p", "M28,62 H132 V88 H28 Z"), ("p", "M40,88 V132 H120 V88"), ("p", "M80,62 V132"),
             ("p", "M80,62 C70,38 42,36 46,52 C49,62 80,62 80,62 C80,62 111,62 114,52 C118,36 90,38 80,62")],
    "shop": [("p", "M36,56 H124 L116,132 H44 Z"), ("p", "M58,56 V48 A22,22 0 0 1 102,48 V56")],
    "cafe": [("p", "M30,62 H110 V90 A30,30 0 0 1 80,120 H60 A30,30 0 0 1 30,90 Z"),
             ("p", "M110,72 H116 A16,16 0 0 1 116,104 H106"),
             ("p", "M52,26 Q60,36 52,46 M76,26 Q84,36 76,46"), ("p", "M26,138 H114")],
    "person": [("c", (80, 52, 24)), ("p", "M34,134 A46,46 0 0 1 126,134")],
    "lock": [("p", "M50,72 H110 A12,12 0 0 1 122,84 V122 A12,12 0 0 1 110,134 H50 A12,12 0 0 1 "
                   "38,122 V84 A12,12 0 0 1 50,72 Z"),
             ("p", "M54,72 V54 A26,26 0 0 1 106,54 V72"), ("p", "M80,96 V110")],
    "star": [("p", "M80,24 L96,60 L136,64 L106,90 L114,130 L80,110 L46,130 L54,90 L24,64 L64,60 Z")],
    "arrow_right": [("p", "M30,80 H126 M90,44 L126,80 L90,116")],
    "plus": [("p", "M80,34 V126 M34,80 H126")],
    "minus": [("p", "M34,80 H126")],
    "zoom": [("c", (70, 70, 40)), ("p", "M100,100 L134,134"), ("p", "M70,52 V88 M52,70 H88")],
    "key": [("c", (54, 80, 26)), ("p", "M80,80 H136 M116,80 V104 M132,80 V98")],
}

TILES = {
    "message": "#1F9E9A",
    "map": "#5BA86A",
    "camera": "#4D7FD6",
    "visit": "#F2705B",
    "dream": "#7E66C9",
    "gallery": "#E9A23B",
    "rest": "#3C8DB8",
    "settings": "#8794B3",
}


def icon_body(parts, color="#FFFFFF", width=STROKE):
    out = []
    for kind, data in parts:
        if kind == "p":
            out.append(f'<path d="{data}"/>')
        elif kind == "c":
            cx, cy, r = data
            out.append(f'<circle cx="{cx}" cy="{cy}" r="{r}"/>')
    dots = "".join(
        f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{color}" stroke="none"/>'
        for kind, (cx, cy, r) in ((k, v) for k, v in parts if k == "d")
    )
    return (
        f'<g fill="none" stroke="{color}" stroke-width="{width}" stroke-linecap="round" '
        f'stroke-linejoin="round">{"".join(out)}{dots}</g>'
    )


def write_icons():
    for name, parts in ICONS.items():
        d = Doc(160, 160)
        d.add(icon_body(parts))
        d.save(f"T_UIIcon_{name}")


def write_tiles():
    for name, col in TILES.items():
        d = Doc(200, 200)
        fill = d.linear([(0, mix(col, "#FFFFFF", 0.12)), (1, mix(col, "#000000", 0.08))])
        d.add(f'<rect width="200" height="200" rx="48" fill="{fill}"/>')
        # a faint sheen across the top keeps the flat tile from looking dead
        sheen = d.linear([(0, "#FFFFFF", 0.16), (1, "#FFFFFF", 0)])
        d.add(f'<path d="M0,48 A48,48 0 0 1 48,0 H152 A48,48 0 0 1 200,48 V84 Q100,108 0,84 Z" fill="{sheen}"/>')
        d.add(f'<g transform="translate(36,36) scale(0.8)">{icon_body(ICONS[name], width=12)}</g>')
        d.save(f"T_AppTile_{name}")


if __name__ == "__main__":
    write_icons()
    write_tiles()
