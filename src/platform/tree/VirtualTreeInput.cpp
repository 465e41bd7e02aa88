// The virtual tree's answers to the mouse and the keys: selection, check
// boxes, the header's clicks and resizing, the slow click that edits.
#include <algorithm>
#include <utility>

#include "platform/GdiHandles.h"
#include "platform/Timer.h"
#include "platform/tree/VirtualTree.h"

// ---- mouse -------------------------------------------------------------------------------------------------

bool VirtualTree::OnCheckBox(TreeNode* node, int x) {
    if (!options.checkSupport || !node || node->checkType_ != CheckType::CheckBox) return false;
    const int column = header_.Count() == 0 ? NoColumn : 0;
    if (column != NoColumn && (!header_.Column(0)->options.visible)) return false;
    const int boxEnd = (column == NoColumn ? offsetX_ : header_.ColumnLeftOnClient(0, offsetX_)) + CellIndent(node, column);
    return x >= boxEnd - kCheckRoom && x < boxEnd;
}

void VirtualTree::ToggleCheck(TreeNode* node) {
    if (!options.checkSupport || !node) return;
    nodes_.EnsureInitialized(node);
    if (node->checkType_ != CheckType::CheckBox) return;
    node->checkState_ = node->checkState_ == CheckState::Checked ? CheckState::Unchecked : CheckState::Checked;
    Changed();
    if (OnChecked) OnChecked(*this, node);
}

void VirtualTree::ClickNode(TreeNode* node, int column, MouseButton button, ShiftState shift) {
    if (button == MouseButton::Right) {
        if (!options.rightClickSelect) return;
        if (node->Selected()) {
            SetFocusedNode(node);
            return;
        }
        shift.ctrl = shift.shift = false;
    }
    if (options.extendedFocus && column != NoColumn) SetFocusedColumn(column);
    if (options.multiSelect && shift.shift && anchorNode_) {
        SelectRange(anchorNode_, node, shift.ctrl);
    } else if (options.multiSelect && shift.ctrl) {
        SetSelected(node, !node->Selected());
        anchorNode_ = node;
    } else {
        SelectRange(node, node, false);
        anchorNode_ = node;
    }
    SetFocusedNode(node);
}

void VirtualTree::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    const bool afterDblClick = std::exchange(dblClicked_, false);
    editOnRelease_ = false;
    if (editTimer_) editTimer_->SetEnabled(false);
    if (CanFocus() && !Focused()) SetFocus();
    pressOnHeader_ = y < RowsTop();
    if (pressOnHeader_) {
        MouseDownOnHeader(button, shift, x, y);
        WinControl::MouseDown(button, shift, x, y);
        return;
    }
    if (editLink_ && !EndEditNode()) return;
    TreeNode* node = NodeAt(y);
    const int column = header_.Count() == 0 ? NoColumn : header_.ColumnAt(x, offsetX_);
    if (!node) {
        if (button == MouseButton::Left && !shift.ctrl && !shift.shift) ClearSelection();
    } else if (button == MouseButton::Left && OnCheckBox(node, x)) {
        ToggleCheck(node);
    } else {
        const bool wasFocusedCell = node == focusedNode_ && column == focusedColumn_ && node->Selected();
        ClickNode(node, column, button, shift);
        editOnRelease_ = button == MouseButton::Left && options.editable && wasFocusedCell && !afterDblClick &&
                         !shift.ctrl && !shift.shift;
    }
    WinControl::MouseDown(button, shift, x, y);
}

void VirtualTree::MouseDownOnHeader(MouseButton button, ShiftState shift, int x, int y) {
    (void)shift;
    (void)y;
    if (button != MouseButton::Left) return;
    const int edge = header_.options.columnResize ? header_.ColumnEdgeAt(x, offsetX_) : NoColumn;
    if (edge != NoColumn) {
        EndEditNode();
        drag_ = std::make_unique<HeaderDrag>(HeaderDrag{edge, x, header_.Column(edge)->width});
        return;
    }
    const int column = header_.ColumnAt(x, offsetX_);
    if (column != NoColumn && header_.Column(column)->options.clickable) {
        pressedColumn_ = column;
        Invalidate();
    }
}

void VirtualTree::MouseMove(ShiftState shift, int x, int y) {
    if (drag_) {
        TreeColumn* c = header_.Column(drag_->column);
        const int width = std::max(c->minWidth, drag_->startWidth + x - drag_->startX);
        if (width != c->width) {
            c->width = width;
            StructureChanged();
            if (OnColumnResize) OnColumnResize(*this, drag_->column);
        }
    }
    WinControl::MouseMove(shift, x, y);
}

void VirtualTree::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    if (drag_) {
        drag_.reset();
    } else if (pressedColumn_ != NoColumn) {
        const int column = std::exchange(pressedColumn_, NoColumn);
        Invalidate();
        if (y < RowsTop() && y >= 0 && header_.ColumnAt(x, offsetX_) == column && OnHeaderClick)
            OnHeaderClick(*this, column, button, shift, x, y);
    } else if (editOnRelease_) {
        editOnRelease_ = false;
        if (NodeAt(y) == focusedNode_) StartEditTimer();
    }
    dblClicked_ = false;
    WinControl::MouseUp(button, shift, x, y);
}

void VirtualTree::Click() {
    if (!pressOnHeader_) WinControl::Click();
}

void VirtualTree::DblClick(int x, int y) {
    dblClicked_ = true;
    editOnRelease_ = false;
    if (editTimer_) editTimer_->SetEnabled(false);
    if (y < RowsTop()) {
        const int edge = header_.options.dblClickResize ? header_.ColumnEdgeAt(x, offsetX_) : NoColumn;
        if (edge != NoColumn) AutoFitColumn(edge);
        return;
    }
    if (options.toggleOnDblClick && focusedNode_) {
        nodes_.EnsureInitialized(focusedNode_);
        if (focusedNode_->HasChildren()) SetExpanded(focusedNode_, !focusedNode_->Expanded());
    }
    WinControl::DblClick(x, y);
}

int VirtualTree::FittedWidth(int column) {
    TreeColumn* c = header_.Column(column);
    if (!c) return 0;
    int width = c->minWidth;
    // The screen's text callbacks run in here: the DC goes back however it
    // ends. A tree without its window yet measures on the screen.
    const WindowDc dc(HandleAllocated() ? hwnd_ : nullptr);
    Canvas canvas(dc.Handle());
    canvas.SetFont(header_.font);
    width = std::max<int>(width, canvas.TextExtent(c->text).cx + 2 * textMargin);
    std::wstring text;
    for (TreeNode* node : nodes_.VisibleRows()) {
        text.clear();
        nodes_.EnsureInitialized(node);
        if (OnGetText) OnGetText(*this, node, column, TextType::Normal, text);
        // As PaintCell sets it: a screen's font for the cell wins.
        canvas.SetFont(GetFont());
        if (OnPaintText) OnPaintText(*this, canvas, node, column, TextType::Normal);
        width = std::max<int>(width, canvas.TextExtent(text).cx + 2 * textMargin + CellIndent(node, column));
    }
    return width;
}

void VirtualTree::AutoFitColumn(int column) {
    TreeColumn* c = header_.Column(column);
    if (!c || !HandleAllocated()) return;
    const int width = FittedWidth(column);
    if (width == c->width) return;
    c->width = width;
    StructureChanged();
    if (OnColumnResize) OnColumnResize(*this, column);
}

// ---- keys ----------------------------------------------------------------------------------------------------

void VirtualTree::MoveFocusBy(int rows, ShiftState shift) {
    // An editor that refuses its value keeps the user in its row.
    if (editLink_ && !EndEditNode()) return;
    const auto& visible = nodes_.VisibleRows();
    if (visible.empty()) return;
    const int current = focusedNode_ ? nodes_.VisibleRowOf(focusedNode_) : -1;
    const int last = static_cast<int>(visible.size()) - 1;
    const int target = current < 0 ? 0 : std::clamp(current + rows, 0, last);
    TreeNode* node = visible[static_cast<std::size_t>(target)];
    if (node == focusedNode_ && node->Selected()) return;
    if (shift.ctrl && options.multiSelect) {
        SetFocusedNode(node);
        return;
    }
    if (shift.shift && options.multiSelect) {
        if (!anchorNode_) anchorNode_ = focusedNode_ ? focusedNode_ : node;
        SelectRange(anchorNode_, node, false);
    } else {
        SelectRange(node, node, false);
        anchorNode_ = node;
    }
    SetFocusedNode(node);
}

void VirtualTree::KeyDown(WORD& key, ShiftState shift) {
    WinControl::KeyDown(key, shift);
    const int rowCount = static_cast<int>(VisibleCount());
    switch (key) {
        case VK_UP: MoveFocusBy(-1, shift); break;
        case VK_DOWN: MoveFocusBy(1, shift); break;
        case VK_PRIOR: MoveFocusBy(-RowsPerPage(), shift); break;
        case VK_NEXT: MoveFocusBy(RowsPerPage(), shift); break;
        case VK_HOME: MoveFocusBy(-rowCount, shift); break;
        case VK_END: MoveFocusBy(rowCount, shift); break;
        case VK_LEFT:
        case VK_RIGHT: {
            const bool right = key == VK_RIGHT;
            if (options.extendedFocus && header_.Count() > 0) {
                const std::vector<int> shown = header_.VisibleColumns();
                auto at = std::find(shown.begin(), shown.end(), focusedColumn_);
                if (at == shown.end()) SetFocusedColumn(shown.empty() ? NoColumn : shown.front());
                else if (right && at + 1 != shown.end()) SetFocusedColumn(*(at + 1));
                else if (!right && at != shown.begin()) SetFocusedColumn(*(at - 1));
            } else if (focusedNode_) {
                nodes_.EnsureInitialized(focusedNode_);
                if (focusedNode_->HasChildren() && focusedNode_->Expanded() != right) SetExpanded(focusedNode_, right);
                else if (!right && NodeParent(focusedNode_)) MoveFocusBy(nodes_.VisibleRowOf(focusedNode_->Parent()) - nodes_.VisibleRowOf(focusedNode_), ShiftState{});
                else SetOffsetX(offsetX_ + (right ? -16 : 16));
            }
            break;
        }
        case 'A':
            if (!shift.ctrl) return;
            SelectAll();
            break;
        case VK_F2:
            if (focusedNode_ && options.editable) EditNode(focusedNode_, focusedColumn_);
            break;
        default:
            return;
    }
    key = 0;
}
