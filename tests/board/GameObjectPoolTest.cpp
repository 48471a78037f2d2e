#include <gtest/gtest.h>

#include "board/BoardFixture.h"
#include "board/LevelWords.h"
#include "board/WordCellData.h"
#include "platform/core/Animator.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/WorldText.h"

TEST(GameObjectPool, GrowsWhenEmptyAndHandsOutLastInFirstOut) {
    BoardFixture game;
    auto& pool = *GameObjectPool::instance;
    auto& a = pool.GetSquareWordObject();
    auto& b = pool.GetSquareWordObject();
    EXPECT_NE(&a, &b);
    EXPECT_TRUE(pool.unusedSquareWordObjectsList.empty());
    EXPECT_EQ(pool.usedSquareWordObjectsList, (std::vector<engine::SceneObject*>{&a, &b}));
    pool.RefreshPoolForNextLevel();
    EXPECT_TRUE(pool.usedSquareWordObjectsList.empty());
    EXPECT_EQ(&pool.GetSquareWordObject(), &b);
    EXPECT_EQ(&pool.GetSquareWordObject(), &a);
    auto& c = pool.GetCircleWordObject();
    EXPECT_EQ(pool.usedCircleWordObjectsList, std::vector<engine::SceneObject*>{&c});
}

TEST(GameObjectPool, AnAnimatedReturnKeepsTheBubbleForItsDurationThenResetsIt) {
    BoardFixture game;
    game.BuildLevel({u"ELMA"}, {u"ELMA"});
    auto& bubble = game.Bubble(u"ELMA");
    bubble.selectedForTakeAWordHint = true;
    GameObjectPool::instance->AddCircleObjectToPool(bubble.Owner(), 0.5f, true);
    EXPECT_TRUE(bubble.animator->GetBool("Boom"));
    EXPECT_FALSE(bubble.selectedForTakeAWordHint);
    game.Advance(0.45);
    EXPECT_EQ(bubble.GetTransform().Parent(), &game.panel->GetTransform());
    EXPECT_NE(bubble.middlePoint, nullptr);
    game.Advance(0.07);
    EXPECT_FALSE(bubble.animator->GetBool("Boom"));
    EXPECT_EQ(bubble.GetTransform().Parent(), &GameObjectPool::instance->GetTransform());
    EXPECT_EQ(bubble.GetTransform().localScale, engine::Vec3::Zero());
    EXPECT_EQ(bubble.circleText->color.a, 0);
    EXPECT_EQ(bubble.sprite->color, (engine::Color{1, 1, 1, 0}));
    EXPECT_EQ(bubble.middlePoint, nullptr);
    EXPECT_FALSE(bubble.Owner().ActiveSelf());  // parked in the pool, out of the scene's physics
    // Still handed out until the next refresh.
    EXPECT_EQ(GameObjectPool::instance->usedCircleWordObjectsList.size(), 1u);
}

TEST(GameObjectPool, AnImmediateReturnLeavesTheAnimatorAlone) {
    BoardFixture game;
    game.BuildLevel({u"ELMA"}, {u"ELMA"});
    auto& bubble = game.Bubble(u"ELMA");
    GameObjectPool::instance->AddCircleObjectToPool(bubble.Owner(), 0, false);
    EXPECT_EQ(bubble.GetTransform().localScale, engine::Vec3::Zero());
    EXPECT_FALSE(bubble.animator->GetBool("Boom"));
    EXPECT_EQ(bubble.animator->Describe()["bools"].size(), 0u);
}

// A refresh that comes while a bubble is still popping takes it back for good: the late return
// cannot pull it off the next level's board.
TEST(GameObjectPool, ARefreshCancelsAPendingPop) {
    BoardFixture game;
    game.BuildLevel({u"ELMA"}, {u"ELMA"});
    auto& bubble = game.Bubble(u"ELMA");
    auto& pool = *GameObjectPool::instance;
    pool.AddCircleObjectToPool(bubble.Owner(), 0.5f, true);
    pool.RefreshPoolForNextLevel();
    EXPECT_FALSE(bubble.animator->GetBool("Boom"));
    auto& again = pool.GetCircleWordObject();
    ASSERT_EQ(&again, &bubble.Owner());
    again.GetTransform().SetParent(&game.panel->GetTransform(), false);
    game.Advance(1.0);
    EXPECT_EQ(again.GetTransform().Parent(), &game.panel->GetTransform());
}

// Cells and bubbles handed out survive a scene load that comes before any refresh, and that load
// takes them back: parked under the pool, inactive, ready for the next level.
TEST(GameObjectPool, HandedOutObjectsSurviveASceneLoad) {
    BoardFixture game;
    game.BuildLevel({u"ELMA"}, {u"EL", u"MA"});
    auto& pool = *GameObjectPool::instance;
    auto cells = pool.usedSquareWordObjectsList;
    auto bubbles = pool.usedCircleWordObjectsList;
    game.Load(BoardFixture::kScene);
    ASSERT_EQ(GameObjectPool::instance, &pool);
    for (auto* o : cells) {
        EXPECT_FALSE(o->IsDestroyed());
        EXPECT_EQ(o->GetTransform().Parent(), &pool.GetTransform());
        EXPECT_FALSE(o->ActiveSelf());
    }
    for (auto* o : bubbles) {
        EXPECT_EQ(o->GetTransform().Parent(), &pool.GetTransform());
        EXPECT_EQ(o->Get<CircleWordObjectOnClick>()->middlePoint, nullptr);  // the old panel is gone
        EXPECT_EQ(o->GetTransform().localScale, engine::Vec3::Zero());
        EXPECT_FALSE(o->ActiveSelf());
    }
    EXPECT_TRUE(pool.usedCircleWordObjectsList.empty());
    EXPECT_EQ(pool.unusedSquareWordObjectsList.size(), 4u);
    EXPECT_EQ(pool.unusedCircleWordObjectsList.size(), 2u);
}

// The game scene loaded again and again with no refresh on the way (the driver's "load"): each board
// reuses the last one's objects, and nothing waiting in the pool stays active.
TEST(GameObjectPool, LoadsWithoutARefreshReuseTheSameObjects) {
    GameHarness game;
    game.Prefs().SetFloat(Constants::difficultyPoint, 0);  // easy: short words stay whole, 4 bubbles
    LoadGameSceneWith(game, 5, {"AY", "SU", "KAR", "GÖL"});
    auto& pool = *GameObjectPool::instance;
    // As many as the biggest board so far needed (the level's own content came first).
    const auto bubbles = pool.unusedCircleWordObjectsList.size() + pool.usedCircleWordObjectsList.size();
    const auto cells = pool.unusedSquareWordObjectsList.size() + pool.usedSquareWordObjectsList.size();
    for (int load = 0; load < 4; ++load) {
        game.Advance(3.0);
        EXPECT_EQ(pool.usedCircleWordObjectsList.size(), 4u) << "load " << load;
        EXPECT_EQ(pool.usedSquareWordObjectsList.size(), 10u) << "load " << load;
        game.Load(Constants::gameSceneName);
        EXPECT_EQ(pool.unusedCircleWordObjectsList.size() + pool.usedCircleWordObjectsList.size(), bubbles)
            << "load " << load;
        EXPECT_EQ(pool.unusedSquareWordObjectsList.size() + pool.usedSquareWordObjectsList.size(), cells)
            << "load " << load;
        for (auto* parked : pool.GetTransform().Children())
            EXPECT_FALSE(parked->Owner().ActiveSelf()) << parked->Owner().Path() << " on load " << load;
    }
}
