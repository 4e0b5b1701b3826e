#!/usr/bin/env bash
# veluna --headless with its connections: AutoConnect runs a login script against a node on loopback (a few
# lines of Python), a spot the node sends reaches the DX view, and lines on standard input go out from the
# terminal --terminal names.
set -euo pipefail
veluna="$1"
data="$2"
# shellcheck source-path=SCRIPTDIR source=node_station.sh
. "$(dirname "$0")/node_station.sh"

# The node: a login prompt, then a greeting and a spot; every line it receives goes to node.log.
cat > node.py <<'PY'
import socket, sys
server = socket.socket()
server.setsockopt(socket.SOL_SOCKET, socket.SO_REUSEADDR, 1)
server.bind(("127.0.0.1", 0))
server.listen(1)
open("port", "w").write(str(server.getsockname()[1]))
conn, _ = server.accept()
conn.sendall(b"\xff\xfb\x01Welcome\r\nlogin: ")
buf = b""
log = open("node.log", "wb", buffering=0)
while True:
    data = conn.recv(4096)
    if not data:
        break
    buf += data
    while b"\n" in buf:
        line, buf = buf.split(b"\n", 1)
        line = line.rstrip(b"\r")
        while line.startswith(b"\xff"):
            line = line[3:]
        log.write(line + b"\n")
        if line == b"F5XYZ":
            conn.sendall(b"Hello F5XYZ\r\nDX de K1ABC:     14025.0  JA1XYZ       CQ DX up 2                     1225Z\r\n")
        elif line.lower() == b"sh/dx":
            conn.sendall(b"  14025.0  JA1XYZ  12-Dec-2026 1225Z  CQ DX  <K1ABC>\r\nDXC> ")
PY
start_node

printf 'TERM 2\r\nTX ESC C 127.0.0.1:%s\r\nRX login:\r\nTX F5XYZ\r\n' "$port" > folder/scripts/login
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\KORVEN\\VELUNA\\CurrentVersion]\r\n"COMPortSettings"=dword:0000016c\r\n"MyCall"="F5XYZ"\r\n"Interface"=dword:00000002\r\n"AutoConnect"=dword:00000001\r\n"QuickConnect"="SCRIPT login"\r\n' > station.reg
"$veluna" --store store.sqlite --import-settings station.reg >/dev/null

mkfifo input
"$veluna" --data folder --store store.sqlite --clock 2026-12-12T12:34:30Z --headless --terminal 2 \
    < input > out.txt 2>&1 &
headless_pid=$!
exec 3> input
tab=$'\t'
wait_for() {
    for _ in $(seq 1 200); do
        grep -qF -- "$1" "$2" 2>/dev/null && return 0
        sleep 0.05
    done
    echo "missing: $1"; cat out.txt; exit 1
}
wait_for "DX${tab}" out.txt
grep -q "^DX${tab}[0-9]*${tab}DX de K1ABC:     14025.0  JA1XYZ" out.txt
printf 'sh/dx\n' >&3
wait_for "sh/dx" node.log
wait_for "<K1ABC>" out.txt
grep -q "^T2${tab}0${tab}Hello F5XYZ" out.txt
exec 3>&-          # end of input ends the run
wait "$headless_pid"
headless_pid=""
[ "$(head -1 node.log)" = "F5XYZ" ]
echo ok
