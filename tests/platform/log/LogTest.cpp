#include "platform/log/Log.h"

#include <cstdlib>
#include <fstream>
#include <sstream>

#include <gtest/gtest.h>

namespace fs = std::filesystem;

namespace {

TEST(Log, WritesToTheFileInTheDataFolder)
{
    std::string pattern = (fs::temp_directory_path() / "tess-log-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = fs::path(pattern) / "data";
    const auto previous = spdlog::default_logger();

    engine::Log::Init(dir, false);
    spdlog::warn("level file {} is missing", "Words");
    spdlog::default_logger()->flush();

    std::ifstream in(dir / "tessaroon.log");
    std::stringstream text;
    text << in.rdbuf();
    EXPECT_NE(text.str().find("level file Words is missing"), std::string::npos);

    spdlog::set_default_logger(previous);
    fs::remove_all(pattern);
}

}  // namespace
