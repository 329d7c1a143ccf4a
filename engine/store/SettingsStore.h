#pragma once
// The key-value settings store behind PlayerPrefs, on SQLite.
//
// One table, exactly
//   CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL)
// with kind "int" (a 32-bit int stored as INTEGER), "float" (a 32-bit float
// stored as REAL) or "string" (TEXT, stored byte for byte). A get of another
// kind than the stored one, or of a missing key, returns the default.
//
// Promises:
// - Keys and values are always bound parameters; the statements are prepared
//   once when the store opens.
// - Every write goes through at once: a file store runs in WAL mode with
//   synchronous=NORMAL, so a write that returned survives the process being
//   killed (not a power loss). Save() is kept for callers and does nothing.
//   The log is copied back into the file by a helper thread with its own
//   connection (see WalCheckpointer), never inside a write.
// - A broken file is renamed to `<file>.broken-<unix seconds>` (with `-1`,
//   `-2`... if that name is taken), together with its -wal, -shm and -journal
//   companions, with a logged error; then a fresh store starts at the same
//   path, holding whatever rows the broken file still gave. Nothing is ever
//   deleted. Broken is: not SQLite, corrupt, a header SQLite refuses
//   ("unsupported file format", a bad page size, a write version that makes a
//   writable file read-only), SQLite without the settings table of the shape
//   above, or a file on which writes keep failing (a constraint, a trigger):
//   such a write moves the file aside and is done again on the fresh store.
// - A file that cannot be written where it is (read-only file or folder) is
//   read, and changes are kept in memory for the run, with one logged error.
// - A file locked by another process makes a write wait at most 200 ms and
//   fail; that is logged once until a write goes through again.
// - Other failures are logged and the operation is skipped; a store whose
//   file cannot be opened falls back to memory so the game keeps running.
//
// A store is used from one thread at a time (the main thread).
#include "engine/store/WalCheckpointer.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One row as stored, kept while a store moves to a fresh file.
struct StoredRow {
    std::string key, kind;
    long long integer = 0;
    double real = 0.0;
    std::string text;
};

class SettingsStore {
public:
    // Opens (or creates) the store at `path`, creating missing parent folders.
    static std::shared_ptr<SettingsStore> OpenFile(const std::filesystem::path& path);
    // A store that lives in memory only (tests, and the fallback).
    static std::shared_ptr<SettingsStore> OpenInMemory();

    ~SettingsStore();
    SettingsStore(const SettingsStore&) = delete;
    SettingsStore& operator=(const SettingsStore&) = delete;

    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = "") const;

    // Each returns true once the value is durably stored; on failure it logs
    // an error and returns false. A NaN float is refused (SQLite cannot store it).
    bool SetInt(std::string_view key, int value);
    bool SetFloat(std::string_view key, float value);
    bool SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    bool DeleteKey(std::string_view key);
    bool DeleteAll();
    // Writes already went through; kept because game code calls it.
    void Save() {}

    // The file backing the store; empty when it lives in memory.
    const std::filesystem::path& Path() const { return path; }
    bool IsInMemory() const { return path.empty(); }

private:
    SettingsStore() = default;
    // Takes the connection, checked and configured, and prepares the statements.
    bool Attach(sqlite3* connection);
    bool AttachMemory();
    void Detach();
    void Restore(const std::vector<StoredRow>& rows);
    // Moves a file that keeps refusing writes aside and carries its rows to a
    // fresh one (or to memory when none can be made).
    bool StartAfresh(const std::string& reason);
    template <class Bind>
    bool Write(std::string_view what, std::string_view key, sqlite3_stmt* SettingsStore::*which, Bind bind);

    std::filesystem::path path;
    sqlite3* db = nullptr;
    sqlite3_stmt* selectRow = nullptr;
    sqlite3_stmt* upsertRow = nullptr;
    sqlite3_stmt* deleteRow = nullptr;
    sqlite3_stmt* deleteAll = nullptr;
    bool busyLogged = false;
    std::unique_ptr<WalCheckpointer> checkpointer;
};

} // namespace engine
