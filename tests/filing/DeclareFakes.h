/*
 * The managers work as both recorder and script: each call that matters is journalled, then
 * answered with a value the test set beforehand. Lists and conditions are created anew for the
 * caller, while a manager's result is one member that every GetLastResult call hands out, so text
 * written into it by the decisions can be read back by the test. Reports and records are only
 * pointed to by the managers, and the fixture keeps them alive. The view journals what it is told
 * and answers only which rows are checked.
 */
#pragma once
// Host objects for the declaration page's decisions: reports with every
// field a test sets, lists that fill and empty as the host's do, the
// declaration and the annual tax managers journalling what they were asked,
// and the page as the decisions see it. The managers are registered with the
// stand-in's factory, where the module's accessors find them; the smaller
// services (messages, base functions, settings) stay the stand-in's.
#include <map>
#include <string>
#include <vector>

#include "entry/RecordFakes.h"
#include "filing/DeclareDecisions.h"

// A list over any of the host's list interfaces that really stores its items, since the decisions
// filter, fill and empty lists themselves.
template <class ListI>
class WorkingList : public Counted<ListI> {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        return this->template AnswerAny<IUnknown, IItems, ListI>(id, object);
    }
    LONG __stdcall GetCount() override { return static_cast<LONG>(items.size()); }
    // The item goes out with a reference of its own, which the caller has to release. The output
    // is set to null first, so a bad index leaves nothing behind to release.
    HRESULT __stdcall GetItem(LONG index, IBusinessObject** item) override {
        *item = nullptr;
        if (index < 0 || index >= GetCount()) return E_INVALIDARG;
        *item = items[static_cast<std::size_t>(index)].Get();
        (*item)->AddRef();
        return S_OK;
    }
    HRESULT __stdcall AddItem(IBusinessObject* item) override {
        items.emplace_back(item);
        return S_OK;
    }
    HRESULT __stdcall ClearItems() override {
        items.clear();
        return S_OK;
    }
    // Compares interface pointers, not contents; -1 means that the item is not in the list.
    LONG __stdcall IndexOf(IBusinessObject* item) override {
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].Get() == item) return static_cast<LONG>(i);
        return -1;
    }
    // Later items move up by one, so a loop that deletes while walking should run from the end.
    HRESULT __stdcall DeleteItem(LONG index) override {
        if (index < 0 || index >= GetCount()) return E_INVALIDARG;
        items.erase(items.begin() + index);
        return S_OK;
    }
    std::vector<ComPtr<IBusinessObject>> items;
};

class ReportList : public WorkingList<IKESTRALODeclareInfos> {
public:
    // Neither search is supported: the output is null and the answer an error, so a caller that
    // starts to rely on one notices at once.
    HRESULT __stdcall FindInfoByPeriod(const wchar_t*, const wchar_t*, IKESTRALODeclareInfo** info) override {
        *info = nullptr;
        return E_NOTIMPL;
    }
    HRESULT __stdcall FindInfo(const wchar_t*, IKESTRALODeclareInfo** info) override {
        *info = nullptr;
        return E_NOTIMPL;
    }
};

class RecordList : public WorkingList<IKESTRALOTaxSummaryItems> {};

// A report with every field the page reads.
class Report : public FakeDeclareInfo {
public:
    // With its defaults a report is unsent, of kind 01 for 202403, may be sent, and allows neither
    // feedback nor voiding. A test changes only the field it is about.
    explicit Report(std::wstring name, int state = kReportNotSent) : FakeDeclareInfo(state), name(std::move(name)) {}
    HRESULT __stdcall GetIncomeMonth(BSTR* out) override { return PutText(out, period); }
    HRESULT __stdcall GetKindCode(BSTR* out) override { return PutText(out, kind); }
    HRESULT __stdcall GetReportName(BSTR* out) override { return PutText(out, name); }
    HRESULT __stdcall GetReportStateText(BSTR* out) override { return PutText(out, stateText); }
    int __stdcall GetDeclareResultState() override { return resultState; }
    int __stdcall GetTaxpayerCount() override { return taxpayers; }
    CY __stdcall GetIncomeTotal() override { return income; }
    CY __stdcall GetTaxToPay() override { return toPay; }
    CY __stdcall GetTaxPaid() override { return paid; }
    DATE __stdcall GetLastSendTime() override { return sendTime; }
    BOOL __stdcall CanDeclare() override { return canDeclare; }
    BOOL __stdcall CanFetchFeedback() override { return canFeedback; }
    BOOL __stdcall CanVoid() override { return canVoid; }
    // The note, once given, answers in place of the bureau's feedback.
    HRESULT __stdcall GetDeclareFeedback(BSTR* out) override {
        return PutText(out, note.empty() ? declareFeedback : note);
    }
    HRESULT __stdcall GetDeductionFeedback(BSTR* out) override { return PutText(out, deductionFeedback); }
    HRESULT __stdcall SetFeedbackNote(const wchar_t* text) override {
        note = text;
        return S_OK;
    }

    std::wstring name;
    std::wstring period = L"202403";
    std::wstring kind = L"01";
    std::wstring stateText = L"未申报";
    int resultState = kDeclareResultNone;
    // Not zero, because a report without taxpayers gets no row when the page loads.
    int taxpayers = 1;
    CY income{};
    CY toPay{};
    CY paid{};
    DATE sendTime = 0;
    bool canDeclare = true;
    bool canFeedback = false;
    bool canVoid = false;
    std::wstring declareFeedback;
    std::wstring deductionFeedback;
    std::wstring note;
};

// One result that the test fills in, the decisions may rewrite and the display reads. Kind and
// text are public so that a test can set and check them without the interface.
class Result : public FakeCom<IOperationResult> {
public:
    Result() = default;
    Result(int kind, std::wstring text) : kind(kind), text(std::move(text)) {}
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        return AnswerAny<IUnknown, IOperationResult>(id, object);
    }
    int __stdcall GetResultKind() override { return kind; }
    // A test can set readAnswer to choose how reading the text is answered.
    HRESULT __stdcall GetResultText(BSTR* out) override { return PutText(out, text, readAnswer); }
    HRESULT __stdcall SetResultText(const wchar_t* value) override {
        // Null is taken as an empty text, because a wstring cannot be assigned from a null
        // pointer.
        text = value ? value : L"";
        return S_OK;
    }
    HRESULT __stdcall SetResultKindAndText(int newKind, const wchar_t* value) override {
        if (!keepKind) kind = newKind;
        return SetResultText(value);
    }
    int kind = kResultMessage;
    std::wstring text;
    HRESULT readAnswer = S_OK;
    // The kind stays as it was: the display then leaves a report file alone.
    bool keepKind = false;
};

std::wstring Names(IItems* list);

// Journals each request with the names of its reports and whether a sink came along, as in "Send A
// with sink".
class DeclareManager : public FakeDeclareManager {
public:
    int __stdcall QueryDeclareInfos(IKESTRALODeclareInfos** out, int o1, int o2, int o3, int o4, int o5, int o6,
                                    const wchar_t* period) override;
    // The new list belongs to the caller.
    HRESULT __stdcall NewDeclareInfos(IKESTRALODeclareInfos** out) override {
        *out = new ReportList;
        return S_OK;
    }
    int __stdcall GenerateDeclareData(const wchar_t* period, int reserved) override {
        calls.push_back(L"Generate " + std::wstring(period) + L" " + std::to_wstring(reserved));
        return generateAnswer;
    }
    int __stdcall SendDeclaration(IKESTRALODeclareInfos* infos, IErrorSink* sink) override {
        calls.push_back(L"Send " + Names(infos) + (sink ? L" with sink" : L" without sink"));
        return sendAnswer;
    }
    int __stdcall FetchFeedback(IKESTRALODeclareInfos* infos, IErrorSink* sink) override {
        calls.push_back(L"Feedback " + Names(infos) + (sink ? L" with sink" : L" without sink"));
        return feedbackAnswer;
    }
    int __stdcall VoidDeclaration(IKESTRALODeclareInfo* info, IErrorSink*) override;
    HRESULT __stdcall GetLastResult(IOperationResult** out) override {
        // The result is a member, so the added reference only balances the caller's release. The
        // same object goes out each time.
        result.AddRef();
        *out = &result;
        return S_OK;
    }

    // What the next query delivers, in this order. The pointers own nothing.
    std::vector<Report*> reports;
    std::vector<std::wstring> calls;
    // Zero means success and the tests use -1 for failure. The query's answer, queryAnswer, is not
    // declared here but comes from the base class.
    int generateAnswer = 0;
    int sendAnswer = 0;
    int feedbackAnswer = 0;
    int voidAnswer = 0;
    Result result;
};

// Stores what the code under test asks for, so that TaxManager can journal it and look up the
// matching records.
class Condition : public Counted<IKESTRALOQueryCondition> {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        return AnswerAny<IUnknown, IKESTRALOQueryCondition>(id, object);
    }
    HRESULT __stdcall GetMonthFrom(BSTR* out) override { return PutText(out, from); }
    HRESULT __stdcall GetMonthTo(BSTR* out) override { return PutText(out, to); }
    HRESULT __stdcall SetCondKindCode(const wchar_t* code) override { return Keep(kind, code); }
    // The conditions the page's queries are not tested on share one field; anything set there
    // stays out of the journal line.
    HRESULT __stdcall SetCondName(const wchar_t* text) override { return Keep(others, text); }
    HRESULT __stdcall SetCondCertType(const wchar_t* code) override { return Keep(others, code); }
    HRESULT __stdcall SetCondCertNo(const wchar_t* text) override { return Keep(others, text); }
    HRESULT __stdcall SetCondCountry(const wchar_t* code) override { return Keep(others, code); }
    HRESULT __stdcall SetMonthFrom(const wchar_t* month) override { return Keep(from, month); }
    HRESULT __stdcall SetMonthTo(const wchar_t* month) override { return Keep(to, month); }
    HRESULT __stdcall Clear() override { return S_OK; }
    std::wstring kind, from, to, others;

private:
    static HRESULT Keep(std::wstring& field, const wchar_t* value) {
        // Appends instead of replacing, so a second value remains visible: one condition given
        // kind 01 and then 02 would hold "0102" and match no records.
        field += value ? value : L"";
        return S_OK;
    }
};

// Only what the declaration page asks of the annual tax manager answers.
class TaxManager : public FakeCom<IKESTRALOTaxManager> {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        return AnswerAny<IUnknown, IKESTRALOTaxManager>(id, object);
    }
    // The calls that are not supported answer with an error, E_NOTIMPL or -1, so an unexpected one
    // cannot pass as a success.
    HRESULT __stdcall NewSummaryItem(IKESTRALOTaxSummaryItem** out) override { return Nothing(out); }
    HRESULT __stdcall NewSummaryItems(IKESTRALOTaxSummaryItems** out) override {
        *out = new RecordList;
        return S_OK;
    }
    HRESULT __stdcall NewQueryCondition(IKESTRALOQueryCondition** out) override {
        *out = new Condition;
        return S_OK;
    }
    HRESULT __stdcall SetMessageSink(IErrorSink*) override { return E_NOTIMPL; }
    int __stdcall QuerySummaryItems(IKESTRALOTaxSummaryItems** out, IKESTRALOQueryCondition* condition, int reserved,
                                    IErrorSink* sink) override;
    int __stdcall SaveSummaryItems(IKESTRALOTaxSummaryItems*, const wchar_t*, IErrorSink*) override { return -1; }
    int __stdcall GetNsrWithoutAnnualData(INsrItems**, const wchar_t*, IErrorSink*) override { return -1; }
    int __stdcall GenerateAnnualData(INsrItems*, IKESTRALOTaxSummaryItems**, IErrorSink*) override { return -1; }
    HRESULT __stdcall BuildSummaryItem(INsrItem*, const wchar_t*, const wchar_t*, const wchar_t*,
                                       IKESTRALOTaxSummaryItem** out) override {
        return Nothing(out);
    }
    HRESULT __stdcall GetIncomeMonths(BSTR* out) override { return PutText(out, L"", E_NOTIMPL); }
    int __stdcall PrintSummaryItems(IKESTRALOTaxSummaryItems*, IErrorSink*) override { return -1; }
    int __stdcall ExportSummaryItems(IKESTRALOTaxSummaryItems*, const wchar_t*) override { return -1; }
    int __stdcall ExportSummaryItem(IKESTRALOTaxSummaryItem*, const wchar_t*, int, IErrorSink*) override { return -1; }
    int __stdcall PrintWorkPeriodSheet(IKESTRALOTaxSummaryItem*, const int*, IErrorSink*) override { return -1; }
    int __stdcall PrintWageIncomeSheet(IKESTRALOTaxSummaryItem*, const int*, IErrorSink*) override { return -1; }
    int __stdcall PrintExemptIncomeSheet(IKESTRALOTaxSummaryItem*, const int*, IErrorSink*) override { return -1; }
    int __stdcall PrintDeductionSheet(IKESTRALOTaxSummaryItem*, const int*, IErrorSink*) override { return -1; }
    int __stdcall PrintSettlementSheet(IKESTRALOTaxSummaryItem*, const int*, IErrorSink*) override { return -1; }
    HRESULT __stdcall GetLastResult(IOperationResult** out) override {
        result.AddRef();
        *out = &result;
        return S_OK;
    }
    HRESULT __stdcall NewDetailRow(IKESTRALOTaxDetailItem** out) override { return Nothing(out); }
    HRESULT __stdcall NewDetailRows(IKESTRALOTaxDetailItems** out) override { return Nothing(out); }
    HRESULT __stdcall GetSYJKBXManager(IWJRSYJKBXManager** out) override { return Nothing(out); }
    HRESULT __stdcall GetSYYLBXManager(IWJRSYYLBXManager** out) override { return Nothing(out); }

    // The records of each report, under "kind month".
    std::map<std::wstring, std::vector<FakeSummaryRecord*>> records;
    // One line for each query: kind, first and last month, the reserved number and the sink, as in
    // "01 202403-202403 0 without sink".
    std::vector<std::wstring> queries;
    int queryAnswer = 0;
    Result result;

private:
    template <class T>
    static HRESULT Nothing(T** out) {
        *out = nullptr;
        return E_NOTIMPL;
    }
};

// The page as the decisions see it: what it was told, in order.
class PageView : public DeclarePageView {
public:
    void ShowPeriod(const std::wstring& text) override { told.push_back(L"period " + text); }
    void ShowRows(bool operationColumn) override {
        told.push_back(std::wstring(L"rows") + (operationColumn ? L" with operations" : L""));
    }
    // Returns the row indices a test has set. The question itself is not journalled, so it does
    // not appear in told.
    std::vector<unsigned> CheckedRows() override { return checked; }
    void StartAgain() override { told.push_back(L"start again"); }
    void SetCountdownRunning(bool running) override { told.push_back(running ? L"countdown on" : L"countdown off"); }
    // The quotes make an empty text visible: clearing the display reads as time ''.
    void ShowCountdown(const std::wstring& text) override { told.push_back(L"time '" + text + L"'"); }
    void SetSendEnabled(bool enabled) override { told.push_back(enabled ? L"send on" : L"send off"); }
    void SetFeedbackEnabled(bool enabled) override { told.push_back(enabled ? L"feedback on" : L"feedback off"); }
    void RepaintRows() override { told.push_back(L"repaint"); }
    void ShowIneligibleRecords(IKESTRALOTaxSummaryItems* records) override;

    std::vector<unsigned> checked;
    std::vector<std::wstring> told;
};
