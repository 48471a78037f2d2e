/*
 * Tests the preference store against real SQLite files in a temporary folder. Reads see a write at
 * once, while the file changes on Commit, on Save or when the store closes; many tests therefore
 * close and reopen to prove that a value came from the file and not from memory. Others fork a
 * child that exits abruptly, lock the file through a second connection, or damage it, and then
 * check what the next Open yields.
 */
#include "platform/store/PreferenceStore.h"

#include <sys/wait.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <spdlog/sinks/ringbuffer_sink.h>
#include <spdlog/spdlog.h>
#include <sqlite3.h>

#include "support/TempDir.h"

namespace fs = std::filesystem;
using engine::PreferenceStore;

namespace {

// Gives each test its own folder. The "prefs" subfolder is not made here, so Open has to create it
// along with the file.
class PreferenceStoreTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = temp.Path();
        file = dir / "prefs" / "player.db";
    }

    // Counts main files and skips their -wal and -shm companions, so one damaged store counts as 1
    // even when its journal moved with it. The folder must exist, or the iterator throws.
    std::vector<fs::path> DamagedCopies() const {
        std::vector<fs::path> found;
        for (const auto& entry : fs::directory_iterator(file.parent_path())) {
            const auto name = entry.path().filename().string();
            if (name.starts_with("player.db.damaged-") && !name.ends_with("-wal") &&
                !name.ends_with("-shm")) {
                found.push_back(entry.path());
            }
        }
        return found;
    }

    // Runs raw SQL on the file, as another tool (or an older game) would have left it.
    void ExecRaw(const char* sql) const {
        // The SQL runs against whatever tables the file has, so a test that needs prefs opens and
        // closes a store first.
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open(file.c_str(), &db), SQLITE_OK);
        ASSERT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }

    test::TempDir temp;
    fs::path dir;
    fs::path file;
};

// Collects what is logged while it lives.
class LogCapture {
public:
    // The ring keeps the latest 64 lines. The sink list is a plain vector changed without a lock,
    // so no other thread may be logging at this moment.
    LogCapture() : sink_(std::make_shared<spdlog::sinks::ringbuffer_sink_mt>(64)) {
        spdlog::default_logger()->sinks().push_back(sink_);
    }
    ~LogCapture() {
        auto& sinks = spdlog::default_logger()->sinks();
        // Removes this sink by pointer and leaves the logger's other sinks in place.
        std::erase(sinks, sink_);
    }
    std::string Text() const {
        std::string all;
        for (const auto& line : sink_->last_formatted()) {
            all += line;
        }
        return all;
    }

private:
    std::shared_ptr<spdlog::sinks::ringbuffer_sink_mt> sink_;
};

TEST_F(PreferenceStoreTest, ReadsBackEachType) {
    auto store = PreferenceStore::Open(file);
    store->SetInt("UserLevel", 42);
    store->SetInt("Negative", -7);
    store->SetFloat("DifficultyPoint", 12.75f);
    store->SetString("GiftList", "10-20-50");
    store->SetString("Turkish", "Şeftali ığdır");

    EXPECT_EQ(store->GetInt("UserLevel"), 42);
    EXPECT_EQ(store->GetInt("Negative"), -7);
    EXPECT_FLOAT_EQ(store->GetFloat("DifficultyPoint"), 12.75f);
    EXPECT_EQ(store->GetString("GiftList"), "10-20-50");
    EXPECT_EQ(store->GetString("Turkish"), "Şeftali ığdır");
    EXPECT_TRUE(store->HasKey("UserLevel"));
}

TEST_F(PreferenceStoreTest, AbsentKeysGiveTheDefault) {
    auto store = PreferenceStore::Open(file);
    EXPECT_FALSE(store->HasKey("TotalBudget"));
    EXPECT_EQ(store->GetInt("TotalBudget"), 0);
    EXPECT_EQ(store->GetInt("TotalBudget", 500), 500);
    EXPECT_EQ(store->GetFloat("DifficultyPoint"), 0.0f);
    EXPECT_EQ(store->GetFloat("DifficultyPoint", 3.5f), 3.5f);
    EXPECT_EQ(store->GetString("LangCode"), "");
    EXPECT_EQ(store->GetString("LangCode", "TR"), "TR");
}

TEST_F(PreferenceStoreTest, AKeyOfAnotherTypeGivesTheDefault) {
    auto store = PreferenceStore::Open(file);
    store->SetInt("AnInt", 5);
    store->SetFloat("AFloat", 2.5f);
    store->SetString("AString", "12");

    EXPECT_EQ(store->GetFloat("AnInt", -1.0f), -1.0f);
    EXPECT_EQ(store->GetString("AnInt", "def"), "def");
    EXPECT_EQ(store->GetInt("AFloat", -1), -1);
    EXPECT_EQ(store->GetString("AFloat", "def"), "def");
    // Nothing is converted between types: the text "12" does not read as the number 12, yet the
    // key still exists.
    EXPECT_EQ(store->GetInt("AString", -1), -1);
    EXPECT_EQ(store->GetFloat("AString", -1.0f), -1.0f);
    EXPECT_TRUE(store->HasKey("AString"));
}

TEST_F(PreferenceStoreTest, AWriteIsVisibleAtOnceAndMayChangeType) {
    auto store = PreferenceStore::Open(file);
    store->SetInt("Tutorial", 1);
    EXPECT_EQ(store->GetInt("Tutorial"), 1);
    store->SetInt("Tutorial", 2);
    EXPECT_EQ(store->GetInt("Tutorial"), 2);
    // A key holds one value of one type, so the text replaces the number and GetInt falls back to
    // -1.
    store->SetString("Tutorial", "done");
    EXPECT_EQ(store->GetInt("Tutorial", -1), -1);
    EXPECT_EQ(store->GetString("Tutorial"), "done");
    EXPECT_TRUE(store->HasPendingChanges());
}

TEST_F(PreferenceStoreTest, ReopeningKeepsEveryValueExactly) {
    {
        auto store = PreferenceStore::Open(file);
        store->SetInt("Max", INT_MAX);
        store->SetInt("Min", INT_MIN);
        store->SetFloat("Tenth", 0.1f);
        store->SetString("Empty", "");
        store->SetString("Json", R"({"levelIndex":3,"containers":[]})");
        store->SetInt("Gone", 1);
        // Puts "Gone" in the file first, so that the delete below has a stored row to remove at
        // closing.
        store->Commit();
        store->DeleteKey("Gone");
    }  // closing commits the delete
    auto store = PreferenceStore::Open(file);
    EXPECT_EQ(store->GetInt("Max"), INT_MAX);
    EXPECT_EQ(store->GetInt("Min"), INT_MIN);
    // Compared exactly, without the tolerance of EXPECT_FLOAT_EQ: 0.1f has no exact binary form,
    // and the very same float must come back.
    EXPECT_EQ(store->GetFloat("Tenth"), 0.1f);
    EXPECT_TRUE(store->HasKey("Empty"));
    EXPECT_EQ(store->GetString("Empty", "x"), "");
    EXPECT_EQ(store->GetString("Json"), R"({"levelIndex":3,"containers":[]})");
    EXPECT_FALSE(store->HasKey("Gone"));
}

TEST_F(PreferenceStoreTest, DeleteAllEmptiesTheFileToo) {
    {
        auto store = PreferenceStore::Open(file);
        store->SetInt("A", 1);
        store->SetInt("B", 2);
        store->Commit();
        // A and B are already in the file and C is still to come, so the closing write must apply
        // the wipe before C.
        store->DeleteAll();
        store->SetInt("C", 3);  // written after the wipe, so it stays
    }
    auto store = PreferenceStore::Open(file);
    EXPECT_FALSE(store->HasKey("A"));
    EXPECT_FALSE(store->HasKey("B"));
    EXPECT_EQ(store->GetInt("C"), 3);
    store->DeleteAll();  // a wipe alone, with nothing written after it
    // Closing writes the pending wipe; the next line reads the file through a new store.
    store.reset();
    EXPECT_FALSE(PreferenceStore::Open(file)->HasKey("C"));
}

// The game commits at the end of every frame; a process killed right after that (the phone drops
// the app) must lose nothing that was committed.
TEST_F(PreferenceStoreTest, AProcessThatDiesAfterAFrameCommitLosesNothing) {
    PreferenceStore::Open(file).reset();  // create the file up front, as the first start-up would
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Opened after the fork, because an SQLite connection must not be carried into a child
        // process.
        auto store = PreferenceStore::Open(file);
        for (int i = 0; i < 20; ++i) {
            store->SetInt("Key" + std::to_string(i), i * 10);
        }
        store->SetString("LastSavedData", R"({"levelIndex":7})");
        store->Commit();
        store->SetInt("NotCommitted", 1);  // still inside the frame when the process dies
        // _exit runs no destructors, so the store is not closed and "NotCommitted" is not written
        // on the way out.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    ASSERT_EQ(WEXITSTATUS(status), 0);

    auto store = PreferenceStore::Open(file);
    for (int i = 0; i < 20; ++i) {
        // Key0 holds 0, the usual default, so -1 is passed to tell a lost key from a stored zero.
        EXPECT_EQ(store->GetInt("Key" + std::to_string(i), -1), i * 10) << i;
    }
    EXPECT_EQ(store->GetString("LastSavedData"), R"({"levelIndex":7})");
    EXPECT_FALSE(store->HasKey("NotCommitted"));
}

TEST_F(PreferenceStoreTest, ACommitThatCannotWriteKeepsTheChangesForTheNextFrame) {
    auto store = PreferenceStore::Open(file);
    store->SetInt("TotalBudget", 500);
    store->Commit();

    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without changing anything, and holds it until
    // the rollback.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    store->SetInt("TotalBudget", 400);
    store->Commit();  // the file is locked by the other connection
    EXPECT_TRUE(store->HasPendingChanges());
    EXPECT_EQ(store->GetInt("TotalBudget"), 400);
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);

    // The lock is gone, and this commit writes the 400 kept from the failed one without another
    // SetInt.
    store->Commit();
    EXPECT_FALSE(store->HasPendingChanges());
    store.reset();
    EXPECT_EQ(PreferenceStore::Open(file)->GetInt("TotalBudget"), 400);
}

TEST_F(PreferenceStoreTest, SaveLeavesEverythingInTheDatabaseFileItself) {
    auto store = PreferenceStore::Open(file);
    store->SetInt("UserLevel", 9);
    // A commit may leave its pages in the -wal file; Save has to bring them into the main file
    // while the store is still open.
    store->Save();

    // Copy only the main file: anything still sitting in the journal would be missing.
    const fs::path copy = dir / "copy.db";
    fs::copy_file(file, copy);
    auto reopened = PreferenceStore::Open(copy);
    EXPECT_EQ(reopened->GetInt("UserLevel"), 9);
}

// One way to ruin a store file. The name becomes part of the test's name, so it may hold only
// letters and digits.
struct Damage {
    const char* name;
    void (*apply)(const fs::path& file);
};

void WriteBytes(const fs::path& file, std::streamoff at, const std::string& bytes) {
    // Opening for both reading and writing keeps the existing bytes; opening for output alone
    // would empty the file. The file must already exist.
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(at);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

void FillGarbage(const fs::path& file) {
    // Leaves 4106 bytes without an SQLite header, so the file is not recognised as a database.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << std::string(4096, '\x5a') << "not sqlite";
}

// Overwrite the table's pages but keep a valid header, so the file still opens.
void CorruptPages(const fs::path& file) {
    const auto size = static_cast<std::streamoff>(fs::file_size(file));
    // Keeps size - 4096 positive. A file of 40960 bytes, for example, gets 36864 bytes overwritten
    // and stays the same length.
    ASSERT_GT(size, 4096);
    WriteBytes(file, 4096, std::string(static_cast<std::size_t>(size - 4096), '\xff'));
}

// Leaves a healthy database that has no prefs table. The old file is removed first, as SQLite
// would otherwise add the table to it.
void ForeignSchema(const fs::path& file) {
    fs::remove(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE scores (name TEXT, points INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Here the prefs table exists but lacks the key and value columns, so checking for the table's
// name would not be enough to spot it.
void WrongColumns(const fs::path& file) {
    fs::remove(file);
    sqlite3* db = nullptr;
    sqlite3_open(file.c_str(), &db);
    sqlite3_exec(db, "CREATE TABLE prefs (k TEXT, v TEXT, extra INTEGER)", nullptr, nullptr, nullptr);
    sqlite3_close(db);
}

// Combines the fixture with a Damage parameter, so each kind of damage runs in a fresh folder.
class DamagedStoreTest : public PreferenceStoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsSetAsideAndAFreshStoreWorks) {
    {
        auto store = PreferenceStore::Open(file);
        // 200 values of 100 characters make 20000 bytes, well past the first 4096, which gives
        // CorruptPages something to overwrite.
        for (int i = 0; i < 200; ++i) {
            store->SetString("Filler" + std::to_string(i), std::string(100, 'x'));
        }
        store->SetInt("UserLevel", 12);
        store->Save();
    }
    // Applies the damage and measures the result before Open moves the file away; the size later
    // identifies the copy as unchanged.
    const auto damagedBytesSize = [&] {
        GetParam().apply(file);
        return fs::file_size(file);
    }();

    // Must start before Open, which is where the message is logged.
    LogCapture log;
    auto store = PreferenceStore::Open(file);
    EXPECT_NE(log.Text().find("set aside"), std::string::npos) << log.Text();

    const auto copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    EXPECT_EQ(fs::file_size(copies[0]), damagedBytesSize);  // kept as it was, for recovery

    EXPECT_FALSE(store->HasKey("UserLevel"));
    store->SetInt("UserLevel", 3);
    store.reset();
    EXPECT_EQ(PreferenceStore::Open(file)->GetInt("UserLevel"), 3);
    EXPECT_EQ(DamagedCopies().size(), 1u);  // the fresh store opens cleanly
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedStoreTest,
                         ::testing::Values(Damage{"Garbage", FillGarbage},
                                           Damage{"CorruptPages", CorruptPages},
                                           Damage{"ForeignSchema", ForeignSchema},
                                           Damage{"WrongColumns", WrongColumns}),
                         [](const auto& info) { return std::string(info.param.name); });

// A journal left by a killed process belongs to the damaged file: it goes aside with it and must
// not be replayed into the fresh store.
TEST_F(PreferenceStoreTest, TheJournalOfADamagedFileGoesAsideWithIt) {
    PreferenceStore::Open(file).reset();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        auto store = PreferenceStore::Open(file);
        store->SetInt("UserLevel", 30);
        store->Commit();
        // A normal close of the last connection would fold the journal into the file and delete
        // it; _exit leaves it behind.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // Without a journal on disk the checks below would prove nothing.
    ASSERT_TRUE(fs::exists(fs::path(file.string() + "-wal")));
    // Ruins the main file alone; the journal with UserLevel 30 stays intact beside it.
    FillGarbage(file);

    auto store = PreferenceStore::Open(file);
    EXPECT_FALSE(store->HasKey("UserLevel"));
    const auto copies = DamagedCopies();
    ASSERT_EQ(copies.size(), 1u);
    // The journal takes the copy's new name plus "-wal", the name under which SQLite looks for it
    // when the copy is opened.
    EXPECT_TRUE(fs::exists(fs::path(copies[0].string() + "-wal")));
}

TEST_F(PreferenceStoreTest, KeysAndValuesThatLookLikeSqlAreStoredLiterally) {
    // The last text passes its length, 3 + 1 + 6 = 10, because a string built from the bare
    // literal would stop at the zero byte.
    const std::vector<std::string> texts = {
        "it's",
        "\"quoted\"",
        "x'); DROP TABLE prefs; --",
        "'; DELETE FROM prefs WHERE '1'='1",
        "?1 ?2 :name @x $y",
        std::string("nul\0inside", 10),
    };
    {
        auto store = PreferenceStore::Open(file);
        store->SetInt("Witness", 1);
        for (std::size_t i = 0; i < texts.size(); ++i) {
            store->SetString(texts[i], texts[i]);
            // The "int " prefix makes a second key, so the number does not replace the text stored
            // just above.
            store->SetInt("int " + texts[i], static_cast<int>(i));
        }
    }
    auto store = PreferenceStore::Open(file);
    EXPECT_EQ(store->GetInt("Witness"), 1);
    for (std::size_t i = 0; i < texts.size(); ++i) {
        EXPECT_EQ(store->GetString(texts[i]), texts[i]) << i;
        EXPECT_EQ(store->GetInt("int " + texts[i], -1), static_cast<int>(i)) << i;
    }
}

TEST_F(PreferenceStoreTest, AValueWrittenByAnotherToolAsBlobReadsAsAbsent) {
    // Creates the prefs table that the raw insert needs, then closes the store so the next Open
    // reads the new rows.
    PreferenceStore::Open(file).reset();
    ExecRaw("INSERT INTO prefs (key, value) VALUES ('Blob', x'00ff'), ('Level', 4)");
    auto store = PreferenceStore::Open(file);
    // A blob matches none of the store's types, so that row is passed over while its neighbour
    // loads, and the file is not treated as damaged.
    EXPECT_FALSE(store->HasKey("Blob"));
    EXPECT_EQ(store->GetInt("Level"), 4);
    EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(PreferenceStoreTest, AnUnwritablePlaceStillGivesAWorkingStore) {
    // A regular file takes the parent folder's place, so no folder can be created there, whatever
    // rights the user has.
    std::ofstream(dir / "blocker") << "a file where a folder should be";
    auto store = PreferenceStore::Open(dir / "blocker" / "player.db");
    ASSERT_NE(store, nullptr);
    store->SetInt("UserLevel", 2);
    // Neither call has a file to write to; both must return normally and leave the value readable
    // in memory.
    store->Commit();
    store->Save();
    EXPECT_EQ(store->GetInt("UserLevel"), 2);
}

}  // namespace
