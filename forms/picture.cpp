#include "forms/picture.h"

#include "forms/form.h"
#include "forms/handles.h"
#include "forms/picture_refusal.h"
#include "forms/system_error.h"
#include "rules/bmp_file.h"

#include <wincodec.h>

#include <cstring>
#include <mutex>
#include <new>

namespace forms {

namespace {
// The memory of the last map-sized decoded bitmap that was let go, kept for
// the next decode of the same size: Open and Undo then write into pages that
// are already there instead of faulting in and zeroing a fresh map's worth
// (the benchmark's "Bitmap::Create" row is what this saves).
constexpr int64_t kPassOnPixels = 1024 * 1024;
std::mutex spareLock;
HBITMAP spare = nullptr;
uint32_t* spareBits = nullptr;
int spareWidth = 0, spareHeight = 0;
} // namespace

std::unique_ptr<Bitmap> Bitmap::Make(int width, int height, std::wstring* error) {
    auto fail = [&](const std::wstring& why) {
        if (error) *error = why;
        return std::unique_ptr<Bitmap>();
    };
    if (const PictureFault size = PictureSizeFault(width, height); size != PictureFault::None)
        return fail(PictureRefusal(size));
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
    return std::unique_ptr<Bitmap>(new Bitmap(h, static_cast<uint32_t*>(bits), width, height));
}

std::unique_ptr<Bitmap> Bitmap::Create(int width, int height, COLORREF fill, std::wstring* error) {
    auto b = Make(width, height, error);
    if (b) b->fill(fill);
    return b;
}

std::unique_ptr<Bitmap> Bitmap::CreateForWriting(int width, int height, std::wstring* error) {
    const bool large = int64_t(width) * height >= kPassOnPixels;
    std::unique_ptr<Bitmap> b;
    if (large) {
        std::lock_guard<std::mutex> hold(spareLock);
        if (spare && spareWidth == width && spareHeight == height) {
            b.reset(new Bitmap(spare, spareBits, width, height));
            spare = nullptr;
        }
    }
    if (!b) b = Make(width, height, error);
    if (b) b->passOn_ = large;
    return b;
}

Bitmap::~Bitmap() {
    if (passOn_) {
        std::lock_guard<std::mutex> hold(spareLock);
        std::swap(spare, handle_);
        spareBits = bits_;
        spareWidth = width_;
        spareHeight = height_;
    }
    if (handle_) DeleteObject(handle_);
}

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

namespace {

const wchar_t kNoMemory[] = L"There is not enough memory for the picture.";

// What a decoder's failure tells the user.
std::wstring Unreadable() {
    return L"It is not a picture that " + App::Title + L" can read (BMP, JPEG or GIF), or it is damaged.";
}

// COM for the calling thread while a decode runs: the decoders may be called
// from several threads at once, and on a thread that already has its
// apartment this changes nothing.
class ComForThisThread {
public:
    ComForThisThread() : hr_(CoInitializeEx(nullptr, COINIT_MULTITHREADED)) {}
    ~ComForThisThread() { if (SUCCEEDED(hr_)) CoUninitialize(); }
    ComForThisThread(const ComForThisThread&) = delete;
    ComForThisThread& operator=(const ComForThisThread&) = delete;
private:
    HRESULT hr_;
};

// JPEG, GIF and run-length-encoded bitmaps, decoded by the Windows Imaging
// Component from a stream over exactly the checked bytes (so no decoder can
// read past them), converted straight into our image.
Picture FromPlatform(const uint8_t* b, const PictureCheck& c, std::wstring& error) {
    ComForThisThread com;
    ComPtr<IWICImagingFactory> factory;
    if (FAILED(CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory,
                                factory.put_void()))) {
        error = L"The picture decoders of Windows are not available.";
        return {};
    }
    ComPtr<IWICStream> stream;
    ComPtr<IWICBitmapDecoder> decoder;
    ComPtr<IWICBitmapFrameDecode> frame;
    ComPtr<IWICFormatConverter> converter;
    UINT w = 0, h = 0;
    if (FAILED(factory->CreateStream(stream.put())) ||
        FAILED(stream->InitializeFromMemory(const_cast<BYTE*>(b), DWORD(c.length))) ||
        FAILED(factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.put())) ||
        FAILED(decoder->GetFrame(0, frame.put())) || FAILED(frame->GetSize(&w, &h)) ||
        // The decoder must see the size that was checked against the caps.
        w != UINT(c.width) || h != UINT(c.height) || FAILED(factory->CreateFormatConverter(converter.put())) ||
        FAILED(converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                                     WICBitmapPaletteTypeCustom))) {
        error = Unreadable();
        return {};
    }
    auto dib = Bitmap::CreateForWriting(c.width, c.height, &error);
    if (!dib) return {};
    GdiFlush();
    const UINT stride = UINT(c.width) * 4;
    if (FAILED(converter->CopyPixels(nullptr, stride, stride * UINT(c.height), reinterpret_cast<BYTE*>(dib->row(0))))) {
        error = Unreadable();
        return {};
    }
    for (int y = 0; y < c.height; ++y)
        for (uint32_t *p = dib->row(y), *end = p + c.width; p != end; ++p) *p &= 0xFFFFFF;
    return Picture(std::move(dib));
}

// A Windows bitmap of plain rows whose layout passed every check. 24- and
// 32-bit rows (maps, snapshots) are moved into the image here: measured on a
// canvas-sized map, GDI's SetDIBits takes about twice as long as this loop and
// WIC's decoder four times (the benchmark prints all three). Every other
// layout is converted by GDI, given a header, masks and colour table that we
// build from the checked values, never the file's own.
Picture FromBitmapRows(const uint8_t* b, const PictureCheck& c, std::wstring& error) {
    const BmpLayout& l = c.bmp;
    auto dib = Bitmap::CreateForWriting(c.width, c.height, &error);
    if (!dib) return {};
    const uint8_t* pixels = b + l.offset;
    GdiFlush();
    if (l.compression == kBmpRgb && (l.bits == 24 || l.bits == 32)) {
        for (int y = 0; y < c.height; ++y) {
            const uint8_t* s = pixels + l.stride * size_t(l.topDown ? y : c.height - 1 - y);
            uint32_t* d = dib->row(y);
            if (l.bits == 24)
                for (int x = 0; x < c.width; ++x, s += 3) d[x] = uint32_t(s[2]) << 16 | s[1] << 8 | s[0];
            else
                for (int x = 0; x < c.width; ++x, s += 4) d[x] = uint32_t(s[2]) << 16 | s[1] << 8 | s[0];
        }
        return Picture(std::move(dib));
    }
    struct {
        BITMAPINFOHEADER header;
        uint32_t table[256];  // the three masks, or the colour table
    } info = {};
    info.header.biSize = sizeof(info.header);
    info.header.biWidth = c.width;
    info.header.biHeight = l.topDown ? -c.height : c.height;
    info.header.biPlanes = 1;
    info.header.biBitCount = WORD(l.bits);
    info.header.biCompression = l.compression;
    if (l.compression == kBmpBitfields) {
        std::memcpy(info.table, l.masks, sizeof(l.masks));
    } else if (l.bits <= 8) {
        info.header.biClrUsed = 1u << l.bits;
        std::memcpy(info.table, l.palette, sizeof(uint32_t) << l.bits);
    }
    MemoryDC dc(CreateCompatibleDC(nullptr));
    const int lines = SetDIBits(dc.get(), dib->handle(), 0, UINT(c.height), pixels,
                                reinterpret_cast<const BITMAPINFO*>(&info), DIB_RGB_COLORS);
    GdiFlush();
    if (lines != c.height) {
        error = Unreadable();
        return {};
    }
    return Picture(std::move(dib));
}

} // namespace

Picture DecodePicture(const void* data, size_t size, std::wstring& error) {
    try {
        if (size == 0) {
            error = L"The file is empty.";
            return {};
        }
        if (size > 0x7FFFFFFF) {
            error = L"The file is too large.";
            return {};
        }
        const uint8_t* b = static_cast<const uint8_t*>(data);
        const PictureCheck check = CheckPicture(b, size);
        if (check.fault != PictureFault::None) {
            error = PictureRefusal(check.fault, check.bmp.bits);
            return {};
        }
        const bool rows = check.kind == PictureKind::Bmp &&
                          (check.bmp.compression == kBmpRgb || check.bmp.compression == kBmpBitfields);
        return rows ? FromBitmapRows(b, check, error) : FromPlatform(b, check, error);
    } catch (const std::bad_alloc&) {
        error = kNoMemory;
        return {};
    }
}

// Single-threaded by contract (the user interface's thread): the file's bytes
// go into one buffer that every load reuses, because a map's worth of fresh
// pages at each Open and Undo would cost more than reading the file.
Picture LoadPicture(const std::wstring& path, std::wstring& error) {
    auto fail = [&](const std::wstring& why) {
        error = L"The picture \"" + path + L"\" could not be loaded.\n" + why;
        return Picture();
    };
    File f(CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!f) return fail(SystemErrorMessage(GetLastError()));
    LARGE_INTEGER size = {};
    if (!GetFileSizeEx(f.get(), &size)) return fail(SystemErrorMessage(GetLastError()));
    if (size.QuadPart > 256 * 1024 * 1024) return fail(L"The file is too large to be a picture " + App::Title + L" can use.");
    static std::vector<uint8_t> bytes;
    try {
        bytes.resize(static_cast<size_t>(size.QuadPart));
    } catch (const std::bad_alloc&) {
        std::vector<uint8_t>().swap(bytes);
        return fail(kNoMemory);
    }
    DWORD got = 0;
    if (!bytes.empty() && !ReadFile(f.get(), bytes.data(), DWORD(bytes.size()), &got, nullptr))
        return fail(SystemErrorMessage(GetLastError()));
    if (got != bytes.size()) return fail(L"The file changed while it was read.");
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
    const size_t stride = BmpStride24(w);
    out.assign(kBmpHeaderBytes, 0);
    out.resize(kBmpHeaderBytes + stride * h);
    WriteBmpHeader24(out.data(), w, h);
    GdiFlush();
    for (int y = 0; y < h; ++y) WriteBmpRow24(image.row(h - 1 - y), w, out.data() + kBmpHeaderBytes + stride * y);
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
    if (h == INVALID_HANDLE_VALUE) return fail(SystemErrorMessage(GetLastError()));
    File f(h);
    DWORD written = 0;
    const BOOL ok = WriteFile(f.get(), bytes.data(), DWORD(bytes.size()), &written, nullptr);
    const DWORD writeError = GetLastError();
    f.reset();
    if (!ok || written != bytes.size()) {
        DeleteFileW(temp.c_str());
        return fail(written != bytes.size() && ok ? L"The disk is full." : SystemErrorMessage(writeError));
    }
    if (!MoveFileExW(temp.c_str(), path.c_str(), MOVEFILE_REPLACE_EXISTING)) {
        const DWORD e = GetLastError();
        DeleteFileW(temp.c_str());
        return fail(SystemErrorMessage(e));
    }
    return true;
}

} // namespace forms
