#!/usr/bin/env python3
"""Builds VELUNA's node directory seed TELNET.RAW from a table of public DX cluster telnet nodes
(dxcluster_servers.tsv of the project's shared public data, the list shipped by Debian's fldigi package,
GPL-3+).

The table has a header line and the columns name, telnet (host[:port], sometimes followed by another
address), login, comment and software_location. A row that the table's own export broke over several
lines is joined again: lines are taken together until they make up the five columns.

TELNET.RAW holds one 53-byte record per node, in the order of the table:
  * name: length byte + 10 bytes; the table's name cut to 10 characters, trailing blanks removed; a name
    already given (letters compared without case) becomes the first 7 characters + " #2", " #3" ...;
  * host: length byte + 30 bytes, the first address of the telnet column without its port;
  * port: length byte + 5 bytes, the port after the last ':' as written; empty when none is given (the
    program then uses 23);
  * server type: the software the software_location column names: DXSpider 'S', AR-Cluster 'A', CLX 'C',
    DxNet 'N', other named software (CC-Cluster, WinCluster, PacketCluster, the Skimmer servers) 'U', a
    blank when none is named;
  * four blanks (reserved); the bytes behind each text are 0.
Rows whose address is not a host name or a dotted address with an optional port of 1 to 65535, or longer
than 30 characters, are left out with a note on standard error; so is a row that repeats the host and port
of an earlier one. The output depends only on the table, so running the tool again gives the same bytes.

Usage: make-telnet-raw.py [--input FILE] [--output FILE] [--check]
"""

import argparse
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
DEFAULT_INPUT = os.path.join(os.path.dirname(REPO), "shared", "data-sources", "dxcluster_servers.tsv")
DEFAULT_OUTPUT = os.path.join(REPO, "data", "TELNET.RAW")

COLUMNS = 5
NAME_LENGTH = 10
HOST_LENGTH = 30
PORT_LENGTH = 5
RECORD = 53

# The software named in the software_location column, tried in this order; the first match decides.
SOFTWARE = [
    ("S", re.compile(r"\bdx[ -]?spider\b", re.IGNORECASE)),
    ("A", re.compile(r"\bAR[ -](?:DX[ -])?Cluster\b|\bAR CW Skimmer\b", re.IGNORECASE)),
    ("C", re.compile(r"\bCLX\b")),
    ("N", re.compile(r"\bDxNet\b", re.IGNORECASE)),
    ("U", re.compile(r"\bCC[ -]Cluster\b|\bWinCluster\b|PacketCluster\b|\bSkimmer\b", re.IGNORECASE)),
]

HOST = re.compile(r"^[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?(?:\.[A-Za-z0-9](?:[A-Za-z0-9-]*[A-Za-z0-9])?)+$")


def rows(text):
    """The table's rows as lists of five columns, broken rows joined again."""
    lines = text.replace("\r\n", "\n").split("\n")
    if lines and lines[-1] == "":
        lines.pop()
    header = lines[0].split("\t")
    if len(header) != COLUMNS:
        raise SystemExit(f"unexpected header: {lines[0]!r}")
    pending = None
    for number, line in enumerate(lines[1:], start=2):
        pending = line if pending is None else pending + " " + line
        fields = pending.split("\t")
        if len(fields) >= COLUMNS:
            yield number, fields[:COLUMNS]
            pending = None
    if pending is not None:
        raise SystemExit(f"the last row is incomplete: {pending!r}")


def server_type(software):
    for letter, pattern in SOFTWARE:
        if pattern.search(software):
            return letter
    return " "


def address(telnet):
    """(host, port) of the first address in the telnet column, or None when it is not a usable address."""
    tokens = telnet.split()
    if not tokens:
        return None
    host, _, port = tokens[0].rpartition(":") if ":" in tokens[0] else (tokens[0], "", "")
    if not HOST.match(host) or len(host) > HOST_LENGTH:
        return None
    if port and not (port.isdigit() and len(port) <= PORT_LENGTH and 1 <= int(port) <= 65535):
        return None
    return host, port


def unique_name(name, taken):
    name = name[:NAME_LENGTH].rstrip()
    candidate, n = name, 1
    while candidate.upper() in taken:
        n += 1
        suffix = f" #{n}"
        candidate = name[: NAME_LENGTH - len(suffix)].rstrip() + suffix
    taken.add(candidate.upper())
    return candidate


def field(text, capacity):
    data = text.encode("ascii", "replace")[:capacity]
    return bytes([len(data)]) + data + bytes(capacity - len(data))


def record(name, host, port, letter):
    rec = field(name, NAME_LENGTH) + field(host, HOST_LENGTH) + field(port, PORT_LENGTH)
    rec += letter.encode("ascii") + b"    "
    assert len(rec) == RECORD
    return rec


def build(text, notes=sys.stderr):
    taken, seen, out = set(), set(), bytearray()
    for number, (name, telnet, _login, _comment, software) in rows(text):
        where = address(telnet)
        name = " ".join(name.split())
        if where is None or not name:
            print(f"line {number}: left out, no usable name or address: {name!r} {telnet!r}", file=notes)
            continue
        if where in seen:
            print(f"line {number}: left out, same address as an earlier row: {name!r} {telnet!r}", file=notes)
            continue
        seen.add(where)
        out += record(unique_name(name, taken), where[0], where[1], server_type(software))
    return bytes(out)


def main():
    parser = argparse.ArgumentParser(description=__doc__.split("\n\n")[0])
    parser.add_argument("--input", default=DEFAULT_INPUT, help="the table of nodes (tab-separated)")
    parser.add_argument("--output", default=DEFAULT_OUTPUT, help="the TELNET.RAW to write")
    parser.add_argument("--check", action="store_true", help="compare the output file with the table instead")
    args = parser.parse_args()

    with open(args.input, encoding="utf-8") as f:
        data = build(f.read())
    if args.check:
        with open(args.output, "rb") as f:
            if f.read() != data:
                raise SystemExit(f"{args.output} differs from what {args.input} gives")
        print(f"{args.output}: up to date, {len(data) // RECORD} nodes")
        return
    tmp = args.output + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
        f.flush()
        os.fsync(f.fileno())
    os.replace(tmp, args.output)
    print(f"{args.output}: {len(data) // RECORD} nodes")


if __name__ == "__main__":
    main()
