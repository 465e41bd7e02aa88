#pragma once
// How the benchmarks measure: milliseconds of the performance counter over
// several runs of one piece of work, summed up as min, median and max, and a
// window painted now, its drawing flushed; and how they report: their lines
// of figures and their rows of the summary of the whole run.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "platform/Application.h"
#include "platform/ModuleError.h"

inline constexpr int kBenchRuns = 9;

inline double Now() {
    LARGE_INTEGER counter, frequency;
    QueryPerformanceCounter(&counter);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(counter.QuadPart) * 1000.0 / static_cast<double>(frequency.QuadPart);
}

// What is invalid of the window and its children is painted before this
// returns.
inline void PaintNow(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    GdiFlush();
}

// Milliseconds over the runs of one measurement.
struct Stats {
    double min = 0;
    double median = 0;
    double max = 0;
};

inline Stats Summarise(std::vector<double> times) {
    std::sort(times.begin(), times.end());
    return {times.front(), times[times.size() / 2], times.back()};
}

// `prepare` runs before each run, untimed, and the messages it left are
// handled before the clock starts.
template <class Prepare, class Work>
Stats Time(Prepare prepare, Work work, int runs = kBenchRuns) {
    std::vector<double> times;
    for (int i = 0; i < runs; ++i) {
        prepare();
        ProcessMessages();
        const double start = Now();
        work();
        times.push_back(Now() - start);
    }
    return Summarise(std::move(times));
}

template <class Work>
Stats Time(Work work, int runs = kBenchRuns) {
    return Time([] {}, work, runs);
}

// ---- what every benchmark prints ---------------------------------------------------------------

// One line of figures: min, median and max of the runs.
inline void PrintStats(const char* what, const Stats& stats) {
    std::printf("%-42s %9.2f %9.2f %9.2f\n", what, stats.min, stats.median, stats.max);
}

inline const char* Verdict(bool met) { return met ? "met" : "NOT MET"; }

// One row of the table printed at the end of the whole run: the figure,
// the reference it is set against and their ratio (each empty where there
// is none), the target as words, and whether it was met ("-" with no
// target). The rows go, tab-separated, to the file the environment's
// KESTRAL_BENCH_SUMMARY names, one program after another; without it they
// are not kept.
struct SummaryRow {
    std::string name;
    std::string figure;
    std::string reference;
    std::string ratio;
    std::string target = "no target";
    std::string met = "-";
};

inline std::string Figure(double value, const char* unit) {
    char text[48];
    std::snprintf(text, sizeof text, "%.2f %s", value, unit);
    return text;
}

inline std::string Ms(double milliseconds) { return Figure(milliseconds, "ms"); }

inline std::string Ratio(double ratio) {
    char text[24];
    std::snprintf(text, sizeof text, "%.2f", ratio);
    return text;
}

// A median set against the median of its reference.
inline SummaryRow AgainstReference(std::string name, const Stats& figure, const Stats& reference) {
    SummaryRow row;
    row.name = std::move(name);
    row.figure = Ms(figure.median);
    row.reference = Ms(reference.median);
    row.ratio = Ratio(figure.median / reference.median);
    return row;
}

// The same with a target: at most `most` times the reference.
inline SummaryRow AgainstTarget(std::string name, const Stats& figure, const Stats& reference, double most) {
    SummaryRow row = AgainstReference(std::move(name), figure, reference);
    char target[32];
    std::snprintf(target, sizeof target, "ratio <= %.1f", most);
    row.target = target;
    row.met = Verdict(figure.median / reference.median <= most);
    return row;
}

inline void AddToSummary(const SummaryRow& row) {
    const char* path = std::getenv("KESTRAL_BENCH_SUMMARY");
    if (!path || !*path) return;
    if (std::FILE* file = std::fopen(path, "a")) {
        const auto field = [](const std::string& text) { return text.empty() ? "-" : text.c_str(); };
        std::fprintf(file, "%s\t%s\t%s\t%s\t%s\t%s\n", field(row.name), field(row.figure), field(row.reference),
                     field(row.ratio), field(row.target), field(row.met));
        std::fclose(file);
    }
}

// The benchmark's run, its failure printed instead of its figures.
template <class Run>
int RunGuarded(Run run) {
    try {
        return run();
    } catch (...) {
        std::printf("the benchmark failed: %ls\n", CurrentExceptionMessage().c_str());
        return 1;
    }
}
