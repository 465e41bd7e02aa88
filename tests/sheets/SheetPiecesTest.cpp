// The sheets' plain pieces: month and number texts, the value comparison,
// column infos, the totals, where Tab goes, the header's bands, the pick
// lists, and the commits of the service-unit and pension grids.
#include <gtest/gtest.h>

#include "SheetWorld.h"
#include "grid/DetailHeader.h"
#include "grid/GridCellCommits.h"
#include "grid/SheetMoves.h"
#include "grid/SheetPickLists.h"
#include "grid/SheetRows.h"
#include "grid/SheetTexts.h"
#include "platform/ModuleError.h"
#include "platform/tree/VirtualTree.h"
#include "support/TestSupport.h"

TEST(SheetTexts, MonthNamesAndMonthDigits) {
    const std::pair<std::wstring, std::wstring> names[] = {
        {L"202402", L"二月"}, {L"202412", L"十二月"}, {L"202413", L""}, {L"202400", L""},
        {L"2024", L""},       {L"2024ab", L""},       {L"", L""},
    };
    for (const auto& [month, name] : names) EXPECT_EQ(GetSDYFText(month), name) << month;
    EXPECT_EQ(GetSDYFMonth(L"202407"), L"07");
    EXPECT_EQ(GetSDYFMonth(L"2024"), L"01");
}

TEST(SheetTexts, ValuesCompareByTheirType) {
    struct Case {
        std::uint8_t type;
        std::wstring a, b;
        int result;
    };
    const Case cases[] = {
        {3, L"12", L"9", 1},   {3, L"-1", L"0", -1},          {6, L"abc", L"0", 0},   {6, L"1.5", L"1.25", 1},
        {7, L"100.00", L"100", 0}, {7, L"99.995", L"100", -1}, {7, L"x", L"-1", 1},   {1, L"b", L"a", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(CompareValueByType(c.type, c.a, c.b), c.result) << c.a << " " << c.b;
    EXPECT_THROW(CompareValueByType(3, L"1.5", L"1"), ModuleError);
}

TEST(SheetTexts, NumberTextsAreReadAndWrittenWithAPoint) {
    for (const wchar_t* text : {L"12", L"12.5", L".5", L"5.", L" -3 ", L"+2", L""})
        EXPECT_TRUE(IsNumberText(text)) << text;
    for (const wchar_t* text : {L".", L"1.2.3", L"abc", L"1,000", L"1e5", L"--1", L"12元"})
        EXPECT_FALSE(IsNumberText(text)) << text;
    CY value{};
    ASSERT_TRUE(ParseCurrencyText(L"1234.56789", value));
    EXPECT_EQ(value.int64, 12345679);
    EXPECT_EQ(CurrencyText(value, 2), L"1234.57");
    const auto money = [](long long units) {
        CY cy{};
        cy.int64 = units;
        return cy;
    };
    EXPECT_EQ(CurrencyText(money(300000), 1), L"30.0");
    EXPECT_EQ(CurrencyText(money(-155000), 1), L"-15.5");
    EXPECT_EQ(CurrencyText(money(-4), 2), L"0.00");
    EXPECT_EQ(FloatText(2.5), L"2.5");
}

TEST(ColumnInfos, TextsAreCutAndTheTreeTakesTheColumns) {
    TVSTColumnInfoExs infos;
    AddColumnInfo(infos, std::wstring(150, L'字'), 80, TextAlign::Right, L"KEY", L"名", true, true, true, 0,
                  valuetypes::Currency, L"", 0, -1, 25, true);
    AddColumnInfo(infos, L"隐藏", 60, TextAlign::Left, L"H", L"", true, false, false, 0, valuetypes::Text, L"", 0, -1,
                  25, false);
    AddColumnInfo(infos, L"不用", 60, TextAlign::Left, L"X", L"", true, false, true, 0, valuetypes::Text, L"", 0, -1,
                  25, false);
    EXPECT_EQ(infos[0].Caption, std::wstring(100, L'字'));

    VirtualTree tree(nullptr);
    ApplyColumnInfos(tree, infos, 1, 1);
    ASSERT_EQ(tree.Header().Count(), 2);
    const TreeColumn& first = *tree.Header().Column(0);
    EXPECT_EQ(first.color, colors::BtnFace);
    EXPECT_TRUE(first.options.fixed);
    EXPECT_EQ(first.width, 80);
    EXPECT_EQ(first.minWidth, 25);
    EXPECT_EQ(first.alignment, TextAlign::Right);
    EXPECT_FALSE(tree.Header().Column(1)->options.visible);
    EXPECT_FALSE(tree.Header().Column(1)->options.fixed);
    ApplyColumnInfos(tree, infos, 5, 2);
    ASSERT_EQ(tree.Header().Count(), 3);
    const ColumnOptions& hidden = tree.Header().Column(1)->options;
    EXPECT_TRUE(!hidden.visible && hidden.fixed && !hidden.resizable && !hidden.clickable);
    tree.BeforeDestruction();
}

TEST(ColumnInfos, HeaderHeightFollowsTheDeepestCaption) {
    TVSTColumnInfoExs infos;
    EXPECT_EQ(SheetHeaderHeight(infos), 36);
    AddTestColumn(infos, L"一", L"A", L"", valuetypes::Text);
    EXPECT_EQ(SheetHeaderHeight(infos), 36);
    AddTestColumn(infos, L"上|下", L"B", L"", valuetypes::Text);
    EXPECT_EQ(SheetHeaderHeight(infos), 50);
    AddTestColumn(infos, L"一|二|三", L"C", L"", valuetypes::Text);
    EXPECT_EQ(SheetHeaderHeight(infos), 75);
    EXPECT_EQ(ColumnMessageName(infos[1]), L"下");
}

class TotalsTest : public SheetWorld {};

TEST_F(TotalsTest, TheTotalsAddUpTheDetailRowsByFieldType) {
    Normal(L"202401", {{L"JNJZTS", L"10.5"}, {L"DYTS", L"31"}});
    Normal(L"202402", {{L"JNJZTS", L"abc"}, {L"DYTS", L"29"}});
    Bonus(L"202402", {{L"JNJZTS", L"0.25"}, {L"DYTS", L"x"}});
    ComPtr<FakeDetailRow> total = Make<FakeDetailRow>();
    total->workPeriod->Put(L"QTTS", L"7");
    std::vector<ComPtr<IKESTRALOTaxDetailItem>> rows = DetailRowsOf(*record->rows.Get());
    // The total row among the rows counts nothing.
    total->workPeriod->Put(L"JNJZTS", L"1000");
    rows.emplace_back(static_cast<IKESTRALOTaxDetailItem*>(total.Get()));

    SumRowFields(*total.Get(), rows, [](IKESTRALOTaxDetailItem& row) { return PartOf(row, RowPart::Row); });
    EXPECT_EQ(total->Text(L"DYTS"), L"60");
    SumRowFields(
        *PartOf(*total.Get(), RowPart::WorkPeriod).Get(), rows,
        [](IKESTRALOTaxDetailItem& row) { return PartOf(row, RowPart::WorkPeriod); }, {L"QTTS"});
    EXPECT_EQ(total->workPeriod->Text(L"JNJZTS"), L"10.75");
    EXPECT_EQ(total->workPeriod->Text(L"JWGXTS"), L"0.00");
    EXPECT_EQ(total->workPeriod->Text(L"QTTS"), L"7");
}

TEST(SheetMoves, TabGoesRightThenToTheRowsBelowAndStopsAtTheEnd) {
    const std::vector<int> columns{1, 2, 4, 5};
    const auto allBut = [](std::set<std::pair<int, int>> closed) {
        return [closed](int row, int column) { return !closed.count({row, column}); };
    };
    const auto at = [](std::optional<CellStep> step) {
        return step ? std::make_pair(step->row, step->column) : std::make_pair(-1, -1);
    };
    EXPECT_EQ(at(NextEditCell(3, columns, 0, 1, allBut({}))), std::make_pair(0, 2));
    EXPECT_EQ(at(NextEditCell(3, columns, 0, 2, allBut({{0, 4}}))), std::make_pair(0, 5));
    EXPECT_EQ(at(NextEditCell(3, columns, 0, 5, allBut({}))), std::make_pair(1, 1));
    EXPECT_EQ(at(NextEditCell(3, columns, 0, 5, allBut({{1, 1}, {1, 2}, {1, 4}, {1, 5}}))), std::make_pair(2, 1));
    // A column that is no candidate moves on from where it stands.
    EXPECT_EQ(at(NextEditCell(3, columns, 0, 3, allBut({}))), std::make_pair(0, 4));
    EXPECT_EQ(at(NextEditCell(3, columns, 2, 5, allBut({}))), std::make_pair(-1, -1));
    EXPECT_EQ(at(NextEditCell(3, columns, 1, 5, allBut({{2, 1}, {2, 2}, {2, 4}, {2, 5}}))), std::make_pair(-1, -1));
}

TEST(SheetMoves, AMoveOnScrollsPastTheFixedColumnsOnlyWhenTheColumnIsOutOfSight) {
    TreeHeader header;
    for (int i = 0; i < 6; ++i) header.Add().width = 100;
    header.Column(0)->options.fixed = true;
    // Client 350 wide: columns 1 and 2 in sight after the fixed one.
    EXPECT_EQ(MoveOnOffset(header, 2, 350, 0, false), std::nullopt);
    EXPECT_EQ(MoveOnOffset(header, 3, 350, 0, false), std::optional<int>(-200));
    // Scrolled so far that column 1 lies under the fixed column.
    EXPECT_EQ(MoveOnOffset(header, 1, 350, -200, false), std::optional<int>(0));
    EXPECT_EQ(MoveOnOffset(header, 2, 350, 0, true), std::optional<int>(-100));
    EXPECT_EQ(MoveOnOffset(header, 0, 350, -200, false), std::nullopt);
}

TEST(HeaderBands, AnUpperLevelSharedByNeighboursIsOneBandOverThem) {
    TreeHeader header;
    const std::pair<const wchar_t*, int> columns[] = {
        {L"所得月份", 60}, {L"中国境内工作天数|境内居住天数", 90}, {L"中国境内工作天数|境外公休天数", 90},
        {L"中国境外工作天数", 120}, {L"其他|境外公休天数", 80},
    };
    for (const auto& [text, width] : columns) {
        TreeColumn& c = header.Add();
        c.text = text;
        c.width = width;
        c.alignment = TextAlign::Right;
    }
    const auto bands = HeaderBandsOf(header, 1, 0, 50);
    ASSERT_EQ(bands.size(), 2u);
    EXPECT_EQ(bands[0].rect, (RECT{60, 0, 240, 25}));
    EXPECT_EQ(bands[0].text, L"中国境内工作天数");
    EXPECT_EQ(bands[0].alignment, TextAlign::Center);
    EXPECT_EQ(bands[1].rect, (RECT{60, 25, 150, 50}));
    EXPECT_EQ(bands[1].alignment, TextAlign::Right);
    EXPECT_EQ(HeaderBandsOf(header, 2, 0, 50)[0].rect, (RECT{60, 0, 240, 25}));
    // One level: the whole height, the column alone.
    const auto single = HeaderBandsOf(header, 3, -10, 50);
    ASSERT_EQ(single.size(), 1u);
    EXPECT_EQ(single[0].rect, (RECT{230, 0, 350, 50}));
    // The same lower text under another upper text is a band of its own.
    EXPECT_EQ(HeaderBandsOf(header, 4, 0, 50)[1].rect, (RECT{360, 25, 440, 50}));
    // A hidden neighbour is stepped over.
    header.Column(2)->options.visible = false;
    header.Column(3)->options.visible = false;
    EXPECT_EQ(HeaderBandsOf(header, 1, 0, 50)[0].rect, (RECT{60, 0, 150, 25}));
    EXPECT_TRUE(HeaderBandsOf(header, 2, 0, 50).empty());
}

class PickListTest : public SheetWorld {};

TEST_F(PickListTest, TheTaxBurdenListStartsOnTheRowsOwnMethodMatchedByCode) {
    ITaxBurdenList& burdens = *services.taxBurdens.Get();
    PickList normal = TaxBurdenPickList(burdens, true, 3);
    EXPECT_EQ(normal.items, (std::vector<std::wstring>{L"雇员自行负担", L"雇主全额负担", L"雇主定额负担", L"雇主定比负担"}));
    EXPECT_EQ(normal.index, 2);
    PickList bonus = TaxBurdenPickList(burdens, false, 2);
    EXPECT_EQ(bonus.items.size(), 2u);
    EXPECT_EQ(bonus.index, 1);
    // A method the list doesn't offer here starts on the first.
    EXPECT_EQ(TaxBurdenPickList(burdens, false, 4).index, 0);

    PickList months = BonusMonthPickList(L"202409");
    EXPECT_EQ(months.items.size(), 12u);
    EXPECT_EQ(months.items[8], L"09");
    EXPECT_EQ(months.index, 8);
    PickList ratios = DonationRatioPickList(*services.donationRatios.Get(), L"3");
    EXPECT_EQ(ratios.items, (std::vector<std::wstring>{L"30%", L"全额扣除", L"不允许扣除"}));
    EXPECT_EQ(ratios.index, 2);
}

class ServiceUnitCommitTest : public SheetWorld {};

TEST_F(ServiceUnitCommitTest, AUnitValueGoesToTheRecordsFieldAndToTheUnit) {
    FakeServiceUnit& unit = *record->units->items[1].Get();
    IUnknown* row = static_cast<IServiceUnitItem*>(&unit);
    EXPECT_EQ(CommitServiceUnit(services, *record.Get(), row, 1, unitcolumns::Position, L"", L"  经理 "),
              CommitOutcome::Accepted);
    EXPECT_EQ(record->Text(L"JNWFWZW2"), L"经理");
    EXPECT_EQ(unit.Text(L"ZW"), L"经理");
    EXPECT_EQ(record->Text(L"JNWFWZW1"), L"");

    Journal().clear();
    EXPECT_EQ(CommitServiceUnit(services, *record.Get(), row, 1, unitcolumns::Position, L"经理", L"经理"),
              CommitOutcome::Unchanged);
    record->person = nullptr;
    EXPECT_EQ(CommitServiceUnit(services, *record.Get(), row, 1, unitcolumns::Place, L"", L"北京"),
              CommitOutcome::Unchanged);
    EXPECT_EQ(Journal(), std::vector<std::wstring>{Msg(L"请先选择人员！")});
}
