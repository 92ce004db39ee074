"""The content cook, run on a small data/ tree whose cooked form was worked out by hand."""

import os
import shutil
import struct
import subprocess
import sys
import tempfile
import unittest
import zipfile

HERE = os.path.dirname(os.path.abspath(__file__))
COOK = os.path.join(HERE, "..", "..", "tools", "cook")
FIXTURE = os.path.join(HERE, "fixtures", "cook", "data")
sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, COOK)

import cooker  # noqa: E402
import mini_yaml  # noqa: E402
from errors import CookError  # noqa: E402

VISIT_TABLE = "1,1,0,早安，今天也請多指教。\n2,2,0,引號裡的「文字」\n3,1,0,\n"
IN_ARCHIVE = [
    "Data/00Main/Note.csv",
    "Data/03Message/TopicLog1_2.csv",
    "Data/05Visit/VisitTable.csv",
    "Data/AssetIndex.byte",
    "Scenes/Title.yaml",
    "Textures/UI/window.png",
]


def png_size(data):
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    return struct.unpack(">II", data[16:24])


def tree(root):
    found = []
    for here, _, files in os.walk(root):
        found += [os.path.relpath(os.path.join(here, f), root).replace(os.sep, "/") for f in files]
    return sorted(found)


def read(path):
    with open(path, "rb") as f:
        return f.read()


def contents(root):
    return {rel: read(os.path.join(root, rel)) for rel in tree(root)}


class CookTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp(prefix="cook-test-")
        self.data = os.path.join(self.tmp, "data")
        shutil.copytree(FIXTURE, self.data)
        self.out = os.path.join(self.tmp, "build", "data")
        self.work = os.path.join(self.tmp, "build", "cook")
        self.messages = []

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def cook(self, out=None, work=None):
        self.messages.clear()
        return cooker.Cook(self.data, out or self.out, work or self.work, scale=2,
                           log=self.messages.append).run()

    def write(self, rel, content):
        path = os.path.join(self.data, *rel.split("/"))
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "wb") as f:
            f.write(content if isinstance(content, bytes) else content.encode("utf-8"))

    def archive(self, out=None):
        with zipfile.ZipFile(os.path.join(out or self.out, "virir-content.zip")) as zf:
            return {info.filename: (info, zf.read(info)) for info in zf.infolist()}

    def test_cooks_the_runtime_tree(self):
        self.assertEqual(self.cook(), [])
        # Only what boot shows stays loose; all else is in the archive, in sorted order.
        self.assertEqual(tree(self.out), ["Textures/Boot/logo.png", "virir-content.zip"])
        entries = self.archive()
        self.assertEqual(list(entries), IN_ARCHIVE)
        self.assertEqual(entries["Data/05Visit/VisitTable.csv"][1].decode(), VISIT_TABLE)
        self.assertEqual(entries["Data/03Message/TopicLog1_2.csv"][1].decode(),
                         "No,Line\n1,嗯。\n")
        self.assertEqual(entries["Data/AssetIndex.byte"][1], b"logo.tga\nwindow.tga,6,7\n")
        self.assertEqual(entries["Data/00Main/Note.csv"][1], b"a,b\n1,2\n")
        self.assertEqual(entries["Scenes/Title.yaml"][1],
                         read(os.path.join(FIXTURE, "Scenes", "Title.yaml")))
        # The SVGs are 40 x 20 and 30 x 12 units, cooked at two pixels a unit.
        self.assertEqual(png_size(read(os.path.join(self.out, "Textures", "Boot", "logo.png"))),
                         (80, 40))
        self.assertEqual(png_size(entries["Textures/UI/window.png"][1]), (60, 24))
        for info, _ in entries.values():
            self.assertEqual(info.date_time, (1980, 1, 1, 0, 0, 0))

    def test_same_input_gives_same_bytes_and_cooks_again_only_what_changed(self):
        self.assertEqual(self.cook(), [])
        other = os.path.join(self.tmp, "other")
        self.assertEqual(self.cook(os.path.join(other, "data"), os.path.join(other, "cook")), [])
        self.assertEqual(contents(self.out), contents(os.path.join(other, "data")))

        stamps = {rel: os.stat(os.path.join(self.out, rel)).st_mtime_ns
                  for rel in tree(self.out)}
        self.assertEqual(self.cook(), [])
        self.assertIn("0 cooked, 7 unchanged", self.messages[-1])
        self.assertIn("archive unchanged", self.messages[-1])
        self.assertEqual(stamps, {rel: os.stat(os.path.join(self.out, rel)).st_mtime_ns
                                  for rel in tree(self.out)})

        self.write("Data/05Visit/VisitTable.yaml", "- Id: 9\n")
        self.assertEqual(self.cook(), [])
        self.assertIn("1 cooked, 6 unchanged", self.messages[-1])
        self.assertEqual(self.archive()["Data/05Visit/VisitTable.csv"][1], b"9,1,0,\n")

        # A changed scale is a changed recipe: both pictures, and the index that lists them.
        self.messages.clear()
        cooker.Cook(self.data, self.out, self.work, scale=1, log=self.messages.append).run()
        self.assertIn("2 cooked, 5 unchanged", self.messages[-1])

    def test_a_removed_source_leaves_no_output_behind_and_other_files_alone(self):
        self.assertEqual(self.cook(), [])
        with open(os.path.join(self.out, "notes.txt"), "w") as f:
            f.write("not the cook's")
        os.remove(os.path.join(self.data, "Scenes", "Title.yaml"))
        os.remove(os.path.join(self.data, "boot.txt"))
        self.assertEqual(self.cook(), [])
        self.assertEqual(tree(self.out), ["notes.txt", "virir-content.zip"])
        self.assertEqual(sorted(self.archive()),
                         sorted(set(IN_ARCHIVE + ["Textures/Boot/logo.png"])
                                - {"Scenes/Title.yaml"}))
        self.assertNotIn("Scenes/Title.yaml", tree(os.path.join(self.work, "files")))

    def test_bad_content_names_file_and_line_and_leaves_the_data_folder_alone(self):
        visit = "Data/05Visit/VisitTable.yaml"
        cases = [
            ("Textures/UI/window.svg",
             '<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4">\n<filter id="s">\n'
             '<feDropShadow dx="1"/></filter><rect width="4" height="4" filter="url(#s)"/></svg>\n',
             "data/Textures/UI/window.svg:3: feDropShadow is drawn as nothing"),
            ("Textures/UI/window.svg", "<svg xmlns='http://www.w3.org/2000/svg'\n",
             "data/Textures/UI/window.svg: rsvg-convert failed"),
            (visit, "- Id: 1\n  Text: 你好, 世界\n",
             f"data/{visit}:2: field 'Text' holds an ASCII comma"),
            (visit, '- Id: 1\n\n  Text: "兩\\n行"\n',
             f"data/{visit}:3: field 'Text' holds a line break"),
            (visit, "- Id: 1\n- Id: 2\n  Txet: 嗨\n",
             f"data/{visit}:3: unknown field 'Txet' (not a column of VisitTable); "
             "did you mean 'Text'?"),
            (visit, "- Id: 1\n  Text: [a]\n",
             f"data/{visit}:2: field 'Text' must be one cell"),
            (visit, "Id: 1\n", f"data/{visit}:1: a table is a list of records"),
            ("Data/05Visit/VisitTable.csv", "1,1,0,\n",
             "data/Data/05Visit/VisitTable.yaml: cooks to Data/05Visit/VisitTable.csv, "
             "as data/Data/05Visit/VisitTable.csv does"),
            ("tables/columns/VisitTable.yaml", "columns: [Id, Id]\n",
             "data/tables/columns/VisitTable.yaml:1: column 'Id' is listed twice"),
            ("tables/columns/Unused.yaml", "columns: [A]\n",
             "data/tables/columns/Unused.yaml: this column list fits no table"),
            ("boot.txt", "# boot\nTextures/Missing.png\n",
             "data/boot.txt:2: 'Textures/Missing.png' matches no cooked file"),
            ("boot.txt", "../secret\n", "data/boot.txt:1: a path is relative to data/"),
            ("asset_ids.yaml", "window.tga: [6]\ndoor.tga: [1]\n",
             "data/asset_ids.yaml:2: no picture or clip is cooked as 'door.tga'"),
            ("asset_ids.yaml", "window.tga: [6, seven]\n",
             "data/asset_ids.yaml:1: a content id is a whole number"),
            ("Data/00Main/Note.csv", b"a\n\xff\n", "data/Data/00Main/Note.csv:2: not UTF-8 text"),
            ("Sound/beep.wav", b"RIFF", "data/Sound/beep.wav: the cook has no recipe for '.wav'"),
        ]
        self.assertEqual(self.cook(), [])
        before = contents(self.out)
        for rel, content, expected in cases:
            with self.subTest(rel=rel, expected=expected):
                path = os.path.join(self.data, *rel.split("/"))
                saved = read(path) if os.path.exists(path) else None
                self.write(rel, content)
                try:
                    errors = [str(e) for e in self.cook()]
                    self.assertTrue(any(e.startswith(expected) for e in errors), errors)
                    self.assertEqual(before, contents(self.out))
                finally:
                    if saved is None:
                        os.remove(path)
                    else:
                        self.write(rel, saved)
        self.assertEqual(self.cook(), [])

    def test_the_asset_index_lists_the_clips_after_the_pictures(self):
        # A clip in Animations/ itself is loaded by name; one in a folder below it is not.
        self.write("Animations/wave.anim.yaml", "length: 1\n")
        self.write("Animations/Animator/Chara.controller.yaml", "states: []\n")
        self.write("asset_ids.yaml", "window.tga: [6, 7]\nwave.anim: [1]\n")
        self.assertEqual(self.cook(), [])
        self.assertEqual(self.archive()["Data/AssetIndex.byte"][1],
                         b"logo.tga\nwindow.tga,6,7\nwave.anim,1\n")

    def test_an_atlas_draws_its_folder_onto_one_picture_with_a_sheet_of_names(self):
        square = ('<svg xmlns="http://www.w3.org/2000/svg" width="10" height="10" viewBox="0 0 10 10">'
                  '<defs><linearGradient id="g"/></defs><rect width="10" height="10" '
                  'fill="url(#g)"/></svg>\n')
        self.write("Textures/Images/Item/item_ID_b.svg", square)
        self.write("Textures/Images/Item/item_ID_a.svg", square)
        self.write("Textures/UI/T_Items.atlas.yaml",
                   "pictures: ../Images/Item\ncell: 10\ncolumns: 1\n")
        self.assertEqual(self.cook(), [])
        entries = self.archive()
        # The members cook only through the atlas: one column, two rows, two pixels a unit.
        self.assertNotIn("Textures/Images/Item/item_ID_a.png", entries)
        self.assertEqual(png_size(entries["Textures/UI/T_Items.png"][1]), (20, 40))
        # Rectangles count from the lower edge, as the game's sprites do: the first cell is on top.
        self.assertIn(b"item_ID_a: {rect: [0, 20, 20, 20]}\nitem_ID_b: {rect: [0, 0, 20, 20]}\n",
                      entries["Textures/UI/T_Items.sheet.yaml"][1])
        self.assertIn(b"T_Items.tga\n", entries["Data/AssetIndex.byte"][1])

        self.write("Textures/UI/T_Items.atlas.yaml", "pictures: ../Images/Item\ncell: 0\ncolumns: 1\n")
        errors = [str(e) for e in self.cook()]
        self.assertEqual(errors, ["data/Textures/UI/T_Items.atlas.yaml:2: 'cell' is a whole "
                                  "number above 0"])

    def test_binary_files_are_copied_byte_for_byte(self):
        self.write("Data/CDB_Resource.bytes", b"\x00\x01\xff\xfe")
        self.assertEqual(self.cook(), [])
        self.assertEqual(self.archive()["Data/CDB_Resource.bytes"][1], b"\x00\x01\xff\xfe")

    def test_command_line_fails_with_the_file_name(self):
        self.write("Textures/UI/window.svg", "<svg>\n  <feDropShadow/>\n</svg>\n")
        done = subprocess.run(
            [sys.executable, "-B", COOK, "--data", self.data, "--out", self.out],
            capture_output=True, text=True)
        self.assertEqual(done.returncode, 1)
        self.assertIn("data/Textures/UI/window.svg:2: feDropShadow", done.stderr)
        self.assertFalse(os.path.exists(self.out))


class MiniYamlTest(unittest.TestCase):
    def test_reads_the_subset_keeping_text_as_typed(self):
        cases = [
            ("- 012\n- yes\n- -1\n- ~\n-\n- ''\n", ["012", "yes", "-1", None, None, ""]),
            ("a: 'it''s'\nb: \"\\u300c\\t\\\"\"\nc: it's # note\n",
             {"a": "it's", "b": "「\t\"", "c": "it's"}),
            ("k: [a, 'b, c', {x: 1, y: [2]}, []]\n", {"k": ["a", "b, c", {"x": "1", "y": ["2"]},
                                                        []]}),
            ("- a: 1\n  b:\n    - 2\n    - - 3\n- c:\n  - 4\n",
             [{"a": "1", "b": ["2", ["3"]]}, {"c": ["4"]}]),
            ("---\n# only a comment\nurl: http://x/y\n", {"url": "http://x/y"}),
            ("\ufeff早: 安\n", {"早": "安"}),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                self.assertEqual(mini_yaml.parse(text, "f").plain(), expected)
        self.assertIsNone(mini_yaml.parse("# nothing\n\n", "f"))

    def test_refuses_what_it_does_not_read_with_the_line(self):
        cases = [
            ("a: 1\nb: x: y\n", "f:2: a plain value cannot hold ': '"),
            ("a: 1\na: 2\n", "f:2: 'a' is given twice (first on line 1)"),
            ("a:\n\tb: 1\n", "f:2: indent with spaces, not tabs"),
            ("a: |\n  x\n", "f:1: block text"),
            ("a: \"x\n", "f:1: a quoted value must end on its own line"),
            ("a: [x, y\n", "f:1: '[' is not closed"),
            ("- a\n  b\n", "f:2: unexpected indentation after line 1"),
            ("a: 1\n- b\n", "f:2: this line does not fit"),
            ("a: *ref\n", "f:1: aliases"),
            ("a: \"\\q\"\n", "f:1: unknown escape"),
        ]
        for text, expected in cases:
            with self.subTest(text=text):
                with self.assertRaises(CookError) as caught:
                    mini_yaml.parse(text, "f")
                self.assertTrue(str(caught.exception).startswith(expected),
                                str(caught.exception))


if __name__ == "__main__":
    unittest.main()
