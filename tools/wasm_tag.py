#!/usr/bin/env python3
"""Marks wasm modules that belong together: appends to each a custom section
NAME holding the first 16 bytes of the SHA-256 of the first module as it is
before marking. The page instantiates a module with another's exports only
when their marks are the same (a lab.lzma.bin of another build is refused).
Usage: wasm_tag.py NAME MODULE.wasm..."""
import hashlib
import sys


def leb(n):
    out = bytearray()
    while True:
        b = n & 0x7F
        n >>= 7
        out.append(b | (0x80 if n else 0))
        if not n:
            return bytes(out)


def main(name, paths):
    mark = hashlib.sha256(open(paths[0], "rb").read()).digest()[:16]
    key = name.encode()
    body = leb(len(key)) + key + mark
    for p in paths:
        with open(p, "ab") as f:
            f.write(b"\x00" + leb(len(body)) + body)


if __name__ == "__main__":
    if len(sys.argv) < 3:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2:])
