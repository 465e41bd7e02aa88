// The wage income sheet on the stand-in's records: a month's normal wage
// row and its bonus row as a block, the payer amounts stored into the row's
// wage income within the bounds the monthly declarations set, the host's
// total wage income and the totals following.
#include <gtest/gtest.h>

#include "support/EditorSheetStage.h"
#include "entry/KESTJNGZEdit.h"
#include "entry/KYESTJNGZEdit.h"

using Sheet = Tfrm_KESTJNGZEdit;

class WageIncomeSheetTest : public EditorSheetStage {
protected:
    // John Smith's 2023: every month 42000 and 6000 from China, 1500 and
    // 8000 from abroad, paid in and outside China; December's bonus 150000.
    void OpenJohnSmith(int width = 1000) { Open<Sheet>(L"R001", sheettags::WageIncome, width); }
    static constexpr unsigned kBonusRow = 12;
};

using Texts = std::vector<std::wstring>;

TEST_F(WageIncomeSheetTest, AMonthReadsAsABlockOfItsRowsAndTheTotalRowSumsThemAll) {
    OpenJohnSmith();
    ASSERT_EQ(Tree().RootNodeCount(), 14u);
    EXPECT_EQ(Tree().Header().Height(), 50);
    EXPECT_EQ(RowTexts(0), (Texts{L"一月", L"正常工资薪金", L"42000.00", L"6000.00", L"1500.00", L"8000.00", L"57500.00"}));
    EXPECT_EQ(RowTexts(11), (Texts{L"十二月", L"正常工资薪金", L"42000.00", L"6000.00", L"1500.00", L"8000.00", L"57500.00"}));
    EXPECT_EQ(RowTexts(kBonusRow), (Texts{L"", L"全年一次性奖金收入", L"150000.00", L"0.00", L"0.00", L"0.00", L"150000.00"}));
    EXPECT_EQ(RowTexts(TotalRow()),
              (Texts{L"", L"合计", L"654000.00", L"72000.00", L"18000.00", L"96000.00", L"840000.00"}));
}

TEST_F(WageIncomeSheetTest, AnAmountIsStoredIntoTheWageIncomeAndTheHostsTotalsFollow) {
    OpenJohnSmith();
    const struct {
        unsigned row;
        int column;
        const wchar_t* month;
        const wchar_t* code;
        const wchar_t* key;
        const wchar_t* typed;
        const wchar_t* shown;
        const wchar_t* rowIncome;
        const wchar_t* total;
        const wchar_t* totalIncome;
    } cases[] = {
        {0, 2, L"202301", L"0101", L"JNSDJNZF", L"43000", L"43000.00", L"58500.00", L"655000.00", L"841000.00"},
        {1, 3, L"202302", L"0101", L"JNSDJWZF", L"6000.5", L"6000.50", L"57500.50", L"72000.50", L"841000.50"},
        {2, 4, L"202303", L"0101", L"JWSDJNZF", L"2500", L"2500.00", L"58500.00", L"19000.00", L"842000.50"},
        {3, 5, L"202304", L"0101", L"JWSDJWZF", L"8000.25", L"8000.25", L"57500.25", L"96000.25", L"842000.75"},
        // A bonus row's other amounts are bound by nothing.
        {kBonusRow, 3, L"202312", L"0103", L"JNSDJWZF", L"1000", L"1000.00", L"151000.00", L"73000.50", L"843000.75"},
    };
    for (const auto& c : cases) {
        Hand().ClickCell(c.row, c.column);
        ASSERT_TRUE(Tree().IsEditing()) << c.key;
        Hand().Type(c.typed);
        ASSERT_TRUE(Tree().EndEditNode()) << c.key;
        EXPECT_EQ(Hand().Text(c.row, c.column), c.shown) << c.key;
        EXPECT_EQ(StoredText(c.month, c.code, c.key), c.shown) << c.key;
        EXPECT_EQ(Hand().Text(c.row, Sheet::colTotalIncome), c.rowIncome) << c.key;
        EXPECT_EQ(Hand().Text(TotalRow(), c.column), c.total) << c.key;
        EXPECT_EQ(Hand().Text(TotalRow(), Sheet::colTotalIncome), c.totalIncome) << c.key;
        EXPECT_EQ(Tree().FocusedColumn(), c.column) << c.key;
    }
    EXPECT_EQ(changes, std::vector<int>(std::size(cases), 1));
    EXPECT_TRUE(HostMessages().empty());
}

TEST_F(WageIncomeSheetTest, AnAmountUnderTheMonthlyDeclarationsIsRefusedWithTheirRule) {
    OpenJohnSmith();
    const struct {
        unsigned row;
        int column;
        const wchar_t* typed;
        const wchar_t* old;
        const wchar_t* message;
    } cases[] = {
        {0, 2, L"41000", L"42000.00",
         L"【工资薪金所得确认书】1月申报的【境内所得-境内支付】不能小于【正常工资薪金】申报的【境内所得-境内支付】"},
        {6, 3, L"5999.99", L"6000.00",
         L"【工资薪金所得确认书】7月申报的【境内所得-境外支付】不能小于【正常工资薪金】申报的【境内所得-境外支付】"},
        {9, 4, L"0", L"1500.00",
         L"【工资薪金所得确认书】10月申报的【境外所得-境内支付】不能小于【正常工资薪金】申报的【境外所得-境内支付】"},
        {11, 5, L"7000", L"8000.00",
         L"【工资薪金所得确认书】12月申报的【境外所得-境外支付】不能小于【正常工资薪金】申报的【境外所得-境外支付】"},
        {kBonusRow, 2, L"149999", L"150000.00", L"【工资薪金所得确认书】的【全年一次性奖金】收入额不能改小。"},
    };
    for (const auto& c : cases) {
        host.ClearRecords();
        Hand().ClickCell(c.row, c.column);
        ASSERT_TRUE(Tree().IsEditing()) << c.typed;
        Hand().Type(c.typed);
        Hand().Press(VK_RETURN);
        EXPECT_EQ(HostMessages(), std::vector<std::wstring>{ShownMessage(c.message)}) << c.typed;
        EXPECT_EQ(Hand().Editing(), std::make_pair(static_cast<int>(c.row), c.column)) << c.typed;
        EXPECT_EQ(Hand().EditorText(), c.old) << c.typed;
        EXPECT_EQ(Hand().Text(c.row, c.column), c.old) << c.typed;
        Hand().Press(VK_ESCAPE);
    }
    EXPECT_TRUE(changes.empty());
    EXPECT_EQ(Hand().Text(TotalRow(), Sheet::colTotalIncome), L"840000.00");
}

// With every write made to fail, the clerk walks December's cells with
// Enter, retyping none: nothing is written, and the walk goes over the
// host's column into the bonus row and ends before the total row.
TEST_F(WageIncomeSheetTest, EnterOverUnchangedCellsWritesNothingAndWalksIntoTheBonusRow) {
    OpenJohnSmith(600);
    host.FailOn(L"SetValueByName");
    Hand().ClickCell(11, Sheet::colChinaPaidInChina);
    std::vector<std::pair<int, int>> walked;
    for (int step = 0; step < 10 && Tree().IsEditing(); ++step) {
        walked.push_back(Hand().Editing());
        Hand().Press(VK_RETURN);
    }
    EXPECT_EQ(walked, (std::vector<std::pair<int, int>>{{11, 2}, {11, 3}, {11, 4}, {11, 5}, {12, 2}, {12, 3}, {12, 4}, {12, 5}}));
    EXPECT_FALSE(Tree().IsEditing());
    EXPECT_TRUE(HostMessages().empty());
    EXPECT_TRUE(changes.empty());
}

TEST_F(WageIncomeSheetTest, NoEditorOpensOnTheMonthTheItemTheHostsIncomeOrTheTotalRow) {
    OpenJohnSmith();
    for (int column : {Sheet::colMonth, Sheet::colItem, Sheet::colTotalIncome}) {
        Hand().ClickCell(0, column);
        EXPECT_FALSE(Tree().IsEditing()) << column;
    }
    Hand().ClickCell(TotalRow(), Sheet::colChinaPaidInChina);
    EXPECT_FALSE(Tree().IsEditing());
}

// A declared record is locked on both sheets.
TEST_F(WageIncomeSheetTest, ADeclaredRecordOpensNoEditorOnEitherSheet) {
    Open<Sheet>(L"R003", sheettags::WageIncome);
    ASSERT_GT(Tree().RootNodeCount(), 1u);
    for (int column = Sheet::colChinaPaidInChina; column <= Sheet::colAbroadPaidAbroad; ++column) {
        Hand().ClickCell(0, column);
        EXPECT_FALSE(Tree().IsEditing()) << column;
    }
    Open<Tfrm_KYESTJNGZEdit>(L"R003", sheettags::WorkPeriod);
    ASSERT_GT(Tree().RootNodeCount(), 1u);
    for (int column = Tfrm_KYESTJNGZEdit::colDaysInChina; column <= Tfrm_KYESTJNGZEdit::colOtherDays; ++column) {
        Hand().ClickCell(0, column);
        EXPECT_FALSE(Tree().IsEditing()) << column;
    }
}
