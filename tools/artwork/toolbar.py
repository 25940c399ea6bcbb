"""The toolbar strip: nine 16 x 16 images drawn as pixel art, side by side in
TOOLBAR_ORDER."""
from PIL import Image

from .common import BUTTON_FACE
from .table import TOOLBAR_ORDER


# 16 x 16 toolbar images as pixel art.  '.' is the transparent light grey.
TB_COLORS = {".": BUTTON_FACE, "k": (0, 0, 0), "w": (255, 255, 255), "g": (128, 128, 128), "l": (224, 224, 224),
             "y": (255, 255, 0), "o": (128, 128, 0), "b": (0, 0, 128), "B": (0, 0, 255), "r": (128, 0, 0),
             "R": (255, 0, 0), "c": (0, 128, 128)}


def grid16():
    return [["."] * 16 for _ in range(16)]


def g_rect(g, x0, y0, x1, y1, outline=None, fill=None):
    for y in range(y0, y1 + 1):
        for x in range(x0, x1 + 1):
            if outline and (x in (x0, x1) or y in (y0, y1)):
                g[y][x] = outline
            elif fill:
                g[y][x] = fill


def g_page(g, x0, y0, x1, y1, lines=True, fold=3):
    """A white page with a black outline and a folded top-right corner."""
    g_rect(g, x0, y0, x1, y1, "k", "w")
    for i in range(fold):
        y = y0 + i
        for x in range(x1 - fold + i + 1, x1 + 1):
            g[y][x] = "."
        for x in range(x1 - fold + 1, x1 - fold + i):
            g[y][x] = "w"
        g[y][x1 - fold] = "k"
        g[y][x1 - fold + i] = "k"
    for x in range(x1 - fold, x1 + 1):
        g[y0 + fold][x] = "k"
    if lines:
        for y in range(y0 + fold + 2, y1 - 1, 2):
            for x in range(x0 + 2, x1 - 1):
                g[y][x] = "g"


def tb_new():
    g = grid16()
    g_page(g, 3, 1, 13, 14, lines=False)
    return g


TB_ART = {
    "open": [
        "................",
        "..........kkk...",
        ".........k...k.k",
        "..............kk",
        ".kkk.........kkk",
        "kwyyk...........",
        "kyyyykkkkkkk....",
        "kyyyyyyyyyyk....",
        "kyyykkkkkkkkkkk.",
        "kyykoooooooooook",
        "kykoooooooooook.",
        "kykooooooooook..",
        "kkooooooooook...",
        "kkkkkkkkkkkk....",
        "................",
        "................"],
    "save": [
        "................",
        ".kkkkkkkkkkkkkk.",
        ".kbkwwwwwwwwkbk.",
        ".kbkwwwwwwwwkbk.",
        ".kbkwggggggwkbk.",
        ".kbkwwwwwwwwkbk.",
        ".kbkwggggggwkbk.",
        ".kbkwwwwwwwwkbk.",
        ".kbbkkkkkkkkbbk.",
        ".kbbbbbbbbbbbbk.",
        ".kbbkkkkkkkkbbk.",
        ".kbbklllbblkbbk.",
        ".kbbklllbblkbbk.",
        ".kbbklllbblkbbk.",
        "..kkkkkkkkkkkkk.",
        "................"],
    "print": [
        "................",
        "....kkkkkkkk....",
        "....kwwwwwwk....",
        "....kwggggwk....",
        "....kwwwwwwk....",
        "..kkkkkkkkkkkk..",
        ".kwwwwwwwwwwwwk.",
        ".kllllllllllyyk.",
        ".kllllllllllllk.",
        ".kggggggggggggk.",
        ".kkkkkkkkkkkkkk.",
        "...kwwwwwwwwk...",
        "...kwggggggwk...",
        "...kwwwwwwwwk...",
        "...kkkkkkkkkk...",
        "................"],
    "undo": [
        "................",
        "................",
        "....k...........",
        "...kk...........",
        "..kbkkkkkkkk....",
        ".kbbbbbbbbbbkk..",
        "kbbbbbbbbbbbbbk.",
        ".kbbbkkkkkkkbbbk",
        "..kbk.......kbbk",
        "...kk........kbk",
        "....k........kbk",
        ".............kbk",
        "............kbbk",
        "...........kbbk.",
        "..........kkkk..",
        "................"],
    "cut": [
        "................",
        "..k.........k...",
        "..kk.......kk...",
        "...kk.....kk....",
        "....kk...kk.....",
        ".....kk.kk......",
        "......kkk.......",
        ".......g........",
        "......b.b.......",
        ".....b...b......",
        "..bbbb...bbbb...",
        ".b...b...b...b..",
        ".b...b...b...b..",
        ".b...b...b...b..",
        "..bbb.....bbb...",
        "................"],
}


def tb_from_rows(rows):
    assert len(rows) == 16 and all(len(r) == 16 for r in rows), rows
    return [list(r) for r in rows]


def tb_copy():
    g = grid16()
    g_page(g, 0, 0, 9, 10)
    g_page(g, 6, 5, 15, 15)
    return g


def tb_paste():
    g = grid16()
    g_rect(g, 1, 2, 12, 15, "k", "o")
    g_rect(g, 4, 1, 9, 3, "k", "g")
    g_rect(g, 5, 0, 8, 0, "k")
    for x in range(5, 9):
        g[2][x] = "l"
    g_page(g, 6, 6, 15, 15)
    return g


def toolbar_strip():
    grids = {"new": tb_new(), "open": tb_from_rows(TB_ART["open"]), "save": tb_from_rows(TB_ART["save"]),
             "print": tb_from_rows(TB_ART["print"]), "undo": tb_from_rows(TB_ART["undo"]),
             "redo": [row[::-1] for row in tb_from_rows(TB_ART["undo"])], "cut": tb_from_rows(TB_ART["cut"]),
             "copy": tb_copy(), "paste": tb_paste()}
    img = Image.new("RGB", (16 * len(TOOLBAR_ORDER), 16), BUTTON_FACE)
    px = img.load()
    for i, key in enumerate(TOOLBAR_ORDER):
        for y, row in enumerate(grids[key]):
            for x, ch in enumerate(row):
                px[16 * i + x, y] = TB_COLORS[ch]
    return img
