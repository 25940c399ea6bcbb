#pragma once
// What a picture file's own structure says before any decoder sees it: its
// kind, its size, whether it is whole, and for a Windows bitmap the layout of
// its pixels, every length and offset checked against the file's length.
// A pure function of the file's bytes.
#include <cstddef>
#include <cstdint>

enum class PictureKind { Bmp, Jpeg, Gif };

// The compression codes of a Windows bitmap's header that are read.
constexpr uint32_t kBmpRgb = 0, kBmpRle8 = 1, kBmpRle4 = 2, kBmpBitfields = 3;

// The largest picture accepted: far beyond any map or tile, far below what a
// 32-bit process can hold a few copies of.
constexpr int kMaxPictureSide = 16384;
constexpr int64_t kMaxPicturePixels = 32 * 1024 * 1024;

// Why a file's structure is refused.
enum class PictureFault {
    None,
    NotAPicture,             // no BMP, JPEG or GIF
    Cut,                     // it ends before its picture does
    NoPixels,                // a width or height of 0 or less
    TooLarge,                // beyond kMaxPictureSide or kMaxPicturePixels
    BmpUnknownHeader,        // a header of a size no writer uses
    BmpUnknownCompression,
    BmpUnknownBits,          // bits per pixel that the compression does not allow (in bmp.bits)
    BmpRleTopDown,           // compressed rows stored top-down
    BmpPixelsInHeader,       // the pixels' offset points inside the header
    BmpMasksMissing,
    BmpColourTableMissing,
    BmpRleOutside,           // a run of compressed pixels leaves the picture
    JpegMarkers,             // JPEG markers out of order
    GifBlocks,               // GIF blocks out of order
};

// NoPixels or TooLarge for a picture of that size, else None: the one size
// rule of every picture, read from a file or made.
PictureFault PictureSizeFault(int64_t width, int64_t height);

// The pixel layout of a Windows bitmap file that passed every check.
struct BmpLayout {
    int bits = 0;                // 1, 4, 8, 16, 24 or 32
    uint32_t compression = 0;    // kBmpRgb, kBmpBitfields, kBmpRle8 or kBmpRle4
    bool topDown = false;
    size_t offset = 0;           // of the first pixel byte
    size_t stride = 0;           // bytes of one row, uncompressed layouts only
    uint32_t masks[3] = {};      // red, green, blue of kBmpBitfields
    int colours = 0;             // palette entries the file holds (at most 256)
    uint32_t palette[256] = {};  // as 0x00RRGGBB; entries past `colours` are black
};

struct PictureCheck {
    PictureFault fault = PictureFault::None;  // None when the file may be decoded
    PictureKind kind = PictureKind::Bmp;
    int width = 0, height = 0;   // of the picture (the first image of a GIF)
    size_t length = 0;           // bytes up to and including the end marker
    BmpLayout bmp;               // for PictureKind::Bmp
};

// Walks the file's structure without decoding its pixels. A file that ends
// before its end marker, whose sizes or offsets point outside it, whose
// picture is larger than the caps above, or that is no BMP, JPEG or GIF, is
// refused with its fault. Reads no byte outside [b, b + n).
PictureCheck CheckPicture(const uint8_t* b, size_t n);
