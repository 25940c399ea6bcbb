"""Set 0 things lying on the floor: skeletons, blood stains and pools, green
slime and treasure."""
import math
import random

from ..common import blob_points, compose, emboss, Layer, scale_l, shade, shadow_layer
from .materials import BONE, floor, GOLD
from .ritual import skull_draw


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
