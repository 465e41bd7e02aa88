#pragma once
// The list grid of every list screen: rows in the main tree, one summary row
// in the footer tree under it, range bars that move both, check boxes with a
// select-all box, sorting by a header click, and every value read through the
// value object.
//
// Rows are counted references: the grid holds one in Rows and one in each
// node's data, so a row the screen lets go of stays alive until the grid
// drops it. The grid never changes a row, and frees none itself.
//
// A screen sets its handlers in Events (TVSTEvents below), never on the
// trees: the grid hooked both trees once, when it was made, and each hook
// calls the screen's handler when one is set, else the grid's own handling.
// SetSelectAllChecked and the setters fire no event.
#include <windows.h>
#include <oleauto.h>

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "contracts/ComPtr.h"
#include "controls/QuorPanel.h"
#include "grid/PropValueObject.h"
#include "grid/VSTColumns.h"
#include "grid/VSTFrame.h"

class TVSTGridViewer;

using GridRow = ComPtr<IUnknown>;
using GridRows = std::vector<GridRow>;

// The screen's handlers. One that is set replaces the grid's own handling of
// the same thing; an empty one leaves the grid's own (or nothing) in place.
// The grid reads them at every call, so they may be set or cleared at any
// time, before or after the columns and rows.
//
// What fires each, by the user or by code alike unless said:
//   OnGetText          whenever the main tree needs a cell's text (painting,
//                      the cell editor, a column fitted to its texts); in place
//                      of OnGetCellText and of the grid's own text
//   OnGetCellText      the same, with the node's rows and level; in place of
//                      the grid's own text
//   OnInitNode         a node's first use; in place of the grid's own, which
//                      gives top-level node i the row Rows[i] and then asks
//                      OnInitNodeData
//   OnInitNodeData     a node's first use, while no OnInitNode is set
//   OnInitChildren     a node with children expands for the first time
//   OnRowClick         the user's click on the rows while a node has the
//                      focus (not on the header)
//   OnRowDblClick      the user's double-click on a row, or in the read-only
//                      cell editor
//   OnChecked          the user ticks or clears a check box, and each node the
//                      select-all box changes; in place of the grid's own,
//                      which selects the node as it is checked. Check states
//                      set by code (Ctrl+A, a mouse up, the coupling below)
//                      fire nothing
//   OnSelectionChange  after the check boxes followed a change of the
//                      selection on one node, by code too (check boxes on)
//   OnChecksFollowed   after the check boxes followed any change of the
//                      selection, on one node or on many, by code too
//                      (check boxes on)
//   OnCreateEditor     the main tree starts editing a cell; in place of the
//                      read-only cell editor
//   OnCompareValues    a header-click sort of a column that the screen sorts
//   OnGetFooterValue   the footer pass of every Refresh
//   OnSortChanged      after a header-click sort
//   OnPaintText        a text of either tree is painted; in place of the
//                      grid's own fonts
struct TVSTEvents {
    using GetCellTextEvent =
        std::function<void(IUnknown* parentRow, IUnknown* row, int level, int column, std::wstring& text)>;
    using InitNodeDataEvent = std::function<void(IUnknown* parentRow, GridRow& row, int level, unsigned index,
                                                 bool& hasChildren)>;
    using InitChildrenEvent = std::function<void(IUnknown* parentRow, IUnknown* row, unsigned& childCount)>;
    using RowEvent = std::function<void(IUnknown* row, int level)>;
    using SelectionChangeEvent = std::function<void(IUnknown* row)>;
    using CreateEditorEvent =
        std::function<void(IUnknown* row, int column, std::shared_ptr<TreeEditLink>& link)>;
    using CompareValuesEvent =
        std::function<void(const VARIANT& value1, const VARIANT& value2, int& result, const std::wstring& key)>;
    using SortChangedEvent = std::function<void(TVSTColumn& column, bool ascending)>;

    VirtualTree::GetTextEvent OnGetText;
    GetCellTextEvent OnGetCellText;
    VirtualTree::InitNodeEvent OnInitNode;
    InitNodeDataEvent OnInitNodeData;
    InitChildrenEvent OnInitChildren;
    RowEvent OnRowClick;
    RowEvent OnRowDblClick;
    VirtualTree::TreeEvent OnChecked;
    SelectionChangeEvent OnSelectionChange;
    std::function<void()> OnChecksFollowed;
    CreateEditorEvent OnCreateEditor;
    CompareValuesEvent OnCompareValues;
    TVSTDataSummary::FooterValueEvent OnGetFooterValue;
    SortChangedEvent OnSortChanged;
    VirtualTree::PaintTextEvent OnPaintText;
};

class TVSTFuncOptions {
public:
    explicit TVSTFuncOptions(TVSTGridViewer& grid);

    bool CheckSupport() const { return checkSupport_; }
    // On: the tree's check boxes and the check-follows-selection coupling.
    // Off: only the tree's check support goes; the coupling stays.
    void SetCheckSupport(bool value);
    bool ChecksFollowSelection() const { return checksFollowSelection_; }
    bool SummaryEnabled() const { return summaryEnabled_; }
    void SetSummaryEnabled(bool value) { summaryEnabled_ = value; }
    int FooterHeight() const { return footerHeight_; }
    // Off: header clicks sort nothing and nodes compare equal.
    bool SortEnabled() const { return sortEnabled_; }
    void SetSortEnabled(bool value) { sortEnabled_ = value; }
    bool SelectAllShown() const { return selectAllShown_; }
    // Acts only while check boxes are on.
    void SetShowSelectAll(bool value);

private:
    TVSTGridViewer& grid_;
    bool checkSupport_ = false;
    bool checksFollowSelection_ = false;
    bool summaryEnabled_ = true;
    int footerHeight_;
    bool sortEnabled_ = true;
    bool selectAllShown_ = false;
};

class TVSTColors {
public:
    explicit TVSTColors(TVSTGridViewer& grid) : grid_(grid) {}
    Color HeaderColor() const { return headerColor_; }
    // The header's fill, and the select-all box's colour.
    void SetHeaderColor(Color color);
    // The footer tree's colour and its selection colours.
    void SetFooterColor(Color color);
    // The main tree's grid lines.
    void SetGridLineColor(Color color);

private:
    TVSTGridViewer& grid_;
    Color headerColor_ = colors::BtnFace;
};

// The main tree's side of the grid: cell texts, painting, sorting, check
// boxes and clicks.
class TVSTMainViewer {
public:
    TVSTMainViewer(TVSTGridViewer& grid, VirtualTree& tree);

    int style = 1;
    int fixedColumns = 0;
    std::wstring sortKey;
    bool sortAscending = true;

    // The grid's own cell text of a node's column; empty when the value
    // object can't read it.
    std::wstring CellText(TreeNode* node, int column);
    // The text the tree shows: the screen's, else the grid's own.
    void GetText(TreeNode* node, int column, TextType type, std::wstring& text);
    // Node i of the top level takes row i; the screen's OnInitNodeData may
    // change it.
    void InitNode(TreeNode* parent, TreeNode* node, InitialNodeStates& states);
    // Rows of the selected nodes in tree order.
    const GridRows& SelectedRows();

    void HeaderClick(int column, MouseButton button);
    int CompareNodes(TreeNode* node1, TreeNode* node2, int column);
    void SelectionChanged(TreeNode* node);
    void NodeChecked(TreeNode* node);
    // Every top-level node checked or not, with the selection following it.
    void CheckAll(bool checked);
    void Clicked();
    void DblClicked();
    void ClearSortCache() { sortCache_.clear(); }

private:
    // Every hook of the grid on the main tree, once: each calls the
    // screen's handler when it is set, else the grid's own.
    void HookTree();
    void BeforeCellPaint(Canvas& canvas, TreeNode* node, int column, const RECT& cell);
    void HeaderDraw(HeaderPaintInfo& info);
    void PaintText(Canvas& canvas, TreeNode* node, int column);
    void KeyDown(WORD key, ShiftState shift);
    void MouseUp();
    void MouseMove(int x);
    void CreateEditor(TreeNode* node, int column, std::shared_ptr<TreeEditLink>& link);
    struct CachedValue;
    void SortRows(int column, const TVSTColumn& definition, SortDirection direction);
    bool SortByKeys(std::vector<TreeNode*>& nodes, const TVSTColumn& column, bool ascending);
    void ReadSortValue(TreeNode* node, const TVSTColumn& column, CachedValue& cached);
    const CachedValue* SortValue(TreeNode* node, const TVSTColumn& column);

    TVSTGridViewer& grid_;
    VirtualTree& tree_;
    std::unique_ptr<GridRows> selected_;
    // Each row's value read and converted once per sort, not once per
    // comparison; a value that could not be read or converted is kept as a
    // failure and compares equal to anything.
    struct CachedValue {
        bool ok = false;
        double number = 0;
        // Texts compare by their sort keys (what a case-blind text compare
        // of the user's locale compares), made once.
        std::string sortKey;
        VariantHolder value;
    };
    std::unordered_map<TreeNode*, CachedValue> sortCache_;
    // Set while every node is checked at once: the coupling runs once after.
    bool bulkChecking_ = false;
};

// The footer tree's side: the footer texts and their look.
class TVSTFooterViewer {
public:
    TVSTFooterViewer(TVSTGridViewer& grid, VirtualTree& tree);
    int style = 1;
    int fixedColumns = 0;

private:
    void BeforeCellPaint(Canvas& canvas, int column, const RECT& cell);
    void PaintText(Canvas& canvas, TreeNode* node, int column);

    TVSTGridViewer& grid_;
    VirtualTree& tree_;
};

class TVSTGridViewer {
public:
    // Raises ModuleError "AParent can not nil!" without a panel.
    explicit TVSTGridViewer(TQuorPanel* parent);
    ~TVSTGridViewer();
    TVSTGridViewer(const TVSTGridViewer&) = delete;
    TVSTGridViewer& operator=(const TVSTGridViewer&) = delete;

    void SetValueObject(ComPtr<IPropValueObject> values);
    IPropValueObject& ValueObject() const { return *values_.Get(); }
    // Only 2 changes anything: the taller, lighter look of the later screens.
    void SetStyle(int style);
    int Style() const { return style_; }

    // Header and footer columns from Columns; the frame goes onto the panel.
    void BuildColumns();
    // The main tree cleared (select-all unticked) inside an update of both
    // trees; EndUpdate ends it.
    void BeginUpdate();
    void EndUpdate();
    // Rows bound to the nodes, the footer computed, the frame laid out.
    // Failures of the footer's handler, minimum, maximum and average raise.
    void Refresh();
    // These rows, in order, in place of the grid's: cleared, refilled and
    // refreshed inside one update.
    template <class T>
    void ShowRows(const std::vector<ComPtr<T>>& rows) {
        BeginUpdate();
        Rows.clear();
        for (const ComPtr<T>& row : rows) Rows.emplace_back(row.Get());
        Refresh();
        EndUpdate();
    }
    // Each of these columns grows (never shrinks) to the width that shows
    // its caption and the texts of the rows bound now whole; the footer
    // follows. Amounts a column can't show whole would read as other
    // amounts.
    void WidenToTexts(const std::vector<std::size_t>& columns);

    // Nothing when no node is focused.
    IUnknown* GetFocusedRow();
    // Owned by the grid, refilled at every call.
    const GridRows& GetSelectedRows();
    void SetSelectAllChecked(bool checked);

    void SetNodeHeight(int height);
    void SetHeaderHeight(int height);
    void SetFooterHeight(int height);

    // The rows of a node: its data, and the parent's.
    IUnknown* RowOf(TreeNode* node);
    IUnknown* ParentRowOf(TreeNode* node);
    const std::vector<std::wstring>& FooterValues() const { return summary_.FooterValues(); }

    bool editFlag = false;
    GridRows Rows;
    TVSTColumns Columns;

    TVSTFrame& Frame() { return *frame_; }
    TVSTEvents& Events() { return events_; }
    TVSTFuncOptions& Options() { return *options_; }
    TVSTColors& Colors() { return *colors_; }
    TVSTMainViewer& MainViewer() { return *main_; }
    TQuorPanel* ParentPanel() const { return parent_; }

private:
    friend class TVSTFuncOptions;
    friend class TVSTMainViewer;
    void BuildMainColumns();
    void BuildFooterColumns();
    void BindRows();
    void RunSummary();

    int style_ = 1;
    std::unique_ptr<TVSTFrame> frame_;
    TQuorPanel* parent_;
    TVSTEvents events_;
    std::unique_ptr<TVSTMainViewer> main_;
    std::unique_ptr<TVSTFooterViewer> footer_;
    ComPtr<IPropValueObject> values_;
    std::unique_ptr<TVSTColors> colors_;
    std::unique_ptr<TVSTFuncOptions> options_;
    TVSTDataSummary summary_;
};
