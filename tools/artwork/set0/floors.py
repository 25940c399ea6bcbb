"""Set 0 floor tiles: flagstones, chalk marking, traps, iron grate, curtain,
jail bars, pillar and rubble."""
import math
import random

from PIL import Image

from ..common import blob_points, compose, emboss, Layer, new_mask, radial_fill, S, sb, shade, shadow_layer
from .materials import floor, IRON, IRON_LIGHT, stone_texture, WOOD, wooden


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
