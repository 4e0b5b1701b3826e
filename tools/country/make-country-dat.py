#!/usr/bin/env python3
"""Builds VELUNA's country table COUNTRY.DAT from the public country file (cty.csv and cty.dat of
Debian's hamradio-files package).

By default the package is fetched with `apt-get download hamradio-files` into a temporary folder and
unpacked with `dpkg-deb -x`; --deb uses a package file already at hand, --cty-dir a folder that holds
cty.csv and cty.dat. The output depends only on those two files, so running the tool again on the same
package gives the same bytes.

What the tool makes of the country file:
  * one entity per DXCC entity of cty.csv; its main prefix is the key under which the DXCC database files
    the entity's ADIF number (tools/dxcc/dxcc-keys.tsv), or the country file's own prefix for a number
    that table does not know;
  * the entries marked `*` (European Turkey, Sicily, African Italy, Shetland, Bear Island, the Vienna
    centre) are not entities: their prefixes go to the entity of their ADIF number;
  * every prefix is listed whatever its length, and every whole callsign, written `=CALL` (a search for a
    prefix of one to four characters never matches such an entry, so a reader by prefix alone answers as
    before); a whole callsign listed for two entities stays with the first (real entities before `*` rows);
  * prefixes and callsigns whose zones, position, UTC offset or continent differ from the entity's (the
    `(cq)`, `[itu]`, `<lat/long>`, `~offset~` and `{continent}` overrides, and the `*` entries) get a block
    of their own after the entity's main block, with the same main prefix and name, so that a spotter's WAZ
    zone and the distance come out right;
  * the entity's key is listed in its main block when the country file gives it to the entity (and only
    then: a key such as Montenegro's YU6 that the country file gives to another entity catches nothing); a
    prefix the country file gives to two entities is left to the one whose key it is;
  * names become one word; longitudes are turned to east positive; the UTC offset already has the table's
    sense (local time = UTC - offset); the data line ends with the continent.

The program has the same conversion (src/callsign/CountryFileConverter) for the country refresh. It reads
cty.dat only; what that file does not say (each primary prefix's key, the names of cty.csv) it takes from
tools/country/country-entities.tsv, which this tool writes too. Its tests check that both give the same
bytes.

Usage: make-country-dat.py [--deb FILE | --cty-dir DIR] [--output FILE] [--license FILE] [--check]
"""

import argparse
import csv
import io
import os
import re
import sys
import tempfile
from decimal import Decimal

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import debian_package  # noqa: E402

# Primary prefixes that older country files gave entities that today's file lists under another one; the
# program's conversion knows them too, so that a country file of those years still converts whole.
FORMER_PRIMARIES = {"ZK1/n": "E50", "ZK1/s": "E5", "FR/g": "FR/G", "T9": "T9", "R1MV": "R1M"}

# Names the country file gives an entity only to tell it from a `*` entry that is part of it.
ENTITY_NAMES = {390: "Turkey"}

MAX_LINE = 80
MAX_ENTRY = 24
MAX_NAME = 40
OVERRIDE = re.compile(r"[(\[<{~]")
OVERRIDE_PART = re.compile(r"\((\d+)\)|\[(\d+)\]|<([-+]?\d+(?:\.\d+)?)/([-+]?\d+(?:\.\d+)?)>|\{([A-Za-z]{2})\}|~([-+]?\d+(?:\.\d+)?)~")
PREFIX_TEXT = re.compile(r"[A-Za-z0-9/]+")


def one_word(name):
    """The data line has no room for spaces: "St. Kitts & Nevis" becomes "St.Kitts&Nevis"."""
    name = name.strip().replace(" & ", "&").replace(". ", ".")
    return re.sub(r"\s+", "-", name)[:MAX_NAME]


def east_positive(west_positive):
    """The country file counts longitude positive west; the table counts it positive east."""
    value = -Decimal(west_positive)
    text = format(value, "f")
    return text[1:] if text.startswith("-") and value == 0 else text


def read_entry(entry, place):
    """Splits "AA0(4)[7]" into the listing "AA0" and the place it counts for; "=3Y0J" is a whole callsign,
    listed as "=3Y0J". Overrides: (cq), [itu], <lat/long>, {continent}, ~utc offset~."""
    whole = entry.startswith("=")
    match = OVERRIDE.search(entry)
    base = entry[1 if whole else 0: match.start() if match else len(entry)]
    if not PREFIX_TEXT.fullmatch(base) or len(base) > MAX_ENTRY:
        sys.exit(f"make-country-dat: a listed prefix that is no prefix: {entry}")
    own = dict(place)
    rest = entry[match.start():] if match else ""
    while rest:
        part = OVERRIDE_PART.match(rest)
        if not part:
            sys.exit(f"make-country-dat: an override that is not understood: {entry}")
        cq, itu, lat, lon, continent, utc = part.groups()
        if cq is not None:
            own["cq"] = int(cq)
        if itu is not None:
            own["itu"] = int(itu)
        if lat is not None:
            own["lat"], own["lon"] = lat, lon
        if continent is not None:
            own["cont"] = continent.upper()
        if utc is not None:
            own["utc"] = utc
        rest = rest[part.end():]
    return ("=" if whole else "") + base, own


def read_dat(text):
    """Entities of cty.dat: primary prefix -> ((name, cq, itu, lat, lon, utc), [entries])."""
    entities, current = {}, None
    for line in text.splitlines():
        if not line.strip():
            continue
        if line.startswith(" "):
            if current is None:
                sys.exit(f"make-country-dat: prefixes outside an entity: {line}")
            current.extend(e.strip() for e in line.replace(";", ",").split(",") if e.strip())
            continue
        fields = [f.strip() for f in line.split(":")]
        if len(fields) < 8:
            sys.exit(f"make-country-dat: unexpected cty.dat line: {line}")
        current = []
        entities[fields[7]] = ((fields[0], int(fields[1]), int(fields[2]), Decimal(fields[4]),
                                Decimal(fields[5]), Decimal(fields[6])), current)
    return entities


def read_entity_keys(path):
    """The DXCC number table shared by the data tools: ADIF number -> entity key (`*` + key when deleted)."""
    keys = {}
    with open(path, encoding="ascii") as f:
        lines = f.read().splitlines()
    if not lines or lines[0].split("\t") != ["adif", "key", "deleted"]:
        sys.exit(f"make-country-dat: {path} is not the DXCC number table")
    for line in lines[1:]:
        number, key, deleted = line.split("\t")
        keys[int(number)] = ("*" if deleted == "1" else "") + key
    return keys


def load_entities(cty_dir, entity_keys):
    with open(os.path.join(cty_dir, "cty.csv"), encoding="ascii", newline="") as f:
        rows = list(csv.reader(f))
    with open(os.path.join(cty_dir, "cty.dat"), encoding="ascii") as f:
        dat = read_dat(f.read())

    entities = {}  # ADIF number -> entity
    owners = {}  # whole callsign -> the key of the first entity that lists it
    subsidiaries = []  # the `*` rows, added once every entity is known
    program_table = []  # primary prefix, key, name where cty.dat's differs: what the program's converter needs
    for row in rows:
        if len(row) != 10:
            sys.exit(f"make-country-dat: cty.csv row with {len(row)} fields: {row[:3]}")
        primary, name, number, cont, cq, itu, lat, lon, utc, _prefixes = row
        header, entries = dat.get(primary, (None, []))
        if header is None or header[1:] != (int(cq), int(itu), Decimal(lat), Decimal(lon), Decimal(utc)):
            sys.exit(f"make-country-dat: cty.csv and cty.dat disagree about {primary}")
        place = {"cq": int(cq), "itu": int(itu), "lat": lat, "lon": lon, "utc": utc, "cont": cont.upper()}
        # The entries come from cty.dat, as the program reads them: cty.csv lists other whole callsigns.
        if primary.startswith("*"):
            subsidiaries.append((primary, int(number), place, entries))
            continue
        key = entity_keys.get(int(number), primary)
        if key.startswith("*"):
            sys.exit(f"make-country-dat: {primary} is a deleted entity in the key table")
        entities[int(number)] = {"key": key, "name": one_word(ENTITY_NAMES.get(int(number), name)), "place": place,
                                 "groups": {}, "order": [], "listed": set()}
        add_prefixes(entities[int(number)], place, entries, owners)
        named = ENTITY_NAMES.get(int(number), name)
        program_table.append((primary, key, named if named != header[0] else ""))
    for primary, number, place, entries in subsidiaries:
        if number not in entities:
            sys.exit(f"make-country-dat: no entity {number} for a `*` entry")
        add_prefixes(entities[number], place, entries, owners)
        program_table.append((primary, entities[number]["key"], ""))
    known = {primary for primary, _key, _name in program_table}
    program_table += [(primary, key, "") for primary, key in FORMER_PRIMARIES.items() if primary not in known]
    return list(entities.values()), program_table


def place_key(place):
    return (place["cq"], place["itu"], place["lat"], place["lon"], place["utc"], place["cont"])


def add_prefixes(entity, place, entries, owners):
    """Files each prefix and whole callsign under the zones, position, offset and continent it counts for;
    an entry given twice keeps its first place, a whole callsign of another entity is left to it."""
    for entry in entries:
        listing, own = read_entry(entry, place)
        if listing.startswith("=") and owners.setdefault(listing, entity["key"]) != entity["key"]:
            continue
        if listing in entity["listed"]:
            continue
        entity["listed"].add(listing)
        group = place_key(own)
        if group not in entity["groups"]:
            entity["groups"][group] = []
            entity["order"].append(group)
        entity["groups"][group].append(listing)


def index_lines(prefixes):
    """Index lines of at most MAX_LINE characters: every prefix between two `#`."""
    lines, line = [], "#"
    for prefix in prefixes:
        if len(line) + len(prefix) + 1 > MAX_LINE:
            lines.append(line)
            line = "#"
        line += prefix + "#"
    lines.append(line)
    return lines


def data_line(entity, group):
    cq, itu, lat, lon, utc, cont = group
    line = (f"{entity['key']:<4} {entity['name']:<{MAX_NAME}} {itu:>2} {cq:>2} {utc:>6} {lat:>7} "
            f"{east_positive(lon):>8} {cont}")
    if len(line) > MAX_LINE:
        sys.exit(f"make-country-dat: data line longer than {MAX_LINE} characters: {line}")
    return line


def build(entities):
    keys = {e["key"] for e in entities}
    if len(keys) != len(entities):
        sys.exit("make-country-dat: two entities share a key")
    # The prefixes the country file gives each entity, whatever their zones.
    own = {e["key"]: e["listed"] for e in entities}
    lines, listed = [], {}
    for entity in sorted(entities, key=lambda e: e["key"].encode("ascii")):
        key = entity["key"]
        main = place_key(entity["place"])
        groups = [main] + [g for g in entity["order"] if g != main]
        for number, group in enumerate(groups):
            # The key is looked up only when it is one of the entity's own prefixes: Montenegro's key YU6 is
            # a Serbian prefix and must not catch YU6 callsigns.
            prefixes = [key] if number == 0 and key in own[key] else []
            for prefix in entity["groups"].get(group, []):
                # A prefix the country file gives to two entities belongs to the one whose key it is (CE9 is
                # Antarctica, not the South Shetlands).
                if (prefix in keys and prefix != key and prefix in own[prefix]) or prefix == key:
                    continue
                prefixes.append(prefix)
            if not prefixes and number > 0:
                continue
            for prefix in prefixes:
                if prefix in listed:
                    sys.exit(f"make-country-dat: {prefix} listed for {listed[prefix]} and {key}")
                listed[prefix] = key
            lines.extend(index_lines(prefixes))
            lines.append(data_line(entity, group))
    return "".join(line + "\r\n" for line in lines).encode("ascii")


def entity_table(rows):
    """What cty.dat does not say itself, for the program's own conversion: each primary prefix's key, and the
    name where the table's differs from cty.dat's."""
    lines = ["primary\tkey\tname"] + [f"{primary}\t{key}\t{name}" for primary, key, name in rows]
    return "".join(line + "\n" for line in lines).encode("ascii")


LICENSE_TEXT = """COUNTRY.DAT is made by tools/country/make-country-dat.py from the country files cty.csv and
cty.dat of Debian's hamradio-files package, version {version}. Their notice:

Copyright (c) 1994- Jim Reisert AD1C (https://www.country-files.com)

Permission is hereby granted, free of charge, to any person obtaining a copy
of this software and associated documentation files (the "Software"), to deal
in the Software without restriction, including without limitation the rights
to use, copy, modify, merge, publish, distribute, sublicense, and/or sell
copies of the Software, and to permit persons to whom the Software is
furnished to do so, subject to the following conditions:

The above copyright notice and this permission notice shall be included in all
copies or substantial portions of the Software.

THE SOFTWARE IS PROVIDED "AS IS", WITHOUT WARRANTY OF ANY KIND, EXPRESS OR
IMPLIED, INCLUDING BUT NOT LIMITED TO THE WARRANTIES OF MERCHANTABILITY,
FITNESS FOR A PARTICULAR PURPOSE AND NONINFRINGEMENT. IN NO EVENT SHALL THE
AUTHORS OR COPYRIGHT HOLDERS BE LIABLE FOR ANY CLAIM, DAMAGES OR OTHER
LIABILITY, WHETHER IN AN ACTION OF CONTRACT, TORT OR OTHERWISE, ARISING FROM,
OUT OF OR IN CONNECTION WITH THE SOFTWARE OR THE USE OR OTHER DEALINGS IN THE
SOFTWARE.
"""


def write_or_check(path, content, check):
    """Writes content to path, or with check compares them; returns False when they differ."""
    if check:
        try:
            with open(path, "rb") as f:
                same = f.read() == content
        except FileNotFoundError:
            same = False
        if not same:
            print(f"make-country-dat: {path} differs from what the country file gives", file=sys.stderr)
        return same
    temporary = path + ".tmp"
    with open(temporary, "wb") as f:
        f.write(content)
    os.replace(temporary, path)
    return True


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data = os.path.normpath(os.path.join(here, "..", "..", "data"))
    parser = argparse.ArgumentParser(description="Builds COUNTRY.DAT from Debian's hamradio-files.")
    source = parser.add_mutually_exclusive_group()
    source.add_argument("--deb", help="use this hamradio-files package instead of downloading it")
    source.add_argument("--cty-dir", help="use cty.csv and cty.dat from this folder")
    parser.add_argument("--version", default=None, help="package version named in the licence file "
                        "(with --cty-dir)")
    parser.add_argument("--keys", default=os.path.join(here, "..", "dxcc", "dxcc-keys.tsv"),
                        help="the DXCC number table (ADIF number, entity key, deleted flag)")
    parser.add_argument("--output", default=os.path.join(data, "COUNTRY.DAT"))
    parser.add_argument("--license", default=os.path.join(data, "COUNTRY.LICENSE"))
    parser.add_argument("--entities", default=os.path.join(here, "country-entities.tsv"),
                        help="the table the program converts cty.dat with (empty: not written)")
    parser.add_argument("--check", action="store_true",
                        help="compare with the files in place instead of writing them")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="make-country-dat-") as workdir:
        if args.cty_dir:
            cty_dir, version = args.cty_dir, args.version or "unknown"
        else:
            deb = os.path.abspath(args.deb) if args.deb else debian_package.fetch("hamradio-files", workdir,
                                                                                   "make-country-dat")
            cty_dir = os.path.join(debian_package.unpack(deb, workdir), "usr", "share", "hamradio-files")
            version = debian_package.version(deb)
        entities, program_table = load_entities(cty_dir, read_entity_keys(args.keys))
        table = build(entities)
    notice = LICENSE_TEXT.format(version=version).replace("\n", "\r\n").encode("ascii")
    ok = write_or_check(args.output, table, args.check)
    ok = write_or_check(args.license, notice, args.check) and ok
    if args.entities:
        ok = write_or_check(args.entities, entity_table(program_table), args.check) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
