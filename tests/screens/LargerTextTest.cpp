// How far a label may grow: its lines within the box's height, no word wider than the box, never
// smaller than the size the screen wrote it with.
#include "screens/LargerText.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace {

struct FitCase {
    const char* name;
    std::string text;
    float base;
    engine::Vec2 box;
    float expectedMin;  // the fitted size lies in [expectedMin, expectedMax]
    float expectedMax;
};

class LabelFit : public testing::TestWithParam<FitCase> {};

TEST_P(LabelFit, GrowsAsFarAsTheBoxAllows) {
    const auto& c = GetParam();
    const float size = LargerText::FittedSize(c.text, c.base, c.box, 1.25f);
    EXPECT_GE(size, c.expectedMin);
    EXPECT_LE(size, c.expectedMax);
    EXPECT_GE(size, c.base);
    if (size > c.base) {
        EXPECT_TRUE(LargerText::Fits(c.text, size, c.box));
        // As large as it goes: one step more would not fit, or would pass the option's scale.
        EXPECT_TRUE(size + 1 > std::floor(c.base * 1.25f) || !LargerText::Fits(c.text, size + 1, c.box));
    }
}

INSTANTIATE_TEST_SUITE_P(
    LargerText, LabelFit,
    testing::Values(
        // Room to spare: the full scale.
        FitCase{"ShortWordInAWideBox", "Oyna", 76, {700, 190}, 95, 95},
        // One line in a box just taller than the text: the height stops it.
        FitCase{"OneLetterInACell", "Ş", 40, {56, 56}, 41, 47},
        // A word that already fills its box keeps its size rather than breaking.
        FitCase{"AWordThatFillsItsBox", "ACHIEVEMENTS", 50, {400, 80}, 50, 50},
        // A paragraph may take more lines as it grows, as long as they fit under each other.
        FitCase{"AParagraphWithRoomBelow",
                "You finished today's puzzles! New ones are waiting for you tomorrow.",
                42,
                {820, 400},
                52,
                52},
        FitCase{"AParagraphWithNoRoomBelow",
                "You finished today's puzzles! New ones are waiting for you tomorrow.",
                42,
                {820, 100},
                42,
                42},
        // An explicit line break counts as a line.
        FitCase{"TwoLinesByABreak", "GÜNLÜK\nBULMACA", 40, {400, 100}, 40, 42},
        FitCase{"NothingToShow", "", 40, {100, 100}, 40, 40},
        // A label without a box (laid out by a group that has not run) is left alone.
        FitCase{"NoBox", "Ses", 50, {0, 0}, 50, 50}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LargerText, NoScaleNoChange) {
    EXPECT_EQ(LargerText::FittedSize("Oyna", 76, {700, 190}, 1.0f), 76);
}

}  // namespace
