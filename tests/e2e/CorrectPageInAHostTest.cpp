// The real module started in a host, its correction page opened by the
// export and shown in the host's frame, a clerk's click on the correction
// icon of a report, and the page that then closes itself: the host hears of
// it under the identity it was handed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModuleInAHost.h"
#include "support/ChildByCaption.h"

namespace {

using Texts = std::vector<std::wstring>;

// The deepest window of the page at a point of its client area.
HWND WindowAt(HWND page, POINT point) {
    HWND found = page;
    for (;;) {
        POINT local = point;
        MapWindowPoints(page, found, &local, 1);
        HWND child = ChildWindowFromPointEx(found, local, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (!child || child == found) return found;
        found = child;
    }
}

class CorrectPageInAHost : public ModuleInAHost {
protected:
    CorrectPageInAHost() : ModuleInAHost("93100-04-04-00-00") {}

    // A clerk's click at a point of the grid's client area.
    static void ClickOnGrid(HWND grid, POINT point) {
        const LPARAM at = MAKELPARAM(point.x, point.y);
        SendMessageW(grid, WM_MOUSEMOVE, 0, at);
        SendMessageW(grid, WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(grid, WM_LBUTTONUP, 0, at);
        PumpMessages();
    }
    // The first point of the row at `y` of the grid's client area where the
    // pointer shows the hand; x is -1 when there is none.
    static POINT HandAlong(HWND grid, int y) {
        const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
        RECT client{};
        GetClientRect(grid, &client);
        for (int x = 0; x < client.right; x += 4) {
            SendMessageW(grid, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
            SendMessageW(grid, WM_SETCURSOR, reinterpret_cast<WPARAM>(grid), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
            if (GetCursor() == hand) return POINT{x + 8, y};
        }
        return POINT{-1, y};
    }
};

}  // namespace

TEST_F(CorrectPageInAHost, OpenedByItsExportACorrectionStartedThePageClosesItself) {
    ASSERT_TRUE(Proc<InitSubAppProc>("InitSubApp")(0, 0));
    auto show = Proc<ShowPageProc>("ShowKESTRALOAmendDeclare");
    ASSERT_NE(show, nullptr);
    char text[] = "";
    char* pointer = text;
    ASSERT_TRUE(show(frame.window, 0x93, &pointer));
    ASSERT_NE(shownPage, nullptr);
    // The identity lives in the page: only its address is kept beyond it.
    ModulePageForm* const page = shownPage;
    const HWND window = page->window;
    ASSERT_NE(ChildByCaption(window, L"查询"), nullptr);

    // On the screen, the grid paints its rows and their icons.
    ShowWindow(frame.window, SW_SHOWNOACTIVATE);
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessagesFor(50);
    services->ClearRecords();

    // The grid fills the lower part of the page. The second row of 202403 is
    // the paid report, corrected, under the header and the first row; the
    // clerk finds its icon where the pointer turns into the hand.
    const HWND grid = WindowAt(window, POINT{500, 400});
    ASSERT_NE(grid, window);
    const POINT icon = HandAlong(grid, 36 + 36 + 18);
    ASSERT_GT(icon.x, 0);
    ClickOnGrid(grid, icon);
    EXPECT_EQ(WithPrefix(services->Calls(), L"StartCorrection"), (Texts{L"StartCorrection\tR202403-02"}));
    const Texts functions = WithPrefix(services->Calls(), L"ExecuteFunction");
    ASSERT_EQ(functions.size(), 2u);
    EXPECT_EQ(functions[1].rfind(L"ExecuteFunction\t93100-04-02-00-00\tHandle=", 0), 0u) << functions[1];

    PumpMessages();
    EXPECT_FALSE(IsWindow(window));
    ASSERT_FALSE(frame.texts.empty());
    EXPECT_EQ(frame.texts.back().second,
              "93100-04-04-00-00|" + std::to_string(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(page))));
    EXPECT_TRUE(WithPrefix(services->Trace(), L"TraceErrorW").empty());
}
