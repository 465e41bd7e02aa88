// The real module started in a host, its correction page opened by the
// export and shown in the host's frame, a clerk's click on the correction
// icon of a report, and the page that then closes itself: the host hears of
// it under the identity it was handed.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModuleInAHost.h"
#include "e2e/WindowHand.h"
#include "support/ChildByCaption.h"

namespace {

using Texts = std::vector<std::wstring>;

class CorrectPageInAHost : public ModuleInAHost {
protected:
    CorrectPageInAHost() : ModuleInAHost("93100-04-04-00-00") {}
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
    ClickAt(grid, icon);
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
