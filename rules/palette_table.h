#pragma once
// The 76 built-in tiles of the two tile sets.
#include <cstddef>
#include <string>
#include <vector>

struct TileEntry {
    const wchar_t* BoxName;     // the palette box; "pb..." in set 0, "pt..." in set 1
    int SetIndex;               // the tile set: 0 or 1
    int FrameIndex;             // the page of the set that holds the box, from 1
    const wchar_t* TileName;    // tooltip, the preview's name, the status text
    int StampWidth, StampHeight;
    int ImageWidth, ImageHeight;
    int Left, Top;              // the box's place on its page
    int BoxWidth, BoxHeight;
};

extern const TileEntry kPalette[76];
constexpr size_t kPaletteSize = 76;

// The embedded picture of each palette box: its name in capitals, in table order.
std::vector<std::wstring> PaletteResourceNames();
