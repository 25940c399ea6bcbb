// The grid rules on their own: the tile cell search with its edge guard, and
// where wall and door pieces go.
#include "rules/grid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

// A cell at origin n takes positions strictly between n - 1 and n + 19: 38 belongs to 20, 39 to
// none, and 19.5 already to 20. An origin equal to the outer size is still searched, so 625 finds
// 620 in 620 but nothing in 617. No match gives 0, the same as the first cell, and so do NaN and
// huge values.
TEST(TileCellSearch, StrictSpansWithTheLastSearchedCellIncluded) {
    struct Case { float pos, outer; int origin; };
    const Case cases[] = {
        {45, 617, 40},  {27, 484, 20},  {59, 617, 0},   {39, 617, 0},    {19, 617, 0},   {20, 617, 20},
        {38, 617, 20},  {-30, 617, 0},  {-1, 617, 0},   {-0.5f, 617, 0}, {610, 617, 600}, {618, 617, 600},
        {619, 617, 0},  {625, 617, 0},  {625, 620, 620}, {638, 620, 620}, {639, 620, 0},  {19.5f, 617, 20},
        {std::numeric_limits<float>::quiet_NaN(), 617, 0}, {1e30f, 617, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(TileCellOrigin(c.pos, c.outer), c.origin) << c.pos << " in " << c.outer;
}

// Only an axis whose origin is 0 is held to the limit: -30, 27 passes a limit of 20 because the
// row origin is 20, while 45, 625 fails on its row.
TEST(TileCellSearch, EdgeGuardLetsTheFirstCellTakeWhatLiesNearTheEdge) {
    EXPECT_TRUE(TileEdgeGuard(39, 27, 0, 20, 40));   // press: 39 <= 40
    EXPECT_FALSE(TileEdgeGuard(39, 27, 0, 20, 20));  // drag: 39 > 20
    EXPECT_TRUE(TileEdgeGuard(40, 40, 0, 0, 40));    // the guard itself passes
    EXPECT_FALSE(TileEdgeGuard(59, 27, 0, 20, 40));
    EXPECT_TRUE(TileEdgeGuard(-30, 27, 0, 20, 20));
    EXPECT_FALSE(TileEdgeGuard(45, 625, 40, 0, 20));
}

TEST(PiecePlaces, OneRuleDecidesEveryPosition) {
    // A client area of 613 x 480: lines and bands 0 to 30 across, 0 to 24 down.
    struct Case { float x, y; PiecePlace::Kind kind; int line, beside; };
    const Case cases[] = {
        {41, 30, PiecePlace::Vertical, 2, 1},   {50, 61, PiecePlace::Horizontal, 3, 2},
        {41, 62, PiecePlace::None, 0, 0},       {50, 30, PiecePlace::None, 0, 0},
        {43, 30, PiecePlace::None, 0, 0},       {37, 30, PiecePlace::None, 0, 0},
        {1, 30, PiecePlace::Vertical, 0, 1},    {50, 2, PiecePlace::Horizontal, 0, 2},
        {619, 30, PiecePlace::None, 0, 0},      {-10, 30, PiecePlace::None, 0, 0},
        {38, 24, PiecePlace::Vertical, 2, 1},   {42, 36, PiecePlace::Vertical, 2, 1},
        {41, 23, PiecePlace::None, 0, 0},       {41, 37, PiecePlace::None, 0, 0},
        {600, 479, PiecePlace::None, 0, 0},     {602, 470, PiecePlace::Vertical, 30, 23},
        {590, 481, PiecePlace::Horizontal, 24, 29},
    };
    for (const Case& c : cases) {
        const PiecePlace p = FindPiecePlace(c.x, c.y, 613, 480);
        EXPECT_EQ(p.kind, c.kind) << c.x << "," << c.y;
        // For None the line and band in the table are mere fillers and are not compared.
        if (p.kind == c.kind && c.kind != PiecePlace::None) {
            EXPECT_EQ(p.line, c.line) << c.x << "," << c.y;
            EXPECT_EQ(p.beside, c.beside) << c.x << "," << c.y;
        }
    }
}

TEST(PiecePlaces, PieceRectangles) {
    const PiecePlace v{PiecePlace::Vertical, 2, 1}, h{PiecePlace::Horizontal, 3, 2};
    auto same = [](PieceRect a, PieceRect b) { return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height; };
    EXPECT_TRUE(same(PieceRectFor(PieceKind::Wall, v), {38, 19, 4, 22}));
    EXPECT_TRUE(same(PieceRectFor(PieceKind::Door, v), {37, 22, 6, 16}));
    EXPECT_TRUE(same(PieceRectFor(PieceKind::SecretDoor, v), {37, 22, 6, 16}));
    EXPECT_TRUE(same(PieceRectFor(PieceKind::Wall, h), {39, 58, 22, 4}));
    EXPECT_TRUE(same(PieceRectFor(PieceKind::Door, h), {42, 57, 16, 6}));
}
