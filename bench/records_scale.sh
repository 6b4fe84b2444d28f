#!/usr/bin/env bash
# What reading a shop's years of records costs: a database of RECORDS
# records (default 1,000,000: 10 gears recorded in turn, lots of 1,000 parts
# of one gear, one record in 97 a correction, a reading every 90 s)
# and the time of each listing and figure the window and the command line
# read from it, each the best of three runs. The goal: each under 0.2 s.
# The overpin-cli rows are whole runs (starting the program, opening the
# database, writing the CSV; "--part NONE" lists nothing, so it is that cost
# alone), the last of them a whole gear's CSV; the rows below them are
# reads on an open store, as the window reads (overpin_records_reads).
#
# The schema is the program's own: the first record is recorded by
# overpin-cli, the rest copied from it by the database's own tool in one
# statement. On SQLite always; on a PostgreSQL server as well when
# OVERPIN_TEST_POSTGRES_URL and PGPASSWORD name one, as they do under
#
#   tests/records/with_postgres.sh bench/records_scale.sh [BUILD_DIR [RECORDS]]
#
#   bench/records_scale.sh [BUILD_DIR [RECORDS]]   BUILD_DIR default build/release
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:-build/release}
records=${2:-1000000}
cli=$build/app/overpin-cli
reads=$build/bench/overpin_records_reads
for program in "$cli" "$reads"; do
  if [ ! -x "$program" ]; then
    echo "no $program: build it first, e.g. cmake --preset release &&" \
      "cmake --build --preset release --target overpin-cli overpin_records_reads" >&2
    exit 1
  fi
done
if ! [[ $records =~ ^[0-9]+$ ]] || [ "$records" -lt 20000 ]; then
  echo "RECORDS must be a whole number of at least 20000" >&2
  exit 2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# The times of the records end a day before now.
start=$(($(date +%s) - records * 90 - 86400))
since=$(date -u -d "@$((start + records * 90 - 86400))" +%Y-%m-%d)
# Gear 3 of 10, a part halfway, a lot of that gear halfway.
gear=G03
part=$(printf 'P%07d' $((records / 2 + 4)))
lot=$(printf 'G03-L%04d' $((records / 20000)))

# The first record: gear G00's first part, judged and recorded by overpin-cli.
record_first() {
  "$cli" --inspect --teeth 24 --module 3 --pressure-angle 20 --helix-angle 0 --shift 0.4 \
    --upper-allowance -0.05 --lower-allowance -0.1 --measured 82.43 --record \
    --part P0000001 --lot G00-L0000 --gear-name G00 --db "$1" > /dev/null
}

# Record i (from 2) is part i of gear (i - 1) mod 10, or, every 97th,
# a correction of record i - 50. The reading wanders over
# +-0.06 around the first record's, the thickness by half of that.
sqlite_fill() {
  sqlite3 -bail "$1" <<EOF
.parameter set :total $records
.parameter set :start $start
BEGIN;
INSERT INTO overpin_records (number, replaces, part_id, lot, inspector, machine, note,
  gear_name, gear_texts, method, measuring_element, reading_text, reading_value,
  actual_tooth_thickness, actual_allowance, actual_shift, verdict, infeed_correction,
  equivalent_measurement, equivalent_span, equivalent_chordal_thickness, taken_at, station,
  program_version)
WITH RECURSIVE n(i) AS (SELECT 2 UNION ALL SELECT i + 1 FROM n WHERE i < :total),
g AS (SELECT i, CASE WHEN i % 97 = 0 THEN i - 50 END AS replaced,
        CASE WHEN i % 97 = 0 THEN i - 50 ELSE i END AS source,
        ((i * 7919) % 121 - 60) / 1000.0 AS d FROM n)
SELECT i, replaced, printf('P%07d', source),
  printf('G%02d-L%04d', (source - 1) % 10, (source - 1) / 10000), 'bench', '',
  CASE WHEN replaced IS NULL THEN '' ELSE 'correction' END, printf('G%02d', (source - 1) % 10),
  f.gear_texts, f.method, f.measuring_element, printf('%.3f', f.reading_value + d),
  round(f.reading_value + d, 3), round(f.actual_tooth_thickness + d / 2, 4),
  round(f.actual_allowance + d / 2, 4), round(f.actual_shift + d * 0.229, 6),
  CASE WHEN f.actual_allowance + d / 2 > -0.05 THEN 'rework'
       WHEN f.actual_allowance + d / 2 < -0.1 THEN 'reject' ELSE 'accept' END,
  f.infeed_correction, f.equivalent_measurement, f.equivalent_span,
  f.equivalent_chordal_thickness, strftime('%Y-%m-%dT%H:%M:%fZ', :start + i * 90, 'unixepoch'),
  'bench', f.program_version
FROM g, (SELECT * FROM overpin_records WHERE number = 1) AS f;
COMMIT;
PRAGMA wal_checkpoint(TRUNCATE);
EOF
}

postgresql_fill() {
  psql -X -q -v ON_ERROR_STOP=1 -v total="$records" -v start="$start" "$1" <<'EOF'
INSERT INTO overpin_records (number, replaces, part_id, lot, inspector, machine, note,
  gear_name, gear_texts, method, measuring_element, reading_text, reading_value,
  actual_tooth_thickness, actual_allowance, actual_shift, verdict, infeed_correction,
  equivalent_measurement, equivalent_span, equivalent_chordal_thickness, taken_at, station,
  program_version)
SELECT i, replaced, 'P' || to_char(source, 'FM0000000'),
  'G' || to_char((source - 1) % 10, 'FM00') || '-L' || to_char((source - 1) / 10000, 'FM0000'),
  'bench', '', CASE WHEN replaced IS NULL THEN '' ELSE 'correction' END,
  'G' || to_char((source - 1) % 10, 'FM00'), f.gear_texts, f.method, f.measuring_element,
  to_char(f.reading_value + d, 'FM990.000'), round((f.reading_value + d)::numeric, 3),
  round((f.actual_tooth_thickness + d / 2)::numeric, 4),
  round((f.actual_allowance + d / 2)::numeric, 4),
  round((f.actual_shift + d * 0.229)::numeric, 6),
  CASE WHEN f.actual_allowance + d / 2 > -0.05 THEN 'rework'
       WHEN f.actual_allowance + d / 2 < -0.1 THEN 'reject' ELSE 'accept' END,
  f.infeed_correction, f.equivalent_measurement, f.equivalent_span,
  f.equivalent_chordal_thickness,
  to_char(to_timestamp(:start + i * 90) AT TIME ZONE 'UTC', 'YYYY-MM-DD"T"HH24:MI:SS.MS"Z"'),
  'bench', f.program_version
FROM (SELECT i, CASE WHEN i % 97 = 0 THEN i - 50 END AS replaced,
        CASE WHEN i % 97 = 0 THEN i - 50 ELSE i END AS source,
        ((i * 7919) % 121 - 60) / 1000.0 AS d
      FROM generate_series(2::bigint, :total) AS i) AS g,
     (SELECT * FROM overpin_records WHERE number = 1) AS f;
-- A server's autovacuum does this soon after so many rows; the times are
-- those of the settled table.
VACUUM ANALYZE overpin_records;
EOF
}

seconds_since() { awk -v s="$1" -v e="$(date +%s.%N)" 'BEGIN { printf "%.3f", e - s }'; }

# NAME, then the command; prints NAME, the rows written and the best time.
time_cli() {
  local name=$1 best='' took begin
  shift
  for _ in 1 2 3; do
    begin=$(date +%s.%N)
    "$@" > "$work/out.csv"
    took=$(seconds_since "$begin")
    best=$(awk -v b="$best" -v t="$took" 'BEGIN { print (b == "" || t < b) ? t : b }')
  done
  local rows
  rows=$(($(wc -l < "$work/out.csv") - 1))
  [[ $name != capability* ]] || rows=$(awk -F': ' '$1 == "n" { print $2 }' "$work/out.csv")
  printf '%s\t%s\t%s\n' "$name" "$rows" "$best"
}

# The times of one database, a line each: name, rows, seconds.
measure() {
  local db=$1
  # What every run costs before it reads a record: starting and opening.
  time_cli "records --part NONE" "$cli" --records --db "$db" --part NONE
  time_cli "records --part $part" "$cli" --records --db "$db" --part "$part"
  time_cli "records --lot $lot" "$cli" --records --db "$db" --lot "$lot"
  time_cli "records --since $since" "$cli" --records --db "$db" --since "$since"
  time_cli "records --gear-name $gear --since $since" \
    "$cli" --records --db "$db" --gear-name "$gear" --since "$since"
  time_cli "capability --gear-name $gear" "$cli" --capability --db "$db" --gear-name "$gear"
  time_cli "records --gear-name $gear" "$cli" --records --db "$db" --gear-name "$gear"
  "$reads" "$db" "$gear" "$lot" 3
}

sqlite_db=$work/records.sqlite
begin=$(date +%s.%N)
record_first "$sqlite_db"
sqlite_fill "$sqlite_db" > /dev/null
echo "SQLite: $records records written in $(seconds_since "$begin") s"
measure "$sqlite_db" > "$work/sqlite.tsv"

server=
if [ -n "${OVERPIN_TEST_POSTGRES_URL:-}" ]; then
  server=$OVERPIN_TEST_POSTGRES_URL
  begin=$(date +%s.%N)
  record_first "$server"
  postgresql_fill "$server"
  echo "PostgreSQL: $records records written in $(seconds_since "$begin") s"
  measure "$server" > "$work/postgresql.tsv"
else
  echo "no PostgreSQL server (OVERPIN_TEST_POSTGRES_URL): SQLite only" >&2
fi

# One row per read: the rows it gives, and the seconds on each back end.
awk -F'\t' -v server="$server" '
  FNR == NR { name[++n] = $1; rows[n] = $2; lite[n] = $3; next }
  { pg[FNR] = $3 }
  END {
    printf "%-40s %8s %9s %11s\n", "read", "rows", "SQLite s", "PostgreSQL"
    for (i = 1; i <= n; i++) {
      printf "%-40s %8s %9s %11s\n", name[i], rows[i], lite[i], server == "" ? "-" : pg[i]
    }
  }' "$work/sqlite.tsv" "$( [ -n "$server" ] && echo "$work/postgresql.tsv" || echo /dev/null)"
