#!/usr/bin/env bash
# veluna --resolve with the shipped COUNTRY.DAT: the special rules of the resolution, and a callsign link
# from the settings store.
set -euo pipefail
veluna="$1"
data="$2"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
unset DBUS_SESSION_BUS_ADDRESS

resolve() { "$veluna" --data "$data" --store store.sqlite --resolve "$@"; }
# Field n (1-based) of the line of call.
field() { awk -F'\t' -v call="$1" -v n="$2" '$1 == call { print $n }' out.txt; }
expect() {
    local call="$1" entity="$2" matched="${3-}"
    [ "$(field "$call" 2)" = "$entity" ] || { echo "$call: entity \"$(field "$call" 2)\", expected \"$entity\""; exit 1; }
    if [ -n "$matched" ] && [ "$(field "$call" 3)" != "$matched" ]; then
        echo "$call: matched \"$(field "$call" 3)\", expected \"$matched\""; exit 1
    fi
}

resolve W1ABC W1ABC/MM DL1ABC/BEACON DL1ABC/BEACO FR5ZU/B W1ABC/P W1ABC/P5 W1ABC/QRP W1ABC/LH W1ABC/4 \
        W1ABC/KH6 KH6XX/4 KG4AB KG4ABC VP6AB/D VP6AB OP/ANT DL1ABC/ANT w1xyz > out.txt

# Ten tab-separated fields on every line, one line per call.
[ "$(wc -l < out.txt)" -eq 19 ]
awk -F'\t' 'NF != 10 { print "line with " NF " fields: " $0; exit 1 }' out.txt

expect W1ABC/MM 9999
expect DL1ABC/BEACON 9999
expect DL1ABC/BEACO 9999
expect FR5ZU/B FR/J FR/J
expect W1ABC K W
for portable in W1ABC/P W1ABC/P5 W1ABC/QRP W1ABC/LH W1ABC/4; do
    [ "$(grep -P "^$portable\t" out.txt | cut -f2-)" = "$(grep -P "^W1ABC\t" out.txt | cut -f2-)" ] ||
        { echo "$portable does not resolve like W1ABC"; exit 1; }
done
expect W1ABC/KH6 KH6 KH6
[ "$(field W1ABC/KH6 4)" = Hawaii ]
expect KH6XX/4 K K
expect KG4AB KG4 KG4
expect KG4ABC K K
expect VP6AB/D VP6D VP6D
expect VP6AB VP6 VP6
expect OP/ANT CE9 CE9
expect DL1ABC/ANT CE9 CE9
expect w1xyz K W
[ "$(field W1ABC/MM 5)" = 0 ]

# An entity's key that is another entity's prefix in the country file catches no callsign: each call
# resolves to the entity whose prefix it begins with (call, entity, matched prefix, name); the entities
# whose key it is are still reached through their own prefixes and the rules above.
resolve YU6ABC 4O3A VP8GXY VP8OAB VP8SAB VP8WAB R1FAB TX0AB KH8SAB E50AB ZK2AB PY0PAB JD1MAB CE9AB \
        FK8AB/C 3D2AB/R > out.txt
while read -r call entity matched name; do
    expect "$call" "$entity" "$matched"
    [ "$(field "$call" 4)" = "$name" ] || { echo "$call: \"$(field "$call" 4)\", expected \"$name\""; exit 1; }
done <<'CASES'
YU6ABC  YU   YU  Serbia
4O3A    YU6  4O  Montenegro
VP8GXY  VP8  VP8 Falkland-Islands
VP8OAB  VP8  VP8 Falkland-Islands
VP8SAB  VP8  VP8 Falkland-Islands
VP8WAB  VP8  VP8 Falkland-Islands
R1FAB   UA   R   European-Russia
TX0AB   F    TX  France
KH8SAB  KH8  KH8 American-Samoa
E50AB   E5   E5  South-Cook-Islands
ZK2AB   ZL   ZK  New-Zealand
PY0PAB  PY   PY  Brazil
JD1MAB  JD1O JD1 Ogasawara
CE9AB   VP8S CE9 South-Shetland-Islands
FK8AB/C TX0  TX0 Chesterfield-Islands
3D2AB/R 3D2R 3D2R Rotuma-Island
CASES

resolve W1ABC > out.txt
# Distance and bearings from the default station (46.2 N, 6.1 E), with one decimal.
grep -qP '^W1ABC\tK\tW\tUnited-States\t5\t8\t\d+\.\d\t\d+\.\d\t\d+\.\d\tprefix W$' out.txt

# The country file's whole callsigns, and how each entity was found.
resolve 3Y0J 3Y0J/P KC4AAA 4U1ITU W1ABC/MM > out.txt
[ "$(cut -f2,5,6,10 out.txt)" = "$(printf '%s\n' \
    $'3Y5\t38\t67\twhole callsign 3Y0J in the country file' \
    $'3Y5\t38\t67\twhole callsign 3Y0J in the country file, portable form' \
    $'CE9\t39\t74\twhole callsign KC4AAA in the country file' \
    $'4U1I\t14\t28\twhole callsign 4U1ITU in the country file' \
    $'9999\t0\t\tmaritime, aeronautical or beacon station: no entity')" ] ||
    { echo "whole callsigns:"; cat out.txt; exit 1; }

# A link from W1XYZ to KH6: the prefix comes back as stored, filled to four characters.
printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\KORVEN\\VELUNA\\CurrentVersion]\r\n"DXCClink"="W1XYZ\001KH6\002"\r\n' \
    > link.reg
"$veluna" --store store.sqlite --import-settings link.reg > /dev/null
resolve W1XYZ W1XYZ/P > out.txt
[ "$(field W1XYZ 2)" = "KH6 " ] || { echo "W1XYZ: \"$(field W1XYZ 2)\", expected \"KH6 \""; exit 1; }
[ "$(field W1XYZ 3)" = KH6 ]
expect W1XYZ/P K W

# Without COUNTRY.DAT the mode ends as the start-up would.
mkdir empty
status=0
"$veluna" --data empty --store store.sqlite --resolve W1ABC 2> err.txt || status=$?
[ "$status" -eq 3 ]
grep -qx "File not found: COUNTRY.DAT, can't start VELUNA" err.txt
echo "ok"
