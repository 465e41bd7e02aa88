/*
 * Decides what the correction page lists, offers and starts, using the host's services and the
 * view interface. InitData fills the month combos and clicks the search; LoadData checks the
 * chosen range and fills rows_ and flags_, two lists that share one index. Icons and hovering go
 * by the recorded flags, and GridClicked acts on the hover flags the last PointerMoved left. The
 * actions themselves ask the report object again before they change anything. A started correction
 * ends with the page closing, an undo with the grid refreshed.
 */
#include "filing/CorrectDecisions.h"

#include <algorithm>
#include <cstdint>
#include <cwchar>
#include <utility>

#include "contracts/ModuleLib.h"
#include "entry/HostCalls.h"
#include "entry/KESTRALOViewDecisions.h"
#include "filing/HostTexts.h"
#include "filing/ManagerResult.h"
#include "frame/GuardedScope.h"
#include "frame/ServiceAccess.h"
#include "grid/OperationResult.h"

namespace {

constexpr wchar_t kInitScope[] = L"TfrmKESTRALOCorrect.InitData";
constexpr wchar_t kConditionScope[] = L"TfrmKESTRALOCorrect.GetQueryCondition";
constexpr wchar_t kLoadScope[] = L"TfrmKESTRALOCorrect.LoadData";
constexpr wchar_t kModifyScope[] = L"TfrmKESTRALOCorrect.DoModifyAction";
constexpr wchar_t kUndoScope[] = L"TfrmKESTRALOCorrect.DoUndoAction";
constexpr wchar_t kHandOverScope[] = L"TfrmKESTRALOCorrect.VSTInfoListClick";
constexpr wchar_t kStartTitle[] = L"启动更正";
constexpr wchar_t kDepartmentRefusal[] =
    L"当前[分部门申报]功能已失效，暂不支持已按部门申报报表进行更正，请至税局大厅进行申报更正。";
// The function of the host's withholding system a correction's period is
// readied for.
constexpr wchar_t kCorrectionFuncCode[] = L"SB0603";

// The host's wait indication from here to End or the end of the scope,
// whichever comes first; nothing without a sink.
class WaitBracket {
public:
    explicit WaitBracket(IErrorSink* sink) : sink_(sink) {
        if (sink_) sink_->BeginWait();
    }
    ~WaitBracket() { End(); }
    WaitBracket(const WaitBracket&) = delete;
    WaitBracket& operator=(const WaitBracket&) = delete;
    void End() {
        // The pointer is cleared before the call, so a second End, such as the destructor's after
        // an explicit one, does nothing.
        if (sink_) std::exchange(sink_, nullptr)->EndWait();
    }

private:
    IErrorSink* sink_;
};

// A combo's month as "yyyymm"; empty for "－请选择－" and for any text the
// host reads as no month.
std::wstring MonthOfCombo(const std::wstring& text) {
    if (text == CorrectDecisions::kNoMonth) return {};
    BSTR period = nullptr;
    BaseFuncs()->PeriodFromText(text.c_str(), &period);
    return TakenText(period);
}

CorrectRowFlags FlagsOf(IKESTRALODeclareInfo& info) {
    return CorrectRowFlags{info.CanCorrect() != FALSE, info.CanUndo() != FALSE, info.CanVoid() != FALSE,
                           info.CanOther() != FALSE};
}

// CanVoid or CanOther alone is enough to be listed, although IconOf then offers no icon.
bool Listed(const CorrectRowFlags& flags) {
    return flags.canCorrect || flags.canUndo || flags.canVoid || flags.canOther;
}

CY Sum(CY first, CY second) {
    CY sum;
    // CY holds the amount times 10,000 as an integer, so the addition is exact: 1.25 and 0.50 are
    // 12500 and 5000, together 17500 or 1.75.
    sum.int64 = first.int64 + second.int64;
    return sum;
}

std::wstring DeclareTypeText(int type) {
    switch (type) {
        case kDeclareNormal: return L"正常申报";
        case kDeclareCorrection: return L"更正申报";
        default: return {};
    }
}

// The text with the item `name` set, by the host's parameter-text rules.
std::wstring WithParam(const std::wstring& text, const wchar_t* name, const std::wstring& value) {
    BSTR result = nullptr;
    const HRESULT answer = BaseFuncs()->SetParamText(text.c_str(), name, value.c_str(), &result);
    // Taken over before the check, because CheckHost may raise and the string would then be left
    // behind.
    std::wstring changed = TakenText(result);
    CheckHost(answer, L"SetParamText");
    return changed;
}

std::wstring ParamValue(const std::wstring& text, const wchar_t* name) {
    BSTR value = nullptr;
    BaseFuncs()->GetParamText(text.c_str(), name, &value);
    return TakenText(value);
}

// Runs the host's function `code` with the parameter text `text`; answers
// whether it ran, and leaves the host's answer text in `text`.
bool ExecuteHostFunction(const std::wstring& code, std::wstring& text) {
    // An empty text goes in as a null BSTR. The host may put its own answer in param, so text is
    // read back from it whether or not the function ran.
    BSTR param = text.empty() ? nullptr : SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    const BOOL ran = FuncExecutor()->ExecuteFunction(GetCurParentForm(), code.c_str(), &param);
    text = TakenText(param);
    return ran != FALSE;
}

}  // namespace

void CorrectDecisions::Create() {
    if (ComPtr<IKESTRALODeclareManager> manager = KESTRALODeclareManager()) rows_.Reset(*manager.Get());
}

void CorrectDecisions::InitData() {
    GuardedScope(kInitScope, [&] {
        std::wstring months;
        if (ComPtr<IKESTRALOTaxManager> tax = KESTRALOTaxMgr())
            months = HostTextOf(*tax.Get(), &IKESTRALOTaxManager::GetIncomeMonths, L"GetIncomeMonths");
        const std::vector<std::wstring> items = TextLines(AddPleaseSelectItem(months));
        const std::wstring current = PeriodDisplayText(HostCurrentPeriod());
        const auto found = std::find(items.begin(), items.end(), current);
        // Item 0 is the no-month line, so it is the choice when the current period isn't offered;
        // a period found at position 3 selects item 3 in both combos.
        const int index = found == items.end() ? 0 : static_cast<int>(found - items.begin());
        view_.ShowMonths(items, index);
        // After ShowMonths, since the query reads its range from the texts the combos show.
        view_.ClickSearch();
    });
}

bool CorrectDecisions::GetQueryCondition() {
    return GuardedScope(kConditionScope, false, [&] {
        monthFrom_ = MonthOfCombo(view_.MonthFromText());
        monthTo_ = MonthOfCombo(view_.MonthToText());
        // A range needs both ends or neither. Two empty ends pass the three checks and mean no
        // limit by month.
        if (monthFrom_.empty() && !monthTo_.empty()) {
            ShowHostMessage(L"请输入起始月份。");
            view_.FocusMonthFrom();
            return false;
        }
        if (!monthFrom_.empty() && monthTo_.empty()) {
            ShowHostMessage(L"请输入终止月份。");
            view_.FocusMonthTo();
            return false;
        }
        // A filled start means a filled end here, so both texts are numbers to compare: 202403 to
        // 202401 is refused, while 202403 to 202403 is a valid range of one month.
        if (!monthFrom_.empty() && std::wcstol(monthTo_.c_str(), nullptr, 10) < std::wcstol(monthFrom_.c_str(), nullptr, 10)) {
            ShowHostMessage(L"所得月份起不能大于所得月份止。");
            view_.FocusMonthFrom();
            return false;
        }
        return true;
    });
}

void CorrectDecisions::LoadData() {
    GuardedScope(kLoadScope, [&] {
        // Both lists are emptied before the query can fail, so an early return leaves an empty
        // list rather than the rows of the previous query.
        flags_.clear();
        rows_.Clear();
        if (!GetQueryCondition()) return;
        ComPtr<IKESTRALODeclareManager> manager = KESTRALODeclareManager();
        if (!manager) return;
        rows_.Reset(*manager.Get());
        manager->RefreshDeclareInfos();
        ComPtr<IKESTRALODeclareInfos> reports;
        CheckHost(manager->GetDeclareInfos(reports.Put()), L"GetDeclareInfos");
        const bool ranged = !monthFrom_.empty();
        const LONG count = reports ? reports->GetCount() : 0;
        for (LONG i = 0; i < count; ++i) {
            ComPtr<IKESTRALODeclareInfo> info = ItemAs<IKESTRALODeclareInfo>(*reports.Get(), i);
            if (info->GetTaxpayerCount() == 0) continue;
            // Painting and hovering go by what the row allowed at this load,
            // whatever the host's object says later.
            const CorrectRowFlags flags = FlagsOf(*info.Get());
            if (!Listed(flags)) continue;
            const std::wstring month = ReadText(*info.Get(), &IKESTRALODeclareInfo::GetIncomeMonth);
            // Texts of the form yyyymm sort as their months do, so plain comparison is enough:
            // 202312 lies before 202401, and both ends of the range are included.
            if (ranged && (month < monthFrom_ || month > monthTo_)) continue;
            // The row goes in first and its flags after it: if the add raises, flags_ has no entry
            // without a row, and an index keeps meaning the same report in both lists.
            CheckHost(rows_.Add(info.Get()), L"AddItem");
            flags_.push_back(flags);
        }
    });
}

unsigned CorrectDecisions::RowCount() const { return rows_.Count(); }

ComPtr<IKESTRALODeclareInfo> CorrectDecisions::Row(unsigned index) const { return rows_.At(index); }

CorrectRowFlags CorrectDecisions::Flags(unsigned index) const {
    return index < flags_.size() ? flags_[index] : CorrectRowFlags{};
}

std::wstring CorrectDecisions::CellText(IKESTRALODeclareInfo& info, int column) const {
    switch (column) {
        case 0: return PeriodDisplayText(ReadText(info, &IKESTRALODeclareInfo::GetIncomeMonth));
        case 1: return ReadText(info, &IKESTRALODeclareInfo::GetReportName);
        case 2: return DeclarePeriodTexts(info).first;
        case 3: return DeclarePeriodTexts(info).second;
        case 4: return std::to_wstring(info.GetTaxpayerCount());
        case 5: return MoneyText(info.GetIncomeTotal());
        case 6: return MoneyText(Sum(info.GetTaxToPay(), info.GetTaxPaid()));
        case 7: return MoneyText(info.GetTaxToPay());
        case 8: return DeclareTypeText(info.GetDeclareType());
        case 9: return MoneyText(info.GetCorrectionDifference());
        default: return {};
    }
}

CorrectIcon CorrectDecisions::IconOf(unsigned row) const {
    const CorrectRowFlags flags = Flags(row);
    if (flags.canCorrect) return CorrectIcon::Modify;
    return flags.canUndo ? CorrectIcon::Undo : CorrectIcon::None;
}

bool CorrectDecisions::PointerMoved(int column, int row, const RECT& cell, POINT point) {
    // Cleared first, so that moving off an icon or off the rows also ends an earlier hover and a
    // click there does nothing.
    modifyHover_ = undoHover_ = false;
    // The row test stands before the cast to unsigned, which would turn -1 into a huge index.
    if (column != kOperationColumn || row < 0 || !icon_.Contains(cell, point)) return false;
    const CorrectIcon icon = IconOf(static_cast<unsigned>(row));
    modifyHover_ = icon == CorrectIcon::Modify;
    undoHover_ = icon == CorrectIcon::Undo;
    return modifyHover_ || undoHover_;
}

void CorrectDecisions::GridClicked(int focused) {
    if (focused < 0) return;
    ComPtr<IKESTRALODeclareInfo> info = Row(static_cast<unsigned>(focused));
    if (!info) return;
    if (modifyHover_) {
        if (DoModifyAction(info.Get()) == 0) HandOver();
    } else if (undoHover_) {
        DoUndoAction(info.Get());
        // DoUndoAction answers nothing, so the grid is read anew after a declined or failed undo
        // too.
        view_.RefreshGrid();
    }
}

void CorrectDecisions::HandOver() {
    // The correction is started whatever happens here: the page has done its
    // part and closes, so that no second correction is started from it.
    Guarded(kHandOverScope, [&] {
        ComPtr<IMenuManager> menu = MenuManager();
        if (!menu) return;
        const std::wstring code = HostTextOf(*menu.Get(), &IMenuManager::GetTargetFuncCode, L"GetTargetFuncCode");
        const auto handle = reinterpret_cast<std::uintptr_t>(view_.PageHandle());
        std::wstring text = WithParam(L"", L"Handle", std::to_wstring(handle));
        ExecuteHostFunction(code, text);
    });
    view_.ClosePage();
}

// With mode 0 or the department switch off, a report passes when it names no department. Mode 1
// asks for the agent's own: a report of A is refused to an agent of B. Other modes let the report
// through.
bool CorrectDecisions::DepartmentAllows(int mode, bool on, const std::wstring& department,
                                        const std::wstring& agentDepartment) {
    if (mode == 0 || !on) return department.empty();
    if (mode == 1) return department == agentDepartment;
    return true;
}

// The report is asked afresh whether it can be corrected, since the recorded flags date from the
// last load. The checks that need no answer from the clerk come before the question, and -1 also
// stands for a raised failure.
int CorrectDecisions::DoModifyAction(IKESTRALODeclareInfo* info) {
    return GuardedScope(kModifyScope, -1, [&] {
        if (!info || !info->CanCorrect()) return -1;
        ComPtr<IKjywrInfo> agent = KjywrInfo();
        if (!agent) return -1;
        const int mode = agent->GetDeptMode();
        const bool on = agent->IsDeptDeclareOn() != FALSE;
        const std::wstring department = ReadText(*info, &IKESTRALODeclareInfo::GetDepartment);
        if (!DepartmentAllows(mode, on, department, ReadText(*agent.Get(), &IKjywrInfo::GetDeptName))) {
            ShowHostMessage(kDepartmentRefusal);
            return -1;
        }
        const std::wstring period = ReadText(*info, &IKESTRALODeclareInfo::GetIncomeMonth);
        if (!ConfirmHost(L"确定要对[" + PeriodDisplayText(period) + L"]进行更正申报吗？")) return -1;
        if (!StartCorrectionOf(*info, period)) return -1;
        RunPreparedFunction();
        // 0 even when the prepared function didn't run: the correction itself has been started,
        // and GridClicked goes on to HandOver.
        return 0;
    });
}

bool CorrectDecisions::StartCorrectionOf(IKESTRALODeclareInfo& info, const std::wstring& period) {
    ComPtr<IKESTRALODeclareManager> manager = KESTRALODeclareManager();
    if (!manager) return false;
    const ComPtr<IErrorSink> sink = HostErrorSink();
    // Kept outside the block, so the result outlives the wait and can be shown after it.
    ComPtr<IOperationResult> failure;
    {
        // The wait ends before the clerk reads why the correction stopped.
        WaitBracket wait(sink.Get());
        if (manager->StartCorrection(&info, sink.Get()) != 0) {
            failure = LastResultOf(*manager.Get());
        } else if (period != HostCurrentPeriod()) {
            // A report of another period needs that period readied before its correction can run;
            // for the current period a successful start is enough.
            ComPtr<IDKDJManager> withholding = DKDJManager();
            // This return and the two successful ones leave the block too, and the WaitBracket
            // destructor then ends the wait.
            if (!withholding) return false;
            if (withholding->PreparePeriod(period.c_str(), kCorrectionFuncCode, sink.Get(), 0) == 0) return true;
            failure = LastResultOf(*withholding.Get());
        } else {
            return true;
        }
    }
    ShowOperationResult(kStartTitle, failure.Get(), L"关闭");
    return false;
}

void CorrectDecisions::RunPreparedFunction() {
    // The host has prepared the function of the correction: it runs under
    // the empty code, with an empty parameter text of ours.
    std::wstring text;
    // After a refusal, text holds the host's answer, and its item ExecuteMsg is the message for
    // the clerk.
    if (!ExecuteHostFunction(L"", text)) ShowHostMessage(ParamValue(text, L"ExecuteMsg"));
}

void CorrectDecisions::DoUndoAction(IKESTRALODeclareInfo* info) {
    GuardedScope(kUndoScope, [&] {
        if (!info || !info->CanUndo()) return;
        const std::wstring period = PeriodDisplayText(ReadText(*info, &IKESTRALODeclareInfo::GetIncomeMonth));
        if (!ConfirmHost(L"您确定要撤消[" + period + L"]的申报数据吗？")) return;
        ComPtr<IKESTRALODeclareManager> manager = KESTRALODeclareManager();
        if (!manager) return;
        if (manager->UndoDeclaration(info, HostErrorSink().Get()) != 0)
            ShowLastResult(*manager.Get(), L"撤销");
        else
            ShowHostMessage(L"撤销成功！");
    });
}
