/*
 * Sets one run seed for the global generator and its followers, and reads the text an object
 * shows.
 */
#include "platform/qa/DriverHooks.h"

#include "platform/core/Random.h"
#include "platform/ui/Text.h"
#include "platform/ui/WorldText.h"

namespace engine {

void DriverHooks::Seed(std::uint32_t seed) {
    runSeed = seed;
    Random::InitState(seed);
    seeded.Raise(seed);
}

// Removing the owner first lets a new follower replace its old one. The early call has to come
// before follow is moved into the slot.
void DriverHooks::FollowSeed(const void* owner, std::function<void(std::uint32_t)> follow) {
    seeded.Remove(owner);
    if (runSeed && follow) follow(*runSeed);
    seeded.Add(owner, std::move(follow));
}

std::optional<std::string> DriverHooks::ShownText(const SceneObject& object) {
    if (auto* text = object.Get<Text>()) return text->text;
    if (auto* text = object.Get<WorldText>()) return text->text;
    for (const auto& read : textReaders)
        if (read)
            if (auto shown = read(object)) return shown;
    return std::nullopt;
}

}  // namespace engine
