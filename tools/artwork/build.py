"""Building and writing: every picture in contact-sheet order, and the whole
set of files under assets/."""
import io
import os

from PIL import Image

from .buttons import (br_back, br_forward, br_home, br_refresh, br_search, br_stop, ui_doormode, ui_rotateleft,
                      ui_rotateright, ui_tilemode, ui_wallmode)
from .icon import icon_image, write_ico
from .pieces import piece
from .resources import encode, rc_text, write
from .sheet import contact_sheet
from .table import ICON, PIECES, tile_path, TILES, UI_PICTURES
from .tiles import tile_image
from .title import about, splash
from .toolbar import toolbar_strip
from .toolbox import toolbox_bmp


def all_pictures():
    """(name, relative path, image) of every picture, in contact-sheet order."""
    out = []
    for row in TILES:
        out.append((row[0], tile_path(row), tile_image(row[0])))
    for name, w, h in PIECES:
        out.append((name, "pieces/%s.bmp" % name, piece(name)))
    makers = {"ui/tilemode.bmp": ui_tilemode, "ui/wallmode.bmp": ui_wallmode, "ui/doormode.bmp": ui_doormode,
              "ui/rotateleft.bmp": ui_rotateleft, "ui/rotateright.bmp": ui_rotateright,
              "ui/toolbar.bmp": toolbar_strip, "browser/back.bmp": br_back, "browser/forward.bmp": br_forward,
              "browser/stop.bmp": br_stop, "browser/refresh.bmp": br_refresh, "browser/home.bmp": br_home,
              "browser/search.bmp": br_search, "splash.bmp": splash, "about.bmp": about}
    for path, w, h, res in UI_PICTURES:
        if path == "toolbox.bmp":
            continue
        img = makers[path]()
        assert img.size == (w, h), (path, img.size)
        out.append((os.path.splitext(os.path.basename(path))[0], path, img))
    return out


def generate(root):
    """Draws everything and writes it under root/assets/; returns the paths written, relative to assets/."""
    written = []
    pics = all_pictures()
    for name, rel, img in pics:
        fmt = {"jpg": "JPEG", "gif": "GIF", "bmp": "BMP"}[rel.rsplit(".", 1)[1]]
        write(root, rel, encode(img, fmt), written)
    icons = [icon_image(n) for n in ICON[1]]
    write(root, ICON[0], write_ico(icons), written)
    tb = toolbox_bmp()
    write(root, "toolbox.bmp", tb, written)
    toolbox_img = Image.open(io.BytesIO(tb)).convert("RGB")
    write(root, "assets.rc", rc_text().encode("ascii"), written)
    write(root, "contact_sheet.png", encode(contact_sheet(pics, icons, toolbox_img), "PNG"), written)
    return written
