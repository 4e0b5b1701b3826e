#!/usr/bin/env bash
# veluna --update-country-file with a small country file, from disk and from a local HTTP server: the table
# is replaced and kept as COUNTRY.BAK, the DXCC entities it lacks are named, YU6ABC resolves to Serbia; a
# genuine file of 2013 with an entry VELUNA does not know is taken with a notice; a cut file, a missing one
# and an address the server does not have change nothing and say why.
set -euo pipefail
veluna="$1"
data="$2"
fixtures="$3"
work=$(mktemp -d)
server=""
trap '[ -n "$server" ] && kill "$server" 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
unset DBUS_SESSION_BUS_ADDRESS

mkdir d
cp "$data/VLNMSG83.ENU" d/
cp "$data/DXCC.RAW" d/DXCC.DAT
# The table as the converter once made it: Montenegro's key YU6 catching YU6 calls.
sed 's/^#4O#/#YU6#4O#/' "$fixtures/COUNTRY.DAT.expected" > d/COUNTRY.DAT
cp d/COUNTRY.DAT old.dat
update() { "$veluna" --data d --store store.sqlite --update-country-file "$@"; }
unchanged() {
    cmp d/COUNTRY.DAT "$1" || { echo "COUNTRY.DAT changed"; exit 1; }
}
# refused FILE MESSAGE TABLE: the update from FILE ends with status 1 and MESSAGE, COUNTRY.DAT stays TABLE.
refused() {
    local status=0
    update "$1" > out.txt 2> err.txt || status=$?
    [ "$status" -eq 1 ]
    grep -q "$2" err.txt || { echo "no \"$2\":"; cat err.txt; exit 1; }
    unchanged "$3"
}

# A cut file, a missing one: nothing changes.
head -c 400 "$fixtures/cty.dat" > cut.dat
refused cut.dat "cut.dat: not a whole country file: the country file ends in the middle of .*; COUNTRY.DAT is unchanged" old.dat
[ ! -e d/COUNTRY.BAK ]
refused missing.dat "missing.dat.*COUNTRY.DAT is unchanged" old.dat

# The whole file: replaced, the old one kept, the entities it lacks named.
update "$fixtures/cty.dat" > out.txt 2> err.txt
grep -q "^Your DXCC database holds prefixes unknown in COUNTRY.DAT: .*,DL," err.txt
grep -qx "COUNTRY.DAT replaced: 8 entities (before 8), 7 whole callsigns; the previous table is COUNTRY.BAK" out.txt
grep -q "^entities of the DXCC database the new table lacks:.* DL " out.txt
cmp d/COUNTRY.DAT "$fixtures/COUNTRY.DAT.expected"
cmp d/COUNTRY.BAK old.dat
"$veluna" --data d --store store.sqlite --resolve YU6ABC 4O3A > resolved.txt
grep -qP '^YU6ABC\tYU\tYU\tSerbia\t' resolved.txt
grep -qP '^4O3A\tYU6\t4O\tMontenegro\t' resolved.txt

# The genuine country file of June 2013, with Kosovo as an entry *Z6 VELUNA does not know: accepted, and said.
cp old.dat d/COUNTRY.DAT
update "$fixtures/../cty-2013/cty.dat" > out.txt 2> err.txt
grep -qx "COUNTRY.DAT replaced: 340 entities (before 8), 1018 whole callsigns; the previous table is COUNTRY.BAK" out.txt
grep -q "^notice: the entry \*Z6 (Kosovo) is no entity VELUNA knows: .* (YU); 1 resolve to none" out.txt
"$veluna" --data d --store store.sqlite --resolve YU8/IV3LAR > resolved.txt
grep -qP '^YU8/IV3LAR\tYU\t' resolved.txt
# The same file cut short: refused, the table left as it was.
cp d/COUNTRY.DAT before.dat
head -c 40000 "$fixtures/../cty-2013/cty.dat" > cut2013.dat
refused cut2013.dat "cut2013.dat: not a whole country file: the country file ends in the middle of .*; COUNTRY.DAT is unchanged" \
    before.dat

# From a local HTTP server.
mkdir site
cp "$fixtures/cty.dat" site/cty.dat
cp old.dat d/COUNTRY.DAT
python3 -u -m http.server 0 --bind 127.0.0.1 --directory site > server.txt 2>&1 &
server=$!
for _ in $(seq 100); do grep -q "port" server.txt && break; sleep 0.1; done
port=$(grep -oP 'port \K[0-9]+' server.txt | head -1)
[ -n "$port" ]
refused "http://127.0.0.1:$port/nothing.dat" \
    "the download of http://127.0.0.1:$port/nothing.dat failed; COUNTRY.DAT is unchanged" old.dat
update "http://127.0.0.1:$port/cty.dat" > out.txt 2> err.txt
grep -q "^COUNTRY.DAT replaced: 8 entities" out.txt
cmp d/COUNTRY.DAT "$fixtures/COUNTRY.DAT.expected"
echo "ok"
