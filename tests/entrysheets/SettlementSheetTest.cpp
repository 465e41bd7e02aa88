// The settlement sheet over the stand-in's John Smith (R001): twelve months
// of 2023 under formula 3, the employee bearing his own tax, and a December
// bonus whose tax-burden method is fixed; June's donation of 3000 goes by a
// ratio of 30%. Rows: 0 to 11 the months, 12 the bonus, 13 the total.
#include "EntrySheetStage.h"
#include "entry/KESTGRSDEdit.h"
#include "grid/PropertyEditLinkWJR.h"
#include "grid/SheetCommit.h"

using namespace settlementsheet;
using namespace settlementcolumns;

namespace {

// Rows count from zero, so a month's row is its number less one: kMay is 4 and stands for 202305.
constexpr unsigned kJanuary = 0, kFebruary = 1, kMay = 4, kJune = 5, kBonus = 12;
// Only the columns without a name in the sheet's own namespaces are numbered here; TaxBurden,
// Share, Rate and the like come from the using directives above.
constexpr int kDaysInChina = 1, kIncomeFromChina = 3, kIncome = 8, kDonation = 12, kTaxable = 16, kTaxWithheld = 20,
              kTaxDue = 22;

using SettlementSheetTest = EntrySheetStage<Tfrm_KESTGRSDEdit, sheettags::Settlement>;

}  // namespace

TEST_F(SettlementSheetTest, EachRowShowsItsSettlementAndTheTotalRowWhatAddsUp) {
    // The sheet is kept because the total row's record is asked for at the end, beside the text
    // its cells show.
    Tfrm_KESTGRSDEdit& sheet = Open(L"R001");
    ASSERT_EQ(Tree().RootNodeCount(), 14u);
    EXPECT_EQ(Tree().Header().Height(), 36);
    EXPECT_EQ(Tree().Header().FixedWidth(), 100);
    // Twenty-three columns don't fit: the sheet scrolls sideways.
    EXPECT_TRUE(GetWindowLongW(Tree().Handle(), GWL_STYLE) & WS_HSCROLL);
    const struct {
        unsigned row;
        int column;
        const wchar_t* text;
    } cells[] = {
        {kJanuary, Month, L"一月"},             {kJanuary, kDaysInChina, L"29.0"},   {kJanuary, 2, L"2.0"},
        {kJanuary, kIncomeFromChina, L"48000.00"}, {kJanuary, 4, L"9500.00"},     {kJanuary, TaxBurden, L"雇员自行负担"},
        {kJanuary, Share, L"*"},                {kJanuary, BonusMonth, L"*"},      {kJanuary, kIncome, L"49500.00"},
        {kJanuary, 9, L"15500.00"},             {kJanuary, 10, L"200.00"},         {kJanuary, Deduction, L"5000.00"},
        {kJanuary, DonationRatio, L""},         {kJanuary, kTaxable, L"28800.00"}, {kJanuary, Rate, L"25.00%"},
        {kJanuary, QuickDeduction, L"2660.00"}, {kJanuary, 19, L"4540.00"},        {kJanuary, kTaxDue, L"0.00"},
        {kJune, kDonation, L"3000.00"},         {kJune, DonationRatio, L"30%"},    {kJune, AllowedDonation, L"3000.00"},
        {kJune, kTaxDue, L"-750.00"},
        {kBonus, Month, L"全年一次性奖金收入"}, {kBonus, TaxBurden, L"雇员自行负担"}, {kBonus, Share, L"*"},
        {kBonus, BonusMonth, L"12"},            {kBonus, kIncome, L"150000.00"},   {kBonus, Deduction, L"0.00"},
        {kBonus, Rate, L"20.00%"},              {kBonus, QuickDeduction, L"1410.00"},
        {13, Month, L"合计"},                   {13, TaxBurden, L""},              {13, Share, L"*"},
        {13, BonusMonth, L""},                  {13, Deduction, L"*"},             {13, DonationRatio, L"*"},
        {13, Rate, L"*"},                       {13, QuickDeduction, L"*"},        {13, kIncome, L"744000.00"},
        {13, kDonation, L"3000.00"},            {13, kTaxDue, L"-750.00"},
        // What the other sheets hold adds up too.
        {13, kDaysInChina, L"341.0"},           {13, 2, L"24.0"},                 {13, kIncomeFromChina, L"726000.00"},
        {13, 4, L"114000.00"},                  {13, 9, L"186000.00"},             {13, 10, L"2400.00"},
    };
    // January runs 49500 - 15500 - 200 - 5000 = 28800 taxable, then 28800 x 25% - 2660 = 4540,
    // which equals the tax withheld and leaves 0.00 due. June's donation brings the taxable amount
    // to 25800 and the tax to 3790, so 3790 - 4540 = -750. The year's income is 12 x 49500 +
    // 150000 = 744000.
    for (const auto& cell : cells) EXPECT_EQ(Hand().Text(cell.row, cell.column), cell.text) << cell.row << "," << cell.column;
    // Rates and quick deductions are not added up.
    ComPtr<IGRSDInfo> total;
    // The cells show a star for these two columns, which says nothing about the record behind
    // them. The raw currency integers are compared, so even a fraction of a cent would fail.
    ASSERT_EQ(sheet.TotalRow()->GetGRSDInfo(total.Put()), S_OK);
    EXPECT_EQ(total->GetSL().int64, 0);
    EXPECT_EQ(total->GetSSKCS().int64, 0);
}

TEST_F(SettlementSheetTest, TheTaxBurdenListStartsOnTheRowsOwnMethodAndTheEmployersShareFollowsIt) {
    Open(L"R001");
    // The employee bears his tax: there is no share to type.
    EXPECT_FALSE(OpensAnEditor(kJanuary, Share));
    Hand().ClickCell(kJanuary, TaxBurden);
    ASSERT_NE(Hand().PickList(), nullptr);
    EXPECT_EQ(Hand().PickList()->Items(),
              (std::vector<std::wstring>{L"雇员自行负担", L"雇主全额负担", L"雇主定额负担", L"雇主定比负担"}));
    EXPECT_EQ(Hand().PickList()->Text(), L"雇员自行负担");
    Choose(L"雇主定额负担");
    // Enter on the list ends the editing altogether, even though the share beside it may now be
    // typed.
    EXPECT_FALSE(Tree().IsEditing());
    // The store holds a code where the cell shows the list's text, so both are checked.
    EXPECT_EQ(StoredText(L"202301", L"0101", L"SKFDFS"), L"3");
    EXPECT_EQ(Hand().Text(kJanuary, TaxBurden), L"雇主定额负担");
    // Opened again, the list stands on the method the row has now.
    Hand().ClickCell(kJanuary, TaxBurden);
    ASSERT_NE(Hand().PickList(), nullptr);
    EXPECT_EQ(Hand().PickList()->Text(), L"雇主定额负担");
    Hand().Press(VK_ESCAPE);

    // The amount method: the share is a tax amount, and income.
    Hand().ClickCell(kJanuary, Share);
    ASSERT_EQ(Hand().EditorText(), L"0.00");
    Hand().Type(L"2000");
    Hand().Press(VK_RETURN);
    EXPECT_TRUE(HostMessages().empty());
    EXPECT_EQ(StoredText(L"202301", L"0101", L"GZFDSE"), L"2000.00");
    EXPECT_EQ(Hand().Text(kJanuary, Share), L"2000.00");
    // The 2000 borne by the employer counts as income: 49500 + 2000 = 51500 in the month, and
    // 744000 + 2000 = 746000 in the total row.
    EXPECT_EQ(Hand().Text(kJanuary, kIncome), L"51500.00");
    EXPECT_EQ(Hand().Text(13, kIncome), L"746000.00");

    // The ratio method: the share is a ratio.
    Hand().ClickCell(kFebruary, TaxBurden);
    Choose(L"雇主定比负担");
    Hand().ClickCell(kFebruary, Share);
    Hand().Type(L"50");
    Hand().Press(VK_RETURN);
    // One column feeds two stored keys: the method chosen decides whether the number goes to
    // GZFDSE as an amount or to GZFDBL as a ratio. The other key must stay at 0.00.
    EXPECT_EQ(StoredText(L"202302", L"0101", L"GZFDBL"), L"50.00");
    EXPECT_EQ(StoredText(L"202302", L"0101", L"GZFDSE"), L"0.00");
    EXPECT_EQ(Hand().Text(kFebruary, Share), L"50.00");
    // Two changes for each month, the method and the share. The list reopened in January and left
    // with Escape adds none.
    EXPECT_EQ(changes, (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(SettlementSheetTest, AnEmployersShareOnTheBonusRowIsRefusedNotStoredNowhere) {
    Open(L"R001");
    Hand().ClickCell(kBonus, Share);
    // The cell opens although it shows only a star, so the refusal can come only when the entry is
    // committed.
    ASSERT_EQ(Hand().EditorText(), L"*");
    Hand().Type(L"100");
    Hand().Press(VK_RETURN);
    EXPECT_EQ(HostMessages(), std::vector<std::wstring>{ShownMessage(L"【雇主负担税款金额或比例】不能在本行填写！")});
    EXPECT_EQ(Hand().Editing(), std::make_pair(static_cast<int>(kBonus), Share));
    EXPECT_EQ(Hand().EditorText(), L"*");
    // The bonus is stored under 0103, apart from December's own 0101 record. Both share keys are
    // read, since the number could have landed in either.
    EXPECT_EQ(StoredText(L"202312", L"0103", L"GZFDSE"), L"0.00");
    EXPECT_EQ(StoredText(L"202312", L"0103", L"GZFDBL"), L"0.00");
    EXPECT_TRUE(changes.empty());
}

TEST_F(SettlementSheetTest, TheBonusMonthAndTheDonationRatioArePickedFromTheirLists) {
    Open(L"R001");
    // A normal row has no bonus month; the bonus row's method is fixed.
    EXPECT_FALSE(OpensAnEditor(kJanuary, BonusMonth));
    // Checked on the bonus row because the same column does open on a month's row.
    EXPECT_FALSE(OpensAnEditor(kBonus, TaxBurden));

    Hand().ClickCell(kBonus, BonusMonth);
    ASSERT_NE(Hand().PickList(), nullptr);
    EXPECT_EQ(Hand().PickList()->Items().size(), 12u);
    EXPECT_EQ(Hand().PickList()->Items().front(), L"01");
    EXPECT_EQ(Hand().PickList()->Text(), L"12");
    Choose(L"11");
    EXPECT_TRUE(HostMessages().empty());
    EXPECT_EQ(Hand().Text(kBonus, BonusMonth), L"11");
    // Picking 11 moves the bonus to another period, so a record must now be found under 202311.
    // Its amount doesn't matter here, only that the lookup finds a row.
    EXPECT_NE(StoredText(L"202311", L"0103", L"SRE"), L"(no row)");

    // The allowed donation is typed only where donations are deducted in full.
    EXPECT_FALSE(OpensAnEditor(kJanuary, AllowedDonation));
    Hand().ClickCell(kJanuary, DonationRatio);
    ASSERT_NE(Hand().PickList(), nullptr);
    EXPECT_EQ(Hand().PickList()->Items(), (std::vector<std::wstring>{L"30%", L"全额扣除", L"不允许扣除"}));
    // The ratio decides whether the next cell can be typed in: closed before this choice, open
    // after it, and closed again once 30% is picked below.
    Choose(L"全额扣除");
    EXPECT_EQ(Hand().Text(kJanuary, DonationRatio), L"全额扣除");
    Hand().ClickCell(kJanuary, AllowedDonation);
    Hand().Type(L"1000");
    Hand().Press(VK_RETURN);
    EXPECT_EQ(Hand().Text(kJanuary, AllowedDonation), L"1000.00");
    // The typed amount is taken off in full: 28800 - 1000 = 27800.
    EXPECT_EQ(Hand().Text(kJanuary, kTaxable), L"27800.00");
    Hand().ClickCell(kJanuary, DonationRatio);
    EXPECT_EQ(Hand().PickList()->Text(), L"全额扣除");
    Choose(L"30%");
    EXPECT_FALSE(OpensAnEditor(kJanuary, AllowedDonation));
    // The bonus month, the full deduction, the allowed amount and the return to 30% count once
    // each; the clicks on closed cells count for nothing.
    EXPECT_EQ(changes, (std::vector<int>{1, 1, 1, 1}));
}

TEST_F(SettlementSheetTest, ADonationAboveTheRatioIsTakenWithTheHostsWarningAndTheTotalsFollow) {
    Open(L"R001");
    Hand().ClickCell(kJune, kDonation);
    ASSERT_EQ(Hand().EditorText(), L"3000.00");
    Hand().Type(L"50000");
    Hand().Press(VK_RETURN);
    // A message alone doesn't mean a refusal. This one comes with the amount stored and one change
    // reported, where a refused entry leaves the store and the changes untouched.
    EXPECT_EQ(HostMessages(),
              std::vector<std::wstring>{ShownMessage(L"【实际捐赠额】超过允许列支的捐赠比例，超出部分本月不予扣除。")});
    EXPECT_EQ(StoredText(L"202306", L"0101", L"SJJZE"), L"50000.00");
    // 30% of the 28800.00 left before donations.
    EXPECT_EQ(Hand().Text(kJune, AllowedDonation), L"8640.00");
    // 28800 - 8640 = 20160, which falls into the 20% rate with its quick deduction of 1410. The
    // tax is 4032 - 1410 = 2622, and less the 4540 withheld that gives -1918.
    EXPECT_EQ(Hand().Text(kJune, kTaxable), L"20160.00");
    EXPECT_EQ(Hand().Text(kJune, Rate), L"20.00%");
    EXPECT_EQ(Hand().Text(kJune, kTaxDue), L"-1918.00");
    // June has the year's only donation, so the total row repeats June's figures: 50000 replaces
    // the 3000 and isn't added to it.
    EXPECT_EQ(Hand().Text(13, kDonation), L"50000.00");
    EXPECT_EQ(Hand().Text(13, AllowedDonation), L"8640.00");
    EXPECT_EQ(Hand().Text(13, kTaxDue), L"-1918.00");
    EXPECT_EQ(changes, std::vector<int>{1});
}

TEST_F(SettlementSheetTest, ATaxPaidTheHostRefusesLeavesTheMonthAsItWas) {
    Open(L"R001");
    Hand().ClickCell(kJanuary, kTaxWithheld);
    ASSERT_EQ(Hand().EditorText(), L"4540.00");
    Paste(L"-5");
    Hand().Press(VK_RETURN);
    EXPECT_EQ(HostMessages(), std::vector<std::wstring>{ShownMessage(L"【已扣缴税额】不能为负数。")});
    // The editor stays on the refused cell with the old amount back in it, and the store keeps
    // 4540.00.
    EXPECT_EQ(Hand().Editing(), std::make_pair(static_cast<int>(kJanuary), kTaxWithheld));
    EXPECT_EQ(Hand().EditorText(), L"4540.00");
    EXPECT_EQ(StoredText(L"202301", L"0101", L"YKJSE"), L"4540.00");
    EXPECT_TRUE(changes.empty());
}

TEST_F(SettlementSheetTest, NoCellOpensOnADeclaredRecordOrInAMonthAfterTheCurrentPeriod) {
    const int editable[] = {TaxBurden, Share, kDonation, DonationRatio, kTaxWithheld};
    // Olivia Wilson's record was declared in February 2024.
    Open(L"R003");
    for (int column : editable) EXPECT_FALSE(OpensAnEditor(kJanuary, column)) << column;

    // The period is set before the sheet is opened again. This is an ASSERT because the checks
    // below mean nothing under another period.
    ASSERT_TRUE(host.SetSetting(L"CurrentPeriod", L"202305"));
    Open(L"R001");
    for (int column : editable) EXPECT_FALSE(OpensAnEditor(kJune, column)) << column;
    // The current month itself still opens: May is 202305, the period just set, and June is the
    // first month past it. These two columns also show that June's cells were closed by the period
    // and not by the column.
    EXPECT_TRUE(OpensAnEditor(kMay, TaxBurden));
    EXPECT_TRUE(OpensAnEditor(kMay, kDonation));
}
