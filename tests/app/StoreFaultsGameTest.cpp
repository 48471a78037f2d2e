// The real game started on a data folder with a fault at the preference store's edge: a read-only
// file or folder, a journal that is a folder or is damaged, a folder where the file should be, a
// full disk. Each time the game starts and plays three levels, one log line says what is wrong,
// and what was stored before is still there afterwards, unharmed.
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "platform/store/PreferenceStore.h"
#include "support/ChildProcess.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;

namespace {

enum class Fault {
    ReadOnlyFile,
    ReadOnlyFolder,
    JournalIsAFolder,
    DamagedJournal,
    FolderForTheFile,
    FullDisk
};

struct Case {
    const char* name;
    Fault fault;
    const char* says;  // the words of the one line about the store; none when nothing is wrong
    bool keepsPlay;    // the levels played are stored afterwards
};

constexpr auto kAll = fs::perms::owner_all | fs::perms::group_all | fs::perms::others_all;
constexpr auto kReadOnly = fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                           fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec;

class StoreFaultsGame : public testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        root = temp.Path();
        folder = root / "data";
        file = folder / "prefs.sqlite3";
        fs::create_directories(folder);
        fs::permissions(root, kAll);  // passable for the game run without root's file access
        fs::permissions(folder, kAll);
        auto store = engine::PreferenceStore::Open(file);
        store->SetInt("Tutorial", 3);
        store->SetInt("UserLevel", 42);
        store->SetInt("TotalBudget", 1234);
        store->Save();
        store.reset();
        fs::permissions(file, kAll);
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(folder, kAll, ec);  // so the folder can be removed
    }

    // Lines at warning level or above about the store, from the log file and from stderr.
    std::vector<std::string> StoreLines() const {
        std::vector<std::string> lines;
        for (const fs::path& from : {folder / "tessaroon.log", root / "stderr.txt"}) {
            std::ifstream in(from);
            for (std::string line; std::getline(in, line);)
                if ((line.find("warn") != std::string::npos || line.find("error") != std::string::npos) &&
                    line.find("preference store") != std::string::npos)
                    lines.push_back(line);
        }
        return lines;
    }

    static std::string IntegrityOf(const fs::path& path) {
        sqlite3* db = nullptr;
        std::string result = "cannot open";
        if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* check = nullptr;
            if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr) == SQLITE_OK &&
                sqlite3_step(check) == SQLITE_ROW)
                result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
            sqlite3_finalize(check);
        }
        sqlite3_close(db);
        return result;
    }

    test::TempDir temp;
    fs::path root, folder, file;
};

}  // namespace

TEST_P(StoreFaultsGame, TheGameStartsPlaysAndLosesNothingStored) {
    const Case& c = GetParam();
    const std::string game = TESS_BINARY_DIR "/bin/tessaroon";
    bool withoutRootAccess = false;
    std::string limit;
    switch (c.fault) {
        case Fault::ReadOnlyFile:
            fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
            withoutRootAccess = true;
            break;
        case Fault::ReadOnlyFolder:
            fs::permissions(folder, kReadOnly);
            withoutRootAccess = true;
            break;
        case Fault::JournalIsAFolder:
            fs::create_directory(file.string() + "-wal");
            break;
        case Fault::DamagedJournal:
            std::ofstream(file.string() + "-wal", std::ios::binary) << std::string(8192, '\x77');
            break;
        case Fault::FolderForTheFile:
            fs::rename(file, folder / "elsewhere.sqlite3");
            fs::create_directory(file);
            std::ofstream(file / "keep.txt") << "someone's file";
            break;
        case Fault::FullDisk:
            // No file may grow past a little more than the store and its journal's index hold now.
            limit = std::to_string(std::max<std::uintmax_t>(fs::file_size(file), 32768) + 8192);
            break;
    }
    // Root passes by a file's mode: the permission faults run the game as root without the
    // capabilities that override it, so the modes count as for any owner.
    std::string prefix;
    if (withoutRootAccess && getuid() == 0) {
        if (system("setpriv --version >/dev/null 2>&1") != 0)
            GTEST_SKIP() << "setpriv is needed to run the game without root's file access";
        prefix =
            "setpriv --inh-caps=-dac_override,-dac_read_search "
            "--bounding-set=-dac_override,-dac_read_search ";
    }
    // An ignored SIGXFSZ stays ignored in the game, so a write past the limit fails as on a full disk.
    if (!limit.empty()) prefix = "trap '' XFSZ; prlimit --fsize=" + limit + " -- " + prefix;
    test::ChildProcess run({"/bin/sh", "-c", prefix + "\"$0\" --bot 3 --data-dir \"$1\" 2>\"$2\"", game,
                            folder.string(), (root / "stderr.txt").string()});
    ASSERT_TRUE(run.Started());
    run.CloseInput();
    std::ostringstream shown;
    for (bool eof = false; !eof;) shown << run.ReadLine(120000, &eof) << '\n';
    EXPECT_EQ(run.Wait(120000), 0) << shown.str();
    EXPECT_NE(shown.str().find("bot: 3 levels in"), std::string::npos) << "three levels played:\n"
                                                                       << shown.str();

    const auto lines = StoreLines();
    if (c.says) {
        ASSERT_EQ(lines.size(), 1u) << testing::PrintToString(lines);
        EXPECT_NE(lines[0].find(c.says), std::string::npos) << lines[0];
    } else {
        EXPECT_TRUE(lines.empty()) << testing::PrintToString(lines);
    }

    // The fault mended, the store holds what it held, or the levels played on top of it.
    std::error_code ec;
    fs::permissions(folder, kAll, ec);
    fs::permissions(file, kAll, ec);
    fs::remove(file.string() + "-wal", ec);
    if (c.fault == Fault::FolderForTheFile) {
        EXPECT_TRUE(fs::exists(file / "keep.txt"));
        fs::remove_all(file);
        fs::rename(folder / "elsewhere.sqlite3", file);
    }
    for (const auto& entry : fs::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
    EXPECT_EQ(IntegrityOf(file), "ok");
    auto store = engine::PreferenceStore::Open(file);
    if (c.keepsPlay) {
        EXPECT_GE(store->GetInt("UserLevel"), 45);
    } else if (c.fault == Fault::FullDisk) {
        EXPECT_GE(store->GetInt("UserLevel"), 42);  // what fitted before the disk filled up
    } else {
        EXPECT_EQ(store->GetInt("UserLevel"), 42);
        EXPECT_EQ(store->GetInt("TotalBudget"), 1234);
    }
    EXPECT_EQ(store->GetInt("Tutorial"), 3);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, StoreFaultsGame,
    testing::Values(Case{"ReadOnlyFile", Fault::ReadOnlyFile, "cannot be written", false},
                    Case{"ReadOnlyFolder", Fault::ReadOnlyFolder, "cannot be written", false},
                    Case{"JournalIsAFolder", Fault::JournalIsAFolder, "cannot be written", false},
                    Case{"DamagedJournal", Fault::DamagedJournal, nullptr, true},
                    Case{"FolderWhereTheFileShouldBe", Fault::FolderForTheFile, "is a folder", false},
                    Case{"FullDisk", Fault::FullDisk, "could not be written", false}),
    [](const testing::TestParamInfo<Case>& info) { return std::string(info.param.name); });
