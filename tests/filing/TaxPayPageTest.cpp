// The tax payment page as a clerk uses it: opened by its export in the
// host's frame on the stand-in's sample (period 202403, its batches and
// agreements), driven by clicks and keys on real windows, with the chooser
// and the wait answered by a hand that acts inside their modal loops. What
// the host was asked is read from the stand-in's records.
#include <gtest/gtest.h>

#include "FilingPageStage.h"
#include "entry/HostCalls.h"
#include "filing/AutoFeedback.h"
#include "filing/KESTRALOTaxPayChooseView.h"
#include "filing/KESTRALOTaxPayMainView.h"
#include "filing/SampleEdit.h"
#include "frame/ServiceAccess.h"
#include "support/CutTexts.h"
#include "support/PixelBitmap.h"
#include "support/SaveDialogHand.h"

// Declared by hand to call the page through the same C entry the host uses. The tests pass the
// frame's window and a pointer to a text of their own.
extern "C" BOOL __stdcall ShowKESTRALOTaxPay(HWND appHandle, LONG_PTR hostValue, char** paramText);

namespace {

using Texts = std::vector<std::wstring>;

// The check box of a top-level row.
POINT OnCheckBox(VirtualTree& tree, TreeNode* node) {
    const RECT cell = tree.CellRect(node, 0);
    // Eight pixels in from the left edge and halfway down the row: a cell from y 20 to 40 is
    // clicked at y 30.
    return POINT{cell.left + 8, (cell.top + cell.bottom) / 2};
}

using ChooserHand = DialogHand<Tfrm_PayTaxChoose>;
using WaitHand = DialogHand<Tfrm_AutoFeedback>;

// Answers true, which marks the hand as done, so a test can tell a chooser that was met from one
// that never showed.
bool Cancel(Tfrm_PayTaxChoose& chooser) {
    ClickControl(chooser.btnCancel);
    return true;
}

class TaxPayPage : public FilingPageStage {
protected:
    // The page as the host shows it, once its start has run.
    TfrmKETSRALOTaxPayMain* Open() {
        // The page is null if it did not open, and each test asserts on that before it touches
        // tree, which is set only after this check.
        auto* page = OpenPage<TfrmKETSRALOTaxPayMain>(ShowKESTRALOTaxPay);
        if (!page) return nullptr;
        tree = page->Grid()->Frame().vstMain;
        PixelBitmap screen(tree->Width(), tree->Height());
        // Painting into a bitmap runs the grid's drawing code on the rows just loaded, without
        // relying on what the screen shows.
        tree->PaintTo(screen.Dc());
        // Drops what the start itself asked of the host, so that later checks see only the calls
        // of the clerk's actions.
        services.ClearRecords();
        return page;
    }
    // Both combos on "－请选择－" and a query: every payable batch.
    void QueryAllMonths(TfrmKETSRALOTaxPayMain* page) {
        page->cbxSdyfQ->SetItemIndex(0);
        page->cbxSdyfZ->SetItemIndex(0);
        Press(page->btnSearch);
    }
    // Toggles the row: a second call on the same row takes the tick away again. The row counts
    // batches only, not the collection items below them.
    void Tick(unsigned row) {
        ClickAt(tree->Handle(), OnCheckBox(*tree, tree->RootChild(row)));
        PumpMessages();
    }
    // Asks the grid's own text handler, so the tests compare what a cell shows and not the data
    // behind it.
    std::wstring Cell(TreeNode* node, int column) {
        std::wstring text;
        tree->OnGetText(*tree, node, column, TextType::Normal, text);
        return text;
    }
    Texts Calls(const std::wstring& prefix) const { return WithPrefix(services.Calls(), prefix); }
    Texts Messages() const { return Calls(L"ShowMsg"); }

    // Belongs to the page opened last. Open sets it anew, so tests that close and reopen the page
    // must not keep nodes from the earlier one.
    VirtualTree* tree = nullptr;
};

TEST_F(TaxPayPage, OpensOnThePeriodsBatchWithItsCollectionItemsBelowIt) {
    TfrmKETSRALOTaxPayMain* page = Open();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->lblSDYF->Caption(), L"2024年03月");
    // Each combo stands on the current month of its own list.
    EXPECT_EQ(page->cbxSdyfQ->Text(), L"2024年03月");
    EXPECT_EQ(page->cbxSdyfZ->Text(), L"2024年03月");
    EXPECT_EQ(page->cbxSdyfQ->Items().front(), L"－请选择－");
    EXPECT_EQ(page->lblYBTSE->Caption(), L"0.00元");

    ASSERT_EQ(tree->RootNodeCount(), 1u);
    TreeNode* batch = tree->RootChild(0);
    EXPECT_TRUE(batch->Expanded());
    ASSERT_EQ(batch->ChildCount(), 2u);
    // The batch and its two items: an expanded row counts its children as visible.
    EXPECT_EQ(tree->VisibleCount(), 3u);
    EXPECT_EQ(batch->GetCheckType(), CheckType::CheckBox);
    EXPECT_EQ(batch->Child(0)->GetCheckType(), CheckType::None);
    // The batch fills the month, report, amount and deadline columns; the item fills the ones for
    // item, rate and dates and leaves month and report empty. Column 0 holds the check box and has
    // no text.
    const Texts batchRow{L"", L"2024年03月", L"境外人员离职离境清算申报表（研发部）", L"", L"", L"", L"", L"8420.00",
                         L"2024-04-15"};
    const Texts bonusRow{L"", L"", L"", L"工资薪金所得（全年一次性奖金）", L"10.00%", L"2024-01-01", L"2024-03-31",
                         L"1520.00", L"2024-04-15"};
    for (int column = 0; column < 9; ++column) {
        EXPECT_EQ(Cell(batch, column), batchRow[column]) << column;
        EXPECT_EQ(Cell(batch->Child(1), column), bonusRow[column]) << column;
    }
    const Texts& footer = page->Grid()->FooterValues();
    ASSERT_EQ(footer.size(), 9u);
    // Count and sum take the batches only. The items are parts of the batch's 8420.00, so adding
    // the bonus item's 1520.00 as well would count that money twice.
    EXPECT_EQ(footer[1], L"记录数：1");
    EXPECT_EQ(footer[7], L"8,420.00");
}

// A batch is paid by its report's name: the names of a period's reports
// differ only at their end (a leaving report names its department).
TEST_F(TaxPayPage, ReportNamesItemsAndAmountsShowWholeInTheirColumns) {
    TfrmKETSRALOTaxPayMain* page = Open();
    ASSERT_NE(page, nullptr);
    // The opening query shows a single batch; without a month range there are at least two, and so
    // more names to measure.
    QueryAllMonths(page);
    ASSERT_GE(tree->RootNodeCount(), 2u);
    VirtualTree& footer = *page->Grid()->Frame().vstFooter;
    Texts cut;
    for (unsigned i = 0; i < tree->RootNodeCount(); ++i) {
        TreeNode* batch = tree->RootChild(i);
        std::vector<TreeNode*> rows{batch};
        for (unsigned j = 0; j < batch->ChildCount(); ++j) rows.push_back(batch->Child(j));
        for (TreeNode* row : rows)
            for (int column : {2, 3, 7}) {
                // The cells' font, 9 point.
                const std::wstring text = Cell(row, column);
                // The last argument is the font height in pixels: 9 point at 96 dots per inch is 9
                // * 96 / 72 = 12.
                if (!ShowsWhole(*tree, column, text, 12)) cut.push_back(text);
            }
    }
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
    for (int column : {2, 3, 7})
        EXPECT_EQ(footer.Header().Column(column)->width, tree->Header().Column(column)->width) << column;
    EXPECT_EQ(tree->Header().Column(1)->width, 100) << "the other columns keep their widths";
}

TEST_F(TaxPayPage, TheMonthCombosRangeTheQuery) {
    TfrmKETSRALOTaxPayMain* page = Open();
    ASSERT_NE(page, nullptr);
    const std::vector<std::wstring>& from = page->cbxSdyfQ->Items();
    // Gives the size of the list when the month is not in it, which is why the index for December
    // is checked below before it is used.
    const auto place = [&](const std::vector<std::wstring>& items, const wchar_t* month) {
        return static_cast<int>(std::find(items.begin(), items.end(), month) - items.begin());
    };
    const int from202312 = place(from, L"2023年12月"), to202401 = place(page->cbxSdyfZ->Items(), L"2024年01月");
    ASSERT_LT(static_cast<std::size_t>(from202312), from.size());
    const struct {
        const char* name;
        int from;
        int to;
        const wchar_t* message;
        // Rows after the press. A refused range leaves the grid as it was, so these counts depend
        // on the order of the cases: the 2 of the second case comes from the first, and the 1 of
        // the last from the third.
        unsigned rows;
    } cases[] = {
        {"no range", 0, 0, nullptr, 2},
        {"from alone", from202312, 0, L"所得月份选择不正确，请重新选择。", 2},
        {"December to January", from202312, to202401, nullptr, 1},
        {"March to January", place(from, L"2024年03月"), to202401, L"起始所得月份不能大于截止所得月份，请重新输入。", 1},
    };
    for (const auto& c : cases) {
        services.ClearRecords();
        page->cbxSdyfQ->SetItemIndex(c.from);
        page->cbxSdyfZ->SetItemIndex(c.to);
        Press(page->btnSearch);
        EXPECT_EQ(Messages(), c.message ? Texts{L"ShowMsg\t" + std::wstring(c.message) + L"\t0"} : Texts{}) << c.name;
        EXPECT_EQ(tree->RootNodeCount(), c.rows) << c.name;
    }
    // The refused range from March to January left the December batch of the query before it in
    // place.
    EXPECT_EQ(Cell(tree->RootChild(0), 1), L"2023年12月");
}

TEST_F(TaxPayPage, TheSelectedAmountFollowsTheTicksByMouseAndKeysAndEveryQuery) {
    TfrmKETSRALOTaxPayMain* page = Open();
    ASSERT_NE(page, nullptr);
    QueryAllMonths(page);
    ASSERT_EQ(tree->RootNodeCount(), 2u);
    Tick(0);
    EXPECT_EQ(page->lblYBTSE->Caption(), L"8420.00元");
    EXPECT_TRUE(tree->RootChild(0)->Selected());
    EXPECT_FALSE(tree->RootChild(0)->Child(0)->Selected());
    Tick(1);
    // Both batches are ticked: 8420.00 + 5640.00 = 14060.00. Unticking the first then leaves
    // 5640.00.
    EXPECT_EQ(page->lblYBTSE->Caption(), L"14060.00元");
    Tick(0);
    EXPECT_EQ(page->lblYBTSE->Caption(), L"5640.00元");

    // Space on the focused row ticks and unticks it.
    SetFocus(tree->Handle());
    // Space acts on the focused row of the focused window, so both are set before the key is sent.
    // Row 1 is still ticked from above, and the key takes that tick away.
    tree->SetFocusedNode(tree->RootChild(1));
    SendMessageW(tree->Handle(), WM_KEYDOWN, VK_SPACE, 0);
    PumpMessages();
    EXPECT_EQ(tree->GetCheckState(tree->RootChild(1)), CheckState::Unchecked);
    EXPECT_EQ(page->lblYBTSE->Caption(), L"0.00元");
    // A click on a collection item's row selects no batch.
    Tick(0);
    const RECT item = tree->CellRect(tree->RootChild(0)->Child(0), 3);
    // The click lands on the item's text, away from any check box. It still clears the tick set
    // just before, so the amount falls back to zero.
    ClickAt(tree->Handle(), POINT{item.left + 20, (item.top + item.bottom) / 2});
    PumpMessages();
    EXPECT_EQ(page->lblYBTSE->Caption(), L"0.00元");

    Tick(1);
    ASSERT_EQ(page->lblYBTSE->Caption(), L"5640.00元");
    // A new query builds new rows without ticks, and the amount has to follow them although nobody
    // unticked anything.
    Press(page->btnSearch);
    EXPECT_EQ(page->lblYBTSE->Caption(), L"0.00元");
}

TEST_F(TaxPayPage, PayingNothingOrTwoBatchesIsRefusedInEitherPaymentMode) {
    for (const wchar_t* mode : {L"0", L"1"}) {
        ASSERT_TRUE(services.SetSetting(L"PaymentMode", mode));
        TfrmKETSRALOTaxPayMain* page = Open();
        ASSERT_NE(page, nullptr);
        QueryAllMonths(page);
        services.ClearRecords();
        // No chooser is expected. The hand is there so that one opened by mistake is cancelled and
        // counted instead of holding the test in its modal loop.
        ChooserHand hand(PayTaxChooseDecisions::kTitle, Cancel);
        // Pressed first with nothing ticked and then with two batches, so the two refusals must
        // come in this order.
        Press(page->btnTaxPay);
        Tick(0);
        Tick(1);
        Press(page->btnTaxPay);
        EXPECT_EQ(Messages(), (Texts{L"ShowMsg\t请选择需要缴款的记录。\t0", L"ShowMsg\t一次缴款只能勾选一条缴款信息。\t0"}))
            << mode;
        EXPECT_EQ(hand.seen, 0);
        ClosePages();
    }
}

TEST_F(TaxPayPage, InPaymentModeOneTheDeadlineDayIsPayableByTheServersClockAndTheNextIsNot) {
    const struct {
        const wchar_t* mode;
        // The batch is due on 2024-04-15. The first two rows lie one second apart, on either side
        // of the midnight that ends that day.
        DATE server;
        bool chooser;
    } cases[] = {
        {L"1", Day(2024, 4, 15, 23, 59, 59), true},
        {L"1", Day(2024, 4, 16, 0, 0, 0), false},
        {L"1", Day(2024, 4, 20), false},
        // Any other mode leaves a late payment to the bureau.
        {L"0", Day(2024, 4, 20), true},
    };
    for (const auto& c : cases) {
        ASSERT_TRUE(services.SetSetting(L"PaymentMode", c.mode));
        TfrmKETSRALOTaxPayMain* page = Open();
        ASSERT_NE(page, nullptr);
        Tick(0);
        services.ClearRecords();
        // Set after the page has opened, so the deadline has to be checked against the server's
        // time when the button is pressed, not against a time kept from the start.
        StandIn_SetServerTime(c.server);
        ChooserHand hand(PayTaxChooseDecisions::kTitle, Cancel);
        Press(page->btnTaxPay);
        EXPECT_EQ(hand.seen > 0, c.chooser) << c.mode;
        // Either the chooser opens and nothing is said, or the message is shown and the chooser
        // stays away; both at once would fail.
        EXPECT_EQ(Messages(), c.chooser ? Texts{}
                                        : Texts{L"ShowMsg\t您属于逾期申报/逾期缴款，请至主管税局大厅进行税款缴纳。\t0"})
            << c.mode;
        ClosePages();
    }
}

TEST_F(TaxPayPage, ACancelledChooserNeitherPaysNorWaitsNorFetches) {
    TfrmKETSRALOTaxPayMain* page = Open();
    ASSERT_NE(page, nullptr);
    Tick(0);
    ChooserHand chooser(PayTaxChooseDecisions::kTitle, Cancel);
    // Stands by for a wait that should not come; seen has to stay 0.
    WaitHand wait(Tfrm_AutoFeedback::kTitle, [](Tfrm_AutoFeedback&) { return true; });
    Press(page->btnTaxPay);
    EXPECT_TRUE(chooser.done);
    EXPECT_EQ(wait.seen, 0);
    EXPECT_EQ(Calls(L"PayTax"), Texts{});
    EXPECT_EQ(Calls(L"FetchPaymentFeedback"), Texts{});
    EXPECT_EQ(tree->RootNodeCount(), 1u);
}

TEST_F(TaxPayPage, AWholePaymentWaitsFetchesTheFeedbackAndMovesTheBatchToTheHistory) {
    // Zero ticks end the wait at once. The hand for the wait below only looks on, so the dialog
    // must close by itself.
    ASSERT_TRUE(services.SetSetting(L"FeedbackTicks", L"0"));
    TfrmKETSRALOTaxPayMain* page = Open();
    ASSERT_NE(page, nullptr);
    Tick(0);
    std::wstring amount;
    std::vector<CheckState> ticks;
    // Runs inside the chooser's modal loop. Ticks and amount are copied before OK is clicked,
    // because the dialog can't be read once it has closed.
    ChooserHand chooser(PayTaxChooseDecisions::kTitle, [&](Tfrm_PayTaxChoose& dialog) {
        VirtualTree& grid = *dialog.Grid().Frame().vstMain;
        for (unsigned i = 0; i < grid.RootNodeCount(); ++i) ticks.push_back(grid.GetCheckState(grid.RootChild(i)));
        amount = dialog.lblJE->Caption();
        ClickControl(dialog.btnOK);
        return true;
    });
    std::wstring percent;
    WaitHand wait(Tfrm_AutoFeedback::kTitle, [&](Tfrm_AutoFeedback& dialog) {
        percent = dialog.lbl3->Caption();
        return false;
    });
    Press(page->btnTaxPay);
    // The feedback is fetched only after the wait has ended, so messages are pumped until the call
    // appears, for at most five seconds.
    ASSERT_TRUE(PumpUntil([&] { return !Calls(L"FetchPaymentFeedback").empty(); }, 5000));
    PumpMessages();

    // The agent's own agreement was ticked, of the two valid ones.
    EXPECT_EQ(ticks, (std::vector<CheckState>{CheckState::Checked, CheckState::Unchecked}));
    EXPECT_EQ(amount, L"8420.00元");
    EXPECT_GT(wait.seen, 0);
    // The agreement's number comes first, then the key of the batch. The fetch below must name the
    // same batch.
    EXPECT_EQ(Calls(L"PayTax"), (Texts{L"PayTax\t3101150000001234\tPC202403-02-YF"}));
    EXPECT_EQ(Calls(L"FetchPaymentFeedback"), (Texts{L"FetchPaymentFeedback\tPC202403-02-YF"}));
    EXPECT_EQ(Messages(), (Texts{L"ShowMsg\t2024年03月【境外人员离职离境清算申报表（研发部）】：扣款成功，实缴税额8420.00元。\t0"}));
    // Queried anew: the paid batch is no longer payable, and the amount is 0.
    EXPECT_EQ(tree->RootNodeCount(), 0u);
    EXPECT_EQ(page->lblYBTSE->Caption(), L"0.00元");
    ComPtr<ITaxPayG3PCItems> history;
    ASSERT_EQ(KESTRALOTaxPayManager()->QueryPaymentHistory(nullptr, history.Put(), nullptr), 0);
    // The paid batch is expected at the end of the history, after the payments that were there
    // before.
    const ComPtr<ITaxPayG3PCItem> last = ItemAs<ITaxPayG3PCItem>(*history.Get(), history->GetCount() - 1);
    EXPECT_EQ(HostTextOf(*last.Get(), &ITaxPayG3PCItem::GetReportKey, L"GetReportKey"), L"R202403-02-YF");
    EXPECT_EQ(last->GetPaymentState(), kPaymentDone);
}

TEST_F(TaxPayPage, AFailedQueryLeavesAnEmptyGridAndTheFeedbackButtonAsksForEveryPayment) {
    TfrmKETSRALOTaxPayMain* page = Open();
    ASSERT_NE(page, nullptr);
    ASSERT_EQ(tree->RootNodeCount(), 1u);
    services.FailOn(L"QueryPayableBatches");
    Press(page->btnSearch);
    // The row from the opening must go. Old batches left after a failed query could still be
    // ticked and paid.
    EXPECT_EQ(tree->RootNodeCount(), 0u);
    EXPECT_TRUE(page->Decisions().PayableBatches().empty());
    // Without a result the count is left blank and not shown as zero records.
    EXPECT_EQ(page->Grid()->FooterValues()[1], L"");
    PixelBitmap screen(tree->Width(), tree->Height());
    // Draws the grid with no rows at all, a state in which nothing may reach for a first node.
    tree->PaintTo(screen.Dc());
    EXPECT_EQ(Messages().size(), 1u);

    services.ClearRecords();
    Press(page->btnFeedBack);
    // No batch key follows the call's name, unlike the fetch after a payment, so the request
    // covers every payment.
    EXPECT_EQ(Calls(L"FetchPaymentFeedback"), (Texts{L"FetchPaymentFeedback"}));
    EXPECT_EQ(Messages(), (Texts{L"ShowMsg\t没有需要获取扣款反馈的缴款记录。\t0"}));
}

TEST_F(TaxPayPage, TheExportKeepsAnXlsNameAndAddsTheExtensionToAnyOther) {
    TfrmKETSRALOTaxPayMain* page = Open();
    ASSERT_NE(page, nullptr);
    // This entry exports only ticked batches. With none ticked it stops at the message, before any
    // save dialog.
    page->mnimiExportCurPage->Click();
    EXPECT_EQ(Messages(), (Texts{L"ShowMsg\t请先勾选待导出的数据\t0"}));
    TempDir folder;
    const struct {
        const wchar_t* typed;
        // The ending is compared without regard to case, so pay.XLS stays as typed. Another ending
        // is kept and the new one added behind it: pay.txt becomes pay.txt.xls.
        const wchar_t* written;
    } cases[] = {{L"pay.XLS", L"pay.XLS"}, {L"pay.txt", L"pay.txt.xls"}};
    for (const auto& c : cases) {
        services.ClearRecords();
        // Has to exist before the click, which does not return until the save dialog has been
        // answered.
        SaveDialogHand hand(L"税款缴纳明细", folder.Path() + c.typed);
        page->mnimiExportAll->Click();
        PumpMessages();
        EXPECT_TRUE(hand.Answered());
        EXPECT_EQ(hand.ProposedName(), L"缴款信息");
        const std::wstring path = folder.Path() + c.written;
        EXPECT_EQ(Calls(L"ExportToExcel"), (Texts{L"ExportToExcel\tJKMX\t" + path + L"\t3"})) << c.typed;
        // The recorded call alone would not show that a file was written, so the disk is asked as
        // well.
        EXPECT_NE(GetFileAttributesW(path.c_str()), INVALID_FILE_ATTRIBUTES);
    }
    // The ticked batch alone.
    Tick(0);
    services.ClearRecords();
    SaveDialogHand hand(L"税款缴纳明细", folder.Path() + L"one.xls");
    page->mnimiExportCurPage->Click();
    EXPECT_EQ(Calls(L"ExportToExcel"), (Texts{L"ExportToExcel\tJKMX\t" + folder.Path() + L"one.xls\t3"}));
}

// The clerk in the export menu's own loop: once the menu shows, the arrow
// key goes down to the item'th entry and Enter takes it.
class MenuHand {
public:
    explicit MenuHand(int item) : item_(item) {
        // A timer callback gets no pointer to its object, so the live hand is kept in a static
        // member, set before the timer starts. Only one hand may live at a time.
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 50, Tick);
    }
    ~MenuHand() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    // A copy's destructor would stop the timer and clear current_ while the first hand still needs
    // them.
    MenuHand(const MenuHand&) = delete;
    MenuHand& operator=(const MenuHand&) = delete;
    bool done = false;

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        MenuHand* hand = current_;
        if (!hand || hand->done) return;
        // #32768 is the window class of Windows menus. Until one is visible the callback returns,
        // and the next tick 50 ms later tries again.
        HWND menu = FindWindowW(L"#32768", nullptr);
        if (!menu || !IsWindowVisible(menu)) return;
        // The keys are posted, not sent, because the menu's own loop takes them from the message
        // queue. No entry is marked at first, so one press of the arrow key reaches the first
        // entry and two reach the second.
        for (int i = 0; i < hand->item_; ++i) PostMessageW(menu, WM_KEYDOWN, VK_DOWN, 0);
        PostMessageW(menu, WM_KEYDOWN, VK_RETURN, 0);
        // The timer goes on ticking while the menu closes; without this flag a later tick would
        // post the keys a second time.
        hand->done = true;
    }
    static inline MenuHand* current_ = nullptr;
    int item_;
    UINT_PTR timer_ = 0;
};

TEST_F(TaxPayPage, TheExportButtonsMenuOffersBothExports) {
    TfrmKETSRALOTaxPayMain* page = Open();
    ASSERT_NE(page, nullptr);
    {
        // The inner block ends this hand before the next one is made. If it lived on, its
        // destructor would later clear the pointer to the second hand.
        MenuHand hand(1);
        Press(page->btnExport);
        PumpMessages();
        EXPECT_TRUE(hand.done);
        EXPECT_EQ(Messages(), (Texts{L"ShowMsg\t请先勾选待导出的数据\t0"}));
    }
    TempDir folder;
    services.ClearRecords();
    // Both hands are ready before the press: the menu opens the save dialog, and control returns
    // here only after both have been answered.
    SaveDialogHand save(L"税款缴纳明细", folder.Path() + L"all.xls");
    MenuHand hand(2);
    Press(page->btnExport);
    PumpMessages();
    EXPECT_TRUE(hand.done);
    EXPECT_TRUE(save.Answered());
    EXPECT_EQ(Calls(L"ExportToExcel"), (Texts{L"ExportToExcel\tJKMX\t" + folder.Path() + L"all.xls\t3"}));
}

TEST_F(TaxPayPage, StartChecksThatFailTellTheClerkAndLeaveThePageOpenWithoutAQuery) {
    const struct {
        const char* name;
        const wchar_t* setting;
        const wchar_t* failOn;
        const wchar_t* message;
    } cases[] = {
        {"no report of the period", L"202405", nullptr, L"2024年05月还没有申报，无需缴款。"},
        {"agreements refused", nullptr, L"GetAgreements", nullptr},
    };
    for (const auto& c : cases) {
        // Undoes the setting or the failure of the case before, so that each case has a single
        // cause.
        services.Reset();
        if (c.setting) {
            ASSERT_TRUE(services.SetSetting(L"CurrentPeriod", c.setting));
        }
        if (c.failOn) services.FailOn(c.failOn);
        char text[] = "";
        char* pointer = text;
        // Opened without the fixture's Open, which would clear the records and with them the
        // message these cases are about.
        ASSERT_TRUE(ShowKESTRALOTaxPay(frame.window, 0x93, &pointer));
        auto* page = dynamic_cast<TfrmKETSRALOTaxPayMain*>(App().Components().back());
        ASSERT_NE(page, nullptr);
        // The start runs from this timer, so the timer being off again is the sign that its checks
        // have been made.
        ASSERT_TRUE(PumpUntil([&] { return !page->tmrInit->Enabled(); }));
        PumpMessages();
        const Texts messages = Messages();
        ASSERT_EQ(messages.size(), 1u) << c.name;
        if (c.message) {
            EXPECT_EQ(messages[0], L"ShowMsg\t" + std::wstring(c.message) + L"\t0") << c.name;
        }
        // Agreements that could not be read are not the same as having none: the second case must
        // not show the text that goes with closing the page.
        EXPECT_EQ(messages[0].find(TaxPayDecisions::kNoAgreement), std::wstring::npos) << c.name;
        EXPECT_EQ(App().Components().size(), 1u) << c.name;
        EXPECT_EQ(page->Grid()->Frame().vstMain->RootNodeCount(), 0u) << c.name;
        ClosePages();
    }
}

TEST_F(TaxPayPage, WithoutAValidAgreementThePageSaysSoAndCloses) {
    TempDir folder;
    // A copy of the sample in which field 5 of the agreements is set to 0, so that the agreements
    // are read without error but none is valid.
    WriteBytes(folder.Path() + L"sample.txt", SampleWith("Agreements", [](std::vector<std::string>& agreement) {
                   agreement[5] = "0";
               }));
    ASSERT_TRUE(services.LoadData(folder.Path() + L"sample.txt"));
    char text[] = "";
    char* pointer = text;
    ASSERT_TRUE(ShowKESTRALOTaxPay(frame.window, 0x93, &pointer));
    // The page closes itself, so the test waits for the list of components to run empty and keeps
    // no pointer to the page.
    ASSERT_TRUE(PumpUntil([&] { return App().Components().empty(); }));
    EXPECT_EQ(Messages(), (Texts{L"ShowMsg\t" + std::wstring(TaxPayDecisions::kNoAgreement) + L"\t0"}));
}

}  // namespace
