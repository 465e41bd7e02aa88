#include "entry/KESTJNGZEdit.h"

#include <iterator>

#include "entry/SheetColumns.h"
#include "grid/SheetTexts.h"
#include "platform/BstrText.h"

namespace {

using namespace valuetypes;

constexpr wchar_t kTraceName[] = L"Tfrm_KESTJNGZEdit.SumDetailMXInfoData";
constexpr wchar_t kTotalIncomeKey[] = L"SRE_CJ";

constexpr SheetColumn kColumns[] = {
    {L"所得月份", L"MXSDYF", L"所得月份", 60, TextAlign::Center, Text, true},
    {L"所得项目", L"SDXM", L"所得项目", 180, TextAlign::Center, Text, true},
    {L"来源于中国境内所得|境内雇主支付", L"JNSDJNZF", L"境内所得-境内支付", 120, TextAlign::Right, Currency, false},
    {L"来源于中国境内所得|境外雇主支付", L"JNSDJWZF", L"境内所得-境外支付", 120, TextAlign::Right, Currency, false},
    {L"来源于中国境外所得|境内雇主支付", L"JWSDJNZF", L"境外所得-境内支付", 120, TextAlign::Right, Currency, false},
    {L"来源于中国境外所得|境外雇主支付", L"JWSDJWZF", L"境外所得-境外支付", 120, TextAlign::Right, Currency, false},
    {L"工资薪金所得总额（人民币）", kTotalIncomeKey, L"收入总额", 180, TextAlign::Right, Currency, true},
};

// The payer amounts of columns 2 to 5, through the sub-record's own getters.
using Amount = CY (__stdcall ISDQRSInfo::*)();
constexpr Amount kAmounts[] = {&ISDQRSInfo::GetJNSDJNZF, &ISDQRSInfo::GetJNSDJWZF, &ISDQRSInfo::GetJWSDJNZF,
                               &ISDQRSInfo::GetJWSDJWZF};
static_assert(std::size(kAmounts) ==
              Tfrm_KESTJNGZEdit::colAbroadPaidAbroad - Tfrm_KESTJNGZEdit::colChinaPaidInChina + 1);

// Every settlement field but the month's total wage income.
std::set<std::wstring> SettlementFieldsButTotalIncome() {
    std::set<std::wstring> fields;
    for (const FieldInfo& field : kGRSDInfoFields)
        if (std::wstring(field.key) != kTotalIncomeKey) fields.insert(field.key);
    return fields;
}

}  // namespace

void Tfrm_KESTJNGZEdit::InitDetailColumns() {
    SetSheetColumns(ColumnInfos(), kColumns);
    ApplyDetailColumns();
}

void Tfrm_KESTJNGZEdit::SumDetailMXInfoData() {
    SumSubRecordData(RowPart::WageIncome, {}, kTraceName);
    // The total row's total wage income is the sum of the months', as its
    // neighbours' are: the host computes it only on rows of a month.
    static const std::set<std::wstring> others = SettlementFieldsButTotalIncome();
    SumSubRecordData(RowPart::Settlement, others, kTraceName);
}

void Tfrm_KESTJNGZEdit::GetCellText(VirtualTree&, TreeNode* node, int column, TextType, std::wstring& text) {
    const ComPtr<IKESTRALOTaxDetailItem> row = RowOfNode(node);
    if (!row) return;
    if (column == colMonth) {
        if (IsNormalRow(*row.Get())) text = GetSDYFText(IncomeMonthOf(*row.Get()));
    } else if (column == colItem) {
        const std::wstring code = RowCodeOf(*row.Get());
        if (code.empty()) {
            text = L"合计";
        } else if (IItemCodeList* codes = Services().rowCodes.Get()) {
            text = BstrText([&](BSTR* out) { return codes->NameOfCode(code.c_str(), out); });
        }
    } else if (column >= colChinaPaidInChina && column <= colAbroadPaidAbroad) {
        ComPtr<ISDQRSInfo> wages;
        if (row->GetSDQRSInfo(wages.Put()) != S_OK || !wages) return;
        text = CurrencyText((wages.Get()->*kAmounts[column - colChinaPaidInChina])(), 2);
    } else if (column == colTotalIncome) {
        ComPtr<IGRSDInfo> settlement;
        if (row->GetGRSDInfo(settlement.Put()) != S_OK || !settlement) return;
        text = CurrencyText(settlement->GetSRE_CJ(), 2);
    }
}
