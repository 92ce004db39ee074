"""Small helpers for writing SVG by hand from Python.

Every generator builds a Doc, appends elements as strings and writes it out. Numbers are
rounded to one decimal so that the files stay short and the output is the same on every run.
"""

import math
import os
import random

PALETTE = {
    "ink": "#1B2440",
    "night": "#101733",
    "paper": "#FBF7F0",
    "teal": "#1F9E9A",
    "coral": "#F2705B",
    "gold": "#F6C35B",
    "mist": "#8794B3",
}

ROOT = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
TEXTURES = os.path.join(ROOT, "data", "Textures")
# The UI kit's folder, where its slices.yaml lies beside the pieces.
OUT = os.path.join(TEXTURES, "UI")

# The game finds a sprite's folder from its name, first match wins; this mirrors that rule.
FOLDERS = [
    ("bg", "Images/BG"),
    ("cutin", "Images/CutIn"),
    ("T_UIIcon", "Images/Icon"),
    ("ses", "Images/Photo"),
    ("kqs", "Images/Still"),
    ("tmp", "Images/Message"),
    ("T_", "UI"),
    ("npc", "Images/NPC"),
    # Drawn one by one, cooked onto one picture each (T_ItemIcon, T_TopicIcon), whose sheet names
    # every sprite: the interface's cache loads only pictures whose names hold "T_".
    ("item_ID", "Images/Item"),
    ("Topic_", "UI/Topic"),
    ("fx_", "Effects"),
]


def folder_for(name):
    for tag, folder in FOLDERS:
        if tag in name:
            return os.path.join(TEXTURES, folder)
    raise ValueError(f"{name}: no folder takes this picture name")


def n(v):
    """Formats a number with at most one decimal and no trailing zero."""
    s = f"{v:.1f}"
    if s.endswith(".0"):
        s = s[:-2]
    if s == "-0":
        s = "0"
    return s


def pts(points):
    return " ".join(f"{n(x)},{n(y)}" for x, y in points)


def attrs(**kw):
    out = []
    for k, v in kw.items():
        if v is None:
            continue
        k = k.rstrip("_").replace("_", "-")
        if isinstance(v, float):
            v = n(v)
        out.append(f'{k}="{v}"')
    return " ".join(out)


def mix(c1, c2, t):
    """Blends two #RRGGBB colours; t=0 gives c1, t=1 gives c2."""
    a = [int(c1[i : i + 2], 16) for i in (1, 3, 5)]
    b = [int(c2[i : i + 2], 16) for i in (1, 3, 5)]
    c = [round(a[i] + (b[i] - a[i]) * t) for i in range(3)]
    return "#" + "".join(f"{x:02X}" for x in c)


class Doc:
    """An SVG document: a defs section and a body, with ids that never collide."""

    def __init__(self, w, h, vw=None, vh=None):
        self.w, self.h = w, h
        self.vw, self.vh = vw or w, vh or h
        self.defs = []
        self.body = []
        self._ids = 0

    def uid(self, stem):
        self._ids += 1
        return f"{stem}{self._ids}"

    def add(self, s):
        self.body.append(s)

    def defn(self, s):
        self.defs.append(s)

    # Gradients return the url() to use as a fill.
    def linear(self, stops, x1=0, y1=0, x2=0, y2=1, units=None):
        gid = self.uid("lg")
        u = f' gradientUnits="{units}"' if units else ""
        body = "".join(_stop(s) for s in stops)
        self.defn(
            f'<linearGradient id="{gid}" x1="{n(x1)}" y1="{n(y1)}" x2="{n(x2)}" y2="{n(y2)}"{u}>'
            f"{body}</linearGradient>"
        )
        return f"url(#{gid})"

    def radial(self, stops, cx=0.5, cy=0.5, r=0.5, units=None, fx=None, fy=None):
        gid = self.uid("rg")
        u = f' gradientUnits="{units}"' if units else ""
        f = ""
        if fx is not None:
            f = f' fx="{n(fx)}" fy="{n(fy)}"'
        body = "".join(_stop(s) for s in stops)
        self.defn(
            f'<radialGradient id="{gid}" cx="{n(cx)}" cy="{n(cy)}" r="{n(r)}"{f}{u}>'
            f"{body}</radialGradient>"
        )
        return f"url(#{gid})"

    def blur(self, sd):
        fid = self.uid("bl")
        self.defn(
            f'<filter id="{fid}" x="-50%" y="-50%" width="200%" height="200%">'
            f'<feGaussianBlur stdDeviation="{n(sd)}"/></filter>'
        )
        return f"url(#{fid})"

    def shadow(self, sd, dx, dy, opacity, color="#1B2440"):
        """A soft drop shadow made from blur, offset and merge (never feDropShadow)."""
        fid = self.uid("sh")
        self.defn(
            f'<filter id="{fid}" x="-30%" y="-30%" width="160%" height="160%">'
            f'<feGaussianBlur in="SourceAlpha" stdDeviation="{n(sd)}"/>'
            f'<feOffset dx="{n(dx)}" dy="{n(dy)}" result="o"/>'
            f'<feFlood flood-color="{color}" flood-opacity="{opacity}"/>'
            f'<feComposite in2="o" operator="in"/>'
            f'<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
        )
        return f"url(#{fid})"

    def clip(self, inner):
        cid = self.uid("cp")
        self.defn(f'<clipPath id="{cid}">{inner}</clipPath>')
        return f"url(#{cid})"

    def text(self):
        d = "".join(self.defs)
        b = "\n".join(self.body)
        return (
            f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" '
            f'viewBox="0 0 {self.vw} {self.vh}">\n<defs>{d}</defs>\n{b}\n</svg>\n'
        )

    def save(self, name):
        folder = folder_for(name)
        os.makedirs(folder, exist_ok=True)
        path = os.path.join(folder, name + ".svg")
        with open(path, "w", encoding="utf-8") as f:
            f.write(self.text())
        return path


def _stop(s):
    off, col = s[0], s[1]
    op = s[2] if len(s) > 2 else 1
    o = f' stop-opacity="{op}"' if op != 1 else ""
    return f'<stop offset="{off}" stop-color="{col}"{o}/>'


def smooth_path(points, closed=False, tension=1.0):
    """A Catmull-Rom curve through the points, written as cubic Bezier segments."""
    p = list(points)
    if len(p) < 3:
        return "M" + " L".join(f"{n(x)},{n(y)}" for x, y in p)
    d = [f"M{n(p[0][0])},{n(p[0][1])}"]
    m = len(p)
    rng = range(m) if closed else range(m - 1)
    for i in rng:
        p0 = p[(i - 1) % m] if (closed or i > 0) else p[i]
        p1 = p[i]
        p2 = p[(i + 1) % m]
        p3 = p[(i + 2) % m] if (closed or i + 2 < m) else p2
        k = tension / 6
        c1 = (p1[0] + (p2[0] - p0[0]) * k, p1[1] + (p2[1] - p0[1]) * k)
        c2 = (p2[0] - (p3[0] - p1[0]) * k, p2[1] - (p3[1] - p1[1]) * k)
        d.append(f"C{n(c1[0])},{n(c1[1])} {n(c2[0])},{n(c2[1])} {n(p2[0])},{n(p2[1])}")
    if closed:
        d.append("Z")
    return " ".join(d)


def ridge(points, bottom, closed_to=None):
    """A smooth skyline through points, closed down to y=bottom: a hill silhouette."""
    d = smooth_path(points)
    x0, x1 = points[0][0], points[-1][0]
    return d + f" L{n(x1)},{n(bottom)} L{n(x0)},{n(bottom)} Z"


def rng(seed):
    return random.Random(seed)


def circle_pts(cx, cy, r, k, start=0):
    return [
        (cx + r * math.cos(start + 2 * math.pi * i / k), cy + r * math.sin(start + 2 * math.pi * i / k))
        for i in range(k)
    ]
