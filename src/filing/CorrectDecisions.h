#pragma once
// What the correction page decides, kept apart from its windows so that a
// test drives it with the host's services alone: the months the combos
// offer, whether the chosen range may be queried, which declared reports are
// listed with which recorded flags, what each cell says, which icon a row
// offers and whether the pointer is on it, and what a click on an icon does
// (start a correction and hand the clerk over to the host's function, or undo
// a declaration). The form wires its controls to this; this tells the form
// what to show through CorrectPageView.
//
// Every host call goes through the cached accessors; a manager that can't be
// had skips the operation (the accessor logs why). Failures of the base
// services raise and end the routine that met them, which logs them.
#include <windows.h>

#include <string>
#include <vector>

#include "contracts/ComPtr.h"
#include "contracts/Declaration.h"
#include "filing/ActionIcon.h"
#include "filing/ReportRows.h"

// The page as the decisions see it.
class CorrectPageView {
public:
    virtual ~CorrectPageView() = default;
    // Both month combos get `items`, each with item `index` selected.
    virtual void ShowMonths(const std::vector<std::wstring>& items, int index) = 0;
    // The texts the month combos show now.
    virtual std::wstring MonthFromText() = 0;
    virtual std::wstring MonthToText() = 0;
    virtual void FocusMonthFrom() = 0;
    virtual void FocusMonthTo() = 0;
    // "查询" clicked, as the clerk's click does.
    virtual void ClickSearch() = 0;
    // The rows read anew (LoadData) and the grid rebuilt from them.
    virtual void RefreshGrid() = 0;
    // The page's own window, which the host's target function is told of.
    virtual HWND PageHandle() = 0;
    // The page closes, and is freed once the current message is handled.
    virtual void ClosePage() = 0;
};

// What a row allowed when it was loaded, in the host's order.
struct CorrectRowFlags {
    bool canCorrect = false;
    bool canUndo = false;
    bool canVoid = false;
    bool canOther = false;
};

enum class CorrectIcon { None, Modify, Undo };

class CorrectDecisions {
public:
    // The grid's columns, as the form builds them.
    static constexpr int kColumnCount = 11;
    static constexpr int kOperationColumn = 10;
    // The first item of both month combos: no month chosen.
    static constexpr wchar_t kNoMonth[] = L"－请选择－";

    explicit CorrectDecisions(CorrectPageView& view) : view_(view) {}

    // The page's creation: the empty row list.
    void Create();
    // The combos filled with the income months (the current period chosen
    // where they hold it), then the query clicked.
    void InitData();
    // Reads the month range from the combos; false, with the message said and
    // the focus on the combo to mend, when it can't be queried.
    bool GetQueryCondition();
    // The declared reports with taxpayers and at least one flag, in the
    // host's order, within the range when one was chosen; empty when the
    // range can't be queried.
    void LoadData();

    unsigned RowCount() const;
    // Nothing beyond the last row.
    ComPtr<IKESTRALODeclareInfo> Row(unsigned index) const;
    // The flags recorded for the row at the load; all clear beyond the last.
    CorrectRowFlags Flags(unsigned index) const;
    std::wstring CellText(IKESTRALODeclareInfo& info, int column) const;
    const std::wstring& MonthFrom() const { return monthFrom_; }
    const std::wstring& MonthTo() const { return monthTo_; }

    // By the recorded flags: a row that can be corrected offers only that.
    CorrectIcon IconOf(unsigned row) const;
    RECT PlaceIcon(const RECT& cell, SIZE image) { return icon_.Place(cell, image); }
    const RECT& IconRect() const { return icon_.Rect(); }
    // The pointer moved over the grid: over `column` of row `row` (negative:
    // no row), whose cell is `cell`, at `point`. Answers whether it is on an
    // icon (either hover flag set).
    bool PointerMoved(int column, int row, const RECT& cell, POINT point);
    bool ModifyHover() const { return modifyHover_; }
    bool UndoHover() const { return undoHover_; }
    // A click on the grid with `focused` the focused row (negative: none):
    // acts only while the pointer is on an icon.
    void GridClicked(int focused);

    // 0 when a correction of the report was started, else -1.
    int DoModifyAction(IKESTRALODeclareInfo* info);
    void DoUndoAction(IKESTRALODeclareInfo* info);

    // Whether the agent's department setting lets a report declared for
    // `department` be corrected here.
    static bool DepartmentAllows(int mode, bool on, const std::wstring& department, const std::wstring& agentDepartment);

private:
    // Starts the correction inside the host's wait bracket, then readies the
    // report's period when it isn't the current one; false after the
    // failure's result was shown.
    bool StartCorrectionOf(IKESTRALODeclareInfo& info, const std::wstring& period);
    // The function the host has prepared for the correction.
    void RunPreparedFunction();
    // The host's target function opened for this page, then the page closes.
    void HandOver();

    CorrectPageView& view_;
    std::wstring monthFrom_;
    std::wstring monthTo_;
    ReportRows rows_;
    std::vector<CorrectRowFlags> flags_;
    ActionIconPlace icon_;
    bool modifyHover_ = false;
    bool undoHover_ = false;
};
