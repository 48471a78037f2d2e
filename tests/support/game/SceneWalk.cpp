/*
 * Rebuilds in plain arithmetic what the renderer would put on screen, so that tests can judge
 * pictures and the legibility of texts without a display. DrawingOrder walks the object trees
 * through Collect and yields one list from back to front. DrawnPictures reports the pictures of
 * that list, and ShownTexts samples points on each text, asks BehindAt for the colour painted
 * below them and keeps the point of lowest contrast. The index in that list ties the results
 * together: it says what lies behind what.
 */
#include "support/game/SceneWalk.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Runtime.h"
#include "platform/core/Scene.h"
#include "platform/core/SceneObject.h"
#include "platform/render/SpriteRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"
#include "screens/PanelClip.h"

using engine::Color;
using engine::SceneObject;
using engine::Vec2;

namespace test {
namespace {

// One entry of the drawing order, as the renderer collects it: a UI object's image and text, or one
// world sprite or world text.
struct Item {
    // Ties in order are broken by sequence, the item's place in its own list when collected;
    // std::sort alone keeps no order among equals.
    int order = 0;
    std::size_t sequence = 0;
    SceneObject* object = nullptr;
    engine::Image* image = nullptr;
    engine::Text* text = nullptr;
    engine::SpriteRenderer* sprite = nullptr;
    engine::WorldText* worldText = nullptr;
    float alpha = 1;
    bool cut = false;  // a list row that the list's window cuts at its edge
};

// Kept apart because each list is sorted by itself before DrawingOrder places the world between
// two parts of the UI.
struct Collected {
    std::vector<Item> ui, world;
};

// A row of a scrolling list that lies partly past the list's window: it fades there instead of
// being cut by a mask, and is read once the player scrolls it in.
bool CutByItsWindow(const SceneObject& object) {
    // Only the direct parent is asked for a PanelClip, and the fade must be on the row's own
    // CanvasGroup; objects deeper in the row get the flag handed down by Collect.
    const engine::Transform* parent = object.GetTransform().Parent();
    const auto* clip = parent ? parent->Owner().Get<PanelClip>() : nullptr;
    const auto* group = object.Get<engine::CanvasGroup>();
    return clip && clip->clipTo && group && group->alpha < 0.999f;
}

// Goes depth first, a parent before its children, so that later siblings and deeper objects end up
// on top at equal order. Alpha, canvas order and the cut flag are passed by value: what one branch
// changes reaches its descendants but not its siblings.
void Collect(SceneObject& object, float alpha, int canvasOrder, bool inCanvas, bool cut, Collected& out) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    cut = cut || CutByItsWindow(object);
    Item item{.object = &object, .cut = cut};
    for (const auto& c : object.Components()) {
        engine::Component* comp = c.get();
        if (comp->IsDestroyed()) continue;
        // Images and texts are taken before the Enabled check below, so the first of each kind
        // holds the slot even when disabled and is dropped after the loop.
        if (auto* i = dynamic_cast<engine::Image*>(comp)) {
            if (!item.image) item.image = i;
            continue;
        }
        if (auto* x = dynamic_cast<engine::Text*>(comp)) {
            if (!item.text) item.text = x;
            continue;
        }
        if (!comp->Enabled()) continue;
        if (auto* g = dynamic_cast<engine::CanvasGroup*>(comp)) {
            // Groups multiply on the way down: 0.5 inside 0.5 leaves 0.25. The UI item reads alpha
            // after the loop, so for it the group's place among the components doesn't matter.
            alpha *= g->alpha;
        } else if (auto* canvas = dynamic_cast<engine::Canvas*>(comp)) {
            canvasOrder = canvas->sortingOrder;
            inCanvas = true;
        } else if (auto* s = dynamic_cast<engine::SpriteRenderer*>(comp)) {
            out.world.push_back(
                {.order = s->sortingOrder, .sequence = out.world.size(), .object = &object, .sprite = s});
            out.world.back().alpha = alpha;
        } else if (auto* t = dynamic_cast<engine::WorldText*>(comp)) {
            out.world.push_back(
                {.order = t->sortingOrder, .sequence = out.world.size(), .object = &object, .worldText = t});
            out.world.back().alpha = alpha;
        }
    }
    // Nothing below can become visible again, as alpha is only ever multiplied, so the whole
    // subtree is left out.
    if (alpha <= 0) return;
    if (item.image && !item.image->Enabled()) item.image = nullptr;
    if (item.text && !item.text->Enabled()) item.text = nullptr;
    if (item.image || item.text) {
        item.order = inCanvas ? canvasOrder : 0;
        item.sequence = out.ui.size();
        item.alpha = alpha;
        out.ui.push_back(item);
    }
    for (engine::Transform* child : object.GetTransform().Children())
        Collect(child->Owner(), alpha, canvasOrder, inCanvas, cut, out);
}

// Backdrop canvases, then the world, then the rest of the UI.
std::vector<Item> DrawingOrder(engine::Runtime& runtime) {
    Collected c;
    // The active scene is collected first, so at equal order the objects of the persistent scene
    // come later and lie on top.
    if (engine::Scene* active = runtime.ActiveScene())
        for (const auto& root : active->Roots()) Collect(*root, 1, 0, false, false, c);
    for (const auto& root : runtime.PersistentScene().Roots()) Collect(*root, 1, 0, false, false, c);
    auto byOrder = [](const Item& a, const Item& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    };
    std::sort(c.ui.begin(), c.ui.end(), byOrder);
    std::sort(c.world.begin(), c.world.end(), byOrder);
    std::vector<Item> all;
    // Needs the sorted list: it finds where the negative orders end. UI orders -10, 0 and 5 give
    // -10, the world, 0, 5; with no order of 0 or more, all the UI goes behind the world.
    auto firstFront = std::find_if(c.ui.begin(), c.ui.end(), [](const Item& i) { return i.order >= 0; });
    all.insert(all.end(), c.ui.begin(), firstFront);
    all.insert(all.end(), c.world.begin(), c.world.end());
    all.insert(all.end(), firstFront, c.ui.end());
    return all;
}

// Where a picture lies in the world, and the sprite pixel (tinted) at a world point inside it.
struct Footprint {
    engine::Rect rect;  // world units, the picture as drawn (aspect kept, fill cut)
    engine::Rect full;  // the whole picture before the fill cut, for the sprite's coordinates
};

// False means that the image covers nothing, and the caller must then ignore `out`, which may be
// half filled.
bool ImageFootprint(const engine::Image& image, Footprint& out) {
    const auto* rt = image.Get<engine::RectTransform>();
    if (!rt) return false;
    engine::Rect r = rt->GetWorldRect();
    if (r.Size().x <= 0 || r.Size().y <= 0) return false;
    const engine::Sprite* sprite =
        image.sprite.empty() ? nullptr : engine::SpriteRegistry::Standard().Find(image.sprite);
    if (!image.sprite.empty() && !sprite) return false;  // the renderer draws nothing for it
    if (image.preserveAspect && sprite) {
        const float aspect = static_cast<float>(sprite->pixels.Width()) / sprite->pixels.Height();
        const float w = r.Size().x, h = r.Size().y;
        // The rect is wider than the sprite, so the width shrinks and stays centred: a square
        // sprite in a 200 by 100 rect becomes 100 wide, with 50 left free on either side.
        if (w / h > aspect) {
            const float nw = h * aspect;
            r.min.x += (w - nw) / 2;
            r.max.x = r.min.x + nw;
        } else {
            const float nh = w / aspect;
            r.min.y += (h - nh) / 2;
            r.max.y = r.min.y + nh;
        }
    }
    // Saved before the fill cut, because a partly filled image shows a part of its sprite and not
    // the whole sprite squeezed.
    out.full = r;
    const float f = engine::Clamp01(image.fillAmount);
    if (image.fillMethod != engine::FillMethod::None && f <= 0) return false;
    if (image.fillMethod == engine::FillMethod::Horizontal) {
        // Origin 1 keeps the far end and any other value the near one: a rect from 0 to 4 filled
        // to 0.25 keeps 3 to 4 or 0 to 1. The vertical case does the same with top and bottom.
        if (image.fillOrigin == 1)
            r.min.x = r.max.x - r.Size().x * f;
        else
            r.max.x = r.min.x + r.Size().x * f;
    } else if (image.fillMethod == engine::FillMethod::Vertical) {
        if (image.fillOrigin == 1)
            r.min.y = r.max.y - r.Size().y * f;
        else
            r.max.y = r.min.y + r.Size().y * f;
    }
    out.rect = r;
    return true;
}

// One axis of a nine-slice: the drawn offset `d` of `length` maps to a sprite pixel of `size`.
float SlicedAxis(float d, float length, float size, float border) {
    // On a short picture the two corners share the length and are squeezed: with length 10 and
    // border 8 each gets 5, and offset 2.5 reads pixel 4.
    const float b = std::min(border, length / 2);
    if (b <= 0) return d / length * size;
    if (d < b) return d / b * border;
    if (d > length - b) return size - (length - d) / b * border;
    // A picture no longer than its two corners has no middle to stretch.
    const float middle = length - 2 * b;
    if (middle < 1e-3f) return d < length / 2 ? border : size - border;
    return border + (d - b) / middle * (size - 2 * border);
}

// The sprite's own colour at a world point of its footprint (white for a plain rect).
Color SpritePixel(const engine::Sprite* sprite, const engine::Rect& full, Vec2 p, float pixelsPerWorld) {
    if (!sprite) return Color::White();
    const auto& px = sprite->pixels;
    const float w = static_cast<float>(px.Width()), h = static_cast<float>(px.Height());
    // World y grows upwards while sprite rows are counted from the top, so dy is measured down
    // from the upper edge.
    const float dx = (p.x - full.min.x) * pixelsPerWorld, dy = (full.max.y - p.y) * pixelsPerWorld;
    const float lw = full.Size().x * pixelsPerWorld, lh = full.Size().y * pixelsPerWorld;
    const float border = static_cast<float>(sprite->border);
    const float sx = SlicedAxis(dx, lw, w, border), sy = SlicedAxis(dy, lh, h, border);
    // A point on the right or lower edge maps to the full width or height, one past the last
    // pixel, hence the clamp.
    const int x = std::clamp(static_cast<int>(sx), 0, px.Width() - 1);
    const int y = std::clamp(static_cast<int>(sy), 0, px.Height() - 1);
    return px.At(x, y);
}

// The result is always opaque, so layers can be stacked one after another. White with alpha 0.5 at
// amount 0.5 over black gives 0.25 in each channel.
Color Over(Color below, Color paint, float amount) {
    const float a = engine::Clamp01(paint.a * amount);
    return {below.r + (paint.r - below.r) * a, below.g + (paint.g - below.g) * a,
            below.b + (paint.b - below.b) * a, 1};
}

// What the pictures drawn before item `upTo` leave at the world point.
Color BehindAt(const std::vector<Item>& items, std::size_t upTo, Vec2 p) {
    constexpr float kUiPixelsPerWorld = engine::Canvas::kPixelsPerUnit;
    Color c = Color::Black();
    for (std::size_t i = 0; i < upTo; ++i) {
        const Item& item = items[i];
        if (item.image) {
            Footprint f;
            // The cut rect decides whether the point is hit, while the uncut one below finds the
            // sprite pixel.
            if (!ImageFootprint(*item.image, f) || !f.rect.Contains(p)) continue;
            const engine::Sprite* sprite = item.image->sprite.empty()
                                               ? nullptr
                                               : engine::SpriteRegistry::Standard().Find(item.image->sprite);
            const Color pixel = SpritePixel(sprite, f.full, p, kUiPixelsPerWorld);
            const Color tint = item.image->color;
            c = Over(c, {pixel.r * tint.r, pixel.g * tint.g, pixel.b * tint.b, pixel.a * tint.a}, item.alpha);
        } else if (item.sprite) {
            const engine::Sprite* sprite = engine::SpriteRegistry::Standard().Find(item.sprite->sprite);
            // Unlike an image with an empty sprite name, which counts as a white rect, a world
            // sprite that isn't found paints nothing.
            if (!sprite) continue;
            const engine::Vec3 at = item.sprite->GetTransform().GetPosition();
            const engine::Vec3 scale = item.sprite->GetTransform().LossyScale();
            // The sprite is centred on its position. A mirrored object has a negative scale, and
            // without abs the rect would be turned inside out.
            const Vec2 half{item.sprite->size.x * std::abs(scale.x) / 2,
                            item.sprite->size.y * std::abs(scale.y) / 2};
            const engine::Rect r{{at.x - half.x, at.y - half.y}, {at.x + half.x, at.y + half.y}};
            if (half.x <= 0 || half.y <= 0 || !r.Contains(p)) continue;
            // Scales the drawn width to the sprite's own pixel width: 64 pixels drawn 2 units wide
            // give 32 per unit. The same factor serves the height.
            const float perWorld = static_cast<float>(sprite->pixels.Width()) / (2 * half.x);
            const Color pixel = SpritePixel(sprite, r, p, perWorld);
            const Color tint = item.sprite->color;
            c = Over(c, {pixel.r * tint.r, pixel.g * tint.g, pixel.b * tint.b, pixel.a * tint.a}, item.alpha);
        }
    }
    return c;
}

// Counts the UTF-8 bytes that don't continue a character, so a two-byte letter such as é counts
// once; the text width is estimated from this number.
int CodePoints(const std::string& s) {
    int n = 0;
    for (unsigned char ch : s)
        if ((ch & 0xc0) != 0x80) ++n;
    return n;
}

// Points over the letters of a text: a rough run of glyphs (half an em wide each, wrapped to the
// rect) placed by the alignment, sampled at its ends and middle.
std::vector<Vec2> LetterPoints(engine::Rect rect, float em, int chars, engine::TextAnchor anchor) {
    // With em 1, 20 letters and a rect 4 wide, the run is 11 long, which makes 3 lines of width 4
    // and a height of 3.45, or less if the rect is lower.
    const float runWidth = 0.55f * em * static_cast<float>(chars);
    const float width = std::min(runWidth, rect.Size().x);
    // The inner bound avoids a division by zero on a rect without width, the outer one keeps one
    // line for a text without letters.
    const int lines = std::max(1, static_cast<int>(std::ceil(runWidth / std::max(rect.Size().x, 1e-4f))));
    const float height = std::min(rect.Size().y, static_cast<float>(lines) * em * 1.15f);
    const float fx = engine::AnchorFractionX(anchor), fy = engine::AnchorFractionFromTop(anchor);
    // The fractions share out the free space: 0 puts the block at the left or top, 0.5 in the
    // middle, 1 at the right or bottom.
    const float left = rect.min.x + (rect.Size().x - width) * fx;
    const float top = rect.max.y - (rect.Size().y - height) * fy;
    // Inside the glyph box: the outer fifth of a line is mostly air above and below the letters.
    static const std::vector<float> kOneLine{0.5f}, kLines{0.2f, 0.5f, 0.8f};
    std::vector<Vec2> points;
    // One line yields three points, several lines yield nine.
    for (float u : {0.1f, 0.5f, 0.9f})
        for (float v : lines > 1 ? kLines : kOneLine) points.push_back({left + width * u, top - height * v});
    return points;
}

// The visible area is taken as centred on the world's origin, with its edges included.
bool OnScreen(Vec2 p) {
    return std::abs(p.x) <= engine::Canvas::kWorldWidth / 2 &&
           std::abs(p.y) <= engine::Canvas::kWorldHeight / 2;
}

}  // namespace

// Joins the names from the root down, as in "Canvas/Panel/Button". Siblings of the same name share
// a path, so the object pointer is what tells them apart.
std::string PathOf(const SceneObject& object) {
    std::string path = object.Name();
    for (const engine::Transform* t = object.GetTransform().Parent(); t; t = t->Parent())
        path = t->Owner().Name() + "/" + path;
    return path;
}

std::vector<DrawnPicture> DrawnPictures(engine::Runtime& runtime) {
    std::vector<DrawnPicture> out;
    const std::vector<Item> items = DrawingOrder(runtime);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        if (!item.image && !item.sprite) continue;
        // The last value is the index in the full drawing order, texts included, so it can be
        // compared directly with the one ShownTexts stores.
        out.push_back({item.object, PathOf(*item.object), item.sprite != nullptr, item.order, item.alpha, i});
    }
    return out;
}

// Lists the texts that can be read on screen, each with its ink and background at the worst of its
// sampled points. Rows cut by their list's window, nearly transparent texts and those centred off
// screen are left out.
std::vector<ShownText> ShownTexts(engine::Runtime& runtime) {
    const std::vector<Item> items = DrawingOrder(runtime);
    std::vector<ShownText> out;
    for (std::size_t i = 0; i < items.size(); ++i) {
        const Item& item = items[i];
        std::string text;
        Color ink;
        engine::Rect rect;
        float em = 0;
        engine::TextAnchor anchor = engine::TextAnchor::MiddleCenter;
        const engine::Vec3 scale = item.object->GetTransform().LossyScale();
        if (item.cut) continue;
        if (item.text) {
            const auto* rt = item.text->Get<engine::RectTransform>();
            if (!rt) continue;
            text = item.text->text;
            ink = item.text->color;
            rect = rt->GetWorldRect();
            em = item.text->fontSize * std::abs(scale.y);
            anchor = item.text->alignment;
        } else if (item.worldText) {
            text = item.worldText->text;
            ink = item.worldText->color;
            em = item.worldText->fontSize * std::abs(scale.y);
            const engine::Vec3 at = item.object->GetTransform().GetPosition();
            // World text is given a box from the same 0.55 em per letter that LetterPoints uses: 4
            // letters at em 2 are 4.4 wide. The box is centred on the object, in line with the
            // default middle anchor.
            const float half = 0.55f * em * static_cast<float>(CodePoints(text)) / 2;
            rect = {{at.x - half, at.y - em / 2}, {at.x + half, at.y + em / 2}};
        } else {
            continue;
        }
        const float opacity = ink.a * item.alpha;
        // Opacity joins the ink's own alpha with that of the groups: 0.5 times 0.08 is 0.04 and
        // drops the text.
        if (text.empty() || opacity < 0.05f || em <= 0 || rect.Size().x <= 0) continue;
        if (!OnScreen(rect.Center())) continue;
        // The scene's own UI canvas maps design pixels 1:100 onto world units, like the world itself.
        const float heightPx = em * engine::Canvas::kPixelsPerUnit;
        ShownText shown{item.object, PathOf(*item.object),      text, {}, {},
                        heightPx,    item.worldText != nullptr, i};
        // Far above the highest possible ratio of 21, so a value still at 1e9 after the loop means
        // that no sampled point was on screen, and the text is not listed.
        double worst = 1e9;
        for (Vec2 p : LetterPoints(rect, em, CodePoints(text), anchor)) {
            if (!OnScreen(p)) continue;
            const Color behind = BehindAt(items, i, p);
            // The contrast is taken from the ink as blended with its background, so a faded text
            // scores lower than its plain colour would.
            const Color drawn = Over(behind, ink, item.alpha);
            const double ratio = ContrastRatio(drawn, behind);
            if (ratio < worst) {
                worst = ratio;
                shown.ink = drawn;
                shown.behind = behind;
            }
        }
        if (worst < 1e9) out.push_back(shown);
    }
    return out;
}

// Undoes the sRGB curve in each channel before weighting, since the weights hold for linear light.
// They add up to 1, so white gives 1 and black 0.
double RelativeLuminance(Color c) {
    auto channel = [](float v) {
        const double x = engine::Clamp01(v);
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// The order of the arguments doesn't matter. Equal colours give 1, black and white give 1.05 /
// 0.05 = 21, and the added 0.05 keeps the divisor above zero for black.
double ContrastRatio(Color a, Color b) {
    const double la = RelativeLuminance(a), lb = RelativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace test
