#!/usr/bin/env bash
# The ADIF import end to end: veluna --import-adif on generated logs of 100,000 QSOs (a plain one of about
# 20 MB, and one of about 100 MB whose every QSO carries a long NOTES field), into DXCC and IOTA, from a data
# folder made of the shipped data files. Prints elapsed time and peak memory (maximum resident set) of
# each run, as /usr/bin/time measures them.
#   import-bench.sh VELUNA REPOSITORY [QSOS]
set -euo pipefail
veluna="$1"
repo="$2"
qsos="${3:-100000}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DBUS_SESSION_BUS_ADDRESS

python3 "$repo/bench/awards/make-adif-log.py" "$work/plain.adi" --qsos "$qsos" \
    --country "$repo/data/COUNTRY.DAT" --keys "$repo/tools/dxcc/dxcc-keys.tsv"
python3 "$repo/bench/awards/make-adif-log.py" "$work/notes.adi" --qsos "$qsos" --notes 900 \
    --country "$repo/data/COUNTRY.DAT" --keys "$repo/tools/dxcc/dxcc-keys.tsv"

measure() {
    local name="$1" log="$2" db="$3"
    rm -rf "$work/data"
    mkdir "$work/data"
    # Kept with their dates: a country file written a moment ago is read again at every resolution until it
    # has aged, which an operator's data folder never shows.
    cp -p "$repo/data/"{COUNTRY.DAT,DXCC.RAW,IOTA.RAW,VLNMSG83.ENU} "$work/data/"
    /usr/bin/time -f '%e %M' -o "$work/time" \
        "$veluna" --data "$work/data" --store "$work/store.sqlite" --import-adif "$log" --db "$db" >"$work/out"
    read -r seconds kilobytes <"$work/time"
    printf '%-28s %9s bytes  %6s s  %7s kB peak  %s\n' "$name ($db)" "$(stat -c %s "$log")" "$seconds" \
        "$kilobytes" "$(grep -i updated "$work/out" | tr -s ' ')"
}

echo "veluna --import-adif, $qsos QSOs each"
measure "plain log" "$work/plain.adi" dxcc
measure "plain log" "$work/plain.adi" iota
measure "log with 900-byte NOTES" "$work/notes.adi" dxcc
measure "log with 900-byte NOTES" "$work/notes.adi" iota
