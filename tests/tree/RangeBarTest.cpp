// The range bar: its geometry as plain functions, then the control on a real
// window, driven by the mouse messages a user's hand would send.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <vector>

#include "platform/Form.h"
#include "platform/tree/RangeBar.h"
#include "support/PixelBitmap.h"
#include "support/TestMainFrame.h"
#include "support/TestSupport.h"

namespace {

constexpr BarOrientation Vertical = BarOrientation::Vertical;
constexpr BarOrientation Horizontal = BarOrientation::Horizontal;

void Pump() { PumpMessages(); }
void PumpFor(DWORD milliseconds) { PumpMessagesFor(milliseconds); }

// A borderless form in the screen's corner holding one bar, with every
// OnChange recorded as the position it left behind.
class BarStage {
public:
    BarStage(BarOrientation orientation, int width, int height) : form_(nullptr) {
        form_.SetBorderStyle(BorderStyle::None);
        form_.SetBounds(0, 0, 320, 240);
        form_.Create();
        bar_ = form_.Make<RangeBar>();
        bar_->SetOrientation(orientation);
        bar_->SetBounds(10, 10, width, height);
        bar_->SetParent(&form_);
        bar_->SetIncrement(10);
        bar_->SetRange(1000);
        bar_->SetWindow(100);
        bar_->OnChange = [this](Control* sender) {
            EXPECT_EQ(sender, bar_);
            changes_.push_back(bar_->Position());
        };
        form_.ShowForm();
        Pump();
    }
    RangeBar& Bar() { return *bar_; }
    std::vector<double>& Changes() { return changes_; }

    void Send(UINT message, POINT p, WPARAM keys = 0) {
        SendMessageW(bar_->Handle(), message, keys, MAKELPARAM(p.x, p.y));
    }
    void Press(POINT p) { Send(WM_LBUTTONDOWN, p, MK_LBUTTON); }
    void MoveTo(POINT p) { Send(WM_MOUSEMOVE, p, MK_LBUTTON); }
    void Release(POINT p) { Send(WM_LBUTTONUP, p); }
    void Click(POINT p) {
        Press(p);
        Release(p);
    }
    void Wheel(int delta) {
        SendMessageW(bar_->Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(delta))), 0);
    }

private:
    Form form_;
    RangeBar* bar_ = nullptr;
    std::vector<double> changes_;
};

}  // namespace

// ---- geometry ------------------------------------------------------------------------------

TEST(RangeBarGeometry, LaysOutArrowsTrackAndHandle) {
    struct Case {
        const char* name;
        RECT client;
        BarOrientation orientation;
        BarExtent extent;
        RECT startArrow, endArrow, track, handle;
    };
    const RECT none{};
    const Case cases[] = {
        // 164 track pixels; the handle is a tenth of them, at the start.
        {"vertical at the start", {0, 0, 18, 200}, Vertical, {1000, 100, 0},
         {0, 0, 18, 18}, {0, 182, 18, 200}, {0, 18, 18, 182}, {0, 18, 18, 34}},
        {"vertical at the end", {0, 0, 18, 200}, Vertical, {1000, 100, 900},
         {0, 0, 18, 18}, {0, 182, 18, 200}, {0, 18, 18, 182}, {0, 166, 18, 182}},
        {"vertical half way", {0, 0, 18, 200}, Vertical, {1000, 100, 450},
         {0, 0, 18, 18}, {0, 182, 18, 200}, {0, 18, 18, 182}, {0, 92, 18, 108}},
        {"position past the end is drawn at the end", {0, 0, 18, 200}, Vertical, {1000, 100, 5000},
         {0, 0, 18, 18}, {0, 182, 18, 200}, {0, 18, 18, 182}, {0, 166, 18, 182}},
        // 164 track pixels again, half of them the handle, a quarter in.
        {"horizontal with an offset client", {10, 5, 210, 23}, Horizontal, {300, 150, 75},
         {10, 5, 28, 23}, {192, 5, 210, 23}, {28, 5, 192, 23}, {69, 5, 151, 23}},
        {"a huge range keeps the handle's minimum", {0, 0, 200, 18}, Horizontal, {100000, 10, 0},
         {0, 0, 18, 18}, {182, 0, 200, 18}, {18, 0, 182, 18}, {18, 0, 18 + kMinHandleLength, 18}},
        {"nothing to scroll: no handle", {0, 0, 18, 200}, Vertical, {100, 100, 0},
         {0, 0, 18, 18}, {0, 182, 18, 200}, {0, 18, 18, 182}, none},
        {"too short for two squares: arrows share it", {0, 0, 18, 30}, Vertical, {1000, 100, 0},
         {0, 0, 18, 15}, {0, 15, 18, 30}, {0, 15, 18, 15}, none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const BarLayout layout = LayoutBar(c.client, c.orientation, c.extent);
        EXPECT_EQ(layout.startArrow, c.startArrow);
        EXPECT_EQ(layout.endArrow, c.endArrow);
        EXPECT_EQ(layout.track, c.track);
        if (c.handle.right == 0) EXPECT_TRUE(IsRectEmpty(&layout.handle)) << layout.handle;
        else EXPECT_EQ(layout.handle, c.handle);
    }
}

TEST(RangeBarGeometry, HitTestSplitsTheTrackAtTheHandle) {
    // Handle at 92..108 on a vertical bar of 200 pixels.
    const BarLayout layout = LayoutBar(RECT{0, 0, 18, 200}, Vertical, BarExtent{1000, 100, 450});
    const BarLayout flat = LayoutBar(RECT{0, 0, 18, 200}, Vertical, BarExtent{50, 100, 0});
    struct Case {
        const BarLayout* layout;
        POINT point;
        BarPart part;
    } const cases[] = {
        {&layout, {9, 0}, BarPart::StartArrow},   {&layout, {9, 17}, BarPart::StartArrow},
        {&layout, {9, 18}, BarPart::TrackBefore}, {&layout, {9, 91}, BarPart::TrackBefore},
        {&layout, {9, 92}, BarPart::Handle},      {&layout, {9, 107}, BarPart::Handle},
        {&layout, {9, 108}, BarPart::TrackAfter}, {&layout, {9, 181}, BarPart::TrackAfter},
        {&layout, {9, 182}, BarPart::EndArrow},   {&layout, {9, 199}, BarPart::EndArrow},
        {&layout, {9, 200}, BarPart::None},       {&layout, {18, 100}, BarPart::None},
        {&flat, {9, 100}, BarPart::None},         {&flat, {9, 5}, BarPart::StartArrow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "at " << c.point.x << "," << c.point.y);
        EXPECT_EQ(HitTestBar(*c.layout, Vertical, c.point), c.part);
    }
}

TEST(RangeBarGeometry, PositionsAreClampedToRangeMinusWindow) {
    struct Case {
        double position, range, window, expected;
    } const cases[] = {
        {50, 1000, 100, 50}, {-5, 1000, 100, 0},  {900, 1000, 100, 900}, {901, 1000, 100, 900},
        {30, 100, 100, 0},   {30, 50, 100, 0},    {12.5, 100, 50, 12.5}, {5, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.position << " in " << c.range << "/" << c.window);
        EXPECT_DOUBLE_EQ(ClampBarPosition(c.position, c.range, c.window), c.expected);
    }
    EXPECT_TRUE(BarScrollable(101, 100));
    EXPECT_FALSE(BarScrollable(100, 100));
}

TEST(RangeBarGeometry, StepsWheelAndHandleOffsetsGiveClampedPositions) {
    const BarExtent at500{1000, 100, 500};
    EXPECT_DOUBLE_EQ(BarPositionAfterStep(BarPart::StartArrow, at500, 10), 490);
    EXPECT_DOUBLE_EQ(BarPositionAfterStep(BarPart::EndArrow, at500, 10), 510);
    EXPECT_DOUBLE_EQ(BarPositionAfterStep(BarPart::TrackBefore, at500, 10), 400);
    EXPECT_DOUBLE_EQ(BarPositionAfterStep(BarPart::TrackAfter, at500, 10), 600);
    EXPECT_DOUBLE_EQ(BarPositionAfterStep(BarPart::Handle, at500, 10), 500);
    EXPECT_DOUBLE_EQ(BarPositionAfterStep(BarPart::TrackAfter, BarExtent{1000, 100, 850}, 10), 900);
    EXPECT_DOUBLE_EQ(BarPositionAfterStep(BarPart::StartArrow, BarExtent{1000, 100, 4}, 10), 0);

    EXPECT_DOUBLE_EQ(BarPositionAfterWheel(at500, 10, -WHEEL_DELTA), 530);
    EXPECT_DOUBLE_EQ(BarPositionAfterWheel(at500, 10, 2 * WHEEL_DELTA), 440);
    EXPECT_DOUBLE_EQ(BarPositionAfterWheel(at500, 10, 100 * WHEEL_DELTA), 0);

    // 148 free track pixels stand for 900 positions; the track starts at 18.
    const BarLayout layout = LayoutBar(RECT{0, 0, 18, 200}, Vertical, at500);
    struct Case {
        int handleStart;
        double expected;
    } const cases[] = {{18, 0}, {92, 450}, {166, 900}, {0, 0}, {500, 900}, {55, 37 * 900.0 / 148}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.handleStart);
        EXPECT_DOUBLE_EQ(BarPositionFromHandle(layout, Vertical, at500, c.handleStart), c.expected);
    }
}

// ---- the control -------------------------------------------------------------------------

TEST(RangeBarControl, SetPositionClampsAndFiresOnChangeOnlyWhenItMoves) {
    BarStage stage(Vertical, 18, 200);
    RangeBar& bar = stage.Bar();
    struct Step {
        double set;
        double expected;
        bool fires;
    } const steps[] = {{300, 300, true}, {300, 300, false}, {5000, 900, true}, {950, 900, false}, {-1, 0, true}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.set);
        stage.Changes().clear();
        bar.SetPosition(s.set);
        EXPECT_DOUBLE_EQ(bar.Position(), s.expected);
        EXPECT_EQ(stage.Changes(), s.fires ? std::vector<double>{s.expected} : std::vector<double>{});
    }

    bar.SetPosition(800);
    stage.Changes().clear();
    bar.SetRange(500);  // pulls the position back to 500 - 100
    EXPECT_EQ(stage.Changes(), std::vector<double>{400});
    bar.SetWindow(450);
    EXPECT_EQ(stage.Changes(), (std::vector<double>{400, 50}));
    bar.SetWindow(600);  // nothing left to scroll
    EXPECT_EQ(stage.Changes(), (std::vector<double>{400, 50, 0}));
    EXPECT_FALSE(bar.Scrollable());
}

TEST(RangeBarControl, ClicksOnArrowsAndTrackStepOnceAndFireOnChange) {
    BarStage stage(Vertical, 18, 200);
    RangeBar& bar = stage.Bar();
    struct Case {
        const char* name;
        POINT point;
        double expected;
    } const cases[] = {
        {"up arrow", {9, 5}, 490},        {"down arrow", {9, 195}, 510},
        {"track above", {9, 30}, 400},    {"track below", {9, 170}, 600},
        {"handle", {9, 100}, 500},        {"beside the bar's parts", {30, 100}, 500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        bar.SetPosition(500);
        stage.Changes().clear();
        stage.Click(c.point);
        EXPECT_DOUBLE_EQ(bar.Position(), c.expected);
        EXPECT_EQ(stage.Changes().size(), c.expected == 500 ? 0u : 1u);
        EXPECT_EQ(bar.PressedPart(), BarPart::None);
    }
}

TEST(RangeBarControl, HoldingAnArrowRepeatsAfterADelayUntilReleased) {
    BarStage stage(Horizontal, 200, 18);
    RangeBar& bar = stage.Bar();
    const POINT rightArrow{195, 9};
    stage.Press(rightArrow);
    EXPECT_DOUBLE_EQ(bar.Position(), 10);
    PumpFor(200);  // inside the first delay: still one step
    EXPECT_DOUBLE_EQ(bar.Position(), 10);
    PumpFor(600);
    EXPECT_GE(bar.Position(), 40);
    EXPECT_GT(stage.Changes().size(), 3u);

    stage.Release(rightArrow);
    const double released = bar.Position();
    PumpFor(300);
    EXPECT_DOUBLE_EQ(bar.Position(), released);
}

TEST(RangeBarControl, HoldingTheTrackPagesUntilTheHandleReachesThePointer) {
    BarStage stage(Vertical, 18, 200);
    RangeBar& bar = stage.Bar();
    // Pages of 100 move the handle about 16.4 of its 148 free pixels; the
    // sixth page brings it (117..133) under the pointer.
    const POINT pointer{9, 120};
    stage.Press(pointer);
    PumpFor(900);
    stage.Release(pointer);

    EXPECT_EQ(stage.Changes(), (std::vector<double>{100, 200, 300, 400, 500, 600}));
    EXPECT_EQ(HitTestBar(bar.Layout(), Vertical, pointer), BarPart::Handle);
}

TEST(RangeBarControl, DraggingTheHandleFollowsThePointerUntilReleased) {
    BarStage stage(Vertical, 18, 200);
    RangeBar& bar = stage.Bar();
    const BarLayout before = bar.Layout();
    const POINT grab{9, before.handle.top + 5};
    stage.Press(grab);
    EXPECT_EQ(bar.PressedPart(), BarPart::Handle);
    EXPECT_TRUE(stage.Changes().empty());

    stage.MoveTo(POINT{9, grab.y + 74});
    EXPECT_DOUBLE_EQ(bar.Position(), 450);
    EXPECT_EQ(bar.Layout().handle.top, before.handle.top + 74);
    stage.MoveTo(POINT{40, 400});  // far past the end, and beside the bar
    EXPECT_DOUBLE_EQ(bar.Position(), 900);
    stage.MoveTo(POINT{9, grab.y + 37});
    EXPECT_DOUBLE_EQ(bar.Position(), 37 * 900.0 / 148);
    EXPECT_EQ(stage.Changes().size(), 3u);

    stage.Release(POINT{9, grab.y + 37});
    const double dropped = bar.Position();
    stage.MoveTo(POINT{9, grab.y + 100});
    EXPECT_DOUBLE_EQ(bar.Position(), dropped);
}

TEST(RangeBarControl, WheelScrollsThreeIncrementsANotch) {
    BarStage stage(Vertical, 18, 200);
    RangeBar& bar = stage.Bar();
    stage.Wheel(-WHEEL_DELTA);
    EXPECT_DOUBLE_EQ(bar.Position(), 30);
    stage.Wheel(-2 * WHEEL_DELTA);
    EXPECT_DOUBLE_EQ(bar.Position(), 90);
    stage.Wheel(10 * WHEEL_DELTA);
    EXPECT_DOUBLE_EQ(bar.Position(), 0);
    EXPECT_EQ(stage.Changes(), (std::vector<double>{30, 90, 0}));
}

TEST(RangeBarControl, NothingToScrollMakesTheBarDeaf) {
    BarStage stage(Vertical, 18, 200);
    RangeBar& bar = stage.Bar();
    bar.SetWindow(1000);
    stage.Changes().clear();
    for (POINT p : {POINT{9, 5}, POINT{9, 195}, POINT{9, 100}}) stage.Click(p);
    stage.Wheel(-WHEEL_DELTA);
    EXPECT_DOUBLE_EQ(bar.Position(), 0);
    EXPECT_TRUE(stage.Changes().empty());
    const RECT handle = bar.Layout().handle;
    EXPECT_TRUE(IsRectEmpty(&handle)) << handle;
}

// The bar's picture, painted into a memory bitmap through its own paint path.
TEST(RangeBarControl, PaintsHandleAndPressedTrackAndGreysOutWithNothingToScroll) {
    BarStage stage(Vertical, 18, 200);
    RangeBar& bar = stage.Bar();
    const COLORREF face = GetSysColor(COLOR_BTNFACE), track = GetSysColor(COLOR_3DLIGHT);
    const COLORREF held = GetSysColor(COLOR_BTNSHADOW), text = GetSysColor(COLOR_BTNTEXT);
    const COLORREF grey = GetSysColor(COLOR_GRAYTEXT);
    ASSERT_NE(face, track);
    ASSERT_NE(held, track);
    ASSERT_NE(text, grey);
    const auto paint = [&bar] {
        auto bitmap = std::make_unique<PixelBitmap>(18, 200);
        bar.Perform(WM_PAINT, reinterpret_cast<WPARAM>(bitmap->Dc()));
        return bitmap;
    };

    bar.SetPosition(450);  // handle at 92..108
    {
        const auto shown = paint();
        EXPECT_EQ(shown->At(9, 100), face);
        EXPECT_EQ(shown->At(9, 50), track);
        EXPECT_EQ(shown->At(9, 150), track);
        EXPECT_EQ(shown->At(9, 9), text);
        EXPECT_EQ(shown->At(9, 191), text);
    }

    stage.Press(POINT{9, 170});  // held, and not pumped, so no repeat yet
    {
        const auto shown = paint();
        EXPECT_EQ(shown->At(9, 150), held);
        EXPECT_EQ(shown->At(9, 50), track);
    }
    stage.Release(POINT{9, 170});

    bar.SetWindow(1000);
    const auto shown = paint();
    EXPECT_EQ(shown->At(9, 100), track);
    EXPECT_EQ(shown->At(9, 9), grey);
    EXPECT_EQ(shown->At(9, 191), grey);
}
