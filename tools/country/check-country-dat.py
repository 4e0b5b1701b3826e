#!/usr/bin/env python3
"""Checks that VELUNA resolves callsigns as the country file does.

Every whole callsign (`=CALL`) and every prefix of cty.dat is given to `veluna --resolve` as a callsign, and
the entity and the CQ and ITU zones it answers are compared with what cty.dat gives that text: the entry of
the whole callsign when it is one, otherwise the entry of the longest prefix it begins with (its key mapped
as make-country-dat.py maps it, its zones with the entry's own overrides). Every prefix and key that
COUNTRY.DAT lists is compared for the entity too. Every difference is listed with its reason; a difference
with no known reason makes the check fail.

Usage: check-country-dat.py --veluna BINARY --data DIR --cty-dir DIR [--keys FILE]
"""

import argparse
import csv
import importlib.util
import os
import subprocess
import sys
import tempfile

HERE = os.path.dirname(os.path.abspath(__file__))
# A spot's callsign field holds 12 characters; a longer callsign arrives cut.
CALL_CAPACITY = 12

# Callsigns the resolver sends to an entity by a rule of its own before any prefix search (entities that
# share a prefix and are told apart by a suffix or a letter, the US possessions written as W1ABC/KH6...).
RULE_PREFIXES = ("3D2", "FK", "FR", "KG4", "VK9K", "VP6")
REJECTED_SUFFIXES = ("/AM", "/MM", "/BEACON", "/BEACO", "/BCN")


def converter():
    found = importlib.util.spec_from_file_location("make_country_dat", os.path.join(HERE, "make-country-dat.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def country_file_entries(cty_dir, keys, make):
    """Whole callsigns and prefixes of cty.dat: text -> [(key, cq, itu)], in file order (real entities first,
    as the conversion takes them)."""
    with open(os.path.join(cty_dir, "cty.dat"), encoding="ascii") as f:
        dat = make.read_dat(f.read())
    with open(os.path.join(cty_dir, "cty.csv"), encoding="ascii", newline="") as f:
        rows = list(csv.reader(f))
    rows.sort(key=lambda row: row[0].startswith("*"))
    entries = {}
    for row in rows:
        primary, number = row[0], int(row[2])
        header, listed = dat[primary]
        key = keys.get(number, primary.lstrip("*"))
        place = {"cq": header[1], "itu": header[2], "lat": "", "lon": "", "utc": "", "cont": ""}
        for entry in listed:
            text, own = make.read_entry(entry, place)
            entries.setdefault(text, []).append((key, own["cq"], own["itu"]))
    return entries


def table_prefixes(country_dat):
    """Every prefix the index lines of COUNTRY.DAT list (whole callsigns aside), and every key of its data
    lines."""
    listed = set()
    with open(country_dat, "rb") as f:
        for line in f.read().decode("ascii").splitlines():
            if line.startswith("#"):
                listed.update(p for p in line.split("#") if p and not p.startswith("="))
            elif line.strip():
                listed.add(line.split()[0])
    return listed


def expected_answer(text, entries):
    """What cty.dat gives text: [(key, cq, itu)] and what it went by."""
    if "=" + text in entries:
        return entries["=" + text][:1], "=" + text
    for length in range(len(text), 0, -1):
        if text[:length] in entries:
            return entries[text[:length]], text[:length]
    return [], ""


def resolve(veluna, data, calls):
    answers = {}
    with tempfile.TemporaryDirectory(prefix="check-country-dat-") as work:
        for start in range(0, len(calls), 5000):
            out = subprocess.run([veluna, "--data", data, "--store", os.path.join(work, "store.sqlite"),
                                  "--resolve", *calls[start:start + 5000]],
                                 capture_output=True, text=True, check=True).stdout
            for line in out.splitlines():
                fields = line.split("\t")
                answers[fields[0]] = (fields[1], fields[4], fields[5], fields[9])
    return answers


def reason(text, by, entries):
    """Why VELUNA may answer text otherwise than cty.dat, or None."""
    if len(text) > CALL_CAPACITY:
        return "longer than the 12 characters of a spot's callsign: resolved cut"
    if "/" in text and text.endswith(REJECTED_SUFFIXES):
        return "a maritime, aeronautical or beacon station: no entity"
    if "/" in text and text.endswith("/B") and not text.startswith("FR"):
        return "a beacon (/B): no entity"
    if text.endswith("/ANT"):
        return "/ANT counts for Antarctica"
    if not by.startswith("=") and "/" in text:
        return "a key of the resolver's own rules, not a callsign prefix"
    if not by.startswith("=") and text.startswith(RULE_PREFIXES):
        return "the resolver's rule for entities that share this prefix"
    if len({key for key, _cq, _itu in entries.get(by, ())}) > 1:
        return "cty.dat gives this prefix to two entities; the entity whose key it is keeps it"
    return None


def main():
    parser = argparse.ArgumentParser(description="Compares veluna --resolve with cty.dat.")
    parser.add_argument("--veluna", required=True)
    parser.add_argument("--data", required=True, help="the data folder holding COUNTRY.DAT")
    parser.add_argument("--cty-dir", required=True, help="the folder holding cty.csv and cty.dat")
    parser.add_argument("--keys", default=os.path.join(HERE, "..", "dxcc", "dxcc-keys.tsv"))
    args = parser.parse_args()

    make = converter()
    keys = make.read_entity_keys(args.keys)
    entries = country_file_entries(args.cty_dir, keys, make)
    table = os.path.join(args.data, "COUNTRY.DAT")
    if not os.path.isfile(table):
        sys.exit(f"check-country-dat: no COUNTRY.DAT in {args.data}")
    whole = {text[1:] for text in entries if text.startswith("=")}
    prefixes = {text for text in entries if not text.startswith("=")}
    texts = sorted(whole | prefixes | table_prefixes(table))
    answers = resolve(args.veluna, args.data, texts)

    unexplained = 0
    for text in texts:
        expected, by = expected_answer(text, entries)
        entity, waz, itu, how = answers.get(text, ("", "", "", ""))
        if not expected and entity == "9999":
            continue
        # Zones are compared for the country file's own entries; for a key of COUNTRY.DAT that is no entry of
        # cty.dat, the entity alone.
        zones = text in whole or text in prefixes
        if any(entity == key and (not zones or (waz, itu) == (str(cq), str(i))) for key, cq, i in expected):
            continue
        why = reason(text, by, entries)
        if why is None:
            why = "UNEXPLAINED"
            unexplained += 1
        wanted = "/".join(f"{key} {cq}/{i}" for key, cq, i in expected) or "none"
        print(f"{text}\tresolves to {entity} {waz}/{itu} ({how})\tcty.dat: {wanted} (by {by or '-'})\t{why}")
    print(f"{len(texts)} callsigns and prefixes compared, {unexplained} differences without a known reason")
    return 1 if unexplained else 0


if __name__ == "__main__":
    sys.exit(main())
