// The real module shows its home view in a host's main frame and lets the
// host close it again, as the host does at every start; the host's unload
// step frees what is still open before the library goes.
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

class HomeViewInAHost : public testing::Test {
protected:
    void SetUp() override {
        StandIn_Reset();
        StandIn_SetValue("MainFrame", reinterpret_cast<LONG_PTR>(frame.window));
        StandIn_SetText("CurFuncCode", "93100-04-09-00-00");
        StandIn_SetShowProc(Embed);
        shownPage = nullptr;
        module = LoadLibraryW((BinDir() + L"vxKESTRALOView.dll").c_str());
        ASSERT_NE(module, nullptr);
    }
    void TearDown() override {
        if (module) FreeLibrary(module);
    }
    BOOL ShowHome() {
        auto show = reinterpret_cast<ShowPageProc>(GetProcAddress(module, "ShowFrmView"));
        char text[] = "Page=Home;";
        char* pointer = text;
        return show && show(frame.window, 0x93, &pointer);
    }
    BOOL FreeDllProc() { return reinterpret_cast<FreeDLLProcProc>(GetProcAddress(module, "FreeDLLProc"))(0, 0); }

    TestMainFrame frame;
    HMODULE module = nullptr;
};

}  // namespace

TEST_F(HomeViewInAHost, ShownEmbeddedThenClosedByTheHost) {
    EXPECT_TRUE(ShowHome());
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
    EXPECT_TRUE(FreeDllProc());
}

TEST_F(HomeViewInAHost, FreeDllProcFreesAnOpenPageWhileTheLibraryIsStillThere) {
    ASSERT_TRUE(ShowHome());
    const HWND page = shownPage->window;
    WNDCLASSW info{};
    ASSERT_TRUE(GetClassInfoW(module, L"Kestral.Window", &info));

    // The host's unload step: the page goes, telling the host, and the
    // module's window classes with it, before the library is freed.
    EXPECT_TRUE(FreeDllProc());
    EXPECT_FALSE(IsWindow(page));
    ASSERT_EQ(frame.texts.size(), 1u);
    EXPECT_EQ(frame.texts[0].first, ULONG_PTR{host_msg::PageDestroyed});
    EXPECT_FALSE(GetClassInfoW(module, L"Kestral.Window", &info));

    FreeLibrary(module);
    module = nullptr;
    PumpMessages();
    EXPECT_EQ(frame.texts.size(), 1u);
}
