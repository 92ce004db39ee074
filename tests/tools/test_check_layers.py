"""The folder-order check, run on a small tree with known good and bad includes."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
TOOL = os.path.join(HERE, "..", "..", "tools", "check_layers.py")
FIXTURE = os.path.join(HERE, "fixtures", "layers", "src")
sys.dont_write_bytecode = True  # keep the source tree free of caches
sys.path.insert(0, os.path.dirname(TOOL))

import check_layers  # noqa: E402


class CheckLayers(unittest.TestCase):
    def test_reports_each_downward_include_with_file_and_line(self):
        self.assertEqual(check_layers.check(FIXTURE), [
            "src/extras/: 'extras' is not in the folder order (" + ", ".join(check_layers.ORDER)
            + ")",
            "src/engine/render/draw.cpp:2: engine/ may not include core/table.h"
            " (core/ comes after engine/ in the folder order)",
            "src/ui/widget.cpp:4: ui/ may not include app/main.h"
            " (app/ comes after ui/ in the folder order)",
            "src/ui/widget.cpp:6: ui/ may not include ../app/main.h"
            " (app/ comes after ui/ in the folder order)",
        ])

    def test_exit_status_fails_on_a_bad_tree_and_passes_a_good_one(self):
        bad = subprocess.run([sys.executable, TOOL, FIXTURE], capture_output=True, text=True)
        self.assertEqual(bad.returncode, 1)
        self.assertIn("src/engine/render/draw.cpp:2:", bad.stderr)
        with tempfile.TemporaryDirectory() as tmp:
            src = os.path.join(tmp, "src")
            shutil.copytree(FIXTURE, src)
            shutil.rmtree(os.path.join(src, "extras"))
            os.remove(os.path.join(src, "engine", "render", "draw.cpp"))
            os.remove(os.path.join(src, "ui", "widget.cpp"))
            good = subprocess.run([sys.executable, TOOL, src], capture_output=True, text=True)
            self.assertEqual(good.returncode, 0, good.stderr)


if __name__ == "__main__":
    unittest.main()
