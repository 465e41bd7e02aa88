#!/usr/bin/env bash
# The benchmark command: installs what is missing, builds, and runs the list
# grid's benchmark under Wine beside the system's list view, then the annual
# records list page's beside the bare grid, then one accepted cell commit of
# the wage income sheet beside a repaint of it, printing their figures as
# ratios.
# It is no test: it asserts nothing and always runs whole.
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$root/scripts/setup.sh"
configure_and_build
ensure_display
prepare_wine
cd "$build/bin"
"$root/cmake/wine-run.sh" "$build/bin/GridBenchmark.exe" </dev/null
"$root/cmake/wine-run.sh" "$build/bin/ListPageBenchmark.exe" </dev/null
"$root/cmake/wine-run.sh" "$build/bin/SheetCommitBenchmark.exe" </dev/null
