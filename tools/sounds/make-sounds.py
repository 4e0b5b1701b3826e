#!/usr/bin/env python3
"""Makes the sound set under data/sounds/.

- ENUM and ENUF: an English male and female voice, one file per character and word, spoken by espeak-ng
  (Debian package espeak-ng) and trimmed, resampled to 8 kHz mono 16-bit and normalised by sox (package sox).
- common: the five words that introduce an announcement, in the ENUM voice.
- CW: the characters in Morse code, rendered by the program's own keyer (the veluna_cw_sounds target).

Run from the repository root after building:
    tools/sounds/make-sounds.py --cw-tool build/src/alerts/veluna_cw_sounds [--check]
With --check the files are made in a temporary folder and compared with the ones in place; the exit status
is 1 when any differs. The same packages give the same files: sox runs without dither and in its repeatable
mode, and espeak-ng has no randomness.
"""

import argparse
import filecmp
import os
import shutil
import string
import subprocess
import sys
import tempfile

VOICES = {"ENUM": "en-us", "ENUF": "en-us+f3"}
COMMON_VOICE = "ENUM"
RATE = "8000"

# What each file says. Characters say their own name.
CHARACTERS = {c: c for c in string.digits + string.ascii_lowercase}
CHARACTERS.update({"point": "point", "stroke": "stroke"})
WORDS = {
    "cw": "C W",
    "dxcc": "D X C C",
    "ghz": "gigahertz",
    "iota": "eye oh tah",
    "logbook": "logbook",
    "longwave": "long wave",
    "rtty": "ritty",
    "sat": "satellite",
    "seeked": "wanted",
    "ssb": "S S B",
}
COMMON = {
    "new": "new one",
    "noneed": "no need",
    "noqsl": "no Q S L",
    "noqso": "no Q S O",
    "talk": "talk",
}


def speak(voice, text, target, work):
    raw = os.path.join(work, "espeak.wav")
    subprocess.run(["espeak-ng", "-v", voice, "-w", raw, text], check=True)
    # Trim the silence at both ends, 8 kHz mono 16-bit without dither, peak at -1 dB, and a short tail so
    # that characters spelled back to back stay apart.
    subprocess.run(
        ["sox", "-D", "-R", raw, "-b", "16", "-c", "1", target,
         "silence", "1", "0.005", "0.5%", "reverse", "silence", "1", "0.005", "0.5%", "reverse",
         "rate", "-h", RATE, "norm", "-1", "pad", "0", "0.06"],
        check=True)


def make(out, cw_tool):
    with tempfile.TemporaryDirectory() as work:
        for folder, voice in VOICES.items():
            target = os.path.join(out, folder)
            os.makedirs(target, exist_ok=True)
            for name, text in list(CHARACTERS.items()) + list(WORDS.items()):
                speak(voice, text, os.path.join(target, name + ".wav"), work)
        common = os.path.join(out, "common")
        os.makedirs(common, exist_ok=True)
        for name, text in COMMON.items():
            speak(VOICES[COMMON_VOICE], text, os.path.join(common, name + ".wav"), work)
    subprocess.run([cw_tool, os.path.join(out, "CW")], check=True)


def compare(made, shipped):
    different = []
    for root, _, files in os.walk(made):
        for f in sorted(files):
            new = os.path.join(root, f)
            rel = os.path.relpath(new, made)
            old = os.path.join(shipped, rel)
            if not os.path.exists(old) or not filecmp.cmp(new, old, shallow=False):
                different.append(rel)
    for root, _, files in os.walk(shipped):
        for f in files:
            rel = os.path.relpath(os.path.join(root, f), shipped)
            if not os.path.exists(os.path.join(made, rel)):
                different.append(rel + " (not made)")
    return different


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("--cw-tool", required=True, help="the built veluna_cw_sounds program")
    parser.add_argument("--out", default="data/sounds", help="the sounds folder (default data/sounds)")
    parser.add_argument("--check", action="store_true", help="compare with the files in place")
    args = parser.parse_args()
    for tool in ("espeak-ng", "sox"):
        if shutil.which(tool) is None:
            sys.exit("make-sounds: %s is missing (scripts/install-deps installs it)" % tool)
    if not args.check:
        make(args.out, os.path.abspath(args.cw_tool))
        return 0
    with tempfile.TemporaryDirectory() as made:
        make(made, os.path.abspath(args.cw_tool))
        different = compare(made, args.out)
    for rel in different:
        print("make-sounds: differs: " + rel)
    return 1 if different else 0


if __name__ == "__main__":
    sys.exit(main())
