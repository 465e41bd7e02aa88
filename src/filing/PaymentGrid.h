#pragma once
// The list grids of the payment screens: columns from a table, with a count
// or a sum under some of them, in the later screens' style without check
// boxes.
#include <initializer_list>

#include "grid/VSTGridViewer.h"

struct PaymentColumnSpec {
    const wchar_t* caption;
    const wchar_t* key;
    int width;
    TextAlign alignment;
    // Count: "记录数：0" on the left; Sum: "#,##0.00;-#,##0.00" on the right.
    SummaryKind footer = SummaryKind::None;
};

// The grid's columns from `columns`, built; style 2, sorting by the header.
void SetUpPaymentGrid(TVSTGridViewer& grid, std::initializer_list<PaymentColumnSpec> columns);
