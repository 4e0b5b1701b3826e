#!/usr/bin/env bash
# Builds the receive-path fuzz target with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs it. Not part of the test suite: run it by hand.
#
#   tests/fuzz/run-stream-fuzz.sh                      # 10 minutes, one job
#   tests/fuzz/run-stream-fuzz.sh -max_total_time=60   # any libFuzzer options
#
# FUZZ_DIR (default build-fuzz/ in the repository) holds the binary, the corpus and any crash files.
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
out="${FUZZ_DIR:-$top/build-fuzz}"
mkdir -p "$out/corpus"

core=(TextUtil.cpp Clock.cpp LineView.cpp)
clang++ -std=c++20 -g -O1 -fno-omit-frame-pointer \
    -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined \
    -I"$top/src/core" -I"$top/src/stream" \
    "$top/tests/fuzz/StreamFuzz.cpp" "$top"/src/stream/*.cpp "${core[@]/#/$top/src/core/}" \
    -o "$out/stream_fuzz"

# Seeds: the fixture sessions, telnet settings with every family wanted, fed in varied chunks.
for f in "$top"/tests/fixtures/stream/*; do
    seed="$out/corpus/seed-$(basename "$f")"
    [ -f "$seed" ] || { printf '\036\001' | cat - "$f" >"$seed"; }
done

cd "$out"
args=("$@")
[ ${#args[@]} -gt 0 ] || args=(-max_total_time=600 -jobs=1)
UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 ./stream_fuzz "${args[@]}" -max_len=4096 corpus
