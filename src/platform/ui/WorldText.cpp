/*
 * Numbers the text's looks by comparing its fields with those last seen, and stops its tweens on
 * destruction.
 */
#include "platform/ui/WorldText.h"

#include "platform/ui/UiTweens.h"

namespace engine {

std::uint64_t WorldText::Version() const {
    Seen now{text, color.r, color.g, color.b, fontSize};
    // Version 0 means nothing was compared yet, so the first call returns 1.
    if (version_ == 0 || !(now == seen_)) {
        seen_ = std::move(now);
        ++version_;
    }
    return version_;
}

void WorldText::OnDestroy() {
    KillUiTweens(*this);
}

}  // namespace engine
