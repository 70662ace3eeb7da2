#!/usr/bin/env python3
"""Adds a max-length:N flag to each entry of a .pot whose translator's comment
gives a room on the PC's screen, so that Weblate and Poedit check it as the
translator types (the room test, tests/translation_rooms_test.cpp, stays the
final check, with the real font and the filled-in numbers).

"Room: N columns" gives N less two for each placeholder (filled with up to
four digits); "Room: L lines of N columns" (or "N columns and L lines") the
L lines and their line breaks; "Room: N pixels (K letters)" gives K. A room in
pixels alone has no flag: only the room test can measure it.
usage: po_flags.py FILE.pot|FILE.po... (rewritten in place)
"""
import re
import sys


def room_length(comment, msgid):
    m = re.search(r"Room: (\d+) lines of (\d+) columns", comment) or None
    if m:
        lines, width = int(m.group(1)), int(m.group(2))
        return lines * (width + 1) - 1
    m = re.search(r"Room: (\d+) columns and (\d+) lines", comment)
    if m:
        width, lines = int(m.group(1)), int(m.group(2))
        return lines * (width + 1) - 1
    m = re.search(r"Room: \d+ pixels \((\d+) letters\)", comment)
    if m:
        return int(m.group(1))
    m = re.search(r"Room: (\d+) columns", comment)
    if m:
        return int(m.group(1)) - 2 * len(re.findall(r"%[sd]", msgid))
    return None


def unquote(line):
    body = line[line.index('"') + 1:line.rindex('"')]
    return body.replace('\\n', '\n').replace('\\"', '"').replace('\\\\', '\\')


def main(path):
    with open(path, encoding="utf-8") as f:
        blocks = f.read().split("\n\n")
    out = []
    for block in blocks:
        lines = block.split("\n")
        comment = " ".join(l[2:].strip() for l in lines if l.startswith("#."))
        msgid, in_id = "", False
        for l in lines:
            if l.startswith("msgid "):
                msgid, in_id = unquote(l), True
            elif in_id and l.startswith('"'):
                msgid += unquote(l)
            else:
                in_id = in_id and not l.startswith("msg")
        # The flag made afresh: a room's change replaces it.
        for i, l in enumerate(lines):
            if l.startswith("#,"):
                kept = [f.strip() for f in l[2:].split(",") if not f.strip().startswith("max-length:")]
                lines[i] = "#, " + ", ".join(kept) if kept else None
        lines = [l for l in lines if l is not None]
        n = room_length(comment, msgid) if msgid else None
        if n is not None:
            flag = "max-length:%d" % n
            flags = [i for i, l in enumerate(lines) if l.startswith("#,")]
            if flags:
                lines[flags[0]] += ", " + flag
            else:
                at = max(i for i, l in enumerate(lines) if l.startswith(("#.", "#:"))) + 1
                lines.insert(at, "#, " + flag)
        out.append("\n".join(lines))
    with open(path, "w", encoding="utf-8") as f:
        f.write("\n\n".join(out))


if __name__ == "__main__":
    for name in sys.argv[1:]:
        main(name)
