// The real module shows its home view in a host's main frame and lets the
// host close it again, as the host does at every start.
#include <gtest/gtest.h>

#include "contracts/HostMessages.h"
#include "contracts/ModuleExports.h"
#include "host/modulelib/StandInModuleLib.h"
#include "support/TestMainFrame.h"
#include "support/TestSupport.h"

namespace {

ModulePageForm* shownPage = nullptr;
BOOL __stdcall Embed(LONG_PTR, ModulePageForm* form, const char*) {
    shownPage = form;
    return TRUE;
}

}  // namespace

TEST(HomeViewInAHost, ShownEmbeddedThenClosedByTheHost) {
    StandIn_Reset();
    TestMainFrame frame;
    StandIn_SetValue("MainFrame", reinterpret_cast<LONG_PTR>(frame.window));
    StandIn_SetText("CurFuncCode", "93100-04-09-00-00");
    StandIn_SetShowProc(Embed);
    HMODULE module = LoadLibraryW((BinDir() + L"vxKESTRALOView.dll").c_str());
    ASSERT_NE(module, nullptr);
    auto show = reinterpret_cast<ShowPageProc>(GetProcAddress(module, "ShowFrmView"));
    ASSERT_NE(show, nullptr);

    char text[] = "Page=Home;";
    char* pointer = text;
    EXPECT_TRUE(show(frame.window, 0x93, &pointer));
    ASSERT_NE(shownPage, nullptr);
    ASSERT_TRUE(IsWindow(shownPage->window));
    HostPageObject hostPage{1};
    SendMessageW(shownPage->window, host_msg::AttachPage, 0, reinterpret_cast<LPARAM>(&hostPage));
    SendMessageW(shownPage->window, host_msg::Close, 0, 0);
    PumpMessages();

    const std::string expected = "93100-04-09-00-00|" +
        std::to_string(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(shownPage)));
    ASSERT_EQ(frame.texts.size(), 1u);
    EXPECT_EQ(frame.texts[0].second, expected);
    EXPECT_EQ(hostPage.alive, 0);
    FreeLibrary(module);
}
