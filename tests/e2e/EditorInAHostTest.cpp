// The real module in a host: the list page opens, its 添加 opens the
// per-person editor, the clerk picks a person and saves, and the list shows
// the new record once the editor told it so.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "ModuleInAHost.h"
#include "contracts/ModuleExports.h"
#include "support/ChildByCaption.h"
#include "support/SaveDialogHand.h"
#include "support/TestMainFrame.h"
#include "support/TestSupport.h"
#include "support/Waiting.h"

namespace {

void Press(HWND button) {
    SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    PumpMessages();
}

// Acts once on the first window of this process titled `title` that shows,
// from a thread timer, which a modal loop runs too.
class WindowHand {
public:
    WindowHand(std::wstring title, std::function<void(HWND)> action)
        : title_(std::move(title)), action_(std::move(action)) {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 50, Tick);
    }
    ~WindowHand() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    WindowHand(const WindowHand&) = delete;
    WindowHand& operator=(const WindowHand&) = delete;
    bool Done() const { return done_; }

private:
    static BOOL CALLBACK Consider(HWND window, LPARAM data) {
        auto* hand = reinterpret_cast<WindowHand*>(data);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        wchar_t text[64] = {};
        GetWindowTextW(window, text, 64);
        if (process == GetCurrentProcessId() && IsWindowVisible(window) && hand->title_ == text) {
            hand->found_ = window;
            return FALSE;
        }
        return TRUE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        WindowHand* hand = current_;
        if (!hand || hand->done_ || hand->busy_) return;
        hand->found_ = nullptr;
        EnumWindows(Consider, reinterpret_cast<LPARAM>(hand));
        if (!hand->found_) return;
        hand->busy_ = true;
        hand->action_(hand->found_);
        hand->done_ = true;
        hand->busy_ = false;
    }

    std::wstring title_;
    std::function<void(HWND)> action_;
    UINT_PTR timer_ = 0;
    HWND found_ = nullptr;
    bool done_ = false;
    bool busy_ = false;
    static inline WindowHand* current_ = nullptr;
};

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
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(file, INVALID_HANDLE_VALUE);
    std::wstring content(8192, L'\0');
    DWORD read = 0;
    ReadFile(file, content.data(), static_cast<DWORD>(content.size() * sizeof(wchar_t)), &read, nullptr);
    CloseHandle(file);
    content.resize(read / sizeof(wchar_t));
    EXPECT_NE(content.find(L"Hans Müller"), std::wstring::npos);
    EXPECT_TRUE(WithPrefix(services->Trace(), L"TraceErrorW").empty());
}
