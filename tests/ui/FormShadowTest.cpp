// The dialog's drop shadow: its size and place, its soft edge, its timer
// stages, and how it follows the dialog it belongs to.
#include <gtest/gtest.h>

#include <vector>

#include "platform/Application.h"
#include "support/TestMainFrame.h"
#include "support/TestSupport.h"
#include "support/Waiting.h"
#include "ui/FormShadow.h"
#include "ui/ShadowImage.h"

namespace {

// Records each rendering with the dialog's window size at that moment.
class WatchedShadow : public TFormShadow {
public:
    using TFormShadow::TFormShadow;
    struct Rendering {
        int width;
        int height;
        int dialogWidth;
        int dialogHeight;
    };
    std::vector<Rendering> renderings;
    void RunAliveCheck() { CheckOwnerAlive(); }

protected:
    void RenderShadow(int width, int height) override {
        if (Active()) {
            const RECT r = WindowRect(OwnerForm()->Handle());
            renderings.push_back({width, height, r.right - r.left, r.bottom - r.top});
        }
        TFormShadow::RenderShadow(width, height);
    }
};

class Shadows : public testing::Test {
protected:
    void SetUp() override {
        dialog = App().Make<Form>();
        dialog->SetBorderStyle(BorderStyle::None);
        dialog->SetBounds(200, 150, 100, 60);
        dialog->Create();
        shadow = App().Make<WatchedShadow>();
        shadow->SetOwnerForm(dialog);
        dialog->ShowForm();
    }
    void TearDown() override {
        App().FreeForms();
        PumpMessages();
    }
    // Switched on and through its show delay: rendered and placed.
    void ShowShadow() {
        shadow->SetShadowActive(true);
        ASSERT_TRUE(PumpUntil([&] { return shadow->Active() && shadow->ShadowShown(); }));
    }
    RECT ShadowRect() { return WindowRect(shadow->Handle()); }
    int AlphaAt(int x, int y) const { return shadow_image::Alpha(shadow->ShadowPixel(x, y)); }

    Form* dialog = nullptr;
    WatchedShadow* shadow = nullptr;
};

}  // namespace

TEST_F(Shadows, A100x60DialogGetsA132x92ShadowSixteenPixelsUpAndLeft) {
    ShowShadow();
    EXPECT_EQ(shadow->ShadowSize().cx, 132);
    EXPECT_EQ(shadow->ShadowSize().cy, 92);
    EXPECT_EQ(ShadowRect(), (RECT{184, 134, 316, 226}));
    const LONG_PTR extended = GetWindowLongPtrW(shadow->Handle(), GWL_EXSTYLE);
    EXPECT_TRUE(extended & WS_EX_LAYERED);
    EXPECT_TRUE(extended & WS_EX_TOOLWINDOW);
    EXPECT_TRUE(extended & WS_EX_NOACTIVATE);
    EXPECT_EQ(GetParent(shadow->Handle()), nullptr);
}

TEST_F(Shadows, SoftEdgeHasTheTemplatesAlphaAlongEachBandAndNoColourOfItsOwn) {
    ShowShadow();
    const int w = 132, h = 92;
    // The edge fades in within a few pixels above the dialog and spreads
    // further below and to the right: the blur runs in place, downwards.
    const int top[] = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 63, 95, 143, 167};
    const int bottom[] = {0, 86, 58, 44, 29, 22, 14, 11, 7, 5, 3, 2, 1, 1, 0, 0, 0};
    const int left[] = {0, 0, 0, 0, 0, 0, 0, 1, 1, 4, 7, 17, 28, 60, 77, 116};
    const int right[] = {0, 116, 77, 60, 28, 17, 7, 4, 1, 1, 0, 0, 0, 0, 0, 0, 0};
    for (int row = 0; row < 17; ++row)
        for (int x : {31, 65, w - 33}) {
            EXPECT_EQ(AlphaAt(x, row), top[row]) << "top band, column " << x << ", row " << row;
            EXPECT_EQ(AlphaAt(x, h - 17 + row), bottom[row]) << "bottom band, column " << x << ", row " << row;
        }
    for (int column = 0; column < 16; ++column)
        for (int y : {30, 46, h - 33})
            EXPECT_EQ(AlphaAt(column, y), left[column]) << "left band, row " << y << ", column " << column;
    for (int column = 0; column < 17; ++column)
        for (int y : {31, 46, h - 33})
            EXPECT_EQ(AlphaAt(w - 17 + column, y), right[column]) << "right band, row " << y << ", column " << column;
    EXPECT_EQ(AlphaAt(0, 0), 0);
    EXPECT_EQ(AlphaAt(w - 1, h - 1), 0);
    // Black, premultiplied: every colour channel is 0 whatever the alpha.
    EXPECT_EQ(shadow->ShadowPixel(65, 15), 143u << 24);
    EXPECT_EQ(shadow->ShadowPixel(w - 16, 46), 116u << 24);
}

TEST_F(Shadows, ColourIsPremultipliedByTheEdgesAlpha) {
    shadow->SetShadowColor(RGB(0xFF, 0x80, 0x00));
    ShowShadow();
    const std::uint32_t pixel = shadow->ShadowPixel(65, 15);
    EXPECT_EQ(shadow_image::Alpha(pixel), 143);
    EXPECT_EQ(shadow_image::Red(pixel), 143);
    EXPECT_EQ(shadow_image::Green(pixel), 0x80 * 143 / 255);
    EXPECT_EQ(shadow_image::Blue(pixel), 0);
}

TEST_F(Shadows, TimerStagesShowAfter20msComposeAfter200msThenCheckEvery5s) {
    shadow->SetShadowActive(true);
    const DWORD start = GetTickCount();
    EXPECT_EQ(shadow->Stage(), ShadowStage::ShowDelay);
    EXPECT_EQ(shadow->StageInterval(), 20u);
    EXPECT_TRUE(shadow->StageRunning());
    EXPECT_FALSE(shadow->Active());
    EXPECT_FALSE(shadow->ShadowShown());

    ASSERT_TRUE(PumpUntil([&] { return shadow->Active(); }));
    const DWORD shown = GetTickCount();
    EXPECT_GE(shown - start, 15u);
    EXPECT_TRUE(shadow->ShadowShown());
    EXPECT_EQ(shadow->Stage(), ShadowStage::Compose);
    EXPECT_EQ(shadow->StageInterval(), 200u);
    // Before the composition the inside is empty.
    EXPECT_EQ(AlphaAt(66, 46), 0);

    ASSERT_TRUE(PumpUntil([&] { return shadow->Stage() == ShadowStage::CheckOwnerAlive; }));
    EXPECT_GE(GetTickCount() - shown, 180u);
    EXPECT_EQ(shadow->StageInterval(), 5000u);
    EXPECT_TRUE(shadow->StageRunning());
    // The dialog's picture lies opaque under the dialog.
    EXPECT_EQ(AlphaAt(16, 16), 255);
    EXPECT_EQ(AlphaAt(66, 46), 255);
    EXPECT_EQ(AlphaAt(115, 75), 255);
}

TEST_F(Shadows, SwitchedOffItHidesAtOnceSwitchedOnItShowsOnlyAfterTheDelay) {
    ShowShadow();
    shadow->SetShadowActive(false);
    EXPECT_FALSE(shadow->ShadowShown());
    EXPECT_FALSE(shadow->Active());
    EXPECT_FALSE(shadow->StageRunning());

    shadow->SetShadowActive(true);
    EXPECT_FALSE(shadow->ShadowShown());
    ASSERT_TRUE(PumpUntil([&] { return shadow->ShadowShown(); }));
    EXPECT_EQ(ShadowRect(), (RECT{184, 134, 316, 226}));
}

// Wine's X11 driver may later restack a newly mapped pop-up above its
// dialog without a message; the order is checked where the shadow sets it.
TEST_F(Shadows, FollowsAMovedDialogDirectlyBelowItWithoutRenderingAgain) {
    ShowShadow();
    const size_t renderings = shadow->renderings.size();
    dialog->SetBounds(300, 220, 100, 60);
    EXPECT_EQ(ShadowRect(), (RECT{284, 204, 416, 296}));
    EXPECT_TRUE(shadow->ShadowShown());
    EXPECT_EQ(GetWindow(dialog->Handle(), GW_HWNDNEXT), shadow->Handle());
    EXPECT_EQ(shadow->renderings.size(), renderings);
}

TEST_F(Shadows, OffsetShiftsTheShadowBothWays) {
    ShowShadow();
    shadow->SetShadowOffset(4);
    EXPECT_EQ(ShadowRect(), (RECT{188, 138, 320, 230}));
}

TEST_F(Shadows, ShrinkingRendersBeforeTheChangeGrowingAfter) {
    ShowShadow();
    shadow->renderings.clear();
    dialog->SetBounds(200, 150, 80, 50);
    ASSERT_FALSE(shadow->renderings.empty());
    EXPECT_EQ(shadow->renderings.front().width, 80);
    EXPECT_EQ(shadow->renderings.front().dialogWidth, 100);  // not yet shrunk
    EXPECT_EQ(shadow->ShadowSize().cx, 112);
    EXPECT_EQ(ShadowRect(), (RECT{184, 134, 296, 216}));

    shadow->renderings.clear();
    dialog->SetBounds(200, 150, 120, 70);
    ASSERT_FALSE(shadow->renderings.empty());
    EXPECT_EQ(shadow->renderings.front().width, 120);
    EXPECT_EQ(shadow->renderings.front().dialogWidth, 120);  // already grown
    EXPECT_EQ(ShadowRect(), (RECT{184, 134, 336, 236}));
}

TEST_F(Shadows, HidesAndShowsWithTheDialog) {
    ShowShadow();
    dialog->Hide();
    EXPECT_FALSE(shadow->ShadowShown());
    dialog->Show();
    PumpMessages();
    EXPECT_TRUE(shadow->ShadowShown());
    EXPECT_EQ(ShadowRect(), (RECT{184, 134, 316, 226}));
}

TEST_F(Shadows, MaximisingHidesItAndRestoringShowsItAgain) {
    ShowShadow();
    ShowWindow(dialog->Handle(), SW_SHOWMAXIMIZED);
    PumpMessages();
    EXPECT_FALSE(shadow->ShadowShown());
    SendMessageW(dialog->Handle(), WM_SETCURSOR, reinterpret_cast<WPARAM>(dialog->Handle()), HTCLIENT);
    EXPECT_FALSE(shadow->ShadowShown());
    ShowWindow(dialog->Handle(), SW_SHOWNORMAL);
    PumpMessages();
    EXPECT_TRUE(shadow->ShadowShown());
    EXPECT_EQ(ShadowRect(), (RECT{184, 134, 316, 226}));
}

TEST_F(Shadows, ADialogHiddenWithoutMessagesLosesItsShadowAtTheAliveCheck) {
    ShowShadow();
    ASSERT_TRUE(PumpUntil([&] { return shadow->Stage() == ShadowStage::CheckOwnerAlive; }));
    // The style alone: the dialog hears nothing of it.
    SetWindowLongPtrW(dialog->Handle(), GWL_STYLE, GetWindowLongPtrW(dialog->Handle(), GWL_STYLE) & ~WS_VISIBLE);
    EXPECT_TRUE(shadow->ShadowShown());
    EXPECT_TRUE(shadow->Tracking());
    shadow->RunAliveCheck();
    EXPECT_FALSE(shadow->ShadowShown());
    EXPECT_FALSE(shadow->Tracking());
    EXPECT_TRUE(shadow->StageRunning());
}

TEST_F(Shadows, TheMouseGoesThroughTheShadow) {
    ShowShadow();
    EXPECT_EQ(SendMessageW(shadow->Handle(), WM_NCHITTEST, 0, MAKELPARAM(190, 180)), HTTRANSPARENT);
    const HWND beneath = CreateWindowExW(0, L"STATIC", L"", WS_POPUP | WS_VISIBLE | SS_NOTIFY, 150, 100, 300, 200, nullptr,
                                         nullptr, GetModuleHandleW(nullptr), nullptr);
    SetWindowPos(beneath, shadow->Handle(), 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    EXPECT_EQ(WindowFromPoint(POINT{190, 180}), beneath);
    DestroyWindow(beneath);
}

TEST_F(Shadows, ADialogFreedFirstLeavesTheShadowHiddenAndDetached) {
    ShowShadow();
    App().FreeComponent(dialog);
    EXPECT_EQ(shadow->OwnerForm(), nullptr);
    EXPECT_FALSE(shadow->ShadowShown());
    EXPECT_FALSE(shadow->StageRunning());
}

TEST_F(Shadows, DetachingGivesTheDialogItsOwnWindowProcedureBack) {
    ShowShadow();
    shadow->SetOwnerForm(nullptr);
    const size_t renderings = shadow->renderings.size();
    dialog->SetBounds(200, 150, 90, 50);
    EXPECT_EQ(shadow->renderings.size(), renderings);
    EXPECT_FALSE(shadow->Tracking());
    EXPECT_EQ(dialog->Width(), 90);
}

TEST(ShadowImage, ATinyDialogsShadowIsItsCornersAlone) {
    const auto corner = shadow_image::MakeCornerTemplate(RGB(0, 0, 0), 2);
    OffscreenBitmap shadow(nullptr, 34, 34);  // a 2 x 2 dialog
    shadow_image::CopyEdges(*corner, shadow);
    // Bottom right corner: the template's last 32 x 32 pixels, placed at 2, 2.
    for (int i : {0, 10, 20, 31})
        EXPECT_EQ(shadow.Row(2 + i)[2 + i], corner->Row(103 + i)[103 + i]) << i;
    // The bands' ranges are empty; the corners overlap and nothing else is drawn.
    EXPECT_EQ(shadow.Row(0)[0], corner->Row(0)[0]);
    EXPECT_EQ(shadow.Row(1)[33], corner->Row(1)[103 + 31]);
}

TEST(ShadowImage, PremultiplyingTruncates) {
    EXPECT_EQ(shadow_image::Multiply(255, 143), 143);
    EXPECT_EQ(shadow_image::Multiply(128, 143), 71);
    EXPECT_EQ(shadow_image::Multiply(254, 1), 0);
    EXPECT_EQ(shadow_image::Multiply(255, 255), 255);
}
