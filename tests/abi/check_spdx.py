#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every source, script and build file of the tree names its licence in one of
its first lines ("SPDX-License-Identifier: MIT").  Data (JSON, lists, fuzz
corpora), prose and generated pictures are not looked at.

Usage: check_spdx.py SOURCE_DIR   (a git checkout: the files git tracks;
otherwise, as in a release tarball, every file below SOURCE_DIR)."""
import os
import subprocess
import sys
from pathlib import Path

TAG = "SPDX-License-Identifier: MIT"
ENDINGS = {".cpp", ".h", ".c", ".f90", ".F90", ".py", ".sh", ".cmake", ".in", ".map", ".toml"}
SKIP_DIRS = ("build", ".git")


def candidates(root):
    try:
        out = subprocess.run(["git", "ls-files"], cwd=root, capture_output=True, text=True, check=True)
        names = out.stdout.split()
    except (OSError, subprocess.CalledProcessError):
        names = []
        for d, dirs, files in os.walk(root):
            dirs[:] = [x for x in dirs if not x.startswith(SKIP_DIRS)]
            names += [str(Path(d, f).relative_to(root)) for f in files]
    for name in names:
        path = Path(root, name)
        if path.is_symlink() or not path.is_file():
            continue
        if path.name == "CMakeLists.txt" or path.suffix in ENDINGS:
            yield name, path
        elif path.suffix == "" and (name.startswith(("scripts/", "packaging/")) or
                                    name in ("debian/rules", "debian/make-symbols", "debian/control")):
            yield name, path


def main():
    root = Path(sys.argv[1] if len(sys.argv) > 1 else ".")
    missing = [name for name, path in candidates(root)
               if TAG not in "\n".join(path.read_text(errors="replace").split("\n")[:3])]
    for name in missing:
        print(f"no '{TAG}' line at the top: {name}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
