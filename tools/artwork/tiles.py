"""Tile images by box name, drawn once by their set's drawing and kept."""
from .set0 import SET0_DRAW
from .set1 import set1_tile
from .table import TILES


_TILE_CACHE = {}


def tile_row(box):
    for row in TILES:
        if row[0] == box:
            return row
    raise KeyError(box)


def tile_image(box):
    if box not in _TILE_CACHE:
        row = tile_row(box)
        w, h = row[6], row[7]
        if row[2] == 0:
            img = SET0_DRAW[box](w, h).convert("RGB")
        else:
            img = set1_tile(box, w, h)
        assert img.size == (w, h), (box, img.size)
        _TILE_CACHE[box] = img
    return _TILE_CACHE[box]
