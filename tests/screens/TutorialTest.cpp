#include "screens/Tutorial.h"

#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/CreateWordObjects.h"
#include "board/InputManager.h"
#include "board/TakeAWord.h"
#include "board/WordCellData.h"
#include "content/Constants.h"
#include "economy/BudgetManager.h"
#include "platform/ui/Text.h"
#include "platform/ui/UIDispatcher.h"
#include "services/EventManager.h"
#include "support/SentEvents.h"
#include "support/game/GameHarness.h"

namespace {

// The game scene from a given lesson stage, on the manual clock from the moment it has started.
class Lessons : public testing::Test {
protected:
    void Open(int stage, int gems = 500) {
        game_.Prefs().SetInt(Constants::tutorial, stage);
        game_.Prefs().SetInt(Constants::totalBudget, gems);
        game_.Load("GameScene");
        now_ = 0;
    }
    void At(double seconds) {
        game_.Advance(seconds - now_);
        now_ = seconds;
    }
    int Stage() { return game_.Prefs().GetInt(Constants::tutorial); }
    Tutorial& Lesson() { return *game_.Get<Tutorial>(); }
    InputManager& Input() { return *game_.Get<InputManager>(); }
    bool Active(const char* name) { return game_.Find(name)->ActiveInHierarchy(); }
    std::string Text(const char* path) { return game_.Find(path)->Get<engine::Text>()->text; }
    bool BoardBuilt() { return !game_.Get<CreateWordObjects>()->wordContainers.empty(); }
    int Events(const char* name) { return test::SentEvents(game_.analytics).Count(name); }
    int ShownCells() {
        int shown = 0;
        for (const auto& [text, word] : game_.Get<CreateWordObjects>()->wordContainers)
            for (auto* cell : word->containerWordCellsList) shown += cell->isSolved;
        return shown;
    }
    bool BubbleTapsLocked() { return Input().isAnimationPlay; }
    bool ButtonsLocked() { return !Input().eventSystem->Enabled(); }

    GameHarness game_;
    double now_ = 0;
};

}  // namespace

// A fresh player: the wizard speaks, the title grows in the middle, the grid comes, then the bubbles;
// near the end the stage becomes 1, taps work and the hand visits one word's bubbles.
TEST_F(Lessons, TheFirstLessonTeachesTheBoardAndMovesTheStageOnNearItsEnd) {
    game_.Prefs().SetInt(Constants::userLevel, 0);
    Open(0);
    EXPECT_EQ(Events("TutorialBegin"), 1);
    EXPECT_FALSE(Active("HintBar"));
    EXPECT_TRUE(BubbleTapsLocked() && ButtonsLocked());
    EXPECT_TRUE(Active("Wizard"));
    At(6.5);
    EXPECT_FALSE(BoardBuilt()) << "the title comes first";
    At(6.7);
    EXPECT_TRUE(BoardBuilt());
    EXPECT_FALSE(Active("BubblePanel"));
    At(11.0);
    EXPECT_TRUE(Active("BubblePanel"));
    At(13.3);
    EXPECT_EQ(Stage(), 0);
    EXPECT_TRUE(BubbleTapsLocked());
    At(13.5);
    EXPECT_EQ(Stage(), 1);
    EXPECT_FALSE(BubbleTapsLocked() || ButtonsLocked());
    ASSERT_NE(Lesson().hand, nullptr);
    EXPECT_FALSE(Active("HintBar")) << "no hints in the first lesson's level";
    EXPECT_TRUE(Lesson().freeHint);
}

// Left half-way, a lesson is taught again from its beginning on the next visit.
TEST_F(Lessons, ALessonLeftHalfWayIsTaughtAgain) {
    Open(0);
    At(8.0);
    game_.Load("GameScene");
    EXPECT_EQ(Stage(), 0);
    EXPECT_EQ(Events("TutorialBegin"), 2);
    EXPECT_FALSE(BoardBuilt());
    game_.Advance(14.0);
    EXPECT_EQ(Stage(), 1);
}

// Stage 1: the second lesson builds the level at once and ends with only the free take-a-letter; that
// letter starts the third lesson on the same board, which ends with only the free take-a-word, played
// with the lesson's hand; its found word gives every input back.
TEST_F(Lessons, TheSecondAndThirdLessonsLeadThroughBothFreeHints) {
    Open(1, 500);
    EXPECT_TRUE(BoardBuilt());
    EXPECT_TRUE(Active("HintBar"));
    EXPECT_FALSE(Active("TakeALetterButton") || Active("TakeAWordButton") || Active("ShuffleButton"));
    EXPECT_TRUE(BubbleTapsLocked() && ButtonsLocked());
    At(7.9);
    EXPECT_EQ(Stage(), 1);
    At(8.1);
    EXPECT_EQ(Stage(), 2);
    EXPECT_TRUE(Active("TakeALetterButton"));
    EXPECT_EQ(Text("Canvas/HintBar/Buttons/TakeALetterButton/Price/PriceText"), "0");
    EXPECT_FALSE(Active("TakeAWordButton") || Active("ShuffleButton"));
    EXPECT_FALSE(ButtonsLocked());
    EXPECT_TRUE(BubbleTapsLocked()) << "only the buttons answer";

    const auto board = game_.Get<CreateWordObjects>()->wordContainers;
    engine::SceneObject* firstHand = Lesson().hand;
    ASSERT_TRUE(game_.Press("TakeALetterButton"));
    EXPECT_EQ(BudgetManager::instance->targetBudget, 500);
    EXPECT_EQ(ShownCells(), 1);
    EXPECT_EQ(Events("TutorialCompleted"), 1);
    EXPECT_TRUE(Lesson().thirdTutorial);
    EXPECT_FALSE(Lesson().freeHint);
    EXPECT_TRUE(ButtonsLocked());
    game_.Advance(0.45);
    EXPECT_EQ(game_.Get<CreateWordObjects>()->wordContainers, board) << "the level is not built again";
    EXPECT_LT(
        engine::Distance(firstHand->GetTransform().GetPosition(), Lesson().GetTransform().GetPosition()),
        0.01f);

    game_.Advance(7.7);
    EXPECT_EQ(Stage(), 3);
    EXPECT_TRUE(Active("TakeAWordButton"));
    EXPECT_EQ(Text("Canvas/HintBar/Buttons/TakeAWordButton/Price/PriceText"), "0");
    EXPECT_FALSE(Active("TakeALetterButton"));
    ASSERT_TRUE(game_.Press("TakeAWordButton"));
    EXPECT_EQ(BudgetManager::instance->targetBudget, 500);
    EXPECT_FALSE(Lesson().thirdTutorial);
    EXPECT_EQ(game_.Get<TakeAWord>()->hand, Lesson().hand);
    EXPECT_NE(Lesson().hand, firstHand);
    game_.Advance(8.0);
    int found = 0;
    for (const auto& [text, word] : game_.Get<CreateWordObjects>()->wordContainers) found += word->isSolved;
    EXPECT_EQ(found, 1);
    EXPECT_FALSE(BubbleTapsLocked() || ButtonsLocked());
}

// Quitting after the second lesson: the third one comes next and builds its level itself.
TEST_F(Lessons, TheThirdLessonOnItsOwnBuildsItsLevel) {
    Open(2);
    EXPECT_TRUE(BoardBuilt());
    EXPECT_EQ(Events("TutorialCompleted"), 1);
    EXPECT_FALSE(Lesson().thirdTutorialChecker);
    EXPECT_TRUE(Lesson().thirdTutorial);
    At(8.1);
    EXPECT_EQ(Stage(), 3);
    EXPECT_TRUE(Active("TakeAWordButton"));
}

TEST_F(Lessons, StageThreeRunsNoLesson) {
    Open(3);
    EXPECT_TRUE(BoardBuilt());
    EXPECT_EQ(Events("TutorialBegin") + Events("TutorialCompleted"), 0);
    EXPECT_TRUE(Active("TakeALetterButton") && Active("TakeAWordButton") && Active("ShuffleButton"));
    EXPECT_EQ(Text("Canvas/HintBar/Buttons/TakeALetterButton/Price/PriceText"), "100");
    EXPECT_FALSE(Lesson().freeHint || Lesson().thirdTutorial);
    EXPECT_FALSE(Active("Wizard"));
}

struct DemoCase {
    const char* name;
    std::vector<std::u16string> bubbles;
    std::vector<std::u16string> pieces;
    std::vector<int> shown;  // indices into the bubbles
};

class DemonstrationWord : public testing::TestWithParam<DemoCase> {};

// The hand shows each piece on its first bubble; a piece that repeats is shown once.
TEST_P(DemonstrationWord, TheHandVisitsEachPieceOnce) {
    const DemoCase& c = GetParam();
    BoardFixture board;
    board.BuildBubbles(c.bubbles);
    auto& tutorial = board.Runtime().CreateObject("Tutorial").Add<Tutorial>();
    tutorial.createCircleObjects = board.bubbles;
    std::vector<CircleWordObjectOnClick*> expected;
    for (int i : c.shown) expected.push_back(board.bubbles->circleObjectsList[static_cast<std::size_t>(i)]);
    EXPECT_EQ(tutorial.DemonstrationBubbles(c.pieces), expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, DemonstrationWord,
    testing::Values(DemoCase{"InPieceOrder", {u"PUZ", u"KAR"}, {u"KAR", u"PUZ"}, {1, 0}},
                    DemoCase{"ARepeatedPieceOnce", {u"YO", u"YO"}, {u"YO", u"YO"}, {0}},
                    DemoCase{"ARepeatBetweenOthers", {u"A", u"B", u"A"}, {u"A", u"B", u"A"}, {0, 1}},
                    DemoCase{"TheFirstOfEqualBubbles", {u"KAR", u"TAL", u"KAR"}, {u"KAR", u"TAL"}, {0, 1}},
                    DemoCase{"APieceWithNoBubbleIsSkipped", {u"KAR"}, {u"KAR", u"PUZ"}, {0}}),
    [](const auto& info) { return std::string(info.param.name); });
