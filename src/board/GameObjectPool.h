#pragma once
// The board's letter cells and bubbles, made once and reused for every level. The pool and everything
// it ever made survive scene loads, so a scene that goes while objects are handed out leaves nothing
// dangling; the next scene's load takes them all back. An object under the pool is always inactive.
// The grid's word objects and rows are kept the same way: a level is built from reused objects only.
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/core/Runtime.h"
#include "platform/tween/Tween.h"

class GameObjectPool : public engine::Component {
public:
    static inline GameObjectPool* instance = nullptr;

    // Set by the scene builder.
    engine::Prefab squareWordObject;  // one letter cell
    engine::Prefab circleWordObject;  // one bubble

    std::vector<engine::SceneObject*> unusedSquareWordObjectsList;
    std::vector<engine::SceneObject*> usedSquareWordObjectsList;
    std::vector<engine::SceneObject*> unusedCircleWordObjectsList;
    std::vector<engine::SceneObject*> usedCircleWordObjectsList;
    std::vector<engine::SceneObject*> unusedWordContainerObjectsList;
    std::vector<engine::SceneObject*> usedWordContainerObjectsList;
    std::vector<engine::SceneObject*> unusedRowObjectsList;
    std::vector<engine::SceneObject*> usedRowObjectsList;
    // A returned cell's face: see-through white (the channels hold 255, as the colour was authored).
    engine::Color returnedCellColor{255, 255, 255, 0};

    // `active` false: handed out still switched off, as for the bubbles below.
    engine::SceneObject& GetSquareWordObject(bool active = true);
    // `active` false: handed out still switched off, for a caller that shows it later itself (the
    // bubbles wait for their entry), so it is not woken only to be put to sleep again.
    engine::SceneObject& GetCircleWordObject(bool active = true);
    // A word object (with a WordContainerData, as a new one: no text, no cells, nothing solved) and a
    // grid row, made from the grid builder's template when none waits (empty: a plain object).
    engine::SceneObject& GetWordContainerObject(const engine::Prefab& wordContainerObject,
                                                bool active = true);
    engine::SceneObject& GetRowObject(const engine::Prefab& rowObject);
    void AddSquareObjectToPool(engine::SceneObject& targetSquareObject);
    void AddCircleObjectToPool(engine::SceneObject& target, float duration, bool isAnim);
    void AddCircleObject(engine::SceneObject& targetCircleObject);
    void RefreshPoolForNextLevel();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
    nlohmann::ordered_json Describe() const override;

private:
    // Objects still handed out when their scene went (a load without a refresh) were rescued to the
    // top level; they come back under the pool, inactive and ready for the next level, so no bubble
    // drifts toward a panel that is gone and the pool does not grow with each such load.
    void TakeBackOrphans();
    enum class Kind { Cell, Bubble, Word, Row };
    engine::SceneObject& MakePlain(Kind kind);
    engine::SceneObject& Take(std::vector<engine::SceneObject*>& unused,
                              std::vector<engine::SceneObject*>& used, const engine::Prefab& prefab,
                              Kind kind, bool active);
    // A word object or a row going back: parked under the pool, inactive, as its template made it.
    void AddGridObjectToPool(engine::SceneObject& target);
    // Popping bubbles whose return is still to come; a refresh before then cancels it, so a late
    // return cannot pull the bubble off the next level's board.
    std::unordered_map<engine::SceneObject*, engine::Tween> pendingReturns_;
};
