// Settings store write cost: one SetInt to a file-backed store (WAL,
// synchronous=NORMAL) in a temp folder. The goal is a median under 50 us.
// Repetitions give the median of the per-write means; the p50_us and max_us
// counters come from timing every single write.
#include "engine/store/SettingsStore.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

void BM_StoreWrite(benchmark::State& state) {
    char pattern[] = "/tmp/settings-store-bench-XXXXXX";
    if (!mkdtemp(pattern)) {
        state.SkipWithError("mkdtemp failed");
        return;
    }
    const std::filesystem::path dir = pattern;
    {
        auto store = engine::SettingsStore::OpenFile(dir / "settings.sqlite3");
        if (store->IsInMemory())
            state.SkipWithError("the file store did not open");
        std::vector<std::string> keys;
        for (int i = 0; i < 100; ++i)
            keys.push_back("key" + std::to_string(i));
        std::vector<double> micros;
        micros.reserve(1 << 20);
        int i = 0;
        for (auto _ : state) {
            const auto start = std::chrono::steady_clock::now();
            benchmark::DoNotOptimize(store->SetInt(keys[i % keys.size()], i));
            micros.push_back(
                std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
            ++i;
        }
        if (!micros.empty()) {
            std::nth_element(micros.begin(), micros.begin() + micros.size() / 2, micros.end());
            state.counters["p50_us"] = micros[micros.size() / 2];
            state.counters["max_us"] = *std::max_element(micros.begin(), micros.end());
        }
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_StoreWrite)->Unit(benchmark::kMicrosecond)->Repetitions(10)->ReportAggregatesOnly(true);

} // namespace
