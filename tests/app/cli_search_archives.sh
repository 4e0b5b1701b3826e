#!/usr/bin/env bash
# veluna --search over archives written the way the receive path writes them: rows newest first, the
# criteria of each archive, and the failures.
set -euo pipefail
veluna="$1"
data="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DBUS_SESSION_BUS_ADDRESS
cp "$data/VLNMSG83.ENU" .

# A DX record: length byte 79 ("O"), the frequency with its "." in column 8, call, date, time, comment and
# spotter tag ending in column 79.
dx() {
    local tail
    tail=$(printf '%-*s<%s>' $((38 - ${#4})) "$3" "$4")
    printf 'O%9s  %-12s12-Dec-26 %s %s' "$1" "$2" "$5" "$tail"
}
# A chat record: length byte 160, then date, time, sender, group and text blank-padded to 160 columns.
chat() { printf '\xa0%-160s' "$(printf '12-Dec-26 1234Z %-9s %-10s %s' "$1" "$2" "$3")"; }
{
    dx 14025.0 DL1ABC "cq cq" K1AB 0800Z
    dx 18100.0 W1AW/P "up 5" DL1XX 0900Z
    dx 7005.0 DL2XYZ "qsx 7010" K1AB 1000Z
    dx 18140.0 G3ABC "cq dl" W9ZZ 1100Z
} >DXINFO.DAT
{
    chat DL1ABC DXGROUP "hello all"
    chat K1AB CONTEST "qrv now"
} >CHATINFO.DAT
[ "$(wc -c <DXINFO.DAT)" -eq 320 ] && [ "$(wc -c <CHATINFO.DAT)" -eq 322 ]

run() { "$veluna" --data . --store store.sqlite --search "$@"; }
calls() { cut -c12-23 | tr -d ' ' | paste -sd, -; }

[ "$(run dx --call 'DL*' | calls)" = "DL2XYZ,DL1ABC" ]
[ "$(run dx --call '*/P' | calls)" = "W1AW/P" ]
[ "$(run dx --band 18 | calls)" = "G3ABC,W1AW/P" ]
[ "$(run dx --remark DL | calls)" = "G3ABC" ]
[ "$(run dx --logger k1ab | calls)" = "DL2XYZ,DL1ABC" ]
[ "$(run dx --band 14 --remark CQ | calls)" = "DL1ABC" ]
[ "$(run dx | calls)" = "G3ABC,DL2XYZ,W1AW/P,DL1ABC" ]
# Whole records are printed as they are stored.
[ "$(run dx --call G3ABC)" = "$(dx 18140.0 G3ABC "cq dl" W9ZZ 1100Z | cut -c2-)" ]
[ "$(run chat --group DXGROUP | cut -c17-25 | tr -d ' ')" = "DL1ABC" ]
[ "$(run chat | wc -l)" -eq 2 ]

# Nothing found is an answer on standard error; the failures exit non-zero with one line.
out=$(run dx --call NOBODY 2>err.txt)
[ -z "$out" ] && grep -qx "No matching record was found." err.txt
if run talk 2>err.txt; then echo "a missing archive was searched"; exit 1; fi
grep -qx "veluna: Unable to open the archive: TALKINFO.DAT" err.txt
if run dx --band 3 2>err.txt; then echo "an invalid band was searched"; exit 1; fi
grep -qx "veluna: This band is not valid." err.txt
status=0
run ann --group X 2>err.txt || status=$?
[ "$status" -eq 2 ] && grep -q "only goes with --search chat" err.txt
echo "ok"
