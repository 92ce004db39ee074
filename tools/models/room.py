"""The visiting room seen from the visitor's side: back wall, floor, bed edge, a small table, the
window frame and the light on its glass; and the camera shots of each man. A few hundred triangles."""

import numpy as np

import gltf
import paint


class Builder:
    def __init__(self, colours):
        self.names = list(colours)
        self.colours = colours
        self.parts = {}

    def box(self, part, lo, hi, colour, faces="all"):
        lo, hi = np.asarray(lo, float), np.asarray(hi, float)
        c = [[lo[0], lo[1], lo[2]], [hi[0], lo[1], lo[2]], [hi[0], hi[1], lo[2]], [lo[0], hi[1], lo[2]],
             [lo[0], lo[1], hi[2]], [hi[0], lo[1], hi[2]], [hi[0], hi[1], hi[2]], [lo[0], hi[1], hi[2]]]
        quads = {"-z": [1, 0, 3, 2], "+z": [4, 5, 6, 7], "-x": [0, 4, 7, 3], "+x": [5, 1, 2, 6],
                 "-y": [0, 1, 5, 4], "+y": [3, 7, 6, 2]}
        use = quads if faces == "all" else {k: quads[k] for k in faces}
        for k, q in use.items():
            self.quad(part, [c[i] for i in q], colour)

    def beam(self, part, a, b, w, colour):
        """A square bar of width w from point a to point b, turned to lie along them."""
        a, b = np.asarray(a, float), np.asarray(b, float)
        axis = (b - a) / np.linalg.norm(b - a)
        side = np.cross(axis, [0, 1, 0] if abs(axis[1]) < 0.9 else [1, 0, 0])
        side /= np.linalg.norm(side)
        up = np.cross(side, axis)
        h = w / 2
        ring = [(-h, -h), (h, -h), (h, h), (-h, h)]
        ends = [[p + side * x + up * y for x, y in ring] for p in (a, b)]
        for i in range(4):
            j = (i + 1) % 4
            self.quad(part, [ends[0][i], ends[0][j], ends[1][j], ends[1][i]], colour)
        self.quad(part, ends[0][::-1], colour)
        self.quad(part, ends[1], colour)

    def quad(self, part, pts, colour):
        v, t, col = self.parts.setdefault(part, ([], [], []))
        base = len(v)
        pts = np.asarray(pts, float)
        n = np.cross(pts[1] - pts[0], pts[2] - pts[0])
        n /= np.linalg.norm(n)
        for p in pts:
            v.append((p, n))
            col.append(colour)
        t += [[base, base + 1, base + 2], [base, base + 2, base + 3]]

    def uv_of(self, colour):
        i = self.names.index(colour)
        return [((i % 4) + 0.5) / 4, ((i // 4) + 0.5) / 4]

    def texture(self):
        img = np.zeros((64, 64, 3))
        for i, k in enumerate(self.names):
            x, y = (i % 4) * 16, (i // 4) * 16
            img[y:y + 16, x:x + 16] = paint.rgb(self.colours[k])
        return img


def build(spec, shots, out_dir):
    C = spec["colours"]
    b = Builder(C)
    R, gz, W = spec["room"], spec["glass_z"], spec["window"]
    hw, d, h = R["width"] / 2, R["depth"], R["height"]
    back = gz - d - 0.5
    b.quad("floor", [[-hw, 0, back], [-hw, 0, gz], [hw, 0, gz], [hw, 0, back]], "floor")
    b.quad("wall_back", [[-hw, 0, back], [hw, 0, back], [hw, h, back], [-hw, h, back]], "wall")
    b.quad("wall_back", [[-hw, 0, back + 0.002], [hw, 0, back + 0.002], [hw, 0.9, back + 0.002],
                         [-hw, 0.9, back + 0.002]], "wall_low")
    for sx in (-1, 1):
        x = sx * hw
        pts = [[x, 0, back], [x, 0, gz], [x, h, gz], [x, h, back]]
        b.quad("wall_side", pts if sx < 0 else pts[::-1], "wall")
    b.quad("ceiling", [[-hw, h, back], [hw, h, back], [hw, h, gz], [-hw, h, gz]], "wall_low")
    # the window wall, seen from the visitor's side: four panels around the opening
    z = gz + 0.06
    for lo, hi in (((-hw, 0), (hw, W["y0"])), ((-hw, W["y1"]), (hw, h)),
                   ((-hw, W["y0"]), (W["x0"], W["y1"])), ((W["x1"], W["y0"]), (hw, W["y1"]))):
        b.quad("window_wall", [[lo[0], lo[1], z], [hi[0], lo[1], z], [hi[0], hi[1], z],
                               [lo[0], hi[1], z]], "wall_low")
    f = 0.06
    for lo, hi in (((W["x0"] - f, W["y0"] - f), (W["x1"] + f, W["y0"])),
                   ((W["x0"] - f, W["y1"]), (W["x1"] + f, W["y1"] + f)),
                   ((W["x0"] - f, W["y0"]), (W["x0"], W["y1"])),
                   ((W["x1"], W["y0"]), (W["x1"] + f, W["y1"]))):
        b.box("window_frame", [lo[0], lo[1], gz - 0.03], [hi[0], hi[1], z + 0.02], "frame")
    b.box("sill", [W["x0"] - 0.1, W["y0"] - 0.05, z], [W["x1"] + 0.1, W["y0"] - 0.01, z + 0.28], "sill")
    # the glass itself: the renderer draws no see-through surfaces, so the pane shows as the
    # light it catches, two pale streaks across its upper corner, clear of the man's face
    for k, (x, wd) in enumerate(((0.55, 0.07), (0.72, 0.025))):
        x0 = W["x0"] + (W["x1"] - W["x0"]) * x
        y0, y1 = W["y1"] - 0.55, W["y1"] - 0.02
        b.quad("glass", [[x0, y0, gz], [x0 + wd, y0, gz], [x0 + wd + 0.3, y1, gz],
                         [x0 + 0.3, y1, gz]], "glass")
    B = spec["bed"]
    b.box("bed", [B["x0"], 0.0, B["z0"]], [B["x1"], B["top"] - 0.12, B["z1"]], "bed")
    b.box("bed", [B["x0"], B["top"] - 0.12, B["z0"]], [B["x1"] + 0.02, B["top"], B["z1"] + 0.03],
          "blanket")
    b.box("bed", [B["x0"] + 0.05, B["top"], B["z0"] + 0.05], [B["x0"] + 0.55, B["top"] + 0.12,
                                                             B["z1"] - 0.1], "pillow")
    # the chair he sits on, just behind where he stands
    C_ = spec["chair"]
    x0, x1, z0, z1, top = -C_["width"] / 2, C_["width"] / 2, C_["z0"], C_["z1"], C_["top"]
    b.box("chair", [x0, top - 0.05, z0], [x1, top, z1], "chair")
    b.box("chair", [x0, top, z0 - 0.04], [x1, C_["back"], z0], "chair")
    for x in (x0 + 0.02, x1 - 0.04):
        for zz in (z0 + 0.0, z1 - 0.04):
            b.box("chair", [x, 0, zz], [x + 0.03, top - 0.05, zz + 0.03], "chair_legs")
    T = spec["table"]
    s = T["size"] / 2
    b.box("table", [T["x"] - s, T["top"] - 0.04, T["z"] - s], [T["x"] + s, T["top"], T["z"] + s], "table")
    for dx in (-1, 1):
        for dz in (-1, 1):
            x, zz = T["x"] + dx * (s - 0.04), T["z"] + dz * (s - 0.04)
            b.box("table", [x - 0.02, 0, zz - 0.02], [x + 0.02, T["top"] - 0.04, zz + 0.02], "table")
    b.box("table", [T["x"] - 0.12, T["top"], T["z"] - 0.04], [T["x"] - 0.04, T["top"] + 0.1,
                                                             T["z"] + 0.04], "cup")
    b.box("table", [T["x"] + 0.03, T["top"], T["z"] - 0.06], [T["x"] + 0.15, T["top"] + 0.1,
                                                             T["z"] + 0.06], "pot")
    b.box("table", [T["x"] + 0.0, T["top"] + 0.1, T["z"] - 0.09], [T["x"] + 0.18, T["top"] + 0.26,
                                                                  T["z"] + 0.09], "plant")
    doc = gltf.Document()
    top = doc.node("visit_room")
    doc.root(top)
    img = doc.image("visit_room.png", "visit_room")
    tex = doc.texture(img)
    total = write_parts(doc, b, tex, {part: top for part in b.parts})
    # camera shots
    cams = doc.node("cameras")
    doc.child(top, cams)
    for who, set_ in shots.items():
        for shot, s_ in set_.items():
            eye, tgt = np.asarray(s_["eye"], float), np.asarray(s_["target"], float)
            cam = doc.camera(f"{who}_{shot}", np.radians(s_["fov"]))
            node = doc.node(f"visitcam_{who}_{shot}", t=eye, r=look_rotation(eye, tgt), camera=cam)
            doc.child(cams, node)
    doc.write(f"{out_dir}/visit_room.glb")
    import pngio
    pngio.write(f"{out_dir}/visit_room.png", pngio.to_u8(b.texture()))
    return total


def write_parts(doc, b, tex, parents, name="room"):
    """One mesh node for each of the builder's parts, under the node `parents` gives it."""
    mats = {}
    for part in b.parts:
        key = "glass" if part == "glass" else "room"
        if key not in mats:
            ex = {"shadeColor": [0.82, 0.8, 0.88, 1], "rimStrength": 0.0,
                  "outlineWidth": 0.0 if key == "glass" else 0.004, "outlineColor": [0.106, 0.141, 0.251, 1.0]}
            mats[key] = doc.material(f"{name}_{key}", texture=tex, extras=ex,
                                     double=key == "glass")
    total = 0
    for part, (vn, t, col) in b.parts.items():
        v = np.array([p for p, _ in vn], np.float32)
        n = np.array([q for _, q in vn], np.float32)
        uv = np.array([b.uv_of(c) for c in col], np.float32)
        prim = {"attributes": {"POSITION": doc.accessor(v, target=gltf.ARRAY_BUFFER, minmax=True),
                               "NORMAL": doc.accessor(n, target=gltf.ARRAY_BUFFER),
                               "TEXCOORD_0": doc.accessor(uv, target=gltf.ARRAY_BUFFER)},
                "indices": doc.accessor(np.array(t, np.uint16).reshape(-1), kind=gltf.USHORT,
                                        target=gltf.ELEMENT_ARRAY_BUFFER),
                "material": mats["glass" if part == "glass" else "room"], "mode": 4}
        total += len(t)
        m = doc.mesh(part, [prim])
        doc.child(parents[part], doc.node(part, mesh=m))
    return total


def build_props(spec, out_dir):
    """The props that visits add to the room, each under a node of its own that a template stands
    for: the letter that leans on the inside of the glass, the telescope by the window and the
    star chart on the back wall. Positions are in the room's space, less where the prop's template
    puts its node (the letter's template sits at z 0.26)."""
    P = spec["props"]
    b = Builder(P["colours"])
    # the letter: an envelope taped flat to the inside of the glass, its face to the visitor: a
    # stamp in the corner, two lines of address and the strip of tape that holds it
    L = P["letter"]
    x, y, z = L["at"]
    b.box("envelope", [x - 0.09, y, z - 0.008], [x + 0.09, y + 0.125, z], "paper")
    b.box("envelope", [x + 0.045, y + 0.08, z], [x + 0.078, y + 0.113, z + 0.003], "seal")
    for k, w in enumerate((0.1, 0.07)):
        yy = y + 0.045 - k * 0.022
        b.box("envelope", [x - 0.05, yy, z], [x - 0.05 + w, yy + 0.006, z + 0.002], "metal")
    b.box("envelope", [x - 0.03, y + 0.11, z], [x + 0.03, y + 0.14, z + 0.002], "fold")
    # the telescope: three legs from its head to the floor, the tube aimed up through the window,
    # the small finder riding on the tube
    T = P["telescope"]
    x, z, h = T["x"], T["z"], T["height"]
    head = np.array([x, h, z])
    for dx, dz in ((-0.2, -0.14), (0.2, -0.14), (0.0, 0.24)):
        b.beam("tripod", head, [x + dx, 0, z + dz], 0.022, "metal")
    b.box("tripod", [x - 0.045, h - 0.03, z - 0.045], [x + 0.045, h + 0.03, z + 0.045], "metal")
    lo, hi = np.asarray(T["tube"][0], float), np.asarray(T["tube"][1], float)
    b.beam("tripod", head, (lo + hi) / 2, 0.03, "metal")
    b.beam("tube", lo, hi, 0.1, "tube")
    b.beam("tube", hi - (hi - lo) * 0.05, hi + (hi - lo) * 0.03, 0.12, "metal")
    # the finder: a thin tube alongside, above the main one in its upright plane
    axis = (hi - lo) / np.linalg.norm(hi - lo)
    up = np.cross(np.cross(axis, [0, 1, 0]), axis)
    up /= np.linalg.norm(up)
    f_lo, f_hi = lo + (hi - lo) * 0.35 + up * 0.07, lo + (hi - lo) * 0.75 + up * 0.07
    b.beam("finder", f_lo, f_hi, 0.034, "gold")
    b.beam("finder", f_hi - (f_hi - f_lo) * 0.15, f_hi, 0.042, "metal")
    # the star chart: a night-blue sheet with the winter triangle marked in gold
    C = P["chart"]
    x, y, z = C["at"]
    w, hh = C["size"]
    b.box("chart", [x - w / 2, y - hh / 2, z], [x + w / 2, y + hh / 2, z + 0.004], "night")
    for sx, sy in C["stars"]:
        b.box("chart", [x + sx - 0.012, y + sy - 0.012, z + 0.004],
              [x + sx + 0.012, y + sy + 0.012, z + 0.007], "gold")
    doc = gltf.Document()
    top = doc.node("visit_props")
    doc.root(top)
    holders = {}
    for name in ("rv000_16_k", "telescope", "star_chart"):
        holders[name] = doc.node(name)
        doc.child(top, holders[name])
    parents = {"envelope": holders["rv000_16_k"], "tripod": holders["telescope"],
               "tube": holders["telescope"], "finder": holders["telescope"],
               "chart": holders["star_chart"]}
    img = doc.image("visit_props.png", "visit_props")
    total = write_parts(doc, b, doc.texture(img), parents, "props")
    doc.write(f"{out_dir}/visit_props.glb")
    import pngio
    pngio.write(f"{out_dir}/visit_props.png", pngio.to_u8(b.texture()))
    return total


def look_rotation(eye, target):
    """Quaternion turning a camera (looking down -z, y up) to look from eye at target."""
    f = target - eye
    f /= np.linalg.norm(f)
    r = np.cross(f, [0, 1, 0])
    r /= np.linalg.norm(r)
    u = np.cross(r, f)
    M = np.stack([r, u, -f], 1)
    from motions import _mat_q
    q = _mat_q(M)
    return q / np.linalg.norm(q)
