"""Content made by a program: a `*.gen.yaml` file in data/ names a tool of the repository and the
files it writes, and the cook runs the tool once for all of them when the tool or its inputs change.

    tool: tools/models/make_test_model.py   # run with python3, from the repository's root
    args: ["{out}"]                         # {out} is a new empty folder for the outputs
    inputs: [tools/models/]                 # files or folders whose change makes it run again
    outputs: [tube_binary.glb]              # what it writes, placed beside the .gen.yaml file

The tool must write the same bytes every run.
"""

import hashlib
import os
import subprocess
import sys
import tempfile
import threading

import mini_yaml
from errors import CookError


class Generator:
    def __init__(self, rel, display, text, repo_root):
        self.rel = rel
        self.display = display
        self.repo_root = repo_root
        root = mini_yaml.parse(text, display)
        if root is None or root.kind != "map":
            raise CookError(display, "a generator names `tool:`, `args:`, `inputs:` and `outputs:`", 1)
        self.tool = self.scalar(root, "tool")
        self.args = self.list(root, "args")
        self.inputs = self.list(root, "inputs") or [self.tool]
        self.outputs = self.list(root, "outputs")
        if not self.outputs:
            raise CookError(display, "a generator lists its `outputs:`", 1)
        for path in [self.tool] + self.inputs:
            if path.startswith("/") or ".." in path.split("/"):
                raise CookError(display, f"'{path}' must lie inside the repository", 1)
        self.folder = os.path.dirname(rel)
        self._lock = threading.Lock()
        self._made = None

    @staticmethod
    def scalar(root, key):
        node = root.get(key)
        if node is None or node.kind != "scalar" or not node.value:
            raise CookError("", f"`{key}:` is missing")
        return node.value

    @staticmethod
    def list(root, key):
        node = root.get(key)
        if node is None:
            return []
        items = node.value if node.kind == "seq" else [node]
        return [i.value for i in items if i.kind == "scalar" and i.value]

    def data_inputs(self, data_label):
        """The inputs that lie in the data folder, as paths inside it."""
        prefix = data_label.rstrip("/") + "/"
        return [p[len(prefix):] for p in self.inputs if p.startswith(prefix)]

    def out_paths(self):
        return [(self.folder + "/" if self.folder else "") + o for o in self.outputs]

    def inputs_hash(self):
        h = hashlib.sha256()
        for path in sorted(self.inputs):
            full = os.path.join(self.repo_root, path)
            files = []
            if os.path.isdir(full):
                for d, dirs, names in os.walk(full):
                    dirs[:] = sorted(x for x in dirs if x != "__pycache__")
                    files += [os.path.join(d, n) for n in sorted(names)]
            elif os.path.exists(full):
                files = [full]
            else:
                raise CookError(self.display, f"no input '{path}' in the repository")
            for f in files:
                with open(f, "rb") as fh:
                    h.update(os.path.relpath(f, self.repo_root).encode() + b"\0" + fh.read())
        return h.hexdigest()

    def output(self, name):
        """The bytes of one output; the tool runs once per cook, on the first ask."""
        with self._lock:
            if self._made is None:
                self._made = self.run()
        return self._made[name]

    def run(self):
        with tempfile.TemporaryDirectory() as out:
            args = [a.replace("{out}", out) for a in self.args]
            result = subprocess.run([sys.executable, os.path.join(self.repo_root, self.tool)] + args,
                                    cwd=self.repo_root, capture_output=True, text=True)
            if result.returncode != 0:
                last = (result.stderr or result.stdout).strip().splitlines()[-1:] or ["failed"]
                raise CookError(self.display, f"{self.tool}: {last[0]}")
            made = {}
            for name in self.outputs:
                path = os.path.join(out, *name.split("/"))
                if not os.path.exists(path):
                    raise CookError(self.display, f"{self.tool} wrote no '{name}'")
                with open(path, "rb") as f:
                    made[name] = f.read()
            return made
