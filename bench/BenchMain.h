#pragma once
// A benchmark main whose repetitions default to `repetitions` (medians over
// repeated runs, the figures compared against their baselines) and follow
// --benchmark_repetitions when it is given.
#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

namespace bench {

inline int RunWithDefaultRepetitions(int argc, char** argv, int repetitions) {
    std::vector<char*> args(argv, argv + argc);
    std::string flag = "--benchmark_repetitions=" + std::to_string(repetitions);
    bool given = false;
    for (int i = 1; i < argc; ++i)
        given = given || std::string_view(argv[i]).starts_with("--benchmark_repetitions");
    if (!given)
        args.insert(args.begin() + 1, flag.data());
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data()))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace bench

#define MINIGAMES_BENCHMARK_MAIN(repetitions)                                                                          \
    int main(int argc, char** argv) {                                                                                  \
        return bench::RunWithDefaultRepetitions(argc, argv, repetitions);                                              \
    }
