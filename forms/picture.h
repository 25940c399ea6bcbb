#pragma once
// The picture facility: pictures loaded with the platform's own decoders (the
// Windows Imaging Component, GDI) after their structure has been checked, and
// saved as Windows bitmap files, atomically.
#include "rules/picture_format.h"

#include <windows.h>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace forms {

// A 32-bit top-down DIB section: pixels are 0x00RRGGBB words, row after row.
class Bitmap {
public:
    // Returns null (and says why) when the size is absurd or memory runs out.
    static std::unique_ptr<Bitmap> Create(int width, int height, COLORREF fill, std::wstring* error = nullptr);
    // The same, with pixels left as they are, for a caller that writes every
    // one of them (a decoder). A map-sized bitmap made so hands its memory on
    // to the next one of its size when it goes.
    static std::unique_ptr<Bitmap> CreateForWriting(int width, int height, std::wstring* error = nullptr);
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;
    ~Bitmap();

    int width() const { return width_; }
    int height() const { return height_; }
    HBITMAP handle() const { return handle_; }
    uint32_t* row(int y) { return bits_ + static_cast<size_t>(y) * width_; }
    const uint32_t* row(int y) const { return bits_ + static_cast<size_t>(y) * width_; }
    void fill(COLORREF colour);
    std::unique_ptr<Bitmap> clone() const;

private:
    Bitmap(HBITMAP h, uint32_t* bits, int w, int h2) : handle_(h), bits_(bits), width_(w), height_(h2) {}
    static std::unique_ptr<Bitmap> Make(int width, int height, std::wstring* error);
    HBITMAP handle_;
    uint32_t* bits_;
    int width_, height_;
    bool passOn_ = false;
};

// 0x00BBGGRR (COLORREF) <-> 0x00RRGGBB (DIB word).
inline uint32_t ToPixel(COLORREF c) { return (GetRValue(c) << 16) | (GetGValue(c) << 8) | GetBValue(c); }
inline COLORREF ToColorRef(uint32_t p) { return RGB((p >> 16) & 0xFF, (p >> 8) & 0xFF, p & 0xFF); }

// A picture: an image that never changes once made, shared by whoever holds it.
class Picture {
public:
    Picture() = default;
    explicit Picture(std::unique_ptr<Bitmap> b) : bmp_(std::move(b)) {}
    bool empty() const { return !bmp_; }
    int Width() const { return bmp_ ? bmp_->width() : 0; }
    int Height() const { return bmp_ ? bmp_->height() : 0; }
    const Bitmap* bitmap() const { return bmp_.get(); }
    bool operator==(const Picture& o) const { return bmp_ == o.bmp_; }
private:
    std::shared_ptr<const Bitmap> bmp_;
};

// Loads a BMP, JPEG or GIF file. On failure returns an empty picture and sets
// `error` to a sentence naming the file and the reason. Never throws. For the
// user interface's thread only: it reuses one read buffer.
Picture LoadPicture(const std::wstring& path, std::wstring& error);
// Loads a picture embedded in the program as an RCDATA resource.
// Safe to call from several threads at once.
Picture LoadPictureResource(const wchar_t* name, HMODULE module = nullptr);
// Decodes picture bytes held in memory; reads none outside [data, data + size).
// On failure sets `error` to the reason. Never throws; safe to call from
// several threads at once.
Picture DecodePicture(const void* data, size_t size, std::wstring& error);

// The bytes of a 24-bit bottom-up Windows bitmap file of the given image.
std::vector<uint8_t> EncodeBmp(const Bitmap& image);
void EncodeBmp(const Bitmap& image, std::vector<uint8_t>& out);  // reuses out's memory
// Writes the image as a Windows bitmap file: first to a temporary file beside
// the target, then replaces the target in one rename, so a failed save never
// destroys the file that was there. On failure sets `error`.
bool SavePicture(const Bitmap& image, const std::wstring& path, std::wstring& error);
inline bool SavePicture(const Picture& p, const std::wstring& path, std::wstring& error) {
    if (!p.bitmap()) { error = L"There is no picture to save."; return false; }
    return SavePicture(*p.bitmap(), path, error);
}

} // namespace forms
