// The real module in a host: the list page opens, its 添加 opens the
// per-person editor, the clerk picks a person and saves, and the list shows
// the new record once the editor told it so.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ModuleInAHost.h"
#include "contracts/ModuleExports.h"
#include "e2e/WindowHand.h"
#include "support/ChildByCaption.h"
#include "support/SaveDialogHand.h"
#include "support/TestMainFrame.h"
#include "support/TestSupport.h"
#include "support/Waiting.h"

namespace {

class EditorInAHost : public ModuleInAHost {
protected:
    EditorInAHost() : ModuleInAHost("93100-04-01-00-00") {}
};

}  // namespace

TEST_F(EditorInAHost, AddOpensTheEditorWhoseSaveTheListShows) {
    ASSERT_TRUE(Proc<InitSubAppProc>("InitSubApp")(0, 0));
    auto show = Proc<ShowPageProc>("ShowKESTRALOFill");
    ASSERT_NE(show, nullptr);
    // The first show's check: the generation declined, the ineligible
    // persons' records looked at and closed.
    services->QueueAnswer(0);
    {
        WindowHand closeList(L"纳税人基础信息校验结果",
                             [](HWND list) { Press(ChildByCaption(list, L"关闭")); });
        char text[] = "Page=Fill;";
        char* pointer = text;
        show(frame.window, 0x93, &pointer);
        ASSERT_NE(shownPage, nullptr);
        ASSERT_TRUE(PumpUntil([&] { return closeList.Done(); }, 8000));
        PumpMessagesFor(100);
    }

    services->ClearRecords();
    {
        WindowHand clerk(L"外籍人员年度申报明细", [](HWND editor) {
            const HWND name = ChildByCaption(editor, L"请输入姓名");
            ASSERT_NE(name, nullptr);
            SetFocus(name);
            SetWindowTextW(name, L"Hans");
            SendMessageW(name, WM_KEYDOWN, VK_RETURN, 1);
            PumpMessages();
            Press(ChildByCaption(editor, L"保存"));
            Press(ChildByCaption(editor, L"退出"));
        });
        Press(ChildByCaption(shownPage->window, L"添加"));
        EXPECT_TRUE(clerk.Done());
    }
    EXPECT_EQ(WithPrefix(services->Calls(), L"ShowMsg\t"),
              std::vector<std::wstring>{L"ShowMsg\t保存成功，新增1条年度申报记录。\t0"});

    // The list the page shows now, as its export writes it.
    const std::wstring path = folder.Path() + L"list.xls";
    {
        SaveDialogHand hand(L"外籍人年度申报(清算)导出", path);
        Press(ChildByCaption(shownPage->window, L"导出"));
        EXPECT_TRUE(hand.Answered());
    }
    const std::wstring content = ReadUtf16File(path);
    ASSERT_FALSE(content.empty()) << "no list written";
    EXPECT_NE(content.find(L"Hans Müller"), std::wstring::npos);
    EXPECT_TRUE(WithPrefix(services->Trace(), L"TraceErrorW").empty());
}
