"""Set 1 ("TSR Original"): classic black-and-white dungeon map symbols on
white.  Drawn 4x, reduced, stored as grey levels.  The last column and row
(never stamped) carry the map's grid grey."""
import math
import random

from PIL import ImageDraw

from .common import blob_points, GRID_GREY, Layer, new_mask, sp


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
