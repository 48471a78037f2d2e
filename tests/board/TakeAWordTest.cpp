/*
 * Plays the take-a-word hint on a HintBoard and follows it from the press to the found word:
 * bubbles are claimed in piece order, a hand taps them one by one, the pieces enter the input and
 * the input lock ends. BuildLevel sets the words and bubbles; for a word that is to be played,
 * Pieces then tells how it is cut, before the press. The timing tests read the board between those
 * steps with Stopwatch, while the others look at the price, the choice of word and bubbles, and
 * the hand's scale.
 */
#include "board/TakeAWord.h"

#include <gtest/gtest.h>

#include "board/HintBoard.h"
#include "platform/ui/UIDispatcher.h"

namespace {

// Moves the board's clock on to `seconds` after the press.
struct Stopwatch {
    HintBoard& game;
    // Zero is the moment of the press, so no board time may pass between the press and the first
    // At.
    double now = 0;
    void At(double seconds) {
        // At takes a time since the press, not a step: At(0.20) followed by At(0.45) advances the
        // board by 0.25 s. Times must not go down, or the step would be negative.
        game.Advance(seconds - now);
        now = seconds;
    }
};

// True only while both halves hold, the animation flag and the switched-off event system; false
// means that at least one of them is released.
bool Locked(const HintBoard& game) {
    return game.input->isAnimationPlay && !game.input->eventSystem->Enabled();
}

}  // namespace

// Three pieces: the hand reaches them at 0.3, 1.1 and 1.9 s, each piece enters the input 0.25 s later,
// the hand leaves at 2.4 s and is out of sight at 2.7 s; the found word then releases the lock.
TEST(TakeAWord, TheHandTapsTheWordsBubblesInTurn) {
    HintBoard game;
    game.BuildLevel({u"KARPUZ"}, {u"UZ", u"KA", u"RP"});
    // The bubbles are made in the order UZ, KA, RP but the word is cut as KA, RP, UZ, so the claim
    // checked below must follow the word's order, not the board's.
    game.Pieces(u"KARPUZ", {u"KA", u"RP", u"UZ"});
    auto &ka = game.Bubble(u"KA"), &rp = game.Bubble(u"RP"), &uz = game.Bubble(u"UZ");
    auto& hand = game.hand->GetTransform();
    game.word->TakeAWordHint();
    EXPECT_TRUE(Locked(game));
    EXPECT_EQ(game.word->circleWordObject, (std::vector<CircleWordObjectOnClick*>{&ka, &rp, &uz}));
    EXPECT_TRUE(ka.selectedForTakeAWordHint && rp.selectedForTakeAWordHint && uz.selectedForTakeAWordHint);
    EXPECT_TRUE(game.Word(u"KARPUZ").hintUsage);

    Stopwatch clock{game};
    struct Moment {
        double at;
        // Owner of the hand's parent: the bubble it is heading for, or handRest once it has
        // tapped.
        engine::SceneObject* handOn;
        std::u16string input;
        int clicks;
    };
    // The taps are 0.8 s apart and the samples fall between the changes. The first tap, at 0.3,
    // shows at 0.45 as a click with the input still empty; KA, entered at 0.55, shows at 0.60. At
    // 1.00 the hand already belongs to RP's bubble, which it reaches at 1.1.
    const Moment moments[] = {
        {0.20, &ka.Owner(), u"", 0},         {0.45, game.handRest, u"", 1},
        {0.60, game.handRest, u"KA", 1},     {1.00, &rp.Owner(), u"KA", 1},
        {1.30, game.handRest, u"KA", 2},     {1.40, game.handRest, u"KARP", 2},
        {1.80, &uz.Owner(), u"KARP", 2},     {2.10, game.handRest, u"KARP", 3},
        {2.20, game.handRest, u"KARPUZ", 3},
    };
    for (const Moment& m : moments) {
        clock.At(m.at);
        SCOPED_TRACE(m.at);
        EXPECT_EQ(&hand.Parent()->Owner(), m.handOn);
        EXPECT_EQ(game.input->currentTextBuilder, m.input);
        EXPECT_EQ(game.clicks, m.clicks);
    }
    EXPECT_TRUE(game.bubbles->circleObjectsList.empty()) << "a tapped bubble can never be claimed again";
    EXPECT_TRUE(Locked(game));
    clock.At(2.75);
    EXPECT_LT(engine::Distance(hand.GetPosition(), TakeAWord::outOfSight), 0.01f);
    clock.At(4.0);
    EXPECT_TRUE(game.Word(u"KARPUZ").isSolved);
    EXPECT_FALSE(Locked(game)) << "the found word gives the input back";
}

struct PriceCase {
    const char* name;
    int gems;
    bool thirdLesson;
    int gemsAfter;
    bool plays;
};

class TakeAWordPrice : public testing::TestWithParam<PriceCase> {};

TEST_P(TakeAWordPrice, CostsThreeHundredUnlessTheThirdLessonGivesItFree) {
    const PriceCase& c = GetParam();
    HintBoard game(c.gems);
    game.BuildLevel({u"KARPUZ"}, {u"KAR", u"PUZ"});
    game.Pieces(u"KARPUZ", {u"KAR", u"PUZ"});
    game.Prefs().SetInt(Constants::userLevel, 4);
    auto& lessonHand = game.Runtime().CreateObject("LessonHand");
    game.lessons.hand = &lessonHand;
    game.lessons.thirdTutorial = c.thirdLesson;
    // Leaves PUZ typed and clicked, so the checks below show that a refused press empties the
    // input too, and that a played one can still use PUZ.
    ASSERT_TRUE(game.TapBubble(game.Bubble(u"PUZ")));
    game.word->TakeAWordHint();
    EXPECT_TRUE(game.input->currentTextBuilder.empty()) << "whatever was typed is emptied first";
    EXPECT_FALSE(game.Bubble(u"PUZ").isClicked);
    EXPECT_EQ(game.Gems(), c.gemsAfter);
    EXPECT_EQ(game.refusals, c.plays ? 0 : 1);
    EXPECT_FALSE(game.lessons.thirdTutorial);
    EXPECT_EQ(Locked(game), c.plays);
    EXPECT_EQ(game.Bubble(u"KAR").selectedForTakeAWordHint, c.plays);
    EXPECT_EQ(AchievementsManager::instance->calls.Count("UsingTakeAWord"), c.plays ? 1 : 0);
    EXPECT_EQ(game.events.Last("SendAutoSolveUsageLog"), c.plays ? std::vector<int>{4} : std::vector<int>{});
    // A refused press leaves the hand null; in the third lesson the lesson's own hand taps in
    // place of the board's.
    EXPECT_EQ(game.word->hand, c.plays ? (c.thirdLesson ? &lessonHand : game.hand) : nullptr);
    // The first bubble is reached at 0.3 s, so at 0.2 s the hand in use is still a child of KAR.
    game.Advance(0.2);
    EXPECT_EQ(lessonHand.GetTransform().Parent() == &game.Bubble(u"KAR").GetTransform(),
              c.plays && c.thirdLesson);
    // With two pieces the last one enters at 1.35 s, so 3.2 s after the press the word has been
    // found and the lock released.
    game.Advance(3.0);
    EXPECT_EQ(game.Word(u"KARPUZ").isSolved, c.plays);
    EXPECT_FALSE(Locked(game));
}

// 300 gems are just enough and end at 0; 299 are refused and stay whole.
INSTANTIATE_TEST_SUITE_P(Cases, TakeAWordPrice,
                         testing::Values(PriceCase{"ExactlyEnough", 300, false, 0, true},
                                         PriceCase{"OneShort", 299, false, 299, false},
                                         PriceCase{"FreeInTheThirdLesson", 0, true, 0, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// KAR is on the board twice (once cut from KARTAL): the first of the builder's list is claimed, and a
// bubble of a word found already (popping, then pooled) never is. Equal pieces claim two bubbles.
TEST(TakeAWord, ClaimsTheFirstFreeBubbleOnTheBoardForEachPiece) {
    for (std::uint32_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        HintBoard game;
        game.Seed(seed);
        game.BuildLevel({u"KARPUZ", u"KARTAL"}, {u"KAR", u"TAL", u"KAR", u"PUZ"});
        game.Pieces(u"KARPUZ", {u"KAR", u"PUZ"});
        game.Pieces(u"KARTAL", {u"KAR", u"TAL"});
        game.word->TakeAWordHint();
        // Both words begin with KAR, so whichever one is played must claim the first KAR bubble.
        EXPECT_EQ(game.word->circleWordObject.front(), &game.Bubble(u"KAR", 0));
    }
    HintBoard game;
    game.BuildLevel({u"KARPUZ", u"KARTAL"}, {u"KAR", u"TAL", u"KAR", u"PUZ"});
    game.Pieces(u"KARPUZ", {u"KAR", u"PUZ"});
    game.Pieces(u"KARTAL", {u"KAR", u"TAL"});
    // Spelling KARTAL by hand uses up the first KAR, so the hint that follows has just KARPUZ left
    // to play and must take the second KAR.
    ASSERT_TRUE(game.TapBubble(game.Bubble(u"KAR", 0)));
    ASSERT_TRUE(game.TapBubble(game.Bubble(u"TAL")));
    game.Advance(0.1);  // KARTAL found; its bubbles are popping
    game.Advance(2.0);
    ASSERT_TRUE(game.Word(u"KARTAL").isSolved);
    game.word->TakeAWordHint();
    EXPECT_EQ(game.word->circleWordObject,
              (std::vector<CircleWordObjectOnClick*>{&game.Bubble(u"KAR", 1), &game.Bubble(u"PUZ")}));

    HintBoard twice;
    twice.BuildLevel({u"YOYO"}, {u"YO", u"YO"});
    twice.Pieces(u"YOYO", {u"YO", u"YO"});
    // A claim has to skip bubbles claimed a moment before, or both YO pieces would end on the same
    // bubble and the word could not be spelled.
    twice.word->TakeAWordHint();
    EXPECT_EQ(twice.word->circleWordObject,
              (std::vector<CircleWordObjectOnClick*>{&twice.Bubble(u"YO", 0), &twice.Bubble(u"YO", 1)}));
    twice.Advance(3.0);
    EXPECT_TRUE(twice.Word(u"YOYO").isSolved);
}

// A word one of whose pieces is no longer on the board could never be spelled: the lock would be
// held for good. Another word is played; when none can be, nothing is spent.
TEST(TakeAWord, NeverPlaysAWordItCannotSpell) {
    for (std::uint32_t seed : {1u, 2u, 3u, 4u}) {
        SCOPED_TRACE(seed);
        HintBoard game;
        game.Seed(seed);
        // No MA bubble is built: ELMA's first piece has a match and its second has none, and EL
        // must still come out unclaimed.
        game.BuildLevel({u"NAR", u"ELMA"}, {u"NAR", u"EL"});
        game.Pieces(u"NAR", {u"NAR"});
        game.Pieces(u"ELMA", {u"EL", u"MA"});
        game.word->TakeAWordHint();
        EXPECT_TRUE(game.Word(u"NAR").hintUsage);
        EXPECT_FALSE(game.Word(u"ELMA").hintUsage);
        EXPECT_FALSE(game.Bubble(u"EL").selectedForTakeAWordHint);
        game.Advance(2.0);
        EXPECT_TRUE(game.Word(u"NAR").isSolved);
    }
    HintBoard game;
    game.BuildLevel({u"ELMA"}, {u"EL"});
    game.Pieces(u"ELMA", {u"EL", u"MA"});
    // Switched off beforehand, so the check below shows that the press itself switches the UI
    // input on even though no word is played.
    game.input->eventSystem->SetEnabled(false);
    game.word->TakeAWordHint();
    EXPECT_EQ(game.Gems(), 1000);
    EXPECT_FALSE(game.input->isAnimationPlay);
    EXPECT_TRUE(game.input->eventSystem->Enabled());
    EXPECT_FALSE(game.Bubble(u"EL").selectedForTakeAWordHint);
}

// Every word found: the press only empties the input and switches the UI input on.
TEST(TakeAWord, WithEveryWordFoundOnlyTheInputIsEmptied) {
    HintBoard game;
    game.BuildLevel({u"KARPUZ", u"NAR"}, {u"KAR", u"PUZ", u"NAR"});
    game.Word(u"KARPUZ").AllSolved();
    game.Word(u"NAR").AllSolved();
    // Gives the press something to empty; AllSolved has marked the words, yet the KAR bubble can
    // still be tapped.
    ASSERT_TRUE(game.TapBubble(game.Bubble(u"KAR")));
    game.input->eventSystem->SetEnabled(false);
    game.word->TakeAWordHint();
    EXPECT_TRUE(game.input->currentTextBuilder.empty());
    EXPECT_TRUE(game.input->eventSystem->Enabled());
    EXPECT_FALSE(game.input->isAnimationPlay);
    EXPECT_EQ(game.Gems(), 1000);
    EXPECT_EQ(game.events.Count("SendAutoSolveUsageLog"), 0);
}

struct ScaleCase {
    float rest;
    engine::Vec3 bubble;
    engine::Vec3 hand;
};

class TakeAWordScale : public testing::TestWithParam<ScaleCase> {};

// On a bubble the hand keeps twice the size it has at rest.
TEST_P(TakeAWordScale, OptimizeScaleKeepsTwiceTheRestingSize) {
    const ScaleCase& c = GetParam();
    HintBoard game;
    game.handRest->GetTransform().localScale = {c.rest, c.rest, 1};
    auto& bubble = game.Runtime().CreateObject("Bubble");
    bubble.GetTransform().localScale = c.bubble;
    auto& hand = game.Runtime().CreateObject("Hand");
    game.word->OptimizeScale(hand.GetTransform(), bubble.GetTransform());
    // Only x and y are compared; the z values in the table are not asserted.
    EXPECT_NEAR(hand.GetTransform().localScale.x, c.hand.x, 1e-3f);
    EXPECT_NEAR(hand.GetTransform().localScale.y, c.hand.y, 1e-3f);
}

// Each axis is twice the resting scale divided by the bubble's: 2 * 1 / 2 = 1 and 2 * 1 / 0.5 = 4.
// A bubble scale of 0 gives 20000, as a divisor of 0.0001 would, so the result stays finite.
// Resting at 0.01 on a bubble of 2 gives 0.02 / 2 = 0.01.
INSTANTIATE_TEST_SUITE_P(Cases, TakeAWordScale,
                         testing::Values(ScaleCase{1, {2, 0.5f, 1}, {1, 4, 0}},
                                         ScaleCase{1, {1.25f, 2.5f, 1}, {1.6f, 0.8f, 0}},
                                         ScaleCase{1, {0, 0, 1}, {20000, 20000, 0}},
                                         ScaleCase{0.01f, {2, 2, 1}, {0.01f, 0.01f, 0}}));

// One piece: the hand is on its bubble until 0.3 s, the piece goes in at 0.55 s, the hand leaves at
// 0.8 s and is out of sight at 1.1 s.
TEST(TakeAWord, AWordOfOnePieceLeavesAtEightTenths) {
    HintBoard game;
    game.BuildLevel({u"NAR", u"ELMA"}, {u"NAR", u"EL", u"MA"});
    game.Pieces(u"NAR", {u"NAR"});
    // With ELMA found, NAR is the one word left to play, so the times below do not depend on a
    // choice.
    game.Word(u"ELMA").AllSolved();
    auto& hand = game.hand->GetTransform();
    const engine::Vec3 start = hand.GetPosition();
    game.word->TakeAWordHint();
    Stopwatch clock{game};
    clock.At(0.25);
    EXPECT_EQ(hand.Parent(), &game.Bubble(u"NAR").GetTransform());
    clock.At(0.5);
    EXPECT_EQ(hand.Parent(), &game.handRest->GetTransform());
    EXPECT_TRUE(game.input->currentTextBuilder.empty());
    clock.At(0.6);
    EXPECT_EQ(game.input->currentTextBuilder, u"NAR");
    clock.At(0.78);
    // Just before the hand leaves at 0.8 s. It went back under handRest after the tap, yet it must
    // still stand at the bubble: the change of parent may not move it.
    const engine::Vec3 beforeLeaving = hand.GetPosition();
    EXPECT_GT(engine::Distance(beforeLeaving, TakeAWord::outOfSight), 1.0f);
    EXPECT_GT(engine::Distance(beforeLeaving, start), 0.01f) << "it stands where the bubble was tapped";
    clock.At(1.15);
    EXPECT_LT(engine::Distance(hand.GetPosition(), TakeAWord::outOfSight), 0.01f);
}
