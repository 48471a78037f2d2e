/*
 * Checks that a text's version number grows when its string, font size or red channel changes and
 * stays put when just alpha does, with the baseline read again between steps.
 */
#include <gtest/gtest.h>

#include <memory>

#include "platform/core/Runtime.h"
#include "platform/ui/Text.h"

using namespace engine;

TEST(Text, VersionGrowsOnVisibleChangesButNotOnAlpha) {
    Runtime rt(std::make_unique<ManualClock>());
    auto& text = rt.CreateObject("Label").Add<Text>();
    auto v = text.Version();
    EXPECT_EQ(text.Version(), v) << "nothing changed";
    text.SetText("KELİME");
    EXPECT_GT(text.Version(), v);
    v = text.Version();
    text.fontSize = 60;  // a plain field write counts too
    EXPECT_GT(text.Version(), v);
    v = text.Version();
    text.color.a = 0.3f;
    EXPECT_EQ(text.Version(), v) << "fades are applied at draw time";
    text.color.r = 0.5f;
    EXPECT_GT(text.Version(), v);
}
