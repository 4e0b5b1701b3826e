#!/usr/bin/env python3
"""Builds VELUNA's seed DXCC database DXCC.RAW: one record per current entity of the DXCC number table
(tools/dxcc/dxcc-keys.tsv), every status letter '-', records sorted by prefix as the program keeps them.

Names come from the public country file (cty.csv of Debian's hamradio-files package), which the tool
fetches with `apt-get download hamradio-files` into a temporary folder and unpacks with `dpkg-deb -x`;
--deb uses a package file already at hand, --cty-dir a folder that holds cty.csv. The output depends only
on cty.csv and the number table, so running the tool again on the same package gives the same bytes.

Which entities:
  * every key the number table does not mark deleted, once (several numbers may share a key, such as
    344 and 433, or 511 and 10001);
  * its name is the country file's name of the lowest of its numbers that the country file lists, shortened
    ("Islands" to "Is.", "Island" to "I.", "Republic" to "Rep.") when longer than 20 bytes, then cut to 20;
  * a key none of whose numbers the country file lists any more (Kingman Reef, Malyj Vysotskij) gets its
    name from FORMER_NAMES with a leading '*', the program's mark of a deleted entity: COUNTRY.DAT has no
    such entity, and the ADIF import still finds the record by its key;
  * the deleted entities of the table are left out: the ADIF import adds one when a QSO needs it.

When data/COUNTRY.DAT exists, its main prefixes must be exactly the prefixes of the records whose name does
not begin with '*' (what the start-up check compares); the tool stops otherwise.

Usage: make-dxcc-raw.py [--deb FILE | --cty-dir DIR] [--keys FILE] [--country FILE] [--output FILE] [--check]
"""

import argparse
import csv
import os
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
import debian_package  # noqa: E402

RECORD = 44
PREFIX_LENGTH = 4
NAME_LENGTH = 20
SHORTER = [("Islands", "Is."), ("Island", "I."), ("Republic", "Rep.")]

# Entities the number table still lists as current while the country file no longer has them.
FORMER_NAMES = {134: "Kingman Reef", 151: "Malyj Vysotskij I."}


def read_entity_keys(path):
    """[(ADIF number, key, deleted)] from the DXCC number table shared by the data tools."""
    with open(path, encoding="ascii") as f:
        lines = f.read().splitlines()
    if not lines or lines[0].split("\t") != ["adif", "key", "deleted"]:
        sys.exit(f"make-dxcc-raw: {path} is not the DXCC number table")
    rows = []
    for line in lines[1:]:
        number, key, deleted = line.split("\t")
        rows.append((int(number), key, deleted == "1"))
    return rows


def read_country_names(cty_dir):
    """ADIF number -> entity name of the country file (its `*` entries are parts of entities, not ones)."""
    names = {}
    with open(os.path.join(cty_dir, "cty.csv"), encoding="ascii", newline="") as f:
        for row in csv.reader(f):
            if len(row) != 10:
                sys.exit(f"make-dxcc-raw: cty.csv row with {len(row)} fields: {row[:3]}")
            if not row[0].startswith("*"):
                names[int(row[2])] = row[1].strip()
    return names


def short_name(name):
    for long, short in SHORTER:
        if len(name) <= NAME_LENGTH:
            break
        name = name.replace(long, short)
    return name[:NAME_LENGTH]


def entities(key_rows, country_names):
    """{key: name} of the seed."""
    numbers = {}
    for number, key, deleted in key_rows:
        if not deleted:
            numbers.setdefault(key, []).append(number)
    seed = {}
    for key, nums in numbers.items():
        listed = sorted(n for n in nums if n in country_names)
        if listed:
            seed[key] = short_name(country_names[listed[0]])
            continue
        former = [FORMER_NAMES[n] for n in sorted(nums) if n in FORMER_NAMES]
        if not former:
            sys.exit(f"make-dxcc-raw: no name for {key} (numbers {nums})")
        seed[key] = ("*" + short_name(former[0]))[:NAME_LENGTH]
    return seed


def padded(text, width):
    data = text.encode("ascii")
    if len(data) > width:
        sys.exit(f"make-dxcc-raw: {text!r} is longer than {width} bytes")
    return data + b" " * (width - len(data))


def build(seed):
    # Byte order of the blank-filled prefixes: the order the program's sort gives.
    data = b""
    for key in sorted(seed, key=lambda k: padded(k, PREFIX_LENGTH)):
        data += padded(key, PREFIX_LENGTH) + padded(seed[key], NAME_LENGTH) + b"-" * 15 + b"\0\0\0\0 "
    return data


def country_main_prefixes(path):
    """The distinct main prefixes of COUNTRY.DAT: the text before the first blank of each data line."""
    prefixes = set()
    with open(path, "rb") as f:
        for line in f.read().split(b"\r\n"):
            if line.strip() and not line.startswith(b"#"):
                prefixes.add(line.split(b" ")[0][:PREFIX_LENGTH].decode("ascii"))
    return prefixes


def cty_folder(deb, workdir):
    """Unpacks the package; returns the folder with its country files."""
    return os.path.join(debian_package.unpack(deb, workdir), "usr", "share", "hamradio-files")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    data_dir = os.path.normpath(os.path.join(here, "..", "..", "data"))
    parser = argparse.ArgumentParser(description="Builds data/DXCC.RAW from the DXCC number table.")
    source = parser.add_mutually_exclusive_group()
    source.add_argument("--deb", help="use this hamradio-files package instead of downloading it")
    source.add_argument("--cty-dir", help="use cty.csv from this folder")
    parser.add_argument("--keys", default=os.path.join(here, "dxcc-keys.tsv"))
    parser.add_argument("--country", default=os.path.join(data_dir, "COUNTRY.DAT"),
                        help="the COUNTRY.DAT whose main prefixes must agree (skipped when missing)")
    parser.add_argument("--output", default=os.path.join(data_dir, "DXCC.RAW"))
    parser.add_argument("--check", action="store_true", help="compare the output file instead of writing it")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="make-dxcc-raw-") as workdir:
        if args.cty_dir:
            cty_dir = args.cty_dir
        else:
            deb = os.path.abspath(args.deb) if args.deb else debian_package.fetch("hamradio-files", workdir,
                                                                                   "make-dxcc-raw")
            cty_dir = cty_folder(deb, workdir)
        seed = entities(read_entity_keys(args.keys), read_country_names(cty_dir))
    data = build(seed)

    if os.path.exists(args.country):
        current = {k for k, name in seed.items() if not name.startswith("*")}
        main_prefixes = country_main_prefixes(args.country)
        if current != main_prefixes:
            sys.exit("make-dxcc-raw: DXCC.RAW and COUNTRY.DAT disagree:\n"
                     f"  only in DXCC.RAW: {sorted(current - main_prefixes)}\n"
                     f"  only in COUNTRY.DAT: {sorted(main_prefixes - current)}")

    if args.check:
        with open(args.output, "rb") as f:
            if f.read() != data:
                sys.exit(f"make-dxcc-raw: {args.output} differs from what the table gives")
        print(f"{args.output} is up to date")
        return 0
    with open(args.output, "wb") as f:
        f.write(data)
    print(f"wrote {args.output}: {len(seed)} entities")
    return 0


if __name__ == "__main__":
    sys.exit(main())
