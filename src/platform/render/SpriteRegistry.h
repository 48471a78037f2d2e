#pragma once
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/Bitmap.h"

namespace engine {

// One picture that images and sprite renderers name. `border` is the nine-slice margin in pixels
// (0: the picture stretches whole): panels and buttons keep their rounded corners at any size.
struct Sprite {
    std::string name;
    Bitmap pixels;
    int border = 0;
    float pixelsPerUnit = 100;  // world size of a sprite renderer's picture = pixels / this
};

// Sprites by name. The game's own art (SpriteArt) is added as painters, each run the first time its
// sprite is looked up; more can be added, painted or not.
class SpriteRegistry {
public:
    void Add(Sprite sprite);
    void Add(std::string name, std::function<Sprite()> painter);
    // Paints the sprite on its first look-up; the pointer stays valid while the registry lives.
    const Sprite* Find(const std::string& name) const;
    std::vector<std::string> Names() const;
    std::size_t Count() const { return sprites_.size(); }

    // The game's art, each sprite painted once per process on first use (it never changes afterwards).
    static const SpriteRegistry& Standard();

private:
    struct Entry {
        std::function<Sprite()> painter;
        std::optional<Sprite> sprite;
    };
    // Painting on look-up fills entries in; what a name stands for never changes.
    mutable std::map<std::string, Entry, std::less<>> sprites_;
};

}  // namespace engine
