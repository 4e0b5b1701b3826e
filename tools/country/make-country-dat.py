#!/usr/bin/env python3
"""Builds VELUNA's country table COUNTRY.DAT from the public country file (cty.csv and cty.dat of
Debian's hamradio-files package).

By default the package is fetched with `apt-get download hamradio-files` into a temporary folder and
unpacked with `dpkg-deb -x`; --deb uses a package file already at hand, --cty-dir a folder that holds
cty.csv and cty.dat. The output depends only on those two files, so running the tool again on the same
package gives the same bytes.

What the tool makes of the country file:
  * one entity per DXCC entity of cty.csv; its main prefix is the key under which the DXCC database files
    the entity's ADIF number (the table below), or the country file's own prefix for the few numbers that
    table does not know;
  * the entries marked `*` (European Turkey, Sicily, African Italy, Shetland, Bear Island, the Vienna
    centre) are not entities: their prefixes go to the entity of their ADIF number;
  * every prefix of at most four characters is listed; whole callsigns (`=CALL`) and longer prefixes are
    not, as the table is searched by the first one to four characters of a callsign;
  * prefixes whose zones or position differ from the entity's (the `(cq)` and `[itu]` overrides, and the
    `*` entries) get a block of their own after the entity's main block, with the same main prefix and name,
    so that a spotter's WAZ zone and the distance come out right;
  * the entity's key is always listed in its main block; a prefix equal to another entity's key is left to
    that entity;
  * names become one word; longitudes are turned to east positive; the UTC offset already has the table's
    sense (local time = UTC - offset).

Usage: make-country-dat.py [--deb FILE | --cty-dir DIR] [--output FILE] [--license FILE] [--check]
"""

import argparse
import csv
import io
import os
import re
import subprocess
import sys
import tempfile
from decimal import Decimal

# ADIF entity numbers and the keys under which the DXCC database files them; a key that begins with `*`
# names a deleted entity.
ENTITY_KEYS = {
    1: "VE", 2: "*J2/A", 3: "YA", 4: "3B6", 5: "OH0", 6: "KL7", 7: "ZA", 8: "*VQ9A", 9: "KH8", 10: "FT5Z",
    11: "VU4", 12: "VP2E", 13: "CE9", 14: "EK", 15: "UA9", 16: "ZL9", 17: "YV0", 18: "4K", 19: "*HK0B",
    20: "KH1", 21: "EA6", 22: "T8", 23: "*1B", 24: "3Y5", 25: "*ZC5", 26: "*VQ6", 27: "EU", 28: "*KZ5",
    29: "EA8", 30: "*PK6", 31: "T31", 32: "EA9", 33: "VQ9", 34: "ZL7", 35: "VK9X", 36: "FO/C", 37: "TI9",
    38: "VK9C", 39: "*FH/C", 40: "SV9", 41: "FT5W", 42: "*CR8D", 43: "KP5", 44: "*VQ9D", 45: "SV5",
    46: "9M6", 47: "CE0A", 48: "T32", 49: "3C", 50: "XE", 51: "E3", 52: "ES", 53: "ET", 54: "UA",
    55: "*VQ9F", 56: "PY0F", 57: "*FQ8", 58: "*FI8", 59: "*FF", 60: "C6", 61: "R1F", 62: "8P", 63: "FY",
    64: "VP9", 65: "VP2V", 66: "V3", 67: "*FN8", 68: "*8Z5", 69: "ZF", 70: "CO", 71: "HC8", 72: "HI",
    74: "YS", 75: "4L", 76: "TG", 77: "J3", 78: "HH", 79: "FG", 80: "HR", 81: "*DLEX", 82: "6Y", 84: "FM",
    85: "PJ2", 86: "YN", 88: "HP", 89: "VP5", 90: "9Y", 91: "P4", 93: "*1G", 94: "V2", 95: "J7",
    96: "VP2M", 97: "J6", 98: "J8", 99: "FR/G", 100: "LU", 101: "*CR8G", 102: "*ZD4", 103: "KH2",
    104: "CP", 105: "KG4", 106: "GU", 107: "3X", 108: "PY", 109: "J5", 110: "KH6", 111: "VK0H", 112: "CE",
    113: "*EA9I", 114: "GD", 115: "*I5/S", 116: "HK", 117: "4U1I", 118: "JX", 119: "*PK1", 120: "HC",
    122: "GJ", 123: "KH3", 124: "FR/J", 125: "CE0Z", 126: "UA2", 127: "*VS9K", 128: "*UN1", 129: "8R",
    130: "UN", 131: "FT5X", 132: "ZP", 133: "ZL8", 134: "KH5K", 135: "EX", 136: "OA", 137: "HL",
    138: "KH7K", 139: "*VS9H", 140: "PZ", 141: "VP8", 142: "VU7", 143: "XW", 144: "CX", 145: "YL",
    146: "LY", 147: "VK9L", 148: "YV", 149: "CU", 150: "VK", 151: "R1M", 152: "XX", 153: "VK0M",
    154: "*4W/Y", 155: "*VS2", 157: "C2", 158: "YJ", 159: "8Q", 160: "A3", 161: "HK0M", 162: "FK",
    163: "P2", 164: "*C9/M", 165: "3B8", 166: "KH0", 167: "OJ0", 168: "V7", 169: "FH", 170: "ZL",
    171: "VK9M", 172: "VP6", 173: "V6", 174: "KH4", 175: "FO", 176: "3D2", 177: "JD1M", 178: "*1M",
    179: "ER", 180: "SV/A", 181: "C9", 182: "KP1", 183: "*PK5", 184: "*JZ0", 185: "H4", 186: "*VO",
    187: "5U", 188: "ZK2", 189: "VK9N", 190: "5W", 191: "E50", 192: "JD1O", 193: "*KR6", 194: "*7J1",
    195: "3C0", 196: "*ZC6", 197: "KH5", 198: "*P2/P", 199: "3Y0", 200: "*CR1O", 201: "ZS8", 202: "KP4",
    203: "C3", 204: "XF4", 205: "ZD8", 206: "OE", 207: "3B9", 208: "*9U/R", 209: "ON", 210: "*9S4",
    211: "CY0", 212: "LZ", 213: "FS", 214: "TK", 215: "5B", 216: "HK0S", 217: "CE0X", 218: "*OKEX",
    219: "S9", 220: "*VS4", 221: "OZ", 222: "OY", 223: "G", 224: "OH", 225: "IS", 226: "*8Z4", 227: "F",
    228: "*HK0R", 229: "*Y2", 230: "DL", 231: "*AC3", 232: "T5", 233: "ZB", 234: "E5", 235: "VP8G",
    236: "SV", 237: "OX", 238: "VP8O", 239: "HA", 240: "VP8W", 241: "VP8S", 242: "TF", 243: "*VS9A",
    244: "*ST0", 245: "EI", 246: "1A", 247: "1S", 248: "I", 249: "V4", 250: "ZD7", 251: "HB0", 252: "CY9",
    253: "PY0P", 254: "LX", 255: "PJ7", 256: "CT3", 257: "9H", 258: "*PK4", 259: "JW", 260: "3A",
    261: "*KS4", 262: "EY", 263: "PA", 264: "*CN/T", 265: "GI", 266: "LA", 267: "*P2/G", 268: "*AC4",
    269: "SP", 270: "ZK3", 271: "*I1/T", 272: "CT", 273: "PY0T", 274: "ZD9", 275: "YO", 276: "FR/T",
    277: "FP", 278: "T7", 279: "GM", 280: "EZ", 281: "EA", 282: "T2", 283: "ZC", 284: "SM", 285: "KP2",
    286: "5X", 287: "HB", 288: "UT", 289: "4U1U", 291: "K", 292: "UK", 293: "XV", 294: "GW", 295: "HV",
    296: "YU", 297: "KH9", 298: "FW", 299: "9M2", 301: "T30", 302: "S0", 303: "VK9W", 304: "A9",
    305: "S2", 306: "A5", 307: "*VQ1", 308: "TI", 309: "XZ", 312: "XU", 315: "4S", 318: "BY", 321: "VR2",
    324: "VU", 327: "YB", 330: "EP", 333: "YI", 336: "4X", 339: "JA", 342: "JY", 344: "P5", 345: "V8",
    348: "9K", 354: "OD", 363: "JT", 369: "9N", 370: "A4", 372: "AP", 375: "DU", 376: "A7", 378: "HZ",
    379: "S7", 381: "9V", 382: "J2", 384: "YK", 386: "BV", 387: "HS", 390: "TA", 391: "A6", 400: "7X",
    401: "D2", 402: "A2", 404: "9U", 406: "TJ", 408: "TL", 409: "D4", 410: "TT", 411: "D6", 412: "TN",
    414: "9Q", 416: "TY", 420: "TR", 422: "C5", 424: "9G", 428: "TU", 430: "5Z", 432: "7P", 433: "P5",
    434: "EL", 436: "5A", 438: "5R", 440: "7Q", 442: "TZ", 444: "5T", 446: "CN", 450: "5N", 452: "Z2",
    453: "FR", 454: "9X", 456: "6W", 458: "9L", 460: "3D2R", 462: "ZS", 464: "V5", 466: "ST", 468: "3DA",
    470: "5H", 474: "3V", 478: "SU", 480: "XT", 482: "9J", 483: "5V", 488: "*ZS9", 489: "3D2C", 490: "T33",
    492: "7O", 493: "*ZS0", 497: "9A", 499: "S5", 501: "T9", 502: "Z3", 503: "OK", 504: "OM", 505: "BV9P",
    506: "BS7", 507: "H40", 508: "FO/A", 509: "FO/M", 510: "E4", 511: "4W", 512: "TX0", 513: "VP6D",
    514: "YU6", 515: "KH8S",
}

# Names the country file gives an entity only to tell it from a `*` entry that is part of it.
ENTITY_NAMES = {390: "Turkey"}

MAX_LINE = 80
MAX_PREFIX = 4
MAX_NAME = 40
OVERRIDE = re.compile(r"[(\[<{~]")


def fetch_package(workdir):
    """Downloads hamradio-files into workdir and returns the path of the .deb."""
    # apt-get warns when its sandbox user cannot write into a private temporary folder; that is harmless,
    # so its messages are shown only when the download fails.
    result = subprocess.run(["apt-get", "download", "hamradio-files"], cwd=workdir, capture_output=True,
                            text=True)
    if result.returncode != 0:
        sys.exit("make-country-dat: apt-get download hamradio-files failed:\n" + result.stderr)
    debs = sorted(f for f in os.listdir(workdir) if f.startswith("hamradio-files_") and f.endswith(".deb"))
    if not debs:
        sys.exit("make-country-dat: apt-get download left no hamradio-files package")
    return os.path.join(workdir, debs[-1])


def unpack(deb, workdir):
    """Unpacks the package; returns the folder with the country files and the package version."""
    target = os.path.join(workdir, "root")
    subprocess.run(["dpkg-deb", "-x", deb, target], check=True)
    version = subprocess.run(["dpkg-deb", "-f", deb, "Version"], check=True, capture_output=True,
                             text=True).stdout.strip()
    return os.path.join(target, "usr", "share", "hamradio-files"), version


def one_word(name):
    """The data line has no room for spaces: "St. Kitts & Nevis" becomes "St.Kitts&Nevis"."""
    name = name.strip().replace(" & ", "&").replace(". ", ".")
    return re.sub(r"\s+", "-", name)[:MAX_NAME]


def east_positive(west_positive):
    """The country file counts longitude positive west; the table counts it positive east."""
    value = -Decimal(west_positive)
    text = format(value, "f")
    return text[1:] if text.startswith("-") and value == 0 else text


def split_prefix(entry):
    """Splits "AA0(4)[7]" into ("AA0", cq, itu); absent overrides are None."""
    match = OVERRIDE.search(entry)
    base = entry[: match.start()] if match else entry
    cq = re.search(r"\((\d+)\)", entry)
    itu = re.search(r"\[(\d+)\]", entry)
    if re.search(r"[<{~]", entry):
        sys.exit(f"make-country-dat: override of a kind this tool does not know: {entry}")
    return base, int(cq.group(1)) if cq else None, int(itu.group(1)) if itu else None


def read_dat_headers(text):
    """Entity header lines of cty.dat: primary prefix -> (name, cq, itu, lat, lon, utc)."""
    headers = {}
    for line in text.splitlines():
        if line.startswith(" ") or not line.strip():
            continue
        fields = [f.strip() for f in line.split(":")]
        if len(fields) < 8:
            sys.exit(f"make-country-dat: unexpected cty.dat line: {line}")
        headers[fields[7]] = (fields[0], int(fields[1]), int(fields[2]), Decimal(fields[4]),
                              Decimal(fields[5]), Decimal(fields[6]))
    return headers


def load_entities(cty_dir):
    with open(os.path.join(cty_dir, "cty.csv"), encoding="ascii", newline="") as f:
        rows = list(csv.reader(f))
    with open(os.path.join(cty_dir, "cty.dat"), encoding="ascii") as f:
        headers = read_dat_headers(f.read())

    entities = {}  # ADIF number -> entity
    subsidiaries = []  # the `*` rows, added once every entity is known
    for row in rows:
        if len(row) != 10:
            sys.exit(f"make-country-dat: cty.csv row with {len(row)} fields: {row[:3]}")
        primary, name, number, _cont, cq, itu, lat, lon, utc, prefixes = row
        header = headers.get(primary)
        if header is None or header[1:] != (int(cq), int(itu), Decimal(lat), Decimal(lon), Decimal(utc)):
            sys.exit(f"make-country-dat: cty.csv and cty.dat disagree about {primary}")
        place = {"cq": int(cq), "itu": int(itu), "lat": lat, "lon": lon, "utc": utc}
        entries = prefixes.strip().rstrip(";").split()
        if primary.startswith("*"):
            subsidiaries.append((int(number), place, entries))
            continue
        key = ENTITY_KEYS.get(int(number), primary)
        if key.startswith("*"):
            sys.exit(f"make-country-dat: {primary} is a deleted entity in the key table")
        entities[int(number)] = {"key": key, "name": one_word(ENTITY_NAMES.get(int(number), name)), "place": place, "groups": {},
                                 "order": []}
        add_prefixes(entities[int(number)], place, entries)
    for number, place, entries in subsidiaries:
        if number not in entities:
            sys.exit(f"make-country-dat: no entity {number} for a `*` entry")
        add_prefixes(entities[number], place, entries)
    return list(entities.values())


def add_prefixes(entity, place, entries):
    """Files each prefix of at most four characters under the zones and position it counts for."""
    for entry in entries:
        if entry.startswith("="):
            continue  # a whole callsign
        base, cq, itu = split_prefix(entry)
        if not base or len(base) > MAX_PREFIX:
            continue
        group = (cq if cq is not None else place["cq"], itu if itu is not None else place["itu"],
                 place["lat"], place["lon"], place["utc"])
        if group not in entity["groups"]:
            entity["groups"][group] = []
            entity["order"].append(group)
        entity["groups"][group].append(base)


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
    cq, itu, lat, lon, utc = group
    line = (f"{entity['key']:<4} {entity['name']:<{MAX_NAME}} {itu:>2} {cq:>2} {utc:>6} {lat:>7} "
            f"{east_positive(lon):>8}")
    if len(line) > MAX_LINE:
        sys.exit(f"make-country-dat: data line longer than {MAX_LINE} characters: {line}")
    return line


def build(entities):
    keys = {e["key"] for e in entities}
    if len(keys) != len(entities):
        sys.exit("make-country-dat: two entities share a key")
    lines, listed = [], {}
    for entity in sorted(entities, key=lambda e: e["key"].encode("ascii")):
        main = (entity["place"]["cq"], entity["place"]["itu"], entity["place"]["lat"],
                entity["place"]["lon"], entity["place"]["utc"])
        groups = [main] + [g for g in entity["order"] if g != main]
        for number, group in enumerate(groups):
            prefixes = [entity["key"]] if number == 0 else []
            for prefix in entity["groups"].get(group, []):
                # Another entity's key belongs to that entity (CE9 is Antarctica, not the South Shetlands).
                if prefix in prefixes or (prefix in keys and prefix != entity["key"]) or \
                        (prefix == entity["key"] and number > 0):
                    continue
                prefixes.append(prefix)
            if not prefixes:
                continue
            for prefix in prefixes:
                if prefix in listed:
                    sys.exit(f"make-country-dat: {prefix} listed for {listed[prefix]} and {entity['key']}")
                listed[prefix] = entity["key"]
            lines.extend(index_lines(prefixes))
            lines.append(data_line(entity, group))
    return "".join(line + "\r\n" for line in lines).encode("ascii")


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
    parser.add_argument("--output", default=os.path.join(data, "COUNTRY.DAT"))
    parser.add_argument("--license", default=os.path.join(data, "COUNTRY.LICENSE"))
    parser.add_argument("--check", action="store_true",
                        help="compare with the files in place instead of writing them")
    args = parser.parse_args()

    with tempfile.TemporaryDirectory(prefix="make-country-dat-") as workdir:
        if args.cty_dir:
            cty_dir, version = args.cty_dir, args.version or "unknown"
        else:
            deb = os.path.abspath(args.deb) if args.deb else fetch_package(workdir)
            cty_dir, version = unpack(deb, workdir)
        table = build(load_entities(cty_dir))
    notice = LICENSE_TEXT.format(version=version).replace("\n", "\r\n").encode("ascii")
    ok = write_or_check(args.output, table, args.check)
    ok = write_or_check(args.license, notice, args.check) and ok
    return 0 if ok else 1


if __name__ == "__main__":
    sys.exit(main())
