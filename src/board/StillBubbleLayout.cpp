/*
 * Places circles greedily: the first goes on the middle, and each later one tries 36 spots around
 * every circle already placed, keeping the free spot closest to the middle. Nothing placed moves
 * again, so the order of the radii shapes the result, and the work grows with the cube of their
 * number.
 */
#include "board/StillBubbleLayout.h"

#include <cmath>
#include <limits>

namespace {
constexpr int kSpotsAroundEach = 36;  // tried positions around every bubble already placed
constexpr float kTurn = 6.2831853f;
}  // namespace

std::vector<engine::Vec3> StillBubbleLayout::Place(engine::Vec3 middle, const std::vector<float>& radii,
                                                   float gap) {
    std::vector<engine::Vec3> placed;
    placed.reserve(radii.size());
    // placed[k] and radii[k] describe the same circle, since exactly one centre is pushed per
    // radius, in order.
    auto fits = [&](engine::Vec3 spot, float r) {
        for (std::size_t k = 0; k < placed.size(); ++k) {
            const float dx = spot.x - placed[k].x, dy = spot.y - placed[k].y;
            const float need = r + radii[k] + gap;
            // A hair of slack: a spot computed to touch exactly must count as touching, not overlapping.
            if (dx * dx + dy * dy < need * need * 0.9999f) return false;
        }
        return true;
    };
    for (std::size_t i = 0; i < radii.size(); ++i) {
        const float r = radii[i];
        if (placed.empty()) {
            placed.push_back(middle);
            continue;
        }
        engine::Vec3 best = middle;
        float bestDistance = std::numeric_limits<float>::max();
        for (std::size_t k = 0; k < placed.size(); ++k) {
            // Centre distance at which the two just keep the gap: radii 10 and 8 with gap 2 give
            // 20.
            const float reach = radii[k] + r + gap;
            for (int a = 0; a < kSpotsAroundEach; ++a) {
                const float angle = kTurn * static_cast<float>(a) / kSpotsAroundEach;
                const engine::Vec3 spot{placed[k].x + std::sin(angle) * reach,
                                        placed[k].y + std::cos(angle) * reach, middle.z};
                const float dx = spot.x - middle.x, dy = spot.y - middle.y;
                const float distance = dx * dx + dy * dy;
                // The cheap distance test runs first, sparing most spots the walk over all placed
                // circles.
                if (distance < bestDistance && fits(spot, r)) {
                    best = spot;
                    bestDistance = distance;
                }
            }
        }
        placed.push_back(best);
    }
    return placed;
}
