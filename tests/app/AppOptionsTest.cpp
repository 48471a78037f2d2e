/*
 * Gives the command-line parser made-up argument lists and checks the options and exit code it
 * hands back, then switches the content folder, and last drives a real game process line by line.
 * The Parse helper is the way in for the in-process tests: an empty result means there is no game
 * to run, and the exit code says whether that was an error. The content folder is state of the
 * whole process, so the test that moves it puts it back.
 */
#include "app/AppOptions.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/audio/Audio.h"
#include "platform/data/Resources.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace {

// The pointers in argv lead into the strings of args, so the program name goes in first: an insert
// after they were taken could move the strings away from under them.
std::optional<AppOptions> Parse(std::vector<std::string> args, int& exitCode) {
    args.insert(args.begin(), "tessaroon");
    std::vector<char*> argv;
    for (auto& a : args) argv.push_back(a.data());
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    auto options = AppOptions::Parse(static_cast<int>(argv.size()), argv.data(), exitCode);
    // Reading the captured text also ends the capture. Without these two calls the next Parse
    // would abort, as googletest allows one capture of each stream at a time.
    testing::internal::GetCapturedStdout();
    testing::internal::GetCapturedStderr();
    return options;
}

}  // namespace

TEST(AppOptions, ReadsEveryOption) {
    // Starts at a value that success does not give, so the 0 below must have been written by the
    // parser.
    int exitCode = -1;
    auto o = Parse({"--headless", "--data-dir", "/tmp/d", "--scene", "GameScene", "--seed", "9", "--frames",
                    "120", "--settings", "/tmp/s.json", "--privacy-policy", "https://p.example"},
                   exitCode);
    ASSERT_TRUE(o);
    EXPECT_EQ(exitCode, 0);
    EXPECT_TRUE(o->headless);
    EXPECT_FALSE(o->drive);
    EXPECT_EQ(o->dataDir, "/tmp/d");
    EXPECT_EQ(o->scene, "GameScene");
    EXPECT_EQ(o->seed, 9u);
    EXPECT_EQ(o->frames, 120);
    EXPECT_EQ(o->settingsFile, "/tmp/s.json");
    EXPECT_EQ(o->privacyPolicy, "https://p.example");
    EXPECT_TRUE(o->assetsDir.empty());
}

TEST(AppOptions, StartsWithTheSplashByDefault) {
    int exitCode = -1;
    auto o = Parse({}, exitCode);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->scene, "SplashScene");
    EXPECT_TRUE(o->dataDir.empty());
}

TEST(AppOptions, BadCommandLinesEndTheProcessWithAnError) {
    const std::vector<std::vector<std::string>> bad = {
        {"--frames", "-1"}, {"--seed", "many"}, {"--assets", "/no/such/folder"},
        {"--after", "2"},   {"--chaos", "3"},   {"--no-such-option"},
    };
    for (const auto& args : bad) {
        // Starts at 0 here, the other way round, so a parser that refuses but leaves the code
        // alone is caught.
        int exitCode = 0;
        EXPECT_FALSE(Parse(args, exitCode)) << args[0];
        EXPECT_NE(exitCode, 0) << args[0];
    }
    // No options come back for a version request either, but it is no error: the code tells the
    // two apart.
    int exitCode = -1;
    EXPECT_FALSE(Parse({"--version"}, exitCode));
    EXPECT_EQ(exitCode, 0);
}

TEST(AppOptions, AssetsPointTheContentAtAnotherFolder) {
    test::TempDir assets;
    int exitCode = -1;
    auto o = Parse({"--assets", assets.Path().string()}, exitCode);
    ASSERT_TRUE(o);
    EXPECT_EQ(o->assetsDir, assets.Path());

    // A copy taken before any switch, to compare with and to return to.
    const auto builtIn = engine::Resources::Root();
    UseAssetsFolder({});  // none given: the built-in folder stays
    EXPECT_EQ(engine::Resources::Root(), builtIn);
    UseAssetsFolder(assets.Path());
    EXPECT_EQ(engine::Resources::Root(), assets / "Resources");
    EXPECT_EQ(engine::Audio::SoundsFolder(), assets / "Sounds");
    // Every folder back to the built-in one (its "Resources" sits beside the phrases and sounds), so
    // the tests after this one in the same process read the game's own content.
    UseAssetsFolder(builtIn.parent_path());
    EXPECT_EQ(engine::Resources::Root(), builtIn);
}

// The real game on a content folder with classic levels but no daily puzzles: the menu's daily
// button cannot be pressed.
TEST(AppOptions, AContentFolderWithoutDailyPuzzlesKeepsTheDailyButtonLocked) {
    test::TempDir assets, data;
    std::filesystem::create_directories(assets / "Resources/LevelInfos");
    // The unnamed stream closes at the end of the statement, so the text is on disk before the
    // child process starts.
    std::ofstream(assets / "Resources/LevelInfos/TR.json")
        << R"({"levelInfo":[{"titleName":"Titles/Beginner","innerLevel":[{"innerTitleName":"B1","innerLevelCount":1}]}]})";
    std::ofstream(assets / "Resources/Words.json")
        << R"({"wordList":[{"categoryIndex":0,"categoryName":"RENKLER","categoryList":[{"innerCategoryList":["MOR"]}]}]})";
    test::ChildProcess game({TESS_BINARY_DIR "/bin/tessaroon", "--drive", "--scene", "MainMenuScene",
                             "--data-dir", data.Path().string(), "--assets", assets.Path().string()});
    ASSERT_TRUE(game.Started());
    // Each command waits for its one line of answer, so an answer is matched to its command by
    // order alone.
    auto send = [&game](const std::string& line) {
        game.WriteLine(line);
        return nlohmann::json::parse(game.ReadLine(), nullptr, false);
    };
    ASSERT_TRUE(send(R"({"cmd":"prefs.set","key":"Tutorial","int":3})").value("ok", false));
    // A run is open, so only the missing content can keep the button locked.
    ASSERT_TRUE(send(R"({"cmd":"prefs.set","key":"DailyTargetUserLevel","int":5})").value("ok", false));
    // The menu was already up when the two values were stored, so it is loaded again to start from
    // them.
    ASSERT_TRUE(send(R"({"cmd":"load","scene":"MainMenuScene"})").value("ok", false));
    const auto state = send(R"({"cmd":"state"})");
    std::string button;
    for (const auto& object : state["objects"]) {
        const std::string path = object.value("path", "");
        // The slash makes the whole last name match: a path ending in "/OtherDailyButton" is not
        // taken.
        if (path.ends_with("/DailyButton")) button = path;
    }
    // The button has to be found first, so that the refusal below is about its lock and not about
    // a path that names nothing.
    ASSERT_FALSE(button.empty()) << state.dump();
    const auto pressed = send(R"({"cmd":"press","path":")" + button + R"("})");
    // The fallback is true here, unlike above, so an answer without "ok" fails the test instead of
    // passing as a refusal.
    EXPECT_FALSE(pressed.value("ok", true)) << pressed.dump();
    // A second of game time gives a scene change started by the press the chance to show.
    EXPECT_EQ(send(R"({"cmd":"advance","seconds":1})").value("scene", ""), "MainMenuScene");
    send(R"({"cmd":"quit"})");
    EXPECT_EQ(game.Wait(), 0);
}
