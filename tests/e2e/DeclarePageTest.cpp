// The real module started in a host, its declaration page opened by the
// export, a clerk's press on one of its buttons, the host's close and the
// module's unload.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ModuleInAHost.h"
#include "contracts/HostMessages.h"
#include "support/ChildByCaption.h"
#include "support/Waiting.h"

namespace {

class DeclarePageInAHost : public ModuleInAHost {
protected:
    DeclarePageInAHost() : ModuleInAHost("93100-04-03-00-00") {}
};

}  // namespace

TEST_F(DeclarePageInAHost, OpenedByItsExportActedOnClosedByTheHost) {
    ASSERT_TRUE(Proc<InitSubAppProc>("InitSubApp")(0, 0));
    auto show = Proc<ShowPageProc>("ShowKESTRALODeclare");
    ASSERT_NE(show, nullptr);
    char text[] = "";
    char* pointer = text;
    ASSERT_TRUE(show(frame.window, 0x93, &pointer));
    ASSERT_NE(shownPage, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return !WithPrefix(services->Calls(), L"GenerateDeclareData").empty(); }));
    PumpMessagesFor(50);

    // A clerk's press on "获取反馈": the bureau is asked about the sent reports.
    const HWND feedback = ChildByCaption(shownPage->window, L"获取反馈");
    ASSERT_NE(feedback, nullptr);
    SendMessageW(feedback, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageW(feedback, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    PumpMessages();
    EXPECT_EQ(WithPrefix(services->Calls(), L"FetchFeedback"),
              (std::vector<std::wstring>{L"FetchFeedback\tR202403-02-SC,R202403-02-YF,R202403-02"}));
    EXPECT_FALSE(IsWindowEnabled(feedback));

    // A second call of the export makes a second page.
    ModulePageForm* first = shownPage;
    ASSERT_TRUE(show(frame.window, 0x93, &pointer));
    EXPECT_NE(shownPage, first);

    SendMessageW(first->window, host_msg::Close, 0, 0);
    PumpMessages();
    EXPECT_FALSE(IsWindow(first->window));
    ASSERT_FALSE(frame.texts.empty());
    EXPECT_EQ(frame.texts.back().second,
              "93100-04-03-00-00|" + std::to_string(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(first))));
    EXPECT_TRUE(WithPrefix(services->Trace(), L"TraceErrorW").empty());
}
