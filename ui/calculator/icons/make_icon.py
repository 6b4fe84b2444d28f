#!/usr/bin/env python3
"""Draws MAINICON, the 32x32 16-colour picture of the window program.

A spur gear of ten teeth with two measuring pins (blue) in opposite tooth
spaces and the measurement over them (red): what the program computes. The
colours are the sixteen of the classic VGA/Windows icon palette, one of which
(lime, unused) is made transparent. Writes a 4-bit palette PNG with the
standard library only, so the picture is reproducible:

    python3 ui/calculator/icons/make_icon.py ui/calculator/icons/overpin.png
"""
import math
import struct
import sys
import zlib

PALETTE = [  # the 16 colours of a 16-colour Windows icon
    (0x00, 0x00, 0x00), (0x80, 0x00, 0x00), (0x00, 0x80, 0x00), (0x80, 0x80, 0x00),
    (0x00, 0x00, 0x80), (0x80, 0x00, 0x80), (0x00, 0x80, 0x80), (0xC0, 0xC0, 0xC0),
    (0x80, 0x80, 0x80), (0xFF, 0x00, 0x00), (0x00, 0xFF, 0x00), (0xFF, 0xFF, 0x00),
    (0x00, 0x00, 0xFF), (0xFF, 0x00, 0xFF), (0x00, 0xFF, 0xFF), (0xFF, 0xFF, 0xFF),
]
BLACK, MAROON, GRAY, SILVER, RED, CLEAR, BLUE, WHITE, NAVY = 0, 1, 8, 7, 9, 10, 12, 15, 4

SIZE = 32
CENTRE = 15.5
TEETH = 10
ROOT, TIP = 10.0, 13.6       # radii of the gear's root and tip circles
BORE = 3.2                   # radius of the centre hole
PIN = 2.5                    # radius of the pins
PIN_CENTRE = 12.0            # distance of the pin centres from the gear centre
SAMPLES = 4                  # per pixel and axis


def gear_radius(angle):
    """Outline radius at an angle: trapezoid teeth, a tooth space at 0 rad."""
    pitch = 2 * math.pi / TEETH
    phase = ((angle + pitch / 2) % pitch) / pitch  # 0.5 = middle of a tooth
    distance = abs(phase - 0.5) * 2                # 0 tooth middle, 1 space middle
    if distance < 0.36:
        return TIP
    if distance > 0.70:
        return ROOT
    return TIP + (ROOT - TIP) * (distance - 0.36) / 0.34


def region(x, y):
    dx, dy = x - CENTRE, y - CENTRE
    r = math.hypot(dx, dy)
    for side in (-1, 1):
        if math.hypot(dx - side * PIN_CENTRE, dy) <= PIN:
            return "pin"
    if r <= BORE:
        return "bore"
    if r <= gear_radius(math.atan2(dy, dx)):
        return "gear"
    return "outside"


def majority(px, py):
    votes = {}
    for i in range(SAMPLES):
        for j in range(SAMPLES):
            kind = region(px + (i + 0.5) / SAMPLES, py + (j + 0.5) / SAMPLES)
            votes[kind] = votes.get(kind, 0) + 1
    return max(votes, key=votes.get)


def draw():
    kinds = [[majority(x, y) for x in range(SIZE)] for y in range(SIZE)]

    def kind(x, y):
        return kinds[y][x] if 0 <= x < SIZE and 0 <= y < SIZE else "outside"

    pixels = [[CLEAR] * SIZE for _ in range(SIZE)]
    for y in range(SIZE):
        for x in range(SIZE):
            k = kind(x, y)
            if k == "gear":
                # Lit from the top left: light edges there, dark ones opposite.
                if kind(x + 1, y) != "gear" or kind(x, y + 1) != "gear":
                    colour = BLACK
                elif kind(x - 1, y) != "gear" or kind(x, y - 1) != "gear":
                    colour = WHITE
                elif kind(x + 2, y) != "gear" or kind(x, y + 2) != "gear":
                    colour = GRAY
                else:
                    colour = SILVER
            elif k == "pin":
                edge = any(kind(x + a, y + b) != "pin" for a, b in ((1, 0), (0, 1)))
                colour = NAVY if edge else BLUE
            elif k == "bore":
                colour = CLEAR
            else:
                colour = CLEAR
            pixels[y][x] = colour
    # The measurement over pins: a red dimension line across the two pins'
    # outer edges, with end ticks, above the gear.
    left = round(CENTRE - PIN_CENTRE - PIN)
    right = round(CENTRE + PIN_CENTRE + PIN) - 1
    for x in range(left, right + 1):
        pixels[1][x] = RED
    for x in (left, right):
        for y in range(0, 4):
            pixels[y][x] = RED
    return pixels


def png(pixels):
    def chunk(kind, data):
        body = kind + data
        return struct.pack(">I", len(data)) + body + struct.pack(">I", zlib.crc32(body))

    rows = b""
    for row in pixels:
        packed = bytes((row[i] << 4) | row[i + 1] for i in range(0, SIZE, 2))
        rows += b"\x00" + packed
    alpha = bytes(0 if index == CLEAR else 255 for index in range(len(PALETTE)))
    return (b"\x89PNG\r\n\x1a\n"
            + chunk(b"IHDR", struct.pack(">IIBBBBB", SIZE, SIZE, 4, 3, 0, 0, 0))
            + chunk(b"PLTE", b"".join(bytes(c) for c in PALETTE))
            + chunk(b"tRNS", alpha)
            + chunk(b"IDAT", zlib.compress(rows, 9))
            + chunk(b"IEND", b""))


if __name__ == "__main__":
    with open(sys.argv[1], "wb") as out:
        out.write(png(draw()))
