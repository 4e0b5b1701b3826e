# shellcheck shell=bash
# Sourced by the headless tests against a node on loopback, with the program in $veluna and the shipped data
# folder in $data. Leaves the shell in a new working folder $work, removed at exit with the node and the
# program ($node_pid, $headless_pid) still running then, that holds a data folder "folder" with the shipped
# files and an empty "folder/scripts". start_node runs node.py (which writes its port to the file "port")
# and sets $port.
: "${veluna:?}" "${data:?}"
work=$(mktemp -d)
node_pid=""
headless_pid=""
cleanup() {
    if [ -n "$headless_pid" ]; then kill "$headless_pid" 2>/dev/null || true; fi
    if [ -n "$node_pid" ]; then kill "$node_pid" 2>/dev/null || true; fi
    rm -rf "$work"
}
trap cleanup EXIT
cd "$work" || exit 1
unset DBUS_SESSION_BUS_ADDRESS
mkdir -p folder/scripts
cp "$data"/COUNTRY.DAT "$data"/DXCC.RAW "$data"/IOTA.RAW "$data"/VLNMSG83.ENU folder/

start_node() {
    python3 node.py &
    node_pid=$!
    for _ in $(seq 1 100); do [ -s port ] && break; sleep 0.05; done
    # shellcheck disable=SC2034 # read by the sourcing script
    port=$(cat port)
}
