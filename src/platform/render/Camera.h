#pragma once
#include "platform/core/Math.h"

namespace engine {

// A rectangle of output pixels (x right, y down).
struct PixelRect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const { return px >= x && px < x + w && py >= y && py < y + h; }
};

// The orthographic view: world units (y up) onto output pixels (y down). The design picture
// (portrait 1080 x 1920, i.e. 10.8 x 19.2 world units centred on 0,0) is letterboxed into the
// output: scaled to fit whole, centred, with bars on the long sides.
class Camera {
public:
    static constexpr float kWorldWidth = 10.8f;
    static constexpr float kWorldHeight = 19.2f;
    static constexpr float kDesignWidth = 1080;
    static constexpr float kDesignHeight = 1920;

    // The output's size in pixels (the window's drawable size, or the offscreen picture's).
    void SetOutputSize(int width, int height);
    int OutputWidth() const { return outW_; }
    int OutputHeight() const { return outH_; }
    // Where the design picture lands in the output.
    const PixelRect& Viewport() const { return viewport_; }
    // Output pixels per world unit.
    float PixelsPerUnit() const { return viewport_.w / kWorldWidth; }

    Vec2 WorldToPixel(Vec3 world) const;
    Vec3 PixelToWorld(float px, float py) const;
    // Design pixels (0,0 top-left, 1080 x 1920) and world.
    static Vec3 DesignToWorld(float dx, float dy);
    static Vec2 WorldToDesign(Vec3 world);
    // An output pixel in design pixels; false in the letterbox bars.
    bool PixelToDesign(float px, float py, float& dx, float& dy) const;

private:
    int outW_ = 1080, outH_ = 1920;
    PixelRect viewport_{0, 0, 1080, 1920};
};

}  // namespace engine
