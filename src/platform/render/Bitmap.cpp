/*
 * Paints shapes into the pixel buffer: for each pixel centre a distance function tells how far the
 * edge is, the distance becomes coverage, and the paint is blended over what is there. Both Fill
 * overloads and Outline end in the same pixel loop; the sdf functions supply distances, negative
 * inside.
 */
#include "platform/render/Bitmap.h"

#include <algorithm>
#include <cmath>

namespace engine {

// No bounds check: the caller keeps x and y inside the picture, as Blend does.
Color Bitmap::At(int x, int y) const {
    const std::uint8_t* p = &px_[(static_cast<std::size_t>(y) * w_ + x) * 4];
    return {p[0] / 255.0f, p[1] / 255.0f, p[2] / 255.0f, p[3] / 255.0f};
}

void Bitmap::Blend(int x, int y, Color c, float amount) {
    if (x < 0 || y < 0 || x >= w_ || y >= h_) return;
    float a = Clamp01(c.a * amount);
    if (a <= 0) return;
    Color d = At(x, y);
    // With straight alpha the mixed colour is divided by outA again. White at amount 0.5 over
    // opaque black gives outA 1 and 0.5, stored as 128.
    float outA = a + d.a * (1 - a);
    auto mix = [&](float s, float t) { return outA > 0 ? (s * a + t * d.a * (1 - a)) / outA : 0.0f; };
    std::uint8_t* p = &px_[(static_cast<std::size_t>(y) * w_ + x) * 4];
    p[0] = static_cast<std::uint8_t>(std::lround(Clamp01(mix(c.r, d.r)) * 255));
    p[1] = static_cast<std::uint8_t>(std::lround(Clamp01(mix(c.g, d.g)) * 255));
    p[2] = static_cast<std::uint8_t>(std::lround(Clamp01(mix(c.b, d.b)) * 255));
    p[3] = static_cast<std::uint8_t>(std::lround(Clamp01(outA) * 255));
}

void Bitmap::Fill(const Distance& shape, const Paint& paint, float soft) {
    for (int y = 0; y < h_; ++y)
        for (int x = 0; x < w_; ++x) {
            float fx = x + 0.5f, fy = y + 0.5f;
            float d = shape(fx, fy);
            // With soft 1, d = -0.5 gives full cover, 0 half and 0.5 none. soft is a divisor and
            // must be above zero.
            float cover = Clamp01(0.5f - d / soft);
            if (cover > 0) Blend(x, y, paint(fx, fy), cover);
        }
}

void Bitmap::Fill(const Distance& shape, Color color, float soft) {
    Fill(
        shape, [color](float, float) { return color; }, soft);
}

void Bitmap::Outline(const Distance& shape, float width, Color color) {
    Fill(
        [&](float x, float y) {
            // With width 3, d = -1 stays -1, in the band, while d = -5 becomes 2, outside it.
            float d = shape(x, y);
            return std::max(d, -d - width);
        },
        color);
}

namespace sdf {

float Circle(float x, float y, float cx, float cy, float r) {
    return std::hypot(x - cx, y - cy) - r;
}

float Box(float x, float y, float cx, float cy, float hw, float hh, float radius) {
    float qx = std::abs(x - cx) - (hw - radius);
    float qy = std::abs(y - cy) - (hh - radius);
    float outside = std::hypot(std::max(qx, 0.0f), std::max(qy, 0.0f));
    return outside + std::min(std::max(qx, qy), 0.0f) - radius;
}

float Segment(float x, float y, float ax, float ay, float bx, float by, float halfWidth) {
    float px = x - ax, py = y - ay, dx = bx - ax, dy = by - ay;
    float len2 = dx * dx + dy * dy;
    // A segment of no length takes t = 0 and acts as a disc round its first point.
    float t = len2 > 0 ? std::clamp((px * dx + py * dy) / len2, 0.0f, 1.0f) : 0.0f;
    return std::hypot(px - dx * t, py - dy * t) - halfWidth;
}

float Ring(float x, float y, float cx, float cy, float r, float halfWidth) {
    return std::abs(std::hypot(x - cx, y - cy) - r) - halfWidth;
}

float Polygon(float x, float y, const std::vector<Vec2>& pts) {
    float best = 1e9f;
    bool inside = false;
    for (std::size_t i = 0, j = pts.size() - 1; i < pts.size(); j = i++) {
        Vec2 a = pts[j], b = pts[i];
        float dx = b.x - a.x, dy = b.y - a.y;
        float len2 = dx * dx + dy * dy;
        float t = len2 > 0 ? std::clamp(((x - a.x) * dx + (y - a.y) * dy) / len2, 0.0f, 1.0f) : 0.0f;
        best = std::min(best, std::hypot(x - a.x - dx * t, y - a.y - dy * t));
        // Each edge crossed by a ray to the right flips inside. Horizontal edges fail the first
        // test, so the division never meets zero.
        if ((a.y > y) != (b.y > y) && x < a.x + (y - a.y) / (b.y - a.y) * (b.x - a.x)) inside = !inside;
    }
    return inside ? -best : best;
}

}  // namespace sdf
}  // namespace engine
