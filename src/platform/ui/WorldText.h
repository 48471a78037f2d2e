#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace engine {

// Text in the world (the letters on a bubble), centred on the object.
class WorldText final : public Component {
public:
    std::string text;  // UTF-8
    Color color = Color::Black();
    float fontSize = 0.5f;  // world units, before the object's scale
    int sortingOrder = 0;   // higher draws on top

    void SetText(std::string value) { text = std::move(value); }
    // Grows when text, size or the colour's r/g/b change (alpha is applied at
    // draw time), so the renderer can cache the rendered text.
    std::uint64_t Version() const;

    void OnDestroy() override;
    nlohmann::ordered_json Describe() const override { return {{"text", text}}; }

private:
    struct Seen {
        std::string text;
        float r, g, b, fontSize;
        bool operator==(const Seen&) const = default;
    };
    mutable Seen seen_{};
    mutable std::uint64_t version_ = 0;
};

}  // namespace engine
