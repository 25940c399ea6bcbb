"""Set 0 furniture: tables with chairs, desk, crates, bench, bed, closet, book
stand, chest, barrels, upholstered chair and couch, fireplace."""
import math

from ..common import compose, emboss, glow_layer, Layer, mix, new_mask, sb, shade, shadow_layer, sp
from .materials import floor, GOLD, PINE, WOOD, WOOD_DARK, wood_tex, wooden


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
