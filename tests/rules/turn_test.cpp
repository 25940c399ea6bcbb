// The quarter turn of a tile's pixels, on pixel arrays of its own.
#include "rules/turn.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {
// Tiles written as rows of letters, one letter a pixel.
std::vector<uint32_t> Letters(const std::vector<std::string>& rows) {
    std::vector<uint32_t> px;
    for (const std::string& r : rows)
        for (char c : r) px.push_back(uint32_t(c));
    return px;
}
} // namespace

TEST(TurnPixels, TheExamplesOfTheMappingBothWays) {
    struct Case { std::vector<std::string> tile; int w, h; bool clockwise; std::vector<std::string> turned; };
    const Case cases[] = {
        {{"AB", "CD"}, 2, 2, true, {"CA", "DB"}},
        {{"AB", "CD"}, 2, 2, false, {"BD", "AC"}},
        {{"ABC", "DEF"}, 3, 2, true, {"DA", "EB", "FC"}},
        {{"ABC", "DEF"}, 3, 2, false, {"CF", "BE", "AD"}},
        {{"A"}, 1, 1, true, {"A"}},
        {{"ABCD"}, 4, 1, true, {"A", "B", "C", "D"}},
        {{"ABCD"}, 4, 1, false, {"D", "C", "B", "A"}},
    };
    for (const Case& c : cases) {
        const std::vector<uint32_t> from = Letters(c.tile);
        std::vector<uint32_t> to(from.size(), 0);
        TurnPixels(from.data(), c.w, c.w, c.h, to.data(), c.clockwise);
        EXPECT_EQ(to, Letters(c.turned)) << c.tile[0] << (c.clockwise ? " right" : " left");
    }
}

TEST(TurnPixels, LargeTilesFollowTheMappingAcrossBlocks) {
    // Sizes that are not multiples of any block, read from a wider image.
    const int W = 101, H = 67, stride = 130;
    std::vector<uint32_t> from(size_t(stride) * H), right(size_t(W) * H), left(size_t(W) * H);
    for (size_t i = 0; i < from.size(); ++i) from[i] = uint32_t(i * 2654435761u);
    TurnPixels(from.data(), stride, W, H, right.data(), true);
    TurnPixels(from.data(), stride, W, H, left.data(), false);
    int wrong = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const uint32_t p = from[size_t(y) * stride + x];
            wrong += right[size_t(x) * H + (H - 1 - y)] != p;     // (x, y) -> (H - 1 - y, x)
            wrong += left[size_t(W - 1 - x) * H + y] != p;        // (x, y) -> (y, W - 1 - x)
        }
    EXPECT_EQ(wrong, 0);
}
