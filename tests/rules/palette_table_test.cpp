// The palette table on its own: each row's page, slot and stamp size.
#include "rules/palette_table.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

TEST(PaletteTable, RowsFollowTheirPagesSlotsAndTheStampSizeRule) {
    int perPage[2][5] = {};
    std::set<std::wstring> names[2], boxes;
    for (const TileEntry& e : kPalette) {
        const std::string what = testing::PrintToString(std::wstring(e.BoxName));
        ASSERT_TRUE(e.SetIndex == 0 || e.SetIndex == 1) << what;
        ++perPage[e.SetIndex][e.FrameIndex];
        EXPECT_EQ(std::wstring(e.BoxName).substr(0, 2), e.SetIndex == 0 ? L"pb" : L"pt") << what;
        EXPECT_TRUE(names[e.SetIndex].insert(e.TileName).second) << "name repeats within its set: " << what;
        EXPECT_TRUE(boxes.insert(e.BoxName).second) << what;
        // Set 0 stamps the whole image; set 1 all but its last column and row.
        const int less = e.SetIndex == 0 ? 0 : 1;
        EXPECT_EQ(e.StampWidth, e.ImageWidth - less) << what;
        EXPECT_EQ(e.StampHeight, e.ImageHeight - less) << what;
        EXPECT_GE(e.StampWidth, 19) << what;
        EXPECT_LE(e.StampWidth, 59) << what;
        EXPECT_LE(e.StampHeight, 60) << what;  // every tile fits the 60 x 60 preview
        // Slots are 24 pixels apart; set 0's rows start at 8, set 1's at 0.
        EXPECT_EQ(e.Left % 24, 0) << what;
        EXPECT_LE(e.Left, 120) << what;
        EXPECT_EQ((e.Top - (e.SetIndex == 0 ? 8 : 0)) % 24, 0) << what;
        const int marginW = e.BoxWidth - e.ImageWidth, marginH = e.BoxHeight - e.ImageHeight;
        EXPECT_TRUE(marginW >= 1 && marginW <= 13 && marginH >= 1 && marginH <= 13) << what;
    }
    EXPECT_EQ(perPage[0][1], 19);
    EXPECT_EQ(perPage[0][2], 15);
    EXPECT_EQ(perPage[0][3], 19);
    EXPECT_EQ(perPage[1][1], 23);
    EXPECT_EQ(perPage[0][4] + perPage[1][2], 0);
}
