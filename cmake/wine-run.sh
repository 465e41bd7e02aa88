#!/usr/bin/env bash
# Runs one Windows program under Wine for CTest and for the demo.
# Every run shares one private prefix and one persistent wineserver, so a test
# process starts in a fraction of a second; the first run creates the prefix.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
: "${KESTRAL_WINE_ROOT:=${PWD}}"
export WINEPREFIX="${WINEPREFIX:-$KESTRAL_WINE_ROOT/wineprefix}"
export WINEDEBUG="${WINEDEBUG:--all}"
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# The users' machines run with the ANSI code page 936; Wine takes it from the
# locale name alone, so no Linux locale has to be installed for this.
export WINEARCH=win32

"$here/wine-prefix.sh"
exec env LC_ALL=zh_CN.UTF-8 wine "$@"
