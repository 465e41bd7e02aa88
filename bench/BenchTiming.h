#pragma once
// How the benchmarks measure: milliseconds of the performance counter over
// several runs of one piece of work, summed up as min, median and max, and a
// window painted now, its drawing flushed.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <vector>

#include "frame/StartUp.h"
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

// A benchmark program's whole life: the module started, the measuring run,
// and the module finished even when the run threw; its answer, or 1 when it
// failed, is the program's exit code.
inline int RunBenchmark(int (*run)()) {
    ModuleInitialize();
    int result = 1;
    try {
        result = run();
    } catch (...) {
        std::printf("the benchmark failed: %ls\n", CurrentExceptionMessage().c_str());
    }
    ModuleFinalize(false);
    return result;
}
