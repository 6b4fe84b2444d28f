#!/usr/bin/env bash
# Usage: tests/records/with_postgres.sh record_silent_server.sh OVERPIN_CLI
#
# --record against the test script's server, frozen while the command runs:
# the command gives up within seconds with exit 4, saying nothing was
# stored; once the server is thawed that is still true, and the next record
# gets the next number, so no record is missing or was stored behind the
# command's back.
set -euo pipefail
cli=$1
db=$OVERPIN_TEST_POSTGRES_URL
control=$OVERPIN_TEST_POSTGRES_CONTROL
gear=(--inspect --teeth 20 --module 2 --pressure-angle 20 --helix-angle 0 --shift 0
  --pin 3.5 --upper-allowance -0.05 --lower-allowance -0.1 --measured 44.75
  --record --gear-name Z20 --db "$db")

scratch=$(mktemp -d)
out=$scratch/out.txt
err=$scratch/err.txt

fail() {
  echo "record_silent_server.sh: $*" >&2
  exit 1
}

[ "$("$cli" "${gear[@]}" --part S-1 | tail -n 1)" = "record: 1" ] || fail "the first record was not 1"

"$control" STOP
trap '"$control" CONT || true; rm -rf "$scratch"' EXIT
start=$(date +%s)
status=0
"$cli" "${gear[@]}" --part S-2 >"$out" 2>"$err" || status=$?
took=$(($(date +%s) - start))
"$control" CONT
[ "$status" -eq 4 ] || fail "exit $status, not 4: $(cat "$err")"
# Frozen before the command connects, the connection times out; frozen
# while it records, the command gives up on the answer.
grep -Eq "cannot be reached|did not answer; nothing was stored" "$err" ||
  fail "unexpected message: $(cat "$err")"
! grep -q '^record:' "$out" || fail "printed $(grep '^record:' "$out")"
[ "$took" -le 12 ] || fail "gave up only after $took s"

# The server thawed: the given-up record must never appear.
sleep 2
next=""
for _ in 1 2 3 4 5 6 7 8 9 10; do
  next=$("$cli" "${gear[@]}" --part S-3 2>/dev/null | tail -n 1) && [ -n "$next" ] && break
  sleep 1
done
[ "$next" = "record: 2" ] || fail "the record after the frozen one was '$next', not 2"
parts=$("$cli" --records --gear-name Z20 --db "$db" | cut -d, -f4 | tail -n +2 | sort | tr '\n' ' ')
[ "$parts" = "S-1 S-3 " ] || fail "stored parts: $parts"
echo "record_silent_server.sh: exit 4 after $took s; nothing stored behind the command's back"
