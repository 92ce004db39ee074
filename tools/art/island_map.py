"""Writes the painted map of 汐島: one island drawn across three pages of 1440 x 1920 units that lie side
by side (T_Map_page00 left, 01 middle, 02 right), so that the coast, the roads and the sea run on
over the page edges. Each place is a small picture of itself where its pin stands; PLACES gives
those points in page coordinates for whoever lays the pins out. Each page also comes in a night
look (T_Map_page00_night and so on): the same island under the dark, with its windows lit.
Run: python3 tools/art/island_map.py
"""

import math

from scenery import house, tree_pine, tree_round
from svg import Doc, mix, n, rng, smooth_path

PAGE_W, PAGE_H = 1440, 1920
# The pixels of a page: the map shows a page 934 x 1245 units wide on a screen 1080 wide, so this
# is as sharp as the screen, and it decodes and goes up in under half the time.
PIXELS_W, PIXELS_H = 960, 1280
PAGES = 3
W = PAGE_W * PAGES

# Where each place stands, by its pin number: (page, x, y) with x and y on that page.
PLACES = {
    0: (1, 460, 700),  # the player's room
    1: (0, 1000, 820),  # 大順雜貨
    2: (1, 940, 560),  # 池畔公園
    3: (1, 1120, 1500),  # 燈塔咖啡
    4: (1, 410, 1130),  # 海風食堂
    5: (0, 420, 520),  # 後山番茄田
    6: (0, 560, 1070),  # 郵局圖書室
    7: (1, 820, 960),  # 公車總站
    8: (0, 720, 1470),  # 南灣海灘
    9: (2, 420, 520),  # 後山小徑
    10: (2, 520, 1360),  # 新生地碼頭
    11: (2, 1120, 900),  # 風岬
}

SEA = [(0, "#8ED3D6"), (1, "#2E8FA6")]
LAND, LAND_DARK = "#A9D08A", "#7FB06A"
ROAD, ROAD_EDGE = "#F6EBD2", "#D9C6A2"
ROOF = "#E0725E"


def at(number):
    page, x, y = PLACES[number]
    return page * PAGE_W + x, y


# The south coast from west to east, then round the wind cape and up the east side.
COAST = [(-40, 1270), (200, 1300), (420, 1330), (520, 1420), (640, 1530), (800, 1560), (940, 1480),
         (1040, 1360), (1200, 1320), (1440, 1340), (1700, 1370), (1980, 1350), (2240, 1380), (2420, 1440),
         (2500, 1560), (2560, 1640), (2640, 1600), (2700, 1460), (2800, 1380), (2960, 1330), (3080, 1300),
         (3700, 1290), (3860, 1220), (3960, 1080), (4100, 980), (4250, 930), (4290, 880), (4200, 820),
         (4060, 720), (4000, 560), (4080, 360), (4200, 200), (4360, 120)]


def sea_and_land(d):
    sea = d.linear(SEA, 0, 0, 0, PAGE_H, units="userSpaceOnUse")
    d.add(f'<rect x="0" y="0" width="{W}" height="{PAGE_H}" fill="{sea}"/>')
    coast = smooth_path(COAST) + f" L{W + 40},-40 L-40,-40 Z"
    # shallows: a paler band just off the coast
    d.add(f'<path d="{coast}" fill="none" stroke="#B8E6E2" stroke-width="90" stroke-linejoin="round" opacity="0.7"/>')
    d.add(f'<path d="{coast}" fill="none" stroke="#FBF7F0" stroke-width="26" stroke-linejoin="round" opacity="0.8"/>')
    land = d.linear([(0, LAND_DARK), (0.5, LAND), (1, "#B8D894")], 0, 0, 0, 1500, units="userSpaceOnUse")
    d.add(f'<path d="{coast}" fill="{land}"/>')
    r = rng(401)
    waves = []
    for _ in range(160):
        x, y = r.uniform(0, W), r.uniform(1380, PAGE_H - 20)
        waves.append(f"M{n(x)},{n(y)} q14,-10 28,0 q14,10 28,0")
    d.add(f'<path d="{" ".join(waves)}" fill="none" stroke="#FFFFFF" stroke-width="4" stroke-linecap="round" opacity="0.35"/>')


def hills(d):
    """The back hill along the north: ridges from dark to light, and patchwork fields on the west."""
    for pts, col in (([(-40, 260), (400, 160), (900, 240), (1500, 140), (2100, 230), (2700, 150), (3300, 200), (3900, 120), (4360, 180)], "#6E9E5C"),
                     ([(-40, 400), (500, 320), (1100, 380), (1700, 300), (2300, 360), (2900, 300), (3500, 380), (4360, 330)], "#82B068")):
        d.add(f'<path d="{smooth_path(pts)} L{W + 40},-40 L-40,-40 Z" fill="{col}" opacity="0.8"/>')
    r = rng(402)
    for k in range(14):
        x, y = 60 + (k % 7) * 190 + r.uniform(-20, 20), 700 + (k // 7) * 150 + r.uniform(-20, 20)
        col = r.choice(["#C3DB98", "#B5D38A", "#D6DE9A", "#A8CC84"])
        d.add(f'<rect x="{n(x)}" y="{n(y)}" width="170" height="130" rx="14" fill="{col}" transform="rotate({r.randint(-8, 8)} {n(x + 85)} {n(y + 65)})"/>')


def road(d, pts, width=34):
    p = smooth_path(pts)
    d.add(f'<path d="{p}" fill="none" stroke="{ROAD_EDGE}" stroke-width="{width + 10}" stroke-linecap="round" stroke-linejoin="round"/>')
    d.add(f'<path d="{p}" fill="none" stroke="{ROAD}" stroke-width="{width}" stroke-linecap="round" stroke-linejoin="round"/>')


def roads(d):
    # the coast road, west to east, up to the wind cape
    road(d, [(-40, 980), (400, 930), (1000, 880), (1500, 900), (1900, 960), (2260, 1000), (2700, 1080), (3100, 1180),
             (3400, 1220), (3800, 1120), (4060, 940), (4240, 890)], 40)
    road(d, [at(5), (520, 700), (800, 800), at(1)], 26)
    road(d, [at(6), (700, 980), (880, 920)], 26)
    road(d, [at(6), (640, 1260), at(8)], 22)
    road(d, [at(0), (1980, 820), (2100, 900), at(7)], 22)
    road(d, [at(2), (2300, 760), at(7)], 22)
    road(d, [at(4), (1900, 1050), (2000, 970)], 22)
    road(d, [(2300, 1010), (2450, 1240), (2540, 1420), at(3)], 22)
    # the path into the wood is a trail, dashed
    p = smooth_path([(3200, 1190), (3240, 900), (3300, 700), at(9)])
    d.add(f'<path d="{p}" fill="none" stroke="{ROAD}" stroke-width="14" stroke-linecap="round" stroke-dasharray="22 16"/>')


def ground(d, x, y, rx, ry, col="#1B2440", op=0.14):
    d.add(f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(rx)}" ry="{n(ry)}" fill="{col}" opacity="{op}"/>')


def farm(d):
    x, y = at(5)
    d.add(f'<path d="M{x - 220},{y - 110} L{x + 170},{y - 150} L{x + 230},{y + 110} L{x - 180},{y + 150} Z" fill="#C98A5E"/>')
    r = rng(403)
    for k in range(6):
        t = (k + 0.5) / 6
        x0, y0 = x - 220 + 40 * t, y - 110 + 260 * t
        x1, y1 = x + 170 + 60 * t, y - 150 + 260 * t
        d.add(f'<path d="M{n(x0 + 10)},{n(y0)} L{n(x1 - 10)},{n(y1)}" stroke="#4E8A44" stroke-width="22" stroke-linecap="round"/>')
        for j in range(8):
            u = (j + 0.5) / 8
            d.add(f'<circle cx="{n(x0 + (x1 - x0) * u + r.uniform(-4, 4))}" cy="{n(y0 + (y1 - y0) * u - 4)}" r="7" fill="#E2513F"/>')
    house(d, x - 320, y + 40, 90, 70, "#C9A27A", "#5E6F8C", "#E8F2F0", door=True)


def shop(d):
    x, y = at(1)
    ground(d, x, y + 60, 190, 22)
    for k, (c1, c2) in enumerate((("#F2705B", "#FBF7F0"), ("#1F9E9A", "#FBF7F0"), ("#F6C35B", "#FBF7F0"))):
        bx = x - 165 + k * 110
        d.add(f'<rect x="{bx}" y="{y - 70}" width="104" height="130" fill="#F3E6D4"/><path d="M{bx - 6},{y - 70} L{bx + 52},{y - 116} L{bx + 110},{y - 70} Z" fill="{ROOF}"/>')
        for i in range(4):
            col = c1 if i % 2 == 0 else c2
            d.add(f'<rect x="{bx + i * 26}" y="{y - 20}" width="26" height="28" fill="{col}"/>')
        d.add(f'<rect x="{bx + 12}" y="{y + 20}" width="80" height="30" rx="4" fill="#B07E52"/>'
              f'<circle cx="{bx + 30}" cy="{y + 18}" r="9" fill="#E2513F"/><circle cx="{bx + 52}" cy="{y + 18}" r="9" fill="#F6C35B"/><circle cx="{bx + 74}" cy="{y + 18}" r="9" fill="#5A9648"/>')


def library(d):
    x, y = at(6)
    ground(d, x, y + 80, 170, 22)
    d.add(f'<rect x="{x - 130}" y="{y - 80}" width="260" height="160" fill="#7FA593"/>'
          f'<path d="M{x - 150},{y - 76} L{x},{y - 150} L{x + 150},{y - 76} Z" fill="#F2EEE6"/>'
          f'<circle cx="{x}" cy="{y - 104}" r="18" fill="#F2705B"/><rect x="{x - 10}" y="{y - 111}" width="20" height="14" rx="2" fill="#FBF7F0"/>')
    for k in range(3):
        wx = x - 100 + k * 76
        d.add(f'<rect x="{wx}" y="{y - 50}" width="48" height="56" rx="24" fill="#F6D79A"/>'
              f'<path d="M{wx + 6},{y - 10} H{wx + 42}" stroke="#C85B52" stroke-width="6"/><path d="M{wx + 6},{y - 24} H{wx + 42}" stroke="#2F6F73" stroke-width="6"/>')
    d.add(f'<rect x="{x - 26}" y="{y + 20}" width="52" height="60" fill="#4C6A64"/><rect x="{x + 150}" y="{y + 10}" width="30" height="70" rx="8" fill="#E2614D"/>')


def beach(d):
    x, y = at(8)
    d.add(f'<path d="M{x - 230},{y - 120} C{x - 160},{y + 20} {x - 40},{y + 80} {x + 120},{y + 70} C{x + 200},{y + 40} {x + 230},{y - 40} {x + 250},{y - 120} '
          f'C{x + 180},{y - 60} {x + 100},{y - 30} {x},{y - 40} C{x - 100},{y - 50} {x - 180},{y - 90} {x - 230},{y - 120} Z" fill="#F3DDA6"/>')
    d.add(f'<path d="M{x - 30},{y + 10} V{y - 70}" stroke="#6A5440" stroke-width="6"/>'
          f'<path d="M{x - 100},{y - 60} Q{x - 30},{y - 140} {x + 40},{y - 60} Z" fill="#F2705B"/>'
          f'<path d="M{x - 54},{y - 60} Q{x - 30},{y - 130} {x - 6},{y - 60} Z" fill="#FBF7F0"/>'
          f'<rect x="{x + 40}" y="{y - 20}" width="80" height="34" rx="6" fill="#1F9E9A" transform="rotate(-8 {x + 80} {y - 3})"/>'
          f'<circle cx="{x - 120}" cy="{y - 20}" r="14" fill="#F6C35B"/>')


def room(d):
    x, y = at(0)
    ground(d, x, y + 50, 120, 20)
    d.add(f'<circle cx="{x - 90}" cy="{y + 20}" r="30" fill="#6FA85A"/><circle cx="{x + 96}" cy="{y + 30}" r="24" fill="#6FA85A"/>')
    d.add(f'<rect x="{x - 70}" y="{y - 60}" width="140" height="110" fill="#FBF7F0"/>'
          f'<path d="M{x - 90},{y - 56} L{x},{y - 130} L{x + 90},{y - 56} Z" fill="#1F9E9A"/>'
          f'<rect x="{x - 50}" y="{y - 30}" width="40" height="36" fill="#F6D79A"/><rect x="{x + 14}" y="{y - 10}" width="34" height="60" fill="#8A5E4C"/>')


def park(d):
    x, y = at(2)
    d.add(f'<ellipse cx="{x}" cy="{y}" rx="190" ry="100" fill="#7BC6D2"/><ellipse cx="{x - 30}" cy="{y - 16}" rx="120" ry="50" fill="#A6DCE2"/>')
    for tx, ty, h in ((x - 230, y - 40, 110), (x + 220, y - 30, 120), (x - 120, y - 100, 90), (x + 120, y - 110, 96), (x + 170, y + 90, 90)):
        tree_round(d, tx, ty, h, "#5E9A4E", "#6A5440")
    d.add(f'<rect x="{x - 60}" y="{y + 96}" width="80" height="12" rx="4" fill="#B9774F"/>')


def bus_stop(d):
    x, y = at(7)
    d.add(f'<ellipse cx="{x}" cy="{y + 20}" rx="170" ry="70" fill="#D9D3C4"/>')
    d.add(f'<rect x="{x - 110}" y="{y - 60}" width="120" height="70" rx="8" fill="#1F9E9A"/><rect x="{x - 100}" y="{y - 50}" width="100" height="50" rx="4" fill="#BFE6F2"/>')
    d.add(f'<rect x="{x + 10}" y="{y - 10}" width="150" height="64" rx="16" fill="#FBF7F0"/><rect x="{x + 22}" y="{y}" width="126" height="24" rx="6" fill="#4D7FD6"/>'
          f'<rect x="{x + 10}" y="{y + 34}" width="150" height="8" fill="#F6C35B"/><circle cx="{x + 44}" cy="{y + 56}" r="12" fill="#2B3254"/><circle cx="{x + 128}" cy="{y + 56}" r="12" fill="#2B3254"/>')


def cafeteria(d):
    x, y = at(4)
    ground(d, x, y + 70, 160, 20)
    d.add(f'<rect x="{x - 130}" y="{y - 60}" width="260" height="130" fill="#F3E6D4"/><path d="M{x - 150},{y - 56} H{x + 150} L{x + 120},{y - 110} H{x - 120} Z" fill="#3A6FC4"/>')
    for i in range(8):
        d.add(f'<rect x="{x - 130 + i * 32.5}" y="{y - 56}" width="32.5" height="30" fill="{"#FBF7F0" if i % 2 else "#4D7FD6"}"/>')
    d.add(f'<rect x="{x - 100}" y="{y - 10}" width="80" height="50" fill="#F6D79A"/><rect x="{x + 20}" y="{y - 10}" width="80" height="50" fill="#F6D79A"/>'
          f'<path d="M{x - 20},{y - 86} h40 a20,20 0 0 1 -40,0 Z" fill="#FBF7F0"/>')


def cafe(d):
    x, y = at(3)
    ground(d, x, y + 40, 150, 24)
    d.add(f'<path d="M{x - 120},{y + 30} H{x + 60} V{y + 50} H{x - 120} Z" fill="#8A5E4C"/>')
    body = f"M{x - 36},{y + 30} L{x - 24},{y - 180} H{x + 24} L{x + 36},{y + 30} Z"
    d.add(f'<path d="{body}" fill="#F6EEE6"/>')
    cid = d.clip(f'<path d="{body}"/>')
    for k in range(3):
        d.add(f'<rect clip-path="{cid}" x="{x - 50}" y="{y - 150 + k * 64}" width="100" height="28" fill="#E26A58"/>')
    d.add(f'<rect x="{x - 30}" y="{y - 226}" width="60" height="46" rx="6" fill="#FFF0B8"/><path d="M{x - 36},{y - 226} Q{x},{y - 266} {x + 36},{y - 226} Z" fill="#E26A58"/>')
    for tx in (x - 96, x + 40):
        d.add(f'<ellipse cx="{tx}" cy="{y + 22}" rx="20" ry="7" fill="#FBF7F0"/>')


def woods(d):
    x, y = at(9)
    r = rng(404)
    trees = []
    for _ in range(46):
        a, rr = r.uniform(0, 2 * math.pi), r.uniform(0, 1) ** 0.6
        trees.append((x + math.cos(a) * rr * 330, y + math.sin(a) * rr * 190, r.uniform(90, 150)))
    for tx, ty, h in sorted(trees, key=lambda t: t[1]):
        tree_pine(d, tx, ty, h, r.choice(["#3F7F4E", "#4B8A52", "#356E44"]), trunk="#5A4634")


def harbour(d):
    x, y = at(10)
    d.add(f'<path d="M{x - 330},{y - 90} H{x + 330} V{y + 70} H{x - 330} Z" fill="#C9C4B6"/>'
          f'<path d="M{x - 330},{y + 70} H{x + 330}" stroke="#9A9484" stroke-width="10"/>')
    for jx in (x - 200, x + 40, x + 250):
        d.add(f'<rect x="{jx}" y="{y + 70}" width="36" height="210" fill="#A8795A"/>')
    for bx, by, col in ((x - 120, y + 200, "#F2705B"), (x + 150, y + 150, "#1F9E9A")):
        d.add(f'<path d="M{bx - 60},{by} H{bx + 60} L{bx + 44},{by + 30} H{bx - 44} Z" fill="{col}"/><rect x="{bx - 20}" y="{by - 30}" width="40" height="30" fill="#FBF7F0"/>')
    for k in range(4):
        d.add(f'<rect x="{x - 250 + k * 46}" y="{y - 60}" width="40" height="34" fill="#C98B5E"/>')
    d.add(f'<rect x="{x + 100}" y="{y - 80}" width="160" height="90" fill="#5E6F8C"/><path d="M{x + 90},{y - 80} H{x + 270} L{x + 250},{y - 110} H{x + 110} Z" fill="#4E5E7A"/>')


def wind_cape(d):
    x, y = at(11)
    for k, (tx, ty, s) in enumerate(((x - 150, y - 60, 1.0), (x, y - 110, 0.9), (x + 120, y + 20, 0.8))):
        h = 220 * s
        d.add(f'<path d="M{tx - 6 * s},{ty} L{tx - 3 * s},{ty - h} H{tx + 3 * s} L{tx + 6 * s},{ty} Z" fill="#FBF7F0"/>')
        hx, hy = tx, ty - h
        for a in (k * 25 - 90, k * 25 + 30, k * 25 + 150):
            ra = math.radians(a)
            ex, ey = hx + math.cos(ra) * 110 * s, hy + math.sin(ra) * 110 * s
            px, py = -math.sin(ra) * 8 * s, math.cos(ra) * 8 * s
            d.add(f'<path d="M{n(hx + px)},{n(hy + py)} L{n(ex)},{n(ey)} L{n(hx - px)},{n(hy - py)} Z" fill="#F4F2EC"/>')
        d.add(f'<circle cx="{n(hx)}" cy="{n(hy)}" r="{n(9 * s)}" fill="#D9D3E6"/>')
    d.add(f'<path d="M{x + 220},{y + 80} V{y - 20}" stroke="#6A6A7A" stroke-width="6"/><path d="M{x + 220},{y - 20} L{x + 290},{y - 10} L{x + 290},{y + 8} L{x + 220},{y + 10} Z" fill="#F08A3C"/>')


def spaceport(d):
    """The spaceport island offshore, across the middle and right pages, with its tower."""
    x, y = 2900, 1780
    d.add(f'<path d="M{x - 260},{y + 60} C{x - 200},{y - 40} {x - 60},{y - 90} {x + 60},{y - 80} C{x + 180},{y - 70} {x + 260},{y} {x + 300},{y + 60} Z" fill="#5E93A0"/>')
    d.add(f'<path d="M{x - 40},{y - 78} V{y - 240} M{x + 10},{y - 78} V{y - 240}" stroke="#2F5E6E" stroke-width="8"/>'
          f'<path d="{" ".join(f"M{x - 40},{y - 90 - k * 30} L{x + 10},{y - 110 - k * 30}" for k in range(5))}" stroke="#2F5E6E" stroke-width="4"/>'
          f'<circle cx="{x - 15}" cy="{y - 250}" r="9" fill="#F2705B"/><rect x="{x - 90}" y="{y - 200}" width="22" height="124" rx="11" fill="#FBF7F0"/>')


# Where the town's houses stand, round the middle page's roads; those too near a place are left out.
TOWN_SPOTS = [(1560, 820), (1640, 880), (1720, 800), (2060, 1160), (2140, 1100), (2000, 1240), (2560, 900), (2640, 960),
              (2720, 880), (2600, 1180), (1560, 1240), (1200, 700), (1260, 760), (2820, 1200), (3000, 1080), (3600, 1060),
              (3700, 1000), (2480, 700), (2200, 640)]


def town(d):
    """Houses scattered round the middle page's roads."""
    r = rng(405)
    for x, y in (p for p in TOWN_SPOTS if clear_of_places(*p, 240, 150)):
        house(d, x, y, 56, 40, r.choice(["#F3E6D4", "#FBF7F0", "#E8DCC8"]), r.choice([ROOF, "#C85B52", "#E9A23B", "#5E6F8C"]), "#F6D79A")


def clear_of_places(x, y, rx=300, ry=200):
    """Whether a point lies outside every place's own ground, so that fillers keep off them."""
    return all((x - px) ** 2 / rx ** 2 + (y - py) ** 2 / ry ** 2 >= 1 for px, py in (at(k) for k in PLACES))


def trees(d):
    r = rng(406)
    for _ in range(70):
        x, y = r.uniform(0, W), r.uniform(420, 1260)
        if clear_of_places(x, y):
            tree_round(d, x, y, r.uniform(50, 80), r.choice(["#6FA85A", "#5E9A4E", "#7AB062"]), "#6A5440")
    # pines along the back hill's ridges
    for _ in range(60):
        x, y = r.uniform(0, W), r.uniform(160, 420)
        if clear_of_places(x, y):
            tree_pine(d, x, y, r.uniform(60, 100), r.choice(["#4E8A52", "#5A9658", "#447E4A"]))


def draw(d):
    sea_and_land(d)
    hills(d)
    roads(d)
    trees(d)
    town(d)
    spaceport(d)
    for place in (farm, shop, library, beach, room, park, bus_stop, cafeteria, cafe, woods, harbour, wind_cape):
        place(d)
    # a compass rose in the sea, bottom left
    cx, cy = 180, 1760
    d.add(f'<circle cx="{cx}" cy="{cy}" r="70" fill="#FBF7F0" opacity="0.5"/>'
          f'<path d="M{cx},{cy - 60} L{cx + 16},{cy} L{cx},{cy + 60} L{cx - 16},{cy} Z" fill="#1B2440" opacity="0.7"/>'
          f'<path d="M{cx},{cy - 60} L{cx + 16},{cy} H{cx - 16} Z" fill="#F2705B"/>')


# The night over the island, and how much of it lies over the day's colours; the sea beyond the
# painted strip takes the same blend (UIMap's SeaTop and SeaBottom).
NIGHT, NIGHT_DEPTH = "#101733", 0.62
LAMP = "#FFD98A"


def lit(d, x, y, rx, ry, op):
    glow = d.radial([(0, LAMP, op), (0.45, LAMP, op * 0.45), (1, LAMP, 0)])
    d.add(f'<ellipse cx="{n(x)}" cy="{n(y)}" rx="{n(rx)}" ry="{n(ry)}" fill="{glow}"/>')


def night(d):
    """The dark over the whole strip, then the lamps: a pool of light at each place that has a
    building or a lamp post (not the fields, the woods, the beach or the cape), a smaller one at each
    house of the town, and the spaceport's beacon."""
    d.add(f'<rect x="0" y="0" width="{W}" height="{PAGE_H}" fill="{NIGHT}" opacity="{NIGHT_DEPTH}"/>')
    for k in (0, 1, 2, 3, 4, 6, 7, 10):
        x, y = at(k)
        lit(d, x, y - 20, 230, 150, 0.42)
    for x, y in TOWN_SPOTS:
        if clear_of_places(x, y, 240, 150):
            lit(d, x, y - 10, 90, 60, 0.5)
    # the spaceport's beacon and its shine on the sea
    lit(d, 2885, 1530, 60, 60, 0.9)
    lit(d, 2885, 1800, 160, 40, 0.25)


def make_all():
    for page in range(PAGES):
        for dark in (False, True):
            d = Doc(PIXELS_W, PIXELS_H, PAGE_W, PAGE_H)
            d.add(f'<g transform="translate({-page * PAGE_W},0)">')
            draw(d)
            if dark:
                night(d)
            d.add("</g>")
            d.save(f"T_Map_page{page:02d}" + ("_night" if dark else ""))


if __name__ == "__main__":
    make_all()
