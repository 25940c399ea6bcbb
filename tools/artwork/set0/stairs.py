"""Set 0 stairs (straight, down, up) and the portal."""
import math

from PIL import ImageDraw

from ..common import compose, emboss, glow_layer, Layer, mix, sb, shade
from .materials import floor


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
