// The real module started in a host, its payment history page opened by the
// export, a clerk's press on one of its buttons, the host's close and the
// module's unload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "contracts/HostMessages.h"
#include "e2e/ModuleInAHost.h"
#include "support/ChildByCaption.h"
#include "support/Waiting.h"

namespace {

class HistoryPageInAHost : public ModuleInAHost {
protected:
    HistoryPageInAHost() : ModuleInAHost("93100-04-06-00-00") {}
};

}  // namespace

TEST_F(HistoryPageInAHost, OpenedByItsExportActedOnClosedByTheHost) {
    ASSERT_TRUE(Proc<InitSubAppProc>("InitSubApp")(0, 0));
    auto show = Proc<ShowPageProc>("ShowKESTRALOTaxQuery");
    ASSERT_NE(show, nullptr);
    services->SetTraceEnabled(true);
    char text[] = "";
    char* pointer = text;
    ASSERT_TRUE(show(frame.window, 0x93, &pointer));
    ASSERT_NE(shownPage, nullptr);
    ASSERT_TRUE(PumpUntil([&] {
        return !WithPrefix(services->Trace(), L"TraceLeave\tTfrmKESTRALOTaxQueryMain.tmrInitTimer").empty();
    }));
    PumpMessagesFor(50);

    // A clerk's press on "查看明细" with no payment chosen.
    const HWND detail = ChildByCaption(shownPage->window, L"查看明细");
    ASSERT_NE(detail, nullptr);
    SendMessageW(detail, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageW(detail, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    PumpMessages();
    EXPECT_EQ(WithPrefix(services->Calls(), L"ShowMsg"), (std::vector<std::wstring>{L"ShowMsg\t请选择需要查看的数据。\t0"}));

    ModulePageForm* page = shownPage;
    SendMessageW(page->window, host_msg::Close, 0, 0);
    PumpMessages();
    EXPECT_FALSE(IsWindow(page->window));
    ASSERT_FALSE(frame.texts.empty());
    EXPECT_EQ(frame.texts.back().second,
              "93100-04-06-00-00|" + std::to_string(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(page))));
    EXPECT_TRUE(WithPrefix(services->Trace(), L"TraceErrorW").empty());
}
