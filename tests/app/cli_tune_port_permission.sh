#!/usr/bin/env bash
# A radio port the user may not use: --tune says which device it is and that permission is missing, and
# fails. The device is one end of a socat pty pair that only its owner may open; as root the run goes on as
# the user nobody, for whom the device's mode counts.
set -euo pipefail
veluna="$1"
data="$2"
command -v socat >/dev/null || { echo "socat is missing (scripts/install-deps installs it)"; exit 1; }
work=$(mktemp -d)
chmod 755 "$work"
socat_pid=""
cleanup() {
    if [ -n "$socat_pid" ]; then kill "$socat_pid" 2>/dev/null || true; wait "$socat_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
unset DBUS_SESSION_BUS_ADDRESS

socat pty,raw,echo=0,link="$work/radio.pty" pty,raw,echo=0,link="$work/peer.pty" 2>socat.log &
socat_pid=$!
for _ in $(seq 100); do [ -e "$work/radio.pty" ] && break; sleep 0.05; done
[ -e "$work/radio.pty" ] || { echo "socat made no pty pair"; exit 1; }
chmod 600 "$(readlink -f "$work/radio.pty")"

# Radio 1: a Kenwood on COM5 for 0-30 MHz; COM5 is the pty.
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\KORVEN\\VELUNA\\CurrentVersion]\r\n' >cat.reg
printf '"CATTxvr"=dword:00000001\r\n"CATport"=dword:00000005\r\n' >>cat.reg
printf '"SerialDevice5"="%s"\r\n' "$work/radio.pty" >>cat.reg
"$veluna" --data "$data" --store store.sqlite --import-settings cat.reg >/dev/null

as_user=()
if [ "$(id -u)" -eq 0 ]; then
    chown -R nobody "$work"
    as_user=(setpriv --reuid=nobody --regid=nogroup --clear-groups)
    # nobody must be able to reach the program and the data folder.
    for path in "$veluna" "$data"; do
        if ! "${as_user[@]}" test -r "$path"; then
            echo "nobody cannot read $path; the check needs a checkout that others may read"; exit 1
        fi
    done
else
    chmod 000 "$(readlink -f "$work/radio.pty")"
fi
spot='DX de K1AB:        14025.0  DL1ABC       cq                             1234Z'
if "${as_user[@]}" env HOME="$work" XDG_CONFIG_HOME="$work" "$veluna" --data "$data" --store store.sqlite \
    --tune "$spot" >out.txt 2>err.txt; then
    echo "a port without permission was tuned"; exit 1
fi
grep -qF "COM 5: " err.txt || { echo "no port error:"; cat err.txt; exit 1; }
grep -qF "(no permission to use $work/radio.pty" err.txt || { echo "the error does not say why:"; cat err.txt; exit 1; }
grep -qxF "veluna: the port of radio 1 is not open" err.txt || { echo "unexpected error:"; cat err.txt; exit 1; }
echo "ok"
