#!/usr/bin/env python3
"""Draws the 48x48 icon of the inspection sheet program.

An inspection sheet (white, with the rows of a table) and, over its lower
right corner, a gear with two measuring pins in opposite tooth spaces: a
sheet of readings taken over pins. Writes an RGBA PNG with the standard
library only, so the picture is reproducible:

    python3 ui/inspection/icons/make_sheet_icon.py ui/inspection/icons/overpin-sheet.png
"""
import math
import struct
import sys
import zlib

SIZE = 48
SAMPLES = 4  # per pixel and axis

PAPER = (250, 250, 246)
EDGE = (90, 90, 90)
RULE = (120, 160, 210)
STEEL = (70, 80, 95)
PIN = (200, 30, 30)

GEAR_CENTRE = (31.0, 31.0)
TEETH = 12
ROOT, TIP = 10.5, 14.5
BORE = 3.5
PIN_RADIUS = 2.6
PIN_CENTRE = 12.0


def on_gear(x, y):
    dx, dy = x - GEAR_CENTRE[0], y - GEAR_CENTRE[1]
    r = math.hypot(dx, dy)
    if r < BORE:
        return False
    pitch = 2 * math.pi / TEETH
    phase = ((math.atan2(dy, dx) + pitch / 2) % pitch) / pitch
    outline = TIP if abs(phase - 0.5) < 0.22 else ROOT
    return r <= outline


def on_pin(x, y):
    half_pitch = math.pi / TEETH  # a tooth space lies half a pitch from a tooth
    for angle in (half_pitch, math.pi + half_pitch):
        px = GEAR_CENTRE[0] + PIN_CENTRE * math.cos(angle)
        py = GEAR_CENTRE[1] + PIN_CENTRE * math.sin(angle)
        if math.hypot(x - px, y - py) <= PIN_RADIUS:
            return True
    return False


def sample(x, y):
    """Colour and opacity at a point: pins over the gear over the sheet."""
    if on_pin(x, y):
        return PIN, 1.0
    if on_gear(x, y):
        return STEEL, 1.0
    if 4 <= x <= 36 and 2 <= y <= 44:
        if x < 5 or x > 35 or y < 3 or y > 43:
            return EDGE, 1.0
        if 8 <= x <= 32 and int(y) % 6 == 2:
            return RULE, 1.0
        return PAPER, 1.0
    return (0, 0, 0), 0.0


def pixel(px, py):
    total = [0.0, 0.0, 0.0]
    cover = 0.0
    for i in range(SAMPLES):
        for j in range(SAMPLES):
            colour, alpha = sample(px + (i + 0.5) / SAMPLES, py + (j + 0.5) / SAMPLES)
            cover += alpha
            for k in range(3):
                total[k] += colour[k] * alpha
    if cover == 0:
        return (0, 0, 0, 0)
    n = SAMPLES * SAMPLES
    return tuple(round(c / cover) for c in total) + (round(255 * cover / n),)


def png(rows):
    raw = b"".join(b"\0" + bytes(v for p in row for v in p) for row in rows)

    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    header = struct.pack(">IIBBBBB", SIZE, SIZE, 8, 6, 0, 0, 0)
    return (b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) +
            chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b""))


def main():
    rows = [[pixel(x, y) for x in range(SIZE)] for y in range(SIZE)]
    with open(sys.argv[1], "wb") as out:
        out.write(png(rows))


if __name__ == "__main__":
    main()
