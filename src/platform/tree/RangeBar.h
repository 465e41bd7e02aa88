#pragma once
// A scroll bar of our own, painted by us, for views that scroll their content
// themselves (the list grid turns its trees' own bars off and drives their
// offsets from two of these). It knows nothing of what it scrolls: Range is
// the content's extent, Window the part that is visible, Position where the
// visible part begins, all in the content's units (pixels for the grid).
//
// OnChange fires on every change of Position, whoever made it: the user
// (arrows, track, handle, wheel) and code alike (SetPosition, and SetRange or
// SetWindow when they pull the position back into range). It does not fire
// when a setter leaves the position where it was.
#include <memory>

#include "platform/WinControl.h"

class Timer;

enum class BarOrientation { Horizontal, Vertical };

// The parts of a bar a point can fall on.
enum class BarPart { None, StartArrow, EndArrow, TrackBefore, TrackAfter, Handle };

// Where the parts of a bar lie in its client area. The handle is empty when
// there is nothing to scroll.
struct BarLayout {
    RECT startArrow{};
    RECT endArrow{};
    RECT track{};
    RECT handle{};
};

// The extents that fix the handle.
struct BarExtent {
    double range = 0;
    double window = 0;
    double position = 0;
};

// The handle never gets shorter than this, however large the range, so that
// it stays something a user can grab.
constexpr int kMinHandleLength = 10;

// ---- geometry: pure functions, no window needed --------------------------------------

// Whether there is anything to scroll: some content lies outside the window.
bool BarScrollable(double range, double window);
// The largest position: Range - Window, never below 0.
double MaxBarPosition(double range, double window);
double ClampBarPosition(double position, double range, double window);
// The arrows are squares at both ends (as long as the bar is thick); on a bar
// too short for two squares and a track they share its length and the track
// is empty.
BarLayout LayoutBar(const RECT& client, BarOrientation orientation, const BarExtent& extent);
// The part under a point; the track splits at the handle.
BarPart HitTestBar(const BarLayout& layout, BarOrientation orientation, POINT point);
// The position that puts the handle's leading edge at `handleStart` (a client
// coordinate along the bar), clamped to the range.
double BarPositionFromHandle(const BarLayout& layout, BarOrientation orientation, const BarExtent& extent,
                             int handleStart);
// The position a step on a part leads to: an arrow moves by the increment, the
// track by one window; the handle and nothing move nowhere.
double BarPositionAfterStep(BarPart part, const BarExtent& extent, double increment);
// The position after a wheel turn of `delta` (WHEEL_DELTA a notch, positive
// away from the user, which scrolls back towards the start).
double BarPositionAfterWheel(const BarExtent& extent, double increment, int delta);

// ---- the control -----------------------------------------------------------------------

class RangeBar : public WinControl {
public:
    explicit RangeBar(Component* owner);
    ~RangeBar() override;

    BarOrientation GetOrientation() const { return orientation_; }
    void SetOrientation(BarOrientation orientation);
    double Range() const { return range_; }
    // Clamps the position again (which may fire OnChange).
    void SetRange(double range);
    double Window() const { return window_; }
    // Clamps the position again (which may fire OnChange).
    void SetWindow(double window);
    double Position() const { return position_; }
    // Clamped to 0..Range-Window; fires OnChange when the position moves.
    void SetPosition(double position);
    // The step of one arrow click.
    double Increment() const { return increment_; }
    void SetIncrement(double increment) { increment_ = increment; }
    // Three ridges across the middle of the handle.
    bool HandleGrip() const { return handleGrip_; }
    void SetHandleGrip(bool value);

    // Range <= Window: drawn greyed, with no handle, and deaf to the mouse.
    bool Scrollable() const { return BarScrollable(range_, window_); }
    BarLayout Layout() const;
    // The part held down with the left button, BarPart::None when none is.
    BarPart PressedPart() const { return pressed_; }

    NotifyEvent OnChange;

    void Paint(Canvas& canvas) override;
    void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void MouseMove(ShiftState shift, int x, int y) override;
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    void EnabledChanged() override;

protected:
    LRESULT WmMouseWheel(const WheelMessage& m) override;
    // Another window took the mouse (a menu, a dialog): the press is over.
    LRESULT WmCaptureChanged(const CaptureChangedMessage& m) override;
    LRESULT WmCancelMode(const WindowMessage& m) override;
    void EraseBackground(HDC dc) override;

private:
    BarExtent Extent() const { return BarExtent{range_, window_, position_}; }
    // Moves the position and tells OnChange when it really moved.
    void ChangePosition(double position);
    void Step();
    void StartRepeat();
    void StopRepeat();
    void RepeatTick();
    void EndPress();
    int Along(POINT point) const;

    BarOrientation orientation_ = BarOrientation::Vertical;
    double range_ = 0;
    double window_ = 0;
    double position_ = 0;
    double increment_ = 8;
    bool handleGrip_ = false;

    BarPart pressed_ = BarPart::None;
    POINT mouse_{};
    // Distance from the handle's leading edge to where it was grabbed.
    int grabOffset_ = 0;
    // Made on the first press: a timer starts running as soon as it exists.
    std::unique_ptr<Timer> repeat_;
};
