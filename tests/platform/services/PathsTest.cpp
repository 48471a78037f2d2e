/*
 * Checks that the data folder lies under XDG_DATA_HOME and is created on request, using a
 * temporary folder as that home.
 */
#include "platform/services/Paths.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "support/TempDir.h"

TEST(Paths, TheDataFolderFollowsXdgDataHomeAndExists) {
    test::TempDir home;
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because the next setenv may invalidate the pointer from getenv.
    std::optional<std::string> saved = old ? std::optional<std::string>(old) : std::nullopt;
    setenv("XDG_DATA_HOME", home.Path().c_str(), 1);

    std::filesystem::path folder = engine::Paths::DataFolder();

    // Restored before the checks, so later tests in this process see the old environment.
    if (saved)
        setenv("XDG_DATA_HOME", saved->c_str(), 1);
    else
        unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(std::filesystem::weakly_canonical(folder),
              std::filesystem::weakly_canonical(home.Path() / "Tessaroon" / "Tessaroon"));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
}
