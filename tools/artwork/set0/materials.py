"""Set 0 materials: flagstone floor, stone and wood textures, the colours of
wood, iron, gold, cloth and bone, and wooden objects cut from a mask."""
import math
import random

from PIL import Image, ImageDraw

from ..common import emboss, Layer, mix, new_mask, S, shade, shadow_layer, tileable_noise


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
