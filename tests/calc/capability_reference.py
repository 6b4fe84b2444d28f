#!/usr/bin/env python3
"""The figures of tests/calc/capability_test.cpp's computed example, in exact
rational arithmetic (fractions; square roots from decimal at 40 digits),
written from the textbook definitions with no reference to the library.
Usage: capability_reference.py  (prints key: value lines, then the signals)
"""
from decimal import Decimal, getcontext, ROUND_HALF_EVEN
from fractions import Fraction as F

getcontext().prec = 40

THICKNESS = ["5.5120", "5.5080", "5.5150", "5.5110", "5.5160", "5.5130", "5.5140", "5.5125",
             "5.5170", "5.5135", "5.5145", "5.5000", "5.4990", "5.5053"]
LOWER, UPPER = F("5.4859"), F("5.5359")


def show(value):
    return Decimal(value.numerator) / Decimal(value.denominator) if isinstance(value, F) else value


def four(value):
    return show(value).quantize(Decimal("0.0001"), rounding=ROUND_HALF_EVEN)


def root(value):
    return (Decimal(value.numerator) / Decimal(value.denominator)).sqrt()


x = [F(t) for t in THICKNESS]
n = len(x)
mean = sum(x) / n
s = root(sum((v - mean) ** 2 for v in x) / (n - 1))
mr = [abs(x[i] - x[i - 1]) for i in range(1, n)]
mr_mean = sum(mr) / len(mr)
ucl, lcl = mean + F("2.66") * mr_mean, mean - F("2.66") * mr_mean
mr_ucl = F("3.267") * mr_mean
sigma_within = mr_mean / F("1.128")
figures = {
    "n": n, "mean": four(mean), "standard_deviation": four(s), "minimum": four(min(x)),
    "maximum": four(max(x)), "centre": four(mean), "ucl": four(ucl), "lcl": four(lcl),
    "mr_mean": four(mr_mean), "mr_ucl": four(mr_ucl), "sigma_within": four(sigma_within),
    "cp": four((UPPER - LOWER) / (6 * sigma_within)),
    "cpk": four(min(UPPER - mean, mean - LOWER) / (3 * sigma_within)),
    "pp": four(show(UPPER - LOWER) / (6 * s)),
    "ppk": four(min(show(UPPER - mean), show(mean - LOWER)) / (3 * s)),
}
for key, value in figures.items():
    print(f"{key}: {value}")
run, side = 0, 0
for i, v in enumerate(x):
    if v > ucl or v < lcl:
        print("signal", i, "beyond_control_limits")
    if i > 0 and mr[i - 1] > mr_ucl:
        print("signal", i, "moving_range_beyond")
    here = (v > mean) - (v < mean)
    run = run + 1 if here != 0 and here == side else 1
    side = here
    if here != 0 and run >= 8:
        print("signal", i, "run_of_eight")
