#include <gtest/gtest.h>

#include <vector>

#include "FakeRows.h"
#include "grid/GridFormat.h"
#include "grid/PropValueObject.h"
#include "grid/ValueCompare.h"

namespace {

const NumberSeparators kDotComma{L'.', L','};

TEST(FormatFloat, MasksOfTheClassLibrary) {
    const struct {
        const wchar_t* mask;
        double value;
        const wchar_t* expected;
    } cases[] = {
        {L"0.00", 3.14159, L"3.14"},
        {L"0.00", 2.675, L"2.68"},
        {L"0.00", -0.004, L"0.00"},
        {L"#,##0.00", 1234567.891, L"1,234,567.89"},
        {L"#,##0.00", 0.5, L"0.50"},
        {L"#,##0.00;-#,##0.00", -1200, L"-1,200.00"},
        {L"#,##0.00;-#,##0.00", 999.999, L"1,000.00"},
        {L"0.00;-0.00", -3.5, L"-3.50"},
        {L"MIN=0.00;MIN=-0.00", -2, L"MIN=-2.00"},
        {L"记录数：0", 12, L"记录数：12"},
        {L"0", 0, L"0"},
        {L"#.##", 0.5, L".5"},
        {L"0.##", 5, L"5"},
        {L"0.##", 5.1, L"5.1"},
        {L"00000", 42, L"00042"},
        {L"0.00", -7.25, L"-7.25"},
        {L"'$'#,##0", 1234, L"$1,234"},
        {L"0;(0);zero", -5, L"(5)"},
        {L"0;(0);zero", 0, L"zero"},
        {L"", 1.5, L"1.5"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FormatFloat(c.mask, c.value, kDotComma), c.expected) << c.mask << " " << c.value;
}

TEST(FormatFloat, CurrencyMaskPlacesTheSymbol) {
    const struct {
        LocaleCurrency currency;
        const wchar_t* expected;
    } cases[] = {
        {{L"¥", 2, 0}, L"¥,0.00"},
        {{L"€", 2, 3}, L",0.00 €"},
        {{L"kr.", 0, 1}, L",0.kr'.'"},
        {{L"R$", 3, 2}, L"R$ ,0.000"},
    };
    for (const auto& c : cases) EXPECT_EQ(CurrencyMask(c.currency), c.expected);
    EXPECT_EQ(FormatFloat(CurrencyMask({L"¥", 2, 0}), 1234.5, kDotComma), L"¥1,234.50");
}

TEST(FooterFormat, DefaultsByKindAndType) {
    const LocaleCurrency yuan{L"¥", 2, 0};
    const struct {
        SummaryKind kind;
        VARTYPE type;
        const wchar_t* expected;
    } cases[] = {
        {SummaryKind::None, VT_R8, L""},
        {SummaryKind::Sum, VT_R8, L"0.00;-0.00"},
        {SummaryKind::Sum, VT_CY, L"¥,0.00;-¥,0.00"},
        {SummaryKind::Sum, VT_DATE, L""},
        {SummaryKind::Min, VT_CY, L"MIN=¥,0.00;MIN=-¥,0.00"},
        {SummaryKind::Max, VT_DATE, L"MAX="},
        {SummaryKind::Avg, VT_I4, L"AVG=0.00;AVG=-0.00"},
        {SummaryKind::Count, VT_CY, L"0"},
    };
    for (const auto& c : cases) EXPECT_EQ(DefaultFooterFormat(c.kind, c.type, yuan), c.expected);
}

TEST(FooterFormat, NullDatesAndPlainValues) {
    EXPECT_EQ(FormatFooterValue(SummaryKind::Sum, L"0.00", VariantHolder::Null().Get()), L"");
    EXPECT_EQ(FormatFooterValue(SummaryKind::None, L"", VariantHolder::Text(L"abc").Get()), L"abc");
    EXPECT_EQ(FormatFooterValue(SummaryKind::Avg, L"", VariantHolder::Double(2.5).Get()), L"AVG=2.50");
    const std::wstring day = FormatFooterValue(SummaryKind::Max, L"", VariantHolder::Date(45000).Get());
    EXPECT_EQ(day.rfind(L"MAX=", 0), 0u);
    EXPECT_GT(day.size(), 4u);
    EXPECT_EQ(FormatFooterValue(SummaryKind::Count, L"0", VariantHolder::Date(3).Get()), L"3");
}

TEST(ValueCompare, UnconvertibleValuesCompareEqual) {
    const VariantHolder two = VariantHolder::Double(2);
    const VariantHolder ten = VariantHolder::Text(L"10");
    const VariantHolder word = VariantHolder::Text(L"abc");
    const VariantHolder upper = VariantHolder::Text(L"ABD");
    EXPECT_EQ(CompareNumeric(two.Get(), ten.Get()), -1);
    EXPECT_EQ(CompareNumeric(ten.Get(), two.Get()), 1);
    EXPECT_EQ(CompareNumeric(word.Get(), two.Get()), 0);
    EXPECT_EQ(CompareNumeric(two.Get(), VariantHolder::Null().Get()), 0);
    EXPECT_EQ(CompareTextValues(word.Get(), upper.Get()), -1);
    EXPECT_EQ(CompareTextValues(word.Get(), VariantHolder::Text(L"ABC").Get()), 0);
    EXPECT_EQ(CompareValues(two.Get(), ten.Get()), -1);
}

class FooterOverRecords : public testing::Test {
protected:
    std::vector<FakeRecord> records;
    std::vector<RowRef> rows;
    ComPtr<IPropValueObject> businessValues = NewBusinessValueObject();
    void Fill(const std::vector<std::wstring>& amounts) {
        records.clear();
        records.reserve(amounts.size());
        for (const std::wstring& a : amounts) records.emplace_back(std::map<std::wstring, std::wstring>{{L"SE", a}});
        rows.clear();
        for (FakeRecord& r : records) rows.push_back(r.Row());
    }
};

TEST_F(FooterOverRecords, SumCountMinMaxAverage) {
    Fill({L"-1234.5", L"34.5"});
    const std::vector<FooterSummarySpec> columns = {
        {SummaryKind::Sum, L"SE", L"#,##0.00;-#,##0.00"},
        {SummaryKind::Count, L"SE", L"记录数：0"},
        {SummaryKind::None, L"SE", L""},
    };
    const auto texts = ComputeFooterTexts(rows, columns, *businessValues.Get(), nullptr);
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"-1,200.00", L"记录数：2", L""}));

    Fill({L"5", L"3", L"8"});
    const std::vector<FooterSummarySpec> extremes = {
        {SummaryKind::Min, L"SE", L""}, {SummaryKind::Max, L"SE", L""}, {SummaryKind::Avg, L"SE", L""}};
    EXPECT_EQ(ComputeFooterTexts(rows, extremes, *businessValues.Get(), nullptr),
              (std::vector<std::wstring>{L"MIN=0.00", L"MAX=8.00", L"AVG=5.33"}));
}

TEST_F(FooterOverRecords, NoRowsLeaveEveryCellEmpty) {
    const std::vector<FooterSummarySpec> columns = {{SummaryKind::Count, L"SE", L"记录数：0"}};
    EXPECT_EQ(ComputeFooterTexts({}, columns, *businessValues.Get(), nullptr), (std::vector<std::wstring>{L""}));
}

TEST_F(FooterOverRecords, NullValuesFallBackToTheRowsOwnTextAndBadRowsAreSkipped) {
    Fill({L"10.25", L"not a number", L"5"});
    FakeStranger stranger;
    rows.push_back(&stranger);
    const ComPtr<IPropValueObject> publishedOnly = NewPropValueObject();  // answers Null for host rows
    EXPECT_DOUBLE_EQ(static_cast<double>(SumOfRows(rows, L"SE", *publishedOnly.Get())), 15.25);
    for (FakeRecord& r : records) EXPECT_EQ(r.References(), 1u);
}

TEST_F(FooterOverRecords, HandledFooterValueReplacesOnlyItsColumn) {
    Fill({L"1", L"2"});
    const std::vector<FooterSummarySpec> columns = {{SummaryKind::Sum, L"SE", L"0.00"}, {SummaryKind::Sum, L"SE", L"0.00"}};
    const auto texts = ComputeFooterTexts(rows, columns, *businessValues.Get(),
                                          [](std::size_t column, VariantHolder& value, bool& handled) {
                                              if (column != 1) return;
                                              value = VariantHolder::Double(99);
                                              handled = true;
                                          });
    EXPECT_EQ(texts, (std::vector<std::wstring>{L"3.00", L"99.00"}));
}

TEST_F(FooterOverRecords, CountOfTwelveRows) {
    Fill(std::vector<std::wstring>(12, L"1"));
    EXPECT_EQ(ComputeFooterTexts(rows, {{SummaryKind::Count, L"SE", L"记录数：0"}}, *businessValues.Get(), nullptr),
              (std::vector<std::wstring>{L"记录数：12"}));
}

}  // namespace
