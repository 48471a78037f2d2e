/*
 * Creates, finds, walks and frees the objects of a scene. Roots are held by unique_ptr in the
 * scene, while a child is owned through a raw pointer in its parent's transform. Creation bumps
 * the runtime's structure version, so walk lists built earlier are rebuilt.
 */
#include "platform/core/Scene.h"

#include "platform/core/Runtime.h"

namespace engine {

Scene::~Scene() {
    roots_.clear();
}

SceneObject& Scene::Create(std::string name, Transform* parent) {
    if (parent) {
        SceneObject& p = parent->Owner();
        auto obj = std::make_unique<SceneObject>(runtime_, p.GetScene(), std::move(name));
        parent->ReserveForChildren();
        parent->children_.push_back(&obj->GetTransform());
        SceneObject& ref = *obj.release();  // the parent's list owns it now
        ref.GetTransform().parent_ = parent;
        // A new object is switched on itself, so its activity in the hierarchy equals its
        // parent's.
        ref.activeInHierarchy_ = p.activeInHierarchy_;
        runtime_.StructureChanged();
        return ref;
    }
    auto obj = std::make_unique<SceneObject>(runtime_, this, std::move(name));
    SceneObject& ref = *obj;
    roots_.push_back(std::move(obj));
    runtime_.StructureChanged();
    return ref;
}

SceneObject* Scene::Find(std::string_view path) const {
    auto slash = path.find('/');
    std::string_view head = path.substr(0, slash);
    std::string_view rest = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Names may repeat: if the first "Canvas" has no "Panel", "Canvas/Panel" is still tried in the
    // next one.
    for (const auto& r : roots_)
        if (r->Name() == head)
            if (auto* found = r->Find(rest)) return found;
    return nullptr;
}

namespace {
void Walk(SceneObject& o, const std::function<void(SceneObject&)>& fn, bool includeInactive) {
    if (!includeInactive && !o.ActiveSelf()) return;
    fn(o);
    auto children = o.GetTransform().Children();
    for (auto* c : children) Walk(c->Owner(), fn, includeInactive);
}
}  // namespace

void Scene::ForEach(const std::function<void(SceneObject&)>& fn, bool includeInactive) const {
    // Roots that fn creates go into roots_, not this copy, so they are not visited.
    std::vector<SceneObject*> roots;
    for (const auto& r : roots_) roots.push_back(r.get());
    for (auto* r : roots) Walk(*r, fn, includeInactive);
}

}  // namespace engine
