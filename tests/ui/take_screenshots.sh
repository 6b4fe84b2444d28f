#!/usr/bin/env bash
# Takes the three screenshots under docs/ of the real program on xcb, in
# Xvfb with openbox, typing as a user would (x11_test_client). Not a test;
# run it by hand after a change to the window's look:
#
#   xvfb-run -a -s "-screen 0 1024x768x24" tests/ui/take_screenshots.sh \
#       build/default/app/overpin build/default/tests/ui/x11_test_client docs
set -euo pipefail

program=$1
client=$2
out=$3
work=$(mktemp -d)
wm_pid=
program_pid=
# shellcheck source=x_session.sh
. "$(dirname "$0")/x_session.sh"

client_count() { clients | wc -l; }
has_clients() { [ "$(client_count)" -eq "$1" ]; }
# The window's outer frame, 369,133 397x438, and a little around it.
shoot() { sleep 0.5; import -window root -crop 413x454+361+125 +repage "$out/$1"; }

openbox --sm-disable >/dev/null 2>&1 &
wm_pid=$!
wait_for 20 wm_is_up

LANG=C.UTF-8 QT_QPA_PLATFORM=xcb "$program" &
program_pid=$!
wait_for 30 has_clients 1
window=$(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*')
shoot window-empty.png

# Teeth 30, module 3, helix 15, shift 0.2, pin 5.5; pressure angle 20 in
# Edit7 after Button1 and Edit6; round to Button1 and Space: 102.5146.
"$client" type "$window" 30 '<Tab>' 3 '<Tab>' 15 '<Tab>' 0.2 '<Tab>' 5.5 '<Tab>' '<Tab>' \
  '<Tab>' 20 '<Tab>' '<Tab>' '<Tab>' '<Tab>' '<Tab>' '<Tab>' '<space>'
shoot window-result.png

# Module "2,5" where the separator is ".": the box, the result kept.
"$client" type "$window" '<Tab>' '<Tab>' '<Tab>' '<Tab>' '<ctrl+a>' 2,5 \
  '<Tab>' '<Tab>' '<Tab>' '<Tab>' '<space>'
wait_for 10 has_clients 2
shoot window-failure.png

box=$(xprop -root _NET_CLIENT_LIST | grep -o '0x[0-9a-f]*' | grep -v "$window")
"$client" type "$box" '<Return>'
wait_for 10 has_clients 1
"$client" close "$window"
wait "$program_pid"
program_pid=
