#!/usr/bin/env bash
# The benchmark command: installs what is missing, builds, and runs every
# benchmark under Wine, one program after another: the list grid beside the
# system's list view, the annual records list page beside the bare grid, one
# accepted cell commit of the wage income sheet beside a repaint of it, and
# the built module in a host (its load with InitSubApp, each page's show to
# first paint) beside a bare window's create and first paint. Each prints its
# figures as it goes; the run ends with one table of them all, each beside
# its reference and its target.
# It is no test: it asserts nothing and always runs whole.
set -euo pipefail
source "$(dirname "$0")/common.sh"
"$root/scripts/setup.sh"
configure_and_build
ensure_display
prepare_wine
cd "$build/bin"

# Each program adds its rows of the table to this file (a name beside the
# programs, which run in this folder).
summary="bench-summary.txt"
rm -f "$summary"
export KESTRAL_BENCH_SUMMARY="$summary"
failed=()
for program in GridBenchmark ListPageBenchmark SheetCommitBenchmark ModuleBenchmark; do
    echo
    "$root/cmake/wine-run.sh" "$build/bin/$program.exe" </dev/null || failed+=("$program")
done

echo
echo "Summary (figures are medians)"
{
    printf 'name\tfigure\treference\tratio\ttarget\tmet\n'
    if [ -f "$summary" ]; then tr -d '\r' <"$summary"; fi
} | awk -F'\t' '
    { for (i = 1; i <= NF; ++i) { cell[NR, i] = $i; if (length($i) > width[i]) width[i] = length($i) } }
    END {
        for (r = 1; r <= NR; ++r) {
            line = ""
            for (i = 1; i <= 6; ++i) line = line sprintf(i < 6 ? "%-" width[i] "s  " : "%s", cell[r, i])
            print line
        }
    }'
if [ ${#failed[@]} -gt 0 ]; then echo "these benchmarks failed and have no rows: ${failed[*]}"; fi
