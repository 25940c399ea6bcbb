#!/usr/bin/python3
"""Draws every picture of Grimplan from code and writes them into assets/.

Run:  /usr/bin/python3 tools/gen_assets.py [repo-root]

Needs Debian's python3-pil (Pillow 9.4) and the TrueType fonts of
fonts-liberation (Liberation Serif, the splash/About title) and
fonts-dejavu-core (DejaVu Sans, labels on the contact sheet only).
The output is deterministic: fixed seeds, no timestamps; running the script
again writes byte-identical files.
"""
import math
import os
import random
import struct
import sys

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont

# ---------------------------------------------------------------------------
# The palette table: one row per tile.
# (BoxName, TileName, TileSet, page, stamp width, stamp height, image width, image height)
# Set 0: JPEG, image = stamp.  Set 1: GIF, image = stamp + 1 in both directions.
# ---------------------------------------------------------------------------
TILES = [
    # set 0, page 1 "Tiles"
    ("pbfloor", "Floor", 0, 1, 20, 20, 20, 20),
    ("pbmarking", "Marking", 0, 1, 20, 20, 20, 20),
    ("pbpressureplate", "Pressure Plate", 0, 1, 20, 20, 20, 20),
    ("pbspikepit", "Spike Pit", 0, 1, 20, 20, 20, 20),
    ("pbtrapdoor", "Trapdoor", 0, 1, 20, 20, 20, 20),
    ("pbirongrate", "Iron Grate", 0, 1, 20, 20, 20, 20),
    ("pb4040", "Big Floor", 0, 1, 40, 40, 40, 40),
    ("pbcurtain", "Curtain", 0, 1, 20, 20, 20, 20),
    ("pbsmallfountain", "Small Fountain", 0, 1, 20, 20, 20, 20),
    ("pbbassin", "Bassin", 0, 1, 40, 20, 40, 20),
    ("pbjailbars", "Jailbars", 0, 1, 20, 20, 20, 20),
    ("pbpillar", "Pillar", 0, 1, 20, 20, 20, 20),
    ("pbrubble1", "Rubble 1", 0, 1, 40, 20, 40, 20),
    ("pbstraightstairs", "Straight Stairs", 0, 1, 40, 20, 40, 20),
    ("pbportal", "Portal", 0, 1, 40, 20, 40, 20),
    ("pbrubble2", "Rubble 2", 0, 1, 40, 20, 40, 20),
    ("pbstairsdown", "Stairs Down", 0, 1, 40, 40, 40, 40),
    ("pbstairsup", "Stairs Up", 0, 1, 40, 40, 40, 40),
    ("pbrubble3", "Rubble 3", 0, 1, 40, 40, 40, 40),
    # set 0, page 2 "Furniture"
    ("pbroundtable", "Round Table", 0, 2, 40, 40, 40, 40),
    ("pbsquaretable", "Square Table", 0, 2, 40, 40, 40, 40),
    ("pbbenchtable", "Bench Table", 0, 2, 40, 40, 40, 40),
    ("pbwoodendesk", "Wooden Desk", 0, 2, 40, 40, 40, 40),
    ("pbcrates", "Crates", 0, 2, 40, 40, 40, 40),
    ("pbwoodenbench", "Wooden Bench", 0, 2, 40, 20, 40, 20),
    ("pbbed", "Bed", 0, 2, 40, 20, 40, 20),
    ("pbcloset", "Closet", 0, 2, 20, 40, 20, 40),
    ("pbbookstand", "Bookstand", 0, 2, 20, 20, 20, 20),
    ("pbchest", "Chest", 0, 2, 20, 20, 20, 20),
    ("pbbarrel", "Barrel", 0, 2, 20, 20, 20, 20),
    ("pbrackedbarrels", "Racked Barrels", 0, 2, 40, 20, 40, 20),
    ("pbredchair", "Red Chair", 0, 2, 20, 20, 20, 20),
    ("pbredcouch", "Red Couch", 0, 2, 40, 20, 40, 20),
    ("pbfireplace", "Fireplace", 0, 2, 40, 20, 40, 20),
    # set 0, page 3 "Various"
    ("pbpentagram", "Pentagram", 0, 3, 40, 40, 40, 40),
    ("pbpentagramglow", "Glowing Pentagram", 0, 3, 40, 40, 40, 40),
    ("pbcoffin", "Coffin 1", 0, 3, 20, 40, 20, 40),
    ("pbcoffin2", "Coffin 2", 0, 3, 20, 40, 20, 40),
    ("pbaltar", "Altar 1", 0, 3, 40, 40, 40, 40),
    ("pbaltar2", "Altar 2", 0, 3, 40, 40, 40, 40),
    ("pbcauldron", "Cauldron", 0, 3, 40, 40, 40, 40),
    ("pbskeleton", "Skeleton", 0, 3, 40, 40, 40, 40),
    ("pbbloodyskeleton", "Bloody Skeleton", 0, 3, 40, 40, 40, 40),
    ("pbbloodstain1", "Bloodstain 1", 0, 3, 20, 20, 20, 20),
    ("pbblood1", "Blood 1", 0, 3, 20, 20, 20, 20),
    ("pbbloodstain2", "Bloodstain 2", 0, 3, 20, 20, 20, 20),
    ("pbblood2", "Blood 2", 0, 3, 20, 20, 20, 20),
    ("pbgreenslime1", "Green Slime 1", 0, 3, 20, 20, 20, 20),
    ("pbgreenslime2", "Green Slime 2", 0, 3, 20, 20, 20, 20),
    ("pbgreenslime3", "Green Slime 3", 0, 3, 20, 20, 20, 20),
    ("pbtreasure", "Treasure", 0, 3, 20, 20, 20, 20),
    ("pbbloodstain3", "Bloodstain 3", 0, 3, 20, 20, 20, 20),
    ("pbblood3", "Blood 3", 0, 3, 20, 20, 20, 20),
    # set 1, page 1 "Tiles"
    ("ptelevationsquare", "Elevation Square", 1, 1, 19, 19, 20, 20),
    ("ptelevationround", "Elevation Round", 1, 1, 19, 19, 20, 20),
    ("ptpillar", "Pillar", 1, 1, 19, 19, 20, 20),
    ("ptpittrapopen", "Pit Trap Open", 1, 1, 19, 19, 20, 20),
    ("ptpittrapclosed", "Pit Trap Closed", 1, 1, 19, 19, 20, 20),
    ("pttrap", "Trap", 1, 1, 19, 19, 20, 20),
    ("ptroundstaircase", "Round Staircase", 1, 1, 39, 39, 40, 40),
    ("ptstaircase", "Staircase", 1, 1, 39, 19, 40, 20),
    ("ptladder", "Ladder", 1, 1, 19, 19, 20, 20),
    ("ptstatue", "Statue", 1, 1, 19, 19, 20, 20),
    ("ptfloorhatch", "Floor Hatch", 1, 1, 19, 19, 20, 20),
    ("ptceilinghatch", "Ceiling Hatch", 1, 1, 19, 19, 20, 20),
    ("ptsecrethatch", "Secret Hatch", 1, 1, 19, 19, 20, 20),
    ("ptfountain", "Fountain", 1, 1, 19, 19, 20, 20),
    ("ptpool", "Pool", 1, 1, 39, 39, 40, 40),
    ("ptaltar", "Altar", 1, 1, 39, 19, 40, 20),
    ("ptbassin", "Bassin", 1, 1, 39, 19, 40, 20),
    ("ptdebris", "Debris", 1, 1, 39, 19, 40, 20),
    ("ptbed", "Bed", 1, 1, 39, 19, 40, 20),
    ("ptcrevasse", "Crevasse", 1, 1, 59, 19, 60, 20),
    ("ptchest", "Chest", 1, 1, 19, 19, 20, 20),
    ("pttable", "Table", 1, 1, 19, 19, 20, 20),
    ("ptfireplace", "Fireplace", 1, 1, 19, 19, 20, 20),
]


def tile_path(row):
    """Path of a tile's file relative to assets/."""
    return "tiles/%s.%s" % (row[0], "jpg" if row[2] == 0 else "gif")


# The twelve wall, door and secret-door pieces: (name, width, height).
PIECES = [
    (p + kind + orient, w, h)
    for p in ("pb", "pt")
    for kind, orient, w, h in (
        ("wall", "vertical", 4, 22), ("wall", "horizontal", 22, 4),
        ("door", "vertical", 6, 16), ("door", "horizontal", 16, 6),
        ("secret", "vertical", 6, 16), ("secret", "horizontal", 16, 6))
]

# The other pictures: (path relative to assets/, width, height, resource name or None).
UI_PICTURES = [
    ("ui/tilemode.bmp", 32, 32, "TILEMODE"),
    ("ui/wallmode.bmp", 32, 32, "WALLMODE"),
    ("ui/doormode.bmp", 32, 32, "DOORMODE"),
    ("ui/rotateleft.bmp", 24, 24, "ROTATELEFT"),
    ("ui/rotateright.bmp", 24, 24, "ROTATERIGHT"),
    ("ui/toolbar.bmp", 144, 16, "UI_TOOLBAR"),   # plain TOOLBAR is a windres keyword
    ("browser/back.bmp", 32, 32, "BROWSER_BACK"),
    ("browser/forward.bmp", 32, 32, "BROWSER_FORWARD"),
    ("browser/stop.bmp", 32, 32, "BROWSER_STOP"),
    ("browser/refresh.bmp", 32, 32, "BROWSER_REFRESH"),
    ("browser/home.bmp", 32, 32, "BROWSER_HOME"),
    ("browser/search.bmp", 32, 32, "BROWSER_SEARCH"),
    ("splash.bmp", 455, 195, "SPLASH"),
    ("about.bmp", 383, 154, "ABOUT"),
    ("toolbox.bmp", 16, 15, None),   # belongs to tethrin.ocx (bitmap 30000), not to the program
]
ICON = ("grimplan.ico", (16, 32))
TOOLBAR_ORDER = ["new", "open", "save", "print", "undo", "redo", "cut", "copy", "paste"]

VGA16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
         (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
         (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]

BUTTON_FACE = (192, 192, 192)
GRID_GREY = 170

FONT_DIRS = ["/usr/share/fonts/truetype/liberation", "/usr/share/fonts/truetype/dejavu"]
TITLE_FONT = "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf"      # fonts-liberation
TEXT_FONT = "/usr/share/fonts/truetype/liberation/LiberationSerif-Italic.ttf"     # fonts-liberation
LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"                    # fonts-dejavu-core


def resource_lines():
    """The lines of assets/assets.rc, in order."""
    lines = ['1 ICON "%s"' % ICON[0]]
    for row in TILES:
        lines.append('%s RCDATA "%s"' % (row[0].upper(), tile_path(row)))
    for name, _, _ in PIECES:
        lines.append('%s RCDATA "pieces/%s.bmp"' % (name.upper(), name))
    for path, _, _, res in UI_PICTURES:
        if res:
            lines.append('%s RCDATA "%s"' % (res, path))
    return lines


# ---------------------------------------------------------------------------
# Drawing helpers.  Objects are drawn 4x supersampled on RGBA layers in final
# pixel coordinates, then reduced with a box filter.
# ---------------------------------------------------------------------------
S = 4


def sb(b):
    x0, y0, x1, y1 = b
    return [round(x0 * S), round(y0 * S), round(x1 * S) - 1, round(y1 * S) - 1]


def sp(pts):
    return [(x * S, y * S) for x, y in pts]


class Layer:
    """A 4x RGBA drawing layer measured in final pixels."""

    def __init__(self, w, h, bg=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.im = Image.new("RGBA", (w * S, h * S), bg)
        self.d = ImageDraw.Draw(self.im)

    def ell(self, b, fill=None, outline=None, width=0):
        self.d.ellipse(sb(b), fill=fill, outline=outline, width=round(width * S))

    def circ(self, cx, cy, r, fill=None, outline=None, width=0):
        self.ell((cx - r, cy - r, cx + r, cy + r), fill, outline, width)

    def rect(self, b, fill=None, outline=None, width=0, r=0):
        if r > 0:
            self.d.rounded_rectangle(sb(b), radius=round(r * S), fill=fill, outline=outline,
                                     width=round(width * S))
        else:
            self.d.rectangle(sb(b), fill=fill, outline=outline, width=round(width * S))

    def poly(self, pts, fill=None, outline=None, width=1):
        if outline is not None and width != 1:
            self.d.polygon(sp(pts), fill=fill)
            self.line(list(pts) + [pts[0]], outline, width)
        else:
            self.d.polygon(sp(pts), fill=fill, outline=outline)

    def line(self, pts, fill, width=1.0):
        self.d.line(sp(pts), fill=fill, width=max(1, round(width * S)), joint="curve")
        if width * S >= 3:   # round caps
            r = width / 2
            for x, y in (pts[0], pts[-1]):
                self.ell((x - r, y - r, x + r, y + r), fill=fill)

    def arc(self, b, start, end, fill, width=1.0):
        self.d.arc(sb(b), start, end, fill=fill, width=round(width * S))

    def paste_masked(self, tex, mask):
        """Paints the 4x texture tex (RGBA or RGB) where mask (L, 4x) is set."""
        self.im.paste(tex, (0, 0), mask)

    def alpha(self):
        return self.im.getchannel("A")

    def over(self, other):
        """Composites another layer on top of this one."""
        self.im = Image.alpha_composite(self.im, other.im)
        self.d = ImageDraw.Draw(self.im)

    def reduce(self):
        return self.im.resize((self.w, self.h), Image.BOX)


def new_mask(w, h):
    m = Image.new("L", (w * S, h * S), 0)
    return m, ImageDraw.Draw(m)


def shift(img, dx, dy, fill=0):
    out = Image.new(img.mode, img.size, fill)
    out.paste(img, (round(dx * S), round(dy * S)))
    return out


def scale_l(img, f):
    return img.point(lambda v: min(255, int(v * f + 0.5)))


def emboss(layer, k=0.75, hi=0.45, lo=0.45, mask=None):
    """Light from the top-left: brightens the top-left rims and darkens the
    bottom-right rims of the layer's shapes (or of mask)."""
    a = mask if mask is not None else layer.alpha()
    top = ImageChops.subtract(a, shift(a, k, k))
    bot = ImageChops.subtract(a, shift(a, -k, -k))
    top = top.filter(ImageFilter.GaussianBlur(S * 0.3))
    bot = bot.filter(ImageFilter.GaussianBlur(S * 0.3))
    top = ImageChops.multiply(top, a)
    bot = ImageChops.multiply(bot, a)
    white = Image.new("RGBA", layer.im.size, (255, 250, 235, 0))
    white.putalpha(scale_l(top, hi))
    black = Image.new("RGBA", layer.im.size, (0, 0, 0, 0))
    black.putalpha(scale_l(bot, lo))
    keep = layer.alpha()
    im = Image.alpha_composite(Image.alpha_composite(layer.im, white), black)
    im.putalpha(keep)
    layer.im = im
    layer.d = ImageDraw.Draw(im)


def shadow_layer(layer, dx=1.0, dy=1.2, blur=1.0, op=0.6, mask=None):
    a = mask if mask is not None else layer.alpha()
    a = shift(a, dx, dy).filter(ImageFilter.GaussianBlur(blur * S))
    sh = Layer(layer.w, layer.h)
    sh.im = Image.new("RGBA", a.size, (10, 6, 2, 0))
    sh.im.putalpha(scale_l(a, op))
    sh.d = ImageDraw.Draw(sh.im)
    return sh


def glow_layer(w, h, draw_fn, color, blur, op=1.0):
    m, d = new_mask(w, h)
    draw_fn(d)
    m = m.filter(ImageFilter.GaussianBlur(blur * S))
    g = Layer(w, h)
    g.im = Image.new("RGBA", m.size, color + (0,))
    g.im.putalpha(scale_l(m, op))
    g.d = ImageDraw.Draw(g.im)
    return g


def compose(base, *layers):
    """base: RGB/RGBA final-size image; layers: Layer objects (4x)."""
    out = base.convert("RGBA")
    for lay in layers:
        out = Image.alpha_composite(out, lay.reduce())
    return out


def mix(c1, c2, t):
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(c1, c2))


def shade(c, f):
    return tuple(max(0, min(255, int(round(v * f)))) for v in c)


def blob_points(cx, cy, r, rnd, n=28, rough=0.25, harmonics=4, squash=(1.0, 1.0)):
    ph = [(rnd.uniform(0, 6.283), rnd.uniform(0.3, 1.0) * rough / (k + 1) * 2)
          for k in range(1, harmonics + 1)]
    pts = []
    for i in range(n):
        t = 6.283185 * i / n
        f = 1.0
        for k, (p, a) in enumerate(ph, start=1):
            f += a * math.sin(k * t + p)
        f = max(0.35, f)
        pts.append((cx + math.cos(t) * r * f * squash[0], cy + math.sin(t) * r * f * squash[1]))
    return pts


def tileable_noise(period, cell, seed):
    """Smooth value noise, an L image of period x period that tiles seamlessly."""
    rnd = random.Random(seed)
    n = period // cell
    small = Image.new("L", (n, n))
    small.putdata([rnd.randint(0, 255) for _ in range(n * n)])
    big = Image.new("L", (3 * n, 3 * n))
    for i in range(3):
        for j in range(3):
            big.paste(small, (i * n, j * n))
    big = big.resize((3 * period, 3 * period), Image.BICUBIC)
    return big.crop((period, period, 2 * period, 2 * period))


def radial_fill(layer, cx, cy, r, outer, inner, hx=-0.35, hy=-0.35, steps=24, sq=(1.0, 1.0)):
    """A shaded disc: colour runs from outer at the rim to inner at a highlight
    displaced toward the top-left (light direction)."""
    for i in range(steps):
        t = i / (steps - 1)
        rr = r * (1 - t * 0.92)
        ox = cx + hx * r * t
        oy = cy + hy * r * t
        layer.ell((ox - rr * sq[0], oy - rr * sq[1], ox + rr * sq[0], oy + rr * sq[1]),
                  fill=mix(outer, inner, t ** 0.8) + (255,))


# ---------------------------------------------------------------------------
# Set 0 ("Dazedadud Uvedavuzi"): colour, light from the top-left.
# ---------------------------------------------------------------------------
STONE = (116, 110, 101)
JOINT = (48, 45, 42)


def stone_texture(period, seed, base=STONE):
    n1 = tileable_noise(period, 5, seed).load()
    n2 = tileable_noise(period, 2, seed + 1).load()
    n3 = tileable_noise(period, 10 if period % 10 == 0 else 5, seed + 3).load()
    rnd = random.Random(seed + 2)
    img = Image.new("RGB", (period, period))
    px = img.load()
    for y in range(period):
        for x in range(period):
            v = (n1[x, y] - 128) * 0.09 + (n2[x, y] - 128) * 0.07 + rnd.uniform(-2.5, 2.5)
            warm = (n3[x, y] - 128) * 0.05
            if rnd.random() < 0.025:
                v -= 12
            px[x, y] = (int(base[0] + v + warm), int(base[1] + v), int(base[2] + v - warm))
    return img


_TEX = {}


def floor_texture(period):
    if period not in _TEX:
        _TEX[period] = stone_texture(period, 1000 + period)
    return _TEX[period]


def floor(w, h, slab=20):
    """Flagstones of slab x slab pixels at final resolution.  Every slab's last
    column and row is the joint (it lies on the map's grid line) and its
    first column and row catch the light, so any cell-aligned neighbours join
    without seams."""
    tex = floor_texture(slab).load()
    img = Image.new("RGB", (w, h))
    px = img.load()
    for y in range(h):
        for x in range(w):
            u, v = x % slab, y % slab
            c = tex[u, v]
            if u == slab - 1 or v == slab - 1:
                c = mix(JOINT, c, 0.15)
            elif u == 0 or v == 0:
                c = shade(c, 1.22)
            elif u == slab - 2 or v == slab - 2:
                c = shade(c, 0.84)
            elif u == 1 or v == 1:
                c = shade(c, 1.07)
            px[x, y] = c
    return img


def wood_tex(w, h, base, vertical=False, plank=0.0, seed=1, grain=0.10, seam=0.55, offset=0.0):
    """A 4x wood texture: grain along x (or along y when vertical), plank
    seams every `plank` final pixels."""
    rnd = random.Random(seed)
    W, H = w * S, h * S
    across = W if vertical else H
    img = Image.new("RGB", (W, H), base)
    d = ImageDraw.Draw(img)
    ph = rnd.uniform(0, 6.28)
    plank_tint = {}
    for i in range(across):
        fpos = i / S + offset
        k = int(fpos // plank) if plank else 0
        if k not in plank_tint:
            plank_tint[k] = rnd.uniform(-0.07, 0.07)
        f = 1 + plank_tint[k] + grain * math.sin(i * 0.9 + ph + k) * 0.5 + rnd.uniform(-grain, grain) * 0.6
        if plank and (fpos % plank) < 0.3:
            f *= seam
        c = shade(base, f)
        if vertical:
            d.line([(i, 0), (i, H)], fill=c)
        else:
            d.line([(0, i), (W, i)], fill=c)
    # a few darker grain streaks
    for _ in range((w * h) // 40 + 2):
        a = rnd.uniform(0, across)
        L = rnd.uniform(3, 10) * S
        s0 = rnd.uniform(-L, (H if vertical else W))
        c = shade(base, 0.72)
        if vertical:
            d.line([(a, s0), (a, s0 + L)], fill=c, width=1)
        else:
            d.line([(s0, a), (s0 + L, a)], fill=c, width=1)
    return img


WOOD = (142, 94, 52)
WOOD_DARK = (92, 58, 30)
WOOD_LIGHT = (186, 136, 82)
PINE = (184, 142, 86)
IRON = (64, 66, 72)
IRON_LIGHT = (150, 154, 162)
GOLD = (226, 184, 58)
RED_CLOTH = (150, 26, 30)
BONE = (226, 216, 188)


def wooden(w, h, shape_fn, base=WOOD, vertical=False, plank=0.0, seed=1, shadow=True,
           emb=(0.45, 0.5), offset=0.0):
    """A wooden object: shape_fn(draw) draws the shape on an L mask at 4x."""
    m, md = new_mask(w, h)
    shape_fn(md)
    lay = Layer(w, h)
    lay.paste_masked(wood_tex(w, h, base, vertical, plank, seed, offset=offset), m)
    emboss(lay, 0.75, emb[0], emb[1])
    layers = [lay]
    if shadow:
        layers.insert(0, shadow_layer(lay))
    return layers


def t_floor(w, h):
    return floor(w, h)


def t_bigfloor(w, h):
    return floor(w, h, 40)


def t_marking(w, h):
    lay = Layer(w, h)
    chalk = (236, 230, 210, 200)
    lay.circ(9.5, 9.5, 6.6, outline=chalk, width=1.1)
    lay.line([(6.3, 6.3), (12.7, 12.7)], chalk, 1.1)
    lay.line([(12.7, 6.3), (6.3, 12.7)], chalk, 1.1)
    lay.line([(9.5, 1.4), (9.5, 3.2)], chalk, 1.0)
    lay.line([(9.5, 15.8), (9.5, 17.6)], chalk, 1.0)
    lay.line([(1.4, 9.5), (3.2, 9.5)], chalk, 1.0)
    lay.line([(15.8, 9.5), (17.6, 9.5)], chalk, 1.0)
    return compose(floor(w, h), lay)


def t_pressureplate(w, h):
    gap = Layer(w, h)
    gap.rect((3.2, 3.2, 16.2, 16.2), fill=(34, 31, 28, 255))
    plate = Layer(w, h)
    m, md = new_mask(w, h)
    md.rectangle(sb((4, 4, 15.6, 15.6)), fill=255)
    tex = stone_texture(20, 77, (128, 120, 108)).resize((w * S, h * S), Image.BICUBIC)
    plate.paste_masked(tex, m)
    emboss(plate, 0.9, 0.55, 0.55)
    for cx, cy in ((6.2, 6.2), (13.2, 6.2), (6.2, 13.2), (13.2, 13.2)):
        plate.circ(cx, cy, 0.8, fill=(70, 64, 58, 255))
    plate.rect((7.5, 7.5, 11.5, 11.5), outline=(84, 78, 70, 255), width=0.6)
    return compose(floor(w, h), gap, plate)


def t_spikepit(w, h):
    lay = Layer(w, h)
    lay.rect((2, 2, 17.5, 17.5), fill=(58, 54, 50, 255))      # rim stones
    lay.rect((3.2, 3.2, 16.4, 16.4), fill=(12, 10, 9, 255))    # the pit
    emboss(lay, 0.8, 0.5, 0.5)
    inner = Layer(w, h)
    # lit far (bottom-right) inner walls, shadowed near ones
    inner.poly([(16.4, 3.2), (16.4, 16.4), (3.2, 16.4), (5.0, 14.6), (14.6, 14.6), (14.6, 5.0)],
               fill=(62, 56, 50, 255))
    spikes = Layer(w, h)
    for gy in range(3):
        for gx in range(3):
            cx, cy = 6.0 + gx * 3.8, 6.0 + gy * 3.8
            spikes.poly([(cx - 1.5, cy + 1.3), (cx + 1.5, cy + 1.3), (cx, cy - 1.7)], fill=(120, 120, 124, 255))
            spikes.poly([(cx, cy - 1.7), (cx + 1.5, cy + 1.3), (cx + 0.2, cy + 1.3)], fill=(70, 70, 76, 255))
            spikes.circ(cx - 0.2, cy - 1.1, 0.5, fill=(225, 225, 230, 255))
    return compose(floor(w, h), shadow_layer(lay, 0.6, 0.6, 0.6, 0.5), lay, inner, spikes)


def t_trapdoor(w, h):
    gap = Layer(w, h)
    gap.rect((2.6, 2.6, 17.0, 17.0), fill=(20, 16, 12, 255))
    layers = wooden(w, h, lambda d: d.rectangle(sb((3.4, 3.4, 16.4, 16.4)), fill=255),
                    WOOD, vertical=True, plank=3.25, seed=5, shadow=False, offset=-3.4 + 0.1)
    iron = Layer(w, h)
    for y in (5.6, 13.0):
        iron.rect((3.4, y, 16.4, y + 1.5), fill=IRON + (255,))
        for x in (4.6, 15.2):
            iron.circ(x, y + 0.75, 0.45, fill=IRON_LIGHT + (255,))
    emboss(iron, 0.5, 0.6, 0.4)
    iron.circ(9.9, 9.6, 1.8, outline=(40, 40, 44, 255), width=0.9)
    iron.ell((8.4, 8.3, 11.0, 10.6), outline=IRON_LIGHT + (255,), width=0.4)
    return compose(floor(w, h), gap, *layers, iron)


def t_irongrate(w, h):
    hole = Layer(w, h)
    hole.rect((2.4, 2.4, 17.2, 17.2), fill=(8, 7, 6, 255))
    hole.rect((4, 10, 16, 17), fill=(22, 26, 30, 255))   # a glint of water far below
    bars = Layer(w, h)
    bars.rect((2.4, 2.4, 17.2, 17.2), outline=IRON + (255,), width=1.6)
    for i in range(3):
        p = 6.2 + i * 3.7
        bars.rect((p - 0.8, 2.4, p + 0.8, 17.2), fill=IRON + (255,))
        bars.rect((2.4, p - 0.8, 17.2, p + 0.8), fill=IRON + (255,))
    emboss(bars, 0.6, 0.75, 0.55)
    for x in (3.2, 16.4):
        for y in (3.2, 16.4):
            bars.circ(x, y, 0.5, fill=(190, 190, 196, 255))
    return compose(floor(w, h), shadow_layer(bars, 0.9, 1.1, 0.6, 0.7), hole, bars)


def t_curtain(w, h):
    """A curtain seen from above: cloth hanging in deep folds from a rod across the cell."""
    rod = Layer(w, h)
    rod.line([(0, 10), (20, 10)], (120, 88, 30, 255), 0.9)
    rod.line([(0, 9.7), (20, 9.7)], (240, 210, 120, 255), 0.35)
    lay = Layer(w, h)
    n = 120
    amp, period = 2.9, 20 / 3.5
    pts = [(-1 + i * 22 / n, 10 + amp * math.sin(2 * math.pi * (-1 + i * 22 / n) / period)) for i in range(n + 1)]
    lay.line(pts, (70, 8, 12, 255), 3.0)
    for i in range(n):
        x0, y0 = pts[i]
        x1, y1 = pts[i + 1]
        ph = 2 * math.pi * x0 / period
        light = 0.8 + 0.45 * math.cos(ph + 0.9)
        lay.line([(x0, y0), (x1, y1)], shade((176, 32, 38), light) + (255,), 2.0)
    rings = Layer(w, h)
    for k in range(4):
        x = (k + 0.25) * period
        rings.circ(x, 10 - amp, 0.7, fill=(236, 200, 100, 255))
    return compose(floor(w, h), rod, shadow_layer(lay, 0.9, 1.3, 0.8, 0.7), lay, rings)


WATER_DEEP = (28, 70, 120)
WATER_LIGHT = (96, 160, 206)


def water_layer(w, h, mask_fn, seed):
    """Water inside mask_fn: a gradient from the shaded near rim to a lit centre, with ripples."""
    m, md = new_mask(w, h)
    mask_fn(md)
    tex = Layer(w, h)
    tex.im = Image.new("RGBA", (w * S, h * S), WATER_DEEP + (255,))
    tex.d = ImageDraw.Draw(tex.im)
    bb = m.getbbox()
    x0, y0, x1, y1 = [v / S for v in bb]
    cx, cy, rx, ry = (x0 + x1) / 2, (y0 + y1) / 2, (x1 - x0) / 2, (y1 - y0) / 2
    for i in range(16):
        t = i / 15
        f = 1 - t * 0.85
        tex.ell((cx + 1.0 * t - rx * f, cy + 1.0 * t - ry * f, cx + 1.0 * t + rx * f, cy + 1.0 * t + ry * f),
                fill=mix(WATER_DEEP, WATER_LIGHT, t) + (255,))
    rnd = random.Random(seed)
    for _ in range(int(rx * ry / 6) + 2):
        px, py = rnd.uniform(x0 + 1, x1 - 2), rnd.uniform(y0 + 1, y1 - 1)
        tex.arc((px - 1.6, py - 0.8, px + 1.6, py + 0.8), 200, 340, (190, 225, 245, 200), 0.35)
    lay = Layer(w, h)
    lay.paste_masked(tex.im, m)
    # shadow of the rim on the water (light from the top-left)
    sh = ImageChops.subtract(m, shift(m, 1.1, 1.1)).filter(ImageFilter.GaussianBlur(S * 0.5))
    dark = Image.new("RGBA", m.size, (5, 20, 40, 0))
    dark.putalpha(ImageChops.multiply(scale_l(sh, 0.6), m))
    lay.im = Image.alpha_composite(lay.im, dark)
    lay.d = ImageDraw.Draw(lay.im)
    return lay


def rim_layer(w, h, mask_fn, color=(168, 162, 150)):
    m, md = new_mask(w, h)
    mask_fn(md)
    lay = Layer(w, h)
    st = stone_texture(20, 33, color)
    big = Image.new("RGB", (w, h))
    for x in range(0, w, 20):
        for y in range(0, h, 20):
            big.paste(st, (x, y))
    lay.paste_masked(big.resize((w * S, h * S), Image.BICUBIC), m)
    emboss(lay, 0.8, 0.55, 0.55)
    return lay


def t_smallfountain(w, h):
    rim = rim_layer(w, h, lambda d: d.ellipse(sb((1.2, 1.2, 18.4, 18.4)), fill=255))
    wat = water_layer(w, h, lambda d: d.ellipse(sb((3.6, 3.6, 16.0, 16.0)), fill=255), 3)
    sp_ = Layer(w, h)
    for r in (3.6, 2.4):
        sp_.circ(9.8, 9.8, r, outline=(200, 230, 250, 150), width=0.45)
    sp_.circ(9.8, 9.8, 1.6, fill=(160, 154, 142, 255))
    emboss(sp_, 0.4, 0.4, 0.4)
    sp_.circ(9.6, 9.6, 0.6, fill=(235, 248, 255, 255))
    return compose(floor(w, h), shadow_layer(rim, 0.9, 1.1, 0.8, 0.6), rim, wat, sp_)


def t_bassin(w, h):
    rim = rim_layer(w, h, lambda d: d.rounded_rectangle(sb((1.2, 1.4, 38.4, 18.2)), radius=3 * S, fill=255))
    wat = water_layer(w, h, lambda d: d.rounded_rectangle(sb((3.6, 3.8, 36.0, 15.8)), radius=2 * S, fill=255), 4)
    return compose(floor(w, h), shadow_layer(rim, 0.9, 1.1, 0.8, 0.6), rim, wat)


def t_jailbars(w, h):
    lay = Layer(w, h)
    lay.rect((0, 8.4, 20, 11.0), fill=IRON + (255,))          # the cross bar
    for i in range(5):
        lay.circ(2.0 + i * 4.0, 9.7, 1.85, fill=IRON + (255,))
    emboss(lay, 0.6, 0.8, 0.5)
    for i in range(5):
        cx = 2.0 + i * 4.0
        lay.circ(cx - 0.55, 9.1, 0.6, fill=(206, 208, 216, 255))
    sh = shadow_layer(lay, 1.6, 2.0, 0.8, 0.7)
    return compose(floor(w, h), sh, lay)


def t_pillar(w, h):
    base = Layer(w, h)
    base.rect((1.4, 1.4, 18.2, 18.2), fill=(134, 128, 118, 255), r=1.0)
    emboss(base, 0.8, 0.5, 0.5)
    col = Layer(w, h)
    radial_fill(col, 9.8, 9.8, 7.2, (92, 88, 82), (214, 208, 196))
    for a in range(0, 360, 30):   # flutes
        t = math.radians(a)
        col.line([(9.8 + math.cos(t) * 5.2, 9.8 + math.sin(t) * 5.2),
                  (9.8 + math.cos(t) * 6.9, 9.8 + math.sin(t) * 6.9)], (90, 86, 80, 150), 0.35)
    return compose(floor(w, h), shadow_layer(base, 0.7, 0.9, 0.6, 0.6), base,
                   shadow_layer(col, 1.3, 1.5, 0.9, 0.7), col)


def rubble(w, h, seed, n, rmin, rmax):
    rnd = random.Random(seed)
    lay = Layer(w, h)
    dust = Layer(w, h)
    for _ in range(n * 5):
        x, y = rnd.uniform(1, w - 1), rnd.uniform(1, h - 1)
        g = rnd.randint(70, 130)
        dust.circ(x, y, rnd.uniform(0.3, 0.7), fill=(g, g - 4, g - 10, 220))
    stones = []
    for _ in range(n):
        r = rnd.uniform(rmin, rmax)
        x, y = rnd.uniform(r, w - r), rnd.uniform(r, h - r)
        stones.append((r, x, y))
    stones.sort(key=lambda s: -s[0])
    for r, x, y in stones:
        g = rnd.randint(112, 168)
        c = (g + rnd.randint(-6, 10), g, g - rnd.randint(4, 16))
        pts = blob_points(x, y, r, rnd, n=7 + rnd.randint(0, 3), rough=0.25, harmonics=2)
        one = Layer(w, h)
        one.poly(pts, fill=c + (255,))
        emboss(one, 0.7, 0.55, 0.6)
        lay.over(shadow_layer(one, 0.8, 1.0, 0.5, 0.7))
        lay.over(one)
    return dust, lay


def t_rubble1(w, h):
    return compose(floor(w, h), *rubble(w, h, 11, 14, 1.2, 3.4))


def t_rubble2(w, h):
    return compose(floor(w, h), *rubble(w, h, 23, 9, 1.6, 4.6))


def t_rubble3(w, h):
    return compose(floor(w, h), *rubble(w, h, 37, 26, 1.3, 5.4))


def wall_band(img, box, vertical):
    """Stone side walls of a staircase (at final resolution)."""
    x0, y0, x1, y1 = box
    d = ImageDraw.Draw(img)
    d.rectangle((x0, y0, x1 - 1, y1 - 1), fill=(86, 82, 76))
    if vertical:
        d.line((x0, y0, x0, y1 - 1), fill=(138, 132, 122))
        d.line((x1 - 1, y0, x1 - 1, y1 - 1), fill=(44, 41, 38))
        for y in range(y0 + 4, y1, 7):
            d.line((x0, y, x1 - 1, y), fill=(52, 49, 46))
    else:
        d.line((x0, y0, x1 - 1, y0), fill=(138, 132, 122))
        d.line((x0, y1 - 1, x1 - 1, y1 - 1), fill=(44, 41, 38))
        for x in range(x0 + 4, x1, 7):
            d.line((x, y0, x, y1 - 1), fill=(52, 49, 46))


def stairs_image(w, h, n, down, along_x=False):
    """Steps along y (or x).  down: the steps get darker and narrower away
    from the entry (y = 0); up: they get larger and brighter toward y = 0."""
    lay = Layer(w, h, (0, 0, 0, 255))
    L = w if along_x else h
    side = 3.0
    step = (L - 1) / n
    for i in range(n):
        a0 = i * step
        a1 = a0 + step
        if down:
            light = 1.0 - 0.78 * (i / (n - 1)) ** 0.9
            inset = 0.55 * i
        else:
            light = 0.35 + 0.65 * (i / (n - 1))
            inset = 0.55 * (n - 1 - i)
        top = shade((150, 143, 132), light)
        nose = shade((196, 188, 174), light)
        riser = shade((70, 66, 60), light)
        if along_x:
            lay.rect((a0, side + inset, a1, h - side - inset), fill=top + (255,))
            lay.rect((a0, side + inset, a0 + 0.9, h - side - inset), fill=nose + (255,))
            lay.rect((a1 - 0.8, side + inset, a1, h - side - inset), fill=riser + (255,))
        else:
            lay.rect((side + inset, a0, w - side - inset, a1), fill=top + (255,))
            if down:
                lay.rect((side + inset, a0, w - side - inset, a0 + 0.9), fill=nose + (255,))
                lay.rect((side + inset, a1 - 0.8, w - side - inset, a1), fill=riser + (255,))
            else:
                lay.rect((side + inset, a1 - 0.9, w - side - inset, a1), fill=nose + (255,))
                lay.rect((side + inset, a0, w - side - inset, a0 + 0.8), fill=riser + (255,))
    img = lay.reduce().convert("RGB")
    return img


def t_straightstairs(w, h):
    img = stairs_image(w, h, 8, True, along_x=True)
    img.paste(floor(w, h).crop((39, 0, 40, h)), (39, 0))
    wall_band(img, (0, 0, w, 3), False)
    wall_band(img, (0, h - 3, w, h), False)
    return img


def arrow_layer(w, h, cx, cy, size, down, color):
    lay = Layer(w, h)
    s = size
    if down:
        pts = [(cx - s, cy - s * 0.4), (cx + s, cy - s * 0.4), (cx, cy + s * 0.8)]
        stem = (cx - s * 0.35, cy - s * 1.5, cx + s * 0.35, cy - s * 0.3)
    else:
        pts = [(cx - s, cy + s * 0.4), (cx + s, cy + s * 0.4), (cx, cy - s * 0.8)]
        stem = (cx - s * 0.35, cy + s * 0.3, cx + s * 0.35, cy + s * 1.5)
    lay.poly(pts, fill=color)
    lay.rect(stem, fill=color)
    return lay


def t_stairsdown(w, h):
    img = stairs_image(w, h, 8, True)
    img = compose(img, arrow_layer(w, h, 20, 24, 4.2, True, (236, 214, 120, 190))).convert("RGB")
    wall_band(img, (0, 0, 3, h), True)
    wall_band(img, (w - 3, 0, w, h), True)
    wall_band(img, (0, h - 3, w, h), False)
    return img


def t_stairsup(w, h):
    img = stairs_image(w, h, 8, False)
    img = compose(img, arrow_layer(w, h, 20, 17, 4.2, False, (236, 214, 120, 190))).convert("RGB")
    wall_band(img, (0, 0, 3, h), True)
    wall_band(img, (w - 3, 0, w, h), True)
    wall_band(img, (0, h - 3, w, h), False)
    return img


def t_portal(w, h):
    def ring(d):
        d.ellipse(sb((3.0, 1.2, 37.0, 18.6)), fill=255)
    glow = glow_layer(w, h, ring, (150, 90, 255), 2.2, 0.9)
    frame = Layer(w, h)
    frame.ell((3.0, 1.2, 37.0, 18.6), fill=(74, 70, 80, 255))
    emboss(frame, 0.8, 0.5, 0.6)
    for i in range(10):
        t = 6.283 * i / 10
        frame.circ(20 + math.cos(t) * 15.6, 9.9 + math.sin(t) * 7.5, 0.55, fill=(180, 255, 250, 255))
    swirl = Layer(w, h)
    for i in range(18):
        t = i / 17
        swirl.ell((20 - 14.5 * (1 - t), 9.9 - 6.6 * (1 - t), 20 + 14.5 * (1 - t), 9.9 + 6.6 * (1 - t)),
                  fill=mix((40, 0, 90), (170, 230, 255), t ** 1.3) + (255,))
    for k in range(3):
        ph = k * 2.094
        pts = []
        for j in range(30):
            u = j / 29
            a = ph + u * 4.2
            pts.append((20 + math.cos(a) * 13.5 * u, 9.9 + math.sin(a) * 6.2 * u))
        swirl.line(pts, (235, 250, 255, 170), 0.55)
    swirl.circ(20, 9.9, 1.6, fill=(255, 255, 255, 255))
    return compose(floor(w, h), glow, frame, swirl)


def t_roundtable(w, h):
    stools = []
    for cx, cy in ((20, 3.4), (20, 36.6), (3.4, 20), (36.6, 20)):
        stools += wooden(w, h, lambda d, cx=cx, cy=cy: d.ellipse(sb((cx - 3.0, cy - 3.0, cx + 3.0, cy + 3.0)), fill=255),
                         WOOD_DARK, seed=int(cx * 7 + cy), plank=0)
    top = wooden(w, h, lambda d: d.ellipse(sb((5.0, 5.0, 35.0, 35.0)), fill=255), WOOD, plank=5.0, seed=9)
    rim = Layer(w, h)
    rim.ell((5.0, 5.0, 35.0, 35.0), outline=(70, 42, 20, 255), width=1.0)
    rim.ell((6.4, 6.4, 33.6, 33.6), outline=(196, 146, 92, 110), width=0.5)
    candle = Layer(w, h)
    candle.circ(20, 20, 1.8, fill=(236, 226, 196, 255))
    glow = glow_layer(w, h, lambda d: d.ellipse(sb((15, 15, 25, 25)), fill=255), (255, 210, 110), 2.0, 0.45)
    candle.circ(19.8, 19.8, 0.8, fill=(255, 236, 140, 255))
    return compose(floor(w, h), *stools, *top, rim, glow, candle)


def chair_layers(w, h, cx, cy, facing, seed, color=WOOD_DARK):
    """A small wooden chair; its back away from the table (facing = direction to the table)."""
    dx, dy = facing
    out = wooden(w, h, lambda d: d.rectangle(sb((cx - 3, cy - 3, cx + 3, cy + 3)), fill=255), color, seed=seed,
                 plank=2.0, vertical=(dx != 0))
    bx, by = cx - dx * 3.0, cy - dy * 3.0
    if dx:
        b = (bx - 0.8, cy - 3.4, bx + 0.8, cy + 3.4)
    else:
        b = (cx - 3.4, by - 0.8, cx + 3.4, by + 0.8)
    out += wooden(w, h, lambda d: d.rectangle(sb(b), fill=255), shade(color, 0.8), seed=seed + 1)
    return out


def t_squaretable(w, h):
    ch = []
    ch += chair_layers(w, h, 20, 3.6, (0, 1), 41)
    ch += chair_layers(w, h, 20, 36.4, (0, -1), 42)
    ch += chair_layers(w, h, 3.6, 20, (1, 0), 43)
    ch += chair_layers(w, h, 36.4, 20, (-1, 0), 44)
    top = wooden(w, h, lambda d: d.rectangle(sb((7, 7, 33, 33)), fill=255), WOOD, plank=4.33, seed=12,
                 offset=-7)
    edge = Layer(w, h)
    edge.rect((7, 7, 33, 33), outline=(74, 44, 22, 255), width=0.9)
    items = Layer(w, h)
    items.circ(15, 15, 2.4, fill=(190, 190, 196, 255))            # a pewter plate
    items.circ(15, 15, 1.4, fill=(150, 150, 158, 255))
    items.circ(25, 24, 1.6, fill=(120, 70, 40, 255))              # a mug
    items.circ(25, 24, 1.0, fill=(60, 30, 12, 255))
    return compose(floor(w, h), *ch, *top, edge, shadow_layer(items, 0.5, 0.6, 0.4, 0.6), items)


def t_benchtable(w, h):
    b1 = wooden(w, h, lambda d: d.rectangle(sb((3, 3.5, 37, 8.5)), fill=255), WOOD_DARK, plank=2.5, seed=21)
    b2 = wooden(w, h, lambda d: d.rectangle(sb((3, 31.5, 37, 36.5)), fill=255), WOOD_DARK, plank=2.5, seed=22)
    top = wooden(w, h, lambda d: d.rectangle(sb((1.5, 11, 38.5, 29)), fill=255), WOOD, plank=4.5, seed=23,
                 offset=-11)
    edge = Layer(w, h)
    edge.rect((1.5, 11, 38.5, 29), outline=(74, 44, 22, 255), width=0.9)
    items = Layer(w, h)
    for x in (8, 20, 32):
        items.circ(x, 15.5, 2.0, fill=(186, 186, 194, 255))
        items.circ(x, 15.5, 1.1, fill=(140, 140, 150, 255))
    for x in (14, 26):
        items.circ(x, 24.5, 1.4, fill=(116, 68, 38, 255))
        items.circ(x, 24.5, 0.8, fill=(56, 28, 10, 255))
    return compose(floor(w, h), *b1, *b2, *top, edge, shadow_layer(items, 0.5, 0.6, 0.4, 0.6), items)


def t_woodendesk(w, h):
    chair = chair_layers(w, h, 20, 33.5, (0, -1), 51, (120, 40, 34))
    desk = wooden(w, h, lambda d: d.rectangle(sb((2, 3, 38, 25)), fill=255), (120, 76, 40), plank=0, seed=31)
    edge = Layer(w, h)
    edge.rect((2, 3, 38, 25), outline=(62, 36, 16, 255), width=0.9)
    items = Layer(w, h)
    items.poly([(7, 8), (19, 7), (19.8, 19), (8, 20)], fill=(232, 222, 190, 255))      # parchment
    for i in range(5):
        y = 10 + i * 1.9
        items.line([(9, y), (17.5, y - 0.3)], (110, 96, 80, 255), 0.4)
    items.rect((23, 7, 32, 14), fill=(120, 24, 28, 255))                            # a closed book
    items.rect((23, 7, 24, 14), fill=(200, 168, 60, 255))
    items.circ(31, 19.5, 1.8, fill=(26, 26, 34, 255))                              # ink pot
    items.line([(31, 19.5), (35.5, 15.5)], (240, 240, 236, 255), 0.6)               # quill
    items.circ(6, 22, 1.3, fill=(236, 226, 196, 255))                             # candle
    glow = glow_layer(w, h, lambda d: d.ellipse(sb((2, 18, 10, 26)), fill=255), (255, 210, 110), 1.6, 0.5)
    items.circ(5.9, 21.9, 0.6, fill=(255, 232, 130, 255))
    return compose(floor(w, h), *chair, *desk, edge, shadow_layer(items, 0.5, 0.6, 0.4, 0.5), items, glow)


def crate(w, h, b, seed, base=PINE):
    x0, y0, x1, y1 = b
    out = wooden(w, h, lambda d: d.rectangle(sb(b), fill=255), base, plank=(y1 - y0) / 4, seed=seed,
                 offset=-y0)
    lay = Layer(w, h)
    dark = shade(base, 0.52) + (255,)
    lay.rect(b, outline=dark, width=1.1)
    lay.rect((x0 + 0.5, y0 + 0.5, x1 - 0.5, y1 - 0.5), outline=shade(base, 0.78) + (255,), width=0.6)
    lay.line([(x0 + 1.2, y0 + 1.2), (x1 - 1.2, y1 - 1.2)], shade(base, 0.62) + (255,), 1.2)
    lay.line([(x0 + 1.2, y0 + 0.8), (x1 - 1.6, y1 - 1.6)], shade(base, 1.2) + (255,), 0.4)
    return out + [lay]


def t_crates(w, h):
    L = []
    L += crate(w, h, (1.5, 1.5, 19.5, 19.5), 61)
    L += crate(w, h, (21, 2.5, 38.5, 20), 62, (170, 128, 76))
    L += crate(w, h, (2.5, 21.5, 17.5, 36.5), 63, (160, 120, 70))
    L += crate(w, h, (20.5, 21.5, 38, 39), 64)
    L += crate(w, h, (10, 13, 24, 27), 65, (196, 156, 100))     # one stacked on top
    return compose(floor(w, h), *L)


def t_woodenbench(w, h):
    L = wooden(w, h, lambda d: d.rectangle(sb((2, 5.5, 38, 14.5)), fill=255), WOOD, plank=3.0, seed=71,
               offset=-5.5)
    e = Layer(w, h)
    e.rect((2, 5.5, 38, 14.5), outline=(76, 46, 22, 255), width=0.8)
    for x in (4.5, 35.5):
        e.circ(x, 7.0, 0.45, fill=(40, 36, 30, 255))
        e.circ(x, 13.0, 0.45, fill=(40, 36, 30, 255))
    return compose(floor(w, h), *L, e)


def t_bed(w, h):
    frame = wooden(w, h, lambda d: d.rectangle(sb((1.2, 1.5, 38.8, 18.5)), fill=255), WOOD_DARK, seed=81)
    lay = Layer(w, h)
    lay.rect((3.0, 3.0, 37.5, 17.0), fill=(228, 222, 206, 255))                 # sheet
    lay.rect((3.0, 3.2, 10.0, 16.8), fill=(242, 238, 226, 255), r=2.0)          # pillow
    lay.rect((13.5, 2.6, 38.0, 17.4), fill=(44, 70, 138, 255))                 # blanket
    lay.rect((13.5, 2.6, 16.0, 17.4), fill=(234, 228, 212, 255))                # folded sheet
    for y in (6.5, 10, 13.5):
        lay.line([(19, y), (37, y + 0.3)], (36, 56, 112, 255), 0.5)
    emboss(lay, 0.6, 0.35, 0.45)
    posts = Layer(w, h)
    for x, y in ((1.8, 2.1), (38.2, 2.1), (1.8, 17.9), (38.2, 17.9)):
        posts.circ(x, y, 1.3, fill=(70, 44, 22, 255))
    return compose(floor(w, h), *frame, lay, posts)


def t_closet(w, h):
    body = wooden(w, h, lambda d: d.rectangle(sb((1.5, 1.5, 16.5, 38.5)), fill=255), (112, 70, 36), vertical=False,
                  plank=0, seed=91)
    lay = Layer(w, h)
    lay.rect((1.5, 1.5, 16.5, 38.5), outline=(56, 32, 14, 255), width=0.9)
    lay.rect((3.2, 3.2, 14.8, 36.8), outline=(150, 100, 58, 200), width=0.5)        # moulding
    lay.line([(16.5, 20), (18.6, 20)], (40, 24, 10, 255), 0.6)
    # door fronts along the right side with two brass knobs
    lay.rect((16.3, 2.0, 18.3, 38.0), fill=(96, 60, 30, 255))
    lay.line([(17.3, 2.0), (17.3, 38.0)], (60, 36, 16, 255), 0.3)
    lay.line([(16.3, 20), (18.3, 20)], (40, 24, 10, 255), 0.7)
    for y in (17.5, 22.5):
        lay.circ(18.7, y, 0.8, fill=GOLD + (255,))
    return compose(floor(w, h), shadow_layer(lay, 1.0, 1.2, 0.9, 0.6), *body, lay)


def t_bookstand(w, h):
    stand = wooden(w, h, lambda d: d.polygon(sp([(3, 5), (17, 5), (16, 15.5), (4, 15.5)]), fill=255), WOOD_DARK,
                   seed=101)
    book = Layer(w, h)
    book.rect((3.4, 4.0, 16.6, 14.6), fill=(110, 20, 24, 255), r=0.8)                # cover
    book.poly([(4.2, 4.6), (9.9, 5.4), (9.9, 14.0), (4.2, 13.4)], fill=(238, 230, 204, 255))
    book.poly([(10.1, 5.4), (15.8, 4.6), (15.8, 13.4), (10.1, 14.0)], fill=(226, 216, 186, 255))
    for i in range(4):
        y = 7 + i * 1.7
        book.line([(5.2, y), (9.0, y + 0.3)], (120, 104, 86, 255), 0.35)
        book.line([(11.0, y + 0.3), (14.8, y)], (120, 104, 86, 255), 0.35)
    book.line([(10, 5.4), (10, 14)], (90, 70, 50, 255), 0.4)
    book.line([(9.2, 4.0), (9.6, 17.5)], (190, 30, 40, 255), 0.5)                    # ribbon
    return compose(floor(w, h), *stand, shadow_layer(book, 0.5, 0.6, 0.4, 0.5), book)


def t_chest(w, h):
    body = wooden(w, h, lambda d: d.rectangle(sb((2.2, 4.2, 17.8, 16.4)), fill=255), (128, 78, 38), plank=3.05,
                  seed=111, offset=-4.2)
    lay = Layer(w, h)
    lay.rect((2.2, 4.2, 17.8, 16.4), outline=(40, 26, 12, 255), width=0.8)
    for x in (5.4, 14.6):
        lay.rect((x - 0.9, 4.2, x + 0.9, 16.4), fill=(70, 70, 76, 255))
        lay.line([(x - 0.6, 4.4), (x - 0.6, 16.2)], (150, 150, 158, 255), 0.35)
    lay.rect((8.6, 13.6, 11.4, 16.9), fill=GOLD + (255,))                      # lock on the front
    lay.circ(10, 15.1, 0.45, fill=(40, 30, 10, 255))
    return compose(floor(w, h), *body, lay)


def barrel_top(lay, cx, cy, r, seed):
    m, md = new_mask(lay.w, lay.h)
    md.ellipse(sb((cx - r, cy - r, cx + r, cy + r)), fill=255)
    lay.paste_masked(wood_tex(lay.w, lay.h, (150, 100, 56), vertical=True, plank=r / 2.5, seed=seed,
                              offset=-(cx - r)), m)
    lay.circ(cx, cy, r, outline=(54, 54, 58, 255), width=1.3)
    lay.circ(cx, cy, r - 1.3, outline=(110, 70, 36, 255), width=0.6)
    lay.circ(cx, cy, r - 2.8, outline=(70, 70, 76, 220), width=0.6)
    lay.circ(cx + r * 0.35, cy - r * 0.1, 0.7, fill=(60, 36, 14, 255))            # bung


def t_barrel(w, h):
    lay = Layer(w, h)
    barrel_top(lay, 9.8, 9.8, 8.2, 121)
    emboss(lay, 0.8, 0.45, 0.5)
    return compose(floor(w, h), shadow_layer(lay, 1.1, 1.3, 0.9, 0.7), lay)


def t_rackedbarrels(w, h):
    rack = Layer(w, h)
    for y in (1.2, 16.4):
        rack.rect((0.5, y, 39.5, y + 2.4), fill=WOOD_DARK + (255,))
    emboss(rack, 0.6, 0.5, 0.5)
    bar = Layer(w, h)
    for x0 in (1.6, 20.6):
        x1 = x0 + 17.8
        cx = (x0 + x1) / 2
        # lying barrel, axis along y: a cylinder lit from the left
        for i in range(18):
            t = i / 17
            xx = x0 + t * (x1 - x0)
            f = 0.55 + 0.6 * math.sin(math.pi * (0.15 + 0.7 * t)) - 0.25 * t
            bulge = 1.0 - 0.8 * abs(t - 0.5) ** 2 * 4 * 0.5
            bar.rect((xx, 3.0 - bulge * 1.4 + 1.4, xx + (x1 - x0) / 17 + 0.05, 17.0 + bulge * 1.4 - 1.4),
                     fill=shade((150, 98, 54), f) + (255,))
        for yy in (4.6, 15.4):
            bar.line([(x0 + 0.4, yy), (x1 - 0.4, yy)], (48, 48, 52, 255), 1.0)
        bar.line([(x0 + 0.5, 10), (x1 - 0.5, 10)], (48, 48, 52, 255), 0.8)
        for k in range(1, 6):
            xx = x0 + k * (x1 - x0) / 6
            bar.line([(xx, 3.2), (xx, 16.8)], (90, 56, 26, 160), 0.3)
        bar.ell((cx - 1.0, 9.2, cx + 1.0, 10.8), fill=(60, 36, 14, 255))
    return compose(floor(w, h), shadow_layer(rack, 0.6, 0.8, 0.5, 0.6), rack, shadow_layer(bar, 0.8, 1.2, 0.8, 0.6),
                   bar)


RED_UPH = (156, 24, 30)


def upholstered(w, h, parts):
    lay = Layer(w, h)
    for b, c, r in parts:
        one = Layer(w, h)
        one.rect(b, fill=c + (255,), r=r)
        emboss(one, 0.7, 0.5, 0.6)
        one.rect(b, outline=(58, 6, 10, 255), width=0.55, r=r)
        lay.over(one)
    return lay


SEAT = (204, 56, 56)
ARM = (128, 20, 26)
BACK = (92, 10, 16)


def t_redchair(w, h):
    lay = upholstered(w, h, [
        ((4.6, 5.0, 15.4, 16.8), SEAT, 1.4),
        ((2.2, 3.4, 5.6, 17.6), ARM, 1.4),
        ((14.4, 3.4, 17.8, 17.6), ARM, 1.4),
        ((2.2, 1.6, 17.8, 6.0), BACK, 1.8),
    ])
    for x in (5.5, 8.5, 11.5, 14.5):
        lay.circ(x, 3.7, 0.4, fill=(236, 196, 96, 255))
    return compose(floor(w, h), shadow_layer(lay, 1.0, 1.2, 0.9, 0.65), lay)


def t_redcouch(w, h):
    lay = upholstered(w, h, [
        ((4.6, 5.0, 20.0, 16.8), SEAT, 1.4),
        ((20.0, 5.0, 35.4, 16.8), SEAT, 1.4),
        ((1.4, 3.4, 5.0, 17.8), ARM, 1.4),
        ((35.0, 3.4, 38.6, 17.8), ARM, 1.4),
        ((1.4, 1.6, 38.6, 6.0), BACK, 1.8),
    ])
    for x in range(6, 36, 4):
        lay.circ(x, 3.7, 0.4, fill=(236, 196, 96, 255))
    return compose(floor(w, h), shadow_layer(lay, 1.0, 1.2, 0.9, 0.65), lay)


def fire_layers(w, h, cx, cy, rx, ry, strength=1.0):
    glow = glow_layer(w, h, lambda d: d.ellipse(sb((cx - rx * 2.2, cy - ry * 2.2, cx + rx * 2.2, cy + ry * 2.2)),
                                                 fill=255), (255, 140, 40), 3.0, 0.55 * strength)
    f = Layer(w, h)
    for i in range(10):
        t = i / 9
        f.ell((cx - rx * (1 - t * 0.8), cy - ry * (1 - t * 0.8) + t * 0.3, cx + rx * (1 - t * 0.8),
               cy + ry * (1 - t * 0.8) + t * 0.3), fill=mix((190, 40, 10), (255, 246, 170), t) + (255,))
    return glow, f


def t_fireplace(w, h):
    st = Layer(w, h)
    st.rect((0, 0, 40, 5.0), fill=(82, 78, 72, 255))                  # the wall it is set into
    st.poly([(3, 3.5), (37, 3.5), (35, 16.5), (5, 16.5)], fill=(150, 142, 130, 255))   # stone surround
    emboss(st, 0.8, 0.5, 0.5)
    for x in range(4, 40, 8):
        st.line([(x, 0), (x, 3.4)], (46, 42, 38, 255), 0.5)
    st.line([(0, 2.2), (40, 2.2)], (46, 42, 38, 255), 0.5)
    hearth = Layer(w, h)
    hearth.poly([(8, 4.5), (32, 4.5), (30.5, 14.5), (9.5, 14.5)], fill=(26, 20, 16, 255))
    logs = Layer(w, h)
    logs.line([(12, 12.5), (27, 9.5)], (78, 46, 20, 255), 2.0)
    logs.line([(13, 9.0), (28, 12.5)], (96, 58, 26, 255), 2.0)
    glow, fire = fire_layers(w, h, 20, 9.5, 7.0, 3.4)
    grate = Layer(w, h)
    for x in range(11, 30, 3):
        grate.line([(x, 13.2), (x, 15.0)], (60, 60, 64, 255), 0.6)
    outglow = glow_layer(w, h, lambda d: d.ellipse(sb((6, 10, 34, 26)), fill=255), (255, 150, 50), 2.5, 0.5)
    return compose(floor(w, h), outglow, shadow_layer(st, 0.8, 1.0, 0.8, 0.6), st, hearth, logs, glow, fire, grate)


def pentagram_draw(lay, color, width, cx=20, cy=20, r=16.2):
    lay.circ(cx, cy, r + 1.6, outline=color, width=width)
    lay.circ(cx, cy, r, outline=color, width=width * 0.8)
    pts = [(cx + math.sin(math.radians(a)) * r, cy - math.cos(math.radians(a)) * r) for a in range(0, 360, 72)]
    star = [pts[0], pts[2], pts[4], pts[1], pts[3], pts[0]]
    lay.line(star, color, width)
    return pts


def t_pentagram(w, h):
    lay = Layer(w, h)
    pts = pentagram_draw(lay, (150, 20, 16, 235), 1.2)
    candles = Layer(w, h)
    for x, y in pts:
        candles.circ(x, y, 1.5, fill=(40, 30, 26, 255))
        candles.circ(x - 0.2, y - 0.2, 0.9, fill=(236, 228, 200, 255))
        candles.circ(x - 0.2, y - 0.2, 0.4, fill=(255, 210, 90, 255))
    return compose(floor(w, h), lay, candles)


def t_pentagramglow(w, h):
    base = compose(floor(w, h), glow_layer(w, h, lambda d: d.ellipse(sb((2, 2, 38, 38)), fill=255),
                                            (120, 10, 0), 3.0, 0.55)).convert("RGB")
    gl = Layer(w, h)
    pentagram_draw(gl, (255, 80, 20, 255), 2.6)
    gl.im = gl.im.filter(ImageFilter.GaussianBlur(1.6 * S))
    gl.d = ImageDraw.Draw(gl.im)
    lay = Layer(w, h)
    pentagram_draw(lay, (255, 150, 50, 255), 1.2)
    core = Layer(w, h)
    pentagram_draw(core, (255, 240, 170, 255), 0.5)
    return compose(base, gl, gl, lay, core)


def coffin_pts(x0, y0, x1, y1):
    w = x1 - x0
    hgt = y1 - y0
    return [(x0 + w * 0.28, y0), (x1 - w * 0.28, y0), (x1, y0 + hgt * 0.27), (x1 - w * 0.2, y1),
            (x0 + w * 0.2, y1), (x0, y0 + hgt * 0.27)]


def t_coffin(w, h):
    pts = coffin_pts(2, 1.5, 18, 38.5)
    body = wooden(w, h, lambda d: d.polygon(sp(pts), fill=255), (110, 68, 36), vertical=True, plank=16 / 4, seed=131,
                  offset=-2)
    lay = Layer(w, h)
    lay.poly(pts, outline=(46, 26, 10, 255), width=0.9)
    lay.poly(coffin_pts(4.0, 3.8, 16.0, 36.2), outline=(160, 110, 64, 200), width=0.6)
    lay.rect((9.2, 8, 10.8, 22), fill=(210, 180, 90, 255))
    lay.rect((6.4, 11, 13.6, 12.6), fill=(210, 180, 90, 255))
    emboss(lay, 0.4, 0.3, 0.3)
    return compose(floor(w, h), *body, lay)


def t_coffin2(w, h):
    pts = coffin_pts(1.5, 1.2, 18.5, 38.8)
    sh = Layer(w, h)
    sh.poly(pts, fill=(0, 0, 0, 255))
    lay = Layer(w, h)
    lay.poly(pts, fill=(44, 38, 48, 255))                                 # black lacquer
    emboss(lay, 0.9, 0.45, 0.5)
    lay.poly(coffin_pts(3.0, 3.0, 17.0, 37.0), outline=(200, 164, 70, 255), width=0.7)   # gilt trim
    lay.poly(coffin_pts(3.9, 4.2, 16.1, 35.8), fill=(72, 24, 36, 255))
    # silver cross and skull motif
    lay.rect((9.2, 13, 10.8, 29), fill=(206, 208, 214, 255))
    lay.rect((6.2, 17, 13.8, 18.6), fill=(206, 208, 214, 255))
    lay.circ(10, 8.6, 2.2, fill=(206, 208, 214, 255))
    lay.circ(9.2, 8.4, 0.55, fill=(40, 20, 30, 255))
    lay.circ(10.8, 8.4, 0.55, fill=(40, 20, 30, 255))
    for x, y in ((4.3, 10.5), (15.7, 10.5), (5.8, 34.0), (14.2, 34.0)):
        lay.circ(x, y, 0.6, fill=GOLD + (255,))
    return compose(floor(w, h), shadow_layer(sh, 1.1, 1.3, 0.9, 0.65), lay)


def candle(lay, x, y, r=1.5):
    lay.circ(x, y, r, fill=(236, 228, 200, 255))
    lay.circ(x - 0.15, y - 0.15, r * 0.45, fill=(255, 214, 90, 255))


def t_altar(w, h):
    dais = Layer(w, h)
    dais.rect((1.5, 4.5, 38.5, 35.5), fill=(140, 134, 124, 255))
    emboss(dais, 0.9, 0.45, 0.5)
    blk = rim_layer(w, h, lambda d: d.rectangle(sb((6, 9, 34, 31)), fill=255), (184, 178, 164))
    cloth = Layer(w, h)
    cloth.rect((15, 8.2, 25, 31.8), fill=(130, 16, 24, 255))
    cloth.line([(15.6, 8.2), (15.6, 31.8)], GOLD + (255,), 0.6)
    cloth.line([(24.4, 8.2), (24.4, 31.8)], GOLD + (255,), 0.6)
    cloth.rect((18.6, 14, 21.4, 26), fill=GOLD + (255,))
    cloth.rect((16.4, 16.6, 23.6, 19.0), fill=GOLD + (255,))
    c = Layer(w, h)
    for x, y in ((9.5, 12.5), (30.5, 12.5), (9.5, 27.5), (30.5, 27.5)):
        candle(c, x, y)
    glow = glow_layer(w, h, lambda d: [d.ellipse(sb((x - 4, y - 4, x + 4, y + 4)), fill=255)
                                       for x, y in ((9.5, 12.5), (30.5, 12.5), (9.5, 27.5), (30.5, 27.5))],
                      (255, 210, 120), 1.6, 0.45)
    return compose(floor(w, h), shadow_layer(dais, 0.6, 0.8, 0.6, 0.5), dais, shadow_layer(blk, 1.2, 1.4, 1.0, 0.7),
                   blk, cloth, glow, c)


def t_altar2(w, h):
    rnd = random.Random(141)
    blk = Layer(w, h)
    blk.ell((3, 3, 37, 37), fill=(40, 36, 40, 255))
    emboss(blk, 1.0, 0.45, 0.6)
    top = Layer(w, h)
    top.ell((7, 7, 33, 33), fill=(62, 56, 62, 255))
    emboss(top, 0.7, 0.35, 0.5)
    runes = Layer(w, h)
    for i in range(8):
        a = 6.283 * i / 8 + 0.3
        x, y = 20 + math.cos(a) * 14.8, 20 + math.sin(a) * 14.8
        runes.line([(x - 0.7, y - 0.7), (x + 0.7, y + 0.7)], (200, 60, 40, 255), 0.5)
        runes.line([(x + 0.7, y - 0.7), (x - 0.2, y + 0.2)], (200, 60, 40, 255), 0.5)
    blood = Layer(w, h)
    blood.poly(blob_points(20, 21, 7.5, rnd, rough=0.3), fill=(120, 6, 8, 235))
    blood.poly(blob_points(19, 20, 4.2, rnd, rough=0.2), fill=(168, 14, 14, 240))
    for _ in range(8):
        blood.circ(20 + rnd.uniform(-12, 12), 20 + rnd.uniform(-12, 12), rnd.uniform(0.4, 0.9), fill=(140, 10, 10, 230))
    skull = Layer(w, h)
    skull_draw(skull, 20, 19, 1.0)
    c = Layer(w, h)
    for a in (225, 315, 45, 135):
        candle(c, 20 + math.cos(math.radians(a)) * 10.5, 20 + math.sin(math.radians(a)) * 10.5, 1.3)
    return compose(floor(w, h), shadow_layer(blk, 1.2, 1.4, 1.0, 0.7), blk, top, runes, blood,
                   shadow_layer(skull, 0.6, 0.7, 0.4, 0.6), skull, c)


def skull_draw(lay, cx, cy, s, color=BONE):
    lay.ell((cx - 3.0 * s, cy - 3.6 * s, cx + 3.0 * s, cy + 2.4 * s), fill=color + (255,))
    lay.rect((cx - 1.8 * s, cy + 1.2 * s, cx + 1.8 * s, cy + 3.6 * s), fill=color + (255,), r=0.6 * s)
    dark = (40, 30, 24, 255)
    lay.ell((cx - 2.3 * s, cy - 1.2 * s, cx - 0.5 * s, cy + 0.8 * s), fill=dark)
    lay.ell((cx + 0.5 * s, cy - 1.2 * s, cx + 2.3 * s, cy + 0.8 * s), fill=dark)
    lay.poly([(cx, cy + 1.0 * s), (cx - 0.5 * s, cy + 2.0 * s), (cx + 0.5 * s, cy + 2.0 * s)], fill=dark)
    for i in range(3):
        x = cx - 1.1 * s + i * 1.1 * s
        lay.line([(x, cy + 2.6 * s), (x, cy + 3.5 * s)], (120, 110, 90, 255), 0.3 * s)


def t_cauldron(w, h):
    stones = Layer(w, h)
    rnd = random.Random(151)
    for i in range(12):
        a = 6.283 * i / 12
        x, y = 20 + math.cos(a) * 16.2, 20 + math.sin(a) * 16.2
        g = rnd.randint(110, 150)
        one = Layer(w, h)
        one.poly(blob_points(x, y, 2.6, rnd, n=8, rough=0.2, harmonics=2), fill=(g, g - 4, g - 10, 255))
        emboss(one, 0.6, 0.5, 0.6)
        stones.over(one)
    embers = Layer(w, h)
    embers.circ(20, 20, 14.5, fill=(40, 24, 16, 255))
    for _ in range(40):
        a = rnd.uniform(0, 6.283)
        r = rnd.uniform(10.5, 14)
        embers.circ(20 + math.cos(a) * r, 20 + math.sin(a) * r, rnd.uniform(0.5, 1.2),
                    fill=mix((200, 50, 10), (255, 210, 80), rnd.random()) + (255,))
    fireglow = glow_layer(w, h, lambda d: d.ellipse(sb((2, 2, 38, 38)), fill=255), (255, 120, 30), 2.5, 0.5)
    pot = Layer(w, h)
    radial_fill(pot, 20, 20, 12.0, (20, 20, 24), (120, 122, 130), steps=20)
    pot.circ(20, 20, 12.0, outline=(16, 16, 18, 255), width=0.8)
    pot.circ(20, 20, 10.2, fill=(18, 18, 20, 255))
    brew = Layer(w, h)
    radial_fill(brew, 20, 20, 9.2, (40, 110, 20), (150, 240, 80), hx=0.1, hy=0.1, steps=14)
    for _ in range(9):
        a = rnd.uniform(0, 6.283)
        r = rnd.uniform(0, 6.5)
        x, y, br = 20 + math.cos(a) * r, 20 + math.sin(a) * r, rnd.uniform(0.7, 1.5)
        brew.circ(x, y, br, outline=(210, 255, 160, 255), width=0.4)
    steam = glow_layer(w, h, lambda d: d.ellipse(sb((13, 13, 27, 27)), fill=255), (190, 255, 150), 2.0, 0.35)
    for x, y in ((7.8, 20), (32.2, 20)):      # handles
        pot.circ(x, y, 1.4, outline=(30, 30, 34, 255), width=0.7)
    return compose(floor(w, h), fireglow, embers, stones, shadow_layer(pot, 1.0, 1.2, 0.8, 0.6), pot, brew, steam)


def bone(lay, p0, p1, width, color=BONE):
    lay.line([p0, p1], color + (255,), width)
    for p in (p0, p1):
        lay.circ(p[0], p[1], width * 0.85, fill=color + (255,))


def skeleton_layer(w, h, bloody=False):
    lay = Layer(w, h)
    bw = 1.2
    # spine
    for i in range(7):
        y = 12.2 + i * 1.7
        lay.ell((19.0, y, 21.0, y + 1.3), fill=BONE + (255,))
    # ribs
    for i in range(4):
        y = 13.0 + i * 1.9
        lay.arc((13.5 + i * 0.4, y - 1.6, 26.5 - i * 0.4, y + 5.0), 185, 355, BONE + (255,), 0.9)
        lay.arc((13.5 + i * 0.4, y - 0.4, 26.5 - i * 0.4, y + 5.8), 200, 340, BONE + (255,), 0.5)
    # pelvis
    lay.ell((16.0, 24.2, 24.0, 28.4), fill=BONE + (255,))
    lay.ell((18.4, 25.4, 21.6, 27.6), fill=(60, 50, 40, 255))
    # arms (one flung out)
    bone(lay, (14.5, 13.0), (9.0, 18.8), bw)
    bone(lay, (9.0, 18.8), (7.4, 25.4), bw * 0.9)
    bone(lay, (25.5, 13.0), (31.0, 9.0), bw)
    bone(lay, (31.0, 9.0), (35.6, 5.0), bw * 0.9)
    for k in range(3):
        lay.line([(7.4, 25.4), (6.0 + k * 1.2, 27.6)], BONE + (255,), 0.5)
        lay.line([(35.6, 5.0), (36.4 + k * 0.5, 2.6 + k * 0.6)], BONE + (255,), 0.5)
    # legs
    bone(lay, (17.4, 27.6), (15.0, 33.4), bw * 1.1)
    bone(lay, (15.0, 33.4), (13.4, 38.2), bw)
    bone(lay, (22.6, 27.6), (26.0, 32.6), bw * 1.1)
    bone(lay, (26.0, 32.6), (29.6, 37.0), bw)
    skull_draw(lay, 20.2, 7.8, 1.0)
    lay.ell((13.4, 11.6, 26.6, 14.0), fill=BONE + (255,))   # shoulders
    emboss(lay, 0.35, 0.3, 0.55)
    return lay


def stain(w, h, seed, n, rmin, rmax, color, alpha, spread=6.0, center=(10, 10), drops=6, hl=None):
    rnd = random.Random(seed)
    lay = Layer(w, h)
    cx, cy = center
    for i in range(n):
        r = rnd.uniform(rmin, rmax)
        x = cx + rnd.uniform(-spread, spread) * (0.3 if i == 0 else 1)
        y = cy + rnd.uniform(-spread, spread) * (0.3 if i == 0 else 1)
        lay.poly(blob_points(x, y, r, rnd, rough=0.35, harmonics=5), fill=color + (255,))
    for _ in range(drops):
        a = rnd.uniform(0, 6.283)
        r = rnd.uniform(spread * 0.9, spread * 1.5)
        lay.circ(cx + math.cos(a) * r, cy + math.sin(a) * r, rnd.uniform(0.35, 0.9), fill=color + (255,))
    a = scale_l(lay.alpha(), alpha)
    lay.im.putalpha(a)
    if hl:
        emboss(lay, 0.5, hl[0], hl[1])
    return lay


def t_skeleton(w, h):
    sk = skeleton_layer(w, h)
    return compose(floor(w, h), shadow_layer(sk, 0.6, 0.8, 0.5, 0.6), sk)


def t_bloodyskeleton(w, h):
    pool = stain(w, h, 161, 6, 5, 8.5, (128, 6, 8), 0.9, 6.0, (21, 22), 12, hl=(0.35, 0.3))
    sk = skeleton_layer(w, h)
    sp_ = stain(w, h, 162, 5, 1.0, 2.4, (160, 14, 14), 0.85, 9.0, (20, 16), 6)
    return compose(floor(w, h), pool, shadow_layer(sk, 0.6, 0.8, 0.5, 0.6), sk, sp_)


def t_bloodstain(seed):
    def f(w, h):
        return compose(floor(w, h), stain(w, h, seed, 5, 2.0, 4.4, (86, 20, 14), 0.78, 3.6, (9.5, 9.5), 5))
    return f


def t_blood(seed, big):
    def f(w, h):
        lay = stain(w, h, seed, 4 if big else 3, 2.6 if big else 1.6, 5.0 if big else 3.6, (170, 8, 10), 0.95,
                    3.2, (9.5, 9.5), 9, hl=(0.6, 0.35))
        return compose(floor(w, h), lay)
    return f


def t_slime(seed, n, spread):
    def f(w, h):
        lay = stain(w, h, seed, n, 2.0, 4.6, (58, 176, 38), 0.9, spread, (9.5, 9.5), 4, hl=(0.75, 0.5))
        rnd = random.Random(seed + 7)
        b = Layer(w, h)
        for _ in range(5):
            x, y = 9.5 + rnd.uniform(-spread, spread), 9.5 + rnd.uniform(-spread, spread)
            b.circ(x, y, rnd.uniform(0.6, 1.1), outline=(200, 255, 150, 200), width=0.35)
        return compose(floor(w, h), shadow_layer(lay, 0.5, 0.6, 0.5, 0.45), lay, b)
    return f


def t_treasure(w, h):
    rnd = random.Random(171)
    lay = Layer(w, h)
    coins = []
    for _ in range(70):
        a = rnd.uniform(0, 6.283)
        r = min(6.8, abs(rnd.gauss(0, 2.9)))
        coins.append((9.8 + math.cos(a) * r, 10.0 + math.sin(a) * r * 0.9, r))
    coins.sort(key=lambda c: -c[2])
    for x, y, r in coins:
        light = 1.08 - r * 0.06
        lay.circ(x, y, 1.55, fill=shade((110, 76, 10), light) + (255,))
        lay.circ(x - 0.2, y - 0.2, 1.15, fill=shade(GOLD, light) + (255,))
        lay.circ(x - 0.55, y - 0.55, 0.35, fill=(255, 250, 210, 255))
    for (x, y, c) in ((7.6, 8.4, (220, 30, 40)), (12.2, 11.4, (40, 90, 230)), (9.2, 12.6, (30, 190, 80))):
        lay.poly([(x, y - 1.4), (x + 1.3, y), (x, y + 1.4), (x - 1.3, y)], fill=c + (255,), outline=(30, 20, 10, 255))
        lay.circ(x - 0.3, y - 0.45, 0.35, fill=(255, 255, 255, 255))
    return compose(floor(w, h), shadow_layer(lay, 0.8, 1.0, 0.8, 0.7), lay)


SET0_DRAW = {
    "pbfloor": t_floor, "pbmarking": t_marking, "pbpressureplate": t_pressureplate, "pbspikepit": t_spikepit,
    "pbtrapdoor": t_trapdoor, "pbirongrate": t_irongrate, "pb4040": t_bigfloor, "pbcurtain": t_curtain,
    "pbsmallfountain": t_smallfountain, "pbbassin": t_bassin, "pbjailbars": t_jailbars, "pbpillar": t_pillar,
    "pbrubble1": t_rubble1, "pbstraightstairs": t_straightstairs, "pbportal": t_portal, "pbrubble2": t_rubble2,
    "pbstairsdown": t_stairsdown, "pbstairsup": t_stairsup, "pbrubble3": t_rubble3,
    "pbroundtable": t_roundtable, "pbsquaretable": t_squaretable, "pbbenchtable": t_benchtable,
    "pbwoodendesk": t_woodendesk, "pbcrates": t_crates, "pbwoodenbench": t_woodenbench, "pbbed": t_bed,
    "pbcloset": t_closet, "pbbookstand": t_bookstand, "pbchest": t_chest, "pbbarrel": t_barrel,
    "pbrackedbarrels": t_rackedbarrels, "pbredchair": t_redchair, "pbredcouch": t_redcouch,
    "pbfireplace": t_fireplace,
    "pbpentagram": t_pentagram, "pbpentagramglow": t_pentagramglow, "pbcoffin": t_coffin, "pbcoffin2": t_coffin2,
    "pbaltar": t_altar, "pbaltar2": t_altar2, "pbcauldron": t_cauldron, "pbskeleton": t_skeleton,
    "pbbloodyskeleton": t_bloodyskeleton,
    "pbbloodstain1": t_bloodstain(181), "pbbloodstain2": t_bloodstain(182), "pbbloodstain3": t_bloodstain(183),
    "pbblood1": t_blood(191, False), "pbblood2": t_blood(192, True), "pbblood3": t_blood(193, True),
    "pbgreenslime1": t_slime(201, 3, 2.5), "pbgreenslime2": t_slime(202, 5, 4.0), "pbgreenslime3": t_slime(203, 8, 5.5),
    "pbtreasure": t_treasure,
}


# ---------------------------------------------------------------------------
# Set 1 ("TSR Original"): classic black-and-white dungeon map symbols on
# white.  Drawn 4x, reduced, stored as grey levels.  The last column and row
# (never stamped) carry the map's grid grey.
# ---------------------------------------------------------------------------
K = (0, 0, 0, 255)
WH = (255, 255, 255, 255)


def G(v):
    return (v, v, v, 255)


def dashed_rect(lay, b, width, dash=2.0, gap=1.5, color=K):
    x0, y0, x1, y1 = b
    for (ax, ay, bx, by) in ((x0, y0, x1, y0), (x1, y0, x1, y1), (x1, y1, x0, y1), (x0, y1, x0, y0)):
        L = math.hypot(bx - ax, by - ay)
        t = 0.0
        while t < L:
            t1 = min(L, t + dash)
            lay.line([(ax + (bx - ax) * t / L, ay + (by - ay) * t / L), (ax + (bx - ax) * t1 / L, ay + (by - ay) * t1 / L)],
                     color, width)
            t += dash + gap


def dashed_line(lay, p0, p1, width, dash=2.0, gap=1.5, color=K):
    L = math.hypot(p1[0] - p0[0], p1[1] - p0[1])
    t = 0.0
    while t < L:
        t1 = min(L, t + dash)
        lay.line([(p0[0] + (p1[0] - p0[0]) * t / L, p0[1] + (p1[1] - p0[1]) * t / L),
                  (p0[0] + (p1[0] - p0[0]) * t1 / L, p0[1] + (p1[1] - p0[1]) * t1 / L)], color, width)
        t += dash + gap


def letter_s(lay, cx, cy, hgt, width, color=K):
    """An S drawn as two arcs (PIL angles run clockwise from 3 o'clock)."""
    r = hgt / 4
    lay.arc((cx - r * 1.15, cy - 2 * r, cx + r * 1.15, cy), 90, 330, color, width)
    lay.arc((cx - r * 1.15, cy, cx + r * 1.15, cy + 2 * r), -90, 150, color, width)


def s_elevationsquare(L):
    L.rect((1.5, 1.5, 17.5, 17.5), fill=G(222))
    L.rect((5.5, 5.5, 13.5, 13.5), fill=WH)
    L.poly([(13.5, 5.5), (17.5, 1.5), (17.5, 17.5), (13.5, 13.5)], fill=G(170))
    L.poly([(5.5, 13.5), (13.5, 13.5), (17.5, 17.5), (1.5, 17.5)], fill=G(150))
    for a, b in (((1.5, 1.5), (5.5, 5.5)), ((17.5, 1.5), (13.5, 5.5)), ((1.5, 17.5), (5.5, 13.5)),
                 ((17.5, 17.5), (13.5, 13.5))):
        L.line([a, b], K, 0.9)
    L.rect((1.5, 1.5, 17.5, 17.5), outline=K, width=1.0)
    L.rect((5.5, 5.5, 13.5, 13.5), outline=K, width=1.0)


def s_elevationround(L):
    L.circ(9.5, 9.5, 8.2, fill=G(200), outline=K, width=1.0)
    L.circ(9.5, 9.5, 4.4, fill=WH, outline=K, width=1.0)
    for a in range(0, 360, 45):
        t = math.radians(a)
        L.line([(9.5 + math.cos(t) * 4.4, 9.5 + math.sin(t) * 4.4), (9.5 + math.cos(t) * 7.9, 9.5 + math.sin(t) * 7.9)],
               K, 0.7)


def s_pillar(L):
    L.circ(9.5, 9.5, 5.6, fill=K)


def s_pittrapopen(L):
    L.rect((2.5, 2.5, 16.5, 16.5), fill=G(60))
    L.poly([(2.5, 2.5), (16.5, 2.5), (9.5, 9.5)], fill=K)
    L.poly([(2.5, 16.5), (16.5, 16.5), (9.5, 9.5)], fill=G(110))
    L.line([(2.5, 2.5), (16.5, 16.5)], WH, 0.8)
    L.line([(16.5, 2.5), (2.5, 16.5)], WH, 0.8)
    L.rect((2.5, 2.5, 16.5, 16.5), outline=K, width=1.2)


def s_pittrapclosed(L):
    L.rect((2.5, 2.5, 16.5, 16.5), fill=G(235))
    dashed_line(L, (3, 3), (16, 16), 0.9, 1.6, 1.2)
    dashed_line(L, (16, 3), (3, 16), 0.9, 1.6, 1.2)
    L.rect((2.5, 2.5, 16.5, 16.5), outline=K, width=1.0)


def s_trap(L):
    dashed_rect(L, (3, 3, 16, 16), 1.0, 1.8, 1.4)
    L.rect((5.5, 5.2, 13.5, 7.0), fill=K)
    L.rect((8.6, 5.2, 10.4, 14.0), fill=K)


def s_roundstaircase(L):
    cx = cy = 19.5
    R, r = 18.0, 3.2
    n = 16
    for i in range(n):
        a0 = -90 + i * 360 / n
        a1 = a0 + 360 / n
        v = int(255 - 170 * i / (n - 1))
        pts = [(cx + math.cos(math.radians(a0)) * r, cy + math.sin(math.radians(a0)) * r)]
        for k in range(5):
            a = math.radians(a0 + (a1 - a0) * k / 4)
            pts.append((cx + math.cos(a) * R, cy + math.sin(a) * R))
        pts.append((cx + math.cos(math.radians(a1)) * r, cy + math.sin(math.radians(a1)) * r))
        L.poly(pts, fill=G(v))
        a = math.radians(a0)
        L.line([(cx + math.cos(a) * r, cy + math.sin(a) * r), (cx + math.cos(a) * R, cy + math.sin(a) * R)], K, 0.7)
    L.circ(cx, cy, R, outline=K, width=1.2)
    L.circ(cx, cy, r, fill=K)


def s_staircase(L):
    L.rect((1.5, 2.5, 37.5, 16.5), fill=WH)
    for i in range(10):
        x = 1.5 + i * 4
        v = int(255 - 140 * i / 9)
        L.rect((x, 2.5, x + 4, 16.5), fill=G(v))
        L.line([(x, 2.5), (x, 16.5)], K, 0.8)
    L.rect((1.5, 2.5, 37.5, 16.5), outline=K, width=1.1)
    L.line([(4, 9.5), (31, 9.5)], K, 0.9)
    L.poly([(34.5, 9.5), (30.5, 7.0), (30.5, 12.0)], fill=K)


def s_ladder(L):
    L.rect((5.5, 1.0, 7.0, 18.0), fill=K)
    L.rect((12.0, 1.0, 13.5, 18.0), fill=K)
    for y in (3.0, 6.5, 10.0, 13.5, 17.0):
        L.rect((5.5, y - 0.5, 13.5, y + 0.6), fill=K)


def s_statue(L):
    L.rect((2.5, 2.5, 16.5, 16.5), fill=G(225), outline=K, width=1.0)
    pts = []
    for i in range(10):
        r = 6.6 if i % 2 == 0 else 2.7
        a = math.radians(-90 + i * 36)
        pts.append((9.5 + math.cos(a) * r, 10.0 + math.sin(a) * r))
    L.poly(pts, fill=K)


def s_floorhatch(L):
    L.rect((3.5, 3.5, 15.5, 15.5), fill=WH, outline=K, width=1.0)
    L.line([(3.5, 3.5), (15.5, 15.5)], K, 0.8)
    L.rect((5.5, 2.5, 7.5, 4.5), fill=K)
    L.rect((11.5, 2.5, 13.5, 4.5), fill=K)
    L.circ(9.5, 13.5, 1.4, outline=K, width=0.7)


def s_ceilinghatch(L):
    dashed_rect(L, (3.5, 3.5, 15.5, 15.5), 1.0, 1.8, 1.3)
    dashed_line(L, (4, 4), (15, 15), 0.8, 1.6, 1.2)


def s_secrethatch(L):
    L.rect((3.5, 3.5, 15.5, 15.5), fill=WH, outline=K, width=1.0)
    letter_s(L, 9.5, 9.5, 8.6, 1.3)


def s_fountain(L):
    L.circ(9.5, 9.5, 8.2, fill=G(215), outline=K, width=1.1)
    L.circ(9.5, 9.5, 6.0, fill=WH, outline=K, width=0.8)
    for r in (4.2,):
        L.circ(9.5, 9.5, r, outline=G(120), width=0.6)
    L.circ(9.5, 9.5, 1.6, fill=K)
    for a in range(0, 360, 60):
        t = math.radians(a + 30)
        L.line([(9.5 + math.cos(t) * 2.3, 9.5 + math.sin(t) * 2.3), (9.5 + math.cos(t) * 3.3, 9.5 + math.sin(t) * 3.3)],
               K, 0.6)


def wavy(L, x0, x1, y, amp, color, width, period=4.0):
    pts = []
    n = int((x1 - x0) * 2) + 1
    for i in range(n + 1):
        x = x0 + (x1 - x0) * i / n
        pts.append((x, y + amp * math.sin((x - x0) / period * 6.283)))
    L.line(pts, color, width)


def s_pool(L):
    rnd = random.Random(213)
    pts = blob_points(19.5, 19.5, 16.0, rnd, n=48, rough=0.16, harmonics=5)
    m, md = new_mask(L.w, L.h)
    md.polygon(sp(pts), fill=255)
    waves = Layer(L.w, L.h, G(236))
    for i, y in enumerate(range(7, 36, 5)):
        wavy(waves, 2 + (i % 2) * 2, 37, y + 0.5, 0.8, G(96), 0.6, 5.0)
    L.paste_masked(waves.im, m)
    L.line(pts + [pts[0]], K, 1.4)


def s_altar(L):
    L.rect((4.5, 3.5, 34.5, 15.5), fill=G(205), outline=K, width=1.1)
    L.rect((7.5, 6.0, 31.5, 13.0), outline=K, width=0.7)
    L.line([(19.5, 6.0), (19.5, 13.0)], K, 0.7)
    for x in (2.2, 36.8):
        L.circ(x, 9.5, 1.3, fill=K)


def s_bassin(L):
    L.rect((1.5, 2.5, 37.5, 16.5), fill=WH, outline=K, width=1.1, r=3.0)
    L.rect((4.0, 5.0, 35.0, 14.0), fill=G(205), outline=K, width=0.8, r=1.8)
    for y in (7.5, 11.5):
        wavy(L, 5.5, 33.5, y, 0.6, G(80), 0.55)


def s_debris(L):
    rnd = random.Random(221)
    for _ in range(34):
        x, y = rnd.uniform(2, 37), rnd.uniform(2, 17)
        r = rnd.uniform(0.5, 2.0)
        v = rnd.choice((0, 0, 0, 90, 150))
        L.poly(blob_points(x, y, r, rnd, n=6, rough=0.3, harmonics=2), fill=G(v))


def s_bed(L):
    L.rect((2.5, 3.5, 36.5, 15.5), fill=WH, outline=K, width=1.1)
    L.rect((4.5, 5.5, 10.5, 13.5), fill=WH, outline=K, width=0.8, r=1.4)
    L.rect((14.5, 3.5, 36.5, 15.5), fill=G(190))
    L.line([(14.5, 3.5), (14.5, 15.5)], K, 0.9)
    L.line([(16.5, 3.5), (16.5, 15.5)], K, 0.6)
    L.rect((2.5, 3.5, 36.5, 15.5), outline=K, width=1.1)


def s_crevasse(L):
    rnd = random.Random(233)
    top, bot = [], []
    n = 30
    mid = 9.5
    for i in range(n + 1):
        x = -0.5 + 60 * i / n
        mid += rnd.uniform(-1.3, 1.3)
        mid = min(12.0, max(7.0, mid))
        wdt = (0.9 + rnd.uniform(0.4, 2.6)) if 0 < i < n else 1.4
        top.append((x, mid - wdt * rnd.uniform(0.6, 1.0)))
        bot.append((x, mid + wdt * rnd.uniform(0.6, 1.0)))
    L.poly(top + bot[::-1], fill=K)
    for (x, y) in top[1:-1:2]:
        L.line([(x, y - 0.3), (x - 0.5, y - 2.2 - rnd.uniform(0, 1.2))], K, 0.7)
    for (x, y) in bot[2:-1:2]:
        L.line([(x, y + 0.3), (x + 0.5, y + 2.2 + rnd.uniform(0, 1.2))], K, 0.7)


def s_chest(L):
    L.rect((3.5, 5.5, 15.5, 14.5), fill=G(225), outline=K, width=1.0)
    L.line([(3.5, 8.5), (15.5, 8.5)], K, 0.8)
    L.rect((8.3, 12.0, 10.7, 14.5), fill=K)


def s_table(L):
    L.rect((3.5, 4.5, 15.5, 14.5), fill=G(205), outline=K, width=1.0)
    L.rect((5.5, 6.5, 13.5, 12.5), outline=G(120), width=0.5)


def s_fireplace(L):
    L.rect((0, 0, 19, 3.5), fill=K)                            # the wall
    L.poly([(2.5, 3.5), (16.5, 3.5), (14.0, 12.5), (5.0, 12.5)], fill=G(200), outline=K, width=1.0)
    L.poly([(5.5, 3.5), (13.5, 3.5), (12.0, 10.0), (7.0, 10.0)], fill=WH, outline=K, width=0.8)
    for x in (7.8, 9.5, 11.2):
        L.poly([(x - 1.0, 9.6), (x + 1.0, 9.6), (x + 0.1, 5.0)], fill=K)


SET1_DRAW = {
    "ptelevationsquare": s_elevationsquare, "ptelevationround": s_elevationround, "ptpillar": s_pillar,
    "ptpittrapopen": s_pittrapopen, "ptpittrapclosed": s_pittrapclosed, "pttrap": s_trap,
    "ptroundstaircase": s_roundstaircase, "ptstaircase": s_staircase, "ptladder": s_ladder, "ptstatue": s_statue,
    "ptfloorhatch": s_floorhatch, "ptceilinghatch": s_ceilinghatch, "ptsecrethatch": s_secrethatch,
    "ptfountain": s_fountain, "ptpool": s_pool, "ptaltar": s_altar, "ptbassin": s_bassin, "ptdebris": s_debris,
    "ptbed": s_bed, "ptcrevasse": s_crevasse, "ptchest": s_chest, "pttable": s_table, "ptfireplace": s_fireplace,
}


def set1_tile(box, w, h):
    lay = Layer(w, h, WH)
    SET1_DRAW[box](lay)
    img = lay.reduce().convert("L")
    d = ImageDraw.Draw(img)
    d.line((w - 1, 0, w - 1, h - 1), fill=GRID_GREY)
    d.line((0, h - 1, w - 1, h - 1), fill=GRID_GREY)
    return img


# ---------------------------------------------------------------------------
# Wall, door and secret-door pieces, drawn pixel by pixel.
# Vertical pieces are made first; horizontal ones are their transposes.
# Walls repeat every 20 map pixels along their length, so the two pixels by
# which the walls of neighbouring rows overlap are identical.
# ---------------------------------------------------------------------------
S_MARK = [".XXX", "X...", "X...", ".XX.", "...X", "...X", "XXX."]
S_MARK_UPRIGHT = [".XXX", "X...", ".XX.", "...X", "...X", "XXX."]


def _wall_pixel(col, mapy):
    """Stone wall colour at column col (0..3 across) and map position mapy."""
    v = mapy % 20
    rnd = random.Random(v * 7 + col * 131 + 5)
    body = [(118, 112, 104), (70, 66, 61), (56, 53, 49), (26, 24, 22)][col]
    if v in (4, 14) or (v == 9 and col in (0, 1)) or (v == 19 and col in (2, 3)):
        body = shade(body, 0.6) if col else shade(body, 0.8)
    elif v in (5, 15):
        body = shade(body, 1.1)
    j = rnd.randint(-6, 6)
    return tuple(max(0, min(255, c + j)) for c in body)


def piece_vertical(kind, tset, h):
    w = {"wall": 4, "door": 6, "secret": 6}[kind]
    img = Image.new("RGB", (w, h))
    px = img.load()
    if kind == "wall":
        for y in range(h):
            for x in range(w):
                # row 0 of a vertical wall lies on map row 20m - 1
                px[x, y] = (0, 0, 0) if tset == 1 else _wall_pixel(x, y - 1)
        return img
    if tset == 1:
        for y in range(h):
            for x in range(w):
                edge = x in (0, w - 1) or y in (0, h - 1)
                px[x, y] = (0, 0, 0) if edge else (255, 255, 255)
        if kind == "secret":
            for r, row in enumerate(S_MARK):
                for c, ch in enumerate(row):
                    if ch == "X":
                        px[1 + c, 4 + r] = (0, 0, 0)
        return img
    if kind == "door":
        for y in range(h):
            for x in range(w):
                if x in (0, w - 1) or y in (0, h - 1):
                    c = (54, 32, 14)
                else:
                    plank = [(176, 120, 64), (146, 96, 50), (170, 114, 60), (132, 86, 44)][x - 1]
                    c = shade(plank, 1 + 0.05 * math.sin(y * 1.7 + x))
                px[x, y] = c
        for y in (3, h - 4):                        # iron hinges
            for x in range(1, w - 1):
                px[x, y] = (70, 70, 76) if x > 1 else (130, 132, 140)
        px[w - 2, h // 2] = (236, 196, 70)           # ring handle
        px[w - 2, h // 2 - 1] = (150, 110, 30)
        return img
    # set 0 secret door: a slab of the wall's stone with a hairline gap and a chalked S
    for y in range(h):
        for x in range(w):
            col = min(3, max(0, x - 1))
            c = _wall_pixel(col, y + 2)
            if x in (0, w - 1) or y in (0, h - 1):
                c = (40, 37, 34)
            px[x, y] = c
    for r, row in enumerate(S_MARK):
        for c, ch in enumerate(row):
            if ch == "X":
                px[1 + c, 4 + r] = (228, 212, 150)
    return img


def piece(name):
    tset = 0 if name.startswith("pb") else 1
    kind = "wall" if "wall" in name else ("door" if "door" in name else "secret")
    length = 22 if kind == "wall" else 16
    v = piece_vertical(kind, tset, length)
    if name.endswith("vertical"):
        return v
    hz = v.transpose(Image.TRANSPOSE)
    if kind == "secret":    # an upright S (4 x 6) across the whole thickness of the piece
        px = hz.load()
        ink = (0, 0, 0) if tset == 1 else (228, 212, 150)
        for x in range(5, 11):
            for y in range(6):
                if tset == 1:
                    px[x, y] = (255, 255, 255)
                else:
                    px[x, y] = _wall_pixel(min(3, max(0, y - 1)), x + 2) if 0 < y < 5 else (40, 37, 34)
        for r, row in enumerate(S_MARK_UPRIGHT):
            for c, ch in enumerate(row):
                if ch == "X":
                    px[6 + c, r] = ink
    return hz


# ---------------------------------------------------------------------------
# Small pictures for buttons
# ---------------------------------------------------------------------------
def button_layer(w, h):
    return Layer(w, h, BUTTON_FACE + (255,))


def mini_grid(lay, x0, y0, n, cell):
    lay.rect((x0, y0, x0 + n * cell + 1, y0 + n * cell + 1), fill=(255, 255, 255, 255), outline=(96, 96, 96, 255),
             width=1)
    for i in range(1, n):
        p = x0 + 0.5 + i * cell
        lay.line([(p, y0 + 1), (p, y0 + n * cell)], (170, 170, 170, 255), 0.5)
        p = y0 + 0.5 + i * cell
        lay.line([(x0 + 1, p), (x0 + n * cell, p)], (170, 170, 170, 255), 0.5)


def ui_tilemode():
    lay = button_layer(32, 32)
    mini_grid(lay, 2, 2, 3, 9)
    img = lay.reduce().convert("RGB")
    fl = tile_image("pbfloor").resize((9, 9), Image.LANCZOS)
    ch = tile_image("pbchest").resize((9, 9), Image.LANCZOS)
    for (i, j) in ((0, 1), (1, 1), (0, 2)):
        img.paste(fl, (3 + 9 * i, 3 + 9 * j))
    img.paste(ch, (3 + 9 * 1, 3))
    img = compose(img, cursor_layer(32, 32, 18.5, 14.5)).convert("RGB")
    return img


def cursor_layer(w, h, x, y):
    lay = Layer(w, h)
    pts = [(x, y), (x, y + 11), (x + 2.6, y + 8.5), (x + 4.6, y + 12.6), (x + 6.2, y + 11.8), (x + 4.4, y + 7.8),
           (x + 7.8, y + 7.8)]
    lay.poly(pts, fill=(255, 255, 255, 255), outline=(0, 0, 0, 255), width=0.9)
    return lay


def ui_wallmode():
    lay = button_layer(32, 32)
    mini_grid(lay, 2, 2, 3, 9)
    st = (120, 114, 104, 255)
    dk = (50, 46, 42, 255)
    lay.rect((9.5, 3.5, 13.5, 22.5), fill=st, outline=dk, width=0.8)
    lay.rect((9.5, 18.5, 29.5, 22.5), fill=st, outline=dk, width=0.8)
    lay.rect((10.3, 19.3, 12.7, 21.7), fill=st)
    for y in (8, 14):
        lay.line([(10, y), (13, y)], (60, 56, 50, 255), 0.6)
    for x in (17, 24):
        lay.line([(x, 19), (x, 22)], (60, 56, 50, 255), 0.6)
    lay.line([(10.2, 4), (10.2, 19)], (178, 172, 160, 255), 0.6)
    lay.line([(13.5, 19.2), (29, 19.2)], (178, 172, 160, 255), 0.6)
    return lay.reduce().convert("RGB")


def ui_doormode():
    lay = button_layer(32, 32)
    mini_grid(lay, 2, 2, 3, 9)
    st = (120, 114, 104, 255)
    lay.rect((9.5, 2.5, 13.5, 29.5), fill=st, outline=(50, 46, 42, 255), width=0.8)
    lay.rect((8.5, 8.5, 14.5, 23.5), fill=(166, 110, 58, 255), outline=(60, 34, 14, 255), width=0.9)
    lay.line([(11.5, 9.3), (11.5, 22.7)], (110, 70, 34, 255), 0.5)
    lay.rect((9.3, 11, 13.7, 12), fill=(70, 70, 76, 255))
    lay.rect((9.3, 20, 13.7, 21), fill=(70, 70, 76, 255))
    lay.circ(13.2, 16, 0.7, fill=(240, 200, 70, 255))
    lay.arc((-1.5, 8.5, 28.5, 38.5), 270, 330, (40, 40, 40, 255), 0.7)     # the swing of the door
    return lay.reduce().convert("RGB")


def curved_arrow_right(w, h, color=(20, 60, 150), outline=(10, 20, 60)):
    """A clockwise arrow round three quarters of a circle, open at the top,
    its head at the top pointing right."""
    lay = button_layer(w, h)
    cx, cy, r = w / 2, h / 2 + 1.0, w * 0.30
    wdt = 2.6
    start, end = 330, 262          # PIL angles run clockwise on screen
    for col, ww in ((outline, wdt + 1.4), (color, wdt)):
        lay.arc((cx - r, cy - r, cx + r, cy + r), start, end, col + (255,), ww)
    a = math.radians(end)
    hx, hy = cx + math.cos(a) * r, cy + math.sin(a) * r
    tx, ty = -math.sin(a), math.cos(a)           # direction of travel
    nx, ny = -ty, tx
    sz = 5.6
    tip = (hx + tx * sz * 1.25, hy + ty * sz * 1.25)
    b1 = (hx + nx * sz * 0.75 - tx * sz * 0.1, hy + ny * sz * 0.75 - ty * sz * 0.1)
    b2 = (hx - nx * sz * 0.75 - tx * sz * 0.1, hy - ny * sz * 0.75 - ty * sz * 0.1)
    lay.poly([tip, b1, b2], fill=color + (255,), outline=outline + (255,), width=0.8)
    return lay.reduce().convert("RGB")


def ui_rotateleft():
    return curved_arrow_right(24, 24).transpose(Image.FLIP_LEFT_RIGHT)


def ui_rotateright():
    return curved_arrow_right(24, 24)


# 16 x 16 toolbar images as pixel art.  '.' is the transparent light grey.
TB_COLORS = {".": BUTTON_FACE, "k": (0, 0, 0), "w": (255, 255, 255), "g": (128, 128, 128), "l": (224, 224, 224),
             "y": (255, 255, 0), "o": (128, 128, 0), "b": (0, 0, 128), "B": (0, 0, 255), "r": (128, 0, 0),
             "R": (255, 0, 0), "c": (0, 128, 128)}


def grid16():
    return [["."] * 16 for _ in range(16)]


def g_rect(g, x0, y0, x1, y1, outline=None, fill=None):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if outline and (x in (x0, x1) or y in (y0, y1)):
                g[y][x] = outline
            elif fill:
                g[y][x] = fill


def g_page(g, x0, y0, x1, y1, lines=True, fold=3):
    """A white page with a black outline and a folded top-right corner."""
    g_rect(g, x0, y0, x1, y1, "k", "w")
    for i in range(fold):
        y = y0 + i
        for x in range(x1 - fold + i + 1, x1 + 1):
            g[y][x] = "."
        for x in range(x1 - fold + 1, x1 - fold + i):
            g[y][x] = "w"
        g[y][x1 - fold] = "k"
        g[y][x1 - fold + i] = "k"
    for x in range(x1 - fold, x1 + 1):
        g[y0 + fold][x] = "k"
    if lines:
        for y in range(y0 + fold + 2, y1 - 1, 2):
            for x in range(x0 + 2, x1 - 1):
                g[y][x] = "g"


def tb_new():
    g = grid16()
    g_page(g, 3, 1, 13, 14, lines=False)
    return g


TB_ART = {
    "open": [
        "................",
        "..........kkk...",
        ".........k...k.k",
        "..............kk",
        ".kkk.........kkk",
        "kwyyk...........",
        "kyyyykkkkkkk....",
        "kyyyyyyyyyyk....",
        "kyyykkkkkkkkkkk.",
        "kyykoooooooooook",
        "kykoooooooooook.",
        "kykooooooooook..",
        "kkooooooooook...",
        "kkkkkkkkkkkk....",
        "................",
        "................"],
    "save": [
        "................",
        ".kkkkkkkkkkkkkk.",
        ".kbkwwwwwwwwkbk.",
        ".kbkwwwwwwwwkbk.",
        ".kbkwggggggwkbk.",
        ".kbkwwwwwwwwkbk.",
        ".kbkwggggggwkbk.",
        ".kbkwwwwwwwwkbk.",
        ".kbbkkkkkkkkbbk.",
        ".kbbbbbbbbbbbbk.",
        ".kbbkkkkkkkkbbk.",
        ".kbbklllbblkbbk.",
        ".kbbklllbblkbbk.",
        ".kbbklllbblkbbk.",
        "..kkkkkkkkkkkkk.",
        "................"],
    "print": [
        "................",
        "....kkkkkkkk....",
        "....kwwwwwwk....",
        "....kwggggwk....",
        "....kwwwwwwk....",
        "..kkkkkkkkkkkk..",
        ".kwwwwwwwwwwwwk.",
        ".kllllllllllyyk.",
        ".kllllllllllllk.",
        ".kggggggggggggk.",
        ".kkkkkkkkkkkkkk.",
        "...kwwwwwwwwk...",
        "...kwggggggwk...",
        "...kwwwwwwwwk...",
        "...kkkkkkkkkk...",
        "................"],
    "undo": [
        "................",
        "................",
        "....k...........",
        "...kk...........",
        "..kbkkkkkkkk....",
        ".kbbbbbbbbbbkk..",
        "kbbbbbbbbbbbbbk.",
        ".kbbbkkkkkkkbbbk",
        "..kbk.......kbbk",
        "...kk........kbk",
        "....k........kbk",
        ".............kbk",
        "............kbbk",
        "...........kbbk.",
        "..........kkkk..",
        "................"],
    "cut": [
        "................",
        "..k.........k...",
        "..kk.......kk...",
        "...kk.....kk....",
        "....kk...kk.....",
        ".....kk.kk......",
        "......kkk.......",
        ".......g........",
        "......b.b.......",
        ".....b...b......",
        "..bbbb...bbbb...",
        ".b...b...b...b..",
        ".b...b...b...b..",
        ".b...b...b...b..",
        "..bbb.....bbb...",
        "................"],
}


def tb_from_rows(rows):
    assert len(rows) == 16 and all(len(r) == 16 for r in rows), rows
    return [list(r) for r in rows]


def tb_copy():
    g = grid16()
    g_page(g, 0, 0, 9, 10)
    g_page(g, 6, 5, 15, 15)
    return g


def tb_paste():
    g = grid16()
    g_rect(g, 1, 2, 12, 15, "k", "o")
    g_rect(g, 4, 1, 9, 3, "k", "g")
    g_rect(g, 5, 0, 8, 0, "k")
    for x in range(5, 9):
        g[2][x] = "l"
    g_page(g, 6, 6, 15, 15)
    return g


def toolbar_strip():
    grids = {"new": tb_new(), "open": tb_from_rows(TB_ART["open"]), "save": tb_from_rows(TB_ART["save"]),
             "print": tb_from_rows(TB_ART["print"]), "undo": tb_from_rows(TB_ART["undo"]),
             "redo": [row[::-1] for row in tb_from_rows(TB_ART["undo"])], "cut": tb_from_rows(TB_ART["cut"]),
             "copy": tb_copy(), "paste": tb_paste()}
    img = Image.new("RGB", (16 * len(TOOLBAR_ORDER), 16), BUTTON_FACE)
    px = img.load()
    for i, key in enumerate(TOOLBAR_ORDER):
        for y, row in enumerate(grids[key]):
            for x, ch in enumerate(row):
                px[16 * i + x, y] = TB_COLORS[ch]
    return img


# Browser buttons, 32 x 32
def arrow_shape(lay, left, color, dark):
    pts = [(4, 16), (15, 5), (15, 11), (28, 11), (28, 21), (15, 21), (15, 27)]
    if not left:
        pts = [(32 - x, y) for x, y in pts]
    sh = Layer(32, 32)
    sh.poly(pts, fill=(0, 0, 0, 255))
    lay.over(shadow_layer(sh, 1.0, 1.2, 0.8, 0.5))
    one = Layer(32, 32)
    one.poly(pts, fill=color + (255,))
    emboss(one, 1.2, 0.55, 0.45)
    one.poly(pts, outline=dark + (255,), width=1.0)
    lay.over(one)


def br_back():
    lay = button_layer(32, 32)
    arrow_shape(lay, True, (40, 160, 60), (10, 70, 20))
    return lay.reduce().convert("RGB")


def br_forward():
    lay = button_layer(32, 32)
    arrow_shape(lay, False, (40, 160, 60), (10, 70, 20))
    return lay.reduce().convert("RGB")


def br_stop():
    lay = button_layer(32, 32)
    pts = [(16 + math.cos(math.radians(22.5 + 45 * i)) * 13.5, 16 + math.sin(math.radians(22.5 + 45 * i)) * 13.5)
           for i in range(8)]
    sh = Layer(32, 32)
    sh.poly(pts, fill=(0, 0, 0, 255))
    lay.over(shadow_layer(sh, 1.0, 1.2, 0.8, 0.5))
    one = Layer(32, 32)
    one.poly(pts, fill=(200, 30, 30, 255))
    emboss(one, 1.2, 0.5, 0.45)
    one.poly(pts, outline=(100, 0, 0, 255), width=1.0)
    one.line([(11, 11), (21, 21)], (255, 255, 255, 255), 3.0)
    one.line([(21, 11), (11, 21)], (255, 255, 255, 255), 3.0)
    lay.over(one)
    return lay.reduce().convert("RGB")


def br_refresh():
    lay = button_layer(32, 32)
    one = Layer(32, 32)
    c, dk = (40, 160, 60, 255), (10, 70, 20, 255)
    for a0, a1 in ((200, 340), (20, 160)):
        one.arc((5, 5, 27, 27), a0, a1, dk, 5.0)
        one.arc((5.6, 5.6, 26.4, 26.4), a0 + 2, a1 - 2, c, 3.2)
    for a in (340, 160):
        t = math.radians(a)
        hx, hy = 16 + math.cos(t) * 10.5, 16 + math.sin(t) * 10.5
        tx, ty = -math.sin(t), math.cos(t)
        nx, ny = -ty, tx
        pts = [(hx + tx * 5, hy + ty * 5), (hx + nx * 4.4, hy + ny * 4.4), (hx - nx * 4.4, hy - ny * 4.4)]
        one.poly(pts, fill=c, outline=dk, width=1.0)
    lay.over(shadow_layer(one, 1.0, 1.2, 0.8, 0.45))
    lay.over(one)
    return lay.reduce().convert("RGB")


def br_home():
    lay = button_layer(32, 32)
    one = Layer(32, 32)
    one.rect((8, 15, 25, 28), fill=(236, 220, 170, 255), outline=(80, 60, 30, 255), width=1.0)
    one.poly([(3.5, 16.5), (16.5, 4), (29.5, 16.5), (26, 16.5), (16.5, 7.5), (7, 16.5)], fill=(190, 30, 30, 255),
             outline=(90, 10, 10, 255), width=1.0)
    one.poly([(7, 16.5), (16.5, 7.5), (26, 16.5)], fill=(200, 50, 40, 255))
    one.rect((21, 5.5, 24, 11), fill=(150, 60, 40, 255), outline=(80, 30, 20, 255), width=0.8)
    one.rect((14, 20, 19, 28), fill=(120, 70, 30, 255), outline=(60, 30, 10, 255), width=0.8)
    one.rect((10, 18, 13, 21.5), fill=(120, 180, 230, 255), outline=(60, 60, 60, 255), width=0.6)
    one.rect((20.5, 18, 23.5, 21.5), fill=(120, 180, 230, 255), outline=(60, 60, 60, 255), width=0.6)
    lay.over(shadow_layer(one, 1.0, 1.2, 0.8, 0.45))
    lay.over(one)
    return lay.reduce().convert("RGB")


def br_search():
    lay = button_layer(32, 32)
    one = Layer(32, 32)
    one.line([(19, 19), (27.5, 27.5)], (60, 30, 10, 255), 5.0)
    one.line([(19.5, 19.5), (27, 27)], (140, 80, 30, 255), 3.0)
    one.circ(13, 13, 9.0, fill=(60, 60, 70, 255))
    radial_fill(one, 13, 13, 7.2, (120, 170, 220), (235, 248, 255), steps=14)
    one.arc((8, 8, 16, 16), 190, 260, (255, 255, 255, 255), 1.2)
    lay.over(shadow_layer(one, 1.0, 1.2, 0.8, 0.45))
    lay.over(one)
    return lay.reduce().convert("RGB")


# ---------------------------------------------------------------------------
# Program icon: a parchment dungeon map
# ---------------------------------------------------------------------------
def icon_image(n):
    """Parchment with a dungeon plan: two rooms, a red door between them,
    stairs and a red X.  Drawn separately for 16 and 32 pixels."""
    f = n / 32.0
    lay = Layer(n, n)
    k = (34, 22, 12, 255)
    red = (190, 26, 20, 255)
    lay.rect((1 * f, 1.5 * f, 31 * f, 30.5 * f), fill=(70, 46, 22, 255), r=2.5 * f)
    lay.rect((2 * f, 2.5 * f, 30 * f, 29.5 * f), fill=(236, 216, 164, 255), r=2 * f)
    if n >= 32:
        for i in range(1, 7):
            p = 2.5 + i * 4
            lay.line([(p, 3), (p, 29)], (206, 182, 128, 255), 0.5)
            lay.line([(3, p), (29, p)], (206, 182, 128, 255), 0.5)
        lay.rect((5, 5.5, 19, 16.5), outline=k, width=1.8)
        lay.rect((12, 15.6, 27, 26.8), outline=k, width=1.8)
        lay.rect((14.5, 14.8, 18.0, 17.4), fill=red)
        for x in range(19, 26, 2):
            lay.line([(x, 18.5), (x, 24.0)], k, 0.8)
        lay.line([(7.6, 8.0), (11.0, 11.6)], red, 1.3)
        lay.line([(11.0, 8.0), (7.6, 11.6)], red, 1.3)
    else:
        lay.rect((3.4, 3.6, 10.2, 9.2), outline=k, width=1.3)
        lay.rect((6.6, 8.6, 13.2, 13.4), outline=k, width=1.3)
        lay.rect((7.3, 8.1, 9.7, 9.8), fill=red)
        lay.line([(4.9, 5.0), (6.9, 7.0)], red, 0.9)
        lay.line([(6.9, 5.0), (4.9, 7.0)], red, 0.9)
    return lay.reduce()


def write_ico(path_bytes_images):
    imgs = path_bytes_images
    head = struct.pack("<HHH", 0, 1, len(imgs))
    entries = b""
    blobs = b""
    offset = 6 + 16 * len(imgs)
    for im in imgs:
        w, h = im.size
        im = im.convert("RGBA")
        px = im.load()
        xor = b""
        for y in range(h - 1, -1, -1):
            for x in range(w):
                r, g, b, a = px[x, y]
                xor += bytes((b, g, r, a))
        and_stride = ((w + 31) // 32) * 4
        andm = b""
        for y in range(h - 1, -1, -1):
            row = bytearray(and_stride)
            for x in range(w):
                if px[x, y][3] < 128:
                    row[x // 8] |= 0x80 >> (x % 8)
            andm += bytes(row)
        bih = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(xor) + len(andm), 0, 0, 0, 0)
        blob = bih + xor + andm
        entries += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
        blobs += blob
    return head + entries + blobs


# ---------------------------------------------------------------------------
# Toolbox bitmap of tethrin.ocx: 16 x 15, 4 bits per pixel, VGA palette.
# Hex digits are palette indices: 0 black, 4 navy, 7 silver, 8 grey, 9 red, f white.
# ---------------------------------------------------------------------------
def toolbox_rows():
    """A small window (navy caption, white client) with a diagonal size arrow
    at its bottom-right corner; silver background."""
    g = [[7] * 16 for _ in range(15)]
    for y in range(0, 11):
        for x in range(0, 12):
            edge = x in (0, 11) or y in (0, 10)
            g[y][x] = 0 if edge else (4 if y in (1, 2) else 15)
    g[1][9] = g[2][9] = g[2][10] = 7                        # caption button
    g[1][10] = 15
    for i in range(8):                                      # the arrow, red on everything
        g[7 + i][8 + i] = 9
    for x, y in ((8, 8), (8, 9), (8, 10), (9, 7), (10, 7),
                 (15, 12), (15, 13), (15, 11), (13, 14), (14, 14), (12, 14)):
        g[y][x] = 9
    return ["".join("%x" % v for v in row) for row in g]


TOOLBOX_ROWS = toolbox_rows()


def toolbox_bmp():
    w, h = 16, 15
    rows = TOOLBOX_ROWS
    assert len(rows) == h and all(len(r) == w for r in rows)
    stride = ((w * 4 + 31) // 32) * 4
    pixels = b""
    for y in range(h - 1, -1, -1):
        row = bytearray(stride)
        for x in range(w):
            v = int(rows[y][x], 16)
            row[x // 2] |= (v << 4) if x % 2 == 0 else v
        pixels += bytes(row)
    pal = b"".join(bytes((b, g, r, 0)) for r, g, b in VGA16)
    off = 14 + 40 + len(pal)
    bih = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 4, 0, len(pixels), 3780, 3780, 16, 16)
    bfh = struct.pack("<2sIHHI", b"BM", off + len(pixels), 0, 0, off)
    return bfh + bih + pal + pixels


# ---------------------------------------------------------------------------
# Splash and About art: dark dungeon stone, torch light, a chalked map grid
# and the serif title.
# ---------------------------------------------------------------------------
def font(path, size):
    if not os.path.exists(path):
        raise SystemExit("gen_assets: font %s is missing (install fonts-liberation and fonts-dejavu-core)" % path)
    return ImageFont.truetype(path, int(round(size)))


def stone_wall(w, h, seed, bw=48, bh=24):
    rnd = random.Random(seed)
    img = Image.new("RGB", (w, h), (18, 16, 15))
    tex = stone_texture(40, seed + 1, (60, 56, 52))
    for row in range(h // bh + 2):
        off = (row % 2) * bw // 2 - bw // 2
        for col in range(w // bw + 3):
            x0, y0 = off + col * bw, row * bh - 6
            tint = rnd.randint(-10, 8)
            blk = Image.new("RGB", (bw - 2, bh - 2))
            bp = blk.load()
            tp = tex.load()
            sx, sy = rnd.randint(0, 39), rnd.randint(0, 39)
            for y in range(bh - 2):
                for x in range(bw - 2):
                    c = tp[(x + sx) % 40, (y + sy) % 40]
                    f = 1.0
                    if x == 0 or y == 0:
                        f = 1.35
                    elif x == bw - 3 or y == bh - 3:
                        f = 0.6
                    bp[x, y] = shade(tuple(v + tint for v in c), f)
            img.paste(blk, (x0 + 1, y0 + 1))
    return img


def flame_pts(x, y, r, hgt, lean=0.0):
    """A teardrop flame: round base of radius r centred at (x, y), tip hgt above."""
    pts = []
    for i in range(25):
        a = math.pi * (0.0 + i / 24.0)          # lower half circle, right to left
        pts.append((x + math.cos(a) * r, y + math.sin(a) * r))
    for i in range(1, 12):
        t = i / 12.0
        pts.append((x - r * (1 - t) ** 1.4 + lean * t * t, y - hgt * t))
    pts.append((x + lean, y - hgt))
    for i in range(11, 0, -1):
        t = i / 12.0
        pts.append((x + r * (1 - t) ** 1.4 + lean * t * t, y - hgt * t))
    return pts


def torch(lay, x, y, s=1.0):
    lay.poly([(x - 3.2 * s, y + 3 * s), (x + 3.2 * s, y + 3 * s), (x + 1.6 * s, y + 26 * s), (x - 1.6 * s, y + 26 * s)],
             fill=(112, 72, 38, 255))                                                    # handle
    lay.line([(x - 1.2 * s, y + 4 * s), (x - 0.6 * s, y + 25 * s)], (150, 104, 60, 255), 0.8 * s)
    lay.rect((x - 5 * s, y + 15 * s, x + 5 * s, y + 18.5 * s), fill=(58, 58, 64, 255))        # iron bracket
    lay.rect((x - 5 * s, y + 15 * s, x + 5 * s, y + 15.8 * s), fill=(120, 120, 128, 255))
    lay.rect((x - 4 * s, y + 1 * s, x + 4 * s, y + 5 * s), fill=(44, 30, 18, 255), r=1.2 * s)  # pitch-soaked head
    for i, c in enumerate(((200, 50, 10), (240, 120, 20), (255, 190, 60), (255, 240, 170))):
        f = 1 - i * 0.22
        lay.poly(flame_pts(x, y + 0.5 * s - i * 0.6 * s, 5.2 * s * f, 20 * s * f, 1.2 * s), fill=c + (255,))


def title_layer(w, h, text, size, cx, cy):
    f = font(TITLE_FONT, size * S)
    m = Image.new("L", (w * S, h * S), 0)
    d = ImageDraw.Draw(m)
    bb = d.textbbox((0, 0), text, font=f)
    tx = cx * S - (bb[0] + bb[2]) / 2
    ty = cy * S - (bb[1] + bb[3]) / 2
    d.text((tx, ty), text, font=f, fill=255)
    # gold gradient fill, top light
    grad = Image.new("RGB", (w * S, h * S))
    gd = ImageDraw.Draw(grad)
    top, bot = (ty + bb[1]) / S, (ty + bb[3]) / S
    for yy in range(h * S):
        t = min(1, max(0, (yy / S - top) / max(1, bot - top)))
        if t < 0.45:
            c = mix((255, 244, 190), (236, 186, 70), t / 0.45)
        else:
            c = mix((214, 150, 40), (130, 70, 16), (t - 0.45) / 0.55)
        gd.line([(0, yy), (w * S, yy)], fill=c)
    fill = Layer(w, h)
    fill.paste_masked(grad, m)
    emboss(fill, size / 60.0, 0.5, 0.5)
    outline = Layer(w, h)
    om = m.filter(ImageFilter.MaxFilter(2 * round(size / 30 * S) + 1))
    outline.im = Image.new("RGBA", m.size, (26, 12, 4, 0))
    outline.im.putalpha(om)
    sh = shadow_layer(outline, size / 28, size / 22, size / 30, 0.85)
    glow = Layer(w, h)
    glow.im = Image.new("RGBA", m.size, (255, 150, 40, 0))
    glow.im.putalpha(scale_l(m.filter(ImageFilter.GaussianBlur(size / 6 * S)), 0.55))
    return [glow, sh, outline, fill]


def text_layer(w, h, text, path, size, cx, cy, color, shadow=True, anchor="mm"):
    f = font(path, size * S)
    lay = Layer(w, h)
    if shadow:
        lay.d.text(((cx + size / 14) * S, (cy + size / 12) * S), text, font=f, fill=(0, 0, 0, 220), anchor=anchor)
    lay.d.text((cx * S, cy * S), text, font=f, fill=color + (255,), anchor=anchor)
    return lay


def map_sketch(w, h, x0, y0, x1, y1, cell, seed):
    """A faint chalk map grid with a few rooms, fading toward its edges."""
    lay = Layer(w, h)
    ch = (230, 214, 170, 70)
    x = x0
    while x <= x1:
        lay.line([(x, y0), (x, y1)], ch, 0.6)
        x += cell
    y = y0
    while y <= y1:
        lay.line([(x0, y), (x1, y)], ch, 0.6)
        y += cell
    wall = (236, 222, 180, 150)
    c = cell
    rooms = [(2, 1, 6, 4), (8, 2, 12, 6), (3, 6, 7, 9), (14, 1, 18, 5)]
    for (a, b, cc, dd) in rooms:
        lay.rect((x0 + a * c, y0 + b * c, x0 + cc * c, y0 + dd * c), outline=wall, width=1.6)
    lay.line([(x0 + 6 * c, y0 + 2.5 * c), (x0 + 8 * c, y0 + 2.5 * c)], wall, 1.6)
    lay.line([(x0 + 12 * c, y0 + 3.5 * c), (x0 + 14 * c, y0 + 3.5 * c)], wall, 1.6)
    lay.line([(x0 + 5 * c, y0 + 4 * c), (x0 + 5 * c, y0 + 6 * c)], wall, 1.6)
    for (dx, dy) in ((6, 2.5), (12, 3.5)):
        lay.rect((x0 + dx * c - 1.6, y0 + dy * c - 2.5, x0 + dx * c + 1.6, y0 + dy * c + 2.5), fill=(160, 40, 30, 170))
    for i in range(4):
        xx = x0 + 15 * c + i * c / 2
        lay.line([(xx, y0 + 2 * c), (xx, y0 + 4 * c)], wall, 0.8)
    # fade toward the borders
    m = Image.new("L", lay.im.size, 0)
    md = ImageDraw.Draw(m)
    md.rectangle(sb((x0 + (x1 - x0) * 0.12, y0 + (y1 - y0) * 0.15, x1 - (x1 - x0) * 0.12, y1 - (y1 - y0) * 0.15)),
                 fill=255)
    m = m.filter(ImageFilter.GaussianBlur((x1 - x0) * 0.12 * S))
    lay.im.putalpha(ImageChops.multiply(lay.alpha(), m))
    return lay


def light_layer(w, h, spots):
    """The torch light: bright near the spots, dark far from them (a smooth mask)."""
    m = Image.new("L", (w, h), 0)
    for x, y, r in spots:
        one = Image.new("L", (w, h), 0)
        d = ImageDraw.Draw(one)
        for i in range(40):
            t = i / 39
            rr = r * (1 - t)
            d.ellipse((x - rr, y - rr, x + rr, y + rr), fill=int(255 * t ** 0.7))
        m = ImageChops.lighter(m, one)
    return m.filter(ImageFilter.GaussianBlur(w * 0.03))


def title_art(w, h, seed, title_size, title_y, sub_size, torch_x, torch_y, sub_y, version_y, grid_box, cell):
    base = stone_wall(w, h, seed)
    lm = light_layer(w, h, [(torch_x, torch_y, w * 0.42), (w - torch_x, torch_y, w * 0.42), (w / 2, h * 0.55, w * 0.45)])
    warm = Image.new("RGB", (w, h), (255, 170, 90))
    lit = ImageChops.multiply(base, warm)
    lit = Image.blend(lit, ImageChops.screen(base, Image.new("RGB", (w, h), (70, 36, 10))), 0.5)
    darkbase = base.point(lambda v: int(v * 0.45))
    img = Image.composite(lit, darkbase, lm).convert("RGBA")
    img = compose(img, map_sketch(w, h, *grid_box, cell, seed))
    t = Layer(w, h)
    s = h / 195.0
    torch(t, torch_x, torch_y, s)
    torch(t, w - torch_x, torch_y, s)
    tg = glow_layer(w, h, lambda d: [d.ellipse(sb((x - 20 * s, torch_y - 28 * s, x + 20 * s, torch_y + 8 * s)), fill=255)
                                     for x in (torch_x, w - torch_x)], (255, 150, 50), 12 * s, 0.75)
    img = compose(img, tg, shadow_layer(t, 2, 3, 2, 0.6), t)
    img = compose(img, *title_layer(w, h, "Grimplan", title_size, w / 2, title_y))
    img = compose(img, text_layer(w, h, "Dungeon Map Editor", TEXT_FONT, sub_size, w / 2, sub_y, (236, 222, 186)))
    img = compose(img, text_layer(w, h, "Version 1.0.0", TEXT_FONT, sub_size * 0.62, w - 10 * s, version_y,
                                  (190, 172, 140), anchor="rm"))
    # a thin bevelled frame
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, w - 1, h - 1), outline=(12, 8, 6))
    d.line((1, 1, w - 2, 1), fill=(120, 96, 70))
    d.line((1, 1, 1, h - 2), fill=(120, 96, 70))
    d.line((1, h - 2, w - 2, h - 2), fill=(30, 22, 16))
    d.line((w - 2, 1, w - 2, h - 2), fill=(30, 22, 16))
    return img.convert("RGB")


def splash():
    return title_art(455, 195, 501, 84, 80, 20, 38, 62, 137, 180, (80, 100, 375, 195), 15)


def about():
    return title_art(383, 154, 502, 66, 62, 16, 30, 48, 108, 141, (60, 78, 323, 154), 12)


# ---------------------------------------------------------------------------
# Building and writing
# ---------------------------------------------------------------------------
_TILE_CACHE = {}


def tile_row(box):
    for row in TILES:
        if row[0] == box:
            return row
    raise KeyError(box)


def tile_image(box):
    if box not in _TILE_CACHE:
        row = tile_row(box)
        w, h = row[6], row[7]
        if row[2] == 0:
            img = SET0_DRAW[box](w, h).convert("RGB")
        else:
            img = set1_tile(box, w, h)
        assert img.size == (w, h), (box, img.size)
        _TILE_CACHE[box] = img
    return _TILE_CACHE[box]


def encode(img, fmt):
    import io
    buf = io.BytesIO()
    if fmt == "JPEG":
        img.convert("RGB").save(buf, "JPEG", quality=95, subsampling=0, optimize=False, progressive=False)
    elif fmt == "GIF":
        img.convert("L").save(buf, "GIF")
    elif fmt == "BMP":
        img.convert("RGB").save(buf, "BMP")
    elif fmt == "PNG":
        img.save(buf, "PNG", optimize=False)
    return buf.getvalue()


def write(root, rel, data, written):
    path = os.path.join(root, "assets", rel)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    old = None
    if os.path.exists(path):
        with open(path, "rb") as f:
            old = f.read()
    if old != data:
        with open(path, "wb") as f:
            f.write(data)
    written.append(rel)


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


def demo_room():
    """A small map: tiles stamped on the 20-pixel grid and pieces drawn where the editor places them."""
    W, H = 220, 160
    img = Image.new("RGB", (W, H), (255, 255, 255))
    d = ImageDraw.Draw(img)
    for x in range(19, W, 20):
        d.line((x, 0, x, H), fill=(170, 170, 170))
    for y in range(19, H, 20):
        d.line((0, y, W, y), fill=(170, 170, 170))
    for cx in range(1, 6):
        for cy in range(1, 6):
            img.paste(tile_image("pbfloor"), (cx * 20, cy * 20))
    img.paste(tile_image("pb4040"), (20, 20))
    img.paste(tile_image("pbroundtable"), (60, 20))
    img.paste(tile_image("pbchest"), (100, 20))
    img.paste(tile_image("pbbarrel"), (100, 40))
    img.paste(tile_image("pbstairsdown"), (60, 60))
    img.paste(tile_image("pbbed"), (20, 100))
    img.paste(tile_image("pbbloodstain2"), (100, 80))

    def put(name, x, y):
        img.paste(piece(name), (x, y))

    for m in range(1, 6):
        put("pbwallvertical", 20 * 1 - 2, 20 * m - 1)
        put("pbwallvertical", 20 * 6 - 2, 20 * m - 1)
        put("pbwallhorizontal", 20 * m - 1, 20 * 1 - 2)
        put("pbwallhorizontal", 20 * m - 1, 20 * 6 - 2)
    put("pbdoorvertical", 20 * 6 - 3, 20 * 2 + 2)
    put("pbsecrethorizontal", 20 * 3 + 2, 20 * 6 - 3)
    # set 1 on the right
    for (box, cx, cy) in (("ptpool", 7, 1), ("ptstatue", 9, 1), ("ptroundstaircase", 9, 4), ("ptbed", 7, 3),
                          ("ptcrevasse", 7, 6), ("ptchest", 7, 4), ("ptfountain", 8, 4)):
        t = tile_image(box)
        w, h = t.size
        img.paste(t.crop((0, 0, w - 1, h - 1)).convert("RGB"), (cx * 20, cy * 20))
    for m in range(1, 7):
        put("ptwallhorizontal", 20 * m - 1 + 120, 20 * 1 - 2) if m < 5 else None
    for m in range(1, 6):
        put("ptwallvertical", 20 * 7 - 2, 20 * m - 1)
    put("ptdoorvertical", 20 * 7 - 3, 20 * 2 + 2)
    put("ptsecretvertical", 20 * 7 - 3, 20 * 4 + 2)
    put("ptdoorhorizontal", 20 * 8 + 2, 20 * 1 - 3)
    put("ptsecrethorizontal", 20 * 9 + 2, 20 * 1 - 3)
    return img


def contact_sheet(pics, icon_imgs, toolbox):
    lab = font(LABEL_FONT, 11)
    big = font(LABEL_FONT, 15)
    items = [(n, im) for n, _, im in pics] + [("grimplan.ico %d" % im.size[0], im) for im in icon_imgs] + \
            [("toolbox.bmp", toolbox)]
    W = 1700
    pad = 10
    x, y, rowh = pad, 40, 0
    placed = []
    for name, im in items:
        w, h = im.size
        cw = max(w + 6 + 3 * w, 100)
        ch = 3 * h + 18
        if x + cw > W - pad:
            x, y = pad, y + rowh + pad
            rowh = 0
        placed.append((name, im, x, y))
        x += cw + 2 * pad
        rowh = max(rowh, ch)
    Ht = y + rowh + pad
    demo = demo_room()
    Ht += demo.size[1] * 3 + 40
    sheet = Image.new("RGB", (W, Ht), (58, 58, 62))
    d = ImageDraw.Draw(sheet)
    d.text((pad, 10), "Grimplan artwork: every picture at 1x and 3x (tools/gen_assets.py)", font=big,
           fill=(240, 240, 240))
    for name, im, x, y in placed:
        d.text((x, y), name, font=lab, fill=(230, 230, 200))
        im = im.convert("RGBA")
        bgc = Image.new("RGBA", im.size, (58, 58, 62, 255))
        im1 = Image.alpha_composite(bgc, im).convert("RGB")
        sheet.paste(im1, (x, y + 16))
        sheet.paste(im1.resize((im.size[0] * 3, im.size[1] * 3), Image.NEAREST), (x + im.size[0] + 6, y + 16))
    yy = y + rowh + pad
    d.text((pad, yy), "demo map at 3x: tiles stamped on the grid, walls/doors placed as the editor does",
           font=lab, fill=(230, 230, 200))
    sheet.paste(demo.resize((demo.size[0] * 3, demo.size[1] * 3), Image.NEAREST), (pad, yy + 16))
    sheet.paste(demo, (pad + demo.size[0] * 3 + 20, yy + 16))
    return sheet


def main(argv):
    root = os.path.abspath(argv[1]) if len(argv) > 1 else os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    written = []
    pics = all_pictures()
    for name, rel, img in pics:
        fmt = {"jpg": "JPEG", "gif": "GIF", "bmp": "BMP"}[rel.rsplit(".", 1)[1]]
        write(root, rel, encode(img, fmt), written)
    icons = [icon_image(n) for n in ICON[1]]
    write(root, ICON[0], write_ico(icons), written)
    tb = toolbox_bmp()
    write(root, "toolbox.bmp", tb, written)
    import io
    toolbox_img = Image.open(io.BytesIO(tb)).convert("RGB")
    rc = "// Generated by tools/gen_assets.py; do not edit.\n// Every picture of the program, embedded as RCDATA (the icon as ICON).\n"
    rc += "\n".join(resource_lines()) + "\n"
    write(root, "assets.rc", rc.encode("ascii"), written)
    write(root, "contact_sheet.png", encode(contact_sheet(pics, icons, toolbox_img), "PNG"), written)
    print("gen_assets: wrote %d files into %s" % (len(written), os.path.join(root, "assets")))


if __name__ == "__main__":
    main(sys.argv)
