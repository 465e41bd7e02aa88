/*
 * Lists the period's declaration reports and, for the clerk, sends them, fetches feedback on them
 * or voids one of them. Start has the host generate the data, and LoadDeclareInfos fills rows_,
 * from which the view is drawn. WLSBDeclare and GetFeedback take the checked rows, split them into
 * accepted and refused ones, pass the accepted list to the host, show its result with the refusals
 * merged in, then load the rows again. A countdown, stepped by CountdownTick, keeps buttons off
 * for a while after a request. GridClicked acts on the icon that PointerMoved last found under the
 * pointer.
 */
#include "filing/DeclareDecisions.h"

#include <cstdio>

#include "entry/AnnualRecordRules.h"
#include "filing/DeclareResultReports.h"
#include "filing/ManagerResult.h"
#include "filing/ReportRows.h"
#include "filing/HostTexts.h"
#include "frame/GuardedScope.h"
#include "frame/Logging.h"
#include "frame/ServiceAccess.h"
#include "grid/OperationResult.h"
#include "platform/ModuleError.h"

namespace {

constexpr wchar_t kSendScope[] = L"TfrmKESTRALODeclare.WLSBDeclare";
constexpr wchar_t kFeedbackScope[] = L"TFrmDeclareFeedback.GetFeedback";
constexpr wchar_t kSelectScope[] = L"TfrmKESTRALODeclare.GetSelectList";
constexpr wchar_t kVoidScope[] = L"TFrmCorrectDeclare.DoInvalidAction";
constexpr wchar_t kClose[] = L"关闭";
constexpr wchar_t kNoReportChosen[] = L"请选择申报表。";

// The host's answer to "every report" of the period: the options the host
// reads no further.
constexpr int kQueryOptions[] = {1, 0, -1, -1, -1, 0};

void ShowMessage(const std::wstring& text) { UIService()->ShowMsg(text.c_str(), 0); }

ComPtr<IErrorSink> HostErrorSink() {
    ComPtr<IErrorSink> sink;
    UIService()->GetErrorSink(sink.Put());
    return sink;
}

std::wstring CurrentPeriodText() {
    BSTR period = nullptr;
    CurrentPeriod()->GetCurrentPeriod(&period);
    return TakeBstr(period);
}

// Empty when the list can't give the item or the item isn't an I, so the loops below skip such an
// entry and go on.
template <class I>
ComPtr<I> ItemAt(IItems& list, LONG index) {
    ComPtr<IBusinessObject> item;
    if (FAILED(list.GetItem(index, item.Put()))) return {};
    return item.As<I>();
}

DATE Now() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    DATE date = 0;
    SystemTimeToVariantTime(&now, &date);
    return date;
}

std::wstring TimeText(DATE date) {
    SYSTEMTIME t{};
    VariantTimeToSystemTime(date, &t);
    wchar_t text[32];
    std::swprintf(text, 32, L"%04u-%02u-%02u %02u:%02u:%02u", t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute,
                  t.wSecond);
    return text;
}

// The checked reports the request may take go to `accepted`, in order; each
// other one gets its refusal line.
void SortChecked(IKESTRALODeclareInfos& checked, BOOL (__stdcall IKESTRALODeclareInfo::*allowed)(),
                 IKESTRALODeclareInfos& accepted, RefusalText& refusal) {
    for (LONG i = 0; i < checked.GetCount(); ++i) {
        ComPtr<IKESTRALODeclareInfo> info = ItemAt<IKESTRALODeclareInfo>(checked, i);
        if (!info) continue;
        // The caller passes the question to ask, so sending and feedback share this loop:
        // CanDeclare for one, CanFetchFeedback for the other.
        if ((info.Get()->*allowed)())
            accepted.AddItem(info.Get());
        else
            refusal.Add(ReadText(*info.Get(), &IKESTRALODeclareInfo::GetReportName),
                        ReadText(*info.Get(), &IKESTRALODeclareInfo::GetReportStateText));
    }
}

// A record whose person is missing counts as one that can't be declared:
// the host would refuse it anyway, and the clerk has to see it.
bool PersonIneligible(IKESTRALOTaxSummaryItem& record) {
    ComPtr<INsrItem> person;
    if (FAILED(record.GetNsrItem(person.Put())) || !person) return true;
    return !IsEligiblePerson(*person.Get());
}

}  // namespace

void DeclareDecisions::Create() {
    if (ComPtr<IKESTRALODeclareManager> manager = KESTRALODeclareManager()) rows_.Reset(*manager.Get());
}

void DeclareDecisions::Start() {
    const std::wstring period = CurrentPeriodText();
    view_.ShowPeriod(PeriodDisplayText(period));
    ComPtr<IKESTRALODeclareManager> manager = KESTRALODeclareManager();
    if (!manager) return;
    // The data have to be generated before they can be loaded; when that fails the clerk sees why
    // and no rows are loaded.
    if (manager->GenerateDeclareData(period.c_str(), 0) != 0) {
        ShowLastResult(*manager.Get(), L"生成申报数据");
        return;
    }
    LoadDeclareInfos();
}

void DeclareDecisions::LoadDeclareInfos() {
    ComPtr<IKESTRALODeclareManager> manager = KESTRALODeclareManager();
    if (!manager) return;
    ComPtr<IKESTRALODeclareInfos> found;
    const int* o = kQueryOptions;
    if (manager->QueryDeclareInfos(found.Put(), o[0], o[1], o[2], o[3], o[4], o[5], CurrentPeriodText().c_str()) !=
        0) {
        ShowLastResult(*manager.Get(), L"加载申报数据");
        return;
    }
    // Reset after the query has succeeded, so that a failed one leaves the rows shown before in
    // place.
    rows_.Reset(*manager.Get());
    bool operationColumn = false;
    const LONG count = found ? found->GetCount() : 0;
    for (LONG i = 0; i < count; ++i) {
        ComPtr<IKESTRALODeclareInfo> info = ItemAt<IKESTRALODeclareInfo>(*found.Get(), i);
        if (!info || info->GetTaxpayerCount() == 0) continue;
        rows_.Add(info.Get());
        // One report with an action is enough for the operation column, so the question stops at
        // the first one found.
        if (!operationColumn) operationColumn = HasAction(*info.Get());
    }
    view_.ShowRows(operationColumn);
}

void DeclareDecisions::GetSelectList(IKESTRALODeclareInfos& list) {
    GuardedScope(kSelectScope, [&] {
        list.ClearItems();
        for (unsigned index : view_.CheckedRows())
            if (ComPtr<IKESTRALODeclareInfo> info = Row(index)) list.AddItem(info.Get());
    });
}

// False means the check couldn't be finished and the caller must send nothing; true with records
// still empty means that no ineligible person was found. The people are reached through the tax
// records of the accepted reports' kind and month.
bool DeclareDecisions::FindIneligibleRecords(IKESTRALODeclareInfos& accepted, IKESTRALOTaxSummaryItems& records) {
    ComPtr<IKESTRALOTaxManager> tax = KESTRALOTaxMgr();
    if (!tax) return false;
    for (LONG i = 0; i < accepted.GetCount(); ++i) {
        ComPtr<IKESTRALODeclareInfo> info = ItemAt<IKESTRALODeclareInfo>(accepted, i);
        if (!info) continue;
        ComPtr<IKESTRALOQueryCondition> condition;
        if (FAILED(tax->NewQueryCondition(condition.Put())) || !condition)
            throw ModuleError(L"创建查询条件失败");
        const std::wstring month = ReadText(*info.Get(), &IKESTRALODeclareInfo::GetIncomeMonth);
        condition->SetCondKindCode(ReadText(*info.Get(), &IKESTRALODeclareInfo::GetKindCode).c_str());
        condition->SetMonthFrom(month.c_str());
        condition->SetMonthTo(month.c_str());
        ComPtr<IKESTRALOTaxSummaryItems> found;
        if (tax->QuerySummaryItems(found.Put(), condition.Get(), 0, nullptr) != 0) {
            ShowLastResult(*tax.Get(), L"申报结果");
            return false;
        }
        const LONG count = found ? found->GetCount() : 0;
        for (LONG r = 0; r < count; ++r) {
            ComPtr<IKESTRALOTaxSummaryItem> record = ItemAt<IKESTRALOTaxSummaryItem>(*found.Get(), r);
            if (record && PersonIneligible(*record.Get())) records.AddItem(record.Get());
        }
    }
    return true;
}

void DeclareDecisions::ShowMergedResult(IKESTRALODeclareManager& manager, const std::wstring& refusalText,
                                        const wchar_t* title, const wchar_t* routine) {
    // Read at once, while the manager's last result is still that of the request; the reload that
    // follows asks the same manager again.
    ComPtr<IOperationResult> result = LastResultOf(manager);
    if (result && !refusalText.empty()) {
        // The host's work is done whatever happens here: a merge that fails
        // must not hide the host's result, nor stop the countdown and the
        // reload that follow.
        try {
            MergeRefusalText(*result.Get(), refusalText);
        } catch (...) {
            LogError(std::wstring(L"[") + routine + L"]" + CurrentExceptionMessage());
        }
    }
    ShowOperationResult(title, result.Get(), kClose);
}

void DeclareDecisions::StartCountdown() {
    // The count is set before the timer runs, because a tick subtracts from it at once; if reading
    // the setting raises, the timer isn't started.
    countdown_ = SysParams()->GetSendCountdown();
    SendTimeStore()->SetLastSendTime(Now());
    view_.SetCountdownRunning(true);
}

void DeclareDecisions::WLSBDeclare() {
    GuardedScope(kSendScope, [&] {
        ComPtr<IKESTRALODeclareManager> manager = KESTRALODeclareManager();
        if (!manager) return;
        ComPtr<IKESTRALODeclareInfos> checked = NewDeclareInfoList(*manager.Get());
        ComPtr<IKESTRALODeclareInfos> accepted = NewDeclareInfoList(*manager.Get());
        GetSelectList(*checked.Get());
        if (checked->GetCount() == 0) {
            ShowMessage(kNoReportChosen);
            return;
        }
        RefusalText refusal(RefusedRequest::Send);
        SortChecked(*checked.Get(), &IKESTRALODeclareInfo::CanDeclare, *accepted.Get(), refusal);
        // With nothing accepted the refusals are the whole answer; otherwise they wait to be
        // merged into the host's result. Of three checked reports with one refused, two go on to
        // be sent and the third appears as a refusal line.
        if (accepted->GetCount() == 0) {
            ShowMessage(refusal.Text());
            return;
        }

        ComPtr<IKESTRALOTaxManager> tax = KESTRALOTaxMgr();
        if (!tax) return;
        ComPtr<IKESTRALOTaxSummaryItems> ineligible;
        if (FAILED(tax->NewSummaryItems(ineligible.Put())) || !ineligible) throw ModuleError(L"创建年度申报列表失败");
        if (!FindIneligibleRecords(*accepted.Get(), *ineligible.Get())) return;
        // One ineligible person stops the whole request, including the reports without such a
        // person, and nothing has been sent yet at this point.
        if (ineligible->GetCount() > 0) {
            view_.ShowIneligibleRecords(ineligible.Get());
            view_.StartAgain();
            return;
        }

        const int answer = manager->SendDeclaration(accepted.Get(), HostErrorSink().Get());
        ShowMergedResult(*manager.Get(), refusal.Text(), L"网络申报结果", kSendScope);
        // Countdown and locked buttons belong to a request the host took; after another answer the
        // buttons are left as they were.
        if (answer == 0) {
            StartCountdown();
            view_.SetSendEnabled(false);
            view_.SetFeedbackEnabled(false);
        }
        // Outside the test on answer: the states are read again after a failed send as well.
        LoadDeclareInfos();
    });
}

void DeclareDecisions::GetFeedback() {
    GuardedScope(kFeedbackScope, [&] {
        ComPtr<IKESTRALODeclareManager> manager = KESTRALODeclareManager();
        if (!manager) return;
        ComPtr<IKESTRALODeclareInfos> checked = NewDeclareInfoList(*manager.Get());
        ComPtr<IKESTRALODeclareInfos> accepted = NewDeclareInfoList(*manager.Get());
        GetSelectList(*checked.Get());
        // A grid without rows is told apart from a grid where nothing is checked, since checked is
        // empty in both cases.
        if (RowCount() == 0) {
            ShowMessage(kNoReportChosen);
            return;
        }
        if (checked->GetCount() == 0) {
            ShowMessage(L"没有选择报表记录！");
            return;
        }
        RefusalText refusal(RefusedRequest::Feedback);
        SortChecked(*checked.Get(), &IKESTRALODeclareInfo::CanFetchFeedback, *accepted.Get(), refusal);
        if (accepted->GetCount() == 0) {
            ShowMessage(refusal.Text());
            return;
        }
        const int answer = manager->FetchFeedback(accepted.Get(), HostErrorSink().Get());
        ShowMergedResult(*manager.Get(), refusal.Text(), L"网络反馈结果", kFeedbackScope);
        // A successful fetch counts from the setting and records the time; after another answer
        // the timer set going below counts on from what countdown_ holds.
        if (answer == 0) StartCountdown();
        LoadDeclareInfos();
        view_.SetFeedbackEnabled(false);
        view_.SetCountdownRunning(true);
    });
}

void DeclareDecisions::CountdownTick() {
    // From 3 the ticks show 2, 1 and 0, and the fourth reaches -1 and ends the count, so a setting
    // of n takes n + 1 ticks.
    --countdown_;
    if (countdown_ >= 0) {
        view_.ShowCountdown(std::to_wstring(countdown_));
        return;
    }
    view_.ShowCountdown(L"");
    view_.SetSendEnabled(true);
    view_.SetFeedbackEnabled(true);
    // Off before the setting is read: a setting that can't be had must not
    // leave the timer counting below zero.
    view_.SetCountdownRunning(false);
    // Filled again for GetFeedback, which can start the timer without StartCountdown.
    countdown_ = SysParams()->GetSendCountdown();
}

int DeclareDecisions::DoInvalidAction(IKESTRALODeclareInfo* info) {
    return GuardedScope(kVoidScope, -1, [&] {
        // The report's own answer comes before the question to the clerk, so a report that can't
        // be voided gets no question.
        if (!info || !info->CanVoid()) return -1;
        const std::wstring period = PeriodDisplayText(ReadText(*info, &IKESTRALODeclareInfo::GetIncomeMonth));
        if (!UIService()->ConfirmMsg((L"您确定要作废[" + period + L"]的申报吗？").c_str(), 0)) return -1;
        ComPtr<IKESTRALODeclareManager> manager = KESTRALODeclareManager();
        if (!manager) return -1;
        if (manager->VoidDeclaration(info, HostErrorSink().Get()) != 0) {
            ShowLastResult(*manager.Get(), L"作废");
            return -1;
        }
        ShowMessage(L"当前【" + period + L"】申报表已向局端发起作废请求，请在申报表报送中获取作废反馈");
        // CellText reads the report objects when a text is asked for, so a repaint is used here
        // without loading the list again.
        view_.RepaintRows();
        return 0;
    });
}

void DeclareDecisions::ShowFeedbackReportOf(IKESTRALODeclareInfo& info) {
    ComPtr<IKESTRALODeclareManager> manager = KESTRALODeclareManager();
    if (manager) ShowFeedbackReport(info, *manager.Get());
}

void DeclareDecisions::GridClicked(IKESTRALODeclareInfo* focused) {
    if (!hover_ || !focused) return;
    // Tested in the order of IconOf, voiding first, so the click does what the icon showed.
    if (focused->CanVoid())
        DoInvalidAction(focused);
    else if (HasFeedback(*focused))
        ShowFeedbackReportOf(*focused);
}

unsigned DeclareDecisions::RowCount() const { return rows_.Count(); }

ComPtr<IKESTRALODeclareInfo> DeclareDecisions::Row(unsigned index) const { return rows_.At(index); }

std::wstring DeclareDecisions::CellText(IKESTRALODeclareInfo& info, int column) const {
    switch (column) {
        case 1: return ReadText(info, &IKESTRALODeclareInfo::GetReportName);
        case 2: return ReadText(info, &IKESTRALODeclareInfo::GetReportStateText);
        case 3:
        case 4: {
            const auto [start, end] = DeclarePeriodTexts(info);
            return column == 3 ? start : end;
        }
        case 5: return std::to_wstring(info.GetTaxpayerCount());
        case 6: return MoneyText(info.GetIncomeTotal());
        case 7: return MoneyText(info.GetTaxToPay());
        case 8: return MoneyText(info.GetTaxPaid());
        // A report in another state shows no time, whatever GetLastSendTime would give.
        case 9: return info.GetReportState() == kReportSent ? TimeText(info.GetLastSendTime()) : std::wstring();
        default: return {};
    }
}

// A report not sent or failed in sending counts as having feedback once it carries a declare
// result: a failed one with kDeclareResultNone answers false, with another result true. States not
// named here answer false.
bool DeclareDecisions::HasFeedback(IKESTRALODeclareInfo& info) {
    switch (info.GetReportState()) {
        case kReportSent:
        case kReportWithdrawn: return true;
        case kReportNotSent:
        case kReportSendFailed: return info.GetDeclareResultState() != kDeclareResultNone;
        default: return false;
    }
}

// Has to agree with IconOf: true exactly when that answers an icon other than None, or the pointer
// would react where no icon is offered.
bool DeclareDecisions::HasAction(IKESTRALODeclareInfo& info) { return info.CanVoid() || HasFeedback(info); }

DeclareIcon DeclareDecisions::IconOf(IKESTRALODeclareInfo& info) {
    if (info.CanVoid()) return DeclareIcon::Void;
    return HasFeedback(info) ? DeclareIcon::Feedback : DeclareIcon::None;
}

RECT DeclareDecisions::PlaceIcon(const RECT& cell, SIZE image) { return icon_.Place(cell, image); }

bool DeclareDecisions::PointerMoved(int column, IKESTRALODeclareInfo* info, const RECT& cell, POINT point) {
    // The null test stands before HasAction, which reads the report, and the report is asked last,
    // when the pointer is really on the icon.
    hover_ = column == kOperationColumn && info && icon_.Contains(cell, point) && HasAction(*info);
    return hover_;
}
