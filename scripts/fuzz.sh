#!/usr/bin/env bash
# Builds the libFuzzer program (clang, address and undefined-behaviour
# sanitizers) and runs every harness for SECONDS (default 60), or only the
# harnesses named after it:
#
#     scripts/fuzz.sh [SECONDS] [HARNESS...]
#
# FUZZ_PARALLEL=N runs N harnesses at once (default 1). Each harness starts
# from its seed corpus in fuzz/corpus/<name>/ and grows a working corpus under
# build/fuzz/corpus/<name>/; failing inputs land in build/fuzz/failures/<name>/.
# Keep each one under tests/fixtures/fuzz/<name>/ once it is fixed: the
# regression test replays them. For people changing a parser; CI does not run it.
set -euo pipefail

cd "$(dirname "$0")/.."
seconds="${1:-60}"
shift || true
parallel="${FUZZ_PARALLEL:-1}"

MINIGAMES_FUZZ=1 scripts/install-deps.sh
CC=clang CXX=clang++ cmake -S . -B build/fuzz -DCMAKE_BUILD_TYPE=RelWithDebInfo -DMINIGAMES_FUZZ=ON \
    -DMINIGAMES_TESTS=OFF -DMINIGAMES_BENCH=OFF >/dev/null
cmake --build build/fuzz --target minigames_fuzz -j "${FUZZ_BUILD_JOBS:-6}"

program=build/fuzz/fuzz/minigames_fuzz
if [ $# -gt 0 ]; then
    harnesses=("$@")
else
    mapfile -t harnesses < <(FUZZ_HARNESS=list "$program")
fi

run_one() {
    local name="$1"
    local work="build/fuzz/corpus/$name" failures="build/fuzz/failures/$name" log="build/fuzz/logs/$name.log"
    mkdir -p "$work" "$failures" "$(dirname "$log")"
    # libFuzzer exits non-zero on the first failure; the summary below reports it.
    FUZZ_HARNESS="$name" "$program" "$work" "fuzz/corpus/$name" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 -artifact_prefix="$failures/" >"$log" 2>&1 || true
}

pids=()
for name in "${harnesses[@]}"; do
    run_one "$name" &
    pids+=($!)
    if [ ${#pids[@]} -ge "$parallel" ]; then
        wait "${pids[0]}"
        pids=("${pids[@]:1}")
    fi
done
wait

status=0
printf '%-16s %14s %9s\n' harness executions failures
for name in "${harnesses[@]}"; do
    log="build/fuzz/logs/$name.log"
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -1)
    failed=$(find "build/fuzz/failures/$name" -type f | wc -l)
    printf '%-16s %14s %9s\n' "$name" "${runs:-?}" "$failed"
    if [ "$failed" -gt 0 ] || [ -z "$runs" ]; then
        status=1
    fi
done
exit $status
