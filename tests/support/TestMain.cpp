// Test entry point: GoogleTest, with the log quiet below warnings so failures stay readable.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

#include <cstdlib>

int main(int argc, char** argv) {
    // Tests never need a display or a sound card: SDL's dummy drivers stand in,
    // unless the person running the tests chose others.
    setenv("SDL_VIDEODRIVER", "dummy", 0);
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    spdlog::set_level(spdlog::level::warn);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
