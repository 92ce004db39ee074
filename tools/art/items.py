"""Writes the item icons: "item_ID_" + the last four characters of the item's id, 256 x 256.

Each is the thing itself, flat and lit from the upper left, on a soft paper disc, so that the
icons read alike in the item list and in the dialog that hands an item over.
Run: python3 tools/art/items.py
"""

import os
import sys

from svg import ROOT, Doc, mix, n

ITEM_TABLE = os.path.join(ROOT, "data", "Data", "00Main", "Item_Item1.yaml")
INK = "#2A2430"


def sprite_id(item_id):
    return "item_ID_" + item_id[-4:]


def item_ids():
    """The ids of the item table, in its order."""
    ids = []
    with open(ITEM_TABLE, encoding="utf-8") as f:
        for line in f:
            line = line.strip()
            if line.startswith("- {ID: "):
                ids.append(line[len("- {ID: "):].split(",")[0].strip())
    return ids


def base(d, tint="#F3E9D8"):
    g = d.radial([(0, "#FFFFFF"), (1, tint)], cx=0.4, cy=0.35, r=0.7)
    d.add(f'<circle cx="128" cy="128" r="120" fill="{g}"/>')
    d.add('<ellipse cx="128" cy="206" rx="78" ry="12" fill="#1B2440" opacity="0.12"/>')


def envelope(d, x, y, w, h, paper, flap=None, open_=False):
    flap = flap or mix(paper, "#000000", 0.08)
    d.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="8" fill="{paper}"/>')
    d.add(f'<path d="M{x},{y + h} L{x + w / 2},{y + h * 0.45} L{x + w},{y + h}" fill="none" stroke="{flap}" stroke-width="4"/>')
    if not open_:
        d.add(f'<path d="M{x + 2},{y + 4} L{x + w / 2},{y + h * 0.56} L{x + w - 2},{y + 4}" fill="{flap}"/>')


def badge(d):
    d.add('<path d="M108,36 L128,84 L148,36" fill="none" stroke="#1F9E9A" stroke-width="10" stroke-linejoin="round"/>')
    d.add('<rect x="70" y="80" width="116" height="130" rx="14" fill="#3A6FC4" transform="rotate(-4 128 145)"/>')
    d.add('<g transform="rotate(-4 128 145)"><rect x="112" y="86" width="32" height="10" rx="5" fill="#1B2440" opacity="0.5"/>'
          '<circle cx="128" cy="132" r="22" fill="#FBF7F0"/><circle cx="128" cy="126" r="9" fill="#8794B3"/>'
          '<path d="M112,146 q16,-16 32,0" fill="#8794B3"/>'
          '<rect x="88" y="164" width="80" height="10" rx="5" fill="#FBF7F0"/><rect x="98" y="182" width="60" height="8" rx="4" fill="#FBF7F0" opacity="0.7"/></g>')


def soil(d):
    d.add('<path d="M74,96 L86,204 H170 L182,96 Z" fill="#C9A06A"/><path d="M74,96 L86,204 H110 L100,96 Z" fill="#D8B27C"/>')
    d.add('<path d="M70,80 H186 L182,100 H74 Z" fill="#B88E5A"/><path d="M74,100 q54,10 108,0" fill="none" stroke="#A47C4A" stroke-width="3"/>')
    d.add('<path d="M86,80 Q100,56 128,62 Q156,52 170,80 Z" fill="#B8563E"/>')
    for x, y in ((104, 70), (134, 64), (150, 72), (118, 76)):
        d.add(f'<circle cx="{x}" cy="{y}" r="5" fill="#8E3E2C"/>')
    d.add('<path d="M108,60 q-6,-14 4,-22 M112,60 q8,-12 18,-10" fill="none" stroke="#5A9648" stroke-width="4" stroke-linecap="round"/>')


def letter_chen(d):
    envelope(d, 52, 78, 152, 104, "#F8E6A8")
    d.add('<rect x="160" y="90" width="30" height="36" rx="3" fill="#FBF7F0" stroke="#E09A8A" stroke-width="3" stroke-dasharray="4 3"/>'
          '<circle cx="175" cy="106" r="7" fill="#F2705B"/><path d="M175,113 V122" stroke="#5A9648" stroke-width="3"/>')
    d.add('<path d="M72,150 H128 M72,162 H112" stroke="#8A6A4C" stroke-width="4" stroke-linecap="round" opacity="0.6"/>')


def warm_pack(d):
    d.add('<rect x="56" y="100" width="144" height="96" rx="40" fill="#4FB3AE"/>'
          '<rect x="56" y="100" width="144" height="96" rx="40" fill="none" stroke="#3A918D" stroke-width="4" stroke-dasharray="8 6"/>'
          '<ellipse cx="104" cy="126" rx="34" ry="12" fill="#FFFFFF" opacity="0.3"/>')
    for x in (96, 128, 160):
        d.add(f'<path d="M{x},88 C{x - 10},74 {x + 10},64 {x},48" fill="none" stroke="#F2705B" stroke-width="7" stroke-linecap="round"/>')


def sand_sea(d):
    d.add('<rect x="100" y="40" width="56" height="26" rx="6" fill="#B07E52"/><rect x="104" y="60" width="48" height="14" fill="#D9D3C4"/>')
    jar = "M96,74 H160 Q180,80 180,110 V188 Q180,208 160,208 H96 Q76,208 76,188 V110 Q76,80 96,74 Z"
    d.add(f'<path d="{jar}" fill="#E6F4F6"/>')
    cid = d.clip(f'<path d="{jar}"/>')
    d.add(f'<g clip-path="{cid}"><rect x="70" y="110" width="120" height="60" fill="#5CC0C8"/>'
          f'<path d="M70,110 q20,-8 40,0 q20,8 40,0 q20,-8 40,0 V120 H70 Z" fill="#8ED8DC"/>'
          f'<path d="M70,168 q30,-12 60,-4 q30,8 60,-2 V210 H70 Z" fill="#E8C88E"/>'
          f'<circle cx="100" cy="186" r="4" fill="#C9A06A"/><circle cx="140" cy="192" r="3" fill="#C9A06A"/><circle cx="120" cy="180" r="3" fill="#FBF7F0"/></g>')
    d.add('<path d="M92,90 V180" stroke="#FFFFFF" stroke-width="8" stroke-linecap="round" opacity="0.6"/>')
    d.add(f'<path d="{jar}" fill="none" stroke="#9FC6CC" stroke-width="4"/>')


def letter_reply(d):
    d.add('<path d="M60,70 L176,58 L196,190 L80,202 Z" fill="#FBF3DC"/>')
    for k in range(5):
        y = 90 + k * 20
        d.add(f'<path d="M{80 + k * 2},{y + 4} L{160 + k * 2},{y - 4}" stroke="#8A6A4C" stroke-width="4" stroke-linecap="round" opacity="0.5"/>')
    d.add('<path d="M150,150 C130,130 150,108 170,124 C184,106 206,128 188,150 C178,164 160,170 150,150 Z" fill="#E2607A"/>'
          '<path d="M152,148 C166,140 176,132 184,122" fill="none" stroke="#B8405A" stroke-width="3"/>')


def field_map(d):
    d.add('<path d="M52,70 L100,56 L156,72 L204,58 V186 L156,200 L100,184 L52,198 Z" fill="#F2E4C8"/>'
          '<path d="M100,56 V184 M156,72 V200" stroke="#D9C6A2" stroke-width="3"/>')
    d.add('<path d="M66,170 C90,150 80,120 110,110 C140,100 130,80 168,88" fill="none" stroke="#8A6A4C" stroke-width="5" stroke-linecap="round" stroke-dasharray="10 8"/>')
    d.add('<path d="M160,150 q30,10 40,36" fill="none" stroke="#4FA6D0" stroke-width="6" stroke-linecap="round"/>')
    d.add('<circle cx="168" cy="88" r="16" fill="none" stroke="#F2705B" stroke-width="5"/>')
    d.add('<circle cx="84" cy="96" r="16" fill="#F6C35B"/><circle cx="79" cy="92" r="2.5" fill="#2A2430"/><circle cx="89" cy="92" r="2.5" fill="#2A2430"/>'
          '<path d="M77,100 q7,7 14,0" fill="none" stroke="#2A2430" stroke-width="3" stroke-linecap="round"/>')


def windsock(d):
    d.add('<path d="M40,96 C90,80 150,96 210,88 L214,148 C150,160 90,144 44,160 Z" fill="#F08A3C"/>'
          '<path d="M108,88 C112,112 112,136 110,152 L138,150 C140,130 140,110 136,92 Z" fill="#FBF7F0"/>'
          '<path d="M210,88 l10,6 -4,10 8,10 -6,10 6,12 -8,10" fill="none" stroke="#E27830" stroke-width="4"/>'
          '<path d="M44,160 C90,144 150,160 214,148" fill="none" stroke="#C8652A" stroke-width="4"/>')
    d.add('<path d="M64,188 C90,176 120,196 150,182" fill="none" stroke="#8794B3" stroke-width="5" stroke-linecap="round"/>'
          '<path d="M86,206 C110,196 140,212 170,200" fill="none" stroke="#8794B3" stroke-width="5" stroke-linecap="round" opacity="0.6"/>')


def kite_kit(d):
    d.add('<path d="M96,52 L160,112 L112,204 L56,116 Z" fill="#F8F2E4" stroke="#D9C6A2" stroke-width="3"/>'
          '<path d="M96,52 L112,204 M56,116 L160,112" stroke="#C9A06A" stroke-width="6" stroke-linecap="round"/>')
    d.add('<path d="M150,70 L204,190 M164,64 L214,178" stroke="#D8B27C" stroke-width="8" stroke-linecap="round"/>')
    d.add('<rect x="160" y="150" width="44" height="46" rx="8" fill="#FBF7F0" stroke="#8794B3" stroke-width="4"/><rect x="158" y="142" width="48" height="14" rx="5" fill="#1F9E9A"/>')


def paper(d):
    for k, (col, ang) in enumerate((("#C9A06A", -14), ("#F2705B", -6), ("#F6C35B", 2), ("#1F9E9A", 10), ("#FBF7F0", 18))):
        d.add(f'<rect x="70" y="70" width="120" height="130" rx="6" fill="{col}" transform="rotate({ang} 128 200)"/>')
    d.add('<g transform="rotate(18 128 200)"><path d="M82,96 H178 M82,116 H178" stroke="#D9D3C4" stroke-width="3"/>'
          '<g fill="#E0DACB">' + "".join(f'<rect x="{84 + (i % 7) * 13}" y="{128 + (i // 7) * 13}" width="9" height="9" rx="2"/>' for i in range(28)) + '</g></g>')


def eye_mask(d):
    mask = "M44,110 C44,82 84,76 128,92 C172,76 212,82 212,110 C212,150 176,166 150,152 C138,146 118,146 106,152 C80,166 44,150 44,110 Z"
    d.add(f'<path d="M44,110 C20,104 20,124 40,130 M212,110 C236,104 236,124 216,130" fill="none" stroke="#B9A8D8" stroke-width="6" stroke-linecap="round"/>')
    d.add(f'<path d="{mask}" fill="#B9A8E0"/><path d="M70,110 q18,-14 36,0 M150,110 q18,-14 36,0" fill="none" stroke="#7E66C9" stroke-width="5" stroke-linecap="round"/>')
    d.add('<ellipse cx="96" cy="96" rx="26" ry="8" fill="#FFFFFF" opacity="0.35"/>')
    for x in (96, 128, 160):
        d.add(f'<path d="M{x},70 C{x - 8},58 {x + 8},50 {x},38" fill="none" stroke="#F6C35B" stroke-width="6" stroke-linecap="round"/>')


def letter_han(d):
    envelope(d, 48, 84, 160, 106, "#FBF7F0", "#E4DDD0")
    d.add('<g transform="translate(148,120) rotate(-18)"><path d="M-26,0 L26,0 L34,-4 L26,4 H-26 Z" fill="#4D7FD6"/>'
          '<path d="M-4,0 L-16,-22 H-8 L8,0 L-8,20 H-16 Z" fill="#3A6FC4"/><path d="M-26,0 L-32,-10 H-26 L-20,0 Z" fill="#3A6FC4"/></g>')
    d.add('<path d="M70,170 H120" stroke="#8794B3" stroke-width="4" stroke-linecap="round"/>')


def glider(d):
    d.add('<path d="M40,132 L200,116 L214,124 L200,130 L40,140 Z" fill="#E8D2A8"/>')
    d.add('<path d="M108,126 L150,60 L170,62 L140,128 Z M116,134 L156,196 L176,194 L144,132 Z" fill="#F2E2BE"/>')
    d.add('<path d="M150,60 L140,128 M156,196 L144,132" stroke="#D2B888" stroke-width="3"/>')
    d.add('<path d="M44,134 L30,112 H42 L58,134 Z M44,136 L34,152 H44 L56,138 Z" fill="#E2C894"/>')
    d.add('<path d="M150,82 L146,108" stroke="#6A6A7A" stroke-width="2.5" stroke-linecap="round" stroke-dasharray="3 3"/>')
    d.add('<path d="M200,116 L214,124 L200,130 Z" fill="#F2705B"/>')


def sea_photo(d):
    d.add('<rect x="50" y="62" width="156" height="138" rx="6" fill="#FBF7F0" transform="rotate(-6 128 131)"/>')
    g = d.linear([(0, "#BFE4F2"), (0.45, "#E9F6F4"), (0.5, "#5CC0C8"), (1, "#1F8E9A")])
    d.add(f'<rect x="62" y="74" width="132" height="96" fill="{g}" transform="rotate(-6 128 131)"/>')
    d.add('<g transform="rotate(-6 128 131)"><circle cx="150" cy="104" r="10" fill="#FFF6D8"/>'
          '<path d="M120,132 H180 M130,142 H170 M140,152 H164" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.8"/></g>')


def board_letter(d):
    d.add('<rect x="44" y="66" width="168" height="124" rx="6" fill="#FFFFFF" stroke="#D9D3C4" stroke-width="3"/>'
          '<path d="M46,70 L128,132 L210,70" fill="none" stroke="#E4DDD0" stroke-width="4"/>')
    d.add('<circle cx="128" cy="132" r="24" fill="#C8403A"/><circle cx="128" cy="132" r="15" fill="none" stroke="#E06A5A" stroke-width="3"/>'
          '<path d="M120,132 L126,138 L138,124" fill="none" stroke="#FBD0C0" stroke-width="4" stroke-linecap="round"/>')
    d.add('<path d="M62,170 H108" stroke="#8794B3" stroke-width="4" stroke-linecap="round"/>')


DRAW = {
    "it_badge": badge,
    "it_red_soil": soil,
    "it_letter_chen": letter_chen,
    "it_warm_pack": warm_pack,
    "it_sand_sea": sand_sea,
    "it_letter_reply": letter_reply,
    "it_field_map": field_map,
    "it_windsock": windsock,
    "it_kite_kit": kite_kit,
    "it_paper": paper,
    "it_eye_mask": eye_mask,
    "it_letter_han": letter_han,
    "it_glider": glider,
    "it_sea_photo": sea_photo,
    "it_board_letter": board_letter,
}


# The shop's goods and the cafeteria's dishes.


def folded_shirt(d, body, pattern):
    """Pyjamas folded square, collar up, with the pattern clipped to the cloth."""
    shape = "M52,96 L92,70 H164 L204,96 V196 Q204,206 194,206 H62 Q52,206 52,196 Z"
    d.add(f'<path d="{shape}" fill="{body}"/>')
    cid = d.clip(f'<path d="{shape}"/>')
    d.add(f'<g clip-path="{cid}">{pattern}</g>')
    d.add(f'<path d="M92,70 L128,108 L164,70" fill="{mix(body, "#FFFFFF", 0.35)}" stroke="{mix(body, "#000000", 0.2)}" stroke-width="4" stroke-linejoin="round"/>')
    d.add(f'<path d="M128,108 V200" stroke="{mix(body, "#000000", 0.15)}" stroke-width="3"/>')
    d.add(f'<path d="{shape}" fill="none" stroke="{mix(body, "#8794B3", 0.5)}" stroke-width="3"/>')
    for y in (130, 158, 186):
        d.add(f'<circle cx="128" cy="{y}" r="5" fill="#FBF7F0" stroke="{mix(body, "#000000", 0.25)}" stroke-width="2"/>')
    d.add(f'<path d="M52,150 H204" stroke="{mix(body, "#000000", 0.12)}" stroke-width="4" opacity="0.6"/>')


def pajama_stripe(d):
    folded_shirt(d, "#FBF7F0", "".join(f'<rect x="{x}" y="60" width="12" height="160" fill="#6F9AD0"/>' for x in range(52, 210, 26)))


def pajama_navy(d):
    folded_shirt(d, "#2F3D66", "".join(f'<path d="M40,{y} H220" stroke="#3E4E80" stroke-width="4"/>' for y in range(80, 210, 18)))


def pajama_gull(d):
    gulls = "".join(f'<path d="M{x - 10},{y} q5,-7 10,0 q5,-7 10,0" fill="none" stroke="#5A6A8E" stroke-width="3" stroke-linecap="round"/>'
                    for x, y in ((76, 110), (112, 90), (170, 112), (90, 150), (150, 146), (186, 170), (72, 186), (120, 182)))
    folded_shirt(d, "#FFFFFF", gulls)


def tea(d):
    d.add('<rect x="84" y="70" width="88" height="136" rx="12" fill="#2F6F73"/><rect x="80" y="60" width="96" height="24" rx="8" fill="#C9A06A"/>'
          '<rect x="84" y="110" width="88" height="56" fill="#F2E4C8"/><path d="M110,150 q18,-40 36,0 q-18,-10 -36,0 Z" fill="#5A9648"/>'
          '<path d="M128,150 V128" stroke="#3F7A3A" stroke-width="3"/>')


def soda(d):
    bottle = "M108,40 H148 V70 Q170,90 160,112 Q150,126 160,150 V196 Q160,212 144,212 H112 Q96,212 96,196 V150 Q106,126 96,112 Q86,90 108,70 Z"
    d.add(f'<path d="{bottle}" fill="#BFE6F2" opacity="0.9"/>')
    d.add('<rect x="96" y="150" width="64" height="44" fill="#4D7FD6"/><path d="M106,168 H150" stroke="#FBF7F0" stroke-width="6" stroke-linecap="round"/>'
          '<circle cx="128" cy="100" r="13" fill="#E8F6FA" stroke="#8FC8D8" stroke-width="3"/>'
          '<rect x="104" y="32" width="48" height="14" rx="5" fill="#F2705B"/>')
    d.add('<path d="M108,76 V140" stroke="#FFFFFF" stroke-width="6" stroke-linecap="round" opacity="0.7"/>')
    for x, y in ((120, 178), (136, 190), (142, 164)):
        d.add(f'<circle cx="{x}" cy="{y}" r="3" fill="#FFFFFF" opacity="0.8"/>')


def peanut(d):
    d.add('<rect x="52" y="96" width="152" height="100" rx="10" fill="#F2705B"/><rect x="52" y="88" width="152" height="22" rx="8" fill="#D85C48"/>')
    for i in range(3):
        for j in range(2):
            x, y = 66 + i * 44, 118 + j * 36
            d.add(f'<rect x="{x}" y="{y}" width="38" height="30" rx="5" fill="#E8C07A"/>'
                  f'<circle cx="{x + 11}" cy="{y + 11}" r="4" fill="#B8823E"/><circle cx="{x + 26}" cy="{y + 18}" r="4" fill="#B8823E"/><circle cx="{x + 16}" cy="{y + 22}" r="3" fill="#C8924E"/>')


def bowl(d, inside, rim="#FBF7F0", band="#3A6FC4"):
    d.add(f'<ellipse cx="128" cy="120" rx="86" ry="24" fill="{inside}"/>')
    d.add(f'<path d="M42,120 Q48,196 128,200 Q208,196 214,120 Q200,144 128,144 Q56,144 42,120 Z" fill="{rim}"/>')
    d.add(f'<path d="M52,150 Q128,176 204,150" fill="none" stroke="{band}" stroke-width="6"/>')
    d.add('<rect x="100" y="196" width="56" height="12" rx="5" fill="#E4DDD0"/>')


def porkchop(d):
    bowl(d, "#FBF7F0")
    d.add('<path d="M70,112 C70,90 130,82 170,96 C190,104 186,122 160,126 C130,130 76,132 70,112 Z" fill="#B8703E"/>'
          '<path d="M84,108 C100,98 140,96 164,104" fill="none" stroke="#D8945A" stroke-width="5" stroke-linecap="round"/>'
          '<circle cx="178" cy="116" r="12" fill="#F6C35B"/><circle cx="178" cy="116" r="6" fill="#F2A03A"/><path d="M88,126 q10,-8 22,0" stroke="#5A9648" stroke-width="6" fill="none"/>')


def fish_soup(d):
    bowl(d, "#F2E8D0", band="#1F9E9A")
    d.add('<path d="M80,118 q20,-10 40,-2 q20,6 40,-2 q14,-4 22,2" fill="none" stroke="#FBF7F0" stroke-width="8" stroke-linecap="round"/>'
          '<path d="M98,112 h24 M140,118 h20 M118,126 h16" stroke="#E8B443" stroke-width="4" stroke-linecap="round"/>')
    for x in (100, 128, 156):
        d.add(f'<path d="M{x},92 C{x - 8},80 {x + 8},72 {x},60" fill="none" stroke="#8794B3" stroke-width="5" stroke-linecap="round" opacity="0.7"/>')


def pancake(d):
    d.add('<ellipse cx="128" cy="178" rx="96" ry="22" fill="#FBF7F0"/>')
    d.add('<ellipse cx="128" cy="150" rx="82" ry="40" fill="#E3A858"/><ellipse cx="128" cy="144" rx="76" ry="34" fill="#F0C47A"/>')
    d.add('<path d="M128,144 L60,132 M128,144 L90,112 M128,144 L150,110 M128,144 L196,138" stroke="#D8944A" stroke-width="3"/>')
    for x, y in ((96, 136), (150, 128), (120, 156), (170, 150), (84, 152)):
        d.add(f'<circle cx="{x}" cy="{y}" r="5" fill="#5A9648"/>')


def mung_bean(d):
    bowl(d, "#9BC46A", band="#8794B3")
    for x, y in ((92, 116), (112, 122), (136, 114), (158, 120), (124, 106), (100, 108), (150, 108)):
        d.add(f'<ellipse cx="{x}" cy="{y}" rx="7" ry="5" fill="#6E9A44"/>')
    d.add('<rect x="148" y="92" width="22" height="22" rx="4" fill="#E8F6FA" opacity="0.9" transform="rotate(12 159 103)"/>'
          '<path d="M184,40 L150,118" stroke="#C9A06A" stroke-width="8" stroke-linecap="round"/>')


def braised_pork(d):
    bowl(d, "#FBF7F0", band="#C85B52")
    d.add('<path d="M66,116 C80,98 176,98 190,116 C176,130 80,130 66,116 Z" fill="#8A4A2C"/>')
    for x, y in ((96, 112), (120, 106), (146, 110), (166, 114), (108, 120), (138, 120)):
        d.add(f'<rect x="{x - 7}" y="{y - 5}" width="14" height="10" rx="3" fill="#B8703E"/>')
    d.add('<ellipse cx="176" cy="106" rx="18" ry="12" fill="#C98B4E"/><ellipse cx="176" cy="106" rx="8" ry="6" fill="#F2A03A"/>'
          '<path d="M70,110 q12,-10 26,-4" stroke="#E9C46A" stroke-width="6" fill="none" stroke-linecap="round"/>')


def tofu_pudding(d):
    bowl(d, "#F4E2B8", band="#E9A23B")
    d.add('<path d="M78,116 C96,104 150,100 178,114 C150,124 100,126 78,116 Z" fill="#FBF7F0"/>')
    for x, y in ((100, 114), (122, 108), (144, 116), (160, 110), (116, 122)):
        d.add(f'<ellipse cx="{x}" cy="{y}" rx="7" ry="5" fill="#C98B4E"/>')
    d.add('<path d="M60,72 L110,108" stroke="#B9AE9C" stroke-width="10" stroke-linecap="round"/><ellipse cx="112" cy="110" rx="14" ry="8" fill="#D9D3C4"/>')


def tomato(d):
    for x, y, r in ((104, 148, 46), (156, 140, 42)):
        g = d.radial([(0, "#FF8A70"), (1, "#D8402E")], cx=0.35, cy=0.3, r=0.75)
        d.add(f'<circle cx="{x}" cy="{y}" r="{r}" fill="{g}"/>')
        d.add(f'<ellipse cx="{x - r * 0.35}" cy="{y - r * 0.4}" rx="{r * 0.22}" ry="{r * 0.12}" fill="#FFFFFF" opacity="0.55"/>')
        d.add(f'<path d="M{x},{y - r + 4} l-14,-8 m14,8 l12,-10 m-12,10 l-2,-16 m2,16 l16,2" stroke="#4E8A3C" stroke-width="6" stroke-linecap="round"/>')


def tomato_egg(d):
    d.add('<ellipse cx="128" cy="156" rx="98" ry="42" fill="#FBF7F0"/><ellipse cx="128" cy="150" rx="84" ry="32" fill="#E9E2D4"/>')
    for x, y in ((98, 140), (140, 134), (162, 150), (116, 158)):
        d.add(f'<path d="M{x - 18},{y} q18,-22 36,0 q-18,14 -36,0 Z" fill="#F6C35B"/>')
    for x, y in ((122, 140), (86, 154), (152, 162), (170, 136)):
        d.add(f'<path d="M{x - 12},{y + 6} q12,-22 24,0 Z" fill="#E0503C"/>')
    d.add('<path d="M100,128 q6,-6 12,0 M150,124 q6,-6 12,0" stroke="#5A9648" stroke-width="5" fill="none" stroke-linecap="round"/>')


def taro_ball(d):
    bowl(d, "#F3E3C4", band="#8794B3")
    for x, y, c in ((96, 116, "#B79AD8"), (118, 108, "#F2B35B"), (140, 116, "#B79AD8"),
                    (160, 108, "#F2B35B"), (128, 122, "#E9D7F2"), (108, 124, "#F2B35B")):
        d.add(f'<circle cx="{x}" cy="{y}" r="10" fill="{c}"/>')
    d.add('<path d="M70,96 q8,-10 18,0" stroke="#FFFFFF" stroke-width="4" fill="none" opacity="0.7"/>')


DRAW.update({
    "f_taro_ball": taro_ball,
    "g_tomato": tomato,
    "f_tomato_egg": tomato_egg,
    "g_pajama_stripe": pajama_stripe,
    "g_pajama_navy": pajama_navy,
    "g_pajama_gull": pajama_gull,
    "g_tea": tea,
    "g_soda": soda,
    "g_peanut": peanut,
    "f_porkchop": porkchop,
    "f_fish_soup": fish_soup,
    "f_scallion_pancake": pancake,
    "f_mung_bean": mung_bean,
    "f_braised_pork": braised_pork,
    "f_tofu_pudding": tofu_pudding,
})


def make_all():
    ids = item_ids()
    missing = [i for i in ids if i not in DRAW]
    if missing:
        raise SystemExit(f"items: no drawing for {', '.join(missing)}")
    sprites = [sprite_id(i) for i in ids]
    clashes = sorted({s for s in sprites if sprites.count(s) > 1})
    if clashes:
        raise SystemExit(f"items: these items share an icon: {', '.join(clashes)}")
    for item in ids:
        d = Doc(256, 256)
        base(d)
        DRAW[item](d)
        d.save(sprite_id(item))


if __name__ == "__main__":
    make_all()
