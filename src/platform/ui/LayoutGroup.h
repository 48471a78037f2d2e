#pragma once
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

class RectTransform;

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    bool operator==(const RectOffset&) const = default;
};

// Places the active children that have a RectTransform one after another
// along an axis, in child order, as one block aligned inside the padded rect.
// A child takes the room of its RectTransform size, whatever its scale: a word
// keeps its place while its cells pop in from scale 0.
//
// Rebuilds happen once per frame, late: every group hooks runtime.tweenPhase
// (when first switched on, for as long as it lives) after the tween manager, so a layout sees this frame's
// tweened sizes and is right before drawing. Only the outermost group of a nested tree runs the pass,
// bottom-up, so a grid of rows of words of cells settles in one frame. A group rebuilds only when its inputs
// changed (children, their sizes and pivots, its own size and settings): a child moved by a tween stays where
// the tween puts it until then. LayoutRebuilder::ForceRebuildImmediate does
// it now, for code that needs the positions in the same frame.
class LayoutGroup : public Component {
public:
    float spacing = 0;
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::MiddleCenter;
    // Along the axis: children share the inner length (minus spacing) equally;
    // across it: children take the inner breadth. Ignored while fitToContent.
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool reverseArrangement = false;
    // The group's own size becomes the children's total (plus spacing) along
    // the axis and the largest child across it, plus padding.
    bool fitToContent = false;

    virtual bool IsVertical() const = 0;

    // Tells the scene objects that a layout pass has work below them (SceneObject::ArrangedBelow).
    static constexpr bool kArrangesChildren = true;

    void SetLayoutHorizontal();
    void SetLayoutVertical();
    // Fits the own size (when asked) and places the children on both axes.
    void Rebuild();
    // Makes the next layout pass rebuild this group.
    void SetDirty() { hasKey_ = false; }
    bool IsDirty() const;

    // Whether a rebuild sets the children's sizes (and not only their places).
    bool SizesChildren() const { return !fitToContent && (childControlWidth || childControlHeight); }

    // The children that take part, in placing order.
    std::vector<RectTransform*> LayoutChildren() const;
    // Children's total along the axis (with spacing), largest across, plus padding.
    Vec2 ContentSize() const;

    void OnEnable() override;
    void OnDestroy() override;

    // The component as a layout group, or null; told by its class tag rather than a dynamic_cast.
    static LayoutGroup* Of(Component* c);

private:
    // The two arrangements are the only kinds of group (Of relies on it).
    friend class HorizontalLayoutGroup;
    friend class VerticalLayoutGroup;
    LayoutGroup() = default;

    friend class LayoutRebuilder;
    struct ChildKey {
        const RectTransform* rect;
        Vec2 size, pivot;
        bool operator==(const ChildKey&) const = default;
    };
    struct Key {
        std::vector<ChildKey> children;
        Vec2 size, pivot;
        float spacing;
        RectOffset padding;
        TextAnchor alignment;
        bool controlWidth, controlHeight, reverse, fit;
        bool operator==(const Key&) const = default;
    };
    // Walks the children that take part, in placing order, without making a list.
    template <class Fn>
    void ForLayoutChildren(Fn&& fn) const;
    void Remember();
    // LayoutChildren into a list the group keeps, so a rebuild does not allocate.
    const std::vector<RectTransform*>& ChildrenNow() const;
    mutable std::vector<RectTransform*> children_;
    Vec2 ContentSizeOf(const std::vector<RectTransform*>& children) const;
    void PlaceAlong(int axis, const RectTransform* own, const std::vector<RectTransform*>& children);
    bool IsOutermost() const;
    void LatePass();

    Key key_{};
    bool hasKey_ = false;
    bool hooked_ = false;  // on runtime.tweenPhase, from its first switch on until it goes
    // The outermost group's lists of the groups below it (LayoutRebuilder::CollectGroups).
    std::vector<LayoutGroup*> innerFirst_, outerFirst_;
    std::uint64_t treeVersion_ = 0;
    bool hasTree_ = false;
};

}  // namespace engine
