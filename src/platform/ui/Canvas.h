#pragma once
#include "platform/core/Component.h"

namespace engine {

// The root of a UI tree. There is one world space for everything: the canvas
// object's transform maps design pixels (portrait 1080 x 1920) onto world
// units, 100 px to a unit, so the world camera's 10.8 x 19.2 units centred on
// 0,0 show the whole design. UI and world objects (bubbles, flying letters)
// can then be compared and tweened between directly.
class Canvas final : public Component {
public:
    static constexpr float kDesignWidth = 1080;
    static constexpr float kDesignHeight = 1920;
    static constexpr float kPixelsPerUnit = 100;
    static constexpr float kWorldWidth = kDesignWidth / kPixelsPerUnit;
    static constexpr float kWorldHeight = kDesignHeight / kPixelsPerUnit;

    // Higher orders draw (and catch taps) above lower ones; a nested canvas
    // (a popup layer) uses its own order for everything below it.
    int sortingOrder = 0;

    // A root canvas whose scale the scene author left at 1 gets the design
    // scale (0.01, 0.01, 1). Nested canvases keep theirs: they are already in
    // design pixels through their parent.
    void Awake() override;

    // Creates a root canvas object with the design scale set at once, so world
    // positions are right while the rest of the scene is being built.
    static Canvas& Create(Scene& scene, std::string name = "Canvas");

    // The nearest canvas at or above the object, and the top one.
    static Canvas* Of(const SceneObject& object);
    static Canvas* RootOf(const SceneObject& object);
    // The sorting order that applies to the object (0 outside any canvas).
    static int SortingOrderOf(const SceneObject& object);

    static constexpr float DesignToWorld(float pixels) { return pixels / kPixelsPerUnit; }
    static constexpr float WorldToDesign(float units) { return units * kPixelsPerUnit; }

    nlohmann::ordered_json Describe() const override { return {{"sortingOrder", sortingOrder}}; }
};

}  // namespace engine
