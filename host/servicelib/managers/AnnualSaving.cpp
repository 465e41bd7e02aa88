#include "host/servicelib/managers/AnnualSaving.h"

#include <map>
#include <set>

#include "host/servicelib/data/Values.h"
#include "host/servicelib/managers/InsuranceManagers.h"
#include "host/servicelib/store/AnnualRecords.h"
#include "host/servicelib/store/CodeTables.h"
#include "host/servicelib/store/EmployerSettings.h"
#include "host/servicelib/store/Persons.h"
#include "host/servicelib/store/RecordBuilding.h"
#include "host/servicelib/store/TaxComputation.h"

namespace standin {
namespace {

const CodeTable& Codes(CodeListKind kind) { return CurrentStore().Get<CodeTables>().Get(kind); }
AnnualRecords& Stored() { return CurrentStore().Get<AnnualRecords>(); }

std::wstring Numbered(size_t index) { return L"第" + std::to_wstring(index + 1) + L"条记录："; }

// "【John Smith】2023年度的年度申报记录"
std::wstring Described(const SummaryItem& record) {
    return L"【" + record.ValueText(L"XM") + L"】" + record.Year() + L"年度的" + record.ValueText(L"BBLB") + L"记录";
}

// An insurance summary the pre-tax deductions sheet attached to a row.
struct AttachedSummary {
    IUnknown* summary;
    const wchar_t* caption;
    std::wstring month;
};

// The summaries of the record's rows, health before pension in each row.
std::vector<AttachedSummary> SummariesOf(const SummaryItem& record) {
    std::vector<AttachedSummary> found;
    for (const ComPtr<IKESTRALOTaxDetailItem>& item : record.Rows().Items()) {
        const DetailRow* row = StandInObjectOf<DetailRow>(item.Get());
        if (!row) continue;
        if (ISYJKBXSummaryItem* health = row->HealthSummaryItem())
            found.push_back({health, L"商业健康保险", row->IncomeMonth()});
        if (ISYYLBXSummaryItem* pension = row->PensionSummaryItem())
            found.push_back({pension, L"税延养老保险", row->IncomeMonth()});
    }
    return found;
}

// The insurance details of the record's months become the saved ones of its
// person, so the next load of a month finds what was saved with the record.
// The save checked them first, so a failure here is only noted.
void KeepSummaries(const SummaryItem& record, std::vector<std::wstring>& notes) {
    for (const AttachedSummary& attached : SummariesOf(record)) {
        std::wstring error;
        if (!KeepInsuranceSummary(attached.summary, error))
            notes.push_back(Described(record) + L"所得月份" + attached.month + L"的" + attached.caption +
                            L"明细未能保存：" + error + L"。");
    }
}

// Why the record's header, one of its rows or one of their insurance
// summaries can't be stored; empty when it can.
std::wstring RecordFault(const SummaryItem& record) {
    if (!record.Person()) return L"没有选择纳税人。";
    if (!Codes(CodeListKind::DeclareKind).ByCode(record.KindCode()))
        return L"申报种类“" + record.KindCode() + L"”不是有效的申报种类。";
    if (!IsYearText(record.Year())) return L"申报年度“" + record.Year() + L"”不是有效的年度（yyyy）。";
    int year = 0, month = 0;
    if (!record.Period().empty() && !values::ParsePeriod(record.Period(), year, month))
        return L"所得月份“" + record.Period() + L"”不是有效的月份（yyyymm）。";
    for (const ComPtr<IKESTRALOTaxDetailItem>& item : record.Rows().Items()) {
        const DetailRow* row = StandInObjectOf<DetailRow>(item.Get());
        if (!row) return L"明细数据不是本服务的年度申报明细。";
        if (row->RowCode().empty()) continue;
        if (const RowCheck check = CheckRowInputs(*row, CurrentCodes()); check.answer == kCalculateRefused)
            return check.message;
    }
    for (const AttachedSummary& attached : SummariesOf(record)) {
        std::wstring error;
        if (!CanKeepInsuranceSummary(attached.summary, error))
            return L"所得月份" + attached.month + L"的" + attached.caption + L"：" + error + L"。";
    }
    return {};
}

// A refusal lives only in the manager's last result: the callers hold the
// stored records themselves, and a record's check must keep answering why its
// person can't be declared.
Outcome RefusedFor(size_t index, const std::wstring& why) { return Refused(Numbered(index) + why); }

// Another record of the same person, kind and year: stored under another key,
// or earlier in the same list.
bool Duplicate(const std::vector<SummaryItem*>& records, size_t index) {
    const SummaryItem& record = *records[index];
    const SummaryItem* stored = Stored().FindOf(record.PersonKey(), record.KindCode(), record.Year());
    if (stored && stored->Key() != record.Key()) return true;
    for (size_t i = 0; i < index; ++i)
        if (records[i]->PersonKey() == record.PersonKey() && records[i]->KindCode() == record.KindCode() &&
            records[i]->Year() == record.Year())
            return true;
    return false;
}

std::wstring Text(INsrItem* person, HRESULT (__stdcall INsrItem::*getter)(BSTR*)) {
    BSTR text = nullptr;
    std::wstring value;
    if (SUCCEEDED((person->*getter)(&text)) && text) value.assign(text, SysStringLen(text));
    SysFreeString(text);
    return value;
}

// Why a record can't be changed in the store: it isn't there, or it is part
// of a filed declaration. Empty when it can.
std::wstring ChangeFault(const SummaryItem& record, const wchar_t* missing, const wchar_t* declared) {
    const SummaryItem* stored = record.Key().empty() ? nullptr : Stored().Find(record.Key());
    if (!stored) return missing;
    if (stored->Declared()) return Described(*stored) + declared;
    return {};
}

Outcome Done(const std::wstring& what, size_t count) {
    return {0, what + std::to_wstring(count) + L"条年度申报记录。", {}};
}

}  // namespace

Outcome InsertRecords(const std::vector<SummaryItem*>& records) {
    for (size_t i = 0; i < records.size(); ++i) {
        const SummaryItem& record = *records[i];
        if (const std::wstring fault = RecordFault(record); !fault.empty()) return RefusedFor(i, fault);
        if (Duplicate(records, i) || (!record.Key().empty() && Stored().Find(record.Key())))
            return RefusedFor(i, Described(record) + L"已经存在，不能重复添加。");
    }
    const std::wstring period = CurrentStore().Get<EmployerSettings>().CurrentPeriod();
    Outcome done = Done(L"保存成功，新增", records.size());
    for (SummaryItem* record : records) {
        record->SetKey(Stored().NewKey());
        if (record->Period().empty()) record->Data().SetText(L"SDYF", period);
        record->SetDeclared(false);
        Stored().Add(record->Copy());
        KeepSummaries(*record, done.notes);
    }
    return done;
}

Outcome UpdateRecords(const std::vector<SummaryItem*>& records) {
    for (size_t i = 0; i < records.size(); ++i) {
        const SummaryItem& record = *records[i];
        std::wstring fault = ChangeFault(record, L"记录尚未保存或已被删除，不能修改。", L"已经申报，不能修改。");
        if (fault.empty()) fault = RecordFault(record);
        if (!fault.empty()) return RefusedFor(i, fault);
        if (Duplicate(records, i)) return RefusedFor(i, Described(record) + L"已经存在，不能重复保存。");
    }
    Outcome done = Done(L"保存成功，修改", records.size());
    for (SummaryItem* record : records) {
        SummaryItem* stored = Stored().Find(record->Key());
        stored->ReplaceWith(*record);
        stored->SetDeclared(false);
        KeepSummaries(*record, done.notes);
    }
    return done;
}

Outcome DeleteRecords(const std::vector<SummaryItem*>& records) {
    for (size_t i = 0; i < records.size(); ++i) {
        const std::wstring fault = ChangeFault(*records[i], L"记录尚未保存或已被删除。", L"已经申报，不允许删除。");
        if (!fault.empty()) return RefusedFor(i, fault);
    }
    for (SummaryItem* record : records) Stored().Remove(record->Key());
    return Done(L"删除成功，共删除", records.size());
}

Outcome GenerateRecords(const std::vector<ComPtr<INsrItem>>& persons, std::vector<SummaryItem*>& made) {
    const EmployerSettings& settings = CurrentStore().Get<EmployerSettings>();
    const std::wstring period = settings.CurrentPeriod();
    const std::wstring year = std::to_wstring(AnnualYearOf(settings.CurrentYear(), settings.CurrentMonth()));
    const CodeEntry* annual = Codes(CodeListKind::DeclareKind).ByRole(L"annual");
    std::set<std::wstring> having = Stored().PersonsWith(annual->code, year);
    std::map<std::wstring, INsrItem*> byKey;
    for (const ComPtr<Person>& person : CurrentStore().Get<Persons>().All()) byKey.emplace(person->Key(), person.Get());
    Outcome outcome;
    for (const ComPtr<INsrItem>& given : persons) {
        const std::wstring personKey = Text(given.Get(), &INsrItem::GetNsrKey);
        const auto known = byKey.find(personKey);
        INsrItem* person = known != byKey.end() ? known->second : given.Get();
        const std::wstring who = L"纳税人[" + Text(person, &INsrItem::GetName) + L"]";
        if (having.count(personKey)) {
            outcome.notes.push_back(who + L"已有" + year + L"年度的年度申报数据，未重复生成。");
            continue;
        }
        ComPtr<SummaryItem> record = BuildRecord(person, period, annual->code, year);
        if (!record) {
            outcome.notes.push_back(who + L"没有" + year + L"年度的工资薪金数据，未生成年度申报数据。");
            continue;
        }
        record->SetKey(Stored().NewKey());
        Stored().Add(record);
        having.insert(personKey);
        made.push_back(record.Get());
    }
    outcome.text = L"已生成" + std::to_wstring(made.size()) + L"条年度申报数据。";
    for (const std::wstring& note : outcome.notes) outcome.text += L"\r\n" + note;
    return outcome;
}

}  // namespace standin
