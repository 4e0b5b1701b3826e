#!/usr/bin/env bash
# A 100,000-QSO log imported into the DXCC database through the progress window while the stream of the
# end-to-end benchmark arrives at 1,000 lines per second, offscreen. Prints the import time and the longest
# event-loop hold while the import ran.
# Usage: bench/ui/import-while-feed-bench.sh [BENCH]
set -euo pipefail
top="$(cd "$(dirname "$0")/../.." && pwd)"
bench="${1:-$top/build-rel/bench/ui/import_while_feed_bench}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$top"/data/COUNTRY.DAT "$top"/data/DXCC.RAW "$top"/data/IOTA.RAW "$top"/data/VLNMSG83.ENU "$work"/
python3 "$top/bench/engine/make-stream.py" 50000 "$work/stream.txt" "$work/LOTW1.TXT"
QT_QPA_PLATFORM=offscreen "$bench" "$work" "$work/stream.txt" 100000 1000
