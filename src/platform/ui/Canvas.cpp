/*
 * Gives root canvases their pixel-to-world scale and answers canvas lookups by walking up the
 * parent chain; an object outside any canvas gets null, or sorting order 0.
 */
#include "platform/ui/Canvas.h"

#include "platform/core/Scene.h"
#include "platform/core/Transform.h"

namespace engine {

namespace {
constexpr Vec3 kDesignScale{1 / Canvas::kPixelsPerUnit, 1 / Canvas::kPixelsPerUnit, 1};

bool HasCanvasAbove(const SceneObject& object) {
    for (const Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
        if (t->Owner().Get<Canvas>()) return true;
    return false;
}
}  // namespace

void Canvas::Awake() {
    Transform& t = GetTransform();
    if (!HasCanvasAbove(Owner()) && t.localScale == Vec3::One()) t.localScale = kDesignScale;
}

Canvas& Canvas::Create(Scene& scene, std::string name) {
    SceneObject& o = scene.Create(std::move(name));
    // Set before the component is added, so Awake finds a scale other than one and leaves it
    // alone.
    o.GetTransform().localScale = kDesignScale;
    return o.Add<Canvas>();
}

Canvas* Canvas::Of(const SceneObject& object) {
    return object.GetInParent<Canvas>();
}

Canvas* Canvas::RootOf(const SceneObject& object) {
    Canvas* top = nullptr;
    // Runs on to the root instead of stopping at the first hit, so the outermost canvas wins.
    for (const Transform* t = &object.GetTransform(); t; t = t->Parent())
        if (auto* c = t->Owner().Get<Canvas>()) top = c;
    return top;
}

int Canvas::SortingOrderOf(const SceneObject& object) {
    Canvas* c = Of(object);
    return c ? c->sortingOrder : 0;
}

}  // namespace engine
