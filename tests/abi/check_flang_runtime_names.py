#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The catalogue's lists of the external names that each Flang release's own
run-time defines are exact for the releases at hand.  The Flang flavour
gives every routine of such a name a second name for its modules, and the
link flags of kavmor-flang wrap the plain name, so that the library's
routine is called even where Flang's object is linked into the program.

Usage: check_flang_runtime_names.py CATALOGUE FLANG...
       check_flang_runtime_names.py --print CATALOGUE FLANG...  (the lists found, as JSON)"""
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

# A Fortran external name as Flang spells it: lower case, one trailing underscore.
EXTERNAL = re.compile(r"^[a-z][a-z0-9_]*_$")


def release(flang):
    text = subprocess.run([flang, "--version"], capture_output=True, text=True).stdout
    m = re.search(r"version (\d+)\.", text)
    if not m:
        sys.exit(f"{flang}: cannot read its release:\n{text}")
    return f"flang-{m.group(1)}"


def runtime_archives(flang):
    """The run-time archives the driver links into every program."""
    with tempfile.TemporaryDirectory() as tmp:
        src = Path(tmp) / "p.f90"
        src.write_text("end\n")
        run = subprocess.run([flang, "-###", str(src), "-o", str(Path(tmp) / "p")],
                             capture_output=True, text=True)
    link = run.stderr.strip().splitlines()[-1]
    words = [w.strip('"') for w in link.split()]
    dirs = [w[2:] for w in words if w.startswith("-L")]
    archives = []
    for w in words:
        if w.startswith("-l") and re.search(r"Fortran|flang", w):
            hits = [Path(d) / f"lib{w[2:]}.a" for d in dirs if (Path(d) / f"lib{w[2:]}.a").is_file()]
            if not hits:
                sys.exit(f"{flang}: no archive for {w} in {dirs}")
            archives.append(hits[0])
    if not archives:
        sys.exit(f"{flang}: no run-time library in its link line:\n{link}")
    return archives


def defined_names(archives):
    out = subprocess.run(["nm", "--defined-only", *map(str, archives)], capture_output=True,
                         text=True, check=True).stdout
    return sorted({f[2] for f in (line.split() for line in out.splitlines())
                   if len(f) == 3 and f[1] in "TWDBRV" and EXTERNAL.match(f[2])})


args = sys.argv[1:]
show = args[:1] == ["--print"]
if show:
    args = args[1:]
catalogue = json.loads(Path(args[0]).read_text())
listed_all = catalogue.get("flang_runtime_names", {})
found, failed = {}, False
for flang in args[1:]:
    key = release(flang)
    found[key] = defined_names(runtime_archives(flang))
    if show:
        continue
    listed = sorted(listed_all.get(key, []))
    if found[key] != listed:
        print(f"{key}: defined by its run-time, not listed:", sorted(set(found[key]) - set(listed)))
        print(f"{key}: listed, not defined by its run-time:", sorted(set(listed) - set(found[key])))
        failed = True
    else:
        print(f"{key}: its run-time defines the {len(listed)} external names listed")
if show:
    print(json.dumps(found, indent=1))
sys.exit(1 if failed else 0)
