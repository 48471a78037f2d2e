#pragma once
#include "platform/core/Component.h"
#include "platform/core/Math.h"

class b2Body;

namespace engine {

class PhysicsWorld;

enum class BodyType { Dynamic, Kinematic, Static };
enum class ForceMode2D { Force, Impulse };

// A body for its object in the runtime's PhysicsWorld, there while the
// component is enabled. The fields are read before every step, so they may be
// changed at any time; velocity goes to the body at once.
class Rigidbody2D final : public Component {
public:
    BodyType bodyType = BodyType::Dynamic;
    float gravityScale = 1;
    float linearDamping = 0;
    float angularDamping = 0.05f;
    bool freezeRotation = false;
    // 0: the mass comes from the colliders' density and area; else this many mass units.
    float mass = 0;

    ~Rigidbody2D() override;

    Vec2 GetVelocity() const;  // world units per second
    void SetVelocity(Vec2 velocity);
    float GetAngularVelocity() const;  // degrees per second
    void SetAngularVelocity(float degreesPerSecond);
    // Force in mass units * world units / s^2; an impulse changes the velocity at once.
    void AddForce(Vec2 force, ForceMode2D mode = ForceMode2D::Force);
    float GetMass() const;
    bool HasBody() const;

    void OnEnable() override;
    void OnDisable() override;
    nlohmann::ordered_json Describe() const override;

private:
    friend class PhysicsWorld;
    b2Body* Body() const;
    PhysicsWorld* world_ = nullptr;
    Vec2 velocity_;  // kept while there is no body, handed to the next one
    float angularVelocity_ = 0;
};

}  // namespace engine
