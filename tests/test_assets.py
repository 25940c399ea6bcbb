#!/usr/bin/python3
"""Checks the generated artwork in assets/ against the program's picture tables.

Usage: /usr/bin/python3 tests/test_assets.py <repo-root>
Prints one line per failure and a final line "assets: N passed, M failed";
exits non-zero when anything failed.  The tile table comes from
tools/gen_assets.py (TILES), which re-exports the palette table of
tools/artwork/table.py.
"""
import importlib.util
import io
import os
import struct
import sys
import tempfile

from PIL import Image

ROOT = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(os.path.dirname(__file__), ".."))
ASSETS = os.path.join(ROOT, "assets")

spec = importlib.util.spec_from_file_location("gen_assets", os.path.join(ROOT, "tools", "gen_assets.py"))
gen = importlib.util.module_from_spec(spec)
spec.loader.exec_module(gen)

passed = 0
failed = 0


def check(cond, what):
    global passed, failed
    if cond:
        passed += 1
    else:
        failed += 1
        print("FAIL: " + what)
    return cond


def read(rel):
    path = os.path.join(ASSETS, rel)
    if not check(os.path.isfile(path), "%s exists" % rel):
        return None
    with open(path, "rb") as f:
        return f.read()


def bmp_bits(data):
    return struct.unpack_from("<H", data, 28)[0]


def check_bmp24(rel, size):
    data = read(rel)
    if data is None:
        return None
    check(data[:2] == b"BM", "%s has the BMP signature" % rel)
    im = Image.open(io.BytesIO(data))
    check(im.format == "BMP", "%s is read as BMP" % rel)
    check(im.size == size, "%s is %dx%d (got %dx%d)" % ((rel,) + size + im.size))
    check(bmp_bits(data) == 24, "%s has 24 bits per pixel (got %d)" % (rel, bmp_bits(data)))
    check(struct.unpack_from("<I", data, 30)[0] == 0, "%s is uncompressed" % rel)
    return im.convert("RGB")


def gif_has_transparency(data):
    """True if a Graphic Control Extension sets the transparent-colour flag."""
    i = 0
    while True:
        i = data.find(b"\x21\xf9\x04", i)
        if i < 0:
            return False
        if data[i + 3] & 1:
            return True
        i += 1


def jpeg_is_baseline(data):
    """The first start-of-frame marker is SOF0 (baseline DCT)."""
    i = 2
    while i + 4 <= len(data):
        if data[i] != 0xFF:
            return False
        marker = data[i + 1]
        if 0xC0 <= marker <= 0xCF and marker not in (0xC4, 0xC8, 0xCC):
            return marker == 0xC0
        length = struct.unpack_from(">H", data, i + 2)[0]
        i += 2 + length
    return False


# --- the table itself --------------------------------------------------------
T = gen.TILES
check(len(T) == 76, "76 palette tiles (got %d)" % len(T))
check(sum(1 for r in T if r[2] == 0) == 53, "53 tiles in set 0")
check(sum(1 for r in T if r[2] == 1) == 23, "23 tiles in set 1")
check(len({r[0] for r in T}) == 76, "box names are unique")
for s in (0, 1):
    names = [r[1] for r in T if r[2] == s]
    check(len(set(names)) == len(names), "tile names unique within set %d" % s)
for page, n in ((1, 19), (2, 15), (3, 19)):
    check(sum(1 for r in T if r[2] == 0 and r[3] == page) == n, "set 0 page %d has %d tiles" % (page, n))
for box, name, tset, page, sw, sh, iw, ih in T:
    check(box.startswith("pb" if tset == 0 else "pt"), "%s has the prefix of set %d" % (box, tset))
    if tset == 0:
        check((sw, sh) == (iw, ih) and (iw, ih) in ((20, 20), (40, 20), (20, 40), (40, 40)),
              "%s: set 0 image is the stamp, 20/40 px" % box)
    else:
        check((iw, ih) == (sw + 1, sh + 1) and (iw, ih) in ((20, 20), (40, 20), (60, 20), (40, 40)),
              "%s: set 1 image is the stamp plus one" % box)
# a few rows as the palette table gives them
for box, size in (("pbfloor", (20, 20)), ("pb4040", (40, 40)), ("pbcloset", (20, 40)), ("pbbassin", (40, 20)),
                  ("ptcrevasse", (60, 20)), ("ptpool", (40, 40)), ("ptstaircase", (40, 20)), ("pttrap", (20, 20))):
    row = [r for r in T if r[0] == box]
    check(bool(row) and (row[0][6], row[0][7]) == size, "%s is listed at %dx%d" % ((box,) + size))

# --- tiles -------------------------------------------------------------------
for row in T:
    box, name, tset, page, sw, sh, iw, ih = row
    rel = gen.tile_path(row)
    data = read(rel)
    if data is None:
        continue
    im = Image.open(io.BytesIO(data))
    check(im.size == (iw, ih), "%s is %dx%d (got %dx%d)" % ((rel, iw, ih) + im.size))
    if tset == 0:
        check(rel.endswith(".jpg"), "%s is a .jpg" % rel)
        check(data[:3] == b"\xff\xd8\xff", "%s has the JPEG signature" % rel)
        check(im.format == "JPEG", "%s is read as JPEG" % rel)
        check(im.mode == "RGB", "%s is a colour JPEG (mode %s)" % (rel, im.mode))
        check(jpeg_is_baseline(data), "%s is baseline JPEG" % rel)
        rgb = im.convert("RGB")
        colourful = sum(1 for r, g, b in rgb.getdata() if max(r, g, b) - min(r, g, b) > 6)
        check(colourful > 0, "%s is in colour" % rel)
    else:
        check(rel.endswith(".gif"), "%s is a .gif" % rel)
        check(data[:6] in (b"GIF87a", b"GIF89a"), "%s has the GIF signature" % rel)
        check(im.format == "GIF", "%s is read as GIF" % rel)
        check("transparency" not in im.info, "%s has no transparency" % rel)
        check(not gif_has_transparency(data), "%s has no transparent-colour flag" % rel)
        check(getattr(im, "n_frames", 1) == 1, "%s has one frame" % rel)
        rgb = im.convert("RGB")
        px = list(rgb.getdata())
        check(all(r == g == b for r, g, b in px), "%s holds grey levels only" % rel)
        check(any(r < 64 for r, g, b in px) and any(r > 240 for r, g, b in px),
              "%s has black and white" % rel)

# Floor tiles are seamless: a floor next to a floor equals the big-floor edge structure,
# and a floor's first column joins its own last column as any neighbour would.
fl = Image.open(os.path.join(ASSETS, "tiles", "pbfloor.jpg")).convert("RGB")
big = Image.open(os.path.join(ASSETS, "tiles", "pb4040.jpg")).convert("RGB")


def colavg(im, x, y0, y1):
    px = [im.getpixel((x, y)) for y in range(y0, y1)]
    return sum(sum(p) for p in px) / (3.0 * len(px))


def rowavg(im, y, x0, x1):
    px = [im.getpixel((x, y)) for x in range(x0, x1)]
    return sum(sum(p) for p in px) / (3.0 * len(px))


check(colavg(fl, 19, 0, 20) < colavg(fl, 10, 0, 20) - 20, "floor: joint along the last column")
check(rowavg(fl, 19, 0, 20) < rowavg(fl, 10, 0, 20) - 20, "floor: joint along the last row")
check(abs(colavg(big, 39, 0, 38) - colavg(fl, 19, 0, 18)) < 14, "big floor's joint matches the floor's")
check(abs(colavg(big, 0, 1, 38) - colavg(fl, 0, 1, 18)) < 14, "big floor's lit edge matches the floor's")

# --- pieces ------------------------------------------------------------------
check(len(gen.PIECES) == 12, "twelve pieces")
expect = {"wallvertical": (4, 22), "wallhorizontal": (22, 4), "doorvertical": (6, 16),
          "doorhorizontal": (16, 6), "secretvertical": (6, 16), "secrethorizontal": (16, 6)}
for prefix in ("pb", "pt"):
    for kind, size in expect.items():
        name = prefix + kind
        check(any(p[0] == name for p in gen.PIECES), "%s is in the piece table" % name)
        im = check_bmp24("pieces/%s.bmp" % name, size)
        if im is None:
            continue
        px = list(im.getdata())
        if kind.startswith("wall"):
            if prefix == "pt":
                check(all(p == (0, 0, 0) for p in px), "%s is solid black" % name)
            # the two overlapping pixels of neighbouring rows are identical
            if kind == "wallvertical":
                same = all(im.getpixel((x, y)) == im.getpixel((x, y + 20)) for x in range(4) for y in (0, 1))
            else:
                same = all(im.getpixel((x, y)) == im.getpixel((x + 20, y)) for y in range(4) for x in (0, 1))
            check(same, "%s repeats every 20 pixels (seamless overlap)" % name)
        elif prefix == "pt":
            check(all(p in ((0, 0, 0), (255, 255, 255)) for p in px), "%s is black and white only" % name)
            check(any(p == (255, 255, 255) for p in px) and any(p == (0, 0, 0) for p in px),
                  "%s has both black and white" % name)
        else:
            check(any(max(p) - min(p) > 20 for p in px), "%s is in colour" % name)
d1 = Image.open(os.path.join(ASSETS, "pieces", "ptdoorvertical.bmp")).convert("RGB")
s1 = Image.open(os.path.join(ASSETS, "pieces", "ptsecretvertical.bmp")).convert("RGB")
check(list(d1.getdata()) != list(s1.getdata()), "set 1 door and secret door differ")

# --- mode, rotation, toolbar, browser ------------------------------------------
for path, w, h, res in gen.UI_PICTURES:
    if path == "toolbox.bmp":
        continue
    im = check_bmp24(path, (w, h))
    if im is None:
        continue
    if path.startswith(("ui/", "browser/")):
        check(len(set(im.getdata())) > 4, "%s is a picture, not a flat fill" % path)
for path, size in (("ui/tilemode.bmp", (32, 32)), ("ui/wallmode.bmp", (32, 32)), ("ui/doormode.bmp", (32, 32)),
                   ("ui/rotateleft.bmp", (24, 24)), ("ui/rotateright.bmp", (24, 24)),
                   ("ui/toolbar.bmp", (144, 16)), ("splash.bmp", (455, 195)), ("about.bmp", (383, 154))):
    check(any(p[0] == path and (p[1], p[2]) == size for p in gen.UI_PICTURES), "%s listed at %dx%d" % ((path,) + size))
for b in ("back", "forward", "stop", "refresh", "home", "search"):
    check(any(p[0] == "browser/%s.bmp" % b and (p[1], p[2]) == (32, 32) for p in gen.UI_PICTURES),
          "browser/%s.bmp listed at 32x32" % b)

tb = Image.open(os.path.join(ASSETS, "ui", "toolbar.bmp")).convert("RGB")
check(len(gen.TOOLBAR_ORDER) == 9, "nine toolbar images")
for i in range(9):
    cell = list(tb.crop((16 * i, 0, 16 * i + 16, 16)).getdata())
    grey = sum(1 for p in cell if p == (192, 192, 192))
    check(grey > 0, "toolbar image %d has transparent light grey" % (i + 1))
    check(len(cell) - grey > 20, "toolbar image %d has a picture" % (i + 1))
ra = Image.open(os.path.join(ASSETS, "ui", "rotateleft.bmp")).convert("RGB")
rb = Image.open(os.path.join(ASSETS, "ui", "rotateright.bmp")).convert("RGB")
check(list(ra.getdata()) != list(rb.getdata()), "rotate left and right differ")

# --- toolbox bitmap of tethrin.ocx ----------------------------------------------
data = read("toolbox.bmp")
if data is not None:
    check(data[:2] == b"BM", "toolbox.bmp has the BMP signature")
    bfsize, _, _, off = struct.unpack_from("<IHHI", data, 2)
    hsize, w, h, planes, bits, comp, isize, _, _, used, imp = struct.unpack_from("<IiiHHIIiiII", data, 14)
    check(bfsize == len(data), "toolbox.bmp file size field")
    check(hsize == 40, "toolbox.bmp has a BITMAPINFOHEADER")
    check((w, h) == (16, 15), "toolbox.bmp is 16x15 bottom-up (got %dx%d)" % (w, h))
    check(planes == 1 and bits == 4 and comp == 0, "toolbox.bmp is 4 bits per pixel, uncompressed")
    check(used in (0, 16), "toolbox.bmp palette of 16 entries")
    pal = [tuple(data[54 + 4 * i: 54 + 4 * i + 3][::-1]) for i in range(16)]
    check(pal == gen.VGA16, "toolbox.bmp has the standard VGA palette in order")
    check(gen.VGA16[:3] == [(0, 0, 0), (128, 0, 0), (0, 128, 0)] and gen.VGA16[7] == (192, 192, 192)
          and gen.VGA16[15] == (255, 255, 255) and len(gen.VGA16) == 16, "VGA palette constants")
    check(off == 54 + 64 and len(data) == off + 8 * 15, "toolbox.bmp rows padded to 4 bytes")
    im = Image.open(io.BytesIO(data))
    check(im.size == (16, 15) and im.format == "BMP", "toolbox.bmp is read as a 16x15 BMP")
    check(len(set(im.getdata())) >= 4, "toolbox.bmp is a picture")

# --- icon --------------------------------------------------------------------
data = read("grimplan.ico")
if data is not None:
    reserved, typ, count = struct.unpack_from("<HHH", data, 0)
    check(reserved == 0 and typ == 1, "grimplan.ico has an icon header")
    sizes = set()
    for i in range(count):
        bw, bh, _, _, planes, bits, size, offset = struct.unpack_from("<BBBBHHII", data, 6 + 16 * i)
        sizes.add((bw or 256, bh or 256))
        check(offset + size <= len(data), "icon image %d lies inside the file" % i)
        hs, iw, ih = struct.unpack_from("<Iii", data, offset)
        check(hs == 40 and (iw, ih) == (bw, 2 * bh), "icon image %d is a DIB of its size" % i)
    check({(16, 16), (32, 32)} <= sizes, "grimplan.ico holds 16 and 32 pixel images (got %s)" % sorted(sizes))
    ico = Image.open(io.BytesIO(data))
    check(ico.format == "ICO", "grimplan.ico is read as ICO")
    check({(16, 16), (32, 32)} <= set(ico.info.get("sizes", ())), "Pillow sees both icon sizes")

# --- resource script ------------------------------------------------------------
data = read("assets.rc")
if data is not None:
    lines = [ln.strip() for ln in data.decode("ascii").splitlines()]
    lines = [ln for ln in lines if ln and not ln.startswith("//")]
    names = []
    files = []
    for ln in lines:
        parts = ln.split(None, 2)
        ok = len(parts) == 3 and parts[1] in ("RCDATA", "ICON") and parts[2].startswith('"') and parts[2].endswith('"')
        check(ok, "assets.rc line is NAME TYPE \"path\": %s" % ln)
        if not ok:
            continue
        names.append(parts[0])
        rel = parts[2][1:-1]
        files.append(rel)
        check("\\" not in rel and not rel.startswith("/"), "assets.rc path is relative with forward slashes: %s" % rel)
        check(os.path.isfile(os.path.join(ASSETS, rel)), "assets.rc file exists: %s" % rel)
        if parts[1] == "RCDATA":
            base = os.path.splitext(os.path.basename(rel))[0].upper()
            check(parts[0] in (base, "BROWSER_" + base, "UI_" + base), "resource name matches its file: %s" % ln)
    check(len(names) == len(set(names)), "assets.rc names are unique")
    check('1 ICON "grimplan.ico"' in lines, "assets.rc has the program icon")
    for must in ('PBFLOOR RCDATA "tiles/pbfloor.jpg"', 'PTPOOL RCDATA "tiles/ptpool.gif"',
                 'PBWALLVERTICAL RCDATA "pieces/pbwallvertical.bmp"', 'TILEMODE RCDATA "ui/tilemode.bmp"',
                 'UI_TOOLBAR RCDATA "ui/toolbar.bmp"', 'BROWSER_BACK RCDATA "browser/back.bmp"',
                 'SPLASH RCDATA "splash.bmp"', 'ABOUT RCDATA "about.bmp"'):
        check(must in lines, "assets.rc has: %s" % must)
    check("toolbox.bmp" not in files and "contact_sheet.png" not in files,
          "assets.rc leaves out toolbox.bmp and the contact sheet")
    # every picture of the program is listed
    on_disk = []
    for dp, dn, fn in os.walk(ASSETS):
        for f in fn:
            rel = os.path.relpath(os.path.join(dp, f), ASSETS).replace(os.sep, "/")
            if rel not in ("assets.rc", "toolbox.bmp", "contact_sheet.png"):
                on_disk.append(rel)
    for rel in sorted(on_disk):
        check(rel in files, "assets.rc lists %s" % rel)
    check(len(files) == 76 + 12 + 14 + 1, "assets.rc has 103 entries (got %d)" % len(files))
    check(lines == gen.resource_lines(), "assets.rc is what gen_assets.py writes")

# --- contact sheet ------------------------------------------------------------------
data = read("contact_sheet.png")
if data is not None:
    check(data[:8] == b"\x89PNG\r\n\x1a\n", "contact_sheet.png is a PNG")

# --- reproducible: generating again gives the committed bytes -----------------------
fonts_ok = all(os.path.exists(p) for p in (gen.TITLE_FONT, gen.TEXT_FONT, gen.LABEL_FONT))
if check(fonts_ok, "fonts for regeneration are installed (fonts-liberation, fonts-dejavu-core)"):
    with tempfile.TemporaryDirectory() as tmp:
        import contextlib
        with contextlib.redirect_stdout(io.StringIO()):
            gen.main(["gen_assets.py", tmp])
        for dp, dn, fn in os.walk(os.path.join(tmp, "assets")):
            for f in fn:
                p = os.path.join(dp, f)
                rel = os.path.relpath(p, os.path.join(tmp, "assets"))
                with open(p, "rb") as a:
                    new = a.read()
                committed = os.path.join(ASSETS, rel)
                old = open(committed, "rb").read() if os.path.exists(committed) else None
                check(new == old, "regenerating gives the committed %s" % rel.replace(os.sep, "/"))

print("assets: %d passed, %d failed" % (passed, failed))
sys.exit(1 if failed else 0)
