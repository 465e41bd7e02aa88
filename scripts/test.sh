#!/usr/bin/env bash
# The test command: installs what is missing, builds, runs every test under Wine.
# Arguments go to CTest (for instance -R Edit runs the tests whose names match).
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$root/scripts/setup.sh"
configure_and_build
ensure_display
prepare_wine
# Wine starts its desktop process with the first window; let that happen here,
# where nothing listens to its output, rather than inside a test.
"$root/cmake/wine-run.sh" "$build/bin/bridge_tests.exe" --gtest_filter=HostBridge.TextsReachTheMainFrameFoundByItsClass </dev/null >/dev/null 2>&1 || true
ctest --test-dir "$build" -j"$(nproc)" --output-on-failure --timeout 300 "$@"
