// Settings store write cost: one SetInt to a file-backed store (WAL,
// synchronous=NORMAL) in a temp folder, beside its baseline, the same upsert
// as a raw prepared SQLite statement on a connection set up the same way
// (automatic checkpoints on, as SQLite comes). The goals: a median under
// 50 us and a p99.9 under 2 ms. Repetitions give the median of the per-write
// means; the p50_us, p999_us and max_us counters come from timing every
// single write.
#include "engine/store/SettingsStore.h"

#include "BenchMain.h"

#include <benchmark/benchmark.h>
#include <sqlite3.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

std::filesystem::path TempFolder() {
    char pattern[] = "/tmp/settings-store-bench-XXXXXX";
    return mkdtemp(pattern) ? std::filesystem::path(pattern) : std::filesystem::path();
}

double Quantile(std::vector<double>& values, double q) {
    auto at = values.begin() + static_cast<std::ptrdiff_t>(q * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), at, values.end());
    return *at;
}

// Times every write; `write(i)` does write i.
template <class Write> void TimeWrites(benchmark::State& state, Write write) {
    std::vector<double> micros;
    micros.reserve(1 << 20);
    int i = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        write(i++);
        micros.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    if (!micros.empty()) {
        state.counters["max_us"] = *std::max_element(micros.begin(), micros.end());
        state.counters["p999_us"] = Quantile(micros, 0.999);
        state.counters["p50_us"] = Quantile(micros, 0.5);
    }
}

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < 100; ++i)
        keys.push_back("key" + std::to_string(i));
    return keys;
}

void BM_StoreWrite(benchmark::State& state) {
    const std::filesystem::path dir = TempFolder();
    if (dir.empty()) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    {
        auto store = engine::SettingsStore::OpenFile(dir / "settings.sqlite3");
        if (store->IsInMemory())
            state.SkipWithError("the file store did not open");
        const std::vector<std::string> keys = Keys();
        TimeWrites(state, [&](int i) { benchmark::DoNotOptimize(store->SetInt(keys[i % keys.size()], i)); });
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);

void BM_RawPreparedUpsert(benchmark::State& state) {
    const std::filesystem::path dir = TempFolder();
    sqlite3* db = nullptr;
    if (dir.empty() || sqlite3_open((dir / "raw.sqlite3").c_str(), &db) != SQLITE_OK) {
        state.SkipWithError("no database");
        sqlite3_close(db);
        return;
    }
    sqlite3_exec(db, "PRAGMA journal_mode=WAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    sqlite3_exec(db, "CREATE TABLE settings (key TEXT PRIMARY KEY NOT NULL, kind TEXT NOT NULL, value NOT NULL)",
                 nullptr, nullptr, nullptr);
    sqlite3_stmt* upsert = nullptr;
    sqlite3_prepare_v2(db,
                       "INSERT INTO settings (key, kind, value) VALUES (?1, ?2, ?3) "
                       "ON CONFLICT (key) DO UPDATE SET kind = excluded.kind, value = excluded.value",
                       -1, &upsert, nullptr);
    const std::vector<std::string> keys = Keys();
    TimeWrites(state, [&](int i) {
        const std::string& key = keys[i % keys.size()];
        sqlite3_bind_text(upsert, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        sqlite3_bind_text(upsert, 2, "int", 3, SQLITE_STATIC);
        sqlite3_bind_int(upsert, 3, i);
        benchmark::DoNotOptimize(sqlite3_step(upsert));
        sqlite3_reset(upsert);
    });
    sqlite3_finalize(upsert);
    sqlite3_close(db);
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RawPreparedUpsert)->Unit(benchmark::kMicrosecond)->ReportAggregatesOnly(true);

} // namespace

MINIGAMES_BENCHMARK_MAIN(10)
