"""The expansion file: a zip of the story content that the game mounts beside its loose files.

The same files give the same bytes: entries are sorted, every time stamp and permission is fixed,
and pictures and sounds, already compressed, are stored rather than deflated again.
"""

import io
import zipfile

FIXED_TIME = (1980, 1, 1, 0, 0, 0)
STORED = (".png", ".ogg", ".jpg", ".zip")


def build_zip(entries):
    """entries: (archive path, bytes) pairs in any order. Answers the archive's bytes."""
    buffer = io.BytesIO()
    with zipfile.ZipFile(buffer, "w") as zf:
        for name, data in sorted(entries):
            info = zipfile.ZipInfo(name, date_time=FIXED_TIME)
            info.create_system = 3
            info.external_attr = 0o100644 << 16
            if name.lower().endswith(STORED):
                info.compress_type = zipfile.ZIP_STORED
                zf.writestr(info, data)
            else:
                info.compress_type = zipfile.ZIP_DEFLATED
                zf.writestr(info, data, compresslevel=9)
    return buffer.getvalue()
