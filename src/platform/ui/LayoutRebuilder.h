#pragma once

#include <vector>

namespace engine {

class LayoutGroup;
class RectTransform;
class SceneObject;

class LayoutRebuilder {
public:
    // Rebuilds every enabled layout group in the subtree now, innermost first,
    // then re-places any group whose size its parent group just set.
    static void ForceRebuildImmediate(RectTransform& root);
    // The per-frame pass: the same, for the groups whose inputs changed.
    static void RebuildDirty(SceneObject& root);
    // The groups of the subtree in the two orders of a pass (innermost first, outermost first),
    // whatever their state; kept by the outermost group while the tree keeps its shape.
    static void CollectGroups(SceneObject& root, std::vector<LayoutGroup*>& innerFirst,
                              std::vector<LayoutGroup*>& outerFirst);
    // The per-frame pass over groups listed by CollectGroups.
    static void RebuildDirty(const std::vector<LayoutGroup*>& innerFirst,
                             const std::vector<LayoutGroup*>& outerFirst);

private:
    static void SizesAndPlaces(SceneObject& o, bool force);
    static void PlacesAgain(SceneObject& o);
    static void SizeAndPlace(LayoutGroup& g, bool force);
    static void PlaceAgain(LayoutGroup& g);
    static void Collect(SceneObject& o, std::vector<LayoutGroup*>& innerFirst,
                        std::vector<LayoutGroup*>& outerFirst);
};

}  // namespace engine
