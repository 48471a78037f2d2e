// A level left half-played comes back as it was: the real game scene, real taps, the real save on
// the way out and the restore on the way back in.
#include <gtest/gtest.h>

#include <set>

#include "app/SimulatedInput.h"
#include "board/CircleWordObjectOnClick.h"
#include "board/CreateWordObjects.h"
#include "board/GameObjectPool.h"
#include "board/InputManager.h"
#include "board/SaveGame.h"
#include "board/WordContainerData.h"
#include "content/Constants.h"
#include "platform/physics/Physics2D.h"
#include "support/game/GameHarness.h"

namespace {

// Only the harness with its preferences spans a visit, so the tests hold words by their text and
// look them up again with FindWord after the scene has been reloaded.
class HalfPlayed : public testing::Test {
public:
    HalfPlayed() {
        game.Prefs().SetInt(Constants::tutorial, 3);
        game.Prefs().SetInt(Constants::userLevel, 7);
        game.Seed(11);
    }
    void Open() {
        game.Load(Constants::gameSceneName);
        game.Advance(5.0);
    }
    CreateWordObjects& Grid() { return *game.Get<CreateWordObjects>(); }
    // Taps the word's own pieces where each bubble lies on top.
    void Spell(const std::u16string& text) {
        for (const auto& piece : Grid().FindWord(text)->syllableList) {
            bool tapped = false;
            // A piece whose bubble is covered gets 300 tries, two frames apart, for the bubbles to
            // move; one that stays covered fails the assertion below.
            for (int tries = 0; tries < 300 && !tapped; ++tries) {
                for (auto* bubble : game.Runtime().FindAllInActiveScene<CircleWordObjectOnClick>()) {
                    // Matching is by text, so when two words share a piece, either bubble will do.
                    if (!bubble->middlePoint || bubble->isClicked || bubble->text != piece) continue;
                    if (engine::Physics2D::OverlapPoint(
                            game.Runtime(), bubble->GetTransform().GetPosition()) != &bubble->Owner())
                        continue;
                    tapped = SimulatedInput::Tap(game.Runtime(), bubble->Owner()).ok;
                    break;
                }
                if (!tapped) game.Frames(2);
            }
            // A fatal assertion leaves Spell alone; the calling test carries on with the word
            // unsolved.
            ASSERT_TRUE(tapped);
        }
        game.Advance(3.0);
        ASSERT_TRUE(Grid().FindWord(text)->isSolved);
    }
    // As the menu's navigation leaves the game scene and comes back.
    void LeaveAndReturn() {
        // The save is raised while the played scene is still loaded; after Open the grid is a new
        // one.
        SaveGame::saveCurrentGame.Raise();
        GameObjectPool::instance->RefreshPoolForNextLevel();
        Open();
    }
    // A multiset, because two words can contain the same piece and each needs its own bubble.
    std::multiset<std::u16string> BubblePieces() {
        std::multiset<std::u16string> out;
        for (auto* bubble : game.Runtime().FindAllInActiveScene<CircleWordObjectOnClick>())
            if (bubble->middlePoint) out.insert(bubble->text);
        return out;
    }

    GameHarness game;
};

TEST_F(HalfPlayed, TwoFoundWordsComeBackFoundAndOnlyTheOthersGetBubbles) {
    Open();
    std::vector<std::u16string> words;
    for (const auto& [text, word] : Grid().wordContainers) words.push_back(text);
    // Two words get spelled, so a third is needed for anything to remain unfound.
    ASSERT_GE(words.size(), 3u);
    Spell(words[0]);
    Spell(words[1]);
    LeaveAndReturn();

    std::multiset<std::u16string> expected;
    for (const auto& [text, word] : Grid().wordContainers) {
        const bool found = text == words[0] || text == words[1];
        EXPECT_EQ(word->isSolved, found);
        // A found word returns with no pieces, so only the unfound ones add to the expected
        // bubbles.
        EXPECT_EQ(word->syllableList.empty(), found);
        for (const auto& piece : word->syllableList) expected.insert(piece);
    }
    EXPECT_EQ(BubblePieces(), expected);
    EXPECT_EQ(game.Prefs().GetInt(Constants::userLevel), 7);
}

TEST_F(HalfPlayed, ALevelSavedWithEveryWordFoundMovesOnOnce) {
    Open();
    std::vector<std::u16string> words;
    for (const auto& [text, word] : Grid().wordContainers) words.push_back(text);
    for (std::size_t i = 0; i + 1 < words.size(); ++i) Spell(words[i]);
    // The last word is found and the player leaves before the level moves on.
    Grid().FindWord(words.back())->isSave = true;
    // No frame runs between this call and the save, so the level has had no time to move on by
    // itself.
    Grid().FindWord(words.back())->AllSolved();
    LeaveAndReturn();
    // Level 7 becomes 8; a second advance on the way back would give 9.
    EXPECT_EQ(game.Prefs().GetInt(Constants::userLevel), 8);
    EXPECT_EQ(game.Prefs().GetString(Constants::lastSave), R"({"savedContainers":[]})");
}

}  // namespace
