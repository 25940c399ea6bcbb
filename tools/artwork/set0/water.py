"""Set 0 water: shaded water inside a stone rim; the small fountain and the
basin."""
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter

from ..common import compose, emboss, Layer, mix, new_mask, S, sb, scale_l, shadow_layer, shift
from .materials import floor, stone_texture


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
