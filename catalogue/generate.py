#!/usr/bin/env python3
"""Generates the library's interface files from its routine catalogue.

The catalogue (catalogue/kavmor.json) is the one description of every
exported routine and object.  From it this script writes, under OUTPUT_DIR:

  include/kavmor.h          C prototypes, the Fortran convention made explicit
  fortran/kavmor_port.f90   explicit interfaces of the UNIX-style, QQ and IEEE
                            routines, with the named values they use
  fortran/kavmor_posix.f90  explicit interfaces of the POSIX binding, with
                            every named constant of its table
  docs/reference.md         every routine by family
  exports/functions.txt     the export lists that the export check compares
  exports/data.txt          with the library's dynamic symbol table
  flang/...                 the same modules and export lists for LLVM Flang
                            (flang/fortran/, flang/exports/), and
                            flang/exports/aliases.ld, the linker assignments
                            that give the Flang library its second names

Usage: generate.py CATALOGUE OUTPUT_DIR [--constants SOURCE_OF_CONSTANT_TABLE]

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
    def __init__(self, data, constants_src=None, flavour="gfortran"):
        self.flavour = flavour
        self.families = data["families"]
        self.interfaces = data.get("interfaces", {})
        self.routines = data["routines"]
        self.data = data.get("data", [])
        self.parameters = data.get("parameters", {})
        self.constants_src = constants_src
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
        return f'{c_join(ret, r["name"])}({params}) __asm__("{sym}"){noreturn};'

    def typedef(self, iface):
        conv = iface.get("convention", "fortran")
        ret = self.c_result(iface.get("result"))
        return f"typedef {ret} (*{iface['ctypedef']})({self.c_params(iface.get('args', []), conv)});"

    def header(self):
        out = [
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
        if not self.constants_src:
            return []
        text = Path(self.constants_src).read_text()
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

    def module(self, module, title):
        routines = [r for r in self.routines if self.module_of(r) == module and not r.get("no_interface")]
        out = [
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
        groups = list(self.parameters.get(module, []))
        if module == "posix":
            consts = self.constants()
            if consts:
                groups.append({"title": "named constants of the binding (pxfconst)",
                               "values": [[n, t, v] for n, t, v in consts]})
        for g in groups:
            out.append(f"  ! {g['title']}")
            for pname, ptype, value in g["values"]:
                out.append(f"  {ptype}, parameter :: {pname} = {value}")
            out.append("")
        generic = [r for r in routines if self.second_name(r) and not (
            r.get("convention") == "c" or r.get("bind"))]
        if generic:
            out.append("  ! Reached through their second names (see the generics below).")
            out += self.wrap("  private :: " + ", ".join(self.second_name(r) for r in generic), 2)
            out.append("")
        out.append("  interface")
        for fam, info in self.families.items():
            rs = [r for r in routines if r["family"] == fam and r not in generic]
            if not rs:
                continue
            out.append(f"    ! ---- {info['title']}")
            for r in rs:
                out += self.f_interface(r)
        out.append("  end interface")
        for r in generic:
            out += ["", f"  interface {r['name']}"] + self.f_interface(r) + [f"  end interface {r['name']}"]
        out += [f"end module kavmor_{module}", ""]
        return "\n".join(out)

    # ------------------------------------------------------------ reference

    def reference(self):
        out = [
            "# kavmor routine reference",
            "",
            "Generated from `catalogue/kavmor.json`. Every routine is an external procedure. Fortran",
            "programs get its explicit interface with `use kavmor_port` (UNIX-style, QQ and IEEE",
            "routines) or `use kavmor_posix` (the POSIX binding); C and C++ callers include `<kavmor.h>`.",
            "Routines marked *C* are for other compiled code and take their arguments by value.",
            "",
        ]
        for fam, info in self.families.items():
            rs = [r for r in self.routines if r["family"] == fam]
            ds = [d for d in self.data if d["family"] == fam]
            if not rs and not ds:
                continue
            out += [f"## {info['title']}", ""]
            for r in rs:
                c_only = r.get("convention") == "c"
                out += [f"### `{r['symbol']}`{' (C)' if c_only else ''}", "", r["doc"], ""]
                if c_only:
                    out += ["```c", self.c_prototype(r), "```", ""]
                else:
                    out += ["```fortran"] + self.f_interface(r, indent=0) + ["```", ""]
            for d in ds:
                out += [f"### `{d['symbol']}` (data)", "", d["doc"], "", "```c", f"extern {d['cdecl']};", "```", ""]
        return "\n".join(out)

    def flang_files(self):
        second = sorted((r["flang_symbol"], r["symbol"]) for r in self.routines if "flang_symbol" in r)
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
        if self.flavour == "flang":
            return self.flang_files()
        return {
            "include/kavmor.h": self.header(),
            "fortran/kavmor_port.f90": self.module(
                "port", "Explicit interfaces of the UNIX-style, QQ and IEEE routines of kavmor."),
            "fortran/kavmor_posix.f90": self.module(
                "posix", "Explicit interfaces of the POSIX binding of kavmor, and its named constants."),
            "docs/reference.md": self.reference(),
            "exports/functions.txt": "".join(f"{s}\n" for s in sorted(r["symbol"] for r in self.routines)),
            "exports/data.txt": "".join(f"{s}\n" for s in sorted(d["symbol"] for d in self.data)),
        }


def main(argv):
    if len(argv) < 3:
        raise SystemExit(__doc__)
    constants_src = argv[argv.index("--constants") + 1] if "--constants" in argv else None
    catalogue = json.loads(Path(argv[1]).read_text())
    outdir = Path(argv[2])
    files = Generator(catalogue, constants_src).files()
    files.update(Generator(catalogue, constants_src, "flang").files())
    for rel, text in files.items():
        p = outdir / rel
        p.parent.mkdir(parents=True, exist_ok=True)
        if not p.exists() or p.read_text() != text:  # keep timestamps of unchanged files
            p.write_text(text)


if __name__ == "__main__":
    main(sys.argv)
