/*
 * Checks how bubbles move and how they are reordered, on a board whose entry has already finished.
 * The movement tests place a bubble by hand, then either call its update directly or let simulated
 * time run, and read back position and velocity. The shuffle tests compare the order of the
 * panel's children before and after, and follow the bubbles as they are hidden and brought in
 * again. The last test exercises the list shuffle alone, without a board.
 */
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/BottomBoxCollider.h"
#include "board/ShuffleCircleObjects.h"
#include "board/ShuffleList.h"
#include "platform/physics/BoxCollider2D.h"
#include "platform/physics/Rigidbody2D.h"

// The expected speeds fit 1.5 times the distance with a cap of 1.5: an offset of 0.5 gives 0.75,
// while an offset of 3 gives 1.5 and not 4.5. At the middle itself the speed is zero.
TEST(CircleWordObjectOnClick, DriftsTowardTheMiddleAtMostOneAndAHalfUnitsASecond) {
    BoardFixture game;
    game.BuildLevel({u"ELMA"}, {u"ELMA"});
    auto& bubble = game.Bubble(u"ELMA");
    const engine::Vec3 middle = game.panel->GetTransform().GetPosition();
    struct Case {
        engine::Vec3 offset;
        engine::Vec2 velocity;
    };
    for (const Case& c :
         {Case{{3, 0, 0}, {-1.5f, 0}}, Case{{0, 0.5f, 0}, {0, -0.75f}}, Case{{0, 0, 0}, {0, 0}}}) {
        bubble.GetTransform().SetPosition(middle + c.offset);
        // Called directly, so no physics step moves the bubble between placing it and reading its
        // velocity.
        bubble.FixedUpdate();
        EXPECT_NEAR(bubble.rb->GetVelocity().x, c.velocity.x, 1e-4f);
        EXPECT_NEAR(bubble.rb->GetVelocity().y, c.velocity.y, 1e-4f);
    }
    // Without a middle point the update must leave the velocity as it was, here the value set by
    // hand.
    bubble.middlePoint = nullptr;
    bubble.rb->SetVelocity({0.3f, 0.2f});
    bubble.FixedUpdate();
    EXPECT_EQ(bubble.rb->GetVelocity(), (engine::Vec2{0.3f, 0.2f}));
}

// The bound works out to 1.728 units between the two centres, which leaves some room for the
// solver to let them overlap slightly.
TEST(CircleWordObjectOnClick, BubblesPushEachOtherApart) {
    BoardFixture game;
    game.BuildLevel({u"KARPUZ"}, {u"KAR", u"PUZ"});
    game.Advance(3.0);
    auto& a = game.Bubble(u"KAR").GetTransform();
    auto& b = game.Bubble(u"PUZ").GetTransform();
    // Both pulled onto the same point, they rest side by side.
    EXPECT_GT(engine::Distance(a.GetPosition(), b.GetPosition()), 0.9f * 0.96f * 2);
}

TEST(BottomBoxCollider, SendsATouchingBodyBackWithoutSpeed) {
    BoardFixture game;
    game.BuildLevel({u"ELMA"}, {u"ELMA"});
    auto& catcher = game.Runtime().CreateObject("BottomBoxCollider");
    catcher.GetTransform().localPosition = {0, -12, 0};
    catcher.Add<engine::BoxCollider2D>().size = {40, 1};
    catcher.Add<BottomBoxCollider>();
    auto& bubble = game.Bubble(u"ELMA");
    // With a middle point the drift would overwrite the downward speed set below, and would pull
    // the bubble away again after the catcher has sent it back.
    bubble.middlePoint = nullptr;
    bubble.GetTransform().SetPosition({0, -10.5f, 0});
    bubble.rb->SetVelocity({0, -3});
    game.Advance(0.5);
    EXPECT_NEAR(bubble.GetTransform().GetPosition().x, 0, 1e-3f);
    EXPECT_NEAR(bubble.GetTransform().GetPosition().y, -8, 1e-3f);
    EXPECT_EQ(bubble.rb->GetVelocity(), (engine::Vec2{0, 0}));
}

TEST(ShuffleCircleObjects, KeepsTheLastBubbleInPlaceAndReplaysTheEntry) {
    BoardFixture game;
    game.BuildLevel({u"KARPUZ", u"ÇİLEK"}, {u"KAR", u"PUZ", u"ÇİL", u"EK", u"K", u"A"});
    auto& shuffle = game.panel->Add<ShuffleCircleObjects>();
    shuffle.circleObjectPanel = &game.panel->GetTransform();
    // Selects a bubble first, so that the checks after the loop can show that shuffling clears
    // both the typed text and the clicked state.
    ASSERT_TRUE(game.TapBubble(game.Bubble(u"KAR")));
    int reordered = 0;
    for (std::uint32_t seed = 1; seed <= 20; ++seed) {
        game.Seed(seed);
        // A copy, not a reference, so it still holds the old order after the shuffle.
        auto before = game.panel->GetTransform().Children();
        auto* last = before.back();
        shuffle.ShuffleThem();
        reordered += game.panel->GetTransform().Children() != before;
        EXPECT_EQ(game.panel->GetTransform().Children().back(), last);
        EXPECT_FALSE(last->Owner().ActiveSelf());  // hidden until the entry brings it in again
        game.Advance(1.5);
        EXPECT_TRUE(last->Owner().ActiveSelf());
    }
    // A shuffle may happen to draw the order it started from, so a few of the 20 rounds are
    // allowed to change nothing.
    EXPECT_GE(reordered, 15) << "a shuffle changes the bubbles' order";
    EXPECT_TRUE(game.input->currentTextBuilder.empty());
    EXPECT_FALSE(game.Bubble(u"KAR").isClicked);
}

// The last bubble keeps its place, which leaves a single one to shuffle, so the order cannot
// change. The replay still shows: the scale drops to 1 and the bubble hides, then it grows back to
// 2.
TEST(ShuffleCircleObjects, TwoBubblesKeepTheirOrderButStillReplay) {
    BoardFixture game;
    game.BuildLevel({u"KARPUZ"}, {u"KAR", u"PUZ"});
    auto& shuffle = game.panel->Add<ShuffleCircleObjects>();
    shuffle.circleObjectPanel = &game.panel->GetTransform();
    auto before = game.panel->GetTransform().Children();
    shuffle.ShuffleThem();
    EXPECT_EQ(game.panel->GetTransform().Children(), before);
    EXPECT_EQ(before[0]->localScale, (engine::Vec3{1, 1, 0}));
    EXPECT_FALSE(before[0]->Owner().ActiveSelf());
    game.Advance(1.0);
    EXPECT_EQ(before[0]->localScale, (engine::Vec3{2, 2, 0}));
}

TEST(ShuffleList, OneStaysAndTwoSwapAboutHalfTheTime) {
    std::vector<int> one{7};
    ShuffleList::Shuffle(one);
    EXPECT_EQ(one, std::vector<int>{7});
    ShuffleList::Seed(42);
    int swapped = 0;
    for (int i = 0; i < 2000; ++i) {
        std::vector<int> two{1, 2};
        ShuffleList::Shuffle(two);
        swapped += two[0] == 2;
    }
    // For 2000 fair draws the standard deviation is about 22, so 120 is more than five of them.
    // The fixed seed makes the count repeatable.
    EXPECT_NEAR(swapped, 1000, 120);
}
