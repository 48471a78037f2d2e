/*
 * Checks that a slider keeps its value between its bounds, mirrors the normalised value in its
 * fill image and raises its event just on real changes. The table test sets bounds and image
 * first, then calls SetValue and reads back; the second test records the raised values in a list.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Runtime.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"

using namespace engine;

namespace {

struct ClampCase {
    float min, max, set, value, normalized;
};

void PrintTo(const ClampCase& c, std::ostream* os) {
    *os << c.min << ".." << c.max << " set " << c.set;
}

class SliderClamp : public ::testing::TestWithParam<ClampCase> {};

TEST_P(SliderClamp, KeepsTheValueWithinItsBounds) {
    const ClampCase& c = GetParam();
    Runtime rt(std::make_unique<ManualClock>());
    auto& o = rt.CreateObject("Bar");
    auto& fill = o.Add<Image>();
    auto& slider = o.Add<Slider>();
    slider.minValue = c.min;
    slider.maxValue = c.max;
    slider.fillImage = &fill;
    slider.SetValue(c.set);
    EXPECT_FLOAT_EQ(slider.Value(), c.value);
    EXPECT_FLOAT_EQ(slider.NormalizedValue(), c.normalized);
    EXPECT_FLOAT_EQ(fill.fillAmount, c.normalized);
}

// Inside 10..20 the value 15 normalises to (15 - 10) / 10 = 0.5. Equal bounds 5..5 leave no range
// to divide by, and the expected normalised value is 0.
INSTANTIATE_TEST_SUITE_P(Table, SliderClamp,
                         ::testing::Values(ClampCase{0, 1, 0.25f, 0.25f, 0.25f}, ClampCase{0, 1, 2, 1, 1},
                                           ClampCase{0, 1, -1, 0, 0}, ClampCase{10, 20, 15, 15, 0.5f},
                                           ClampCase{10, 20, 0, 10, 0}, ClampCase{5, 5, 9, 5, 0}));

TEST(Slider, RaisesOnlyWhenTheValueChangesAndReclampsNewBounds) {
    Runtime rt(std::make_unique<ManualClock>());
    auto& slider = rt.CreateObject("Bar").Add<Slider>();
    std::vector<float> raised;
    slider.onValueChanged.Add(nullptr, [&](float v) { raised.push_back(v); });
    slider.SetValue(0.5f);
    slider.SetValue(0.5f);
    slider.SetValue(3);
    slider.SetValue(4);  // still clamped to 1
    EXPECT_EQ(raised, (std::vector<float>{0.5f, 1}));
    // No SetValue follows the new bound: the held 1 must read as 0.8 at once.
    slider.maxValue = 0.8f;
    EXPECT_FLOAT_EQ(slider.Value(), 0.8f);
}

}  // namespace
