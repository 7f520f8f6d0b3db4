#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Every source, script and build file of the tree names its licence in one of
its first lines ("SPDX-License-Identifier: MIT").  Data (JSON, lists, fuzz
corpora), prose and generated pictures are not looked at.

Usage: check_spdx.py SOURCE_DIR   (a git checkout: the files git tracks.
Outside one, as in a release tarball, the check is skipped: exit status 77.)"""
import subprocess
import sys
from pathlib import Path

TAG = "SPDX-License-Identifier: MIT"
ENDINGS = {".cpp", ".h", ".c", ".f90", ".F90", ".py", ".sh", ".cmake", ".in", ".map", ".toml"}


def candidates(root):
    """The files git tracks; None outside a git checkout (a release tarball,
    where builds and installs lie beside the sources)."""
    git = lambda *what: subprocess.run(["git", *what], cwd=root, capture_output=True, text=True,
                                       check=True).stdout
    try:
        # Only the top of a work tree: a tarball unpacked inside another
        # checkout would otherwise list none of its files.
        if Path(git("rev-parse", "--show-toplevel").strip()).resolve() != root.resolve():
            return None
        return list(tracked(root, git("ls-files").split()))
    except (OSError, subprocess.CalledProcessError):
        return None


def tracked(root, names):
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
    files = candidates(root)
    if files is None:
        print("not a git checkout: skipped")
        return 77
    missing = [name for name, path in files
               if TAG not in "\n".join(path.read_text(errors="replace").split("\n")[:3])]
    for name in missing:
        print(f"no '{TAG}' line at the top: {name}")
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
