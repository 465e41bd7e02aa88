// The payment history page as a clerk uses it: opened by its export, on the
// stand-in's sample payments (202303 to 202403), queried through its fields
// and buttons, its detail dialog opened from a row and read while it shows,
// and both lists exported through the save dialog. What the host was asked
// is read from the stand-in's records.
#include "filing/TaxQueryStage.h"

#include "frame/DateText.h"
#include "platform/GdiHandles.h"
#include "support/CutTexts.h"
#include "support/SaveDialogHand.h"

namespace {

using D = TaxQueryDecisions;

// The part shared by the leaving reports' names. The tests put the words before it and, where
// there is one, the department after it.
constexpr wchar_t kLeaving[] = L"离职离境清算申报表";

// Adds nothing to the stage; it only gives these tests a suite name of their own.
class TaxQueryPage : public TaxQueryStage {};

}  // namespace

TEST_F(TaxQueryPage, OpensOnTheCurrentPeriodAndThisMonthsPaymentDates) {
    TfrmKESTRALOTaxQueryMain& page = OpenPage();
    const Texts& months = page.cbxSdyfQ->Items();
    // The placeholder and the fifteen months from January 2023 to March 2024 make 16. More are
    // allowed, fewer would lose one of the sample's months.
    ASSERT_GE(months.size(), 16u);
    EXPECT_EQ(months.front(), L"－请选择－");
    EXPECT_EQ(months[1], L"2023年01月");
    // Here both combos hold the same list, so an index means the same month in either.
    EXPECT_EQ(page.cbxSdyfZ->Items(), months);
    EXPECT_EQ(page.cbxSdyfQ->Text(), L"2024年03月");
    EXPECT_EQ(page.cbxSdyfZ->Text(), L"2024年03月");
    EXPECT_EQ(page.cbxJkzt->Items(), (Texts{L"－请选择－", L"缴款成功", L"已缴款未反馈"}));
    EXPECT_EQ(page.cbxJkzt->ItemIndex(), 0);

    SYSTEMTIME now{};
    GetLocalTime(&now);
    EXPECT_EQ(page.dtJkrqQ->Date(), DayDate(now.wYear, now.wMonth, 1));
    const bool december = now.wMonth == 12;
    // The end date is the last day of the month, checked without knowing its length: one day later
    // must be the first of the next month. For December, 31 + 1 has to give 1 January, hence the
    // added year and the month 1.
    EXPECT_EQ(page.dtJkrqZ->Date() + 1, DayDate(now.wYear + december, december ? 1 : now.wMonth + 1, 1));

    // The sample's payments were made in 2023 and 2024, none this month.
    EXPECT_TRUE(ReadGrid(page.Grid()).rows.empty());
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TaxQueryPage, ShowsEachPaymentWithItsReportAmountsDateAndStateAndCountsAndSumsThem) {
    TfrmKESTRALOTaxQueryMain& page = OpenPage();
    Query(page, kEveryPayment);
    const ShownGrid shown = ReadGrid(page.Grid());
    const std::wstring leaving = std::wstring(L"境外人员") + kLeaving;
    // Oldest payment first. The month in the first column is the one the tax is for, not the month
    // of payment: January 2024 was paid on 5 February.
    EXPECT_EQ(shown.rows, (std::vector<Texts>{
                              {L"2023年03月", L"境外人员年度申报表", L"15230.00", L"15230.00", L"2023-03-30", L"缴款成功"},
                              {L"2023年11月", leaving + L"（市场部）", L"1880.00", L"1880.00", L"2023-11-20", L"缴款成功"},
                              {L"2024年01月", leaving, L"350.00", L"350.00", L"2024-02-05", L"缴款成功"},
                              {L"2024年02月", leaving, L"2980.00", L"2980.00", L"2024-02-08", L"已缴款未反馈"},
                              {L"2024年03月", leaving, L"3260.00", L"3260.00", L"2024-03-10", L"缴款成功"},
                          }));
    // The sums take all five rows: 15230 + 1880 + 350 + 2980 + 3260 = 23700, with a thousands
    // separator that the rows themselves don't have.
    EXPECT_EQ(shown.footer, (Texts{L"记录数：5", L"", L"23,700.00", L"23,700.00", L"", L""}));
}

TEST_F(TaxQueryPage, ReportNamesAndAmountsShowWholeInTheirColumns) {
    TfrmKESTRALOTaxQueryMain& page = OpenPage();
    Query(page, kEveryPayment);
    VirtualTree& tree = *page.Grid().Frame().vstMain;
    VirtualTree& footer = *page.Grid().Frame().vstFooter;
    Texts cut;
    for (const Texts& row : ReadGrid(page.Grid()).rows)
        for (int column : {1, 2, 3}) {
            // The cells' font, 9 point.
            const std::wstring& text = row[static_cast<std::size_t>(column)];
            // 12 is the height in pixels of a 9 point font at 96 dots per inch.
            if (!ShowsWhole(tree, column, text, 12)) cut.push_back(text);
            // The footer has a header of its own, and its columns must stay as wide as the grid's
            // for the sums to stand beneath their amounts.
            EXPECT_EQ(footer.Header().Column(column)->width, tree.Header().Column(column)->width) << column;
        }
    EXPECT_TRUE(cut.empty()) << ::testing::PrintToString(cut);
    EXPECT_EQ(tree.Header().Column(0)->width, 100) << "the other columns keep their widths";
}

TEST_F(TaxQueryPage, TheQueryTakesTheMonthsTheStateAndThePaymentDates) {
    struct Case {
        const char* name;
        // The months from and to, the payment state, then the payment dates from and to.
        HistoryQuery query;
        Texts months;
    };
    const Case cases[] = {
        {"month range", {L"2024年01月", L"2024年03月", L"", L"20230101", L"20241231"},
         {L"2024年01月", L"2024年02月", L"2024年03月"}},
        {"one month", {L"2023年11月", L"2023年11月", L"", L"20230101", L"20241231"}, {L"2023年11月"}},
        {"paid and confirmed", {L"", L"", L"缴款成功", L"20230101", L"20241231"},
         {L"2023年03月", L"2023年11月", L"2024年01月", L"2024年03月"}},
        {"paid without feedback", {L"", L"", L"已缴款未反馈", L"20230101", L"20241231"}, {L"2024年02月"}},
        {"payment dates", {L"", L"", L"", L"20240201", L"20240229"}, {L"2024年01月", L"2024年02月"}},
        {"one payment day", {L"", L"", L"", L"20240310", L"20240310"}, {L"2024年03月"}},
        {"nothing matches", {L"2023年03月", L"2023年03月", L"已缴款未反馈", L"20230101", L"20241231"}, {}},
    };
    TfrmKESTRALOTaxQueryMain& page = OpenPage();
    for (const Case& c : cases) {
        Query(page, c.query);
        // The months column is enough to tell the payments apart, as no two in the sample share a
        // month. All conditions must hold together: March 2023 was paid and confirmed, so asking
        // for it without feedback finds nothing. Both ends of a range belong to it, which is why a
        // single day finds the payment made on it.
        EXPECT_EQ(ColumnOf(ReadGrid(page.Grid()), 0), c.months) << c.name;
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TaxQueryPage, AWrongMonthOrDateChoiceSaysWhyAndKeepsTheRows) {
    struct Case {
        const char* name;
        HistoryQuery query;
        const wchar_t* message;
    };
    const Case cases[] = {
        {"only a start month", {L"2024年01月", L"", L"", L"20230101", L"20241231"}, D::kMonthChoice},
        {"only an end month", {L"", L"2024年01月", L"", L"20230101", L"20241231"}, D::kMonthChoice},
        {"months the wrong way round", {L"2024年03月", L"2024年01月", L"", L"20230101", L"20241231"},
         D::kMonthOrder},
        {"from the 10th to the 5th", {L"", L"", L"", L"20240210", L"20240205"}, D::kDateOrder},
        // The months are told first.
        {"both wrong", {L"2024年03月", L"2024年01月", L"", L"20240210", L"20240205"}, D::kMonthOrder},
    };
    TfrmKESTRALOTaxQueryMain& page = OpenPage();
    // Fills the grid first, so that the five rows checked after each refusal are known to come
    // from this query.
    Query(page, kEveryPayment);
    for (const Case& c : cases) {
        services.ClearRecords();
        Query(page, c.query);
        // Exactly one message, even when months and dates are both wrong; the check stops at the
        // first fault it finds.
        EXPECT_EQ(Messages(), Texts{c.message}) << c.name;
        EXPECT_EQ(ReadGrid(page.Grid()).rows.size(), 5u) << c.name;
    }
}

TEST_F(TaxQueryPage, ResetPutsTheFieldsBackWithoutQueryingAgain) {
    TfrmKESTRALOTaxQueryMain& page = OpenPage();
    // Leaves two of the three payments made in these dates: January, paid on 5 February, and
    // March, paid on 10 March. February's has no feedback yet and fails the state condition.
    Query(page, {L"2024年01月", L"2024年03月", L"缴款成功", L"20240201", L"20240331"});
    ASSERT_EQ(ReadGrid(page.Grid()).rows.size(), 2u);
    Click(*page.btnClear);
    EXPECT_EQ(page.cbxSdyfQ->Text(), L"2024年03月");
    EXPECT_EQ(page.cbxSdyfZ->Text(), L"2024年03月");
    EXPECT_EQ(page.cbxJkzt->ItemIndex(), 0);
    SYSTEMTIME now{};
    GetLocalTime(&now);
    EXPECT_EQ(page.dtJkrqQ->Date(), DayDate(now.wYear, now.wMonth, 1));
    // A query on this month's dates would have emptied the grid.
    EXPECT_EQ(ReadGrid(page.Grid()).rows.size(), 2u);
}

TEST_F(TaxQueryPage, AFailedQueryShowsTheManagersResult) {
    TfrmKESTRALOTaxQueryMain& page = OpenPage();
    // Set only after the page has opened, because opening it runs a query of its own.
    services.FailOn(L"QueryPaymentHistory");
    services.ClearRecords();
    Query(page, kEveryPayment);
    ASSERT_EQ(Messages().size(), 1u);
    // The text comes from the manager, so only its presence is checked.
    EXPECT_FALSE(Messages()[0].empty());
}

TEST_F(TaxQueryPage, ReportsTheHostCantGiveLeaveTheirNamesEmptyButThePaymentsShow) {
    TfrmKESTRALOTaxQueryMain& page = OpenPage();
    services.FailOn(L"GetDeclareInfos");
    Query(page, kEveryPayment);
    const ShownGrid shown = ReadGrid(page.Grid());
    // Five empty texts, one for each row. The names come from the reports, which are read again
    // with the query, while the amounts come from the payments and stay whole.
    EXPECT_EQ(ColumnOf(shown, 1), Texts(5, L""));
    EXPECT_EQ(ColumnOf(shown, 3), (Texts{L"15230.00", L"1880.00", L"350.00", L"2980.00", L"3260.00"}));
}

TEST_F(TaxQueryPage, TheDetailOpensForASettledPaymentOrOneWhoseFeedbackMatchesWhatWasPaid) {
    struct Case {
        const char* name;
        // Rows 1 and 2 both read 缴款成功 in the list, yet only the first of them opens, so the state
        // shown there does not decide it.
        unsigned row;  // of every payment, oldest first
        bool opens;
    };
    const Case cases[] = {
        {"settled", 4, true},
        {"not settled, feedback as paid", 1, true},
        {"not settled, feedback differs", 2, false},
        {"not settled, no feedback yet", 3, false},
    };
    TfrmKESTRALOTaxQueryMain& page = OpenPage();
    Query(page, kEveryPayment);
    for (const Case& c : cases) {
        services.ClearRecords();
        ClickRow(page, c.row);
        // Made before the click, because the dialog is modal and the click returns only once it
        // has closed. If no dialog opens, Done stays false.
        ModalHand<TfrmKESTRALOTaxQueryDetail> hand(CloseByTitleBar);
        Click(*page.btnShowDetail);
        EXPECT_EQ(hand.Done(), c.opens) << c.name;
        EXPECT_EQ(Messages(), c.opens ? Texts{} : Texts{D::kFeedbackDelayed}) << c.name;
    }
}

TEST_F(TaxQueryPage, TheDetailShowsThePaymentsAccountBankAndItemsWithTheirSums) {
    TfrmKESTRALOTaxQueryMain& page = OpenPage();
    Query(page, kEveryPayment);
    ShownDetail shown;
    ClickRow(page, 1);
    {
        ModalHand<TfrmKESTRALOTaxQueryDetail> hand([&](TfrmKESTRALOTaxQueryDetail& dialog) {
            // Read inside the hand, while the dialog is alive; the copy in shown outlives it and
            // is checked after the block.
            shown = ReadDetail(dialog);
            CloseByTitleBar(dialog);
        });
        Click(*page.btnShowDetail);
        ASSERT_TRUE(hand.Done());
    }
    // Company and bank come from the agreement; then follow month, report, payment date, state and
    // amount.
    EXPECT_EQ(shown.fields, (Texts{L"示例外资科技（上海）有限公司", L"招商银行上海分行营业部", L"2023年11月",
                                   std::wstring(L"境外人员") + kLeaving + L"（市场部）", L"2023-11-20", L"缴款成功",
                                   L"1880.00"}));
    EXPECT_EQ(shown.grid.rows,
              (std::vector<Texts>{
                  {L"工资薪金所得", L"20.00%", L"2023-01-01", L"2023-11-30", L"1500.00", L"1500.00", L"2023-12-15"},
                  {L"工资薪金所得（全年一次性奖金）", L"10.00%", L"2023-01-01", L"2023-11-30", L"380.00", L"380.00",
                   L"2023-12-15"},
              }));
    // The items add up to the payment: 1500.00 + 380.00 = 1880.00, the amount in the last field
    // above.
    EXPECT_EQ(shown.grid.footer, (Texts{L"记录数：2", L"", L"", L"", L"1,880.00", L"1,880.00", L""}));
}

TEST_F(TaxQueryPage, ADoubleClickOpensTheDetailAndAPaymentWithoutAgreementShowsNoAccount) {
    TfrmKESTRALOTaxQueryMain& page = OpenPage();
    Query(page, kEveryPayment);
    ShownDetail shown;
    {
        ModalHand<TfrmKESTRALOTaxQueryDetail> hand([&](TfrmKESTRALOTaxQueryDetail& dialog) {
            shown = ReadDetail(dialog);
            CloseByTitleBar(dialog);
        });
        // The last argument makes it a double click, which has to open the dialog without the
        // button, so the hand must already be waiting.
        ClickRow(page, 0, true);
        ASSERT_TRUE(hand.Done());
    }
    ASSERT_EQ(shown.fields.size(), 7u);
    // The payment has no agreement, so company and bank stay empty. That is no error: the other
    // fields are filled and no message appears.
    EXPECT_EQ(shown.fields[0], L"");
    EXPECT_EQ(shown.fields[1], L"");
    EXPECT_EQ(shown.fields[2], L"2023年03月");
    EXPECT_EQ(shown.fields[6], L"15230.00");
    EXPECT_EQ(shown.grid.rows.size(), 1u);
    EXPECT_TRUE(Messages().empty());
}

TEST_F(TaxQueryPage, ItemsTheHostCantGiveLeaveTheDetailsFieldsAndAnEmptyGrid) {
    TfrmKESTRALOTaxQueryMain& page = OpenPage();
    Query(page, kEveryPayment);
    // Fails only after the list has been queried, so the payment itself is known and just its
    // items are lacking.
    services.FailOn(L"GetZSPMItems");
    ShownDetail shown;
    ClickRow(page, 4);
    {
        ModalHand<TfrmKESTRALOTaxQueryDetail> hand([&](TfrmKESTRALOTaxQueryDetail& dialog) {
            shown = ReadDetail(dialog);
            CloseByTitleBar(dialog);
        });
        Click(*page.btnShowDetail);
        ASSERT_TRUE(hand.Done());
    }
    ASSERT_EQ(shown.fields.size(), 7u);
    EXPECT_EQ(shown.fields[2], L"2024年03月");
    EXPECT_EQ(shown.fields[6], L"3260.00");
    EXPECT_TRUE(shown.grid.rows.empty());
}

TEST_F(TaxQueryPage, ShowDetailWithoutASelectedRowAsksForOne) {
    TfrmKESTRALOTaxQueryMain& page = OpenPage();
    Query(page, kEveryPayment);
    // No row has been clicked since the query. The hand would close a dialog opened by mistake and
    // Done would show it.
    ModalHand<TfrmKESTRALOTaxQueryDetail> hand(CloseByTitleBar);
    Click(*page.btnShowDetail);
    EXPECT_FALSE(hand.Done());
    EXPECT_EQ(Messages(), Texts{D::kChooseDetail});
}

TEST_F(TaxQueryPage, ExportingAnEmptyHistorySaysSoWithoutADialog) {
    TfrmKESTRALOTaxQueryMain& page = OpenPage();
    // The opening query finds no payments, so the export must stop before its dialog. The hand
    // would cancel one that came anyway.
    SaveDialogHand hand(D::kExportTitle, std::nullopt);
    Click(*page.btnExport);
    PumpMessages();
    EXPECT_FALSE(hand.Answered());
    EXPECT_EQ(Messages(), Texts{D::kNothingToExport});
    EXPECT_TRUE(Exports().empty());
}

TEST_F(TaxQueryPage, ExportWritesTheQueriedPaymentsUnderTheChosenXlsName) {
    struct Case {
        const wchar_t* typed;
        // An ending other than xls is kept and the new one added behind it; upper case counts as
        // xls and stays as typed.
        const wchar_t* written;
    };
    const Case cases[] = {
        {L"history", L"history.xls"},
        {L"history.XLS", L"history.XLS"},
        {L"history.txt", L"history.txt.xls"},
    };
    TempDir folder;
    TfrmKESTRALOTaxQueryMain& page = OpenPage();
    Query(page, {L"2024年01月", L"2024年03月", L"", L"20230101", L"20241231"});
    for (const Case& c : cases) {
        services.ClearRecords();
        {
            // Lives for one case only, so that the next dialog meets a hand with the next name.
            SaveDialogHand hand(D::kExportTitle, folder.Path() + c.typed);
            Click(*page.btnExport);
            EXPECT_TRUE(hand.Answered()) << c.typed;
            EXPECT_EQ(hand.ProposedName(), L"缴款信息");
        }
        const std::wstring path = folder.Path() + c.written;
        // The path handed to the host already has its ending, and the message below must name that
        // same path, not the one typed.
        EXPECT_EQ(Exports(), Texts{L"ExportToExcel\tLSCX_PC\t" + path + L"\t3"}) << c.typed;
        EXPECT_EQ(Messages(), Texts{L"导出成功：" + path}) << c.typed;
    }
}

TEST_F(TaxQueryPage, ExportStopsOnAFileInUseAndOnACancel) {
    TempDir folder;
    TfrmKESTRALOTaxQueryMain& page = OpenPage();
    Query(page, kEveryPayment);
    const std::wstring path = folder.Path() + L"history.xls";
    WriteBytes(path, "held");
    // A share mode of 0 keeps everyone else from opening the file while this handle lives, as a
    // spreadsheet program holding it would.
    const HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    services.ClearRecords();
    {
        SaveDialogHand hand(D::kExportTitle, path);
        Click(*page.btnExport);
    }
    // Released only after the export has been tried; from here on the temporary folder can be
    // removed again.
    CloseHandle(held);
    // Only the file's name is shown, without its folder, and the export call is never made.
    EXPECT_EQ(Messages(), Texts{L"\"history.xls\"文件正在被使用，请先关闭该文件，再进行本操作。"});
    EXPECT_TRUE(Exports().empty());

    services.ClearRecords();
    {
        // No file name stands for cancelling. The dialog is met and answered, but neither a
        // message nor an export may follow.
        SaveDialogHand hand(D::kExportTitle, std::nullopt);
        Click(*page.btnExport);
        EXPECT_TRUE(hand.Answered());
    }
    EXPECT_TRUE(Messages().empty());
    EXPECT_TRUE(Exports().empty());
}

TEST_F(TaxQueryPage, TheDetailExportsThePaymentsItemsUnderItsMonthAndReport) {
    TempDir folder;
    TfrmKESTRALOTaxQueryMain& page = OpenPage();
    Query(page, kEveryPayment);
    ClickRow(page, 1);
    // Month, then the report's name in brackets. The save hand looks for this title, so a wrong
    // one would leave its dialog unanswered.
    const std::wstring title = std::wstring(L"2023年11月[境外人员") + kLeaving + L"（市场部）]缴款明细";
    std::wstring proposed;
    {
        ModalHand<TfrmKESTRALOTaxQueryDetail> hand([&](TfrmKESTRALOTaxQueryDetail& dialog) {
            {
                // A second modal loop within the first: the save dialog opens over the detail, and
                // both hands are active until it closes.
                SaveDialogHand save(title, folder.Path() + L"items");
                dialog.btnExport->Click();
                // Taken while the save hand still exists; the block ends it before the detail is
                // closed.
                proposed = save.ProposedName();
            }
            CloseByTitleBar(dialog);
        });
        Click(*page.btnShowDetail);
        ASSERT_TRUE(hand.Done());
    }
    EXPECT_EQ(proposed, L"缴款信息");
    const std::wstring path = folder.Path() + L"items.xls";
    // The items go out under another name than the list does, LSCX_MX and not LSCX_PC.
    EXPECT_EQ(Exports(), Texts{L"ExportToExcel\tLSCX_MX\t" + path + L"\t2"});
    EXPECT_EQ(Messages(), Texts{L"导出成功：" + path});
}

TEST_F(TaxQueryPage, TheHiddenFeedbackButtonAsksTheBureauForTheConditionsPayments) {
    TfrmKESTRALOTaxQueryMain& page = OpenPage();
    // Sets the fields without pressing the query button: the feedback has to read the conditions
    // from the fields, not from the last query.
    Fill(page, kEveryPayment);
    services.ClearRecords();
    // Called directly, since a hidden button has no place on the screen for a mouse to hit.
    page.btnFeedBack->Click();
    PumpMessages();
    EXPECT_EQ(WithPrefix(services.Calls(), L"FetchPaymentFeedback"), Texts{L"FetchPaymentFeedback"});
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0].find(L"2024年02月"), std::wstring::npos) << "the payment that waited for feedback";
}
