#pragma once
// The working-period sheet of an annual record (the per-person editor's first
// tab): one row per income month with the month's days, the days counted as
// worked in China and their parts, and the days worked outside China, then
// the total row. Annual bonus rows are left out, so that a month is one row.
//
// Made with Tfrm_DetailEdit::Create<Tfrm_KYESTJNGZEdit>(panel, record, tag,
// onDataChanged, mode[, services]). The day counts show one decimal; the
// host computes the days actually worked in and outside China, which are
// read only, as are the month and its days.
#include "grid/DetailEdit.h"

class Tfrm_KYESTJNGZEdit : public Tfrm_DetailEdit {
public:
    using Tfrm_DetailEdit::Tfrm_DetailEdit;

    // Columns.
    static constexpr int colMonth = 0;
    static constexpr int colMonthDays = 1;
    static constexpr int colDaysInChina = 2;    // first of the day counts the clerk enters
    static constexpr int colOtherDays = 6;      // last of them
    static constexpr int colDaysWorkedInChina = 7;
    static constexpr int colDaysWorkedAbroad = 8;

protected:
    void LoadDetailData() override;
    void InitDetailColumns() override;
    void SumDetailMXInfoData() override;
    void GetCellText(VirtualTree& tree, TreeNode* node, int column, TextType type, std::wstring& text) override;
};
