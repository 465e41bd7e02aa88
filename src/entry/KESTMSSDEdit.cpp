#include "entry/KESTMSSDEdit.h"

#include "entry/SheetColumns.h"
#include "grid/SheetTexts.h"

namespace {

using namespace valuetypes;

// Columns 1 to 9 stand under one upper header band.
#define APPROVED L"经主管税务机关核准确认免税项目及免税金额|"

constexpr SheetColumn kColumns[] = {
    {L"所得月份", L"MXSDYF", L"所得月份", 60, TextAlign::Center, Text, true},
    {APPROVED L"住房补贴", L"ZFBT", L"住房补贴", 80, TextAlign::Right, Currency, false},
    {APPROVED L"伙食补贴", L"HSBT", L"伙食补贴", 80, TextAlign::Right, Currency, false},
    {APPROVED L"洗衣费", L"XYF", L"洗衣费", 80, TextAlign::Right, Currency, false},
    {APPROVED L"搬迁费", L"BQF", L"搬迁费", 80, TextAlign::Right, Currency, false},
    {APPROVED L"出差补贴", L"CCBT", L"出差补贴", 80, TextAlign::Right, Currency, false},
    {APPROVED L"探亲费", L"TQF", L"探亲费", 80, TextAlign::Right, Currency, false},
    {APPROVED L"语言培训费", L"YYPXF", L"语言培训费", 80, TextAlign::Right, Currency, false},
    {APPROVED L"子女教育补贴", L"ZNJYFBT", L"子女教育补贴", 80, TextAlign::Right, Currency, false},
    {APPROVED L"其他费用", L"QTFY", L"其他费用", 80, TextAlign::Right, Currency, false},
    {L"当月合计", L"MSSD", L"免税所得", 80, TextAlign::Right, Currency, true},
};

#undef APPROVED

}  // namespace

void Tfrm_KESTMSSDEdit::LoadDetailData() {
    // One row per income month: the bonus rows are left out.
    LoadMonthRows();
}

void Tfrm_KESTMSSDEdit::InitDetailColumns() {
    SetSheetColumns(ColumnInfos(), kColumns);
    ApplyDetailColumns();
}

void Tfrm_KESTMSSDEdit::SumDetailMXInfoData() {
    SumSubRecordData(RowPart::ExemptIncome, {}, L"Tfrm_KESTMSSDEdit.SumDetailMXInfoData");
}

void Tfrm_KESTMSSDEdit::GetCellText(VirtualTree&, TreeNode* node, int column, TextType, std::wstring& text) {
    ComPtr<IKESTRALOTaxDetailItem> row = RowOfNode(node);
    if (!row) return;
    if (column == 0) {
        text = RowCodeOf(*row.Get()).empty() ? L"合计" : GetSDYFText(IncomeMonthOf(*row.Get()));
        return;
    }
    const TVSTColumnInfoEx* info = ColumnInfoAt(ColumnInfos(), column);
    text = info ? PartAmountText(*row.Get(), RowPart::ExemptIncome, info->FieldKey, 2) : std::wstring();
}
