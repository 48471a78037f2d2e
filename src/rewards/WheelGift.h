#pragma once
#include <string>

#include "platform/core/Component.h"

// One slice of the daily wheel. Its object's name is its gift key.
class WheelGift : public engine::Component {
public:
    float angle = 0;        // centre of the slice in degrees; set when the wheel starts
    std::string innerGift;  // the gems it pays, as decimal digits (set by the scene)

    nlohmann::ordered_json Describe() const override { return {{"angle", angle}, {"innerGift", innerGift}}; }
};
