#!/usr/bin/env bash
# An input file that cannot be read (a folder in its place) ends a command-line run with a message and a
# failure status, never with an abort. A folder is used because the tests may run as root.
set -uo pipefail
veluna="$1"
data="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DBUS_SESSION_BUS_ADDRESS
mkdir folder.reg

"$veluna" --data "$data" --store NEW.sqlite --import-settings folder.reg 2>err.txt
status=$?
if [ "$status" -eq 0 ] || [ "$status" -ge 128 ]; then
    echo "status $status for a folder given as the settings file"; cat err.txt; exit 1
fi
grep -q '^veluna: ' err.txt || { echo "no message:"; cat err.txt; exit 1; }

"$veluna" --data "$data" --store NEW.sqlite --replay folder.reg >/dev/null 2>err.txt
status=$?
[ "$status" -eq 1 ] || { echo "status $status for a folder given as the replay"; cat err.txt; exit 1; }
grep -q 'folder.reg: it is a folder' err.txt || { echo "no reason:"; cat err.txt; exit 1; }
echo "ok"
