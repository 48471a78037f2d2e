#pragma once
#include <map>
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

// Sprites by name. The game's own art is painted into it at start (SpriteArt); more can be added.
class SpriteRegistry {
public:
    void Add(Sprite sprite);
    const Sprite* Find(const std::string& name) const;
    std::vector<std::string> Names() const;
    std::size_t Count() const { return sprites_.size(); }

    // The game's art, painted once per process on first use (it never changes afterwards).
    static const SpriteRegistry& Standard();

private:
    std::map<std::string, Sprite, std::less<>> sprites_;
};

}  // namespace engine
