/*
 * Stops whatever body lands on it, then moves the object to kReturnPoint, so no falling speed
 * carries over.
 */
#include "board/BottomBoxCollider.h"

#include "platform/physics/Rigidbody2D.h"

void BottomBoxCollider::OnCollisionEnter2D(const engine::Collision2D& collision) {
    if (!collision.other) return;
    if (auto* body = collision.other->Get<engine::Rigidbody2D>()) body->SetVelocity({0, 0});
    collision.other->GetTransform().SetPosition(kReturnPoint);
}
