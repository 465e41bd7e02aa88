// Hints beside the cursor, context menus on the right button, and the
// parent's picture under a transparent control.
#include <windows.h>
#include <commctrl.h>

#include <gtest/gtest.h>

#include "TestControls.h"
#include "controls/VELGrafx.h"
#include "platform/Form.h"
#include "platform/GdiHandles.h"
#include "platform/Menu.h"
#include "platform/StdControls.h"
#include "platform/Timer.h"

namespace {

BOOL CALLBACK FindVisibleTooltip(HWND w, LPARAM out) {
    wchar_t name[64] = {};
    GetClassNameW(w, name, 64);
    if (lstrcmpiW(name, TOOLTIPS_CLASSW) == 0 && IsWindowVisible(w)) {
        *reinterpret_cast<HWND*>(out) = w;
        return FALSE;
    }
    return TRUE;
}

HWND VisibleTooltip() {
    HWND found = nullptr;
    EnumThreadWindows(GetCurrentThreadId(), FindVisibleTooltip, reinterpret_cast<LPARAM>(&found));
    return found;
}

}  // namespace

TEST(Hints, ShownWhileTheMouseIsOverAControlThatShowsIt) {
    Form form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    form.Create();
    auto* button = form.Make<SpeedButton>();
    button->SetBounds(10, 10, 20, 20);
    button->SetHint(L"关闭窗口");
    button->SetParent(&form);
    form.ShowForm();
    HWND hwnd = form.Handle();

    SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(15, 15));
    EXPECT_EQ(VisibleTooltip(), nullptr);  // ShowHint is off
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(100, 50));
    button->SetShowHint(true);
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(15, 15));
    HWND tip = VisibleTooltip();
    ASSERT_NE(tip, nullptr);
    SendMessageW(hwnd, WM_MOUSEMOVE, 0, MAKELPARAM(100, 50));
    EXPECT_FALSE(IsWindowVisible(tip));
}

TEST(ContextMenus, RightClickOpensTheMenuOfTheControlUnderTheCursor) {
    Form form(nullptr);
    form.SetBounds(0, 0, 200, 100);
    form.Create();
    PopupMenu menu(nullptr);
    menu.Items().Add(menu.Make<MenuItem>(L"复制"));
    auto* spot = form.Make<Spot>();
    spot->SetBounds(10, 10, 20, 20);
    spot->SetPopupMenu(&menu);
    spot->SetParent(&form);
    form.ShowForm();
    int opened = 0;
    // The menu runs its own loop; a timer inside it closes it again.
    Timer closer(nullptr);
    closer.SetInterval(30);
    closer.OnTimer = [&](Timer* t) {
        ++opened;
        t->SetEnabled(false);
        EndMenu();
    };
    POINT screen{15, 15};
    ClientToScreen(form.Handle(), &screen);
    SendMessageW(form.Handle(), WM_CONTEXTMENU, reinterpret_cast<WPARAM>(form.Handle()), MAKELPARAM(screen.x, screen.y));
    EXPECT_EQ(opened, 1);
}

TEST(ParentBackgroundUnderAControl, TheParentPaintsIntoTheControlsDc) {
    Form form(nullptr);
    form.SetBorderStyle(BorderStyle::None);
    form.SetBounds(0, 0, 100, 60);
    form.SetColor(0x00FF00);
    form.Create();
    auto* red = form.Make<Spot>();
    red->SetBounds(0, 0, 10, 60);
    red->SetParent(&form);
    auto* glyph = form.Make<Label>();
    glyph->SetBounds(5, 0, 20, 20);
    glyph->SetParent(&form);
    form.Handle();

    {
        const WindowDc screen = WindowDc::Screen();
        const OwnedBitmap bitmap(CreateCompatibleBitmap(screen.Handle(), 20, 20));
        const MemoryDc dc(screen.Handle());
        const SelectionScope selected(dc.Handle(), bitmap.Get());
        PaintParentBackground(glyph, dc.Handle(), false);
        EXPECT_EQ(GetPixel(dc.Handle(), 2, 2), 0x0000FFu);   // the red neighbour under the label's left part
        EXPECT_EQ(GetPixel(dc.Handle(), 10, 10), 0x00FF00u); // the form's own colour
    }
    EXPECT_EQ(GetRectWidth(RECT{3, 4, 10, 20}), 7);
    EXPECT_EQ(GetRectHeight(RECT{3, 4, 10, 20}), 16);
}
