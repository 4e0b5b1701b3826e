#!/usr/bin/env bash
# veluna --tune drives a radio that Hamlib's rigctld serves: the dummy radio behind rigctld on a free loopback
# port, the radio type "Hamlib rigctld (network)" set up through a settings file, and rigctl reading the
# radio back as the station's other programs would. A stopped rigctld makes the tuning fail with its reason.
set -euo pipefail
veluna="$1"
data="$2"
for tool in rigctld rigctl; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps installs libhamlib-utils)"; exit 1; }
done
work=$(mktemp -d)
rigctld_pid=""
cleanup() {
    if [ -n "$rigctld_pid" ]; then kill "$rigctld_pid" 2>/dev/null || true; wait "$rigctld_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work"
unset DBUS_SESSION_BUS_ADDRESS

# Polls a command until it succeeds, for at most about five seconds.
until_ok() {
    for _ in $(seq 100); do
        if "$@"; then return 0; fi
        sleep 0.05
    done
    return 1
}

# The dummy radio behind rigctld, on a free port: a port another program holds makes rigctld end, and the
# next port is tried.
port=""
for _ in 1 2 3 4 5; do
    candidate=$((20000 + RANDOM % 40000))
    rigctld -m 1 -T 127.0.0.1 -t "$candidate" >rigctld.log 2>&1 &
    rigctld_pid=$!
    if until_ok bash -c "! kill -0 $rigctld_pid 2>/dev/null || rigctl -m 2 -r 127.0.0.1:$candidate f >/dev/null 2>&1" &&
        kill -0 "$rigctld_pid" 2>/dev/null; then
        port=$candidate
        break
    fi
    wait "$rigctld_pid" 2>/dev/null || true
    rigctld_pid=""
done
[ -n "$port" ] || { echo "rigctld did not start"; cat rigctld.log; exit 1; }
rig() { rigctl -m 2 -r "127.0.0.1:$port" "$@"; }

# Radio 1: the rigctld type for 0-30 MHz at 127.0.0.1 and the port found above.
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\KORVEN\\VELUNA\\CurrentVersion]\r\n' >cat.reg
printf '"CATTxvr"=dword:00000007\r\n"CATminBand"=dword:00000000\r\n"CATmaxBand"=dword:0000000a\r\n' >>cat.reg
printf '"CATRigctldHost"="127.0.0.1"\r\n"CATRigctldPort"=dword:%08x\r\n' "$port" >>cat.reg
"$veluna" --data "$data" --store store.sqlite --import-settings cat.reg >/dev/null

spot() { printf 'DX de K1AB:     %8s  %-12s %-31s1234Z' "$1" "$2" "cq"; }
# frequency in kHz, then what rigctl reads back: Hz and mode
while read -r frequency hertz mode; do
    out=$("$veluna" --data "$data" --store store.sqlite --tune "$(spot "$frequency" DL1ABC)")
    [ "$(printf '%s' "$out" | cut -f1)" = "radio 1" ] || { echo "unexpected output: $out"; exit 1; }
    [ "$(rig f)" = "$hertz" ] || { echo "the radio reads $(rig f) Hz after $frequency kHz, not $hertz"; exit 1; }
    [ "$(rig m | head -1)" = "$mode" ] || { echo "the radio is in $(rig m | head -1) after $frequency kHz, not $mode"; exit 1; }
done <<'CASES'
14025.0 14025000 CW
7150.5 7150500 LSB
28495.0 28495000 USB
CASES

# A stopped rigctld: the tuning fails, says why, and the status is not 0.
kill "$rigctld_pid"
wait "$rigctld_pid" 2>/dev/null || true
rigctld_pid=""
if "$veluna" --data "$data" --store store.sqlite --tune "$(spot 14025.0 DL1ABC)" >out.txt 2>err.txt; then
    echo "a tuning without rigctld succeeded"; exit 1
fi
grep -qxF "veluna: radio 1: rigctld at 127.0.0.1:$port cannot be reached (Connection refused)" err.txt ||
    { echo "unexpected error:"; cat err.txt; exit 1; }
[ ! -s out.txt ]
echo "ok"
