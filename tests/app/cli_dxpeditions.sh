#!/usr/bin/env bash
# DXpeditions, the UN and ITU stations and an Antarctic base, through the whole program with the shipped
# country table: live spots are announced for their own entity, a log without DXCC fields credits the same
# entities, and once it has, the same spots no longer alarm. K1B in 2020 is a US station, not Baker
# Island.
set -euo pipefail
veluna="$1"
data="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DBUS_SESSION_BUS_ADDRESS
mkdir folder
cp "$data"/COUNTRY.DAT "$data"/DXCC.RAW "$data"/IOTA.RAW "$data"/VLNMSG83.ENU folder/
tab=$'\t'

printf '%s\r\n' \
    'DX de K1ABC:     14205.0  VP0G         up 5                           1225Z' \
    'DX de K1ABC:     14210.0  VP0S         up 5                           1226Z' \
    'DX de K1ABC:     14215.0  3Y0J         qrz                            1227Z' \
    'DX de K1ABC:     14220.0  4U1ITU       cq                             1228Z' \
    'DX de K1ABC:     14225.0  KC4AAA       south pole                     1229Z' \
    'DX de K1ABC:     14230.0  VP6D         ducie                          1230Z' \
    'DX de K1ABC:     14235.0  TX5S         clipperton                     1231Z' > stream.txt
replay() {
    "$veluna" --data folder --store store.sqlite --clock 2026-12-12T12:34:30Z --replay stream.txt > out.txt
}
announced() { awk -F'\t' -v call="$1" '$1 == "ANNOUNCE" { sub(/ +$/, "", $3); if ($3 == call) print $6 }' out.txt; }

replay
for pair in VP0G:VP8G VP0S:VP8W 3Y0J:3Y5 4U1ITU:4U1I KC4AAA:CE9 VP6D:VP6D TX5S:FO/C; do
    call=${pair%%:*} entity=${pair#*:}
    [ "$(announced "$call")" = "$entity" ] || { echo "$call announced as \"$(announced "$call")\", not $entity"; cat out.txt; exit 1; }
done

# The same stations in a log without DXCC fields, on the band and mode of the spots, confirmed.
qso() { printf '<CALL:%d>%s<BAND:3>20M<MODE:3>SSB<QSO_DATE:8>%s<TIME_ON:4>1200<QSL_RCVD:1>Y<EOR>\n' "${#1}" "$1" "$2"; }
{
    printf 'log without DXCC fields\n<EOH>\n'
    qso VP0G 20230415; qso VP0S 20230416; qso 3Y0J 20230215; qso 4U1ITU 20200101; qso KC4AAA 20190101
    qso VP6D 20230301; qso TX5S 20130305; qso K1B 20200704
} > log.adi
"$veluna" --data folder --store store.sqlite --import-adif log.adi --db dxcc > import.txt
grep -qx "Records read: 8" import.txt && grep -qx "Status: Completed." import.txt || { cat import.txt; exit 1; }
"$veluna" --data folder --store store.sqlite --print dxcc printout.txt
row() { grep -E "^$(printf '%-4s' "$1") " printout.txt; }
for key in VP8G VP8W 3Y5 4U1I CE9 VP6D FO/C K; do
    row "$key" | grep -q ' C ' || { echo "$key is not confirmed:"; row "$key"; exit 1; }
done
# Baker & Howland stays unworked: K1B in 2020 is not the Baker Island operation of 2002.
! row KH1 | grep -q ' C ' || { echo "K1B in 2020 confirmed Baker & Howland"; exit 1; }

replay
for call in VP0G VP0S 3Y0J 4U1ITU KC4AAA VP6D TX5S; do
    ! grep -qP "^ALARM\t.* $call " out.txt || { echo "$call still alarms after its QSO"; cat out.txt; exit 1; }
    [ "$(awk -F'\t' -v call="$call" '$1 == "ANNOUNCE" { sub(/ +$/, "", $3); if ($3 == call) print $2 }' out.txt)" = 1 ] ||
        { echo "$call is still needed after its QSO"; cat out.txt; exit 1; }
done
echo "ok"
