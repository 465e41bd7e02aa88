#!/usr/bin/env bash
# Installs what the build, the tests and the demo need, when it is missing:
# the MinGW-w64 i686 cross compiler, Wine with its 32-bit part, Xvfb, a CJK
# font, GoogleTest's sources, CMake and a debugger. Debian packages only.
set -euo pipefail

need=()
command -v cmake >/dev/null || need+=(cmake)
command -v make >/dev/null || need+=(make)
command -v i686-w64-mingw32-g++-posix >/dev/null || need+=(g++-mingw-w64-i686-posix mingw-w64-i686-dev)
[ -f /usr/src/googletest/CMakeLists.txt ] || need+=(googletest)
command -v Xvfb >/dev/null || need+=(xvfb)
command -v xwd >/dev/null || need+=(x11-apps)
command -v convert >/dev/null && convert -version 2>/dev/null | grep -q ImageMagick || need+=(imagemagick)
[ -f /usr/share/fonts/truetype/wqy/wqy-microhei.ttc ] || need+=(fonts-wqy-microhei)
dpkg -s wine32:i386 >/dev/null 2>&1 || need+=(wine wine32:i386)
command -v wine >/dev/null || need+=(wine)
# The shipped module's test opens it in a debugger.
command -v gdb >/dev/null || need+=(gdb)

[ ${#need[@]} -eq 0 ] && exit 0
sudo=""
[ "$(id -u)" -eq 0 ] || sudo="sudo"
echo "installing: ${need[*]}"
$sudo dpkg --add-architecture i386
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq "${need[@]}" >/dev/null
