#!/usr/bin/env bash
# With a secret service on the session bus, the passwords live there and not in the store file.
set -euo pipefail
veluna="$1"
data="$2"
for tool in dbus-run-session gnome-keyring-daemon secret-tool; do
    command -v "$tool" >/dev/null || { echo "skipped: $tool is not installed"; exit 77; }
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME="$work" XDG_DATA_HOME="$work/data" XDG_CONFIG_HOME="$work/config" XDG_RUNTIME_DIR="$work/run"
mkdir -p "$XDG_RUNTIME_DIR" && chmod 700 "$XDG_RUNTIME_DIR"

dbus-run-session -- bash -c '
    [ -n "${VELUNA_TEST_TRACE:-}" ] && set -x
    set -euo pipefail
    veluna="$1"; data="$2"; work="$3"
    eval "$(printf "test\n" | gnome-keyring-daemon --unlock --components=secrets)"
    export GNOME_KEYRING_CONTROL
    sleep 1
    "$veluna" --data "$data" --store "$work/s.sqlite" --export-settings "$work/out.reg" --reg4
    if grep -q NWVRLXTBLA "$work/s.sqlite"; then echo "the password is in the store file"; exit 1; fi
    grep -q "\"Password\"=\"\*\*\*\*\*\*\*\*\"" "$work/out.reg"
    # Filed under the store it belongs to; the keychain keeps the bytes in base64.
    found=$(secret-tool search --all server VELUNA 2>&1)
    printf "%s\n" "$found" | grep -q "secret = $(printf NWVRLXTBLA | base64)" || {
        echo "the password is not in the secret service"; printf "%s\n" "$found"; exit 1; }
    printf "%s\n" "$found" | grep -qF "attribute.user = $work/s.sqlite#PASSWORD2"
    echo ok
' bash "$veluna" "$data" "$work"
