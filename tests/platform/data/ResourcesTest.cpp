/*
 * Checks which resource names are accepted and how a name without an extension is turned into file
 * content. LoadText tries known extensions below a static root and returns an empty optional when
 * the name is refused or no file exists. The fixture moves that root to a temporary directory and
 * puts the old one back afterwards, so other tests don't see the change.
 */
#include "platform/data/Resources.h"

#include <fstream>

#include <gtest/gtest.h>

#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::Resources;

namespace {

struct PathCase {
    const char* path;
    bool safe;
};

class ResourcePathTest : public ::testing::TestWithParam<PathCase> {};

TEST_P(ResourcePathTest, OnlyPlainRelativeNamesAreAllowed) {
    EXPECT_EQ(Resources::IsSafePath(GetParam().path), GetParam().safe) << GetParam().path;
}

// Accepted names are parts of plain letters, underscores or hyphens joined by single slashes.
// Empty parts fail ("a//b", "a/"), and so do dots, even in "Words.json", because the caller leaves
// the extension out.
INSTANTIATE_TEST_SUITE_P(Paths, ResourcePathTest,
                         ::testing::Values(PathCase{"Words", true}, PathCase{"LevelInfos/TR", true},
                                           PathCase{"LocalizedLevels/EN_Levels", true},
                                           PathCase{"DailyPuzzles/DailyPuzzles_EN", true},
                                           PathCase{"Info/tr-TR", true}, PathCase{"", false},
                                           PathCase{"..", false}, PathCase{"a/../b", false},
                                           PathCase{"./a", false}, PathCase{"/abs", false},
                                           PathCase{"a//b", false}, PathCase{"a/", false},
                                           PathCase{"x;rm", false}, PathCase{"a b", false},
                                           PathCase{"a\\b", false}, PathCase{"Words.json", false},
                                           PathCase{"Ş", false}, PathCase{"~/x", false}));

class ResourcesTest : public ::testing::Test {
protected:
    void SetUp() override {
        previous = Resources::Root();
        root = temp.Path();
        Resources::SetRoot(root);
    }
    void TearDown() override { Resources::SetRoot(previous); }
    void Write(const fs::path& relative, const std::string& text) {
        fs::create_directories((root / relative).parent_path());
        // The temporary stream closes at the end of the statement, so the content is on disk
        // before a test loads it.
        std::ofstream(root / relative, std::ios::binary) << text;
    }

    test::TempDir temp;
    fs::path previous;
    fs::path root;
};

TEST_F(ResourcesTest, FindsTheFirstExistingExtension) {
    Write("Info/TR.xml", "<cards/>");
    Write("Info/TR.txt", "plain");
    Write("Words.json", "\xEF\xBB\xBF[1]");
    // Both TR files exist, so this fixes the order: .xml is tried before .txt.
    EXPECT_EQ(Resources::LoadText("Info/TR"), "<cards/>");
    EXPECT_EQ(Resources::LoadText("Words"), "[1]");  // byte order mark dropped
}

TEST_F(ResourcesTest, MissingOrUnsafeNamesGiveNothing) {
    // This file exists right where "Levels/../secret" would lead, so the empty result below comes
    // from refusing the name and not from a missing file.
    Write("secret.txt", "outside");
    Write("Levels/a.txt", "inside");
    EXPECT_EQ(Resources::LoadText("Levels/missing"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Levels/../secret"), std::nullopt);
    EXPECT_EQ(Resources::LoadText("Levels/a"), "inside");
}

}  // namespace
