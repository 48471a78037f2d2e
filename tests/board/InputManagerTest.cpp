/*
 * Taps bubbles on a small board and reads the typed text, the clicked flags and the lock. A tap
 * adds the bubble's piece or takes it out again, and the joined text is then compared as a whole
 * with the level's words. Matching a word not yet found locks the input at once and starts a timed
 * sequence, which ends with the word solved and the lock released. The tests move time with Frames
 * and Advance, so they can look at the state between two steps of that sequence.
 */
#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/WordCellData.h"
#include "platform/core/Animator.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDispatcher.h"

namespace {

// Returns a copy, so a value read before a tap does not follow later changes to the builder.
std::u16string Input(const BoardFixture& game) {
    return game.input->currentTextBuilder;
}

}  // namespace

// A second tap must cut out that bubble's own piece, not the last one typed, and a removal must
// run the same word check as an append.
TEST(InputManager, TapsAppendAndTapAgainRemovesWhereverTheBubbleStands) {
    BoardFixture game;
    game.BuildLevel({u"KARPUZ", u"ÇİLEK"}, {u"KAR", u"ÇİL", u"PUZ", u"EK"});
    auto &kar = game.Bubble(u"KAR"), &cil = game.Bubble(u"ÇİL"), &puz = game.Bubble(u"PUZ");
    ASSERT_TRUE(game.TapBubble(kar));
    ASSERT_TRUE(game.TapBubble(cil));
    EXPECT_EQ(Input(game), u"KARÇİL");
    EXPECT_TRUE(cil.isClicked);
    EXPECT_TRUE(game.input->playerInputBackground->ActiveSelf());
    EXPECT_EQ(game.input->playerInput->text, "KARÇİL");
    ASSERT_TRUE(game.TapBubble(puz));
    EXPECT_FALSE(game.input->isAnimationPlay);  // KARÇİLPUZ is no word: nothing happens
    // Taking the middle one out leaves KAR + PUZ, which is a word: found at once.
    ASSERT_TRUE(game.TapBubble(cil));
    EXPECT_FALSE(cil.isClicked);
    EXPECT_EQ(Input(game), u"KARPUZ");
    EXPECT_TRUE(game.input->isAnimationPlay);
    // Finding a word stops input twice over: the flag makes the board ignore taps, and the event
    // system is switched off until the word is finished.
    EXPECT_FALSE(game.input->eventSystem->Enabled());
}

// KARKARPUZPUZ holds KARPUZ from its fourth letter, and after the third tap the input even ends in
// it. Neither may count. No time passes between the taps, so a match on an earlier one would still
// show in the lock at the end.
TEST(InputManager, PrefixesAndOverLongInputsChangeNothing) {
    BoardFixture game;
    game.BuildLevel({u"KARPUZ"}, {u"KAR", u"PUZ", u"KA", u"RPUZ"});
    ASSERT_TRUE(game.TapBubble(game.Bubble(u"KAR")));
    EXPECT_FALSE(game.input->isAnimationPlay);
    ASSERT_TRUE(game.TapBubble(game.Bubble(u"KA")));
    ASSERT_TRUE(game.TapBubble(game.Bubble(u"RPUZ")));
    ASSERT_TRUE(game.TapBubble(game.Bubble(u"PUZ")));
    EXPECT_EQ(Input(game), u"KARKARPUZPUZ");
    EXPECT_FALSE(game.input->isAnimationPlay);
    // isSave is set in the moment of the match, well before isSolved, so it would betray a match
    // even while the animation is still running.
    EXPECT_FALSE(game.Word(u"KARPUZ").isSave);
}

TEST(InputManager, RemovingTheLastBubbleHidesTheField) {
    BoardFixture game;
    game.BuildLevel({u"KARPUZ"}, {u"KAR", u"PUZ"});
    auto& kar = game.Bubble(u"KAR");
    ASSERT_TRUE(game.TapBubble(kar));
    ASSERT_TRUE(game.TapBubble(kar));
    EXPECT_TRUE(Input(game).empty());
    EXPECT_FALSE(game.input->playerInputBackground->ActiveSelf());
    EXPECT_FALSE(game.input->deleteInputButton->ActiveSelf());
}

TEST(InputManager, TapsAreIgnoredWhileLocked) {
    BoardFixture game;
    game.BuildLevel({u"KARPUZ"}, {u"KAR", u"PUZ"});
    // Setting the flag by hand leaves the event system on, so the tap still reaches the bubble and
    // has to be refused by the lock itself.
    game.input->isAnimationPlay = true;
    // TapBubble returns true here although nothing is typed: its result does not say that the
    // input accepted the piece.
    ASSERT_TRUE(game.TapBubble(game.Bubble(u"KAR")));
    EXPECT_TRUE(Input(game).empty());
    EXPECT_FALSE(game.Bubble(u"KAR").isClicked);
    // The lock releases through SetActiveInputs only.
    game.input->SetActiveInputs();
    ASSERT_TRUE(game.TapBubble(game.Bubble(u"KAR")));
    EXPECT_EQ(Input(game), u"KAR");
}

// KAR + PUZ: letters land at 0, 0.1, ... 0.5 s; the bubbles leave at 0.3 and 0.6 s, sounding at 0 and
// 0.18 s; the word is finished at 0.9 s.
TEST(InputManager, FoundWordTimeline) {
    BoardFixture game;
    game.BuildLevel({u"KARPUZ", u"ÇİLEK"}, {u"KAR", u"PUZ", u"ÇİL", u"EK"});
    auto &kar = game.Bubble(u"KAR"), &puz = game.Bubble(u"PUZ");
    auto& word = game.Word(u"KARPUZ");
    ASSERT_TRUE(game.TapBubble(kar));
    ASSERT_TRUE(game.TapBubble(puz));

    // The match happens inside the second tap. Everything up to the first Frames call holds before
    // any time has passed.
    EXPECT_TRUE(word.isSave);
    EXPECT_TRUE(game.input->isAnimationPlay);
    for (auto* cell : word.containerWordCellsList) EXPECT_TRUE(cell->cellText->Owner().ActiveSelf());
    EXPECT_EQ(kar.ShownText(), u"");
    EXPECT_TRUE(kar.animator->GetBool("Boom"));
    EXPECT_TRUE(puz.animator->GetBool("Boom"));

    // A letter has landed when its text stands on its own cell. Positions are compared in world
    // space, with a small tolerance for float error.
    auto landed = [&](std::size_t i) {
        auto& cell = *word.containerWordCellsList[i];
        return engine::Distance(cell.cellText->GetTransform().GetPosition(),
                                cell.GetTransform().GetPosition()) < 1e-3f;
    };
    auto* pool = &GameObjectPool::instance->GetTransform();
    // A popped bubble is parked under the pool and not destroyed, so the references taken above
    // stay usable and the parent tells where it is.
    auto onBoard = [&](CircleWordObjectOnClick& b) { return b.GetTransform().Parent() != pool; };

    game.Frames(1);
    EXPECT_TRUE(landed(0));
    EXPECT_FALSE(landed(5));
    // The steps add up: one frame and 0.25 s reach about 0.27 s, after the third letter (0.2 s)
    // but before the fourth and KAR's exit (both 0.3 s).
    game.Advance(0.25);  // ~0.27 s
    EXPECT_TRUE(landed(2));
    EXPECT_FALSE(landed(3));
    EXPECT_TRUE(onBoard(kar));
    game.Advance(0.05);  // ~0.32 s
    EXPECT_FALSE(onBoard(kar));
    // The return to the pool also clears Boom; otherwise the bubble would be handed out again
    // still in its popped state.
    EXPECT_FALSE(kar.animator->GetBool("Boom"));
    EXPECT_TRUE(onBoard(puz));
    game.Advance(0.25);  // ~0.57 s
    EXPECT_TRUE(landed(5));
    EXPECT_TRUE(onBoard(puz));
    EXPECT_TRUE(game.input->isAnimationPlay);
    game.Advance(0.05);  // ~0.62 s
    EXPECT_FALSE(onBoard(puz));
    game.Advance(0.25);  // ~0.87 s
    EXPECT_TRUE(game.input->isAnimationPlay);
    EXPECT_FALSE(word.isSolved);
    game.Advance(0.05);  // ~0.92 s
    EXPECT_FALSE(game.input->isAnimationPlay);
    EXPECT_TRUE(game.input->eventSystem->Enabled());
    EXPECT_TRUE(word.isSolved);
    EXPECT_TRUE(Input(game).empty());
    EXPECT_FALSE(game.input->playerInputBackground->ActiveSelf());
}

// AYAZ is found; then KARAYEL's AY and POYRAZ's AZ spell it again. Popping them would leave KARAYEL
// and POYRAZ impossible to spell, so the two bubbles go back to the board and AYAZ's cells pulse.
TEST(InputManager, AFoundWordTypedAgainTakesNoBubbles) {
    BoardFixture game;
    game.BuildLevel({u"AYAZ", u"POYRAZ", u"KARAYEL"}, {u"AYAZ", u"POYR", u"AZ", u"KAR", u"AY", u"EL"});
    ASSERT_TRUE(game.TapBubble(game.Bubble(u"AYAZ")));
    // Taps do not count while a found word is animating, so the sequence has to run out before the
    // next word is typed.
    game.Advance(1.0);
    auto& ayaz = game.Word(u"AYAZ");
    ASSERT_TRUE(ayaz.isSolved);
    auto &ay = game.Bubble(u"AY"), &az = game.Bubble(u"AZ");
    ASSERT_TRUE(game.TapBubble(ay));
    ASSERT_TRUE(game.TapBubble(az));
    // The repeat is refused inside the second tap: no lock, no pop, and the input is already
    // empty.
    EXPECT_FALSE(game.input->isAnimationPlay);
    EXPECT_TRUE(game.input->eventSystem->Enabled());
    EXPECT_TRUE(Input(game).empty());
    EXPECT_TRUE(game.input->clickedCircleList.empty());
    EXPECT_FALSE(game.input->playerInputBackground->ActiveSelf());
    for (auto* bubble : {&ay, &az}) {
        EXPECT_FALSE(bubble->isClicked);
        EXPECT_FALSE(bubble->animator->GetBool("Boom"));
        EXPECT_EQ(bubble->ShownText(), bubble->text);
    }
    // Three frames in, the pulse is under way, so the cells must be off their rest scale; a second
    // later they must be back on it.
    game.Frames(3);
    const engine::Vec3 rest{1, 1, 0};
    for (auto* cell : ayaz.containerWordCellsList) EXPECT_NE(cell->GetTransform().localScale, rest);
    game.Advance(1.0);
    // Six bubbles were dealt and AYAZ popped one. Five left means that AY and AZ are still on the
    // board.
    EXPECT_EQ(game.panel->GetTransform().ChildCount(), 5u);
    for (auto* cell : ayaz.containerWordCellsList) {
        EXPECT_EQ(cell->GetTransform().localScale, rest);
        EXPECT_TRUE(cell->cellText->Owner().ActiveSelf());
    }
    // Both other words can still be spelled from their own pieces.
    for (auto* piece : {u"KAR", u"AY", u"EL"}) ASSERT_TRUE(game.TapBubble(game.Bubble(piece)));
    game.Advance(1.0);
    EXPECT_TRUE(game.Word(u"KARAYEL").isSolved);
    for (auto* piece : {u"POYR", u"AZ"}) ASSERT_TRUE(game.TapBubble(game.Bubble(piece)));
    game.Advance(1.0);
    EXPECT_TRUE(game.Word(u"POYRAZ").isSolved);
    EXPECT_EQ(game.panel->GetTransform().ChildCount(), 0u);
}

// Content with an empty word: taking the last bubble out empties the input, which is no word.
TEST(InputManager, AnEmptyInputNeverMatches) {
    BoardFixture game;
    game.BuildLevel({u"", u"ELMA"}, {u"EL", u"MA"});
    auto& el = game.Bubble(u"EL");
    ASSERT_TRUE(game.TapBubble(el));
    ASSERT_TRUE(game.TapBubble(el));
    EXPECT_TRUE(Input(game).empty());
    EXPECT_FALSE(game.input->isAnimationPlay);
    EXPECT_TRUE(game.input->eventSystem->Enabled());
    // The bubble taken out earlier must be selectable again, and the empty word must not keep the
    // real one from being found.
    ASSERT_TRUE(game.TapBubble(el));
    ASSERT_TRUE(game.TapBubble(game.Bubble(u"MA")));
    game.Advance(1.0);
    EXPECT_TRUE(game.Word(u"ELMA").isSolved);
}

TEST(InputManager, TakeAWordCheckAddsThePieceAfterItsDelayAndChecksAtOnce) {
    BoardFixture game;
    game.BuildLevel({u"ELMA"}, {u"ELMA"});
    auto& elma = game.Bubble(u"ELMA");
    game.input->isAnimationPlay = true;  // the hint holds the lock; the check ignores it
    game.input->TakeAWordCheck(&elma, 0.25f);
    // 0.23 s stops just short of the 0.25 s delay; the next 0.04 s carry the clock to 0.27 s, past
    // it.
    game.Advance(0.23);
    EXPECT_TRUE(Input(game).empty());
    EXPECT_FALSE(elma.animator->GetBool("Boom"));
    game.Advance(0.04);
    EXPECT_EQ(Input(game), u"ELMA");
    EXPECT_TRUE(elma.isClicked);
    EXPECT_TRUE(elma.animator->GetBool("Boom"));  // found in the same moment
    EXPECT_FALSE(game.input->deleteInputButton->ActiveSelf());
}

TEST(InputManager, ResetEmptiesTheInputAndUnselects) {
    BoardFixture game;
    game.BuildLevel({u"KARPUZ"}, {u"KAR", u"PUZ"});
    auto& kar = game.Bubble(u"KAR");
    ASSERT_TRUE(game.TapBubble(kar));
    // The reset is raised as a static event, without a call on the input object. Its effects, the
    // bubble's colour included, must be there at once, as no frame runs before the checks.
    InputManager::ResetPlayerInput.Raise();
    EXPECT_TRUE(Input(game).empty());
    EXPECT_TRUE(game.input->clickedCircleList.empty());
    EXPECT_FALSE(kar.isClicked);
    EXPECT_EQ(kar.sprite->color, kar.firstCircleColor);
    EXPECT_FALSE(game.input->playerInputBackground->ActiveSelf());
}
