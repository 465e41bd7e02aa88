#include "entry/KESTMSSDEdit.h"

#include "grid/SheetTexts.h"

namespace {

constexpr wchar_t kApproved[] = L"经主管税务机关核准确认免税项目及免税金额|";

// Each allowance's caption names it in messages too.
struct Allowance {
    const wchar_t* caption;
    const wchar_t* key;
};

constexpr Allowance kAllowances[] = {
    {L"住房补贴", L"ZFBT"}, {L"伙食补贴", L"HSBT"},   {L"洗衣费", L"XYF"},
    {L"搬迁费", L"BQF"},    {L"出差补贴", L"CCBT"},   {L"探亲费", L"TQF"},
    {L"语言培训费", L"YYPXF"}, {L"子女教育补贴", L"ZNJYFBT"}, {L"其他费用", L"QTFY"},
};
constexpr int kAllowanceWidth = 80;

}  // namespace

void Tfrm_KESTMSSDEdit::LoadDetailData() {
    // A bonus row has no allowances of its own: one row per income month.
    DetailRows()->ClearItems();
    ComPtr<IKESTRALOTaxDetailItems> detail;
    if (!SummaryItem() || SummaryItem()->GetDetailItems(detail.Put()) != S_OK || !detail) return;
    for (const auto& row : DetailRowsOf(*detail.Get()))
        if (!IsBonusRow(*row.Get())) DetailRows()->AddItem(row.Get());
}

void Tfrm_KESTMSSDEdit::InitDetailColumns() {
    using namespace valuetypes;
    TVSTColumnInfoExs& infos = ColumnInfos();
    infos.clear();
    AddSheetColumnInfo(infos, L"所得月份", 60, TextAlign::Center, L"MXSDYF", L"所得月份", Text, true);
    for (const Allowance& allowance : kAllowances)
        AddSheetColumnInfo(infos, std::wstring(kApproved) + allowance.caption, kAllowanceWidth, TextAlign::Right,
                           allowance.key, allowance.caption, Currency, false);
    AddSheetColumnInfo(infos, L"当月合计", 80, TextAlign::Right, L"MSSD", L"免税所得", Currency, true);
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
