"""Toolbox bitmap of tethrin.ocx: 16 x 15, 4 bits per pixel, VGA palette.
Hex digits are palette indices: 0 black, 4 navy, 7 silver, 8 grey, 9 red, f white."""
import struct


VGA16 = [(0, 0, 0), (128, 0, 0), (0, 128, 0), (128, 128, 0), (0, 0, 128), (128, 0, 128),
         (0, 128, 128), (192, 192, 192), (128, 128, 128), (255, 0, 0), (0, 255, 0),
         (255, 255, 0), (0, 0, 255), (255, 0, 255), (0, 255, 255), (255, 255, 255)]


def toolbox_rows():
    """A small window (navy caption, white client) with a diagonal size arrow
    at its bottom-right corner; silver background."""
    g = [[7] * 16 for _ in range(15)]
    for y in range(0, 11):
        for x in range(0, 12):
            edge = x in (0, 11) or y in (0, 10)
            g[y][x] = 0 if edge else (4 if y in (1, 2) else 15)
    g[1][9] = g[2][9] = g[2][10] = 7                        # caption button
    g[1][10] = 15
    for i in range(8):                                      # the arrow, red on everything
        g[7 + i][8 + i] = 9
    for x, y in ((8, 8), (8, 9), (8, 10), (9, 7), (10, 7),
                 (15, 12), (15, 13), (15, 11), (13, 14), (14, 14), (12, 14)):
        g[y][x] = 9
    return ["".join("%x" % v for v in row) for row in g]


TOOLBOX_ROWS = toolbox_rows()


def toolbox_bmp():
    w, h = 16, 15
    rows = TOOLBOX_ROWS
    assert len(rows) == h and all(len(r) == w for r in rows)
    stride = ((w * 4 + 31) // 32) * 4
    pixels = b""
    for y in range(h - 1, -1, -1):
        row = bytearray(stride)
        for x in range(w):
            v = int(rows[y][x], 16)
            row[x // 2] |= (v << 4) if x % 2 == 0 else v
        pixels += bytes(row)
    pal = b"".join(bytes((b, g, r, 0)) for r, g, b in VGA16)
    off = 14 + 40 + len(pal)
    bih = struct.pack("<IiiHHIIiiII", 40, w, h, 1, 4, 0, len(pixels), 3780, 3780, 16, 16)
    bfh = struct.pack("<2sIHHI", b"BM", off + len(pixels), 0, 0, off)
    return bfh + bih + pal + pixels
