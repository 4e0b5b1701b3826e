#!/usr/bin/env bash
# The main window under a busy feed: the stream of the end-to-end benchmark arrives on connection 2 while
# the DX view is shown, offscreen — 50,000 lines at 5,000 lines per second, then 200,000 lines unpaced (a
# backlog). Prints lines per second, the longest event-loop hold and the grid's publish rate.
# Usage: bench/ui/window-feed-bench.sh [BENCH]
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
bench="${1:-$top/build-rel/bench/ui/window_feed_bench}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$top"/data/COUNTRY.DAT "$top"/data/DXCC.RAW "$top"/data/IOTA.RAW "$top"/data/VLNMSG83.ENU "$work"/
python3 "$top/bench/engine/make-stream.py" 200000 "$work/stream.txt" "$work/LOTW1.TXT"
head -n 50000 "$work/stream.txt" > "$work/steady.txt"
QT_QPA_PLATFORM=offscreen "$bench" "$work" "$work/steady.txt" 5000
rm -f "$work"/*INFO.DAT "$work/store.sqlite"
QT_QPA_PLATFORM=offscreen "$bench" "$work" "$work/stream.txt" 0
