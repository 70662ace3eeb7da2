#!/usr/bin/env python3
"""Counts the pixels where two pictures of a finished flight differ, leaving
out what differs from run to run by design: the clouds (white, with a grey
shadow), placed at random, and the explosion's colour, whose red-to-yellow
cycle stops at the frame the flight ended on. Both pictures are raw RGB of
the same size, as ImageMagick's `convert PNG rgb:FILE` writes them.
Usage: flight_picture_diff.py A.rgb B.rgb   (prints the count)"""
import sys

CLOUD = {(255, 255, 255), (170, 170, 170)}
EXPLOSION = {(255, g, 0) for g in (0, 85, 170, 255)}


def pixels(path):
    data = open(path, "rb").read()
    return [tuple(data[i:i + 3]) for i in range(0, len(data) - 2, 3)]


def main(a_path, b_path):
    a, b = pixels(a_path), pixels(b_path)
    if len(a) != len(b):
        raise SystemExit("flight_picture_diff: the pictures differ in size")
    differ = 0
    for p, q in zip(a, b):
        if p == q or p in CLOUD or q in CLOUD or (p in EXPLOSION and q in EXPLOSION):
            continue
        differ += 1
    print(differ)


if __name__ == "__main__":
    if len(sys.argv) != 3:
        raise SystemExit(__doc__)
    main(sys.argv[1], sys.argv[2])
