"""Turns data/ into what the game reads, cooking again only what changed.

Every cooked file is first written to a staging tree, with a manifest that records, for each
output, a hash of everything it was made from (its sources, the recipe, the cook's own code). An
output whose hash is unchanged is not made again. The game's data folder then gets the files that
boot shows, loose, and one archive with the rest. The same data/ always gives the same bytes.
"""

import concurrent.futures
import fnmatch
import hashlib
import json
import os
import re

import archive
import generators
import mini_yaml
import pictures
import tables
from errors import CookError

MANIFEST_VERSION = 1
ARCHIVE_NAME = "virir-content.zip"
ASSET_INDEX = "Data/AssetIndex.byte"
BOOT_LIST = "boot.txt"
ASSET_IDS = "asset_ids.yaml"
ATLAS = ".atlas.yaml"
COLUMNS_DIR = "tables/columns/"
STORY_DIR = "story/"  # the story as written, which the tables were made from: for authors
TEXT_COPIES = (".yaml", ".yml", ".csv", ".txt", ".json")
BINARY_COPIES = (".bytes", ".byte")
CONTENT_ID = re.compile(r"^\s*[+-]?\d+\s*$")
CLIP = re.compile(r"Animations/[^/]+\.anim\.yaml")


class Job:
    """One output: where it goes, what it is made from, and how."""

    def __init__(self, out, recipe, sources, make, params=""):
        self.out = out
        self.recipe = recipe
        self.sources = sources  # paths relative to data/
        self.make = make  # () -> bytes, raises CookError
        self.params = params


class Cook:
    def __init__(self, data_dir, out_dir, work_dir, scale=1.0, rsvg_convert="rsvg-convert",
                 jobs=4, log=print):
        self.data_dir = os.path.abspath(data_dir)
        self.out_dir = os.path.abspath(out_dir)
        self.stage_dir = os.path.join(os.path.abspath(work_dir), "files")
        self.manifest_path = os.path.join(os.path.abspath(work_dir), "manifest.json")
        self.scale = scale
        self.rsvg_convert = rsvg_convert
        self.jobs = max(1, jobs)
        self.log = log
        self.label = os.path.basename(self.data_dir.rstrip(os.sep)) or "data"
        self.errors = []

    # Paths as an author reads them in a message: "data/Textures/logo.svg".
    def display(self, rel):
        return f"{self.label}/{rel}"

    def source(self, rel):
        return os.path.join(self.data_dir, *rel.split("/"))

    def read(self, rel):
        with open(self.source(rel), "rb") as f:
            return f.read()

    def run(self):
        """Cooks everything; answers the list of errors (empty on success)."""
        if not os.path.isdir(self.data_dir):
            return [CookError(self.data_dir, "no such folder")]
        manifest = self.load_manifest()
        files = walk(self.data_dir)
        plan = self.plan(files)
        made, kept = self.make_all(plan, manifest)
        if self.errors:
            self.save_manifest(manifest)
            return self.errors
        planned = {job.out for job in plan}
        for rel in [k for k in manifest["files"] if ":" not in k and k not in planned]:
            remove_output(self.stage_dir, rel)
            del manifest["files"][rel]
        boot = self.boot_set(planned, BOOT_LIST in files)
        if self.errors:
            self.save_manifest(manifest)
            return self.errors
        archive_state = self.assemble(planned, boot, manifest)
        self.save_manifest(manifest)
        self.log(f"cook: {made} cooked, {kept} unchanged, {len(boot)} outside the archive, "
                 f"archive {archive_state}")
        return []

    # --- what to make ----------------------------------------------------------------------

    def plan(self, files):
        column_lists = []
        for rel in files:
            if not rel.startswith(COLUMNS_DIR):
                continue
            name = rel[len(COLUMNS_DIR):]
            if "/" in name or not name.endswith(".yaml"):
                self.errors.append(CookError(self.display(rel),
                                             "only column lists (<Table>.yaml) belong here"))
                continue
            self.attempt(lambda: column_lists.append(tables.load_column_list(
                name[:-5], self.display(rel), self.text(rel))))

        jobs = []
        used = set()
        # What a generator reads is its business, not content of its own.
        generated_from = set()
        for rel in files:
            if rel.endswith(".gen.yaml"):
                gen = self.attempt(lambda: generators.Generator(
                    rel, self.display(rel), self.text(rel), os.path.dirname(self.data_dir)))
                if gen:
                    generated_from.update(gen.data_inputs(self.label))
        # An atlas draws the pictures of a folder onto one picture, so they cook only through it.
        atlases = []
        for rel in files:
            if rel.endswith(ATLAS):
                atlas = self.attempt(lambda: self.read_atlas(rel, files))
                if atlas:
                    atlases.append(atlas)
                    generated_from.update(m for _, m in atlas["members"])
        for rel in files:
            if rel.startswith(COLUMNS_DIR) or rel in (BOOT_LIST, ASSET_IDS):
                continue
            if rel.endswith(ATLAS):
                continue
            if not rel.endswith(".gen.yaml") and any(
                    rel == d or rel.startswith(d.rstrip("/") + "/") for d in generated_from):
                continue
            base, ext = os.path.splitext(rel)
            ext = ext.lower()
            if ext == ".md" or rel.startswith(STORY_DIR):
                continue  # for authors, not content
            if rel.endswith(".gen.yaml"):
                gen = self.attempt(lambda: generators.Generator(
                    rel, self.display(rel), self.text(rel), os.path.dirname(self.data_dir)))
                if gen is None:
                    continue
                params = self.attempt(gen.inputs_hash)
                for name, out in zip(gen.outputs, gen.out_paths()):
                    jobs.append(Job(out, "generated", [rel], lambda g=gen, n=name: g.output(n),
                                    params or ""))
                continue
            stem = os.path.basename(base)
            if ext == ".svg":
                jobs.append(Job(base + ".png", "svg", [rel], self.svg_maker(rel),
                                f"scale={self.scale:g}"))
            elif ext in (".yaml", ".yml") and any(c.matches(stem) for c in column_lists):
                matches = [c for c in column_lists if c.matches(stem)]
                if len(matches) > 1:
                    names = ", ".join(c.display for c in matches)
                    self.errors.append(CookError(self.display(rel),
                                                 f"more than one column list fits: {names}"))
                    continue
                used.add(matches[0].name)
                columns_rel = COLUMNS_DIR + matches[0].name + ".yaml"
                jobs.append(Job(base + ".csv", "table", [rel, columns_rel],
                                self.table_maker(rel, matches[0])))
            elif ext in TEXT_COPIES:
                jobs.append(Job(rel, "text", [rel], self.text_maker(rel)))
            elif ext in BINARY_COPIES:
                jobs.append(Job(rel, "copy", [rel], lambda rel=rel: self.read(rel)))
            else:
                self.errors.append(CookError(
                    self.display(rel), f"the cook has no recipe for '{ext or rel}' files"))
        for c in column_lists:
            # A list that names file patterns may wait for its first table; one that fits only
            # its own name and no file is a typo.
            if c.name not in used and not c.patterns:
                self.errors.append(CookError(c.display, "this column list fits no table"))

        for atlas in atlases:
            sources = [atlas["rel"]] + [m for _, m in atlas["members"]]
            picture = self.atlas_maker(atlas)
            jobs.append(Job(atlas["base"] + ".png", "atlas", sources, lambda a=picture: a()[0],
                            f"scale={self.scale:g}"))
            jobs.append(Job(atlas["base"] + ".sheet.yaml", "sheet", sources,
                            lambda a=picture: a()[1], f"scale={self.scale:g}"))
        pictures_out = sorted(j.out for j in jobs if j.recipe in ("svg", "atlas"))
        # The clips that the clip cache loads by name from Animations/ (Animations/wave.anim.yaml).
        clips_out = sorted(j.out for j in jobs if CLIP.fullmatch(j.out))
        sources = [ASSET_IDS] if ASSET_IDS in files else []
        jobs.append(Job(ASSET_INDEX, "index", sources,
                        lambda: self.asset_index(pictures_out, clips_out),
                        "\n".join(pictures_out + clips_out)))

        owner = {ARCHIVE_NAME: "the archive", ASSET_INDEX: "the asset index"}
        kept = []
        for job in jobs:
            if job.recipe == "index":
                kept.append(job)
            elif job.out in owner:
                self.errors.append(CookError(self.display(job.sources[0]),
                                             f"cooks to {job.out}, as {owner[job.out]} does"))
            else:
                owner[job.out] = self.display(job.sources[0])
                kept.append(job)
        return kept

    def svg_maker(self, rel):
        return lambda: pictures.render_svg(self.source(rel), self.display(rel), self.scale,
                                           self.rsvg_convert)

    def read_atlas(self, rel, files):
        """An atlas file: `pictures` (a folder beside it), `cell` (each picture's square, in SVG
        units) and `columns`. Answers its members, (sprite name, path), in name order."""
        display = self.display(rel)
        root = mini_yaml.parse(self.text(rel), display)
        if root is None or root.kind != "map":
            raise CookError(display, "an atlas is a map of pictures, cell and columns", 1)
        fields = {key: (line, node) for key, line, node in root.value}
        for key in fields:
            if key not in ("pictures", "cell", "columns"):
                raise CookError(display, f"an atlas has no field '{key}'", fields[key][0])

        def number(key):
            line, node = fields.get(key, (1, None))
            if node is None or node.kind != "scalar" or not str(node.value).strip().isdigit() or \
                    int(node.value) <= 0:
                raise CookError(display, f"'{key}' is a whole number above 0", line)
            return int(node.value)

        line, node = fields.get("pictures", (1, None))
        if node is None or node.kind != "scalar" or not node.value:
            raise CookError(display, "'pictures' names the folder of the pictures", line)
        folder = os.path.normpath(os.path.join(os.path.dirname(rel), node.value.strip()))
        if folder.startswith("..") or os.path.isabs(folder):
            raise CookError(display, "'pictures' must lie inside the data folder", line)
        folder = folder.replace(os.sep, "/")
        members = sorted((os.path.basename(f)[:-4], f) for f in files
                         if f.endswith(".svg") and os.path.dirname(f) == folder)
        if not members:
            raise CookError(display, f"no SVG picture lies in {folder}", line)
        return {"rel": rel, "base": rel[:-len(ATLAS)], "members": members,
                "cell": number("cell"), "columns": number("columns")}

    def atlas_maker(self, atlas):
        made = []

        def make():
            if not made:
                members = [(name, self.display(m), self.text(m)) for name, m in atlas["members"]]
                text, rects = pictures.atlas_svg(members, atlas["cell"], atlas["columns"])
                png = pictures.render_svg_text(text, self.display(atlas["rel"]), self.scale,
                                               self.rsvg_convert)
                lines = [f"# The sprites of {os.path.basename(atlas['base'])}.png, in its pixels."]
                for name, (x, y, w, h) in rects.items():
                    r = [round(v * self.scale) for v in (x, y, w, h)]
                    lines.append(f"{name}: {{rect: [{r[0]}, {r[1]}, {r[2]}, {r[3]}]}}")
                made.append((png, ("\n".join(lines) + "\n").encode("utf-8")))
            return made[0]

        return make

    def table_maker(self, rel, columns):
        return lambda: tables.cook_table(self.text(rel), self.display(rel), columns)

    def text_maker(self, rel):
        def make():
            self.text(rel)  # refuses what is not UTF-8
            return self.read(rel)

        return make

    def text(self, rel):
        data = self.read(rel)
        try:
            return data.decode("utf-8")
        except UnicodeDecodeError as e:
            line = data[:e.start].count(b"\n") + 1
            raise CookError(self.display(rel), "not UTF-8 text", line)

    def asset_index(self, pictures_out, clips_out=()):
        """One line per picture, then one per clip: its name as a texture ("name.tga") or a clip
        ("name.anim"), then the content ids that use it. The preload lists are made from it."""
        names = [os.path.basename(os.path.splitext(p)[0]) + ".tga" for p in pictures_out]
        names += [os.path.basename(os.path.splitext(c)[0]) for c in clips_out]
        ids = {}
        if os.path.exists(self.source(ASSET_IDS)):
            display = self.display(ASSET_IDS)
            root = mini_yaml.parse(self.text(ASSET_IDS), display)
            if root is not None and root.kind != "map":
                raise CookError(display, "map each picture ('name.tga') or clip ('name.anim') to"
                                " its content ids", 1)
            for key, line, node in (root.value if root is not None else []):
                if key not in names:
                    raise CookError(display, f"no picture or clip is cooked as '{key}'", line)
                items = node.value if node.kind == "seq" else [node]
                values = []
                for item in items:
                    if item.kind != "scalar" or item.value is None or not CONTENT_ID.match(
                            item.value):
                        raise CookError(display, "a content id is a whole number", item.line)
                    values.append(item.value.strip())
                ids[key] = values
        return "".join(",".join([n] + ids.get(n, [])) + "\n" for n in names).encode("utf-8")

    # --- making it ---------------------------------------------------------------------------

    def attempt(self, action):
        try:
            return action()
        except CookError as e:
            self.errors.append(e)
        except OSError as e:
            self.errors.append(CookError(e.filename or "?", e.strerror or str(e)))
        return None

    def make_all(self, plan, manifest):
        tool = tool_hash()
        todo = []
        kept = 0
        for job in plan:
            key = self.attempt(lambda: self.job_key(job, tool))
            if key is None:
                continue
            entry = manifest["files"].get(job.out)
            staged = os.path.join(self.stage_dir, *job.out.split("/"))
            if entry and entry["key"] == key and file_hash(staged) == entry["sha256"]:
                kept += 1
            else:
                todo.append((job, key, staged))

        def make(item):
            job, key, staged = item
            return item, self.attempt(job.make)

        with concurrent.futures.ThreadPoolExecutor(self.jobs) as pool:
            for (job, key, staged), data in pool.map(make, todo):
                if data is None:
                    manifest["files"].pop(job.out, None)
                    continue
                write_atomic(staged, data)
                manifest["files"][job.out] = {"key": key, "sha256": sha256(data)}
        return len(todo), kept

    def job_key(self, job, tool):
        h = hashlib.sha256()
        h.update(f"{tool}\0{job.recipe}\0{job.params}\0".encode())
        for rel in job.sources:
            h.update(f"{rel}\0{sha256(self.read(rel))}\0".encode())
        return h.hexdigest()

    # --- the game's data folder --------------------------------------------------------------

    def boot_set(self, planned, have_list):
        """The cooked paths that boot.txt keeps outside the archive."""
        if not have_list:
            return set()
        display = self.display(BOOT_LIST)
        chosen = set()
        text = self.attempt(lambda: self.text(BOOT_LIST))
        for number, raw in enumerate((text or "").splitlines(), start=1):
            pattern = raw.strip()
            if not pattern or pattern.startswith("#"):
                continue
            if pattern.startswith("/") or ".." in pattern.split("/") or "\\" in pattern:
                self.errors.append(CookError(display, "a path is relative to data/, with '/'",
                                             number))
                continue
            if pattern.endswith("/"):
                hits = {p for p in planned if p.startswith(pattern)}
            else:
                hits = {p for p in planned if fnmatch.fnmatchcase(p, pattern)}
            if not hits:
                self.errors.append(CookError(display, f"'{pattern}' matches no cooked file",
                                             number))
            chosen |= hits
        return chosen

    def assemble(self, planned, boot, manifest):
        # Only files that the manifest records as the cook's own are ever removed, so that a
        # wrong --out never costs anyone a file.
        files = manifest["files"]
        wanted = {"data:" + rel for rel in boot} | {"data:" + ARCHIVE_NAME}
        for key in [k for k in files if k.startswith("data:") and k not in wanted]:
            remove_output(self.out_dir, key[len("data:"):])
            del files[key]
        for rel in sorted(boot):
            staged = os.path.join(self.stage_dir, *rel.split("/"))
            target = os.path.join(self.out_dir, *rel.split("/"))
            digest = files[rel]["sha256"]
            if file_hash(target) != digest:
                with open(staged, "rb") as f:
                    write_atomic(target, f.read())
            files["data:" + rel] = {"key": digest, "sha256": digest}

        inside = sorted(planned - boot)
        h = hashlib.sha256()
        for rel in inside:
            h.update(f"{rel}\0{manifest['files'][rel]['sha256']}\0".encode())
        key = h.hexdigest()
        target = os.path.join(self.out_dir, ARCHIVE_NAME)
        entry = manifest["files"].get("data:" + ARCHIVE_NAME)
        state = "unchanged"
        if not entry or entry["key"] != key or file_hash(target) != entry["sha256"]:
            entries = []
            for rel in inside:
                with open(os.path.join(self.stage_dir, *rel.split("/")), "rb") as f:
                    entries.append((rel, f.read()))
            data = archive.build_zip(entries)
            write_atomic(target, data)
            manifest["files"]["data:" + ARCHIVE_NAME] = {"key": key, "sha256": sha256(data)}
            state = f"written ({len(inside)} files)"
        return state

    # --- manifest ----------------------------------------------------------------------------

    def load_manifest(self):
        try:
            with open(self.manifest_path, encoding="utf-8") as f:
                manifest = json.load(f)
            if manifest.get("version") == MANIFEST_VERSION and isinstance(
                    manifest.get("files"), dict):
                return manifest
        except (OSError, ValueError):
            pass
        return {"version": MANIFEST_VERSION, "files": {}}

    def save_manifest(self, manifest):
        data = json.dumps(manifest, indent=1, sort_keys=True).encode("utf-8") + b"\n"
        write_atomic(self.manifest_path, data)


def walk(root):
    """Every file under root as a '/' path, sorted; hidden files and editor backups are skipped."""
    found = []
    for here, dirs, files in os.walk(root):
        dirs[:] = sorted(d for d in dirs if not d.startswith("."))
        rel_here = os.path.relpath(here, root)
        for name in files:
            if name.startswith(".") or name.endswith("~"):
                continue
            rel = name if rel_here == "." else os.path.join(rel_here, name)
            found.append(rel.replace(os.sep, "/"))
    return sorted(found)


def remove_output(root, rel):
    """Removes one earlier output, then the folders that this leaves empty."""
    path = os.path.join(root, *rel.split("/"))
    if os.path.isfile(path):
        os.remove(path)
    parent = os.path.dirname(path)
    while parent != root and parent.startswith(root + os.sep):
        try:
            os.rmdir(parent)  # only succeeds while the folder is empty
        except OSError:
            break
        parent = os.path.dirname(parent)


def sha256(data):
    return hashlib.sha256(data).hexdigest()


def file_hash(path):
    try:
        with open(path, "rb") as f:
            return sha256(f.read())
    except OSError:
        return None


def write_atomic(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = f"{path}.tmp{os.getpid()}"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)


_TOOL_HASH = None


def tool_hash():
    """A hash of the cook's own code, so that changing a recipe cooks everything again."""
    global _TOOL_HASH
    if _TOOL_HASH is None:
        here = os.path.dirname(os.path.abspath(__file__))
        h = hashlib.sha256()
        for name in sorted(os.listdir(here)):
            if name.endswith(".py"):
                with open(os.path.join(here, name), "rb") as f:
                    h.update(name.encode() + b"\0" + f.read() + b"\0")
        _TOOL_HASH = h.hexdigest()
    return _TOOL_HASH
