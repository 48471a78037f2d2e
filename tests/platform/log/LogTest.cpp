/*
 * Checks that engine::Log::Init sends spdlog's default logger to a file in the given folder.
 */
#include "platform/log/Log.h"

#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

TEST(Log, WritesToTheFileInTheDataFolder) {
    const test::TempDir temp;
    const fs::path dir = temp / "data";
    const auto previous = spdlog::default_logger();

    engine::Log::Init(dir, false);
    spdlog::warn("level file {} is missing", "Words");
    // Messages may still be buffered, so flush before reading.
    spdlog::default_logger()->flush();

    std::ifstream in(dir / "tessaroon.log");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("level file Words is missing"), std::string::npos);

    // The default logger is global to the process; later tests must not write here.
    spdlog::set_default_logger(previous);
}

}  // namespace
