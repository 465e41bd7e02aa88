#pragma once
// A timer that fires OnTimer on the main thread every Interval milliseconds
// while enabled. Setting Enabled or Interval by code fires nothing.
#include <windows.h>

#include <functional>

#include "platform/Component.h"

class Timer : public Component {
public:
    explicit Timer(Component* owner);
    ~Timer() override;

    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    UINT Interval() const { return interval_; }
    void SetInterval(UINT milliseconds);

    std::function<void(Timer*)> OnTimer;

    // Called by the module window for WM_TIMER.
    static void Dispatch(UINT_PTR id);

private:
    void Restart();
    bool enabled_ = true;
    UINT interval_ = 1000;
    UINT_PTR id_ = 0;
};
