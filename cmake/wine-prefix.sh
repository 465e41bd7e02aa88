#!/usr/bin/env bash
# Creates the Wine prefix once (under a lock, since CTest starts tests in
# parallel), maps the UI font names to an installed CJK font, and keeps one
# persistent wineserver with Wine's own services alive for the whole run.
#
# Wine's services outlive the program that started them and inherit its
# standard streams; started from a test they would hold CTest's pipes open.
# So the server and the services are started here with every stream on
# /dev/null, and the lock's descriptor is closed for them.
set -eu
: "${WINEPREFIX:?}"
export WINEARCH=win32 WINEDEBUG="${WINEDEBUG:--all}"
# No .NET or HTML engine: their installers would ask on the display and wait.
export WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
quiet() { env LC_ALL=zh_CN.UTF-8 "$@" </dev/null >/dev/null 2>&1 9>&- || true; }

mkdir -p "$(dirname "$WINEPREFIX")"
exec 9>"$WINEPREFIX.lock"
flock 9
if [ ! -f "$WINEPREFIX/.kestral-ready" ]; then
    rm -rf "$WINEPREFIX"
    quiet wineserver -p
    quiet wineboot -i
    font="WenQuanYi Micro Hei"
    for name in "微软雅黑" "宋体" "Microsoft YaHei" "SimSun"; do
        quiet wine reg add 'HKCU\Software\Wine\Fonts\Replacements' /v "$name" /t REG_SZ /d "$font" /f
    done
    # No crash dialog: a test that crashes must fail, not wait for a click.
    quiet wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f
    touch "$WINEPREFIX/.kestral-ready"
fi
# When a server is already up this call finds its lock and leaves at once.
quiet wineserver -p
