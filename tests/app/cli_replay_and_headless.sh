#!/usr/bin/env bash
# A replay of a small stream through the whole program, and the one-instance rule of the headless run.
set -euo pipefail
veluna="$1"
data="$2"
work=$(mktemp -d)
headless_pid=""
cleanup() {
    [ -n "$headless_pid" ] && kill "$headless_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
unset DBUS_SESSION_BUS_ADDRESS
mkdir folder
cp "$data"/COUNTRY.DAT "$data"/DXCC.RAW "$data"/IOTA.RAW "$data"/VLNMSG83.ENU folder/

printf '%s\r\n' \
    'DX de K1ABC:     14025.0  JA1XYZ       CQ DX up 2                     1225Z' \
    'DX de W3LPL:      7003.5  VK9XX        599 nice sig                   1226Z' \
    'DX de K1ABC:     14025.0  JA1XYZ       CQ DX up 2                     1225Z' \
    'WWV de VE7CC <19Z> :   SFI=95, A=4, K=1, No Storms -> No Storms' \
    'To ALL de F5AB <1230Z>: Contest this weekend, please QRX' \
    'F5XYZ de W1AW: are you QRV on 20m?' > stream.txt
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\KORVEN\\VELUNA\\CurrentVersion]\r\n"COMPortSettings"=dword:0000016c\r\n"Interface"=dword:00000002\r\n"MyCall"="F5XYZ"\r\n' > station.reg
"$veluna" --store store.sqlite --import-settings station.reg >/dev/null

"$veluna" --data folder --store store.sqlite --clock 2026-12-12T12:34:30Z --replay stream.txt --chunk 7 > out.txt

expect() {
    grep -qxF -- "$1" out.txt || { echo "missing record: $1"; cat out.txt; exit 1; }
}
tab=$'\t'
expect "T1${tab}4${tab}DX de K1ABC:     14025.0  JA1XYZ       CQ DX up 2                     1225Z"
expect "T1${tab}0${tab}DX de K1ABC:     14025.0  JA1XYZ       CQ DX up 2                     1225Z"
expect "T1${tab}23${tab}F5XYZ de W1AW: are you QRV on 20m?"
expect "DX${tab}4${tab}DX de W3LPL:      7003.5  VK9XX        599 nice sig                   1226Z"
expect "ALARM${tab}4${tab}DX de K1ABC:     14025.0  JA1XYZ       CQ DX up 2                     1225Z"
expect "ANNOUNCE${tab}99${tab}${tab}${tab}${tab}${tab}"
[ "$(grep -c "^DX${tab}" out.txt)" -eq 5 ]           # the duplicate is not written again
[ "$(grep -c "^DX${tab}20${tab}WWV de VE7CC" out.txt)" -eq 1 ]
[ "$(grep -c "^DX${tab}21${tab}" out.txt)" -eq 1 ]
[ "$(grep -c "^ALARM${tab}23${tab}" out.txt)" -eq 1 ]
[ "$(grep -c "^ANNOUNCE${tab}4${tab}JA1XYZ" out.txt)" -eq 1 ]
[ "$(grep -c "^INFO${tab}DX${tab}VK9X" out.txt)" -eq 1 ]
# The records appended to the archives: 80-byte spot and bulletin records, 161-byte messages.
[ "$(stat -c %s folder/DXINFO.DAT)" -eq 160 ]
[ "$(stat -c %s folder/WWVINFO.DAT)" -eq 80 ]
[ "$(stat -c %s folder/ANNINFO.DAT)" -eq 161 ]
[ "$(stat -c %s folder/TALKINFO.DAT)" -eq 161 ]
[ "$(stat -c %s folder/CHATINFO.DAT)" -eq 0 ]
# The archive record carries the date of the --clock instant.
[ "$(grep -c '12-Dec-26' folder/DXINFO.DAT)" -eq 1 ]

# With --audio-capture the announcements are rendered: the new entity's five beeps and its Morse, the talk
# beeps; a replay without announcements gives a WAV file of no samples.
"$veluna" --data folder --store store.sqlite --clock 2026-12-12T12:34:30Z --replay stream.txt \
    --audio-capture alarms.wav > /dev/null
[ "$(head -c 4 alarms.wav)" = "RIFF" ]
[ "$(stat -c %s alarms.wav)" -gt 100000 ]
printf 'no spots here\r\n' > quiet.txt
"$veluna" --data folder --store store.sqlite --replay quiet.txt --audio-capture quiet.wav > /dev/null
[ "$(stat -c %s quiet.wav)" -eq 44 ]

# One headless run per store: a second start exits 1 while the first runs on.
mkfifo input
"$veluna" --data folder --store store.sqlite --headless < input > headless.txt 2>&1 &
headless_pid=$!
exec 3> input
for _ in $(seq 1 100); do
    [ -e store.sqlite.lock ] && break
    sleep 0.05
done
status=0
"$veluna" --data folder --store store.sqlite --headless < /dev/null > second.txt 2>&1 || status=$?
[ "$status" -eq 1 ] || { echo "the second instance ended with $status"; exit 1; }
kill -0 "$headless_pid"
exec 3>&-          # end of input ends the first run
wait "$headless_pid"
headless_pid=""
echo ok
