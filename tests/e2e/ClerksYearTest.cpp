// One employer's year as a clerk walks it, through the real module's exports
// and windows only: start-up, the annual records and their check, a record
// edited and saved, the reports sent and their feedback, the tax paid and
// its feedback, the payment in the history, a correction started, every page
// closed and the module unloaded. Each step checks what the host recorded.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "ModuleInAHost.h"
#include "contracts/HostMessages.h"
#include "e2e/WindowHand.h"
#include "support/ChildByCaption.h"
#include "support/SaveDialogHand.h"
#include "support/Waiting.h"

namespace {

using Texts = std::vector<std::wstring>;

class ClerksYear : public ModuleInAHost {
protected:
    ClerksYear() : ModuleInAHost("93100-04-01-00-00") {}

    using Step = void (ClerksYear::*)();

    Texts Calls(const std::wstring& prefix) const { return WithPrefix(services->Calls(), prefix); }
    Texts Messages() const { return Calls(L"ShowMsg\t"); }
    // The host's records are read step by step: what is cleared is kept here.
    void Forget() {
        for (const std::wstring& call : services->Calls()) forgotten.push_back(call);
        services->ClearRecords();
    }
    // Every call the host recorded, for a failure's message.
    std::wstring AllCalls() const {
        std::wstring all;
        for (const std::wstring& call : services->Calls()) all += call + L"\n";
        return all;
    }
    // A page shown by its export under the function code the host would
    // have current; the page is kept to be closed at the end.
    HWND Show(const char* exportName, const char* funcCode, const char* parameters = "") {
        StandIn_SetText("CurFuncCode", funcCode);
        auto show = Proc<ShowPageProc>(exportName);
        EXPECT_NE(show, nullptr) << exportName;
        if (!show) return nullptr;
        std::string text = parameters;
        char* pointer = text.data();
        shownPage = nullptr;
        EXPECT_TRUE(show(frame.window, 0x93, &pointer)) << exportName << " was not taken by the host";
        if (!shownPage) return nullptr;
        pages.push_back(shownPage);
        codes.push_back(funcCode);
        ShowWindow(frame.window, SW_SHOWNOACTIVATE);
        RedrawWindow(shownPage->window, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
        PumpMessagesFor(50);
        return shownPage->window;
    }
    // How many records the list page lists, as its export writes them.
    int ListedRecords(HWND page) {
        const std::wstring path = folder.Path() + L"list" + std::to_wstring(++exports) + L".xls";
        Forget();
        {
            SaveDialogHand hand(L"外籍人年度申报(清算)导出", path);
            Press(ChildByCaption(page, L"导出"));
            EXPECT_TRUE(hand.Answered()) << "the list's export asked for no file";
        }
        const Texts written = Calls(L"ExportSummaryItems\t" + path + L"\t");
        EXPECT_EQ(written.size(), 1u) << "the list was not exported:\n" << AllCalls();
        listed = ReadUtf16File(path);
        return written.empty() ? -1 : std::stoi(written[0].substr(written[0].rfind(L'\t') + 1));
    }
    bool NoErrorTraced() const { return WithPrefix(services->Trace(), L"TraceErrorW").empty(); }
    // The whole road; a step that could not finish leaves nothing for the
    // next one to stand on.
    void Walk() {
        for (const Step step : kRoad) {
            (this->*step)();
            if (HasFatalFailure()) return;
        }
    }
    // A field of the list's export: of the row numbered `number`, under the
    // caption `caption`.
    std::wstring ListedField(const std::wstring& number, const std::wstring& caption) const {
        std::vector<Texts> rows;
        std::size_t at = 0;
        while (at < listed.size()) {
            std::size_t end = listed.find(L"\r\n", at);
            if (end == std::wstring::npos) end = listed.size();
            Texts fields;
            std::wstring line = listed.substr(at, end - at);
            if (!line.empty() && line[0] == L'\xFEFF') line.erase(0, 1);
            for (std::size_t from = 0;;) {
                const std::size_t tab = line.find(L'\t', from);
                fields.push_back(line.substr(from, tab == std::wstring::npos ? std::wstring::npos : tab - from));
                if (tab == std::wstring::npos) break;
                from = tab + 1;
            }
            rows.push_back(fields);
            at = end + 2;
        }
        if (rows.empty()) return L"(no list)";
        const auto column = std::find(rows[0].begin(), rows[0].end(), caption);
        if (column == rows[0].end()) return L"(no column)";
        for (const Texts& row : rows)
            if (!row.empty() && row[0] == number && row.size() > static_cast<std::size_t>(column - rows[0].begin()))
                return row[static_cast<std::size_t>(column - rows[0].begin())];
        return L"(no row)";
    }

    // The clerk's work in the per-person editor: a wage changed, a health
    // policy added to a month's deduction, the record saved.
    void WorkInTheEditor(HWND editor);
    HWND OpenSheet(HWND editor, std::size_t tab);
    HWND OpenFirstWageCell(HWND editor);
    void ChangeAWage(HWND editor);
    void AddAHealthPolicy(HWND editor);
    void ReadAReportsFeedback(HWND page);

public:
    void StartUp();
    void FillAndGenerate();
    void CheckAndClear();
    void EditRecord();
    void DeclareAndFetchFeedback();
    void PayTheBatch();
    void SeeThePayment();
    void StartACorrection();
    void CloseEveryPageAndUnload();

protected:

    // The road, in the order the clerk walks it.
    static constexpr Step kRoad[] = {
        &ClerksYear::StartUp,
        &ClerksYear::FillAndGenerate,
        &ClerksYear::CheckAndClear,
        &ClerksYear::EditRecord,
        &ClerksYear::DeclareAndFetchFeedback,
        &ClerksYear::PayTheBatch,
        &ClerksYear::SeeThePayment,
        &ClerksYear::StartACorrection,
        &ClerksYear::CloseEveryPageAndUnload,
    };

    // The pages handed to the host, with the function code each was shown
    // under: its destroy notice names both.
    std::vector<ModulePageForm*> pages;
    std::vector<std::string> codes;
    Texts forgotten;
    // A page that closed itself (the correction page) counts as closed.
    std::vector<ModulePageForm*> selfClosed;
    HWND listPage = nullptr;
    int generated = -1;
    int exports = 0;
    // The list page's last export, as the host wrote it.
    std::wstring listed;
    // The wage cell's text before the clerk typed over it.
    std::wstring wageBefore;

    // How the clerk saves in the editor, and what he does on the pay page
    // once the payment's feedback was fetched: a host failure's run does
    // these its own way.
    std::function<void(HWND)> saveTheRecord = [](HWND editor) { Press(ChildByCaption(editor, L"保存")); };
    std::function<void()> beforePaying = [] {};
    std::function<void(HWND)> afterPaying = [this](HWND) {
        EXPECT_TRUE(PumpUntil([&] { return !Calls(L"FetchPaymentFeedback").empty(); }, 5000))
            << "pay: the payment's feedback was never fetched:\n" << AllCalls();
        EXPECT_EQ(Calls(L"FetchPaymentFeedback"), (Texts{L"FetchPaymentFeedback\tPC202403-02-YF"}));
    };
};

// The editor's five sheets sit on a strip of tabs; the clerk clicks one and
// works in the grid below the strip.
HWND ClerksYear::OpenSheet(HWND editor, std::size_t tab) {
    const std::vector<HWND> tabs = TabStrip(editor, 5);
    EXPECT_EQ(tabs.size(), 5u) << "edit: no strip of five sheet tabs";
    if (tabs.size() != 5) return nullptr;
    ClickAt(tabs[tab], CentreOf(tabs[tab]));
    RECT strip{};
    GetWindowRect(GetParent(tabs[tab]), &strip);
    POINT below{strip.left + 300, strip.bottom + 150};
    ScreenToClient(editor, &below);
    const HWND grid = WindowAt(editor, below);
    RedrawWindow(grid, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    PumpMessages();
    return grid;
}

// The wage sheet's first month's first wage cell, found by clicking down and
// along the grid until a cell opens its editor: that editor, or nothing.
HWND ClerksYear::OpenFirstWageCell(HWND editor) {
    const HWND grid = OpenSheet(editor, 1);
    EXPECT_NE(grid, nullptr) << "edit: no wage sheet";
    HWND cell = nullptr;
    for (int y = 4; grid && y < 200 && !cell; y += 8) cell = EditAlong(grid, y);
    EXPECT_NE(cell, nullptr) << "edit: no cell of the wage sheet opened an editor";
    return cell;
}

// The first wage cell takes a new amount, committed with Enter.
void ClerksYear::ChangeAWage(HWND editor) {
    const HWND cell = OpenFirstWageCell(editor);
    ASSERT_NE(cell, nullptr);
    const HWND grid = GetParent(cell);
    wageBefore = TextOf(cell);
    TypeInto(cell, L"45000.00");
    // The commit moves the edit on to the next cell of the row, paid from
    // abroad, which the clerk leaves as it is.
    PressKey(cell, VK_RETURN);
    const HWND next = OpenEditor(grid);
    ASSERT_NE(next, nullptr) << "edit: Enter did not move on to the next cell";
    EXPECT_EQ(TextOf(next), L"6000.00") << "edit: Enter did not move on to the next cell";
    PressKey(next, VK_ESCAPE);
    EXPECT_EQ(OpenEditor(grid), nullptr) << "edit: Esc left the next cell open";
}

// The deductions sheet: the fourth month's health insurance icon (the icons
// are found down the column where the first row shows one) opens the
// health policies of the month, which has none yet: the clerk fills the blank
// policy line for the month's whole deduction and saves it.
void ClerksYear::AddAHealthPolicy(HWND editor) {
    const HWND grid = OpenSheet(editor, 3);
    ASSERT_NE(grid, nullptr) << "edit: no deductions sheet";
    POINT icon{-1, -1};
    for (int y = 4; y < 200 && icon.x < 0; y += 4) icon = HandAlong(grid, y);
    ASSERT_GT(icon.x, 0) << "edit: no insurance icon on the deductions sheet";
    const std::vector<int> rows = HandsDown(grid, icon.x);
    ASSERT_GE(rows.size(), 4u) << "edit: fewer than four months show the icon";
    WindowHand clerk(L"商业健康保险填写", [this](HWND dialog) {
        const std::vector<HWND> edits = VisibleChildren(dialog, L"Edit");
        ASSERT_GE(edits.size(), 4u) << "edit: the policy line has no edits";
        EXPECT_EQ(TextOf(edits.front()), L"") << "edit: the month already has a policy";
        TypeInto(edits.front(), L"HK3101202400061");
        TypeInto(edits[edits.size() - 3], L"2400.00");
        TypeInto(edits[edits.size() - 2], L"200.00");
        TypeInto(edits.back(), L"200.00");
        Press(ChildByCaption(dialog, L"保存"));
    });
    ClickAt(grid, POINT{icon.x, rows[3]});
    ASSERT_TRUE(clerk.Done()) << "edit: the icon opened no health insurance dialog:\n" << AllCalls();
    // A dialog that closed with unsaved policies would have asked.
    EXPECT_TRUE(Calls(L"ShowAskThree").empty()) << "edit: the health policy was not saved:\n" << AllCalls();
}

void ClerksYear::WorkInTheEditor(HWND editor) {
    ChangeAWage(editor);
    AddAHealthPolicy(editor);
    saveTheRecord(editor);
    Press(ChildByCaption(editor, L"退出"));
}

void ClerksYear::StartUp() {
    ASSERT_TRUE(Proc<InitSubAppProc>("InitSubApp")(0, 0)) << "start-up: InitSubApp refused";
    EXPECT_FALSE(Calls(L"ServiceFactory").empty()) << "start-up: the service factory was never asked";
    EXPECT_TRUE(Messages().empty()) << "start-up said something:\n" << AllCalls();
    EXPECT_TRUE(NoErrorTraced()) << "start-up traced an error";
}

// The first show offers to generate the missing records; the clerk accepts.
void ClerksYear::FillAndGenerate() {
    Forget();
    services->QueueAnswer(1);
    listPage = Show("ShowKESTRALOFill", "93100-04-01-00-00", "Page=Fill;");
    ASSERT_NE(listPage, nullptr) << "fill: no list page";
    ASSERT_TRUE(PumpUntil([&] { return !Calls(L"ConfirmMsg").empty(); }, 8000))
        << "fill: generation was not offered:\n" << AllCalls();
    PumpMessagesFor(200);
    const Texts offered = Calls(L"ConfirmMsg");
    ASSERT_EQ(offered.size(), 1u) << AllCalls();
    EXPECT_NE(offered[0].find(L"生成年度申报数据"), std::wstring::npos) << offered[0];
    EXPECT_EQ(offered[0].substr(offered[0].size() - 2), L"\t1") << "fill: generation was not accepted";
    EXPECT_EQ(Calls(L"NotifyPageShown"), (Texts{L"NotifyPageShown\t93100-04-01-00-00"}));
    generated = ListedRecords(listPage);
    EXPECT_TRUE(NoErrorTraced()) << "fill traced an error";
}

// Generated records are not checked on the spot: the next show lists the
// ineligible persons' records, and the clerk clears them.
void ClerksYear::CheckAndClear() {
    Forget();
    services->QueueAnswer(1);
    {
        WindowHand clear(L"纳税人基础信息校验结果", [](HWND list) { Press(ChildByCaption(list, L"清除")); });
        const HWND second = Show("ShowKESTRALOFill", "93100-04-01-00-00", "Page=Fill;");
        ASSERT_NE(second, nullptr) << "fill: no second list page";
        ASSERT_TRUE(PumpUntil([&] { return clear.Done(); }, 8000))
            << "fill: the check results were not shown on the second show:\n" << AllCalls();
        PumpMessagesFor(200);
        listPage = second;
    }
    EXPECT_EQ(Calls(L"ConfirmMsg"), (Texts{L"ConfirmMsg\t确定清除校验结果数据吗？\t0\t1"})) << AllCalls();
    EXPECT_EQ(Messages(), (Texts{L"ShowMsg\t删除成功，共删除3条年度申报记录。\t0"}));
    // The page that showed the check lists what is left.
    EXPECT_EQ(ListedRecords(listPage), generated - 3) << "fill: the cleared records are still listed";
    EXPECT_TRUE(NoErrorTraced()) << "fill traced an error";
}

// The clerk selects the list's first record and presses 修改. The rows'
// height is the grid's own: the clerk's eye is a probe down the grid.
void ClerksYear::EditRecord() {
    ASSERT_NE(listPage, nullptr);
    const HWND modify = ChildByCaption(listPage, L"修改");
    ASSERT_NE(modify, nullptr) << "edit: no 修改 button";
    const HWND grid = WindowAt(listPage, POINT{400, 420});
    ASSERT_NE(grid, listPage) << "edit: no grid on the list page";
    const std::wstring incomeBefore = ListedField(L"1", L"收入额");
    const std::wstring taxBefore = ListedField(L"1", L"应补（退）税额");
    Forget();
    bool opened = false;
    for (int y = 20; y < 200 && !opened; y += 8) {
        WindowHand clerk(L"外籍人员年度申报明细", [this](HWND editor) { WorkInTheEditor(editor); });
        ClickAt(grid, POINT{80, y});
        Press(modify);
        opened = clerk.Done();
    }
    ASSERT_TRUE(opened) << "edit: no row of the list opened the editor:\n" << AllCalls();
    EXPECT_EQ(Calls(L"PrepareEdit\t"), (Texts{L"PrepareEdit\tR001\t0\t0"})) << AllCalls();
    EXPECT_EQ(wageBefore, L"42000.00") << "edit: the first wage cell is not January's paid in China";
    const Texts said = Messages();
    ASSERT_FALSE(said.empty()) << "edit: the save said nothing";
    EXPECT_EQ(said.back(), L"ShowMsg\t保存成功，修改1条年度申报记录。\t0") << AllCalls();
    EXPECT_EQ(Calls(L"SaveSummaryItems"), (Texts{L"SaveSummaryItems\tSAVETYPE=UPDATE;\tR001"})) << AllCalls();
    EXPECT_EQ(Calls(L"KeepInsuranceDetails\tIWJRSYJKBXManager\tP001\t202304\t"),
              (Texts{L"KeepInsuranceDetails\tIWJRSYJKBXManager\tP001\t202304\tHK3101202400061:200.00"}))
        << "edit: the month's health policy was not saved with the record:\n" << AllCalls();
    // The host's list of the stored records: the first one's income and tax
    // follow the higher wage.
    EXPECT_NE(ListedRecords(listPage), -1);
    const std::wstring incomeAfter = ListedField(L"1", L"收入额");
    EXPECT_GT(_wtof(incomeAfter.c_str()), _wtof(incomeBefore.c_str()))
        << "edit: the saved income did not rise with the wage: " << incomeBefore << " to " << incomeAfter;
    EXPECT_NE(ListedField(L"1", L"应补（退）税额"), taxBefore) << "edit: the saved tax was not computed again";
    EXPECT_TRUE(NoErrorTraced()) << "edit traced an error";
}

// The period's reports are sent; the short countdown the host's settings
// allow runs out before the feedback is fetched. Then the clerk reads one
// report's feedback through the icon of its row.
void ClerksYear::DeclareAndFetchFeedback() {
    ASSERT_TRUE(services->SetSetting(L"SendCountdown", L"1"));
    Forget();
    const HWND page = Show("ShowKESTRALODeclare", "93100-04-03-00-00");
    ASSERT_NE(page, nullptr) << "declare: no page";
    ASSERT_TRUE(PumpUntil([&] { return !Calls(L"GenerateDeclareData").empty(); }))
        << "declare: the period's reports were not made:\n" << AllCalls();
    PumpMessagesFor(50);
    const HWND send = ChildByCaption(page, L"发送申报");
    const HWND feedback = ChildByCaption(page, L"获取反馈");
    ASSERT_NE(send, nullptr) << "declare: no 发送申报 button";
    ASSERT_NE(feedback, nullptr) << "declare: no 获取反馈 button";
    {
        // Should a person still be ineligible, the check results show and
        // the send stops: the walk would then not reach the bureau.
        WindowHand ineligible(L"纳税人基础信息校验结果", [](HWND list) { Press(ChildByCaption(list, L"关闭")); });
        Press(send);
        PumpMessagesFor(100);
        ASSERT_FALSE(ineligible.Done()) << "declare: the send stopped at ineligible persons";
    }
    EXPECT_FALSE(Calls(L"SendDeclaration").empty()) << "declare: nothing was sent:\n" << AllCalls();
    EXPECT_EQ(Calls(L"SetLastSendTime").size(), 1u) << "declare: the send time was not kept";
    EXPECT_FALSE(IsWindowEnabled(feedback)) << "declare: no countdown after the send";
    ASSERT_TRUE(PumpUntil([&] { return IsWindowEnabled(feedback) != FALSE; }, 5000))
        << "declare: the countdown did not run out";

    Forget();
    Press(feedback);
    EXPECT_FALSE(Calls(L"FetchFeedback").empty()) << "declare: no feedback fetched:\n" << AllCalls();
    EXPECT_EQ(Calls(L"ShowResultFile").size(), 1u) << "declare: the feedback was not shown:\n" << AllCalls();
    const Texts feedbackText = Calls(L"ResultFileText");
    ASSERT_EQ(feedbackText.size(), 1u);
    EXPECT_NE(feedbackText[0].find(L"【境外人员年度申报表】2024年03月：申报成功"), std::wstring::npos) << feedbackText[0];
    ReadAReportsFeedback(page);
    EXPECT_TRUE(NoErrorTraced()) << "declare traced an error";
}

// The rows are felt down the grid; where an icon asks to void the report's
// send, the clerk says no and tries the next.
void ClerksYear::ReadAReportsFeedback(HWND page) {
    const HWND grid = WindowAt(page, POINT{500, 300});
    ASSERT_NE(grid, page) << "declare: no grid";
    Forget();
    bool read = false;
    for (int row = 0; row < 8 && !read; ++row) {
        const POINT icon = HandAlong(grid, 36 + row * 36 + 18);
        if (icon.x < 0) continue;
        services->QueueAnswer(0);
        ClickAt(grid, icon);
        services->ClearAnswers();
        read = !Calls(L"ShowResultFile").empty();
    }
    ASSERT_TRUE(read) << "declare: no row's icon showed its report's feedback:\n" << AllCalls();
    EXPECT_TRUE(Calls(L"VoidDeclaration").empty()) << "declare: a report's send was voided";
    const Texts shown = Calls(L"ShowResultFile");
    ASSERT_EQ(shown.size(), 1u) << AllCalls();
    EXPECT_NE(shown[0].find(L"\t关闭\t反馈结果\t1"), std::wstring::npos) << shown[0];
    const Texts report = Calls(L"ResultFileText");
    ASSERT_EQ(report.size(), 1u) << AllCalls();
    for (const wchar_t* line : {L"“获取反馈”操作完成。\\r\\n【境外人员", L"申报表】\\r\\n", L"申报反馈信息如下：",
                                L"所得月份：2024年03月", L"申报反馈信息：申报成功"})
        EXPECT_NE(report[0].find(line), std::wstring::npos) << "declare: the report's feedback lacks " << line
                                                            << ":\n" << report[0];
}

// The pay page's grid: the clerk ticks the batch's box, which sits at the
// start of its row; the column's margin is the grid's own, so the clerk's
// eye feels along the row until the pay press finds something ticked.
void ClerksYear::PayTheBatch() {
    ASSERT_TRUE(services->SetSetting(L"FeedbackTicks", L"0"));
    const HWND page = Show("ShowKESTRALOTaxPay", "93100-04-05-00-00");
    ASSERT_NE(page, nullptr) << "pay: no page";
    PumpMessagesFor(300);
    const HWND pay = ChildByCaption(page, L"立即缴款");
    ASSERT_NE(pay, nullptr) << "pay: no 立即缴款 button";
    const HWND grid = WindowAt(page, POINT{500, 300});
    ASSERT_NE(grid, page) << "pay: no grid";
    Forget();
    bool chosen = false;
    for (int x = 4; x < 60 && !chosen; x += 4) {
        // The chooser ticks the agent's own agreement; the clerk confirms.
        WindowHand chooser(L"请选择三方协议", [](HWND dialog) {
            RECT client{};
            GetClientRect(dialog, &client);
            const HWND bottom = WindowAt(dialog, POINT{client.right - 150, client.bottom - 6});
            RECT area{};
            GetClientRect(bottom, &area);
            ClickAt(bottom, POINT{area.right - 18 - 81 - 12 - 40, area.bottom / 2});
        });
        ClickAt(grid, POINT{x, 36 + 18});
        beforePaying();
        Press(pay);
        chosen = chooser.Done();
    }
    ASSERT_TRUE(chosen) << "pay: no tick along the first row opened the agreement chooser:\n" << AllCalls();
    // The wait and the feedback's fetch ran inside the press.
    PumpMessages();
    afterPaying(page);
    EXPECT_EQ(Calls(L"PayTax"), (Texts{L"PayTax\t3101150000001234\tPC202403-02-YF"})) << AllCalls();
    const Texts messages = Messages();
    ASSERT_FALSE(messages.empty()) << "pay: the payment's result was not said";
    EXPECT_NE(messages.back().find(L"扣款成功，实缴税额8420.00元。"), std::wstring::npos) << messages.back();
    EXPECT_TRUE(NoErrorTraced()) << "pay traced an error";
}

// The history shows the payment: its export writes every shown batch.
void ClerksYear::SeeThePayment() {
    const HWND page = Show("ShowKESTRALOTaxQuery", "93100-04-06-00-00");
    ASSERT_NE(page, nullptr) << "history: no page";
    ASSERT_TRUE(PumpUntil([&] {
        return !WithPrefix(services->Trace(), L"TraceLeave\tTfrmKESTRALOTaxQueryMain.tmrInitTimer").empty();
    })) << "history: the page's start never ran";
    PumpMessagesFor(50);
    Forget();
    const std::wstring path = folder.Path() + L"history.xls";
    {
        SaveDialogHand hand(L"缴款历史记录", path);
        Press(ChildByCaption(page, L"导出"));
        ASSERT_TRUE(hand.Answered()) << "history: no save dialog:\n" << AllCalls();
    }
    const Texts exports = Calls(L"ExportToExcel");
    ASSERT_EQ(exports.size(), 1u) << "history: nothing exported:\n" << AllCalls();
    EXPECT_EQ(exports[0].rfind(L"ExportToExcel\tLSCX_PC\t" + path + L"\t", 0), 0u) << exports[0];
    const std::wstring content = ReadUtf16File(path);
    EXPECT_NE(content.find(L"8420.00"), std::wstring::npos) << "history: the payment is not in the list:\n"
                                                            << content;
    EXPECT_TRUE(NoErrorTraced()) << "history traced an error";
}

// The correction page: the clerk clicks the correction icon of the period's
// whole paid report, the fourth row under the header. Above it are the
// annual report just sent and a department's report, whose icons undo the
// send, and the department's report just paid, which by department can't be
// corrected here. The page starts the correction and closes itself.
void ClerksYear::StartACorrection() {
    const HWND page = Show("ShowKESTRALOAmendDeclare", "93100-04-04-00-00");
    ASSERT_NE(page, nullptr) << "correction: no page";
    ModulePageForm* const form = pages.back();
    Forget();
    const HWND grid = WindowAt(page, POINT{500, 400});
    ASSERT_NE(grid, page) << "correction: no grid";
    const POINT icon = HandAlong(grid, 36 + 3 * 36 + 18);
    ASSERT_GT(icon.x, 0) << "correction: the paid report offers no correction";
    ClickAt(grid, icon);
    ASSERT_EQ(Calls(L"StartCorrection"), (Texts{L"StartCorrection\tR202403-02"}))
        << "correction: not started:\n" << AllCalls();
    EXPECT_FALSE(Calls(L"ExecuteFunction\t93100-04-02-00-00").empty())
        << "correction: the host was not asked to open the correction:\n" << AllCalls();
    PumpMessages();
    EXPECT_FALSE(IsWindow(page)) << "correction: the page did not close itself";
    selfClosed.push_back(form);
    EXPECT_TRUE(NoErrorTraced()) << "correction traced an error";
}

BOOL CALLBACK CountModuleWindow(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<std::pair<HMODULE, int>*>(data);
    if (reinterpret_cast<HMODULE>(GetClassLongPtrW(window, GCLP_HMODULE)) == search->first) ++search->second;
    EnumChildWindows(window, CountModuleWindow, data);
    return TRUE;
}

// The host closes what is still open; every page handed to it says it went,
// under the identity it was handed, and after the unload no window of the
// module's classes is left.
void ClerksYear::CloseEveryPageAndUnload() {
    for (ModulePageForm* page : pages)
        if (std::find(selfClosed.begin(), selfClosed.end(), page) == selfClosed.end()) {
            const HWND window = page->window;
            SendMessageW(window, host_msg::Close, 0, 0);
            PumpMessages();
            EXPECT_FALSE(IsWindow(window)) << "close: a page stayed open";
        }
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string notice =
            codes[i] + "|" + std::to_string(static_cast<std::int32_t>(reinterpret_cast<std::intptr_t>(pages[i])));
        const bool heard = std::any_of(frame.texts.begin(), frame.texts.end(),
                                       [&](const auto& text) { return text.second == notice; });
        EXPECT_TRUE(heard) << "close: no destroy notice " << notice;
    }
    EXPECT_EQ(frame.texts.size(), pages.size()) << "close: destroy notices and pages don't match";
    Proc<FreeDLLProcProc>("FreeDLLProc")(0, 0);
    PumpMessages();
    std::pair<HMODULE, int> search{module, 0};
    EnumWindows(CountModuleWindow, reinterpret_cast<LPARAM>(&search));
    EXPECT_EQ(search.second, 0) << "unload: windows of the module are left";
    EXPECT_TRUE(NoErrorTraced()) << "unload traced an error";
    FreeLibrary(module);
    module = nullptr;
}

}  // namespace

TEST_F(ClerksYear, WalksOneEmployersYearThroughTheExportsAndWindows) { Walk(); }

namespace {

// While a step runs against a failing host, a dialog it did not expect may
// wait for the clerk: one of the module's that stays up past its hands' time
// is closed the way the clerk would, by its 关闭, 退出 or 取消.
class StrayDialogGuard {
public:
    explicit StrayDialogGuard(HMODULE module) : module_(module) {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 250, Tick);
    }
    ~StrayDialogGuard() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    StrayDialogGuard(const StrayDialogGuard&) = delete;
    StrayDialogGuard& operator=(const StrayDialogGuard&) = delete;

private:
    static BOOL CALLBACK Consider(HWND window, LPARAM data) {
        auto* guard = reinterpret_cast<StrayDialogGuard*>(data);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process == GetCurrentProcessId() && IsWindowVisible(window) &&
            reinterpret_cast<HMODULE>(GetClassLongPtrW(window, GCLP_HMODULE)) == guard->module_)
            guard->found_ = window;
        return TRUE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        StrayDialogGuard* guard = current_;
        if (!guard || guard->busy_) return;
        guard->found_ = nullptr;
        EnumWindows(Consider, reinterpret_cast<LPARAM>(guard));
        if (guard->found_ != guard->seen_) {
            guard->seen_ = guard->found_;
            guard->since_ = GetTickCount();
            return;
        }
        if (!guard->seen_ || GetTickCount() - guard->since_ < 1500) return;
        guard->busy_ = true;
        for (const wchar_t* caption : {L"关闭", L"退出", L"取消"})
            if (const HWND button = ChildByCaption(guard->seen_, caption)) {
                Press(button);
                break;
            }
        guard->since_ = GetTickCount();
        guard->busy_ = false;
    }

    HMODULE module_;
    UINT_PTR timer_ = 0;
    HWND found_ = nullptr;
    HWND seen_ = nullptr;
    DWORD since_ = 0;
    bool busy_ = false;
    static inline StrayDialogGuard* current_ = nullptr;
};

// The host fails once, at one of its calls of the road: the module tells the
// clerk, the host lives on, and once the host answers again the clerk does
// the same step again and walks on to the end of the year, where everything
// done before the failure is still there to be paid, listed and corrected.
class ClerksYearWithAHostFailure : public ClerksYear {
protected:
    // The clerk reads the host's own result of the failed operation.
    void WalkFailingAt(Step failing, const wchar_t* operation) {
        const std::wstring told = std::wstring(operation) + L"失败（测试设定）";
        bool failed = false;
        for (const Step step : kRoad) {
            if (step == failing && !failed) {
                failed = true;
                Forget();
                const std::size_t from = forgotten.size();
                services->FailOn(operation);
                FailingStep(step);
                services->FailOn(L"");
                EXPECT_TRUE(IsWindow(frame.window)) << "the host's frame is gone";
                const Texts said = SaidSince(from);
                std::wstring all;
                for (const std::wstring& text : said) all += text + L"\n";
                EXPECT_NE(all.find(told), std::wstring::npos)
                    << "the clerk was not told that " << operation << " failed; he was told:\n" << all;
            }
            (this->*step)();
            if (HasFatalFailure()) return;
        }
        EXPECT_TRUE(failed) << "the failing step is not on the road";
    }

    // The step run while the host fails: what it would have checked is not
    // the point, so its own failures are heard here and set aside.
    void FailingStep(Step step) {
        testing::TestPartResultArray swallowed;
        {
            testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &swallowed);
            StrayDialogGuard guard(module);
            (this->*step)();
        }
        PumpMessagesFor(100);
    }
    // What the module said to the clerk since `from` of the kept records.
    Texts SaidSince(std::size_t from) {
        Forget();
        return Said(Texts(forgotten.begin() + static_cast<std::ptrdiff_t>(from), forgotten.end()));
    }
    static Texts Said(const Texts& records) {
        Texts said;
        for (const std::wstring& record : records)
            for (const wchar_t* prefix : {L"ShowMsg\t", L"ShowResultFile\t", L"SinkMessage\t", L"ResultFileText\t"})
                if (record.rfind(prefix, 0) == 0) said.push_back(record);
        return said;
    }
    // The clerk was told, in what the host recorded since the step began,
    // that the host's `operation` failed, and the host lives on.
    void ExpectTold(const wchar_t* operation) {
        const std::wstring told = std::wstring(operation) + L"失败（测试设定）";
        std::wstring all;
        for (const std::wstring& text : Said(services->Calls())) all += text + L"\n";
        EXPECT_NE(all.find(told), std::wstring::npos)
            << "the clerk was not told that " << operation << " failed; he was told:\n" << all;
        EXPECT_TRUE(IsWindow(frame.window)) << "the host's frame is gone";
    }
};

}  // namespace

// One run a host call of the road, each failing in the step that makes it.
TEST_F(ClerksYearWithAHostFailure, TheRecordsGeneration) {
    WalkFailingAt(&ClerksYear::FillAndGenerate, L"GenerateAnnualData");
}
TEST_F(ClerksYearWithAHostFailure, TheDeclarationsMaking) {
    WalkFailingAt(&ClerksYear::DeclareAndFetchFeedback, L"GenerateDeclareData");
}
TEST_F(ClerksYearWithAHostFailure, TheSend) { WalkFailingAt(&ClerksYear::DeclareAndFetchFeedback, L"SendDeclaration"); }
TEST_F(ClerksYearWithAHostFailure, ThePayment) { WalkFailingAt(&ClerksYear::PayTheBatch, L"PayTax"); }
TEST_F(ClerksYearWithAHostFailure, TheHistorysQuery) {
    WalkFailingAt(&ClerksYear::SeeThePayment, L"QueryPaymentHistory");
}
TEST_F(ClerksYearWithAHostFailure, TheHistorysExport) { WalkFailingAt(&ClerksYear::SeeThePayment, L"ExportToExcel"); }
TEST_F(ClerksYearWithAHostFailure, TheCorrection) {
    WalkFailingAt(&ClerksYear::StartACorrection, L"StartCorrection");
}

// Two host calls whose step the clerk can't simply do again: he meets the
// failure inside the step and goes on from where it left him.

// The editor's save fails: the editor stays open with what the clerk
// changed, and his second 保存 saves it (the road's edit checks what was
// stored).
TEST_F(ClerksYearWithAHostFailure, TheRecordsSave) {
    saveTheRecord = [this](HWND editor) {
        services->FailOn(L"SaveSummaryItems");
        Press(ChildByCaption(editor, L"保存"));
        services->FailOn(L"");
        ExpectTold(L"SaveSummaryItems");
        EXPECT_TRUE(Calls(L"SaveSummaryItems").empty()) << "a failed save was stored";
        ASSERT_TRUE(IsWindow(editor) && IsWindowVisible(editor)) << "the editor closed on the failed save";
        // The clerk looks at the wage he typed: it is still there.
        const HWND cell = OpenFirstWageCell(editor);
        ASSERT_NE(cell, nullptr);
        EXPECT_EQ(TextOf(cell), L"45000.00") << "the failed save lost the wage the clerk typed";
        PressKey(cell, VK_ESCAPE);
        Press(ChildByCaption(editor, L"保存"));
    };
    Walk();
}

// The payment's feedback fails: the payment stands, and the clerk's 缴款反馈
// fetches it; the batch is paid once (the road's pay checks the one payment
// and its feedback, the history shows it).
TEST_F(ClerksYearWithAHostFailure, ThePaymentsFeedback) {
    beforePaying = [this] { services->FailOn(L"FetchPaymentFeedback"); };
    afterPaying = [this](HWND page) {
        services->FailOn(L"");
        ExpectTold(L"FetchPaymentFeedback");
        EXPECT_TRUE(Calls(L"FetchPaymentFeedback").empty()) << AllCalls();
        Press(ChildByCaption(page, L"缴款反馈"));
        EXPECT_EQ(Calls(L"FetchPaymentFeedback"), (Texts{L"FetchPaymentFeedback"})) << AllCalls();
    };
    Walk();
}
