#include "forms/picture.h"

#include "forms/handles.h"

#include <olectl.h>
#include <ocidl.h>
#include <cstring>

namespace forms {

std::unique_ptr<Bitmap> Bitmap::Create(int width, int height, COLORREF fill, std::wstring* error) {
    auto fail = [&](const wchar_t* why) {
        if (error) *error = why;
        return std::unique_ptr<Bitmap>();
    };
    if (width <= 0 || height <= 0) return fail(L"The picture has no pixels.");
    if (width > kMaxSide || height > kMaxSide || int64_t(width) * height > kMaxPixels)
        return fail(L"The picture is too large (at most 16384 pixels a side and 32 million pixels).");
    BITMAPINFO bi = {};
    bi.bmiHeader.biSize = sizeof(bi.bmiHeader);
    bi.bmiHeader.biWidth = width;
    bi.bmiHeader.biHeight = -height;  // top-down
    bi.bmiHeader.biPlanes = 1;
    bi.bmiHeader.biBitCount = 32;
    bi.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HBITMAP h = CreateDIBSection(nullptr, &bi, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!h || !bits) return fail(L"There is not enough memory for the picture.");
    std::unique_ptr<Bitmap> b(new Bitmap(h, static_cast<uint32_t*>(bits), width, height));
    b->fill(fill);
    return b;
}

Bitmap::~Bitmap() { DeleteObject(handle_); }

void Bitmap::fill(COLORREF colour) {
    GdiFlush();
    const uint32_t p = ToPixel(colour);
    uint32_t* r0 = row(0);
    for (int x = 0; x < width_; ++x) r0[x] = p;
    for (int y = 1; y < height_; ++y) std::memcpy(row(y), r0, size_t(width_) * 4);
}

std::unique_ptr<Bitmap> Bitmap::clone() const {
    auto b = Create(width_, height_, 0);
    if (!b) return b;
    GdiFlush();
    std::memcpy(b->bits_, bits_, size_t(width_) * height_ * 4);
    return b;
}

std::wstring SystemMessage(DWORD code) {
    wchar_t* buf = nullptr;
    DWORD n = FormatMessageW(FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
                             nullptr, code, 0, reinterpret_cast<wchar_t*>(&buf), 0, nullptr);
    std::wstring s = n ? std::wstring(buf, n) : L"Error " + std::to_wstring(code) + L".";
    if (buf) LocalFree(buf);
    while (!s.empty() && (s.back() == L'\n' || s.back() == L'\r' || s.back() == L' ')) s.pop_back();
    return s;
}

namespace {

// Reads the bitmap of an OLE picture into a DIB of our own.
Picture FromOlePicture(IPicture* pic, std::wstring& error) {
    SHORT type = PICTYPE_NONE;
    OLE_HANDLE handle = 0;
    if (FAILED(pic->get_Type(&type)) || type != PICTYPE_BITMAP || FAILED(pic->get_Handle(&handle)) || !handle) {
        error = L"It is not a bitmap picture.";
        return {};
    }
    HBITMAP src = reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle));
    BITMAP info = {};
    if (!GetObjectW(src, sizeof(info), &info)) {
        error = L"The picture could not be decoded.";
        return {};
    }
    auto dib = Bitmap::Create(info.bmWidth, info.bmHeight < 0 ? -info.bmHeight : info.bmHeight, 0, &error);
    if (!dib) return {};
    MemoryDC from(CreateCompatibleDC(nullptr)), to(CreateCompatibleDC(nullptr));
    Selected s1(from.get(), src), s2(to.get(), dib->handle());
    BitBlt(to.get(), 0, 0, dib->width(), dib->height(), from.get(), 0, 0, SRCCOPY);
    GdiFlush();
    return Picture(std::move(dib));
}

uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }

// The platform's decoders show a cut-off file as a picture with a missing
// part. A file whose own structure says it is incomplete is refused instead.
const wchar_t* Incomplete(const uint8_t* b, size_t n) {
    static const wchar_t kCut[] = L"The file is incomplete: it ends before the picture does.";
    if (n >= 2 && b[0] == 'B' && b[1] == 'M') {
        if (n < 54) return kCut;
        const uint32_t offset = Le32(b + 10), header = Le32(b + 14);
        if (header < 40 || n < 14 + size_t(header)) return kCut;
        const int32_t w = int32_t(Le32(b + 18)), h = int32_t(Le32(b + 22));
        const uint16_t bits = uint16_t(b[28] | b[29] << 8);
        const uint32_t compression = Le32(b + 30);
        if (compression == BI_RGB || compression == BI_BITFIELDS) {
            const uint64_t stride = ((uint64_t(w < 0 ? -int64_t(w) : w) * bits + 31) / 32) * 4;
            const uint64_t rows = uint64_t(h < 0 ? -int64_t(h) : h);
            if (uint64_t(offset) + stride * rows > n) return kCut;
        }
        return nullptr;
    }
    if (n >= 3 && b[0] == 0xFF && b[1] == 0xD8 && b[2] == 0xFF) {
        // A JPEG ends with its end-of-image marker (padding may follow).
        for (size_t i = n - 1; i > 0 && n - i < 4096; --i)
            if (b[i - 1] == 0xFF && b[i] == 0xD9) return nullptr;
        return kCut;
    }
    if (n >= 6 && (std::memcmp(b, "GIF87a", 6) == 0 || std::memcmp(b, "GIF89a", 6) == 0)) {
        // A GIF ends with its trailer byte.
        for (size_t i = n; i > 0 && n - i < 16; --i)
            if (b[i - 1] == 0x3B) return nullptr;
        return kCut;
    }
    return nullptr;
}

// A Windows bitmap file converted by GDI itself, straight into our image:
// the same platform decoder, without OLE's extra copies of a large map.
// Returns an empty picture when GDI does not take the file; OLE then tries.
Picture FromBitmapFile(const uint8_t* b, size_t n, std::wstring& error) {
    if (n < 54 || b[0] != 'B' || b[1] != 'M') return {};
    const uint32_t offset = Le32(b + 10), header = Le32(b + 14);
    if (header < 40 || offset >= n || 14 + size_t(header) > n) return {};
    BITMAPINFOHEADER info;
    std::memcpy(&info, b + 14, sizeof(info));
    if (info.biPlanes != 1 || info.biWidth <= 0 || info.biHeight == 0) return {};
    const int height = info.biHeight < 0 ? -info.biHeight : info.biHeight;
    auto dib = Bitmap::Create(info.biWidth, height, 0, &error);
    if (!dib) return {};
    // The header, its colour table and masks, as GDI expects them: aligned.
    std::vector<uint8_t> head(b + 14, b + offset);
    MemoryDC dc(CreateCompatibleDC(nullptr));
    const int lines = SetDIBits(dc.get(), dib->handle(), 0, UINT(height), b + offset,
                                reinterpret_cast<const BITMAPINFO*>(head.data()), DIB_RGB_COLORS);
    GdiFlush();
    if (lines != height) {
        error.clear();
        return {};
    }
    return Picture(std::move(dib));
}

} // namespace

Picture DecodePicture(const void* data, size_t size, std::wstring& error) {
    if (size == 0) {
        error = L"The file is empty.";
        return {};
    }
    if (size > 0x7FFFFFFF) {
        error = L"The file is too large.";
        return {};
    }
    if (const wchar_t* why = Incomplete(static_cast<const uint8_t*>(data), size)) {
        error = why;
        return {};
    }
    Picture bmp = FromBitmapFile(static_cast<const uint8_t*>(data), size, error);
    if (!bmp.empty() || !error.empty()) return bmp;
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!mem) {
        error = L"There is not enough memory to read the file.";
        return {};
    }
    std::memcpy(GlobalLock(mem), data, size);
    GlobalUnlock(mem);
    ComPtr<IStream> stream;
    if (FAILED(CreateStreamOnHGlobal(mem, TRUE, stream.put()))) {
        GlobalFree(mem);
        error = L"There is not enough memory to read the file.";
        return {};
    }
    ComPtr<IPicture> pic;
    HRESULT hr = OleLoadPicture(stream.get(), static_cast<LONG>(size), FALSE, IID_IPicture, pic.put_void());
    if (FAILED(hr) || !pic) {
        error = L"It is not a picture that Grimplan can read (BMP, JPEG or GIF), or it is damaged.";
        return {};
    }
    return FromOlePicture(pic.get(), error);
}

Picture LoadPicture(const std::wstring& path, std::wstring& error) {
    auto fail = [&](const std::wstring& why) {
        error = L"The picture \"" + path + L"\" could not be loaded.\n" + why;
        return Picture();
    };
    File f(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f.ok()) return fail(SystemMessage(GetLastError()));
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(f.get(), &size)) return fail(SystemMessage(GetLastError()));
    if (size.QuadPart > 256 * 1024 * 1024) return fail(L"The file is too large to be a picture Grimplan can use.");
    // One buffer serves every load: a map's worth of fresh pages at each
    // Undo would cost more than reading the file.
    static std::vector<uint8_t> bytes;
    bytes.resize(static_cast<size_t>(size.QuadPart));
    DWORD got = 0;
    if (!bytes.empty() && (!ReadFile(f.get(), bytes.data(), DWORD(bytes.size()), &got, nullptr) || got != bytes.size()))
        return fail(SystemMessage(GetLastError()));
    std::wstring why;
    Picture p = DecodePicture(bytes.data(), bytes.size(), why);
    if (bytes.capacity() > 64 * 1024 * 1024) std::vector<uint8_t>().swap(bytes);  // keep only map-sized memory
    if (p.empty()) return fail(why);
    return p;
}

Picture LoadPictureResource(const wchar_t* name, HMODULE module) {
    HRSRC r = FindResourceW(module, name, MAKEINTRESOURCEW(10) /* RT_RCDATA */);
    if (!r) return {};
    HGLOBAL g = LoadResource(module, r);
    const void* data = g ? LockResource(g) : nullptr;
    if (!data) return {};
    std::wstring ignored;
    return DecodePicture(data, SizeofResource(module, r), ignored);
}

std::vector<uint8_t> EncodeBmp(const Bitmap& image) {
    std::vector<uint8_t> out;
    EncodeBmp(image, out);
    return out;
}

void EncodeBmp(const Bitmap& image, std::vector<uint8_t>& out) {
    const int w = image.width(), h = image.height();
    const size_t stride = (size_t(w) * 3 + 3) & ~size_t(3);
    const size_t header = 14 + 40;
    out.assign(header, 0);
    out.resize(header + stride * h);
    auto put16 = [&](size_t at, uint16_t v) { out[at] = uint8_t(v); out[at + 1] = uint8_t(v >> 8); };
    auto put32 = [&](size_t at, uint32_t v) { for (int i = 0; i < 4; ++i) out[at + i] = uint8_t(v >> (8 * i)); };
    out[0] = 'B';
    out[1] = 'M';
    put32(2, uint32_t(out.size()));
    put32(10, uint32_t(header));
    put32(14, 40);
    put32(18, uint32_t(w));
    put32(22, uint32_t(h));  // bottom-up
    put16(26, 1);
    put16(28, 24);
    put32(30, BI_RGB);
    put32(34, uint32_t(stride * h));
    put32(38, 3780);  // 96 dots per inch
    put32(42, 3780);
    GdiFlush();
    for (int y = 0; y < h; ++y) {
        const uint32_t* src = image.row(h - 1 - y);
        uint8_t* dst = out.data() + header + stride * y;
        for (int x = 0; x < w; ++x) {
            const uint32_t p = src[x];
            dst[0] = uint8_t(p);
            dst[1] = uint8_t(p >> 8);
            dst[2] = uint8_t(p >> 16);
            dst += 3;
        }
        for (size_t pad = size_t(w) * 3; pad < stride; ++pad) dst[pad - size_t(w) * 3] = 0;
    }
}

bool SavePicture(const Bitmap& image, const std::wstring& path, std::wstring& error) {
    auto fail = [&](const std::wstring& why) {
        error = L"The file \"" + path + L"\" could not be written.\n" + why;
        return false;
    };
    if (path.empty()) return fail(L"No file name was given.");
    const DWORD attrs = GetFileAttributesW(path.c_str());
    if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_DIRECTORY))
        return fail(L"That name belongs to a folder.");
    if (attrs != INVALID_FILE_ATTRIBUTES && (attrs & FILE_ATTRIBUTE_READONLY))
        return fail(L"The file is read-only.");
    // One buffer serves every save (a snapshot is written at every press).
    static std::vector<uint8_t> bytes;
    EncodeBmp(image, bytes);

    std::wstring temp;
    HANDLE h = INVALID_HANDLE_VALUE;
    for (unsigned i = 0; i < 100 && h == INVALID_HANDLE_VALUE; ++i) {
        temp = path + L".~" + std::to_wstring(GetCurrentProcessId()) + L"-" + std::to_wstring(i);
        h = CreateFileW(temp.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
        if (h == INVALID_HANDLE_VALUE && GetLastError() != ERROR_FILE_EXISTS) break;
    }
    if (h == INVALID_HANDLE_VALUE) return fail(SystemMessage(GetLastError()));
    File f(h);
    DWORD written = 0;
    const BOOL ok = WriteFile(f.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr);
    const DWORD writeError = GetLastError();
    f.close();
    if (!ok || written != bytes.size()) {
        DeleteFileW(temp.c_str());
        return fail(written != bytes.size() && ok ? L"The disk is full." : SystemMessage(writeError));
    }
    if (!MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        const DWORD e = GetLastError();
        DeleteFileW(temp.c_str());
        return fail(SystemMessage(e));
    }
    return true;
}

} // namespace forms
