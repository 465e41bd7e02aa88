#pragma once
// The one catch site of the module. Window procedures, subclass procedures,
// popup menus, timers, thread bodies, exports and screen handlers run their
// work through these: an exception that unwound into user32, a thread start
// routine or the host would kill the host's process. The exception is logged
// as "[routine]message" and the caller gets a safe answer.
#include "platform/ModuleError.h"

#include <utility>

template <class R, class Work>
R Guarded(const wchar_t* routine, R fallback, Work&& work, ReportTo to = ReportTo::Log) noexcept {
    try {
        return std::forward<Work>(work)();
    } catch (...) {
        ReportCurrentException(routine, to);
        return fallback;
    }
}

// The same with the report going to a sink of the caller's own.
template <class R, class Work>
R Guarded(const wchar_t* routine, R fallback, Work&& work, ErrorSink sink) noexcept {
    try {
        return std::forward<Work>(work)();
    } catch (...) {
        ReportCurrentException(routine, sink);
        return fallback;
    }
}

template <class Work>
void Guarded(const wchar_t* routine, Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
    } catch (...) {
        ReportCurrentException(routine);
    }
}

// The same for the few routines whose failures go to the debugger output
// only, never to the host's log: the dialog's shadow, a button freeing its
// pictures.
template <class Work>
void GuardedToDebugger(const wchar_t* routine, Work&& work) noexcept {
    try {
        std::forward<Work>(work)();
    } catch (...) {
        ReportCurrentException(routine, ReportTo::Debugger);
    }
}
