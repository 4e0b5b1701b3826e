#!/usr/bin/env bash
# Builds the fuzz targets with clang (libFuzzer, AddressSanitizer, UndefinedBehaviorSanitizer; every library
# instrumented) and runs them one after the other. Not part of the test suite: run it by hand.
#
#   tests/fuzz/run-fuzz.sh                                  # every target, 10 minutes each
#   tests/fuzz/run-fuzz.sh country adif -runs=100000        # the named targets, any libFuzzer options
#   tests/fuzz/run-fuzz.sh --list                           # the targets
#
# FUZZ_DIR (default build-fuzz/ in the repository) holds the build, and for each target its growing corpus
# (corpus/TARGET; the small corpus of tests/fuzz/corpus/TARGET is read as well but never written), its log
# and any crash files (crashes/TARGET). A crash file replays with: FUZZ_DIR/tests/fuzz/TARGET_fuzz FILE
# FUZZ_CMAKE_OPTIONS adds CMake options (e.g. -DCMAKE_CXX_COMPILER_LAUNCHER=ccache).
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
out="${FUZZ_DIR:-$top/build-fuzz}"

all=$(sed -n 's/^veluna_fuzz_target(\([a-z_]*\) .*/\1/p' "$top/tests/fuzz/CMakeLists.txt")
targets=()
options=()
for arg in "$@"; do
    case "$arg" in
    --list) echo "$all"; exit 0 ;;
    -*) options+=("$arg") ;;
    *)
        grep -qx "$arg" <<<"$all" || { echo "run-fuzz: no target $arg (try --list)" >&2; exit 2; }
        targets+=("$arg")
        ;;
    esac
done
[ ${#targets[@]} -gt 0 ] || mapfile -t targets <<<"$all"
[ ${#options[@]} -gt 0 ] || options=(-max_total_time=600)

# shellcheck disable=SC2086 # FUZZ_CMAKE_OPTIONS holds several words
cmake -S "$top" -B "$out" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_CXX_COMPILER=clang++ \
    -DVELUNA_BUILD_FUZZ=ON -DVELUNA_BUILD_TESTS=OFF -DVELUNA_BUILD_BENCH=OFF ${FUZZ_CMAKE_OPTIONS:-} >/dev/null
cmake --build "$out" --parallel "$(nproc)" --target "${targets[@]/%/_fuzz}"

status=0
for t in "${targets[@]}"; do
    mkdir -p "$out/corpus/$t" "$out/crashes/$t" "$out/logs/$t"
    echo "== $t"
    # libFuzzer writes the log of a -jobs run into the current folder.
    (cd "$out/logs/$t" &&
        ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            "$out/tests/fuzz/${t}_fuzz" -artifact_prefix="$out/crashes/$t/" "${options[@]}" \
            "$out/corpus/$t" "$top/tests/fuzz/corpus/$t") || status=1
done
exit $status
