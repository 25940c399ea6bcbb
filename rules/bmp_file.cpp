/*
 * Serialises a picture as a 24-bit bitmap in two steps, the header with its sizes and then one
 * stored row per call. Fields are put out byte by byte, low byte first, so the result depends
 * neither on the processor's byte order nor on alignment.
 */
#include "rules/bmp_file.h"

#include "rules/picture_format.h"

namespace {
void Put16(uint8_t* at, uint16_t v) {
    at[0] = uint8_t(v);
    at[1] = uint8_t(v >> 8);
}
void Put32(uint8_t* at, uint32_t v) {
    for (int i = 0; i < 4; ++i) at[i] = uint8_t(v >> (8 * i));
}
} // namespace

void WriteBmpHeader24(uint8_t* out, int width, int height) {
    const size_t pixels = BmpStride24(width) * size_t(height);
    out[0] = 'B';
    out[1] = 'M';
    Put32(out + 2, uint32_t(kBmpHeaderBytes + pixels));
    Put32(out + 6, 0);                // reserved
    Put32(out + 10, uint32_t(kBmpHeaderBytes));
    Put32(out + 14, 40);
    Put32(out + 18, uint32_t(width));
    Put32(out + 22, uint32_t(height));  // positive: bottom-up
    Put16(out + 26, 1);
    Put16(out + 28, 24);
    Put32(out + 30, kBmpRgb);
    Put32(out + 34, uint32_t(pixels));
    Put32(out + 38, 3780);            // 96 dots per inch
    Put32(out + 42, 3780);
    Put32(out + 46, 0);               // no colour table
    Put32(out + 50, 0);
}

void WriteBmpRow24(const uint32_t* pixels, int width, uint8_t* out) {
    for (int x = 0; x < width; ++x) {
        const uint32_t p = pixels[x];
        out[0] = uint8_t(p);
        out[1] = uint8_t(p >> 8);
        out[2] = uint8_t(p >> 16);
        out += 3;
    }
    // A width of 3 gives 9 pixel bytes and a stride of 12, so three zeros follow; a width of 4
    // needs none.
    for (size_t pad = size_t(width) * 3; pad < BmpStride24(width); ++pad) *out++ = 0;
}
