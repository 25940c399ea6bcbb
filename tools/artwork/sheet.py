"""The contact sheet: every picture at 1x and 3x, and a small demo map with
tiles stamped on the grid and pieces placed as the editor does."""
from PIL import Image, ImageDraw

from .common import font, LABEL_FONT
from .pieces import piece
from .tiles import tile_image


def demo_room():
    """A small map: tiles stamped on the 20-pixel grid and pieces drawn where the editor places them."""
    W, H = 220, 160
    img = Image.new("RGB", (W, H), (255, 255, 255))
    d = ImageDraw.Draw(img)
    for x in range(19, W, 20):
        d.line((x, 0, x, H), fill=(170, 170, 170))
    for y in range(19, H, 20):
        d.line((0, y, W, y), fill=(170, 170, 170))
    for cx in range(1, 6):
        for cy in range(1, 6):
            img.paste(tile_image("pbfloor"), (cx * 20, cy * 20))
    img.paste(tile_image("pb4040"), (20, 20))
    img.paste(tile_image("pbroundtable"), (60, 20))
    img.paste(tile_image("pbchest"), (100, 20))
    img.paste(tile_image("pbbarrel"), (100, 40))
    img.paste(tile_image("pbstairsdown"), (60, 60))
    img.paste(tile_image("pbbed"), (20, 100))
    img.paste(tile_image("pbbloodstain2"), (100, 80))

    def put(name, x, y):
        img.paste(piece(name), (x, y))

    for m in range(1, 6):
        put("pbwallvertical", 20 * 1 - 2, 20 * m - 1)
        put("pbwallvertical", 20 * 6 - 2, 20 * m - 1)
        put("pbwallhorizontal", 20 * m - 1, 20 * 1 - 2)
        put("pbwallhorizontal", 20 * m - 1, 20 * 6 - 2)
    put("pbdoorvertical", 20 * 6 - 3, 20 * 2 + 2)
    put("pbsecrethorizontal", 20 * 3 + 2, 20 * 6 - 3)
    # set 1 on the right
    for (box, cx, cy) in (("ptpool", 7, 1), ("ptstatue", 9, 1), ("ptroundstaircase", 9, 4), ("ptbed", 7, 3),
                          ("ptcrevasse", 7, 6), ("ptchest", 7, 4), ("ptfountain", 8, 4)):
        t = tile_image(box)
        w, h = t.size
        img.paste(t.crop((0, 0, w - 1, h - 1)).convert("RGB"), (cx * 20, cy * 20))
    for m in range(1, 7):
        put("ptwallhorizontal", 20 * m - 1 + 120, 20 * 1 - 2) if m < 5 else None
    for m in range(1, 6):
        put("ptwallvertical", 20 * 7 - 2, 20 * m - 1)
    put("ptdoorvertical", 20 * 7 - 3, 20 * 2 + 2)
    put("ptsecretvertical", 20 * 7 - 3, 20 * 4 + 2)
    put("ptdoorhorizontal", 20 * 8 + 2, 20 * 1 - 3)
    put("ptsecrethorizontal", 20 * 9 + 2, 20 * 1 - 3)
    return img


def contact_sheet(pics, icon_imgs, toolbox):
    lab = font(LABEL_FONT, 11)
    big = font(LABEL_FONT, 15)
    items = [(n, im) for n, _, im in pics] + [("grimplan.ico %d" % im.size[0], im) for im in icon_imgs] + \
            [("toolbox.bmp", toolbox)]
    W = 1700
    pad = 10
    x, y, rowh = pad, 40, 0
    placed = []
    for name, im in items:
        w, h = im.size
        cw = max(w + 6 + 3 * w, 100)
        ch = 3 * h + 18
        if x + cw > W - pad:
            x, y = pad, y + rowh + pad
            rowh = 0
        placed.append((name, im, x, y))
        x += cw + 2 * pad
        rowh = max(rowh, ch)
    Ht = y + rowh + pad
    demo = demo_room()
    Ht += demo.size[1] * 3 + 40
    sheet = Image.new("RGB", (W, Ht), (58, 58, 62))
    d = ImageDraw.Draw(sheet)
    d.text((pad, 10), "Grimplan artwork: every picture at 1x and 3x (tools/gen_assets.py)", font=big,
           fill=(240, 240, 240))
    for name, im, x, y in placed:
        d.text((x, y), name, font=lab, fill=(230, 230, 200))
        im = im.convert("RGBA")
        bgc = Image.new("RGBA", im.size, (58, 58, 62, 255))
        im1 = Image.alpha_composite(bgc, im).convert("RGB")
        sheet.paste(im1, (x, y + 16))
        sheet.paste(im1.resize((im.size[0] * 3, im.size[1] * 3), Image.NEAREST), (x + im.size[0] + 6, y + 16))
    yy = y + rowh + pad
    d.text((pad, yy), "demo map at 3x: tiles stamped on the grid, walls/doors placed as the editor does",
           font=lab, fill=(230, 230, 200))
    sheet.paste(demo.resize((demo.size[0] * 3, demo.size[1] * 3), Image.NEAREST), (pad, yy + 16))
    sheet.paste(demo, (pad + demo.size[0] * 3 + 20, yy + 16))
    return sheet
