#pragma once
#include <memory>
#include <string>

namespace engine {

// A loaded sound. The backend keeps whatever it needs to play it in `handle`
// (a decoded chunk, say); the game only looks at the name and the length.
struct AudioClip {
    std::string name;
    float duration = 0;  // seconds; 0 when the backend cannot tell
    std::shared_ptr<void> handle;
};

}  // namespace engine
