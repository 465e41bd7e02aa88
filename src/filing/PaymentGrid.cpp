#include "filing/PaymentGrid.h"

void SetUpPaymentGrid(TVSTGridViewer& grid, std::initializer_list<PaymentColumnSpec> columns) {
    grid.SetValueObject(NewBusinessValueObject());
    grid.SetStyle(2);
    for (const PaymentColumnSpec& spec : columns) {
        TVSTColumn& column = grid.Columns.Add();
        column.SetCaption(spec.caption);
        column.SetFieldName(spec.key);
        column.SetWidth(spec.width);
        column.SetAlignment(spec.alignment);
        column.SetSortKind(spec.alignment == TextAlign::Right ? sortkinds::Numeric : sortkinds::TextIgnoringCase);
        TVSTFooterColumn& footer = column.GetFooterColumn();
        footer.SetSummaryKind(spec.footer);
        if (spec.footer == SummaryKind::Count) {
            footer.SetDisplayFormat(L"记录数：0");
            footer.SetAlignment(TextAlign::Left);
        } else if (spec.footer == SummaryKind::Sum) {
            footer.SetDisplayFormat(L"#,##0.00;-#,##0.00");
            footer.SetAlignment(TextAlign::Right);
        }
    }
    grid.BuildColumns();
}
