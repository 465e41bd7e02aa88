#pragma once
// How the exports and the logged handlers run their work: the enter record,
// the work through Guarded (an escaping exception is logged as
// "[name]message" and the caller gets `fallback`), then the leave record, on
// every path and in that order.
#include <utility>

#include "frame/Logging.h"
#include "platform/Guarded.h"

template <class R, class Work>
R GuardedScope(const wchar_t* name, R fallback, Work&& work) noexcept {
    // The outer guard only covers the scope's own record keeping.
    return Guarded(name, fallback, [&] {
        LogScope scope(name);
        return Guarded(name, fallback, std::forward<Work>(work));
    });
}

template <class Work>
void GuardedScope(const wchar_t* name, Work&& work) noexcept {
    Guarded(name, [&] {
        LogScope scope(name);
        Guarded(name, std::forward<Work>(work));
    });
}
