#include "board/GameObjectPool.h"

#include "board/WordCellData.h"
#include "platform/core/SingleInstance.h"

void GameObjectPool::Awake() {
    engine::ClaimSingleInstance(instance, *this, engine::Duplicate::DestroyObject);
}

void GameObjectPool::OnDestroy() { engine::ReleaseSingleInstance(instance, *this); }

engine::SceneObject& GameObjectPool::GetSquareWordObject() {
    engine::SceneObject* cell = nullptr;
    if (!unusedSquareWordObjectsList.empty()) {
        cell = unusedSquareWordObjectsList.back();
        unusedSquareWordObjectsList.pop_back();
    } else {
        cell = squareWordObject ? &GetRuntime().Instantiate(squareWordObject, &GetTransform())
                                : &GetRuntime().CreateObject("WordCell", &GetTransform());
        if (!cell->Get<WordCellData>()) cell->Add<WordCellData>();
        // A cell sits inside a word of the game scene while in use; it must outlive that scene.
        GetRuntime().DontDestroyOnLoad(*cell);
    }
    usedSquareWordObjectsList.push_back(cell);
    return *cell;
}

void GameObjectPool::AddSquareObjectToPool(engine::SceneObject& targetSquareObject) {
    if (auto* data = targetSquareObject.Get<WordCellData>()) data->ResetWordCellData();
    targetSquareObject.GetTransform().SetParent(&GetTransform(), false);
    targetSquareObject.GetTransform().localScale = {0, 0, 0};
}

void GameObjectPool::RefreshPoolForNextLevel() {
    for (engine::SceneObject* cell : usedSquareWordObjectsList) {
        AddSquareObjectToPool(*cell);
        unusedSquareWordObjectsList.push_back(cell);
    }
    usedSquareWordObjectsList.clear();
}
