/*
 * Answers the module's calls on declaration reports: querying, sending, fetching feedback,
 * voiding, correcting and undoing. Queries hand out copies, and an operation uses the key of the
 * copy it is given to find the stored report. It then checks that report's state, lets
 * DeclareReports make the change, records the call and sets the last result. The int methods run
 * inside RunOperation and refuse by throwing Refused.
 */
#include "host/servicelib/managers/DeclareManager.h"

#include "host/servicelib/ComObject.h"
#include "host/servicelib/data/Values.h"
#include "host/servicelib/managers/ManagerOperation.h"
#include "host/servicelib/managers/ReportFiles.h"
#include "host/servicelib/store/DeclareReports.h"
#include "host/servicelib/store/EmployerSettings.h"
#include "host/servicelib/store/Payments.h"

namespace standin {
namespace {

constexpr wchar_t kManager[] = L"IKESTRALODeclareManager";

DeclareReports& Reports() { return CurrentStore().Get<DeclareReports>(); }
std::wstring CurrentPeriodNow() { return CurrentStore().Get<EmployerSettings>().CurrentPeriod(); }

std::wstring Title(const DeclareReport& report) { return L"【" + report.Name() + L"】" + MonthText(report.Period()); }

// Returns the refusal and doesn't throw it, so that StoredList can gather the texts of several
// while the single operations throw it at once.
Refused NotAllowed(const DeclareReport& report, const wchar_t* action) {
    return Refused(L"申报表" + Title(report) + L"（" + report.StateText() + L"）不能" + action + L"。");
}

// The stored report behind one the module hands back: the module holds
// copies, and the sample changes only through the stored ones.
DeclareReport& Stored(IKESTRALODeclareInfo* info, const wchar_t* none) {
    if (!info) throw Refused(none);
    DeclareReport* given = StandInObjectOf<DeclareReport>(info);
    if (!given) throw Refused(L"申报表无效。");
    // Only the key is taken from the module's copy. The state rules are then tested on the stored
    // report, so a copy made before a send can't pass with its old state.
    DeclareReport* stored = Reports().Find(given->Key());
    if (!stored) throw Refused(L"找不到申报表" + given->Key() + L"。");
    return *stored;
}

// The stored reports of a list, each once, in the list's order; every one
// must pass `rule`, else nothing is done and all that fail are named.
template <class Rule>
std::vector<DeclareReport*> StoredList(IKESTRALODeclareInfos* infos, const wchar_t* none, const wchar_t* action,
                                       Rule rule) {
    if (!infos || infos->GetCount() == 0) throw Refused(none);
    std::vector<DeclareReport*> reports;
    for (DeclareReport* given : OwnRecords<DeclareReport>(*infos, L"申报表无效。")) {
        DeclareReport& stored = Stored(given, none);
        bool again = false;
        // Compares addresses, as two copies with the same key lead to the same stored report. A
        // list of A, B, A gives A, B; without this A would be sent twice.
        for (DeclareReport* taken : reports) again = again || taken == &stored;
        if (!again) reports.push_back(&stored);
    }
    // All reports are tested before anything is thrown: if two of three fail, one refusal carries
    // both texts and the third report stays unchanged as well.
    std::vector<std::wstring> refusals;
    for (DeclareReport* report : reports)
        if (!rule(*report)) refusals.push_back(NotAllowed(*report, action).Text());
    if (!refusals.empty()) throw Refused(JoinLines(refusals));
    return reports;
}

// Turns a null list into a refusal, so the callers can go on with a reference.
template <class List>
List& OwnList(List* list) {
    if (!list) throw Refused(L"申报表列表无效。");
    return *list;
}

class DeclareManager final : public ComObject<IKESTRALODeclareManager> {
public:
    // Only the period filters; the six ints are unnamed and have no effect. An empty period takes
    // every report, while any other text must be a valid period.
    int __stdcall QueryDeclareInfos(IKESTRALODeclareInfos** infos, int, int, int, int, int, int,
                                    const wchar_t* period) override {
        return RunOperation(result_, kManager, L"QueryDeclareInfos", [&] {
            const std::wstring wanted = values::Trimmed(Wide(period));
            if (!wanted.empty()) RequirePeriod(wanted);
            const DeclareReports& reports = Reports();
            DeclareInfos& list = OwnList(InOutList<DeclareInfos>(infos));
            for (const ComPtr<DeclareReport>& report : reports.All())
                if (wanted.empty() || report->Period() == wanted) list.Add(report->Copy().Get());
            result_.Message(L"");
            return 0;
        });
    }

    HRESULT __stdcall NewDeclareInfos(IKESTRALODeclareInfos** infos) override {
        ClearOut(infos);
        if (!infos) return E_POINTER;
        if (MadeToFail(kManager, L"NewDeclareInfos")) return E_FAIL;
        return Guarded<HRESULT>(E_OUTOFMEMORY, [&] {
            *infos = new DeclareInfos;
            return S_OK;
        });
    }

    // The sample's reports are already there: this checks the period.
    int __stdcall GenerateDeclareData(const wchar_t* period, int) override {
        return RunOperation(result_, kManager, L"GenerateDeclareData", [&] {
            const std::wstring wanted = values::Trimmed(Wide(period));
            RequirePeriod(wanted);
            // The result isn't needed. Reaching for the reports lets a store that can't be read
            // stop the operation before it is recorded.
            Reports();
            CallRecords().Add(L"GenerateDeclareData\t" + wanted);
            result_.Message(L"");
            return 0;
        });
    }

    int __stdcall SendDeclaration(IKESTRALODeclareInfos* infos, IErrorSink*) override {
        return RunOperation(result_, kManager, L"SendDeclaration", [&] {
            std::vector<DeclareReport*> reports = StoredList(infos, L"请选择需要发送的申报表。", L"发送",
                                                             [](const DeclareReport& r) { return r.Declarable(); });
            // Taken once, so every report of the list gets the same sending time.
            const DATE now = LocalNow();
            std::vector<std::wstring> lines;
            for (DeclareReport* report : reports) {
                Reports().Send(*report, now);
                lines.push_back(Title(*report) + L"：已发送，请稍后获取反馈。");
            }
            CallRecords().Add(L"SendDeclaration\t" + JoinKeys(reports));
            result_.Message(JoinLines(lines));
            return 0;
        });
    }

    // The outcome is a report file; it is written before anything changes, so
    // a file that can't be written leaves every report as it was.
    int __stdcall FetchFeedback(IKESTRALODeclareInfos* infos, IErrorSink*) override {
        return RunOperation(result_, kManager, L"FetchFeedback", [&] {
            std::vector<DeclareReport*> reports = StoredList(infos, L"请选择需要获取反馈的申报表。", L"获取反馈",
                                                             [](const DeclareReport& r) { return r.FeedbackOpen(); });
            // The texts are collected while the reports are still as they were, before Feedback
            // below changes them.
            std::vector<std::wstring> lines{L"“获取反馈”完成，税局反馈如下："};
            for (const DeclareReport* report : reports)
                lines.push_back(Title(*report) + L"：" + DeclareReports::FeedbackOutcome(*report));
            const std::wstring path = WriteTempReport(lines);
            // Fetched before the first report changes, so a failure to get the payments leaves all
            // reports alone.
            Payments& payments = CurrentStore().Get<Payments>();
            // A payment batch is opened only for a report whose Feedback call answers true; the
            // others just take on their new state.
            for (DeclareReport* report : reports)
                if (Reports().Feedback(*report)) payments.OpenBatchFor(*report);
            CallRecords().Add(L"FetchFeedback\t" + JoinKeys(reports));
            // The last result carries the path of the report file here, where the other operations
            // set a message.
            result_.ReportFile(path);
            return 0;
        });
    }

    int __stdcall VoidDeclaration(IKESTRALODeclareInfo* info, IErrorSink*) override {
        return RunOperation(result_, kManager, L"VoidDeclaration", [&] {
            DeclareReport& report = Stored(info, L"请选择需要作废的申报表。");
            // Whether a report can be voided depends on the current period as well as on the
            // report, and the same goes for a correction; undoing asks the report alone.
            if (!report.Voidable(CurrentPeriodNow())) throw NotAllowed(report, L"作废");
            // This only files the request. As the message says, the outcome is learnt by fetching
            // feedback afterwards.
            Reports().RequestVoid(report);
            CallRecords().Add(L"VoidDeclaration\t" + report.Key());
            result_.Message(L"作废请求已发送，请获取反馈查看作废结果。");
            return 0;
        });
    }

    HRESULT __stdcall GetLastResult(IOperationResult** result) override { return result_.Answer(kManager, result); }

    // The sample is the bureau and the host at once: what it answers is
    // always what was read last.
    int __stdcall RefreshDeclareInfos() override {
        return RunOperation(result_, kManager, L"RefreshDeclareInfos", [&] {
            Reports();
            result_.Message(L"");
            return 0;
        });
    }

    // Adds copies of all reports without a filter. It runs outside RunOperation, so the last
    // result keeps its earlier text and a failure shows only in the HRESULT.
    HRESULT __stdcall GetDeclareInfos(IKESTRALODeclareInfos** infos) override {
        if (!infos) return E_POINTER;
        if (MadeToFail(kManager, L"GetDeclareInfos")) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] {
            const DeclareReports& reports = Reports();
            DeclareInfos* list = InOutList<DeclareInfos>(infos);
            if (!list) return E_INVALIDARG;
            for (const ComPtr<DeclareReport>& report : reports.All()) list->Add(report->Copy().Get());
            return S_OK;
        });
    }

    int __stdcall StartCorrection(IKESTRALODeclareInfo* info, IErrorSink*) override {
        return RunOperation(result_, kManager, L"StartCorrection", [&] {
            DeclareReport& report = Stored(info, L"请选择需要更正的申报表。");
            if (!report.Correctable(CurrentPeriodNow())) throw NotAllowed(report, L"更正");
            Reports().StartCorrection(report);
            CallRecords().Add(L"StartCorrection\t" + report.Key());
            result_.Message(L"");
            return 0;
        });
    }

    int __stdcall UndoDeclaration(IKESTRALODeclareInfo* info, IErrorSink*) override {
        return RunOperation(result_, kManager, L"UndoDeclaration", [&] {
            DeclareReport& report = Stored(info, L"请选择需要撤销的申报表。");
            // The sink parameter is unused, so a refusal reaches the module through the answer and
            // the last result.
            if (!report.Undoable()) throw NotAllowed(report, L"撤销");
            Reports().Undo(report);
            CallRecords().Add(L"UndoDeclaration\t" + report.Key());
            result_.Message(L"");
            return 0;
        });
    }

private:
    LastResult result_;
};

}  // namespace

IKESTRALODeclareManager* NewDeclareManager() { return new DeclareManager; }

}  // namespace standin
