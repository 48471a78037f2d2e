#pragma once
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/core/Math.h"
#include "platform/physics/Collider2D.h"

class b2World;
class b2Body;
class b2Fixture;

namespace engine {

class Runtime;
class SceneObject;
class Rigidbody2D;
class Collider2D;

// The Box2D world of one runtime. One world unit is one Box2D metre. It steps
// by the runtime's fixed step (after FixedUpdate), copies the moved bodies back
// to their transforms and then hands the contacts that began during the step
// to the components of both objects. Nothing of the game runs inside Box2D.
//
// Bodies belong to scene objects: an enabled Rigidbody2D gives its object a
// body of its type; colliders without one sit on a static body. The world lives
// as long as its runtime (it goes after every scene object is gone).
class PhysicsWorld {
public:
    static constexpr int kVelocityIterations = 8;
    static constexpr int kPositionIterations = 3;

    // The world of this runtime, created and hooked to its physics step on first use.
    static PhysicsWorld& Of(Runtime& runtime);
    // The world if one exists (queries need not create one).
    static PhysicsWorld* Find(const Runtime& runtime);

    explicit PhysicsWorld(Runtime& runtime);
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // Bubbles float: no gravity unless a scene asks for it.
    void SetGravity(Vec2 gravity);
    Vec2 GetGravity() const;

    // One fixed step: push moved transforms and changed colliders to Box2D,
    // step, copy bodies back, deliver the contacts that began.
    void Step(float dt);
    // Pushes transforms moved (or rescaled) by game code and tweens to the bodies now.
    void SyncTransforms();

    // The collider under a world point (z is ignored). When several overlap, the
    // one enabled last wins: later objects are drawn over earlier ones.
    SceneObject* OverlapPoint(Vec2 point);

    std::size_t BodyCount() const { return entries_.size(); }
    b2Body* BodyOf(const SceneObject& object) const;
    Runtime& GetRuntime() const { return runtime_; }

    // Called by the components.
    void Attach(Rigidbody2D& rigidbody);
    void Detach(Rigidbody2D& rigidbody);
    void Attach(Collider2D& collider);
    void Detach(Collider2D& collider);

private:
    class ContactRecorder;
    struct Shape {
        Collider2D* collider;
        b2Fixture* fixture = nullptr;  // none while the scaled collider is too small to touch
        ShapeKey key;                  // what the fixture was built from
        std::uint64_t order;
    };
    struct Entry {
        SceneObject* object;
        b2Body* body;
        Rigidbody2D* rigidbody = nullptr;
        std::vector<Shape> shapes;
        Vec3 syncedPosition;
        float syncedRotation = 0;
        float appliedMass = -1;
        bool massDirty = true;
    };

    Entry* EntryOf(const SceneObject* object) const;
    Entry& EnsureEntry(SceneObject& object);
    void RemoveIfEmpty(Entry& entry);
    void RemoveEntry(SceneObject* object);
    void ApplyRigidbody(Entry& entry);
    bool FitShape(Entry& entry, Shape& shape);
    void PushTransform(Entry& entry);
    void PullTransforms();
    void DeliverContacts();
    void OnObjectDestroyed(SceneObject* object);

    Runtime& runtime_;
    std::unique_ptr<b2World> world_;
    std::unique_ptr<ContactRecorder> recorder_;
    std::vector<std::unique_ptr<Entry>> entries_;  // creation order keeps the steps reproducible
    std::unordered_map<const SceneObject*, Entry*> byObject_;
    std::vector<std::pair<SceneObject*, SceneObject*>> contacts_;   // began during the step
    std::vector<std::pair<SceneObject*, SceneObject*>> delivered_;  // being handed to the objects
    std::vector<std::pair<SceneObject*, SceneObject*>>* delivering_ = nullptr;
    std::uint64_t nextOrder_ = 1;
    bool stepping_ = false;
};

}  // namespace engine
