"""Writes a built man as one glTF document: parent node, body and face models, skins, materials."""

import numpy as np

import gltf
import paint
import pngio

OUTLINE = {"body00": 0.0026, "hand00": 0.0014, "face00": 0.0016, "hair00": 0.002}
# The renderer adds the rim light to the lit colour: on skin and hair a warm rim reads as back
# light, but on the saturated suits (the teal above all) it draws a cyan line along every edge.
RIM = {"body00": 0.0}


def toon_extras(spec, mesh_name, blend=None):
    """The toon look in the keys the game's model loader reads; `blend` is the texture index of
    the second picture that the material's mix blends in (the blush)."""
    col = spec["colours"]
    skin_shade = paint.rgb(col["skin_shade"]) / np.maximum(paint.rgb(col["skin"]), 1e-3)
    shade = {"face00": skin_shade, "hand00": skin_shade}
    s = shade.get(mesh_name, np.array([0.74, 0.74, 0.86]))
    ex = {
        "shadeColor": [round(float(x), 4) for x in np.clip(s, 0, 1)] + [1.0],
        "rimColor": [1.0, 0.96, 0.9, 1.0],
        "rimStrength": RIM.get(mesh_name, 0.3),
        "rimPower": 4.0,
        "outlineWidth": OUTLINE.get(mesh_name, 0.0),
        "outlineColor": [0.106, 0.141, 0.251, 1.0],
    }
    if blend is not None:
        ex["texture2"] = blend
        ex["textureMix"] = 0.0
    return ex


class Writer:
    def __init__(self, ch):
        self.ch = ch
        self.doc = gltf.Document()
        self.joint_nodes = {"body": {}, "face": {}}
        self.mesh_nodes = {}
        self.mat_cache = {}
        self.tex_cache = {}
        self.attr_cache = {}
        self._keep = []  # holds the arrays whose ids key attr_cache

    def skeleton_nodes(self, which, names, parent_node):
        sk = self.ch.sk
        nodes = self.joint_nodes[which]
        for nm in names:
            i = sk.index(nm)
            par = sk.names[sk.parent[i]] if sk.parent[i] >= 0 else None
            if par is not None and par not in names:
                raise ValueError(f"{nm}: parent {par} missing")
            ppos = sk.pos[sk.index(par)] if par else np.zeros(3)
            if nm == "null":
                ppos = np.zeros(3)
            node = self.doc.node(nm, t=sk.pos[i] - ppos)
            nodes[nm] = node
            self.doc.child(nodes[par] if par else parent_node, node)
        # the game hangs accessories on these
        for j in ("_j002", "_j003", "_j004"):
            if j in nodes:
                a = self.doc.node("AcceObjects")
                self.doc.child(nodes[j], a)

    def material(self, mesh, outline=True):
        key = (mesh.name, mesh.texture, outline)
        if key in self.mat_cache:
            return self.mat_cache[key]
        if mesh.texture not in self.tex_cache:
            self.tex_cache[mesh.texture] = self.doc.texture(self.doc.image(mesh.texture,
                                                                           mesh.texture[:-4]))
        tex = self.tex_cache[mesh.texture]
        blend = None
        if mesh.name == "face00":
            blush = mesh.texture.replace("_face.png", "_face_blush.png")
            if blush not in self.tex_cache:
                self.tex_cache[blush] = self.doc.texture(self.doc.image(blush, blush[:-4]))
            blend = self.tex_cache[blush]
        ex = toon_extras(self.ch.spec, mesh.name, blend)
        if mesh.alternate:
            ex["alternate"] = True
        suffix = ""
        if not outline:
            ex["outlineWidth"] = 0.0
            suffix = "_folds"
        m = self.doc.material(f"{self.ch.name}_{mesh.name}_{mesh.texture[:-4].split('_')[-1]}"
                              + suffix, texture=tex, extras=ex)
        self.mat_cache[key] = m
        return m

    def mesh(self, mesh, skin, joints):
        d = self.doc
        key = id(mesh.v)
        if key in self.attr_cache:
            # another outfit on the same geometry: only the material differs
            attrs, groups_src = self.attr_cache[key]
            prims = [{"attributes": attrs, "indices": idx, "material": self.material(mesh),
                      "mode": 4} for idx in groups_src]
            return d.mesh(mesh.name, prims)
        attrs = {
            "POSITION": d.accessor(mesh.v.astype(np.float32), target=gltf.ARRAY_BUFFER, minmax=True),
            "NORMAL": d.accessor(mesh.n.astype(np.float32), target=gltf.ARRAY_BUFFER),
            "TEXCOORD_0": d.accessor(mesh.uv.astype(np.float32), target=gltf.ARRAY_BUFFER),
            "JOINTS_0": d.accessor(mesh.joints, kind=gltf.USHORT, target=gltf.ARRAY_BUFFER),
            "WEIGHTS_0": d.accessor(mesh.weights, target=gltf.ARRAY_BUFFER),
        }
        if mesh.outline_mask is not None:
            col = np.ones((len(mesh.v), 4), np.float32)
            col[:, 3] = mesh.outline_mask
            attrs["COLOR_0"] = d.accessor(col, target=gltf.ARRAY_BUFFER)
        ik = gltf.USHORT if len(mesh.v) < 65536 else gltf.UINT
        # the folds (lids, mouth, the skin inside the eye sockets) are a second primitive on the
        # same vertices whose material draws no outline: an inverted hull there would show
        # through the openings as stray dark lines
        groups = [(mesh.t, self.material(mesh))]
        if mesh.fold_tris is not None:
            groups = [(mesh.t[~mesh.fold_tris], self.material(mesh)),
                      (mesh.t[mesh.fold_tris], self.material(mesh, outline=False))]
        targets, names = None, []
        if mesh.targets:
            targets = []
            for name, dp, dn in mesh.targets:
                targets.append({
                    "POSITION": d.accessor(dp.astype(np.float32), minmax=True),
                    "NORMAL": d.accessor(dn.astype(np.float32))})
                names.append(name)
        prims = []
        for tris, mat in groups:
            prim = {"attributes": attrs,
                    "indices": d.accessor(tris.reshape(-1), kind=ik,
                                          target=gltf.ELEMENT_ARRAY_BUFFER),
                    "material": mat, "mode": 4}
            if targets:
                prim["targets"] = targets
            prims.append(prim)
        self.attr_cache[key] = (attrs, [p["indices"] for p in prims])
        self._keep.append(mesh.v)
        return d.mesh(mesh.name, prims, names)

    def write(self, path_dir, animations=None):
        ch, d = self.ch, self.doc
        top = d.node(ch.name)
        d.root(top)
        spec = ch.spec
        for which, root_name, names, parts in (
                ("body", spec["body_root"], ch.body_joints, ch.body_parts),
                ("face", spec["face_root"], ch.face_joints, ch.face_parts)):
            root = d.node(root_name)
            d.child(top, root)
            self.skeleton_nodes(which, names, root)
            nodes = self.joint_nodes[which]
            binds = [np.linalg.inv(_translate(ch.sk[n])) for n in names]
            skin = d.skin(root_name, [nodes[n] for n in names], binds, nodes["null"])
            for part, meshes in parts.items():
                pn = d.node(part)
                d.child(root, pn)
                for m in meshes:
                    mi = self.mesh(m, skin, names)
                    node = d.node(m.name, mesh=mi, skin=skin)
                    d.child(pn, node)
                    self.mesh_nodes[(which, part, m.name)] = node
        if animations:
            animations(self)
        d.write(f"{path_dir}/{ch.name}.glb")
        for name, img in sorted(ch.textures.items()):
            pngio.write(f"{path_dir}/{name}", pngio.to_u8(img))


def _translate(p):
    M = np.eye(4)
    M[:3, 3] = p
    return M
