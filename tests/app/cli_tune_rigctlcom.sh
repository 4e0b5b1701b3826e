#!/usr/bin/env bash
# veluna --tune drives a Kenwood-protocol radio: Hamlib's rigctlcom emulates one on a pty in front of
# rigctld's dummy radio; socat joins that pty to the one VELUNA opens as its radio port. The dummy radio's
# frequency is read back through rigctld afterwards.
set -euo pipefail
veluna="$1"
data="$2"
for tool in socat rigctld rigctlcom rigctl; do
    command -v "$tool" >/dev/null || { echo "$tool is missing (scripts/install-deps installs it)"; exit 1; }
done
work=$(mktemp -d)
pids=()
cleanup() {
    exec 3>&- 2>/dev/null || true
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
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
alive() { kill -0 "$1" 2>/dev/null; }

# The dummy radio behind rigctld, on a free port: a port another program holds makes rigctld end, and the
# next port is tried.
port=""
for _ in 1 2 3 4 5; do
    candidate=$((20000 + RANDOM % 40000))
    rigctld -m 1 -T 127.0.0.1 -t "$candidate" >rigctld.log 2>&1 &
    rigctld_pid=$!
    pids+=("$rigctld_pid")
    if until_ok bash -c "kill -0 $rigctld_pid 2>/dev/null && rigctl -m 2 -r 127.0.0.1:$candidate f >/dev/null 2>&1 || ! kill -0 $rigctld_pid 2>/dev/null" &&
        alive "$rigctld_pid"; then
        port=$candidate
        break
    fi
done
[ -n "$port" ] || { echo "rigctld did not start"; cat rigctld.log; exit 1; }
read_frequency() { rigctl -m 2 -r "127.0.0.1:$port" f; }

# The serial cable: VELUNA opens port.pty, the emulator radio.pty.
socat pty,raw,echo=0,link="$work/port.pty" pty,raw,echo=0,link="$work/radio.pty" 2>socat.log &
pids+=($!)
until_ok test -e "$work/port.pty" -a -e "$work/radio.pty" || { echo "socat made no pty pair"; exit 1; }

rigctlcom -m 2 -r "127.0.0.1:$port" -R "$work/radio.pty" -S 9600 >rigctlcom.log 2>&1 &
pids+=($!)
# Ready when the emulator answers a frequency query on the cable.
exec 3<>"$work/port.pty"
stty -F "$work/port.pty" raw -echo 9600
answers() { printf 'FA;' >&3 && IFS= read -r -t 0.2 -d ';' -u 3 answer && [[ "$answer" == FA* ]]; }
until_ok answers || { echo "rigctlcom does not answer"; cat rigctlcom.log; exit 1; }
exec 3>&-

# Radio 1: a Kenwood on COM5 at 9600 baud for 0-30 MHz; COM5 is the pty.
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\KORVEN\\VELUNA\\CurrentVersion]\r\n' >cat.reg
printf '"CATTxvr"=dword:00000001\r\n"CATport"=dword:00000005\r\n"CATPortSettings"=dword:00000003\r\n' >>cat.reg
printf '"CATminBand"=dword:00000000\r\n"CATmaxBand"=dword:0000000a\r\n' >>cat.reg
printf '"SerialDevice5"="%s"\r\n' "$work/port.pty" >>cat.reg
"$veluna" --data "$data" --store store.sqlite --import-settings cat.reg >/dev/null

spot() { printf 'DX de K1AB:     %8s  %-12s %-31s1234Z' "$1" "$2" "cq"; }
tune_and_read() {
    local frequency="$1" hertz="$2" out
    out=$("$veluna" --data "$data" --store store.sqlite --tune "$(spot "$frequency" DL1ABC)")
    [ "$(printf '%s' "$out" | cut -f1)" = "radio 1" ] || { echo "unexpected output: $out"; exit 1; }
    if ! until_ok bash -c "[ \"\$(rigctl -m 2 -r 127.0.0.1:$port f)\" = $hertz ]"; then
        echo "the radio reads $(read_frequency) Hz after tuning to $frequency kHz, not $hertz"
        cat rigctlcom.log
        exit 1
    fi
}
tune_and_read 14025.0 14025000
tune_and_read 10125.0 10125000

# A spot outside the radio's range sends nothing and fails: radio 2 has the range, but no type.
if "$veluna" --data "$data" --store store.sqlite --tune "$(spot 144300.0 DL1ABC)" 2>err.txt; then
    echo "a spot outside every range was tuned"; exit 1
fi
grep -q "radio 2 has no transceiver type" err.txt
[ "$(read_frequency)" = 10125000 ]
echo "ok"
