#pragma once
// Copies a WAL file store's log back into the database from a helper thread
// with its own connection, so that no write on the main thread pays for it.
// The main connection turns SQLite's automatic checkpoint off; every
// WRITES_PER_CHECKPOINT writes the helper runs a passive checkpoint, which
// waits for no reader or writer. What a returned write promises stays as it
// was: in WAL mode the write is in the log when it returns, the checkpoint
// only moves it on. The last connection to close checkpoints what is left.
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <thread>

struct sqlite3;

namespace engine {

class WalCheckpointer {
public:
    static constexpr int WRITES_PER_CHECKPOINT = 256;

    // Starts the helper on the file behind `writer` (an open WAL connection).
    WalCheckpointer(sqlite3* writer, const std::filesystem::path& file);
    // Stops the helper and closes its connection.
    ~WalCheckpointer();
    WalCheckpointer(const WalCheckpointer&) = delete;
    WalCheckpointer& operator=(const WalCheckpointer&) = delete;

    // One write went through.
    void Wrote();
    // Checkpoints done so far (tests).
    int Checkpoints() const;

private:
    void Run(std::filesystem::path file);

    mutable std::mutex mutex;
    std::condition_variable wake;
    int pending = 0;
    bool requested = false;
    bool stopping = false;
    int done = 0;
    std::thread helper;
};

} // namespace engine
