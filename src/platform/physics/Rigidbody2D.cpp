/*
 * Gives game code a rigidbody whose motion can be read and set with or without a Box2D body. While
 * attached, the body holds the live velocities; otherwise the stored fields do, and PhysicsWorld
 * copies them over on attach and back on detach. Angles are in degrees here and in radians in
 * Box2D.
 */
#include "platform/physics/Rigidbody2D.h"

#include <numbers>

#include <box2d/box2d.h>

#include "platform/physics/PhysicsWorld.h"

namespace engine {

namespace {
constexpr float kRadToDeg = 180.0f / std::numbers::pi_v<float>;
constexpr float kDegToRad = std::numbers::pi_v<float> / 180.0f;
const char* BodyTypeName(BodyType t) {
    switch (t) {
        case BodyType::Dynamic:
            return "Dynamic";
        case BodyType::Kinematic:
            return "Kinematic";
        case BodyType::Static:
            return "Static";
    }
    return "?";
}
}  // namespace

Rigidbody2D::~Rigidbody2D() {
    if (world_) world_->Detach(*this);
}

void Rigidbody2D::OnEnable() {
    PhysicsWorld::Of(GetRuntime()).Attach(*this);
}

void Rigidbody2D::OnDisable() {
    if (world_) world_->Detach(*this);
    // Detach has just saved the velocities; with no world the getters read those.
    world_ = nullptr;
}

// Looked up by owner on each call, so no pointer to a destroyed body is kept.
b2Body* Rigidbody2D::Body() const {
    return world_ ? world_->BodyOf(Owner()) : nullptr;
}

bool Rigidbody2D::HasBody() const {
    return Body() != nullptr;
}

Vec2 Rigidbody2D::GetVelocity() const {
    if (b2Body* b = Body()) return {b->GetLinearVelocity().x, b->GetLinearVelocity().y};
    return velocity_;
}

void Rigidbody2D::SetVelocity(Vec2 velocity) {
    // Stored as well, so a velocity set before enabling takes effect on attach.
    velocity_ = velocity;
    if (b2Body* b = Body()) b->SetLinearVelocity(b2Vec2(velocity.x, velocity.y));
}

float Rigidbody2D::GetAngularVelocity() const {
    if (b2Body* b = Body()) return b->GetAngularVelocity() * kRadToDeg;
    return angularVelocity_;
}

void Rigidbody2D::SetAngularVelocity(float degreesPerSecond) {
    angularVelocity_ = degreesPerSecond;
    // 180 degrees per second becomes pi radians per second.
    if (b2Body* b = Body()) b->SetAngularVelocity(degreesPerSecond * kDegToRad);
}

void Rigidbody2D::AddForce(Vec2 force, ForceMode2D mode) {
    b2Body* b = Body();
    // Without a body the force is dropped, not saved for later.
    if (!b) return;
    // An impulse changes the velocity at once: 4 on a dynamic body of mass 2 adds 2. A force acts
    // over the next step. Both wake the body.
    if (mode == ForceMode2D::Impulse)
        b->ApplyLinearImpulseToCenter(b2Vec2(force.x, force.y), true);
    else
        b->ApplyForceToCenter(b2Vec2(force.x, force.y), true);
}

float Rigidbody2D::GetMass() const {
    b2Body* b = Body();
    // The body's mass may come from collider densities, so it can differ from the field.
    return b ? b->GetMass() : mass;
}

nlohmann::ordered_json Rigidbody2D::Describe() const {
    Vec2 v = GetVelocity();
    return {{"bodyType", BodyTypeName(bodyType)}, {"velocity", {v.x, v.y}}, {"hasBody", HasBody()}};
}

}  // namespace engine
