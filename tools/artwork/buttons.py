"""Small pictures for buttons: the three mode pictures, the two rotation
buttons and the six 32 x 32 browser buttons."""
import math

from PIL import Image

from .common import BUTTON_FACE, compose, emboss, Layer, radial_fill, shadow_layer
from .tiles import tile_image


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
