"""The model generator: its small readers and writers, and one man built whole and checked for
what the game looks up by name (nodes, joints, morphs, clips) and for sound skinning."""

import os
import sys
import tempfile
import unittest

try:
    import numpy as np
except ImportError:
    # a Python without numpy first on the path: run under the system one, as the generator does
    if os.path.exists("/usr/bin/python3") and os.path.realpath(sys.executable) != "/usr/bin/python3":
        os.execv("/usr/bin/python3", ["/usr/bin/python3"] + sys.argv)
    raise

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..", "..", "..")
sys.dont_write_bytecode = True
sys.path.insert(0, os.path.join(ROOT, "tools", "models"))

import clips  # noqa: E402
import generate  # noqa: E402
import gltf  # noqa: E402
import motions  # noqa: E402
import pngio  # noqa: E402
import preview  # noqa: E402
import yamlish  # noqa: E402


class MiniYaml(unittest.TestCase):
    def test_reads_the_shapes_the_specs_use(self):
        text = ("# a pose\nname: nod\nlength: 1.5\nloop: false\n"
                "keys:\n  head: [[0, [0, 0, 0]], [0.25, [13, -2.5, 0]]]\n"
                "list:\n  - a\n  - {x: 1, y: \"two\"}\n  - k: 3\n    j: 4\n")
        self.assertEqual(yamlish.loads(text), {
            "name": "nod", "length": 1.5, "loop": False,
            "keys": {"head": [[0, [0, 0, 0]], [0.25, [13, -2.5, 0]]]},
            "list": ["a", {"x": 1, "y": "two"}, {"k": 3, "j": 4}]})

    def test_errors_name_the_line(self):
        for text, line in (("a: 1\na: 2\n", 2), ("a: [1, 2\n", 1), ("a: 1\n   b: 2\n", 2),
                           ("a: &x 1\n", 1)):
            with self.subTest(text=text):
                with self.assertRaisesRegex(yamlish.YamlError, f"spec:{line}"):
                    yamlish.loads(text, "spec")


class Png(unittest.TestCase):
    def test_round_trip_is_exact(self):
        rng = np.random.RandomState(1)
        img = rng.randint(0, 256, (7, 5, 3)).astype(np.uint8)
        with tempfile.TemporaryDirectory() as d:
            p = os.path.join(d, "x.png")
            pngio.write(p, img)
            self.assertTrue(np.array_equal(np.rint(pngio.read(p) * 255).astype(np.uint8), img))


class GltfFiles(unittest.TestCase):
    def test_both_forms_read_back_alike(self):
        doc = gltf.Document()
        doc.root(doc.node("n", t=[1, 2, 3]))
        doc.accessor(np.arange(5, dtype=np.uint16), kind=gltf.USHORT)  # 10 bytes: padded
        with tempfile.TemporaryDirectory() as d:
            doc.write(os.path.join(d, "m.gltf"))
            doc.write(os.path.join(d, "m.glb"))
            jt, bt = gltf.read(os.path.join(d, "m.gltf"))
            jb, bb = gltf.read(os.path.join(d, "m.glb"))
            self.assertEqual(os.path.getsize(os.path.join(d, "m.glb")) % 4, 0)
        self.assertEqual(jt["nodes"], jb["nodes"])
        self.assertEqual(bb, bt, "the buffer without its padding")
        self.assertNotIn("uri", jb["buffers"][0])


class BuiltMan(unittest.TestCase):
    """Zududi built once into a temporary folder (about 20 seconds)."""

    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        generate.main(["--out", cls.dir.name, "--only", "zududi", "--quiet"])
        cls.path = os.path.join(cls.dir.name, "zududi.glb")
        cls.model = preview.Model(cls.path)
        cls.j = cls.model.j

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def paths(self):
        return {self.model.path_of(i) for i in range(len(self.j["nodes"]))}

    def test_the_game_finds_its_nodes(self):
        p = self.paths()
        for want in ("zududi/hm001/null/_j000/_j001/_j002/AcceObjects",
                     "zududi/hm001/null/_j000/_j001/_j002/_j003/AcceObjects",
                     "zududi/hm001/null/_j000/_j001/_j002/_j003/_j004/AcceObjects",
                     "zududi/hm001/null/_j000/_j001/_j002/_j009/_j010/_j011/_j012/index_R_1/"
                     "index_R_2/index_R_3",
                     "zududi/hm001/null/_j000/_j017/_j018/_j019/_j020",
                     "zududi/hm001/do0000/body00", "zududi/hm001/do0001/body00",
                     "zududi/hm001/rh0100/hand00", "zududi/hm001/lh0100/hand00",
                     "zududi/hm101/null/_j000/_j001/_j002/_j003/_j004/eye_L",
                     "zududi/hm101/he0100/face00", "zududi/hm101/he0300/meL",
                     "zududi/hm101/he0300/meR", "zududi/hm101/ha0100/hair00"):
            self.assertIn(want, p)
        # the dream rig's hit joints all exist in the body skeleton
        names = {n["name"] for n in self.j["nodes"]}
        for k in list(range(1, 13)) + [14, 15, 18, 19]:
            self.assertIn(f"_j{k:03d}", names)

    def test_face_has_every_mouth_shape_blink_and_expression(self):
        face = next(m for m in self.j["meshes"] if m["name"] == "face00")
        names = face["extras"]["targetNames"]
        for want in ("A", "I", "U", "E", "O", "blink", "blink_L", "blink_R", "brow_up",
                     "brow_frown", "brow_sad", "smile", "sad", "surprise", "angry", "pout",
                     "shy", "think"):
            self.assertIn(want, names)
        # the blush is the face material's second texture, blended in by its mix
        mats = [self.j["materials"][p["material"]]["extras"] for p in face["primitives"]]
        blush = self.j["images"][self.j["textures"][mats[0]["texture2"]]["source"]]["uri"]
        self.assertEqual(blush, "zududi_face_blush.png")
        self.assertEqual(mats[0]["textureMix"], 0.0)
        self.assertTrue(os.path.exists(os.path.join(self.dir.name, blush)))

    def test_skins_are_sound(self):
        for n in self.j["nodes"]:
            if "skin" not in n:
                continue
            skin = self.j["skins"][n["skin"]]
            for prim in self.j["meshes"][n["mesh"]]["primitives"]:
                a = prim["attributes"]
                w = self.model.acc(a["WEIGHTS_0"])
                jj = self.model.acc(a["JOINTS_0"])
                self.assertTrue(np.allclose(w.sum(1), 1, atol=1e-4), n["name"])
                self.assertLess(int(jj.max()), len(skin["joints"]), n["name"])

    def test_clips_for_every_layer(self):
        anims = {a["name"]: a for a in self.j["animations"]}
        for want in ("idle_s", "nod", "shake", "laugh", "think", "look_away", "lean_in",
                     "hand_glass", "sit_down", "stand_up", "walk_s", "sit_idle_s", "phone_s",
                     "sleep_s", "blink", "f_smile_s", "meL_eye01", "meR_eye01"):
            self.assertIn(want, anims)
        for k in range(1, 6):
            self.assertEqual(anims[f"hm001_l00{k}"]["extras"]["layer"], "Lip")
        for name, a in anims.items():
            layer = a["extras"]["layer"]
            if layer == "Body":
                self.assertIn(name + "_h", anims)
            # a looping state's name ends in _s; a hair state loops as its body state does
            looping = name[:-2].endswith("_s") if layer == "Hair" else name.endswith("_s")
            self.assertEqual(looping, a["extras"]["loop"], name)
        # the rhythm game beats on the whole seconds of a 300-frame motion at 30 a second
        times = self.model.acc(anims["rhythm"]["samplers"][0]["input"])
        self.assertAlmostEqual(float(times[-1]), 10.0, places=4)
        self.assertEqual(anims["hm001_km0000_h"]["extras"]["layer"], "Hair")

    def test_a_figure_stays_within_its_share_of_the_scene(self):
        """The visit scene draws about 20,000 outlined triangles: one man in one outfit, his
        hands, head, eyes and hair take at most half."""
        tris = {}
        for n in self.j["nodes"]:
            if "mesh" in n:
                mesh = self.j["meshes"][n["mesh"]]
                tris[n["name"]] = sum(self.j["accessors"][p["indices"]]["count"] // 3
                                      for p in mesh["primitives"])
        figure = sum(tris[k] for k in ("body00", "hand00", "face00", "meL", "meR", "hair00"))
        self.assertLess(figure, 11000)

    def test_loops_close(self):
        """A looping clip ends in the pose it starts in, so it repeats without a jump."""
        for a in self.j["animations"]:
            if not a["extras"]["loop"]:
                continue
            for ch in a["channels"]:
                s = a["samplers"][ch["sampler"]]
                v = self.model.acc(s["output"]).astype(float)
                v = v.reshape(len(self.model.acc(s["input"])), -1)
                first, last = v[0], v[-1]
                if ch["target"]["path"] == "rotation" and first @ last < 0:
                    last = -last
                self.assertTrue(np.allclose(first, last, atol=2e-3),
                                f"{a['name']} {ch['target']}")

    def test_same_bytes_every_run(self):
        with tempfile.TemporaryDirectory() as d:
            generate.main(["--out", d, "--only", "zududi", "--quiet"])
            for f in sorted(os.listdir(self.dir.name)):
                with open(os.path.join(self.dir.name, f), "rb") as a, \
                        open(os.path.join(d, f), "rb") as b:
                    self.assertEqual(a.read(), b.read(), f)


class ClipFiles(unittest.TestCase):
    """The motions as the game's clip files, as the cook writes them."""

    @classmethod
    def setUpClass(cls):
        cls.dir = tempfile.TemporaryDirectory()
        generate.main(["--clips", cls.dir.name, "--quiet"])
        cls.names = sorted(f[:-len(".anim.yaml")] for f in os.listdir(cls.dir.name))

    @classmethod
    def tearDownClass(cls):
        cls.dir.cleanup()

    def clip(self, name):
        return yamlish.load(os.path.join(self.dir.name, name + ".anim.yaml"))

    def test_the_cook_lists_every_clip_it_writes(self):
        gen = yamlish.load(os.path.join(ROOT, "data", "Animations", "clips.gen.yaml"))
        self.assertEqual(sorted(gen["outputs"]), [n + ".anim.yaml" for n in self.names])

    def test_every_state_the_game_asks_for_has_its_clip(self):
        names = set(self.names)
        body = [n for n in names if self.clip(n)["curves"][0]["path"].startswith("null/_j000")
                and not n.endswith(("_h", "_h1"))]
        for want in ("idle_s", "nod", "shake", "laugh", "think", "look_away", "lean_in",
                     "hand_glass", "sit_down", "stand_up", "rhythm", "walk_s", "phone_s",
                     "sleep_s"):
            self.assertIn(want, body)
        for b in body:
            # each body state's hair companion, and the second man's hair clip of it
            self.assertIn(b + "_h", names)
            self.assertIn(b + "_h1", names)
        for want in ["hm001_km0000_h", "blink", "f_smile_s"] + \
                [f"hm001_l00{k}" for k in range(1, 6)] + \
                [f"me{s}_eye0{k}" for s in "LR" for k in range(8)] + \
                [f"visitcam_{m}_{s}" for m in ("zududi", "duv")
                 for s in ("closeup", "bust", "waist", "wide")]:
            self.assertIn(want, names)
        self.assertEqual(self.clip("rhythm")["length"], 10.0)

    def test_camera_clips_drive_the_camera_component(self):
        # the engine binds a curve by the component's registered name and field name
        fov = [cv for cv in self.clip("visitcam_duv_wide")["curves"] if cv["path"] == ""
               and cv["target"] != "Node"]
        self.assertEqual([(cv["target"], cv["property"]) for cv in fov],
                         [("Camera", "fieldOfView")])
        self.assertEqual(fov[0]["keys"][-1][1], 52.0)

    def test_curves_name_paths_under_a_model_root(self):
        for n in self.names:
            c = self.clip(n)
            self.assertEqual(c["loop"], n.endswith("_s") or n[:-2].endswith("_s")
                             or n[:-3].endswith("_s"), n)
            for cv in c["curves"]:
                if cv["target"] == "SkinnedMesh" and n.startswith("me"):
                    self.assertEqual(cv["path"], "", n)  # played on the eye node itself
                elif cv["target"] == "SkinnedMesh":
                    self.assertEqual(cv["path"], "he0100/face00", n)
                elif not n.startswith("visitcam"):
                    self.assertTrue(cv["path"].startswith("null/_j000"), (n, cv["path"]))
                times = [k[0] for k in cv["keys"]]
                self.assertEqual(times, sorted(times), n)
                self.assertLessEqual(times[-1], c["length"] + 1e-6, n)
        # a mouth clip moves only its own shape, so the face layer's shapes stay
        self.assertEqual([cv["property"] for cv in self.clip("hm001_l001")["curves"]],
                         ["shape:A"])

    def test_rotations_reach_the_engine_as_its_own_euler_angles(self):
        rng = np.random.RandomState(3)
        deg = rng.uniform(-80, 80, (50, 3))
        back = clips.engine_euler(motions.euler_q(deg))
        self.assertTrue(np.allclose(back, deg, atol=1e-6))

    def test_dropped_keys_stay_within_the_tolerance(self):
        t = np.linspace(0, 2, 61)
        v = np.sin(t * 3) * 20
        keys = clips.reduce_keys(t, v, 0.05)
        self.assertLess(len(keys), len(t))
        kt, kv = zip(*keys)
        self.assertTrue(np.all(np.abs(np.interp(t, kt, kv) - v) <= 0.05 + 1e-9))


if __name__ == "__main__":
    unittest.main()
