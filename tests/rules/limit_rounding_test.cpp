// The rounding of a limit to whole pixels, tested directly.
#include "rules/limit_rounding.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <limits>

namespace {

using TethrinMod::RoundLimit;

// RoundLimit hands back an optional, so has_value() is asserted before it is dereferenced. An
// exact half goes to the even neighbour: 490.5 gives 490, but 491.5 gives 492.
TEST(LimitRounding, NearestWithTiesToEven)
{
    struct Case {
        float limit;
        long pixels;
    };
    // 490.49997f and 490.50003f are the floats next to 490.5. 2147483520 is the largest float
    // below 2^31; from 2^31 up the result stays at 2147483647.
    const Case cases[] = {
        {490, 490},        {490.5f, 490},     {491.5f, 492},       {0.5f, 0},
        {1.5f, 2},         {2.5f, 2},         {490.49997f, 490},   {490.50003f, 491},
        {1e-30f, 0},       {8388607.5f, 8388608}, {16777216, 16777216},
        {2147483520.0f, 2147483520}, {2147483648.0f, 2147483647}, {3e38f, 2147483647},
        {std::numeric_limits<float>::infinity(), 2147483647},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.limit);
        ASSERT_TRUE(RoundLimit(c.limit).has_value());
        EXPECT_EQ(c.pixels, *RoundLimit(c.limit));
    }
}

TEST(LimitRounding, ZeroNegativeAndNaNAreOff)
{
    // Zero and below give no value, whereas the tiny positive 1e-30f above gives the value 0.
    for (float limit : {0.0f, -0.0f, -0.5f, -5.0f, -std::numeric_limits<float>::infinity(),
                        std::numeric_limits<float>::quiet_NaN(), -std::numeric_limits<float>::quiet_NaN()})
        EXPECT_FALSE(RoundLimit(limit).has_value()) << limit;
}

TEST(LimitRounding, DoesNotDependOnTheRoundingMode)
{
    // The mode outlives the test, so it is saved here and put back at the end. Rounding by the
    // current mode would turn 490.5 into 491 under FE_UPWARD.
    const int mode = std::fegetround();
    for (int other : {FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
        std::fesetround(other);
        EXPECT_EQ(490, *RoundLimit(490.5f));
        EXPECT_EQ(492, *RoundLimit(491.5f));
        EXPECT_EQ(491, *RoundLimit(490.75f));
    }
    std::fesetround(mode);
}

} // namespace
