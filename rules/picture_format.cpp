/*
 * Decides from structure alone whether a BMP, JPEG or GIF is complete and of an acceptable size.
 * CheckPicture picks a walker by the leading signature bytes, and the walker moves an index
 * through the data. Where it tests n - i it relies on i not exceeding n, since the unsigned
 * difference would wrap. The walkers share one size rule through TakeSize and report a refusal as
 * a PictureCheck with its fault set, whose remaining fields may be unset. For a BMP the result
 * also carries the layout needed to find the pixels.
 */
#include "rules/picture_format.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr PictureFault kCut = PictureFault::Cut, kTooLarge = PictureFault::TooLarge,
                       kOutside = PictureFault::BmpRleOutside;

uint16_t Le16(const uint8_t* p) { return uint16_t(p[0] | p[1] << 8); }
// The top byte is widened to unsigned before the shift: 0x80 or more moved up by 24 bits would not
// fit a signed int.
uint32_t Le32(const uint8_t* p) { return p[0] | p[1] << 8 | p[2] << 16 | uint32_t(p[3]) << 24; }
uint16_t Be16(const uint8_t* p) { return uint16_t(p[0] << 8 | p[1]); }

PictureCheck Refuse(PictureKind kind, PictureFault why) {
    PictureCheck c;
    c.kind = kind;
    c.fault = why;
    return c;
}

// Both sides are compared before the product, so w * h stays far from overflow. 16384 x 2048 is
// exactly 33554432 pixels and passes; 16384 x 2049 does not. Zero passes here, because only upper
// bounds are tested.
bool WithinCaps(int64_t w, int64_t h) {
    return w <= kMaxPictureSide && h <= kMaxPictureSide && w * h <= kMaxPicturePixels;
}

// Takes the picture's size, or the reason it cannot have it.
bool TakeSize(PictureCheck& c, int64_t w, int64_t h) {
    // The fault stays in c, so a caller that gets false can return c as its refusal.
    c.fault = PictureSizeFault(w, h);
    if (c.fault != PictureFault::None) return false;
    c.width = int(w);
    c.height = int(h);
    return true;
}

// Follows run-length-encoded rows (bottom-up, 8 or 4 bits a pixel) to their
// end-of-bitmap code without decoding them: every run must lie inside the
// picture and every byte it needs inside the file.
PictureFault WalkRle(const uint8_t* p, size_t n, int64_t w, int64_t h, bool nibbles) {
    int64_t x = 0, y = 0;
    size_t i = 0;
    for (;;) {
        if (n - i < 2) return kCut;
        const unsigned count = p[i], code = p[i + 1];
        i += 2;
        if (count) {  // `count` pixels of one value
            // Ending exactly at x == w is allowed; a further run without an end-of-row code is
            // then outside, since count is at least 1.
            if (y >= h || x + count > w) return kOutside;
            x += count;
        } else if (code == 0) {  // end of the row
            if (y >= h) return kOutside;
            x = 0;
            ++y;
        } else if (code == 1) {  // end of the bitmap
            return PictureFault::None;
        } else if (code == 2) {  // a move right and up
            if (n - i < 2) return kCut;
            x += p[i];
            y += p[i + 1];
            i += 2;
            if (x > w || y > h) return kOutside;
        } else {  // `code` pixels given one by one, padded to a 16-bit boundary
            // Five 4-bit pixels take 3 bytes and are stored as 4; the fit is tested on the padded
            // size so that i cannot pass n.
            const size_t bytes = nibbles ? (code + 1) / 2 : code;
            if (y >= h || x + code > w) return kOutside;
            if (n - i < ((bytes + 1) & ~size_t(1))) return kCut;
            i += (bytes + 1) & ~size_t(1);
            x += code;
        }
    }
}

PictureCheck CheckBmp(const uint8_t* b, size_t n) {
    const PictureKind kind = PictureKind::Bmp;
    if (n < 18) return Refuse(kind, kCut);
    const uint32_t header = Le32(b + 14);
    if (header != 12 && header != 40 && header != 52 && header != 56 && header != 108 && header != 124)
        return Refuse(kind, PictureFault::BmpUnknownHeader);
    if (n < 14 + size_t(header)) return Refuse(kind, kCut);

    PictureCheck c;
    c.kind = kind;
    c.length = n;
    BmpLayout& l = c.bmp;
    int64_t w, h;
    if (header == 12) {  // the core header: 16-bit sizes, always bottom-up, no compression
        w = Le16(b + 18);
        h = Le16(b + 20);
        l.bits = Le16(b + 24);
        l.compression = kBmpRgb;
    } else {
        // The sizes are signed in these headers, and a negative height marks rows stored top-down.
        // Held in 64 bits, even -2147483648 can be negated below without overflow.
        w = int32_t(Le32(b + 18));
        h = int32_t(Le32(b + 22));
        l.bits = Le16(b + 28);
        l.compression = Le32(b + 30);
    }
    l.topDown = h < 0;
    if (!TakeSize(c, w, l.topDown ? -h : h)) return c;
    h = c.height;

    const int bits = l.bits;
    bool known;
    switch (l.compression) {
    case kBmpRgb: known = bits == 1 || bits == 4 || bits == 8 || bits == 24 || (header > 12 && (bits == 16 || bits == 32)); break;
    case kBmpBitfields: known = bits == 16 || bits == 32; break;
    case kBmpRle8: known = bits == 8; break;
    case kBmpRle4: known = bits == 4; break;
    default:
        return Refuse(kind, PictureFault::BmpUnknownCompression);
    }
    if (!known) {
        PictureCheck unknown = Refuse(kind, PictureFault::BmpUnknownBits);
        unknown.bmp.bits = bits;
        return unknown;
    }
    const bool rle = l.compression == kBmpRle8 || l.compression == kBmpRle4;
    if (rle && l.topDown) return Refuse(kind, PictureFault::BmpRleTopDown);

    const uint64_t offset = Le32(b + 10);
    size_t tables = 14 + header;  // where the masks after a 40-byte header, or the colour table, begin
    if (offset < tables) return Refuse(kind, PictureFault::BmpPixelsInHeader);
    if (offset > n) return Refuse(kind, kCut);
    if (l.compression == kBmpBitfields) {
        const uint8_t* masks = b + 14 + 40;  // inside the larger headers, after the 40-byte one
        if (header == 40) {
            if (offset < tables + 12) return Refuse(kind, PictureFault::BmpMasksMissing);
            tables += 12;
        }
        for (int i = 0; i < 3; ++i) l.masks[i] = Le32(masks + 4 * i);
        if (!l.masks[0] && !l.masks[1] && !l.masks[2])
            return Refuse(kind, PictureFault::BmpMasksMissing);
    }
    if (bits <= 8) {
        // The table holds what its header says, but never more than the room
        // before the pixels; indices beyond it stay black.
        const size_t entry = header == 12 ? 3 : 4;
        uint32_t wanted = header == 12 ? 0 : Le32(b + 46);
        if (wanted == 0 || wanted > (1u << bits)) wanted = 1u << bits;
        // An 8-bit file with a 40-byte header and pixels at offset 118 has 118 - 54 = 64 bytes of
        // room, so 16 entries are read even if 256 are wanted. Because wanted is at most 1 <<
        // bits, the result also fits the 256 palette slots.
        l.colours = int(std::min<uint64_t>(wanted, (offset - tables) / entry));
        if (l.colours == 0) return Refuse(kind, PictureFault::BmpColourTableMissing);
        for (int i = 0; i < l.colours; ++i) {
            const uint8_t* e = b + tables + size_t(i) * entry;
            l.palette[i] = uint32_t(e[2]) << 16 | e[1] << 8 | e[0];
        }
    }

    l.offset = size_t(offset);
    if (rle) {
        const PictureFault why = WalkRle(b + offset, n - l.offset, w, h, l.compression == kBmpRle4);
        if (why != PictureFault::None) return Refuse(kind, why);
    } else {
        // Rows are rounded up to whole 32-bit words: 3 pixels of 24 bits are 72 bits, (72 + 31) /
        // 32 = 3 words, 12 bytes.
        l.stride = size_t((uint64_t(w) * bits + 31) / 32 * 4);
        if (uint64_t(l.stride) * uint64_t(h) > n - offset) return Refuse(kind, kCut);
    }
    return c;
}

// Walks the marker segments and the entropy-coded scans to the end-of-image
// marker; the first frame header gives the size.
PictureCheck CheckJpeg(const uint8_t* b, size_t n) {
    const PictureKind kind = PictureKind::Jpeg;
    const PictureFault kDamaged = PictureFault::JpegMarkers;
    PictureCheck c;
    c.kind = kind;
    bool frame = false;
    size_t i = 2;
    for (;;) {
        if (i >= n) return Refuse(kind, kCut);
        if (b[i] != 0xFF) return Refuse(kind, kDamaged);
        while (i < n && b[i] == 0xFF) ++i;  // fill bytes
        if (i >= n) return Refuse(kind, kCut);
        const uint8_t marker = b[i++];
        if (marker == 0xD9) {  // end of image
            if (!frame) return Refuse(kind, kDamaged);
            c.length = i;
            return c;
        }
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01) continue;  // no segment follows
        if (marker == 0xD8 || marker == 0x00) return Refuse(kind, kDamaged);
        if (n - i < 2) return Refuse(kind, kCut);
        // The length counts its own two bytes, so anything below 2 is malformed, and adding it to
        // i lands just past the segment.
        const size_t length = Be16(b + i);
        if (length < 2) return Refuse(kind, kDamaged);
        if (n - i < length) return Refuse(kind, kCut);
        // 0xC4, 0xC8 and 0xCC lie in the range of the frame headers but are not among them, so no
        // size may be taken from them.
        const bool frameHeader = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frameHeader && !frame) {
            if (length < 8) return Refuse(kind, kDamaged);
            frame = true;
            // Height is stored before width, behind the two length bytes and one precision byte;
            // the length check above keeps these reads inside the segment.
            if (!TakeSize(c, Be16(b + i + 5), Be16(b + i + 3))) return c;
        }
        i += length;
        if (marker == 0xDA) {  // start of scan: coded data up to the next real marker
            if (!frame) return Refuse(kind, kDamaged);
            // Coded data carries no length, so it is searched for 0xFF. Leaving the loop keeps i
            // on that 0xFF, where the outer loop expects a marker; a file with several scans comes
            // through here once for each.
            for (;;) {
                const void* ff = i < n ? std::memchr(b + i, 0xFF, n - i) : nullptr;
                if (!ff) return Refuse(kind, kCut);
                i = size_t(static_cast<const uint8_t*>(ff) - b);
                if (n - i < 2) return Refuse(kind, kCut);
                const uint8_t next = b[i + 1];
                if (next == 0x00 || (next >= 0xD0 && next <= 0xD7)) i += 2;  // a coded 0xFF, a restart
                else if (next == 0xFF) i += 1;
                else break;
            }
        }
    }
}

// Walks the blocks to the trailer; the first image gives the size.
PictureCheck CheckGif(const uint8_t* b, size_t n) {
    const PictureKind kind = PictureKind::Gif;
    const PictureFault kDamaged = PictureFault::GifBlocks;
    if (n < 13) return Refuse(kind, kCut);
    // The logical screen is tested apart from the images, because the two sizes are independent
    // fields.
    if (!WithinCaps(Le16(b + 6), Le16(b + 8))) return Refuse(kind, kTooLarge);
    PictureCheck c;
    c.kind = kind;
    size_t i = 13;
    auto skipColourTable = [&](uint8_t flags) {
        // The low three bits give the table size: flags 0x87 mean 3 << 8 = 768 bytes, 256 colours.
        // i may pass n here, so callers must stop on false before computing n - i.
        if (flags & 0x80) i += size_t(3) << ((flags & 7) + 1);
        return i <= n;
    };
    auto skipSubBlocks = [&] {
        for (;;) {
            if (i >= n) return false;
            const size_t size = b[i++];
            if (size == 0) return true;
            if (n - i < size) return false;
            i += size;
        }
    };
    if (!skipColourTable(b[10])) return Refuse(kind, kCut);
    bool image = false;
    for (;;) {
        if (i >= n) return Refuse(kind, kCut);
        const uint8_t block = b[i++];
        if (block == 0x3B) {  // trailer
            if (!image) return Refuse(kind, kDamaged);
            c.length = i;
            return c;
        }
        if (block == 0x21) {  // extension: label, then sub-blocks
            if (i >= n) return Refuse(kind, kCut);
            ++i;
            if (!skipSubBlocks()) return Refuse(kind, kCut);
        } else if (block == 0x2C) {  // image: descriptor, colour table, code size, sub-blocks
            if (n - i < 9) return Refuse(kind, kCut);
            if (!image && !TakeSize(c, Le16(b + i + 4), Le16(b + i + 6))) return c;
            // Later images do not change the reported size but must still fit the caps.
            if (!WithinCaps(Le16(b + i + 4), Le16(b + i + 6))) return Refuse(kind, kTooLarge);
            image = true;
            const uint8_t flags = b[i + 8];
            i += 9;
            if (!skipColourTable(flags) || i >= n) return Refuse(kind, kCut);
            ++i;
            if (!skipSubBlocks()) return Refuse(kind, kCut);
        } else {
            return Refuse(kind, kDamaged);
        }
    }
}

} // namespace

PictureFault PictureSizeFault(int64_t width, int64_t height) {
    if (width <= 0 || height <= 0) return PictureFault::NoPixels;
    return WithinCaps(width, height) ? PictureFault::None : kTooLarge;
}

// Each length test precedes the bytes it guards, so empty input falls through to NotAPicture
// without being read. The kind given there is only a placeholder, as no format was recognised.
PictureCheck CheckPicture(const uint8_t* b, size_t n) {
    if (n >= 2 && b[0] == 'B' && b[1] == 'M') return CheckBmp(b, n);
    if (n >= 2 && b[0] == 0xFF && b[1] == 0xD8) return CheckJpeg(b, n);
    if (n >= 6 && (std::memcmp(b, "GIF87a", 6) == 0 || std::memcmp(b, "GIF89a", 6) == 0)) return CheckGif(b, n);
    return Refuse(PictureKind::Bmp, PictureFault::NotAPicture);
}
