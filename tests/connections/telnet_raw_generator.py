#!/usr/bin/env python3
"""The TELNET.RAW generator on a small node table gives the expected records, the same bytes every time;
and the shipped TELNET.RAW is what the public node list gives (skipped when that list is not at hand).

Usage: telnet_raw_generator.py TOOL TABLE SHIPPED PUBLIC_LIST"""

import os
import subprocess
import sys
import tempfile

tool, table, shipped, public_list = sys.argv[1:5]

EXPECTED = [
    # name, host, port, server type
    ("NC7J Skimm", "dxc.nc7j.com", "", "A"),
    ("NC7J Direc", "dxc.nc7j.com", "7300", "U"),
    ("NC7J Di #2", "dxc.nc7j.com", "7200", "U"),
    ("W1NR", "dx.w1nr.net", "", "S"),
    ("W1NR #2", "usdx.w1nr.net", "7300", "S"),
    ("K5RLM", "usrdude.webhop.net", "7300", "S"),
    ("VE7CC", "dxc.ve7cc.net", "", "U"),
    ("OH2CLX", "clx.example.org", "41112", "C"),
    ("N0NET", "dxnet.example.org", "23", "N"),
    ("PI4CC", "dxc.pi4cc.nl", "8000", " "),
    ("IQ4AX-6", "195.43.189.178", "8000", "S"),
    ("ON0LLV-5", "on0llv.ddns.net", "7300", "S"),
]


def records(data):
    assert len(data) % 53 == 0, "whole 53-byte records"
    out = []
    for at in range(0, len(data), 53):
        r = data[at:at + 53]
        text = lambda offset, capacity: r[offset + 1:offset + 1 + r[offset]].decode("ascii")
        assert r[0] <= 10 and r[11] <= 30 and r[42] <= 5, "lengths within their fields"
        assert r[1 + r[0]:11] == bytes(10 - r[0]) and r[12 + r[11]:42] == bytes(30 - r[11]), "0 behind texts"
        assert r[49:53] == b"    ", "reserved bytes blank"
        out.append((text(0, 10), text(11, 30), text(42, 5), chr(r[48])))
    return out


with tempfile.TemporaryDirectory() as work:
    outputs = []
    for run in (1, 2):
        out = os.path.join(work, f"TELNET.{run}")
        done = subprocess.run([sys.executable, tool, "--input", table, "--output", out], capture_output=True,
                              text=True, check=True)
        outputs.append(open(out, "rb").read())
    assert outputs[0] == outputs[1], "the same bytes every time"
    got = records(outputs[0])
    assert got == EXPECTED, "\n".join(map(repr, got))
    for left_out in ("same address", "BADPORT", "NOHOST", "LONGHOST"):
        assert left_out in done.stderr, left_out + " is reported"

records(open(shipped, "rb").read())
if not os.path.exists(public_list):
    print("the public node list is not at hand; the shipped file was not compared")
    sys.exit(77)
subprocess.run([sys.executable, tool, "--input", public_list, "--output", shipped, "--check"], check=True)
print("ok")
