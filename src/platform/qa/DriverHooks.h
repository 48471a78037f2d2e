#pragma once
// Where a game plugs into the QA tools (the driver, the bot, the test harness) without those tools
// knowing the game: a board registers its shuffle generator and its bubble finder here, so the
// scenes never reach up into the tools.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/EventSlot.h"
#include "platform/core/SceneObject.h"

namespace engine {

class DriverHooks {
public:
    DriverHooks() = delete;

    // Raised after the global generator is reseeded; other generators (the board's shuffle) follow.
    static inline EventSlot<std::uint32_t> seeded;
    // The seed of this run, once one was given (driver "seed", --seed, the bot); none: play is random.
    static inline std::optional<std::uint32_t> runSeed;
    // The bubble object that shows this piece of a word (UTF-8), or null. Empty until the board sets it.
    static inline std::function<SceneObject*(const std::string& piece)> findBubble;
    // Extra readers of the text an object shows (world-space text, say); UI text is read built in.
    static inline std::vector<std::function<std::optional<std::string>(const SceneObject&)>> textReaders;

    // Reseeds every random generator of the game.
    static void Seed(std::uint32_t seed);
    // Adds a follower of the seed. A seed given before the follower existed (--seed comes before the
    // scenes are registered) reaches it at once.
    static void FollowSeed(const void* owner, std::function<void(std::uint32_t)> follow);
    // The text the object shows, if it shows one.
    static std::optional<std::string> ShownText(const SceneObject& object);
};

}  // namespace engine
