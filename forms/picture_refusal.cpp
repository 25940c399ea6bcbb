/*
 * Maps each fault that the picture checks report to a finished sentence, which DecodePicture and
 * Bitmap::Make hand on as their error text; LoadPicture puts it on a new line below the file's
 * name, so each one must read well alone.
 */
#include "forms/picture_refusal.h"

#include "forms/form.h"

namespace forms {

std::wstring PictureRefusal(PictureFault fault, int bits) {
    // Read here without a lock, while DecodePicture may run on several threads: the title must not
    // change during a decode.
    const std::wstring& program = App::Title;
    switch (fault) {
    case PictureFault::None: return {};
    case PictureFault::NotAPicture: return L"It is not a picture that " + program + L" can read (BMP, JPEG or GIF).";
    case PictureFault::Cut: return L"The file is incomplete: it ends before the picture does.";
    case PictureFault::NoPixels: return L"The picture has no pixels.";
    case PictureFault::TooLarge:
        // Both limits come from the constants, so the text follows them. A million here is 1024 *
        // 1024 pixels, and the division drops any remainder.
        return L"The picture is too large (at most " + std::to_wstring(kMaxPictureSide) +
               L" pixels a side and " + std::to_wstring(kMaxPicturePixels / (1024 * 1024)) + L" million pixels).";
    case PictureFault::BmpUnknownHeader:
        return L"It is a kind of Windows bitmap that " + program + L" cannot read (its header is of an unknown size).";
    case PictureFault::BmpUnknownCompression:
        return L"It is a compressed kind of Windows bitmap that " + program + L" cannot read.";
    case PictureFault::BmpUnknownBits:
        // The only case that uses `bits`; a caller that leaves it out gets "0 bits per pixel".
        return L"It is a kind of Windows bitmap that " + program + L" cannot read (" + std::to_wstring(bits) +
               L" bits per pixel).";
    case PictureFault::BmpRleTopDown: return L"The file is damaged: its compressed rows are stored top-down.";
    case PictureFault::BmpPixelsInHeader: return L"The file is damaged: its pixels would begin inside its header.";
    case PictureFault::BmpMasksMissing: return L"The file is damaged: its colour masks are missing.";
    case PictureFault::BmpColourTableMissing: return L"The file is damaged: its colour table is missing.";
    case PictureFault::BmpRleOutside: return L"The file is damaged: its compressed pixels run outside the picture.";
    case PictureFault::JpegMarkers: return L"The file is damaged: its JPEG markers are out of order.";
    case PictureFault::GifBlocks: return L"The file is damaged: its GIF blocks are out of order.";
    }
    // Reached by a fault with no case above, so a new one still gets a refusal.
    return L"The file is damaged.";
}

} // namespace forms
