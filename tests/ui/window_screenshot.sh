#!/usr/bin/env bash
# The real program under Xvfb on a prepared data folder: a short stream arrives on connection 1, the DX view
# is saved as a PNG and its rows must show the colours of their grades.
set -euo pipefail
veluna="$1"
data="$2"
png_colors="$3"
out="$4"
# shellcheck source-path=SCRIPTDIR source=xvfb_station.sh
. "$(dirname "$0")/xvfb_station.sh"
printf '%s\r\n' \
    'DX de K1ABC:     14025.0  JA1XYZ       CQ DX up 2                     1225Z' \
    'DX de W3LPL:      7003.5  VK9XX        599 nice sig                   1226Z' \
    'DX de DL1AA:     21025.0  3Y0J         CQ                             1227Z' \
    'WWV de VE7CC <19Z> :   SFI=95, A=4, K=1, No Storms -> No Storms' \
    'To ALL de F5AB <1230Z>: Contest this weekend, please QRX' > stream.txt

mkdir -p "$(dirname "$out")"
rm -f "$out"
VELUNA_TEST_FEED="$work/stream.txt" VELUNA_TEST_SCREENSHOT="$out" timeout 120 \
    xvfb-run -a -s "-screen 0 1024x768x24" \
    "$veluna" --data folder --store store.sqlite --clock 2026-12-12T12:34:30Z > run.txt 2>&1 || {
    echo "the window run failed"; cat run.txt; exit 1; }
grep -q "^screenshot $out" run.txt || { echo "no screenshot"; cat run.txt; exit 1; }
echo "screenshot of the DX view: $out"
# A new entity: yellow on purple (ColDXCCnew on ColBkDXCCnew); the view's own background is white.
"$png_colors" "$out" 800080 FFFF00 FFFFFF
