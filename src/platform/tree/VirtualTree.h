#pragma once
// A virtual tree: rows and columns painted by us, holding no cell data. It
// asks OnGetText for a cell's text only while it paints that cell, and its
// nodes carry one data slot each (a counted reference) for whoever fills
// them. The list grid's trees, the sheets and the bare grids of the filing
// pages are all this control.
//
// What fires what:
//   - OnChange fires on every change of the selection, by the user or by code
//     (SetSelected, SelectAll, ClearSelection), with the node when one node
//     changed and nothing when many did.
//   - OnChecked fires when the user ticks or clears a check box (click,
//     Space); SetCheckState from code fires nothing.
//   - OnFocusChanged fires on every change of the focused node or column.
//   - OnScroll fires on every change of the offsets, by code too.
//   - OnColumnResize fires when the user resizes a column (drag, double-click
//     on its edge); a width set by code fires nothing.
//   - OnNewText fires when an editor hands the tree a cell's new text
//     (SetText); the tree stores nothing itself.
//   - OnClick, OnDblClick, OnMouseDown/Up/Move, OnKeyDown: the control's own.
//
// Offsets are 0 or negative, in pixels: OffsetX scrolls the non-fixed
// columns, OffsetY the rows. Both stay within the content.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/WinControl.h"
#include "platform/tree/TreeHeader.h"
#include "platform/tree/TreeNodes.h"

class Timer;
class VirtualTree;

enum class TextType { Normal, Static };
enum class LineStyle { Dotted, Solid };

// An in-cell editor: made by OnCreateEditor for one cell, told where to go,
// then ended or cancelled. No editor simply means the cell is not edited.
class TreeEditLink {
public:
    virtual ~TreeEditLink() = default;
    // False refuses the edit.
    virtual bool PrepareEdit(VirtualTree& tree, TreeNode* node, int column) = 0;
    virtual bool BeginEdit() = 0;
    // False keeps the edit open.
    virtual bool EndEdit() = 0;
    virtual bool CancelEdit() = 0;
    virtual RECT GetBounds() = 0;
    // The cell's rectangle on the tree's client area.
    virtual void SetBounds(RECT bounds) = 0;
    virtual void ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) = 0;
};

struct TreeOptions {
    bool multiSelect = false;
    bool extendedFocus = false;
    bool fullRowSelect = false;
    bool rightClickSelect = false;
    bool checkSupport = false;
    bool editable = false;
    bool toggleOnDblClick = false;
    bool horzGridLines = false;
    bool vertGridLines = false;
    bool wheelPanning = true;
    // Whether the tree shows its own (system) scroll bars; hosts that scroll
    // it themselves turn them off.
    bool horzScrollBar = true;
    bool vertScrollBar = true;
    // A column that gets the focus is scrolled entirely into view.
    bool autoScrollOnFocus = true;
    // A row scrolled into view lands in the middle of the rows' area rather
    // than at the nearer edge.
    bool centerScrollIntoView = false;
};

struct TreeColors {
    Color gridLine = colors::BtnFace;
    Color focusedSelection = colors::Highlight;
    Color focusedSelectionBorder = colors::Highlight;
    Color unfocusedSelection = colors::BtnFace;
    Color unfocusedSelectionBorder = colors::BtnFace;
};

// What the header-draw events get for one column's header cell.
struct HeaderPaintInfo {
    Canvas* canvas = nullptr;
    int column = NoColumn;
    RECT rect{};
    bool pressed = false;
};

class VirtualTree : public WinControl {
public:
    using TreeEvent = std::function<void(VirtualTree&, TreeNode*)>;
    using GetTextEvent = std::function<void(VirtualTree&, TreeNode*, int column, TextType, std::wstring& text)>;
    using PaintTextEvent = std::function<void(VirtualTree&, Canvas&, TreeNode*, int column, TextType)>;
    using CellPaintEvent = std::function<void(VirtualTree&, Canvas&, TreeNode*, int column, const RECT& cell)>;
    using CompareEvent = std::function<void(VirtualTree&, TreeNode*, TreeNode*, int column, int& result)>;
    using InitNodeEvent = std::function<void(VirtualTree&, TreeNode* parent, TreeNode*, InitialNodeStates&)>;
    using InitChildrenEvent = std::function<void(VirtualTree&, TreeNode*, unsigned& count)>;
    using FocusEvent = std::function<void(VirtualTree&, TreeNode*, int column)>;
    using HeaderClickEvent = std::function<void(VirtualTree&, int column, MouseButton, ShiftState, int x, int y)>;
    using HeaderDrawEvent = std::function<void(VirtualTree&, HeaderPaintInfo&)>;
    using ColumnEvent = std::function<void(VirtualTree&, int column)>;
    using ScrollEvent = std::function<void(VirtualTree&, int deltaX, int deltaY)>;
    using NewTextEvent = std::function<void(VirtualTree&, TreeNode*, int column, const std::wstring& text)>;
    using CreateEditorEvent =
        std::function<void(VirtualTree&, TreeNode*, int column, std::shared_ptr<TreeEditLink>& link)>;
    // Sees every message before the tree does; answering true consumes it.
    using MessageHook = std::function<bool(UINT, WPARAM, LPARAM, LRESULT&)>;

    explicit VirtualTree(Component* owner);
    ~VirtualTree() override;
    void BeforeDestruction() override;

    // ---- structure --------------------------------------------------------------------
    unsigned RootNodeCount() const { return nodes_.Root()->ChildCount(); }
    void SetRootNodeCount(unsigned count);
    void SetChildCount(TreeNode* node, unsigned count);
    // Every node gone, selection and focus with them; an open edit is ended.
    void Clear();
    int GetNodeLevel(const TreeNode* node) const { return node ? nodes_.Level(node) : -1; }
    TreeNode* GetFirst() const { return nodes_.First(); }
    TreeNode* GetNext(TreeNode* node) const { return nodes_.Next(node); }
    // The node's parent, nothing for a top-level node.
    TreeNode* NodeParent(const TreeNode* node) const;
    TreeNode* RootChild(unsigned index) const { return nodes_.Root()->Child(index); }
    unsigned VisibleCount() { return static_cast<unsigned>(nodes_.VisibleRows().size()); }

    // The data slot; reading it initialises the node.
    IUnknown* NodeData(TreeNode* node);
    void SetNodeData(TreeNode* node, IUnknown* data);

    void SetExpanded(TreeNode* node, bool expanded);
    void SetCheckType(TreeNode* node, CheckType type);
    void SetCheckState(TreeNode* node, CheckState state);
    CheckState GetCheckState(TreeNode* node);
    unsigned CheckedCount() const;

    // ---- selection and focus -------------------------------------------------------------
    void SetSelected(TreeNode* node, bool selected);
    void SelectAll();
    void ClearSelection();
    unsigned SelectedCount() const { return selectedCount_; }
    // In tree order.
    TreeNode* GetFirstSelected() const;
    TreeNode* GetNextSelected(TreeNode* node) const;
    TreeNode* FocusedNode() const { return focusedNode_; }
    void SetFocusedNode(TreeNode* node);
    int FocusedColumn() const { return focusedColumn_; }
    void SetFocusedColumn(int column);

    // ---- sorting ----------------------------------------------------------------------------
    // Sorts every sibling list through OnCompareNodes, stably.
    void SortTree(int column, SortDirection direction);
    // The top level in an order the caller works out from its own keys
    // (NodeStore::ArrangeTopLevel); like a sort, it ends an open edit.
    void ArrangeTopLevel(const NodeStore::Arrange& arrange);

    // ---- geometry and scrolling --------------------------------------------------------------
    int DefaultNodeHeight() const { return nodeHeight_; }
    void SetDefaultNodeHeight(int height);
    int OffsetX() const { return offsetX_; }
    int OffsetY() const { return offsetY_; }
    void SetOffsetX(int offset);
    void SetOffsetY(int offset);
    void SetOffsetXY(int x, int y);
    int ContentHeight() { return static_cast<int>(VisibleCount()) * nodeHeight_; }
    int ContentWidth() const { return header_.ContentWidth(); }
    // The node on a client y (header excluded), nothing below the last row.
    TreeNode* NodeAt(int y);
    // The cell's rectangle on the client area; empty when the node is not
    // visible.
    RECT CellRect(TreeNode* node, int column);
    // Scrolls the fewest pixels that show the node's row.
    void ScrollIntoView(TreeNode* node);
    void ScrollColumnIntoView(int column);
    // The width that shows the column's caption and the text of every
    // visible row whole, each measured in the font it is painted with
    // (OnPaintText's included); 0 when there is no such column.
    int FittedWidth(int column);

    // ---- editing -------------------------------------------------------------------------------
    // Starts editing a cell through OnCreateEditor's link; false when there
    // is no editor or it refused.
    bool EditNode(TreeNode* node, int column);
    bool IsEditing() const { return editLink_ != nullptr; }
    // Ends an open edit; true when none stays open.
    bool EndEditNode();
    void CancelEditNode();
    TreeEditLink* EditLink() const { return editLink_.get(); }
    TreeNode* EditedNode() const { return editNode_; }
    int EditedColumn() const { return editColumn_; }
    // An editor's new text for a cell: OnNewText stores it, the cell repaints.
    void SetText(TreeNode* node, int column, const std::wstring& text);
    UINT EditDelay() const { return editDelay_; }
    void SetEditDelay(UINT milliseconds) { editDelay_ = milliseconds; }

    // ---- updates and painting -----------------------------------------------------------------
    void BeginUpdate() { ++updateCount_; }
    void EndUpdate();
    bool Updating() const { return updateCount_ > 0; }
    // The whole client area into a DC of the client's size.
    void PaintTo(HDC dc);

    TreeHeader& Header() { return header_; }
    TreeOptions options;
    TreeColors colors;
    LineStyle lineStyle = LineStyle::Dotted;
    // Space between a cell's edge and its text.
    int textMargin = 4;

    GetTextEvent OnGetText;
    PaintTextEvent OnPaintText;
    CellPaintEvent OnBeforeCellPaint;
    CellPaintEvent OnAfterCellPaint;
    CompareEvent OnCompareNodes;
    InitNodeEvent OnInitNode;
    InitChildrenEvent OnInitChildren;
    TreeEvent OnChange;
    TreeEvent OnChecked;
    TreeEvent OnExpanded;
    TreeEvent OnCollapsed;
    FocusEvent OnFocusChanged;
    HeaderClickEvent OnHeaderClick;
    // With the header's owner draw on: paints a header cell's background.
    HeaderDrawEvent OnAdvancedHeaderDraw;
    ColumnEvent OnColumnResize;
    ScrollEvent OnScroll;
    CreateEditorEvent OnCreateEditor;
    NewTextEvent OnNewText;
    MessageHook OnMessage;

    void Paint(Canvas& canvas) override;
    void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void MouseMove(ShiftState shift, int x, int y) override;
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    void DblClick(int x, int y) override;
    // A press on the header (a sort, a resize) is no click on the rows.
    void Click() override;
    void KeyDown(WORD& key, ShiftState shift) override;
    void Resized() override;
    void HandleCreated() override;

protected:
    void FillCreateParams(CreateParams& params) override;
    // Letters typed in the tree stay the tree's: they never press a button
    // of the page.
    bool TakesCharacters() override { return true; }
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    LRESULT WmKeyDown(const KeyMessage& m) override;
    LRESULT WmMouseWheel(const WheelMessage& m) override;
    // The selection's colour follows the focus.
    void FocusChanged(bool) override { Invalidate(); }
    LRESULT WmCaptureChanged(const CaptureChangedMessage& m) override;
    LRESULT WmCancelMode(const WindowMessage& m) override;
    // The resize cursor over a column edge of the header, and while one is dragged.
    LRESULT WmSetCursor(const SetCursorMessage& m) override;
    void EraseBackground(HDC dc) override {}

private:
    // A column edge held with the mouse.
    struct HeaderDrag {
        int column;
        int startX;
        int startWidth;
    };
    static constexpr int kCheckSize = 13;
    // Room the check box takes before a cell's text.
    static constexpr int kCheckRoom = kCheckSize + 4;
    // One step per level below the top.
    static constexpr int kLevelIndent = 18;

    int ClientWidth() const;
    int ClientHeight() const;
    // The rows' area: the client below the header.
    int RowsTop() const { return header_.VisibleHeight(); }
    int RowsHeight() const;
    void ClampOffsets();
    void Changed();
    void StructureChanged();
    void UpdateScrollBars();
    void ChangeSelection(TreeNode* node, bool selected);
    void SelectRange(TreeNode* from, TreeNode* to, bool keepOthers);
    void MoveFocusBy(int rows, ShiftState shift);
    void ToggleCheck(TreeNode* node);
    bool OnCheckBox(TreeNode* node, int x);
    void ClickNode(TreeNode* node, int column, MouseButton button, ShiftState shift);
    void StartEditTimer();
    void EditTimerFired();
    void AutoFitColumn(int column);
    void MouseDownOnHeader(MouseButton button, ShiftState shift, int x, int y);
    int RowsPerPage() const;
    std::vector<int> PaintOrder() const;
    void Forget(TreeNode* node);
    // Tells about the nodes an init event expanded: their children are rows
    // now, the content grew, and OnExpanded fires for each.
    void ReportExpandedOnInit();
    void Wheel(int delta, bool horizontal);
    void Scrolled(UINT bar, WORD code);
    LRESULT WmMouseHWheel(const WheelMessage& m);
    LRESULT WmScroll(const ScrollMessage& m);
    // A drag of a column edge, or a press on a header cell, is over.
    void EndPress();

    void PaintHeader(Canvas& canvas, const RECT& client);
    void PaintHeaderCell(Canvas& canvas, int column, const RECT& cell);
    void PaintRows(Canvas& canvas, const RECT& client);
    void PaintRow(Canvas& canvas, TreeNode* node, int top, const RECT& client);
    void PaintCell(Canvas& canvas, TreeNode* node, int column, const RECT& cell, bool selected);
    void PaintGridLines(Canvas& canvas, const RECT& rows, int firstTop, int rowCount);
    int CellIndent(TreeNode* node, int column) const;

    NodeStore nodes_;
    TreeHeader header_;
    int nodeHeight_ = 18;
    int offsetX_ = 0;
    int offsetY_ = 0;
    int updateCount_ = 0;
    bool changedWhileUpdating_ = false;
    unsigned selectedCount_ = 0;
    TreeNode* focusedNode_ = nullptr;
    int focusedColumn_ = NoColumn;
    TreeNode* anchorNode_ = nullptr;
    std::shared_ptr<TreeEditLink> editLink_;
    TreeNode* editNode_ = nullptr;
    int editColumn_ = NoColumn;
    UINT editDelay_ = 1000;
    // Made on the first slow second click: a timer runs as soon as it exists.
    std::unique_ptr<Timer> editTimer_;
    // The cell clicked while it already had the focus: a slow second click
    // edits it.
    bool editOnRelease_ = false;
    // A double click arrives as DblClick then MouseDown; the press that
    // follows must not start a slow-click edit.
    bool dblClicked_ = false;
    bool endingEdit_ = false;
    bool pressOnHeader_ = false;
    std::vector<TreeNode*> expandedOnInit_;
    int pressedColumn_ = NoColumn;
    std::unique_ptr<HeaderDrag> drag_;
    // Whether the tree has the focus, asked once per paint: asking costs a
    // round trip to the window server under Wine, too much for every cell.
    bool paintFocused_ = false;
};
