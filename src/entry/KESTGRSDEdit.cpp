/*
 * Shows and edits the settlement sheet, whose rows are normal wage months, bonus rows and a total
 * row. Two parallel tables describe the columns: one gives caption, field and type, the other the
 * sub-record an amount is read from. A cell's text depends on its column and on the row's kind,
 * with "*" where a value doesn't apply. Editing passes a chain of refusals first, and then gets
 * either a pick list or the base form's editor. Display and editing share the same helpers for row
 * kind, burden method and donation ratio, so both follow the same rules.
 */
#include "entry/KESTGRSDEdit.h"

#include <iterator>

#include "entry/SheetColumns.h"
#include "grid/SheetCommit.h"
#include "grid/SheetPickLists.h"
#include "grid/SheetTexts.h"
#include "platform/BstrText.h"

namespace {

using namespace valuetypes;

// The share and the bonus month are named in messages by their header
// caption.
constexpr SheetColumn kColumns[] = {
    {L"所得月份", L"MXSDYF", L"所得月份", 100, TextAlign::Center, Text, true},
    {L"当月境内工作天数", L"JNGZTS", L"当月境内工作天数", 110, TextAlign::Right, Integer, true},
    {L"当月境外工作天数", L"JWGZTS", L"当月境外工作天数", 110, TextAlign::Right, Integer, true},
    {L"当月境内所得", L"JNSD", L"当月境内所得", 90, TextAlign::Right, Currency, true},
    {L"当月境外所得", L"JWSD", L"当月境外所得", 90, TextAlign::Right, Currency, true},
    {L"税款负担方式", L"SKFDFS", L"税款负担方式", 90, TextAlign::Right, Integer, false},
    {L"雇主负担税款金额或比例", L"GZFD", L"", 150, TextAlign::Right, Currency, false},
    {L"全年一次性奖金发放月份", L"MXSDYF", L"", 150, TextAlign::Right, Text, false},
    {L"当月含税收入额", L"SRE", L"当月含税收入额", 90, TextAlign::Right, Currency, true},
    {L"免税所得", L"MSSD", L"免税所得", 80, TextAlign::Right, Currency, true},
    {L"税前扣除项目合计", L"SQKCXMHJ", L"税前扣除项目合计", 120, TextAlign::Right, Currency, true},
    {L"减除费用", L"FYKCBZ", L"减除费用", 80, TextAlign::Right, Currency, true},
    {L"实际捐赠额", L"SJJZE", L"实际捐赠额", 80, TextAlign::Right, Currency, false},
    {L"允许列支捐赠比例", L"JZBL", L"允许列支捐赠比例", 120, TextAlign::Right, Integer, false},
    {L"准予扣除的捐赠额", L"ZYKCJZE", L"准予扣除的捐赠额", 120, TextAlign::Right, Currency, false},
    {L"前期尚未抵扣的捐赠额", L"WDKJZE", L"前期尚未抵扣的捐赠额", 150, TextAlign::Right, Currency, false},
    {L"应纳税所得额", L"YNSSDE", L"应纳税所得额", 80, TextAlign::Right, Currency, true},
    {L"税率", L"SL", L"税率", 80, TextAlign::Right, Currency, true},
    {L"速算扣除数", L"SSKCS", L"速算扣除数", 80, TextAlign::Right, Currency, true},
    {L"应纳税额", L"YNSE", L"应纳税额", 80, TextAlign::Right, Currency, true},
    {L"已扣缴税额", L"YKJSE", L"已扣缴税额", 80, TextAlign::Right, Currency, false},
    {L"已自缴税额", L"YZJSE", L"已自缴税额", 80, TextAlign::Right, Currency, false},
    {L"应补（退）税额", L"YBTSE", L"应补（退）税额", 120, TextAlign::Right, Currency, true},
};
constexpr int kColumnCount = static_cast<int>(std::size(kColumns));

// Where a column's amount is read, and with how many decimals (the columns
// whose text is no amount of one field have their own rules).
struct CellSource {
    RowPart part;
    int decimals;
};
// Read by column position, so the entries must stand in the order of `kColumns`. Position 9, for
// example, is MSSD there and is read here from ExemptIncome with 2 decimals. Columns with a text
// rule of their own, such as the month or the tax burden, don't use their entry.
constexpr CellSource kSources[] = {
    {RowPart::Row, 0},        {RowPart::WorkPeriod, 1}, {RowPart::WorkPeriod, 1}, {RowPart::WageIncome, 2},
    {RowPart::WageIncome, 2}, {RowPart::Settlement, 0}, {RowPart::Settlement, 2}, {RowPart::Row, 0},
    {RowPart::Settlement, 2}, {RowPart::ExemptIncome, 2}, {RowPart::Deductions, 2}, {RowPart::Settlement, 2},
    {RowPart::Settlement, 2}, {RowPart::Settlement, 0}, {RowPart::Settlement, 2}, {RowPart::Settlement, 2},
    {RowPart::Settlement, 2}, {RowPart::Settlement, 2}, {RowPart::Settlement, 2}, {RowPart::Settlement, 2},
    {RowPart::Settlement, 2}, {RowPart::Settlement, 2}, {RowPart::Settlement, 2},
};
// Catches a column added to one table only. It compares lengths, not order, so two swapped entries
// still compile and would read amounts from the wrong sub-record.
static_assert(std::size(kSources) == std::size(kColumns));

constexpr wchar_t kTraceName[] = L"Tfrm_KESTGRSDEdit.SumDetailMXInfoData";
constexpr wchar_t kNotApplicable[] = L"*";
constexpr wchar_t kZeroAmount[] = L"0.00";
// The donation ratio under which the allowed donation is typed in.
constexpr wchar_t kFullDonationRatio[] = L"2";

// Without a list the name is empty, so a code list that couldn't be had leaves the cell blank.
std::wstring NameIn(ICodeList* list, const std::wstring& code) {
    if (!list) return {};
    return BstrText([&](BSTR* out) { return list->NameOfCode(code.c_str(), out); });
}

// Any answer but S_OK clears the pointer, so callers need to test only the pointer.
ComPtr<IGRSDInfo> SettlementOf(IKESTRALOTaxDetailItem& row) {
    ComPtr<IGRSDInfo> settlement;
    if (row.GetGRSDInfo(settlement.Put()) != S_OK) settlement = nullptr;
    return settlement;
}

}  // namespace

void Tfrm_KESTGRSDEdit::InitDetailColumns() {
    TVSTColumnInfoExs& infos = ColumnInfos();
    SetSheetColumns(infos, kColumns);
    // The month stays in place when the sheet scrolls sideways.
    infos[settlementsheet::Month].Fixed = true;
    ApplyDetailColumns();
    // Twenty-three columns: the sheet scrolls sideways, and a cell the clerk
    // clicks stays where it is.
    TreeOptions& options = VSTDetailInfo->options;
    options.horzScrollBar = true;
    options.fullRowSelect = false;
    options.autoScrollOnFocus = false;
}

void Tfrm_KESTGRSDEdit::SumDetailMXInfoData() {
    // The total row is this sheet's own: the day counts, income, exempt
    // income and deductions it shows from the other sheets are summed here
    // too, or the total row would show them as nothing.
    for (RowPart part : {RowPart::WorkPeriod, RowPart::WageIncome, RowPart::ExemptIncome, RowPart::Deductions})
        SumSubRecordData(part, {}, kTraceName);
    // Rates and quick deductions are no amounts to add up.
    SumSubRecordData(RowPart::Settlement, {L"SL", L"SSKCS"}, kTraceName);
}

// An empty row code marks the total row. That is tested first, so an empty configured code can't
// turn the total into a normal or bonus row. Codes that match neither setting become Other.
Tfrm_KESTGRSDEdit::RowKind Tfrm_KESTGRSDEdit::KindOf(IKESTRALOTaxDetailItem& row) const {
    const std::wstring code = RowCodeOf(row);
    if (code.empty()) return RowKind::Total;
    if (code == Codes().normalRow) return RowKind::Normal;
    if (code == Codes().bonusRow) return RowKind::Bonus;
    return RowKind::Other;
}

// The method number as decimal text, 3 becoming "3", because the code list and ShareFieldKey take
// it as a text. A row without a settlement gives an empty text.
std::wstring Tfrm_KESTGRSDEdit::MethodOf(IKESTRALOTaxDetailItem& row) const {
    ComPtr<IGRSDInfo> settlement = SettlementOf(row);
    return settlement ? std::to_wstring(settlement->GetSKFDFS()) : std::wstring();
}

std::wstring Tfrm_KESTGRSDEdit::RatioOf(IKESTRALOTaxDetailItem& row) const {
    ComPtr<IGRSDInfo> settlement = SettlementOf(row);
    return settlement ? BstrText([&](BSTR* out) { return settlement->GetJZBL(out); }) : std::wstring();
}

// ---- cell texts ---------------------------------------------------------------------------------------------

void Tfrm_KESTGRSDEdit::GetCellText(VirtualTree&, TreeNode* node, int column, TextType, std::wstring& text) {
    ComPtr<IKESTRALOTaxDetailItem> row = RowOfNode(node);
    // A node without a row or a column outside the table leaves `text` as the tree passed it. This
    // check also guards the unchecked indexing of both tables in CellText.
    if (!row || column < 0 || column >= kColumnCount) return;
    text = CellText(*row.Get(), column);
}

std::wstring Tfrm_KESTGRSDEdit::CellText(IKESTRALOTaxDetailItem& row, int column) {
    const RowKind kind = KindOf(row);
    const bool total = kind == RowKind::Total;
    const TVSTColumnInfoEx& c = ColumnInfos()[column];
    const CellSource& source = kSources[column];
    // Only columns whose text is more than one formatted amount have a case; the rest fall to the
    // default, which reads the field from the sub-record named in `kSources`. A new plain amount
    // column therefore needs table entries but no case here.
    switch (column) {
        case settlementsheet::Month:
            if (kind == RowKind::Normal) return GetSDYFText(IncomeMonthOf(row));
            if (kind == RowKind::Bonus) return NameIn(Services().rowCodes.Get(), RowCodeOf(row));
            return L"合计";
        case settlementcolumns::TaxBurden: return total ? L"" : NameIn(Services().taxBurdens.Get(), MethodOf(row));
        case settlementsheet::Share: return ShareText(row, kind);
        // Only a bonus row shows its month here. A normal row gets "*", matching EditorRefused,
        // which gives it no editor in this column.
        case settlementcolumns::BonusMonth:
            if (kind == RowKind::Normal) return kNotApplicable;
            return kind == RowKind::Bonus ? GetSDYFMonth(IncomeMonthOf(row)) : L"";
        case settlementsheet::Deduction: return DeductionText(row, kind);
        case settlementcolumns::DonationRatio:
            return total ? kNotApplicable : NameIn(Services().donationRatios.Get(), RatioOf(row));
        // The total row shows "*" for the rate and the quick deduction, because
        // SumDetailMXInfoData leaves both out of the sums. On other rows the percent sign is only
        // added to the text: "3.00" is shown as "3.00%".
        case settlementsheet::Rate:
            return total ? kNotApplicable : PartAmountText(row, source.part, c.FieldKey, source.decimals) + L"%";
        case settlementsheet::QuickDeduction:
            return total ? kNotApplicable : PartAmountText(row, source.part, c.FieldKey, source.decimals);
        default: return PartAmountText(row, source.part, c.FieldKey, source.decimals);
    }
}

// The column has no fixed field: the burden method decides which settlement field holds the share.
// ShareFieldKey gives an empty key for a method without a share, and the cell then shows "*", as
// it does on rows that aren't normal.
std::wstring Tfrm_KESTGRSDEdit::ShareText(IKESTRALOTaxDetailItem& row, RowKind kind) {
    if (kind != RowKind::Normal) return kNotApplicable;
    const std::wstring field = ShareFieldKey(Codes(), MethodOf(row));
    return field.empty() ? kNotApplicable : PartAmountText(row, RowPart::Settlement, field, 2);
}

std::wstring Tfrm_KESTGRSDEdit::DeductionText(IKESTRALOTaxDetailItem& row, RowKind kind) {
    const wchar_t* key = kColumns[settlementsheet::Deduction].fieldKey;
    if (kind == RowKind::Normal) return PartAmountText(row, RowPart::Settlement, key, 2);
    if (kind != RowKind::Bonus) return kNotApplicable;
    // A bonus row shares the deduction of expenses with its month's wage.
    ComPtr<IKESTRALOTaxDetailItems> detail;
    ComPtr<IKESTRALOTaxDetailItem> normal;
    // Looks for a normal row of the same income month in the record. `normal` only proves that the
    // row exists; the amount shown is read from the bonus row itself. A missing record, a missing
    // list or no such row ends the chain early and gives "0.00".
    if (SummaryItem() && SummaryItem()->GetDetailItems(detail.Put()) == S_OK && detail &&
        detail->FindDetailItem(IncomeMonthOf(row).c_str(), Codes().normalRow.c_str(), normal.Put()) == S_OK && normal)
        return PartAmountText(row, RowPart::Settlement, key, 2);
    return kZeroAmount;
}

// ---- editors ------------------------------------------------------------------------------------------------------

bool Tfrm_KESTGRSDEdit::EditorRefused(IKESTRALOTaxDetailItem& row, int column) const {
    // True means the cell gets no editor. The first block holds for normal rows only; the tests
    // after it hold for rows of every kind.
    const RowKind kind = KindOf(row);
    if (kind == RowKind::Normal) {
        // Months after the current period are not paid yet.
        if (IncomeMonthOf(row) > Services().CurrentPeriodText()) return true;
        if (column == settlementcolumns::BonusMonth) return true;
        // Only the amount and the ratio methods have a share to type.
        if (column == settlementsheet::Share && ShareFieldKey(Codes(), MethodOf(row)).empty()) return true;
    }
    if (column == settlementcolumns::TaxBurden) return row.IsTaxBurdenFixed() != FALSE;
    // The allowed donation can be typed only under ratio code "2". A row without a settlement has
    // an empty ratio and is therefore refused as well.
    if (column == settlementsheet::AllowedDonation) return RatioOf(row) != kFullDonationRatio;
    return false;
}

// The bonus month is a list only on bonus rows; CreateCellEditor has already refused it on normal
// rows by the time it asks here.
bool Tfrm_KESTGRSDEdit::GetsPickList(IKESTRALOTaxDetailItem& row, int column) const {
    return column == settlementcolumns::TaxBurden || column == settlementcolumns::DonationRatio ||
           (column == settlementcolumns::BonusMonth && KindOf(row) == RowKind::Bonus);
}

void Tfrm_KESTGRSDEdit::CreateCellEditor(VirtualTree& tree, TreeNode* node, std::shared_ptr<TreeEditLink>& link,
                                         int column) {
    // Cleared first, so that each early return below means "no editor". A declared record is
    // locked as a whole; after that the column, the row and EditorRefused decide.
    link = nullptr;
    if (!SummaryItem() || SummaryItem()->IsDeclared()) return;
    const TVSTColumnInfoEx* info = ColumnInfoAt(ColumnInfos(), column);
    ComPtr<IKESTRALOTaxDetailItem> row = RowOfNode(node);
    if (!info || info->ReadOnly || !row || EditorRefused(*row.Get(), column)) return;
    if (GetsPickList(*row.Get(), column)) {
        // The filler runs later, with the node and column handed to it then. It holds the form's
        // plain `this`, so the form has to outlive the editor link.
        link = NewPickListEditor([this](TXPTillerComboBox& combo, VirtualTree& t, TreeNode* at, int c) {
            FillSettlementPickList(combo, t, at, c);
        });
        return;
    }
    Tfrm_DetailEdit::CreateCellEditor(tree, node, link, column);
}

// Fetches the row again from the node, since the filler gets only tree positions. When a code list
// is missing, `pick` stays empty and the combo is still filled from it.
void Tfrm_KESTGRSDEdit::FillSettlementPickList(TXPTillerComboBox& combo, VirtualTree&, TreeNode* node, int column) {
    ComPtr<IKESTRALOTaxDetailItem> row = RowOfNode(node);
    if (!row) return;
    PickList pick;
    switch (column) {
        case settlementcolumns::TaxBurden: {
            ComPtr<IGRSDInfo> settlement = SettlementOf(*row.Get());
            if (Services().taxBurdens)
                pick = TaxBurdenPickList(*Services().taxBurdens.Get(), IsNormalRow(*row.Get()),
                                         settlement ? settlement->GetSKFDFS() : 0);
            break;
        }
        case settlementcolumns::BonusMonth: pick = BonusMonthPickList(IncomeMonthOf(*row.Get())); break;
        case settlementcolumns::DonationRatio:
            if (Services().donationRatios)
                pick = DonationRatioPickList(*Services().donationRatios.Get(), RatioOf(*row.Get()));
            break;
        default: break;
    }
    FillPickList(combo, pick);
}
