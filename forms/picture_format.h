#pragma once
// What a picture file's own structure says before any decoder sees it: its
// kind, its size, whether it is whole, and for a Windows bitmap the layout of
// its pixels, every length and offset checked against the file's length.
#include <cstddef>
#include <cstdint>
#include <string>

namespace forms {

enum class PictureKind { Bmp, Jpeg, Gif };

// The pixel layout of a Windows bitmap file that passed every check.
struct BmpLayout {
    int bits = 0;                // 1, 4, 8, 16, 24 or 32
    uint32_t compression = 0;    // BI_RGB, BI_BITFIELDS, BI_RLE8 or BI_RLE4
    bool topDown = false;
    size_t offset = 0;           // of the first pixel byte
    size_t stride = 0;           // bytes of one row, uncompressed layouts only
    uint32_t masks[3] = {};      // red, green, blue of BI_BITFIELDS
    int colours = 0;             // palette entries the file holds (at most 256)
    uint32_t palette[256] = {};  // as 0x00RRGGBB; entries past `colours` are black
};

struct PictureCheck {
    std::wstring refusal;        // empty when the file may be decoded
    PictureKind kind = PictureKind::Bmp;
    int width = 0, height = 0;   // of the picture (the first image of a GIF)
    size_t length = 0;           // bytes up to and including the end marker
    BmpLayout bmp;               // for PictureKind::Bmp
};

// Walks the file's structure without decoding its pixels. A file that ends
// before its end marker, whose sizes or offsets point outside it, whose
// picture is larger than Bitmap's caps, or that is no BMP, JPEG or GIF, is
// refused with a reason in a user's words. Reads no byte outside [b, b + n).
PictureCheck CheckPicture(const uint8_t* b, size_t n);

} // namespace forms
