# Shared by the test and demo commands: configure and build, and a display.
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
build="${KESTRAL_BUILD:-$root/build}"

configure_and_build() {
    cmake -S "$root" -B "$build" -DCMAKE_TOOLCHAIN_FILE="$root/cmake/mingw-i686.cmake" >/dev/null
    cmake --build "$build" -j"$(nproc)" -- --no-print-directory
}

# At the end Wine goes first (its desktop process holds our output and the
# display), then our Xvfb, if we started one.
xvfb_pid=""
cleanup() {
    [ -n "${WINEPREFIX:-}" ] && wineserver -k >/dev/null 2>&1 || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
}
trap cleanup EXIT

# Windows are real, so everything runs on an X display; without one, a
# private Xvfb that ends with this script.
ensure_display() {
    if [ -n "${DISPLAY:-}" ]; then return; fi
    local n=90
    while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
    Xvfb ":$n" -screen 0 1280x1024x24 -nolisten tcp >/dev/null 2>&1 &
    xvfb_pid=$!
    export DISPLAY=":$n"
    for _ in $(seq 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
}

# The Wine prefix, its persistent server and Wine's own services, started
# here so that none of them holds a test's output pipes.
prepare_wine() {
    export KESTRAL_WINE_ROOT="$build"
    export WINEPREFIX="$build/wineprefix"
    # A server left from an earlier run may hold a desktop on a display that
    # is gone: start afresh.
    wineserver -k >/dev/null 2>&1 || true
    "$root/cmake/wine-prefix.sh"
}

# A Windows path for a file of this machine.
winpath() { printf 'Z:%s' "$(readlink -f "$1" | tr '/' '\\')"; }
