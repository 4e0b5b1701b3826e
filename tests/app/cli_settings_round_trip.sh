#!/usr/bin/env bash
# The settings export of a new store, its import into another new store, and the export again.
set -euo pipefail
veluna="$1"
data="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DBUS_SESSION_BUS_ADDRESS

"$veluna" --data "$data" --store NEW.sqlite --export-settings out.reg
"$veluna" --data "$data" --store NEW.sqlite --export-settings out4.reg --reg4

# The Unicode form: byte-order mark, then "Win", and every line end as CR LF in 16-bit units.
[ "$(head -c 8 out.reg | od -An -tx1 | tr -d ' \n')" = "fffe570069006e00" ]
text=$(iconv -f UTF-16LE -t UTF-8 out.reg | sed 's/^\xEF\xBB\xBF//')
crlf_units=$(od -An -v -tx1 -w2 out.reg | grep -c '^ 0a 00$' || true)
lines=$(printf '%s\n' "$text" | wc -l)
[ "$crlf_units" -eq "$(od -An -v -tx1 -w2 out.reg | grep -c '^ 0d 00$')" ]
[ "$crlf_units" -eq "$lines" ]
for expected in '"MaxLines"=dword:0008228a' '"MyLat"=hex:9a,99,99,99,99,19,47,40' '"Shortcut1"="SH/DX"' \
                '"MyCall"="NOCALL"' '"IOTALast"="189117021198245295098"' '"CATRigctldHost2"="127.0.0.1"' \
                '"CATRigctldPort"=dword:000011b4'; do
    # grep -c reads all of its input, so no writer of the pipe is cut off early.
    [ "$(printf '%s\n' "$text" | tr -d '\r' | grep -cxF "$expected")" -ge 1 ] || { echo "missing: $expected"; exit 1; }
    [ "$(tr -d '\r' < out4.reg | grep -cxF "$expected")" -ge 1 ] || { echo "missing in REGEDIT4: $expected"; exit 1; }
done
for secret in NWVRLXTBLA LUORWKJLPL9; do
    if [ "$(iconv -f UTF-16LE -t UTF-8 out.reg | grep -c "$secret")" -ne 0 ] || grep -q "$secret" out4.reg; then
        echo "a password appears in the clear"; exit 1
    fi
done

"$veluna" --data "$data" --store OTHER.sqlite --import-settings out.reg
"$veluna" --data "$data" --store OTHER.sqlite --export-settings again.reg
cmp out.reg again.reg

# A file that is not ours changes nothing and fails.
printf 'REGEDIT4\r\n\r\n[HKEY_LOCAL_MACHINE\\Other]\r\n' > foreign.reg
before=$(sha256sum OTHER.sqlite)
if "$veluna" --store OTHER.sqlite --import-settings foreign.reg 2>err.txt; then
    echo "a foreign file was imported"; exit 1
fi
grep -q "nothing was imported" err.txt
[ "$before" = "$(sha256sum OTHER.sqlite)" ]

[ "$("$veluna" --version | grep -c '^VELUNA ')" -eq 1 ]
echo "ok"
