#!/usr/bin/env bash
# Runs a Windows program of the cross build under wine64, the way CTest runs
# a Linux test. Wine hands no QT_* variable to a Windows program (it would be
# meant for a Linux Qt) but passes WINEQT_* on as QT_*: each QT_* setting a
# test makes is repeated under that name. The offscreen platform of a
# Windows Qt reads fonts from QT_QPA_FONTDIR only: it gets Debian's DejaVu
# Sans and AR PL UMing, the faces fontconfig gives the Linux build's tests.
set -eu
for name in $(compgen -e); do
  case $name in QT_*) export "WINE$name=${!name}" ;; esac
done
fonts=${OVERPIN_WINE_FONTS:-${XDG_CACHE_HOME:-$HOME/.cache}/overpin-wine-fonts}
if [ ! -d "$fonts" ]; then
  mkdir -p "$fonts.$$"
  ln -sf /usr/share/fonts/truetype/dejavu/DejaVuSans*.ttf \
    /usr/share/fonts/truetype/arphic/uming.ttc "$fonts.$$/"
  mv -T "$fonts.$$" "$fonts" 2>/dev/null || rm -rf "$fonts.$$"
fi
export WINEQT_QPA_FONTDIR="${WINEQT_QPA_FONTDIR:-Z:$fonts}"
export WINEQT_FORCE_STDERR_LOGGING=1
export WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
if command -v wine64 >/dev/null; then exec wine64 "$@"; fi
exec /usr/lib/wine/wine64 "$@"
