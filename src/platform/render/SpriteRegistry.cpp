#include "platform/render/SpriteRegistry.h"

#include "platform/render/SpriteArt.h"

namespace engine {

void SpriteRegistry::Add(Sprite sprite) {
    std::string name = sprite.name;
    sprites_.insert_or_assign(std::move(name), std::move(sprite));
}

const Sprite* SpriteRegistry::Find(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : &it->second;
}

std::vector<std::string> SpriteRegistry::Names() const {
    std::vector<std::string> out;
    for (const auto& [name, sprite] : sprites_) out.push_back(name);
    return out;
}

const SpriteRegistry& SpriteRegistry::Standard() {
    static const SpriteRegistry standard = [] {
        SpriteRegistry r;
        SpriteArt::PaintAll(r);
        return r;
    }();
    return standard;
}

}  // namespace engine
