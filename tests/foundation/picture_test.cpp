// The picture facility: the bitmap file layout, loading, and saves that never
// destroy what was there.
#include "forms/picture.h"
#include "tests/support/files.h"
#include "tests/support/main_window.h"

#include <gtest/gtest.h>

#include "handles/owned.h"

namespace {
// Gives pixel (x, y) red x * 40, green y * 50 and blue (x + y) * 7, each cut to its low eight
// bits, with the top byte zero. Pixel (2, 1) is red 80, green 50, blue 21, or 0x503215. At the
// sizes used here no two pixels of a picture are equal, so a flipped, shifted or mirrored row
// shows up in a comparison.
std::unique_ptr<forms::Bitmap> Pattern(int w, int h) {
    auto b = forms::Bitmap::Create(w, h, RGB(0, 0, 0));
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) b->row(y)[x] = uint32_t((x * 40 & 0xFF) << 16 | (y * 50 & 0xFF) << 8 | ((x + y) * 7 & 0xFF));
    return b;
}

} // namespace

TEST(BmpLayout, HeaderRowsAndPadding) {
    auto b = Pattern(3, 2);
    const std::vector<uint8_t> bmp = forms::EncodeBmp(*b);
    // ASSERT, because the lines below index into the vector: 14 + 40 header bytes and two rows of
    // 12 make 78.
    ASSERT_EQ(bmp.size(), 54u + 2 * 12u);  // 3 pixels of 3 bytes padded to 12
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[1], 'M');
    // Joins just the low two of the field's four bytes, which is enough for a size of 78.
    EXPECT_EQ(bmp[2] | bmp[3] << 8, int(bmp.size()));
    EXPECT_EQ(bmp[10], 54);
    EXPECT_EQ(bmp[18], 3);   // width
    EXPECT_EQ(bmp[22], 2);   // height, bottom-up
    EXPECT_EQ(bmp[28], 24);  // bits per pixel
    // The first stored row is the bottom row; pixels are blue, green, red.
    const uint32_t p = b->row(1)[2];
    // Offset 6 in the first stored row is the third pixel, (2, 1), so the bytes run 0x15, 0x32,
    // 0x50.
    EXPECT_EQ(bmp[54 + 6], uint8_t(p));
    EXPECT_EQ(bmp[54 + 7], uint8_t(p >> 8));
    EXPECT_EQ(bmp[54 + 8], uint8_t(p >> 16));
    EXPECT_EQ(bmp[54 + 9], 0);  // padding
}

TEST(PictureFiles, SavedBitmapLoadsBackWithTheSamePixels) {
    ScratchFolder folder;
    // A row of 37 pixels takes 111 bytes and one of padding, so a reader that forgets the padding
    // slips further with each row.
    auto b = Pattern(37, 23);
    std::wstring error;
    ASSERT_TRUE(forms::SavePicture(*b, L"round.bmp", error));
    const forms::Picture back = ReadPicture(folder.file(L"round.bmp"));
    // The sizes must match before the loop uses them to index the loaded rows.
    ASSERT_EQ(back.Width(), 37);
    ASSERT_EQ(back.Height(), 23);
    for (int y = 0; y < 23; ++y)
        for (int x = 0; x < 37; ++x) ASSERT_EQ(back.bitmap()->row(y)[x], b->row(y)[x]) << x << "," << y;
}

TEST(PictureFiles, FailedSavesLeaveTheFileThereAndSayWhy) {
    ScratchFolder folder;
    auto b = Pattern(8, 8);
    WriteBytes(L"keep.bmp", "earlier content");
    // The read-only attribute makes the existing file refuse the save.
    SetFileAttributesW(L"keep.bmp", FILE_ATTRIBUTE_READONLY);
    std::wstring error;
    EXPECT_FALSE(forms::SavePicture(*b, L"keep.bmp", error));
    EXPECT_NE(error.find(L"keep.bmp"), std::wstring::npos);
    EXPECT_EQ(ReadBytes(folder.file(L"keep.bmp")), "earlier content");

    CreateDirectoryW(L"folder.bmp", nullptr);
    error.clear();
    EXPECT_FALSE(forms::SavePicture(*b, L"folder.bmp", error));
    EXPECT_NE(error.find(L"folder"), std::wstring::npos);

    // Cleared again, since a message left from the save above would satisfy the check for a
    // non-empty error.
    error.clear();
    EXPECT_FALSE(forms::SavePicture(*b, L"no such folder\\map.bmp", error));
    EXPECT_FALSE(error.empty());

    // No temporary file is left behind by any of them.
    WIN32_FIND_DATAW d;
    // With no match FindFirstFileW returns INVALID_HANDLE_VALUE, so the expected result leaves no
    // search to close.
    HANDLE h = FindFirstFileW(L"*.~*", &d);
    EXPECT_EQ(h, INVALID_HANDLE_VALUE);
    if (h != INVALID_HANDLE_VALUE) FindClose(h);
}

TEST(PictureFiles, UnreadableFilesFailWithTheirName) {
    ScratchFolder folder;
    WriteBytes(L"text.bmp", "this is not a picture");
    WriteBytes(L"empty.bmp", "");
    auto b = Pattern(16, 16);
    std::vector<uint8_t> bmp = forms::EncodeBmp(*b);
    // Keeps the full 54-byte header but 6 of the 768 pixel bytes it promises.
    WriteBytes(L"truncated.bmp", std::string(bmp.begin(), bmp.begin() + 60));
    // A header that claims 60000 x 60000 pixels.
    bmp[18] = 0x60; bmp[19] = 0xEA; bmp[22] = 0x60; bmp[23] = 0xEA;
    // 0xEA60 is 60000. At 24 bits the pixels would need 180000 * 60000 = 10.8 billion bytes, more
    // than 32 bits can count, while the file holds 822.
    WriteBytes(L"huge.bmp", std::string(bmp.begin(), bmp.end()));
    // The last name is never written, so it covers a file that does not exist.
    for (const wchar_t* name : {L"text.bmp", L"empty.bmp", L"truncated.bmp", L"huge.bmp", L"missing.bmp"}) {
        std::wstring error;
        EXPECT_TRUE(forms::LoadPicture(name, error).empty()) << std::string(name, name + wcslen(name));
        EXPECT_NE(error.find(name), std::wstring::npos);
    }
}

TEST(PictureFiles, PalettizedAndTopDownBitmapsLoadWithTheirColours) {
    ScratchFolder folder;
    // Builds the headers and a zeroed palette of four bytes per colour. pixelBytes only enters the
    // size field; the caller must fill the palette and append that many bytes itself.
    auto header = [](int w, int h, int bits, int colours, size_t pixelBytes) {
        std::string s(54 + colours * 4, '\0');
        auto put32 = [&](size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) s[at + i] = char(v >> (8 * i)); };
        s[0] = 'B';
        s[1] = 'M';
        put32(2, uint32_t(s.size() + pixelBytes));
        put32(10, uint32_t(s.size()));
        put32(14, 40);
        put32(18, uint32_t(w));
        // A negative height marks a top-down file; -2 is stored as 0xFFFFFFFE.
        put32(22, uint32_t(h));
        s[26] = 1;
        s[28] = char(bits);
        put32(46, uint32_t(colours));
        return s;
    };
    // 2 x 2, 8 bits: palette red, blue; bottom row red blue, top row blue red.
    std::string pal = header(2, 2, 8, 2, 8);
    pal[54] = 0; pal[55] = 0; pal[56] = char(0xFF);   // red (blue, green, red, 0)
    pal[58] = char(0xFF); pal[59] = 0; pal[60] = 0;   // blue
    // The length is given because the data holds zero bytes, and a plain literal would end at the
    // first. Each row is two palette indexes and two bytes of padding.
    pal += std::string("\0\1\0\0\1\0\0\0", 8);
    WriteBytes(L"pal.bmp", pal);
    // 1 x 2, 24 bits, top-down: green above white.
    std::string top = header(1, -2, 24, 0, 8);
    top += std::string("\0\xFF\0\0\xFF\xFF\xFF\0", 8);
    WriteBytes(L"top.bmp", top);

    const forms::Picture p = ReadPicture(folder.file(L"pal.bmp"));
    ASSERT_EQ(p.Width(), 2);
    // Row 1 is the bottom row, which the file stores first.
    EXPECT_EQ(p.bitmap()->row(1)[0], 0xFF0000u);
    EXPECT_EQ(p.bitmap()->row(1)[1], 0x0000FFu);
    EXPECT_EQ(p.bitmap()->row(0)[0], 0x0000FFu);
    const forms::Picture t = ReadPicture(folder.file(L"top.bmp"));
    ASSERT_EQ(t.Height(), 2);
    EXPECT_EQ(t.bitmap()->row(0)[0], 0x00FF00u);
    EXPECT_EQ(t.bitmap()->row(1)[0], 0xFFFFFFu);
}
