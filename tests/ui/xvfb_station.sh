# shellcheck shell=bash
# Sourced by the window tests under Xvfb, with the program in $veluna and the shipped data folder in $data.
# Skips (77) without xvfb-run; otherwise leaves the shell in a new working folder $work, removed at exit,
# that holds a data folder "folder" with the shipped files and a store "store.sqlite" for the station F5XYZ.
: "${veluna:?}" "${data:?}"
command -v xvfb-run >/dev/null || { echo "xvfb-run is not installed"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
unset DBUS_SESSION_BUS_ADDRESS
mkdir folder
cp "$data"/COUNTRY.DAT "$data"/DXCC.RAW "$data"/IOTA.RAW "$data"/VLNMSG83.ENU folder/
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\KORVEN\\VELUNA\\CurrentVersion]\r\n"MyCall"="F5XYZ"\r\n' > station.reg
"$veluna" --store store.sqlite --import-settings station.reg >/dev/null
