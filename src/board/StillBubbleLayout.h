#pragma once
// Where the bubbles rest when they do not drift (reduced motion): each in turn takes the free spot
// nearest the middle of the bubble area, touching the ones already placed but never overlapping
// them, so the cloud looks like the one drifting bubbles settle into, without anything moving.
#include <vector>

#include "platform/core/Math.h"

class StillBubbleLayout {
public:
    StillBubbleLayout() = delete;

    // One centre per radius, in order, on the plane of `middle`; `gap` is kept between neighbours.
    static std::vector<engine::Vec3> Place(engine::Vec3 middle, const std::vector<float>& radii, float gap);
};
