#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Builds and runs example programs and checks what they print.

Usage: run_examples.py --fc COMPILER [--flags "FLAGS"] [--pkg-config PREFIX NAME]
                       [--guide] DIR...

Every DIR/*.f90 is compiled with COMPILER, FLAGS and, with --pkg-config, the
--cflags --libs of NAME from PREFIX's pkg-config folder, then run in an empty
working directory of its own with standard input from /dev/null.  It must
end with status 0 and print exactly the lines of its "! Output:" block, where
"..." in a line stands for any text.  The reference's examples also name their
routines on their first line; the guide's programs (--guide) need not."""

import argparse
import os
import re
import shlex
import subprocess
import sys
import tempfile
import time
from pathlib import Path

sys.path.insert(0, str(Path(__file__).resolve().parents[2] / "catalogue"))
from generate import parse_example  # noqa: E402  (one reader of the example format)


def matches(expected, actual):
    pattern = ".*".join(re.escape(part) for part in expected.split("..."))
    return re.fullmatch(pattern, actual) is not None


def check_output(expected, actual):
    """None, or the first difference of the printed lines."""
    for i in range(max(len(expected), len(actual))):
        want = expected[i] if i < len(expected) else None
        got = actual[i] if i < len(actual) else None
        if want is None or got is None or not matches(want, got):
            return f"line {i + 1}: expected {want!r}, printed {got!r}"
    return None


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--fc", required=True)
    ap.add_argument("--flags", default="")
    ap.add_argument("--pkg-config", nargs=2, metavar=("PREFIX", "NAME"))
    ap.add_argument("--guide", action="store_true")
    ap.add_argument("dirs", nargs="+")
    args = ap.parse_args()
    flags = shlex.split(args.flags)
    run_env = None
    if args.pkg_config:
        # The prefix's pkg-config folder wherever its libdir is (lib/, or
        # lib/<multiarch>/ in a distribution's build); and its libdir for the
        # programs, which a build without rpaths links without one.
        prefix, name = Path(args.pkg_config[0]), args.pkg_config[1]
        pcs = sorted(prefix.glob(f"**/pkgconfig/{name}.pc"))
        if not pcs:
            raise SystemExit(f"no {name}.pc below {prefix}")
        env = dict(os.environ, PKG_CONFIG_PATH=str(pcs[0].parent))
        pc = lambda *what: subprocess.run(["pkg-config", *what, name], env=env, check=True,
                                          capture_output=True, text=True).stdout
        flags += shlex.split(pc("--cflags", "--libs"))
        run_env = dict(os.environ, LD_LIBRARY_PATH=pc("--variable=libdir").strip())
    sources = [f for d in args.dirs for f in sorted(Path(d).glob("*.f90"))]
    failures = []
    started = time.monotonic()
    with tempfile.TemporaryDirectory() as tmp:
        for n, src in enumerate(sources):
            ex = parse_example(src, src.parent.name, named=not args.guide)
            name = f"{src.parent.name}/{src.name}"
            if ex["problems"]:
                failures.append(f"{name}: {'; '.join(ex['problems'])}")
                continue
            build = Path(tmp) / f"b{n}"
            build.mkdir()
            exe = build / src.stem
            cc = subprocess.run([args.fc, str(src.resolve()), "-o", str(exe)] + flags, cwd=build,
                                capture_output=True, text=True)
            if cc.returncode != 0:
                failures.append(f"{name}: does not build:\n{cc.stdout}{cc.stderr}")
                continue
            run = build / "run"
            run.mkdir()
            try:
                with open(os.devnull) as null:
                    out = subprocess.run([str(exe)], cwd=run, stdin=null, capture_output=True,
                                         text=True, timeout=30, env=run_env)
            except subprocess.TimeoutExpired:
                failures.append(f"{name}: still running after 30 s")
                continue
            printed = [line.rstrip() for line in out.stdout.rstrip("\n").split("\n")] if out.stdout else []
            diff = check_output(ex["output"], printed)
            if out.returncode != 0 or diff:
                failures.append(f"{name}: " + (diff or f"ended with status {out.returncode}")
                                + f" (status {out.returncode})\n--- printed:\n{out.stdout}--- standard error:\n"
                                + out.stderr)
    for f in failures:
        print(f"FAIL {f}")
    print(f"{len(sources) - len(failures)} of {len(sources)} programs built with {args.fc} printed "
          f"their output ({time.monotonic() - started:.1f} s)")
    return 1 if failures or not sources else 0


if __name__ == "__main__":
    sys.exit(main())
