#!/usr/bin/env python3
# SPDX-License-Identifier: MIT
"""Generates the library's interface files from its routine catalogue.

The catalogue (catalogue/kavmor.json) is the one description of every
exported routine and object.  From it this script writes, under OUTPUT_DIR:

  include/kavmor.h          C prototypes, the Fortran convention made explicit
  fortran/kavmor_port.f90   explicit interfaces of the UNIX-style, QQ and IEEE
                            routines, with the named values they use
  fortran/kavmor_posix.f90  explicit interfaces of the POSIX binding, with
                            every named constant of its table
  docs/reference.md         every routine by family: description, declaration,
                            arguments, result, errors, example, SEE ALSO, and each
                            family's example; the layer symbols in an appendix
  docs/fpcw.svg, fpsw.svg   bit diagrams of the QQ floating-point words
  man/man3/NAME.3kavmor     the same text as one manual page per routine, in
                            section 3 with the library's own suffix, so that
                            exit(3), system(3) ... of the C library stay first
  man/pages.txt             the list of those pages
  exports/functions.txt     the export lists that the export check compares
  exports/data.txt          with the library's dynamic symbol table
  flang/...                 the same modules and export lists for LLVM Flang
                            (flang/fortran/, flang/exports/), and
                            flang/exports/aliases.ld, the linker assignments
                            that give the Flang library its second names
                            (and the __wrap_ names of flang_runtime_names)

Usage: generate.py CATALOGUE OUTPUT_DIR [--constants SOURCE_OF_CONSTANT_TABLE]
                   [--details DIR] [--examples DIR] [--structures FILE]
                   [--signals SOURCE_OF_SIGNAL_TABLE] [--strict] [--check-manual]
                   [--check-guide GUIDE_MD] [--refresh-guide GUIDE_MD] [--arch x86_64|aarch64]

The reference text of each family lives beside the catalogue, in
details/<family>.json (intro; per external symbol: description, args,
result, failure, errors, see_also, intrinsic_differs, aarch64: what differs
on 64-bit Arm) and
examples/<family>.f90 (a complete program).  Each routine's own example is
examples/<family>/<name>.f90: its first line "! Example of: name, ..." names
the routines whose entries show it, and it ends with the output it prints
(see parse_example; the tests run every one).  structures.json describes the
POSIX binding's records for their table; --signals reads the QQ signal
translation table for the signal numbers' table.  --check-manual fails where
a routine a Fortran program calls lacks its example or SEE ALSO.
Either may be missing, and so may any entry of a details file: the
reference then falls back to the catalogue's one-line doc.  Text for a
routine or argument the catalogue does not have is left out and reported;
--strict makes that an error.

Catalogue entries (see the file itself for the full vocabulary):
  routine:  symbol, family, [name], [convention "fortran"|"c"], [bind],
            [result {type, [ctype]}], args [...], [noreturn], doc
  argument: name, type ("integer(4)", "real(8)", "logical(4)", "character(*)",
            "any", "procedure"), [intent], [optional], [dims], [value], [ignored]
            (accepted from Fortran, absent from the C prototype),
            [interface] (for procedures), [ctype] (C spelling, where the C
            view is not derived from the Fortran type)
  flang_symbol: a second external name that the Flang flavour exports
            beside symbol and that its modules call instead: Flang's own
            run-time defines some of these names, and bind(C) names must be
            C identifiers there
  interface (procedure argument types): ctypedef, [result], args, [convention]
  data:     symbol, family, cdecl, doc
  types:    name, module, family, size, doc, components [{name, type, [dims], doc}],
            [used_by {symbol: argument}] (SEQUENCE derived types of the modules)
  generics: generic name -> external symbols of its specifics; the first is
            the routine of that name, the others its kind variants
  separate_names: external symbol -> why a kind variant has no generic
  intrinsic_names: compiler release ("gfortran-12", "flang-22") -> the
            routines' Fortran names that it also knows as intrinsics
  flang_runtime_names: Flang release -> the external names its own run-time
            defines; a routine of such a name needs a flang_symbol, and the
            Flang flavour also exports it as __wrap_<symbol> for the linker's
            --wrap (the link flags of kavmor-flang)
"""

import json
import re
import sys
from pathlib import Path

C_SCALAR = {
    "integer(1)": "int8_t",
    "integer(2)": "fint2",
    "integer(4)": "fint4",
    "integer(8)": "fint8",
    "real(4)": "freal4",
    "real(8)": "freal8",
    "real(16)": "long double",
    "logical(4)": "flogical",
    "any": "void",
}

# Fortran kinds spelled with ISO_C_BINDING, for bind(C) interfaces.
F_C_KIND = {
    "integer(1)": "integer(c_int8_t)",
    "integer(2)": "integer(c_int16_t)",
    "integer(4)": "integer(c_int32_t)",
    "integer(8)": "integer(c_int64_t)",
    "real(4)": "real(c_float)",
    "real(8)": "real(c_double)",
    "real(16)": "real(c_long_double)",
    "logical(4)": "integer(c_int32_t)",
}

# C types of by-value arguments and results of the C-convention exports.
CTYPE_FORTRAN = {
    "int": "integer(c_int)",
    "unsigned int": "integer(c_int)",
    "int32_t": "integer(c_int32_t)",
    "fint4": "integer(c_int32_t)",
    "int16_t": "integer(c_int16_t)",
    "fint2": "integer(c_int16_t)",
    "int64_t": "integer(c_int64_t)",
    "fint8": "integer(c_int64_t)",
    "fchar_len": "integer(c_int64_t)",
    "size_t": "integer(c_size_t)",
    "double": "real(c_double)",
    "float": "real(c_float)",
}

# Manual pages go to section 3 with this suffix: a routine named like a C
# library function (exit, system, getenv ...) must not hide that page.
MAN_SECTION = "3kavmor"

# Names of the kinds as Fortran declares them.
F_PLAIN = {"any": "type(*)"}


def is_char(t):
    return t is not None and t.startswith("character")


def char_len(t):
    m = re.match(r"character\((\*|\d+)\)$", t)
    if not m:
        raise SystemExit(f"bad character type {t!r}")
    return m.group(1)


def c_join(ctype, name):
    ctype = ctype.strip()
    if re.search(r"\(\*\s*\w+\s*\)", ctype):  # a function pointer spelled with its name
        return ctype
    if "(*)" in ctype:  # a function pointer type spelled with an empty name
        return ctype.replace("(*)", f"(*{name})", 1)
    return f"{ctype}{name}" if ctype.endswith("*") else f"{ctype} {name}"


class Generator:
    arch = "x86_64"  # the target processor: the named constants' values are its own
    # The `$` spellings of older code, which GNU Fortran takes only with
    # -fdollar-ok: the fpm package's copies leave them out, since an fpm
    # manifest cannot give a dependency a compiler flag.
    dollar_names = True
    def __init__(self, data, constants_src=None, details=None, examples=None, routine_examples=None,
                 structures=None, sigxlat_src=None):
        # files() writes the gfortran flavour's files, then the Flang ones.
        self.flavour = "gfortran"
        self.families = data["families"]
        self.interfaces = data.get("interfaces", {})
        self.routines = data["routines"]
        self.data = data.get("data", [])
        self.parameters = data.get("parameters", {})
        self.types = data.get("types", [])
        self.generics = data.get("generics", {})
        self.separate_names = data.get("separate_names", {})
        self.intrinsic_names = data.get("intrinsic_names", {})
        self.flang_runtime_names = data.get("flang_runtime_names", {})
        self.legacy_spellings = data.get("legacy_spellings", {})
        self.kind_forms = data.get("kind_forms", [])
        self.constants_src = constants_src
        self.details = details or {}    # family -> parsed details file
        self.examples = examples or {}  # family -> text of its example program
        self.routine_examples = routine_examples or []  # parsed examples/<family>/<name>.f90
        self.structures = structures or {}  # the POSIX binding's record types (structures.json)
        self.sigxlat_src = sigxlat_src
        self._constants = None
        symbols = set()
        for r in self.routines:
            if r["family"] not in self.families:
                raise SystemExit(f"{r['symbol']}: unknown family {r['family']!r}")
            if r["symbol"] in symbols:
                raise SystemExit(f"{r['symbol']}: listed twice")
            symbols.add(r["symbol"])
            r.setdefault("name", self.fortran_name(r["symbol"]))
        # Fortran names are case-blind; a C-side name that would clash with a
        # Fortran-callable routine's name gets a c_ prefix (_dshiftl: c_dshiftl).
        taken = {}
        for r in sorted(self.routines, key=lambda r: r.get("convention") == "c"):
            key = r["name"].lower()
            if key in taken:
                r["name"] = "c_" + r["name"]
                key = r["name"].lower()
            if key in taken:
                raise SystemExit(f"{r['symbol']}: Fortran name {r['name']} clashes with {taken[key]}")
            taken[key] = r["symbol"]
            for a in r.get("args", []):
                if a.get("type") == "procedure" and "interface" in a and a["interface"] not in self.interfaces:
                    raise SystemExit(f"{r['symbol']}: unknown interface {a['interface']!r}")
        self.by_symbol = {r["symbol"]: r for r in self.routines}
        # Routines whose external name a Flang run-time also defines: its
        # modules must reach them by a second name.
        self.flang_wrapped = sorted({n for names in self.flang_runtime_names.values() for n in names}
                                    & set(self.by_symbol))
        for sym in self.flang_wrapped:
            if "flang_symbol" not in self.by_symbol[sym]:
                raise SystemExit(f"{sym}: Flang's run-time defines it too, so it needs a flang_symbol")
        self.generic_of = {}
        for gname, members in self.generics.items():
            rs = []
            for sym in members:
                if sym not in self.by_symbol:
                    raise SystemExit(f"generic {gname}: unknown routine {sym}")
                if sym in self.generic_of:
                    raise SystemExit(f"generic {gname}: {sym} is already in {self.generic_of[sym]}")
                self.generic_of[sym] = gname
                rs.append(self.by_symbol[sym])
            if rs[0]["name"].lower() != gname.lower():
                raise SystemExit(f"generic {gname}: its first specific must be the routine {gname}")
            if len({self.module_of(r) for r in rs}) != 1:
                raise SystemExit(f"generic {gname}: specifics in two modules")
            for i, a in enumerate(rs):
                for b in rs[i + 1:]:
                    if not self.distinguishable(a, b):
                        raise SystemExit(f"generic {gname}: the arguments cannot tell {a['symbol']} "
                                         f"from {b['symbol']}")
        # Text that names no routine or argument is left out of the reference
        # and reported (generate.py --strict fails on it).
        self.problems = []
        for f, d in list(self.details.items()):
            if f not in self.families:
                self.problems.append(f"details for unknown family {f!r}")
                del self.details[f]
                continue
            for sym, entry in list(d.get("routines", {}).items()):
                r = self.by_symbol.get(sym)
                if r is None or r["family"] != f:
                    self.problems.append(f"details/{f}.json: {sym} is no routine of the family")
                    del d["routines"][sym]
                    continue
                names = {a["name"] for a in r.get("args", [])}
                for arg in list(entry.get("args", {})):
                    if arg not in names:
                        self.problems.append(f"details/{f}.json: {sym} has no argument {arg!r}")
                        del entry["args"][arg]
                errors = entry.get("errors")
                if errors is not None and not all(isinstance(e, list) and len(e) == 2 for e in errors):
                    self.problems.append(f"details/{f}.json: {sym}: errors must be pairs [value, when]")
                    entry["errors"] = [e if isinstance(e, list) and len(e) == 2 else [str(e), ""]
                                       for e in errors]
        self.check_manual_fields()

    @staticmethod
    def tkr(a):
        """Type, kind and rank of a dummy argument; None where anything goes."""
        if a.get("type") in (None, "any", "procedure"):
            return None
        t = "character" if is_char(a["type"]) else a["type"]
        return (t, 1 if a.get("dims") else 0)

    def distinguishable(self, a, b):
        # Enough for kind variants: a different number of required arguments,
        # or one position where both are fixed and differ in type, kind or rank.
        req = lambda r: [x for x in r.get("args", []) if not x.get("optional")]
        if len(req(a)) != len(req(b)) and len(a.get("args", [])) != len(b.get("args", [])):
            return True
        for x, y in zip(a.get("args", []), b.get("args", [])):
            tx, ty = self.tkr(x), self.tkr(y)
            if tx and ty and tx != ty:
                return True
        return False

    def parameter_groups(self, family):
        return [g for gs in self.parameters.values() for g in gs if g.get("family") == family]

    @staticmethod
    def fortran_name(symbol):
        name = symbol[:-1] if symbol.endswith("_") and not symbol.startswith("_") else symbol
        name = re.sub(r"[^A-Za-z0-9_]", "_", name).strip("_")
        return name

    def module_of(self, r):
        return self.families[r["family"]].get("module", "port")

    # ------------------------------------------------------------ C header

    def c_arg(self, a, conv):
        if "ctype" in a:
            return c_join(a["ctype"], a["name"])
        t = a["type"]
        const = "const " if a.get("intent") == "in" else ""
        if t == "procedure":
            iface = self.interfaces.get(a.get("interface"))
            return f"{iface['ctypedef']} {a['name']}" if iface else f"void (*{a['name']})(void)"
        if is_char(t):
            return f"{const}char *{a['name']}"
        base = C_SCALAR[t]
        if a.get("value"):
            return f"{base} {a['name']}"
        return f"{const}{base} *{a['name']}"

    def c_params(self, args, conv, char_result=False):
        # Arguments the routine ignores are offered to Fortran callers only.
        args = [a for a in args if not a.get("ignored")]
        params = ["char *result", "fchar_len result_len"] if char_result else []
        params += [self.c_arg(a, conv) for a in args]
        if conv == "fortran":
            params += [f"fchar_len {a['name']}_len" for a in args if is_char(a.get("type"))]
        return ", ".join(params) or "void"

    @staticmethod
    def c_result(res):
        if res is None or is_char(res["type"]):
            return "void"
        return res.get("ctype") or C_SCALAR[res["type"]]

    def c_prototype(self, r):
        conv = r.get("convention", "fortran")
        res = r.get("result")
        params = self.c_params(r.get("args", []), conv, res is not None and is_char(res["type"]))
        ret = self.c_result(res)
        noreturn = " __attribute__((noreturn))" if r.get("noreturn") else ""
        sym = r["symbol"]
        if re.match(r"^[A-Za-z_][A-Za-z0-9_]*$", sym):
            return f"{c_join(ret, sym)}({params}){noreturn};"
        return f'{c_join(ret, r["name"])}({params}) KAVMOR_ASM_NAME("{sym}"){noreturn};'

    def typedef(self, iface):
        conv = iface.get("convention", "fortran")
        ret = self.c_result(iface.get("result"))
        return f"typedef {ret} (*{iface['ctypedef']})({self.c_params(iface.get('args', []), conv)});"

    def header(self):
        out = [
            "// SPDX-License-Identifier: MIT",
            "/* kavmor: Fortran portability library, C view of every exported routine.",
            " * Generated from catalogue/kavmor.json by catalogue/generate.py.",
            " *",
            " * Fortran calling convention: every ordinary argument is passed by",
            " * reference; each CHARACTER argument adds a hidden length (fchar_len, by",
            " * value) after all ordinary arguments, in the order of the CHARACTER",
            " * arguments; a CHARACTER function receives its result's address and length",
            " * first.  An omitted OPTIONAL argument is a null pointer. */",
            "#ifndef KAVMOR_H",
            "#define KAVMOR_H",
            "",
            "#include <stdint.h>",
            "#include <stddef.h>",
            "",
            "/* A symbol that C cannot spell is declared under another name with an",
            " * assembler label.  GNU as reads a bare leading $ as an immediate operand,",
            " * so for GCC the label is quoted; clang takes the label as the symbol's",
            " * name itself and must not see the quotes. */",
            "#if defined(__clang__)",
            "#define KAVMOR_ASM_NAME(sym) __asm__(sym)",
            "#else",
            "#define KAVMOR_ASM_NAME(sym) __asm__(\"\\\"\" sym \"\\\"\")",
            "#endif",
            "",
            "typedef int16_t fint2;",
            "typedef int32_t fint4;",
            "typedef int64_t fint8;",
            "typedef float freal4;",
            "typedef double freal8;",
            "typedef int32_t flogical;",
            "typedef int64_t fchar_len;",
            "",
            "#ifdef __cplusplus",
            'extern "C" {',
            "#endif",
        ]
        for fam, info in self.families.items():
            ifaces = [i for i in self.interfaces.values() if i.get("family") == fam]
            rs = [r for r in self.routines if r["family"] == fam]
            ds = [d for d in self.data if d["family"] == fam]
            if not (rs or ds or ifaces):
                continue
            out += ["", f"/* ---- {info['title']} ---- */"]
            for g in self.parameter_groups(fam):
                if g.get("cprefix"):
                    out.append(f"/* {g['title']} */")
                    for pname, _, value in g["values"]:
                        out.append(f"#define {g['cprefix']}{pname} {value}")
            for i in ifaces:
                if i.get("doc"):
                    out.append(f"/* {i['doc']} */")
                out.append(self.typedef(i))
            for d in ds:
                out.append(f"extern {d['cdecl']};")
            for r in rs:
                out.append(self.c_prototype(r))
        out += ["", "#ifdef __cplusplus", "}", "#endif", "", "#endif", ""]
        return "\n".join(out)

    # ------------------------------------------------------------ Fortran

    @staticmethod
    def wrap(line, indent):
        out = []
        while len(line) > 100:
            cut = line.rfind(", ", 0, 95)
            if cut <= indent:
                break
            out.append(line[: cut + 1] + " &")
            line = " " * (indent + 4) + line[cut + 2 :]
        out.append(line)
        return out

    def f_type(self, t, bind):
        if is_char(t):
            return f"character(len={char_len(t)})"
        if bind and t in F_C_KIND:
            return F_C_KIND[t]
        return F_PLAIN.get(t, t)

    def f_c_decl(self, a):
        """Declaration of an argument of a C-convention export."""
        ctype = a.get("ctype")
        if ctype is None:
            return None
        c = ctype.replace("const ", "").strip()
        intent = ", intent(in)" if ctype.startswith("const ") and c.endswith("*") else ""
        if "(*)" in c:
            return f"type(c_funptr), value :: {a['name']}"
        if c in ("char *", "char*"):
            return f"character(kind=c_char){intent}, dimension(*) :: {a['name']}"
        if c.endswith("*"):
            base = c[:-1].strip()
            if base in CTYPE_FORTRAN:
                return f"{CTYPE_FORTRAN[base]}{intent} :: {a['name']}"
            return f"type(c_ptr), value :: {a['name']}"
        if c in CTYPE_FORTRAN:
            return f"{CTYPE_FORTRAN[c]}, value :: {a['name']}"
        return f"type(c_ptr), value :: {a['name']}"

    def f_arg_decl(self, a, bind):
        if bind:
            d = self.f_c_decl(a)
            if d:
                return d
        t = a["type"]
        if t == "procedure":
            # Procedure arguments get an implicit interface: gfortran compares
            # every characteristic (even INTENT) of an explicit one, which would
            # refuse ordinary user handlers that the library calls correctly.
            iface = self.interfaces.get(a.get("interface")) if a.get("interface") else None
            res = a.get("result") or (iface or {}).get("result")
            decl = f"procedure({self.f_type(res['type'], False)})" if res else "procedure()"
            if a.get("optional"):
                decl += ", optional"
            return f"{decl} :: {a['name']}"
        attrs = [self.f_type(t, bind)]
        if a.get("value"):
            attrs.append("value")
        elif a.get("intent"):
            attrs.append(f"intent({a['intent']})")
        if a.get("optional"):
            attrs.append("optional")
        if a.get("dims"):
            attrs.append(f"dimension({a['dims']})")
        return ", ".join(attrs) + f" :: {a['name']}"

    def f_result_decl(self, r, name, bind):
        res = r["result"]
        if bind and res.get("ctype"):
            c = res["ctype"].replace("const ", "").strip()
            if c in CTYPE_FORTRAN:
                return f"{CTYPE_FORTRAN[c]} :: {name}"
            return f"type(c_ptr) :: {name}"
        return f"{self.f_type(res['type'], bind)} :: {name}"

    def second_name(self, r):
        """The Fortran name of a routine's Flang second name, or None."""
        if self.flavour != "flang" or "flang_symbol" not in r:
            return None
        return self.fortran_name(r["flang_symbol"])

    def f_interface(self, r, indent=4):
        conv = r.get("convention", "fortran")
        bind = conv == "c" or bool(r.get("bind"))
        name = r["name"]
        args = r.get("args", [])
        res = r.get("result")
        suffix = ""
        symbol = r["symbol"]
        if self.second_name(r):
            # A bind(C) routine keeps its Fortran name and takes the second
            # name as its binding label; the others are reached through a
            # generic of their Fortran name (see module()).
            if bind:
                symbol = r["flang_symbol"]
            else:
                name = self.second_name(r)
        if bind:
            suffix = f' bind(C, name="{symbol}")'
        pad = " " * indent
        kind = "function" if res is not None else "subroutine"
        # A dummy argument may not share the procedure's name (bit_'s argument bit).
        args = [dict(a, name=a["name"] + "_arg") if a["name"].lower() == name.lower() else a for a in args]
        lines = self.wrap(f"{pad}{kind} {name}({', '.join(a['name'] for a in args)}){suffix}", indent)
        uses_c = bind
        if uses_c:
            lines.append(f"{pad}  import")
        # A handler that may be a subroutine or a function (whose result the
        # library ignores) is declared without IMPLICIT NONE in the body:
        # gfortran then accepts either kind of procedure for it.
        either = any(a.get("type") == "procedure" and not (a.get("result") or (
            self.interfaces.get(a.get("interface"), {}).get("result"))) for a in args)
        if not either:
            lines.append(f"{pad}  implicit none")
        if res is not None:
            lines.append(f"{pad}  {self.f_result_decl(r, name, bind)}")
        for a in args:
            lines += self.wrap(f"{pad}  {self.f_arg_decl(a, bind)}", indent + 2)
        lines.append(f"{pad}end {kind} {name}")
        return lines

    def constants(self):
        if self._constants is None:
            self._constants = self.read_constants()
        return self._constants

    def read_constants(self):
        if not self.constants_src:
            return []
        text = Path(self.constants_src).read_text()
        # Rows that differ by processor stand in #if defined(__aarch64__) ...
        # #else ... #endif: the modules take the branch of the target (--arch).
        text = re.sub(r"#if defined\(__aarch64__\)\n(.*?)#else\n(.*?)#endif\n",
                      lambda m: m.group(1) if self.arch == "aarch64" else m.group(2), text, flags=re.S)
        number = r"-?(?:0[xX][0-9A-Fa-f]+|\d+)u?"
        rows = re.findall(r'\{\s*"([A-Z_][A-Z0-9_]*)"\s*,\s*(' + number
                          + r'|static_cast<int32_t>\(\s*' + number + r'\s*\))\s*\}', text)
        seen, out = set(), []
        for name, value in rows:
            # Fortran names cannot begin with an underscore: _PC_NAME_MAX is PXF_PC_NAME_MAX.
            fname = "PXF" + name if name.startswith("_") else name
            if fname.lower() in seen:
                continue
            seen.add(fname.lower())
            literal = value.split("(")[-1].rstrip(") ")  # static_cast<int32_t>(N) gives N
            v = int(literal.rstrip("u"), 0)
            if value.startswith("static_cast<int32_t>"):
                v = (v + 2**31) % 2**32 - 2**31  # the 32-bit value the table stores
            # -2147483648 is not a Fortran literal of kind 4; spell it as an expression.
            out.append((fname, "integer(4)", "-2147483647 - 1" if v == -(2**31) else str(v)))
        expected = text.count('{"')
        if len(out) != expected:
            raise SystemExit(f"read {len(out)} of the {expected} named constants of {self.constants_src}")
        return out

    def module_groups(self, module):
        """Named values of a module, in groups: each {title, values [[name, type, value]]}."""
        groups = list(self.parameters.get(module, []))
        if module == "posix":
            consts = self.constants()
            if consts:
                groups.append({"title": "named constants of the binding (pxfconst)", "family": "posix_core",
                               "values": [[n, t, v] for n, t, v in consts]})
        return groups

    def type_decl(self, ty, indent=2):
        pad = " " * indent
        out = [f"{pad}type :: {ty['name']}", f"{pad}  sequence"]
        for c in ty["components"]:
            dims = f", dimension({c['dims']})" if c.get("dims") else ""
            out.append(f"{pad}  {self.f_type(c['type'], False)}{dims} :: {c['name']}")
        out.append(f"{pad}end type {ty['name']}")
        return out

    def module(self, module, title):
        """The text of module kavmor_<module>: every flavour's modules come from here."""
        routines = [r for r in self.routines if self.module_of(r) == module and not r.get("no_interface")]
        out = [
            "! SPDX-License-Identifier: MIT",
            f"! {title}",
            "! Generated from catalogue/kavmor.json by catalogue/generate.py.",
            f"module kavmor_{module}",
            "  use, intrinsic :: iso_c_binding",
            "  implicit none",
            "  private :: c_int, c_short, c_long, c_long_long, c_signed_char, c_size_t, c_int8_t, &",
            "      c_int16_t, c_int32_t, c_int64_t, c_intptr_t, c_float, c_double, c_long_double, &",
            "      c_char, c_bool, c_null_char, c_ptr, c_funptr, c_null_ptr, c_null_funptr, c_loc, &",
            "      c_funloc, c_f_pointer, c_f_procpointer, c_associated, c_sizeof",
            "",
        ]
        for g in self.module_groups(module):
            out.append(f"  ! {g['title']}")
            for pname, ptype, value in g["values"]:
                out.append(f"  {ptype}, parameter :: {pname} = {value}")
            out.append("")
        if self.dollar_names:
            out += self.legacy_values(module)
        # Under Flang a routine with a second name is declared by it, as a
        # private specific of the generic of its own name (one of its own
        # where the routine has none).
        generics = dict(self.generics)
        renamed = [r for r in routines if self.second_name(r) and not (
            r.get("convention") == "c" or r.get("bind"))]
        for r in renamed:
            if r["symbol"] not in self.generic_of:
                generics[r["name"]] = [r["symbol"]]
        if renamed:
            out.append("  ! Reached through their second names (see the generics below).")
            out += self.wrap("  private :: " + ", ".join(self.second_name(r) for r in renamed), 2)
            out.append("")
        for ty in self.types:
            if ty["module"] == module and (self.dollar_names or "$" not in ty["name"]):
                out.append(f"  ! {ty['doc']}")
                out += self.type_decl(ty)
                out.append("")
        forms = self.kind_form_list(module)
        stated = [r for r in routines if self.stated_arg(r)]
        for r in stated:
            generics.setdefault(r["name"], [r["symbol"]])
        for r, _, _, _ in forms:
            if r["symbol"] not in self.generic_of and r["name"] not in generics:
                generics[r["name"]] = [r["symbol"]]
        if forms:
            out.append("  ! The forms for the kinds older code declares (see the generics below).")
            out += self.wrap("  private :: " + ", ".join(w for _, _, _, w in forms), 2)
            out.append("")
        in_generic = {sym for members in generics.values() for sym in members}
        in_generic |= {r["symbol"] for r in stated}
        if stated:
            out.append("  ! The forms a procedure argument may take, where there are only these.")
            out.append("  abstract interface")
            for r in stated:
                out += self.stated_forms(self.stated_arg(r))
                out += self.f_interface(dict(r, name=f"{r['name']}_external"))
            out += ["  end interface", ""]
            out += self.wrap("  private :: " + ", ".join(
                f"{r['name']}_{k}" for r in stated for k in ("sub", "fun", "external")), 2)
            out.append("")
        out.append("  interface")
        for fam, info in self.families.items():
            rs = [r for r in routines if r["family"] == fam and r["symbol"] not in in_generic]
            if not rs:
                continue
            out.append(f"    ! ---- {info['title']}")
            for r in rs:
                out += self.doc_comment(r, "    ")
                out += self.f_interface(r)
        out.append("  end interface")
        # A generic name is the base routine's own name; its specifics keep
        # their names as well.
        for gname, members in generics.items():
            rs = [self.by_symbol[s] for s in members]
            if self.module_of(rs[0]) != module:
                continue
            out += ["", f"  interface {gname}"]
            for r in rs:
                if r not in stated:
                    out += self.doc_comment(r, "    ")
                    out += self.f_interface(r)
            wrappers = [w for r0, _, _, w in forms if r0 in rs]
            wrappers += [f"{r['name']}_{k}" for r in stated if r["name"] == gname for k in ("sub", "fun")]
            if wrappers:
                out += self.wrap("    module procedure " + ", ".join(wrappers), 4)
            out.append(f"  end interface {gname}")
        if forms or stated:
            out += ["", "contains"]
            for r, conv, form, wname in forms:
                out += [""] + self.kind_wrapper(r, conv, form, wname)
            for r in stated:
                for k in ("sub", "fun"):
                    out += [""] + self.stated_wrapper(r, k)
        out += [f"end module kavmor_{module}", ""]
        return "\n".join(out)

    # ------------------------------------------------------------ older code's spellings and kinds

    def legacy_values(self, module):
        """The `$` spellings of named values that older code uses, as aliases."""
        rows = [(n, v) for n, v in self.legacy_spellings.items()
                if isinstance(v, str) and any(n2 == v for g in self.module_groups(module)
                                               for n2, _, _ in g["values"])]
        rows += [(n, v) for n, v in self.legacy_spellings.items()
                 if isinstance(v, dict) and v.get("module") == module]
        if not rows:
            return []
        out = ["  ! The same values under the `$` spellings of older code (GNU Fortran: -fdollar-ok)."]
        types = {n2: t for g in self.module_groups(module) for n2, t, _ in g["values"]}
        for name, v in rows:
            if isinstance(v, dict):
                out.append(f"  {v['type']}, parameter :: {name} = {v['value']}")
            else:
                out.append(f"  {types[v]}, parameter :: {name} = {v}")
        return out + [""]

    def stated_arg(self, r):
        """The procedure argument whose interface the module states, or None."""
        for a in r.get("args", []):
            if a.get("type") == "procedure" and self.interfaces.get(a.get("interface"), {}).get("stated"):
                return a
        return None

    def stated_forms(self, a):
        """Abstract interfaces of a stated procedure argument: a subroutine, and an
        INTEGER(4) function whose result the library ignores."""
        iface = self.interfaces[a["interface"]]
        names = [x["name"] for x in iface.get("args", [])]
        out = []
        for k in ("sub", "fun"):
            kind = "subroutine" if k == "sub" else "function"
            name = f"{a['interface']}_{k}"
            out.append(f"    {kind} {name}({', '.join(names)})")
            out.append("      implicit none")
            if k == "fun":
                out.append(f"      integer(4) :: {name}")
            for x in iface.get("args", []):
                out.append(f"      {self.f_arg_decl(x, False)}")
            out.append(f"    end {kind} {name}")
        return out

    def wrapper_head(self, r, wname, declare):
        """The opening of a module procedure that calls routine r: its statement, result and
        argument declarations (declare(a) gives an argument's own, or None for the routine's).
        Returns the routine's name to call, its arguments, result, kind and the lines."""
        target = self.second_name(r) or r["name"]
        args = r.get("args", [])
        res = r.get("result")
        kind = "function" if res is not None else "subroutine"
        lines = self.wrap(f"  {kind} {wname}({', '.join(a['name'] for a in args)})", 2)
        lines.append("    implicit none")
        if res is not None:
            lines.append(f"    {self.f_result_decl(r, wname, False)}")
        for a in args:
            lines += self.wrap(f"    {declare(a) or self.f_arg_decl(a, False)}", 4)
        return target, args, res, kind, lines

    def stated_wrapper(self, r, k):
        """One form of a routine whose procedure argument has a stated interface:
        the compiler checks the procedure, the routine gets it as before."""
        a0 = self.stated_arg(r)
        wname = f"{r['name']}_{k}"
        target, args, res, kind, lines = self.wrapper_head(
            r, wname, lambda a: f"procedure({a['interface']}_{k}) :: {a['name']}" if a is a0 else None)
        # The routine itself, by its own interface, which takes any procedure
        # (a procedure declaration: an interface body of the generic's name
        # would be taken for the generic by some compilers).
        lines.append(f"    procedure({r['name']}_external) :: {target}")
        if res is not None:
            lines.append(f"    {wname} = {target}({', '.join(a['name'] for a in args)})")
        else:
            lines.append(f"    call {target}({', '.join(a['name'] for a in args)})")
        lines.append(f"  end {kind} {wname}")
        return lines

    def kind_form_list(self, module):
        """(routine, {argument: new type}, wrapper name) of every extra kind form of the module."""
        out = []
        for form in self.kind_forms:
            if "symbols" in form:
                picked = [(self.by_symbol[s], dict(form["args"])) for s in form["symbols"]]
            else:
                # Every INTEGER(4) argument of the families' routines whose name
                # matches the pattern (the POSIX binding's handles).
                pat = re.compile(form["arg_pattern"])
                picked = []
                for r in self.routines:
                    if not r["family"].startswith(form["family_prefix"]) or r.get("convention") == "c":
                        continue
                    names = [a["name"] for a in r.get("args", [])
                             if pat.match(a["name"]) and a.get("type") == form["from"]]
                    if names:
                        picked.append((r, {n: form["to"] for n in names}))
            for r, changes in picked:
                if self.module_of(r) != module or r.get("no_interface"):
                    continue
                wname = f"{r['name']}_{form['suffix']}"
                out.append((r, changes, form, wname))
        return out

    def kind_wrapper(self, r, conv, form, wname):
        """A module procedure that takes other kinds and calls the routine with its own."""
        target, args, res, kind, lines = self.wrapper_head(
            r, wname, lambda a: self.f_arg_decl(dict(a, type=conv[a["name"]]), False)
            if a["name"] in conv else None)
        for n in conv:
            a = next(x for x in args if x["name"] == n)
            lines.append(f"    {self.f_type(a['type'], False)} :: {n}_")
        kinds = lambda t: int(re.search(r"\d+", t).group())
        def fits(n, wide, narrow):
            return (f"{n} >= -huge(0_{kinds(narrow)}) - 1 .and. {n} <= huge(0_{kinds(narrow)})")
        def refuse(n):
            on = form.get("overflow", "stop")
            if isinstance(on, dict) and any(a["name"] == "ierror" for a in args):
                return [f"      ierror = {on['ierror']}  ! {on['why']}", "      return"]
            return [f"      error stop 'kavmor: {r['name']}: the value of {n} does not fit "
                    f"{self.f_type(next(x for x in args if x['name'] == n)['type'], False)}'"]
        for n, t in conv.items():
            a = next(x for x in args if x["name"] == n)
            if a.get("intent") in (None, "in", "inout"):
                if kinds(t) > kinds(a["type"]):
                    lines.append(f"    if (.not. ({fits(n, t, a['type'])})) then")
                    lines += refuse(n)
                    lines.append("    end if")
                lines.append(f"    {n}_ = int({n}, {kinds(a['type'])})")
        actual = ", ".join(f"{a['name']}_" if a["name"] in conv else a["name"] for a in args)
        if res is not None:
            lines.append(f"    {wname} = {target}({actual})")
        else:
            lines.append(f"    call {target}({actual})")
        for n, t in conv.items():
            a = next(x for x in args if x["name"] == n)
            if a.get("intent") in (None, "out", "inout"):
                if kinds(t) < kinds(a["type"]):
                    # An INTEGER(4) variable given back a value that needs
                    # INTEGER(8) would be silently cut: stop instead.
                    lines.append(f"    if (.not. ({fits(n + '_', a['type'], t)})) then")
                    lines += [f"      error stop 'kavmor: {r['name']}: the value returned in {n} "
                              f"does not fit {self.f_type(t, False)}'"]
                    lines.append("    end if")
                lines.append(f"    {n} = int({n}_, {kinds(t)})")
        lines.append(f"  end {kind} {wname}")
        return lines

    # ------------------------------------------------------------ documentation
    # The reference and the manual pages are two renderings of one model:
    # entry() gathers what is known of a routine, the renderers only format.

    def detail(self, r):
        return self.details.get(r["family"], {}).get("routines", {}).get(r["symbol"], {})

    def arg_type(self, a):
        """A dummy argument's type as its declaration spells it (no name, no intent)."""
        t = a.get("type")
        if t is None:
            return a.get("ctype", "")
        if t == "procedure":
            iface = self.interfaces.get(a.get("interface"), {}) if a.get("interface") else {}
            res = a.get("result") or iface.get("result")
            s = f"procedure, {self.f_type(res['type'], False)} function" if res else "procedure"
        else:
            s = self.f_type(t, False)
            if a.get("dims"):
                s += f", dimension({a['dims']})"
        if a.get("value"):
            s += ", value"
        if a.get("optional"):
            s += ", optional"
        return s

    def entry(self, r):
        d = self.detail(r)
        c_only = r.get("convention") == "c"
        args = []
        for a in r.get("args", []):
            if c_only:
                decl = self.c_arg(a, "c")
                kind = decl[: -len(a["name"])].strip() if decl.endswith(a["name"]) else decl
            else:
                kind = self.arg_type(a)
            intent = "value" if c_only or a.get("value") else a.get("intent", "")
            meaning = d.get("args", {}).get(a["name"], "")
            if a.get("ignored"):
                meaning = (meaning + " " if meaning else "") + "(accepted and ignored)"
            args.append((a["name"], kind, intent, meaning))
        res = r.get("result")
        if res is None:
            result_type = None
        elif c_only:
            result_type = self.c_result(res)
        else:
            result_type = self.f_type(res["type"], False)
        notes = []
        for ty in self.types:
            if r["symbol"] in ty.get("used_by", {}):
                notes.append(f"Pass a `type({ty['name']})` record (module `kavmor_{ty['module']}`) as "
                             f"`{ty['used_by'][r['symbol']]}`; any other scalar of at least {ty['size']} bytes "
                             "(a CHARACTER variable, a SEQUENCE type of your own) is accepted as well.")
        gname = self.generic_of.get(r["symbol"])
        if gname:
            others = [self.by_symbol[s]["name"] for s in self.generics[gname] if s != r["symbol"]]
            if r["name"].lower() == gname.lower():
                notes.append(f"`{gname}` is also a generic name: a call by it with the arguments of "
                             + ", ".join(f"`{o}`" for o in others) + " calls that routine.")
            else:
                notes.append(f"Also reached through the generic name `{gname}`, which chooses the "
                             "routine by its arguments.")
        if r["symbol"] in self.separate_names:
            notes.append(f"No generic name: {self.separate_names[r['symbol']]}.")
        compilers = [self.compiler_title(c) for c in self.intrinsic_compilers()
                     if r["name"].lower() in self.intrinsic_names[c]]
        if compilers and not c_only:
            notes.append(f"{self.and_list(compilers)} {'has an intrinsic' if len(compilers) == 1 else 'have intrinsics'} "
                         f"of the name `{r['name']}`: there, declare the routine `EXTERNAL` or use the module, "
                         "or the intrinsic is called instead"
                         + (" (with GNU Fortran, `-std=f2008` does it for every such name)." if any(
                             c.startswith("gfortran") for c in self.intrinsic_compilers()
                             if r["name"].lower() in self.intrinsic_names[c]) else "."))
        for r0, conv, form, _ in self.kind_form_list(self.module_of(r)) if not c_only else []:
            if r0 is r:
                what = ", ".join(f"`{n}`" for n in conv)
                notes.append(f"Older code's kinds: through the module, `{r['name']}` also takes {what} "
                             f"as `{'`, `'.join(sorted(set(conv.values())))}`, for {form['doc']}.")
        a = self.stated_arg(r)
        if a is not None:
            notes.append(f"The module states the form of `{a['name']}`: a subroutine or an INTEGER(4) "
                         "function, with the arguments shown; a procedure of another form (an argument "
                         "too many, one passed by value) is a compile error, not a crash when it runs.")
        if d.get("aarch64"):
            notes.append(f"On 64-bit Arm (aarch64): {d['aarch64']}")
        return {
            # A C caller knows a C-convention routine by its symbol.
            "name": r["symbol"] if c_only else r["name"], "symbol": r["symbol"], "c_only": c_only,
            "module": None if c_only else f"kavmor_{self.module_of(r)}",
            "summary": r["doc"], "description": d.get("description", r["doc"]),
            "declaration": [self.c_prototype(r)] if c_only else self.f_interface(r, indent=0),
            "args": args, "result_type": result_type, "result": d.get("result"),
            "failure": d.get("failure"), "errors": d.get("errors"), "notes": notes,
            **self.manual_entry(r),
        }

    def intrinsic_list(self):
        return sorted({n for names in self.intrinsic_names.values() for n in names})

    def intrinsic_compilers(self):
        """The compiler releases of intrinsic_names, GNU Fortran first, each family by release."""
        def order(key):
            family, _, rel = key.rpartition("-")
            return (family != "gfortran", family, int(rel) if rel.isdigit() else 0)
        return sorted(self.intrinsic_names, key=order)

    @staticmethod
    def compiler_title(key):
        family, _, rel = key.rpartition("-")
        return f"{ {'gfortran': 'GNU Fortran', 'flang': 'LLVM Flang'}.get(family, family)} {rel}"

    @staticmethod
    def and_list(words):
        return words[0] if len(words) == 1 else ", ".join(words[:-1]) + " and " + words[-1]

    CALLING_NOTES = [
        "CHARACTER arguments: trailing blanks of a name or value are not significant (leading and "
        "interior blanks are). A NUL byte inside a CHARACTER argument ends the text there: "
        "`'data' // achar(0) // 'x'` names the file `data`. Outputs are filled to their full length "
        "with blanks; text longer than the variable is cut, and most routines then report EINVAL.",
        "Kinds: INTEGER(4), REAL(4) and LOGICAL(4) are the defaults. A name ending in `i2` or `i8` is the "
        "INTEGER(2) or INTEGER(8) variant of its base routine. Where the arguments tell them apart, the "
        "base name is also a generic name (`call gettim(h, m, s, hs)` works with INTEGER(2) and with "
        "INTEGER(4) variables); the specific names keep working.",
        "LOGICAL(4) results are 1 for true; the POSIX file-type tests (`pxfisdir` ...) return -1 for true "
        "and are INTEGER functions, to be compared with 0.",
        "Errors are reported by family: the UNIX-style file and unit routines return the error number and "
        "store it in `portlib_local_errno` (read with `ierrno()`); the QQ and other UNIX-style routines "
        "return false, 0 or blanks and leave the number in `errno` (read with `getlasterrorqq()`) and in "
        "the recorded status (read with `errsns`); the POSIX binding returns it in its IERROR argument.",
    ]

    def intrinsic_section_md(self):
        compilers = self.intrinsic_compilers()
        table = ["| routine | " + " | ".join(self.compiler_title(c) for c in compilers) + " |",
                 "|---|" + "---|" * len(compilers)]
        for n in self.intrinsic_list():
            table.append(f"| `{n}` | " + " | ".join("intrinsic" if n in self.intrinsic_names[c] else ""
                                                    for c in compilers) + " |")
        return [
            "## Names that are also intrinsics",
            "",
            "These routines have the name of an intrinsic procedure of the compilers marked (each "
            "release of LLVM Flang adds intrinsics):",
            "",
            *table,
            "",
            "With `use kavmor_port` (or `use kavmor_posix`) such a name is the library's routine. "
            "Without the module, a program that only declares the name's type (`integer stat, system`) "
            "gets the compiler's intrinsic, silently: linking the library changes nothing. Declare such "
            "a name `EXTERNAL` to call the library:",
            "",
            "```fortran",
            "program legacy",
            "  implicit none",
            "  integer(4), external :: stat, system   ! EXTERNAL: the library's, not the intrinsics",
            "  integer(4) :: info(12), status",
            "  if (stat('/etc/hostname', info) == 0) print *, 'size', info(8)",
            "  status = system('true')                  ! outside the PRINT: see system",
            "  print *, 'status', status",
            "end program legacy",
            "```",
            "",
            "`gfortran -std=f2008` (or `-std=f2018`) does the same for every such name at once: GNU "
            "Fortran then knows only the standard's intrinsics, so a name declared by its type alone "
            "is an external procedure, the library's routine. That option also refuses GNU Fortran's "
            "other extensions, the `$` spellings among them.",
            "",
        ]

    @staticmethod
    def md(text):
        """Prose for Markdown: * and < outside code spans are literal."""
        parts = re.split(r"(`[^`]*`)", text or "")
        for i in range(0, len(parts), 2):
            parts[i] = parts[i].replace("*", "\\*").replace("<", "&lt;")
        return "".join(parts)

    def md_entry(self, e):
        md = self.md
        title = f"### `{e['name']}`" + (" (C)" if e["c_only"] else f" — `{e['symbol']}`")
        out = [title, "", md(e["description"]), ""]
        lang = "c" if e["c_only"] else "fortran"
        out += [f"```{lang}"] + e["declaration"] + ["```", ""]
        if e["args"]:
            out += ["| Argument | Type | Intent | Meaning |", "|---|---|---|---|"]
            for name, kind, intent, meaning in e["args"]:
                cell = lambda s: md(s).replace("|", "\\|").replace("\n", " ")
                out.append(f"| `{name}` | `{kind}` | {intent or '—'} | {cell(meaning)} |")
            out.append("")
        if e["result_type"]:
            out += [f"**Result** (`{e['result_type']}`)" + (f": {md(e['result'])}" if e["result"] else ""), ""]
        if e["failure"]:
            out += [f"**Failure:** {md(e['failure'])}", ""]
        if e["errors"] is not None:
            if e["errors"]:
                out.append("**Errors:**")
                out.append("")
                out += [f"- `{code}`: {md(when)}" for code, when in e["errors"]]
            else:
                out.append("**Errors:** none.")
            out.append("")
        for n in e["notes"]:
            out += [md(n), ""]
        out += self.manual_md(e)
        return out

    def values_section_md(self):
        out = ["## Named values", "",
               "Every named value of the two modules (and, where the C header defines it, its "
               "`KAVMOR_` name in `<kavmor.h>`).", ""]
        for module in ("port", "posix"):
            for g in self.module_groups(module):
                out += [f"### `kavmor_{module}`: {g['title']}", "",
                        "| Name | Type | Value |", "|---|---|---|"]
                shown = lambda v: f"{v} (0x{v:X})" if isinstance(v, int) and v > 9 else str(v)
                out += [f"| `{n}` | `{t}` | {shown(v)} |" for n, t, v in g["values"]]
                out.append("")
        if self.legacy_spellings:
            out += ["### `kavmor_port`: the `$` spellings of older code", "",
                    "The same values under the names older code spells with `$` (GNU Fortran takes them "
                    "with `-fdollar-ok`, which the flags of `pkg-config --cflags kavmor` and of the CMake "
                    "package include; Flang takes them as they are). The file information records have "
                    "their `$` twins too: `type(FILE$INFO)` and `type(FILE$INFOI8)`, below.", "",
                    "| Name | Same as |", "|---|---|"]
            for n, v in self.legacy_spellings.items():
                same = f"`{v}`" if isinstance(v, str) else f"`{v['type']}` `{v['value']}`: {v['doc']}"
                out.append(f"| `{n}` | {same} |")
            out.append("")
        return out

    def type_md(self, ty):
        out = [f"### `type({ty['name']})` (`kavmor_{ty['module']}`)", "", ty["doc"], "",
               "```fortran"] + self.type_decl(ty, indent=0) + ["```", "",
               "| Component | Type | Holds |", "|---|---|---|"]
        for c in ty["components"]:
            dims = f", dimension({c['dims']})" if c.get("dims") else ""
            out.append(f"| `{c['name']}` | `{self.f_type(c['type'], False)}{dims}` | {c['doc']} |")
        return out + [""]

    def reference(self):
        out = [
            "# kavmor routine reference",
            "",
            "Generated from `catalogue/kavmor.json` and `catalogue/details/` by `catalogue/generate.py`.",
            "Every routine is an external procedure. Fortran programs get its explicit interface with",
            "`use kavmor_port` (UNIX-style, QQ and IEEE routines) or `use kavmor_posix` (the POSIX",
            "binding); C and C++ callers include `<kavmor.h>`. Each routine has an example program, the",
            "related routines, and a manual page in section 3 (`man getfileinfoqq`). The C-convention",
            "entry points and data that only the library's own layers use are in the appendix. A routine",
            "that behaves otherwise on 64-bit Arm (aarch64) than on x86-64 says so in a note. A guide",
            "by task is in [guide.md](guide.md).",
            "",
        ]
        out += self.intrinsic_section_md()
        out += ["## Calling conventions", ""]
        for n in self.CALLING_NOTES:
            out += [f"- {n}"]
        out += ["", "## Families", ""]
        anchor = lambda title: re.sub(r"[^a-z0-9 _-]", "", title.lower()).replace(" ", "-")
        for fam, info in self.families.items():
            if any(r["family"] == fam for r in self.routines):
                out.append(f"- [{info['title']}](#{anchor(info['title'])})")
        out += ["- [Named values](#named-values)",
                "- [Appendix: used by the library's own layers](#appendix-used-by-the-librarys-own-layers)", ""]
        for fam, info in self.families.items():
            rs = [r for r in self.routines if r["family"] == fam and not self.layer_only(r)]
            if not rs:
                continue
            out += [f"## {info['title']}", ""]
            intro = self.details.get(fam, {}).get("intro")
            if intro:
                out += [self.md(intro), ""]
            if fam in self.examples:
                out += ["Example:", "", "```fortran", self.examples[fam].rstrip("\n"), "```", ""]
            out += self.family_pictures_md(fam)
            for ty in self.types:
                if ty["family"] == fam:
                    out += self.type_md(ty)
            for r in rs:
                out += self.md_entry(self.entry(r))
        out += self.values_section_md()
        out += self.layer_appendix_md()
        return "\n".join(out).rstrip("\n") + "\n"

    # ------------------------------------------------------------ examples, SEE ALSO, pictures
    # What a reader learns from beside the facts of an entry: the example
    # program of each routine (examples/<family>/<name>.f90), its related
    # routines, how it differs from a compiler intrinsic of its name, and the
    # pictures of the bit words, records and signal numbers.

    @staticmethod
    def layer_only(r):
        """A routine that only the library's own layers and other compiled code call."""
        return r.get("convention") == "c"

    @staticmethod
    def anchor(title):
        """The anchor a Markdown renderer gives a heading."""
        return re.sub(r"[^a-z0-9 _-]", "", title.replace("`", "").lower()).replace(" ", "-")

    def entry_title(self, r):
        return f"`{r['symbol']}` (C)" if self.layer_only(r) else f"`{r['name']}` — `{r['symbol']}`"

    def check_manual_fields(self):
        self.by_name = {r["name"].lower(): r for r in self.routines if not self.layer_only(r)}
        # SEE ALSO may also name a layer symbol, by its symbol (its entry is
        # in the appendix).
        self.see_index = dict(self.by_name)
        for r in self.routines:
            if self.layer_only(r):
                self.see_index.setdefault(r["symbol"].lower(), r)
        for f, d in self.details.items():
            for sym, entry in d.get("routines", {}).items():
                r = self.by_symbol[sym]
                refs = entry.get("see_also", [])
                if not isinstance(refs, list):
                    self.problems.append(f"details/{f}.json: {sym}: see_also must be a list")
                    entry["see_also"] = refs = []
                # A bare name is a routine of the library; other entries
                # ("cpu_time (Fortran intrinsic)") are text.
                for ref in refs:
                    if " " in ref.strip():
                        continue
                    if ref.lower() not in self.see_index:
                        self.problems.append(f"details/{f}.json: {sym}: see_also {ref!r} names no routine")
                    elif self.see_index[ref.lower()] is r:
                        self.problems.append(f"details/{f}.json: {sym}: see_also names the routine itself")
        # The example an entry shows: the file named after the routine, or
        # else the first file that names it.
        self.example_of = {}
        for ex in self.routine_examples:
            where = f"examples/{ex['family']}/{ex['file']}"
            self.problems += [f"{where}: {p}" for p in ex["problems"]]
            for n in ex["names"]:
                r = self.by_name.get(n.lower())
                if r is None or r["family"] != ex["family"]:
                    self.problems.append(f"{where}: {n} is no routine of the family {ex['family']}")
                    continue
                cur = self.example_of.get(n.lower())
                if cur is None or (ex["stem"].lower() == n.lower() and cur["stem"].lower() != n.lower()):
                    self.example_of[n.lower()] = ex

    def manual_gaps(self):
        """What the manual still lacks: a user routine without example, SEE ALSO or intrinsic line."""
        gaps = []
        intrinsic = set(self.intrinsic_list())
        for r in self.routines:
            if self.layer_only(r):
                continue
            d = self.detail(r)
            where = f"{r['family']}: {r['name']}"
            if r["name"].lower() not in self.example_of:
                gaps.append(f"{where}: no example file names it (examples/{r['family']}/)")
            if not d.get("see_also"):
                gaps.append(f"{where}: no see_also in details/{r['family']}.json")
            if r["name"].lower() in intrinsic and not d.get("intrinsic_differs"):
                gaps.append(f"{where}: no intrinsic_differs in details/{r['family']}.json")
        return gaps

    def manual_entry(self, r):
        """The manual's parts of an entry, for entry()."""
        d = self.detail(r)
        return {"example": self.example_of.get(r["name"].lower()) if not self.layer_only(r) else None,
                "see_also": list(d.get("see_also", [])), "intrinsic_differs": d.get("intrinsic_differs"),
                "family": r["family"]}

    def see_also_md(self, ref):
        target = self.see_index.get(ref.lower()) if " " not in ref else None
        if target is not None:
            shown = target["symbol"] if self.layer_only(target) else target["name"]
            return f"[`{shown}`](#{self.anchor(self.entry_title(target))})"
        m = re.match(r"^(\S+)( \(.*\))$", ref)
        return f"`{m.group(1)}`{self.md(m.group(2))}" if m else self.md(ref)

    def manual_md(self, e):
        out = []
        if e.get("intrinsic_differs"):
            out += [f"**Against the compilers' intrinsic:** {self.md(e['intrinsic_differs'])}", ""]
        ex = e.get("example")
        if ex:
            out += [f"**Example** (`catalogue/examples/{ex['family']}/{ex['file']}`):", "",
                    "```fortran", ex["shown"], "```", ""]
        fam = self.families[e["family"]]["title"]
        refs = [self.see_also_md(x) for x in e.get("see_also", [])]
        refs.append(f"the family [{fam}](#{self.anchor(fam)})")
        out += ["**See also:** " + ", ".join(refs) + ".", ""]
        return out

    @staticmethod
    def roff_code(line):
        line = line.replace("\\", "\\e")
        return "\\&" + line if line.startswith((".", "'")) else line

    def manual_man(self, e):
        """EXAMPLE and SEE ALSO of a manual page (the intrinsic line goes to NOTES)."""
        out = []
        ex = e.get("example")
        if ex:
            out += [".SH EXAMPLE", ".nf"] + [self.roff_code(x) for x in ex["shown"].split("\n")] + [".fi"]
        refs = []
        for ref in e.get("see_also", []):
            target = self.see_index.get(ref.lower()) if " " not in ref else None
            if target is not None and self.layer_only(target):  # no page: the reference's appendix
                refs.append(f"\\fB{self.roff(target['symbol'])}\\fR (reference)")
            elif target is not None:
                refs.append(f"\\fB{self.roff(target['name'])}\\fR({MAN_SECTION})")
            else:
                refs.append(self.roff(ref))
        fam = self.families[e["family"]]["title"]
        family = (f"{'the' if refs else 'The'} family \\(lq{self.roff(fam)}\\(rq in the kavmor reference "
                  "(reference.md in the documentation directory)")
        out += [".SH SEE ALSO", (", ".join(refs) + "; " if refs else "") + family + "."]
        return out

    # The QQ floating-point words, drawn from the bit values of their named
    # values in catalogue order: single bits before any mask are flags; a
    # *_MCW_* / *_MSW_* mask followed by values is a field with those values,
    # one followed by none only spans the flags.

    def fp_word(self, prefix):
        group = next((g for g in self.parameters.get("port", [])
                      if any(n.startswith(prefix) for n, _, _ in g["values"])), None)
        if group is None:
            return None
        values = [(n, int(v)) for n, _, v in group["values"] if n.startswith(prefix)]
        flags, fields = [], []
        current = None
        for n, v in values:
            if "_MCW_" in n or "_MSW_" in n:
                current = [n, [b for b in range(16) if v >> b & 1], []]
                fields.append(current)
            elif current is None:
                flags.append((n, v))
            else:
                current[2].append((n, v))
        brackets = [(n, bits) for n, bits, vals in fields if not vals]
        fields = [(n, bits, vals) for n, bits, vals in fields if vals]
        return {"title": group["title"], "flags": flags, "fields": fields, "brackets": brackets,
                "prefix": prefix}

    @staticmethod
    def bit_span(bits):
        return f"{bits[0]}" if len(bits) == 1 else f"{bits[-1]}-{bits[0]}"

    def fp_word_rows(self, w):
        """Rows (bits, name, meaning) of a word's text table, high bits first."""
        rows = []
        for n, v in w["flags"]:
            rows.append((v.bit_length() - 1, str(v.bit_length() - 1), n, f"flag 0x{v:04X}"))
        for n, bits, vals in w["fields"]:
            shown = ", ".join(f"{vn} 0x{v:04X}" for vn, v in vals)
            rows.append((bits[-1], self.bit_span(bits), n, f"field 0x{sum(1 << b for b in bits):04X}"
                         + (f": {shown}" if shown else "")))
        for n, bits in w["brackets"]:
            rows.append((bits[-1] + 0.5, self.bit_span(bits), n, "mask of all the flags of those bits"))
        return [r[1:] for r in sorted(rows, key=lambda r: -r[0])]

    def fp_word_svg(self, w, caption):
        box, left, top = 44, 20, 40
        width = left * 2 + 16 * box
        x_of = lambda bit: left + (15 - bit) * box          # left edge of a bit's box
        esc = lambda t: t.replace("&", "&amp;").replace("<", "&lt;")
        short = lambda n: n[len(w["prefix"]):].replace("MCW_", "").replace("MSW_", "")
        flags = {v.bit_length() - 1: n for n, v in w["flags"]}
        in_field = {b for _, bits, _ in w["fields"] for b in bits}
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{width}" height="{{height}}" '
               'font-family="monospace" font-size="12">',
               '<rect width="100%" height="100%" fill="white"/>',
               f'<text x="{left}" y="18" font-size="14">{esc(caption)}</text>']
        for b in range(16):
            out.append(f'<text x="{x_of(b) + box // 2}" y="{top - 4}" text-anchor="middle">{b}</text>')
            if b in in_field:
                continue
            fill = "#dde8f6" if b in flags else "#eeeeee"
            out.append(f'<rect x="{x_of(b)}" y="{top}" width="{box}" height="{box}" fill="{fill}" stroke="black"/>')
            if b in flags:
                cx, cy = x_of(b) + box // 2, top + box + 14
                out.append(f'<text x="{cx}" y="{cy}" text-anchor="end" transform="rotate(-60 {cx} {cy})">'
                           f'{esc(short(flags[b]))}</text>')
        for n, bits, _ in w["fields"]:                       # one box per field
            x0 = x_of(bits[-1])
            span = len(bits) * box
            out.append(f'<rect x="{x0}" y="{top}" width="{span}" height="{box}" fill="#f6e6c8" stroke="black"/>')
            out.append(f'<text x="{x0 + span // 2}" y="{top + box // 2 + 4}" text-anchor="middle">'
                       f'{esc(short(n))}</text>')
        y = top + box + 100
        legend = "blue: a flag of its own (" + ("set = masked" if "masked" in w["title"] else "set = raised") \
            + "); beige: a field; grey: not used"
        out.append(f'<text x="{left}" y="{y}">{esc(legend)}</text>')
        y += 22
        for n, bits, vals in w["fields"]:
            shown = ", ".join(f"{(v >> bits[0]):0{len(bits)}b} {vn}" for vn, v in vals)
            out.append(f'<text x="{left}" y="{y}">{esc(n)} (bits {self.bit_span(bits)}): {esc(shown)}</text>')
            y += 18
        for n, bits in w["brackets"]:
            out.append(f'<text x="{left}" y="{y}">{esc(n)}: bits {self.bit_span(bits)}, all the flags</text>')
            y += 18
        out.append("</svg>")
        return "\n".join(out).replace("{height}", str(y + 6)) + "\n"

    def fp_words(self):
        """(file name, word, caption, routine test) of each drawn word."""
        out = []
        for prefix, file, caption, test in (
                ("FPCW_", "fpcw.svg", "QQ floating-point control word (getcontrolfpqq, setcontrolfpqq)",
                 lambda r: "control word" in r["doc"]),
                ("FPSW_", "fpsw.svg", "QQ floating-point status word (getstatusfpqq, clearstatusfpqq)",
                 lambda r: "floating-point" in r["doc"] and ("status" in r["doc"] or "flags" in r["doc"]))):
            w = self.fp_word(prefix)
            if w:
                out.append((file, w, caption, test))
        return out

    def signal_pairs(self):
        """(QQ name, QQ number, system number) from the library's translation table."""
        if not self.sigxlat_src:
            return []
        text = Path(self.sigxlat_src).read_text()
        body = text[text.index("sigXlatTable"):]
        body = body[: body.index(";")]
        pairs = [(int(a), int(b)) for a, b in re.findall(r"\{\s*(\d+)\s*,\s*(\d+)\s*\}", body)]
        qq = {int(v): n for g in self.parameters.get("port", []) for n, _, v in g["values"]
              if n.startswith("SIG_")}
        return [(qq.get(a, "?"), a, b) for a, b in pairs]

    # Linux signal numbers, the same on x86-64 and aarch64.
    SYSTEM_SIGNALS = {1: "SIGHUP", 2: "SIGINT", 3: "SIGQUIT", 4: "SIGILL", 5: "SIGTRAP", 6: "SIGABRT",
                      7: "SIGBUS", 8: "SIGFPE", 9: "SIGKILL", 10: "SIGUSR1", 11: "SIGSEGV", 12: "SIGUSR2",
                      13: "SIGPIPE", 14: "SIGALRM", 15: "SIGTERM"}

    def signal_rows(self):
        name = lambda n: self.SYSTEM_SIGNALS.get(n, f"real-time signal {n}" if n >= 32 else str(n))
        return [(qn, str(q), name(s), str(s)) for qn, q, s in self.signal_pairs()]

    def structure_rows(self):
        rows = []
        for st in self.structures.get("structures", []):
            for i, (comp, kind, access) in enumerate(st["components"]):
                rows.append((f"{st['code']} \"{st['name']}\"" if i == 0 else "", comp, kind, access,
                             ", ".join(st["filled_by"]) if i == 0 else ""))
        return rows

    @staticmethod
    def md_table(head, rows):
        cell = lambda s: str(s).replace("|", "\\|")
        return (["| " + " | ".join(head) + " |", "|" + "---|" * len(head)]
                + ["| " + " | ".join(cell(c) for c in row) + " |" for row in rows] + [""])

    def family_pictures_md(self, fam):
        out = []
        for file, w, caption, _ in self.fp_words():
            if fam == self.parameter_family(w["prefix"]):
                out += [f"#### {caption}", "", self.md(w["title"][0].upper() + w["title"][1:]) + ".", "",
                        f"![{caption}]({file})", ""]
                out += self.md_table(["Bits", "Name", "Meaning"], self.fp_word_rows(w))
        if fam == self.parameter_family("SIG_") and self.signal_rows():
            out += ["#### QQ signal numbers and the system's", "",
                    "`signalqq` and `raiseqq` take the QQ numbers; `signal`, `kill` and the POSIX binding "
                    "take the system's (Linux) numbers.", ""]
            out += self.md_table(["QQ name", "QQ number", "System signal", "System number"], self.signal_rows())
        if fam == "posix_core" and self.structures:
            out += ["#### The structure records and their components", "", self.md(self.structures["doc"]), ""]
            out += self.md_table(["Type", "Components", "Kind", "Read and set with", "Filled or read by"],
                                 [(f"`{a}`" if a else "", f"`{b}`", c, d, e)
                                  for a, b, c, d, e in self.structure_rows()])
        return out

    def parameter_family(self, prefix):
        for g in self.parameters.get("port", []):
            if any(n.startswith(prefix) for n, _, _ in g["values"]):
                return g.get("family")
        return None

    @staticmethod
    def man_table(head, rows):
        widths = [max(len(str(x)) for x in col) for col in zip(head, *rows)]
        line = lambda row: "  ".join(str(c).ljust(w) for c, w in zip(row, widths[:-1])) + "  " + str(row[-1])
        return [".PP", ".nf", line(head)] + [Generator.roff_code(line(r)) for r in rows] + [".fi"]

    def pictures_man(self, r):
        out = []
        for file, w, caption, test in self.fp_words():
            if r["family"] == self.parameter_family(w["prefix"]) and test(r):
                out += [".SS " + caption.split(" (")[0], self.roff(w["title"][0].upper() + w["title"][1:]) + "."]
                out += self.man_table(["Bits", "Name", "Meaning"], self.fp_word_rows(w))
        if r["name"].lower() in ("signalqq", "raiseqq") and self.signal_rows():
            out += [".SS QQ signal numbers"] + self.man_table(
                ["QQ name", "QQ", "System signal", "Number"], self.signal_rows())
        if self.structures and (r["name"].lower() == "pxfstructcreate"):
            out += [".SS Structure records"] + self.man_table(
                ["Type", "Components", "Kind", "Accessors"], [x[:4] for x in self.structure_rows()])
        return out

    def layer_appendix_md(self):
        out = ["## Appendix: used by the library's own layers", "",
               "C-convention entry points and data that the library's layers, its run-time layer and "
               "other compiled code use; a Fortran program has no need of them. They are exported and "
               "declared in `<kavmor.h>`, and have no manual pages.", ""]
        for fam, info in self.families.items():
            rs = [r for r in self.routines if r["family"] == fam and self.layer_only(r)]
            ds = [d for d in self.data if d["family"] == fam]
            if not rs and not ds:
                continue
            out += [f"### {info['title']}: layer symbols", ""]
            for r in rs:
                out += ["#" + x if x.startswith("### ") else x for x in self.md_entry(self.entry(r))]
            for d in ds:
                out += [f"#### `{d['symbol']}` (data)", "", d["doc"], "", "```c", f"extern {d['cdecl']};",
                        "```", ""]
        return out

    def picture_files(self):
        return {f"docs/{file}": self.fp_word_svg(w, caption) for file, w, caption, _ in self.fp_words()}

    def doc_comment(self, r, pad):
        """The comment before an interface that a language server shows on hover."""
        d = self.detail(r)
        text = " ".join((d.get("description") or r["doc"]).split())
        words, lines, cur = text.split(), [], ""
        for w in words:
            if cur and len(cur) + 1 + len(w) > 90:
                lines.append(cur)
                cur = w
            else:
                cur = f"{cur} {w}" if cur else w
        if cur:
            lines.append(cur)
        return [f"{pad}!> {x}" for x in lines]

    # ------------------------------------------------------------ manual pages

    @staticmethod
    def roff(text):
        text = text.replace("\\", "\\e")
        text = re.sub(r"`([^`]*)`", r"\\fB\1\\fR", text)
        lines = []
        for line in text.split("\n"):
            if line.startswith((".", "'")):
                line = "\\&" + line
            lines.append(line)
        return "\n".join(lines)

    def man_page(self, r):
        e = self.entry(r)
        fam = self.families[r["family"]]["title"]
        out = [f'.TH {e["name"].upper()} {MAN_SECTION} "" "kavmor" "kavmor routine reference"',
               ".SH NAME", f"{self.roff(e['name'])} \\- {self.roff(e['summary'])}",
               ".SH SYNOPSIS", ".nf"]
        if e["c_only"]:
            out.append("#include <kavmor.h>")
        else:
            out.append(f"use {e['module']}")
        out += [self.roff(line) for line in e["declaration"]]
        out += [".fi", ".PP", f"External symbol: \\fB{self.roff(e['symbol'])}\\fR.",
                ".SH DESCRIPTION", self.roff(e["description"])]
        if e["args"]:
            out.append(".SH ARGUMENTS")
            for name, kind, intent, meaning in e["args"]:
                what = kind + (f", intent({intent})" if intent and intent != "value" else "")
                out += [".TP", f"\\fB{self.roff(name)}\\fR ({self.roff(what)})", self.roff(meaning or "\\-")]
        if e["result_type"]:
            out += [".SH RETURN VALUE", self.roff(e["result_type"]) + (f": {self.roff(e['result'])}" if e["result"] else "")]
        if e["failure"] or e["errors"] is not None:
            out.append(".SH ERRORS")
            if e["failure"]:
                out.append(self.roff(e["failure"]))
            for code, when in e["errors"] or []:
                out += [".TP", f"\\fB{self.roff(str(code))}\\fR", self.roff(when)]
        notes = e["notes"] + ([e["intrinsic_differs"]] if e.get("intrinsic_differs") else [])
        if notes:
            out.append(".SH NOTES")
            for n in notes:
                out += [self.roff(n), ".PP"]
            out.pop()
        out += self.pictures_man(r)
        out += self.manual_man(e)
        return "\n".join(out) + "\n"

    def man_pages(self):
        pages = {}
        for r in self.routines:
            if self.layer_only(r):  # no page of their own: see the reference's appendix
                continue
            page = f"{self.entry(r)['name']}.{MAN_SECTION}"
            if page.lower() in {p.lower() for p in pages}:
                raise SystemExit(f"{r['symbol']}: manual page {page} written twice")
            pages[page] = self.man_page(r)
        return pages

    def fpm_files(self):
        self.dollar_names = False
        out = {"fpm/kavmor_port.f90": self.module(
                   "port", "Explicit interfaces of the UNIX-style, QQ and IEEE routines of kavmor (fpm)."),
               "fpm/kavmor_posix.f90": self.module(
                   "posix", "Explicit interfaces of the POSIX binding of kavmor, and its named constants (fpm).")}
        self.dollar_names = True
        return out

    def flang_files(self):
        second = sorted((r["flang_symbol"], r["symbol"]) for r in self.routines if "flang_symbol" in r)
        second += [(f"__wrap_{sym}", sym) for sym in self.flang_wrapped]
        return {
            "flang/fortran/kavmor_port.f90": self.module(
                "port", "Explicit interfaces of the UNIX-style, QQ and IEEE routines of kavmor (Flang)."),
            "flang/fortran/kavmor_posix.f90": self.module(
                "posix", "Explicit interfaces of the POSIX binding of kavmor, and its named constants (Flang)."),
            "flang/exports/functions.txt": "".join(
                f"{s}\n" for s in sorted([r["symbol"] for r in self.routines] + [n for n, _ in second])),
            "flang/exports/data.txt": "".join(f"{s}\n" for s in sorted(d["symbol"] for d in self.data)),
            "flang/exports/aliases.ld": "/* Second names of the Flang flavour (catalogue/kavmor.json). */\n"
            + "".join(f"\"{n}\" = \"{sym}\";\n" for n, sym in second),
        }

    def files(self):
        out = {
            "include/kavmor.h": self.header(),
            "fortran/kavmor_port.f90": self.module(
                "port", "Explicit interfaces of the UNIX-style, QQ and IEEE routines of kavmor."),
            "fortran/kavmor_posix.f90": self.module(
                "posix", "Explicit interfaces of the POSIX binding of kavmor, and its named constants."),
            "docs/reference.md": self.reference(),
            **self.fpm_files(),
            "exports/functions.txt": "".join(f"{s}\n" for s in sorted(r["symbol"] for r in self.routines)),
            "exports/data.txt": "".join(f"{s}\n" for s in sorted(d["symbol"] for d in self.data)),
        }
        pages = self.man_pages()
        out.update({f"man/man3/{p}": text for p, text in pages.items()})
        out.update(self.picture_files())
        out["man/pages.txt"] = "".join(f"{p}\n" for p in sorted(pages))
        self.flavour = "flang"
        out.update(self.flang_files())
        self.flavour = "gfortran"
        return out


def read_details(directory):
    details = {}
    if directory and Path(directory).is_dir():
        for f in sorted(Path(directory).glob("*.json")):
            d = json.loads(f.read_text())
            details[d.get("family", f.stem)] = d
    return details


def read_examples(directory):
    if not directory or not Path(directory).is_dir():
        return {}
    return {f.stem: program_text(f) for f in sorted(Path(directory).glob("*.f90"))}


EXAMPLE_OF = re.compile(r"^! Example of: *(.*?)\s*$")


SPDX_LINE = re.compile(r"^\s*(!|//|#)\s*SPDX-License-Identifier:")


def program_text(path):
    """A program's text as the manual shows it: without its licence line."""
    lines = Path(path).read_text().split("\n")
    while lines and SPDX_LINE.match(lines[0]):
        lines.pop(0)
    return "\n".join(lines)


def parse_example(path, family, named=True):
    """An example program: the routines it is the example of (its first line,
    "! Example of: a, b"), the text an entry shows (without that line), the
    program, and the output it prints (the "! Output:" block at its end, one
    "! line" per line; "..." in a line stands for any text)."""
    path = Path(path)
    lines = program_text(path).rstrip("\n").split("\n")
    ex = {"family": family, "file": path.name, "stem": path.stem, "path": str(path), "problems": [],
          "names": []}
    m = EXAMPLE_OF.match(lines[0]) if lines else None
    if named:
        if m:
            ex["names"] = [n.strip() for n in m.group(1).split(",") if n.strip()]
        if not ex["names"]:
            ex["problems"].append("the first line must be '! Example of: name, ...'")
    marks = [i for i, line in enumerate(lines) if line.rstrip() == "! Output:"]
    k = marks[-1] if marks else len(lines)
    if not marks:
        ex["problems"].append("no '! Output:' block at the end")
    ex["output"] = []
    for line in lines[k + 1:]:
        if line.rstrip() == "!":
            ex["output"].append("")
        elif line.startswith("! "):
            ex["output"].append(line[2:].rstrip())
        else:
            ex["problems"].append(f"not an output line after '! Output:': {line!r}")
    ex["shown"] = "\n".join(lines[1:] if m else lines)
    return ex


def read_routine_examples(directory):
    """The per-routine examples: examples/<family>/<name>.f90."""
    if not directory or not Path(directory).is_dir():
        return []
    return [parse_example(f, sub.name) for sub in sorted(Path(directory).iterdir()) if sub.is_dir()
            for f in sorted(sub.glob("*.f90"))]


GUIDE_PROGRAM = re.compile(r"^<!-- program: (\S+\.f90) -->$")


def guide_problems(guide):
    """The guide quotes each of its programs (docs/guide/*.f90) exactly: a line
    "<!-- program: guide/NAME.f90 -->" followed by a fortran block of the file."""
    guide = Path(guide)
    lines = guide.read_text().split("\n")
    problems, quoted = [], set()
    for i, line in enumerate(lines):
        m = GUIDE_PROGRAM.match(line)
        if not m:
            continue
        path = guide.parent / m.group(1)
        quoted.add(path.resolve())
        if not path.is_file():
            problems.append(f"{guide.name}:{i + 1}: no program {m.group(1)}")
            continue
        try:
            end = lines.index("```", i + 2)
        except ValueError:
            end = len(lines)
        if lines[i + 1] != "```fortran" or "\n".join(lines[i + 2:end]) != program_text(path).rstrip("\n"):
            problems.append(f"{guide.name}:{i + 1}: the block after the mark is not {m.group(1)} as it is")
    for f in sorted((guide.parent / "guide").glob("*.f90")):
        if f.resolve() not in quoted:
            problems.append(f"{guide.name}: guide/{f.name} is quoted nowhere")
    return problems


def refresh_guide(guide):
    """Puts each program's current text into the block after its mark."""
    guide = Path(guide)
    lines, out, i = guide.read_text().split("\n"), [], 0
    while i < len(lines):
        out.append(lines[i])
        m = GUIDE_PROGRAM.match(lines[i])
        i += 1
        if not m or not (guide.parent / m.group(1)).is_file():
            continue
        if i < len(lines) and lines[i] == "```fortran":  # the old block goes
            i = lines.index("```", i + 1) + 1 if "```" in lines[i + 1:] else len(lines)
        out += ["```fortran", program_text(guide.parent / m.group(1)).rstrip("\n"), "```"]
    guide.write_text("\n".join(out))


def option(argv, name, default=None):
    return argv[argv.index(name) + 1] if name in argv else default


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    catalogue = Path(argv[1])
    here = catalogue.parent
    examples = option(argv, "--examples", here / "examples")
    structures = Path(option(argv, "--structures", here / "structures.json"))
    gen = Generator(json.loads(catalogue.read_text()), option(argv, "--constants"),
                    read_details(option(argv, "--details", here / "details")),
                    read_examples(examples), read_routine_examples(examples),
                    json.loads(structures.read_text()) if structures.is_file() else None,
                    option(argv, "--signals"))
    gen.arch = option(argv, "--arch", Generator.arch)
    for p in gen.problems:
        print(f"generate.py: {p}", file=sys.stderr)
    if gen.problems and "--strict" in argv:
        raise SystemExit(1)
    if "--refresh-guide" in argv:
        refresh_guide(option(argv, "--refresh-guide"))
    if "--check-guide" in argv:
        guide = guide_problems(option(argv, "--check-guide"))
        for g in guide:
            print(f"generate.py: {g}", file=sys.stderr)
        if guide:
            raise SystemExit(1)
    if "--check-manual" in argv:
        # Every routine a Fortran program calls has an example, SEE ALSO and,
        # where a compiler has an intrinsic of its name, how the two differ.
        gaps = gen.manual_gaps()
        for g in gaps:
            print(f"generate.py: {g}", file=sys.stderr)
        if gaps:
            print(f"generate.py: {len(gaps)} gaps in the manual", file=sys.stderr)
        raise SystemExit(1 if gaps or gen.problems else 0)
    outdir = Path(argv[2])
    files = gen.files()
    for rel, text in files.items():
        p = outdir / rel
        p.parent.mkdir(parents=True, exist_ok=True)
        if not p.exists() or p.read_text() != text:  # keep timestamps of unchanged files
            p.write_text(text)
    # A routine that left the catalogue leaves no page behind.
    for p in (outdir / "man" / "man3").glob("*.3*"):
        if f"man/man3/{p.name}" not in files:
            p.unlink()


if __name__ == "__main__":
    main(sys.argv)
