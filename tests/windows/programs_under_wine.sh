#!/usr/bin/env bash
# Runs the real Windows programs under wine on Qt's windows platform, inside
# the X server that xvfb-run started, under openbox:
#
#   xvfb-run -a -s "-screen 0 1280x1024x24" programs_under_wine.sh BUILD_APP_DIR [SHOTS_DIR]
#
# overpin.exe must open captioned exactly "跨棒距计算" with the layout's
# outer size 397x438, take the six values of the README's example by
# keyboard (teeth 20, module 2, pressure angle 20, helix 0, shift 0, pin
# 3.5) and show 44.9293, which is read back by copying the result box.
# overpin-sheet.exe FILE must open the gear file captioned "齿厚检测 —
# gear.json", and its Edit > Copy readings (Ctrl+Shift+C) must put on the
# clipboard exactly what overpin-cli.exe --inspect prints for that gear.
# Both must end with exit code 0 when their window is closed. With
# SHOTS_DIR, each window is photographed there in Chinese and English.
#
# WINEPREFIX must be a prepared prefix with a Chinese font in windows/Fonts
# (scripts/test-windows.sh makes one). Every wait is bounded.
set -euo pipefail

app=$(realpath "$1")
shots=${2:+$(realpath "$2")}
here=$(cd "$(dirname "$0")" && pwd)
work=$(mktemp -d)
program_pid=
wm_pid=

# shellcheck source=../ui/x_session.sh
source "$here/../ui/x_session.sh"

clipboard() { xclip -o -selection clipboard 2>/dev/null | tr -d '\r' || true; }
clipboard_is() { [ "$(clipboard)" = "$1" ]; }
# Keys go through the XTEST extension to the active window, as a keyboard's
# would: wine drops events that other clients send.
type_keys() {  # window, xdotool key names...
  local window=$1 key
  shift
  is_active "$window" || fail "typing, but the window is not active"
  for key in "$@"; do
    xdotool key "$key" || fail "cannot type $key"
    sleep 0.1
  done
}
type_text() {
  is_active "$1" || fail "typing, but the window is not active"
  xdotool type --delay 80 "$2" || fail "cannot type '$2'"
}

outer_size() {
  local l r t b w h
  IFS=, read -r l r t b <<<"$(property "$1" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ' ')"
  w=$(xwininfo -id "$1" | awk '/Width:/ {print $2}')
  h=$(xwininfo -id "$1" | awk '/Height:/ {print $2}')
  echo "$((w + l + r))x$((h + t + b))"
}
outer_size_is() { [ "$(outer_size "$1")" = "$2" ]; }

start() {  # caption, language, program and arguments
  local caption=$1 language=$2
  shift 2
  env LC_ALL="$language" LANG="$language" "$@" >"$work/$(basename "$1").log" 2>&1 &
  program_pid=$!
  wait_for 60 client_named "$caption" >/dev/null || fail "no window '$caption' within 60 s"
  window=$(client_named "$caption")
  wait_for 10 is_active "$window" || fail "the window '$caption' did not become active"
}

shoot() {  # picture name
  [ -n "$shots" ] || return 0
  sleep 1
  import -window "$window" -frame "$shots/$1"
}

finish() {
  type_keys "$window" alt+F4
  wait_for 20 has_exited || fail "the program did not end within 20 s of closing"
  local status=0
  wait "$program_pid" || status=$?
  program_pid=
  [ "$status" -eq 0 ] || fail "exit code $status"
}

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wait_for 20 wm_is_up || fail "openbox did not start"

# The calculator. Keys from Edit1 (teeth): module in Edit2, helix in Edit3,
# shift in Edit4, pin in Edit5, past Button1 and Edit6 to the pressure angle
# in Edit7, round to Button1 and Space; then Tab to the result, Edit6.
calculator() {  # language, picture name
  start 跨棒距计算 "$1" wine "$app/overpin.exe"
  wait_for 10 outer_size_is "$window" 397x438 ||
    fail "overpin.exe's outer size is $(outer_size "$window"), expected 397x438"
  type_text "$window" 20
  type_keys "$window" Tab
  type_text "$window" 2
  type_keys "$window" Tab
  type_text "$window" 0
  type_keys "$window" Tab
  type_text "$window" 0
  type_keys "$window" Tab
  type_text "$window" 3.5
  type_keys "$window" Tab Tab Tab
  type_text "$window" 20
  type_keys "$window" Tab Tab Tab Tab Tab Tab space Tab ctrl+a ctrl+c
  wait_for 10 clipboard_is 44.9293 || fail "overpin.exe shows '$(clipboard)', expected 44.9293"
  shoot "$2"
  finish
}

# The inspection sheet with a gear file, and the command line's readings.
sheet() {  # language, picture name
  local gear expected
  gear=$(winepath -w "$work/gear.json")
  cp "$here/../ui/sheet_gear.json" "$work/gear.json"
  expected=$(wine "$app/overpin-cli.exe" --inspect --teeth 20 --module 2 --pressure-angle 20 \
    --helix-angle 0 --shift 0 --upper-allowance -0.05 --lower-allowance -0.1 |
    tr -d '\r' | grep -v '^warning:') || fail "overpin-cli.exe --inspect failed"
  start "齿厚检测 — gear.json" "$1" wine "$app/overpin-sheet.exe" "$gear"
  echo none | xclip -selection clipboard
  type_keys "$window" ctrl+shift+c
  wait_for 10 clipboard_is "$expected" ||
    fail "overpin-sheet.exe copied '$(clipboard)', overpin-cli.exe --inspect printed '$expected'"
  shoot "$2"
  finish
}

calculator zh_CN.UTF-8 windows-calculator-zh.png
sheet zh_CN.UTF-8 windows-sheet-zh.png
if [ -n "$shots" ]; then
  calculator en_US.UTF-8 windows-calculator-en.png
  sheet en_US.UTF-8 windows-sheet-en.png
fi
echo "PASS: overpin.exe showed 44.9293 for the README's gear; overpin-sheet.exe copied the readings of overpin-cli.exe --inspect"
