#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""An editor's language server shows a routine's description on hover.

Usage: fortls_hover.py PREFIX [FORTLS]

Finds the interface module source kavmor_port.f90 installed under PREFIX,
starts fortls (stdio) on a scratch folder holding a program that calls
dclock, asks for the hover at the call and checks that the answer carries the
first words of its doc comment in the module source.  (The routine is one
that no compiler has as an intrinsic: fortls describes those from its own
table.)"""

import json
import subprocess
import sys
import tempfile
from pathlib import Path

PROGRAM = """program timing
  use kavmor_port
  implicit none
  real(8) :: start
  start = dclock()
  print *, start
end program timing
"""


def message(obj):
    body = json.dumps(obj).encode()
    return b"Content-Length: %d\r\n\r\n%s" % (len(body), body)


def read_message(stream):
    length = None
    while True:
        line = stream.readline()
        if not line:
            raise SystemExit("fortls ended without an answer")
        line = line.strip()
        if not line:
            break
        if line.lower().startswith(b"content-length:"):
            length = int(line.split(b":")[1])
    return json.loads(stream.read(length))


def main(argv):
    prefix = Path(argv[1])
    fortls = argv[2] if len(argv) > 2 else "fortls"
    sources = sorted(p for p in prefix.rglob("kavmor_port.f90") if "flang" not in p.parts)
    if not sources:
        raise SystemExit(f"no installed kavmor_port.f90 under {prefix}")
    module = sources[0]
    text = module.read_text().split("\n")
    at = next(i for i, line in enumerate(text) if line.strip().startswith("function dclock("))
    doc = text[at - 1].strip() if text[at - 1].strip().startswith("!>") else None
    first = next((text[i] for i in range(at - 1, 0, -1) if not text[i - 1].strip().startswith("!>")), "")
    if doc is None:
        raise SystemExit(f"{module}: dclock has no doc comment")
    words = " ".join(first.strip()[2:].split()[:5])
    with tempfile.TemporaryDirectory() as tmp:
        root = Path(tmp)
        prog = root / "timing.f90"
        prog.write_text(PROGRAM)
        (root / ".fortlsrc").write_text(json.dumps({"source_dirs": [str(module.parent) + "/**"]}))
        server = subprocess.Popen([fortls], cwd=root, stdin=subprocess.PIPE, stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL)
        try:
            send = lambda obj: (server.stdin.write(message(obj)), server.stdin.flush())
            send({"jsonrpc": "2.0", "id": 1, "method": "initialize",
                  "params": {"processId": None, "rootUri": root.as_uri(), "capabilities": {}}})
            while read_message(server.stdout).get("id") != 1:
                pass
            send({"jsonrpc": "2.0", "method": "initialized", "params": {}})
            send({"jsonrpc": "2.0", "method": "textDocument/didOpen",
                  "params": {"textDocument": {"uri": prog.as_uri(), "languageId": "fortran90",
                                              "version": 1, "text": PROGRAM}}})
            line = PROGRAM.split("\n").index("  start = dclock()")
            send({"jsonrpc": "2.0", "id": 2, "method": "textDocument/hover",
                  "params": {"textDocument": {"uri": prog.as_uri()},
                             "position": {"line": line, "character": 11}}})
            while True:
                answer = read_message(server.stdout)
                if answer.get("id") == 2:
                    break
            send({"jsonrpc": "2.0", "id": 3, "method": "shutdown"})
            send({"jsonrpc": "2.0", "method": "exit"})
        finally:
            try:
                server.wait(timeout=10)
            except subprocess.TimeoutExpired:
                server.kill()
    shown = json.dumps(answer.get("result"))
    if words not in " ".join(shown.replace("\\n", " ").split()):
        raise SystemExit(f"the hover of dclock does not show {words!r}: {shown}")
    print(f"hover of dclock shows: {words} ...")


if __name__ == "__main__":
    main(sys.argv)
