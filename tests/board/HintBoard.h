#pragma once
// The bare board with what the two hints talk to: the gem budget, the difficulty, the achievements and
// the analytics stand-ins, both hint buttons, a hand with its resting place, and lessons that only
// write down what was asked of them.
#include <string>
#include <vector>

#include "board/BoardFixture.h"
#include "board/TakeALetter.h"
#include "board/TakeAWord.h"
#include "board/TutorialLessons.h"
#include "board/WordCellData.h"
#include "content/Constants.h"
#include "economy/BudgetManager.h"
#include "economy/GameDifficultyLevel.h"
#include "platform/core/Animator.h"
#include "rewards/AchievementsManager.h"
#include "services/EventManager.h"
#include "support/SentEvents.h"

struct CountedLessons : TutorialLessons {
    std::vector<int> started;
    void FirstTutorial() override { started.push_back(1); }
    void SecondTutorial() override { started.push_back(2); }
    // As the real lesson: it grants the free hints of the third lesson.
    void ThirdTutorial() override {
        started.push_back(3);
        freeHint = true;
        thirdTutorial = true;
    }
};

class HintBoard : public BoardFixture {
public:
    test::SentEvents events;  // before the manager, which starts the app events when it starts
    explicit HintBoard(int gems = 1000) {
        Prefs().SetInt(Constants::totalBudget, gems);
        auto& rt = Runtime();
        rt.CreateObject("BudgetManager").Add<BudgetManager>();
        rt.CreateObject("GameDifficultyLevel").Add<GameDifficultyLevel>();
        rt.CreateObject("AchievementsManager").Add<AchievementsManager>();
        rt.CreateObject("EventManager").Add<EventManager>();
        handRest = &rt.CreateObject("HandRest");
        hand = &rt.CreateObject("Hand", &handRest->GetTransform());
        hand->Add<engine::Animator>().OnTrigger("Click", [this] { ++clicks; });
        auto& letterButton = rt.CreateObject("TakeALetterButton");
        letterButton.GetTransform().localPosition = {-3.5f, -8.4f, 0};
        letter = &letterButton.Add<TakeALetter>();
        letter->createWordObjects = grid;
        letter->tutorial = &lessons;
        letter->cannotAfford = [this] { ++refusals; };
        word = &rt.CreateObject("TakeAWordButton").Add<TakeAWord>();
        word->createWordObjects = grid;
        word->createCircleObjects = bubbles;
        word->inputManager = input;
        word->tutorial = &lessons;
        word->handObject = hand;
        word->handTransform = &handRest->GetTransform();
        word->cannotAfford = [this] { ++refusals; };
        Frames(1);  // the budget reads its balance at start
    }

    // Gives each word its pieces as the cutter would have recorded them.
    void Pieces(const std::u16string& text, std::vector<std::u16string> pieces) {
        Word(text).syllableList = pieces;
    }
    int Gems() const { return BudgetManager::instance->targetBudget; }
    int Hidden(const std::u16string& text) const {
        return static_cast<int>(Word(text).GetUnsolvedWordCells().size());
    }

    CountedLessons lessons;
    TakeALetter* letter = nullptr;
    TakeAWord* word = nullptr;
    engine::SceneObject* hand = nullptr;
    engine::SceneObject* handRest = nullptr;
    int clicks = 0;
    int refusals = 0;
};
