#include "platform/Timer.h"

#include <map>

#include "platform/ModuleWindow.h"

namespace {
std::map<UINT_PTR, Timer*> timers;
UINT_PTR nextId = 1;
}  // namespace

Timer::Timer(Component* owner) : Component(owner) { Restart(); }

Timer::~Timer() {
    enabled_ = false;
    Restart();
}

void Timer::SetEnabled(bool enabled) {
    if (enabled == enabled_) return;
    enabled_ = enabled;
    Restart();
}

void Timer::SetInterval(UINT milliseconds) {
    if (milliseconds == interval_) return;
    interval_ = milliseconds;
    Restart();
}

void Timer::Restart() {
    if (id_) {
        KillTimer(ModuleWindow(), id_);
        timers.erase(id_);
        id_ = 0;
    }
    // A timer without a handler still counts as started once it gets one.
    if (enabled_ && interval_ > 0) {
        id_ = nextId++;
        timers[id_] = this;
        SetTimer(ModuleWindow(), id_, interval_, nullptr);
    }
}

void Timer::Dispatch(UINT_PTR id) {
    auto it = timers.find(id);
    if (it == timers.end()) return;
    Timer* timer = it->second;
    if (timer->OnTimer) timer->OnTimer(timer);
}
