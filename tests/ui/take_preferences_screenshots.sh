#!/usr/bin/env bash
# Takes the Preferences dialog's screenshots in docs/: the real
# overpin-sheet on xcb, in Xvfb with openbox, the dialog opened through
# Edit > Preferences with the keyboard. In Chinese (C locale) the embedded
# file is tested; in English (en_US) a server address where nothing
# answers: preferences-zh.png, preferences-en.png. Not a test; run it by
# hand after a change to the look:
#
#   xvfb-run -a -s "-screen 0 1600x1000x24" tests/ui/take_preferences_screenshots.sh \
#       build/default/app/overpin-sheet docs [SCALE]
set -euo pipefail

program=$1
out=$2
scale=${3:-1}
work=$(mktemp -d)
wm_pid=
program_pid=
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"

has_client() { [ -n "$(clients | head -n 1)" ]; }
has_no_client() { ! has_client; }

openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
wait_for 20 wm_is_up || fail "openbox did not start"

shoot() {  # language setting, dialog title, picture, keys after the dialog opens...
  local language=$1 title=$2 picture=$3 dialog
  shift 3
  local home="$work/${picture%.png}/inspector"
  mkdir -p "$home"
  env -u LC_ALL -u LANGUAGE -u XDG_DATA_HOME HOME="$home" \
    LANG="$language" QT_SCALE_FACTOR="$scale" QT_QPA_PLATFORM=xcb "$program" &
  program_pid=$!
  wait_for 30 has_client || fail "no window for $picture"
  sleep 1
  xdotool key --clearmodifiers alt+e
  sleep 0.5
  xdotool key p
  wait_for 10 client_named "$title" >/dev/null || fail "no dialog for $picture"
  dialog=$(client_named "$title")
  sleep 0.5
  for keys in "$@"; do
    if [ "${keys#type:}" != "$keys" ]; then
      xdotool type --delay 20 "${keys#type:}"
    else
      xdotool key --clearmodifiers "$keys"
    fi
    sleep 0.3
  done
  sleep 1.5
  import -frame -window "$dialog" "$out/$picture"
  kill "$program_pid"
  wait "$program_pid" || true
  program_pid=
  wait_for 10 has_no_client || fail "the window for $picture stayed"
}

shoot C.UTF-8 首选项 preferences-zh.png alt+t
shoot en_US.UTF-8 Preferences preferences-en.png alt+s \
  "type:postgresql://inspector@127.0.0.1:1/overpin" alt+t
