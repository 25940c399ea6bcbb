#!/usr/bin/python3
"""Draws every picture of Grimplan from code and writes them into assets/.

Run:  /usr/bin/python3 tools/gen_assets.py [repo-root]

Needs Debian's python3-pil (Pillow 9.4) and the TrueType fonts of
fonts-liberation (Liberation Serif, the splash/About title) and
fonts-dejavu-core (DejaVu Sans, labels on the contact sheet only).
The output is deterministic: fixed seeds, no timestamps; running the script
again writes byte-identical files.

The drawing lives in the package tools/artwork/; this script only finds the
repository root and has the package write the files.  The tables and
resource_lines() are re-exported here for tests/test_assets.py.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from artwork.build import generate  # noqa: E402
from artwork.common import LABEL_FONT, TEXT_FONT, TITLE_FONT  # noqa: E402
from artwork.resources import resource_lines  # noqa: E402
from artwork.table import ICON, PIECES, TILES, TOOLBAR_ORDER, UI_PICTURES, tile_path  # noqa: E402
from artwork.toolbox import VGA16  # noqa: E402

__all__ = ["main", "generate", "resource_lines", "tile_path", "TILES", "PIECES", "UI_PICTURES", "ICON",
           "TOOLBAR_ORDER", "VGA16", "TITLE_FONT", "TEXT_FONT", "LABEL_FONT"]


def main(argv):
    root = os.path.abspath(argv[1]) if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    written = generate(root)
    print("gen_assets: wrote %d files into %s" % (len(written), os.path.join(root, "assets")))


if __name__ == "__main__":
    main(sys.argv)
