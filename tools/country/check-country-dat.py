#!/usr/bin/env python3
"""Checks that VELUNA resolves callsigns as the country file does.

For every prefix of cty.dat, and every prefix and key that COUNTRY.DAT lists, the entity that
`veluna --resolve` gives is compared with the entity of cty.dat's longest matching prefix (mapped to its
key as make-country-dat.py maps it). The country file's whole-callsign entries are left aside: COUNTRY.DAT
does not hold them. Every difference is listed with its reason; a difference with no known reason makes
the check fail.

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
MAX_PREFIX = 4

# Callsigns the resolver sends to an entity by a rule of its own before any prefix search (entities that
# share a prefix and are told apart by a suffix or a letter, the US possessions written as W1ABC/KH6...).
RULE_PREFIXES = ("3D2", "FK", "FR", "KG4", "VK9K", "VP6")


def converter():
    found = importlib.util.spec_from_file_location("make_country_dat", os.path.join(HERE, "make-country-dat.py"))
    module = importlib.util.module_from_spec(found)
    found.loader.exec_module(module)
    return module


def country_file_prefixes(cty_dir, keys, make):
    """prefix -> set of entity keys, for every prefix (any length) that cty.dat and cty.csv list."""
    entities, _ = make.load_entities(cty_dir, keys)
    owners = {}
    for entity in entities:
        for group in entity["groups"].values():
            for prefix in group:
                owners.setdefault(prefix, set()).add(entity["key"])
    # load_entities keeps only prefixes of at most four characters; the longer ones are read here.
    with open(os.path.join(cty_dir, "cty.csv"), encoding="ascii", newline="") as f:
        for row in csv.reader(f):
            number, entries = int(row[2]), row[9].strip().rstrip(";").split()
            key = keys.get(number, row[0].lstrip("*"))
            for entry in entries:
                base = make.split_prefix(entry)[0] if not entry.startswith("=") else ""
                if len(base) > MAX_PREFIX:
                    owners.setdefault(base, set()).add(key)
    return owners


def table_prefixes(country_dat):
    """Every prefix the index lines of COUNTRY.DAT list, and every key of its data lines."""
    listed = set()
    with open(country_dat, "rb") as f:
        for line in f.read().decode("ascii").splitlines():
            if line.startswith("#"):
                listed.update(p for p in line.split("#") if p)
            elif line.strip():
                listed.add(line.split()[0])
    return listed


def country_file_entity(text, owners):
    """The entities of the longest prefix of cty.dat that text begins with, and that prefix."""
    for length in range(len(text), 0, -1):
        if text[:length] in owners:
            return owners[text[:length]], text[:length]
    return set(), ""


def resolve(veluna, data, calls):
    with tempfile.TemporaryDirectory(prefix="check-country-dat-") as work:
        out = subprocess.run([veluna, "--data", data, "--store", os.path.join(work, "store.sqlite"),
                              "--resolve", *calls], capture_output=True, text=True, check=True).stdout
    answers = {}
    for line in out.splitlines():
        fields = line.split("\t")
        answers[fields[0]] = fields[1]
    return answers


def reason(text, owners):
    if "/" in text:
        return "a key of the resolver's own rules, not a callsign prefix"
    if len(text) > MAX_PREFIX:
        return "a prefix longer than four characters: COUNTRY.DAT holds prefixes of one to four"
    if text.startswith(RULE_PREFIXES):
        return "the resolver's rule for entities that share this prefix"
    if len(owners.get(text, ())) > 1:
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
    owners = country_file_prefixes(args.cty_dir, keys, make)
    table = os.path.join(args.data, "COUNTRY.DAT")
    if not os.path.isfile(table):
        sys.exit(f"check-country-dat: no COUNTRY.DAT in {args.data}")
    texts = sorted(set(owners) | table_prefixes(table))
    answers = resolve(args.veluna, args.data, texts)

    unexplained = 0
    for text in texts:
        expected, matched = country_file_entity(text, owners)
        got = answers.get(text, "")
        if got in expected or (not expected and got == "9999"):
            continue
        why = reason(text, owners)
        if why is None:
            why = "UNEXPLAINED"
            unexplained += 1
        print(f"{text}\tresolves to {got}\tcty.dat: {'/'.join(sorted(expected)) or 'none'}"
              f" (by {matched or '-'})\t{why}")
    print(f"{len(texts)} prefixes compared, {unexplained} differences without a known reason")
    return 1 if unexplained else 0


if __name__ == "__main__":
    sys.exit(main())
