// The saved bitmap file's layout: its header fields, its rows from the bottom
// up in blue, green, red, each padded to four bytes; and that the structure
// checks read back what was written.
#include "rules/bmp_file.h"
#include "rules/picture_format.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {
uint32_t At32(const std::vector<uint8_t>& b, size_t at) {
    return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | uint32_t(b[at + 3]) << 24;
}
uint16_t At16(const std::vector<uint8_t>& b, size_t at) { return uint16_t(b[at] | b[at + 1] << 8); }

// The file of a w x h picture whose pixels are given top row first.
std::vector<uint8_t> File(const std::vector<uint32_t>& pixels, int w, int h) {
    std::vector<uint8_t> out(kBmpHeaderBytes + BmpStride24(w) * size_t(h), 0xCC);
    WriteBmpHeader24(out.data(), w, h);
    for (int y = 0; y < h; ++y) WriteBmpRow24(&pixels[size_t(h - 1 - y) * w], w, out.data() + kBmpHeaderBytes + BmpStride24(w) * y);
    return out;
}
} // namespace

TEST(BmpFile, RowsArePaddedToFourBytes) {
    const struct { int width; size_t stride; } cases[] = {{1, 4}, {2, 8}, {3, 12}, {4, 12}, {5, 16}, {1420, 4260}, {1421, 4264}};
    for (const auto& c : cases) EXPECT_EQ(BmpStride24(c.width), c.stride) << c.width;
}

TEST(BmpFile, EveryHeaderFieldOfA24BitBottomUpFile) {
    std::vector<uint8_t> b(kBmpHeaderBytes, 0xCC);  // every byte must be written
    WriteBmpHeader24(b.data(), 1421, 3);
    const uint32_t pixels = 4264 * 3;
    EXPECT_EQ(b[0], 'B');
    EXPECT_EQ(b[1], 'M');
    EXPECT_EQ(At32(b, 2), 54 + pixels);  // file size
    EXPECT_EQ(At32(b, 6), 0u);           // reserved
    EXPECT_EQ(At32(b, 10), 54u);         // offset of the pixels
    EXPECT_EQ(At32(b, 14), 40u);         // header size
    EXPECT_EQ(At32(b, 18), 1421u);
    EXPECT_EQ(At32(b, 22), 3u);          // positive: bottom-up
    EXPECT_EQ(At16(b, 26), 1);           // planes
    EXPECT_EQ(At16(b, 28), 24);          // bits per pixel
    EXPECT_EQ(At32(b, 30), kBmpRgb);
    EXPECT_EQ(At32(b, 34), pixels);
    EXPECT_EQ(At32(b, 38), 3780u);       // 96 dots per inch
    EXPECT_EQ(At32(b, 42), 3780u);
    EXPECT_EQ(At32(b, 46), 0u);          // colours used
    EXPECT_EQ(At32(b, 50), 0u);          // colours important
}

TEST(BmpFile, RowsGoBottomUpInBlueGreenRedWithZeroPadding) {
    // 2 x 2: red green above blue white; the top byte of a pixel is not stored.
    const std::vector<uint8_t> b = File({0xFFFF0000, 0x0000FF00, 0x000000FF, 0x00FFFFFF}, 2, 2);
    ASSERT_EQ(b.size(), 54u + 2 * 8u);
    const std::vector<uint8_t> rows(b.begin() + 54, b.end());
    const std::vector<uint8_t> want = {0xFF, 0, 0, 0xFF, 0xFF, 0xFF, 0, 0,   // blue, white, padding
                                       0, 0, 0xFF, 0, 0xFF, 0, 0, 0};        // red, green, padding
    EXPECT_EQ(rows, want);
}

TEST(BmpFile, TheChecksReadBackTheLayoutWritten) {
    for (int w : {1, 2, 3, 4, 7}) {
        const int h = 3;
        std::vector<uint32_t> pixels(size_t(w) * h, 0x123456);
        const std::vector<uint8_t> b = File(pixels, w, h);
        const PictureCheck c = CheckPicture(b.data(), b.size());
        ASSERT_EQ(c.fault, PictureFault::None) << w;
        EXPECT_EQ(c.kind, PictureKind::Bmp);
        EXPECT_EQ(c.width, w);
        EXPECT_EQ(c.height, h);
        EXPECT_EQ(c.bmp.bits, 24);
        EXPECT_EQ(c.bmp.compression, kBmpRgb);
        EXPECT_FALSE(c.bmp.topDown);
        EXPECT_EQ(c.bmp.offset, kBmpHeaderBytes);
        EXPECT_EQ(c.bmp.stride, BmpStride24(w));
    }
}
