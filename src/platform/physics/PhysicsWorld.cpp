/*
 * Keeps one Box2D body per scene object that has a rigidbody or a collider attached, and moves
 * state both ways between them. On a step, transforms, shapes and body settings go in, Box2D
 * advances, awake moving bodies are written back to their transforms, and after that the recorded
 * contact pairs are handed out. Each entry remembers the position and rotation last exchanged,
 * which is how a move by game code is told from a simulated one. Point queries run the same inward
 * sync first, so they see moves made since the last step.
 */
#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include <box2d/box2d.h>

#include "platform/core/Runtime.h"
#include "platform/core/SceneObject.h"
#include "platform/physics/Collider2D.h"
#include "platform/physics/Rigidbody2D.h"

namespace engine {

namespace {

constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
constexpr std::size_t kContactRoom = 128;

// Holds plain pointers and owns nothing: the constructor adds a world, the destructor takes it
// out, and the step hook made in Of keeps it alive.
std::unordered_map<const Runtime*, PhysicsWorld*>& Registry() {
    static std::unordered_map<const Runtime*, PhysicsWorld*> worlds;
    return worlds;
}

b2BodyType ToBox2D(BodyType type) {
    switch (type) {
        case BodyType::Dynamic:
            return b2_dynamicBody;
        case BodyType::Kinematic:
            return b2_kinematicBody;
        case BodyType::Static:
            return b2_staticBody;
    }
    // Reached only by a value outside the enum.
    return b2_staticBody;
}

// Reads back the pointer that FitShape stored in the fixture's user data.
SceneObject* ObjectOf(b2Fixture* fixture) {
    return reinterpret_cast<SceneObject*>(fixture->GetUserData().pointer);
}

}  // namespace

// Box2D calls this in the middle of a step, when nothing may change the world:
// it only writes the pair down.
class PhysicsWorld::ContactRecorder : public b2ContactListener {
public:
    explicit ContactRecorder(std::vector<std::pair<SceneObject*, SceneObject*>>& out) : out_(out) {}
    void BeginContact(b2Contact* contact) override {
        b2Fixture* a = contact->GetFixtureA();
        b2Fixture* b = contact->GetFixtureB();
        // Box2D reports the start of sensor overlaps here as well, so pairs with a trigger are
        // dropped by hand.
        if (a->IsSensor() || b->IsSensor()) return;
        SceneObject* oa = ObjectOf(a);
        SceneObject* ob = ObjectOf(b);
        if (!oa || !ob || oa == ob) return;
        for (const auto& [x, y] : out_)
            if ((x == oa && y == ob) || (x == ob && y == oa)) return;  // two fixtures, one contact
        out_.emplace_back(oa, ob);
    }

private:
    std::vector<std::pair<SceneObject*, SceneObject*>>& out_;
};

PhysicsWorld& PhysicsWorld::Of(Runtime& runtime) {
    if (PhysicsWorld* found = Find(runtime)) return *found;
    // The constructor enters the world in the registry, so the next call for this runtime ends at
    // Find.
    auto world = std::make_shared<PhysicsWorld>(runtime);
    PhysicsWorld* raw = world.get();
    // The step hook holds the world: the runtime drops its hooks only after every
    // scene object (and so every body's component) is gone.
    runtime.physicsStep.Add(raw, [world](double dt) { world->Step(static_cast<float>(dt)); });
    // A bare pointer is enough here, since the step hook's shared pointer is the owner.
    runtime.objectDestroyed.Add(raw, [raw](SceneObject* o) { raw->OnObjectDestroyed(o); });
    return *raw;
}

PhysicsWorld* PhysicsWorld::Find(const Runtime& runtime) {
    auto& reg = Registry();
    auto it = reg.find(&runtime);
    return it == reg.end() ? nullptr : it->second;
}

// The recorder is built before contacts_, which is declared after it, so its constructor may bind
// the reference but must not touch the list.
PhysicsWorld::PhysicsWorld(Runtime& runtime)
    : runtime_(runtime),
      world_(std::make_unique<b2World>(b2Vec2(0, 0))),
      recorder_(std::make_unique<ContactRecorder>(contacts_)) {
    world_->SetContactListener(recorder_.get());
    // Room for the contacts that begin in one step of a crowded board, so a step does not allocate.
    contacts_.reserve(kContactRoom);
    // DeliverContacts swaps the two lists, so both need the room.
    delivered_.reserve(kContactRoom);
    Registry()[&runtime] = this;
}

PhysicsWorld::~PhysicsWorld() {
    // Only runs as the runtime goes away: its hooks are being freed, so leave them be.
    auto& reg = Registry();
    // A world constructed directly for the same runtime would have replaced this one in the
    // registry; the check keeps its registration in place.
    if (auto it = reg.find(&runtime_); it != reg.end() && it->second == this) reg.erase(it);
    // Components that are still attached lose their pointer to this world before it goes.
    for (auto& e : entries_) {
        if (e->rigidbody) e->rigidbody->world_ = nullptr;
        for (auto& s : e->shapes) s.collider->world_ = nullptr;
    }
    // Members are destroyed in reverse order, the recorder before the Box2D world, so the world
    // lets go of it first.
    world_->SetContactListener(nullptr);
}

void PhysicsWorld::SetGravity(Vec2 gravity) {
    world_->SetGravity(b2Vec2(gravity.x, gravity.y));
    for (auto& e : entries_) e->body->SetAwake(true);  // resting bodies feel the change too
}

Vec2 PhysicsWorld::GetGravity() const {
    b2Vec2 g = world_->GetGravity();
    return {g.x, g.y};
}

PhysicsWorld::Entry* PhysicsWorld::EntryOf(const SceneObject* object) const {
    auto it = byObject_.find(object);
    return it == byObject_.end() ? nullptr : it->second;
}

b2Body* PhysicsWorld::BodyOf(const SceneObject& object) const {
    Entry* e = EntryOf(&object);
    return e ? e->body : nullptr;
}

PhysicsWorld::Entry& PhysicsWorld::EnsureEntry(SceneObject& object) {
    if (Entry* e = EntryOf(&object)) return *e;
    Transform& t = object.GetTransform();
    Vec3 p = t.GetPosition();
    float rot = t.GetRotation();
    b2BodyDef def;
    // Starts static, which is right for a lone collider; ApplyRigidbody changes the type when
    // there is a rigidbody.
    def.type = b2_staticBody;
    def.position.Set(p.x, p.y);
    def.angle = rot * kDegToRad;
    def.userData.pointer = reinterpret_cast<uintptr_t>(&object);
    auto entry = std::make_unique<Entry>(Entry{&object, world_->CreateBody(&def)});
    // The body was created at this very place, so the first PushTransform finds nothing to move.
    entry->syncedPosition = p;
    entry->syncedRotation = rot;
    Entry* raw = entry.get();
    // Entries are allocated one by one, so the pointers in byObject_ stay valid when the vector
    // grows or closes a gap.
    entries_.push_back(std::move(entry));
    byObject_[&object] = raw;
    return *raw;
}

void PhysicsWorld::RemoveEntry(SceneObject* object) {
    Entry* e = EntryOf(object);
    if (!e) return;
    // This frees the fixtures too, so the fixture pointers in the entry's shapes are dead from
    // here on; the entry itself goes below.
    world_->DestroyBody(e->body);  // its contacts go with it
    byObject_.erase(object);
    std::erase_if(entries_, [e](const auto& p) { return p.get() == e; });
}

void PhysicsWorld::RemoveIfEmpty(Entry& entry) {
    if (!entry.rigidbody && entry.shapes.empty()) RemoveEntry(entry.object);
}

void PhysicsWorld::Attach(Rigidbody2D& rigidbody) {
    SceneObject& o = rigidbody.Owner();
    if (o.IsDestroyed()) return;
    Entry& e = EnsureEntry(o);
    e.rigidbody = &rigidbody;
    rigidbody.world_ = this;
    // Must come before the velocities: Box2D ignores a velocity set on a static body, and a new
    // entry's body is static.
    ApplyRigidbody(e);
    e.body->SetLinearVelocity(b2Vec2(rigidbody.velocity_.x, rigidbody.velocity_.y));
    e.body->SetAngularVelocity(rigidbody.angularVelocity_ * kDegToRad);
}

void PhysicsWorld::Detach(Rigidbody2D& rigidbody) {
    Entry* e = EntryOf(&rigidbody.Owner());
    // If another rigidbody has taken over the entry, this one has nothing to give back.
    if (!e || e->rigidbody != &rigidbody) return;
    // Saved before the type changes, because turning a body static zeroes its velocities. Attach
    // hands them to the next body.
    b2Vec2 v = e->body->GetLinearVelocity();
    rigidbody.velocity_ = {v.x, v.y};
    rigidbody.angularVelocity_ = e->body->GetAngularVelocity() * kRadToDeg;
    e->rigidbody = nullptr;
    // Colliders that stay behind still need a body, so it is kept as a static one.
    if (!e->shapes.empty()) {
        e->body->SetType(b2_staticBody);
        e->massDirty = true;
    }
    RemoveIfEmpty(*e);
}

void PhysicsWorld::Attach(Collider2D& collider) {
    SceneObject& o = collider.Owner();
    if (o.IsDestroyed()) return;
    Entry& e = EnsureEntry(o);
    for (auto& s : e.shapes)
        if (s.collider == &collider) return;
    // Orders rise from 1 and are not reused, so a collider attached again after a detach counts as
    // the newest.
    e.shapes.push_back(Shape{&collider, nullptr, {}, nextOrder_++});
    collider.world_ = this;
    FitShape(e, e.shapes.back());
    e.massDirty = true;
}

void PhysicsWorld::Detach(Collider2D& collider) {
    Entry* e = EntryOf(&collider.Owner());
    if (!e) return;
    auto it = std::find_if(e->shapes.begin(), e->shapes.end(),
                           [&](const Shape& s) { return s.collider == &collider; });
    if (it == e->shapes.end()) return;
    if (it->fixture) e->body->DestroyFixture(it->fixture);
    e->shapes.erase(it);
    // Box2D recomputes the mass from the fixtures when one is destroyed, which drops a mass set by
    // the rigidbody; the flag has it applied again.
    e->massDirty = true;
    RemoveIfEmpty(*e);
}

void PhysicsWorld::ApplyRigidbody(Entry& e) {
    b2Body* b = e.body;
    const Rigidbody2D* rb = e.rigidbody;
    b2BodyType type = rb ? ToBox2D(rb->bodyType) : b2_staticBody;
    if (b->GetType() != type) {
        b->SetType(type);
        e.massDirty = true;
    }
    // A body without a rigidbody keeps its massDirty flag, so a rigidbody attached later still
    // gets its mass worked out.
    if (!rb) return;
    if (b->GetGravityScale() != rb->gravityScale) {
        b->SetGravityScale(rb->gravityScale);
        b->SetAwake(true);
    }
    if (b->GetLinearDamping() != rb->linearDamping) b->SetLinearDamping(rb->linearDamping);
    if (b->GetAngularDamping() != rb->angularDamping) b->SetAngularDamping(rb->angularDamping);
    if (b->IsFixedRotation() != rb->freezeRotation) b->SetFixedRotation(rb->freezeRotation);
    // appliedMass starts at -1, so a mass of zero or more counts as changed the first time.
    if (rb->mass != e.appliedMass) e.massDirty = true;
    if (e.massDirty && type == b2_dynamicBody) {
        // Starts again from the fixtures' density and area, so the factor below is not applied on
        // top of an earlier one.
        b->ResetMassData();
        if (rb->mass > 0) {
            b2MassData md;
            b->GetMassData(&md);
            // Rotational inertia scales with the mass. If the fixtures give mass 2 and inertia 0.5
            // and the rigidbody asks for 6, k is 3 and the inertia becomes 1.5. With no mass from
            // fixtures k stays 1, which avoids a division by zero.
            float k = md.mass > 0 ? rb->mass / md.mass : 1;
            md.I *= k;
            md.mass = rb->mass;
            b->SetMassData(&md);
        }
        e.appliedMass = rb->mass;
    }
    // Cleared for kinematic and static types too, since a later change of type sets it again.
    e.massDirty = false;
}

// Returns false only when the fixture stands and its key is unchanged. True can also mean that the
// collider now has no fixture.
bool PhysicsWorld::FitShape(Entry& e, Shape& s) {
    Vec3 lossy = s.collider->GetTransform().LossyScale();
    // A mirrored object has a negative scale but the same size.
    Vec2 scale{std::fabs(lossy.x), std::fabs(lossy.y)};
    const ShapeKey key = s.collider->Key(scale);
    // Without a fixture an equal key is not enough to stop: the collider is tried again on each
    // sync.
    if (s.fixture && key == s.key) return false;
    s.key = key;
    const Collider2D& c = *s.collider;
    if (s.fixture) {
        // Reshape in place: the fixture keeps its contacts, so a bubble growing
        // while it touches another does not begin the contact again.
        if (c.FitShape(*s.fixture->GetShape(), scale)) {
            s.fixture->SetSensor(c.isTrigger);
            s.fixture->SetDensity(c.density);
            s.fixture->SetFriction(c.friction);
            s.fixture->SetRestitution(c.bounciness);
            e.body->SetTransform(e.body->GetPosition(), e.body->GetAngle());  // refresh its bounds
        } else {
            e.body->DestroyFixture(s.fixture);
            s.fixture = nullptr;
        }
        // Changing the density does not update the body's mass by itself; ApplyRigidbody does that
        // when it sees the flag.
        e.massDirty = true;
        return true;
    }
    // Box2D copies the shape when it creates the fixture, so this one may be freed on return.
    std::unique_ptr<b2Shape> shape = c.NewShape();
    if (!c.FitShape(*shape, scale)) return true;
    b2FixtureDef def;
    def.shape = shape.get();
    def.density = c.density;
    def.friction = c.friction;
    def.restitution = c.bounciness;
    def.isSensor = c.isTrigger;
    def.userData.pointer = reinterpret_cast<uintptr_t>(e.object);
    s.fixture = e.body->CreateFixture(&def);
    e.massDirty = true;
    return true;
}

void PhysicsWorld::PushTransform(Entry& e) {
    Transform& t = e.object->GetTransform();
    Vec3 p = t.GetPosition();
    float rot = t.GetRotation();
    // Exact comparison works because the synced values were read from the transform itself, not
    // computed from the body.
    if (p == e.syncedPosition && rot == e.syncedRotation) return;
    e.body->SetTransform(b2Vec2(p.x, p.y), rot * kDegToRad);
    // Placing a body does not wake it, and a sleeping one would not react to its new surroundings.
    e.body->SetAwake(true);
    e.syncedPosition = p;
    e.syncedRotation = rot;
}

void PhysicsWorld::SyncTransforms() {
    for (auto& e : entries_) {
        if (e->object->IsDestroyed()) continue;
        PushTransform(*e);
        // Shapes come before ApplyRigidbody, which needs the new fixtures to work out the mass and
        // clears the flag they set.
        for (auto& s : e->shapes) FitShape(*e, s);
        ApplyRigidbody(*e);
    }
}

void PhysicsWorld::PullTransforms() {
    for (auto& e : entries_) {
        if (e->body->GetType() == b2_staticBody || !e->body->IsAwake()) continue;
        Transform& t = e->object->GetTransform();
        b2Vec2 p = e->body->GetPosition();
        Vec3 now = t.GetPosition();
        // Box2D knows no depth, so the object's own z is kept.
        t.SetPosition(Vec3(p.x, p.y, now.z));
        // With frozen rotation the angle belongs to the transform, and game code may still turn
        // the object.
        if (!e->body->IsFixedRotation()) t.SetRotation(e->body->GetAngle() * kRadToDeg);
        // Read back what the transform holds, so float round trips through a
        // parent do not look like a move by game code next step.
        e->syncedPosition = t.GetPosition();
        e->syncedRotation = t.GetRotation();
    }
}

void PhysicsWorld::Step(float dt) {
    // A call from inside a running step does nothing.
    if (stepping_) return;
    stepping_ = true;
    SyncTransforms();
    world_->Step(dt, kVelocityIterations, kPositionIterations);
    PullTransforms();
    // Lowered before delivery, so a collision handler may itself run a step.
    stepping_ = false;
    DeliverContacts();
}

void PhysicsWorld::DeliverContacts() {
    // Handlers may destroy objects or switch bodies off; OnObjectDestroyed
    // blanks the pairs of an object that is going away. The two lists trade
    // places, so a step's contacts are delivered without allocating.
    std::vector<std::pair<SceneObject*, SceneObject*>> nested;
    // When a handler runs a step, delivered_ is still being walked by the outer call, so the inner
    // call uses a list of its own.
    auto& pending = delivering_ ? nested : delivered_;
    pending.swap(contacts_);
    contacts_.clear();
    auto* outer = delivering_;
    delivering_ = &pending;
    // Walks by index and reads the pair afresh each time, because handlers can blank entries while
    // the loop runs.
    for (std::size_t i = 0; i < pending.size(); ++i) {
        auto alive = [](SceneObject* o) { return o && !o->IsDestroyed(); };
        if (!alive(pending[i].first) || !alive(pending[i].second)) continue;
        runtime_.DeliverCollision(*pending[i].first, *pending[i].second);
        // The first handler may have destroyed either object, so both are checked again before the
        // other side is told.
        if (!alive(pending[i].first) || !alive(pending[i].second)) continue;
        runtime_.DeliverCollision(*pending[i].second, *pending[i].first);
    }
    delivering_ = outer;
    pending.clear();
}

void PhysicsWorld::OnObjectDestroyed(SceneObject* object) {
    auto blank = [object](std::vector<std::pair<SceneObject*, SceneObject*>>& list) {
        // Pairs are blanked rather than erased, so the positions in a list being delivered do not
        // shift.
        for (auto& [a, b] : list)
            if (a == object || b == object) a = b = nullptr;
    };
    blank(contacts_);
    blank(delivered_);
    if (delivering_) blank(*delivering_);
    if (Entry* e = EntryOf(object)) {
        // The components must forget the world before their entry goes.
        if (e->rigidbody) e->rigidbody->world_ = nullptr;
        for (auto& s : e->shapes) s.collider->world_ = nullptr;
        RemoveEntry(object);
    }
}

SceneObject* PhysicsWorld::OverlapPoint(Vec2 point) {
    SyncTransforms();
    struct Query : b2QueryCallback {
        b2Vec2 p;
        std::vector<b2Fixture*> hits;
        bool ReportFixture(b2Fixture* f) override {
            // The box search compares bounds, which are larger than the shape, so the exact test
            // decides. Sensors pass it too, which makes triggers tappable.
            if (f->TestPoint(p)) hits.push_back(f);
            // True keeps the search going, so overlapping fixtures are all collected.
            return true;
        }
    } query;
    query.p = b2Vec2(point.x, point.y);
    b2AABB box;
    // A tiny box around the point: x = 1 searches from 0.999 to 1.001.
    box.lowerBound = query.p - b2Vec2(0.001f, 0.001f);
    box.upperBound = query.p + b2Vec2(0.001f, 0.001f);
    world_->QueryAABB(&query, box);
    SceneObject* best = nullptr;
    std::uint64_t bestOrder = 0;
    for (b2Fixture* f : query.hits) {
        Entry* e = EntryOf(ObjectOf(f));
        if (!e || e->object->IsDestroyed()) continue;
        // The highest order wins: with colliders 3 and 7 under the point, 7 is taken whichever is
        // found first. Starting from 0 lets order 1 win too.
        for (const auto& s : e->shapes)
            if (s.fixture == f && s.collider->takesTaps && s.order > bestOrder) {
                bestOrder = s.order;
                best = e->object;
            }
    }
    return best;
}

}  // namespace engine
