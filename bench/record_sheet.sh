#!/usr/bin/env bash
# What keeping a sheet's judged readings costs: the same inspection sheet with
# a reading in every row, computed by overpin-cli --batch --inspect once
# without and once with --record into a new SQLite file, each the best of
# three runs, and the ratio of the two. The goal: at most 3x.
#
#   bench/record_sheet.sh [ROWS]       (default 10000)
#   OVERPIN_BUILD_DIR=build/release    where overpin-cli is
set -euo pipefail
cd "$(dirname "$0")/.."

rows=${1:-10000}
cli=${OVERPIN_BUILD_DIR:-build/release}/app/overpin-cli
if [ ! -x "$cli" ]; then
  echo "no $cli: build it first, e.g. cmake --preset release && cmake --build --preset release" >&2
  exit 1
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# One gear (z 24, m 3, x 0.4, allowances -0.05 / -0.10) measured over its
# ideal ball part after part, the readings spread across the tolerance.
awk -v rows="$rows" 'BEGIN {
  print "part,lot,teeth,module,pressure_angle,helix_angle,shift,upper_allowance,lower_allowance,measured"
  for (i = 0; i < rows; i++) {
    printf "P%07d,L%d,24,3,20,0,0.4,-0.05,-0.1,%.4f\n", i, i / 500, 82.36 + (i % 120) / 1000
  }
}' > "$work/sheet.csv"

best_of_three() {
  local best=
  for _ in 1 2 3; do
    rm -f "$work"/records.sqlite*
    local start end
    start=$(date +%s.%N)
    "$@" > "$work/out.csv"
    end=$(date +%s.%N)
    best=$(awk -v b="$best" -v t="$(awk -v s="$start" -v e="$end" 'BEGIN { print e - s }')" \
      'BEGIN { print (b == "" || t < b) ? t : b }')
  done
  echo "$best"
}

sheet=(--batch "$work/sheet.csv" --inspect --decimal-separator .)
plain=$(best_of_three "$cli" "${sheet[@]}")
kept=$(best_of_three "$cli" "${sheet[@]}" --record --gear-name bench --db "$work/records.sqlite")
stored=$(awk -F, 'NR > 1 && $NF != "" { n++ } END { print n + 0 }' "$work/out.csv")
awk -v rows="$rows" -v plain="$plain" -v kept="$kept" -v stored="$stored" 'BEGIN {
  printf "%d rows: without --record %.3f s, with --record %.3f s (%d records): %.2fx (goal <= 3x)\n",
    rows, plain, kept, stored, kept / plain
}'
