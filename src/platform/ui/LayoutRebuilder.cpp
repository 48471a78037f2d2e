#include "platform/ui/LayoutRebuilder.h"

#include "platform/core/Component.h"
#include "platform/core/Transform.h"
#include "platform/ui/LayoutGroup.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
bool Live(const LayoutGroup& g) {
    return g.Enabled() && !g.IsDestroyed();
}

template <class Fn>
void ForEachGroupOn(SceneObject& o, Fn&& fn) {
    for (const auto& c : o.Components())
        if (auto* g = LayoutGroup::Of(c.get()); g && Live(*g)) fn(*g);
}

bool TakesPart(const SceneObject& o) {
    return o.ActiveSelf() && !o.IsDestroyed();
}
}  // namespace

void LayoutRebuilder::SizeAndPlace(LayoutGroup& g, bool force) {
    if (force || g.IsDirty()) {
        g.Rebuild();
        g.Remember();
    }
}

void LayoutRebuilder::PlaceAgain(LayoutGroup& g) {
    if (g.IsDirty()) {
        g.SetLayoutHorizontal();
        g.SetLayoutVertical();
        g.Remember();
    }
}

// Innermost first: a group's size (fitted to its content) is known before
// its parent group places it.
void LayoutRebuilder::SizesAndPlaces(SceneObject& o, bool force) {
    for (Transform* child : o.GetTransform().Children())
        if (TakesPart(child->Owner()) && child->Owner().ArrangedBelow())
            SizesAndPlaces(child->Owner(), force);
    ForEachGroupOn(o, [force](LayoutGroup& g) { SizeAndPlace(g, force); });
}

// Outermost first: a group whose size its parent group set places its
// children again.
void LayoutRebuilder::PlacesAgain(SceneObject& o) {
    ForEachGroupOn(o, [](LayoutGroup& g) { PlaceAgain(g); });
    for (Transform* child : o.GetTransform().Children())
        if (TakesPart(child->Owner()) && child->Owner().ArrangedBelow()) PlacesAgain(child->Owner());
}

// One walk lists the groups in both orders; the two passes then go over the lists alone.
void LayoutRebuilder::ForceRebuildImmediate(RectTransform& root) {
    thread_local std::vector<LayoutGroup*> keptInner, keptOuter;
    thread_local bool inUse = false;
    std::vector<LayoutGroup*> ownInner, ownOuter;  // only should a rebuild ever start another
    const bool nested = inUse;
    auto& innerFirst = nested ? ownInner : keptInner;
    auto& outerFirst = nested ? ownOuter : keptOuter;
    inUse = true;
    CollectGroups(root.Owner(), innerFirst, outerFirst);
    bool sizesChildren = false;
    for (LayoutGroup* g : innerFirst)
        if (Live(*g)) {
            SizeAndPlace(*g, true);
            sizesChildren = sizesChildren || g->SizesChildren();
        }
    // Only a group that sets its children's sizes can change a group below it after that one was
    // built; without one the second pass would find nothing to do.
    if (sizesChildren)
        for (LayoutGroup* g : outerFirst)
            if (Live(*g)) PlaceAgain(*g);
    if (!nested) inUse = false;
}

void LayoutRebuilder::RebuildDirty(SceneObject& root) {
    SizesAndPlaces(root, false);
    PlacesAgain(root);
}

// The same objects as the two walks above visit, in their orders: innermost first lists an
// object's groups after its children's, outermost first before them.
void LayoutRebuilder::Collect(SceneObject& o, std::vector<LayoutGroup*>& innerFirst,
                              std::vector<LayoutGroup*>& outerFirst) {
    const std::size_t at = outerFirst.size();
    for (const auto& c : o.Components())
        if (auto* g = LayoutGroup::Of(c.get())) outerFirst.push_back(g);
    const std::size_t own = outerFirst.size() - at;
    // A branch where no group ever was has nothing to list (the cells of a word, say).
    for (Transform* child : o.GetTransform().Children())
        if (TakesPart(child->Owner()) && child->Owner().ArrangedBelow())
            Collect(child->Owner(), innerFirst, outerFirst);
    innerFirst.insert(innerFirst.end(), outerFirst.begin() + static_cast<std::ptrdiff_t>(at),
                      outerFirst.begin() + static_cast<std::ptrdiff_t>(at + own));
}

void LayoutRebuilder::CollectGroups(SceneObject& root, std::vector<LayoutGroup*>& innerFirst,
                                    std::vector<LayoutGroup*>& outerFirst) {
    innerFirst.clear();
    outerFirst.clear();
    Collect(root, innerFirst, outerFirst);
}

void LayoutRebuilder::RebuildDirty(const std::vector<LayoutGroup*>& innerFirst,
                                   const std::vector<LayoutGroup*>& outerFirst) {
    for (LayoutGroup* g : innerFirst)
        if (Live(*g)) SizeAndPlace(*g, false);
    for (LayoutGroup* g : outerFirst)
        if (Live(*g)) PlaceAgain(*g);
}

}  // namespace engine
