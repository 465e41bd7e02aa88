// The steps every page export shares, run with a page the host refuses.
#include <gtest/gtest.h>

#include "common/ServicesFixture.h"
#include "host/modulelib/StandInModuleLib.h"
#include "platform/Application.h"
#include "support/InMainFrame.h"
#include "ui/CustomForm.h"
#include "ui/MainThreadForms.h"
#include "ui/PageExport.h"

namespace {

BOOL __stdcall Refuse(LONG_PTR, ModulePageForm*, const char*) { return FALSE; }

using PageExports = InMainFrame<WithServices>;

}  // namespace

TEST_F(PageExports, APageTheHostRefusesIsFreedAndTheExportAnswersFalse) {
    StandIn_SetShowProc(Refuse);
    const struct {
        bool silent;
        std::vector<std::wstring> errors;
    } cases[] = {
        {false, {L"TraceErrorW\t[ShowTestPage]主程序未能显示页面\t\t0"}},
        {true, {}},
    };
    for (const auto& c : cases) {
        services.ClearRecords();
        frame.texts.clear();
        PageExportOptions options;
        options.silentHandOver = c.silent;
        char text[] = "Page=Test;";
        char* pointer = text;
        EXPECT_FALSE(RunPageExport(L"ShowTestPage", frame.window, 7, &pointer, options,
                                   [] { return NewForm<Tfrm_Custom>(&App()); }))
            << c.silent;
        EXPECT_TRUE(App().Components().empty()) << c.silent;
        ASSERT_EQ(frame.texts.size(), 1u) << c.silent;
        EXPECT_EQ(frame.texts[0].first, ULONG_PTR{host_msg::PageDestroyed});
        EXPECT_EQ(WithPrefix(services.Trace(), L"TraceErrorW"), c.errors) << c.silent;
    }
}
