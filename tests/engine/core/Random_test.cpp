#include "engine/core/Random.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>
#include <vector>

namespace {

// A seed names one sequence everywhere: these are the numbers the browser build draws too.
TEST(Random, ASeedGivesTheSameNumbersInEveryBuild) {
    engine::Random random(1);
    std::vector<int> dice;
    for (int i = 0; i < 8; ++i)
        dice.push_back(random.Range(1, 6));
    EXPECT_EQ(dice, (std::vector<int>{3, 1, 1, 1, 1, 4, 3, 4}));
    EXPECT_FLOAT_EQ(random.Range(0.f, 1.f), 0.569847107f);
}

TEST(Random, StaysInItsRangeAndReachesBothEnds) {
    engine::Random random(7);
    std::set<int> seen;
    for (int i = 0; i < 200; ++i) {
        const int v = random.Range(-2, 2);
        ASSERT_GE(v, -2);
        ASSERT_LE(v, 2);
        seen.insert(v);
        // The widest range has every int in it, and no overflow on the way.
        random.Range(INT_MIN, INT_MAX);
        const float f = random.Range(-1.f, 3.f);
        ASSERT_GE(f, -1.f);
        ASSERT_LT(f, 3.f);
    }
    EXPECT_EQ(seen.size(), 5u);
    EXPECT_EQ(random.Range(4, 4), 4);
    EXPECT_EQ(random.Range(5, 1), 5);
    EXPECT_EQ(random.Range(2.f, 2.f), 2.f);
}

}  // namespace
