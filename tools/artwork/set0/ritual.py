"""Set 0 ritual objects: pentagrams, coffins, altars, the skull and the
cauldron."""
import math
import random

from PIL import ImageDraw, ImageFilter

from ..common import blob_points, compose, emboss, glow_layer, Layer, mix, radial_fill, S, sb, shadow_layer, sp
from .materials import BONE, floor, GOLD, wooden
from .water import rim_layer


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
