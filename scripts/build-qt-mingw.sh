#!/usr/bin/env bash
# Builds the static Qt 6 the Windows programs link (qtbase: Core, Gui,
# Widgets, PrintSupport, Test, Sql with SQLite; platforms windows, offscreen,
# minimal) for 64-bit Windows with Debian 12's MinGW-w64 (posix threads),
# from Debian's own source packages, and prints its prefix on the last line.
# The host Qt (qt6-base-dev, qt6-base-dev-tools, the same 6.4.2) provides
# moc, rcc and uic; nothing Windows-side is downloaded. About 45 minutes on
# two cores, 108 MB installed.
#
#   scripts/build-qt-mingw.sh [CACHE_DIR]   (default ~/.cache/overpin-qt-mingw)
#
# The prefix is CACHE_DIR/qt-6.4.2-<hash of this script and its toolchain>/
# prefix: a change to the recipe builds anew beside the old one, and a
# second run with the prefix complete does nothing but print it.
# Configure the project with OVERPIN_QT_MINGW_PREFIX set to it (the
# windows-cross preset reads it from the environment).
# Needs: g++-mingw-w64-x86-64-posix, cmake, ninja-build, qt6-base-dev,
# qt6-base-dev-tools, tcl, dpkg-dev, xz-utils, and APT's deb-src entries
# (added here when missing).
set -euo pipefail
cd "$(dirname "$0")/.."

qt_version=6.4.2
debian_revision=6.4.2+dfsg-10
toolchain=$PWD/cmake/windows/qt-mingw-toolchain.cmake
recipe_hash=$(cat "$0" "$toolchain" | sha256sum | cut -c1-12)
cache=$(realpath -m "${1:-${OVERPIN_QT_MINGW_CACHE:-$HOME/.cache/overpin-qt-mingw}}")
root=$cache/qt-$qt_version-$recipe_hash
prefix=$root/prefix
src=$root/qtbase-everywhere-src-$qt_version
build=$root/build-qtbase
stamp=$prefix/.complete
jobs=${OVERPIN_QT_MINGW_JOBS:-$(nproc)}

if [ -e "$stamp" ]; then
  echo "$prefix"
  exit 0
fi

host_qt=$(dpkg-query -W -f '${Version}' qt6-base-dev)
case $host_qt in
  "$qt_version"*) ;;
  *) echo "the host Qt is $host_qt; the cross build needs the same $qt_version" >&2; exit 1 ;;
esac

as_root=()
[ "$(id -u)" -ne 0 ] && as_root=(sudo)

# apt-get source needs deb-src entries; Debian 12's images have only deb.
add_source_entries() {
  if apt-cache showsrc qt6-base 2>/dev/null | grep -q '^Package:'; then return; fi
  echo "adding deb-src entries beside APT's deb entries" >&2
  if [ -f /etc/apt/sources.list.d/debian.sources ]; then
    sed 's/^Types: deb$/Types: deb-src/' /etc/apt/sources.list.d/debian.sources \
      | "${as_root[@]}" tee /etc/apt/sources.list.d/overpin-deb-src.sources >/dev/null
  else
    sed -n 's/^deb \(.*\)$/deb-src \1/p' /etc/apt/sources.list \
      | "${as_root[@]}" tee /etc/apt/sources.list.d/overpin-deb-src.list >/dev/null
  fi
  "${as_root[@]}" apt-get update -q >&2
}

download_sources() {
  mkdir -p "$cache/dl"
  add_source_entries
  cd "$cache/dl"
  [ -f "qt6-base_$debian_revision.debian.tar.xz" ] ||
    apt-get source --download-only "qt6-base=$debian_revision" >&2
  [ -f sqlite3_3.40.1.orig.tar.xz ] || apt-get source --download-only sqlite3 >&2
  cd - >/dev/null
}

# Qt's source with Debian's security and upstream patches; the packaging
# ones (cross.patch, force_shared_libzstd, armel-noyield, build path) are
# left out. Debian's +dfsg tarball lacks src/3rdparty/{sqlite,wintab,
# iaccessible2}: hence the system SQLite below and tablet events off.
unpack_qt() {
  [ -d "$src" ] && return
  tar -C "$root" -xf "$cache/dl/qt6-base_6.4.2+dfsg.orig.tar.xz"
  mkdir -p "$root/qt-debian"
  tar -C "$root/qt-debian" -xf "$cache/dl/qt6-base_$debian_revision.debian.tar.xz"
  local patch
  for patch in cve-2023-32762.diff cve-2023-32763.diff cve-2023-33285.diff \
               upstream_Add-HPPA-detection.patch upstream_Add-M68k-detection.patch \
               cve-2023-24607.patch remove_privacy_breaches.diff; do
    patch -d "$src" -p1 --forward -s <"$root/qt-debian/debian/patches/$patch"
  done
}

# SQLite for the sqlite driver: Debian's source and patches, the
# amalgamation made on the host (it needs tclsh), compiled for Windows into
# the prefix.
build_sqlite() {
  [ -f "$prefix/lib/libsqlite3.a" ] && return
  local sqlite=$root/sqlite
  rm -rf "$sqlite" && mkdir -p "$sqlite/amalgamation" "$prefix/lib" "$prefix/include"
  tar -C "$sqlite" -xf "$cache/dl/sqlite3_3.40.1.orig.tar.xz"
  tar -C "$sqlite" -xf "$cache"/dl/sqlite3_3.40.1-*.debian.tar.xz
  local patch
  while read -r patch; do
    case $patch in '' | '#'*) continue ;; esac
    patch -d "$sqlite/sqlite3-3.40.1" -p1 --forward -s <"$sqlite/debian/patches/$patch"
  done <"$sqlite/debian/patches/series"
  (cd "$sqlite/amalgamation" && ../sqlite3-3.40.1/configure --disable-tcl >/dev/null &&
     nice make -j"$jobs" sqlite3.c >/dev/null)
  nice x86_64-w64-mingw32-gcc-posix -O2 -DNDEBUG -DSQLITE_THREADSAFE=1 \
    -DSQLITE_ENABLE_COLUMN_METADATA -DSQLITE_ENABLE_FTS3 -DSQLITE_ENABLE_FTS3_PARENTHESIS \
    -DSQLITE_ENABLE_FTS5 -DSQLITE_ENABLE_RTREE \
    -c "$sqlite/amalgamation/sqlite3.c" -o "$sqlite/sqlite3.obj"
  x86_64-w64-mingw32-ar rcs "$prefix/lib/libsqlite3.a" "$sqlite/sqlite3.obj"
  cp "$sqlite/amalgamation/sqlite3.h" "$sqlite/amalgamation/sqlite3ext.h" "$prefix/include/"
}

# direct2d stays on: Qt 6.4.2 compiles its DirectWrite font engine only with
# direct2d, yet the windows plugin and PrintSupport call it whenever
# directwrite is on (undefined references otherwise).
configure_qt() {
  nice cmake -S "$src" -B "$build" -G Ninja \
    -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQTMINGW_PREFIX="$prefix" \
    -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=OFF -DCMAKE_INSTALL_PREFIX="$prefix" \
    -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF \
    -DQT_BUILD_TOOLS_WHEN_CROSSCOMPILING=OFF \
    -DFEATURE_gui=ON -DFEATURE_widgets=ON -DFEATURE_printsupport=ON -DFEATURE_testlib=ON \
    -DFEATURE_sql=ON -DFEATURE_sql_sqlite=ON -DFEATURE_system_sqlite=ON \
    -DFEATURE_sql_odbc=OFF -DFEATURE_sql_psql=OFF -DFEATURE_sql_mysql=OFF \
    -DFEATURE_sql_ibase=OFF -DFEATURE_sql_oci=OFF -DFEATURE_sql_db2=OFF \
    -DFEATURE_network=OFF -DFEATURE_xml=OFF -DFEATURE_concurrent=OFF -DFEATURE_dbus=OFF \
    -DINPUT_opengl=no -DFEATURE_opengl=OFF -DFEATURE_vulkan=OFF \
    -DFEATURE_direct2d=ON -DFEATURE_direct2d1_1=OFF \
    -DFEATURE_icu=OFF -DFEATURE_zstd=OFF -DFEATURE_openssl=OFF -DFEATURE_jpeg=OFF \
    -DFEATURE_tabletevent=OFF -DFEATURE_freetype=ON -DFEATURE_harfbuzz=ON \
    -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_freetype=OFF \
    -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_pcre2=OFF \
    -DFEATURE_system_doubleconversion=OFF >&2
}

mkdir -p "$root"
download_sources
unpack_qt
build_sqlite
configure_qt
[ "${OVERPIN_QT_MINGW_CONFIGURE_ONLY:-}" = 1 ] && exit 0
start=$(date +%s)
nice ninja -C "$build" -j"$jobs" >&2
nice cmake --install "$build" >/dev/null
echo "Qt built and installed in $(($(date +%s) - start)) s" >&2
touch "$stamp"
echo "$prefix"
