#pragma once
// The wage income sheet of an annual record (the per-person editor's second
// tab): for each income month its normal wage row and, where paid, its annual
// bonus row, with the income from sources in and outside China split by the
// payer in or outside China, the month's total wage income, then the total
// row.
//
// Made with Tfrm_DetailEdit::Create<Tfrm_KESTJNGZEdit>(panel, record, tag,
// onDataChanged, mode[, services]). Amounts show two decimals; the month's
// total wage income is the host's and read only. A month reads as a block:
// its normal wage row carries the month's name, its bonus row only the item.
#include "grid/DetailEdit.h"

class Tfrm_KESTJNGZEdit : public Tfrm_DetailEdit {
public:
    using Tfrm_DetailEdit::Tfrm_DetailEdit;

    // Columns.
    static constexpr int colMonth = 0;
    static constexpr int colItem = 1;
    static constexpr int colChinaPaidInChina = 2;    // first of the amounts the clerk enters
    static constexpr int colAbroadPaidAbroad = 5;    // last of them
    static constexpr int colTotalIncome = 6;

protected:
    void InitDetailColumns() override;
    void SumDetailMXInfoData() override;
    void GetCellText(VirtualTree& tree, TreeNode* node, int column, TextType type, std::wstring& text) override;
};
