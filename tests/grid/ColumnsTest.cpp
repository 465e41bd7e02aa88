#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeRows.h"
#include "support/TestSupport.h"
#include "grid/VSTColumns.h"
#include "platform/ModuleError.h"

namespace {

TEST(VSTColumn, DefaultsOfANewColumnAndItsFooter) {
    TVSTColumns columns;
    TVSTColumn& column = columns.Add();
    EXPECT_FALSE(column.Fixed());
    EXPECT_EQ(column.Width(), 120);
    EXPECT_EQ(column.FieldName(), L"");
    EXPECT_EQ(column.Caption(), L"");
    EXPECT_EQ(column.Alignment(), TextAlign::Left);
    EXPECT_EQ(column.color, colors::Window);
    EXPECT_TRUE(column.Visible());
    EXPECT_EQ(column.SortKind(), sortkinds::Numeric);
    EXPECT_EQ(column.displayKind, displaykinds::Plain);
    EXPECT_EQ(column.cursor, nullptr);
    EXPECT_FALSE(column.editable);
    EXPECT_FALSE(column.HasFont());

    const TVSTFooterColumn& footer = column.GetFooterColumn();
    EXPECT_EQ(footer.DisplayFormat(), L"");
    EXPECT_EQ(footer.GetSummaryKind(), SummaryKind::None);
    EXPECT_EQ(footer.Alignment(), TextAlign::Left);
    EXPECT_EQ(footer.Column(), &column);
}

TEST(VSTColumn, FontIsMadeOnceOnFirstUse) {
    TVSTColumn column;
    Font& first = column.GetFont();
    first.SetSize(12);
    EXPECT_TRUE(column.HasFont());
    EXPECT_EQ(&column.GetFont(), &first);
    EXPECT_EQ(column.GetFont().Size(), 12);
}

TEST(VSTColumn, OnlyAFieldKeyAndASortKindBelowThreeSort) {
    const struct {
        const wchar_t* fieldName;
        std::uint8_t sortKind;
        bool sortable;
    } cases[] = {
        {L"SE", sortkinds::Numeric, true},       {L"SE", sortkinds::TextIgnoringCase, true},
        {L"SE", sortkinds::ByScreen, true},      {L"SE", sortkinds::NotSortable, false},
        {L"SE", 7, false},                       {L"", sortkinds::Numeric, false},
    };
    for (const auto& c : cases) {
        TVSTColumn column;
        column.SetFieldName(c.fieldName);
        column.SetSortKind(c.sortKind);
        EXPECT_EQ(column.Sortable(), c.sortable) << c.fieldName << " " << int(c.sortKind);
    }
}

TEST(VSTColumns, AddLinksFootersInOrderAndFindsByKeyAndIndex) {
    TVSTColumns columns;
    TVSTColumn& name = columns.Add();
    name.SetFieldName(L"XM");
    TVSTColumn& amount = columns.Add();
    amount.SetFieldName(L"SE");

    ASSERT_EQ(columns.Count(), 2u);
    EXPECT_EQ(columns.GetItem(0), &name);
    EXPECT_EQ(columns.GetItem(1), &amount);
    EXPECT_EQ(columns.GetItem(2), nullptr);
    EXPECT_EQ(columns.FooterColumns(),
              (std::vector<TVSTFooterColumn*>{&name.GetFooterColumn(), &amount.GetFooterColumn()}));
    EXPECT_EQ(columns.FindByFieldName(L"SE"), &amount);
    EXPECT_EQ(columns.FindByFieldName(L"NONE"), nullptr);
    EXPECT_EQ(columns.IndexOf(&amount), 1);

    TVSTColumn stranger;
    EXPECT_EQ(columns.IndexOf(&stranger), -1);

    columns.Clear();
    EXPECT_EQ(columns.Count(), 0u);
    EXPECT_TRUE(columns.FooterColumns().empty());
    EXPECT_EQ(columns.GetItem(0), nullptr);
}

TEST(VSTColumns, SettersByCodeFireOnChangeOnlyOnARealChange) {
    using Setter = void (*)(TVSTColumn&);
    const struct {
        const char* name;
        Setter change;
        Setter same;
    } cases[] = {
        {"Fixed", [](TVSTColumn& c) { c.SetFixed(true); }, [](TVSTColumn& c) { c.SetFixed(false); }},
        {"Width", [](TVSTColumn& c) { c.SetWidth(80); }, [](TVSTColumn& c) { c.SetWidth(120); }},
        {"FieldName", [](TVSTColumn& c) { c.SetFieldName(L"SE"); }, [](TVSTColumn& c) { c.SetFieldName(L""); }},
        {"Caption", [](TVSTColumn& c) { c.SetCaption(L"税额"); }, [](TVSTColumn& c) { c.SetCaption(L""); }},
        {"Alignment", [](TVSTColumn& c) { c.SetAlignment(TextAlign::Right); },
         [](TVSTColumn& c) { c.SetAlignment(TextAlign::Left); }},
        {"Visible", [](TVSTColumn& c) { c.SetVisible(false); }, [](TVSTColumn& c) { c.SetVisible(true); }},
        {"SortKind", [](TVSTColumn& c) { c.SetSortKind(3); }, [](TVSTColumn& c) { c.SetSortKind(0); }},
    };
    for (const auto& c : cases) {
        TVSTColumns columns;
        std::vector<TVSTColumn*> changed;
        columns.OnChange = [&](TVSTColumn& column) { changed.push_back(&column); };
        TVSTColumn& column = columns.Add();
        c.same(column);
        EXPECT_TRUE(changed.empty()) << c.name;
        c.change(column);
        EXPECT_EQ(changed, std::vector<TVSTColumn*>{&column}) << c.name;
    }
}

TEST(VSTFooterColumn, FormatsByKindAndDisplayFormat) {
    const struct {
        SummaryKind kind;
        const wchar_t* format;
        VariantHolder value;
        const wchar_t* expected;
    } cases[] = {
        {SummaryKind::Sum, L"#,##0.00;-#,##0.00", VariantHolder::Double(-1200), L"-1,200.00"},
        {SummaryKind::Count, L"记录数：0", VariantHolder::Int(12), L"记录数：12"},
        {SummaryKind::Sum, L"", VariantHolder::Double(-3.5), L"-3.50"},
        {SummaryKind::Max, L"", VariantHolder::Double(8), L"MAX=8.00"},
        {SummaryKind::Count, L"", VariantHolder::Int(4), L"4"},
        {SummaryKind::None, L"0.00", VariantHolder::Text(L"合计"), L"合计"},
        {SummaryKind::Sum, L"0.00", VariantHolder::Null(), L""},
    };
    for (const auto& c : cases) {
        TVSTFooterColumn footer;
        footer.SetSummaryKind(c.kind);
        footer.SetDisplayFormat(c.format);
        EXPECT_EQ(footer.FormatValue(c.value.Get()), c.expected) << c.format;
    }
}

// A footer of a screen's own that brings its own default mask.
class PercentFooter final : public TVSTFooterColumn {
public:
    std::wstring GetDefaultFormat(VARTYPE) const override { return L"0.0'%'"; }
};

TEST(VSTFooterColumn, EmptyDisplayFormatAsksTheOverridableDefault) {
    PercentFooter footer;
    footer.SetSummaryKind(SummaryKind::Avg);
    EXPECT_EQ(footer.FormatValue(VariantHolder::Double(12.34).Get()), L"12.3%");
    footer.SetDisplayFormat(L"0.00");
    EXPECT_EQ(footer.FormatValue(VariantHolder::Double(12.34).Get()), L"12.34");
}

// Host records answer every field as text, and texts compare as texts; the
// summary is about columns, so these rows answer their amounts as numbers.
class NumberValues final : public PropValueObjectBase {
public:
    void __stdcall GetValue(RowRef row, const wchar_t* key, VARIANT* value) override {
        auto* record = static_cast<FakeRecord*>(static_cast<IBusinessObject*>(row));
        const std::wstring text = record->fields.at(key);
        VariantInit(value);
        value->vt = VT_R8;
        value->dblVal = std::stod(text);
    }
    void __stdcall SetValue(RowRef, const wchar_t*, const VARIANT*) override {}
};

class SummaryOverColumns : public testing::Test {
protected:
    void SetUp() override {
        AddColumn(L"XM", SummaryKind::Count, L"记录数：0");
        AddColumn(L"SE", SummaryKind::Sum, L"#,##0.00;-#,##0.00");
        AddColumn(L"SE", SummaryKind::None, L"");
        AddColumn(L"SE", SummaryKind::Min, L"");
        AddColumn(L"SE", SummaryKind::Max, L"");
    }
    void AddColumn(const wchar_t* key, SummaryKind kind, const wchar_t* format) {
        TVSTColumn& column = columns.Add();
        column.SetFieldName(key);
        column.GetFooterColumn().SetSummaryKind(kind);
        column.GetFooterColumn().SetDisplayFormat(format);
    }
    void Fill(const std::vector<std::wstring>& amounts) {
        records.clear();
        records.reserve(amounts.size());
        for (const std::wstring& a : amounts)
            records.emplace_back(std::map<std::wstring, std::wstring>{{L"XM", L"张三"}, {L"SE", a}});
        rows.clear();
        for (FakeRecord& r : records) rows.push_back(r.Row());
    }

    TVSTColumns columns;
    TVSTDataSummary summary;
    std::vector<FakeRecord> records;
    std::vector<RowRef> rows;
    ComPtr<IPropValueObject> values{new NumberValues};
};

TEST_F(SummaryOverColumns, EachColumnBySummaryKind) {
    Fill({L"-1234.5", L"34.5", L"12"});
    summary.Execute(rows, columns, *values.Get());
    EXPECT_EQ(summary.FooterValues(), (std::vector<std::wstring>{L"记录数：3", L"-1,188.00", L"", L"MIN=-1234.50",
                                                                  L"MAX=34.50"}));
}

TEST_F(SummaryOverColumns, NoRowsLeaveOneEmptyCellPerColumn) {
    Fill({L"1"});
    summary.Execute(rows, columns, *values.Get());
    summary.Execute({}, columns, *values.Get());
    EXPECT_EQ(summary.FooterValues(), std::vector<std::wstring>(5));
}

TEST_F(SummaryOverColumns, HandledValueReplacesOnlyTheColumnItWasAskedFor) {
    Fill({L"1", L"2"});
    std::vector<TVSTColumn*> asked;
    TVSTFooterColumn& target = columns.GetItem(1)->GetFooterColumn();
    summary.OnGetFooterValue = [&](TVSTFooterColumn& footer, VariantHolder& value, bool& handled) {
        asked.push_back(footer.Column());
        if (&footer != &target) return;
        value = VariantHolder::Double(-99);
        handled = true;
    };
    summary.Execute(rows, columns, *values.Get());
    EXPECT_EQ(summary.FooterValues(),
              (std::vector<std::wstring>{L"记录数：2", L"-99.00", L"", L"MIN=0.00", L"MAX=2.00"}));
    // Columns without a summary are never asked.
    EXPECT_EQ(asked, (std::vector<TVSTColumn*>{columns.GetItem(0), columns.GetItem(1), columns.GetItem(3),
                                               columns.GetItem(4)}));
}

TEST_F(SummaryOverColumns, HandlerFailuresPassToTheCaller) {
    Fill({L"1"});
    summary.OnGetFooterValue = [](TVSTFooterColumn&, VariantHolder&, bool&) { throw ModuleError(L"screen"); };
    EXPECT_THROW(summary.Execute(rows, columns, *values.Get()), ModuleError);
}

}  // namespace
