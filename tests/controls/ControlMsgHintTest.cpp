// The error-hint bubble on real windows: its sizes and wrapping, where it is
// placed, its picture, that it never takes the activation, and its follow
// thread, which must keep up with a moving control and never hang when the
// control, the bubble's window or the bubble itself goes away.
#include <gtest/gtest.h>
#include <windows.h>

#include <algorithm>
#include <chrono>
#include <vector>
#include <functional>
#include <string>

#include "WindowTestSupport.h"
#include "controls/ControlMsgHint.h"
#include "support/PixelBitmap.h"
#include "platform/Form.h"
#include "support/Focus.h"

namespace {

class Box : public WinControl {
public:
    using WinControl::WinControl;
};

// A dialog-like form with one control on it, placed on the screen.
class Stage {
public:
    Stage(int left, int top, int controlWidth = 120) : form_(nullptr) {
        form_.SetBorderStyle(BorderStyle::None);
        form_.SetBounds(left, top, controlWidth + 40, 60);
        form_.Create();
        box_ = form_.Make<Box>();
        box_->SetBounds(20, 20, controlWidth, 22);
        box_->SetTabStop(true);
        box_->SetParent(&form_);
        form_.ShowForm();
        PumpMessages();
    }
    Form& GetForm() { return form_; }
    Box* Target() { return box_; }
    HWND ControlWindow() { return box_->Handle(); }
    RECT ControlRect() {
        RECT r;
        GetWindowRect(ControlWindow(), &r);
        return r;
    }
    TControlMsgHint* MakeHint() { return box_->Make<TControlMsgHint>(); }
    void MoveBy(int dx, int dy) {
        RECT r;
        GetWindowRect(form_.Handle(), &r);
        SetWindowPos(form_.Handle(), nullptr, r.left + dx, r.top + dy, 0, 0,
                     SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

private:
    Form form_;
    Box* box_ = nullptr;
};

int ScreenHeight() { return GetSystemMetrics(SM_CYSCREEN); }

const std::wstring Long =
    L"纳税人识别号不正确，请核对后重新输入。纳税人识别号由十五位、十八位或二十位数字或大写字母组成，"
    L"不能含有空格或其他符号。";

}  // namespace

// ---- sizes and wrapping -----------------------------------------------------------------

TEST(ControlMsgHintSize, EmptyMessageIsTheFrameAndPointerOnly) {
    Stage stage(100, 100);
    TControlMsgHint* hint = stage.MakeHint();
    hint->ShowHintAt(stage.ControlRect(), L"", false, 0);
    EXPECT_TRUE(hint->Lines().empty());
    EXPECT_EQ(hint->TextBlockHeight(), 8);
    EXPECT_EQ(hint->WindowHeight(), 8 + TControlMsgHint::ArrowHeight);
    EXPECT_EQ(hint->HintWidth(), 292);
    EXPECT_EQ(hint->GetHintTextWidth(), 292 - 24);
}

TEST(ControlMsgHintSize, OneLineIsOneLineHeightBetweenTheMargins) {
    Stage stage(100, 100);
    TControlMsgHint* hint = stage.MakeHint();
    hint->ShowHintAt(stage.ControlRect(), L"请选择证照类型", false, 0);
    ASSERT_EQ(hint->Lines().size(), 1u);
    EXPECT_EQ(hint->Lines()[0].text, L"请选择证照类型");
    EXPECT_GT(hint->LineHeight(), 10);
    EXPECT_EQ(hint->TextBlockHeight(), hint->LineHeight() + 12);
    // below: the text block starts under the pointer
    EXPECT_FLOAT_EQ(hint->Lines()[0].top, TControlMsgHint::ArrowHeight + 6);
}

TEST(ControlMsgHintSize, LongMessageWrapsAndTheLastLineSitsWithoutSpacing) {
    Stage stage(100, 100);
    TControlMsgHint* hint = stage.MakeHint();
    hint->ShowHintAt(stage.ControlRect(), Long, false, 0);
    const auto& lines = hint->Lines();
    ASSERT_GE(lines.size(), 3u);
    std::wstring joined;
    for (const auto& line : lines) joined += line.text;
    EXPECT_EQ(joined, Long);
    const float h = static_cast<float>(hint->LineHeight());
    for (size_t i = 1; i + 1 < lines.size(); ++i) EXPECT_FLOAT_EQ(lines[i].top - lines[i - 1].top, h + 4) << i;
    EXPECT_FLOAT_EQ(lines.back().top - lines[lines.size() - 2].top, h);
    const int n = static_cast<int>(lines.size());
    const int textHeight = hint->TextBlockHeight() - 12 - (n - 1) * 4;
    EXPECT_LE(textHeight, n * hint->LineHeight());
    EXPECT_GT(textHeight, n * (hint->LineHeight() - 1));
}

TEST(ControlMsgHintSize, TwoLinesPutTheSecondOneLineHeightBelow) {
    Stage stage(100, 100);
    TControlMsgHint* hint = stage.MakeHint();
    // Grows a message until it takes two lines.
    std::wstring message;
    while (hint->Lines().size() < 2) {
        message += L"错";
        hint->ShowHintAt(stage.ControlRect(), message, false, 0);
        ASSERT_LT(message.size(), 200u);
    }
    ASSERT_EQ(hint->Lines().size(), 2u);
    EXPECT_EQ(hint->Lines()[1].text, L"错");
    EXPECT_FLOAT_EQ(hint->Lines()[1].top - hint->Lines()[0].top, static_cast<float>(hint->LineHeight()));
}

TEST(ControlMsgHintSize, SurrogatePairsAreNeverCutApart) {
    Stage stage(100, 100);
    TControlMsgHint* hint = stage.MakeHint();
    std::wstring message;
    for (int i = 0; i < 60; ++i) message += L"\U00020001";
    hint->ShowHintAt(stage.ControlRect(), message, false, 0);
    ASSERT_GE(hint->Lines().size(), 2u);
    for (const auto& line : hint->Lines()) {
        ASSERT_EQ(line.text.size() % 2, 0u);
        EXPECT_TRUE(IS_HIGH_SURROGATE(line.text.front()));
        EXPECT_TRUE(IS_LOW_SURROGATE(line.text.back()));
    }
}

TEST(ControlMsgHintSize, WidthGrowsWithAWideControlAndNeverShrinks) {
    Stage wide(60, 100, 400);
    TControlMsgHint* hint = wide.MakeHint();
    hint->ShowHintAt(wide.ControlRect(), L"错误", false, 0);
    EXPECT_EQ(hint->HintWidth(), 400);
    RECT narrow = wide.ControlRect();
    narrow.right = narrow.left + 100;
    hint->ShowHintAt(narrow, L"错误", false, 0);
    EXPECT_EQ(hint->HintWidth(), 400);
    PumpMessages();
    const RECT r = ScreenRect(hint->Handle());
    EXPECT_EQ(r.right - r.left, 400);
}

// ---- placement --------------------------------------------------------------------------

TEST(ControlMsgHintPlace, BelowWithItsGapOrAboveNearTheScreenBottom) {
    struct Case {
        const char* name;
        bool nearBottom;
        bool follow;
        BYTE gap, offset;
        HintPlacement expected;
    };
    const Case cases[] = {
        {"middle of the screen", false, false, 0, 0, HintPlacement::Below},
        {"gap and offset below", false, false, 5, 3, HintPlacement::Below},
        {"no room below", true, false, 4, 0, HintPlacement::Above},
        {"following is always above", false, true, 0, 2, HintPlacement::Above},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Stage stage(100, c.nearBottom ? ScreenHeight() - 70 : 200);
        TControlMsgHint* hint = stage.MakeHint();
        const RECT control = stage.ControlRect();
        hint->ShowHintAt(control, L"证照号码不能为空", c.follow, MakeHintOffsets(c.gap, c.offset));
        PumpMessages();
        EXPECT_EQ(hint->Placement(), c.expected);
        ASSERT_TRUE(IsWindowVisible(hint->Handle()));
        const RECT r = ScreenRect(hint->Handle());
        EXPECT_EQ(r.left, control.left - c.offset);
        if (c.expected == HintPlacement::Below) EXPECT_EQ(r.top, control.bottom + c.gap);
        else EXPECT_EQ(r.bottom, control.top - c.gap);
        EXPECT_EQ(r.right - r.left, hint->HintWidth());
        EXPECT_EQ(r.bottom - r.top, hint->WindowHeight());
        EXPECT_TRUE(GetWindowLongW(hint->Handle(), GWL_EXSTYLE) & WS_EX_LAYERED);
    }
}

// ---- picture ----------------------------------------------------------------------------

namespace {

constexpr COLORREF Background = 0xEFF0FE;
constexpr COLORREF TextColor = 0x4155FC;

bool HasTextPixel(const PixelBitmap& bitmap, int top, int bottom) {
    for (int y = top; y < bottom; ++y)
        for (int x = 0; x < bitmap.Width(); ++x)
            if (PixelNear(bitmap, x, y, TextColor, 40)) return true;
    return false;
}

}  // namespace

TEST(ControlMsgHintPicture, BelowThePointerIsOnTopAndTheCornersAreRound) {
    Stage stage(100, 200);
    TControlMsgHint* hint = stage.MakeHint();
    hint->ShowHintAt(stage.ControlRect(), L"请输入正确的金额", false, 0);
    const int w = hint->HintWidth(), h = hint->WindowHeight(), a = TControlMsgHint::ArrowHeight;
    PixelBitmap bitmap(w, h, Blank);
    hint->DrawImage(bitmap.Dc(), 0, 0);
    // the pointer: its tip at the top, its base on the rectangle
    EXPECT_TRUE(PixelIs(bitmap, 16 + 5, 2, Background));
    EXPECT_TRUE(PixelIs(bitmap, 16 + 5, a - 1, Background));
    EXPECT_TRUE(PixelIs(bitmap, 16 + 2, 1, Blank));
    EXPECT_TRUE(PixelIs(bitmap, 60, 2, Blank));
    // the rounded rectangle: corners left out, edges filled, no outline
    for (auto [x, y] : {std::pair{0, a}, {w - 1, a}, {0, h - 1}, {w - 1, h - 1}})
        EXPECT_TRUE(PixelIs(bitmap, x, y, Blank)) << x << "," << y;
    EXPECT_TRUE(PixelIs(bitmap, 1, a + 8, Background));
    EXPECT_TRUE(PixelIs(bitmap, w - 2, a + 8, Background));
    EXPECT_TRUE(PixelIs(bitmap, w / 2, h - 1, Background));
    EXPECT_TRUE(PixelIs(bitmap, 6, a + 1, Background));
    // the text in its colour inside the margins only
    EXPECT_TRUE(HasTextPixel(bitmap, a + 6, h - 6));
    EXPECT_FALSE(HasTextPixel(bitmap, 0, a + 5));
}

TEST(ControlMsgHintPicture, AboveThePointerHangsUnderTheRectangle) {
    Stage stage(100, 200);
    TControlMsgHint* hint = stage.MakeHint();
    hint->ShowHintAt(stage.ControlRect(), L"请选择国籍", true, 0);
    const int w = hint->HintWidth(), h = hint->WindowHeight(), block = hint->TextBlockHeight();
    PixelBitmap bitmap(w, h, Blank);
    hint->DrawImage(bitmap.Dc(), 0, 0);
    EXPECT_TRUE(PixelIs(bitmap, 16 + 5, block + 1, Background));
    EXPECT_TRUE(PixelIs(bitmap, 16 + 5, h - 3, Background));
    EXPECT_TRUE(PixelIs(bitmap, 60, block + 2, Blank));
    EXPECT_TRUE(PixelIs(bitmap, 0, 0, Blank));
    EXPECT_TRUE(PixelIs(bitmap, w - 1, block - 1, Blank));
    EXPECT_TRUE(PixelIs(bitmap, w / 2, 0, Background));
    EXPECT_TRUE(HasTextPixel(bitmap, 6, block - 6));
    EXPECT_FALSE(HasTextPixel(bitmap, block, h));
}

TEST(ControlMsgHintPicture, ColoursAreTakenAtTheNextShow) {
    Stage stage(100, 200);
    TControlMsgHint* hint = stage.MakeHint();
    hint->SetBKColor(0x00FF00);
    hint->ShowHintAt(stage.ControlRect(), L"", false, 0);
    PixelBitmap bitmap(hint->HintWidth(), hint->WindowHeight(), Blank);
    hint->DrawImage(bitmap.Dc(), 0, 0);
    EXPECT_TRUE(PixelIs(bitmap, 100, 10, 0x00FF00));
}

// ---- activation -------------------------------------------------------------------------

namespace {

// Records every window this thread is about to activate. Activation on the
// shared test display may go to another process's window at any time, so
// the tests ask what this thread's windows were given, not who is active.
std::vector<HWND> activated;

LRESULT CALLBACK RecordActivation(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) activated.push_back(reinterpret_cast<HWND>(wParam));
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

struct ActivationRecorder {
    HHOOK hook = SetWindowsHookExW(WH_CBT, RecordActivation, nullptr, GetCurrentThreadId());
    ActivationRecorder() { activated.clear(); }
    ~ActivationRecorder() { UnhookWindowsHookEx(hook); }
    bool Activated(HWND hwnd) const { return std::find(activated.begin(), activated.end(), hwnd) != activated.end(); }
};

}  // namespace

TEST(ControlMsgHintActivation, ShowingMovingAndClickingNeverActivateIt) {
    Stage stage(100, 200);
    GiveFocus(stage.Target());
    PumpMessages();
    TControlMsgHint* hint = stage.MakeHint();
    ActivationRecorder recorder;
    ASSERT_NE(recorder.hook, nullptr);
    hint->ShowHintFor(L"请选择", stage.ControlWindow(), true, MakeHintOffsets(0, 2));
    PumpMessages();
    ASSERT_TRUE(IsWindowVisible(hint->Handle()));
    stage.MoveBy(5, 5);
    EXPECT_TRUE(PumpUntil([&] { return ScreenRect(hint->Handle()).left == stage.ControlRect().left - 2; }));
    EXPECT_EQ(SendMessageW(hint->Handle(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(hint->Handle()),
                           MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN)),
              MA_NOACTIVATE);
    hint->ShowHintAt(stage.ControlRect(), L"请选择", false, 0);
    PumpMessages();
    EXPECT_FALSE(recorder.Activated(hint->Handle()));
    EXPECT_NE(GetActiveWindow(), hint->Handle());
    EXPECT_NE(GetForegroundWindow(), hint->Handle());
    EXPECT_TRUE(GetWindowLongW(hint->Handle(), GWL_EXSTYLE) & WS_EX_NOACTIVATE);
    // owned by the dialog, so it stays above it
    EXPECT_EQ(GetWindow(hint->Handle(), GW_OWNER), stage.GetForm().Handle());
}

TEST(ControlMsgHintActivation, DeactivationHidesIt) {
    Stage stage(100, 200);
    TControlMsgHint* hint = stage.MakeHint();
    hint->ShowHintAt(stage.ControlRect(), L"错误", false, 0);
    PumpMessages();
    ASSERT_TRUE(IsWindowVisible(hint->Handle()));
    SendMessageW(hint->Handle(), WM_ACTIVATE, WA_INACTIVE, 0);
    EXPECT_FALSE(IsWindowVisible(hint->Handle()));
}

// ---- following --------------------------------------------------------------------------

TEST(ControlMsgHintFollow, KeepsAboveTheMovingControlWithinAFewPolls) {
    Stage stage(100, 200);
    TControlMsgHint* hint = stage.MakeHint();
    hint->ShowHintFor(L"请选择证照类型", stage.ControlWindow(), true, MakeHintOffsets(0, 2));
    PumpMessages();
    ASSERT_NE(hint->FollowThread(), nullptr);
    EXPECT_TRUE(hint->FollowThread()->Started());
    for (auto [dx, dy] : {std::pair{30, 10}, {-50, 40}}) {
        stage.MoveBy(dx, dy);
        const auto moved = [&] {
            const RECT r = ScreenRect(hint->Handle()), c = stage.ControlRect();
            return r.left == c.left - 2 && r.bottom == c.top;
        };
        const auto start = std::chrono::steady_clock::now();
        EXPECT_TRUE(PumpUntil(moved, 1000)) << dx << "," << dy;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(600));
    }
}

TEST(ControlMsgHintFollow, ADisabledControlKeepsItsBubbleUntilEnabledAgain) {
    Stage stage(100, 200);
    TControlMsgHint* hint = stage.MakeHint();
    hint->ShowHintFor(L"错误", stage.ControlWindow(), true, MakeHintOffsets(0, 2));
    PumpMessages();
    const RECT before = ScreenRect(hint->Handle());
    EnableWindow(stage.ControlWindow(), FALSE);
    stage.MoveBy(20, 20);
    PumpUntil([] { return false; }, 400);
    EXPECT_EQ(ScreenRect(hint->Handle()), before);
    EXPECT_TRUE(hint->FollowThread()->Running());
    EnableWindow(stage.ControlWindow(), TRUE);
    EXPECT_TRUE(PumpUntil([&] { return ScreenRect(hint->Handle()).left == stage.ControlRect().left - 2; }));
}

TEST(ControlMsgHintFollow, NotFollowingStartsNoThread) {
    Stage stage(100, 200);
    TControlMsgHint* hint = stage.MakeHint();
    hint->ShowHintFor(L"错误", stage.ControlWindow(), false, 0);
    PumpMessages();
    ASSERT_NE(hint->FollowThread(), nullptr);
    EXPECT_FALSE(hint->FollowThread()->Started());
    const RECT before = ScreenRect(hint->Handle());
    stage.MoveBy(20, 20);
    PumpUntil([] { return false; }, 300);
    EXPECT_EQ(ScreenRect(hint->Handle()), before);
    // freed with its control's owner: the thread that never ran ends too
    stage.Target()->FreeComponent(hint);
}

TEST(ControlMsgHintFollow, ASecondShowEndsTheFirstThread) {
    Stage stage(100, 200);
    TControlMsgHint* hint = stage.MakeHint();
    hint->ShowHintFor(L"一", stage.ControlWindow(), true, MakeHintOffsets(0, 2));
    const TPostionCheckThread* first = hint->FollowThread();
    hint->ShowHintFor(L"二", stage.ControlWindow(), true, MakeHintOffsets(0, 2));
    EXPECT_NE(hint->FollowThread(), nullptr);
    EXPECT_TRUE(hint->FollowThread()->Running());
    (void)first;
    stage.MoveBy(10, 0);
    EXPECT_TRUE(PumpUntil([&] { return ScreenRect(hint->Handle()).left == stage.ControlRect().left - 2; }));
}

// ---- never hanging ----------------------------------------------------------------------

TEST(ControlMsgHintNoHang, TheThreadEndsWhenTheControlWindowGoes) {
    Stage stage(100, 200);
    TControlMsgHint* hint = stage.MakeHint();
    hint->ShowHintFor(L"错误", stage.ControlWindow(), true, MakeHintOffsets(0, 2));
    PumpMessages();
    ASSERT_TRUE(hint->FollowThread()->Running());
    DestroyWindow(stage.ControlWindow());
    EXPECT_TRUE(PumpUntil([&] { return !hint->FollowThread()->Running(); }, 1000));
}

TEST(ControlMsgHintNoHang, TheThreadEndsWhenTheBubbleWindowGoes) {
    Stage stage(100, 200);
    TControlMsgHint* hint = stage.MakeHint();
    hint->ShowHintFor(L"错误", stage.ControlWindow(), true, MakeHintOffsets(0, 2));
    PumpMessages();
    DestroyWindow(hint->Handle());
    EXPECT_TRUE(PumpUntil([&] { return !hint->FollowThread()->Running(); }, 1000));
}

TEST(ControlMsgHintNoHang, FreeingTheBubbleWhileTheThreadWaitsOnItsMoveReturns) {
    Stage stage(100, 200);
    TControlMsgHint* hint = stage.MakeHint();
    hint->ShowHintFor(L"错误", stage.ControlWindow(), true, MakeHintOffsets(0, 2));
    PumpMessages();
    // Moves the control without handling messages, so that the thread sends
    // its move and waits on this thread; then frees the bubble.
    stage.MoveBy(15, 15);
    Sleep(350);
    const auto start = std::chrono::steady_clock::now();
    stage.Target()->FreeComponent(hint);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    PumpMessages();
}

TEST(ControlMsgHintNoHang, FreeingTheControlTakesTheFollowingBubbleAlong) {
    Stage stage(100, 200);
    TControlMsgHint* hint = stage.MakeHint();
    hint->ShowHintFor(L"错误", stage.ControlWindow(), true, MakeHintOffsets(0, 2));
    PumpMessages();
    HWND bubble = hint->Handle();
    stage.MoveBy(15, 15);
    Sleep(250);
    const auto start = std::chrono::steady_clock::now();
    stage.GetForm().FreeComponent(stage.Target());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(1000));
    EXPECT_FALSE(IsWindow(bubble));
    PumpMessages();
}
