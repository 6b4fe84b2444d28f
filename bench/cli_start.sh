#!/usr/bin/env bash
# The start-up cost of one overpin-cli call against the least a program that
# reads the regional settings through QtCore can cost: a tiny program that
# prints the decimal separator (overpin_print_separator). Both run N times,
# alternating, in the same session; the script prints the ratio of the total
# times, which is what to compare between machines (the goal: at most 1.3).
#
#   bench/cli_start.sh build/release [N]
set -euo pipefail

build=$1
count=${2:-200}
cli="$build/app/overpin-cli"
baseline="$build/bench/overpin_print_separator"
gear=(--inspect --teeth 20 --module 2 --pressure-angle 20 --helix-angle 0 --shift 0)

"$cli" "${gear[@]}" >/dev/null || { echo "overpin-cli failed" >&2; exit 1; }
"$baseline" >/dev/null || { echo "$baseline failed" >&2; exit 1; }

nanoseconds() { date +%s%N; }
cli_total=0
baseline_total=0
for _ in $(seq "$count"); do
  start=$(nanoseconds)
  "$cli" "${gear[@]}" >/dev/null
  cli_total=$((cli_total + $(nanoseconds) - start))
  start=$(nanoseconds)
  "$baseline" >/dev/null
  baseline_total=$((baseline_total + $(nanoseconds) - start))
done
awk -v cli="$cli_total" -v base="$baseline_total" -v n="$count" 'BEGIN {
  printf "overpin-cli one gear: %.2f ms, print separator: %.2f ms, ratio %.2f\n",
         cli / n / 1e6, base / n / 1e6, cli / base }'
