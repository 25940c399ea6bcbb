"""Splash and About art: dark dungeon stone, torch light, a chalked map grid
and the serif title."""
import math
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from .common import (compose, emboss, font, glow_layer, Layer, mix, S, sb, scale_l, shade, shadow_layer, TEXT_FONT,
                     TITLE_FONT)
from .set0.materials import stone_texture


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
