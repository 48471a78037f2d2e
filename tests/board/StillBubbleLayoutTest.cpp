// Bubbles that do not drift must still not sit on each other and must gather round the middle of
// the bubble area the way a drifting cloud settles, whatever their sizes.
#include "board/StillBubbleLayout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

struct LayoutCase {
    const char* name;
    std::vector<float> radii;
};

class StillBubbles : public testing::TestWithParam<LayoutCase> {};

float Apart(engine::Vec3 a, engine::Vec3 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

TEST_P(StillBubbles, NeverOverlapAndStayCloseToTheMiddle) {
    const engine::Vec3 middle{0.5f, -2.3f, 0};
    const float gap = 0.06f;
    const auto& radii = GetParam().radii;
    const auto spots = StillBubbleLayout::Place(middle, radii, gap);
    ASSERT_EQ(spots.size(), radii.size());
    float area = 0, largest = 0;
    for (float r : radii) {
        area += r * r;
        largest = std::max(largest, r);
    }
    // Round a point, circles this mixed fill well over a third of the disc that holds them.
    const float reach = std::sqrt(area / 0.35f) + largest;
    for (std::size_t i = 0; i < spots.size(); ++i) {
        EXPECT_EQ(spots[i].z, middle.z);
        EXPECT_LE(Apart(spots[i], middle) + radii[i], reach) << i;
        bool touches = i == 0;
        for (std::size_t j = 0; j < spots.size(); ++j) {
            if (j == i) continue;
            const float need = radii[i] + radii[j] + gap;
            EXPECT_GE(Apart(spots[i], spots[j]), need - 1e-3f) << i << " " << j;
            // Nothing is left floating: each one rests against one placed before it.
            if (j < i && Apart(spots[i], spots[j]) < need + 1e-3f) touches = true;
        }
        EXPECT_TRUE(touches) << i;
    }
    if (!spots.empty()) {
        EXPECT_EQ(spots[0], middle);
    }
}

INSTANTIATE_TEST_SUITE_P(
    StillBubbleLayout, StillBubbles,
    testing::Values(LayoutCase{"None", {}}, LayoutCase{"One", {0.6f}}, LayoutCase{"TwoUnequal", {1.2f, 0.6f}},
                    LayoutCase{"ALevelOfPairs", std::vector<float>(14, 0.72f)},
                    // Sizes as the entry gives them: 1, 2, 3 and 4 letters mixed.
                    LayoutCase{"MixedPieces",
                               {0.6f, 0.72f, 0.96f, 1.2f, 0.72f, 0.96f, 0.6f, 1.2f, 0.72f, 0.72f, 0.96f, 0.6f,
                                0.72f, 0.96f, 1.2f, 0.72f, 0.6f, 0.96f}},
                    LayoutCase{"ManySmall", std::vector<float>(40, 0.6f)}),
    [](const auto& info) { return std::string(info.param.name); });

// The same sizes give the same cloud: a level looks the same after leaving and coming back.
TEST(StillBubbleLayout, IsTheSameForTheSameSizes) {
    const std::vector<float> radii{0.72f, 0.96f, 0.6f, 1.2f, 0.72f};
    EXPECT_EQ(StillBubbleLayout::Place({0, 0, 0}, radii, 0.05f),
              StillBubbleLayout::Place({0, 0, 0}, radii, 0.05f));
}

}  // namespace
