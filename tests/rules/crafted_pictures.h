#pragma once
// Picture files made byte by byte, right or wrong, for the tests of the
// structure checks and of the loader: Windows bitmaps of every layout and a
// small GIF.
#include "rules/picture_format.h"

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

namespace crafted {

constexpr uint32_t kRed = 0xFF0000, kGreen = 0x00FF00, kBlue = 0x0000FF, kWhite = 0xFFFFFF, kBlack = 0x000000,
                   kYellow = 0xFFFF00;

inline void Put16(std::string& s, size_t at, uint32_t v) { s[at] = char(v); s[at + 1] = char(v >> 8); }
inline void Put32(std::string& s, size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) s[at + i] = char(v >> (8 * i)); }
inline std::string Le32(uint32_t v) { std::string s(4, '\0'); Put32(s, 0, v); return s; }

// A Windows bitmap file as a writer might make it, right or wrong.
struct Bmp {
    uint32_t header = 40;             // 12, 40, 52, 56, 108, 124 or anything else
    int32_t width = 3, height = 2;
    uint16_t bits = 24;
    uint32_t compression = kBmpRgb;
    uint32_t colourCount = 0;         // biClrUsed
    std::vector<uint32_t> palette;    // 0x00RRGGBB; three bytes each after a core header
    std::vector<uint32_t> masks;      // after a 40-byte header, inside the larger ones
    std::string pixels;
    int64_t offset = -1;              // bfOffBits; -1: right after the tables
    std::string trailing;
    size_t headerBytes = 0;           // bytes of the header written, when fewer than `header`

    std::string bytes() const {
        std::string s(14 + (headerBytes ? headerBytes : header), '\0');
        s[0] = 'B';
        s[1] = 'M';
        Put32(s, 14, header);
        if (header == 12) {
            Put16(s, 18, uint32_t(width));
            Put16(s, 20, uint32_t(height));
            Put16(s, 22, 1);
            Put16(s, 24, bits);
        } else if (s.size() >= 54) {
            Put32(s, 18, uint32_t(width));
            Put32(s, 22, uint32_t(height));
            Put16(s, 26, 1);
            Put16(s, 28, bits);
            Put32(s, 30, compression);
            Put32(s, 34, uint32_t(pixels.size()));
            Put32(s, 46, colourCount);
            for (size_t i = 0; i < masks.size() && header >= 52; ++i) Put32(s, 54 + 4 * i, masks[i]);
        }
        if (header == 40)
            for (uint32_t m : masks) s += Le32(m);
        for (uint32_t c : palette) s += (header == 12 ? Le32(c).substr(0, 3) : Le32(c));
        Put32(s, 10, uint32_t(offset < 0 ? int64_t(s.size()) : offset));
        s += pixels + trailing;
        Put32(s, 2, uint32_t(s.size()));
        return s;
    }
};

// Rows of 24-bit pixels, each padded to four bytes.
inline std::string Rows24(const std::vector<std::vector<uint32_t>>& rows) {
    std::string s;
    for (const auto& row : rows) {
        for (uint32_t p : row) s += Le32(p).substr(0, 3);
        s.append((4 - row.size() * 3 % 4) % 4, '\0');
    }
    return s;
}
inline std::string Bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s += char(b);
    return s;
}

// The 3 x 2 picture most rows use, stored bottom-up: red, green, blue above
// white, black, yellow.
inline Bmp Plain24() {
    Bmp b;
    b.pixels = Rows24({{kWhite, kBlack, kYellow}, {kRed, kGreen, kBlue}});
    return b;
}
// 2 x 2, 8 bits, palette red, blue: blue red above red blue.
inline Bmp Palette8() {
    Bmp b;
    b.width = 2;
    b.bits = 8;
    b.palette = {kRed, kBlue};
    b.colourCount = 2;
    b.pixels = Bytes({0, 1, 0, 0, 1, 0, 0, 0});
    return b;
}
// 4 x 2, run-length encoded, palette black, red, green, blue:
// blue blue green blue above red red green green.
inline Bmp Rle8(const std::string& codes) {
    Bmp b;
    b.width = 4;
    b.bits = 8;
    b.compression = kBmpRle8;
    b.palette = {kBlack, kRed, kGreen, kBlue};
    b.colourCount = 4;
    b.pixels = codes;
    return b;
}
inline const std::string kRle8Rows = Bytes({2, 1, 2, 2, 0, 0, 0, 4, 3, 3, 2, 3, 0, 0});
inline const std::string kRle8End = Bytes({0, 1});

// 3 x 2, 1 bit, palette black, white: black white black above white black white.
inline Bmp OneBit() {
    Bmp b;
    b.bits = 1;
    b.palette = {kBlack, kWhite};
    b.pixels = Bytes({0xA0, 0, 0, 0, 0x40, 0, 0, 0});
    return b;
}
// 4 x 2, run-length encoded in nibbles, palette black, red, green, blue:
// blue red green blue above red green red green.
inline Bmp Rle4() {
    Bmp b;
    b.width = 4;
    b.bits = 4;
    b.compression = kBmpRle4;
    b.palette = {kBlack, kRed, kGreen, kBlue};
    b.colourCount = 4;
    b.pixels = Bytes({4, 0x12, 0, 0, 0, 4, 0x31, 0x23, 0, 0, 0, 1});
    return b;
}
// 2 x 2, 16 bits with 5-6-5 masks after the header: green blue above white red.
inline Bmp Masked16() {
    Bmp b;
    b.width = 2;
    b.bits = 16;
    b.compression = kBmpBitfields;
    b.masks = {0xF800, 0x07E0, 0x001F};
    b.pixels = Bytes({0xFF, 0xFF, 0x00, 0xF8, 0xE0, 0x07, 0x1F, 0x00});
    return b;
}

// 32-bit rows with the given masks: red green above blue white.
inline Bmp Masked32(uint32_t header) {
    Bmp b;
    b.header = header;
    b.width = 2;
    b.bits = 32;
    b.compression = kBmpBitfields;
    b.masks = {0xFF0000, 0x00FF00, 0x0000FF};
    b.pixels = Le32(kBlue) + Le32(kWhite) + Le32(kRed) + Le32(kGreen);
    return b;
}

// A GIF of 3 x 2 pixels, colours red, green, blue, white: red green blue above
// white red green. Its LZW data holds one literal code after each clear code,
// so that every code stays three bits wide.
inline std::string Gif(bool trailer) {
    std::string s = "GIF89a";
    s += Bytes({3, 0, 2, 0, 0x81, 0, 0});
    for (uint32_t c : {kRed, kGreen, kBlue, kWhite}) s += Bytes({int(c >> 16 & 0xFF), int(c >> 8 & 0xFF), int(c & 0xFF)});
    s += Bytes({0x2C, 0, 0, 0, 0, 3, 0, 2, 0, 0, 2});
    std::vector<int> codes;
    for (int index : {0, 1, 2, 3, 0, 1}) codes.insert(codes.end(), {4, index});
    codes.push_back(5);
    std::string data;
    unsigned acc = 0, held = 0;
    for (int c : codes) {
        acc |= unsigned(c) << held;
        for (held += 3; held >= 8; held -= 8, acc >>= 8) data += char(acc & 0xFF);
    }
    if (held) data += char(acc & 0xFF);
    s += char(data.size()) + data + '\0';
    if (trailer) s += ';';
    return s;
}

} // namespace crafted
