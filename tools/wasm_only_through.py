#!/usr/bin/env python3
"""Lists the functions of a wasm module (its text, as wasm-dis prints it) that
run only through the given entry functions: those the entries reach by direct
calls which nothing else reaches from the module's exports, table or start.
Such functions can move to a module of their own that is loaded before any
entry is first called. An entry is named by the start of its name (a C++
name as the names section gives it, e.g. pc::DrawLabOverlay).
Usage: wasm_only_through.py MODULE.wat ENTRY... (one name a line on stdout)"""
import re
import sys

FUNC = re.compile(r"^ \(func \$(\S+)")
# A name ends before a space or a closing parenthesis (the printer escapes
# both inside names).
CALL = re.compile(r"\((?:call|return_call|ref\.func) \$([^\s)]+)")
ROOT = re.compile(r"\$([^\s)]+)")


def read(path):
    callees, roots, current = {}, set(), None
    with open(path, encoding="utf-8", errors="replace") as f:
        for line in f:
            m = FUNC.match(line)
            if m:
                current = m.group(1)
                callees[current] = set()
            elif line.startswith((" (elem", " (export", " (start", " (global")):
                current = None
                roots.update(ROOT.findall(line))
            elif line.startswith(" (") and not line.startswith(" (func"):
                current = None
            elif current is not None:
                callees[current].update(CALL.findall(line))
    return callees, roots


def reach(callees, starts, stop):
    seen, todo = set(), list(starts)
    while todo:
        f = todo.pop()
        if f in seen or f in stop:
            continue
        seen.add(f)
        todo.extend(callees.get(f, ()))
    return seen


def main(path, prefixes):
    callees, roots = read(path)
    entries = {f for f in callees if f.startswith(tuple(prefixes))}
    missing = [p for p in prefixes if not any(f.startswith(p) for f in entries)]
    if missing:
        raise SystemExit("wasm_only_through: no function named " + ", ".join(missing))
    if entries & roots:
        raise SystemExit("wasm_only_through: an entry is exported or in the table: " +
                         ", ".join(sorted(entries & roots)))
    rest = reach(callees, roots, entries)
    for f in sorted(reach(callees, entries, set()) - rest):
        print(f)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2:])
