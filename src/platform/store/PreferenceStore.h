#pragma once
// The player's saved state: typed values (int, float, string) under text keys, kept in SQLite.
//
// The in-memory map is the source of truth: it is loaded fully at Open, every Set is visible to the
// next Get at once, and Commit (end of every frame) writes the changed keys in one transaction.
// Save forces everything to disk (pause, quit).
#include <atomic>
#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PreferenceStore {
public:
    // Never fails. Missing folders are created. A file that is not a readable preference database
    // (garbage, corrupt pages, a foreign schema) is renamed to "<file>.damaged-<timestamp>" so it can
    // be recovered by hand, a warning says so, and a fresh store starts. A sound store that cannot be
    // written (read-only file or folder, an unusable journal) is read into memory and left in place;
    // so is a file that cannot be opened at all, or a folder in the file's place. If no file can be
    // written, the store lives in memory only. Each of these says so in one log line.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);
    // A store that never touches the disk (no store configured yet, tools).
    static std::unique_ptr<PreferenceStore> InMemory();

    ~PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;

    // A missing key, or a key that holds another type, reads as the default.
    int GetInt(std::string_view key, int def = 0) const;
    float GetFloat(std::string_view key, float def = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view def = "") const;
    bool HasKey(std::string_view key) const;
    // Every key held, in order.
    std::vector<std::string> Keys() const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes every changed key in one transaction; nothing to do when nothing changed. A failed write
    // keeps the changes pending for the next Commit.
    void Commit();
    // Commit, then checkpoint the journal into the database file.
    void Save();

    // Where the store lives; empty for an in-memory store.
    const std::filesystem::path& File() const { return file_; }
    bool HasPendingChanges() const { return clearAll_ || !dirty_.empty(); }

    // Moves on every change of a value in any store of the process (a set that changes a value, a
    // delete) and when a store goes, so a reader of a hot key can keep what it read until it moves.
    static std::uint64_t Changes() { return changes_.load(std::memory_order_relaxed); }

private:
    using Value = std::variant<std::int64_t, float, std::string>;

    PreferenceStore() = default;
    bool OpenDatabase(const std::filesystem::path& file, std::string& error);
    enum class ReadOutcome { Read, Damaged, Unreadable };
    // Loads the values of a file that could not be opened for writing, without writing to it.
    ReadOutcome ReadWithoutWriting(const std::filesystem::path& file, std::string& error);
    // mayCreate: an empty database gets our table (a read-only one is taken as an empty store).
    bool CheckIntegrityAndSchema(std::string& error, bool mayCreate);
    bool LoadAll(std::string& error);
    bool PrepareStatements(std::string& error);
    void CloseDatabase();
    void Set(std::string_view key, Value value);
    bool WriteDirty();

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* delete_ = nullptr;
    sqlite3_stmt* deleteAll_ = nullptr;

    std::map<std::string, Value, std::less<>> values_;
    std::set<std::string, std::less<>> dirty_;
    bool clearAll_ = false;
    bool lastCommitFailed_ = false;
    bool notOurs_ = false;  // the last check read the file and found it is not a sound store of ours

    static void NoteChange() { changes_.fetch_add(1, std::memory_order_relaxed); }
    static inline std::atomic<std::uint64_t> changes_{0};
};

}  // namespace engine
