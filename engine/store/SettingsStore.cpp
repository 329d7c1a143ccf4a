/*
 * Keeps typed settings as rows of one SQLite table. OpenFile connects, checks and configures the
 * file; a broken file is moved aside and its readable rows are copied into a fresh one, and a file
 * that cannot be used is replaced for this run by an in-memory store holding the rows that could
 * be read. Attach prepares the four statements that later reads and writes reuse. Writes go
 * through Write, which can swap in a fresh store when the file keeps refusing them, so the
 * connection and statements may change during a write.
 */
#include "engine/store/SettingsStore.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// The value column has no declared type, so SQLite keeps integers, reals and text as they were
// bound. Readers rely on this when they compare the storage class with the kind.
constexpr const char* TABLE_SQL =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL)";
constexpr const char* SELECT_SQL = "SELECT kind, value FROM settings WHERE key = ?1";
// Kind and value are replaced together, so a key has one type at a time: after SetInt and then
// SetString on the same key, GetInt returns its default.
constexpr const char* UPSERT_SQL = "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3) "
                                   "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value";
constexpr const char* DELETE_SQL = "DELETE FROM settings WHERE key = ?1";
constexpr const char* DELETE_ALL_SQL = "DELETE FROM settings";

// These words are saved in the file. Changing one would make rows already stored under the old
// word read as absent.
constexpr std::string_view KIND_INT = "int";
constexpr std::string_view KIND_FLOAT = "float";
constexpr std::string_view KIND_STRING = "string";

// A store locked by another process makes a write wait this long at most.
constexpr int BUSY_TIMEOUT_MS = 200;
const char* const COMPANION_SUFFIXES[] = {"-wal", "-shm", "-journal"};

// How a file looked when we opened it.
enum class Verdict { Ready, Broken, ReadOnly, Unavailable };

// A default-made Check means success, which is why the checks below end with an empty return.
struct Check {
    Verdict verdict = Verdict::Ready;
    std::string reason;
};

// A header SQLite refuses ("unsupported file format") is as broken as bytes
// that are not SQLite at all; it would fail the same way on every run.
bool IsBrokenFile(sqlite3* db, int rc) {
    // Extended result codes keep the primary code in the low byte: SQLITE_CORRUPT_VTAB is 267, and
    // 267 & 0xff gives 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    if (primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT || primary == SQLITE_FORMAT)
        return true;
    return primary == SQLITE_ERROR && std::strstr(sqlite3_errmsg(db), "unsupported file format") != nullptr;
}

// Call this straight after the failing step, since sqlite3_errmsg describes the latest call on the
// connection.
Check Failed(sqlite3* db, int rc, std::string_view step) {
    return {IsBrokenFile(db, rc) ? Verdict::Broken : Verdict::Unavailable, Str(step, ": ", sqlite3_errmsg(db))};
}

// A write that fails like this fails the same way every time: the file is broken.
bool IsLastingWriteFailure(sqlite3* db, int rc) {
    // A full disk or an I/O error is not in this list, so such a write is reported but the file
    // stays in place.
    const int primary = rc & 0xff;
    return IsBrokenFile(db, rc) || primary == SQLITE_CONSTRAINT || primary == SQLITE_ERROR ||
           primary == SQLITE_MISMATCH;
}

bool IsBusy(int rc) {
    const int primary = rc & 0xff;
    return primary == SQLITE_BUSY || primary == SQLITE_LOCKED;
}

// Resets a cached statement and drops its bindings when the call using it ends.
class StatementUse {
public:
    explicit StatementUse(sqlite3_stmt* statement) : statement(statement) {}
    ~StatementUse() {
        // Until it is reset, a SELECT that returned a row keeps its read transaction open.
        // Clearing the bindings then drops the pointers into the caller's text, which may not
        // outlive the call.
        sqlite3_reset(statement);
        sqlite3_clear_bindings(statement);
    }
    StatementUse(const StatementUse&) = delete;
    StatementUse& operator=(const StatementUse&) = delete;

private:
    sqlite3_stmt* statement;
};

// The text stays valid for the whole call, and the binding is cleared before it
// returns, so SQLite need not copy it. An empty view may have no data pointer,
// which SQLite would bind as NULL.
int BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    return sqlite3_bind_text64(statement, index, text.empty() ? "" : text.data(), text.size(), SQLITE_STATIC,
                               SQLITE_UTF8);
}

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
    // The text is fetched before its length, so that the length is that of the UTF-8 form. The
    // view is valid only until the statement is stepped, reset or finalized; NULL gives an empty
    // view.
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    return text ? std::string_view(text, sqlite3_column_bytes(statement, column)) : std::string_view();
}

// Runs one statement that returns no rows we need (PRAGMA results are read
// into `firstValue` when asked for).
int Exec(sqlite3* db, const char* sql, std::string* firstValue = nullptr) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK)
        return rc;
    // The statement is stepped to its end even when only the first value is wanted, so that its
    // work completes and rc holds the final outcome.
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW)
        if (firstValue && firstValue->empty())
            *firstValue = ColumnText(statement, 0);
    sqlite3_finalize(statement);
    // SQLITE_DONE is how a stepped statement reports success; it becomes SQLITE_OK so that callers
    // have one value to test.
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

Check QuickCheck(sqlite3* db) {
    std::string result;
    if (int rc = Exec(db, "PRAGMA quick_check", &result); rc != SQLITE_OK)
        return Failed(db, rc, "quick_check");
    // A sound database answers with the single row "ok"; otherwise the first problem found becomes
    // the reason.
    if (result != "ok")
        return {Verdict::Broken, Str("quick_check: ", result)};
    return {};
}

struct Column {
    std::string_view name, type;
    int notNull, primaryKey;
};
// This must agree with TABLE_SQL, column by column and in order. If only one of them changes, a
// store created by this code is judged broken at its next opening and moved aside. The empty type
// stands for the undeclared type of value.
constexpr Column EXPECTED_COLUMNS[] = {{"key", "TEXT", 1, 1}, {"kind", "TEXT", 1, 0}, {"value", "", 1, 0}};

// SQL names and types ignore case, so "text" has to match "TEXT".
bool SameWord(std::string_view a, std::string_view b) {
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i])))
            return false;
    return true;
}

// True when `settings` is a table with exactly the columns of TABLE_SQL.
bool HasSettingsShape(sqlite3* db, int& rc) {
    sqlite3_stmt* statement = nullptr;
    // Joining with sqlite_master rules out a view called settings, and a missing table gives no
    // rows, which ends as a count of 0. A column with a default value does not match either. rc is
    // handed back separately so that the caller can tell a wrong shape from a failed query.
    rc = sqlite3_prepare_v2(db,
                            "SELECT p.name, p.type, p.\"notnull\", p.dflt_value IS NULL, p.pk "
                            "FROM sqlite_master AS s, pragma_table_info('settings') AS p "
                            "WHERE s.type = 'table' AND s.name = 'settings' ORDER BY p.cid",
                            -1, &statement, nullptr);
    if (rc != SQLITE_OK)
        return false;
    size_t count = 0;
    bool same = true;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        // Further columns are counted but not compared, because the index would run past the
        // expected array: with a fourth column, count ends at 4 and same is false.
        if (count >= std::size(EXPECTED_COLUMNS)) {
            same = false;
            ++count;
            continue;
        }
        const Column& expected = EXPECTED_COLUMNS[count++];
        same = same && SameWord(ColumnText(statement, 0), expected.name) &&
               SameWord(ColumnText(statement, 1), expected.type) &&
               sqlite3_column_int(statement, 2) == expected.notNull && sqlite3_column_int(statement, 3) == 1 &&
               sqlite3_column_int(statement, 4) == expected.primaryKey;
    }
    sqlite3_finalize(statement);
    rc = rc == SQLITE_DONE ? SQLITE_OK : rc;
    return rc == SQLITE_OK && same && count == std::size(EXPECTED_COLUMNS);
}

// Checks what is in the file and makes it a configured store: an empty
// database gets the table, anything else must already be a settings store.
Check Configure(sqlite3* db, bool isFile) {
    // The timeout comes first so that the checks below also wait for a lock instead of failing at
    // once.
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    if (Check check = QuickCheck(db); check.verdict != Verdict::Ready)
        return check;

    std::string objects;
    if (int rc = Exec(db, "SELECT count(*) FROM sqlite_master", &objects); rc != SQLITE_OK)
        return Failed(db, rc, "reading the schema");
    // The count comes back as text. A file that Connect has just created has no schema entries and
    // is fresh; a sound database with other tables is not, and without a matching settings table
    // it is treated as broken.
    const bool fresh = objects == "0";
    if (!fresh) {
        int rc = SQLITE_OK;
        if (!HasSettingsShape(db, rc))
            return rc == SQLITE_OK ? Check{Verdict::Broken, "no settings table of the expected shape"}
                                   : Failed(db, rc, "reading the settings table");
    }

    // SQLite may open a write-protected file read-only although writing was asked for, so a
    // successful open does not prove that writes will work. The shape is checked before this, so a
    // broken file is reported as broken even when it is also read-only.
    if (isFile && sqlite3_db_readonly(db, "main") == 1)
        return {Verdict::ReadOnly, "the file cannot be written"};
    if (isFile) {
        std::string mode;
        if (int rc = Exec(db, "PRAGMA journal_mode=WAL", &mode); rc != SQLITE_OK)
            return Failed(db, rc, "setting WAL mode");
        if (mode != "wal")
            LogWarning(Str("settings store: journal mode is '", mode, "', not WAL"));
        // With WAL, NORMAL syncs at checkpoints and not at each commit. A power cut can lose the
        // latest writes but does not corrupt the database.
        if (int rc = Exec(db, "PRAGMA synchronous=NORMAL"); rc != SQLITE_OK)
            return Failed(db, rc, "setting synchronous");
    }
    // The table is created last, so if an earlier step fails the file still has an empty schema
    // and counts as fresh next time.
    if (fresh)
        if (int rc = Exec(db, TABLE_SQL); rc != SQLITE_OK)
            return Failed(db, rc, "creating the settings table");
    return {};
}

sqlite3* Connect(const std::string& name, Check& check) {
    sqlite3* db = nullptr;
    // Opening does not yet read the content: bytes that are not SQLite usually pass here and are
    // found out by the quick check.
    const int rc = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (rc != SQLITE_OK) {
        check = {Verdict::Unavailable, Str("open: ", db ? sqlite3_errmsg(db) : sqlite3_errstr(rc))};
        // A failed open usually still yields a handle, which has to be closed; closing null does
        // nothing.
        sqlite3_close(db);
        return nullptr;
    }
    return db;
}

// Every well-formed row of a readable settings table, so a store that has to
// start afresh keeps what it held.
std::vector<StoredRow> ReadRows(sqlite3* db) {
    std::vector<StoredRow> rows;
    sqlite3_stmt* statement = nullptr;
    if (sqlite3_prepare_v2(db, "SELECT key, kind, value FROM settings", -1, &statement, nullptr) != SQLITE_OK)
        return rows;
    // An error also ends the loop, so a table damaged partway still yields the rows read before
    // the damage.
    while (sqlite3_step(statement) == SQLITE_ROW) {
        StoredRow row;
        row.key = ColumnText(statement, 0);
        row.kind = ColumnText(statement, 1);
        const int type = sqlite3_column_type(statement, 2);
        // Kind and storage class have to agree: a row marked "int" that holds text is skipped.
        // Integers are kept at 64 bits here; GetInt does the range check.
        if (row.kind == KIND_INT && type == SQLITE_INTEGER)
            row.integer = sqlite3_column_int64(statement, 2);
        else if (row.kind == KIND_FLOAT && type == SQLITE_FLOAT)
            row.real = sqlite3_column_double(statement, 2);
        else if (row.kind == KIND_STRING && type == SQLITE_TEXT)
            row.text = ColumnText(statement, 2);
        else
            continue;
        rows.push_back(std::move(row));
    }
    sqlite3_finalize(statement);
    return rows;
}

// Reads the rows of a file without writing to it (a read-only file or
// folder, a store another process holds).
std::vector<StoredRow> ReadRowsOf(const fs::path& path) {
    std::vector<StoredRow> rows;
    std::error_code ec;
    if (!fs::is_regular_file(path, ec))
        return rows;
    // The plain read-only open comes first because it also sees commits that are still in the WAL.
    // The immutable form reads only the main file, without locks or companion files, which helps
    // where SQLite cannot create them. It is tried when the first open gave no rows.
    for (const std::string& name : {path.string(), "file:" + path.string() + "?immutable=1"}) {
        sqlite3* db = nullptr;
        if (sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
            sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
            rows = ReadRows(db);
        }
        sqlite3_close_v2(db);
        if (!rows.empty())
            break;
    }
    return rows;
}

// Renames without ever replacing an existing file; false with errno set otherwise.
bool RenameNoReplace(const fs::path& from, const fs::path& to) {
#ifdef RENAME_NOREPLACE
    // The kernel checks for the target and renames in one step.
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return true;
    // These two codes mean that the flag is not supported here, so the code below takes over.
    // Other errors, a taken name among them, are final and stay in errno.
    if (errno != EINVAL && errno != ENOSYS)
        return false;
#endif
    std::error_code ec;
    if (fs::exists(to, ec) || ec) {
        // A taken name is reported as EEXIST, as renameat2 does, because MoveAside tries its next
        // number only for that code.
        errno = ec ? ec.value() : EEXIST;
        return false;
    }
    return std::rename(from.c_str(), to.c_str()) == 0;
}

fs::path WithSuffix(const fs::path& path, std::string_view suffix) {
    fs::path result = path;
    // The suffix is joined to the file name without a separator: "a.db" with "-wal" gives
    // "a.db-wal", the name SQLite itself uses.
    result += suffix;
    return result;
}

// Moves the broken file (and the journal files that belong to it, which a fresh
// store must not pick up) to `<file>.broken-<unix seconds>[-n]`.
bool MoveAside(const fs::path& path, const std::string& reason, const char* problem = "is not a readable store") {
    const auto seconds =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    fs::path target;
    // A name already taken leads to the next number: for "a.db" at second 1000 the names are
    // "a.db.broken-1000", then "a.db.broken-1000-1". Any error other than a taken name ends the
    // attempt with the file still in place.
    for (int n = 0;; ++n) {
        target = WithSuffix(path, Str(".broken-", seconds, n ? Str("-", n) : std::string()));
        if (RenameNoReplace(path, target))
            break;
        if (errno != EEXIST) {
            LogError(Str("settings store: ", path.string(), " ", problem, " (", reason,
                         ") and cannot be moved aside: ", std::strerror(errno)));
            return false;
        }
    }
    LogError(Str("settings store: ", path.string(), " ", problem, " (", reason, "); moved it to ", target.string(),
                 " and started a fresh store"));
    // Companions keep their suffix behind the new name, so SQLite can still match the log to the
    // moved database. If one stays behind, the result is false and the callers do not open a fresh
    // store next to a log that is not its own.
    bool moved = true;
    for (const char* suffix : COMPANION_SUFFIXES) {
        const fs::path companion = WithSuffix(path, suffix);
        std::error_code ec;
        if (!fs::exists(companion, ec))
            continue;
        if (!RenameNoReplace(companion, WithSuffix(target, suffix))) {
            LogError(Str("settings store: cannot move ", companion.string(), " aside: ", std::strerror(errno)));
            moved = false;
        }
    }
    return moved;
}

bool IsWritableFile(const fs::path& path) {
    // The folder counts as well, because SQLite creates its journal files beside the database. A
    // bare file name has no parent path and is looked up in the current folder.
    const fs::path folder = path.has_parent_path() ? path.parent_path() : fs::path(".");
    return access(path.c_str(), W_OK) == 0 && access(folder.c_str(), W_OK) == 0;
}

// Opens the file, moving it aside once if it is not a usable store; the rows
// it still holds, if any, are handed back in `salvaged` for the fresh store.
sqlite3* OpenChecked(const fs::path& path, Check& check, std::vector<StoredRow>& salvaged) {
    // The first round may move a broken file away; the second then creates a new one at the same
    // path. If that one is broken too, the function gives up.
    for (int attempt = 0; attempt < 2; ++attempt) {
        sqlite3* db = Connect(path.string(), check);
        if (!db)
            return nullptr;
        check = Configure(db, true);
        if (check.verdict == Verdict::Ready)
            return db;
        // A header that says "read only" on a file we may write is a broken
        // file; everything else that keeps it from being written is the place's.
        if (check.verdict == Verdict::ReadOnly && IsWritableFile(path))
            check = {Verdict::Broken, "SQLite opens the writable file read-only"};
        // Rows are read while the connection is still open and the file still has its name. The
        // second round must not overwrite what the first one saved.
        if (check.verdict == Verdict::Broken && attempt == 0)
            salvaged = ReadRows(db);
        // The connection is closed before the move, so that SQLite does not hold the files that
        // are being renamed.
        sqlite3_close_v2(db);
        // Read-only and unavailable files are left untouched, since the cause may lie in the
        // permissions or in a lock and not in the content.
        if (check.verdict != Verdict::Broken || attempt > 0 || !MoveAside(path, check.reason))
            return nullptr;
    }
    return nullptr;
}

// Calls onValue(statement) when `key` holds a value of `kind`.
template <class OnValue>
void ReadValue(sqlite3* db, sqlite3_stmt* select, std::string_view key, std::string_view kind, OnValue onValue) {
    // Without a statement the store is not open, and the caller's default stands without a log
    // line.
    if (!select)
        return;
    StatementUse use(select);
    BindText(select, 1, key);
    const int rc = sqlite3_step(select);
    if (rc == SQLITE_ROW) {
        // Column 0 is the kind and column 1 the value, as in SELECT_SQL. A value of another kind
        // is treated like a missing key.
        if (ColumnText(select, 0) == kind)
            onValue(select);
    } else if (rc != SQLITE_DONE) {
        LogError(Str("settings store: reading '", key, "' failed: ", sqlite3_errmsg(db)));
    }
}

} // namespace

std::shared_ptr<SettingsStore> SettingsStore::OpenFile(const std::filesystem::path& path) {
    std::error_code ec;
    // A folder that cannot be created is not reported here; the open that follows fails and
    // supplies the reason.
    if (path.has_parent_path())
        fs::create_directories(path.parent_path(), ec);
    Check check;
    std::vector<StoredRow> salvaged;
    if (sqlite3* db = OpenChecked(path, check, salvaged)) {
        std::shared_ptr<SettingsStore> store(new SettingsStore());
        // Set before Attach, which hands the path to the checkpointer.
        store->path = path;
        if (store->Attach(db)) {
            store->Restore(salvaged);
            return store;
        }
        // The half-attached store is destroyed at the end of this block, which closes its
        // connection before the file is opened again for reading.
        check.reason = "preparing statements failed";
    }
    // Whatever can still be read stays readable for this run; writes go to memory.
    std::shared_ptr<SettingsStore> store = OpenInMemory();
    const std::vector<StoredRow> rows = ReadRowsOf(path);
    store->Restore(rows);
    LogError(Str("settings store: cannot write ", path.string(), " (", check.reason, "); its ", rows.size(),
                 " values are read and changes are kept in memory for this run"));
    return store;
}

std::shared_ptr<SettingsStore> SettingsStore::OpenInMemory() {
    std::shared_ptr<SettingsStore> store(new SettingsStore());
    store->AttachMemory();
    return store;
}

bool SettingsStore::AttachMemory() {
    Check check;
    sqlite3* connection = Connect(":memory:", check);
    if (connection)
        check = Configure(connection, false);
    if (check.verdict != Verdict::Ready) {
        sqlite3_close_v2(connection);
        // Cleared so that the test below does not attach a connection that is already closed.
        connection = nullptr;
    }
    if (!connection || !Attach(connection)) {
        LogError(Str("settings store: cannot open an in-memory store (", check.reason, ")"));
        return false;
    }
    return true;
}

void SettingsStore::Restore(const std::vector<StoredRow>& rows) {
    for (const StoredRow& row : rows) {
        // The statement is used directly and not through Write: a failure there could call
        // StartAfresh, which itself ends in Restore. Copying stops at the first row that fails.
        StatementUse use(upsertRow);
        BindText(upsertRow, 1, row.key);
        BindText(upsertRow, 2, row.kind);
        if (row.kind == KIND_INT)
            sqlite3_bind_int64(upsertRow, 3, row.integer);
        else if (row.kind == KIND_FLOAT)
            sqlite3_bind_double(upsertRow, 3, row.real);
        else
            BindText(upsertRow, 3, row.text);
        if (sqlite3_step(upsertRow) != SQLITE_DONE) {
            LogError(Str("settings store: copying '", row.key, "' failed: ", sqlite3_errmsg(db)));
            return;
        }
    }
}

void SettingsStore::Detach() {
    // The helper's connection goes first, so that closing the writer, the
    // last one, checkpoints what is left and removes the log.
    checkpointer.reset();
    // Statements are finalized before the close, because sqlite3_close_v2 keeps a connection alive
    // while any remain. The pointers are nulled so that Detach can run again, as it does when
    // StartAfresh is followed by the destructor, and so that Write sees a closed store.
    for (sqlite3_stmt** statement : {&selectRow, &upsertRow, &deleteRow, &deleteAll}) {
        sqlite3_finalize(*statement);
        *statement = nullptr;
    }
    sqlite3_close_v2(db);
    db = nullptr;
}

bool SettingsStore::StartAfresh(const std::string& reason) {
    // The rows are copied out first, because Detach closes the connection they are read from. It
    // also has to run before the file is moved.
    const std::vector<StoredRow> rows = ReadRows(db);
    Detach();
    Check check;
    // Rows salvaged by OpenChecked are ignored, since the ones to keep were read above.
    std::vector<StoredRow> unused;
    sqlite3* fresh = nullptr;
    if (MoveAside(path, reason, "keeps refusing writes"))
        fresh = OpenChecked(path, check, unused);
    if (!fresh || !Attach(fresh)) {
        LogError(
            Str("settings store: no fresh store at ", path.string(), "; settings are kept in memory for this run"));
        // If Attach failed halfway, this closes what it had taken over; if nothing was attached,
        // it does nothing. Clearing the path then makes this a memory store.
        Detach();
        path.clear();
        if (!AttachMemory())
            return false;
    }
    Restore(rows);
    // The memory fallback also counts as success, so the write that led here is tried again on
    // whichever store is now attached.
    return true;
}

template <class Bind>
bool SettingsStore::Write(std::string_view what, std::string_view key, sqlite3_stmt* SettingsStore::*which, Bind bind) {
    // The statement is passed as a pointer to a member and looked up in each round, because
    // StartAfresh replaces the statements. For example, round 0 fails with SQLITE_CONSTRAINT, a
    // fresh store is attached, and round 1 binds the same values to the new statement. A failure
    // in round 1 is logged and returned.
    for (int attempt = 0;; ++attempt) {
        sqlite3_stmt* statement = this->*which;
        if (!statement) {
            LogError(Str("settings store: ", what, " '", key, "' skipped: the store is not open"));
            return false;
        }
        int rc = SQLITE_OK;
        std::string message;
        {
            // The inner block resets the statement before StartAfresh can finalize it. The error
            // text is copied inside the block, before the reset and later calls can change it.
            StatementUse use(statement);
            bind(statement);
            rc = sqlite3_step(statement);
            if (rc != SQLITE_DONE)
                message = sqlite3_errmsg(db);
        }
        if (rc == SQLITE_DONE) {
            // A successful write ends the locked spell, so the next one is logged again.
            busyLogged = false;
            if (checkpointer)
                checkpointer->Wrote();
            return true;
        }
        if (IsBusy(rc)) {
            // Another process holds the file; say so once, not at every write.
            if (!busyLogged)
                LogError(Str("settings store: ", what, " '", key, "' failed: ", path.string(),
                             " is locked by another process (", message, "); writes fail while it lasts"));
            busyLogged = true;
            // A lock says nothing about the file's content, so the store is neither replaced nor
            // the write repeated.
            return false;
        }
        // A memory store has no file to move aside, so its failures go straight to the log.
        if (attempt == 0 && !IsInMemory() && IsLastingWriteFailure(db, rc) &&
            StartAfresh(Str(what, " '", key, "' failed: ", message)))
            continue;
        LogError(Str("settings store: ", what, " '", key, "' failed: ", message));
        return false;
    }
}

bool SettingsStore::Attach(sqlite3* connection) {
    // From here the store owns the connection, even if preparing a statement fails; Detach closes
    // it later.
    db = connection;
    // Tells SQLite that these statements will be kept and reused for a long time.
    const unsigned flags = SQLITE_PREPARE_PERSISTENT;
    // The two arrays are paired by index, so their order has to stay the same.
    sqlite3_stmt** targets[] = {&selectRow, &upsertRow, &deleteRow, &deleteAll};
    const char* sqls[] = {SELECT_SQL, UPSERT_SQL, DELETE_SQL, DELETE_ALL_SQL};
    for (size_t i = 0; i < std::size(targets); ++i) {
        if (sqlite3_prepare_v3(db, sqls[i], -1, flags, targets[i], nullptr) != SQLITE_OK) {
            LogError(Str("settings store: preparing '", sqls[i], "' failed: ", sqlite3_errmsg(db)));
            return false;
        }
    }
    // A memory store has no log to checkpoint.
    if (!IsInMemory())
        checkpointer = std::make_unique<WalCheckpointer>(db, path);
    return true;
}

SettingsStore::~SettingsStore() {
    Detach();
}

int SettingsStore::GetInt(std::string_view key, int defaultValue) const {
    int result = defaultValue;
    ReadValue(db, selectRow, key, KIND_INT, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 1) != SQLITE_INTEGER)
            return;
        const sqlite3_int64 value = sqlite3_column_int64(row, 1);
        // A number that does not fit gives the default and is not cut down: 3000000000 is above
        // 2147483647, so the caller gets defaultValue.
        if (value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max())
            result = static_cast<int>(value);
    });
    return result;
}

float SettingsStore::GetFloat(std::string_view key, float defaultValue) const {
    float result = defaultValue;
    ReadValue(db, selectRow, key, KIND_FLOAT, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 1) == SQLITE_FLOAT)
            result = static_cast<float>(sqlite3_column_double(row, 1));
    });
    return result;
}

std::string SettingsStore::GetString(std::string_view key, std::string_view defaultValue) const {
    // The default is copied first and replaced only by a stored text. A stored empty string
    // therefore comes back empty and not as the default.
    std::string result(defaultValue);
    ReadValue(db, selectRow, key, KIND_STRING, [&](sqlite3_stmt* row) {
        if (sqlite3_column_type(row, 1) == SQLITE_TEXT)
            result = ColumnText(row, 1);
    });
    return result;
}

bool SettingsStore::SetInt(std::string_view key, int value) {
    return Write("SetInt", key, &SettingsStore::upsertRow, [&](sqlite3_stmt* statement) {
        BindText(statement, 1, key);
        BindText(statement, 2, KIND_INT);
        sqlite3_bind_int(statement, 3, value);
    });
}

bool SettingsStore::SetFloat(std::string_view key, float value) {
    // SQLite turns NaN into NULL, which the NOT NULL column refuses. Write would take that
    // constraint error for a broken file and start a fresh store, so NaN is stopped before it gets
    // there.
    if (std::isnan(value)) {
        LogError(Str("settings store: SetFloat '", key, "' skipped: NaN cannot be stored"));
        return false;
    }
    return Write("SetFloat", key, &SettingsStore::upsertRow, [&](sqlite3_stmt* statement) {
        BindText(statement, 1, key);
        BindText(statement, 2, KIND_FLOAT);
        // A double holds any float exactly, so GetFloat gives back the same value.
        sqlite3_bind_double(statement, 3, value);
    });
}

bool SettingsStore::SetString(std::string_view key, std::string_view value) {
    return Write("SetString", key, &SettingsStore::upsertRow, [&](sqlite3_stmt* statement) {
        BindText(statement, 1, key);
        BindText(statement, 2, KIND_STRING);
        BindText(statement, 3, value);
    });
}

// The kind is not looked at: a key holding a string exists here even though GetInt returns its
// default for it. A failed read is logged and answers false.
bool SettingsStore::HasKey(std::string_view key) const {
    if (!selectRow)
        return false;
    StatementUse use(selectRow);
    BindText(selectRow, 1, key);
    const int rc = sqlite3_step(selectRow);
    if (rc != SQLITE_ROW && rc != SQLITE_DONE)
        LogError(Str("settings store: HasKey '", key, "' failed: ", sqlite3_errmsg(db)));
    return rc == SQLITE_ROW;
}

// Deleting a key that does not exist also succeeds, since the statement completes without touching
// a row.
bool SettingsStore::DeleteKey(std::string_view key) {
    return Write("DeleteKey", key, &SettingsStore::deleteRow,
                 [&](sqlite3_stmt* statement) { BindText(statement, 1, key); });
}

bool SettingsStore::DeleteAll() {
    // The "*" only fills the key's place in log messages; this statement has no parameters to
    // bind.
    return Write("DeleteAll", "*", &SettingsStore::deleteAll, [](sqlite3_stmt*) {});
}

} // namespace engine
