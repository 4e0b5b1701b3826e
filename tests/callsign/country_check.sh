#!/usr/bin/env bash
# The check of veluna --resolve against the country file: a table made from a small country file passes; a
# table in which Montenegro's key YU6 catches callsigns is caught, the difference named. With Debian's
# hamradio-files installed in the version COUNTRY.DAT was made from, the shipped table is checked too.
set -euo pipefail
veluna="$1"
tools="$2"
fixtures="$3"
shipped="$4"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
unset DBUS_SESSION_BUS_ADDRESS

check() { python3 "$tools/check-country-dat.py" --veluna "$veluna" "$@"; }

mkdir "$work/data"
python3 "$tools/make-country-dat.py" --cty-dir "$fixtures" --keys "$fixtures/dxcc-keys.tsv" --version test \
    --output "$work/data/COUNTRY.DAT" --license "$work/data/COUNTRY.LICENSE" --entities "$work/entities.tsv"
check --data "$work/data" --cty-dir "$fixtures" --keys "$fixtures/dxcc-keys.tsv" > "$work/out.txt"
grep -q " 0 differences without a known reason" "$work/out.txt"

# The key listed in Montenegro's block, as the converter once did.
sed -i 's/^#4O#/#YU6#4O#/' "$work/data/COUNTRY.DAT"
grep -q '^#YU6#4O#' "$work/data/COUNTRY.DAT"
status=0
check --data "$work/data" --cty-dir "$fixtures" --keys "$fixtures/dxcc-keys.tsv" > "$work/out.txt" || status=$?
[ "$status" -eq 1 ]
grep -qP '^YU6\tresolves to YU6 15/28 \(prefix YU6\)\tcty.dat: YU 15/28 \(by YU\)\tUNEXPLAINED$' "$work/out.txt"
grep -q " 1 differences without a known reason" "$work/out.txt"

cty=/usr/share/hamradio-files
if [ -f "$cty/cty.dat" ] && grep -q "version $(dpkg-query -W -f '${Version}' hamradio-files 2>/dev/null)\." \
        "$shipped/COUNTRY.LICENSE"; then
    check --data "$shipped" --cty-dir "$cty" | tail -1 | grep -q " 0 differences without a known reason"
fi
echo "ok"
