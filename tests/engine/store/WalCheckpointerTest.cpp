/*
 * Checks that SQLite's write-ahead log reaches the database file, by writing through a store and
 * counting rows over a second connection that reads the file alone. An inner block sets the
 * store's lifetime, so the test sees three stages: one write still in the log, a partial move
 * while the store is open, and every row in the file once it has closed.
 */
#include "engine/store/SettingsStore.h"
#include "engine/store/WalCheckpointer.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <thread>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Rows the database file itself holds, ignoring its log.
int RowsInTheFile(const fs::path& file) {
    sqlite3* db = nullptr;
    // Stays -1 when the open or the query fails, as it does while the settings table itself exists
    // only in the log. That is why the test accepts 0 or less after one write.
    int rows = -1;
    std::string uri = "file:" + file.string() + "?immutable=1";
    if (sqlite3_open_v2(uri.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr) == SQLITE_OK) {
        sqlite3_stmt* count = nullptr;
        if (sqlite3_prepare_v2(db, "SELECT count(*) FROM settings", -1, &count, nullptr) == SQLITE_OK &&
            sqlite3_step(count) == SQLITE_ROW)
            rows = sqlite3_column_int(count, 0);
        sqlite3_finalize(count);
    }
    sqlite3_close_v2(db);
    return rows;
}

TEST(WalCheckpointerTest, TheHelperMovesTheLogIntoTheFileAndWritesStayDurable) {
    char pattern[] = "/tmp/wal-checkpointer-test-XXXXXX";
    ASSERT_NE(mkdtemp(pattern), nullptr);
    const fs::path dir = pattern, file = dir / "settings.sqlite3";
    const int writes = 3 * WalCheckpointer::WRITES_PER_CHECKPOINT;
    {
        auto store = SettingsStore::OpenFile(file);
        ASSERT_FALSE(store->IsInMemory());
        ASSERT_TRUE(store->SetInt("first", 1));
        EXPECT_LE(RowsInTheFile(file), 0) << "a single write stays in the log: no checkpoint inside the write";
        for (int i = 0; i < writes; ++i)
            ASSERT_TRUE(store->SetInt("key" + std::to_string(i), i));
        // The helper runs on its own time; on a loaded machine that can take seconds.
        int rows = 0;
        // Polls for at most 1000 x 10 ms, about 10 seconds, and stops once one checkpoint's worth
        // of rows shows.
        for (int wait = 0; wait < 1000 && rows < WalCheckpointer::WRITES_PER_CHECKPOINT; ++wait) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            rows = RowsInTheFile(file);
        }
        EXPECT_GE(rows, WalCheckpointer::WRITES_PER_CHECKPOINT) << "checkpointed while the store is open";
    }
    // The extra row is "first", written before the loop.
    EXPECT_EQ(RowsInTheFile(file), writes + 1) << "closing checkpoints the rest";
    EXPECT_FALSE(fs::exists(dir / "settings.sqlite3-wal"));
    // Needs more than 700 loop writes, so WRITES_PER_CHECKPOINT must be at least 234 (3 x 234 =
    // 702).
    EXPECT_EQ(SettingsStore::OpenFile(file)->GetInt("key700"), 700);
    fs::remove_all(dir);
}

} // namespace
} // namespace engine
