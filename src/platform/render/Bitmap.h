#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// An RGBA picture in memory (8 bits a channel, straight alpha, rows top to bottom).
// Sprites are painted into one of these with signed-distance shapes, so every
// edge is anti-aliased without supersampling.
class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height)
        : w_(width), h_(height), px_(static_cast<std::size_t>(width) * height * 4, 0) {}

    int Width() const { return w_; }
    int Height() const { return h_; }
    const std::uint8_t* Data() const { return px_.data(); }
    std::uint8_t* Data() { return px_.data(); }
    int Pitch() const { return w_ * 4; }

    Color At(int x, int y) const;
    // Paints `color` over the pixel with coverage `amount` (0..1), "over" blending.
    void Blend(int x, int y, Color color, float amount);

    // Signed distance in pixels (negative inside) and the colour at a point.
    using Distance = std::function<float(float x, float y)>;
    using Paint = std::function<Color(float x, float y)>;
    // Fills the shape with anti-aliased edges; `soft` widens the edge (shadows, glows).
    void Fill(const Distance& shape, const Paint& paint, float soft = 1.0f);
    void Fill(const Distance& shape, Color color, float soft = 1.0f);
    // The band between the shape's edge and `width` pixels inside it.
    void Outline(const Distance& shape, float width, Color color);

private:
    int w_ = 0, h_ = 0;
    std::vector<std::uint8_t> px_;
};

// Distance helpers for the painters.
namespace sdf {
float Circle(float x, float y, float cx, float cy, float r);
float Box(float x, float y, float cx, float cy, float hw, float hh, float radius);
float Segment(float x, float y, float ax, float ay, float bx, float by, float halfWidth);
float Ring(float x, float y, float cx, float cy, float r, float halfWidth);
// Any simple polygon, points in order.
float Polygon(float x, float y, const std::vector<Vec2>& points);
inline float Union(float a, float b) {
    return a < b ? a : b;
}
inline float Subtract(float a, float b) {
    return a > -b ? a : -b;
}
inline float Intersect(float a, float b) {
    return a > b ? a : b;
}
}  // namespace sdf

}  // namespace engine
