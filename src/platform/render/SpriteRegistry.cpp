/*
 * Keeps sprites by name and paints them lazily: Add stores a finished sprite or a painter, and
 * Find runs the painter on the first look-up and keeps its result.
 */
#include "platform/render/SpriteRegistry.h"

#include "platform/render/SpriteArt.h"

namespace engine {

void SpriteRegistry::Add(Sprite sprite) {
    // Copied first, because the whole sprite is moved away in the next statement.
    std::string name = sprite.name;
    sprites_.insert_or_assign(std::move(name), Entry{nullptr, std::move(sprite)});
}

void SpriteRegistry::Add(std::string name, std::function<Sprite()> painter) {
    sprites_.insert_or_assign(std::move(name), Entry{std::move(painter), std::nullopt});
}

const Sprite* SpriteRegistry::Find(const std::string& name) const {
    auto it = sprites_.find(name);
    if (it == sprites_.end()) return nullptr;
    Entry& e = it->second;
    if (!e.sprite) {
        e.sprite = e.painter ? e.painter() : Sprite{};
        // The map key wins over whatever name the painter gave its sprite.
        e.sprite->name = it->first;
        e.painter = nullptr;
    }
    return &*e.sprite;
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
