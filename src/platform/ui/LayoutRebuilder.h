#pragma once

namespace engine {

class RectTransform;
class SceneObject;

class LayoutRebuilder {
public:
    // Rebuilds every enabled layout group in the subtree now, innermost first,
    // then re-places any group whose size its parent group just set.
    static void ForceRebuildImmediate(RectTransform& root);
    // The per-frame pass: the same, for the groups whose inputs changed.
    static void RebuildDirty(SceneObject& root);

private:
    static void SizesAndPlaces(SceneObject& o, bool force);
    static void PlacesAgain(SceneObject& o);
};

}  // namespace engine
