#!/usr/bin/env python3
"""Writes a busy cluster feed for the end-to-end benchmark: mostly "DX de " spots of many entities and bands,
some duplicates, WWV bulletins, announcements and talk; and a sorted LoTW user list of 100,000 calls.
Deterministic: the same arguments give the same files."""
import random
import sys

def main():
    lines = int(sys.argv[1]) if len(sys.argv) > 1 else 200000
    stream_path = sys.argv[2] if len(sys.argv) > 2 else "stream.txt"
    lotw_path = sys.argv[3] if len(sys.argv) > 3 else "LOTW1.TXT"
    rnd = random.Random(20261212)
    prefixes = ["DL", "F", "G", "I", "EA", "JA", "VK", "ZL", "W1", "K2", "VE3", "PY", "LU", "ZS", "UA", "UA9",
                "OH", "SM", "LA", "OZ", "HB9", "OE", "OK", "SP", "YU", "9A", "S5", "HA", "YO", "LZ", "SV", "TA",
                "4X", "A6", "VU", "BY", "HL", "DU", "YB", "9M2", "HS", "XE", "CE", "CX", "HK", "YV", "CO", "KP4",
                "VP8", "3Y0", "FO", "KH6", "KL7", "VK9X", "ZD7", "5B4", "EA8", "CT3", "TF", "OX"]
    bands = [1830.5, 3505.0, 3795.0, 7005.0, 7150.0, 10105.0, 14025.0, 14195.0, 14080.0, 18075.0, 21025.0,
             21250.0, 24895.0, 28025.0, 28500.0, 50110.0, 144300.0]
    spotters = ["K1ABC", "W3LPL", "DL8XYZ", "G4ABC-2", "JA1BBB", "VE7CC", "OH2AQ", "F5XYZ-1"]
    comments = ["CQ DX up 2", "599 nice sig", "tnx qso", "FT8 -12dB", "QSX 14030", "IOTA EU-005", "", "rtty",
                "psk31", "OC-112 big pileup", "up 5", "cq contest"]
    out = []
    recent = []
    for i in range(lines):
        r = rnd.random()
        t = f"{(i // 600) % 24:02d}{(i // 10) % 60:02d}Z"
        if r < 0.82:
            if recent and rnd.random() < 0.05:
                out.append(rnd.choice(recent))
                continue
            call = rnd.choice(prefixes) + str(rnd.randint(0, 9)) + "".join(rnd.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ") for _ in range(rnd.randint(1, 3)))
            freq = f"{rnd.choice(bands) + rnd.randint(0, 40) / 10:.1f}"
            head = f"DX de {rnd.choice(spotters)}:"
            line = head.ljust(24 - len(freq)) + freq + "  " + call.ljust(13) + rnd.choice(comments).ljust(31) + t
            recent = (recent + [line])[-30:]
            out.append(line)
        elif r < 0.88:
            out.append(f"WWV de VE7CC <{(i // 600) % 24:02d}Z> :   SFI={rnd.randint(70, 200)}, A={rnd.randint(1, 40)}, K={rnd.randint(0, 7)}, No Storms -> No Storms")
        elif r < 0.94:
            out.append(f"To ALL de {rnd.choice(spotters).split('-')[0]} <{t}>: contest this weekend number {i}")
        elif r < 0.97:
            out.append(f"NOCALL de {rnd.choice(spotters).split('-')[0]}: are you QRV on 20m? {i}")
        else:
            out.append(f"dxspider > sh/dx {i}")
    with open(stream_path, "w", newline="") as f:
        f.write("\r\n".join(out) + "\r\n")
    calls = set()
    while len(calls) < 100000:
        calls.add(rnd.choice(prefixes) + str(rnd.randint(0, 9)) + "".join(rnd.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ") for _ in range(rnd.randint(1, 3))))
    with open(lotw_path, "w", newline="") as f:
        f.write("\r\n".join(sorted(calls)) + "\r\n")

if __name__ == "__main__":
    main()
