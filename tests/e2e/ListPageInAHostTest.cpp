// The real module hands the annual records list page to a host's main frame
// through ShowKESTRALOFill, answering whether the host took it, and the host
// closes it again.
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
BOOL __stdcall Refuse(LONG_PTR, ModulePageForm* form, const char*) {
    shownPage = form;
    return FALSE;
}

class ListPageInAHost : public testing::Test {
protected:
    void SetUp() override {
        StandIn_Reset();
        StandIn_SetValue("MainFrame", reinterpret_cast<LONG_PTR>(frame.window));
        StandIn_SetText("CurFuncCode", "93100-04-01-00-00");
        shownPage = nullptr;
        module = LoadLibraryW((BinDir() + L"vxKESTRALOView.dll").c_str());
        ASSERT_NE(module, nullptr);
    }
    void TearDown() override {
        if (module) {
            reinterpret_cast<FreeDLLProcProc>(GetProcAddress(module, "FreeDLLProc"))(0, 0);
            FreeLibrary(module);
        }
    }
    BOOL ShowFill() {
        auto show = reinterpret_cast<ShowPageProc>(GetProcAddress(module, "ShowKESTRALOFill"));
        EXPECT_NE(show, nullptr);
        char text[] = "Page=Fill;";
        char* pointer = text;
        return show && show(frame.window, 0x93, &pointer);
    }

    TestMainFrame frame;
    HMODULE module = nullptr;
};

}  // namespace

TEST_F(ListPageInAHost, HandedToTheHostAndClosedByIt) {
    StandIn_SetShowProc(Embed);
    EXPECT_TRUE(ShowFill());
    ASSERT_NE(shownPage, nullptr);
    ASSERT_TRUE(IsWindow(shownPage->window));
    const std::vector<std::wstring> shown = WithPrefix(HostLog(), L"ModuleFormShowProc");
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find(L"\tPage=Fill;\t0\t0\t0\t1"), std::wstring::npos) << shown[0];

    SendMessageW(shownPage->window, host_msg::Close, 0, 0);
    PumpMessages();
    EXPECT_FALSE(IsWindow(shownPage->window));
    ASSERT_EQ(frame.texts.size(), 1u);
    EXPECT_EQ(frame.texts[0].second, "93100-04-01-00-00|" + std::to_string(static_cast<std::int32_t>(
                                                                 reinterpret_cast<std::intptr_t>(shownPage))));
}

TEST_F(ListPageInAHost, APageTheHostRefusesIsFreedAndTheExportAnswersFalse) {
    StandIn_SetShowProc(Refuse);
    EXPECT_FALSE(ShowFill());
    ASSERT_NE(shownPage, nullptr);
    PumpMessages();
    EXPECT_FALSE(IsWindow(shownPage->window));
    ASSERT_EQ(frame.texts.size(), 1u) << "the host hears of it as of any page that goes";
}
