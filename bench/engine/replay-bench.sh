#!/usr/bin/env bash
# End-to-end benchmark: a busy feed of 200,000 lines replayed through the whole program with the shipped
# data, a 100,000-call LoTW list and archiving on. Prints lines per second, the time from start to ready
# (a replay of an empty stream) and the peak memory of the full run.
# Usage: bench/engine/replay-bench.sh [VELUNA] [LINES]
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
veluna="${1:-$top/build/src/app/veluna}"
lines="${2:-200000}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$top"/data/COUNTRY.DAT "$top"/data/DXCC.RAW "$top"/data/IOTA.RAW "$top"/data/VLNMSG83.ENU "$work"/
python3 "$top/bench/engine/make-stream.py" "$lines" "$work/stream.txt" "$work/LOTW1.TXT"
: > "$work/empty.txt"
cd "$work"
run() { "$veluna" --data "$work" --store "$work/store.sqlite" --clock 2026-12-12T12:34:30Z --replay "$1" > "$work/out.txt"; }
run empty.txt # first run: the store and the data files are set up
ready=$( { /usr/bin/time -f '%e' bash -c "$(declare -f run); veluna='$veluna' work='$work' run empty.txt" ; } 2>&1 | tail -n 1)
full=$( { /usr/bin/time -f '%e %M' bash -c "$(declare -f run); veluna='$veluna' work='$work' run stream.txt" ; } 2>&1 | tail -n 1)
seconds=${full% *}
peak=${full#* }
echo "lines: $lines"
echo "start to ready: ${ready} s"
echo "full replay: ${seconds} s, $(python3 -c "print(int($lines / max($seconds - $ready, 0.001)))") lines per second after start-up"
echo "peak memory: $((peak / 1024)) MiB"
echo "DX records archived: $(( $(stat -c %s DXINFO.DAT) / 80 ))"
