#pragma once
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"

// The board's reusable letter cells, kept for the whole run. One instance: a later copy destroys
// its whole object. Cells handed out go back with RefreshPoolForNextLevel before a scene changes.
class GameObjectPool : public engine::Component {
public:
    static inline GameObjectPool* instance = nullptr;

    std::vector<engine::SceneObject*> unusedSquareWordObjectsList;
    std::vector<engine::SceneObject*> usedSquareWordObjectsList;
    engine::Prefab squareWordObject;  // the cell template; empty: a plain cell

    void Awake() override;
    void OnDestroy() override;

    engine::SceneObject& GetSquareWordObject();
    void AddSquareObjectToPool(engine::SceneObject& targetSquareObject);
    void RefreshPoolForNextLevel();
};
