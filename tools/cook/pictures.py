"""SVG pictures to PNG through rsvg-convert.

rsvg-convert 2.54 draws an element that uses feDropShadow as nothing at all, with no warning, so the
cook refuses such a file: a shadow is built from feGaussianBlur, feOffset and feMerge instead.
"""

import os
import re
import subprocess
import tempfile

from errors import CookError

# Fixed so that <switch systemLanguage> picks the same branch on every machine.
LANGUAGE = "zh-TW"


def check_svg(text, display):
    for number, line in enumerate(text.splitlines(), start=1):
        if "feDropShadow" in line:
            raise CookError(
                display, "feDropShadow is drawn as nothing by rsvg-convert 2.54; build the shadow "
                "from feGaussianBlur, feOffset and feMerge", number)


def render_svg(source, display, scale, rsvg_convert):
    """Answers the PNG bytes of one SVG file drawn at the given scale."""
    try:
        with open(source, "rb") as f:
            text = f.read().decode("utf-8")
    except UnicodeDecodeError as e:
        raise CookError(display, f"not UTF-8 text ({e.reason} at byte {e.start})")
    check_svg(text, display)
    with tempfile.TemporaryDirectory(prefix="cook-svg-") as tmp:
        out = os.path.join(tmp, "out.png")
        command = [rsvg_convert, "--format=png", f"--zoom={scale:g}",
                   f"--accept-language={LANGUAGE}", f"--output={out}", source]
        try:
            done = subprocess.run(command, capture_output=True, text=True)
        except OSError as e:
            raise CookError(display, f"cannot run {rsvg_convert}: {e.strerror}")
        if done.returncode != 0 or not os.path.exists(out):
            detail = (done.stderr or done.stdout).strip() or f"exit status {done.returncode}"
            raise CookError(display, f"rsvg-convert failed: {detail}")
        with open(out, "rb") as f:
            return f.read()


SVG_OPEN = re.compile(r"<svg\b[^>]*>", re.S)
VIEW_BOX = re.compile(r"""\bviewBox\s*=\s*["']([^"']*)["']""")
SIZE = re.compile(r"""\b(width|height)\s*=\s*["']([0-9.]+)(?:px)?["']""")


def atlas_svg(members, cell, columns):
    """One SVG that draws each member SVG, given as (name, display, text), in a cell of a grid of
    `columns`, and the rectangles of the cells in SVG units from the lower left, by name. Each member keeps its own
    coordinates inside a nested <svg>, and its ids are renamed so that no two members share one."""
    parts, rects = [], {}
    rows = (len(members) + columns - 1) // columns
    for index, (name, display, text) in enumerate(members):
        check_svg(text, display)
        opening = SVG_OPEN.search(text)
        close = text.rfind("</svg>")
        if not opening or close < opening.end():
            raise CookError(display, "not an SVG picture")
        head = opening.group(0)
        box = VIEW_BOX.search(head)
        if box:
            view = box.group(1)
        else:
            size = dict(SIZE.findall(head))
            if "width" not in size or "height" not in size:
                raise CookError(display, "an atlas picture needs a viewBox or a width and height")
            view = f"0 0 {size['width']} {size['height']}"
        prefix = f"a{index}_"
        body = text[opening.end():close]
        body = re.sub(r"""\bid\s*=\s*(["'])""", lambda m: f"id={m.group(1)}{prefix}", body)
        body = re.sub(r"url\(\s*#", f"url(#{prefix}", body)
        body = re.sub(r"""(href\s*=\s*["'])#""", lambda m: f"{m.group(1)}#{prefix}", body)
        x, y = (index % columns) * cell, (index // columns) * cell
        parts.append(f'<svg x="{x}" y="{y}" width="{cell}" height="{cell}" viewBox="{view}">'
                     f"{body}</svg>")
        # A sprite's rectangle counts up from the picture's lower edge, as the game's sprites do.
        rects[name] = (x, (rows - 1 - index // columns) * cell, cell, cell)
    width, height = columns * cell, max(rows, 1) * cell
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'width="{width}" height="{height}" viewBox="0 0 {width} {height}">\n'
            + "\n".join(parts) + "\n</svg>\n")
    return text, rects


def render_svg_text(text, display, scale, rsvg_convert):
    """render_svg for an SVG held in memory."""
    with tempfile.TemporaryDirectory(prefix="cook-atlas-") as tmp:
        source = os.path.join(tmp, "atlas.svg")
        with open(source, "w", encoding="utf-8") as f:
            f.write(text)
        return render_svg(source, display, scale, rsvg_convert)
