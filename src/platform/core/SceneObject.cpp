/*
 * Keeps an object's place in the tree, its cached activity and its components consistent.
 * Switching an object or adding a component first updates the state here, then hands over to the
 * runtime, which deals with the hooks. Lookups climb parent links or descend through the
 * transform's child list, which also owns the children.
 */
#include "platform/core/SceneObject.h"

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"

namespace engine {

SceneObject::SceneObject(Runtime& runtime, Scene* scene, std::string name)
    : runtime_(runtime), rootScene_(scene), name_(std::move(name)), transform_(*this) {}

SceneObject::~SceneObject() {
    // Children go first so that nothing points at a freed parent on the way out, and none of them is
    // listed as a child any more while it goes.
    std::vector<Transform*> children = std::move(transform_.children_);
    transform_.children_.clear();
    for (Transform* child : children) delete &child->Owner();
    components_.clear();
    runtime_.StructureChanged();
}

void SceneObject::RefreshActiveInHierarchy(std::vector<SceneObject*>& changed) {
    const bool now = ActiveByParent();
    // Children depend on this object only through this value, so an unchanged one ends the
    // descent. Under a parent going off, a child already off itself stays false and is not listed.
    if (now == activeInHierarchy_) return;
    activeInHierarchy_ = now;
    changed.push_back(this);
    for (Transform* child : transform_.Children()) child->Owner().RefreshActiveInHierarchy(changed);
}

Scene* SceneObject::GetScene() const {
    // Only the root's rootScene_ counts; one further down may be stale after a move.
    const SceneObject* root = this;
    while (const Transform* parent = root->transform_.Parent()) root = &parent->Owner();
    return root->rootScene_;
}

void SceneObject::MarkArrangedBelow() {
    // Stops at the first marked object, relying on everything above it being marked already.
    for (SceneObject* o = this; o && !o->arrangedBelow_;) {
        o->arrangedBelow_ = true;
        const Transform* parent = o->transform_.Parent();
        o = parent ? &parent->Owner() : nullptr;
    }
}

void SceneObject::SetActive(bool active) {
    if (active == activeSelf_) return;
    // Read before the switch flips, as the runtime needs the old activity to compare with.
    bool was = ActiveInHierarchy();
    activeSelf_ = active;
    runtime_.OnActiveChanged(*this, was);
}

void SceneObject::Attach(std::unique_ptr<Component> c, unsigned hooks, const void* typeTag) {
    c->owner_ = this;
    c->hooks_ = hooks;
    c->typeTag_ = typeTag;
    switchesQuietly_ = false;
    if (hooks & detail::kArranges) MarkArrangedBelow();
    Component& ref = *c;
    // Most objects get a few components: room for them at once rather than growing one by one.
    if (components_.capacity() == 0) components_.reserve(4);
    components_.push_back(std::move(c));
    runtime_.StructureChanged();
    // Comes last because hooks may run in here and need the owner, tag and list entry in place.
    runtime_.OnComponentAdded(ref);
}

std::string SceneObject::Path() const {
    std::string p = name_;
    for (const Transform* t = transform_.Parent(); t; t = t->Parent()) p = t->Owner().name_ + "/" + p;
    return p;
}

SceneObject* SceneObject::Child(std::size_t index) const {
    return index < transform_.ChildCount() ? &transform_.GetChild(index)->Owner() : nullptr;
}

SceneObject* SceneObject::Find(std::string_view path) const {
    // Ends the recursion: "A/B" looks for "B" in A, then for an empty path in B, which returns B
    // itself.
    if (path.empty()) return const_cast<SceneObject*>(this);
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    for (auto* c : transform_.Children()) {
        if (c->Owner().name_ == head) {
            if (auto* found = c->Owner().Find(rest)) return found;
        }
    }
    return nullptr;
}

}  // namespace engine
