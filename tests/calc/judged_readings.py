#!/usr/bin/env python3
"""Judged readings worked out in 50-digit arithmetic, for the expected values
of tests/calc/reading_test.cpp.

Each reading is turned back into the profile shift by bisection on the
forward formula of its method (over pins from reference_gears.py; the span
W_k = m_n cos a_n [(k - 0.5) pi + z inv a_t] + 2 x m_n sin a_n; the chordal
thickness z_v m_n sin(s_n / (z_v m_n)), z_v = z / cos^3 beta), with no
reference to how the library inverts them. Needs python3-mpmath.
Usage: judged_readings.py  (prints one line per case)
"""
from decimal import Decimal, ROUND_HALF_EVEN
from mpmath import mp, mpf, tan, cos, sin, atan, pi, radians

from reference_gears import over_pins

mp.dps = 50


def rounded(value, places):
    quantum = Decimal(1).scaleb(-places)
    return Decimal(mp.nstr(value, 40)).quantize(quantum, rounding=ROUND_HALF_EVEN)


def span(z, m, a, b, x, k):
    a_n, beta = radians(mpf(a)), radians(mpf(b))
    a_t = atan(tan(a_n) / cos(beta))
    return m * cos(a_n) * ((k - mpf(1) / 2) * pi + z * (tan(a_t) - a_t)) + 2 * x * m * sin(a_n)


def chord(z, m, a, b, x):
    z_v = z / cos(radians(mpf(b))) ** 3
    s = m * (pi / 2 + 2 * x * tan(radians(mpf(a))))
    return z_v * m * sin(s / (z_v * m))


def shift_of(reading, forward):
    """The x in (-pi/(4 tan a), pi/(4 tan a)) where forward(x) == reading;
    forward grows with x."""
    low, high = mpf(-3), mpf(3)
    for _ in range(300):
        middle = (low + high) / 2
        if forward(middle) < reading:
            low = middle
        else:
            high = middle
    return (low + high) / 2


def judge(name, z, m, a, b, x, upper, lower, method, reading, pin=None, k=None):
    z, m, x, reading = int(z), mpf(m), mpf(x), mpf(reading)
    tan_a = tan(radians(mpf(a)))
    forwards = {
        "over_balls": lambda s: over_pins(z, m, a, b, s, mpf(pin)),
        "span": lambda s: span(z, m, a, b, s, k),
        "chordal": lambda s: chord(z, m, a, b, s),
    }
    x_e = shift_of(reading, forwards[method])
    thickness = m * (pi / 2 + 2 * x_e * tan_a)
    nominal = m * (pi / 2 + 2 * x * tan_a)
    middle = nominal + (mpf(upper) + mpf(lower)) / 2
    print(name, "s", rounded(thickness, 4), "A", rounded(thickness - nominal, 4),
          "x_E", rounded(x_e, 6), "dr", rounded((thickness - middle) / (2 * tan_a), 4),
          "M", rounded(over_pins(z, m, a, b, x_e, mpf(pin)), 4) if pin else "-",
          "W", rounded(span(z, m, a, b, x_e, k), 4) if k else "-",
          "s_c", rounded(chord(z, m, a, b, x_e), 4) if z > 0 else "-")


if __name__ == "__main__":
    # z 24, m 3, alpha 20, x 0.4, allowances -0.05 / -0.10, ideal ball 5.6483, k 4.
    gear = (24, 3, 20, 0, 0.4, "-0.05", "-0.1")
    judge("BallsThin", *gear, "over_balls", "82.43", pin="5.6483", k=4)
    judge("SpanThick", *gear, "span", "32.79", pin="5.6483", k=4)
    judge("ChordalWithin", *gear, "chordal", "5.43", pin="5.6483", k=4)
    # SDP/SI Table 10-1 spur gear: z 12, m 10, alpha 20, x 0.3, k 2 (rule).
    judge("SdpSpurChordal", 12, 10, 20, 0, 0.3, "0", "-0.2", "chordal", "17.7", pin="17.5", k=2)
    # SDP/SI Table 10-3 helical gear: z 16, m_n 5, alpha_n 20, beta 25, x_n 0.2.
    judge("SdpHelicalChordal", 16, 5, 20, 25, 0.2, "0", "-0.1", "chordal", "8.55", pin="8.5", k=3)
    # Internal spur gear z -40, m 2, ball 3.25, allowances +0.1 / -0.1.
    judge("InternalBalls", -40, 2, 20, 0, 0, "0.1", "-0.1", "over_balls", "-76.9", pin="3.25")
    # Where the over-pin formula's fixed passes fail and the ball is placed
    # exactly: z 12, m 2, alpha 30, x 0.68 over its ideal ball 5.4658, k 3;
    # z 8, m_n 1.5, alpha_n 25, beta 18.09, x 0.45 over its ideal 3.7278, k 2.
    judge("BallsBeyondThePasses", 12, 2, 30, 0, 0.68, "-0.077", "-0.178", "over_balls", "35.80",
          pin="5.4658", k=3)
    judge("SpanBeyondThePasses", 8, 1.5, 25, 18.09, 0.45, "-0.053", "-0.115", "span", "7.5",
          pin="3.7278", k=2)
