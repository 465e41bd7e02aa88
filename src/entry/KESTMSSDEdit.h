#pragma once
// The tax-exempt income sheet of an annual record: one row per income month
// (annual bonus rows are not shown) with the nine allowances the tax office
// approved as exempt and the month's exempt total the host works out, then
// the total row. Columns 1 to 9 are typed in; the commit checks them against
// the monthly declaration and has the host recompute the month.
//
// Made as every sheet is:
//   Tfrm_DetailEdit::Create<Tfrm_KESTMSSDEdit>(panel, record, tag, onDataChanged, mode[, services]).
#include "grid/DetailEdit.h"

class Tfrm_KESTMSSDEdit : public Tfrm_DetailEdit {
public:
    using Tfrm_DetailEdit::Tfrm_DetailEdit;

protected:
    void LoadDetailData() override;
    void InitDetailColumns() override;
    void SumDetailMXInfoData() override;
    void GetCellText(VirtualTree& tree, TreeNode* node, int column, TextType type, std::wstring& text) override;
};
