/*
 * Runs SQLite WAL checkpoints on a helper thread. The writing thread counts its writes and, at
 * every full batch, sets a flag under the mutex and wakes the helper, which checkpoints through
 * its own connection. The counters and flags are touched only under that mutex, and destruction
 * sets the stop flag and joins the helper.
 */
#include "engine/store/WalCheckpointer.h"

#include "engine/core/Log.h"

#include <sqlite3.h>

namespace engine {

WalCheckpointer::WalCheckpointer(sqlite3* writer, const std::filesystem::path& file) {
    sqlite3_wal_autocheckpoint(writer, 0);
    helper = std::thread([this, file] { Run(file); });
}

WalCheckpointer::~WalCheckpointer() {
    {
        std::lock_guard lock(mutex);
        stopping = true;
    }
    wake.notify_one();
    helper.join();
}

void WalCheckpointer::Wrote() {
    bool due = false;
    {
        std::lock_guard lock(mutex);
        // Requests merge: if write 512 arrives while the helper is still busy with the first
        // batch, the flag is set again and one more pass follows.
        if (++pending >= WRITES_PER_CHECKPOINT) {
            pending = 0;
            requested = true;
            due = true;
        }
    }
    if (due)
        wake.notify_one();
}

int WalCheckpointer::Checkpoints() const {
    std::lock_guard lock(mutex);
    return done;
}

void WalCheckpointer::Run(std::filesystem::path file) {
    sqlite3* db = nullptr;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK) {
        LogError(Str("settings store: the checkpoint helper cannot open ", file.string(), ": ",
                     db ? sqlite3_errmsg(db) : "no connection"));
        // SQLite usually hands back a handle even when opening fails, so it must be closed here.
        // The loop below still runs without a connection, so requests and shutdown work as usual.
        sqlite3_close_v2(db);
        db = nullptr;
    }
    if (db)
        sqlite3_busy_timeout(db, 200);
    bool opened = false;
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [this] { return requested || stopping; });
        if (stopping)
            break;
        requested = false;
        // Released during the checkpoint, so Wrote() does not wait for disk work.
        lock.unlock();
        if (db) {
            // A connection learns the file is in WAL mode when it first reads it.
            if (!opened)
                opened = sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) == SQLITE_OK;
            int rc = sqlite3_wal_checkpoint_v2(db, "main", SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
            // Busy only means someone else checkpoints now; the next one catches up.
            if (rc != SQLITE_OK && rc != SQLITE_BUSY && rc != SQLITE_LOCKED)
                LogWarning(Str("settings store: checkpoint failed: ", sqlite3_errmsg(db)));
        }
        lock.lock();
        ++done;
    }
    lock.unlock();
    sqlite3_close_v2(db);
}

} // namespace engine
