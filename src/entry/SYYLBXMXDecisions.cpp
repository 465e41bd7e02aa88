/*
 * Holds the pension deductions being edited in a working summary, apart from the month row, until
 * they are saved. LoadDeductions comes first, as it makes that summary; adding, removing and
 * editing then act on its details, and Validate has the host judge them. CellOf turns a refusal
 * into a grid cell, and SaveIntoRow hands the summary to the row. The column numbers tie the
 * column table, the cell texts and the refused cell together, and Snapshot joins the same cell
 * texts so that the dialog can tell changes.
 */
#include "entry/SYYLBXMXDecisions.h"

#include "entry/HostCalls.h"
#include "grid/SheetTexts.h"
#include "platform/BstrText.h"
#include "platform/ModuleError.h"

namespace {

struct ColumnSpec {
    const wchar_t* caption;
    const wchar_t* key;
    int width;
    TextAlign alignment;
    std::uint8_t type;
    bool readOnly;
};

// The order must follow the pensioncolumns numbers: ColumnOfKey answers an index into this table,
// and CellText switches on the same numbers.
const ColumnSpec kColumns[pensioncolumns::Count] = {
    {L"序号", L"", 60, TextAlign::Left, valuetypes::Text, true},
    {L"税延养老账号编号", L"SYYLZHBH", 200, TextAlign::Left, valuetypes::Text, false},
    {L"申报扣除月份", L"SBKCYF", 135, TextAlign::Left, valuetypes::Text, false},
    {L"报税校验码", L"BSJYM", 200, TextAlign::Left, valuetypes::Integer, false},
    {L"年度保费", L"NDBF", 110, TextAlign::Right, valuetypes::Currency, false},
    {L"月度保费", L"YDBF", 110, TextAlign::Right, valuetypes::Currency, false},
    {L"本期扣除金额", L"BQKCJE", 110, TextAlign::Right, valuetypes::Currency, false},
};

// The search can start at Month because Account is the answer anyway when nothing matches: BSJYM
// gives 3, while SYYLZHBH and an unknown key both give 1.
int ColumnOfKey(const std::wstring& key) {
    for (int column = pensioncolumns::Month; column < pensioncolumns::Count; ++column)
        if (key == kColumns[column].key) return column;
    return pensioncolumns::Account;
}

}  // namespace

// work_ is declared before services_ and so built first; the manager therefore has to come from
// the parameter, as the member does not exist yet.
SYYLBXMXDecisions::SYYLBXMXDecisions(ComPtr<IKESTRALOTaxSummaryItem> record, ComPtr<IKESTRALOTaxDetailItem> row,
                                     int mode, const InsuranceDialogServices& services)
    : work_(std::move(record), std::move(row), InsuranceManagerOf<PensionInsurance>(services.taxManager.Get())),
      mode_(mode),
      services_(services) {}

void SYYLBXMXDecisions::Stamp(ISYYLBXDetailInfo& detail) const {
    CheckHost(detail.SetNsrKey(work_.PersonKey().c_str()), L"SetNsrKey");
    CheckHost(detail.SetIncomeMonth(work_.IncomeMonth().c_str()), L"SetIncomeMonth");
    CheckHost(detail.SetKindCode(work_.KindCode().c_str()), L"SetKindCode");
    CheckHost(detail.SetRowCode(work_.RowCode().c_str()), L"SetRowCode");
}

// The blank deduction is made only when neither the row nor a further source gave details. Unlike
// one from AddDeduction, it starts with the income month as its declared month.
void SYYLBXMXDecisions::LoadDeductions() {
    work_.NewSummary();
    work_.TakeRowSummary(true);
    if (work_.LoadUntilFound()) return;
    const ComPtr<ISYYLBXDetailInfo> blank = work_.NewDetail();
    Stamp(*blank.Get());
    CheckHost(blank->SetSBKCYF(work_.IncomeMonth().c_str()), L"SetSBKCYF");
    work_.Append(blank.Get());
}

ComPtr<ISYYLBXDetailInfo> SYYLBXMXDecisions::AddDeduction() {
    if (work_.Count() >= kInsuranceDetailLimit) return nullptr;
    const ComPtr<ISYYLBXDetailInfo> added = work_.NewDetail();
    Stamp(*added.Get());
    work_.Append(added.Get());
    return added;
}

std::wstring SYYLBXMXDecisions::DeleteQuestion(int count) {
    return L"确认删除这" + std::to_wstring(count) + L"条数据？";
}

void SYYLBXMXDecisions::HandOverAmounts(ISYYLBXSummaryItem& summary) const {
    CheckHost(summary.SetRowAmount(work_.RowAmount()), L"SetRowAmount");
    const CY monthValue = work_.Record().GetSYYLBXMonthValue(work_.IncomeMonth().c_str());
    CheckHost(summary.SetMonthValue(monthValue), L"SetMonthValue");
}

InsuranceVerdict SYYLBXMXDecisions::Validate() {
    return work_.Validate([this](ISYYLBXSummaryItem& summary) { HandOverAmounts(summary); });
}

// The size test keeps message[2] in range. A third character of '2' gives row 1, counted from 0; a
// single character is enough because there are at most five rows. The column is set even when the
// row stays -1.
RefusedCell SYYLBXMXDecisions::CellOf(const InsuranceVerdict& verdict) const {
    RefusedCell cell;
    cell.column = ColumnOfKey(verdict.fieldKey);
    if (verdict.message.size() < 3 || verdict.fieldKey.empty()) return cell;
    const int count = work_.Count();
    for (int index = 0; index < count; ++index)
        if (std::wstring(1, verdict.message[2]) == std::to_wstring(index + 1)) cell.row = index;
    return cell;
}

// The amount is set before the hand-over so that the summary going into the row carries it.
void SYYLBXMXDecisions::SaveIntoRow() {
    CheckHost(work_.WorkingSummary()->SetRowAmount(work_.RowAmount()), L"SetRowAmount");
    work_.SaveIntoRow();
}

// Without a working summary the person stays null, and the header is made from that null.
PersonHeader SYYLBXMXDecisions::Header() const {
    ComPtr<INsrItem> person;
    if (work_.WorkingSummary()) work_.WorkingSummary()->GetSummaryNsrItem(person.Put());
    return PersonHeaderOf(person.Get(), services_.certTypes.Get());
}

std::wstring SYYLBXMXDecisions::TotalText() const { return MoneyText(services_.baseFuncs.Get(), work_.RowAmount()); }

TVSTColumnInfoExs SYYLBXMXDecisions::ColumnInfos() const {
    TVSTColumnInfoExs infos;
    for (const ColumnSpec& spec : kColumns)
        AddColumnInfo(infos, spec.caption, spec.width, spec.alignment, spec.key, spec.caption, true, false, true, 0,
                      spec.type, L"", 0, -1, 25, spec.readOnly || ReadOnly());
    return infos;
}

// The index serves the number column alone, so numbers follow the current order and close up after
// a removal.
std::wstring SYYLBXMXDecisions::CellText(ISYYLBXDetailInfo& detail, int index, int column) const {
    switch (column) {
        case pensioncolumns::Number: return std::to_wstring(index + 1);
        case pensioncolumns::Account: return BstrText([&](BSTR* out) { return detail.GetSYYLZHBH(out); });
        case pensioncolumns::Month: return BstrText([&](BSTR* out) { return detail.GetSBKCYF(out); });
        case pensioncolumns::CheckCode: return BstrText([&](BSTR* out) { return detail.GetBSJYM(out); });
        case pensioncolumns::Annual: return MoneyText(services_.baseFuncs.Get(), detail.GetNDBF());
        case pensioncolumns::Monthly: return MoneyText(services_.baseFuncs.Get(), detail.GetYDBF());
        case pensioncolumns::Deducted: return MoneyText(services_.baseFuncs.Get(), detail.GetBQKCJE());
        default: return {};
    }
}

// An added row changes the text even while its cells are empty, through its number and its closing
// "|".
std::wstring SYYLBXMXDecisions::Snapshot() const {
    std::wstring text;
    const auto details = work_.Details();
    for (std::size_t i = 0; i < details.size(); ++i) {
        for (int column = 0; column < pensioncolumns::Count; ++column) {
            if (column > 0) text += L",";
            text += CellText(*details[i].Get(), static_cast<int>(i), column);
        }
        text += L"|";
    }
    return text;
}
