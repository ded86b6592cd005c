// The cell address value: arithmetic, printing, hashing and its unused key code.
#include <gtest/gtest.h>

#include <unordered_set>

#include "game/data/Point.h"

using QXPackage::Vorlane::Point;

// Exercises a grid address as a plain value: scaling from either side, sums, unit directions where
// up is positive y, text form, signed area and use as a set key. The tests share no state.
TEST(Point, ArithmeticIsComponentWise) {
    EXPECT_EQ(Point(1, 2) * 3, Point(3, 6));
    EXPECT_EQ(3 * Point(1, 2), Point(3, 6));
    EXPECT_EQ(Point(1, 2) + Point(-4, 5), Point(-3, 7));
    EXPECT_EQ(Point(1, 2) - Point(-4, 5), Point(5, -3));
    EXPECT_NE(Point(1, 2), Point(2, 1));
    EXPECT_EQ(Point::up, Point(0, 1));
    EXPECT_EQ(Point::down, Point(0, -1));
    EXPECT_EQ(Point::left, Point(-1, 0));
    EXPECT_EQ(Point::right, Point(1, 0));
}

TEST(Point, PrintsAndMeasures) {
    EXPECT_EQ(Point(3, -2).ToString(), "(3, -2)");
    EXPECT_EQ(Point(3, -2).GetArea(), -6);
    EXPECT_FLOAT_EQ(Point(3, -2).SqrMagnitude(), 13.0f);
    EXPECT_EQ(Point(3, -2).Vector(), glm::ivec2(3, -2));
}

TEST(Point, KeyCodeIsNeverDecoded) {
    EXPECT_EQ(Point(3, -2).GetKeyCode(), 21003002);
    // The magnitudes give 1 * 1000 + 4 and the signs add the rest: 12000000 here, 21000000 for (3,
    // -2).
    EXPECT_EQ(Point(-1, 4).GetKeyCode(), 1000 + 4 + 10000000 + 2000000);
    EXPECT_EQ(Point::GetPoint(21003002), Point::zero);
}

TEST(Point, HashesAsXorOfItsComponents) {
    EXPECT_EQ(Point(5, 3).GetHashCode(), 5 ^ 3);
    // Point(1, 2) and Point(2, 1) both have the hash code 3, so equality must keep them apart.
    std::unordered_set<Point> cells{Point(1, 2), Point(2, 1), Point(1, 2)};
    EXPECT_EQ(cells.size(), 2u);
}
