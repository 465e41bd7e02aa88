// The tax-deferred pension insurance dialog on the stand-in's records: its
// load order, adding and deleting rows in the grid, a refusal that opens the
// cell it names, typed values that are no numbers, the save and the close
// question, and the read-only mode of a declared record.
#include "InsuranceStage.h"
#include "entry/SYYLBXMXEdit.h"
#include "support/SheetHand.h"
#include "platform/BstrText.h"

namespace {

using namespace pensioncolumns;

// The grid's rows as their cells show them (columns 0 to 6).
std::vector<std::vector<std::wstring>> ReadGrid(TSYYLBXMXEdit& dialog) {
    // Everything is copied as text while the dialog is open, because the grid is gone when the
    // routine returns.
    std::vector<std::vector<std::wstring>> rows;
    for (unsigned i = 0; i < dialog.vstData->RootNodeCount(); ++i) {
        std::vector<std::wstring> cells;
        for (int column = 0; column < Count; ++column) cells.push_back(dialog.CellText(i, column));
        rows.push_back(cells);
    }
    return rows;
}

// The accounts of the row's own summary; none when it has no summary.
std::vector<std::wstring> RowAccounts(IKESTRALOTaxDetailItem& row) {
    // Reads the row and not the dialog, so it shows what was really saved. The list is empty both
    // for a row without a summary and for a summary without accounts.
    std::vector<std::wstring> accounts;
    ComPtr<ISYYLBXSummaryItem> summary;
    if (row.GetSYYLBXSummary(summary.Put()) != S_OK || !summary) return accounts;
    ComPtr<ISYYLBXDetailInfos> details;
    summary->GetInsuranceDetails(details.Put());
    for (LONG i = 0; details && i < details->GetCount(); ++i) {
        const ComPtr<ISYYLBXDetailInfo> detail = ItemAs<ISYYLBXDetailInfo>(*details.Get(), i);
        accounts.push_back(BstrText([&](BSTR* out) { return detail->GetSYYLZHBH(out); }));
    }
    return accounts;
}

class PensionDialog : public InsuranceStage {
protected:
    // The action runs once in each of these tests, so it must close the dialog itself or end with
    // a save that does.
    bool Open(IKESTRALOTaxSummaryItem* record, IKESTRALOTaxDetailItem* row, std::function<void(TSYYLBXMXEdit&)> act,
              int mode = 1) {
        return OpenDialog<TSYYLBXMXEdit>(ShowSYYLBXMXEdit, record, row, std::move(act), mode, false);
    }
    // A click on the cell, as the clerk's mouse makes it.
    static void ClickCell(TSYYLBXMXEdit& dialog, unsigned row, int column, bool control = false) {
        VirtualTree& tree = *dialog.vstData;
        // The rectangle is in the tree's own coordinates, which are also those a mouse message
        // carries. The middle of the cell is clear of its borders.
        const RECT r = tree.CellRect(tree.RootChild(row), column);
        const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        const WPARAM keys = MK_LBUTTON | (control ? MK_CONTROL : 0);
        // Ctrl is given twice: as a flag in the message and in the thread's keyboard state. A
        // control may look at either one, and a sent message does not change the state by itself.
        BYTE state[256];
        GetKeyboardState(state);
        // The high bit, 0x80, marks a key as held down.
        state[VK_CONTROL] = control ? 0x80 : 0;
        SetKeyboardState(state);
        SendMessageW(tree.Handle(), WM_LBUTTONDOWN, keys, at);
        SendMessageW(tree.Handle(), WM_LBUTTONUP, control ? MK_CONTROL : 0, at);
        // Ctrl is let go again, or the characters typed next would arrive with it held.
        state[VK_CONTROL] = 0;
        SetKeyboardState(state);
        PumpMessages();
    }
    // Asked for anew after each click, because every opened cell has its own editor at that
    // moment.
    static HWND Editor(TSYYLBXMXEdit& dialog) { return SheetHand(*dialog.vstData).Editor(); }
};

}  // namespace

TEST_F(PensionDialog, OpensWithTheSavedMonthTheOtherSourceOrOneBlankRowOfTheIncomeMonth) {
    const ComPtr<IKESTRALOTaxSummaryItem> record = Record(L"R001");
    using Rows = std::vector<std::vector<std::wstring>>;
    // The cells follow the order of the columns, from the row's number to the deducted amount. The
    // last case is the blank row: it already has the income month, while its amounts are 0.00 and
    // its account and code are empty.
    const struct {
        const char* name;
        const wchar_t* month;
        Rows rows;
    } cases[] = {
        {"the saved month", L"202301",
         {{L"1", L"YL31000020190315", L"202301", L"58213467", L"12000.00", L"1000.00", L"1000.00"}}},
        {"the other source", L"202302",
         {{L"1", L"YL31000020190316", L"202302", L"58213468", L"7200.00", L"600.00", L"600.00"}}},
        {"nothing anywhere", L"202305", {{L"1", L"", L"202305", L"", L"0.00", L"0.00", L"0.00"}}},
    };
    for (const auto& c : cases) {
        Rows shown;
        std::wstring total, title;
        bool saveEnabled = false;
        // The row is a temporary, but it lives until the whole call ends, and the call does not
        // return before the dialog is closed.
        Open(record.Get(), MonthRow(*record.Get(), c.month).Get(), [&](TSYYLBXMXEdit& dialog) {
            shown = ReadGrid(dialog);
            total = dialog.lblTotalBF->Caption();
            title = dialog.lblSysTitle->Caption();
            saveEnabled = dialog.btnSave->Enabled();
            dialog.btnClose->Click();
        });
        EXPECT_EQ(shown, c.rows) << c.name;
        // The caption is not the sum of the rows: the first case deducts 1000.00 and it still
        // reads 0.00.
        EXPECT_EQ(total, L"0.00") << c.name;
        EXPECT_EQ(title, L"税延养老保险填写") << c.name;
        EXPECT_TRUE(saveEnabled) << c.name;
        EXPECT_TRUE(Told(L"ShowAskThree").empty()) << c.name;
    }
}

TEST_F(PensionDialog, AddsUpToFiveRowsAndDeletesTheChosenOnes) {
    const ComPtr<IKESTRALOTaxSummaryItem> record = Record(L"R001");
    const ComPtr<IKESTRALOTaxDetailItem> row = MonthRow(*record.Get(), L"202305");
    std::vector<std::wstring> monthsAfterAdding, accountsAfterDeleting;
    bool delEnabledWhenEmpty = true, delEnabledAfterAdd = false;
    // The answers are used in the order they are queued, one for each question. The clicks that
    // ask nothing must not use one, or the later questions would get the wrong answer.
    services.QueueAnswer(1);  // delete two
    services.QueueAnswer(1);  // delete the last
    services.QueueAnswer(2);  // leave unsaved
    Open(record.Get(), row.Get(), [&](TSYYLBXMXEdit& dialog) {
        // The grid opens with one blank row, so four clicks fill it to five and the fifth is
        // refused with a message.
        for (int i = 0; i < 5; ++i) dialog.btn_Add->Click();
        // The income month is filled in for the row the dialog opened with. Rows added by the
        // button start with an empty month.
        for (const auto& cells : ReadGrid(dialog)) monthsAfterAdding.push_back(cells[Month]);
        // Each row its own account, typed into the cells.
        for (unsigned i = 0; i < 5; ++i) {
            ClickCell(dialog, i, Account);
            TypeInto(Editor(dialog), L"YL-" + std::to_wstring(i + 1));
            // Ends the editing and takes the text over, so the next click finds no open editor.
            dialog.vstData->EndEditNode();
        }
        // Rows 2 and 4 chosen (the second with Ctrl held), then 删除.
        ClickCell(dialog, 1, Number);
        ClickCell(dialog, 3, Number, true);
        // The chosen rows have the indexes 1 and 3, which are YL-2 and YL-4. The other three stay
        // in their order.
        dialog.btn_Del->Click();
        for (const auto& cells : ReadGrid(dialog)) accountsAfterDeleting.push_back(cells[Account]);
        // Without a choice 删除 asks nothing.
        dialog.vstData->ClearSelection();
        // This click brings a message and no question, so the second queued answer is still there
        // for the deletion below.
        dialog.btn_Del->Click();
        // Three rows are left, which is the number the second question must name.
        dialog.vstData->SelectAll();
        dialog.btn_Del->Click();
        delEnabledWhenEmpty = dialog.btn_Del->Enabled();
        // A new row gives the button something to delete again, so it must be enabled once more.
        dialog.btn_Add->Click();
        delEnabledAfterAdd = dialog.btn_Del->Enabled();
        dialog.btnClose->Click();
    });
    EXPECT_EQ(monthsAfterAdding, (std::vector<std::wstring>{L"202305", L"", L"", L"", L""}));
    EXPECT_EQ(accountsAfterDeleting, (std::vector<std::wstring>{L"YL-1", L"YL-3", L"YL-5"}));
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"添加失败，最多允许添加五条扣除明细。", L"请先选择待删除数据！"}));
    const std::vector<std::wstring> asked = Told(L"AskYesNo");
    // Stops here if a question is missing, because the next two lines read both entries.
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_EQ(asked[0], L"确认删除这2条数据？\t1");
    EXPECT_EQ(asked[1], L"确认删除这3条数据？\t1");
    EXPECT_FALSE(delEnabledWhenEmpty);
    EXPECT_TRUE(delEnabledAfterAdd);
    // The closing question was answered with 不保存, so none of the typed accounts may have reached
    // the row.
    EXPECT_TRUE(RowAccounts(*row.Get()).empty());
}

TEST_F(PensionDialog, ARefusedRowHasItsCellOpenedForEditingAndTheSaveWaits) {
    const ComPtr<IKESTRALOTaxSummaryItem> record = Record(L"R001");
    using Typed = std::vector<std::pair<int, std::wstring>>;
    // The cells are named from 0 and the messages from 1: row 1 in `editing` is 明细2 in the text.
    const struct {
        const char* name;
        Typed second;  // typed into the added second row
        std::pair<int, int> editing;
        std::wstring message;
    } cases[] = {
        {"no account on row 2", {{CheckCode, L"12345"}}, {1, Account}, L"明细2：税延养老账号编号不能为空。"},
        {"a declared month after the income month",
         {{Account, L"YL-2"}, {Month, L"202302"}, {CheckCode, L"1"}},
         {1, Month},
         L"明细2：申报扣除月份不能晚于所得月份202301。"},
        // The month's limit names no row: the save waits, no cell opens.
        {"above the month's limit",
         {{Account, L"YL-2"}, {Month, L"202301"}, {CheckCode, L"1"}, {Deducted, L"1"}},
         {-1, -1},
         L"本期扣除金额合计1001.00超过每月限额1000.00元。"},
    };
    for (const auto& c : cases) {
        // Empties the recorded messages, so `told` holds those of this case alone.
        services.ClearRecords();
        const ComPtr<IKESTRALOTaxDetailItem> row = MonthRow(*record.Get(), L"202301");
        // The pair keeps -1, -1 when no cell is open, which is what the case of the month's limit
        // expects.
        std::pair<int, int> editing{-1, -1};
        std::vector<std::wstring> told;
        bool open = false;
        // Meant for the question at the close, because the added row is still unsaved then.
        services.QueueAnswer(2);
        Open(record.Get(), row.Get(), [&](TSYYLBXMXEdit& dialog) {
            // The first row is January's saved one with 1000.00. In the last case the second row
            // adds 1.00, and 1001.00 is above the limit of 1000.00.
            dialog.btn_Add->Click();
            for (const auto& [column, text] : c.second) {
                ClickCell(dialog, 1, column);
                TypeInto(Editor(dialog), text);
                dialog.vstData->EndEditNode();
            }
            dialog.btnSave->Click();
            // The edited node is asked for its index just when there is one; without an open
            // editor there may be no node to ask.
            if (dialog.vstData->IsEditing())
                editing = {static_cast<int>(dialog.vstData->EditedNode()->Index()), dialog.vstData->EditedColumn()};
            // Read before the dialog is closed, so the list holds what the save said and nothing
            // from the closing.
            told = Messages();
            open = dialog.ModalResult() == modal::None;
            // The refusal may have left an editor open. It is dropped first, so the close does not
            // meet a half-typed cell.
            dialog.vstData->CancelEditNode();
            dialog.btnClose->Click();
        });
        EXPECT_EQ(editing, c.editing) << c.name;
        EXPECT_EQ(told, std::vector<std::wstring>{c.message}) << c.name;
        EXPECT_TRUE(open) << c.name;
        EXPECT_TRUE(RowAccounts(*row.Get()).empty()) << c.name;
        EXPECT_TRUE(editsDone.empty()) << c.name;
    }
}

TEST_F(PensionDialog, AnAmountThatIsNoNumberIsRefusedInItsCell) {
    const ComPtr<IKESTRALOTaxSummaryItem> record = Record(L"R001");
    std::wstring shownAfter;
    bool stillEditing = false;
    Open(record.Get(), MonthRow(*record.Get(), L"202301").Get(), [&](TSYYLBXMXEdit& dialog) {
        ClickCell(dialog, 0, Annual);
        // The editor's key filter lets digits and the point through: a
        // second point makes no number.
        TypeInto(Editor(dialog), L"1.2.3");
        // EndEditNode answers false when the text is refused, and the cell stays open. Cancelling
        // then brings back the amount from before the typing.
        stillEditing = !dialog.vstData->EndEditNode();
        dialog.vstData->CancelEditNode();
        shownAfter = dialog.CellText(0, Annual);
        dialog.btnClose->Click();
    });
    EXPECT_TRUE(stillEditing);
    EXPECT_EQ(shownAfter, L"12000.00");
    EXPECT_EQ(Messages().size(), 1u);
    // The refused text never became the row's value, so nothing is unsaved and the dialog closes
    // without asking.
    EXPECT_TRUE(Told(L"ShowAskThree").empty());
}

TEST_F(PensionDialog, SavingPutsTheDeductionsIntoTheRowAndTheCloseQuestionCanSaveToo) {
    const struct {
        const char* name;
        bool viaQuestion;
    } cases[] = {{"保存", false}, {"the question's 保存", true}};
    for (const auto& c : cases) {
        services.Reset();
        editsDone.clear();
        const ComPtr<IKESTRALOTaxSummaryItem> record = Record(L"R001");
        const ComPtr<IKESTRALOTaxDetailItem> row = MonthRow(*record.Get(), L"202305");
        // 1 stands for 保存. Where the save button is clicked no question comes and the answer stays
        // unused until the next case resets the services.
        services.QueueAnswer(1);
        EXPECT_TRUE(Open(record.Get(), row.Get(), [&](TSYYLBXMXEdit& dialog) {
            // A row without an account is refused, so the blank row gets one before the save, and
            // a check code with it. Its amounts stay at 0.00, which the save accepts.
            ClickCell(dialog, 0, Account);
            TypeInto(Editor(dialog), L"YL-NEW");
            dialog.vstData->EndEditNode();
            ClickCell(dialog, 0, CheckCode);
            TypeInto(Editor(dialog), L"777");
            dialog.vstData->EndEditNode();
            if (c.viaQuestion) dialog.btnClose->Click();
            else dialog.btnSave->Click();
        })) << c.name;
        EXPECT_EQ(RowAccounts(*row.Get()), std::vector<std::wstring>{L"YL-NEW"}) << c.name;
        // Both ways to save must report the edit exactly once.
        EXPECT_EQ(editsDone, std::vector<int>{1}) << c.name;
        EXPECT_EQ(Told(L"ShowAskThree").size(), c.viaQuestion ? 1u : 0u) << c.name;
    }
}

TEST_F(PensionDialog, ADeclaredRecordsMonthCanNeitherBeEditedNorSaved) {
    const ComPtr<IKESTRALOTaxSummaryItem> record = Record(L"R001");
    const ComPtr<IKESTRALOTaxDetailItem> row = MonthRow(*record.Get(), L"202301");
    // The flags start as true, so each false below must have been read from the dialog.
    bool addEnabled = true, delEnabled = true, saveEnabled = true, editing = true;
    unsigned rowsAfterClicks = 0;
    Open(
        record.Get(), row.Get(),
        [&](TSYYLBXMXEdit& dialog) {
            addEnabled = dialog.btn_Add->Enabled();
            delEnabled = dialog.btn_Del->Enabled();
            saveEnabled = dialog.btnSave->Enabled();
            dialog.btn_Add->Click();
            rowsAfterClicks = dialog.vstData->RootNodeCount();
            // On an editable month this click opens the account for typing. Here it must leave the
            // grid without an editor.
            ClickCell(dialog, 0, Account);
            editing = dialog.vstData->IsEditing();
            dialog.btnClose->Click();
        },
        2);
    EXPECT_FALSE(addEnabled);
    EXPECT_FALSE(delEnabled);
    EXPECT_FALSE(saveEnabled);
    EXPECT_FALSE(editing);
    // The saved row is shown, and the click on the disabled 添加 button has added none.
    EXPECT_EQ(rowsAfterClicks, 1u);
    EXPECT_TRUE(Told(L"ShowAskThree").empty());
    EXPECT_TRUE(RowAccounts(*row.Get()).empty());
}

TEST_F(PensionDialog, AMonthTheHostMadeNoSummaryForNeitherSavesNorHoldsTheDialogOpen) {
    const ComPtr<IKESTRALOTaxSummaryItem> record = Record(L"R001");
    const ComPtr<IKESTRALOTaxDetailItem> row = MonthRow(*record.Get(), L"202301");
    // Must be set before the opening, when the dialog asks for the summary it works on.
    services.FailOn(L"IWJRSYYLBXManager.NewInsuranceSummary");
    // Starts at 1, the count of a month with nothing saved, because such a month would still show
    // a blank row. Without a summary even that row is missing.
    unsigned rows = 1;
    Open(record.Get(), row.Get(), [&](TSYYLBXMXEdit& dialog) {
        rows = dialog.vstData->RootNodeCount();
        // There is nothing to save into, so the row must stay as it was and no edit may be
        // reported. No answer is queued for the close that follows, since it must not ask.
        dialog.btnSave->Click();
        dialog.btnClose->Click();
    });
    EXPECT_EQ(rows, 0u);
    EXPECT_TRUE(Told(L"ShowAskThree").empty());
    EXPECT_TRUE(RowAccounts(*row.Get()).empty());
    EXPECT_TRUE(editsDone.empty());
}
