// Loading pictures from crafted files: every file either loads with exactly
// its pixels or is refused with a reason that names it, and no decoder reads a
// byte beyond the file, also with the file's last byte flush against a page
// that cannot be read.
#include "forms/picture.h"
#include "handles/com_ptr.h"
#include "handles/owned.h"
#include "forms/handles.h"
#include "tests/support/files.h"
#include "tests/rules/crafted_pictures.h"
#include "tests/support/main_window.h"

#include <wincodec.h>

#include <gtest/gtest.h>

#include <array>
#include <cstdlib>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

namespace {

using namespace crafted;


// A 16 x 16 JPEG in four grey squares (dark at the top left, then lighter
// clockwise), made by the platform's encoder; flat squares decode within a
// few levels of their grey.
const uint8_t kGreys[4] = {0x20, 0x60, 0xA0, 0xE0};  // top left, top right, bottom right, bottom left
// Encodes into memory and returns the file's bytes, or an empty string if a step fails. COM must
// be ready on the calling thread.
std::string Jpeg() {
    handles::ComPtr<IWICImagingFactory> factory;
    handles::ComPtr<IStream> stream;
    handles::ComPtr<IWICBitmapEncoder> encoder;
    handles::ComPtr<IWICBitmapFrameEncode> frame;
    handles::ComPtr<IPropertyBag2> options;
    // 16 rows of 16 * 3 = 48 bytes, 768 in all. 48 is the row length given to WritePixels.
    std::string pixels(16 * 16 * 3, '\0');
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) {
            // The greys are numbered clockwise, so the bottom row has 3 on the left and 2 on the
            // right.
            const int square = y < 8 ? (x < 8 ? 0 : 1) : (x < 8 ? 3 : 2);
            // All three bytes are equal, so the blue, green, red order of the format makes no
            // difference.
            pixels.replace(size_t(y * 16 + x) * 3, 3, 3, char(kGreys[square]));
        }
    // SetPixelFormat may replace this with a format the encoder prefers. It is compared again
    // afterwards, since the bytes written would not fit another format.
    WICPixelFormatGUID format = GUID_WICPixelFormat24bppBGR;
    // The order matters: each call uses what the one before it made, and the first failure skips
    // the rest. The frame must be committed before the encoder. The TRUE lets the stream free its
    // memory with its last reference.
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                factory.put_void())) ||
        FAILED(CreateStreamOnHGlobal(nullptr, TRUE, stream.put())) ||
        FAILED(factory->CreateEncoder(GUID_ContainerFormatJpeg, nullptr, encoder.put())) ||
        FAILED(encoder->Initialize(stream.get(), WICBitmapEncoderNoCache)) ||
        FAILED(encoder->CreateNewFrame(frame.put(), options.put())) || FAILED(frame->Initialize(options.get())) ||
        FAILED(frame->SetSize(16, 16)) || FAILED(frame->SetPixelFormat(&format)) ||
        format != GUID_WICPixelFormat24bppBGR ||
        FAILED(frame->WritePixels(16, 48, UINT(pixels.size()), reinterpret_cast<BYTE*>(&pixels[0]))) ||
        FAILED(frame->Commit()) || FAILED(encoder->Commit()))
        return {};
    // Asked only for the size; without STATFLAG_NONAME the caller could get a name that it has to
    // free.
    STATSTG stat = {};
    stream->Stat(&stat, STATFLAG_NONAME);
    std::string s(size_t(stat.cbSize.QuadPart), '\0');
    LARGE_INTEGER start = {};
    ULONG got = 0;
    // Writing left the position behind the data, where a read would return nothing.
    stream->Seek(start, STREAM_SEEK_SET, nullptr);
    stream->Read(&s[0], ULONG(s.size()), &got);
    s.resize(got);
    return s;
}
// Checks that the bytes cut off are the expected end marker, so that the row tests a missing
// marker and not some other damage.
std::string WithoutEnd(std::string s, const std::string& end) {
    EXPECT_EQ(s.substr(s.size() - end.size()), end);
    s.resize(s.size() - end.size());
    return s;
}

// One crafted file and what must become of it. A null `refusal` means that it must load; otherwise
// size, corners and tolerance are unused. `what` and `refusal` are not owned, so they must point
// to text that outlives the row, as string literals do.
struct Row {
    const char* what;
    std::string bytes;
    // Refused: a part of the reason. Loaded: the size and the corner pixels
    // top left, top right, bottom left, bottom right, within `tolerance`.
    const wchar_t* refusal;
    int width, height;
    uint32_t corners[4];
    int tolerance;
};
Row Refused(const char* what, const std::string& bytes, const wchar_t* why) { return {what, bytes, why, 0, 0, {}, 0}; }
// Takes the corners as std::array, because a plain array cannot be passed by value. A tolerance of
// 0 asks for exact pixels, which suits the formats without loss.
Row Loads(const char* what, const std::string& bytes, int w, int h, std::array<uint32_t, 4> corners, int tolerance = 0) {
    return {what, bytes, nullptr, w, h, {corners[0], corners[1], corners[2], corners[3]}, tolerance};
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    // The BMP file header takes 14 bytes, so 0 and 10 point into it and 20 and 30 into the info
    // header behind it. Pixels cannot start in either.
    for (int offset : {0, 10, 20, 30}) {
        Bmp b = Plain24();
        b.offset = offset;
        rows.push_back(Refused(offset == 0 ? "bfOffBits 0" : offset == 10 ? "bfOffBits 10" : offset == 20 ? "bfOffBits 20"
                                                                                                       : "bfOffBits 30",
                               b.bytes(), L"inside its header"));
    }
    {
        Bmp b = Palette8();
        b.palette.clear();
        // At 8 bits a count of 0 stands for the full 256 entries, yet none are there.
        b.colourCount = 0;
        rows.push_back(Refused("8 bits without a colour table", b.bytes(), L"colour table is missing"));
    }
    {
        Bmp b = Palette8();
        // 200 entries of 4 bytes would be 800 bytes, and reading them all would run on into the
        // pixels. The loader must take only those that fit.
        b.colourCount = 200;  // two entries fit before the pixels
        rows.push_back(Loads("biClrUsed larger than the room before the pixels", b.bytes(), 2, 2,
                             {kBlue, kRed, kRed, kBlue}));
    }
    {
        Bmp b = Masked32(40);
        // With a 40-byte header the masks stand behind it, so without them nothing says which bits
        // are which colour.
        b.masks.clear();
        rows.push_back(Refused("BITFIELDS without masks", b.bytes(), L"masks are missing"));
    }
    // 0, 2 starts a move and is followed by the steps right and up. The picture is 4 x 2, so 9 to
    // the right leaves it, and so does 3 up in the next row.
    rows.push_back(Refused("RLE8 with a move outside the picture", Rle8(Bytes({0, 2, 9, 0}) + kRle8Rows + kRle8End).bytes(),
                           L"outside the picture"));
    rows.push_back(Refused("RLE8 with a move above the picture", Rle8(Bytes({0, 2, 0, 3}) + kRle8End).bytes(),
                           L"outside the picture"));
    // 0, 6 announces six single pixels in a row that holds four.
    rows.push_back(Refused("RLE8 with an absolute run past its row",
                           Rle8(Bytes({0, 6, 1, 1, 1, 1, 1, 1}) + kRle8End).bytes(), L"outside the picture"));
    // Five pixels of colour 1, one more than the row holds.
    rows.push_back(Refused("RLE8 with a run past its row", Rle8(Bytes({5, 1}) + kRle8End).bytes(), L"outside the picture"));
    rows.push_back(Refused("RLE8 cut off before its end of bitmap", Rle8(kRle8Rows).bytes(), L"incomplete"));
    // Four pixel bytes are announced and only two follow, so a decoder that trusts the count would
    // read past the end.
    rows.push_back(Refused("RLE8 cut off inside an absolute run", Rle8(Bytes({0, 4, 3, 3})).bytes(), L"incomplete"));
    {
        Bmp b = Plain24();
        // The header claims 124 bytes but only 40 are written, and no pixels follow: the file ends
        // before the 14 + 124 = 138 bytes it would need.
        b.header = 124;
        b.headerBytes = 40;
        b.pixels.clear();
        rows.push_back(Refused("a header size larger than the file", b.bytes(), L"incomplete"));
    }
    {
        Bmp b = Plain24();
        b.height = 0;
        rows.push_back(Refused("height 0", b.bytes(), L"no pixels"));
    }
    {
        Bmp b = Plain24();
        b.bits = 7;
        rows.push_back(Refused("7 bits per pixel", b.bytes(), L"7 bits per pixel"));
    }
    {
        Bmp b = Plain24();
        // Only a single byte is missing, which catches a length check that is off by one.
        b.pixels.resize(b.pixels.size() - 1);
        rows.push_back(Refused("24 bits, the last byte missing", b.bytes(), L"incomplete"));
    }
    {
        Bmp b = Plain24();
        b.header = 64;
        rows.push_back(Refused("a header of an unknown size", b.bytes(), L"cannot read"));
    }
    {
        Bmp b = Plain24();
        // The pixels are still those of a narrow picture, so the file is incomplete as well. The
        // reason expected here means that the size is checked before the amount of data.
        b.width = 20000;
        rows.push_back(Refused("wider than the caps", b.bytes(), L"too large"));
    }

    // Valid files of every layout.
    rows.push_back(Loads("24 bits", Plain24().bytes(), 3, 2, {kRed, kBlue, kWhite, kYellow}));
    {
        Bmp b = Plain24();
        b.trailing = std::string(1000, '\xEE');
        rows.push_back(Loads("24 bits with trailing bytes", b.bytes(), 3, 2, {kRed, kBlue, kWhite, kYellow}));
    }
    {
        Bmp b = Plain24();
        // A negative height means that the top row comes first. The rows are given in that order,
        // so the corners are those of the bottom-up file.
        b.height = -2;
        b.pixels = Rows24({{kRed, kGreen, kBlue}, {kWhite, kBlack, kYellow}});
        rows.push_back(Loads("24 bits, top-down", b.bytes(), 3, 2, {kRed, kBlue, kWhite, kYellow}));
    }
    {
        Bmp b = Palette8();
        b.header = 12;
        // A core header has no field for the number of colours, so the table must have all 2^8 =
        // 256 entries. The unused ones are filled with black.
        b.palette.resize(256, kBlack);
        rows.push_back(Loads("core header, 8 bits, three-byte colour table", b.bytes(), 2, 2, {kBlue, kRed, kRed, kBlue}));
    }
    {
        Bmp b = Plain24();
        b.header = 12;
        rows.push_back(Loads("core header, 24 bits", b.bytes(), 3, 2, {kRed, kBlue, kWhite, kYellow}));
    }
    rows.push_back(Loads("8 bits with a colour table", Palette8().bytes(), 2, 2, {kBlue, kRed, kRed, kBlue}));
    rows.push_back(Loads("1 bit", OneBit().bytes(), 3, 2, {kBlack, kBlack, kWhite, kWhite}));
    rows.push_back(Loads("RLE4", Rle4().bytes(), 4, 2, {kBlue, kBlue, kRed, kGreen}));
    rows.push_back(Loads("RLE8", Rle8(kRle8Rows + kRle8End).bytes(), 4, 2, {kBlue, kBlue, kRed, kGreen}));
    rows.push_back(Loads("16 bits, 5-6-5 masks after the header", Masked16().bytes(), 2, 2, {kGreen, kBlue, kWhite, kRed}));
    // With 40 bytes the masks follow the header, with the longer ones they are part of it. The
    // same pixels must come out either way.
    for (uint32_t header : {40u, 52u, 56u, 108u, 124u}) {
        static const char* names[] = {"32 bits, masks after a 40-byte header", "32 bits, 52-byte header",
                                      "32 bits, 56-byte header", "32 bits, 108-byte header", "32 bits, 124-byte header"};
        const size_t k = header == 40 ? 0 : header == 52 ? 1 : header == 56 ? 2 : header == 108 ? 3 : 4;
        rows.push_back(Loads(names[k], Masked32(header).bytes(), 2, 2, {kRed, kGreen, kBlue, kWhite}));
    }

    const std::string gif = Gif(true), jpeg = Jpeg();
    rows.push_back(Loads("GIF", gif, 3, 2, {kRed, kBlue, kWhite, kGreen}));
    rows.push_back(Loads("GIF with 5000 trailing bytes", gif + std::string(5000, '\x3C'), 3, 2,
                         {kRed, kBlue, kWhite, kGreen}));
    rows.push_back(Refused("GIF cut off before its trailer", Gif(false), L"incomplete"));
    // Four bytes less takes away more than the one-byte trailer, so the image data itself is cut
    // short.
    rows.push_back(Refused("GIF cut off inside its image", gif.substr(0, gif.size() - 4), L"incomplete"));
    const auto grey = [](uint8_t g) { return uint32_t(g) * 0x010101u; };
    // The greys run clockwise but a row's corners go line by line, so the bottom left (3) comes
    // before the bottom right (2).
    const std::array<uint32_t, 4> squares = {grey(kGreys[0]), grey(kGreys[1]), grey(kGreys[3]), grey(kGreys[2])};
    rows.push_back(Loads("JPEG", jpeg, 16, 16, squares, 6));
    rows.push_back(Loads("JPEG with 5000 trailing bytes", jpeg + std::string(5000, '\x5A'), 16, 16, squares, 6));
    // FF D9 is the marker that ends a JPEG. All the image data is still there, and the file must
    // be refused even so.
    rows.push_back(Refused("JPEG cut off before its end marker", WithoutEnd(jpeg, "\xFF\xD9"), L"incomplete"));
    rows.push_back(Refused("JPEG cut off in its scan", jpeg.substr(0, jpeg.size() - 20), L"incomplete"));
    rows.push_back(Refused("text", "this is not a picture", L"not a picture"));
    return rows;
}

// Compares the three colour bytes one by one and ignores the top byte. With a tolerance of 6,
// 0x202020 and 0x262020 are near, while 0x272020 is not.
bool Near(uint32_t a, uint32_t b, int tolerance) {
    for (int shift : {0, 8, 16})
        if (std::abs(int(a >> shift & 0xFF) - int(b >> shift & 0xFF)) > tolerance) return false;
    return true;
}

// Whether the decoded picture is what the row says.
testing::AssertionResult Holds(const Row& row, const forms::Picture& p, const std::wstring& error) {
    // A refusal needs both an empty picture and the right reason; a file refused for some other
    // fault would otherwise hide that its own check does not work.
    if (row.refusal) {
        if (!p.empty()) return testing::AssertionFailure() << "loaded a file that should be refused";
        if (error.find(row.refusal) == std::wstring::npos)
            return testing::AssertionFailure() << "refused with \"" << Narrow(error) << "\", not for \""
                                               << Narrow(row.refusal) << "\"";
        return testing::AssertionSuccess();
    }
    if (p.empty()) return testing::AssertionFailure() << "refused: " << Narrow(error);
    if (p.Width() != row.width || p.Height() != row.height)
        return testing::AssertionFailure() << "size " << p.Width() << " x " << p.Height();
    // The same order as in `corners`: top left, top right, bottom left, bottom right. For a 3 x 2
    // picture these are (0, 0), (2, 0), (0, 1) and (2, 1).
    const int xs[4] = {0, row.width - 1, 0, row.width - 1}, ys[4] = {0, 0, row.height - 1, row.height - 1};
    for (int i = 0; i < 4; ++i) {
        const uint32_t got = p.bitmap()->row(ys[i])[xs[i]];
        if (!Near(got, row.corners[i], row.tolerance))
            return testing::AssertionFailure() << "pixel (" << xs[i] << ", " << ys[i] << ") is " << std::hex << got
                                               << ", expected " << row.corners[i];
    }
    return testing::AssertionSuccess();
}

} // namespace

TEST(PictureLoader, EveryCraftedFileLoadsWithItsPixelsOrIsRefusedByName) {
    ScratchFolder folder;
    int n = 0;
    for (const Row& row : Rows()) {
        // A new name for each row, so a failed write cannot leave the bytes of the row before to
        // be tested again.
        const std::wstring name = L"crafted" + std::to_wstring(++n) + L".pic";
        WriteBytes(folder.file(name), row.bytes);
        std::wstring error;
        const forms::Picture p = forms::LoadPicture(folder.file(name), error);
        EXPECT_TRUE(Holds(row, p, error)) << row.what;
        if (row.refusal) {
            // Position 0: the message must begin with the full path, and the reason comes after
            // it.
            EXPECT_EQ(error.find(L"The picture \"" + folder.file(name) + L"\" could not be loaded.\n"), 0u) << row.what;
        }
    }
}

// Each file's last byte is the last readable byte before a page that cannot
// be read: a decoder that reads one byte too far ends the test program.
TEST(PictureLoader, NoRowReadsPastTheFile) {
    SYSTEM_INFO info;
    GetSystemInfo(&info);
    const size_t page = info.dwPageSize;
    for (const Row& row : Rows()) {
        // Rounded up to whole pages, with one more as the barrier. A file of 70 bytes and pages of
        // 4096 give one page for the data and one behind it.
        const size_t pages = (row.bytes.size() + page - 1) / page;
        uint8_t* block = static_cast<uint8_t*>(VirtualAlloc(nullptr, (pages + 1) * page, MEM_COMMIT | MEM_RESERVE,
                                                            PAGE_READWRITE));
        ASSERT_NE(block, nullptr);
        DWORD old = 0;
        // `old` is not used later, but VirtualProtect fails without a place to store the former
        // protection.
        ASSERT_TRUE(VirtualProtect(block + pages * page, page, PAGE_NOACCESS, &old));
        // Set back from the barrier by the file's size: in the example the file starts at 4096 -
        // 70 = 4026, its last byte is 4095, and reading 4096 faults.
        uint8_t* bytes = block + pages * page - row.bytes.size();
        std::memcpy(bytes, row.bytes.data(), row.bytes.size());
        std::wstring error;
        // Decoded straight from this memory and not through a file, since a loader's own buffer
        // would not end at the barrier.
        const forms::Picture p = forms::DecodePicture(bytes, row.bytes.size(), error);
        EXPECT_TRUE(Holds(row, p, error)) << row.what;
        // With MEM_RELEASE the size must be 0 and the address that of the whole block, so `block`
        // is passed and not `bytes`.
        VirtualFree(block, 0, MEM_RELEASE);
    }
}

// Pictures are decoded on several threads at once at start-up.
TEST(PictureLoader, DecodesOnSeveralThreadsAtOnce) {
    // Built once and then only read, so the threads can share the rows without a lock.
    const std::vector<Row> rows = Rows();
    // One counter for each thread, so none needs a lock. The vector has its full size from the
    // start, because the threads hold references into it.
    std::vector<int> failures(4, 0);
    std::vector<std::thread> threads;
    for (int& failed : failures)
        threads.emplace_back([&rows, &failed] {
            // The thread does no set-up of its own, such as initializing COM, so DecodePicture
            // must work on a bare thread. Several rounds make it likelier that the calls overlap.
            for (int round = 0; round < 5; ++round)
                for (const Row& row : rows) {
                    std::wstring error;
                    // Holds takes `error` by reference, and its body runs only after DecodePicture
                    // has returned, so it sees the text of this call.
                    if (!Holds(row, forms::DecodePicture(row.bytes.data(), row.bytes.size(), error), error)) ++failed;
                }
        });
    // Joined before the counters are read, and before the rows and counters the threads refer to
    // go out of scope.
    for (std::thread& t : threads) t.join();
    for (int failed : failures) EXPECT_EQ(failed, 0);
}
