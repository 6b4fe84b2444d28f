#!/usr/bin/env bash
# Proves that the Debian package cpack makes is enough on its own: installed
# with apt into a bare Debian 12 (debootstrap's minbase, recommended packages
# left out), overpin-cli records a reading into a SQLite file and lists it,
# writes a PDF report, and both windows come up on an X display with Qt's
# Chinese texts and the Song font. Whatever the programs load at run time
# without linking it (the SQLite driver, the platform plugins, the
# translations, the fonts) can only be there because the package declares
# it. Before any of that, the package's own Depends and Recommends are
# checked, so a dropped dependency fails even where the install cannot run.
#
# By hand, as root, with deb.debian.org reachable:
#   tests/packaging/install_deb.sh build/default      # packs that build first
#   tests/packaging/install_deb.sh overpin_1.0.0_amd64.deb
# Needs debootstrap, Xvfb, xwininfo and strace (scripts/install-deps.sh).
# OVERPIN_PACKAGING_CACHE (default /var/cache/overpin-packaging) keeps the
# bare root and the downloaded packages between runs; each run installs into
# a fresh copy. OVERPIN_DEBIAN_MIRROR overrides the archive.
# Exit status 77: the install cannot run here (not root, no network to the
# archive, no debootstrap, no chroot or mount allowed).
set -euo pipefail

if [ $# -ne 1 ]; then
  echo "usage: $0 BUILD_DIR | PACKAGE.deb" >&2
  exit 2
fi
skip() {
  echo "SKIPPED: $*" >&2
  exit 77
}
fail() {
  echo "FAILED: $*" >&2
  exit 1
}

mirror=${OVERPIN_DEBIAN_MIRROR:-http://deb.debian.org/debian}
cache=${OVERPIN_PACKAGING_CACHE:-/var/cache/overpin-packaging}
work=$(mktemp -d "${TMPDIR:-/tmp}/overpin-deb.XXXXXX")
root=$work/root
xvfb_pid=

# Mounts under DIR, deepest first.
mounts_under() {
  awk -v dir="$1/" 'index($2, dir) == 1 { print $2 }' /proc/self/mounts | sort -r
}
unmount_under() {
  local mount
  for mount in $(mounts_under "$1"); do
    umount "$mount" 2>/dev/null || umount -l "$mount"
  done
}
cleanup() {
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null
  unmount_under "$work"
  # A bind mount still in place would take the host's files with it.
  if [ -n "$(mounts_under "$work")" ]; then
    echo "left $work in place: something is still mounted under it" >&2
  else
    rm -rf "$work"
  fi
}
trap cleanup EXIT
trap 'exit 1' INT TERM HUP

if [ -d "$1" ]; then
  cpack --config "$1/CPackConfig.cmake" -G DEB -B "$work/package" >"$work/cpack.log" 2>&1 ||
    { cat "$work/cpack.log" >&2; fail "cpack could not pack $1"; }
  debs=("$work"/package/overpin_*.deb)
  deb=${debs[0]}
else
  deb=$(realpath "$1")
fi
[ -f "$deb" ] || fail "no package $deb"

# libqt6sql6 only recommends some SQL driver, which any other driver (or a
# system that skips recommendations) satisfies; so the driver the station's
# records need must be named by the package itself.
depends=$(dpkg-deb -f "$deb" Depends)
recommends=$(dpkg-deb -f "$deb" Recommends)
declares() {
  local field=$1 list=$2 package=$3
  grep -qE "(^|, )$package( |,|$)" <<<"$list" ||
    fail "$(basename "$deb") does not list $package in $field: $list"
}
declares Depends "$depends" libqt6sql6-sqlite
declares Depends "$depends" qt6-qpa-plugins
declares Depends "$depends" qt6-translations-l10n
declares Depends "$depends" fonts-arphic-uming
declares Recommends "$recommends" libqt6sql6-psql
echo "$(basename "$deb"): Depends and Recommends name the drivers, plugins, texts and fonts"

[ "$(id -u)" -eq 0 ] || skip "installing into a scratch Debian needs root (debootstrap, chroot, mount)"
for tool in debootstrap wget chroot Xvfb xwininfo strace; do
  command -v "$tool" >/dev/null || skip "no $tool here (scripts/install-deps.sh installs it)"
done
wget -q -T 20 -t 2 -O /dev/null "$mirror/dists/bookworm/Release" ||
  skip "the Debian archive $mirror cannot be reached"
chroot / true 2>/dev/null || skip "chroot is not allowed here"

started=$SECONDS
mkdir -p "$cache/archives/partial"
base=$cache/bookworm-minbase
(
  # Two runs at once share one bare root, made once.
  flock 9
  if [ ! -e "$base/.complete" ]; then
    unmount_under "$base.new"
    rm -rf "$base.new"
    timeout 480 debootstrap --variant=minbase --cache-dir="$cache/archives" \
      bookworm "$base.new" "$mirror" >"$cache/debootstrap.log" 2>&1 ||
      { tail -20 "$cache/debootstrap.log" >&2; unmount_under "$base.new"; fail "debootstrap failed"; }
    touch "$base.new/.complete"
    rm -rf "$base"
    mv "$base.new" "$base"
  fi
) 9>"$cache/lock"
echo "bare Debian 12 ready after $((SECONDS - started)) s"

cp -a "$base" "$root"
cat >"$root/etc/apt/sources.list" <<EOF
deb $mirror bookworm main
deb $mirror bookworm-updates main
deb http://deb.debian.org/debian-security bookworm-security main
EOF
# Recommended packages stay out: what the programs need must be a Depends.
printf 'APT::Install-Recommends "false";\nAPT::Install-Suggests "false";\n' \
  >"$root/etc/apt/apt.conf.d/90no-recommends"
# The root is thrown away afterwards: no need to wait for every file to reach the disk.
echo force-unsafe-io >"$root/etc/dpkg/dpkg.cfg.d/unsafe-io"
cp -L /etc/resolv.conf "$root/etc/resolv.conf"
mount -t proc proc "$root/proc" || skip "mounting /proc in the scratch root is not allowed here"
# debootstrap makes the device nodes where it may; where it may not, the
# host's are lent read-only, so that nothing under the scratch root can
# remove them.
if [ ! -c "$root/dev/null" ]; then
  mount --bind /dev "$root/dev"
  mount -o remount,bind,ro "$root/dev"
fi
mount --bind "$cache/archives" "$root/var/cache/apt/archives"
cp "$deb" "$root/tmp/"

in_root() {
  chroot "$root" /usr/bin/env -i PATH=/usr/sbin:/usr/bin:/sbin:/bin HOME=/root \
    LANG=C.UTF-8 XDG_RUNTIME_DIR=/run/user/0 DEBIAN_FRONTEND=noninteractive "$@"
}
in_root timeout 180 apt-get -q update >"$work/apt.log" 2>&1 ||
  { cat "$work/apt.log" >&2; fail "apt-get update failed in the scratch root"; }
in_root timeout 480 apt-get -q install -y --no-install-recommends "/tmp/$(basename "$deb")" \
  >>"$work/apt.log" 2>&1 ||
  { tail -30 "$work/apt.log" >&2; fail "apt could not install the package"; }
echo "installed with its dependencies after $((SECONDS - started)) s"
mkdir -p -m 700 "$root/run/user/0"

gear=(--inspect --teeth 24 --module 3 --pressure-angle 20 --helix-angle 0 --shift 0.4
      --upper-allowance -0.05 --lower-allowance -0.1 --pin 5.6483)
in_root overpin-cli "${gear[@]}" --measured 82.42 --record --part PKG-1 \
  --db /root/records.sqlite >"$work/record.out" 2>"$work/record.err" ||
  { cat "$work/record.err" >&2; fail "overpin-cli could not record a reading"; }
grep -qx 'record: 1' "$work/record.out" || fail "overpin-cli did not report the reading stored"
in_root overpin-cli --records --db /root/records.sqlite >"$work/records.csv" ||
  fail "overpin-cli could not list the records"
grep -q '^1,,,PKG-1,' "$work/records.csv" ||
  { cat "$work/records.csv" >&2; fail "the recorded reading is not listed"; }
echo "recorded and listed a reading"

in_root overpin-cli "${gear[@]}" --report /root/report.pdf >/dev/null 2>"$work/report.err" ||
  { cat "$work/report.err" >&2; fail "overpin-cli could not write a report"; }
[ "$(head -c 5 "$root/root/report.pdf")" = "%PDF-" ] || fail "the report is no PDF"
echo "wrote a PDF report"

# The Chinese captions name this family; without it Qt falls back to a
# face with no Chinese characters.
[ -n "$(in_root fc-list 'AR PL UMing CN' family)" ] ||
  fail "the font 'AR PL UMing CN' is not installed"

Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.err" &
xvfb_pid=$!
for _ in $(seq 100); do
  [ -s "$work/display" ] && break
  sleep 0.1
done
display=:$(head -n 1 "$work/display")
[ "$display" != ":" ] || { cat "$work/xvfb.err" >&2; fail "Xvfb did not start"; }

# Starts PROGRAM in the scratch root on the display (the X connection goes
# through the abstract socket, which a chroot shares), traced for the files
# it opens; it must show its window and still be running when its time is up,
# having written nothing on standard error.
window_comes_up() {
  local program=$1 seconds=10 status=0 shown=
  strace -f -qq -e trace=openat -o "$work/$program.trace" \
    chroot "$root" /usr/bin/env -i PATH=/usr/bin:/bin HOME=/root LANG=C.UTF-8 \
    XDG_RUNTIME_DIR=/run/user/0 DISPLAY="$display" \
    timeout "$seconds" "$program" >"$work/$program.out" 2>"$work/$program.err" &
  local pid=$!
  for _ in $(seq $((seconds * 5))); do
    if DISPLAY=$display xwininfo -root -tree 2>/dev/null | grep -qF "(\"$program\" "; then
      shown=yes
      break
    fi
    sleep 0.2
  done
  wait "$pid" || status=$?
  if [ -s "$work/$program.err" ]; then
    cat "$work/$program.err" >&2
    fail "$program wrote the above on standard error"
  fi
  [ "$status" -eq 124 ] || fail "$program ended by itself (status $status) instead of running"
  [ -n "$shown" ] || fail "$program showed no window in $seconds s"
  echo "$program: its window came up"
}
window_comes_up overpin
window_comes_up overpin-sheet
# The sheet speaks Chinese outside English locales, Qt's own dialog buttons
# included, which come from the system's translations.
grep -qE '/qtbase_zh_CN\.qm", [^)]*\) = [0-9]' "$work/overpin-sheet.trace" ||
  fail "overpin-sheet did not load Qt's Chinese texts"

echo "the package installs and runs on a bare Debian 12 ($((SECONDS - started)) s)"
