/*
 * Holds the fakes' longer bodies, which turn interface calls into one journal line each, for tests
 * to compare as text. A query writes its line first, then either returns the failure a test has
 * set or fills the caller's list from the fake's own reports or records.
 */
#include "DeclareFakes.h"

// Walks the list through its interface, as the host would, and joins the names with commas. An
// item without a name, or one that is no report, counts as "?"; a null list gives an empty text.
std::wstring Names(IItems* list) {
    std::wstring names;
    for (LONG i = 0; list && i < list->GetCount(); ++i) {
        ComPtr<IBusinessObject> item;
        list->GetItem(i, item.Put());
        ComPtr<IKESTRALODeclareInfo> info = item.As<IKESTRALODeclareInfo>();
        BSTR name = nullptr;
        if (info) info->GetReportName(&name);
        if (!names.empty()) names += L",";
        names += name ? name : L"?";
        SysFreeString(name);
    }
    return names;
}

int DeclareManager::QueryDeclareInfos(IKESTRALODeclareInfos** out, int o1, int o2, int o3, int o4, int o5, int o6,
                                      const wchar_t* period) {
    calls.push_back(L"Query " + std::wstring(period ? period : L"(nothing)") + L" " + std::to_wstring(o1) + L"," +
                    std::to_wstring(o2) + L"," + std::to_wstring(o3) + L"," + std::to_wstring(o4) + L"," +
                    std::to_wstring(o5) + L"," + std::to_wstring(o6));
    // A failure leaves the caller's list untouched. On success an existing list is emptied and
    // refilled, and one is created only where none was passed.
    if (queryAnswer != 0) return queryAnswer;
    if (!*out) *out = new ReportList;
    (*out)->ClearItems();
    for (Report* report : reports) (*out)->AddItem(report);
    return 0;
}

int DeclareManager::VoidDeclaration(IKESTRALODeclareInfo* info, IErrorSink* sink) {
    BSTR name = nullptr;
    info->GetReportName(&name);
    calls.push_back(L"Void " + std::wstring(name ? name : L"") + (sink ? L" with sink" : L" without sink"));
    SysFreeString(name);
    return voidAnswer;
}

int TaxManager::QuerySummaryItems(IKESTRALOTaxSummaryItems** out, IKESTRALOQueryCondition* condition, int reserved,
                                  IErrorSink* sink) {
    // The cast holds only for conditions made by NewQueryCondition.
    const Condition& asked = *static_cast<Condition*>(condition);
    queries.push_back(asked.kind + L" " + asked.from + L"-" + asked.to + L" " + std::to_wstring(reserved) +
                      (sink ? L" with sink" : L" without sink"));
    if (queryAnswer != 0) return queryAnswer;
    if (!*out) *out = new RecordList;
    (*out)->ClearItems();
    // A key without records gives an empty list and still counts as success.
    for (FakeSummaryRecord* record : records[asked.kind + L" " + asked.from]) (*out)->AddItem(record);
    return 0;
}

void PageView::ShowIneligibleRecords(IKESTRALOTaxSummaryItems* records) {
    std::wstring names;
    for (LONG i = 0; i < records->GetCount(); ++i) {
        ComPtr<IBusinessObject> item;
        records->GetItem(i, item.Put());
        ComPtr<IKESTRALOTaxSummaryItem> record = item.As<IKESTRALOTaxSummaryItem>();
        ComPtr<INsrItem> person;
        std::wstring name = L"(no person)";
        if (record && record->GetNsrItem(person.Put()) == S_OK && person) {
            BSTR text = nullptr;
            person->GetName(&text);
            name = text ? text : L"";
            SysFreeString(text);
        }
        names += L" " + name;
    }
    told.push_back(L"check results:" + names);
}
