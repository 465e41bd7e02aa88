// The list grid's footer row over its rows.
#include <gtest/gtest.h>

#include "GridStage.h"
#include "support/PixelBitmap.h"

namespace {

TEST(GridFooter, SumsAndCountsAsTheScreensFormatThem) {
    GridStage stage;
    TVSTColumn& amount = stage.AddColumn(L"金额", L"N");
    amount.GetFooterColumn().SetSummaryKind(SummaryKind::Sum);
    amount.GetFooterColumn().SetDisplayFormat(L"#,##0.00;-#,##0.00");
    amount.GetFooterColumn().SetAlignment(TextAlign::Right);
    TVSTColumn& count = stage.AddColumn(L"工号", L"ID");
    count.GetFooterColumn().SetSummaryKind(SummaryKind::Count);
    count.GetFooterColumn().SetDisplayFormat(L"记录数：0");
    stage.AddColumn(L"无", L"T");
    stage.AddNumbered({L"-1234.5", L"34.5"});
    stage.Ready();
    EXPECT_EQ(stage.FooterText(0), L"-1,200.00");
    EXPECT_EQ(stage.FooterText(1), L"记录数：2");
    EXPECT_EQ(stage.FooterText(2), L"");
    EXPECT_EQ(stage.FooterText(9), L"") << "beyond the values";
    EXPECT_EQ(stage.Footer().Header().Column(0)->alignment, TextAlign::Right);
    EXPECT_EQ(stage.Footer().Header().Column(1)->text, L"工号");
    EXPECT_EQ(stage.Footer().RootNodeCount(), 1u);
}

TEST(GridFooter, RowsTheValueObjectCannotReadAreSummedFromTheirOwnText) {
    GridStage stage;
    // The default value object knows nothing of host records: it gives Null,
    // and the sum asks each row for its own text; a row that is no record at
    // all is skipped.
    stage.Grid().SetValueObject(NewPropValueObject());
    stage.AddColumn(L"金额", L"N").GetFooterColumn().SetSummaryKind(SummaryKind::Sum);
    stage.AddNumbered({L"10", L"2.5"});
    FakeStranger stranger;
    stage.Build();
    stage.Refill({stage.Record(0).Row(), &stranger, stage.Record(1).Row()});
    EXPECT_EQ(stage.FooterText(0), L"12.50");
    stage.Refill({});
}

TEST(GridFooter, TheScreensValueReplacesOneColumnAndTheSummaryCanBeOff) {
    GridStage stage;
    stage.AddColumn(L"甲", L"N").GetFooterColumn().SetSummaryKind(SummaryKind::Sum);
    stage.AddColumn(L"乙", L"N").GetFooterColumn().SetSummaryKind(SummaryKind::Max);
    stage.AddNumbered({L"1", L"5"});
    stage.Grid().Events().OnGetFooterValue = [&](TVSTFooterColumn& column, VariantHolder& value, bool& handled) {
        if (&column != &stage.Grid().Columns.GetItem(0)->GetFooterColumn()) return;
        value = VariantHolder::Double(99);
        handled = true;
    };
    stage.Ready();
    EXPECT_EQ(stage.FooterText(0), L"99.00");
    EXPECT_EQ(stage.FooterText(1), L"MAX=5.00");

    stage.Grid().Options().SetSummaryEnabled(false);
    stage.Record(1).fields[L"N"] = L"7";
    stage.Grid().Refresh();
    EXPECT_EQ(stage.FooterText(1), L"MAX=5.00") << "no new pass";
}

TEST(GridFooter, SummarisedCellsGetAFrameInTheShadowColour) {
    GridStage stage;
    stage.AddColumn(L"甲", L"N", 200).GetFooterColumn().SetSummaryKind(SummaryKind::Sum);
    stage.AddColumn(L"乙", L"N", 200);
    stage.AddNumbered({L"1"});
    stage.Ready();
    const RECT client = stage.Footer().ClientRect();
    PixelBitmap bitmap(client.right, client.bottom);
    stage.Footer().PaintTo(bitmap.Dc());
    const COLORREF shadow = GetSysColor(COLOR_BTNSHADOW);
    EXPECT_TRUE(PixelIs(bitmap, 100, 2, shadow)) << "two pixels inside the summed cell";
    EXPECT_TRUE(PixelIs(bitmap, 300, 2, 0xFFFBF0)) << "no frame without a summary";
}

}  // namespace
