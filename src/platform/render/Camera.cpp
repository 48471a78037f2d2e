/*
 * Fits the 1080 x 1920 design picture into the output and converts points between world units,
 * output pixels and design pixels. SetOutputSize computes the viewport that the pixel conversions
 * read; the static design conversions do not depend on it.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

namespace engine {

void Camera::SetOutputSize(int width, int height) {
    outW_ = std::max(width, 1);
    outH_ = std::max(height, 1);
    // The smaller ratio fits both sides: a 1920 x 1080 output gives 0.5625, a viewport of 607.5 x
    // 1080 at x = 656.
    float scale = std::min(outW_ / kDesignWidth, outH_ / kDesignHeight);
    float w = kDesignWidth * scale, h = kDesignHeight * scale;
    viewport_ = {std::floor((outW_ - w) / 2), std::floor((outH_ - h) / 2), w, h};
}

Vec2 Camera::WorldToPixel(Vec3 world) const {
    float ppu = PixelsPerUnit();
    return {viewport_.x + (world.x + kWorldWidth / 2) * ppu,
            viewport_.y + (kWorldHeight / 2 - world.y) * ppu};
}

Vec3 Camera::PixelToWorld(float px, float py) const {
    float ppu = PixelsPerUnit();
    return {(px - viewport_.x) / ppu - kWorldWidth / 2, kWorldHeight / 2 - (py - viewport_.y) / ppu, 0};
}

Vec3 Camera::DesignToWorld(float dx, float dy) {
    return {dx / 100.0f - kWorldWidth / 2, kWorldHeight / 2 - dy / 100.0f, 0};
}

Vec2 Camera::WorldToDesign(Vec3 world) {
    return {(world.x + kWorldWidth / 2) * 100.0f, (kWorldHeight / 2 - world.y) * 100.0f};
}

bool Camera::PixelToDesign(float px, float py, float& dx, float& dy) const {
    // dx and dy are left untouched when this returns false.
    if (!viewport_.Contains(px, py)) return false;
    float scale = viewport_.w / kDesignWidth;
    dx = (px - viewport_.x) / scale;
    dy = (py - viewport_.y) / scale;
    return true;
}

}  // namespace engine
