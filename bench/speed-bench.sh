#!/usr/bin/env bash
# The speed figures of one stream, before and after a change: the lines per CPU-second of --replay (a busy
# feed with a 100,000-call LoTW list and every archive on), the longest event-loop hold of the main window
# under a steady feed of 5,000 lines per second, under a backlog of 50,000 lines arriving at once and while
# a 100,000-QSO import runs, the peak memory of each run, and the callsign resolutions per CPU-second.
# Usage: bench/speed-bench.sh [BUILD_FOLDER] [LINES]     (a Release build: VELUNA_BUILD_TYPE=Release)
set -euo pipefail
top="$(cd "$(dirname "$0")/.." && pwd)"
build="$(cd "${1:-$top/build-rel}" && pwd)"
lines="${2:-200000}"
veluna="$build/src/app/veluna"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
prepare() {
    rm -rf "$work/data" && mkdir "$work/data"
    cp "$top"/data/COUNTRY.DAT "$top"/data/DXCC.RAW "$top"/data/IOTA.RAW "$top"/data/VLNMSG83.ENU "$work/data/"
    cp "$work/LOTW1.TXT" "$work/data/"
}
python3 "$top/bench/engine/make-stream.py" "$lines" "$work/stream.txt" "$work/LOTW1.TXT"
head -n 50000 "$work/stream.txt" > "$work/steady.txt"
head -n 50000 "$work/stream.txt" > "$work/backlog.txt"
: > "$work/empty.txt"

# --replay: CPU seconds (user + system) of the whole stream less those of an empty one (the start-up).
replay() {
    /usr/bin/time -f '%U %S %M' -o "$work/time" "$veluna" --data "$work/data" --store "$work/data/store.sqlite" \
        --clock 2026-12-12T12:34:30Z --replay "$1" > "$work/out.txt"
    read -r user sys peak < "$work/time"
    echo "$user $sys $peak"
}
prepare
replay "$work/empty.txt" > /dev/null # the store and the data files are set up
read -r u0 s0 _ < <(replay "$work/empty.txt")
read -r u1 s1 replayPeak < <(replay "$work/stream.txt")
python3 - "$lines" "$u0" "$s0" "$u1" "$s1" <<'PY'
import sys
lines, u0, s0, u1, s1 = int(sys.argv[1]), *map(float, sys.argv[2:])
cpu = max(u1 + s1 - u0 - s0, 0.001)
print(f"replay: {lines} lines in {cpu:.2f} CPU-s ({u1 - u0:.2f} user, {s1 - s0:.2f} system): "
      f"{int(lines / cpu)} lines per CPU-second")
PY
echo "replay peak memory: $((replayPeak / 1024)) MiB"

# The window: the longest hold of its event loop.
window() {
    prepare
    QT_QPA_PLATFORM=offscreen /usr/bin/time -f '%M' -o "$work/time" "$@" > "$work/window.txt" 2> /dev/null
    echo "  $(grep 'longest event-loop hold' "$work/window.txt")"
    echo "  $(grep 'longest single event' "$work/window.txt")"
    echo "  $(grep 'fed and processed' "$work/window.txt")"
    echo "  peak memory: $(( $(cat "$work/time") / 1024 )) MiB"
}
echo "window, steady feed of 50,000 lines at 5,000 lines per second:"
window "$build/bench/ui/window_feed_bench" "$work/data" "$work/steady.txt" 5000
echo "window, backlog of 50,000 lines at once:"
window "$build/bench/ui/window_feed_bench" "$work/data" "$work/backlog.txt" 0
echo "window, a 100,000-QSO import while 1,000 lines per second arrive:"
prepare
QT_QPA_PLATFORM=offscreen "$build/bench/ui/import_while_feed_bench" "$work/data" "$work/steady.txt" 100000 1000 2> /dev/null |
    sed 's/^/  /'

echo "callsign resolutions:"
"$build/bench/callsign/callsign_bench" --benchmark_filter='Indexed' 2>/dev/null | grep -E '^[A-Za-z]' | sed 's/^/  /'
