/*
 * Plays the end-of-level popup and decides where the player goes next. OnEnable copies
 * LevelManager's packageInfo into pInfo, draws title, markers and texts from it, and fills the
 * bar; when an inner category was finished, the bar's end leads to FinishStep and, a second later,
 * AwardStep. OpenNewLevel then either heads for the next level or swaps to categoryPopup, from
 * which StartNewGame goes on. pInfo stays as it was on opening, while the later steps also read
 * the live packageInfo, which may have changed meanwhile.
 */
#include "screens/InnerCategoryPopup.h"

#include "board/GameObjectPool.h"
#include "board/SceneNavigation.h"
#include "content/Constants.h"
#include "content/InfoManager.h"
#include "content/LevelManager.h"
#include "economy/BudgetManager.h"
#include "platform/data/Localization.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "services/EventManager.h"
#include "services/SoundManager.h"

namespace {

std::string Phrase(const std::string& name) {
    return name.empty() ? "" : engine::Localization::Get(name);
}

// Null for a null object as well as for one without a CanvasGroup, so callers need a single check.
engine::CanvasGroup* GroupOf(engine::SceneObject* object) {
    return object ? object->Get<engine::CanvasGroup>() : nullptr;
}

// Fades a popup's group; `done` runs at the end (at once when there is no group to fade).
void Fade(engine::SceneObject* object, float alpha, std::function<void()> done = nullptr) {
    if (auto* group = GroupOf(object)) {
        auto tween = engine::DOFade(*group, alpha, InnerCategoryPopup::fadeSeconds);
        if (done) tween.OnComplete(std::move(done));
    } else if (done) {
        // Without a group the callback runs before Fade returns, so a popup lacking a CanvasGroup
        // still changes scene or opens the next popup.
        done();
    }
}

// The amount follows from how many inner categories are solved; without a BudgetManager it is 0,
// and the labels read "+0".
int AwardOf(const PackageInfo& info) {
    return BudgetManager::instance ? BudgetManager::instance->GetCategoryAward(info.solvedInnerCategoryCount)
                                   : 0;
}

// A whole of zero or less gives 0 instead of dividing by it, which covers a PackageInfo that has
// no levels.
float Share(int part, int whole) {
    return whole > 0 ? static_cast<float>(part) / static_cast<float>(whole) : 0.0f;
}

void CategorySound() {
    if (SoundManager::instance) SoundManager::instance->CategorySound();
}

}  // namespace

void InnerCategoryPopup::OnEnable() {
    if (LevelManager::instance) pInfo = LevelManager::instance->packageInfo;  // the level just completed
    if (title) title->SetText(Phrase(pInfo.titleName));
    ShowInnerCategoryLine(pInfo);
    CreateMarkers();

    // The index counts from 0 and the level just completed is included: index 2 of 5 fills the bar
    // to 3/5 = 0.6, and the label below reads "3/5".
    const float end = Share(pInfo.currentIndexAtInnerCategory + 1, pInfo.totalLevelCountInInnerCategory);
    if (levelProgressBar) {
        // FinishStep is reached through this tween alone, so the solved marker, the award and the
        // reset of the finished flag all depend on levelProgressBar being set.
        if (pInfo.isInnerCategoryFinished) {
            engine::DOValue(*levelProgressBar, end, 1.0f).OnComplete([this] { FinishStep(); });
        } else {
            engine::DOValue(*levelProgressBar, end, 2.0f);
        }
    }
    if (pInfo.isInnerCategoryFinished && info && InfoManager::instance)
        info->SetText(InfoManager::instance->InfoAt(pInfo.infoIndexer));
    if (handleText) handleText->SetText(std::to_string(pInfo.innerCategoryIndex + 1));
    if (innerLevelIndex)
        innerLevelIndex->SetText(std::to_string(pInfo.currentIndexAtInnerCategory + 1) + "/" +
                                 std::to_string(pInfo.totalLevelCountInInnerCategory));
}

void InnerCategoryPopup::ShowInnerCategoryLine(const PackageInfo& info) {
    if (innerCategory)
        innerCategory->SetText(engine::Localization::Get("UI/STAGE") + " " +
                               std::to_string(info.innerCategoryIndex + 1) + "/" +
                               std::to_string(info.totalInnerCategoryCount));
}

void InnerCategoryPopup::CreateMarkers() {
    // Built afresh on each opening: markers of an earlier opening go first.
    for (engine::SceneObject* old : markers_)
        if (!old->IsDestroyed()) GetRuntime().Destroy(*old);
    // Cleared even when there is no panel to fill, since the pointers to the destroyed markers
    // must not be used by FinishStep.
    markers_.clear();
    if (!levelObjectsTransform) return;
    for (int k = 0; k < pInfo.totalInnerCategoryCount; ++k) {
        engine::SceneObject& marker =
            levelObjectTemplate ? GetRuntime().Instantiate(levelObjectTemplate, levelObjectsTransform)
                                : GetRuntime().CreateObject("LevelObject", levelObjectsTransform);
        if (auto* label = marker.GetInChildren<engine::Text>(true)) label->SetText(std::to_string(k + 1));
        // Only the earlier inner categories are marked here. With innerCategoryIndex 2, markers 1
        // and 2 are solved from the start, and marker 3 waits for FinishStep to turn it once the
        // bar is full.
        if (k < pInfo.innerCategoryIndex) MarkSolved(marker);
        markers_.push_back(&marker);
    }
}

void InnerCategoryPopup::MarkSolved(engine::SceneObject& marker) {
    if (auto* image = marker.Get<engine::Image>()) {
        image->sprite = solvedCircleImg;
        image->color = engine::Color::White();
    }
    if (auto* label = marker.GetInChildren<engine::Text>(true)) label->color = textColor;
}

// Runs when the bar has filled for a finished inner category. The marker to turn comes from pInfo,
// the index as it was on opening, while the stage line and the handle's number use the live
// packageInfo, or pInfo again when there is no LevelManager.
void InnerCategoryPopup::FinishStep() {
    LevelManager* levels = LevelManager::instance;
    const PackageInfo now = levels ? levels->packageInfo : pInfo;
    if (!pInfo.isCategoryFinished) {
        // One for counting from 1 and one for the step ahead: index 1, shown as "2" until now,
        // becomes "3". A finished title has no next inner category, so its number stays.
        if (handleText) handleText->SetText(std::to_string(now.innerCategoryIndex + 2));  // the next one
        ShowInnerCategoryLine(now);
    }
    if (handleText) {
        if (engine::Transform* handle = handleText->GetTransform().Parent())
            engine::DOPunchScale(*handle, {1.1f, 1.1f, 0}, 0.5f, 2, 1);
    }
    // As an unsigned value a negative index turns huge, so the one comparison below rejects it
    // along with an index past the end or an empty marker list.
    const auto current = static_cast<std::size_t>(pInfo.innerCategoryIndex);
    if (current < markers_.size()) MarkSolved(*markers_[current]);
    // A finished title gets no award here: OpenNewLevel writes its amount on categoryPopup
    // instead.
    if (!now.isCategoryFinished)
        engine::TweenManager::Of(GetRuntime())
            .DelayedCall(
                &Owner(), 1.0f, [this] { AwardStep(); }, true);
    // Cleared on the live info, which the next OnEnable copies, so a later opening doesn't play
    // the finish again for the same inner category. pInfo keeps its own flag.
    if (levels) levels->packageInfo.isInnerCategoryFinished = false;
}

// Swaps the progress area for the award area. The amount is read from the live packageInfo at this
// moment, not from the copy made on opening.
void InnerCategoryPopup::AwardStep() {
    if (auto* group = GroupOf(levelProgressTransform)) engine::DOFade(*group, 0.0f, fadeSeconds);
    if (levelProgressTransform) levelProgressTransform->SetActive(false);
    if (awardImg) awardImg->SetActive(true);
    if (innerAwardText && LevelManager::instance)
        innerAwardText->SetText("+" + std::to_string(AwardOf(LevelManager::instance->packageInfo)));
    if (auto* group = GroupOf(awardImg)) engine::DOFade(*group, 1.0f, fadeSeconds).SetDelay(0.1f);
}

void InnerCategoryPopup::RefreshBoard() {
    if (GameObjectPool::instance) GameObjectPool::instance->RefreshPoolForNextLevel();
}

// Picks one of three ways on: the title-complete popup, the next level, or the end of the game. A
// temporary level, such as one started from the level map, takes the first two even when
// isGameOver is set, so a replay doesn't end the game a second time.
void InnerCategoryPopup::OpenNewLevel() {
    LevelManager* levels = LevelManager::instance;
    cv = GroupOf(innerCategoryPopup);
    const bool gameOver = levels && levels->isGameOver;
    const bool temporary = levels && levels->isTemporary;
    if (!gameOver || temporary) {
        if (levels && levels->packageInfo.isCategoryFinished) {
            // The swap waits for the fade to end, so the two popups don't overlap. The next
            // title's name comes from pInfo, the award from the live info.
            Fade(innerCategoryPopup, 0.0f, [this] {
                if (innerCategoryPopup) innerCategoryPopup->SetActive(false);
                if (categoryTitle) categoryTitle->SetText(Phrase(pInfo.nextTitle));
                if (categoryAwardText && LevelManager::instance)
                    categoryAwardText->SetText("+" +
                                               std::to_string(AwardOf(LevelManager::instance->packageInfo)));
                if (categoryPopup) categoryPopup->SetActive(true);
                Fade(categoryPopup, 1.0f);
            });
            CategorySound();
            return;
        }
        // The pool is refreshed before the fade begins, because the scene changes as soon as the
        // fade ends. The title-complete branch above leaves this to StartNewGame.
        RefreshBoard();
        Fade(innerCategoryPopup, 0.0f, [] { SceneNavigation::ToNextLevel(); });
        return;
    }
    Fade(innerCategoryPopup, 0.0f, [this] {
        if (innerCategoryPopup) innerCategoryPopup->SetActive(false);
        if (categoryPopup) categoryPopup->SetActive(true);
        Fade(gameOverPopup, 1.0f);
    });
    // Reached only with isGameOver set, which needs a LevelManager, so levels is not null here.
    if (EventManager::instance)
        EventManager::instance->SendGameCompleteLog(levels->packageInfo.currentCategoryIndex);
    CategorySound();
}

// Completes the way that OpenNewLevel began for a finished title: the same refresh, fade and scene
// change, this time from categoryPopup.
void InnerCategoryPopup::StartNewGame() {
    cv = GroupOf(categoryPopup);
    RefreshBoard();
    Fade(categoryPopup, 0.0f, [this] {
        if (categoryPopup) categoryPopup->SetActive(false);
        SceneNavigation::ToNextLevel();
    });
}
