#pragma once
#include <cstddef>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class SceneObject;
class Scene;

// Position, rotation about z (degrees) and scale of a scene object, relative to
// its parent. The hierarchy itself (parent, ordered children) lives here too;
// ownership of the children follows it (see SceneObject).
class Transform {
public:
    explicit Transform(SceneObject& owner) : owner_(owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    SceneObject& Owner() const { return owner_; }

    Vec3 localPosition;
    float localRotation = 0;  // degrees about z
    Vec3 localScale = Vec3::One();

    Vec3 GetPosition() const;
    void SetPosition(Vec3 world);
    float GetRotation() const;
    void SetRotation(float worldDegrees);
    Vec3 LossyScale() const;

    Vec3 TransformPoint(Vec3 local) const;
    Vec3 InverseTransformPoint(Vec3 world) const;

    Transform* Parent() const { return parent_; }
    // Moves this object under a new parent (nullptr: a root of its scene). With
    // worldPositionStays the world position, rotation and scale are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);

    std::size_t ChildCount() const { return children_.size(); }
    Transform* GetChild(std::size_t index) const { return children_.at(index); }
    const std::vector<Transform*>& Children() const { return children_; }
    // Room for this many children at once, for an object about to take a known number of them.
    void ReserveChildren(std::size_t count) { children_.reserve(count); }

    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    bool IsChildOf(const Transform* ancestor) const;

private:
    friend class SceneObject;
    friend class Scene;
    friend class Runtime;
    void ReserveForChildren();
    void MoveToOrFromTheTop(Transform* parent);
    SceneObject& owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
};

}  // namespace engine
