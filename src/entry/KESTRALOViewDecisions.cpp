/*
 * Works on one host record list and one query condition, both made by Create and kept for the
 * object's life. Queries refill that same list, and RecordRows, Print, Export and the year check
 * then read it, so a query has to come before them for them to have anything to work on. The
 * condition keeps its last values between calls: Query writes it, and the requeries after a save
 * or a delete use it again, with empty months first bound to the current period. Methods that need
 * the manager, the list or the condition test for them first and do nothing without them.
 */
#include "entry/KESTRALOViewDecisions.h"

#include "contracts/CodeLists.h"
#include "contracts/Declaration.h"
#include "entry/HostCalls.h"
#include "frame/Logging.h"
#include "frame/ServiceAccess.h"
#include "grid/OperationResult.h"
#include "grid/VariantHolder.h"

namespace {

// QueryItems finds the current month by exact text comparison with the host's income months, so
// this pattern has to give the same form as those lines.
constexpr wchar_t kMonthFormat[] = L"yyyy年MM月";

std::wstring FormatPeriod(const std::wstring& period) {
    BSTR text = nullptr;
    const HRESULT answer = BaseFuncs()->FormatPeriod(period.c_str(), kMonthFormat, &text);
    // The text is taken before the answer is checked: CheckHost can throw, and a line after it
    // would then not run.
    std::wstring result = TakenText(text);
    CheckHost(answer, L"FormatPeriod");
    return result;
}

std::wstring ListText(ICodeList& list) { return HostTextOf(list, &ICodeList::GetListText, L"GetListText"); }

// "全部" stands for no condition; any other entry for its code.
std::wstring CodeOrNothing(const ComPtr<ICodeList>& list, const std::wstring& text) {
    const std::wstring trimmed = Trimmed(text);
    return trimmed == KESTRALOViewDecisions::kAll ? std::wstring() : CodeInList(*list.Get(), trimmed);
}

std::wstring FieldText(IBusinessObject& object, const std::wstring& key) {
    VariantHolder value;
    CheckHost(object.GetValueByName(key.c_str(), value.Put()), L"GetValueByName");
    return VariantToText(value.Get());
}

ComPtr<IOperationResult> LastResult(IKESTRALOTaxManager& manager) {
    ComPtr<IOperationResult> result;
    manager.GetLastResult(result.Put());
    return result;
}

// A failed creation raises through CheckHost, so callers use the returned list without testing it.
ComPtr<IKESTRALOTaxSummaryItems> NewList(IKESTRALOTaxManager& manager) {
    ComPtr<IKESTRALOTaxSummaryItems> list;
    CheckHost(manager.NewSummaryItems(list.Put()), L"NewSummaryItems");
    return list;
}

}  // namespace

// Keeps empty lines between line ends but adds none at the end: "a\r\n\r\nb\r\n" gives "a", "" and
// "b". An empty text gives no lines at all.
std::vector<std::wstring> TextLines(const std::wstring& text) {
    std::vector<std::wstring> lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find_first_of(L"\r\n", start);
        lines.push_back(text.substr(start, end == std::wstring::npos ? std::wstring::npos : end - start));
        if (end == std::wstring::npos) break;
        // CR LF is stepped over as one line end; a lone CR or LF counts as one by itself. Stepping
        // by 1 in both cases would add an empty line after each CR LF.
        start = end + (text.compare(end, 2, L"\r\n") == 0 ? 2 : 1);
    }
    return lines;
}

std::vector<std::wstring> WithAllItem(const std::wstring& listText) {
    std::vector<std::wstring> items{KESTRALOViewDecisions::kAll};
    if (Trimmed(listText).empty()) return items;
    for (std::wstring& line : TextLines(listText)) items.push_back(std::move(line));
    return items;
}

// "2024年03月" becomes "202403". With a four-digit year and a two-digit month, such texts sort by
// date, which the month check in Query depends on.
std::wstring MonthOfComboText(const std::wstring& text) {
    std::wstring month;
    for (wchar_t c : Trimmed(text))
        if (c != L'年' && c != L'月') month += c;
    return month;
}

// Without the manager both members stay null, and if making the condition throws, only the list is
// set. That is why later methods test records_ and condition_ separately.
void KESTRALOViewDecisions::Create() {
    const ComPtr<IKESTRALOTaxManager> manager = KESTRALOTaxMgr();
    if (!manager) return;
    records_ = NewList(*manager.Get());
    CheckHost(manager->NewQueryCondition(condition_.Put()), L"NewQueryCondition");
}

// Each row holds its own reference to its record, so the rows stay usable after the list is
// refilled. Without a list the answer is empty.
std::vector<ComPtr<IBusinessObject>> KESTRALOViewDecisions::RecordRows() const {
    std::vector<ComPtr<IBusinessObject>> rows;
    if (!records_) return rows;
    for (LONG i = 0, count = records_->GetCount(); i < count; ++i) {
        ComPtr<IBusinessObject> record;
        CheckHost(records_->GetItem(i, record.Put()), L"GetItem");
        rows.push_back(std::move(record));
    }
    return rows;
}

std::wstring KESTRALOViewDecisions::PeriodCaption() const { return FormatPeriod(HostCurrentPeriod()); }

// Without the manager the months stay empty and currentMonth stays -1, while the other three lists
// are still filled from the dictionaries.
QueryControlItems KESTRALOViewDecisions::QueryItems() const {
    QueryControlItems items;
    items.kinds = WithAllItem(ListText(*DeclareKindDict().Get()));
    items.certTypes = WithAllItem(ListText(*CertTypeDict().Get()));
    items.countries = WithAllItem(ListText(*CountryDict().Get()));
    if (const ComPtr<IKESTRALOTaxManager> manager = KESTRALOTaxMgr()) {
        BSTR lines = nullptr;
        const HRESULT answer = manager->GetIncomeMonths(&lines);
        const std::wstring text = TakenText(lines);
        CheckHost(answer, L"GetIncomeMonths");
        items.months = TextLines(text);
    }
    const std::wstring current = PeriodCaption();
    for (std::size_t i = 0; i < items.months.size(); ++i)
        if (items.months[i] == current) {
            items.currentMonth = static_cast<int>(i);
            break;
        }
    return items;
}

void KESTRALOViewDecisions::QueryAll() {
    const ComPtr<IKESTRALOTaxManager> manager = KESTRALOTaxMgr();
    if (!manager || !records_) return;
    const ComPtr<IErrorSink> sink = HostErrorSink();
    manager->SetMessageSink(sink.Get());
    // The call wants the address of a pointer. A local copy is passed, so records_ itself can't be
    // replaced, and the results are read from the list it already holds.
    IKESTRALOTaxSummaryItems* list = records_.Get();
    // The null condition asks for all records and leaves condition_ as it was, so a later requery
    // after an edit or a delete goes by condition_ and not by this query.
    if (manager->QuerySummaryItems(&list, nullptr, 0, sink.Get()) != 0)
        ShowOperationResult(L"查询结果", LastResult(*manager.Get()).Get(), L"关闭");
}

bool KESTRALOViewDecisions::Query(const QueryFieldTexts& fields) {
    const ComPtr<IKESTRALOTaxManager> manager = KESTRALOTaxMgr();
    if (!manager || !records_ || !condition_) return false;
    CheckHost(condition_->SetCondKindCode(CodeOrNothing(DeclareKindDict(), fields.kind).c_str()), L"SetCondKindCode");
    CheckHost(condition_->SetCondName(Trimmed(fields.name).c_str()), L"SetCondName");
    CheckHost(condition_->SetCondCertType(CodeOrNothing(CertTypeDict(), fields.certType).c_str()), L"SetCondCertType");
    CheckHost(condition_->SetCondCertNo(Trimmed(fields.certNo).c_str()), L"SetCondCertNo");
    const std::wstring country = Trimmed(fields.country);
    // The hint text in the country edit is not something the clerk typed, so it counts as no
    // country and is kept out of the code lookup.
    const std::wstring countryCode = country == kCountryPlaceholder ? std::wstring() : CodeInList(*CountryDict().Get(), country);
    CheckHost(condition_->SetCondCountry(countryCode.c_str()), L"SetCondCountry");
    const std::wstring from = MonthOfComboText(fields.monthFrom);
    const std::wstring to = MonthOfComboText(fields.monthTo);
    CheckHost(condition_->SetMonthFrom(from.c_str()), L"SetMonthFrom");
    CheckHost(condition_->SetMonthTo(to.c_str()), L"SetMonthTo");
    // Compared as text: "202312" > "202401" is false, so that range passes, while "202405" to
    // "202403" is refused. An empty month on either side leaves the range open and skips the
    // check.
    if (!from.empty() && !to.empty() && from > to) {
        ShowHostMessage(kMonthOrder);
        return false;
    }
    IKESTRALOTaxSummaryItems* list = records_.Get();
    manager->QuerySummaryItems(&list, condition_.Get(), 0, HostErrorSink().Get());
    return true;
}

void KESTRALOViewDecisions::ResetCondition() {
    if (condition_) CheckHost(condition_->Clear(), L"Clear");
}

// The caption names what the next click will do, not the present state. The panel starts unfolded,
// so with a bar height of 40 the first call folds it to title 45 and query 0, and the second
// unfolds it to title 118 and query 78.
FoldLayout KESTRALOViewDecisions::ToggleFold(int operationBarHeight) {
    FoldLayout layout;
    if (unfolded_) {
        layout.queryHeight = 0;
        layout.titleHeight = operationBarHeight + 5;
        layout.caption = L"展开查询条件";
    } else {
        layout.queryHeight = kQueryPanelHeight;
        layout.titleHeight = operationBarHeight + kQueryPanelHeight;
        layout.caption = L"收折查询条件";
    }
    unfolded_ = !unfolded_;
    return layout;
}

// With several rows selected only the first is used. The result can also be null when that row is
// no annual record, so the caller has to test it.
ComPtr<IKESTRALOTaxSummaryItem> KESTRALOViewDecisions::ModifyTarget(const std::vector<IUnknown*>& selected) const {
    if (selected.empty()) {
        ShowHostMessage(kChooseToModify);
        return {};
    }
    return AnnualRecordOf(selected.front());
}

// Needs a non-null condition_, which both callers have tested. The months are written into the
// kept condition, so they also hold for later requeries until they are set again or cleared.
void KESTRALOViewDecisions::BoundEmptyMonthsToPeriod() {
    const std::wstring from = HostTextOf(*condition_.Get(), &IKESTRALOQueryCondition::GetMonthFrom, L"GetMonthFrom");
    const std::wstring to = HostTextOf(*condition_.Get(), &IKESTRALOQueryCondition::GetMonthTo, L"GetMonthTo");
    // One filled month is enough to leave both alone: from "202401" with an empty end stays an
    // open range.
    if (!from.empty() || !to.empty()) return;
    const std::wstring period = HostCurrentPeriod();
    CheckHost(condition_->SetMonthFrom(period.c_str()), L"SetMonthFrom");
    CheckHost(condition_->SetMonthTo(period.c_str()), L"SetMonthTo");
}

bool KESTRALOViewDecisions::AfterEditSaved(RecordEditMode mode) {
    const ComPtr<IKESTRALOTaxManager> manager = KESTRALOTaxMgr();
    if (!manager || !records_ || !condition_) return false;
    // A new record need not match the filter the clerk last used, so the filter is dropped after
    // an add. After a modify it stays, and the clerk keeps the same selection of records.
    if (mode == RecordEditMode::Add) CheckHost(condition_->Clear(), L"Clear");
    BoundEmptyMonthsToPeriod();
    IKESTRALOTaxSummaryItems* list = records_.Get();
    return manager->QuerySummaryItems(&list, condition_.Get(), 0, HostErrorSink().Get()) == 0;
}

std::wstring KESTRALOViewDecisions::DeleteQuestion(std::size_t count) {
    return L"确定要删除所选的" + std::to_wstring(count) + L"条申报记录吗？";
}

std::wstring KESTRALOViewDecisions::DeclaredMessage(const std::wstring& period, const std::wstring& kindName) {
    return L"【" + period + L"】月【" + kindName + L"】已经申报过了，不允许删除数据。如需修改请通过【申报更正】处理。";
}

bool KESTRALOViewDecisions::Delete(const std::vector<IUnknown*>& selected) {
    if (selected.empty()) {
        ShowHostMessage(kChooseToDelete);
        return false;
    }
    if (!ConfirmHost(DeleteQuestion(selected.size()))) return false;
    const ComPtr<IKESTRALOTaxManager> manager = KESTRALOTaxMgr();
    if (!manager || !records_ || !condition_) return false;
    // The records are only gathered here. The host deletes nothing until SaveSummaryItems gets the
    // whole list, which is what lets a filed record in the middle of the selection stop everything
    // by a plain return.
    const ComPtr<IKESTRALOTaxSummaryItems> doomed = NewList(*manager.Get());
    for (IUnknown* row : selected) {
        const ComPtr<IKESTRALOTaxSummaryItem> record = AnnualRecordOf(row);
        // Rows that are no annual record are passed over, though the question above counted them.
        if (!record) continue;
        // One filed record stops the whole delete: nothing goes, not even
        // the records before it.
        if (record->IsDeclared()) {
            ShowHostMessage(DeclaredMessage(HostCurrentPeriod(), KindNameOf(*record.Get())));
            return false;
        }
        CheckHost(doomed->AddItem(record.Get()), L"AddItem");
    }
    const ComPtr<IErrorSink> sink = HostErrorSink();
    if (manager->SaveSummaryItems(doomed.Get(), kSaveDelete, sink.Get()) != 0) {
        ShowHostMessage(kDeleteFailed);
        return false;
    }
    ShowOperationResult(L"删除结果", LastResult(*manager.Get()).Get(), L"关闭");
    // The delete is done by now, so the list is queried again under the kept condition and the
    // caller is told to refresh the grid.
    BoundEmptyMonthsToPeriod();
    IKESTRALOTaxSummaryItems* list = records_.Get();
    manager->QuerySummaryItems(&list, condition_.Get(), 0, sink.Get());
    return true;
}

void KESTRALOViewDecisions::Print() {
    const ComPtr<IKESTRALOTaxManager> manager = KESTRALOTaxMgr();
    if (!manager || !records_ || records_->GetCount() == 0) return;
    // Only -1 counts as a failure here, unlike the queries and saves, where any answer other than
    // 0 does.
    if (manager->PrintSummaryItems(records_.Get(), HostErrorSink().Get()) != -1) return;
    const std::wstring text = ResultText(LastResult(*manager.Get()).Get());
    ShowHostMessage(text);
    LogError(L"Tfrm_KESTRALOView.btn_PrintClick:" + text);
}

void KESTRALOViewDecisions::Export(const std::function<std::optional<std::wstring>()>& choosePath) {
    const ComPtr<IKESTRALOTaxManager> manager = KESTRALOTaxMgr();
    // Tested before choosePath is called, so the clerk isn't asked for a file when there is
    // nothing to export.
    if (!manager || !records_ || records_->GetCount() == 0) return;
    const std::optional<std::wstring> path = choosePath();
    if (!path) return;
    if (manager->ExportSummaryItems(records_.Get(), path->c_str()) == 0) {
        ShowHostMessage(kExported);
        return;
    }
    const ComPtr<IOperationResult> result = LastResult(*manager.Get());
    // The host's own result is shown when it has a text; otherwise the fixed failure message, so
    // that a failed export never ends in an empty window.
    if (!ResultText(result.Get()).empty())
        ShowOperationResult(L"导出结果", result.Get(), L"关闭");
    else
        ShowHostMessage(kExportFailed);
}

// True has two meanings: the annual declaration was sent, or the declarations couldn't be looked
// up. A period without a declaration, or with one in another state than kReportSent, gives false.
bool KESTRALOViewDecisions::PeriodFiled(const std::wstring& period) const {
    const ComPtr<IKESTRALODeclareManager> declarations = KESTRALODeclareManager();
    if (!declarations) return true;
    ComPtr<IKESTRALODeclareInfos> infos;
    if (declarations->QueryDeclareInfos(infos.Put(), 1, 0, -1, -1, -1, 0, nullptr) == -1 || !infos) return true;
    // The code of the annual kind is read through a second interface of the dictionary object. If
    // the object doesn't offer it this throws instead of answering, so the check ends there.
    const ComPtr<IDeclareKindList> kinds = DeclareKindDict().As<IDeclareKindList>();
    if (!kinds) throw ModuleError(L"申报种类列表不可用。");
    const std::wstring annual = DeclareKindCode(*kinds.Get(), kAnnualKindEntry);
    ComPtr<IKESTRALODeclareInfo> info;
    CheckHost(infos->FindInfoByPeriod(period.c_str(), annual.c_str(), info.Put()), L"FindInfoByPeriod");
    return info && info->GetReportState() == kReportSent;
}

std::wstring KESTRALOViewDecisions::GenerationQuestion(int missing) const {
    LONG persons = 0;
    if (const ComPtr<ITaxNsrManager> nsr = TaxNsrManager()) persons = nsr->GetNsrCount();
    const bool listed = records_ && records_->GetCount() > 0;
    // The first wording is for a year not yet begun: no records listed but persons known. With 5
    // records listed and 3 persons missing, the second wording names the 3. It is also used when
    // the list is empty and the person count is 0 or can't be had.
    if (!listed && persons > 0)
        return L"年度申报数据来自于各月外籍人正常工资薪金收入，点击【确定】按钮将根据当年工资薪金数据自动为您生成年度申报数据。";
    return L"系统发现存在" + std::to_wstring(missing) +
           L"个纳税人没有填写年度申报数据。点击【确定】按钮将根据当年工资薪金数据自动为您生成年度申报数据";
}

void KESTRALOViewDecisions::CollectIneligible(IKESTRALOTaxSummaryItems& into) const {
    for (const ComPtr<IBusinessObject>& row : RecordRows()) {
        const ComPtr<IKESTRALOTaxSummaryItem> record = AnnualRecordOf(row.Get());
        if (!record) continue;
        // A record without a person can't be declared either: it is listed
        // with empty person columns.
        const ComPtr<INsrItem> person = PersonOf(*record.Get());
        if (person && IsEligiblePerson(*person.Get())) continue;
        CheckHost(into.AddItem(record.Get()), L"AddItem");
    }
}

// Has to run after a query, because both the wording of the question and the search for ineligible
// records read records_ as that query left it.
bool KESTRALOViewDecisions::CheckAnnualData(const std::function<bool(IKESTRALOTaxSummaryItems*)>& showIneligible) {
    const ComPtr<IKESTRALOTaxManager> manager = KESTRALOTaxMgr();
    if (!manager || !records_) return false;
    const std::wstring period = HostCurrentPeriod();
    // A declaration that can't be looked up is treated as filed: nothing is
    // offered on a guess.
    if (PeriodFiled(period)) return false;

    const ComPtr<IErrorSink> sink = HostErrorSink();
    ComPtr<INsrItems> persons;
    if (manager->GetNsrWithoutAnnualData(persons.Put(), period.c_str(), sink.Get()) != 0) return false;

    bool generated = false;
    ComPtr<IKESTRALOTaxSummaryItems> made;
    // The question is asked only when someone is missing. A clerk who declines goes on to the
    // ineligible records below, just as when nobody is missing.
    if (persons && persons->GetCount() > 0 && ConfirmHost(GenerationQuestion(persons->GetCount()))) {
        if (manager->GenerateAnnualData(persons.Get(), made.Put(), sink.Get()) == 0)
            generated = true;
        else
            ShowOperationResult(L"生成结果", LastResult(*manager.Get()).Get(), L"关闭");
    }

    // Both pointers share one list, so ClearItems empties `made` too. The generated records reach
    // the page through the QueryAll below, not through this list.
    ComPtr<IKESTRALOTaxSummaryItems> ineligible = made;
    if (ineligible)
        CheckHost(ineligible->ClearItems(), L"ClearItems");
    else
        ineligible = NewList(*manager.Get());
    CollectIneligible(*ineligible.Get());

    bool requery = generated;
    // The window opens only if there is something to list and nothing was generated. Its answer
    // then decides the requery: if the clerk deleted nothing, records_ is still current and stays
    // as it is.
    if (ineligible->GetCount() > 0 && !generated) requery = showIneligible(ineligible.Get());
    if (requery) QueryAll();
    return requery;
}

// The order of the tests matters. Row number and kind are answered before the person is needed, so
// a record without a person still shows these two while its other cells stay blank.
std::wstring KESTRALOViewDecisions::CellText(IUnknown* row, const std::wstring& key, unsigned index) const {
    const ComPtr<IKESTRALOTaxSummaryItem> record = AnnualRecordOf(row);
    if (!record || key.empty()) return {};
    // The grid's index starts at 0 and the clerk's numbering at 1: index 0 shows "1".
    if (key == listpage_keys::RowNumber) return std::to_wstring(index + 1);
    if (key == listpage_keys::Kind) return KindNameOf(*record.Get());
    const ComPtr<INsrItem> person = PersonOf(*record.Get());
    if (!person) return {};
    // A key the person has is read from the person, even if the record has a field of the same
    // name. The record is asked only for the rest.
    if (!person->HasField(key.c_str())) return FieldText(*record.Get(), key);
    // The certificate type is stored as a code, so it is turned into its name for display, as the
    // country is below.
    if (key == listpage_keys::CertType) return NameInList(*CertTypeDict().Get(), FieldText(*person.Get(), key));
    if (key == listpage_keys::Country)
        return NameInList(*CountryDict().Get(), HostTextOf(*person.Get(), &INsrItem::GetCountryCode, L"GetCountryCode"));
    return FieldText(*person.Get(), key);
}

// The whole list is one page, so the page text is fixed at "1/1". For 0 rows the buttons are
// disabled and the count reads "共0条记录".
RecordCounts KESTRALOViewDecisions::Counts(std::size_t rows) {
    RecordCounts counts;
    counts.actionsEnabled = rows > 0;
    counts.pageInfo = L"1/1";
    counts.recordCount = L"共" + std::to_wstring(rows) + L"条记录";
    return counts;
}
