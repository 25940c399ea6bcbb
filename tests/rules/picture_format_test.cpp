// The structure checks of picture files, on crafted bytes: what each file's
// structure says of its kind, size, length and pixel layout, or why it is
// refused; and that no cut of a whole file passes.
#include "rules/picture_format.h"

#include "tests/rules/crafted_pictures.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

using namespace crafted;

// Faults by name in failure messages.
static void PrintTo(PictureFault f, std::ostream* os) {
    // The fault's value is the index, so the names must stand in the order of the enum's values. A
    // fault added in the middle of the enum needs its name at the same place here.
    static const char* const names[] = {"None", "NotAPicture", "Cut", "NoPixels", "TooLarge", "BmpUnknownHeader",
                                        "BmpUnknownCompression", "BmpUnknownBits", "BmpRleTopDown", "BmpPixelsInHeader",
                                        "BmpMasksMissing", "BmpColourTableMissing", "BmpRleOutside", "JpegMarkers",
                                        "GifBlocks"};
    // The unsigned index needs just one bound test: a negative value would become a huge one and
    // also print as unknown.
    const size_t i = size_t(f);
    *os << (i < sizeof(names) / sizeof(names[0]) ? names[i] : "an unknown fault");
}

namespace {

// What a passing file's check holds.
struct Layout {
    // The first four fields are compared for each kind of picture; the others are compared for
    // bitmaps alone.
    PictureKind kind;
    int width, height;
    size_t length;
    int bits;             // the rest: Windows bitmaps only
    uint32_t compression;
    bool topDown;
    size_t offset, stride;
    int colours;
};
// Height is given as a positive number even for a top-down file, whose stored height is negative;
// the direction goes into topDown instead. A stride of 0 goes with RLE, whose coded rows have no
// fixed length.
Layout Bitmap(int w, int h, size_t length, int bits, uint32_t compression, size_t offset, size_t stride, int colours,
              bool topDown = false) {
    return {PictureKind::Bmp, w, h, length, bits, compression, topDown, offset, stride, colours};
}
// The zeros are placeholders: the layout test leaves a GIF or JPEG after its length and does not
// compare them.
Layout Other(PictureKind kind, int w, int h, size_t length) { return {kind, w, h, length, 0, 0, false, 0, 0, 0}; }

// One crafted file with what is expected of it. Both the layout test and the cut test run over
// these, so a new passing file is also tried at each shorter length.
struct Case {
    const char* what;
    std::string bytes;
    PictureFault fault;
    Layout layout;   // when fault is None
    // The cut test subtracts this from the size of bytes, so it must not exceed that size. Cuts
    // that merely shorten the trailing bytes are left out, because the picture itself is still
    // whole there.
    size_t trailing; // bytes after the picture's own
};
// The empty layout is never compared, and the cut test skips refused files.
Case Refused(const char* what, const std::string& bytes, PictureFault fault) { return {what, bytes, fault, {}, 0}; }
Case Passes(const char* what, const std::string& bytes, const Layout& layout, size_t trailing = 0) {
    return {what, bytes, PictureFault::None, layout, trailing};
}

// Each check of the layout and cut tests goes through here, with a fresh copy every time.
PictureCheck Check(const std::string& bytes) {
    // A buffer of exactly the file's bytes, so that a read past them is a
    // read past the allocation.
    const std::vector<uint8_t> copy(bytes.begin(), bytes.end());
    // For the empty string the size is 0 and data() may be null, so CheckPicture has to cope with
    // that pair.
    return CheckPicture(copy.data(), copy.size());
}

// JPEG stores its numbers high byte first, GIF low byte first: 20000 is 0x4E20, so Be16 gives 4E
// 20 and Le16 gives 20 4E. Bits above the low 16 are dropped.
std::string Be16(int v) { return Bytes({v >> 8 & 0xFF, v & 0xFF}); }
std::string Le16(int v) { return Bytes({v & 0xFF, v >> 8 & 0xFF}); }

// JPEG structure without real coded data: the checks walk markers and
// segments, they do not decode.
const std::string kSoi = Bytes({0xFF, 0xD8}), kEoi = Bytes({0xFF, 0xD9});
// A segment's length counts its own two bytes but not the marker: 16 means 14 more bytes follow.
std::string App0() { return Bytes({0xFF, 0xE0}) + Be16(16) + std::string(14, '\0'); }
// 0xC4 lies among the frame markers 0xC0 to 0xCF but starts a table. Since Jpeg() puts it before
// the frame, a check that took it for a frame would read a wrong size.
std::string HuffmanTable() { return Bytes({0xFF, 0xC4}) + Be16(4) + Bytes({0, 0}); }
// The length of 11 is 2 for itself, 1 for the sample depth, 2 each for height and width, 1 for the
// component count and 3 for the one component. Height comes before width in the file, the reverse
// of the parameters.
std::string Frame(int w, int h) { return Bytes({0xFF, 0xC0}) + Be16(11) + Bytes({8}) + Be16(h) + Be16(w) + Bytes({1, 1, 0x11, 0}); }
std::string Scan() {
    // Coded bytes with a stuffed 0xFF, a restart marker and fill bytes before the end.
    return Bytes({0xFF, 0xDA}) + Be16(8) + Bytes({1, 1, 0, 0, 63, 0}) + Bytes({0x12, 0xFF, 0x00, 0x34, 0xFF, 0xD0, 0x56});
}
// The order matters to the checks: the frame must come before the scan, and the end marker closes
// the file.
std::string Jpeg(int w, int h) { return kSoi + App0() + HuffmanTable() + Frame(w, h) + Scan() + kEoi; }

// A GIF of the given screen and first image, without a colour table.
std::string GifOf(int screenW, int screenH, int w, int h, const char* version = "GIF89a") {
    // The zero after the two screen sizes is the flags byte that announces no colour table. After
    // the image's own size come its flags, the code size 2, one data block of 1 byte (0x44) and
    // the 0 that ends the blocks. The whole file is 28 bytes.
    return version + Le16(screenW) + Le16(screenH) + Bytes({0, 0, 0}) + Bytes({0x2C, 0, 0, 0, 0}) + Le16(w) + Le16(h) +
           Bytes({0, 2, 1, 0x44, 0}) + ";";
}

// Builds the list afresh for each caller. Most bitmap cases start from a good file and change a
// field or two in a block of their own, so a change cannot leak into the next case.
std::vector<Case> Cases() {
    std::vector<Case> cases;
    // Windows bitmaps: every header and layout that passes.
    cases.push_back(Passes("24 bits", Plain24().bytes(), Bitmap(3, 2, 78, 24, kBmpRgb, 54, 12, 0)));
    {
        Bmp b = Plain24();
        b.trailing = std::string(1000, '\xEE');
        // A bitmap's expected length takes in the trailing bytes, 78 + 1000 = 1078, while a GIF or
        // JPEG ends at its own end mark. The last argument still limits the cut test to the first
        // 78 bytes.
        cases.push_back(Passes("24 bits with trailing bytes", b.bytes(), Bitmap(3, 2, 1078, 24, kBmpRgb, 54, 12, 0), 1000));
    }
    {
        Bmp b = Plain24();
        // A negative height means the rows are stored from the top; the check reports 2 and
        // topDown.
        b.height = -2;
        cases.push_back(Passes("24 bits, top-down", b.bytes(), Bitmap(3, 2, 78, 24, kBmpRgb, 54, 12, 0, true)));
    }
    {
        Bmp b = Plain24();
        b.header = 12;
        // The pixels move up to 14 + 12 = 26, and 26 + 24 = 50.
        cases.push_back(Passes("core header, 24 bits", b.bytes(), Bitmap(3, 2, 50, 24, kBmpRgb, 26, 12, 0)));
    }
    {
        Bmp b = Palette8();
        b.header = 12;
        // The 12-byte header has no field for a colour count, so 8 bits need the full 256 entries.
        // At 3 bytes each they take 768 bytes: the pixels start at 794 and the file ends at 794 +
        // 2 * 4 = 802.
        b.palette.resize(256, kBlack);
        cases.push_back(Passes("core header, 8 bits, three-byte colour table", b.bytes(),
                               Bitmap(2, 2, 802, 8, kBmpRgb, 14 + 12 + 768, 4, 256)));
    }
    cases.push_back(Passes("8 bits with a colour table", Palette8().bytes(), Bitmap(2, 2, 70, 8, kBmpRgb, 62, 4, 2)));
    {
        Bmp b = Palette8();
        // The room is 62 - 54 = 8 bytes, which is two entries of 4. The count is brought down to 2
        // and the file still passes.
        b.colourCount = 200;  // two entries fit before the pixels
        cases.push_back(Passes("biClrUsed larger than the room before the pixels", b.bytes(),
                               Bitmap(2, 2, 70, 8, kBmpRgb, 62, 4, 2)));
    }
    cases.push_back(Passes("1 bit", OneBit().bytes(), Bitmap(3, 2, 70, 1, kBmpRgb, 62, 4, 2)));
    // The pixels start at 54 + 4 * 4 = 70, after four colours.
    cases.push_back(Passes("RLE4", Rle4().bytes(), Bitmap(4, 2, 82, 4, kBmpRle4, 70, 0, 4)));
    cases.push_back(Passes("RLE8", Rle8(kRle8Rows + kRle8End).bytes(), Bitmap(4, 2, 86, 8, kBmpRle8, 70, 0, 4)));
    cases.push_back(Passes("16 bits, 5-6-5 masks after the header", Masked16().bytes(),
                           Bitmap(2, 2, 74, 16, kBmpBitfields, 66, 4, 0)));
    // Three masks of 4 bytes push the pixels from 54 to 66. With the 52-byte header below, the
    // masks are part of the header and the pixels start at the same place, 14 + 52 = 66.
    cases.push_back(Passes("32 bits, masks after a 40-byte header", Masked32(40).bytes(),
                           Bitmap(2, 2, 82, 32, kBmpBitfields, 66, 8, 0)));
    cases.push_back(Passes("32 bits, 52-byte header", Masked32(52).bytes(), Bitmap(2, 2, 82, 32, kBmpBitfields, 66, 8, 0)));
    cases.push_back(Passes("32 bits, 56-byte header", Masked32(56).bytes(), Bitmap(2, 2, 86, 32, kBmpBitfields, 70, 8, 0)));
    cases.push_back(Passes("32 bits, 108-byte header", Masked32(108).bytes(),
                           Bitmap(2, 2, 138, 32, kBmpBitfields, 122, 8, 0)));
    cases.push_back(Passes("32 bits, 124-byte header", Masked32(124).bytes(),
                           Bitmap(2, 2, 154, 32, kBmpBitfields, 138, 8, 0)));

    // Windows bitmaps refused.
    for (int offset : {0, 10, 20, 30}) {
        Bmp b = Plain24();
        b.offset = offset;
        cases.push_back(Refused("bfOffBits inside the header", b.bytes(), PictureFault::BmpPixelsInHeader));
    }
    {
        Bmp b = Plain24();
        // The file has 78 bytes, so 79 is the first offset that lies past its end.
        b.offset = 79;
        cases.push_back(Refused("bfOffBits past the end of the file", b.bytes(), PictureFault::Cut));
    }
    {
        Bmp b = Palette8();
        b.palette.clear();
        // A count of 0 stands for the full number of colours, so the count itself is no reason to
        // refuse; the absent table is.
        b.colourCount = 0;
        cases.push_back(Refused("8 bits without a colour table", b.bytes(), PictureFault::BmpColourTableMissing));
    }
    {
        Bmp b = Masked32(40);
        b.masks.clear();
        cases.push_back(Refused("BITFIELDS without masks", b.bytes(), PictureFault::BmpMasksMissing));
    }
    {
        Bmp b = Masked32(52);
        // Here the masks have their place in the header but select no bits, which counts the same
        // as having none.
        b.masks = {0, 0, 0};
        cases.push_back(Refused("BITFIELDS with masks of 0", b.bytes(), PictureFault::BmpMasksMissing));
    }
    // The RLE8 picture is 4 pixels wide and 2 high. The bytes 0, 2 start a move, here 9 to the
    // right and 0 up. The cases below leave the picture by 3 rows up, by 6 literal pixels and by a
    // run of 5.
    cases.push_back(Refused("RLE8 with a move outside the picture", Rle8(Bytes({0, 2, 9, 0}) + kRle8Rows + kRle8End).bytes(),
                            PictureFault::BmpRleOutside));
    cases.push_back(Refused("RLE8 with a move above the picture", Rle8(Bytes({0, 2, 0, 3}) + kRle8End).bytes(),
                            PictureFault::BmpRleOutside));
    cases.push_back(Refused("RLE8 with an absolute run past its row", Rle8(Bytes({0, 6, 1, 1, 1, 1, 1, 1}) + kRle8End).bytes(),
                            PictureFault::BmpRleOutside));
    cases.push_back(Refused("RLE8 with a run past its row", Rle8(Bytes({5, 1}) + kRle8End).bytes(),
                            PictureFault::BmpRleOutside));
    // Coded rows run from the bottom up, so a row end too many leads out above the picture.
    cases.push_back(Refused("RLE8 with a row end above the picture", Rle8(kRle8Rows + Bytes({0, 0}) + kRle8End).bytes(),
                            PictureFault::BmpRleOutside));
    cases.push_back(Refused("RLE8 cut off before its end of bitmap", Rle8(kRle8Rows).bytes(), PictureFault::Cut));
    // The run announces 4 pixels and the data stops after 2, so this is a cut file and not a run
    // outside the picture.
    cases.push_back(Refused("RLE8 cut off inside an absolute run", Rle8(Bytes({0, 4, 3, 3})).bytes(), PictureFault::Cut));
    {
        Bmp b = Rle8(kRle8Rows + kRle8End);
        // The same height passes for the uncompressed 24 bits above; it is the pair with RLE that
        // is refused.
        b.height = -2;
        cases.push_back(Refused("RLE8 stored top-down", b.bytes(), PictureFault::BmpRleTopDown));
    }
    {
        Bmp b = Plain24();
        // The header says it is 124 bytes long, but just 40 are written and no pixels follow: 14 +
        // 124 = 138 is past the end.
        b.header = 124;
        b.headerBytes = 40;
        b.pixels.clear();
        cases.push_back(Refused("a header size larger than the file", b.bytes(), PictureFault::Cut));
    }
    // The field with the header's size takes bytes 14 to 17, so 17 bytes end one short of it.
    cases.push_back(Refused("a file of 17 bytes", Plain24().bytes().substr(0, 17), PictureFault::Cut));
    {
        Bmp b = Plain24();
        b.height = 0;
        cases.push_back(Refused("height 0", b.bytes(), PictureFault::NoPixels));
    }
    {
        Bmp b = Plain24();
        // Unlike a negative height, a negative width has no meaning as a direction.
        b.width = -3;
        cases.push_back(Refused("a negative width", b.bytes(), PictureFault::NoPixels));
    }
    for (uint16_t bits : {7, 0, 2}) {
        Bmp b = Plain24();
        b.bits = bits;
        cases.push_back(Refused("bits per pixel that no layout has", b.bytes(), PictureFault::BmpUnknownBits));
    }
    {
        Bmp b = Plain24();
        b.header = 12;
        // With this header 8 and 24 bits pass above, so the bit count is judged together with the
        // header.
        b.bits = 16;
        cases.push_back(Refused("core header, 16 bits", b.bytes(), PictureFault::BmpUnknownBits));
    }
    {
        Bmp b = Rle8(kRle8Rows + kRle8End);
        // RLE4 is a known compression, so the fault expected is that of the bits, which do not fit
        // it.
        b.compression = kBmpRle4;
        cases.push_back(Refused("RLE4 of 8 bits", b.bytes(), PictureFault::BmpUnknownBits));
    }
    {
        Bmp b = Plain24();
        b.compression = 4;  // JPEG inside a bitmap
        cases.push_back(Refused("an unknown compression", b.bytes(), PictureFault::BmpUnknownCompression));
    }
    {
        Bmp b = Plain24();
        // The missing byte is padding, as each row has 9 bytes of pixels in its 12. The last row
        // must be complete with its padding all the same.
        b.pixels.resize(b.pixels.size() - 1);
        cases.push_back(Refused("24 bits, the last byte missing", b.bytes(), PictureFault::Cut));
    }
    {
        Bmp b = Plain24();
        b.header = 64;
        cases.push_back(Refused("a header of an unknown size", b.bytes(), PictureFault::BmpUnknownHeader));
    }
    {
        Bmp b = Plain24();
        // The rows are missing here as well, yet TooLarge is expected: the caps are tested before
        // the file's length.
        b.width = 20000;
        cases.push_back(Refused("wider than the caps", b.bytes(), PictureFault::TooLarge));
    }
    {
        Bmp b = Plain24();
        b.width = kMaxPictureSide;
        // The division rounds down, so this is the largest height at full width within the pixel
        // cap. Neither file has its rows, so the change from Cut to TooLarge comes from the caps
        // alone.
        b.height = int32_t(kMaxPicturePixels / kMaxPictureSide);
        cases.push_back(Refused("as many pixels as the caps allow, its rows missing", b.bytes(), PictureFault::Cut));
        b.height += 1;
        cases.push_back(Refused("one row more than the caps allow", b.bytes(), PictureFault::TooLarge));
    }

    // GIF.
    const std::string gif = Gif(true);
    cases.push_back(Passes("GIF", gif, Other(PictureKind::Gif, 3, 2, gif.size())));
    cases.push_back(Passes("GIF with 5000 trailing bytes", gif + std::string(5000, '\x3C'),
                           Other(PictureKind::Gif, 3, 2, gif.size()), 5000));
    // The size reported is 7 x 5 from the image, not 10 x 10 from the screen. The expected length
    // may come from a GIF89a file, since both version strings have 6 letters.
    cases.push_back(Passes("GIF87a, the size of the first image", GifOf(10, 10, 7, 5, "GIF87a"),
                           Other(PictureKind::Gif, 7, 5, GifOf(10, 10, 7, 5).size())));
    cases.push_back(Refused("GIF cut off before its trailer", Gif(false), PictureFault::Cut));
    cases.push_back(Refused("GIF cut off inside its image", gif.substr(0, gif.size() - 4), PictureFault::Cut));
    // The trailer is present, so the file is not cut; it is refused because no image comes before
    // it.
    cases.push_back(Refused("GIF of a screen only", "GIF89a" + Le16(3) + Le16(2) + Bytes({0, 0, 0}) + ";",
                            PictureFault::GifBlocks));
    {
        std::string s = GifOf(3, 2, 3, 2);
        // The byte goes in just before the closing semicolon, where the next block or the trailer
        // must begin.
        s.insert(s.size() - 1, 1, '\x99');
        cases.push_back(Refused("GIF with an unknown block", s, PictureFault::GifBlocks));
    }
    // The screen is held to the caps too, although a passing file's size is taken from its image.
    cases.push_back(Refused("GIF of a screen larger than the caps", GifOf(20000, 2, 3, 2), PictureFault::TooLarge));
    cases.push_back(Refused("GIF of an image larger than the caps", GifOf(3, 2, 20000, 2), PictureFault::TooLarge));
    cases.push_back(Refused("GIF of an image of no pixels", GifOf(3, 2, 0, 2), PictureFault::NoPixels));

    // JPEG.
    const std::string jpeg = Jpeg(40, 30);
    cases.push_back(Passes("JPEG", jpeg, Other(PictureKind::Jpeg, 40, 30, jpeg.size())));
    cases.push_back(Passes("JPEG with 5000 trailing bytes", jpeg + std::string(5000, '\x5A'),
                           Other(PictureKind::Jpeg, 40, 30, jpeg.size()), 5000));
    {
        // App0 without its first byte begins at 0xE0, so the marker reads FF FF E0, with one fill
        // byte ahead of it.
        const std::string filled = kSoi + Bytes({0xFF, 0xFF}) + App0().substr(1) + Frame(4, 3) + Scan() + kEoi;
        cases.push_back(Passes("JPEG with fill bytes before a marker", filled, Other(PictureKind::Jpeg, 4, 3, filled.size())));
    }
    cases.push_back(Refused("JPEG cut off before its end marker", jpeg.substr(0, jpeg.size() - 2), PictureFault::Cut));
    // Besides the end marker this drops FF D0 56, so the file stops in the coded bytes, after
    // 0x34.
    cases.push_back(Refused("JPEG cut off in its scan", jpeg.substr(0, jpeg.size() - 5), PictureFault::Cut));
    // These are the start marker and 8 of the 18 bytes of App0.
    cases.push_back(Refused("JPEG cut off in a segment", jpeg.substr(0, 10), PictureFault::Cut));
    cases.push_back(Refused("JPEG with a scan before its frame", kSoi + Scan() + Frame(4, 3) + kEoi, PictureFault::JpegMarkers));
    // The end marker is there, so this is a wrong order of markers and not a cut.
    cases.push_back(Refused("JPEG that ends before any frame", kSoi + App0() + kEoi, PictureFault::JpegMarkers));
    cases.push_back(Refused("JPEG with a second start of image", kSoi + App0() + kSoi + Frame(4, 3) + Scan() + kEoi,
                            PictureFault::JpegMarkers));
    // A length counts its own two bytes, so no segment can have less than 2.
    cases.push_back(Refused("JPEG with a segment length of 1", kSoi + Bytes({0xFF, 0xE0}) + Be16(1) + kEoi,
                            PictureFault::JpegMarkers));
    cases.push_back(Refused("JPEG with a byte where a marker belongs", kSoi + Bytes({0x00}) + Frame(4, 3) + kEoi,
                            PictureFault::JpegMarkers));
    cases.push_back(Refused("JPEG wider than the caps", Jpeg(20000, 2), PictureFault::TooLarge));
    cases.push_back(Refused("JPEG of no rows", Jpeg(4, 0), PictureFault::NoPixels));

    cases.push_back(Refused("text", "this is not a picture", PictureFault::NotAPicture));
    // An empty file has no signature to go by and is no picture, whereas the 17 bytes of a bitmap
    // above are recognised and called cut.
    cases.push_back(Refused("no bytes", "", PictureFault::NotAPicture));
    // Dropping the first 6 bytes removes the good version, so the signature is all that is wrong.
    cases.push_back(Refused("GIF90a", "GIF90a" + GifOf(3, 2, 3, 2).substr(6), PictureFault::NotAPicture));
    return cases;
}

} // namespace

TEST(CheckPicture, EachFileHasItsLayoutOrItsFault) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        const PictureCheck got = Check(c.bytes);
        EXPECT_EQ(got.fault, c.fault);
        // A refused file has no layout to compare. If just one of the two faults is None, the line
        // above has already failed and the loop goes on to the next file.
        if (c.fault != PictureFault::None || got.fault != PictureFault::None) continue;
        const Layout& want = c.layout;
        EXPECT_EQ(got.kind, want.kind);
        EXPECT_EQ(got.width, want.width);
        EXPECT_EQ(got.height, want.height);
        EXPECT_EQ(got.length, want.length);
        if (want.kind != PictureKind::Bmp) continue;
        EXPECT_EQ(got.bmp.bits, want.bits);
        EXPECT_EQ(got.bmp.compression, want.compression);
        EXPECT_EQ(got.bmp.topDown, want.topDown);
        EXPECT_EQ(got.bmp.offset, want.offset);
        EXPECT_EQ(got.bmp.stride, want.stride);
        EXPECT_EQ(got.bmp.colours, want.colours);
    }
}

// A file cut anywhere before its picture's end is never taken for a picture.
TEST(CheckPicture, NoCutOfAFilePasses) {
    for (const Case& c : Cases()) {
        if (c.fault != PictureFault::None) continue;
        // The lengths run from 0 to one byte less than the whole picture. For the 24-bit file with
        // trailing bytes that is 0 to 77.
        for (size_t n = 0; n < c.bytes.size() - c.trailing; ++n)
            EXPECT_NE(Check(c.bytes.substr(0, n)).fault, PictureFault::None) << c.what << ", its first " << n << " bytes";
    }
}

TEST(CheckPicture, ABitmapsColoursAndMasksComeFromItsTables) {
    {
        Bmp b = Palette8();
        // The three entries take 12 bytes before the pixels, but the count of 2 wins over the
        // room. The third must read as 0, not as 0x010203.
        b.palette = {0x123456, 0xABCDEF, 0x010203};
        b.colourCount = 2;  // the third entry lies in the room before the pixels, but is not the file's
        const PictureCheck c = Check(b.bytes());
        ASSERT_EQ(c.fault, PictureFault::None);
        EXPECT_EQ(c.bmp.colours, 2);
        EXPECT_EQ(c.bmp.palette[0], 0x123456u);
        EXPECT_EQ(c.bmp.palette[1], 0xABCDEFu);
        EXPECT_EQ(c.bmp.palette[2], 0u);
    }
    {
        Bmp b = Palette8();
        b.header = 12;
        b.palette = {0x123456, 0xABCDEF};
        // Entries 2 to 255 become 0x777777. Entry 1 starts 3 bytes into the table and entry 255 at
        // 765, so a wrong entry size would show in the colours compared below.
        b.palette.resize(256, 0x777777);
        const PictureCheck c = Check(b.bytes());
        ASSERT_EQ(c.fault, PictureFault::None);
        EXPECT_EQ(c.bmp.palette[0], 0x123456u);
        EXPECT_EQ(c.bmp.palette[1], 0xABCDEFu);
        EXPECT_EQ(c.bmp.palette[255], 0x777777u);
    }
    // One header has the masks after it and the other inside it. The three masks differ, so a
    // mix-up of their order shows.
    for (uint32_t header : {40u, 124u}) {
        Bmp b = Masked32(header);
        b.masks = {0xFF000000, 0x00FF0000, 0x0000FF00};
        const PictureCheck c = Check(b.bytes());
        ASSERT_EQ(c.fault, PictureFault::None) << header;
        EXPECT_EQ(c.bmp.masks[0], 0xFF000000u) << header;
        EXPECT_EQ(c.bmp.masks[1], 0x00FF0000u) << header;
        EXPECT_EQ(c.bmp.masks[2], 0x0000FF00u) << header;
    }
}

TEST(CheckPicture, AnUnknownBitCountIsNamed) {
    Bmp b = Plain24();
    b.bits = 7;
    const PictureCheck c = Check(b.bytes());
    EXPECT_EQ(c.fault, PictureFault::BmpUnknownBits);
    // The bit count is filled in although the file is refused, so that a message can name it.
    EXPECT_EQ(c.bmp.bits, 7);
}
