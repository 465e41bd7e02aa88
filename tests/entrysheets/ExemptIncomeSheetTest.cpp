// The tax-exempt income sheet over the stand-in's John Smith (R001): twelve
// months of 2023 and an annual bonus in December; each month approved 8000
// housing, 1500 meals and 6000 children's education allowance, as his
// monthly declarations did.
#include "EntrySheetStage.h"
#include "entry/KESTMSSDEdit.h"
#include "grid/PropertyEditLinkWJR.h"

namespace {

// Column positions on the sheet, counted from zero. The nine typed allowances are contiguous from
// kHousing to kOther, and the test of which cells open depends on that: a column inserted between
// them shifts every position after it.
constexpr int kMonth = 0;
constexpr int kHousing = 1;
constexpr int kEducation = 8;
constexpr int kOther = 9;
constexpr int kMonthTotal = 10;

using ExemptIncomeSheetTest = EntrySheetStage<Tfrm_KESTMSSDEdit, sheettags::ExemptIncome>;

}  // namespace

TEST_F(ExemptIncomeSheetTest, EveryMonthShowsItsAllowancesAndTheTotalRowTheirSums) {
    Open(L"R001");
    // The December bonus has no allowances: twelve months and the total.
    ASSERT_EQ(Tree().RootNodeCount(), 13u);
    EXPECT_EQ(Tree().Header().Height(), 50);
    const struct {
        unsigned row;
        int column;
        const wchar_t* text;
    } cells[] = {
        {0, kMonth, L"一月"},          {11, kMonth, L"十二月"},   {12, kMonth, L"合计"},
        {0, kHousing, L"8000.00"},     {0, 2, L"1500.00"},        {0, 3, L"0.00"},
        {0, kEducation, L"6000.00"},   {0, kMonthTotal, L"15500.00"},
        {12, kHousing, L"96000.00"},   {12, kEducation, L"72000.00"}, {12, kMonthTotal, L"186000.00"},
    };
    // Each month adds up across to 8000 + 1500 + 6000 = 15500, and the total row adds up down: 12
    // x 8000 = 96000 for housing, 12 x 15500 = 186000 for the last column.
    for (const auto& cell : cells) EXPECT_EQ(Hand().Text(cell.row, cell.column), cell.text) << cell.row << "," << cell.column;
    // The month and the month's total are the host's; the allowances are typed.
    for (int column = kMonth; column <= kMonthTotal; ++column)
        EXPECT_EQ(OpensAnEditor(0, column), column >= kHousing && column <= kOther) << column;
}

TEST_F(ExemptIncomeSheetTest, AnAllowanceIsStoredInTheMonthAndTheHostsTotalsFollow) {
    Open(L"R001");
    Hand().ClickCell(0, kHousing);
    ASSERT_EQ(Hand().EditorText(), L"8000.00");
    Hand().Type(L"7000");
    Hand().Press(VK_RETURN);
    EXPECT_TRUE(HostMessages().empty());
    // Enter on an accepted amount moves the editor on to the next column; after a refusal it stays
    // in the cell it was in.
    EXPECT_EQ(Hand().Editing(), std::make_pair(0, kHousing + 1));
    EXPECT_EQ(StoredText(L"202301", L"0101", L"ZFBT"), L"7000.00");
    EXPECT_EQ(StoredText(L"202301", L"0101", L"MSSD"), L"14500.00");
    EXPECT_EQ(Hand().Text(0, kHousing), L"7000.00");
    // 1000 less in one cell has to arrive in three sums: the month's 15500 becomes 14500, the
    // housing column's 96000 becomes 95000 and the overall 186000 becomes 185000.
    EXPECT_EQ(Hand().Text(0, kMonthTotal), L"14500.00");
    EXPECT_EQ(Hand().Text(TotalRow(), kHousing), L"95000.00");
    EXPECT_EQ(Hand().Text(TotalRow(), kMonthTotal), L"185000.00");
    EXPECT_EQ(changes, std::vector<int>{1});
}

TEST_F(ExemptIncomeSheetTest, NoAllowanceMayExceedWhatTheMonthlyDeclarationApproved) {
    Open(L"R001");
    // The cases are one cent over the approved 8000, any amount where nothing was approved, and
    // 7000 against 6000. Rows count from zero, so row 9 has to be reported as month 10.
    const struct {
        unsigned row;
        int column;
        const wchar_t* typed;
        const wchar_t* old;
        const wchar_t* message;
    } refused[] = {
        {0, kHousing, L"8000.01", L"8000.00",
         L"【免税所得确认书】1月申报的【住房补贴】不能大于【正常工资薪金】申报的【住房补贴】。"},
        {9, kOther, L"1", L"0.00",
         L"【免税所得确认书】10月申报的【其他费用】不能大于【正常工资薪金】申报的【其他费用】。"},
        {2, kEducation, L"7000", L"6000.00",
         L"【免税所得确认书】3月申报的【子女教育补贴】不能大于【正常工资薪金】申报的【子女教育补贴】。"},
    };
    for (const auto& cell : refused) {
        // Cleared on each round, so that the comparison below sees one message and not those of
        // the cells before it.
        host.ClearRecords();
        Hand().ClickCell(cell.row, cell.column);
        Hand().Type(cell.typed);
        Hand().Press(VK_RETURN);
        EXPECT_EQ(HostMessages(), std::vector<std::wstring>{ShownMessage(cell.message)}) << cell.typed;
        EXPECT_EQ(Hand().Editing(), std::make_pair(static_cast<int>(cell.row), cell.column)) << cell.typed;
        EXPECT_EQ(Hand().EditorText(), cell.old) << cell.typed;
        // The refused cell is still being edited; Escape closes it, so that the next line reads
        // the cell itself and not the editor's text.
        Hand().Press(VK_ESCAPE);
        EXPECT_EQ(Hand().Text(cell.row, cell.column), cell.old) << cell.typed;
    }
    EXPECT_TRUE(changes.empty());
}

// Where the month was declared, the education allowance goes by its other
// key, both for the check and for the store.
TEST_F(ExemptIncomeSheetTest, TheEducationAllowanceOfADeclaredMonthIsCheckedAndStoredUnderItsOtherKey) {
    Open(L"R001");
    Hand().ClickCell(0, kEducation);
    Hand().Type(L"5000");
    Hand().Press(VK_RETURN);
    EXPECT_TRUE(HostMessages().empty());
    EXPECT_EQ(StoredText(L"202301", L"0101", L"ZNJYFBT"), L"5000.00");
    EXPECT_EQ(Hand().Text(0, kEducation), L"5000.00");
    EXPECT_EQ(Hand().Text(0, kMonthTotal), L"14500.00");
    EXPECT_EQ(Hand().Text(TotalRow(), kEducation), L"71000.00");

    // Without a monthly declaration to go by, nothing bounds it.
    host.FailOn(L"GetReferenceRow");
    // The failure is set only after January's edit, which still had its declaration. The 7000
    // typed here is the amount refused for March in the test above, so its acceptance shows that
    // the limit is gone.
    Hand().ClickCell(1, kEducation);
    Hand().Type(L"7000");
    Hand().Press(VK_RETURN);
    EXPECT_TRUE(HostMessages().empty());
    EXPECT_EQ(StoredText(L"202302", L"0101", L"ZNJYFBT"), L"7000.00");
    EXPECT_EQ(changes, (std::vector<int>{1, 1}));
}

TEST_F(ExemptIncomeSheetTest, AnAllowanceTheHostRefusesLeavesTheMonthAsItWas) {
    Open(L"R001");
    Hand().ClickCell(0, kHousing);
    // -100 is below the approved 8000, so the upper limit can't be what turns it down; the refusal
    // has to come from the check on negative amounts.
    Paste(L"-100");
    Hand().Press(VK_RETURN);
    EXPECT_EQ(HostMessages(), std::vector<std::wstring>{ShownMessage(L"【住房补贴】不能为负数。")});
    EXPECT_EQ(Hand().Editing(), std::make_pair(0, kHousing));
    EXPECT_EQ(Hand().EditorText(), L"8000.00");
    EXPECT_EQ(StoredText(L"202301", L"0101", L"ZFBT"), L"8000.00");
    EXPECT_TRUE(changes.empty());
}
