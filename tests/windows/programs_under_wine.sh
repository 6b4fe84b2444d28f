#!/usr/bin/env bash
# Runs the real Windows programs under wine on Qt's windows platform, inside
# the X server that xvfb-run started, under openbox:
#
#   xvfb-run -a -s "-screen 0 1280x1024x24" programs_under_wine.sh BUILD_APP_DIR [SHOTS_DIR]
#
# overpin.exe must open captioned exactly "跨棒距计算" at the layout's
# size, take the six values of the README's example by keyboard (teeth 20,
# module 2, pressure angle 20, helix 0, shift 0, pin 3.5) and show 44.9293,
# which is read back by copying the result box. overpin-sheet.exe FILE must
# open the gear file captioned "齿厚检测 — gear.json" (in English "Tooth
# thickness inspection — gear.json"), and its Edit > Copy readings
# (Ctrl+Shift+C) must put on the clipboard exactly what overpin-cli.exe
# --inspect prints for that gear. Both must end with exit code 0 when their
# window is closed. With SHOTS_DIR, each window is photographed there (the
# sheet in Chinese and English; the calculator speaks Chinese only).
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
# would: wine drops events that other clients send. A window that lost the
# focus to a closing one gets it back first.
make_active() {
  wait_for 5 is_active "$1" && return
  xdotool windowactivate "$1" 2>/dev/null || true
  wait_for 10 is_active "$1" || fail "the window $1 does not become active"
}
type_keys() {  # window, xdotool key names...
  local window=$1 key
  shift
  make_active "$window"
  for key in "$@"; do
    xdotool key "$key" || fail "cannot type $key"
    sleep 0.1
  done
}
type_text() {
  make_active "$1"
  xdotool type --delay 80 "$2" || fail "cannot type '$2'"
}

# Presses the copy keys until the clipboard holds $2 (up to 30 s): a window
# that has just come up may not yet take keys.
copy_until_clipboard_is() {  # window, expected text, copy keys...
  local window=$1 expected=$2 deadline=$((SECONDS + 30))
  shift 2
  until clipboard_is "$expected"; do
    [ "$SECONDS" -lt "$deadline" ] || return 1
    type_keys "$window" "$@"
    wait_for 2 clipboard_is "$expected" || true
  done
}

outer_size() {
  local l r t b w h
  IFS=, read -r l r t b <<<"$(property "$1" _NET_FRAME_EXTENTS | grep -o '[0-9, ]*$' | tr -d ' ')"
  l=${l:-0} r=${r:-0} t=${t:-0} b=${b:-0}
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
  make_active "$window"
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

# Wine draws the windows' frames itself, as Windows does, so the X window is
# the whole Windows window. Its captions are drawn in Tahoma, which has no
# Chinese: Windows links the missing characters to another face, here AR PL
# UMing.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null ||
  fail "cannot set wine's X11 driver to draw the frames"
wine reg add 'HKLM\Software\Microsoft\Windows NT\CurrentVersion\FontLink\SystemLink' \
  /v Tahoma /t REG_MULTI_SZ /d 'uming.ttc,AR PL UMing CN' /f >/dev/null ||
  fail "cannot link Tahoma to AR PL UMing"

openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm_pid=$!
wait_for 20 wm_is_up || fail "openbox did not start"

# The layout's outer size is 397x438. Windows 10 keeps the 4-pixel resize
# border left, right and below the window invisible, outside that size, and
# Qt sizes the window so; wine draws that border, hence 405x442 here.
readonly calculator_size=405x442

# The calculator. Keys from Edit1 (teeth): module in Edit2, helix in Edit3,
# shift in Edit4, pin in Edit5, past Button1 and Edit6 to the pressure angle
# in Edit7, round to Button1 and Space; then Tab to the result, Edit6.
calculator() {  # language, picture name
  start 跨棒距计算 "$1" wine "$app/overpin.exe"
  wait_for 10 outer_size_is "$window" "$calculator_size" ||
    fail "overpin.exe's outer size is $(outer_size "$window"), expected $calculator_size"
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
  type_keys "$window" Tab Tab Tab Tab Tab Tab space Tab
  copy_until_clipboard_is "$window" 44.9293 ctrl+a ctrl+c ||
    fail "overpin.exe shows '$(clipboard)', expected 44.9293"
  shoot "$2"
  finish
}

# The inspection sheet with a gear file, and the command line's readings.
sheet() {  # language, caption, picture name
  local gear expected
  gear=$(winepath -w "$work/gear.json")
  cp "$here/../ui/sheet_gear.json" "$work/gear.json"
  expected=$(wine "$app/overpin-cli.exe" --inspect --teeth 20 --module 2 --pressure-angle 20 \
    --helix-angle 0 --shift 0 --upper-allowance -0.05 --lower-allowance -0.1 |
    tr -d '\r' | grep -v '^warning:') || fail "overpin-cli.exe --inspect failed"
  start "$2 — gear.json" "$1" wine "$app/overpin-sheet.exe" "$gear"
  echo none | xclip -selection clipboard
  copy_until_clipboard_is "$window" "$expected" ctrl+shift+c ||
    fail "overpin-sheet.exe copied '$(clipboard)', overpin-cli.exe --inspect printed '$expected'"
  shoot "$3"
  finish
}

calculator zh_CN.UTF-8 windows-calculator.png
sheet zh_CN.UTF-8 齿厚检测 windows-sheet-zh.png
if [ -n "$shots" ]; then
  sheet en_US.UTF-8 "Tooth thickness inspection" windows-sheet-en.png
fi
echo "PASS: overpin.exe showed 44.9293 for the README's gear; overpin-sheet.exe copied the readings of overpin-cli.exe --inspect"
