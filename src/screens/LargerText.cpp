#include "screens/LargerText.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "content/ComfortOptions.h"
#include "platform/core/Runtime.h"
#include "platform/data/Text.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// The game's typeface (DejaVu Sans, bold for most labels) in parts of its size: average advances of
// each kind of character, a little generous, and the height of one line.
constexpr float kUpperAdvance = 0.76f;
constexpr float kLowerAdvance = 0.66f;
constexpr float kDigitAdvance = 0.70f;
constexpr float kSpaceAdvance = 0.35f;
constexpr float kOtherAdvance = 0.72f;
constexpr float kLineHeight = 1.17f;
constexpr float kSizeStep = 1.0f;  // design pixels tried at a time, from the largest down

float Advance(char16_t c) {
    if (c == u' ') return kSpaceAdvance;
    if (c >= u'0' && c <= u'9') return kDigitAdvance;
    if ((c >= u'a' && c <= u'z') || c == u'ç' || c == u'ğ' || c == u'ı' || c == u'ö' || c == u'ş' ||
        c == u'ü')
        return kLowerAdvance;
    if ((c >= u'A' && c <= u'Z') || c == u'Ç' || c == u'Ğ' || c == u'İ' || c == u'Ö' || c == u'Ş' ||
        c == u'Ü')
        return kUpperAdvance;
    return kOtherAdvance;
}

// Lines a paragraph breaks into at `width`, the widest word in `widest` (both in parts of the size).
int LinesOf(const std::u16string& paragraph, float width, float& widest) {
    int lines = 1;
    float line = 0;
    std::size_t at = 0;
    while (at <= paragraph.size()) {
        std::size_t end = paragraph.find(u' ', at);
        if (end == std::u16string::npos) end = paragraph.size();
        float word = 0;
        for (std::size_t i = at; i < end; ++i) word += Advance(paragraph[i]);
        widest = std::max(widest, word);
        const float withSpace = line > 0 ? line + kSpaceAdvance + word : word;
        if (line > 0 && withSpace > width) {
            ++lines;
            line = word;
        } else {
            line = withSpace;
        }
        at = end + 1;
    }
    return lines;
}

}  // namespace

bool LargerText::Fits(const std::string& text, float size, engine::Vec2 box) {
    if (size <= 0 || box.x <= 0 || box.y <= 0) return false;
    const std::u16string letters = engine::Utf8ToUtf16(text);
    const float width = box.x / size;
    int lines = 0;
    float widest = 0;
    std::size_t at = 0;
    while (at <= letters.size()) {
        std::size_t end = letters.find(u'\n', at);
        if (end == std::u16string::npos) end = letters.size();
        lines += LinesOf(letters.substr(at, end - at), width, widest);
        at = end + 1;
    }
    return widest <= width && static_cast<float>(lines) * kLineHeight * size <= box.y;
}

float LargerText::FittedSize(const std::string& text, float base, engine::Vec2 box, float scale) {
    if (scale <= 1.0f || text.empty()) return base;
    for (float size = std::floor(base * scale); size > base; size -= kSizeStep)
        if (Fits(text, size, box)) return size;
    return base;
}

void LargerText::Update() {
    const float scale = ComfortOptions::TextScale();
    if (scale == 1.0f && applied_ == 1.0f) return;
    Apply(scale);
    applied_ = scale;
}

void LargerText::Apply(float scale) {
    const auto texts = GetRuntime().FindAllInActiveScene<engine::Text>(true);
    std::unordered_map<engine::Text*, Sizes> seen;
    seen.reserve(texts.size());
    for (engine::Text* text : texts) {
        auto known = sizes_.find(text);
        Sizes sizes{text->fontSize, text->fontSize};
        // A label set to another size since (or a new label in an old one's place) starts afresh.
        if (known != sizes_.end() && known->second.shown == text->fontSize) sizes = known->second;
        const auto* rect = text->Get<engine::RectTransform>();
        float size = sizes.authored;
        if (rect && scale > 1.0f) size = FittedSize(text->text, sizes.authored, rect->size, scale);
        if (text->fontSize != size) text->fontSize = size;
        sizes.shown = size;
        seen.emplace(text, sizes);
    }
    sizes_ = std::move(seen);  // only the labels alive now: a freed one's entry must not linger
}
