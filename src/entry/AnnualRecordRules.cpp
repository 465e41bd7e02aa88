#include "entry/AnnualRecordRules.h"

#include <cerrno>
#include <climits>
#include <cwchar>

#include "contracts/ComPtr.h"
#include "entry/HostCalls.h"
#include "platform/ModuleError.h"

namespace {

ComPtr<IKESTRALOTaxDetailItem> RowAt(IKESTRALOTaxDetailItems& rows, LONG index) {
    ComPtr<IBusinessObject> item;
    CheckHost(rows.GetItem(index, item.Put()), L"GetItem");
    ComPtr<IKESTRALOTaxDetailItem> row = item.As<IKESTRALOTaxDetailItem>();
    if (!row) throw ModuleError(L"明细列表中有不是明细行的对象。");
    return row;
}

// The normal wage row of a bonus row's income month, or nothing when the
// month has none.
ComPtr<IKESTRALOTaxDetailItem> WageRowOfMonth(IKESTRALOTaxDetailItems& rows, IKESTRALOTaxDetailItem& bonusRow,
                                              const std::wstring& wageCode) {
    const std::wstring month = HostTextOf(bonusRow, &IKESTRALOTaxDetailItem::GetRowIncomeMonth, L"GetRowIncomeMonth");
    ComPtr<IKESTRALOTaxDetailItem> wageRow;
    CheckHost(rows.FindDetailItem(month.c_str(), wageCode.c_str(), wageRow.Put()), L"FindDetailItem");
    return wageRow;
}

}  // namespace

PersonStanding StandingOf(INsrItem& person) {
    if (!person.IsOverseasPerson()) return PersonStanding::NotOverseas;
    if (person.IsAbnormal()) return PersonStanding::Abnormal;
    if (!person.IsEmployee()) return PersonStanding::NotEmployee;
    return PersonStanding::Eligible;
}

bool IsEligiblePerson(INsrItem& person) { return StandingOf(person) == PersonStanding::Eligible; }

std::wstring IneligibleReason(INsrItem& person) {
    const PersonStanding standing = StandingOf(person);
    if (standing == PersonStanding::Eligible) return {};
    if (standing == PersonStanding::NotOverseas) return L"纳税人需为[境外人员]。";
    const std::wstring state = standing == PersonStanding::Abnormal ? L"非正常" : L"非雇员";
    return L"纳税人[" + HostTextOf(person, &INsrItem::GetName, L"GetName") + L"]证照号码[" +
           HostTextOf(person, &INsrItem::GetCertNo, L"GetCertNo") + L"]状态不能为[" + state + L"]";
}

const wchar_t* SaveCommandOf(RecordEditMode mode) {
    return mode == RecordEditMode::Modify ? kSaveUpdate : kSaveInsert;
}

std::wstring DeclareKindCode(IDeclareKindList& kinds, int kindEntry) {
    if (kindEntry == kAnnualKindEntry)
        return HostTextOf(kinds, &IDeclareKindList::GetAnnualKindCode, L"GetAnnualKindCode");
    if (kindEntry == kDepartureKindEntry)
        return HostTextOf(kinds, &IDeclareKindList::GetDepartureKindCode, L"GetDepartureKindCode");
    throw ModuleError(L"申报种类错误。");
}

bool IsPeriodFiled(IKESTRALODeclareManager* declarations, IDeclareKindList& kinds, const std::wstring& period,
                   int kindEntry) {
    if (!declarations) return false;
    ComPtr<IKESTRALODeclareInfos> infos;
    if (declarations->QueryDeclareInfos(infos.Put(), 1, 0, -1, -1, -1, 0, nullptr) == -1 || !infos) return false;
    const std::wstring kindCode = DeclareKindCode(kinds, kindEntry);
    ComPtr<IKESTRALODeclareInfo> info;
    if (infos->FindInfoByPeriod(period.c_str(), kindCode.c_str(), info.Put()) != S_OK || !info) return false;
    return info->GetReportState() == kReportSent;
}

int FormulaCodeOfName(ICodeList& formulas, const std::wstring& name) {
    BSTR text = nullptr;
    const HRESULT answer = formulas.CodeOfName(name.c_str(), &text);
    const std::wstring code = TakenText(text);
    CheckHost(answer, L"CodeOfName");
    const std::wstring unknown = L"在华年数[" + name + L"]没有对应的公式代码。";
    if (answer != S_OK || code.empty()) throw ModuleError(unknown);
    wchar_t* end = nullptr;
    errno = 0;
    const long long value = std::wcstoll(code.c_str(), &end, 10);
    if (*end != L'\0' || errno == ERANGE || value < INT_MIN || value > INT_MAX) throw ModuleError(unknown);
    return static_cast<int>(value);
}

void WriteRecordHeader(IKESTRALOTaxSummaryItem& record, const RecordHeaderInput& header, IDeclareKindList& kinds,
                       ICodeList& formulas) {
    const std::wstring kindCode = DeclareKindCode(kinds, header.kindEntry);
    const int formula = FormulaCodeOfName(formulas, header.formulaName);
    CheckHost(record.SetRecordKindCode(kindCode.c_str()), L"SetRecordKindCode");
    if (header.person) CheckHost(record.SetNsrItem(header.person), L"SetNsrItem");
    CheckHost(record.SetYear(header.year.c_str()), L"SetYear");
    CheckHost(record.SetPeriodStart(header.periodStart), L"SetPeriodStart");
    CheckHost(record.SetPeriodEnd(header.periodEnd), L"SetPeriodEnd");
    CheckHost(record.SetSeniorFlag(header.seniorFlag), L"SetSeniorFlag");
    CheckHost(record.SetFormula(formula), L"SetFormula");
}

void ChangeRecordFormula(IKESTRALOTaxSummaryItem& record, int formula, IItemCodeList& rowCodes,
                         const std::function<void()>& afterEachRow) {
    CheckHost(record.SetFormula(formula), L"SetFormula");
    ComPtr<IKESTRALOTaxDetailItems> rows;
    CheckHost(record.GetDetailItems(rows.Put()), L"GetDetailItems");
    if (!rows) return;
    ComPtr<INsrItem> person;
    CheckHost(record.GetNsrItem(person.Put()), L"GetNsrItem");
    std::wstring bonusCode;
    std::wstring wageCode;
    if (person) {
        bonusCode = HostTextOf(rowCodes, &IItemCodeList::GetAnnualBonusRowCode, L"GetAnnualBonusRowCode");
        wageCode = HostTextOf(rowCodes, &IItemCodeList::GetNormalWageRowCode, L"GetNormalWageRowCode");
    }
    const LONG count = rows->GetCount();
    for (LONG index = 0; index < count; ++index) {
        const ComPtr<IKESTRALOTaxDetailItem> row = RowAt(*rows.Get(), index);
        CheckHost(row->SetFormula(formula), L"SetFormula");
        if (person) {
            ComPtr<IKESTRALOTaxDetailItem> linked;
            if (HostTextOf(*row.Get(), &IKESTRALOTaxDetailItem::GetRowCode, L"GetRowCode") == bonusCode)
                linked = WageRowOfMonth(*rows.Get(), *row.Get(), wageCode);
            row->ApplyFormula(nullptr, linked.Get());
        }
        if (afterEachRow) afterEachRow();
    }
}
