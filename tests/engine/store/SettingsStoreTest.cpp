/*
 * Puts the SQLite-backed settings store through normal use and through the ways a file can go bad.
 * Plain tests use a memory store or a file in a TempDir. The failure tests damage, lock or protect
 * the file, or kill the writing process, then check the values, the log lines and the files in the
 * folder. Sql opens the same file by a separate connection, so its results do not rest on the
 * store's own reading. A store is closed by its destructor, so scopes and one-statement
 * temporaries decide when the file is free to be patched or reopened.
 */
#include "engine/store/SettingsStore.h"

#include "engine/core/Log.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>

namespace engine {
namespace {

namespace fs = std::filesystem;

// Compared as text with what SQLite keeps in sqlite_master, so a change to the store's own
// statement, even in spacing, has to be made here too. The value column has no type, which lets
// integers, reals and texts keep the form they were stored in.
const char* const SETTINGS_SQL =
    "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL)";

// A fresh folder under /tmp, removed with everything in it at the end.
class TempDir {
public:
    TempDir() {
        // mkdtemp writes the chosen name over the X's, so the pattern has to be a writable array.
        char pattern[] = "/tmp/settings-store-test-XXXXXX";
        if (!mkdtemp(pattern))
            ADD_FAILURE() << "mkdtemp failed";
        path = pattern;
    }
    ~TempDir() {
        // With an error code remove_all reports failure without throwing, which a destructor must
        // not do.
        std::error_code ec;
        fs::remove_all(path, ec);
    }
    fs::path operator/(const char* name) const { return path / name; }
    // Every file name in the folder.
    std::set<std::string> Names() const {
        std::set<std::string> names;
        for (const auto& entry : fs::directory_iterator(path))
            names.insert(entry.path().filename().string());
        return names;
    }
    // The -wal and -shm files belong to the database of the same name, so they are skipped and one
    // moved store counts once.
    std::vector<fs::path> Broken() const {
        std::vector<fs::path> broken;
        for (const auto& entry : fs::directory_iterator(path)) {
            const std::string name = entry.path().filename().string();
            if (name.starts_with("settings.sqlite3.broken-") && !name.ends_with("-wal") && !name.ends_with("-shm"))
                broken.push_back(entry.path());
        }
        return broken;
    }
    fs::path path;
};

std::string ReadFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

void WriteFile(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// Runs SQL on a file directly, outside the store; returns the rows as "a|b" lines.
std::vector<std::string> Sql(const fs::path& path, const char* sql) {
    sqlite3* db = nullptr;
    EXPECT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
    std::vector<std::string> rows;
    // Without captures the lambda converts to the C callback SQLite wants, and the rows travel
    // through the void pointer. SQL NULL arrives as a null pointer. Returning anything but 0 would
    // stop the query.
    auto collect = [](void* out, int columns, char** values, char**) {
        std::string row;
        for (int i = 0; i < columns; ++i)
            row += (i ? "|" : "") + std::string(values[i] ? values[i] : "NULL");
        static_cast<std::vector<std::string>*>(out)->push_back(row);
        return 0;
    };
    char* error = nullptr;
    EXPECT_EQ(sqlite3_exec(db, sql, collect, &rows, &error), SQLITE_OK) << (error ? error : "");
    sqlite3_free(error);
    sqlite3_close(db);
    return rows;
}

TEST(SettingsStore, RoundTripsTheThreeKinds) {
    auto store = SettingsStore::OpenInMemory();
    // The smallest int is written as a subtraction because 2147483648 alone does not fit an int.
    EXPECT_TRUE(store->SetInt("coins", -2147483647 - 1));
    EXPECT_TRUE(store->SetFloat("volume", 0.1f));
    EXPECT_TRUE(store->SetString("name", "Ada"));
    EXPECT_EQ(store->GetInt("coins"), -2147483647 - 1);
    EXPECT_EQ(store->GetFloat("volume"), 0.1f); // a 32-bit float survives REAL exactly
    EXPECT_EQ(store->GetString("name"), "Ada");

    store->SetInt("coins", 7); // overwrite
    EXPECT_EQ(store->GetInt("coins"), 7);
}

TEST(SettingsStore, MissingKeysReturnTheDefault) {
    auto store = SettingsStore::OpenInMemory();
    EXPECT_EQ(store->GetInt("none"), 0);
    EXPECT_EQ(store->GetInt("none", 5), 5);
    EXPECT_EQ(store->GetFloat("none", 2.5f), 2.5f);
    EXPECT_EQ(store->GetString("none", "fallback"), "fallback");
    EXPECT_EQ(store->GetString("none"), "");
}

TEST(SettingsStore, FileStoreKeepsValuesAcrossReopen) {
    TempDir dir;
    {
        auto store = SettingsStore::OpenFile(dir / "settings.sqlite3");
        ASSERT_FALSE(store->IsInMemory());
        store->SetInt("level", 12);
        store->SetFloat("speed", 1.75f);
        store->SetString("lang", "fr");
    }
    auto store = SettingsStore::OpenFile(dir / "settings.sqlite3");
    EXPECT_EQ(store->GetInt("level"), 12);
    EXPECT_EQ(store->GetFloat("speed"), 1.75f);
    EXPECT_EQ(store->GetString("lang"), "fr");
    EXPECT_TRUE(dir.Broken().empty());
    // WAL mode is recorded in the file, so a separate connection sees it as well.
    EXPECT_EQ(Sql(dir / "settings.sqlite3", "PRAGMA journal_mode"), std::vector<std::string>{"wal"});
}

// A get of another kind than the stored one returns the default.
struct KindCase {
    const char* stored;
    std::function<void(SettingsStore&)> set;
};

TEST(SettingsStore, GetOfAnotherKindReturnsTheDefault) {
    const KindCase cases[] = {
        {"int", [](SettingsStore& s) { s.SetInt("k", 5); }},
        {"float", [](SettingsStore& s) { s.SetFloat("k", 5.0f); }},
        {"string", [](SettingsStore& s) { s.SetString("k", "5"); }},
    };
    for (const KindCase& c : cases) {
        SCOPED_TRACE(c.stored);
        auto store = SettingsStore::OpenInMemory();
        c.set(*store);
        const std::string kind = c.stored;
        // Each case stores a five, so a silent conversion would give 5 where -1 or "default" is
        // expected.
        EXPECT_EQ(store->GetInt("k", -1), kind == "int" ? 5 : -1);
        EXPECT_EQ(store->GetFloat("k", -1.0f), kind == "float" ? 5.0f : -1.0f);
        EXPECT_EQ(store->GetString("k", "default"), kind == "string" ? "5" : "default");
        EXPECT_TRUE(store->HasKey("k"));
    }
}

TEST(SettingsStore, HasKeyDeleteKeyDeleteAll) {
    auto store = SettingsStore::OpenInMemory();
    store->SetInt("a", 1);
    store->SetString("b", "");
    EXPECT_TRUE(store->HasKey("a"));
    EXPECT_TRUE(store->HasKey("b")); // an empty string is a value
    EXPECT_FALSE(store->HasKey("c"));

    EXPECT_TRUE(store->DeleteKey("a"));
    EXPECT_FALSE(store->HasKey("a"));
    EXPECT_EQ(store->GetInt("a", 9), 9);
    EXPECT_TRUE(store->DeleteKey("missing")); // deleting nothing is not an error

    store->SetFloat("c", 3.0f);
    EXPECT_TRUE(store->DeleteAll());
    EXPECT_FALSE(store->HasKey("b"));
    EXPECT_FALSE(store->HasKey("c"));
}

TEST(SettingsStore, KeysAndValuesAreStoredVerbatim) {
    // The string with a NUL needs its length: 3 letters, the NUL and 6 letters make 10, and
    // without it the text would end at "nul".
    const std::string texts[] = {
        "it's",
        "\"quoted\"",
        "a;b;c",
        "'; DROP TABLE settings; --",
        "x' OR '1'='1",
        "Ünïcödé ключ 鍵 🎮",
        std::string("nul\0inside", 10),
        "  spaces  ",
        "%_*?",
    };
    TempDir dir;
    auto store = SettingsStore::OpenFile(dir / "settings.sqlite3");
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        ASSERT_TRUE(store->SetString(text, text));
        EXPECT_EQ(store->GetString(text), text);
        EXPECT_TRUE(store->HasKey(text));
    }
    EXPECT_FALSE(store->HasKey("x"));                // the injection-looking key matched nothing else
    EXPECT_FALSE(store->HasKey(std::string("nul"))); // nor did the key with a NUL cut short
    // One row for each text shows that no two keys ran together and the table is still there.
    EXPECT_EQ(Sql(dir / "settings.sqlite3", "SELECT count(*) FROM settings"),
              std::vector<std::string>{std::to_string(std::size(texts))});
}

TEST(SettingsStore, HasExactlyTheSettingsTable) {
    TempDir dir;
    // The temporary store is destroyed at the end of this statement, so the file is closed before
    // it is queried.
    SettingsStore::OpenFile(dir / "settings.sqlite3")->SetInt("a", 1);
    const auto tables = Sql(dir / "settings.sqlite3", "SELECT name, sql FROM sqlite_master WHERE type = 'table'");
    EXPECT_EQ(tables, std::vector<std::string>{std::string("settings|") + SETTINGS_SQL});
    EXPECT_EQ(Sql(dir / "settings.sqlite3", "SELECT key, kind, value, typeof(value) FROM settings"),
              std::vector<std::string>{"a|int|1|integer"});
}

// A file that is not a readable store is moved aside; a fresh store starts and nothing else is deleted.
struct BrokenCase {
    const char* name;
    // make gets a path where nothing exists yet; checkMovedFile gets the path the store moved that
    // file to.
    std::function<void(const fs::path&)> make;
    std::function<void(const fs::path&)> checkMovedFile;
    int keptValue = -1; // "a" in the fresh store, when the broken file still gave it
};

// A store holding "a" = 1, closed, with `bytes` written over its header at `offset`.
void StoreWithPatchedHeader(const fs::path& path, std::size_t offset, const std::string& bytes) {
    // The store has to be closed before the patch: SQLite then folds the write-ahead log into the
    // main file, and no open connection writes over the change.
    SettingsStore::OpenFile(path)->SetInt("a", 1);
    std::fstream file(path, std::ios::binary | std::ios::in | std::ios::out);
    file.seekp(static_cast<std::streamoff>(offset));
    file.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

TEST(SettingsStore, UnreadableFileIsMovedAsideAndAFreshStoreStarts) {
    // A fixed seed gives the same bytes on each run, so a failure can be repeated.
    std::mt19937 random(1234);
    std::string noise(8192, '\0');
    for (char& byte : noise)
        byte = static_cast<char>(random());

    const BrokenCase cases[] = {
        {"random bytes", [&](const fs::path& p) { WriteFile(p, noise); },
         [&](const fs::path& moved) { EXPECT_EQ(ReadFile(moved), noise); }},
        {"SQLite with another table",
         [](const fs::path& p) { Sql(p, "CREATE TABLE scores (name, points); INSERT INTO scores VALUES ('ada', 3)"); },
         [](const fs::path& moved) {
             EXPECT_EQ(Sql(moved, "SELECT name, points FROM scores"), std::vector<std::string>{"ada|3"});
         }},
        {"settings table of another shape",
         [](const fs::path& p) { Sql(p, "CREATE TABLE settings (key TEXT PRIMARY KEY, value)"); },
         [](const fs::path& moved) {
             EXPECT_EQ(Sql(moved, "SELECT count(*) FROM settings"), std::vector<std::string>{"0"});
         }},
        // Headers SQLite refuses: these used to fall back to memory on every run.
        {"unsupported schema format",
         [](const fs::path& p) {
             // The braces build a string of four characters, zeros included: a big-endian 9, where
             // SQLite knows schema formats up to 4.
             StoreWithPatchedHeader(p, 44, {0, 0, 0, 9});
         },
         [](const fs::path& moved) { EXPECT_GT(fs::file_size(moved), 100u); }},
        {"bad page size",
         [](const fs::path& p) {
             // Page size 3, while SQLite needs a power of two from 512 up.
             StoreWithPatchedHeader(p, 16, {0, 3});
         },
         [](const fs::path& moved) { EXPECT_GT(fs::file_size(moved), 100u); }},
        // A write version from the future makes a writable file read-only for good.
        {"write version from the future", [](const fs::path& p) { StoreWithPatchedHeader(p, 18, {9}); },
         [](const fs::path& moved) { EXPECT_GT(fs::file_size(moved), 100u); }, 1},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        TempDir dir;
        const fs::path file = dir / "settings.sqlite3";
        c.make(file);
        // Neighbours the store must leave alone, including earlier broken files
        // under the names it would pick first (so it must add a counter).
        WriteFile(dir / "other.txt", "keep me");
        const auto now =
            std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        for (int i = 0; i < 3; ++i)
            WriteFile(dir.path / ("settings.sqlite3.broken-" + std::to_string(now + i)), "older");
        // Taken before the store opens: a broken file missing from this set is the one just moved.
        const std::set<std::string> before = dir.Names();

        LogCapture log;
        auto store = SettingsStore::OpenFile(file);

        ASSERT_FALSE(store->IsInMemory());
        EXPECT_TRUE(log.Contains("not a readable store"));
        EXPECT_TRUE(log.Lines().size() >= 1 && log.Lines()[0].level == LogLevel::Error);
        std::vector<fs::path> moved;
        for (const fs::path& p : dir.Broken())
            if (!before.contains(p.filename().string()))
                moved.push_back(p);
        ASSERT_EQ(moved.size(), 1u);
        EXPECT_TRUE(log.Contains(moved[0].filename().string()));
        c.checkMovedFile(moved[0]);
        for (const std::string& name : before)
            EXPECT_TRUE(fs::exists(dir.path / name)) << name;
        EXPECT_EQ(ReadFile(dir / "other.txt"), "keep me");
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(ReadFile(dir.path / ("settings.sqlite3.broken-" + std::to_string(now + i))), "older");

        // With the patched write version the old file can still be read, so its 1 is carried over.
        // The other cases expect the -1 given as default.
        EXPECT_EQ(store->GetInt("a", -1), c.keptValue);
        EXPECT_TRUE(store->SetInt("fresh", 1));
        EXPECT_EQ(store->GetInt("fresh"), 1);
        EXPECT_EQ(Sql(file, "SELECT sql FROM sqlite_master WHERE type = 'table'"),
                  std::vector<std::string>{SETTINGS_SQL});
    }
}

TEST(SettingsStore, AFileWhoseWritesKeepFailingIsMovedAsideKeepingItsValues) {
    TempDir dir;
    const fs::path file = dir / "settings.sqlite3";
    SettingsStore::OpenFile(file)->SetString("name", "ada");
    // The table keeps its right shape, so the store opens normally and the trouble starts at the
    // first insert.
    Sql(file, "CREATE TRIGGER refuse BEFORE INSERT ON settings BEGIN SELECT RAISE(ABORT, 'refused'); END");
    {
        LogCapture log;
        auto store = SettingsStore::OpenFile(file);
        ASSERT_FALSE(store->IsInMemory());
        EXPECT_TRUE(store->SetInt("level", 4)); // done again on the fresh store
        EXPECT_TRUE(log.Contains("keeps refusing writes"));
        EXPECT_EQ(store->GetString("name"), "ada");
        EXPECT_TRUE(store->SetInt("level", 5));
    }
    ASSERT_EQ(dir.Broken().size(), 1u);
    EXPECT_EQ(Sql(dir.Broken()[0], "SELECT name FROM sqlite_master WHERE type = 'trigger'"),
              std::vector<std::string>{"refuse"});
    LogCapture log;
    auto reopened = SettingsStore::OpenFile(file);
    EXPECT_EQ(reopened->GetInt("level"), 5);
    EXPECT_EQ(reopened->GetString("name"), "ada");
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(dir.Broken().size(), 1u);
}

TEST(SettingsStore, AReadOnlyStoreIsReadAndWrittenToMemoryWithOneError) {
    TempDir dir;
    const fs::path file = dir / "settings.sqlite3";
    SettingsStore::OpenFile(file)->SetInt("level", 7);
    const std::string before = ReadFile(file);
    fs::permissions(file, fs::perms::owner_read | fs::perms::group_read | fs::perms::others_read);
    // mkdtemp makes the folder private to its owner, so others need the right to enter it or the
    // child, running as nobody, could not reach the file.
    fs::permissions(dir.path, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec |
                                  fs::perms::others_read | fs::perms::others_exec);
    // Root writes whatever the permissions say: the check runs as nobody then.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // The group goes first, since a process that has given up root can no longer change it.
        // Exit code 10 stands apart from the five failures that can be counted below.
        if (geteuid() == 0 && (setgid(65534) != 0 || setuid(65534) != 0))
            _exit(10);
        LogCapture log;
        auto store = SettingsStore::OpenFile(file);
        // A failed gtest check in the child would not reach the parent, so failures are counted
        // and sent back as the exit code.
        int failures = 0;
        failures += store->GetInt("level") != 7;
        failures += !store->SetInt("level", 8) || store->GetInt("level") != 8;
        failures += !store->SetString("more", "x");
        failures += log.Lines().size() != 1 || log.Lines()[0].level != LogLevel::Error;
        failures += !log.Contains("kept in memory");
        // _exit skips destructors, so the child does not delete the folder the parent still reads,
        // nor go on with the other tests.
        _exit(failures);
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    EXPECT_EQ(ReadFile(file), before); // nothing written, nothing moved
    EXPECT_TRUE(dir.Broken().empty());
}

TEST(SettingsStore, ALockedStoreFailsWritesQuicklyAndSaysSoOnce) {
    TempDir dir;
    const fs::path file = dir / "settings.sqlite3";
    auto store = SettingsStore::OpenFile(file);
    ASSERT_TRUE(store->SetInt("a", 1));
    sqlite3* other = nullptr;
    ASSERT_EQ(sqlite3_open(file.c_str(), &other), SQLITE_OK);
    // BEGIN IMMEDIATE takes the write lock at once, without changing any data, and holds it until
    // the ROLLBACK.
    ASSERT_EQ(sqlite3_exec(other, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr), SQLITE_OK);
    {
        LogCapture log;
        for (int i = 0; i < 3; ++i) {
            const auto start = std::chrono::steady_clock::now();
            EXPECT_FALSE(store->SetInt("a", 2 + i));
            // A guard against hanging, not a speed goal: the wait is 200 ms.
            EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2));
        }
        // Three refused writes, one line: a repeated cause is not logged again.
        EXPECT_EQ(log.Lines().size(), 1u);
        EXPECT_TRUE(log.Contains("locked by another process"));
    }
    sqlite3_exec(other, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(other);
    LogCapture log;
    // The same store object writes again once the lock is gone, so being locked left it in normal
    // use.
    EXPECT_TRUE(store->SetInt("a", 9));
    EXPECT_EQ(store->GetInt("a"), 9);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_TRUE(dir.Broken().empty());
}

TEST(SettingsStore, ReturnedWritesSurviveSigkill) {
    TempDir dir;
    const fs::path file = dir / "settings.sqlite3";
    // Far more keys than the child should reach, so that it is still writing when the kill comes
    // after 3000 reports.
    constexpr int KEYS = 2000000;
    constexpr int KILL_AFTER = 3000;

    int reports[2];
    ASSERT_EQ(pipe(reports), 0);
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(reports[0]);
        // Opened after the fork, because an SQLite connection must not be carried into a child
        // process.
        auto store = SettingsStore::OpenFile(file);
        for (int i = 0; i < KEYS && !store->IsInMemory(); ++i) {
            if (!store->SetInt("key" + std::to_string(i), i))
                break;
            // A key is reported after its SetInt has returned true, so each number in the pipe is
            // a write the store has promised. A write this small goes into the pipe whole.
            if (write(reports[1], &i, sizeof i) != sizeof i)
                break;
        }
        _exit(0);
    }
    // Without this the parent would hold a write end itself, and the read loop would never see the
    // end of the pipe.
    close(reports[1]);

    std::vector<int> reported;
    int value = 0;
    while (read(reports[0], &value, sizeof value) == sizeof value) {
        reported.push_back(value);
        // The equality sends one kill. The loop then goes on reading what was left in the pipe, so
        // there can be more than 3000 keys to check.
        if (reported.size() == KILL_AFTER)
            kill(child, SIGKILL);
    }
    close(reports[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the child ended before it was killed";
    ASSERT_GE(reported.size(), size_t(KILL_AFTER));

    LogCapture log;
    // Opening has to bring back what the killed process left in the write-ahead log, without
    // taking the file for a broken one.
    auto store = SettingsStore::OpenFile(file);
    ASSERT_FALSE(store->IsInMemory());
    EXPECT_TRUE(dir.Broken().empty());
    for (int key : reported)
        ASSERT_EQ(store->GetInt("key" + std::to_string(key), -1), key) << "key" << key;
    EXPECT_FALSE(log.Contains("not a readable store"));
}

} // namespace
} // namespace engine
