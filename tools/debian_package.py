"""Fetching and unpacking a Debian package for the data tools.

The tools build VELUNA's data files from public data that Debian packages: the package is downloaded with
`apt-get download` into a working folder and unpacked there with `dpkg-deb -x`.
"""

import os
import subprocess
import sys


def fetch(package, workdir, tool):
    """Downloads package into workdir and returns the path of the .deb; ends the run with a message naming
    tool when that fails."""
    # apt-get warns when its sandbox user cannot write into a private temporary folder; that is harmless,
    # so its messages are shown only when the download fails.
    result = subprocess.run(["apt-get", "download", package], cwd=workdir, capture_output=True, text=True)
    if result.returncode != 0:
        sys.exit(f"{tool}: apt-get download {package} failed:\n" + result.stderr)
    debs = sorted(f for f in os.listdir(workdir) if f.startswith(package + "_") and f.endswith(".deb"))
    if not debs:
        sys.exit(f"{tool}: apt-get download left no {package} package")
    return os.path.join(workdir, debs[-1])


def unpack(deb, workdir):
    """Unpacks deb into workdir; returns the folder that stands for the package's root."""
    target = os.path.join(workdir, "root")
    subprocess.run(["dpkg-deb", "-x", deb, target], check=True)
    return target


def version(deb):
    """The package version written in deb."""
    return subprocess.run(["dpkg-deb", "-f", deb, "Version"], check=True, capture_output=True,
                          text=True).stdout.strip()
