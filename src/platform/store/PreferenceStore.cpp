/*
 * Keeps preferences in a map in memory and mirrors them to a one-table SQLite file. Reads touch
 * only the map; setters change it and note the key, and Commit later writes the noted keys in one
 * transaction. Open chooses between a working database, a copy played from memory and a fresh file
 * after a damaged one was set aside. A null db_ means memory only: the same calls work, but Commit
 * just drops the noted changes.
 */
#include "platform/store/PreferenceStore.h"

#include <chrono>
#include <ctime>
#include <limits>
#include <system_error>
#include <utility>

#include <sqlite3.h>

#include "platform/log/Log.h"

namespace engine {
namespace {

// Must match the user_version written when the table is created; otherwise a new store would be
// refused at its next opening.
constexpr int kSchemaVersion = 1;

std::string SqliteError(sqlite3* db) {
    // sqlite3_open_v2 leaves the handle null when it cannot allocate one, hence the fixed text.
    return db ? sqlite3_errmsg(db) : "out of memory";
}

// Runs one fixed statement (never built from keys or values).
bool Exec(sqlite3* db, const char* sql, std::string& error) {
    char* message = nullptr;
    if (sqlite3_exec(db, sql, nullptr, nullptr, &message) != SQLITE_OK) {
        // The message belongs to SQLite, so it is copied before it is freed.
        error = message ? message : SqliteError(db);
        sqlite3_free(message);
        return false;
    }
    return true;
}

std::string Timestamp() {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Appends to the file name itself, where operator/ would add a path component: "a.db" with "-wal"
// becomes "a.db-wal".
std::filesystem::path WithSuffix(const std::filesystem::path& file, std::string_view suffix) {
    auto copy = file;
    copy += std::string(suffix);
    return copy;
}

// Moves the damaged database out of the way, together with its journal: a stale WAL left beside
// a fresh database would be replayed into it.
bool SetAside(const std::filesystem::path& file, std::filesystem::path& aside) {
    const std::string stamp = ".damaged-" + Timestamp();
    aside = WithSuffix(file, stamp);
    // A second damaged file within the same second gets "-2" after the stamp, the next "-3", so an
    // earlier copy is not overwritten.
    for (int n = 2; std::filesystem::exists(aside); ++n) {
        aside = WithSuffix(file, stamp + "-" + std::to_string(n));
    }
    std::error_code ec;
    std::filesystem::rename(file, aside, ec);
    // A failed rename only matters if the file is still in place; if it has vanished, the path is
    // free for a fresh store.
    if (ec && std::filesystem::exists(file)) {
        return false;
    }
    for (const char* journal : {"-wal", "-shm", "-journal"}) {
        const auto from = WithSuffix(file, journal);
        if (std::filesystem::exists(from, ec)) {
            // The journal takes the new base name, so SQLite still finds it beside the copy. If it
            // cannot be moved it is deleted, as it must not stay at the old path.
            std::filesystem::rename(from, WithSuffix(aside, journal), ec);
            if (ec) {
                std::filesystem::remove(from, ec);
            }
        }
    }
    return true;
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its byte count, because fetching may convert the value and change
    // its length. The view points into SQLite's memory and ends with the next step or finalize, so
    // callers copy what they keep.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
                : std::string_view();
}

bool Bind(sqlite3_stmt* statement, int index, std::string_view text) {
    // SQLITE_TRANSIENT makes SQLite copy the bytes, so the view need not outlive the call. The
    // length is passed because a string_view need not end in a zero.
    return sqlite3_bind_text(statement, index, text.data(), static_cast<int>(text.size()),
                             SQLITE_TRANSIENT) == SQLITE_OK;
}

// Steps a prepared statement to completion (only when its parameters bound) and resets it for the
// next use either way.
bool Run(sqlite3_stmt* statement, bool bound = true) {
    const int rc = bound ? sqlite3_step(statement) : SQLITE_ERROR;
    sqlite3_reset(statement);
    // A reset alone keeps the old parameters; clearing them stops one key's value from carrying
    // over to the next.
    sqlite3_clear_bindings(statement);
    return rc == SQLITE_DONE;
}

}  // namespace

std::unique_ptr<PreferenceStore> PreferenceStore::InMemory() {
    return std::unique_ptr<PreferenceStore>(new PreferenceStore());
}

// Gives back a usable store on each path. When the file cannot be used, db_ ends up null and the
// store works from memory, with the reason logged.
std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& file) {
    auto store = std::unique_ptr<PreferenceStore>(new PreferenceStore());

    std::error_code ec;
    if (file.has_parent_path()) {
        // An error here is not checked, because a missing folder makes OpenDatabase fail just
        // after and is reported there.
        std::filesystem::create_directories(file.parent_path(), ec);
    }

    // A folder in the file's place is nothing of ours to move or read.
    if (std::filesystem::is_directory(file, ec)) {
        spdlog::error(
            "preference store '{}' is a folder, not a file; it is left as it is and settings will "
            "not be kept after quitting",
            file.string());
        return store;
    }

    std::string error;
    if (store->OpenDatabase(file, error)) {
        return store;
    }
    // Releases the handle and any partly loaded values before the file is examined or renamed.
    store->CloseDatabase();

    std::filesystem::path aside;
    if (!std::filesystem::exists(file, ec)) {
        spdlog::error(
            "preference store '{}' cannot be created ({}); settings will not be kept after quitting",
            file.string(), error);
        return store;
    }

    // Only a file that cannot be read as our store is damaged. One that reads but cannot be written
    // (read-only file or folder, a journal that cannot be opened) still holds the player's progress:
    // it is played from memory and the file stays where it is.
    std::string readError;
    // OpenDatabase has failed by now, so this second, read-only look decides whether the file is
    // kept in place or set aside.
    switch (store->ReadWithoutWriting(file, readError)) {
        case ReadOutcome::Read:
            spdlog::warn(
                "preference store '{}' cannot be written ({}); its progress is played from memory and "
                "changes will not be kept after quitting",
                file.string(), error);
            return store;
        case ReadOutcome::Unreadable:
            spdlog::error(
                "preference store '{}' cannot be opened ({}; {}); it is left as it is and settings will "
                "not be kept after quitting",
                file.string(), error, readError);
            return store;
        case ReadOutcome::Damaged:
            // From here on the log lines give the reason the file counts as damaged, not why it
            // failed to open for writing.
            error = readError;
            break;
    }
    if (!SetAside(file, aside)) {
        spdlog::error(
            "preference store '{}' is damaged ({}) and could not be moved aside; settings will not "
            "be kept after quitting",
            file.string(), error);
        return store;
    }
    spdlog::warn(
        "preference store '{}' was damaged ({}); it was set aside as '{}' and a fresh store was started",
        file.string(), error, aside.string());

    std::string freshError;
    // The path is free now, so the same routine creates an empty database there.
    if (!store->OpenDatabase(file, freshError)) {
        store->CloseDatabase();
        spdlog::error(
            "fresh preference store '{}' cannot be created ({}); settings will not be kept after "
            "quitting",
            file.string(), freshError);
    }
    return store;
}

bool PreferenceStore::OpenDatabase(const std::filesystem::path& file, std::string& error) {
    values_.clear();
    const int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX;
    if (sqlite3_open_v2(file.c_str(), &db_, flags, nullptr) != SQLITE_OK) {
        error = SqliteError(db_);
        return false;
    }
    // SQLite quietly falls back to read-only when the system denies writing, so a successful open
    // does not prove that commits can work.
    if (sqlite3_db_readonly(db_, "main") == 1) {
        error = "the file is read-only";
        return false;
    }
    // Another connection holding the file only delays this frame's commit; the next frame retries,
    // so never stall a frame for long.
    sqlite3_busy_timeout(db_, 50);
    // journal_mode answers with a row; a garbage file fails here with "file is not a database".
    if (!Exec(db_, "PRAGMA journal_mode=WAL", error) || !Exec(db_, "PRAGMA synchronous=NORMAL", error)) {
        return false;
    }
    // The order matters: the check creates the table in an empty database, and both loading and
    // preparing statements need that table.
    if (!CheckIntegrityAndSchema(error, true) || !LoadAll(error) || !PrepareStatements(error)) {
        return false;
    }
    file_ = file;
    return true;
}

namespace {

// A file URI for the path: every byte but the plainest is percent-encoded.
std::string FileUri(const std::filesystem::path& file, std::string_view query) {
    // An unescaped '?' or '#' in the path would end it early, and '%' would start an escape. "/a
    // b/x?.db" with "mode=ro" becomes "file:/a%20b/x%3F.db?mode=ro". Bytes are taken as unsigned,
    // so that c >> 4 stays within 0 to 15 for non-ASCII names too.
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (const unsigned char c : std::filesystem::absolute(file).string()) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '/' ||
            c == '.' || c == '-' || c == '_') {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += kHex[c >> 4];
            uri += kHex[c & 15];
        }
    }
    uri += '?';
    uri += query;
    return uri;
}

bool IsDamageCode(int code) {
    return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

}  // namespace

// Tries each URI in turn and stops at the first that loads or proves the file damaged. Other
// errors, such as a lock or a permission, lead to the next URI, and Unreadable is the result once
// both have failed. The connection is closed in each case, so even a successful read leaves a
// memory-only store.
PreferenceStore::ReadOutcome PreferenceStore::ReadWithoutWriting(const std::filesystem::path& file,
                                                                 std::string& error) {
    // Read-only first, which still sees the journal; then as an immutable file, for a journal that
    // cannot be opened or a folder where no lock can be taken.
    const std::string uris[] = {FileUri(file, "mode=ro"), FileUri(file, "immutable=1")};
    for (const std::string& uri : uris) {
        values_.clear();
        notOurs_ = false;
        const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
        bool ok = sqlite3_open_v2(uri.c_str(), &db_, flags, nullptr) == SQLITE_OK;
        if (ok) {
            sqlite3_busy_timeout(db_, 50);
            ok = CheckIntegrityAndSchema(error, false) && LoadAll(error);
        } else {
            error = SqliteError(db_);
        }
        // Taken before the close, which drops the handle. The mask reduces an extended code to its
        // primary one: SQLITE_CORRUPT_INDEX, 779, becomes 11, SQLITE_CORRUPT.
        const int code = db_ ? (sqlite3_extended_errcode(db_) & 0xff) : SQLITE_NOMEM;
        // CloseDatabase empties values_, so the loaded values are moved out first and put back on
        // success.
        auto values = std::move(values_);
        CloseDatabase();
        if (ok) {
            values_ = std::move(values);
            return ReadOutcome::Read;
        }
        if (notOurs_ || IsDamageCode(code)) {
            return ReadOutcome::Damaged;
        }
    }
    return ReadOutcome::Unreadable;
}

// Checks the file's structure first, then its table, columns and version. It sets notOurs_ when
// the file could be read but its content is wrong; for plain SQLite errors the flag stays unset
// and the caller judges by the error code. With mayCreate, an empty database gets its table here.
bool PreferenceStore::CheckIntegrityAndSchema(std::string& error, bool mayCreate) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, "PRAGMA quick_check", -1, &statement, nullptr) != SQLITE_OK) {
        error = SqliteError(db_);
        return false;
    }
    const bool answered = sqlite3_step(statement) == SQLITE_ROW;
    bool ok = answered && ColumnText(statement, 0) == "ok";
    if (!ok) {
        // If the step failed instead of giving a row, nothing is proved about the content, and the
        // error code decides.
        notOurs_ = answered;  // the check ran and found faults
        error = answered && sqlite3_column_type(statement, 0) == SQLITE_TEXT
                    ? "integrity check: " + std::string(ColumnText(statement, 0))
                    : SqliteError(db_);
    }
    sqlite3_finalize(statement);
    if (!ok) {
        return false;
    }

    // Either an empty database (first start) or exactly our one table with its two columns.
    int tables = 0;
    bool ours = false;
    if (sqlite3_prepare_v2(db_, "SELECT name FROM sqlite_schema WHERE type = 'table'", -1, &statement,
                           nullptr) != SQLITE_OK) {
        error = SqliteError(db_);
        return false;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        ++tables;
        // The name alone is not enough: a database with prefs and one more table is refused below
        // by the count.
        ours = ours || ColumnText(statement, 0) == "prefs";
    }
    sqlite3_finalize(statement);

    if (tables == 0) {
        // An empty file is a store that was never written to.
        if (!mayCreate) {
            return true;
        }
        // The value column has no declared type, so SQLite keeps integers, floats and text as they
        // were bound. LoadAll relies on that to restore each value's type.
        return Exec(db_,
                    "CREATE TABLE prefs (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID;"
                    "PRAGMA user_version = 1",
                    error);
    }
    if (!ours || tables != 1) {
        error = "not a preference database (unexpected tables)";
        notOurs_ = true;
        return false;
    }
    std::string columns;
    if (sqlite3_prepare_v2(db_, "SELECT name FROM pragma_table_info('prefs') ORDER BY cid", -1, &statement,
                           nullptr) != SQLITE_OK) {
        error = SqliteError(db_);
        return false;
    }
    while (sqlite3_step(statement) == SQLITE_ROW) {
        // Joining the names in column order tests names, order and count at once: an extra column
        // x would give "key,value,x,".
        columns += std::string(ColumnText(statement, 0)) + ",";
    }
    sqlite3_finalize(statement);
    if (columns != "key,value,") {
        error = "not a preference database (table 'prefs' has columns " + columns + ")";
        notOurs_ = true;
        return false;
    }

    if (sqlite3_prepare_v2(db_, "PRAGMA user_version", -1, &statement, nullptr) != SQLITE_OK) {
        error = SqliteError(db_);
        return false;
    }
    // Without a row the version is -1, which does not match the expected one.
    const int version = sqlite3_step(statement) == SQLITE_ROW ? sqlite3_column_int(statement, 0) : -1;
    sqlite3_finalize(statement);
    if (version != kSchemaVersion) {
        error = "unknown preference database version " + std::to_string(version);
        notOurs_ = true;
        return false;
    }
    return true;
}

bool PreferenceStore::LoadAll(std::string& error) {
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db_, "SELECT key, value FROM prefs", -1, &statement, nullptr) != SQLITE_OK) {
        error = SqliteError(db_);
        return false;
    }
    int rc = SQLITE_OK;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::string key(ColumnText(statement, 0));
        switch (sqlite3_column_type(statement, 1)) {
            case SQLITE_INTEGER:
                // Kept at 64 bits as stored; GetInt narrows it when it is read.
                values_.emplace(std::move(key), Value(sqlite3_column_int64(statement, 1)));
                break;
            case SQLITE_FLOAT:
                // SetFloat values are widened to double when written, which is exact, so narrowing
                // here gives the same float back.
                values_.emplace(std::move(key),
                                Value(static_cast<float>(sqlite3_column_double(statement, 1))));
                break;
            case SQLITE_TEXT:
                values_.emplace(std::move(key), Value(std::string(ColumnText(statement, 1))));
                break;
            default:
                spdlog::warn("preference '{}' holds no readable value; it reads as absent", key);
                break;
        }
    }
    // The loop also ends on an error. Only SQLITE_DONE proves that all rows were read, so a
    // partial load counts as a failure.
    if (rc != SQLITE_DONE) {
        error = SqliteError(db_);
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE;
}

bool PreferenceStore::PrepareStatements(std::string& error) {
    const auto prepare = [this](const char* sql, sqlite3_stmt** statement) {
        // The persistent flag tells SQLite that these statements are long-lived; they are reused
        // by each commit until the store closes.
        return sqlite3_prepare_v3(db_, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr) == SQLITE_OK;
    };
    if (!prepare("INSERT INTO prefs (key, value) VALUES (?1, ?2) "
                 "ON CONFLICT (key) DO UPDATE SET value = excluded.value",
                 &upsert_) ||
        !prepare("DELETE FROM prefs WHERE key = ?1", &delete_) ||
        !prepare("DELETE FROM prefs", &deleteAll_)) {
        error = SqliteError(db_);
        return false;
    }
    return true;
}

void PreferenceStore::CloseDatabase() {
    for (sqlite3_stmt** statement : {&upsert_, &delete_, &deleteAll_}) {
        // Finalizing a null statement does nothing, so this also works when opening failed before
        // they were prepared. Unfinalized statements would keep the connection alive after the
        // close below.
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    if (db_) {
        // Only used when the file is rejected: closing must not fold its journal into it, so the
        // copy set aside stays exactly as it was found.
        sqlite3_db_config(db_, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
        sqlite3_close_v2(db_);
        db_ = nullptr;
    }
    values_.clear();
}

PreferenceStore::~PreferenceStore() {
    NoteChange();
    // Commits while the statements still exist, because WriteDirty runs them.
    Commit();
    // Statements go first so the close can checkpoint and remove the journal.
    for (sqlite3_stmt** statement : {&upsert_, &delete_, &deleteAll_}) {
        sqlite3_finalize(*statement);
    }
    if (db_) {
        sqlite3_close_v2(db_);
    }
}

int PreferenceStore::GetInt(std::string_view key, int def) const {
    const auto it = values_.find(key);
    if (it == values_.end()) {
        return def;
    }
    // The type must match too: a key stored as a float or text reads as def here, without
    // conversion.
    const auto* value = std::get_if<std::int64_t>(&it->second);
    if (!value) {
        return def;
    }
    // Values from outside the game may not fit an int; clamp instead of wrapping.
    if (*value > std::numeric_limits<int>::max()) {
        return std::numeric_limits<int>::max();
    }
    if (*value < std::numeric_limits<int>::min()) {
        return std::numeric_limits<int>::min();
    }
    return static_cast<int>(*value);
}

float PreferenceStore::GetFloat(std::string_view key, float def) const {
    const auto it = values_.find(key);
    // An absent key and a value of another type both end as a null pointer, and so as def.
    const auto* value = it == values_.end() ? nullptr : std::get_if<float>(&it->second);
    return value ? *value : def;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view def) const {
    const auto it = values_.find(key);
    const auto* value = it == values_.end() ? nullptr : std::get_if<std::string>(&it->second);
    return value ? *value : std::string(def);
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

// Returns copies, so a caller may delete keys while walking the list.
std::vector<std::string> PreferenceStore::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(values_.size());
    for (const auto& [key, value] : values_) keys.push_back(key);
    return keys;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, Value(static_cast<std::int64_t>(value)));
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    Set(key, Value(value));
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, Value(std::string(value)));
}

// The comparison covers the type as well as the value, so replacing the integer 1 with the float
// 1.0 counts as a change.
void PreferenceStore::Set(std::string_view key, Value value) {
    auto it = values_.find(key);
    if (it == values_.end()) {
        values_.emplace(std::string(key), std::move(value));
    } else if (it->second == value) {
        return;  // unchanged: nothing to write at the end of the frame
    } else {
        it->second = std::move(value);
    }
    // Only the key is noted; the value is looked up at commit. Three sets of one key between
    // commits cost one write, of the last value.
    dirty_.emplace(key);
    NoteChange();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
        // The key is noted though it has left the map: a noted key without a value is how
        // WriteDirty recognises a deletion.
        dirty_.emplace(key);
        NoteChange();
    }
}

void PreferenceStore::DeleteAll() {
    values_.clear();
    // Clearing the whole table covers the changes noted so far. Keys set afterwards are noted anew
    // and written after the clearing, so DeleteAll followed by SetInt("a", 1) leaves just "a".
    dirty_.clear();
    clearAll_ = true;
    NoteChange();
}

// The noted changes are forgotten only after a successful write, or when there is no database to
// write to.
void PreferenceStore::Commit() {
    if (!HasPendingChanges()) {
        return;
    }
    if (!db_) {
        dirty_.clear();
        clearAll_ = false;
        return;
    }
    if (WriteDirty()) {
        dirty_.clear();
        clearAll_ = false;
        if (lastCommitFailed_) {
            spdlog::info("preference store '{}' is writable again", file_.string());
        }
        lastCommitFailed_ = false;
        return;
    }
    // Changes stay pending and are retried next frame; say it once, not sixty times a second.
    if (!lastCommitFailed_) {
        spdlog::warn("preference store '{}' could not be written ({}); will retry", file_.string(),
                     SqliteError(db_));
    }
    lastCommitFailed_ = true;
}

bool PreferenceStore::WriteDirty() {
    std::string error;
    // IMMEDIATE takes the write lock at the start, so a file held by another connection fails
    // here, before any row is touched and with nothing to roll back.
    if (!Exec(db_, "BEGIN IMMEDIATE", error)) {
        return false;
    }
    // The clearing runs before the single keys; the other way round it would delete the rows just
    // written.
    bool ok = !clearAll_ || Run(deleteAll_);
    // The first failure ends the loop, and the rollback then undoes the rows already written, so
    // the file does not hold half a commit.
    for (auto key = dirty_.begin(); ok && key != dirty_.end(); ++key) {
        const auto it = values_.find(*key);
        if (it == values_.end()) {
            ok = Run(delete_, Bind(delete_, 1, *key));
            continue;
        }
        ok = Bind(upsert_, 1, *key);
        if (const auto* i = std::get_if<std::int64_t>(&it->second)) {
            ok = ok && sqlite3_bind_int64(upsert_, 2, *i) == SQLITE_OK;
        } else if (const auto* f = std::get_if<float>(&it->second)) {
            ok = ok && sqlite3_bind_double(upsert_, 2, static_cast<double>(*f)) == SQLITE_OK;
        } else {
            ok = ok && Bind(upsert_, 2, std::get<std::string>(it->second));
        }
        // Called even when a binding failed: Run then skips the step but still resets the
        // statement for the next commit.
        ok = Run(upsert_, ok);
    }
    if (ok && Exec(db_, "COMMIT", error)) {
        return true;
    }
    // Keep the real reason for the log line; the rollback must not overwrite it.
    const std::string reason = SqliteError(db_);
    // Also ends the open transaction; while it lasted, the BEGIN of the next try would fail.
    Exec(db_, "ROLLBACK", error);
    spdlog::debug("preference commit rolled back: {}", reason);
    return false;
}

void PreferenceStore::Save() {
    Commit();
    if (!db_) {
        return;
    }
    // A commit lands in the journal file first. This copies it into the main file and cuts the
    // journal to zero length. If it fails, the committed changes are still in the journal, so a
    // warning is enough.
    if (sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr) != SQLITE_OK) {
        spdlog::warn("preference store '{}' could not be checkpointed ({})", file_.string(),
                     SqliteError(db_));
    }
}

}  // namespace engine
