#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""The manual's machinery: the example format, the output check, the
guide's quotations and what the generator makes of examples and SEE ALSO.

Usage: manual_test.py [FORTRAN_COMPILER]  (the compiler runs one failing
example through run_examples.py end to end)."""

import json
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

here = Path(__file__).resolve().parent
top = here.parents[1]
sys.path.insert(0, str(top / "catalogue"))
sys.path.insert(0, str(here))
import generate  # noqa: E402
import run_examples  # noqa: E402

FC = None


def write(path, text):
    path.parent.mkdir(parents=True, exist_ok=True)
    path.write_text(text)
    return path


class OutputCheck(unittest.TestCase):
    def test_lines(self):
        cases = [  # expected, printed, passes
            (["a b", "c"], ["a b", "c"], True),
            (["pid ..."], ["pid 4711"], True),
            (["...:...:..."], ["09:30:00"], True),
            (["size (...)+1"], ["size (12)+1"], True),   # regex characters are literal
            (["size (...)+1"], ["size (12)1"], False),
            (["a"], ["a", "b"], False),           # a line too many
            (["a", "b"], ["a"], False),           # a line missing
            (["a"], ["A"], False),
        ]
        for expected, printed, passes in cases:
            with self.subTest(expected=expected, printed=printed):
                self.assertEqual(run_examples.check_output(expected, printed) is None, passes)


class ExampleFormat(unittest.TestCase):
    def parse(self, text, named=True):
        with tempfile.TemporaryDirectory() as tmp:
            return generate.parse_example(write(Path(tmp) / "time" / "getdat.f90", text), "time", named)

    def test_names_shown_text_and_output(self):
        ex = self.parse("! Example of: getdat, getdati2\n! Today.\nprogram p\nprint '(a)', 'x'\n"
                        "end program p\n! Output:\n! x\n!\n! y...\n")
        self.assertEqual(ex["problems"], [])
        self.assertEqual(ex["names"], ["getdat", "getdati2"])
        self.assertEqual(ex["output"], ["x", "", "y..."])
        self.assertTrue(ex["shown"].startswith("! Today."))

    def test_faults_are_reported(self):
        cases = [
            ("program p\nend program p\n! Output:\n", "first line"),
            ("! Example of: getdat\nprogram p\nend program p\n", "Output"),
            ("! Example of: getdat\nprogram p\nend program p\n! Output:\nx\n", "not an output line"),
        ]
        for text, problem in cases:
            with self.subTest(problem=problem):
                self.assertTrue(any(problem in p for p in self.parse(text)["problems"]))

    def test_guide_programs_need_no_names(self):
        self.assertEqual(self.parse("program p\nend program p\n! Output:\n", named=False)["problems"], [])


class GuideQuotes(unittest.TestCase):
    def test_quoted_exactly_and_every_program(self):
        with tempfile.TemporaryDirectory() as tmp:
            root = Path(tmp)
            write(root / "guide" / "a.f90", "program a\nend program a\n")
            write(root / "guide" / "b.f90", "program b\nend program b\n")
            guide = write(root / "guide.md", "# G\n\n<!-- program: guide/a.f90 -->\n```fortran\n"
                          "program a\n! changed\nend program a\n```\n")
            problems = generate.guide_problems(guide)
            self.assertTrue(any("not guide/a.f90 as it is" in p for p in problems), problems)
            self.assertTrue(any("guide/b.f90 is quoted nowhere" in p for p in problems), problems)
            guide.write_text(guide.read_text() + "\n<!-- program: guide/b.f90 -->\n")
            generate.refresh_guide(guide)
            self.assertEqual(generate.guide_problems(guide), [])
            generate.refresh_guide(guide)                 # a second refresh changes nothing
            self.assertEqual(guide.read_text().count("```fortran"), 2)


class Generator(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.data = json.loads((top / "catalogue" / "kavmor.json").read_text())

    def make(self, details=None, examples=()):
        data = json.loads(json.dumps(self.data))
        return generate.Generator(data, None, details or {}, None, list(examples),
                                  None, str(top / "src" / "common" / "sigxlat.cpp"))

    def test_see_also_must_name_routines(self):
        details = {"time": {"routines": {"etime_": {"see_also": [
            "dtime", "no_such_routine", "etime", "cpu_time (Fortran intrinsic)", "allocCstr"]}}}}
        problems = self.make(details).problems
        self.assertTrue(any("'no_such_routine' names no routine" in p for p in problems), problems)
        self.assertTrue(any("names the routine itself" in p for p in problems), problems)
        self.assertFalse(any(x in p for p in problems for x in ("dtime", "cpu_time", "allocCstr")), problems)

    def test_example_of_a_routine_of_another_family_is_refused(self):
        ex = {"family": "files", "file": "x.f90", "stem": "x", "names": ["etime"], "problems": [],
              "output": [], "shown": ""}
        gen = self.make(examples=[ex])
        self.assertTrue(any("etime is no routine of the family files" in p for p in gen.problems))
        self.assertTrue(any(g.startswith("time: etime: no example") for g in gen.manual_gaps()))

    def test_layer_symbols_have_no_pages_and_sit_in_the_appendix(self):
        gen = self.make()
        files = gen.files()
        pages = files["man/pages.txt"].split()
        self.assertIn("getfileinfoqq.3kavmor", pages)
        self.assertNotIn("allocCstr.3kavmor", pages)
        ref = files["docs/reference.md"]
        self.assertGreater(ref.index("### `allocCstr` (C)"), ref.index("## Appendix: used by the library's own layers"))

    def test_word_fields_and_signal_table(self):
        gen = self.make()
        w = gen.fp_word("FPCW_")
        rc = next(f for f in w["fields"] if f[0] == "FPCW_MCW_RC")
        self.assertEqual(rc[1], [10, 11])
        self.assertEqual([n for n, _ in rc[2]], ["FPCW_NEAR", "FPCW_DOWN", "FPCW_UP", "FPCW_CHOP"])
        self.assertIn(("FPCW_MCW_EM", [0, 1, 2, 3, 4, 5]), w["brackets"])
        self.assertIn(("SIG_USR1", "16", "SIGUSR1", "10"), gen.signal_rows())


@unittest.skipUnless(len(sys.argv) > 1 or FC, "no Fortran compiler given")
class Harness(unittest.TestCase):
    def test_wrong_output_and_failing_build_fail(self):
        with tempfile.TemporaryDirectory() as tmp:
            d = Path(tmp) / "time"
            write(d / "etime.f90", "! Example of: etime\nprogram p\nprint '(a)', 'two'\nend program p\n"
                  "! Output:\n! one\n")
            write(d / "getdat.f90", "! Example of: getdat\nprogram p\nthis is no Fortran\n"
                  "end program p\n! Output:\n")
            write(d / "gettim.f90", "! Example of: gettim\nprogram p\nprint '(a, i0)', 'n ', 3\n"
                  "end program p\n! Output:\n! n ...\n")
            run = subprocess.run([sys.executable, str(here / "run_examples.py"), "--fc", FC, str(d)],
                                 capture_output=True, text=True)
            self.assertEqual(run.returncode, 1, run.stdout)
            self.assertIn("FAIL time/etime.f90: line 1: expected 'one', printed 'two'", run.stdout)
            self.assertIn("FAIL time/getdat.f90: does not build", run.stdout)
            self.assertNotIn("gettim", run.stdout.replace("programs built", ""))
            self.assertIn("1 of 3 programs", run.stdout)


if __name__ == "__main__":
    if len(sys.argv) > 1:
        FC = sys.argv.pop(1)
    unittest.main(verbosity=1)
