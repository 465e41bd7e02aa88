#pragma once
// What the declaration page decides, kept apart from its windows so that a
// test drives it with the host's services alone: which reports are shown,
// what each cell says, which reports a send or a feedback request takes and
// which it refuses, when the check-results list comes instead of a send,
// what the countdown shows, where an action icon lies and what a click on it
// does. The form wires its controls to this and tells it nothing else; this
// tells the form what to show through DeclarePageView.
//
// Every host call goes through the cached accessors; a manager that can't
// be had skips the operation (the accessor logs why). Failures of the
// base services raise and end the routine that met them.
#include <windows.h>

#include <string>
#include <vector>

#include "contracts/AnnualTax.h"
#include "contracts/ComPtr.h"
#include "contracts/Declaration.h"
#include "filing/ActionIcon.h"
#include "filing/ReportRows.h"

// The page as the decisions see it.
class DeclarePageView {
public:
    virtual ~DeclarePageView() = default;
    // The period in the page's header.
    virtual void ShowPeriod(const std::wstring& text) = 0;
    // The rows were read anew: the grid shows the decisions' rows, each
    // checked and selected, with the operation column shown or hidden.
    virtual void ShowRows(bool operationColumn) = 0;
    // The positions of the rows whose check mark is set, in row order.
    virtual std::vector<unsigned> CheckedRows() = 0;
    // The whole start (generation and load) runs again after the current
    // message.
    virtual void StartAgain() = 0;
    virtual void SetCountdownRunning(bool running) = 0;
    virtual void ShowCountdown(const std::wstring& text) = 0;
    virtual void SetSendEnabled(bool enabled) = 0;
    virtual void SetFeedbackEnabled(bool enabled) = 0;
    virtual void RepaintRows() = 0;
    // The records whose person can't be declared, in the check-results list;
    // returns when the user closed it.
    virtual void ShowIneligibleRecords(IKESTRALOTaxSummaryItems* records) = 0;
};

enum class DeclareIcon { None, Void, Feedback };

class DeclareDecisions {
public:
    // The grid's columns, as the form builds them.
    static constexpr int kColumnCount = 11;
    static constexpr int kOperationColumn = 10;

    explicit DeclareDecisions(DeclarePageView& view) : view_(view) {}

    // The page's creation: the empty row list.
    void Create();
    // The start: the period shown, the period's reports prepared, then read.
    void Start();
    // The current period's reports with taxpayers, in the host's order; a
    // failed query leaves the rows as they were.
    void LoadDeclareInfos();
    // "发送申报".
    void WLSBDeclare();
    // "获取反馈".
    void GetFeedback();
    // One second of the countdown.
    void CountdownTick();
    // 0 when the void request was sent, else -1.
    int DoInvalidAction(IKESTRALODeclareInfo* info);
    // A click on the grid with `focused` the focused row's report (or
    // nothing): acts only while the pointer is over an action icon.
    void GridClicked(IKESTRALODeclareInfo* focused);

    unsigned RowCount() const;
    // Nothing beyond the last row.
    ComPtr<IKESTRALODeclareInfo> Row(unsigned index) const;
    IKESTRALODeclareInfos* Rows() const { return rows_.List(); }
    std::wstring CellText(IKESTRALODeclareInfo& info, int column) const;

    static bool HasFeedback(IKESTRALODeclareInfo& info);
    static bool HasAction(IKESTRALODeclareInfo& info);
    // A voidable report offers the void icon, never the feedback one.
    static DeclareIcon IconOf(IKESTRALODeclareInfo& info);

    // Where an icon of that size is painted in a cell: centred. The first
    // icon painted fixes the icon rectangle, relative to its cell.
    RECT PlaceIcon(const RECT& cell, SIZE image);
    const RECT& IconRect() const { return icon_.Rect(); }
    // The pointer moved over the grid: over `column` of the row `info` (or
    // no row), whose cell is `cell`, at `point` (both in the grid's client
    // coordinates). Answers the hover flag: the pointer lies on the icon of
    // a row that has an action.
    bool PointerMoved(int column, IKESTRALODeclareInfo* info, const RECT& cell, POINT point);
    bool Hover() const { return hover_; }

    int Countdown() const { return countdown_; }

private:
    // The checked rows' reports into `list`, emptied first.
    void GetSelectList(IKESTRALODeclareInfos& list);
    // Records of the accepted reports whose person can't be declared; false
    // when a query failed (its result has been shown).
    bool FindIneligibleRecords(IKESTRALODeclareInfos& accepted, IKESTRALOTaxSummaryItems& records);
    // The refusal text merged into the manager's result, which is then shown.
    void ShowMergedResult(IKESTRALODeclareManager& manager, const std::wstring& refusalText, const wchar_t* title,
                          const wchar_t* routine);
    void StartCountdown();
    void ShowFeedbackReportOf(IKESTRALODeclareInfo& info);

    DeclarePageView& view_;
    ActionIconPlace icon_;
    bool hover_ = false;
    ReportRows rows_;
    int countdown_ = 0;
};
