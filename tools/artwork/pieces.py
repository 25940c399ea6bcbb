"""Wall, door and secret-door pieces, drawn pixel by pixel.
Vertical pieces are made first; horizontal ones are their transposes.
Walls repeat every 20 map pixels along their length, so the two pixels by
which the walls of neighbouring rows overlap are identical."""
import math
import random

from PIL import Image

from .common import shade


S_MARK = [".XXX", "X...", "X...", ".XX.", "...X", "...X", "XXX."]
S_MARK_UPRIGHT = [".XXX", "X...", ".XX.", "...X", "...X", "XXX."]


def _wall_pixel(col, mapy):
    """Stone wall colour at column col (0..3 across) and map position mapy."""
    v = mapy % 20
    rnd = random.Random(v * 7 + col * 131 + 5)
    body = [(118, 112, 104), (70, 66, 61), (56, 53, 49), (26, 24, 22)][col]
    if v in (4, 14) or (v == 9 and col in (0, 1)) or (v == 19 and col in (2, 3)):
        body = shade(body, 0.6) if col else shade(body, 0.8)
    elif v in (5, 15):
        body = shade(body, 1.1)
    j = rnd.randint(-6, 6)
    return tuple(max(0, min(255, c + j)) for c in body)


def piece_vertical(kind, tset, h):
    w = {"wall": 4, "door": 6, "secret": 6}[kind]
    img = Image.new("RGB", (w, h))
    px = img.load()
    if kind == "wall":
        for y in range(h):
            for x in range(w):
                # row 0 of a vertical wall lies on map row 20m - 1
                px[x, y] = (0, 0, 0) if tset == 1 else _wall_pixel(x, y - 1)
        return img
    if tset == 1:
        for y in range(h):
            for x in range(w):
                edge = x in (0, w - 1) or y in (0, h - 1)
                px[x, y] = (0, 0, 0) if edge else (255, 255, 255)
        if kind == "secret":
            for r, row in enumerate(S_MARK):
                for c, ch in enumerate(row):
                    if ch == "X":
                        px[1 + c, 4 + r] = (0, 0, 0)
        return img
    if kind == "door":
        for y in range(h):
            for x in range(w):
                if x in (0, w - 1) or y in (0, h - 1):
                    c = (54, 32, 14)
                else:
                    plank = [(176, 120, 64), (146, 96, 50), (170, 114, 60), (132, 86, 44)][x - 1]
                    c = shade(plank, 1 + 0.05 * math.sin(y * 1.7 + x))
                px[x, y] = c
        for y in (3, h - 4):                        # iron hinges
            for x in range(1, w - 1):
                px[x, y] = (70, 70, 76) if x > 1 else (130, 132, 140)
        px[w - 2, h // 2] = (236, 196, 70)           # ring handle
        px[w - 2, h // 2 - 1] = (150, 110, 30)
        return img
    # set 0 secret door: a slab of the wall's stone with a hairline gap and a chalked S
    for y in range(h):
        for x in range(w):
            col = min(3, max(0, x - 1))
            c = _wall_pixel(col, y + 2)
            if x in (0, w - 1) or y in (0, h - 1):
                c = (40, 37, 34)
            px[x, y] = c
    for r, row in enumerate(S_MARK):
        for c, ch in enumerate(row):
            if ch == "X":
                px[1 + c, 4 + r] = (228, 212, 150)
    return img


def piece(name):
    tset = 0 if name.startswith("pb") else 1
    kind = "wall" if "wall" in name else ("door" if "door" in name else "secret")
    length = 22 if kind == "wall" else 16
    v = piece_vertical(kind, tset, length)
    if name.endswith("vertical"):
        return v
    hz = v.transpose(Image.TRANSPOSE)
    if kind == "secret":    # an upright S (4 x 6) across the whole thickness of the piece
        px = hz.load()
        ink = (0, 0, 0) if tset == 1 else (228, 212, 150)
        for x in range(5, 11):
            for y in range(6):
                if tset == 1:
                    px[x, y] = (255, 255, 255)
                else:
                    px[x, y] = _wall_pixel(min(3, max(0, y - 1)), x + 2) if 0 < y < 5 else (40, 37, 34)
        for r, row in enumerate(S_MARK_UPRIGHT):
            for c, ch in enumerate(row):
                if ch == "X":
                    px[6 + c, r] = ink
    return hz
