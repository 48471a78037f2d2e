#include "board/GameObjectPool.h"

#include "board/CircleWordObjectOnClick.h"
#include "board/WordCellData.h"
#include "board/WordContainerData.h"
#include "platform/core/Animator.h"
#include "platform/core/SingleInstance.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTweens.h"
#include "platform/ui/WorldText.h"

void GameObjectPool::Awake() {
    engine::ClaimSingleInstance(instance, *this, engine::Duplicate::DestroyObject);
}

void GameObjectPool::OnEnable() {
    GetRuntime().sceneLoaded.Add(this, [this](const std::string&) { TakeBackOrphans(); });
}

void GameObjectPool::OnDisable() {
    GetRuntime().sceneLoaded.Remove(this);
}

// A new scene has only just woken, so nothing of it has taken an object yet: whatever is still handed
// out belonged to the level whose scene went. It all comes back for reuse, as the refresh would.
void GameObjectPool::TakeBackOrphans() {
    RefreshPoolForNextLevel();
}

void GameObjectPool::OnDestroy() {
    engine::ReleaseSingleInstance(instance, *this);
}

// Without a template (small tests) a bare object with the component is enough.
engine::SceneObject& GameObjectPool::MakePlain(Kind kind) {
    switch (kind) {
        case Kind::Bubble: {
            auto& made = GetRuntime().CreateObject("CircleWordObject");
            made.Add<CircleWordObjectOnClick>();
            return made;
        }
        case Kind::Word: {
            auto& made = GetRuntime().CreateObject("WordContainer");
            made.Add<WordContainerData>();
            return made;
        }
        case Kind::Row:
            return GetRuntime().CreateObject("Row");
        case Kind::Cell:
            break;
    }
    auto& made = GetRuntime().CreateObject("WordCell");
    made.Add<WordCellData>();
    return made;
}

engine::SceneObject& GameObjectPool::Take(std::vector<engine::SceneObject*>& unused,
                                          std::vector<engine::SceneObject*>& used,
                                          const engine::Prefab& prefab, Kind kind, bool active) {
    if (unused.empty()) {
        auto& made = prefab ? GetRuntime().Instantiate(prefab, nullptr) : MakePlain(kind);
        // Handed out, it sits inside the game scene; it must outlive that scene all the same.
        GetRuntime().DontDestroyOnLoad(made);
        unused.push_back(&made);
    }
    engine::SceneObject* taken = unused.back();
    unused.pop_back();
    used.push_back(taken);
    taken->SetActive(active);
    return *taken;
}

engine::SceneObject& GameObjectPool::GetSquareWordObject(bool active) {
    return Take(unusedSquareWordObjectsList, usedSquareWordObjectsList, squareWordObject, Kind::Cell, active);
}

engine::SceneObject& GameObjectPool::GetCircleWordObject(bool active) {
    return Take(unusedCircleWordObjectsList, usedCircleWordObjectsList, circleWordObject, Kind::Bubble,
                active);
}

engine::SceneObject& GameObjectPool::GetWordContainerObject(const engine::Prefab& wordContainerObject,
                                                            bool active) {
    auto& word = Take(unusedWordContainerObjectsList, usedWordContainerObjectsList, wordContainerObject,
                      Kind::Word, active);
    // What the last level left in it (found, restored, its cells) stays until it is taken again, as a
    // word object of its own would have kept it until its scene went.
    if (auto* data = word.Get<WordContainerData>()) data->ResetWordContainerData();
    return word;
}

engine::SceneObject& GameObjectPool::GetRowObject(const engine::Prefab& rowObject) {
    return Take(unusedRowObjectsList, usedRowObjectsList, rowObject, Kind::Row, true);
}

void GameObjectPool::AddGridObjectToPool(engine::SceneObject& target) {
    auto& t = target.GetTransform();
    t.SetParent(&GetTransform(), false);
    target.SetActive(false);
    engine::TweenManager::Of(GetRuntime()).Kill(&t);
    t.localScale = engine::Vec3::One();
    t.localPosition = engine::Vec3::Zero();
    t.localRotation = 0;
}

void GameObjectPool::AddSquareObjectToPool(engine::SceneObject& targetSquareObject) {
    auto& cell = targetSquareObject.GetTransform();
    cell.SetParent(&GetTransform(), false);
    targetSquareObject.SetActive(false);  // what waits in the pool takes no part in the scene
    auto& tweens = engine::TweenManager::Of(GetRuntime());
    tweens.Kill(&cell);
    cell.localScale = engine::Vec3::Zero();
    cell.localPosition = engine::Vec3::Zero();
    if (auto* data = targetSquareObject.Get<WordCellData>()) {
        data->ResetWordCellData();
        // A letter caught mid-flight by a refresh would otherwise land off its cell next level.
        if (data->cellText) {
            tweens.Kill(&data->cellText->GetTransform());
            data->cellText->GetTransform().localPosition = engine::Vec3::Zero();
        }
        if (data->image) {
            tweens.Kill(data->image);
            data->image->color = returnedCellColor;
        }
    }
}

void GameObjectPool::AddCircleObjectToPool(engine::SceneObject& target, float duration, bool isAnim) {
    engine::SceneObject* targetCircleObject = &target;
    if (!isAnim) {
        AddCircleObject(target);
        return;
    }
    auto* bubble = targetCircleObject->Get<CircleWordObjectOnClick>();
    if (bubble) {
        bubble->ResetColors();
        bubble->selectedForTakeAWordHint = false;
    }
    auto* animator = targetCircleObject->Get<engine::Animator>();
    if (animator) animator->SetBool("Boom", true);
    if (auto earlier = pendingReturns_.find(targetCircleObject); earlier != pendingReturns_.end())
        earlier->second.Kill();
    // Owned by the bubble: it survives every load, so the return always happens.
    pendingReturns_[targetCircleObject] = engine::TweenManager::Of(GetRuntime())
                                              .DelayedCall(
                                                  targetCircleObject, duration,
                                                  [this, targetCircleObject, animator] {
                                                      pendingReturns_.erase(targetCircleObject);
                                                      if (animator) animator->SetBool("Boom", false);
                                                      AddCircleObject(*targetCircleObject);
                                                  },
                                                  true);
}

void GameObjectPool::AddCircleObject(engine::SceneObject& target) {
    engine::SceneObject* targetCircleObject = &target;
    if (auto pending = pendingReturns_.find(targetCircleObject); pending != pendingReturns_.end()) {
        pending->second.Kill();
        pendingReturns_.erase(pending);
        if (auto* animator = targetCircleObject->Get<engine::Animator>()) animator->SetBool("Boom", false);
    }
    auto& bubble = targetCircleObject->GetTransform();
    bubble.SetParent(&GetTransform(), false);
    auto& tweens = engine::TweenManager::Of(GetRuntime());
    tweens.Kill(&bubble);
    auto* data = targetCircleObject->Get<CircleWordObjectOnClick>();
    // The resting colours first, so the letters stay see-through until the next entry fades them in.
    if (data) data->ResetColors();
    if (auto* letters = targetCircleObject->Child(0)) {
        if (auto* text = letters->Get<engine::WorldText>()) {
            tweens.Kill(text);
            text->color.a = 0;
        }
        letters->GetTransform().localScale = engine::Vec3::One();
    }
    bubble.localScale = engine::Vec3::Zero();
    bubble.localPosition = engine::Vec3::Zero();
    if (data) data->middlePoint = nullptr;
    // Inactive, its body leaves the physics world: no parked bubble drifts or bumps the board.
    targetCircleObject->SetActive(false);
}

// Everything goes back in the reverse of the order in which the next level takes it (word objects,
// cells, rows, then bubbles), so each object taken is the pool's last child and leaves its list
// without a search. What a kind of object comes back as, and its place in its list, do not depend on
// the order of the kinds.
void GameObjectPool::RefreshPoolForNextLevel() {
    for (auto* bubble : usedCircleWordObjectsList) {
        AddCircleObjectToPool(*bubble, 0, false);
        unusedCircleWordObjectsList.push_back(bubble);
    }
    for (auto* row : usedRowObjectsList) {
        AddGridObjectToPool(*row);
        unusedRowObjectsList.push_back(row);
    }
    for (auto* cell : usedSquareWordObjectsList) {
        AddSquareObjectToPool(*cell);
        unusedSquareWordObjectsList.push_back(cell);
    }
    for (auto* word : usedWordContainerObjectsList) {
        AddGridObjectToPool(*word);
        unusedWordContainerObjectsList.push_back(word);
    }
    usedSquareWordObjectsList.clear();
    usedCircleWordObjectsList.clear();
    usedWordContainerObjectsList.clear();
    usedRowObjectsList.clear();
}

nlohmann::ordered_json GameObjectPool::Describe() const {
    return {{"unusedSquareWordObjectsList", unusedSquareWordObjectsList.size()},
            {"usedSquareWordObjectsList", usedSquareWordObjectsList.size()},
            {"unusedCircleWordobjectsList", unusedCircleWordObjectsList.size()},
            {"usedCircleWordobjectsList", usedCircleWordObjectsList.size()},
            {"unusedWordContainerObjectsList", unusedWordContainerObjectsList.size()},
            {"usedWordContainerObjectsList", usedWordContainerObjectsList.size()},
            {"unusedRowObjectsList", unusedRowObjectsList.size()},
            {"usedRowObjectsList", usedRowObjectsList.size()}};
}
