#pragma once
// The file a picture is saved as: a 24-bit bottom-up Windows bitmap, a header
// of 54 bytes, then the rows from the bottom up, each pixel blue, green, red,
// each row padded with zeros to a multiple of four bytes.
#include <cstddef>
#include <cstdint>

constexpr size_t kBmpHeaderBytes = 14 + 40;  // the file header, then the 40-byte bitmap header

// The bytes of one stored row of a picture `width` pixels wide.
constexpr size_t BmpStride24(int width) { return (size_t(width) * 3 + 3) & ~size_t(3); }

// Writes every one of the kBmpHeaderBytes header bytes of a file of a
// width x height picture at `out`.
void WriteBmpHeader24(uint8_t* out, int width, int height);

// Writes the stored row of `width` pixels (0x00RRGGBB words; the top byte is
// not stored) at `out`, padding included: BmpStride24(width) bytes.
void WriteBmpRow24(const uint32_t* pixels, int width, uint8_t* out);
