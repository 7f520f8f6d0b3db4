#!/usr/bin/env python3
"""The catalogue's list of names that GNU Fortran also has as intrinsics is
exact for the compiler at hand: the README and the reference tell users to
declare exactly those names EXTERNAL (or to use the modules).

Usage: check_intrinsic_names.py CATALOGUE GFORTRAN"""
import json
import re
import subprocess
import sys
import tempfile
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "catalogue"))
import generate  # noqa: E402

catalogue, compiler = sys.argv[1], sys.argv[2]
gen = generate.Generator(json.loads(Path(catalogue).read_text()))
names = sorted({r["name"].lower() for r in gen.routines if r.get("convention") != "c"})
# One program unit per name: gfortran reports every INTRINSIC statement that
# names no intrinsic, and goes on.
source = "".join(f"subroutine probe{i}\n  intrinsic {n}\nend subroutine\n" for i, n in enumerate(names))
with tempfile.TemporaryDirectory() as tmp:
    src = Path(tmp) / "probe.f90"
    src.write_text(source)
    run = subprocess.run([compiler, "-fsyntax-only", str(src)], cwd=tmp, capture_output=True, text=True)
unknown = set(re.findall(r"[‘'](\w+)[’'] declared INTRINSIC at", run.stderr))
if not unknown:
    sys.exit(f"the probe did not run as expected:\n{run.stderr}")
found = sorted(set(names) - unknown)
listed = sorted(gen.intrinsic_names.get("gfortran", []))
if found != listed:
    print("intrinsics of this gfortran that the catalogue does not list:", sorted(set(found) - set(listed)))
    print("listed in the catalogue but not intrinsics here:", sorted(set(listed) - set(found)))
    sys.exit(1)
print(f"{len(found)} of the library's {len(names)} Fortran names are gfortran intrinsics, as listed")
