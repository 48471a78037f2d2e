#pragma once
// Larger text for the players who asked for it in the options: every label of the scene grows by the
// option's scale as far as its box allows (its lines must still fit the box's height, and no word
// may be wider than the box, since the renderer wraps only between words), never shrinks below the
// size the screen was written with, keeps a one-line caption on one line, and never grows into an
// icon or label beside it that its letters did not reach before. Switching the option off gives every label
// its own size back.
//
// It looks at the labels once a frame while the option is on (and once more after it goes off), so
// labels that a screen makes or fills later (a level's title, the level map's rows) follow too.
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/TextAnchor.h"

namespace engine {
class Text;
}

class LargerText : public engine::Component {
public:
    // The largest size up to base × scale at which the text fits a box of `box` design pixels.
    static float FittedSize(const std::string& text, float base, engine::Vec2 box, float scale);
    // As large as that, and besides, the letters as placed by `anchor` in `box` reach none of the
    // `neighbours` (rects in the box's units: the icons and labels beside it).
    static float FittedSize(const std::string& text, float base, engine::Rect box, float scale,
                            engine::TextAnchor anchor, const std::vector<engine::Rect>& neighbours);
    // The lines and the widest word the text needs at that size: what FittedSize checks.
    static bool Fits(const std::string& text, float size, engine::Vec2 box);
    // Where the letters fall in `box` at that size, as the renderer places them.
    static engine::Rect InkRect(const std::string& text, float size, engine::Rect box,
                                engine::TextAnchor anchor);

    void Update() override;

private:
    struct Sizes {
        float authored;  // what the screen gave the label
        float shown;     // what was set here last; a label that shows anything else was changed since
    };
    void Apply(float scale);

    std::unordered_map<engine::Text*, Sizes> sizes_;
    float applied_ = 1.0f;
};
