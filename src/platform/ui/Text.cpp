/*
 * Numbers the label's looks by comparing its fields with those last seen, and stops its tweens on
 * destruction.
 */
#include "platform/ui/Text.h"

#include "platform/ui/UiTweens.h"

namespace engine {

std::uint64_t Text::Version() const {
    Seen now{text, color.r, color.g, color.b, fontSize, alignment, bold};
    // The zero test makes the first call return 1 even if the fields equal an empty Seen.
    if (version_ == 0 || !(now == seen_)) {
        seen_ = std::move(now);
        ++version_;
    }
    return version_;
}

void Text::OnDestroy() {
    KillUiTweens(*this);
}

}  // namespace engine
