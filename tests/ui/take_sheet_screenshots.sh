#!/usr/bin/env bash
# Takes the inspection window's screenshots in docs/: the real overpin-sheet
# on xcb, in Xvfb with openbox, with a gear whose ball is too small (so a
# warning shows), in Chinese (C locale) and English (en_US), at the normal
# scale and at QT_SCALE_FACTOR=2: sheet-zh.png, sheet-en.png,
# sheet-zh-2x.png, sheet-en-2x.png. Not a test; run it by hand after a
# change to the look, on a screen of 1600x1000:
#
#   xvfb-run -a -s "-screen 0 1600x1000x24" tests/ui/take_sheet_screenshots.sh \
#       build/default/app/overpin-sheet docs
set -euo pipefail

program=$1
out=$2
work=$(mktemp -d)
wm_pid=
program_pid=
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"

has_client() { [ -n "$(clients | head -n 1)" ]; }
has_no_client() { ! has_client; }

# z 24, m 3, x +0.4 with the 4.1701 ball: its reading lies below the tip.
cat >"$work/gear.json" <<'GEAR'
{"drawing_number": "ZC-2041", "part_name": "从动齿轮",
 "teeth": "24", "module": "3", "pressure_angle": "20", "helix_angle": "0",
 "shift": "0.4", "pin_diameter": "4.1701", "face_width": "30",
 "upper_allowance": "-0.08", "lower_allowance": "-0.16"}
GEAR

openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
wait_for 20 wm_is_up || fail "openbox did not start"

shoot() {  # language setting, scale, picture
  mkdir -p "$work/home-$3"
  env -u LC_ALL -u LANGUAGE HOME="$work/home-$3" LANG="$1" QT_SCALE_FACTOR="$2" \
    QT_QPA_PLATFORM=xcb "$program" "$work/gear.json" &
  program_pid=$!
  wait_for 30 has_client || fail "no window for $3"
  sleep 1
  import -window "$(clients | head -n 1)" "$out/$3"
  kill "$program_pid"
  wait "$program_pid" || true
  program_pid=
  wait_for 10 has_no_client || fail "the window for $3 stayed"
}

shoot C.UTF-8 1 sheet-zh.png
shoot en_US.UTF-8 1 sheet-en.png
shoot C.UTF-8 2 sheet-zh-2x.png
shoot en_US.UTF-8 2 sheet-en-2x.png
