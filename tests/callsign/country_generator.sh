#!/usr/bin/env bash
# The country table generator on a small country file gives the expected table, the same bytes every time;
# and the shipped COUNTRY.DAT keeps the shape the program relies on.
set -euo pipefail
tool="$1"
fixtures="$2"
shipped="$3"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

for run in 1 2; do
    python3 "$tool" --cty-dir "$fixtures" --keys "$fixtures/dxcc-keys.tsv" --version test \
        --output "$work/COUNTRY.$run" --license "$work/LICENSE.$run" --entities "$work/ENTITIES.$run"
done
cmp "$work/COUNTRY.1" "$fixtures/COUNTRY.DAT.expected"
cmp "$work/COUNTRY.1" "$work/COUNTRY.2"
grep -q "version test" "$work/LICENSE.1"
grep -q "Jim Reisert AD1C" "$work/LICENSE.1"

python3 - "$shipped" <<'PY'
import re
import sys
lines = open(sys.argv[1], "rb").read().split(b"\r\n")
assert lines[-1] == b"", "the file ends with CR LF"
lines = [l.decode("ascii") for l in lines[:-1]]
assert all(len(l) <= 80 and "\n" not in l for l in lines), "lines of at most 80 characters"
block_of = {}
keys = set()
pending = []
for line in lines:
    if line.startswith("#"):
        # An index line "#" lists nothing: the entity of the next data line is found by its key alone.
        assert line == "#" or not pending or pending[-1] is not None, "an empty index line among others"
        pending += [p for p in line.strip("#").split("#") if p] if line != "#" else [None]
        continue
    fields = line.split()
    assert len(fields) == 8, line
    assert len(fields[0]) <= 4 and len(fields[1]) <= 40, line
    assert fields[7] in ("AF", "AN", "AS", "EU", "NA", "OC", "SA"), line
    assert pending, "a data line without index lines: " + line
    keys.add(fields[0])
    pending = [p for p in pending if p is not None]
    for prefix in pending:
        assert prefix not in block_of, prefix + " is listed twice"
        assert re.fullmatch(r"=?[A-Z0-9/]+", prefix), prefix
        block_of[prefix] = fields[0]
    pending = []
assert not pending, "index lines at the end of the file"
# Whole callsigns of the country file's DXpeditions and special stations, each with its entity.
for call, key in (("=3Y0J", "3Y5"), ("=4U1ITU", "4U1I"), ("=4U1UN", "4U1U"), ("=TX5S", "FO/C"), ("=VP6D", "VP6D"),
                  ("=SV2RSG/A", "SV/A"), ("=KC4AAA", "CE9")):
    assert block_of.get(call) == key, call + " is not listed for " + key
specials = ["3D2", "3D2C", "3D2R", "FK", "TX0", "FR", "FR/G", "FR/J", "FR/T", "KG4", "K", "SV/A", "VK9C",
            "VK9L", "VK9M", "VK9N", "VK9W", "VK9X", "VP6", "VP6D", "CE9"]
for prefix in specials:
    # The resolver's own rules find these entities by their key, whether an index line lists it or not.
    assert prefix in keys, prefix + " has no data line"
PY
echo "ok"
