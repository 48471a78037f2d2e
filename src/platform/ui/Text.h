#pragma once
#include <cstdint>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/ui/TextAnchor.h"

namespace engine {

// A UI label inside the object's RectTransform.
class Text final : public Component {
public:
    std::string text;  // UTF-8
    Color color = Color::Black();
    float fontSize = 40;  // design pixels
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool bold = false;

    void SetText(std::string value) { text = std::move(value); }

    // Grows whenever text, size, alignment, boldness or the colour's r/g/b
    // change (also by a plain field write), so the renderer can keep the
    // rendered text until then. Alpha is not counted: fades run every frame
    // and the renderer applies alpha when it draws.
    std::uint64_t Version() const;

    void OnDestroy() override;
    nlohmann::ordered_json Describe() const override { return {{"text", text}}; }

private:
    struct Seen {
        std::string text;
        float r, g, b, fontSize;
        TextAnchor alignment;
        bool bold;
        bool operator==(const Seen&) const = default;
    };
    mutable Seen seen_{};
    mutable std::uint64_t version_ = 0;
};

}  // namespace engine
