#!/usr/bin/env bash
# The real program under Xvfb shows its options dialog; every page is saved as a PNG, at the default scale
# and at 150 %, into the artefacts folder for a person to look at.
set -euo pipefail
veluna="$1"
data="$2"
out="$3"
# shellcheck source-path=SCRIPTDIR source=xvfb_station.sh
. "$(dirname "$0")/xvfb_station.sh"

for scale in 1 1.5; do
    shots="$out/scale-$scale"
    rm -rf "$shots"
    mkdir -p "$shots"
    QT_SCALE_FACTOR=$scale VELUNA_TEST_OPTIONS_SHOTS="$shots" timeout 120 \
        xvfb-run -a -s "-screen 0 1600x1200x24" \
        "$veluna" --data folder --store store.sqlite --clock 2026-12-12T12:34:30Z > run.txt 2>&1 || {
        echo "the window run failed at scale $scale"; cat run.txt; exit 1; }
    grep -q "^options screenshots 18$" run.txt || { echo "not every page was saved at scale $scale"; cat run.txt; exit 1; }
    echo "options pages at scale $scale: $shots"
done
