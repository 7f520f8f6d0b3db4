#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The catalogue's lists of the library's names that a compiler also knows
as intrinsics are exact for each compiler release at hand: the README and
the reference tell users to declare exactly those names EXTERNAL (or to use
the modules).  One list per release ("gfortran-12", "flang-19" ...), since
each Flang release adds intrinsics.

Usage: check_intrinsic_names.py CATALOGUE COMPILER...
       check_intrinsic_names.py --print CATALOGUE COMPILER...  (the lists found, as JSON)"""
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "catalogue"))
import generate  # noqa: E402

# How each compiler names a release, and how it refuses an INTRINSIC
# statement for a name that is none of its intrinsics.
COMPILERS = [
    ("gfortran", r"GNU Fortran .*? (\d+)\.\d+", r"[‘'](\w+)[’'] declared INTRINSIC at"),
    ("flang", r"flang.* version (\d+)\.", r"'(\w+)' is not a known intrinsic procedure"),
]


def release(compiler):
    text = subprocess.run([compiler, "--version"], capture_output=True, text=True).stdout
    for family, version, refusal in COMPILERS:
        m = re.search(version, text)
        if m:
            return f"{family}-{m.group(1)}", refusal
    sys.exit(f"{compiler}: not a compiler this check knows:\n{text}")


def intrinsics(compiler, names, refusal):
    # One program unit per name: both compilers report every INTRINSIC
    # statement that names no intrinsic, and go on.
    source = "".join(f"subroutine probe{i}\n  intrinsic {n}\nend subroutine\n" for i, n in enumerate(names))
    with tempfile.TemporaryDirectory() as tmp:
        src = Path(tmp) / "probe.f90"
        src.write_text(source)
        run = subprocess.run([compiler, "-fsyntax-only", str(src)], cwd=tmp, capture_output=True, text=True)
    unknown = {n.lower() for n in re.findall(refusal, run.stderr)}
    if not unknown:
        sys.exit(f"the probe with {compiler} did not run as expected:\n{run.stderr}")
    return sorted(set(names) - unknown)


args = sys.argv[1:]
show = args[:1] == ["--print"]
if show:
    args = args[1:]
catalogue, compilers = args[0], args[1:]
gen = generate.Generator(json.loads(Path(catalogue).read_text()))
names = sorted({r["name"].lower() for r in gen.routines if r.get("convention") != "c"})
found, failed = {}, False
for compiler in compilers:
    key, refusal = release(compiler)
    found[key] = intrinsics(compiler, names, refusal)
    listed = sorted(gen.intrinsic_names.get(key, []))
    if show:
        continue
    if found[key] != listed:
        print(f"{key}: intrinsics that the catalogue does not list:", sorted(set(found[key]) - set(listed)))
        print(f"{key}: listed in the catalogue but no intrinsics:", sorted(set(listed) - set(found[key])))
        failed = True
    else:
        print(f"{key}: {len(listed)} of the library's {len(names)} Fortran names are intrinsics, as listed")
if show:
    print(json.dumps(found, indent=1))
sys.exit(1 if failed else 0)
