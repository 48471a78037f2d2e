#pragma once
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/core/Math.h"
#include "platform/render/Camera.h"
#include "platform/render/FontLibrary.h"
#include "platform/render/SpriteRegistry.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Runtime;
class SceneObject;
class Component;
class Transform;
class Image;
class Text;
class SpriteRenderer;
class WorldText;

// Draws one runtime's scenes onto an SDL renderer (a window's or a software one), in this order:
//  1. UI of canvases whose sorting order is below 0 (backgrounds behind the board),
//  2. world sprites and world text (bubbles and their letters), by sorting order, then hierarchy,
//  3. the rest of the UI, by canvas sorting order, then hierarchy order.
// Inactive objects and disabled components are skipped; canvas-group alpha multiplies into
// everything below the group. Rendered text is kept until its text's version changes.
class Renderer {
public:
    explicit Renderer(SDL_Renderer* target, const SpriteRegistry& sprites = SpriteRegistry::Standard());
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    Color clearColor = Color::Hex(0x1b2a49);  // the letterbox bars
    // On the software renderer a stretched blit is several times dearer than a plain one (it
    // stretches into a picture of its own and blends that, every time): a picture drawn at the same
    // size in two frames in a row is kept stretched and then copied at its size. The pixels are the
    // same either way; off, every stretch is done afresh.
    bool keepStretchedCopies = true;
    Color backgroundColor = Color::Hex(0x2c3e66);  // behind the design picture

    void SetOutputSize(int width, int height) { camera_.SetOutputSize(width, height); }
    const Camera& GetCamera() const { return camera_; }
    FontLibrary& Fonts() { return fonts_; }
    const SpriteRegistry& Sprites() const { return sprites_; }
    // The pixels the software renderer draws into (ARGB8888), when the caller has them. SDL sends a
    // translucent picture through its slowest blitter, several times dearer than an opaque one;
    // kept stretched copies drawn translucent are then blended here instead, with SDL's arithmetic,
    // so the pixels are the same.
    void SetTargetPixels(SDL_Surface* surface) { pixels_ = surface; }

    // Clears and draws everything; the caller presents or reads back.
    void Draw(Runtime& runtime);
    // The colour a launch screen shows for the picture Draw would make: that of the picture's
    // bottom layer when it is a plain opaque fill (a sky behind everything), else backgroundColor.
    Color LaunchColor(Runtime& runtime);

    struct Stats {
        int quads = 0;
        int texts = 0;
        int textRenders = 0;           // texts that had to be rendered again this frame
        bool backdropPainted = false;  // the backdrop was drawn again rather than copied
        int stretchedCopies = 0;       // stretched blits served from a kept copy
        int blendedByHand = 0;         // of those, translucent ones blended onto the target's pixels
    };
    const Stats& LastFrame() const { return stats_; }

private:
    struct Corner {
        Vec3 local;
        Vec2 uv;
    };
    struct TextEntry {
        std::uint64_t version = 0;
        std::string text;
        int pixelSize = 0;
        int wrapWidth = 0;
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t lastFrame = 0;
    };
    struct UiItem {
        int order;
        std::size_t sequence;  // hierarchy order among equal sorting orders
        Image* image;          // either may be null
        Text* text;
        float alpha;
    };
    // One draw call of the backdrop, kept so that an unchanged backdrop is not drawn again.
    struct Command {
        SDL_Texture* texture;
        int srcX, srcY, srcW, srcH;
        float dstX, dstY, dstW, dstH;
        std::uint32_t rgba;
        int firstVertex, vertexCount, firstIndex, indexCount;  // vertexCount 0: a plain copy
        bool operator==(const Command&) const = default;
    };
    // The layout of SDL_Vertex, so recorded geometry is handed to SDL as it is.
    struct Vertex {
        float x, y;
        std::uint8_t r, g, b, a;
        float u, v;
        bool operator==(const Vertex&) const = default;
    };
    struct TintKey {
        const Sprite* sprite;  // null: the plain white square
        std::uint32_t rgb;
        bool operator==(const TintKey&) const = default;
    };
    struct TintKeyHash {
        std::size_t operator()(const TintKey& k) const {
            return std::hash<const void*>()(k.sprite) ^
                   (static_cast<std::size_t>(k.rgb) * 0x9e3779b97f4a7c15ull);
        }
    };
    struct PixelBox {
        int x, y, w, h;
    };
    // A picture's part stretched to a size in whole pixels.
    struct StretchKey {
        SDL_Texture* texture;
        int srcX, srcY, srcW, srcH, w, h;
        bool operator==(const StretchKey&) const = default;
    };
    struct StretchKeyHash {
        std::size_t operator()(const StretchKey& k) const {
            std::size_t h = std::hash<const void*>()(k.texture);
            for (int v : {k.srcX, k.srcY, k.srcW, k.srcH, k.w, k.h})
                h = (h ^ static_cast<std::size_t>(v)) * 0x100000001b3ull;
            return h;
        }
    };
    struct Stretched {
        SDL_Texture* texture = nullptr;  // null until the size has been asked for twice
        std::uint64_t lastFrame = 0;
        std::vector<std::uint32_t> pixels;  // row by row, when translucent copies are blended by hand
        int redShift = 16, blueShift = 0;   // ARGB or ABGR, as the source picture
    };
    struct WorldItem {
        int order;
        std::size_t sequence;
        Component* component;
        float alpha;
    };

    void Collect(SceneObject& object, float alpha, int canvasOrder, bool inCanvas);
    // Fills ui_ and world_ with what the runtime's scenes draw, each in drawing order.
    void CollectAll(Runtime& runtime);
    void DrawImage(Image& image, float alpha);
    void DrawText(Text& text, float alpha);
    void DrawSprite(SpriteRenderer& sprite, float alpha);
    void DrawWorldText(WorldText& text, float alpha);
    SDL_Texture* SpriteTexture(const std::string& name, const Sprite** sprite);
    // On the software renderer a colour-modulated blit is several times slower than a plain one,
    // so tinted sprites are kept as tinted copies there; `color` then loses its tint.
    SDL_Texture* TintedSprite(const std::string& name, const Sprite** sprite, Color& color);
    TextEntry* RenderedText(const void* key, std::uint64_t version, const std::string& text, int pixelSize,
                            bool bold, int wrapWidth, int align, Color ink);
    // A textured quad given in the object's local space (bl, tl, tr, br), clipped to `clip`.
    void Quad(SDL_Texture* tex, const Transform& t, std::array<Corner, 4> quad, Color color);
    void Polygon(SDL_Texture* tex, const Transform& t, const std::vector<Corner>& fan, Color color);
    void SlicedQuads(SDL_Texture* tex, const Sprite& sprite, const Transform& t, float x0, float y0, float x1,
                     float y1, float clipX0, float clipY0, float clipX1, float clipY1, Color color);
    float LocalToPixelScale(const Transform& t) const;
    void EvictOldText();
    // The kept stretched copy for a blit of `src` onto `dst`, when it gives the same pixels (the
    // destination wholly inside the clip); null to stretch as usual.
    Stretched* StretchedCopy(SDL_Texture* tex, const PixelBox& src, const PixelBox& dst);
    // A kept copy drawn with an alpha below 1, onto the target's own pixels.
    bool BlendTranslucent(const Stretched& copy, const PixelBox& to, std::uint32_t alpha);
    void ForgetStretched(SDL_Texture* source);
    void EvictOldStretched();
    // Drops the kept stretched copies the predicate picks, freeing their textures.
    template <typename Pick>
    void DropStretchedIf(Pick pick);
    void DestroyTexture(SDL_Texture* texture);
    // The UI behind the board (canvases below 0) hardly ever changes, yet its full-screen pictures
    // are the dearest to blend: it is drawn once into a picture of its own and copied unblended
    // each frame until one of its draw calls differs.
    void DrawBackdrop(int clipX, int clipY, int clipW, int clipH, std::size_t count);
    void Replay(const std::vector<Command>& commands, const std::vector<Vertex>& vertices,
                const std::vector<int>& indices);
    void Geometry(SDL_Texture* tex, const Vertex* v, int vertexCount, const int* idx, int indexCount);
    void DrawUi(const UiItem& item);

    SDL_Renderer* target_;
    const SpriteRegistry& sprites_;
    Camera camera_;
    FontLibrary fonts_;
    std::unordered_map<std::string, SDL_Texture*> spriteTextures_;
    SDL_Texture* white_ = nullptr;
    bool software_ = false;  // SDL's software renderer: every pixel blended is ours to pay for
    std::unordered_map<TintKey, SDL_Texture*, TintKeyHash> tinted_;
    std::unordered_map<const void*, TextEntry> texts_;
    std::unordered_map<StretchKey, Stretched, StretchKeyHash> stretched_;
    std::size_t stretchedPixels_ = 0;
    PixelBox clip_{};
    SDL_Surface* pixels_ = nullptr;
    std::vector<UiItem> ui_;
    std::vector<WorldItem> world_;
    std::uint64_t frame_ = 0;
    Stats stats_;
    // Backdrop recording: while `recording_`, quads and polygons land in the lists instead of the target.
    bool recording_ = false;
    std::vector<Command> commands_, backdropCommands_;
    std::vector<Vertex> vertices_, backdropVertices_;
    std::vector<int> indices_, backdropIndices_;
    SDL_Texture* backdrop_ = nullptr;
    int backdropW_ = 0, backdropH_ = 0;
    std::array<int, 4> backdropClip_{};
    std::uint32_t backdropFill_ = 0;
    std::uint64_t backdropEpoch_ = 0;
    std::uint64_t textureEpoch_ = 1;  // moves on whenever a texture is destroyed (its address may come back)
    bool backdropValid_ = false;      // the picture holds the last recorded backdrop
    int backdropChanges_ = 0;         // frames in a row the backdrop was different
    // Reused by Polygon and the radial fill so a steady frame does not allocate.
    std::vector<Corner> fan_;
    std::vector<float> steps_;
    std::vector<int> fanIndices_;
    std::vector<Vertex> fanVertices_;
};

}  // namespace engine
