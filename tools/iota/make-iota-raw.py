#!/usr/bin/env python3
"""Builds VELUNA's IOTA reference list IOTA.RAW from the IOTA table of Debian's cqrlog-data package
(usr/share/cqrlog/ctyfiles/iota.tbl, with Country.tab and CountryDel.tab of the same folder).

By default the package is fetched with `apt-get download cqrlog-data` into a temporary folder and unpacked
with `dpkg-deb -x`; --deb uses a package file already at hand, --cty-dir a folder that holds the three
files. The output depends only on those files and tools/dxcc/dxcc-keys.tsv, so running the tool again on
the same package gives the same bytes.

IOTA.RAW is 1400 records of 58 bytes in seven continent blocks (EU 220, AF 160, AN 60, AS 230, NA 280,
OC 330, SA 120 records); a reference's record is its number within its block:
  * status '-'; length byte 4 and the DXCC prefix, blank-filled; length byte 50 and the group name,
    blank-filled; the regional award letter;
  * the DXCC prefix is the entity key of the group's DXCC entity (the key of its ADIF number in
    tools/dxcc/dxcc-keys.tsv); cqrlog's own entity codes are turned into ADIF numbers through its
    Country.tab and CountryDel.tab, and the few codes those tables do not list through CODE_NUMBERS below;
  * a reference the table lists once per DXCC entity takes the first entity, and its distinct names joined
    by " / ";
  * names are cut to 50 bytes and kept to ASCII;
  * the references missing from the table below the highest number of their continent are deleted ones and
    get the name "*Deleted"; slots above it are not issued yet and stay blank;
  * the regional award letter is B (British Isles) for the groups of the British Isles entities; the table
    has nothing to tell Arctic or West Indies groups by, so no other letter is set.

Usage: make-iota-raw.py [--deb FILE | --cty-dir DIR] [--keys FILE] [--output FILE] [--check]
"""

import argparse
import os
import sys
import tempfile
import unicodedata

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import debian_package  # noqa: E402

BLOCKS = [("EU", 220), ("AF", 160), ("AN", 60), ("AS", 230), ("NA", 280), ("OC", 330), ("SA", 120)]
RECORD = 58
DXCC_LENGTH = 4
NAME_LENGTH = 50
DELETED_NAME = "*Deleted"

# cqrlog entity codes of iota.tbl that its entity tables spell differently, with their ADIF numbers.
CODE_NUMBERS = {
    "FT(E)": 124,   # Europa, filed with Juan de Nova
    "ZS8": 201,     # Prince Edward & Marion Islands
    "VR(HK)": 321,  # Hong Kong
    "XX9": 152,     # Macao
    "KH7K": 138,    # Kure Island
    "ZK2": 188,     # Niue
    "KH5K": 134,    # Kingman Reef
}

# The entities of the British Isles award.
BRITISH_ISLES = {"G", "GM", "GW", "GI", "GD", "GJ", "GU", "EI"}

# Typographic characters of the table and their ASCII forms.
ASCII_FORMS = {"\u2019": "'", "\u2018": "'", "\u201c": '"', "\u201d": '"', "\u2013": "-", "\u2014": "-"}


def read_lines(path):
    with open(path, encoding="utf-8", newline="") as f:
        return [line.rstrip("\r\n") for line in f if line.strip()]


def read_entity_keys(path):
    """ADIF number -> entity key, from the DXCC number table shared by the data tools."""
    lines = read_lines(path)
    if not lines or lines[0].split("\t") != ["adif", "key", "deleted"]:
        sys.exit(f"make-iota-raw: {path} is not the DXCC number table")
    keys = {}
    for line in lines[1:]:
        number, key, _deleted = line.split("\t")
        keys[int(number)] = key
    return keys


def read_code_numbers(cty_dir):
    """cqrlog entity code -> ADIF number, from Country.tab and CountryDel.tab."""
    numbers = dict(CODE_NUMBERS)
    for name in ("Country.tab", "CountryDel.tab"):
        for line in read_lines(os.path.join(cty_dir, name)):
            fields = line.split("|")
            if len(fields) < 9:
                sys.exit(f"make-iota-raw: unexpected {name} line: {line}")
            for code in fields[0].split():
                numbers.setdefault(code, int(fields[8]))
    return numbers


def ascii_name(name):
    name = "".join(ASCII_FORMS.get(c, c) for c in name.strip())
    name = unicodedata.normalize("NFKD", name).encode("ascii", "ignore").decode("ascii")
    return " ".join(name.split())


def read_groups(cty_dir, code_numbers, keys):
    """Reference text -> (entity key, name) from iota.tbl."""
    rows = {}
    for line in read_lines(os.path.join(cty_dir, "iota.tbl")):
        fields = line.split("|")
        if len(fields) < 3:
            sys.exit(f"make-iota-raw: unexpected iota.tbl line: {line}")
        reference, name, code = fields[0], ascii_name(fields[1]), fields[2].strip()
        if code not in code_numbers:
            sys.exit(f"make-iota-raw: no ADIF number for the entity code {code} of {reference}")
        number = code_numbers[code]
        if number not in keys:
            sys.exit(f"make-iota-raw: ADIF number {number} of {reference} is not in the DXCC number table")
        rows.setdefault(reference, []).append((keys[number], name))
    groups = {}
    for reference, entries in rows.items():
        names = []
        for _key, name in entries:
            if name not in names:
                names.append(name)
        groups[reference] = (entries[0][0], " / ".join(names))
    return groups


def record(dxcc, name, region):
    def field(text, width):
        data = text.encode("ascii")[:width]
        return bytes([width]) + data + b" " * (width - len(data))
    return b"-" + field(dxcc, DXCC_LENGTH) + field(name, NAME_LENGTH) + region.encode("ascii")


def build(groups):
    known = {ref[:2] for ref in groups}
    data = bytearray()
    for code, capacity in BLOCKS:
        numbers = sorted(int(ref[3:]) for ref in groups if ref[:2] == code)
        if code not in known or numbers[-1] > capacity:
            sys.exit(f"make-iota-raw: the table's {code} references do not fit {capacity} records")
        for n in range(1, capacity + 1):
            reference = f"{code}-{n:03d}"
            if reference in groups:
                key, name = groups[reference]
                region = "B" if code == "EU" and key in BRITISH_ISLES else " "
                data += record(key, name, region)
            elif n < numbers[-1]:
                data += record("", DELETED_NAME, " ")
            else:
                data += record("", "", " ")
    if len(data) != 1400 * RECORD:
        sys.exit("make-iota-raw: the list is not 1400 records")
    return bytes(data)


def cty_folder(deb, workdir):
    """Unpacks the package; returns the folder with its country files."""
    return os.path.join(debian_package.unpack(deb, workdir), "usr", "share", "cqrlog", "ctyfiles")


def main():
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    parser = argparse.ArgumentParser(description="Build data/IOTA.RAW from cqrlog-data's iota.tbl")
    source = parser.add_mutually_exclusive_group()
    source.add_argument("--deb", help="a cqrlog-data package file to use instead of downloading one")
    source.add_argument("--cty-dir", help="a folder holding iota.tbl, Country.tab and CountryDel.tab")
    parser.add_argument("--keys", default=os.path.join(root, "tools", "dxcc", "dxcc-keys.tsv"))
    parser.add_argument("--output", default=os.path.join(root, "data", "IOTA.RAW"))
    parser.add_argument("--check", action="store_true", help="compare the output file instead of writing it")
    args = parser.parse_args()

    keys = read_entity_keys(args.keys)
    with tempfile.TemporaryDirectory() as workdir:
        if args.cty_dir:
            cty_dir = args.cty_dir
        else:
            deb = args.deb or debian_package.fetch("cqrlog-data", workdir, "make-iota-raw")
            cty_dir = cty_folder(deb, workdir)
        groups = read_groups(cty_dir, read_code_numbers(cty_dir), keys)
    data = build(groups)

    if args.check:
        with open(args.output, "rb") as f:
            if f.read() != data:
                sys.exit(f"make-iota-raw: {args.output} differs from what the package gives")
        print(f"{args.output} is up to date")
        return
    with open(args.output, "wb") as f:
        f.write(data)
    print(f"wrote {args.output}: {len(groups)} references")


if __name__ == "__main__":
    main()
