#!/usr/bin/env bash
# The widget tests whose name ends in "WindowShot" run under Xvfb, once at the default scale and once at
# 150 %, and save their windows as PNGs into the artefacts folder for a person to look at.
set -euo pipefail
tests="$1"
out="$2"
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 77; }
count=$("$tests" --gtest_list_tests --gtest_filter='*WindowShot' | grep -c '^  ' || true)
[ "$count" -gt 0 ] || { echo "no window shot tests"; exit 77; }
unset DBUS_SESSION_BUS_ADDRESS
for scale in 1 1.5; do
    shots="$out/scale-$scale"
    rm -rf "$shots"
    mkdir -p "$shots"
    QT_QPA_PLATFORM=xcb QT_SCALE_FACTOR=$scale VELUNA_WINDOW_SHOTS="$shots" timeout 300 \
        xvfb-run -a -s "-screen 0 1600x1200x24" "$tests" --gtest_filter='*WindowShot' --gtest_brief=1
    saved=$(find "$shots" -name '*.png' | wc -l)
    [ "$saved" -ge "$count" ] || { echo "only $saved of $count windows saved at scale $scale"; exit 1; }
    echo "$saved windows at scale $scale: $shots"
done
