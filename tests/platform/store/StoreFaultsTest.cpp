// Faults at the edges of the preference store: a file or folder that cannot be written, a journal
// that cannot be opened or is damaged, a folder where the file should be, a full disk. The game
// always gets a store that shows what was stored, and nothing stored is lost or moved.
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include "platform/store/PreferenceStore.h"
#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::PreferenceStore;

namespace {

// Lines at warning level or above logged while it lives.
class Warnings {
public:
    Warnings() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)) {
        sink_->set_level(spdlog::level::warn);
        spdlog::default_logger()->sinks().push_back(sink_);
    }
    ~Warnings() { std::erase(spdlog::default_logger()->sinks(), sink_); }
    std::vector<std::string> Lines() const { return sink_->last_formatted(); }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

// Runs `body` in a child process and gives its exit code. As root, the child first becomes an
// ordinary user, for whom a file's mode and owner count.
int InChild(const std::function<int()>& body, bool unprivileged) {
    const pid_t child = fork();
    if (child == 0) {
        if (unprivileged && getuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0)) {
            _exit(90);
        }
        _exit(body());
    }
    int status = 0;
    if (child < 0 || waitpid(child, &status, 0) != child) {
        return -1;
    }
    return WIFEXITED(status) ? WEXITSTATUS(status) : 100 + WTERMSIG(status);
}

class StoreFaults : public testing::Test {
protected:
    void SetUp() override {
        dir = temp.Path();
        folder = dir / "data";
        file = folder / "prefs.sqlite3";
        fs::create_directories(folder);
        // Passable for the ordinary user of InChild.
        fs::permissions(dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
        auto store = PreferenceStore::Open(file);
        store->SetInt("UserLevel", 42);
        store->SetInt("TotalBudget", 1234);
        store->SetString("LastSavedData", R"({"savedContainers":[]})");
        store->Save();
    }
    void TearDown() override {
        std::error_code ec;
        fs::permissions(folder, fs::perms::owner_all, ec);  // so the folder can be removed
    }

    void ExpectStoredProgress(const PreferenceStore& store) const {
        EXPECT_EQ(store.GetInt("UserLevel"), 42);
        EXPECT_EQ(store.GetInt("TotalBudget"), 1234);
        EXPECT_EQ(store.GetString("LastSavedData"), R"({"savedContainers":[]})");
    }

    // Nothing was moved aside and the file, opened normally again, holds the progress.
    void ExpectFileUntouched() const {
        for (const auto& entry : fs::directory_iterator(folder)) {
            EXPECT_EQ(entry.path().filename().string().find("damaged"), std::string::npos) << entry.path();
        }
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr), SQLITE_OK);
        sqlite3_stmt* check = nullptr;
        ASSERT_EQ(sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &check, nullptr), SQLITE_OK);
        ASSERT_EQ(sqlite3_step(check), SQLITE_ROW);
        EXPECT_STREQ(reinterpret_cast<const char*>(sqlite3_column_text(check, 0)), "ok");
        sqlite3_finalize(check);
        sqlite3_close(db);
        auto reopened = PreferenceStore::Open(file);
        ExpectStoredProgress(*reopened);
    }

    // In the child: the store shows the stored progress, says once why it cannot keep changes, and
    // plays on in memory.
    int PlaysFromMemory(const char* expectedWords) {
        Warnings warnings;
        auto store = PreferenceStore::Open(file);
        if (store->GetInt("UserLevel") != 42 || store->GetInt("TotalBudget") != 1234) return 1;
        const auto lines = warnings.Lines();
        if (lines.size() != 1 || lines[0].find(expectedWords) == std::string::npos) return 2;
        store->SetInt("UserLevel", 43);
        store->Commit();
        store->Save();
        if (store->GetInt("UserLevel") != 43) return 3;
        if (warnings.Lines().size() != 1) return 4;  // no further lines for every frame
        return 0;
    }

    test::TempDir temp;
    fs::path dir, folder, file;
};

TEST_F(StoreFaults, AReadOnlyFileIsPlayedFromMemoryAndLeftInPlace) {
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    EXPECT_EQ(InChild([&] { return PlaysFromMemory("cannot be written"); }, true), 0);
    ExpectFileUntouched();
}

TEST_F(StoreFaults, AReadOnlyFolderIsPlayedFromMemoryAndLeftInPlace) {
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                              fs::perms::group_write | fs::perms::others_read | fs::perms::others_write);
    fs::permissions(folder, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    EXPECT_EQ(InChild([&] { return PlaysFromMemory("cannot be written"); }, true), 0);
    fs::permissions(folder, fs::perms::owner_all);
    ExpectFileUntouched();
}

TEST_F(StoreFaults, AJournalThatIsAFolderIsPlayedFromMemoryAndLeftInPlace) {
    fs::create_directory(file.string() + "-wal");
    EXPECT_EQ(InChild([&] { return PlaysFromMemory("cannot be written"); }, false), 0);
    fs::remove(file.string() + "-wal");
    ExpectFileUntouched();
}

TEST_F(StoreFaults, AFolderWhereTheFileShouldBeIsLeftAloneAndTheGamePlaysInMemory) {
    const fs::path elsewhere = folder / "moved.sqlite3";
    fs::rename(file, elsewhere);
    fs::create_directory(file);
    std::ofstream(file / "keep.txt") << "someone's file";

    Warnings warnings;
    auto store = PreferenceStore::Open(file);
    ASSERT_EQ(warnings.Lines().size(), 1u);
    EXPECT_NE(warnings.Lines()[0].find("is a folder"), std::string::npos) << warnings.Lines()[0];
    store->SetInt("UserLevel", 5);
    store->Commit();
    EXPECT_EQ(store->GetInt("UserLevel"), 5);
    EXPECT_TRUE(fs::is_directory(file));
    EXPECT_TRUE(fs::exists(file / "keep.txt"));
}

// Garbage where the journal's frames should be: SQLite finds no valid frame and ignores it, so the
// store opens with everything that was saved.
TEST_F(StoreFaults, ADamagedJournalLosesNothingSaved) {
    std::ofstream(file.string() + "-wal", std::ios::binary) << std::string(8192, '\x77');
    Warnings warnings;
    auto store = PreferenceStore::Open(file);
    ExpectStoredProgress(*store);
    EXPECT_TRUE(warnings.Lines().empty());
    store->SetInt("UserLevel", 43);
    store->Save();
    store.reset();
    EXPECT_EQ(PreferenceStore::Open(file)->GetInt("UserLevel"), 43);
}

// A full disk, made by a file-size limit in a child: writes fail, one line says so, the game plays
// on with what is in memory, and what was stored before stays readable.
TEST_F(StoreFaults, AFullDiskKeepsPlayingInMemoryAndLosesNothingStored) {
    // Room for the journal's index (32 KiB) and a few pages, so the disk fills up during play.
    const auto limit = static_cast<rlim_t>(std::max<std::uintmax_t>(fs::file_size(file), 32768) + 40960);
    const int code = InChild(
        [&] {
            signal(SIGXFSZ, SIG_IGN);
            const rlimit fsize{limit, limit};
            if (setrlimit(RLIMIT_FSIZE, &fsize) != 0) return 10;
            Warnings warnings;
            auto store = PreferenceStore::Open(file);
            if (store->GetInt("UserLevel") != 42) return 1;
            for (int frame = 0; frame < 30; ++frame) {
                store->SetString("Filler" + std::to_string(frame), std::string(4000, 'x'));
                store->SetInt("UserLevel", 42 + frame);
                store->Commit();
            }
            store->Save();
            if (store->GetInt("UserLevel") != 71 || store->GetString("Filler29").size() != 4000) return 2;
            int full = 0;
            for (const auto& line : warnings.Lines())
                full += line.find("could not be written") != std::string::npos;
            return full == 1 ? 0 : 3;
        },
        false);
    EXPECT_EQ(code, 0);

    auto store = PreferenceStore::Open(file);
    EXPECT_GE(store->GetInt("UserLevel"), 42);  // never behind what was stored
    EXPECT_EQ(store->GetInt("TotalBudget"), 1234);
}

}  // namespace
