#!/usr/bin/env bash
# veluna --headless logged in to a node on loopback with an SSID (F5XYZ-1), as operators log in today. The
# node sends what today's nodes send: spots with a locator after the time and two bells, skimmer spots with
# long spotters, a 10 GHz spot, a spot of a page 100 characters wide, a wrapped announcement and talk to the
# SSID login. Every spot reaches the DX view in the colour of a new entity, every row of the announcement in
# the announcement's colour, and the talk in the talk's.
set -euo pipefail
veluna="$1"
data="$2"
# shellcheck source-path=SCRIPTDIR source=node_station.sh
. "$(dirname "$0")/node_station.sh"

cat > node.py <<'PY'
import socket
server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", 0))
server.listen(1)
open("port", "w").write(str(server.getsockname()[1]))
conn, _ = server.accept()
conn.sendall(b"login: ")
announcement = "To ALL de G0ABC <1230Z>: " + "Contest this weekend on all bands, " * 4 + "please QRX"
lines = [
    "Hello F5XYZ-1, this is GB7XX in Bristol",
    "DX de XE1TS:      1851.4  XE1RCS       CQ CQ                    0333Z DL80\a\a",
    "DX de ON5KQ-1-#:   7019.0  IZ5CPK       CW 12 dB 22 WPM CQ             0915Z",
    "DX de W1NT-6-#:  14045.0  VK9XX        CW 14 dB 22 WPM CQ             1200Z",
    "DX de SP7ABC1:10368000.0  OH2XYZ       JO91 tropo                     0915Z",
    "DX de K1ABC:     21025.0  3Y0J         CQ DX up 2, listening for EU and AS first then NA" + " " * 8 + "1227Z",
    announcement,
    "F5XYZ-1 de G0ABC: are you QRV on 20m?",
    "GB7XX de F5XYZ-1 12-Dec-2026 1234Z dxspider >",
]
buf = b""
while True:
    data = conn.recv(4096)
    if not data:
        break
    buf += data
    if b"F5XYZ-1" in buf:
        conn.sendall("".join(line + "\r\n" for line in lines).encode("latin-1"))
        buf = b""
PY
start_node

printf 'TX ESC C 127.0.0.1:%s\r\nRX login:\r\nTX F5XYZ-1\r\n' "$port" > folder/scripts/login
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\KORVEN\\VELUNA\\CurrentVersion]\r\n"MyCall"="F5XYZ"\r\n"Interface"=dword:00000002\r\n"AutoConnect"=dword:00000001\r\n"QuickConnect"="SCRIPT login"\r\n"AlarmTalk"=dword:00000001\r\n' > station.reg
"$veluna" --store store.sqlite --import-settings station.reg >/dev/null

mkfifo input
"$veluna" --data folder --store store.sqlite --clock 2026-12-12T12:34:30Z --headless < input > out.txt 2>&1 &
headless_pid=$!
exec 3> input
tab=$'\t'
for _ in $(seq 1 200); do
    grep -qF "are you QRV" out.txt 2>/dev/null && break
    sleep 0.05
done
exec 3>&-
wait "$headless_pid"

dx_rows() { grep "^DX${tab}" out.txt | cut -f2- ; }
fail() { echo "$1"; echo "--- the DX view:"; dx_rows; exit 1; }
# The code of the DX view's row that starts with the text given.
code_of() { dx_rows | grep -F -- "${tab}$1" | head -1 | cut -f1; }
for spot in "DX de XE1TS:      1851.4  XE1RCS" "DX de ON5KQ-1-#:   7019.0  IZ5CPK" \
            "DX de W1NT-6-#:  14045.0  VK9XX" "DX de SP7ABC1:10368000.0  OH2XYZ" "DX de K1ABC:     21025.0  3Y0J"; do
    code=$(code_of "$spot")
    [ -n "$code" ] || fail "missing from the DX view: $spot"
    [ "$code" = 4 ] || fail "not graded as a new entity ($code): $spot"
done
# Every row of the wrapped announcement carries the announcement's code, and the talk line the talk's.
ann=$(dx_rows | awk -F"$tab" '/ALL de G0ABC/{on=1} /G0ABC: are you QRV/{on=0} on{print $1}' | sort -u)
[ "$ann" = 21 ] || fail "announcement rows coloured: $(echo "$ann" | tr '\n' ' ')"
[ "$(dx_rows | grep -F "G0ABC: are you QRV" | cut -f1)" = 23 ] || fail "talk to the SSID login"
echo ok
