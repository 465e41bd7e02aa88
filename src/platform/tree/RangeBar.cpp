/*
 * Works out and runs a scroll bar that paints itself. Free functions turn a range, a window and a
 * position into rectangles, find the part under a point and compute new positions; they keep no
 * state. The control stores the three numbers and the part being pressed, and computes the layout
 * afresh whenever it paints, hit-tests or drags. Setters, mouse, wheel and repeat timer all reach
 * ChangePosition, which clamps, repaints and calls OnChange. A press starts in MouseDown and has
 * to finish through EndPress, or the repeat timer would go on.
 */
#include "platform/tree/RangeBar.h"

#include <algorithm>
#include <cmath>

#include "platform/GdiHandles.h"
#include "platform/Timer.h"

namespace {

// The first repeat waits long enough for a single click to stay one step.
constexpr UINT kFirstRepeatDelay = 400;
constexpr UINT kRepeatInterval = 50;
// Lines a wheel notch scrolls, the system's own default.
constexpr double kWheelLines = 3;

// A span along the bar: [start, end).
struct Span {
    int start = 0;
    int end = 0;
};

// Lays a span on the bar's main axis and takes the full thickness from the client area, so the
// layout can be worked out in one dimension for both orientations.
RECT SpanRect(const RECT& client, BarOrientation orientation, Span span) {
    if (orientation == BarOrientation::Horizontal) return RECT{span.start, client.top, span.end, client.bottom};
    return RECT{client.left, span.start, client.right, span.end};
}

int AlongStart(const RECT& r, BarOrientation orientation) {
    return orientation == BarOrientation::Horizontal ? r.left : r.top;
}

int AlongLength(const RECT& r, BarOrientation orientation) {
    return orientation == BarOrientation::Horizontal ? r.right - r.left : r.bottom - r.top;
}

int AlongPoint(POINT p, BarOrientation orientation) { return orientation == BarOrientation::Horizontal ? p.x : p.y; }

bool IsEmpty(const RECT& r) { return r.right <= r.left || r.bottom <= r.top; }

// Half-open like Span: a pixel on the edge shared by two neighbouring parts belongs to the later
// one only.
bool Contains(const RECT& r, POINT p) { return p.x >= r.left && p.x < r.right && p.y >= r.top && p.y < r.bottom; }

}  // namespace

// Strictly greater: a range that just fits the window leaves nothing to scroll.
bool BarScrollable(double range, double window) { return range > window; }

// Zero at the least, which keeps the bounds in ClampBarPosition in order when the window exceeds
// the range.
double MaxBarPosition(double range, double window) { return std::max(0.0, range - window); }

double ClampBarPosition(double position, double range, double window) {
    // std::clamp would hand a NaN straight back, and a NaN never equals the stored position, so
    // ChangePosition would report a change each time.
    if (!std::isfinite(position)) return 0;
    return std::clamp(position, 0.0, MaxBarPosition(range, window));
}

// With a horizontal client of 200 by 20, range 1000, window 250 and position 300, the arrows take
// 20 each and the track runs from 20 to 180. The handle is a quarter of 160, so 40 (if
// kMinHandleLength is no larger). Of the 120 left free it moves 120 * 300 / 750 = 48, and so
// covers 68 to 108.
BarLayout LayoutBar(const RECT& client, BarOrientation orientation, const BarExtent& extent) {
    const bool horizontal = orientation == BarOrientation::Horizontal;
    const int origin = horizontal ? client.left : client.top;
    const int length = std::max(0, AlongLength(client, orientation));
    // 0L because RECT members are LONG and std::max wants both arguments of one type.
    const int thickness = std::max(0L, horizontal ? client.bottom - client.top : client.right - client.left);
    // Square arrows while there is room; on a bar shorter than two of them they share the length
    // and the track shrinks to one pixel or none.
    const int arrow = std::min(thickness, length / 2);

    BarLayout layout;
    layout.startArrow = SpanRect(client, orientation, {origin, origin + arrow});
    layout.endArrow = SpanRect(client, orientation, {origin + length - arrow, origin + length});
    const Span track{origin + arrow, origin + length - arrow};
    layout.track = SpanRect(client, orientation, track);

    const int trackLength = track.end - track.start;
    // Returns with the handle as BarLayout initialises it; callers recognise a bar without a
    // handle by IsEmpty.
    if (!BarScrollable(extent.range, extent.window) || trackLength <= 0) return layout;
    const double share = std::max(0.0, extent.window) / extent.range;
    // The track length is applied last, so on a track shorter than kMinHandleLength the handle
    // fills the track and does not run over its end.
    const int handleLength =
        std::min(trackLength, std::max(kMinHandleLength, static_cast<int>(std::lround(trackLength * share))));
    const int free = trackLength - handleLength;
    const double position = ClampBarPosition(extent.position, extent.range, extent.window);
    // The divisor is above zero here, since the early return has dealt with a range no larger than
    // the window.
    const int offset =
        static_cast<int>(std::lround(free * position / MaxBarPosition(extent.range, extent.window)));
    layout.handle = SpanRect(client, orientation, {track.start + offset, track.start + offset + handleLength});
    return layout;
}

BarPart HitTestBar(const BarLayout& layout, BarOrientation orientation, POINT point) {
    if (Contains(layout.startArrow, point)) return BarPart::StartArrow;
    if (Contains(layout.endArrow, point)) return BarPart::EndArrow;
    // Without a handle there is no before or after, so the track answers None while the arrows can
    // still be hit.
    if (!Contains(layout.track, point) || IsEmpty(layout.handle)) return BarPart::None;
    if (Contains(layout.handle, point)) return BarPart::Handle;
    return AlongPoint(point, orientation) < AlongStart(layout.handle, orientation) ? BarPart::TrackBefore
                                                                                  : BarPart::TrackAfter;
}

// The reverse of the offset in LayoutBar: with a track from 20 to 180 and a handle of 40, a handle
// start of 80 is 60 of 120 free pixels, half of the maximum 750, so 375. A start beyond either end
// of the track is clamped.
double BarPositionFromHandle(const BarLayout& layout, BarOrientation orientation, const BarExtent& extent,
                             int handleStart) {
    const int free = AlongLength(layout.track, orientation) - AlongLength(layout.handle, orientation);
    // A handle that fills the track has no travel to divide by; the position stays as it is.
    if (IsEmpty(layout.handle) || free <= 0) return ClampBarPosition(extent.position, extent.range, extent.window);
    const double share = static_cast<double>(handleStart - AlongStart(layout.track, orientation)) / free;
    return ClampBarPosition(share * MaxBarPosition(extent.range, extent.window), extent.range, extent.window);
}

// Arrows move by the increment, the track by a whole window. From 300 with window 250 and range
// 1000, TrackAfter gives 550, then 800 clamped to 750. Other parts leave the position alone.
double BarPositionAfterStep(BarPart part, const BarExtent& extent, double increment) {
    double position = extent.position;
    switch (part) {
        case BarPart::StartArrow: position -= increment; break;
        case BarPart::EndArrow: position += increment; break;
        case BarPart::TrackBefore: position -= extent.window; break;
        case BarPart::TrackAfter: position += extent.window; break;
        default: break;
    }
    return ClampBarPosition(position, extent.range, extent.window);
}

double BarPositionAfterWheel(const BarExtent& extent, double increment, int delta) {
    // Kept as a fraction, so that wheels sending less than a full notch still scroll: a delta of
    // 40 with increment 10 moves 10 units. A positive delta lowers the position.
    const double notches = static_cast<double>(delta) / WHEEL_DELTA;
    return ClampBarPosition(extent.position - notches * kWheelLines * increment, extent.range, extent.window);
}

// ---- RangeBar ----------------------------------------------------------------------------

RangeBar::RangeBar(Component* owner) : WinControl(owner) {
    // Dragging repaints on every mouse move; unbuffered, the bar flickers.
    SetDoubleBuffered(true);
}

// Defaulted here, where Timer is a complete type, as destroying the timer held by repeat_
// requires.
RangeBar::~RangeBar() = default;

void RangeBar::SetOrientation(BarOrientation orientation) {
    if (orientation == orientation_) return;
    // The pressed part and the grab offset were measured along the old axis, so the press can't
    // carry on.
    EndPress();
    orientation_ = orientation;
    Invalidate();
}

void RangeBar::SetRange(double range) {
    if (range == range_) return;
    range_ = range;
    // The handle's length changes even when the position doesn't, and ChangePosition repaints only
    // for a new position. It then pulls the position back if needed: with window 250, cutting the
    // range from 1000 to 500 moves 300 to 250 and calls OnChange.
    Invalidate();
    ChangePosition(position_);
}

void RangeBar::SetWindow(double window) {
    if (window == window_) return;
    window_ = window;
    Invalidate();
    ChangePosition(position_);
}

// Setting the position from code calls OnChange too, just as a drag does.
void RangeBar::SetPosition(double position) { ChangePosition(position); }

void RangeBar::SetHandleGrip(bool value) {
    if (value == handleGrip_) return;
    handleGrip_ = value;
    Invalidate();
}

BarLayout RangeBar::Layout() const { return LayoutBar(ClientRect(), orientation_, Extent()); }

void RangeBar::ChangePosition(double position) {
    const double clamped = ClampBarPosition(position, range_, window_);
    // Also ends the recursion when an OnChange handler sets the same position again.
    if (clamped == position_) return;
    position_ = clamped;
    Invalidate();
    // Comes last, so a handler already reads the new position and may change the bar again.
    if (OnChange) OnChange(this);
}

int RangeBar::Along(POINT point) const { return AlongPoint(point, orientation_); }

// Reads pressed_, which must therefore be set before the call.
void RangeBar::Step() { ChangePosition(BarPositionAfterStep(pressed_, Extent(), increment_)); }

void RangeBar::StartRepeat() {
    // Made at the first press and reused afterwards. The callback captures this, so the timer must
    // not outlive the bar.
    if (!repeat_) {
        repeat_ = std::make_unique<Timer>(nullptr);
        repeat_->OnTimer = [this](Timer*) { RepeatTick(); };
    }
    // Off first, so that a press right after another waits the full delay.
    repeat_->SetEnabled(false);
    repeat_->SetInterval(kFirstRepeatDelay);
    repeat_->SetEnabled(true);
}

void RangeBar::StopRepeat() {
    if (repeat_) repeat_->SetEnabled(false);
}

void RangeBar::RepeatTick() {
    // An OnChange handler can end the press during the Step in MouseDown, for example through
    // SetOrientation, and StartRepeat still runs after it. The first tick then finds no part
    // pressed and stops the timer here.
    if (pressed_ == BarPart::None || pressed_ == BarPart::Handle) {
        StopRepeat();
        return;
    }
    // The first tick comes after kFirstRepeatDelay; from then on the short interval holds.
    repeat_->SetInterval(kRepeatInterval);
    // Paging stops once the handle has reached the pointer, and a pointer
    // moved off the arrow pauses the repeat until it comes back.
    if (HitTestBar(Layout(), orientation_, mouse_) == pressed_) Step();
}

// May be called repeatedly: a release, a lost capture and disabling can follow one another, and
// with nothing pressed there is no repaint.
void RangeBar::EndPress() {
    StopRepeat();
    if (pressed_ == BarPart::None) return;
    pressed_ = BarPart::None;
    Invalidate();
}

void RangeBar::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    if (button == MouseButton::Left && Scrollable() && Enabled()) {
        mouse_ = POINT{x, y};
        const BarLayout layout = Layout();
        pressed_ = HitTestBar(layout, orientation_, mouse_);
        if (pressed_ == BarPart::Handle) {
            // Remembers where on the handle it was grabbed, so it doesn't jump under the pointer.
            // A handle starting at 68 and pressed at 80 gives 12; moving to 92 then puts its start
            // at 80.
            grabOffset_ = Along(mouse_) - AlongStart(layout.handle, orientation_);
        } else if (pressed_ != BarPart::None) {
            Step();
            StartRepeat();
        }
        Invalidate();
    }
    WinControl::MouseDown(button, shift, x, y);
}

void RangeBar::MouseMove(ShiftState shift, int x, int y) {
    // Stored without a drag too, since RepeatTick tests this point against the pressed part.
    mouse_ = POINT{x, y};
    if (pressed_ == BarPart::Handle)
        ChangePosition(BarPositionFromHandle(Layout(), orientation_, Extent(), Along(mouse_) - grabOffset_));
    WinControl::MouseMove(shift, x, y);
}

void RangeBar::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    if (button == MouseButton::Left) EndPress();
    WinControl::MouseUp(button, shift, x, y);
}

void RangeBar::EnabledChanged() {
    // Runs whichever way the state changed, so no press or repeat lives on in a disabled bar.
    EndPress();
    WinControl::EnabledChanged();
}

LRESULT RangeBar::WmMouseWheel(const WheelMessage& m) {
    if (Scrollable() && Enabled()) ChangePosition(BarPositionAfterWheel(Extent(), increment_, m.Delta()));
    // The wheel message counts as handled even when the bar can't scroll; the base handler isn't
    // called.
    return 0;
}

LRESULT RangeBar::WmCaptureChanged(const CaptureChangedMessage& m) {
    // Once the capture is gone the release may go to another window, and the repeat would run on
    // without this.
    EndPress();
    return WinControl::WmCaptureChanged(m);
}

LRESULT RangeBar::WmCancelMode(const WindowMessage& m) {
    EndPress();
    return WinControl::WmCancelMode(m);
}

// ---- painting ------------------------------------------------------------------------------

namespace {

enum class ArrowDirection { Left, Right, Up, Down };

// A solid triangle centred in the rectangle, pointing the arrow's way.
void PaintArrowGlyph(Canvas& canvas, const RECT& r, ArrowDirection direction, Color color) {
    const int cx = (r.left + r.right) / 2, cy = (r.top + r.bottom) / 2;
    // A quarter of the shorter side, at least 2 so that tiny buttons still show an arrow. A 20 by
    // 20 button gives 5, a triangle 10 across its base.
    const int size = std::max(2, std::min<int>(r.right - r.left, r.bottom - r.top) / 4);
    POINT points[3];
    switch (direction) {
        case ArrowDirection::Left:
            points[0] = {cx - size / 2 - 1, cy}, points[1] = {cx + size / 2, cy - size}, points[2] = {cx + size / 2, cy + size};
            break;
        case ArrowDirection::Right:
            points[0] = {cx + size / 2, cy}, points[1] = {cx - size / 2, cy - size}, points[2] = {cx - size / 2, cy + size};
            break;
        case ArrowDirection::Up:
            points[0] = {cx, cy - size / 2 - 1}, points[1] = {cx - size, cy + size / 2}, points[2] = {cx + size, cy + size / 2};
            break;
        case ArrowDirection::Down:
            points[0] = {cx, cy + size / 2}, points[1] = {cx - size, cy - size / 2}, points[2] = {cx + size, cy - size / 2};
            break;
    }
    canvas.SetPenColor(color);
    canvas.SetBrushColor(color);
    canvas.Polygon(points, 3);
}

// A button face: raised at rest, flat and darker edged while held down.
void PaintButtonFace(Canvas& canvas, RECT r, bool pressed) {
    if (IsEmpty(r)) return;
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(colors::BtnFace);
    canvas.FillRect(r);
    DrawEdge(canvas.Handle(), &r, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT);
}

// Three ridges across the handle's middle, so that it reads as something to drag.
void PaintGrip(Canvas& canvas, const RECT& handle, BarOrientation orientation) {
    const bool horizontal = orientation == BarOrientation::Horizontal;
    const int along = horizontal ? (handle.left + handle.right) / 2 : (handle.top + handle.bottom) / 2;
    const int from = (horizontal ? handle.top : handle.left) + 4;
    const int to = (horizontal ? handle.bottom : handle.right) - 4;
    // The three ridges take 8 pixels along the bar, so a handle shorter than 12 goes without.
    if (to <= from || AlongLength(handle, orientation) < 12) return;
    for (int i = -1; i <= 1; ++i) {
        // Each ridge is a light line with a dark one beside it. For a horizontal handle from 68 to
        // 108 the dark lines lie at 85, 88 and 91, the light ones one pixel before.
        const int at = along + i * 3;
        canvas.SetPenColor(colors::BtnHighlight);
        if (horizontal) canvas.MoveTo(at - 1, from), canvas.LineTo(at - 1, to);
        else canvas.MoveTo(from, at - 1), canvas.LineTo(to, at - 1);
        canvas.SetPenColor(colors::BtnShadow);
        if (horizontal) canvas.MoveTo(at, from), canvas.LineTo(at, to);
        else canvas.MoveTo(from, at), canvas.LineTo(to, at);
    }
}

// The paging part of the track between the handle and one end.
RECT TrackPart(const BarLayout& layout, BarOrientation orientation, BarPart part) {
    RECT r = layout.track;
    const bool horizontal = orientation == BarOrientation::Horizontal;
    // The conditional picks which edge to overwrite. With a track from 20 to 180 and a handle from
    // 68 to 108, TrackBefore gives 20 to 68; any other part gives 108 to 180.
    if (part == BarPart::TrackBefore) (horizontal ? r.right : r.bottom) = horizontal ? layout.handle.left : layout.handle.top;
    else (horizontal ? r.left : r.top) = horizontal ? layout.handle.right : layout.handle.bottom;
    return r;
}

}  // namespace

void RangeBar::EraseBackground(HDC dc) {
    RECT r;
    GetClientRect(hwnd_, &r);
    const OwnedBrush brush(CreateSolidBrush(ColorToRGB(colors::Light3D)));
    FillRect(dc, &r, brush.Get());
}

void RangeBar::Paint(Canvas& canvas) {
    const BarLayout layout = Layout();
    // A bar that is disabled or has nothing to scroll shows its track and greyed arrows, but no
    // handle.
    const bool live = Scrollable() && Enabled();
    canvas.SetPenStyle(PS_SOLID);
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(colors::Light3D);
    canvas.FillRect(layout.track);
    // Follows pressed_ and not the pointer, so the shading stays while the repeat is paused.
    if (live && (pressed_ == BarPart::TrackBefore || pressed_ == BarPart::TrackAfter)) {
        canvas.SetBrushColor(colors::BtnShadow);
        canvas.FillRect(TrackPart(layout, orientation_, pressed_));
    }

    const bool horizontal = orientation_ == BarOrientation::Horizontal;
    const Color glyph = live ? colors::BtnText : colors::GrayText;
    PaintButtonFace(canvas, layout.startArrow, live && pressed_ == BarPart::StartArrow);
    PaintButtonFace(canvas, layout.endArrow, live && pressed_ == BarPart::EndArrow);
    if (!IsEmpty(layout.startArrow))
        PaintArrowGlyph(canvas, layout.startArrow, horizontal ? ArrowDirection::Left : ArrowDirection::Up, glyph);
    if (!IsEmpty(layout.endArrow))
        PaintArrowGlyph(canvas, layout.endArrow, horizontal ? ArrowDirection::Right : ArrowDirection::Down, glyph);

    if (!live || IsEmpty(layout.handle)) return;
    // Drawn after the track so that it lies on top, and raised even during a drag.
    PaintButtonFace(canvas, layout.handle, false);
    if (handleGrip_) PaintGrip(canvas, layout.handle, orientation_);
}
