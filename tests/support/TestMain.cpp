// Test entry point: GoogleTest, with the log quiet below warnings so failures stay readable.
#include <gtest/gtest.h>
#include <spdlog/spdlog.h>

int main(int argc, char** argv)
{
    spdlog::set_level(spdlog::level::warn);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
