"""The picture tables: the palette (one row per tile), the wall, door and
secret-door pieces, the other pictures with their resource names, the icon
sizes and the order of the toolbar strip."""


# The palette table: one row per tile.
# (BoxName, TileName, TileSet, page, stamp width, stamp height, image width, image height)
# Set 0: JPEG, image = stamp.  Set 1: GIF, image = stamp + 1 in both directions.
TILES = [
    # set 0, page 1 "Tiles"
    ("pbfloor", "Floor", 0, 1, 20, 20, 20, 20),
    ("pbmarking", "Marking", 0, 1, 20, 20, 20, 20),
    ("pbpressureplate", "Pressure Plate", 0, 1, 20, 20, 20, 20),
    ("pbspikepit", "Spike Pit", 0, 1, 20, 20, 20, 20),
    ("pbtrapdoor", "Trapdoor", 0, 1, 20, 20, 20, 20),
    ("pbirongrate", "Iron Grate", 0, 1, 20, 20, 20, 20),
    ("pb4040", "Big Floor", 0, 1, 40, 40, 40, 40),
    ("pbcurtain", "Curtain", 0, 1, 20, 20, 20, 20),
    ("pbsmallfountain", "Small Fountain", 0, 1, 20, 20, 20, 20),
    ("pbbassin", "Bassin", 0, 1, 40, 20, 40, 20),
    ("pbjailbars", "Jailbars", 0, 1, 20, 20, 20, 20),
    ("pbpillar", "Pillar", 0, 1, 20, 20, 20, 20),
    ("pbrubble1", "Rubble 1", 0, 1, 40, 20, 40, 20),
    ("pbstraightstairs", "Straight Stairs", 0, 1, 40, 20, 40, 20),
    ("pbportal", "Portal", 0, 1, 40, 20, 40, 20),
    ("pbrubble2", "Rubble 2", 0, 1, 40, 20, 40, 20),
    ("pbstairsdown", "Stairs Down", 0, 1, 40, 40, 40, 40),
    ("pbstairsup", "Stairs Up", 0, 1, 40, 40, 40, 40),
    ("pbrubble3", "Rubble 3", 0, 1, 40, 40, 40, 40),
    # set 0, page 2 "Furniture"
    ("pbroundtable", "Round Table", 0, 2, 40, 40, 40, 40),
    ("pbsquaretable", "Square Table", 0, 2, 40, 40, 40, 40),
    ("pbbenchtable", "Bench Table", 0, 2, 40, 40, 40, 40),
    ("pbwoodendesk", "Wooden Desk", 0, 2, 40, 40, 40, 40),
    ("pbcrates", "Crates", 0, 2, 40, 40, 40, 40),
    ("pbwoodenbench", "Wooden Bench", 0, 2, 40, 20, 40, 20),
    ("pbbed", "Bed", 0, 2, 40, 20, 40, 20),
    ("pbcloset", "Closet", 0, 2, 20, 40, 20, 40),
    ("pbbookstand", "Bookstand", 0, 2, 20, 20, 20, 20),
    ("pbchest", "Chest", 0, 2, 20, 20, 20, 20),
    ("pbbarrel", "Barrel", 0, 2, 20, 20, 20, 20),
    ("pbrackedbarrels", "Racked Barrels", 0, 2, 40, 20, 40, 20),
    ("pbredchair", "Red Chair", 0, 2, 20, 20, 20, 20),
    ("pbredcouch", "Red Couch", 0, 2, 40, 20, 40, 20),
    ("pbfireplace", "Fireplace", 0, 2, 40, 20, 40, 20),
    # set 0, page 3 "Various"
    ("pbpentagram", "Pentagram", 0, 3, 40, 40, 40, 40),
    ("pbpentagramglow", "Glowing Pentagram", 0, 3, 40, 40, 40, 40),
    ("pbcoffin", "Coffin 1", 0, 3, 20, 40, 20, 40),
    ("pbcoffin2", "Coffin 2", 0, 3, 20, 40, 20, 40),
    ("pbaltar", "Altar 1", 0, 3, 40, 40, 40, 40),
    ("pbaltar2", "Altar 2", 0, 3, 40, 40, 40, 40),
    ("pbcauldron", "Cauldron", 0, 3, 40, 40, 40, 40),
    ("pbskeleton", "Skeleton", 0, 3, 40, 40, 40, 40),
    ("pbbloodyskeleton", "Bloody Skeleton", 0, 3, 40, 40, 40, 40),
    ("pbbloodstain1", "Bloodstain 1", 0, 3, 20, 20, 20, 20),
    ("pbblood1", "Blood 1", 0, 3, 20, 20, 20, 20),
    ("pbbloodstain2", "Bloodstain 2", 0, 3, 20, 20, 20, 20),
    ("pbblood2", "Blood 2", 0, 3, 20, 20, 20, 20),
    ("pbgreenslime1", "Green Slime 1", 0, 3, 20, 20, 20, 20),
    ("pbgreenslime2", "Green Slime 2", 0, 3, 20, 20, 20, 20),
    ("pbgreenslime3", "Green Slime 3", 0, 3, 20, 20, 20, 20),
    ("pbtreasure", "Treasure", 0, 3, 20, 20, 20, 20),
    ("pbbloodstain3", "Bloodstain 3", 0, 3, 20, 20, 20, 20),
    ("pbblood3", "Blood 3", 0, 3, 20, 20, 20, 20),
    # set 1, page 1 "Tiles"
    ("ptelevationsquare", "Elevation Square", 1, 1, 19, 19, 20, 20),
    ("ptelevationround", "Elevation Round", 1, 1, 19, 19, 20, 20),
    ("ptpillar", "Pillar", 1, 1, 19, 19, 20, 20),
    ("ptpittrapopen", "Pit Trap Open", 1, 1, 19, 19, 20, 20),
    ("ptpittrapclosed", "Pit Trap Closed", 1, 1, 19, 19, 20, 20),
    ("pttrap", "Trap", 1, 1, 19, 19, 20, 20),
    ("ptroundstaircase", "Round Staircase", 1, 1, 39, 39, 40, 40),
    ("ptstaircase", "Staircase", 1, 1, 39, 19, 40, 20),
    ("ptladder", "Ladder", 1, 1, 19, 19, 20, 20),
    ("ptstatue", "Statue", 1, 1, 19, 19, 20, 20),
    ("ptfloorhatch", "Floor Hatch", 1, 1, 19, 19, 20, 20),
    ("ptceilinghatch", "Ceiling Hatch", 1, 1, 19, 19, 20, 20),
    ("ptsecrethatch", "Secret Hatch", 1, 1, 19, 19, 20, 20),
    ("ptfountain", "Fountain", 1, 1, 19, 19, 20, 20),
    ("ptpool", "Pool", 1, 1, 39, 39, 40, 40),
    ("ptaltar", "Altar", 1, 1, 39, 19, 40, 20),
    ("ptbassin", "Bassin", 1, 1, 39, 19, 40, 20),
    ("ptdebris", "Debris", 1, 1, 39, 19, 40, 20),
    ("ptbed", "Bed", 1, 1, 39, 19, 40, 20),
    ("ptcrevasse", "Crevasse", 1, 1, 59, 19, 60, 20),
    ("ptchest", "Chest", 1, 1, 19, 19, 20, 20),
    ("pttable", "Table", 1, 1, 19, 19, 20, 20),
    ("ptfireplace", "Fireplace", 1, 1, 19, 19, 20, 20),
]


def tile_path(row):
    """Path of a tile's file relative to assets/."""
    return "tiles/%s.%s" % (row[0], "jpg" if row[2] == 0 else "gif")


# The twelve wall, door and secret-door pieces: (name, width, height).
PIECES = [
    (p + kind + orient, w, h)
    for p in ("pb", "pt")
    for kind, orient, w, h in (
        ("wall", "vertical", 4, 22), ("wall", "horizontal", 22, 4),
        ("door", "vertical", 6, 16), ("door", "horizontal", 16, 6),
        ("secret", "vertical", 6, 16), ("secret", "horizontal", 16, 6))
]

# The other pictures: (path relative to assets/, width, height, resource name or None).
UI_PICTURES = [
    ("ui/tilemode.bmp", 32, 32, "TILEMODE"),
    ("ui/wallmode.bmp", 32, 32, "WALLMODE"),
    ("ui/doormode.bmp", 32, 32, "DOORMODE"),
    ("ui/rotateleft.bmp", 24, 24, "ROTATELEFT"),
    ("ui/rotateright.bmp", 24, 24, "ROTATERIGHT"),
    ("ui/toolbar.bmp", 144, 16, "UI_TOOLBAR"),   # plain TOOLBAR is a windres keyword
    ("browser/back.bmp", 32, 32, "BROWSER_BACK"),
    ("browser/forward.bmp", 32, 32, "BROWSER_FORWARD"),
    ("browser/stop.bmp", 32, 32, "BROWSER_STOP"),
    ("browser/refresh.bmp", 32, 32, "BROWSER_REFRESH"),
    ("browser/home.bmp", 32, 32, "BROWSER_HOME"),
    ("browser/search.bmp", 32, 32, "BROWSER_SEARCH"),
    ("splash.bmp", 455, 195, "SPLASH"),
    ("about.bmp", 383, 154, "ABOUT"),
    ("toolbox.bmp", 16, 15, None),   # belongs to tethrin.ocx (bitmap 30000), not to the program
]
ICON = ("grimplan.ico", (16, 32))
TOOLBAR_ORDER = ["new", "open", "save", "print", "undo", "redo", "cut", "copy", "paste"]
