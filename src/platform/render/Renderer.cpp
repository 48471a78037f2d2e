/*
 * Draws the frames of a scene with an SDL renderer. Draw gathers the active components into two
 * sorted lists, then paints the UI of negative order as a backdrop, the world items over it and
 * the rest of the UI on top. Images, sprites and texts end in Quad or Polygon, which draw at once
 * or, while the backdrop is recorded, append to command lists that DrawBackdrop compares with the
 * last frame's. Textures are cached by sprite, tint and text, and DestroyTexture keeps the caches
 * and recorded commands that refer to them in step. A software renderer also keeps tinted copies,
 * stretched copies and a picture of the backdrop from frame to frame.
 */
#include "platform/render/Renderer.h"

#include <SDL.h>
#include <SDL_ttf.h>
#include <spdlog/spdlog.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Runtime.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SpriteRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"

namespace engine {
namespace {

// Channels outside 0..1 are clamped first, as the cast to a byte would otherwise wrap. Rounding is
// to the nearest step: 0.5 gives 127.5 and so 128.
SDL_Color ToSdl(Color c) {
    auto ch = [](float v) { return static_cast<Uint8>(std::lround(Clamp01(v) * 255)); };
    return {ch(c.r), ch(c.g), ch(c.b), ch(c.a)};
}

// The surface only borrows the bitmap's bytes and the texture takes a copy, so the surface is
// freed at once and the bitmap need not outlive the call. Null when either step fails; otherwise
// the caller owns the texture.
SDL_Texture* TextureFrom(SDL_Renderer* r, const Bitmap& b) {
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(b.Data()), b.Width(),
                                                        b.Height(), 32, b.Pitch(), SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    SDL_Texture* t = SDL_CreateTextureFromSurface(r, s);
    SDL_FreeSurface(s);
    if (t) {
        SDL_SetTextureBlendMode(t, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    }
    return t;
}

// Used on pixel coordinates: a hundredth of a pixel of rounding in the transforms must not make an
// upright rectangle look rotated.
bool Near(float a, float b) {
    return std::abs(a - b) < 0.01f;
}

// Red goes in the top byte and alpha in the lowest, so a colour of 1, 2, 3, 4 becomes 0x01020304.
// Unpack relies on the same order.
std::uint32_t Pack(SDL_Color c) {
    return static_cast<std::uint32_t>(c.r) << 24 | c.g << 16 | c.b << 8 | c.a;
}
SDL_Color Unpack(std::uint32_t v) {
    return {static_cast<Uint8>(v >> 24), static_cast<Uint8>(v >> 16), static_cast<Uint8>(v >> 8),
            static_cast<Uint8>(v)};
}

}  // namespace

Renderer::Renderer(SDL_Renderer* target, const SpriteRegistry& sprites) : target_(target), sprites_(sprites) {
    int w = 0, h = 0;
    // The renderer may be null: the camera then keeps its own size, and Draw returns before it
    // paints anything.
    if (target_ && SDL_GetRendererOutputSize(target_, &w, &h) == 0) camera_.SetOutputSize(w, h);
    if (target_) SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    if (target_ && SDL_GetRendererInfo(target_, &info) == 0)
        software_ = (info.flags & SDL_RENDERER_SOFTWARE) != 0;
}

// Textures belong to the SDL renderer, so that one must still exist here. They are destroyed
// directly, since no cache or backdrop has to be kept in step any more. Null entries stand for
// pictures that could not be made.
Renderer::~Renderer() {
    for (auto& [name, tex] : spriteTextures_)
        if (tex) SDL_DestroyTexture(tex);
    for (auto& [key, entry] : texts_)
        if (entry.texture) SDL_DestroyTexture(entry.texture);
    for (auto& [key, tex] : tinted_)
        if (tex) SDL_DestroyTexture(tex);
    for (auto& [key, copy] : stretched_)
        if (copy.texture) SDL_DestroyTexture(copy.texture);
    if (backdrop_) SDL_DestroyTexture(backdrop_);
}

// The way to release a texture that was drawn from. Stretched copies are found by the source's
// address, and a later texture may get the same address, so they go first. The raised epoch tells
// DrawBackdrop that equal pointers in its commands may no longer mean equal pictures.
void Renderer::DestroyTexture(SDL_Texture* texture) {
    if (!texture) return;
    ForgetStretched(texture);
    SDL_DestroyTexture(texture);
    ++textureEpoch_;
}

// Erases the entries that pick chooses and keeps stretchedPixels_ equal to the pixels of the
// copies that have a texture. An entry that was asked for but holds no texture was never counted,
// so nothing is taken off for it.
template <typename Pick>
void Renderer::DropStretchedIf(Pick pick) {
    for (auto it = stretched_.begin(); it != stretched_.end();) {
        if (!pick(*it)) {
            ++it;
            continue;
        }
        if (it->second.texture) {
            stretchedPixels_ -= static_cast<std::size_t>(it->first.w) * it->first.h;
            SDL_DestroyTexture(it->second.texture);
        }
        it = stretched_.erase(it);
    }
}

void Renderer::ForgetStretched(SDL_Texture* source) {
    DropStretchedIf([source](const auto& entry) { return entry.first.texture == source; });
}

void Renderer::EvictOldStretched() {
    // Draw calls this every 60 frames, so an entry goes 121 to 180 frames after its last use. One
    // last used in frame 100 stays at frame 180 (220 is not below 180) and goes at frame 240.
    DropStretchedIf([this](const auto& entry) { return entry.second.lastFrame + 120 < frame_; });
}

// Gives a picture of the source rect already at its size on screen, or null when the caller has to
// stretch it itself. The entry is made on the first request and the picture on a request in the
// very next frame: asked in frames 10 and 11, it exists from 11 on; asked in 10 and 12, the wait
// starts again.
Renderer::Stretched* Renderer::StretchedCopy(SDL_Texture* tex, const PixelBox& src, const PixelBox& dst) {
    const int w = dst.w, h = dst.h;
    // SDL stretches a blit that the clip cuts from a cut source rect: only whole blits are kept.
    if (!keepStretchedCopies || !software_ || (w == src.w && h == src.h) || dst.x < clip_.x ||
        dst.y < clip_.y || dst.x + dst.w > clip_.x + clip_.w || dst.y + dst.h > clip_.y + clip_.h)
        return nullptr;
    auto [at, isNew] = stretched_.try_emplace(StretchKey{tex, src.x, src.y, src.w, src.h, w, h});
    Stretched& copy = at->second;
    // Has to be worked out before lastFrame is overwritten on the next line, or the test would
    // compare the frame with itself.
    const bool askedLastFrame = !isNew && copy.lastFrame + 1 == frame_;
    copy.lastFrame = frame_;
    if (copy.texture) return &copy;
    // A size seen once is likely a tween passing through; only one that stays is kept.
    if (!askedLastFrame) return nullptr;
    // Kept pictures are bounded: past a few screens' worth, they are all let go and kept anew.
    constexpr std::size_t kMaxPixels = 4u * 1080 * 1920;
    // The entries stay and lose only their pictures, so one that was also drawn last frame gets
    // its picture back at its next request. The textures are destroyed directly, because a copy is
    // neither a source in this cache nor part of the backdrop's commands: Quad returns before it
    // asks for copies while recording.
    if (stretchedPixels_ + static_cast<std::size_t>(w) * h > kMaxPixels) {
        for (auto& [key, kept] : stretched_)
            if (kept.texture) SDL_DestroyTexture(kept.texture), kept.texture = nullptr;
        stretchedPixels_ = 0;
    }
    Uint32 format = 0;
    SDL_ScaleMode scale = SDL_ScaleModeLinear;
    if (SDL_QueryTexture(tex, &format, nullptr, nullptr, nullptr) != 0 ||
        SDL_GetTextureScaleMode(tex, &scale) != 0)
        return nullptr;
    SDL_Texture* kept = SDL_CreateTexture(target_, format, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!kept) return nullptr;
    // The same stretch SDL does on every blended blit: into a picture of the source's format,
    // unblended and unmodulated; the colour, alpha and blending apply when the copy is drawn.
    Uint8 r = 255, g = 255, b = 255, a = 255;
    SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
    // The source is shared with other draws, so its colour, alpha and blend mode are read here and
    // put back below, whether or not the stretch worked. Without the neutral values the tint of an
    // earlier draw would be baked into the copy and applied again when the copy is drawn.
    SDL_GetTextureColorMod(tex, &r, &g, &b);
    SDL_GetTextureAlphaMod(tex, &a);
    SDL_GetTextureBlendMode(tex, &blend);
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    SDL_SetTextureBlendMode(tex, SDL_BLENDMODE_NONE);
    SDL_SetTextureScaleMode(kept, scale);
    bool ok = SDL_SetRenderTarget(target_, kept) == 0;
    if (ok) {
        const SDL_Rect from{src.x, src.y, src.w, src.h};
        ok = SDL_RenderCopy(target_, tex, &from, nullptr) == 0;
        copy.pixels.clear();
        const bool argb = format == SDL_PIXELFORMAT_ARGB8888, abgr = format == SDL_PIXELFORMAT_ABGR8888;
        // The copy's pixels are also read back into memory for BlendTranslucent, but only when
        // both sides have a channel order it knows and the mode is plain blending. They must be
        // read while the copy is still the render target. If reading fails the list is emptied,
        // and the copy is drawn through SDL instead.
        if (ok && pixels_ && (argb || abgr) && pixels_->format->format == SDL_PIXELFORMAT_ARGB8888 &&
            blend == SDL_BLENDMODE_BLEND) {
            copy.pixels.resize(static_cast<std::size_t>(w) * h);
            // The bit at which red starts: 16 in ARGB8888, 0 in ABGR8888. BlendTranslucent tells
            // from it whether red and blue must change places.
            copy.redShift = argb ? 16 : 0;
            copy.blueShift = argb ? 0 : 16;
            if (SDL_RenderReadPixels(target_, nullptr, format, copy.pixels.data(), w * 4) != 0)
                copy.pixels.clear();
        }
        // Drawing returns to the default target with the frame's clip set again, so the quads that
        // follow are still cut to the viewport.
        SDL_SetRenderTarget(target_, nullptr);
        const SDL_Rect clip{clip_.x, clip_.y, clip_.w, clip_.h};
        SDL_RenderSetClipRect(target_, &clip);
    }
    SDL_SetTextureColorMod(tex, r, g, b);
    SDL_SetTextureAlphaMod(tex, a);
    SDL_SetTextureBlendMode(tex, blend);
    if (!ok) {
        spdlog::debug("render: no stretched copy ({}); stretching every frame", SDL_GetError());
        SDL_DestroyTexture(kept);
        return nullptr;
    }
    SDL_SetTextureBlendMode(kept, blend);
    // Counted only now that the copy is complete; the failures above leave the sum and the entry's
    // null texture as they were.
    stretchedPixels_ += static_cast<std::size_t>(w) * h;
    copy.texture = kept;
    return &copy;
}

namespace {
// x / 255 for x up to 255 * 255, as SDL's blitters divide.
inline std::uint32_t Div255(std::uint32_t x) {
    return (x + 1 + (x >> 8)) >> 8;
}
// The same for two such numbers, in the low 16 bits of each half of the word.
inline std::uint32_t Div255Pair(std::uint32_t x) {
    return ((x + 0x00010001u + ((x >> 8) & 0x00ff00ffu)) >> 8) & 0x00ff00ffu;
}
}  // namespace

// Blends a kept copy straight into the output's pixels, scaled by alpha and with no tint. False
// means that no pixel was changed, so Quad can still draw the copy through SDL. The clip needs no
// test here, as StretchedCopy turns down a box that is not wholly inside it; the output's own
// bounds are tested.
bool Renderer::BlendTranslucent(const Stretched& copy, const PixelBox& to, std::uint32_t alpha) {
    SDL_Surface* out = pixels_;
    if (!out || to.x < 0 || to.y < 0 || to.x + to.w > out->w || to.y + to.h > out->h ||
        copy.pixels.size() != static_cast<std::size_t>(to.w) * to.h)
        return false;
    SDL_RenderFlush(target_);  // what SDL has queued lands first
    if (SDL_MUSTLOCK(out) && SDL_LockSurface(out) != 0) return false;
    auto* rows = static_cast<std::uint8_t*>(out->pixels);
    // SDL's modulate-and-blend blit: the alpha scaled, the colour multiplied by it, then "over".
    // Two channels go at once, each in 16 bits of a word (red and blue, green and alpha), where
    // their products fit without touching each other.
    const bool swapRedBlue = copy.redShift != 16;
    for (int y = 0; y < to.h; ++y) {
        const std::uint32_t* src = copy.pixels.data() + static_cast<std::size_t>(y) * to.w;
        auto* dst =
            reinterpret_cast<std::uint32_t*>(rows + static_cast<std::ptrdiff_t>(to.y + y) * out->pitch) +
            to.x;
        for (int x = 0; x < to.w; ++x) {
            const std::uint32_t s = src[x];
            // The pixel's own alpha times the alpha of the draw: an opaque pixel drawn at 128
            // gives 255 * 128 / 255 = 128. A red of 200 then adds 200 * 128 / 255 = 100, and a red
            // of 50 below it keeps 50 * 127 / 255 = 24, together 124.
            const std::uint32_t a = Div255((s >> 24) * alpha);
            if (a == 0) continue;  // leaves the pixel as it is
            // The output is ARGB. Turning an ABGR word by 16 bits puts red at bit 16 and blue at
            // bit 0, and the mask removes green and alpha.
            std::uint32_t redBlue = (swapRedBlue ? (s << 16 | s >> 16) : s) & 0x00ff00ff;
            std::uint32_t green = (s >> 8) & 0xff;
            if (a < 255) {
                redBlue = Div255Pair(redBlue * a);
                green = Div255(green * a);
            }
            const std::uint32_t d = dst[x], k = 255 - a;
            // The sums cannot overflow a byte: after the multiplication a source channel is at
            // most a, and the part kept of the output is at most 255 - a. So no carry reaches the
            // neighbouring channel.
            const std::uint32_t outRedBlue = redBlue + Div255Pair((d & 0x00ff00ff) * k);
            // Alpha rides in the upper half beside green and is blended like a colour. The shift
            // by 8 on the next line moves the pair to its place between red and blue.
            const std::uint32_t outGreenAlpha = (green | a << 16) + Div255Pair(((d >> 8) & 0x00ff00ff) * k);
            dst[x] = outRedBlue | outGreenAlpha << 8;
        }
    }
    if (SDL_MUSTLOCK(out)) SDL_UnlockSurface(out);
    return true;
}

// Draws one frame. The counter and the statistics advance even without a target. The frame number
// must rise before anything is drawn, since the caches measure age and repeated use by it.
void Renderer::Draw(Runtime& runtime) {
    ++frame_;
    stats_ = {};
    if (!target_) return;
    SDL_RenderSetClipRect(target_, nullptr);
    const PixelRect& vp = camera_.Viewport();
    // Only when the viewport leaves part of the output free is the whole target cleared with
    // clearColor, which then shows as bars around the picture.
    if (vp.x > 0 || vp.y > 0 || vp.w < camera_.OutputWidth() || vp.h < camera_.OutputHeight()) {
        SDL_Color bar = ToSdl(clearColor);
        SDL_SetRenderDrawColor(target_, bar.r, bar.g, bar.b, 255);
        SDL_RenderClear(target_);
    }
    SDL_Rect clip{static_cast<int>(vp.x), static_cast<int>(vp.y), static_cast<int>(std::ceil(vp.w)),
                  static_cast<int>(std::ceil(vp.h))};
    SDL_RenderSetClipRect(target_, &clip);
    // StretchedCopy reads the clip from here, both to turn down cut blits and to restore it after
    // a change of render target.
    clip_ = {clip.x, clip.y, clip.w, clip.h};

    CollectAll(runtime);
    // The list is sorted by order, so the items below zero stand at its front. They form the
    // backdrop; the same index then goes on with the rest of the UI after the world has been drawn
    // over it.
    std::size_t i = 0;
    while (i < ui_.size() && ui_[i].order < 0) ++i;
    DrawBackdrop(clip.x, clip.y, clip.w, clip.h, i);
    for (const WorldItem& w : world_) {
        if (auto* s = dynamic_cast<SpriteRenderer*>(w.component))
            DrawSprite(*s, w.alpha);
        else if (auto* t = dynamic_cast<WorldText*>(w.component))
            DrawWorldText(*t, w.alpha);
    }
    for (; i < ui_.size(); ++i) DrawUi(ui_[i]);
    SDL_RenderSetClipRect(target_, nullptr);
    // Runs after the drawing, when everything used in this frame already carries its number.
    if (frame_ % 60 == 0) {
        EvictOldText();
        EvictOldStretched();
    }
}

// Fills both lists afresh in drawing order. The persistent scene is walked after the active one,
// so at an equal sorting order its items get higher sequence numbers and are drawn on top. The
// sequence is the list's size at the time of the push, hence unique, and the order is the same in
// every run of the sort.
void Renderer::CollectAll(Runtime& runtime) {
    ui_.clear();
    world_.clear();
    if (Scene* active = runtime.ActiveScene())
        for (const auto& root : active->Roots()) Collect(*root, 1, 0, false);
    for (const auto& root : runtime.PersistentScene().Roots()) Collect(*root, 1, 0, false);
    // Sorting order, then hierarchy order; std::sort on both keys, since a stable sort allocates.
    std::sort(ui_.begin(), ui_.end(), [](const UiItem& a, const UiItem& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
    std::sort(world_.begin(), world_.end(), [](const WorldItem& a, const WorldItem& b) {
        return a.order != b.order ? a.order < b.order : a.sequence < b.sequence;
    });
}

// Finds one opaque colour to stand for the bottom of the UI without drawing. The lowest enabled
// item decides: a nameless image that is as good as opaque gives its colour; a picture, a
// translucent image or a text leaves backgroundColor. Both lists are overwritten, which does no
// harm to Draw, as it collects them again.
Color Renderer::LaunchColor(Runtime& runtime) {
    CollectAll(runtime);
    Color launch = backgroundColor;
    for (const UiItem& item : ui_) {
        if (item.image && item.image->Enabled()) {
            const Image& image = *item.image;
            if (image.sprite.empty() && image.color.a * item.alpha >= 0.999f) launch = image.color;
            break;
        }
        if (item.text && item.text->Enabled()) break;  // a text at the bottom: no fill below it
    }
    launch.a = 1;
    return launch;
}

// An object with both parts shows its text over its image. Each is tested here, because Collect
// hands over the first of its kind even when that one is disabled.
void Renderer::DrawUi(const UiItem& item) {
    if (item.image && item.image->Enabled()) DrawImage(*item.image, item.alpha);
    if (item.text && item.text->Enabled()) DrawText(*item.text, item.alpha);
}

// Paints the background colour and the first count UI items. These are recorded instead of drawn,
// so that the lists can be compared with those of the last frame; if nothing changed, a software
// renderer only copies the picture it kept.
void Renderer::DrawBackdrop(int clipX, int clipY, int clipW, int clipH, std::size_t count) {
    const SDL_Rect clip{clipX, clipY, clipW, clipH};
    commands_.clear();
    vertices_.clear();
    indices_.clear();
    recording_ = true;
    // Recording takes place in every frame, even when the kept picture is then copied. It also
    // marks the backdrop's texts as used, which keeps EvictOldText from dropping them.
    for (std::size_t k = 0; k < count; ++k) DrawUi(ui_[k]);
    recording_ = false;
    SDL_Color bg = ToSdl(backgroundColor);
    bg.a = 255;
    const std::uint32_t fill = Pack(bg);
    // The epoch is compared after the recording, since that may itself destroy textures, for
    // example when a text has changed.
    const bool sameAsLast = fill == backdropFill_ &&
                            backdropClip_ == std::array{clipX, clipY, clipW, clipH} &&
                            backdropEpoch_ == textureEpoch_ && commands_ == backdropCommands_ &&
                            vertices_ == backdropVertices_ && indices_ == backdropIndices_;
    // Counts the frames in a row that brought a change. A single change gives 1 and is still
    // painted into the kept picture; from 2 on the backdrop is drawn straight. The first unchanged
    // frame resets it to 0 and fills the picture again.
    backdropChanges_ = sameAsLast ? 0 : backdropChanges_ + 1;
    // From here on the backdrop lists hold this frame's commands, which Replay draws. The old ones
    // become the lists to record into next time, so their memory is used again.
    std::swap(commands_, backdropCommands_);
    std::swap(vertices_, backdropVertices_);
    std::swap(indices_, backdropIndices_);
    backdropFill_ = fill;
    backdropClip_ = {clipX, clipY, clipW, clipH};
    backdropEpoch_ = textureEpoch_;
    if (!software_) {
        // A graphics card blends the backdrop's few pictures for next to nothing, while a picture
        // to draw into costs it a pipeline of its own (on a software GL, compiled before the first
        // frame shows): the backdrop is drawn straight, on a clear rather than a fill.
        stats_.backdropPainted = true;
        // A clear ignores the clip and covers the whole target, bars included. It is therefore
        // used when the clip is the whole output; otherwise a texture in the background colour is
        // stretched over the clip alone.
        const bool whole =
            clipX == 0 && clipY == 0 && clipW >= camera_.OutputWidth() && clipH >= camera_.OutputHeight();
        const Sprite* none = nullptr;
        SDL_Texture* white = whole ? nullptr : SpriteTexture("", &none);
        if (white) {
            SDL_SetTextureColorMod(white, bg.r, bg.g, bg.b);
            SDL_SetTextureAlphaMod(white, 255);
            SDL_RenderCopy(target_, white, nullptr, &clip);
        } else {
            SDL_SetRenderDrawColor(target_, bg.r, bg.g, bg.b, 255);
            SDL_RenderClear(target_);
        }
        Replay(backdropCommands_, backdropVertices_, backdropIndices_);
        return;
    }
    auto paint = [&] {
        stats_.backdropPainted = true;
        // The fill is opaque: written, not blended.
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(target_, bg.r, bg.g, bg.b, 255);
        SDL_RenderFillRect(target_, &clip);
        SDL_SetRenderDrawBlendMode(target_, SDL_BLENDMODE_BLEND);
        Replay(backdropCommands_, backdropVertices_, backdropIndices_);
    };
    auto copy = [&] {
        SDL_SetTextureBlendMode(backdrop_, SDL_BLENDMODE_NONE);
        SDL_RenderCopy(target_, backdrop_, &clip, &clip);
    };
    // The picture is copied only if it was painted from these very commands: a frame that was
    // drawn straight has set backdropValid_ to false, even when the next one equals it.
    if (sameAsLast && backdrop_ && backdropValid_) return copy();
    // A backdrop that moves frame after frame is drawn straight; it is kept again once it settles.
    const bool keep = sameAsLast || backdropChanges_ <= 1;
    const int w = camera_.OutputWidth(), h = camera_.OutputHeight();
    // The picture has the size of the whole output, so the commands can be replayed into it with
    // the same coordinates. A new output size replaces it, and a failed creation is tried again
    // the next time a picture is wanted.
    if (keep && (!backdrop_ || backdropW_ != w || backdropH_ != h) && SDL_RenderTargetSupported(target_)) {
        if (backdrop_) SDL_DestroyTexture(backdrop_);
        backdrop_ = SDL_CreateTexture(target_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        backdropW_ = w;
        backdropH_ = h;
        if (!backdrop_)
            spdlog::debug("render: no backdrop picture ({}); drawing it every frame", SDL_GetError());
    }
    // Cleared before the attempt, so that a refused render target leaves the picture marked as
    // stale and the backdrop is painted straight below.
    backdropValid_ = false;
    if (keep && backdrop_ && SDL_SetRenderTarget(target_, backdrop_) == 0) {
        SDL_RenderSetClipRect(target_, &clip);
        paint();
        SDL_SetRenderTarget(target_, nullptr);
        SDL_RenderSetClipRect(target_, &clip);
        backdropValid_ = true;
        return copy();
    }
    paint();
}

// Draws a recorded list in its order. A vertex count of 0 marks a rectangle copy, with its colour
// in rgba; other commands are triangles, whose colour is in the vertices.
void Renderer::Replay(const std::vector<Command>& commands, const std::vector<Vertex>& vertices,
                      const std::vector<int>& indices) {
    for (const Command& c : commands) {
        if (c.vertexCount == 0) {
            SDL_Color k = Unpack(c.rgba);
            SDL_Rect src{c.srcX, c.srcY, c.srcW, c.srcH};
            SDL_FRect dst{c.dstX, c.dstY, c.dstW, c.dstH};
            SDL_SetTextureColorMod(c.texture, k.r, k.g, k.b);
            SDL_SetTextureAlphaMod(c.texture, k.a);
            SDL_RenderCopyF(target_, c.texture, &src, &dst);
        } else {
            SDL_SetTextureColorMod(c.texture, 255, 255, 255);
            SDL_SetTextureAlphaMod(c.texture, 255);
            // Indices were stored as they came, counted from the command's own first vertex. That
            // is why the pointer starts at firstVertex and not at the head of the list.
            if (SDL_RenderGeometry(target_, c.texture,
                                   reinterpret_cast<const SDL_Vertex*>(&vertices[c.firstVertex]),
                                   c.vertexCount, &indices[c.firstIndex], c.indexCount) != 0)
                spdlog::debug("render: geometry refused ({})", SDL_GetError());
        }
    }
}

// Draws triangles, or keeps them while recording. The callers pass a local array or a scratch list
// that is soon refilled, so vertices and indices are copied, and the command notes where they
// begin. The asserts guard the casts of Vertex to SDL_Vertex here and in Replay.
void Renderer::Geometry(SDL_Texture* tex, const Vertex* v, int vertexCount, const int* idx, int indexCount) {
    static_assert(sizeof(Vertex) == sizeof(SDL_Vertex) &&
                  offsetof(Vertex, r) == offsetof(SDL_Vertex, color) &&
                  offsetof(Vertex, u) == offsetof(SDL_Vertex, tex_coord));
    if (recording_) {
        commands_.push_back({tex, 0, 0, 0, 0, 0, 0, 0, 0, 0, static_cast<int>(vertices_.size()), vertexCount,
                             static_cast<int>(indices_.size()), indexCount});
        vertices_.insert(vertices_.end(), v, v + vertexCount);
        indices_.insert(indices_.end(), idx, idx + indexCount);
        return;
    }
    SDL_SetTextureColorMod(tex, 255, 255, 255);
    SDL_SetTextureAlphaMod(tex, 255);
    if (SDL_RenderGeometry(target_, tex, reinterpret_cast<const SDL_Vertex*>(v), vertexCount, idx,
                           indexCount) != 0)
        spdlog::debug("render: geometry refused ({})", SDL_GetError());
}

// Walks the hierarchy from parent to child. Alpha, order and canvas are passed by value, so they
// reach the object's descendants but not its siblings. A group of 0.5 inside one of 0.8 hands down
// 0.4, while an inner canvas replaces the outer order instead of adding to it.
void Renderer::Collect(SceneObject& object, float alpha, int canvasOrder, bool inCanvas) {
    if (!object.ActiveSelf() || object.IsDestroyed()) return;
    Image* image = nullptr;  // the first of each, as Get would find it; drawn when enabled
    Text* text = nullptr;
    bool hasUi = false;
    for (const auto& c : object.Components()) {
        Component* comp = c.get();
        if (comp->IsDestroyed()) continue;
        // Images and texts come before the test for Enabled, because the first of each kind is
        // taken even when it is disabled.
        if (auto* i = dynamic_cast<Image*>(comp)) {
            if (!image) image = i;
            hasUi = hasUi || i->Enabled();
            continue;
        }
        if (auto* x = dynamic_cast<Text*>(comp)) {
            if (!text) text = x;
            hasUi = hasUi || x->Enabled();
            continue;
        }
        if (!comp->Enabled()) continue;
        if (auto* g = dynamic_cast<CanvasGroup*>(comp)) {
            alpha *= g->alpha;
        } else if (auto* canvas = dynamic_cast<Canvas*>(comp)) {
            canvasOrder = canvas->sortingOrder;
            inCanvas = true;
        } else if (auto* s = dynamic_cast<SpriteRenderer*>(comp)) {
            world_.push_back({s->sortingOrder, world_.size(), s, alpha});
        } else if (auto* t = dynamic_cast<WorldText*>(comp)) {
            world_.push_back({t->sortingOrder, world_.size(), t, alpha});
        }
    }
    if (alpha <= 0) return;  // a faded-out group hides everything below it
    // Pushed after the loop, so a group or canvas on the same object counts wherever it stands
    // among the components, and before the children, so these are drawn over it. Outside a canvas
    // the order is 0, which keeps the item out of the backdrop.
    if (hasUi) ui_.push_back({inCanvas ? canvasOrder : 0, ui_.size(), image, text, alpha});
    for (Transform* child : object.GetTransform().Children())
        Collect(child->Owner(), alpha, canvasOrder, inCanvas);
}

// Finds or uploads the texture of a sprite; the cache keeps owning it. An empty name, an unknown
// one or a failed upload yields a small white texture, and *sprite is then null, which tells the
// caller that there is no picture size or border to go by.
SDL_Texture* Renderer::SpriteTexture(const std::string& name, const Sprite** sprite) {
    *sprite = nullptr;
    if (name.empty()) {
        if (!white_) {
            Bitmap b(4, 4);
            b.Fill([](float, float) { return -1.0f; }, Color::White());
            white_ = TextureFrom(target_, b);
        }
        return white_;
    }
    *sprite = sprites_.Find(name);
    auto it = spriteTextures_.find(name);
    // Failures are cached as null, so an unknown name is logged once and then goes straight to the
    // plain texture.
    if (it != spriteTextures_.end()) return it->second ? it->second : SpriteTexture("", sprite);
    SDL_Texture* tex = nullptr;
    if (*sprite)
        tex = TextureFrom(target_, (*sprite)->pixels);
    else
        spdlog::warn("render: no sprite named \"{}\"; drawing a plain rectangle", name);
    spriteTextures_[name] = tex;
    if (!tex) {
        *sprite = nullptr;
        return SpriteTexture("", sprite);
    }
    return tex;
}

// For a software renderer the tint is multiplied into a copy of the sprite, and color is set to
// white with its alpha kept, so that drawing needs no colour modulation and BlendTranslucent may
// apply. Otherwise, or for a white tint, the shared texture comes back and color stays as it was.
SDL_Texture* Renderer::TintedSprite(const std::string& name, const Sprite** sprite, Color& color) {
    SDL_Texture* base = SpriteTexture(name, sprite);
    SDL_Color c = ToSdl(color);
    if (!software_ || !base || (c.r == 255 && c.g == 255 && c.b == 255)) return base;
    const TintKey key{*sprite, static_cast<std::uint32_t>(c.r << 16 | c.g << 8 | c.b)};
    auto it = tinted_.find(key);
    if (it == tinted_.end()) {
        if (tinted_.size() > 256) {  // colours being tweened: start over rather than grow
            // Goes through DestroyTexture, since stretched copies and the backdrop may have been
            // made from these textures.
            for (auto& [k, tex] : tinted_) DestroyTexture(tex);
            tinted_.clear();
        }
        Bitmap copy = *sprite ? (*sprite)->pixels : Bitmap(4, 4);
        if (!*sprite) copy.Fill([](float, float) { return -1.0f; }, Color::White());
        std::uint8_t* px = copy.Data();
        for (int i = 0, n = copy.Width() * copy.Height(); i < n; ++i, px += 4) {
            // A red of 200 under a tint of 128 becomes 200 * 128 / 255 = 100. The fourth byte,
            // alpha, is left alone, because fading is applied when the texture is drawn.
            px[0] = static_cast<std::uint8_t>(px[0] * c.r / 255);
            px[1] = static_cast<std::uint8_t>(px[1] * c.g / 255);
            px[2] = static_cast<std::uint8_t>(px[2] * c.b / 255);
        }
        it = tinted_.emplace(key, TextureFrom(target_, copy)).first;
    }
    // Without a tinted copy the base is returned before color is changed, so the tint is still
    // applied while drawing.
    if (!it->second) return base;
    color = Color{1, 1, 1, color.a};
    return it->second;
}

// How many pixels one local unit covers, measured along the x axis. Subtracting the transformed
// origin removes the position, and the length ignores rotation: a scale of 2 at 50 pixels per unit
// gives 100.
float Renderer::LocalToPixelScale(const Transform& t) const {
    Vec3 o = t.TransformPoint({0, 0, 0});
    Vec3 x = t.TransformPoint({1, 0, 0});
    return (x - o).Length() * camera_.PixelsPerUnit();
}

// The end point of sprites, texts and image slices. Corners come in the order bottom left, top
// left, top right, bottom right, with y up in local space but down in pixels and in uv. An upright
// rectangle becomes a texture copy; a rotated or mirrored one becomes two triangles.
void Renderer::Quad(SDL_Texture* tex, const Transform& t, std::array<Corner, 4> q, Color color) {
    Vec2 p[4];
    for (int i = 0; i < 4; ++i) p[i] = camera_.WorldToPixel(t.TransformPoint(q[i].local));
    SDL_Color c = ToSdl(color);
    ++stats_.quads;
    // bl, tl, tr, br: an upright, unmirrored rectangle goes the fast way.
    bool upright = Near(p[0].x, p[1].x) && Near(p[2].x, p[3].x) && Near(p[0].y, p[3].y) &&
                   Near(p[1].y, p[2].y) && p[0].x < p[3].x && p[1].y < p[0].y && q[0].uv.x <= q[3].uv.x &&
                   q[1].uv.y <= q[0].uv.y;
    if (upright) {
        int tw = 0, th = 0;
        SDL_QueryTexture(tex, nullptr, nullptr, &tw, &th);
        SDL_Rect src{static_cast<int>(std::lround(q[1].uv.x * tw)),
                     static_cast<int>(std::lround(q[1].uv.y * th)), 0, 0};
        // A slice thinner than a texel still takes one, since an empty source rect would draw
        // nothing.
        src.w = std::max(1, static_cast<int>(std::lround(q[3].uv.x * tw)) - src.x);
        src.h = std::max(1, static_cast<int>(std::lround(q[3].uv.y * th)) - src.y);
        // Whole pixels, rounded edge by edge, so neighbouring slices meet without a seam.
        float left = std::round(p[1].x), top = std::round(p[1].y);
        // Edges at 10.4 and 20.6 become 10 and 21, a width of 11, and a neighbour that begins at
        // 20.6 starts at 21 too. Rounding the width by itself could leave a gap or an overlap.
        SDL_FRect dst{left, top, std::round(p[3].x) - left, std::round(p[3].y) - top};
        if (dst.w <= 0 || dst.h <= 0) return;
        if (recording_) {
            commands_.push_back(
                {tex, src.x, src.y, src.w, src.h, dst.x, dst.y, dst.w, dst.h, Pack(c), 0, 0, 0, 0});
            return;
        }
        const PixelBox to{static_cast<int>(dst.x), static_cast<int>(dst.y), static_cast<int>(dst.w),
                          static_cast<int>(dst.h)};
        if (Stretched* copy = StretchedCopy(tex, {src.x, src.y, src.w, src.h}, to)) {
            ++stats_.stretchedCopies;
            // Blending by hand knows only alpha, so a tinted quad goes through SDL, and so does an
            // opaque one. If it declines, the copy is drawn below from its whole area, at its own
            // size.
            if (c.a < 255 && c.r == 255 && c.g == 255 && c.b == 255 && !copy->pixels.empty() &&
                BlendTranslucent(*copy, to, c.a)) {
                ++stats_.blendedByHand;
                return;
            }
            tex = copy->texture;
            src = {0, 0, static_cast<int>(dst.w), static_cast<int>(dst.h)};
        }
        SDL_SetTextureColorMod(tex, c.r, c.g, c.b);
        SDL_SetTextureAlphaMod(tex, c.a);
        SDL_RenderCopyF(target_, tex, &src, &dst);
        return;
    }
    Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {p[i].x, p[i].y, c.r, c.g, c.b, c.a, Clamp01(q[i].uv.x), Clamp01(q[i].uv.y)};
    const int idx[6] = {0, 1, 2, 0, 2, 3};
    Geometry(tex, v, 4, idx, 6);
}

// Draws a fan around its first corner: five corners give the triangles 0 1 2, 0 2 3 and 0 3 4.
// Fewer than three enclose nothing. The scratch lists are members, so their memory lasts from call
// to call.
void Renderer::Polygon(SDL_Texture* tex, const Transform& t, const std::vector<Corner>& fan, Color color) {
    if (fan.size() < 3) return;
    SDL_Color c = ToSdl(color);
    fanVertices_.clear();
    for (const Corner& k : fan) {
        Vec2 p = camera_.WorldToPixel(t.TransformPoint(k.local));
        // SDL refuses the whole call for a coordinate a rounding error outside 0..1.
        fanVertices_.push_back({p.x, p.y, c.r, c.g, c.b, c.a, Clamp01(k.uv.x), Clamp01(k.uv.y)});
    }
    fanIndices_.clear();
    for (std::size_t i = 1; i + 1 < fan.size(); ++i)
        fanIndices_.insert(fanIndices_.end(), {0, static_cast<int>(i), static_cast<int>(i + 1)});
    Geometry(tex, fanVertices_.data(), static_cast<int>(fanVertices_.size()), fanIndices_.data(),
             static_cast<int>(fanIndices_.size()));
    ++stats_.quads;
}

// Nine slices of the rect (x0,y0)-(x1,y1), each cut to the clip rect (fills of sliced bars).
void Renderer::SlicedQuads(SDL_Texture* tex, const Sprite& sprite, const Transform& t, float x0, float y0,
                           float x1, float y1, float cx0, float cy0, float cx1, float cy1, Color color) {
    float w = x1 - x0, h = y1 - y0;
    float sw = static_cast<float>(sprite.pixels.Width()), sh = static_cast<float>(sprite.pixels.Height());
    float b = static_cast<float>(sprite.border);
    // A rect smaller than its corners shrinks them so they still meet.
    float bx = std::min(b, w / 2), by = std::min(b, h / 2);
    // The smaller of the two keeps the corners square: a border of 10 in a rect 16 high shrinks to
    // 8 in both directions.
    bx = by = std::min(bx, by);
    std::array<float, 4> xs{x0, x1}, us{0, 1}, ys{y0, y1}, vs{1, 0};
    std::size_t n = 2;
    if (b > 0) {
        xs = {x0, x0 + bx, x1 - bx, x1};
        us = {0, b / sw, 1 - b / sw, 1};
        ys = {y0, y0 + by, y1 - by, y1};
        vs = {1, 1 - b / sh, b / sh, 0};
        n = 4;
    }
    for (std::size_t j = 0; j + 1 < n; ++j)
        for (std::size_t i = 0; i + 1 < n; ++i) {
            float ax = std::max(xs[i], cx0), bxx = std::min(xs[i + 1], cx1);
            float ay = std::max(ys[j], cy0), byy = std::min(ys[j + 1], cy1);
            // Drops slices outside the clip and those without extent, such as the middle column of
            // a rect just two corners wide. This must come before u and v are called, as they
            // divide by the slice's extent.
            if (bxx - ax <= 1e-4f || byy - ay <= 1e-4f) continue;
            // Takes the texture position at the cut, so a partial fill shows part of the picture
            // instead of squeezing all of it. In a slice from 0 to 100 with u from 0 to 1, a cut
            // at 50 gives 0.5.
            auto u = [&](float x) { return us[i] + (us[i + 1] - us[i]) * (x - xs[i]) / (xs[i + 1] - xs[i]); };
            auto v = [&](float y) { return vs[j] + (vs[j + 1] - vs[j]) * (y - ys[j]) / (ys[j + 1] - ys[j]); };
            Quad(tex, t,
                 {Corner{{ax, ay, 0}, {u(ax), v(ay)}}, Corner{{ax, byy, 0}, {u(ax), v(byy)}},
                  Corner{{bxx, byy, 0}, {u(bxx), v(byy)}}, Corner{{bxx, ay, 0}, {u(bxx), v(ay)}}},
                 color);
        }
}

// Fits the picture into the rect, turns the fill into a clip rect and leaves the drawing to
// SlicedQuads; a partial radial fill builds a fan for Polygon instead.
void Renderer::DrawImage(Image& image, float alpha) {
    auto* rt = image.Get<RectTransform>();
    if (!rt) return;
    Color color = image.color;
    color.a *= alpha;
    // At 0.002 alpha is about half a step of an 8-bit channel (0.51 of 255), so nothing visible is
    // lost.
    if (color.a <= 0.002f) return;
    const Sprite* sprite = nullptr;
    SDL_Texture* tex = TintedSprite(image.sprite, &sprite, color);
    if (!tex) return;
    Rect r = rt->LocalRect();
    float x0 = r.min.x, y0 = r.min.y, x1 = r.max.x, y1 = r.max.y;
    if (x1 - x0 <= 0 || y1 - y0 <= 0) return;
    if (image.preserveAspect && sprite) {
        float aspect = static_cast<float>(sprite->pixels.Width()) / sprite->pixels.Height();
        float w = x1 - x0, h = y1 - y0;
        // The rect shrinks around its centre to the picture's shape. A 200 by 100 sprite in a 300
        // by 100 rect has an aspect of 2 against 3, so the width becomes 200 with 50 free on each
        // side.
        if (w / h > aspect) {
            float nw = h * aspect;
            x0 += (w - nw) / 2;
            x1 = x0 + nw;
        } else {
            float nh = w / aspect;
            y0 += (h - nh) / 2;
            y1 = y0 + nh;
        }
    }
    const Transform& t = image.GetTransform();
    float f = Clamp01(image.fillAmount);
    if (image.fillMethod != FillMethod::None && f <= 0) return;
    float cx0 = x0, cy0 = y0, cx1 = x1, cy1 = y1;
    Sprite plain;  // no slices
    const Sprite& slices = sprite ? *sprite : plain;
    switch (image.fillMethod) {
        case FillMethod::None:
            break;
        case FillMethod::Horizontal:
            // Origin 1 fills from the right and the others from the left. A rect from 0 to 100 at
            // 0.3 keeps 70 to 100 or 0 to 30.
            if (image.fillOrigin == 1)
                cx0 = x1 - (x1 - x0) * f;
            else
                cx1 = x0 + (x1 - x0) * f;
            break;
        case FillMethod::Vertical:
            // Likewise, origin 1 fills from the top, as y1 is the upper edge, and the others from
            // the bottom.
            if (image.fillOrigin == 1)
                cy0 = y1 - (y1 - y0) * f;
            else
                cy1 = y0 + (y1 - y0) * f;
            break;
        case FillMethod::Radial360: {
            // A full circle is the whole rect, which is drawn below with its slices. A partial one
            // stretches the picture without slices.
            if (f >= 1) break;
            // Clockwise from the origin side, as a fan from the centre out to the rect's edge.
            constexpr float kPi = std::numbers::pi_v<float>;
            float mx = (x0 + x1) / 2, my = (y0 + y1) / 2, hw = (x1 - x0) / 2, hh = (y1 - y0) / 2;
            // Origins 0 to 3 stand for bottom, right, top and left; other values take the nearest
            // of these.
            float start = std::array<float, 4>{-kPi / 2, 0, kPi / 2, kPi}[std::clamp(image.fillOrigin, 0, 3)];
            float sweep = f * 2 * kPi;
            steps_.clear();
            for (int k = 0; k <= 64; ++k) steps_.push_back(sweep * k / 64);
            float ca = std::atan2(hh, hw);
            for (float corner : {ca, kPi - ca, -kPi + ca, -ca}) {
                // The clockwise angle from the start to a corner of the rect, with whole turns
                // added so that fmod gets a positive number. Corners within the sweep become steps
                // of their own; without them the fan would cut the rect's corners off. In a square
                // filled from the top, the top right corner comes at a quarter of pi.
                float s = std::fmod(start - corner + 4 * kPi, 2 * kPi);
                if (s > 0 && s < sweep) steps_.push_back(s);
            }
            std::sort(steps_.begin(), steps_.end());
            steps_.erase(std::unique(steps_.begin(), steps_.end()), steps_.end());
            auto uvAt = [&](float x, float y) {
                return Vec2{(x - x0) / (x1 - x0), 1 - (y - y0) / (y1 - y0)};
            };
            std::vector<Corner>& fan = fan_;
            fan.clear();
            fan.push_back({{mx, my, 0}, uvAt(mx, my)});
            for (float s : steps_) {
                float a = start - s;
                float c = std::cos(a), sn = std::sin(a);
                // The ray leaves the rect at the nearer of a vertical and a horizontal side. With
                // half sizes of 50 at 45 degrees both lie 70.7 away, which is the corner. The
                // large value stands in for a side the ray runs parallel to.
                float d = std::min(std::abs(c) > 1e-6f ? hw / std::abs(c) : 1e9f,
                                   std::abs(sn) > 1e-6f ? hh / std::abs(sn) : 1e9f);
                float x = mx + c * d, y = my + sn * d;
                fan.push_back({{x, y, 0}, uvAt(x, y)});
            }
            Polygon(tex, t, fan, color);
            return;
        }
    }
    SlicedQuads(tex, slices, t, x0, y0, x1, y1, cx0, cy0, cx1, cy1, color);
}

// Keeps one texture for each text component, found by its address, and renders it again when the
// version, text, pixel size or wrap width differs. Bold, alignment and ink are not compared, so a
// change of these has to come with a new version. Null when there is no font or no picture; the
// next call then tries again.
Renderer::TextEntry* Renderer::RenderedText(const void* key, std::uint64_t version, const std::string& text,
                                            int pixelSize, bool bold, int wrapWidth, int align, Color ink) {
    TextEntry& e = texts_[key];
    e.lastFrame = frame_;
    if (e.texture && e.version == version && e.pixelSize == pixelSize && e.wrapWidth == wrapWidth &&
        e.text == text)
        return &e;
    // Released before the entry is overwritten, which would otherwise lose the only pointer to it.
    DestroyTexture(e.texture);
    e = TextEntry{version, text, pixelSize, wrapWidth, nullptr, 0, 0, frame_};
    TTF_Font* font = fonts_.Get(pixelSize, bold);
    if (!font) return nullptr;
    ++stats_.textRenders;
    // Rendered in its own colour (a colour change is a new version), drawn with alpha only.
    SDL_Color white = ToSdl(ink.WithAlpha(1));
    int tw = 0, th = 0;
    TTF_SizeUTF8(font, text.c_str(), &tw, &th);
    SDL_Surface* s = nullptr;
    // Wraps only when the line is too wide or contains a line break. A short line thus gets a
    // texture just as wide as its text, and DrawText places it by the alignment. A wrap width of 0
    // turns wrapping off.
    if (wrapWidth > 0 && (tw > wrapWidth || text.find('\n') != std::string::npos)) {
        TTF_SetFontWrappedAlign(
            font, align == 0 ? TTF_WRAPPED_ALIGN_LEFT
                             : (align == 2 ? TTF_WRAPPED_ALIGN_RIGHT : TTF_WRAPPED_ALIGN_CENTER));
        s = TTF_RenderUTF8_Blended_Wrapped(font, text.c_str(), white, static_cast<Uint32>(wrapWidth));
    } else {
        s = TTF_RenderUTF8_Blended(font, text.c_str(), white);
    }
    if (!s) return nullptr;
    e.texture = SDL_CreateTextureFromSurface(target_, s);
    e.w = s->w;
    e.h = s->h;
    SDL_FreeSurface(s);
    if (e.texture) {
        SDL_SetTextureBlendMode(e.texture, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(e.texture, SDL_ScaleModeLinear);
    }
    return e.texture ? &e : nullptr;
}

// Renders the glyphs at their size on screen and divides the texture's size by the scale to return
// to local units. A font size of 20 at a scale of 1.5 is rendered at 30, and a texture 90 wide
// then covers 60 units, one texel to a pixel.
void Renderer::DrawText(Text& text, float alpha) {
    auto* rt = text.Get<RectTransform>();
    if (!rt || text.text.empty()) return;
    Color color = text.color;
    color.a *= alpha;
    if (color.a <= 0.002f) return;
    const Transform& t = text.GetTransform();
    float scale = LocalToPixelScale(t);
    int pixelSize = static_cast<int>(std::lround(text.fontSize * scale));
    if (pixelSize < 2) return;
    Rect r = rt->LocalRect();
    int align = static_cast<int>(std::lround(AnchorFractionX(text.alignment) * 2));
    int wrap = static_cast<int>(std::lround((r.max.x - r.min.x) * scale));
    TextEntry* e = RenderedText(&text, text.Version(), text.text, pixelSize, text.bold, wrap, align, color);
    // The texture already carries the ink, so only the alpha is left to apply; passing the colour
    // on would multiply it in twice.
    color = Color{1, 1, 1, color.a};
    if (!e) return;
    ++stats_.texts;
    float bw = e->w / scale, bh = e->h / scale;
    // The free space is split by the anchor: a text of 60 in a rect of 100, centred, starts 20
    // from the left. If the text is wider than the rect the space is negative, and a centred text
    // sticks out equally on both sides.
    float left = r.min.x + (r.max.x - r.min.x - bw) * AnchorFractionX(text.alignment);
    float top = r.max.y - (r.max.y - r.min.y - bh) * AnchorFractionFromTop(text.alignment);
    Quad(e->texture, t,
         {Corner{{left, top - bh, 0}, {0, 1}}, Corner{{left, top, 0}, {0, 0}},
          Corner{{left + bw, top, 0}, {1, 0}}, Corner{{left + bw, top - bh, 0}, {1, 1}}},
         color);
}

// Stretches the whole picture over size, in local units, centred on the transform's origin. Border
// slices play no part here.
void Renderer::DrawSprite(SpriteRenderer& sprite, float alpha) {
    Color color = sprite.color;
    color.a *= alpha;
    if (color.a <= 0.002f || sprite.size.x <= 0 || sprite.size.y <= 0) return;
    const Sprite* art = nullptr;
    SDL_Texture* tex = TintedSprite(sprite.sprite, &art, color);
    if (!tex) return;
    float hw = sprite.size.x / 2, hh = sprite.size.y / 2;
    Quad(tex, sprite.GetTransform(),
         {Corner{{-hw, -hh, 0}, {0, 1}}, Corner{{-hw, hh, 0}, {0, 0}}, Corner{{hw, hh, 0}, {1, 0}},
          Corner{{hw, -hh, 0}, {1, 1}}},
         color);
}

// Works as DrawText does but without a rect: bold, unwrapped and centred on the transform's
// origin.
void Renderer::DrawWorldText(WorldText& text, float alpha) {
    if (text.text.empty()) return;
    Color color = text.color;
    color.a *= alpha;
    if (color.a <= 0.002f) return;
    const Transform& t = text.GetTransform();
    float scale = LocalToPixelScale(t);
    int pixelSize = static_cast<int>(std::lround(text.fontSize * scale));
    if (pixelSize < 2) return;
    TextEntry* e = RenderedText(&text, text.Version(), text.text, pixelSize, true, 0, 1, color);
    color = Color{1, 1, 1, color.a};
    if (!e) return;
    ++stats_.texts;
    float hw = e->w / scale / 2, hh = e->h / scale / 2;
    Quad(e->texture, t,
         {Corner{{-hw, -hh, 0}, {0, 1}}, Corner{{-hw, hh, 0}, {0, 0}}, Corner{{hw, hh, 0}, {1, 0}},
          Corner{{hw, -hh, 0}, {1, 1}}},
         color);
}

// Drops texts not drawn for more than 120 frames, which also clears out those whose component is
// gone, as the key is used only as an address and never followed. DestroyTexture takes their
// stretched copies along.
void Renderer::EvictOldText() {
    for (auto it = texts_.begin(); it != texts_.end();) {
        if (it->second.lastFrame + 120 < frame_) {
            DestroyTexture(it->second.texture);
            it = texts_.erase(it);
        } else {
            ++it;
        }
    }
}

}  // namespace engine
