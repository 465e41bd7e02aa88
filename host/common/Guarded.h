#pragma once
// The stand-ins are called from the module through exports and interface
// tables: an exception that reached the module would unwind through frames
// that cannot carry it, so every entry runs its work through one of these.

namespace standin {

template <class R, class Work>
R Guarded(R fallback, Work&& work) noexcept {
    try {
        return work();
    } catch (...) {
        return fallback;
    }
}

template <class Work>
void Guarded(Work&& work) noexcept {
    try {
        work();
    } catch (...) {
    }
}

}  // namespace standin
