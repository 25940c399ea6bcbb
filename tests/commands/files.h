#pragma once
// Files for the map command tests: maps written to disk and pixel-by-pixel
// comparisons.
#include "handles/owned.h"
#include "forms/picture.h"
#include "tests/support/files.h"

#include <gtest/gtest.h>

#include <string>

// The colour of a map pixel that WriteMap writes: one colour, or (0) a pattern
// that differs from column to column and row to row.
inline uint32_t MapColour(uint32_t colour, int x, int y) {
    return colour ? colour : (uint32_t(x * 7 & 0xFF) << 16) | (uint32_t(y * 5 & 0xFF) << 8) | uint32_t((x + y) & 0xFF);
}

inline void WriteMap(const std::wstring& path, int width, int height, uint32_t colour) {
    auto b = forms::Bitmap::Create(width, height, 0);
    ASSERT_TRUE(b);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) b->row(y)[x] = MapColour(colour, x, y);
    std::wstring error;
    ASSERT_TRUE(forms::SavePicture(*b, path, error));
}

inline int CountDifferences(const forms::Bitmap& a, const forms::Bitmap& b) {
    if (a.width() != b.width() || a.height() != b.height()) return -1;
    GdiFlush();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += (a.row(y)[x] & 0xFFFFFF) != (b.row(y)[x] & 0xFFFFFF);
    return n;
}

// Checks that the top-left width x height of the image is what WriteMap wrote.
inline void ExpectImageHolds(const forms::Bitmap& image, int width, int height, uint32_t colour) {
    GdiFlush();
    ASSERT_GE(image.width(), width);
    ASSERT_GE(image.height(), height);
    int wrong = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) wrong += image.row(y)[x] != MapColour(colour, x, y);
    EXPECT_EQ(wrong, 0);
}
