"""Program icon: a parchment dungeon map, and the .ico file that holds it."""
import struct

from .common import Layer


def icon_image(n):
    """Parchment with a dungeon plan: two rooms, a red door between them,
    stairs and a red X.  Drawn separately for 16 and 32 pixels."""
    f = n / 32.0
    lay = Layer(n, n)
    k = (34, 22, 12, 255)
    red = (190, 26, 20, 255)
    lay.rect((1 * f, 1.5 * f, 31 * f, 30.5 * f), fill=(70, 46, 22, 255), r=2.5 * f)
    lay.rect((2 * f, 2.5 * f, 30 * f, 29.5 * f), fill=(236, 216, 164, 255), r=2 * f)
    if n >= 32:
        for i in range(1, 7):
            p = 2.5 + i * 4
            lay.line([(p, 3), (p, 29)], (206, 182, 128, 255), 0.5)
            lay.line([(3, p), (29, p)], (206, 182, 128, 255), 0.5)
        lay.rect((5, 5.5, 19, 16.5), outline=k, width=1.8)
        lay.rect((12, 15.6, 27, 26.8), outline=k, width=1.8)
        lay.rect((14.5, 14.8, 18.0, 17.4), fill=red)
        for x in range(19, 26, 2):
            lay.line([(x, 18.5), (x, 24.0)], k, 0.8)
        lay.line([(7.6, 8.0), (11.0, 11.6)], red, 1.3)
        lay.line([(11.0, 8.0), (7.6, 11.6)], red, 1.3)
    else:
        lay.rect((3.4, 3.6, 10.2, 9.2), outline=k, width=1.3)
        lay.rect((6.6, 8.6, 13.2, 13.4), outline=k, width=1.3)
        lay.rect((7.3, 8.1, 9.7, 9.8), fill=red)
        lay.line([(4.9, 5.0), (6.9, 7.0)], red, 0.9)
        lay.line([(6.9, 5.0), (4.9, 7.0)], red, 0.9)
    return lay.reduce()


def write_ico(path_bytes_images):
    imgs = path_bytes_images
    head = struct.pack("<HHH", 0, 1, len(imgs))
    entries = b""
    blobs = b""
    offset = 6 + 16 * len(imgs)
    for im in imgs:
        w, h = im.size
        im = im.convert("RGBA")
        px = im.load()
        xor = b""
        for y in range(h - 1, -1, -1):
            for x in range(w):
                r, g, b, a = px[x, y]
                xor += bytes((b, g, r, a))
        and_stride = ((w + 31) // 32) * 4
        andm = b""
        for y in range(h - 1, -1, -1):
            row = bytearray(and_stride)
            for x in range(w):
                if px[x, y][3] < 128:
                    row[x // 8] |= 0x80 >> (x % 8)
            andm += bytes(row)
        bih = struct.pack("<IiiHHIIiiII", 40, w, h * 2, 1, 32, 0, len(xor) + len(andm), 0, 0, 0, 0)
        blob = bih + xor + andm
        entries += struct.pack("<BBBBHHII", w % 256, h % 256, 0, 0, 1, 32, len(blob), offset)
        offset += len(blob)
        blobs += blob
    return head + entries + blobs
