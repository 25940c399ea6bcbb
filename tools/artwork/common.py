"""Drawing helpers shared by every picture.  Objects are drawn 4x supersampled
on RGBA layers in final pixel coordinates, then reduced with a box filter.
Also the colours of the button face and the map grid, noise, shading and the
TrueType fonts."""
import math
import os
import random

from PIL import Image, ImageChops, ImageDraw, ImageFilter, ImageFont


BUTTON_FACE = (192, 192, 192)
GRID_GREY = 170

FONT_DIRS = ["/usr/share/fonts/truetype/liberation", "/usr/share/fonts/truetype/dejavu"]
TITLE_FONT = "/usr/share/fonts/truetype/liberation/LiberationSerif-Bold.ttf"      # fonts-liberation
TEXT_FONT = "/usr/share/fonts/truetype/liberation/LiberationSerif-Italic.ttf"     # fonts-liberation
LABEL_FONT = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"                    # fonts-dejavu-core


S = 4


def sb(b):
    x0, y0, x1, y1 = b
    return [round(x0 * S), round(y0 * S), round(x1 * S) - 1, round(y1 * S) - 1]


def sp(pts):
    return [(x * S, y * S) for x, y in pts]


class Layer:
    """A 4x RGBA drawing layer measured in final pixels."""

    def __init__(self, w, h, bg=(0, 0, 0, 0)):
        self.w, self.h = w, h
        self.im = Image.new("RGBA", (w * S, h * S), bg)
        self.d = ImageDraw.Draw(self.im)

    def ell(self, b, fill=None, outline=None, width=0):
        self.d.ellipse(sb(b), fill=fill, outline=outline, width=round(width * S))

    def circ(self, cx, cy, r, fill=None, outline=None, width=0):
        self.ell((cx - r, cy - r, cx + r, cy + r), fill, outline, width)

    def rect(self, b, fill=None, outline=None, width=0, r=0):
        if r > 0:
            self.d.rounded_rectangle(sb(b), radius=round(r * S), fill=fill, outline=outline,
                                     width=round(width * S))
        else:
            self.d.rectangle(sb(b), fill=fill, outline=outline, width=round(width * S))

    def poly(self, pts, fill=None, outline=None, width=1):
        if outline is not None and width != 1:
            self.d.polygon(sp(pts), fill=fill)
            self.line(list(pts) + [pts[0]], outline, width)
        else:
            self.d.polygon(sp(pts), fill=fill, outline=outline)

    def line(self, pts, fill, width=1.0):
        self.d.line(sp(pts), fill=fill, width=max(1, round(width * S)), joint="curve")
        if width * S >= 3:   # round caps
            r = width / 2
            for x, y in (pts[0], pts[-1]):
                self.ell((x - r, y - r, x + r, y + r), fill=fill)

    def arc(self, b, start, end, fill, width=1.0):
        self.d.arc(sb(b), start, end, fill=fill, width=round(width * S))

    def paste_masked(self, tex, mask):
        """Paints the 4x texture tex (RGBA or RGB) where mask (L, 4x) is set."""
        self.im.paste(tex, (0, 0), mask)

    def alpha(self):
        return self.im.getchannel("A")

    def over(self, other):
        """Composites another layer on top of this one."""
        self.im = Image.alpha_composite(self.im, other.im)
        self.d = ImageDraw.Draw(self.im)

    def reduce(self):
        return self.im.resize((self.w, self.h), Image.BOX)


def new_mask(w, h):
    m = Image.new("L", (w * S, h * S), 0)
    return m, ImageDraw.Draw(m)


def shift(img, dx, dy, fill=0):
    out = Image.new(img.mode, img.size, fill)
    out.paste(img, (round(dx * S), round(dy * S)))
    return out


def scale_l(img, f):
    return img.point(lambda v: min(255, int(v * f + 0.5)))


def emboss(layer, k=0.75, hi=0.45, lo=0.45, mask=None):
    """Light from the top-left: brightens the top-left rims and darkens the
    bottom-right rims of the layer's shapes (or of mask)."""
    a = mask if mask is not None else layer.alpha()
    top = ImageChops.subtract(a, shift(a, k, k))
    bot = ImageChops.subtract(a, shift(a, -k, -k))
    top = top.filter(ImageFilter.GaussianBlur(S * 0.3))
    bot = bot.filter(ImageFilter.GaussianBlur(S * 0.3))
    top = ImageChops.multiply(top, a)
    bot = ImageChops.multiply(bot, a)
    white = Image.new("RGBA", layer.im.size, (255, 250, 235, 0))
    white.putalpha(scale_l(top, hi))
    black = Image.new("RGBA", layer.im.size, (0, 0, 0, 0))
    black.putalpha(scale_l(bot, lo))
    keep = layer.alpha()
    im = Image.alpha_composite(Image.alpha_composite(layer.im, white), black)
    im.putalpha(keep)
    layer.im = im
    layer.d = ImageDraw.Draw(im)


def shadow_layer(layer, dx=1.0, dy=1.2, blur=1.0, op=0.6, mask=None):
    a = mask if mask is not None else layer.alpha()
    a = shift(a, dx, dy).filter(ImageFilter.GaussianBlur(blur * S))
    sh = Layer(layer.w, layer.h)
    sh.im = Image.new("RGBA", a.size, (10, 6, 2, 0))
    sh.im.putalpha(scale_l(a, op))
    sh.d = ImageDraw.Draw(sh.im)
    return sh


def glow_layer(w, h, draw_fn, color, blur, op=1.0):
    m, d = new_mask(w, h)
    draw_fn(d)
    m = m.filter(ImageFilter.GaussianBlur(blur * S))
    g = Layer(w, h)
    g.im = Image.new("RGBA", m.size, color + (0,))
    g.im.putalpha(scale_l(m, op))
    g.d = ImageDraw.Draw(g.im)
    return g


def compose(base, *layers):
    """base: RGB/RGBA final-size image; layers: Layer objects (4x)."""
    out = base.convert("RGBA")
    for lay in layers:
        out = Image.alpha_composite(out, lay.reduce())
    return out


def mix(c1, c2, t):
    return tuple(int(round(a + (b - a) * t)) for a, b in zip(c1, c2))


def shade(c, f):
    return tuple(max(0, min(255, int(round(v * f)))) for v in c)


def blob_points(cx, cy, r, rnd, n=28, rough=0.25, harmonics=4, squash=(1.0, 1.0)):
    ph = [(rnd.uniform(0, 6.283), rnd.uniform(0.3, 1.0) * rough / (k + 1) * 2)
          for k in range(1, harmonics + 1)]
    pts = []
    for i in range(n):
        t = 6.283185 * i / n
        f = 1.0
        for k, (p, a) in enumerate(ph, start=1):
            f += a * math.sin(k * t + p)
        f = max(0.35, f)
        pts.append((cx + math.cos(t) * r * f * squash[0], cy + math.sin(t) * r * f * squash[1]))
    return pts


def tileable_noise(period, cell, seed):
    """Smooth value noise, an L image of period x period that tiles seamlessly."""
    rnd = random.Random(seed)
    n = period // cell
    small = Image.new("L", (n, n))
    small.putdata([rnd.randint(0, 255) for _ in range(n * n)])
    big = Image.new("L", (3 * n, 3 * n))
    for i in range(3):
        for j in range(3):
            big.paste(small, (i * n, j * n))
    big = big.resize((3 * period, 3 * period), Image.BICUBIC)
    return big.crop((period, period, 2 * period, 2 * period))


def radial_fill(layer, cx, cy, r, outer, inner, hx=-0.35, hy=-0.35, steps=24, sq=(1.0, 1.0)):
    """A shaded disc: colour runs from outer at the rim to inner at a highlight
    displaced toward the top-left (light direction)."""
    for i in range(steps):
        t = i / (steps - 1)
        rr = r * (1 - t * 0.92)
        ox = cx + hx * r * t
        oy = cy + hy * r * t
        layer.ell((ox - rr * sq[0], oy - rr * sq[1], ox + rr * sq[0], oy + rr * sq[1]),
                  fill=mix(outer, inner, t ** 0.8) + (255,))


def font(path, size):
    if not os.path.exists(path):
        raise SystemExit("gen_assets: font %s is missing (install fonts-liberation and fonts-dejavu-core)" % path)
    return ImageFont.truetype(path, int(round(size)))
