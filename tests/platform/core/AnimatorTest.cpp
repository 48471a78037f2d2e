/*
 * Checks an Animator as a store of named triggers and bools that call handlers when they are set.
 * Handlers run inside the Set call while the object is active; for an inactive object a trigger is
 * kept until activation. Frames do not fire anything again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/core/Animator.h"
#include "platform/core/Runtime.h"
#include "platform/core/RuntimeLoop.h"

using namespace engine;

namespace {

class AnimatorTest : public ::testing::Test {
protected:
    Runtime rt{std::make_unique<ManualClock>()};
    RuntimeLoop loop{rt};
    // Must stay below rt, which creates the object this refers to.
    Animator& animator = rt.CreateObject("Bubble").Add<Animator>();
};

}  // namespace

TEST_F(AnimatorTest, ATriggerFiresItsHandlerOncePerSet) {
    int clicks = 0;
    animator.OnTrigger("Click", [&] { ++clicks; });
    animator.SetTrigger("Click");
    EXPECT_EQ(clicks, 1);
    // Firing uses the trigger up, so the three frames that follow do not call the handler again.
    EXPECT_FALSE(animator.IsTriggerSet("Click"));
    loop.AdvanceFrames(3);
    EXPECT_EQ(clicks, 1);
    animator.SetTrigger("Click");
    EXPECT_EQ(clicks, 2);
}

TEST_F(AnimatorTest, ABoolFiresOnChangeOnly) {
    std::vector<bool> seen;
    animator.OnBool("Boom", [&](bool v) { seen.push_back(v); });
    animator.SetBool("Boom", false);  // already false: nothing to play
    animator.SetBool("Boom", true);
    animator.SetBool("Boom", true);
    animator.SetBool("Boom", false);
    // Four calls but two changes: false to true, then true to false.
    EXPECT_EQ(seen, (std::vector<bool>{true, false}));
    EXPECT_FALSE(animator.GetBool("Boom"));
    // A name that was never set reads as false.
    EXPECT_FALSE(animator.GetBool("Unknown"));
}

TEST_F(AnimatorTest, ATriggerWaitsForItsAnimatorToBeActive) {
    int clicks = 0;
    animator.OnTrigger("Click", [&] { ++clicks; });
    animator.Owner().SetActive(false);
    animator.SetTrigger("Click");
    EXPECT_EQ(clicks, 0);
    // The trigger is held while the object is inactive and fires during the SetActive(true) call,
    // with no frame needed.
    EXPECT_TRUE(animator.IsTriggerSet("Click"));
    animator.Owner().SetActive(true);
    EXPECT_EQ(clicks, 1);

    animator.Owner().SetActive(false);
    animator.SetTrigger("Click");
    animator.ResetTrigger("Click");  // taken back before it could play
    animator.Owner().SetActive(true);
    EXPECT_EQ(clicks, 1);
}

TEST_F(AnimatorTest, AHandlerMaySetParametersAgain) {
    int pulses = 0;
    animator.OnTrigger("Click", [&] {
        // The trigger is set again while its own handler is still running. One outside call
        // therefore gives three pulses, and the count ends the chain.
        if (++pulses < 3) animator.SetTrigger("Click");  // a pulse that asks for another
    });
    animator.SetTrigger("Click");
    EXPECT_EQ(pulses, 3);
}

TEST_F(AnimatorTest, DescribeShowsTheParameters) {
    animator.SetBool("Boom", true);
    animator.SetTrigger("Click");  // nobody listens yet: stays set
    auto d = animator.Describe();
    EXPECT_EQ(d["bools"]["Boom"], true);
    // Lists triggers that are still waiting; one already used up by a handler would not appear.
    EXPECT_EQ(d["triggers"], nlohmann::ordered_json::array({"Click"}));
}
