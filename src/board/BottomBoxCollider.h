#pragma once
// The catcher under the play area: a bubble pushed out of the bottom comes back in from low on the
// screen instead of being lost.
#include "platform/core/Component.h"

class BottomBoxCollider : public engine::Component {
public:
    static constexpr engine::Vec3 kReturnPoint{0, -8, 0};

    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
};
