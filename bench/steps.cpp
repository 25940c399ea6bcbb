/*
 * Splits the slower operations into their steps and prints each as a table row beside a limit the
 * caller has measured. Deeper indentation marks a part of a row above, and most rows in brackets
 * time another route for the same bytes, such as WIC, OLE or GDI. The functions share no state and
 * can be called in any order, but the decode steps need COM initialised on the thread. Inputs used
 * by several runs are prepared outside the timed lambdas, so that their cost stays out of the
 * figures.
 */
#include "bench/steps.h"

#include "app/frmMain.h"
#include "bench/timing.h"
#include "handles/com_ptr.h"
#include "handles/owned.h"
#include "rules/turn.h"

#include <ole2.h>
#include <olectl.h>
#include <wincodec.h>

#include <cstring>

namespace {
const char kCanvasLimit[] = "memcpy + write of canvas";

// OLE's picture object for BMP bytes, through a stream on global memory.
handles::ComPtr<IPicture> OlePicture(const std::vector<uint8_t>& bmp) {
    // CreateStreamOnHGlobal needs movable memory, which has to be locked to get an address to copy
    // to.
    HGLOBAL mem = GlobalAlloc(GMEM_MOVEABLE, bmp.size());
    std::memcpy(GlobalLock(mem), bmp.data(), bmp.size());
    GlobalUnlock(mem);
    handles::ComPtr<IStream> stream;
    CreateStreamOnHGlobal(mem, TRUE, stream.put());   // the stream frees the memory
    handles::ComPtr<IPicture> picture;
    OleLoadPicture(stream.get(), LONG(bmp.size()), FALSE, IID_IPicture, picture.put_void());
    return picture;
}
// The Windows Imaging Component's decode of the same bytes into a 32-bit DIB.
void WicDecode(const std::vector<uint8_t>& bytes) {
    handles::ComPtr<IWICImagingFactory> factory;
    handles::ComPtr<IWICStream> stream;
    handles::ComPtr<IWICBitmapDecoder> decoder;
    handles::ComPtr<IWICBitmapFrameDecode> frame;
    handles::ComPtr<IWICFormatConverter> converter;
    UINT w = 0, h = 0;
    CoCreateInstance(CLSID_WICImagingFactory, nullptr, CLSCTX_INPROC_SERVER, IID_IWICImagingFactory, factory.put_void());
    factory->CreateStream(stream.put());
    // The stream reads the caller's bytes in place without copying them, so they must outlive it.
    // The cast only satisfies the parameter type.
    stream->InitializeFromMemory(const_cast<BYTE*>(bytes.data()), DWORD(bytes.size()));
    factory->CreateDecoderFromStream(stream.get(), nullptr, WICDecodeMetadataCacheOnDemand, decoder.put());
    decoder->GetFrame(0, frame.put());
    frame->GetSize(&w, &h);
    factory->CreateFormatConverter(converter.put());
    converter->Initialize(frame.get(), GUID_WICPixelFormat32bppBGR, WICBitmapDitherTypeNone, nullptr, 0.0,
                          WICBitmapPaletteTypeCustom);
    auto dib = forms::Bitmap::Create(int(w), int(h), 0);
    // The pixels are decoded and converted as they are pulled through here. The stride of w * 4
    // fits 32-bit pixels without padding, 4000 bytes for a width of 1000, and the call relies on
    // row 0 lying first in memory with the others following on.
    converter->CopyPixels(nullptr, w * 4, w * 4 * h, reinterpret_cast<BYTE*>(dib->row(0)));
}
} // namespace

void PrintDecodeSteps(const std::vector<uint8_t>& bmp, double limit) {
    std::wstring error;
    Print({"  DecodePicture of the map's bytes", MedianMs([&](int) { forms::DecodePicture(bmp.data(), bmp.size(), error); }),
           limit, kCanvasLimit});
    Print({"    (WIC's decode into a new DIB instead)", MedianMs([&](int) { WicDecode(bmp); }), limit, kCanvasLimit});
    Print({"    (OleLoadPicture instead, stream included)", MedianMs([&](int) { OlePicture(bmp); }), limit, kCanvasLimit});

    // The bitmap handle read below still belongs to this picture, so the picture must live until
    // the last use of source.
    const handles::ComPtr<IPicture> picture = OlePicture(bmp);
    OLE_HANDLE handle = 0;
    picture->get_Handle(&handle);
    // OLE_HANDLE is a 32-bit integer, so it is widened to pointer size before it becomes a handle.
    HBITMAP source = reinterpret_cast<HBITMAP>(static_cast<UINT_PTR>(handle));
    BITMAP info = {};
    GetObjectW(source, sizeof(info), &info);
    const int w = info.bmWidth, h = info.bmHeight;
    Print({"    Bitmap::Create of the DIB", MedianMs([&](int) { forms::Bitmap::Create(w, h, 0); }), limit, kCanvasLimit});
    auto dib = forms::Bitmap::Create(w, h, 0);
    const handles::MemoryDC from(CreateCompatibleDC(nullptr)), to(CreateCompatibleDC(nullptr));
    // A BMP is a 14-byte file header, then the info header, then the pixels at bfOffBits from the
    // start of the file. For a 24-bit map with a 40-byte info header and no colour table, header
    // is at byte 14 and bits at byte 54.
    const auto* header = reinterpret_cast<const BITMAPINFO*>(bmp.data() + sizeof(BITMAPFILEHEADER));
    const uint8_t* bits = bmp.data() + reinterpret_cast<const BITMAPFILEHEADER*>(bmp.data())->bfOffBits;
    {
        const handles::Selected target(to.get(), dib->handle());
        {
            const handles::Selected origin(from.get(), source);
            Print({"    BitBlt of OLE's bitmap into the DIB", MedianMs([&](int) {
                       BitBlt(to.get(), 0, 0, w, h, from.get(), 0, 0, SRCCOPY);
                       // GDI may batch calls, so without the flush a run could end before the
                       // pixels have moved.
                       GdiFlush();
                   }),
                   limit, kCanvasLimit});
        }
        // For comparison: GDI converting the file's own pixel rows into the DIB.
        Print({"    (SetDIBits of the file's rows instead)", MedianMs([&](int) {
                   SetDIBits(to.get(), dib->handle(), 0, UINT(h), bits, header, DIB_RGB_COLORS);
                   GdiFlush();
               }),
               limit, kCanvasLimit});
    }
    Print({"    (a new DIB and SetDIBits instead)", MedianMs([&](int) {
               // Unlike the row above, this one pays for a new DIB and device context in each run.
               auto fresh = forms::Bitmap::Create(w, h, 0);
               const handles::MemoryDC dc(CreateCompatibleDC(nullptr));
               SetDIBits(dc.get(), fresh->handle(), 0, UINT(h), bits, header, DIB_RGB_COLORS);
               GdiFlush();
           }),
           limit, kCanvasLimit});
}

void PrintLoadSteps(const std::wstring& map, frmMain& main, double limit) {
    std::wstring error;
    Print({"  LoadPicture of the map file", MedianMs([&](int) { forms::LoadPicture(map, error); }), limit, kCanvasLimit});
    // Kept outside the lambda, so that after the first run the resize finds the size unchanged and
    // neither allocates nor clears memory.
    std::vector<uint8_t> bytes;
    Print({"    CreateFile and ReadFile of the map file", MedianMs([&](int) {
               handles::File f(CreateFileW(map.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr));
               LARGE_INTEGER size = {};
               GetFileSizeEx(f.get(), &size);
               bytes.resize(size_t(size.QuadPart));
               DWORD got = 0;
               ReadFile(f.get(), bytes.data(), DWORD(bytes.size()), &got, nullptr);
           }),
           limit, kCanvasLimit});
    // The untimed step refills this after each run and the timed one empties it. The very first
    // run therefore clears an empty vector, one quick time among 31 that the median absorbs.
    std::vector<forms::Picture> held;
    Print({"    letting go of a map-sized picture", MedianMs(
                                                       [&](int) { held.clear(); },
                                                       [&] { held.push_back(forms::LoadPicture(map, error)); }),
           limit, kCanvasLimit});
    Print({"  Undo button and menu item off and on", MedianMs([&](int) {
               // Both changes are made in each run, and Undo is left available at the end.
               main.SetUndoAvailable(false);
               main.SetUndoAvailable(true);
           }),
           limit, kCanvasLimit});
}

void PrintTurnSteps(forms::PictureBox& preview, forms::PictureBox& custom, int side, double limit) {
    // Row keeps bare pointers to its texts, so the composed names are held in locals that outlive
    // the Print calls.
    const std::string size = std::to_string(side) + " x " + std::to_string(side);
    const std::string create = "    Bitmap::Create " + size, set = "    SetPicture of the preview, " + size,
                      box = "    SetPicture of the custom box, " + size;
    Print({create.c_str(), MedianMs([&](int) { forms::Bitmap::Create(side, side, 0); }), limit, "memcpy of the tile"});
    const forms::Picture tile(forms::Bitmap::Create(side, side, 0));
    std::vector<uint32_t> turned(size_t(side) * side);
    const std::string pixels = "    TurnPixels " + size + ", both ways";
    Print({pixels.c_str(), MedianMs([&](int i) {
               // Even runs pass true and odd ones false, 16 and 15 of the 31, so the median covers
               // both directions.
               TurnPixels(tile.bitmap()->row(0), side, side, side, turned.data(), i % 2 == 0);
           }),
           limit, "memcpy of the tile"});
    // This and the next row leave the blank tile in the caller's two boxes.
    Print({set.c_str(), MedianMs([&](int) { preview.SetPicture(tile); }), limit, "memcpy of the tile"});
    Print({box.c_str(), MedianMs([&](int) { custom.SetPicture(tile); }), limit, "memcpy of the tile"});
}

void PrintEncodeSteps(const forms::Bitmap& image, const std::wstring& path, double limit) {
    std::wstring error;
    // All runs save to the same path, so those after the first replace an existing file.
    Print({"  SavePicture of the canvas image", MedianMs([&](int) { forms::SavePicture(image, path, error); }), limit,
           kCanvasLimit});
    Print({"    EncodeBmp of the canvas image", MedianMs([&](int) { forms::EncodeBmp(image); }), limit, kCanvasLimit});
    const size_t bytes = forms::EncodeBmp(image).size();
    // The vector also sets its bytes to zero, so this row includes touching all of the memory.
    Print({"    allocation of the file's bytes", MedianMs([&](int) { std::vector<uint8_t> v(bytes); }), limit,
           kCanvasLimit});
}
