#!/usr/bin/env bash
# The readings area of the real overpin-sheet on Qt's xcb platform under
# openbox, inside the X server that xvfb-run started (CTest runs it so):
#
#   xvfb-run -a station_on_xcb_test.sh OVERPIN_SHEET OVERPIN_CLI thirty|kill
#
# The window opens a gear file with a drawing number, its records going to
# the station's own file under a scratch HOME, and xdotool types part IDs
# and readings as a keyboard (or a gauge that types like one) does: Alt+M
# and the arrow keys choose the method, Alt+P goes to the part ID, and
# Enter after the part ID and after the reading.
#
# thirty: 30 readings by all three methods and of all three verdicts. Then
#   `overpin-cli --records --gear-name` (the same default file) must hold
#   exactly those 30 in the order typed, each with the verdict that
#   `overpin-cli --inspect ... --measured X` gives for the same reading.
# kill: readings typed one after another, the first 8 each awaited in the
#   database, the rest typed on without waiting, and the window killed with
#   SIGKILL once 15 are stored, while it records the next. The database
#   must pass SQLite's integrity check and hold a prefix of the typed
#   readings, the 15 seen at least: nothing recorded is lost and nothing is
#   half written.
set -euo pipefail

program=$1
cli=$2
mode=$3
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
program_pid=
wm_pid=
# shellcheck source=x_session.sh
source "$here/x_session.sh"

gear_name=DWG-STATION-1
gear_options=(--teeth 20 --module 2 --pressure-angle 20 --helix-angle 0 --shift 0
  --upper-allowance -0.05 --lower-allowance -0.1)
cat >"$work/gear.json" <<GEAR
{"drawing_number": "$gear_name", "part_name": "spur 20",
 "teeth": "20", "module": "2", "pressure_angle": "20", "helix_angle": "0",
 "shift": "0", "upper_allowance": "-0.05", "lower_allowance": "-0.1"}
GEAR
mkdir -p "$work/home"
run_here() { env -u LC_ALL -u LANGUAGE -u XDG_DATA_HOME -u XDG_CONFIG_HOME HOME="$work/home" \
  LANG=C.UTF-8 "$@"; }
database="$work/home/.local/share/overpin/records.sqlite"

# method (the method box's row: 0 over balls, 1 span, 2 chordal), reading
readings=(
  "0 44.60" "1 15.25" "2 3.06" "0 44.70" "1 15.30" "2 3.10" "0 44.50" "1 15.20" "2 3.02"
  "1 15.24" "1 15.26" "0 44.58" "0 44.55" "2 3.07" "1 15.28" "0 44.66" "1 15.22" "2 3.05"
  "0 44.62" "1 15.27" "0 44.45" "2 3.08" "1 15.23" "0 44.57" "1 15.21" "2 3.09" "0 44.64"
  "1 15.255" "0 44.53" "2 3.065"
)
option_of=(--measured --measured-span --measured-chordal)
method_key=(over_balls span chordal)

key() { xdotool key --clearmodifiers "$@" || fail "xdotool key $*"; }
type_text() { xdotool type --delay 20 "$1" || fail "xdotool type $1"; }

current_method=-1
type_reading() {  # index into readings
  local method reading
  read -r method reading <<<"${readings[$1]}"
  if [ "$method" != "$current_method" ]; then
    key alt+m Home
    local i
    for ((i = 0; i < method; i++)); do key Down; done
    current_method=$method
    key alt+p
  fi
  type_text "P$(($1 + 1))"
  key Return
  type_text "$reading"
  key Return
}

cli() { run_here "$cli" "$@"; }
# The number of records of the gear; the listing is left in records.csv.
stored_count() {
  cli --records --gear-name "$gear_name" >"$work/records.csv" 2>>"$work/cli.log" || return 1
  echo $(($(wc -l <"$work/records.csv") - 1))
}
count_reaches() { [ "$(stored_count 2>/dev/null || echo 0)" -ge "$1" ]; }

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wait_for 20 wm_is_up || fail "openbox did not start"

run_here QT_QPA_PLATFORM=xcb "$program" "$work/gear.json" >"$work/overpin-sheet.log" 2>&1 &
program_pid=$!
wait_for 30 client_named "齿厚检测 — gear.json" >/dev/null || fail "no window within 30 s"
window=$(client_named "齿厚检测 — gear.json")
wait_for 10 is_active "$window" || fail "the window did not become active"

# The listing writes the reading as a number: 44.60 as 44.6.
number() { awk -v x="$1" 'BEGIN { print x + 0 }'; }

# The records' columns by name, from the listing's header line.
column_of() { head -n 1 "$work/records.csv" | tr ',' '\n' | grep -nx "$1" | cut -d: -f1; }

if [ "$mode" = thirty ]; then
  for i in "${!readings[@]}"; do type_reading "$i"; done
  wait_for 60 count_reaches 30 || fail "the database holds $(stored_count) records, not 30"
  [ "$(stored_count)" -eq 30 ] || fail "the database holds $(stored_count) records, not 30"
  part=$(column_of part) method=$(column_of method) reading=$(column_of reading)
  verdict=$(column_of verdict)
  # The listing is newest first; the typing was oldest first.
  tail -n +2 "$work/records.csv" | tac |
    awk -F, -v p="$part" -v m="$method" -v r="$reading" -v v="$verdict" \
      '{ print $p, $m, $r + 0, $v }' >"$work/stored.txt"
  : >"$work/expected.txt"
  for i in "${!readings[@]}"; do
    read -r m value <<<"${readings[$i]}"
    judged=$(cli --inspect "${gear_options[@]}" "${option_of[$m]}" "$value" 2>>"$work/cli.log" |
      sed -n 's/^verdict: //p')
    [ -n "$judged" ] || fail "overpin-cli gives no verdict for ${option_of[$m]} $value"
    echo "P$((i + 1)) ${method_key[$m]} $(number "$value") $judged" >>"$work/expected.txt"
  done
  diff "$work/expected.txt" "$work/stored.txt" >"$work/difference.log" ||
    fail "the stored records differ from the typed readings"
  for word in accept rework reject; do
    grep -q " $word\$" "$work/expected.txt" || fail "no reading of the verdict $word"
  done
  echo "PASS: the window recorded the 30 typed readings with the command line's verdicts"
  exit 0
fi

# kill
for i in $(seq 0 7); do
  type_reading "$i"
  wait_for 20 count_reaches $((i + 1)) || fail "reading $((i + 1)) was not recorded"
done
# The rest is typed on in the background; the window dies while it
# records, half-way through.
(
  key() { xdotool key --clearmodifiers "$@" || exit 0; }
  type_text() { xdotool type --delay 20 "$1" || exit 0; }
  for i in $(seq 8 29); do type_reading "$i"; done
) &
typist_pid=$!
wait_for 60 count_reaches 15 || fail "the readings after the 8th were not recorded"
kill -KILL "$program_pid"
wait "$program_pid" 2>/dev/null || true
program_pid=
kill "$typist_pid" 2>/dev/null || true
wait "$typist_pid" 2>/dev/null || true
integrity=$(sqlite3 "$database" 'PRAGMA integrity_check;') || fail "sqlite3 cannot read the file"
[ "$integrity" = ok ] || fail "integrity check: $integrity"
count=$(stored_count) || fail "overpin-cli cannot list the records after the kill"
[ "$count" -ge 15 ] || fail "only $count records after the kill; 15 were seen before it"
[ "$count" -lt 30 ] || fail "all 30 were recorded before the kill: it came too late"
part=$(column_of part) reading=$(column_of reading)
tail -n +2 "$work/records.csv" | tac | awk -F, -v p="$part" -v r="$reading" '{ print $p, $r + 0 }' \
  >"$work/stored.txt"
for i in $(seq 0 $((count - 1))); do
  read -r _ value <<<"${readings[$i]}"
  echo "P$((i + 1)) $(number "$value")"
done >"$work/expected.txt"
diff "$work/expected.txt" "$work/stored.txt" >"$work/difference.log" ||
  fail "the records after the kill are not the first $count readings typed"
echo "PASS: killed while recording, the database is whole and holds the first $count readings"
