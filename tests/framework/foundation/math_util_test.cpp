/*
 * Checks the random draws, the rounding rules and the vector helpers of MathUtil. Random results
 * are judged by bounds that hold on each draw, by totals over many draws or by the set of outcomes
 * reached; the rest is compared with worked values.
 */
#include "framework/foundation/numbers/math_util.h"

#include <gmock/gmock.h>

#include <set>

namespace banyox::MathUtil {
namespace {

constexpr int kDraws = 5000;

TEST(MathUtil, ChancesAndWeightsHold) {
    int quarter = 0, heavy = 0;
    for (int i = 0; i < kDraws; ++i) {
        // The argument's type picks the scale: an int counts out of 100, a float out of 1.
        ASSERT_FALSE(RandomPercent(0) || RandomPercent(0.f));
        ASSERT_TRUE(RandomPercent(100) && RandomPercent(1.f));
        ASSERT_EQ(RandomWeight(std::vector{0, 5, 0}), 1);
        ASSERT_LE(glm::length(RandomVector3()), 1);
        quarter += RandomPercent(25);
        heavy += RandomWeight(std::vector<std::pair<char, float>>{{'l', 0.1f}, {'h', 0.3f}}) == 'h';
    }
    // About 1250 hits are expected with a standard deviation near 31, so a margin of 120 rarely
    // fails by chance. The weights 0.1 and 0.3 give 'h' a share of 0.3 / 0.4 = 0.75.
    EXPECT_NEAR(quarter, kDraws * 0.25, 120);
    EXPECT_NEAR(heavy, kDraws * 0.75, 120);
    EXPECT_EQ(RandomWeight(std::vector{0, 0}), -1);
    EXPECT_EQ(RandomIndex(0), -1);
    EXPECT_THROW(RandomArray(std::vector<int>()), Error);
}

TEST(MathUtil, BothShufflesReachEveryOrder) {
    std::set<std::vector<int>> lists, arrays;
    for (int i = 0; i < 200; ++i) {
        std::vector values{1, 2, 3};
        lists.insert(RandomSortList(values));
        RandomSortArray(values);
        arrays.insert(values);
    }
    // Three values have 3! = 6 orders, and 200 draws make missing one practically impossible.
    EXPECT_EQ(lists.size(), 6u);
    EXPECT_EQ(arrays, lists);
}

TEST(MathUtil, RoundsHalvesEachItsOwnWay) {
    EXPECT_FLOAT_EQ(RoundChina(1.25f, 1), 1.3f);
    // RoundChina takes halves upwards, so -2.5 gives -2, whereas RoundToInt takes them to the even
    // neighbour.
    EXPECT_EQ(RoundChinaToInt(-2.5f), -2);
    EXPECT_EQ(RoundChinaToInt(2.5f), 3);
    EXPECT_EQ(RoundToInt(2.5f), 2);
    EXPECT_EQ(RoundToInt(3.5f), 4);
    EXPECT_EQ(ClampMinMax(5, 10, 0), 10);
    // The tolerance grows with the operands: 0.5 is nothing at a million, but 1e-20 still differs
    // from 0.
    EXPECT_TRUE(Approximately(1e6f, 1e6f + 0.5f) && Approximately(0, 0) && !Approximately(0, 1e-20f));
}

TEST(MathUtil, MeasuresAndMoves) {
    EXPECT_NEAR(GetAngle({0, 0, 0}, {-1, -1, 0}), 45, 1e-4);
    EXPECT_NEAR(GetAngleByDot(AxisY, AxisX), -90, 1e-4);
    EXPECT_EQ(ApproximateDir({1, 0, 1}), AxisZ);
    // Height is ignored, so the 5 loses to the -2.
    EXPECT_EQ(ApproximateDir({-2, 5, 1}), -AxisX);
    EXPECT_EQ(TryToMoveToPosWithSpeed({4, 1, 0}, AxisY, 2, 1), Vec3(2, 1, 0));
    // A travel of 2 * 3 = 6 would overshoot, so the offset stops at the 4 that remain.
    EXPECT_EQ(OffsetToMoveToPosWithSpeed({4, 1, 0}, AxisY, 2, 3), Vec3(4, 0, 0));
    EXPECT_EQ(GetBetweenPercentPoint(XYZ1, XYZ1, 0.5f), XYZ1);
    EXPECT_EQ(GetBetweenPercentPoint(XYZ1, {1, 5, 1}, 0.5f), Vec3(1, 3, 1));
}

}  // namespace
}  // namespace banyox::MathUtil
