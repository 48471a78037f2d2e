#include "screens/LargerText.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "content/ComfortOptions.h"
#include "platform/core/Runtime.h"
#include "platform/data/Text.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

// The game's typeface (DejaVu Sans Bold, the face of most labels) in parts of its size: the advance
// of each Latin letter, a Turkish letter as the Latin one it is built on, and a little extra on
// every one, since a label that the renderer breaks onto one more line than counted here spills out
// of its box. Averages per kind of letter were not enough: "W" and "m" are half as wide again.
constexpr float kLower[26] = {0.675f, 0.716f, 0.593f, 0.716f, 0.678f, 0.435f, 0.716f, 0.712f, 0.343f,
                              0.343f, 0.665f, 0.343f, 1.042f, 0.712f, 0.687f, 0.716f, 0.716f, 0.493f,
                              0.595f, 0.478f, 0.712f, 0.652f, 0.924f, 0.645f, 0.652f, 0.582f};
constexpr float kUpper[26] = {0.774f, 0.762f, 0.734f, 0.830f, 0.683f, 0.683f, 0.821f, 0.837f, 0.372f,
                              0.372f, 0.775f, 0.637f, 0.995f, 0.837f, 0.850f, 0.733f, 0.850f, 0.770f,
                              0.720f, 0.682f, 0.812f, 0.774f, 1.103f, 0.771f, 0.724f, 0.725f};
constexpr float kDigitAdvance = 0.70f;
constexpr float kSpaceAdvance = 0.35f;
constexpr float kNarrowAdvance = 0.45f;  // . , : ; ! ' and the like
constexpr float kOtherAdvance = 0.85f;   // anything else: as wide as a round capital
constexpr float kSlack = 1.06f;
constexpr float kLineHeight = 1.17f;
constexpr float kSizeStep = 1.0f;  // design pixels tried at a time, from the largest down

// The Latin letter a Turkish one is drawn from, for its width.
char16_t BaseLetter(char16_t c) {
    switch (c) {
        case u'ç':
            return u'c';
        case u'ğ':
            return u'g';
        case u'ı':
            return u'i';
        case u'ö':
            return u'o';
        case u'ş':
            return u's';
        case u'ü':
            return u'u';
        case u'Ç':
            return u'C';
        case u'Ğ':
            return u'G';
        case u'İ':
            return u'I';
        case u'Ö':
            return u'O';
        case u'Ş':
            return u'S';
        case u'Ü':
            return u'U';
        default:
            return c;
    }
}

float Advance(char16_t c) {
    c = BaseLetter(c);
    float advance = kOtherAdvance;
    if (c == u' ')
        return kSpaceAdvance;
    else if (c >= u'0' && c <= u'9')
        advance = kDigitAdvance;
    else if (c >= u'a' && c <= u'z')
        advance = kLower[c - u'a'];
    else if (c >= u'A' && c <= u'Z')
        advance = kUpper[c - u'A'];
    else if (c == u'.' || c == u',' || c == u':' || c == u';' || c == u'!' || c == u'\'' || c == u'|')
        advance = kNarrowAdvance;
    return advance * kSlack;
}

// Lines a paragraph breaks into at `width`; the widest word and the widest line go into `widest` and
// `widestLine` (all in parts of the size).
int LinesOf(const std::u16string& paragraph, float width, float& widest, float& widestLine) {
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
        widestLine = std::max(widestLine, line);
        at = end + 1;
    }
    return lines;
}

struct Extent {
    int lines = 0;
    float widestWord = 0;
    float widestLine = 0;
};

Extent Measure(const std::string& text, float width) {
    const std::u16string letters = engine::Utf8ToUtf16(text);
    Extent e;
    std::size_t at = 0;
    while (at <= letters.size()) {
        std::size_t end = letters.find(u'\n', at);
        if (end == std::u16string::npos) end = letters.size();
        e.lines += LinesOf(letters.substr(at, end - at), width, e.widestWord, e.widestLine);
        at = end + 1;
    }
    return e;
}

// Whether the renderer lays the caption out on one line at the size the screen wrote it with. The
// estimate runs up to kSlack wider than the letters, so it must not decide this alone: "Günlük
// Bulmaca" and "Bugünlük tamam" fill their button's caption on one line, yet counted with the slack
// they came out a hair too wide, were taken for paragraphs and grew onto two lines that spilled out
// of the button. A caption that only the slack pushes past its box was drawn on one line (or so
// nearly that two lines would fill the box); counting it as one line only ever holds it smaller.
bool WrittenOnOneLine(const std::string& text, float base, float width) {
    if (width <= 0 || base <= 0 || text.find('\n') != std::string::npos) return false;
    const Extent e = Measure(text, std::numeric_limits<float>::infinity());
    return e.lines == 1 && e.widestLine * base <= width * kSlack;
}

bool Overlap(const engine::Rect& a, const engine::Rect& b) {
    constexpr float kTouch = 1.0f;  // design pixels two edges may share
    return a.min.x + kTouch < b.max.x && b.min.x + kTouch < a.max.x && a.min.y + kTouch < b.max.y &&
           b.min.y + kTouch < a.max.y;
}

bool Inside(const engine::Rect& inner, const engine::Rect& outer) {
    constexpr float kSlack = 1.0f;  // design pixels: a rect the same as the box counts as inside it
    return inner.min.x + kSlack >= outer.min.x && inner.max.x <= outer.max.x + kSlack &&
           inner.min.y + kSlack >= outer.min.y && inner.max.y <= outer.max.y + kSlack;
}

// The label's neighbours: what else its parent holds that reaches into its box from outside (an
// icon beside a caption, a price beside its gem), in the label's own design pixels. A face that
// holds the box is behind it, and a mark wholly inside the box (a found letter's bar) is part of it.
std::vector<engine::Rect> NeighboursOf(const engine::Text& text, const engine::RectTransform& rect) {
    std::vector<engine::Rect> out;
    const engine::Transform* parent = text.GetTransform().Parent();
    if (!parent) return out;
    const engine::Rect world = rect.GetWorldRect();
    const engine::Rect box = rect.LocalRect();
    if (rect.size.x <= 0 || world.Size().x <= 0) return out;
    const float perPixel = world.Size().x / rect.size.x;
    const engine::Vec2 origin = world.min - box.min * perPixel;
    for (const engine::Transform* sibling : parent->Children()) {
        if (sibling == &text.GetTransform() || !sibling->Owner().ActiveSelf()) continue;
        const auto* other = sibling->Owner().Get<engine::RectTransform>();
        if (!other) continue;
        const engine::Rect w = other->GetWorldRect();
        const engine::Rect local{(w.min - origin) * (1 / perPixel), (w.max - origin) * (1 / perPixel)};
        if (Overlap(local, box) && !Inside(box, local) && !Inside(local, box)) out.push_back(local);
    }
    return out;
}

}  // namespace

engine::Rect LargerText::InkRect(const std::string& text, float size, engine::Rect box,
                                 engine::TextAnchor anchor) {
    const engine::Vec2 room = box.Size();
    if (size <= 0 || room.x <= 0) return {box.Center(), box.Center()};
    const Extent e = Measure(text, room.x / size);
    const float w = std::min(e.widestLine * size, room.x);
    const float h = static_cast<float>(e.lines) * kLineHeight * size;
    const float left = box.min.x + (room.x - w) * engine::AnchorFractionX(anchor);
    const float top = box.max.y - (room.y - h) * engine::AnchorFractionFromTop(anchor);
    return {{left, top - h}, {left + w, top}};
}

bool LargerText::Fits(const std::string& text, float size, engine::Vec2 box) {
    if (size <= 0 || box.x <= 0 || box.y <= 0) return false;
    const float width = box.x / size;
    const Extent e = Measure(text, width);
    return e.widestWord <= width && static_cast<float>(e.lines) * kLineHeight * size <= box.y;
}

float LargerText::FittedSize(const std::string& text, float base, engine::Vec2 box, float scale) {
    return FittedSize(text, base, {{-box.x / 2, -box.y / 2}, {box.x / 2, box.y / 2}}, scale,
                      engine::TextAnchor::MiddleCenter, {});
}

float LargerText::FittedSize(const std::string& text, float base, engine::Rect box, float scale,
                             engine::TextAnchor anchor, const std::vector<engine::Rect>& neighbours) {
    if (scale <= 1.0f || text.empty()) return base;
    auto clear = [&](float size) {
        const engine::Rect ink = InkRect(text, size, box, anchor);
        return std::none_of(neighbours.begin(), neighbours.end(),
                            [&](const engine::Rect& n) { return Overlap(ink, n); });
    };
    // A label that already reaches a neighbour as the screen wrote it is left as it is.
    if (!clear(base)) return base;
    // A caption written on one line keeps to one line: broken in two it would fill its button to
    // the edges and read as another label. A paragraph may take more lines where the box has room.
    const bool oneLine = WrittenOnOneLine(text, base, box.Size().x);
    for (float size = std::floor(base * scale); size > base; size -= kSizeStep) {
        if (oneLine && Measure(text, box.Size().x / size).lines > 1) continue;
        if (Fits(text, size, box.Size()) && clear(size)) return size;
    }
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
        if (rect && scale > 1.0f)
            size = FittedSize(text->text, sizes.authored, rect->LocalRect(), scale, text->alignment,
                              NeighboursOf(*text, *rect));
        if (text->fontSize != size) text->fontSize = size;
        sizes.shown = size;
        seen.emplace(text, sizes);
    }
    sizes_ = std::move(seen);  // only the labels alive now: a freed one's entry must not linger
}
