// The working-period sheet on the stand-in's records: one row a month, the
// day counts the clerk enters stored into the row's working period, the
// host's days worked in and outside China and the totals following.
#include <gtest/gtest.h>

#include "support/EditorSheetStage.h"
#include "entry/KYESTJNGZEdit.h"

using Sheet = Tfrm_KYESTJNGZEdit;

class WorkPeriodSheetTest : public EditorSheetStage {
protected:
    // John Smith's 2023: every month 1 public holiday and 1 personal leave
    // abroad beside 24 to 27 days in China, and a bonus row in December.
    void OpenJohnSmith(int width = 1000) { Open<Sheet>(L"R001", sheettags::WorkPeriod, width); }
};

TEST_F(WorkPeriodSheetTest, OneRowAMonthWithItsDayCountsAndTheirTotals) {
    OpenJohnSmith();
    // Twelve months, December's bonus row left out, and the total row.
    ASSERT_EQ(Tree().RootNodeCount(), 13u);
    EXPECT_EQ(Tree().Header().Height(), 50);
    using Texts = std::vector<std::wstring>;
    EXPECT_EQ(RowTexts(0), (Texts{L"一月", L"31", L"27.0", L"1.0", L"1.0", L"0.0", L"0.0", L"29.0", L"2.0"}));
    EXPECT_EQ(RowTexts(1), (Texts{L"二月", L"28", L"24.0", L"1.0", L"1.0", L"0.0", L"0.0", L"26.0", L"2.0"}));
    EXPECT_EQ(RowTexts(11), (Texts{L"十二月", L"31", L"27.0", L"1.0", L"1.0", L"0.0", L"0.0", L"29.0", L"2.0"}));
    EXPECT_EQ(RowTexts(TotalRow()),
              (Texts{L"合计", L"365", L"317.0", L"12.0", L"12.0", L"0.0", L"0.0", L"341.0", L"24.0"}));
}

// Each count in a month of its own, so that none adds to another.
TEST_F(WorkPeriodSheetTest, EachDayCountIsStoredUnderItsKeyAndTheHostsCountsAndTheTotalsFollow) {
    OpenJohnSmith();
    const struct {
        unsigned row;
        int column;
        const wchar_t* key;
        const wchar_t* typed;
        const wchar_t* shown;
    } cases[] = {
        {0, 2, L"JNJZTS", L"20", L"20.0"},   {1, 3, L"JWGXTS", L"2.5", L"2.5"}, {2, 4, L"JWGRXJTS", L"0", L"0.0"},
        {3, 5, L"JWPXTS", L"1.5", L"1.5"},   {4, 6, L"QTTS", L"2", L"2.0"},
    };
    for (const auto& c : cases) {
        const std::wstring month = L"20230" + std::to_wstring(c.row + 1);
        const double old = Number(c.row, c.column), worked = Number(c.row, Sheet::colDaysWorkedInChina),
                     total = Number(TotalRow(), c.column), totalWorked = Number(TotalRow(), Sheet::colDaysWorkedInChina),
                     totalAbroad = Number(TotalRow(), Sheet::colDaysWorkedAbroad);
        Hand().ClickCell(c.row, c.column);
        ASSERT_TRUE(Tree().IsEditing()) << c.key;
        Hand().Type(c.typed);
        ASSERT_TRUE(Tree().EndEditNode()) << c.key;
        double typed = 0;
        ASSERT_TRUE(ParseFloatText(c.typed, typed));
        const double delta = typed - old;
        EXPECT_EQ(Hand().Text(c.row, c.column), c.shown) << c.key;
        double stored = 0;
        EXPECT_TRUE(ParseFloatText(StoredText(month, L"0101", c.key), stored)) << c.key;
        EXPECT_DOUBLE_EQ(stored, typed) << c.key;
        EXPECT_DOUBLE_EQ(Number(c.row, Sheet::colDaysWorkedInChina), worked + delta) << c.key;
        EXPECT_DOUBLE_EQ(Number(TotalRow(), c.column), total + delta) << c.key;
        EXPECT_DOUBLE_EQ(Number(TotalRow(), Sheet::colDaysWorkedInChina), totalWorked + delta) << c.key;
        EXPECT_DOUBLE_EQ(Number(TotalRow(), Sheet::colDaysWorkedAbroad), totalAbroad - delta) << c.key;
        EXPECT_EQ(Tree().FocusedColumn(), c.column) << c.key;
    }
    EXPECT_EQ(changes, std::vector<int>(std::size(cases), 1));
    EXPECT_TRUE(HostMessages().empty());
}

TEST_F(WorkPeriodSheetTest, TheHostRefusesACountOverTheMonthsDaysAndWarnsOfCountsThatPassThemTogether) {
    OpenJohnSmith();
    Hand().ClickCell(1, Sheet::colOtherDays);
    Hand().Type(L"29");
    Hand().Press(VK_RETURN);
    EXPECT_EQ(HostMessages(), std::vector<std::wstring>{ShownMessage(L"【其他天数】不能大于当月天数28天。")});
    EXPECT_EQ(Hand().Editing(), std::make_pair(1, Sheet::colOtherDays));
    EXPECT_EQ(Hand().EditorText(), L"0.0");
    EXPECT_EQ(StoredText(L"202302", L"0101", L"QTTS"), L"0.00");
    EXPECT_TRUE(changes.empty());
    Hand().Press(VK_ESCAPE);

    // 27 + 1 + 1 + 5 days in January's 31: taken, and the host says how it
    // counted them.
    host.ClearRecords();
    Hand().ClickCell(0, 5);
    Hand().Type(L"5");
    Hand().Press(VK_RETURN);
    EXPECT_EQ(HostMessages(),
              std::vector<std::wstring>{ShownMessage(
                  L"中国境内工作天数各项合计34.0天，超过当月天数31天，【当月实际中国境内工作天数】按31天计。")});
    EXPECT_EQ(Hand().Text(0, 5), L"5.0");
    EXPECT_EQ(Hand().Text(0, Sheet::colDaysWorkedInChina), L"31.0");
    EXPECT_EQ(Hand().Text(0, Sheet::colDaysWorkedAbroad), L"0.0");
    EXPECT_EQ(Hand().Text(TotalRow(), Sheet::colDaysWorkedInChina), L"343.0");
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_EQ(Hand().Editing(), std::make_pair(0, Sheet::colOtherDays));
}

TEST_F(WorkPeriodSheetTest, TabAndEnterStepOverTheHostsCountsToTheNextMonthAndStopAtTheTotalRow) {
    // Narrower than the sheet: the cells moved to come into sight.
    OpenJohnSmith(500);
    Hand().ClickCell(0, 5);
    Hand().Type(L"0.5");
    Hand().Press(VK_TAB);
    EXPECT_EQ(Hand().Text(0, 5), L"0.5");
    ASSERT_EQ(Hand().Editing(), std::make_pair(0, Sheet::colOtherDays));
    const RECT other = Tree().CellRect(Tree().RootChild(0), Sheet::colOtherDays);
    EXPECT_GE(other.left, 0);
    EXPECT_LE(other.right, Tree().ClientRect().right);
    Hand().Press(VK_RETURN);
    ASSERT_EQ(Hand().Editing(), std::make_pair(1, Sheet::colDaysInChina));
    const RECT first = Tree().CellRect(Tree().RootChild(1), Sheet::colDaysInChina);
    EXPECT_GE(first.left, 0);
    EXPECT_LE(first.right, Tree().ClientRect().right);
    EXPECT_EQ(Tree().FocusedNode(), Tree().RootChild(1));

    Hand().ClickCell(11, Sheet::colOtherDays);
    ASSERT_EQ(Hand().Editing(), std::make_pair(11, Sheet::colOtherDays));
    Hand().Type(L"1");
    Hand().Press(VK_TAB);
    EXPECT_FALSE(Tree().IsEditing());
    EXPECT_EQ(Hand().Text(11, Sheet::colOtherDays), L"1.0");
    EXPECT_EQ(changes, (std::vector<int>{1, 1}));
}

TEST_F(WorkPeriodSheetTest, NoEditorOpensOnTheMonthItsDaysTheHostsCountsOrTheTotalRow) {
    OpenJohnSmith();
    for (int column : {Sheet::colMonth, Sheet::colMonthDays, Sheet::colDaysWorkedInChina, Sheet::colDaysWorkedAbroad}) {
        Hand().ClickCell(0, column);
        EXPECT_FALSE(Tree().IsEditing()) << column;
    }
    Hand().ClickCell(TotalRow(), Sheet::colDaysInChina);
    EXPECT_FALSE(Tree().IsEditing());
}
