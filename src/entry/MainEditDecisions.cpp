#include "entry/MainEditDecisions.h"

#include <algorithm>
#include <cwctype>

#include "entry/HostCalls.h"
#include "frame/DateText.h"
#include "frame/Logging.h"
#include "frame/ServiceAccess.h"
#include "grid/OperationResult.h"
#include "grid/SheetTexts.h"

const EditorTab kEditorTabs[kEditorTabCount] = {
    {L"境内工作期间申报表", L"境内工作期间申报表：", &IKESTRALOTaxManager::PrintWorkPeriodSheet},
    {L"工资薪金所得确认书", L"工资薪金所得确认书：", &IKESTRALOTaxManager::PrintWageIncomeSheet},
    {L"免税所得确认书", L"免税所得确认书：", &IKESTRALOTaxManager::PrintExemptIncomeSheet},
    {L"税前扣除项目确认书", L"税前扣除项目确认书：", &IKESTRALOTaxManager::PrintDeductionSheet},
    {L"个人所得税清算表", L"个人所得税清算申报表：", &IKESTRALOTaxManager::PrintSettlementSheet},
};

namespace {

ComPtr<IKESTRALOTaxManager> Manager() {
    ComPtr<IKESTRALOTaxManager> manager = KESTRALOTaxMgr();
    if (!manager) throw ModuleError(L"无法取得年度申报管理服务");
    return manager;
}

ComPtr<IDeclareKindList> Kinds() {
    ComPtr<IDeclareKindList> kinds = DeclareKindDict().As<IDeclareKindList>();
    if (!kinds) throw ModuleError(L"无法取得申报种类代码表");
    return kinds;
}

ComPtr<IItemCodeList> RowCodes() {
    ComPtr<IItemCodeList> codes = ItemCodeDict().As<IItemCodeList>();
    if (!codes) throw ModuleError(L"无法取得所得项目代码表");
    return codes;
}

std::wstring Upper(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towupper(c));
    return text;
}

int YearOf(DATE day) { return DateParts(day).wYear; }

int DaysOf(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

ComPtr<IKESTRALOTaxDetailItems> RowsOf(IKESTRALOTaxSummaryItem& record) {
    ComPtr<IKESTRALOTaxDetailItems> rows;
    if (record.GetDetailItems(rows.Put()) != S_OK) return nullptr;
    return rows;
}

// The formula combo's entry of the record's first row; nothing without rows.
std::optional<int> FormulaEntryOf(IKESTRALOTaxSummaryItem& record) {
    const ComPtr<IKESTRALOTaxDetailItems> rows = RowsOf(record);
    if (!rows || rows->GetCount() == 0) return std::nullopt;
    const ComPtr<IKESTRALOTaxDetailItem> first = ItemAs<IKESTRALOTaxDetailItem>(*rows.Get(), 0);
    return FormulaDict()->IndexOfCode(std::to_wstring(first->GetFormula()).c_str());
}

std::wstring LastResultText(IKESTRALOTaxManager& manager) {
    ComPtr<IOperationResult> result;
    manager.GetLastResult(result.Put());
    return ResultText(result.Get());
}

}  // namespace

std::wstring MainEditDecisions::FiledMessage(const std::wstring& kindName) {
    return L"当月【" + kindName + L"】表已经申报过了，如需添加人员请使用【申报更正】功能更正已申报的数据。";
}

void MainEditDecisions::Create() {
    const ComPtr<IKESTRALOTaxManager> manager = Manager();
    record_ = nullptr;
    CheckHost(manager->NewSummaryItem(record_.Put()), L"NewSummaryItem");
    eligible_.clear();
    const ComPtr<ITaxNsrManager> persons = TaxNsrManager();
    if (!persons) return;
    ComPtr<INsrItems> all;
    CheckHost(persons->GetAllNsrItems(all.Put()), L"GetAllNsrItems");
    if (!all) return;
    for (LONG i = 0, count = all->GetCount(); i < count; ++i) {
        ComPtr<INsrItem> person = ItemAs<INsrItem>(*all.Get(), i);
        if (IsEligiblePerson(*person.Get())) eligible_.push_back(person);
    }
}

void MainEditDecisions::AssignRecord(IKESTRALOTaxSummaryItem* source) {
    if (!source) return;
    CheckHost(record_->Assign(source), L"Assign");
    person_ = PersonOf(*record_.Get());
}

bool MainEditDecisions::ReadOnly() const {
    return mode_ == RecordEditMode::Modify && record_ && record_->IsDeclared();
}

// ---- years and period ----------------------------------------------------------------------------------

void MainEditDecisions::InitPeriod() {
    const LogScope trace(L"Tfrm_KESTRALOMainEdit.InitSBND");
    period_ = HostCurrentPeriod();
    const ComPtr<IBaseFuncs> funcs = BaseFuncs();
    DATE first = 0;
    CheckHost(funcs->PeriodFirstDay(period_.c_str(), &first), L"PeriodFirstDay");
    periodStart_ = DayDate(YearOf(first), 1, 1);
    CheckHost(funcs->PeriodLastDay(period_.c_str(), &periodEnd_), L"PeriodLastDay");
    month_ = 0;
    try {
        BSTR text = nullptr;
        funcs->FormatPeriod(period_.c_str(), L"yyyymm", &text);
        const std::wstring month = TakenText(text);
        if (month.empty()) throw ModuleError(L"所得月份错误。");
        month_ = std::stoi(month.substr(4, 2));
    } catch (...) {
        LogError(L"[Tfrm_KESTRALOMainEdit.InitSBND]" + CurrentExceptionMessage());
        month_ = 0;
        ShowHostMessage(kMonthMissing);
    }
}

std::vector<std::wstring> MainEditDecisions::BuildYearList(IBaseFuncs& funcs, const std::wstring& period) {
    std::vector<std::wstring> years;
    std::wstring text = period;
    for (int i = 0; i < 5 && text.size() >= 4; ++i) {
        years.push_back(text.substr(0, 4));
        BSTR previous = nullptr;
        const HRESULT answer = funcs.PreviousYear(text.c_str(), &previous);
        text = TakenText(previous);
        CheckHost(answer, L"PreviousYear");
    }
    return years;
}

std::vector<std::wstring> MainEditDecisions::YearList(bool fromRecord, int kindEntry) const {
    const ComPtr<IBaseFuncs> funcs = BaseFuncs();
    BSTR previousText = nullptr;
    CheckHost(funcs->PreviousYear(period_.c_str(), &previousText), L"PreviousYear");
    const std::wstring previous = TakenText(previousText);
    const auto annual = [&]() -> std::vector<std::wstring> {
        if (month_ >= 1 && month_ <= 11) return BuildYearList(*funcs.Get(), previous);
        if (month_ == 12) return BuildYearList(*funcs.Get(), period_);
        return {};
    };
    std::vector<std::wstring> years;
    std::wstring recordKind;
    if (fromRecord && record_)
        recordKind = HostTextOf(*record_.Get(), &IKESTRALOTaxSummaryItem::GetRecordKindCode, L"GetRecordKindCode");
    const ComPtr<IDeclareKindList> kinds = Kinds();
    if (!recordKind.empty() && recordKind == DeclareKindCode(*kinds.Get(), kAnnualKindEntry))
        years = annual();
    else if (!recordKind.empty() && recordKind == DeclareKindCode(*kinds.Get(), kDepartureKindEntry))
        years = BuildYearList(*funcs.Get(), period_);
    else
        years = kindEntry == kDepartureKindEntry ? BuildYearList(*funcs.Get(), period_) : annual();
    // A stored record keeps its own year on offer, so that a save never
    // writes an empty one.
    if (mode_ == RecordEditMode::Modify && record_) {
        const std::wstring own = HostTextOf(*record_.Get(), &IKESTRALOTaxSummaryItem::GetYear, L"GetYear");
        if (!own.empty() && std::find(years.begin(), years.end(), own) == years.end()) years.push_back(own);
    }
    return years;
}

void MainEditDecisions::ChooseYear(const std::wstring& year, int kindEntry) {
    if (year.size() != 4) return;
    const int number = std::stoi(year);
    periodStart_ = DayDate(number, 1, 1);
    periodEnd_ = DayDate(number, 12, 31);
    if (kindEntry == kDepartureKindEntry && year == period_.substr(0, 4)) {
        DATE last = 0;
        CheckHost(BaseFuncs()->PeriodLastDay(period_.c_str(), &last), L"PeriodLastDay");
        periodEnd_ = last;
    }
}

// ---- persons -------------------------------------------------------------------------------------------------

std::vector<PersonEntry> MainEditDecisions::Search(const std::wstring& typed) const {
    const std::wstring wanted = Upper(Trimmed(typed));
    std::vector<PersonEntry> entries;
    for (std::size_t i = 0; i < eligible_.size() && entries.size() < kMostEntries; ++i) {
        INsrItem& person = *eligible_[i].Get();
        const std::wstring name = HostTextOf(person, &INsrItem::GetName, L"GetName");
        if (wanted.empty() ? name.empty() : Upper(name).find(wanted) == std::wstring::npos) continue;
        const std::wstring workNo = HostTextOf(person, &INsrItem::GetWorkNo, L"GetWorkNo");
        entries.push_back({workNo.empty() ? name : name + L"[" + workNo + L"]", static_cast<int>(i)});
    }
    return entries;
}

bool MainEditDecisions::Pick(int index) {
    if (index < 0 || index >= static_cast<int>(eligible_.size())) return false;
    const ComPtr<INsrItem>& picked = eligible_[static_cast<std::size_t>(index)];
    const bool changed =
        !person_ || HostTextOf(*person_.Get(), &INsrItem::GetNsrKey, L"GetNsrKey") !=
                        HostTextOf(*picked.Get(), &INsrItem::GetNsrKey, L"GetNsrKey");
    person_ = picked;
    CheckHost(record_->SetNsrItem(person_.Get()), L"SetNsrItem");
    return changed;
}

void MainEditDecisions::CheckName(const std::wstring& typed) {
    if (!person_) return;
    if (HostTextOf(*person_.Get(), &INsrItem::GetName, L"GetName") != Trimmed(typed)) person_ = nullptr;
}

int MainEditDecisions::KindEntryOfRecord() const {
    const std::wstring code =
        HostTextOf(*record_.Get(), &IKESTRALOTaxSummaryItem::GetRecordKindCode, L"GetRecordKindCode");
    const ComPtr<IDeclareKindList> kinds = Kinds();
    if (code == DeclareKindCode(*kinds.Get(), kAnnualKindEntry)) return kAnnualKindEntry;
    if (code == DeclareKindCode(*kinds.Get(), kDepartureKindEntry)) return kDepartureKindEntry;
    throw ModuleError(L"申报种类[" + code + L"]无效。");
}

// ---- the record's header ----------------------------------------------------------------------------------

RecordHeaderInput MainEditDecisions::Header(const RecordHeaderInput& header) const {
    RecordHeaderInput written = header;
    written.person = person_.Get();
    written.periodStart = periodStart_;
    written.periodEnd = periodEnd_;
    return written;
}

void MainEditDecisions::NewRecord(const RecordHeaderInput& header) {
    ComPtr<IKESTRALOTaxSummaryItem> fresh;
    CheckHost(Manager()->NewSummaryItem(fresh.Put()), L"NewSummaryItem");
    WriteRecordHeader(*fresh.Get(), Header(header), *Kinds().Get(), *FormulaDict().Get());
    fresh->InitNewRecord(0, 0);
    record_ = fresh;
}

MainEditDecisions::HeaderState MainEditDecisions::BuildForPerson(const RecordHeaderInput& header) {
    const ComPtr<IKESTRALOTaxManager> manager = Manager();
    const std::wstring kindCode = DeclareKindCode(*Kinds().Get(), header.kindEntry);
    ComPtr<IKESTRALOTaxSummaryItem> built;
    const HRESULT answer = manager->BuildSummaryItem(person_.Get(), period_.c_str(), kindCode.c_str(),
                                                     header.year.c_str(), built.Put());
    personChanged = true;
    HeaderState state;
    if (answer != S_OK || !built) {
        // No data for the year: the clerk starts from an empty record of the
        // person and is told why.
        const std::wstring why = LastResultText(*manager.Get());
        ChooseYear(header.year, header.kindEntry);
        NewRecord(header);
        if (!why.empty()) ShowHostMessage(why);
        return state;
    }
    record_ = built;
    CheckHost(record_->SetSeniorFlag(header.seniorFlag), L"SetSeniorFlag");
    state.seniorFlag = header.seniorFlag;
    state.formulaEntry = FormulaEntryOf(*record_.Get());
    periodStart_ = record_->GetPeriodStart();
    periodEnd_ = record_->GetPeriodEnd();
    return state;
}

MainEditDecisions::HeaderState MainEditDecisions::RecordHeader() const {
    HeaderState state;
    state.seniorFlag = record_->GetSeniorFlag();
    state.formulaEntry = FormulaEntryOf(*record_.Get());
    return state;
}

void MainEditDecisions::ChangeFormula(const std::wstring& formulaName, const std::function<void()>& afterEachRow) {
    if (!record_) return;
    ChangeRecordFormula(*record_.Get(), FormulaCodeOfName(*FormulaDict().Get(), formulaName), *RowCodes().Get(),
                        afterEachRow);
}

// ---- save --------------------------------------------------------------------------------------------------------

std::wstring MainEditDecisions::SaveRefusal(int kindEntry) const {
    if (!person_) return kChoosePerson;
    if (ReadOnly()) return kDeclaredRecord;
    const ComPtr<IDeclareKindList> kinds = Kinds();
    if (IsPeriodFiled(KESTRALODeclareManager().Get(), *kinds.Get(), period_, kindEntry))
        return FiledMessage(NameInList(*kinds.Get(), DeclareKindCode(*kinds.Get(), kindEntry)));
    return {};
}

bool MainEditDecisions::Save(const RecordHeaderInput& header) {
    const ComPtr<IKESTRALOTaxManager> manager = Manager();
    WriteRecordHeader(*record_.Get(), Header(header), *Kinds().Get(), *FormulaDict().Get());
    ComPtr<IKESTRALOTaxSummaryItems> list;
    CheckHost(manager->NewSummaryItems(list.Put()), L"NewSummaryItems");
    CheckHost(list->AddItem(record_.Get()), L"AddItem");
    const int code = manager->SaveSummaryItems(list.Get(), SaveCommandOf(mode_), HostErrorSink().Get());
    ComPtr<IOperationResult> result;
    manager->GetLastResult(result.Put());
    ShowOperationResult(L"保存", result.Get(), L"关闭");
    // The record is stored now, under the key the host gave it: the next
    // save changes it instead of adding it again.
    if (code == 0) mode_ = RecordEditMode::Modify;
    return code == 0;
}

// ---- print and export ------------------------------------------------------------------------------------------

bool MainEditDecisions::HasDetailRows() const {
    const ComPtr<IKESTRALOTaxDetailItems> rows = record_ ? RowsOf(*record_.Get()) : nullptr;
    return rows && rows->GetCount() > 0;
}

std::vector<int> MainEditDecisions::MonthLengths() const {
    const int year = YearOf(periodStart_);
    std::vector<int> lengths;
    for (int month = 1; month <= 12; ++month) lengths.push_back(DaysOf(year, month));
    return lengths;
}

std::optional<std::wstring> MainEditDecisions::PrintSheet(int tab) {
    if (tab < 0 || tab >= kEditorTabCount) return std::nullopt;
    const ComPtr<IKESTRALOTaxManager> manager = Manager();
    const std::vector<int> lengths = MonthLengths();
    const auto print = kEditorTabs[tab].print;
    if (((*manager.Get()).*print)(record_.Get(), lengths.data(), HostErrorSink().Get()) != -1) return std::nullopt;
    return LastResultText(*manager.Get());
}

std::wstring MainEditDecisions::PrintSheets(const std::vector<int>& tabs) {
    std::wstring collected;
    for (const int tab : tabs)
        if (const std::optional<std::wstring> failed = PrintSheet(tab))
            collected += L"\n\r" + std::wstring(kEditorTabs[tab].printErrorLabel) + *failed;
    return collected;
}

std::wstring MainEditDecisions::Export(const std::wstring& path, int sheet) {
    const ComPtr<IKESTRALOTaxManager> manager = Manager();
    if (manager->ExportSummaryItem(record_.Get(), path.c_str(), sheet, HostErrorSink().Get()) == 0) return kExported;
    return LastResultText(*manager.Get());
}
