#include "platform/core/Transform.h"

#include <algorithm>
#include <cassert>
#include <iterator>
#include <numbers>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"

namespace engine {

namespace {
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;

Vec3 Rotate(Vec3 v, float degrees) {
    if (degrees == 0) return v;
    float c = std::cos(degrees * kDegToRad), s = std::sin(degrees * kDegToRad);
    return {v.x * c - v.y * s, v.x * s + v.y * c, v.z};
}

}  // namespace

// Scale, then rotation, then offset: (1,0,0) with scale 2, rotation 90 and position (5,0,0) gives
// (5,2,0) in the parent's space.
Vec3 Transform::TransformPoint(Vec3 p) const {
    Vec3 scaled{p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
    Vec3 local = Rotate(scaled, localRotation) + localPosition;
    return parent_ ? parent_->TransformPoint(local) : local;
}

// Undoes the steps of TransformPoint in reverse, outermost parent first. An axis with scale 0 has
// no inverse and yields 0.
Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    Vec3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
    Vec3 v = Rotate(inParent - localPosition, -localRotation);
    auto div = [](float a, float b) { return b == 0 ? 0 : a / b; };
    return {div(v.x, localScale.x), div(v.y, localScale.y), div(v.z, localScale.z)};
}

Vec3 Transform::GetPosition() const {
    return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vec3 world) {
    localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

// Angles add up without wrapping: 350 under a parent at 20 gives 370.
float Transform::GetRotation() const {
    return localRotation + (parent_ ? parent_->GetRotation() : 0.0f);
}

void Transform::SetRotation(float worldDegrees) {
    localRotation = worldDegrees - (parent_ ? parent_->GetRotation() : 0.0f);
}

Vec3 Transform::LossyScale() const {
    Vec3 s = localScale;
    if (parent_) {
        Vec3 p = parent_->LossyScale();
        s = {s.x * p.x, s.y * p.y, s.z * p.z};
    }
    return s;
}

// A transform counts as its own child here, which lets SetParent also refuse itself as parent.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == ancestor) return true;
    return false;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    assert(!(parent && parent->IsChildOf(this)) && "a transform cannot become a child of its own descendant");
    if (parent && parent->IsChildOf(this)) return;

    // Only a move that keeps the world pose needs it.
    Vec3 worldPos, worldScale;
    float worldRot = 0;
    if (worldPositionStays) {
        worldPos = GetPosition();
        worldRot = GetRotation();
        worldScale = LossyScale();
    }
    bool wasActive = owner_.ActiveInHierarchy();

    // Take the object out of whatever owns it now: a parent's list of children or a scene's roots. The
    // search starts at the end: what is taken out of a pool of many was nearly always the last put in.
    if (parent_ && parent) {
        // From one parent to another, the common move: only the two lists of children change.
        auto& siblings = parent_->children_;
        auto at = std::find(siblings.rbegin(), siblings.rend(), this);
        assert(at != siblings.rend());
        if (at != siblings.rend()) siblings.erase(std::next(at).base());
        parent_ = parent;
        parent->ReserveForChildren();
        parent->children_.push_back(this);
    } else {
        MoveToOrFromTheTop(parent);
    }

    if (worldPositionStays) {
        SetPosition(worldPos);
        SetRotation(worldRot);
        Vec3 ps = parent ? parent->LossyScale() : Vec3::One();
        auto div = [](float a, float b) { return b == 0 ? a : a / b; };
        localScale = {div(worldScale.x, ps.x), div(worldScale.y, ps.y), div(worldScale.z, ps.z)};
    }
    if (owner_.arrangedBelow_ && parent) parent->owner_.MarkArrangedBelow();
    owner_.runtime_.OnActiveChanged(owner_, wasActive);
}

// A move where one end is a scene's roots, which own their objects themselves.
void Transform::MoveToOrFromTheTop(Transform* parent) {
    std::unique_ptr<SceneObject> self;  // while it is nobody's child
    Scene* was = owner_.GetScene();
    if (parent_) {
        auto& siblings = parent_->children_;
        auto at = std::find(siblings.rbegin(), siblings.rend(), this);
        assert(at != siblings.rend());
        if (at != siblings.rend()) siblings.erase(std::next(at).base());
    } else {
        auto& roots = owner_.rootScene_->roots_;
        auto at = std::find_if(roots.rbegin(), roots.rend(), [&](auto& p) { return p.get() == &owner_; });
        assert(at != roots.rend());
        self = std::move(*at);
        roots.erase(std::next(at).base());
    }

    parent_ = parent;
    if (parent) {
        parent->ReserveForChildren();
        parent->children_.push_back(this);
        (void)self.release();  // the new parent's list owns it
    } else {
        // A survivor that becomes a root goes back to the persistent root; any other stays in the
        // scene it was in.
        Scene* target = owner_.survivesLoads_ ? &owner_.runtime_.PersistentScene() : was;
        if (!self) self.reset(&owner_);  // it was its old parent's
        target->roots_.push_back(std::move(self));
        owner_.rootScene_ = target;
    }
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : std::vector<Transform*>{};
    if (parent_) {
        auto it = std::find(list.begin(), list.end(), this);
        return static_cast<int>(it - list.begin());
    }
    const auto& roots = owner_.rootScene_->roots_;
    for (std::size_t i = 0; i < roots.size(); ++i)
        if (roots[i].get() == &owner_) return static_cast<int>(i);
    return 0;
}

namespace {
// `to` is the index after the move: taking a, b, c, d from 0 to 2 gives b, c, a, d.
template <class V>
void MoveTo(V& v, std::size_t from, std::size_t to) {
    if (from == to) return;
    auto item = std::move(v[from]);
    v.erase(v.begin() + static_cast<long>(from));
    v.insert(v.begin() + static_cast<long>(to), std::move(item));
}

}  // namespace

void Transform::SetSiblingIndex(int index) {
    owner_.runtime_.StructureChanged();
    int from = GetSiblingIndex();
    if (parent_) {
        int n = static_cast<int>(parent_->children_.size());
        int to = std::clamp(index, 0, n - 1);
        MoveTo(parent_->children_, static_cast<std::size_t>(from), static_cast<std::size_t>(to));
    } else {
        auto& roots = owner_.rootScene_->roots_;
        int n = static_cast<int>(roots.size());
        int to = std::clamp(index, 0, n - 1);
        MoveTo(roots, static_cast<std::size_t>(from), static_cast<std::size_t>(to));
    }
}

void Transform::SetAsLastSibling() {
    // Relies on the clamp in SetSiblingIndex to bring the oversized index down to the last place.
    SetSiblingIndex(1 << 30);
}

}  // namespace engine

namespace engine {
// A parent seldom stays with one child (a word of letters, a row of words): room for a few at once
// rather than growing one by one.
void Transform::ReserveForChildren() {
    if (children_.capacity() != 0) return;
    children_.reserve(4);
}

}  // namespace engine
