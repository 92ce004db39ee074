"""SVG pictures to PNG through rsvg-convert.

rsvg-convert 2.54 draws an element that uses feDropShadow as nothing at all, with no warning, so the
cook refuses such a file: a shadow is built from feGaussianBlur, feOffset and feMerge instead.
"""

import os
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
