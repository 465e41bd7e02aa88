#include "platform/tree/VirtualTree.h"

#include <algorithm>

#include "platform/Timer.h"

namespace {
// Rows a wheel notch scrolls.
constexpr int kWheelRows = 3;
}  // namespace

VirtualTree::VirtualTree(Component* owner) : WinControl(owner) {
    SetColor(colors::Window);
    SetDoubleBuffered(true);
    SetTabStop(true);
    nodes_.onInitNode = [this](TreeNode* parent, TreeNode* node, InitialNodeStates& states) {
        if (OnInitNode) OnInitNode(*this, parent, node, states);
        if (states.selected && !node->Selected()) ++selectedCount_;
        if (states.expanded && states.hasChildren) expandedOnInit_.push_back(node);
    };
    nodes_.onInitChildren = [this](TreeNode* node, unsigned& count) {
        if (OnInitChildren) OnInitChildren(*this, node, count);
    };
    nodes_.onRemoving = [this](TreeNode* node) { Forget(node); };
}

VirtualTree::~VirtualTree() = default;

void VirtualTree::BeforeDestruction() {
    // The editor may hold windows of its own on ours; it goes first.
    if (editLink_) CancelEditNode();
    editTimer_.reset();
    nodes_.onRemoving = nullptr;
    WinControl::BeforeDestruction();
}

void VirtualTree::FillCreateParams(CreateParams& params) {
    WinControl::FillCreateParams(params);
    params.style |= WS_TABSTOP;
}

// ---- structure ------------------------------------------------------------------------------

void VirtualTree::SetRootNodeCount(unsigned count) {
    if (count == RootNodeCount()) return;
    EndEditNode();
    nodes_.SetChildCount(nodes_.Root(), count);
    StructureChanged();
}

void VirtualTree::SetChildCount(TreeNode* node, unsigned count) {
    if (!node) return SetRootNodeCount(count);
    EndEditNode();
    nodes_.EnsureInitialized(node);
    nodes_.SetChildCount(node, count);
    StructureChanged();
}

void VirtualTree::Clear() {
    if (!EndEditNode()) CancelEditNode();
    nodes_.Clear();
    selectedCount_ = 0;
    focusedNode_ = anchorNode_ = editNode_ = nullptr;
    offsetY_ = 0;
    StructureChanged();
}

TreeNode* VirtualTree::NodeParent(const TreeNode* node) const {
    if (!node || !node->Parent() || nodes_.IsRoot(node->Parent())) return nullptr;
    return node->Parent();
}

IUnknown* VirtualTree::NodeData(TreeNode* node) {
    if (!node) return nullptr;
    nodes_.EnsureInitialized(node);
    return node->data_.Get();
}

void VirtualTree::SetNodeData(TreeNode* node, IUnknown* data) {
    if (node) node->data_ = ComPtr<IUnknown>(data);
}

void VirtualTree::SetExpanded(TreeNode* node, bool expanded) {
    if (!node) return;
    nodes_.EnsureInitialized(node);
    if (node->Expanded() == expanded) return;
    nodes_.SetExpanded(node, expanded);
    if (node->Expanded() != expanded) return;
    if (!expanded && focusedNode_ && focusedNode_->Parent() == node) SetFocusedNode(node);
    StructureChanged();
    if (expanded && OnExpanded) OnExpanded(*this, node);
    if (!expanded && OnCollapsed) OnCollapsed(*this, node);
}

void VirtualTree::SetCheckType(TreeNode* node, CheckType type) {
    if (!node) return;
    nodes_.EnsureInitialized(node);
    if (node->checkType_ == type) return;
    node->checkType_ = type;
    // A node being initialised is about to be painted anyway; asking for a
    // repaint from there would paint every newly shown row twice.
    if (!(node->flags_ & TreeNode::Initializing_)) Changed();
}

void VirtualTree::SetCheckState(TreeNode* node, CheckState state) {
    if (!node) return;
    nodes_.EnsureInitialized(node);
    if (node->checkState_ == state) return;
    node->checkState_ = state;
    Changed();
}

CheckState VirtualTree::GetCheckState(TreeNode* node) {
    if (!node) return CheckState::Unchecked;
    nodes_.EnsureInitialized(node);
    return node->checkState_;
}

unsigned VirtualTree::CheckedCount() const {
    unsigned count = 0;
    for (TreeNode* node = nodes_.First(); node; node = nodes_.Next(node))
        if (node->checkState_ == CheckState::Checked) ++count;
    return count;
}

void VirtualTree::ReportExpandedOnInit() {
    if (expandedOnInit_.empty()) return;
    const std::vector<TreeNode*> expanded = std::move(expandedOnInit_);
    expandedOnInit_.clear();
    StructureChanged();
    if (OnExpanded)
        for (TreeNode* node : expanded)
            if (node->Expanded()) OnExpanded(*this, node);
}

void VirtualTree::Forget(TreeNode* node) {
    std::erase(expandedOnInit_, node);
    if (node->Selected() && selectedCount_ > 0) --selectedCount_;
    if (focusedNode_ == node) focusedNode_ = nullptr;
    if (anchorNode_ == node) anchorNode_ = nullptr;
    if (editNode_ == node) {
        // The row under the editor is going: its value has nowhere to go.
        editNode_ = nullptr;
        if (auto link = std::move(editLink_)) link->CancelEdit();
    }
}

// ---- selection and focus ---------------------------------------------------------------------------

void VirtualTree::ChangeSelection(TreeNode* node, bool selected) {
    nodes_.EnsureInitialized(node);
    if (node->Selected() == selected) return;
    node->Set(TreeNode::Selected_, selected);
    selected ? ++selectedCount_ : --selectedCount_;
}

void VirtualTree::SetSelected(TreeNode* node, bool selected) {
    if (!node || node->Selected() == selected) return;
    if (selected && !options.multiSelect) {
        for (TreeNode* other = GetFirstSelected(); other; other = GetNextSelected(other))
            if (other != node) ChangeSelection(other, false);
    }
    ChangeSelection(node, selected);
    Changed();
    if (OnChange) OnChange(*this, node);
}

void VirtualTree::SelectAll() {
    if (!options.multiSelect) return;
    bool changed = false;
    for (TreeNode* node = nodes_.First(); node; node = nodes_.Next(node)) {
        if (node->Selected()) continue;
        ChangeSelection(node, true);
        changed = true;
    }
    if (!changed) return;
    Changed();
    if (OnChange) OnChange(*this, nullptr);
}

void VirtualTree::ClearSelection() {
    if (selectedCount_ == 0) return;
    for (TreeNode* node = nodes_.First(); node && selectedCount_ > 0; node = nodes_.Next(node))
        if (node->Selected()) ChangeSelection(node, false);
    Changed();
    if (OnChange) OnChange(*this, nullptr);
}

TreeNode* VirtualTree::GetFirstSelected() const {
    if (selectedCount_ == 0) return nullptr;
    TreeNode* node = nodes_.First();
    return node && node->Selected() ? node : GetNextSelected(node);
}

TreeNode* VirtualTree::GetNextSelected(TreeNode* node) const {
    for (node = nodes_.Next(node); node; node = nodes_.Next(node))
        if (node->Selected()) return node;
    return nullptr;
}

void VirtualTree::SelectRange(TreeNode* from, TreeNode* to, bool keepOthers) {
    const auto& rows = nodes_.VisibleRows();
    int a = nodes_.VisibleRowOf(from), b = nodes_.VisibleRowOf(to);
    if (a < 0) a = b;
    if (a > b) std::swap(a, b);
    bool changed = false;
    if (!keepOthers) {
        for (TreeNode* node = GetFirstSelected(); node; node = GetNextSelected(node)) {
            const int row = nodes_.VisibleRowOf(node);
            if (row >= a && row <= b) continue;
            ChangeSelection(node, false);
            changed = true;
        }
    }
    for (int row = std::max(a, 0); row <= b && row < static_cast<int>(rows.size()); ++row) {
        if (rows[static_cast<std::size_t>(row)]->Selected()) continue;
        ChangeSelection(rows[static_cast<std::size_t>(row)], true);
        changed = true;
    }
    if (!changed) return;
    Changed();
    if (OnChange) OnChange(*this, a == b ? to : nullptr);
}

void VirtualTree::SetFocusedNode(TreeNode* node) {
    if (node == focusedNode_) return;
    // An editor that refuses its value keeps the user in its cell.
    if (editLink_ && node != editNode_ && !EndEditNode()) return;
    focusedNode_ = node;
    if (node) {
        nodes_.EnsureInitialized(node);
        ScrollIntoView(node);
    }
    Changed();
    if (OnFocusChanged) OnFocusChanged(*this, focusedNode_, focusedColumn_);
}

void VirtualTree::SetFocusedColumn(int column) {
    if (column == focusedColumn_) return;
    if (editLink_ && !EndEditNode()) return;
    focusedColumn_ = column;
    if (options.autoScrollOnFocus) ScrollColumnIntoView(column);
    Changed();
    if (OnFocusChanged) OnFocusChanged(*this, focusedNode_, focusedColumn_);
}

// ---- sorting -------------------------------------------------------------------------------------------

void VirtualTree::SortTree(int column, SortDirection direction) {
    if (!OnCompareNodes) return;
    EndEditNode();
    nodes_.Sort(
        [this, column](TreeNode* a, TreeNode* b) {
            int result = 0;
            OnCompareNodes(*this, a, b, column, result);
            return result;
        },
        direction);
    Changed();
    ReportExpandedOnInit();
}

void VirtualTree::ArrangeTopLevel(const NodeStore::Arrange& arrange) {
    EndEditNode();
    nodes_.ArrangeTopLevel(arrange);
    Changed();
    ReportExpandedOnInit();
}

// ---- geometry and scrolling ------------------------------------------------------------------------------

int VirtualTree::ClientWidth() const { return ClientRect().right; }
int VirtualTree::ClientHeight() const { return ClientRect().bottom; }
int VirtualTree::RowsHeight() const { return std::max(0, ClientHeight() - RowsTop()); }
int VirtualTree::RowsPerPage() const { return std::max(1, RowsHeight() / std::max(1, nodeHeight_)); }

void VirtualTree::SetDefaultNodeHeight(int height) {
    height = std::max(1, height);
    if (height == nodeHeight_) return;
    nodeHeight_ = height;
    StructureChanged();
}

void VirtualTree::ClampOffsets() {
    const int minY = std::min(0, RowsHeight() - ContentHeight());
    const int minX = std::min(0, ClientWidth() - ContentWidth());
    offsetY_ = std::clamp(offsetY_, minY, 0);
    offsetX_ = std::clamp(offsetX_, minX, 0);
}

void VirtualTree::SetOffsetX(int offset) { SetOffsetXY(offset, offsetY_); }
void VirtualTree::SetOffsetY(int offset) { SetOffsetXY(offsetX_, offset); }

void VirtualTree::SetOffsetXY(int x, int y) {
    const int oldX = offsetX_, oldY = offsetY_;
    offsetX_ = x;
    offsetY_ = y;
    ClampOffsets();
    if (offsetX_ == oldX && offsetY_ == oldY) return;
    // An editor left where the cell was would edit the wrong row; one that
    // refuses its value keeps the rows where they are.
    if (editLink_ && !EndEditNode()) {
        offsetX_ = oldX;
        offsetY_ = oldY;
        return;
    }
    UpdateScrollBars();
    Invalidate();
    if (OnScroll) OnScroll(*this, offsetX_ - oldX, offsetY_ - oldY);
}

TreeNode* VirtualTree::NodeAt(int y) {
    if (y < RowsTop()) return nullptr;
    const int row = (y - RowsTop() - offsetY_) / nodeHeight_;
    const auto& rows = nodes_.VisibleRows();
    return row >= 0 && row < static_cast<int>(rows.size()) ? rows[static_cast<std::size_t>(row)] : nullptr;
}

RECT VirtualTree::CellRect(TreeNode* node, int column) {
    const int row = nodes_.VisibleRowOf(node);
    if (row < 0) return RECT{};
    const int top = RowsTop() + offsetY_ + row * nodeHeight_;
    if (header_.Count() == 0 || column == NoColumn) return RECT{0, top, std::max(ClientWidth(), ContentWidth()), top + nodeHeight_};
    const TreeColumn* c = header_.Column(column);
    if (!c || !c->options.visible) return RECT{};
    const int left = header_.ColumnLeftOnClient(column, offsetX_);
    return RECT{left, top, left + c->width, top + nodeHeight_};
}

void VirtualTree::ScrollIntoView(TreeNode* node) {
    const int row = nodes_.VisibleRowOf(node);
    if (row < 0) return;
    const int top = row * nodeHeight_;
    int y = offsetY_;
    const bool above = top + y < 0, below = top + nodeHeight_ + y > RowsHeight();
    if (options.centerScrollIntoView && (above || below)) y = (RowsHeight() - nodeHeight_) / 2 - top;
    else if (above) y = -top;
    else if (below) y = RowsHeight() - top - nodeHeight_;
    SetOffsetY(y);
}

void VirtualTree::ScrollColumnIntoView(int column) {
    const TreeColumn* c = header_.Column(column);
    if (!c || !c->options.visible || header_.IsFixed(column)) return;
    const int left = header_.ColumnLeft(column), fixed = header_.FixedWidth();
    int x = offsetX_;
    if (left + x < fixed) x = fixed - left;
    else if (left + c->width + x > ClientWidth()) x = ClientWidth() - left - c->width;
    SetOffsetX(x);
}

void VirtualTree::Changed() {
    if (Updating()) {
        changedWhileUpdating_ = true;
        return;
    }
    Invalidate();
}

void VirtualTree::StructureChanged() {
    if (Updating()) {
        changedWhileUpdating_ = true;
        return;
    }
    const int oldX = offsetX_, oldY = offsetY_;
    ClampOffsets();
    UpdateScrollBars();
    Invalidate();
    if ((oldX != offsetX_ || oldY != offsetY_) && OnScroll) OnScroll(*this, offsetX_ - oldX, offsetY_ - oldY);
}

void VirtualTree::EndUpdate() {
    if (updateCount_ == 0 || --updateCount_ > 0) return;
    if (!changedWhileUpdating_) return;
    changedWhileUpdating_ = false;
    StructureChanged();
}

// A tree laid out before its window existed got its size without one: its
// scroll bars are set when the window comes.
void VirtualTree::HandleCreated() {
    WinControl::HandleCreated();
    UpdateScrollBars();
}

void VirtualTree::Resized() {
    WinControl::Resized();
    if (editLink_) EndEditNode();
    StructureChanged();
}

void VirtualTree::UpdateScrollBars() {
    if (!HandleAllocated()) return;
    const auto update = [this](int bar, bool wanted, int content, int page, int offset) {
        if (!wanted || content <= page) {
            ShowScrollBar(hwnd_, bar, FALSE);
            return;
        }
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE | SIF_POS;
        info.nMax = content - 1;
        info.nPage = static_cast<UINT>(page);
        info.nPos = -offset;
        SetScrollInfo(hwnd_, bar, &info, TRUE);
        ShowScrollBar(hwnd_, bar, TRUE);
    };
    // A bar that comes or goes takes or gives back room the other bar's
    // decision went by: a second pass settles both.
    for (int pass = 0; pass < 2; ++pass) {
        update(SB_VERT, options.vertScrollBar, ContentHeight(), RowsHeight(), offsetY_);
        update(SB_HORZ, options.horzScrollBar, ContentWidth(), ClientWidth(), offsetX_);
    }
}

void VirtualTree::Scrolled(UINT bar, WORD code) {
    const bool vertical = bar == SB_VERT;
    const int line = vertical ? nodeHeight_ : 16;
    const int page = vertical ? RowsPerPage() * nodeHeight_ : ClientWidth();
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(hwnd_, static_cast<int>(bar), &info);
    int position = vertical ? -offsetY_ : -offsetX_;
    switch (code) {
        case SB_LINEUP: position -= line; break;
        case SB_LINEDOWN: position += line; break;
        case SB_PAGEUP: position -= page; break;
        case SB_PAGEDOWN: position += page; break;
        case SB_TOP: position = 0; break;
        case SB_BOTTOM: position = info.nMax; break;
        case SB_THUMBTRACK:
        case SB_THUMBPOSITION: position = info.nTrackPos; break;
        default: return;
    }
    vertical ? SetOffsetY(-position) : SetOffsetX(-position);
}

void VirtualTree::Wheel(int delta, bool horizontal) {
    // A turn away from the user goes back towards the start, up or left; the
    // tilt wheel's right is a negative turn here (see WM_MOUSEHWHEEL).
    const int step = delta * kWheelRows * nodeHeight_ / WHEEL_DELTA;
    horizontal ? SetOffsetX(offsetX_ + step) : SetOffsetY(offsetY_ + step);
}

// ---- editing -------------------------------------------------------------------------------------------------

bool VirtualTree::EditNode(TreeNode* node, int column) {
    if (!node || !OnCreateEditor) return false;
    if (editLink_ && !EndEditNode()) return false;
    if (editTimer_) editTimer_->SetEnabled(false);
    std::shared_ptr<TreeEditLink> link;
    OnCreateEditor(*this, node, column, link);
    if (!link || !link->PrepareEdit(*this, node, column)) return false;
    ScrollIntoView(node);
    if (!IsWindowVisible(Handle())) return false;
    editLink_ = link;
    editNode_ = node;
    editColumn_ = column;
    link->SetBounds(CellRect(node, column));
    if (!link->BeginEdit()) {
        editLink_.reset();
        editNode_ = nullptr;
        return false;
    }
    return true;
}

bool VirtualTree::EndEditNode() {
    if (!editLink_) return true;
    if (endingEdit_) return false;
    const std::shared_ptr<TreeEditLink> link = editLink_;
    bool ended = false;
    {
        // An editor that raises leaves the tree able to end it later.
        struct Ending {
            bool& flag;
            ~Ending() { flag = false; }
        };
        endingEdit_ = true;
        const Ending ending{endingEdit_};
        ended = link->EndEdit();
    }
    if (!ended) return false;
    if (editLink_ == link) {
        editLink_.reset();
        editNode_ = nullptr;
        editColumn_ = NoColumn;
    }
    Invalidate();
    return true;
}

void VirtualTree::SetText(TreeNode* node, int column, const std::wstring& text) {
    if (!node) return;
    if (OnNewText) OnNewText(*this, node, column, text);
    Changed();
}

void VirtualTree::CancelEditNode() {
    if (!editLink_) return;
    const std::shared_ptr<TreeEditLink> link = std::move(editLink_);
    editNode_ = nullptr;
    editColumn_ = NoColumn;
    link->CancelEdit();
    Invalidate();
}

void VirtualTree::StartEditTimer() {
    if (!editTimer_) {
        editTimer_ = std::make_unique<Timer>(nullptr);
        editTimer_->OnTimer = [this](Timer*) { EditTimerFired(); };
    }
    editTimer_->SetEnabled(false);
    editTimer_->SetInterval(std::max<UINT>(editDelay_, 1));
    editTimer_->SetEnabled(true);
}

void VirtualTree::EditTimerFired() {
    editTimer_->SetEnabled(false);
    if (focusedNode_ && Focused()) EditNode(focusedNode_, focusedColumn_);
}

// ---- the window ------------------------------------------------------------------------------------------------

LRESULT VirtualTree::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (OnMessage) {
        LRESULT result = 0;
        if (OnMessage(message, wParam, lParam, result)) return result;
    }
    const WindowMessage m{message, wParam, lParam};
    switch (message) {
        case WM_MOUSEHWHEEL: return WmMouseHWheel(WheelMessage{m});
        case WM_VSCROLL: case WM_HSCROLL: return WmScroll(ScrollMessage{m});
        default: return WinControl::WndProc(message, wParam, lParam);
    }
}

LRESULT VirtualTree::WmKeyDown(const KeyMessage& m) {
    // Space toggles the check box once per press: the key's repeats leave
    // it alone.
    if (m.Key() != VK_SPACE || !options.checkSupport || !focusedNode_) return WinControl::WmKeyDown(m);
    if (!m.Repeated()) ToggleCheck(focusedNode_);
    return 0;
}

LRESULT VirtualTree::WmMouseWheel(const WheelMessage& m) {
    Wheel(m.Delta(), m.ShiftHeld());
    return 0;
}

LRESULT VirtualTree::WmMouseHWheel(const WheelMessage& m) {
    Wheel(-m.Delta(), true);
    return 0;
}

LRESULT VirtualTree::WmScroll(const ScrollMessage& m) {
    Scrolled(m.Bar(), m.Request());
    return 0;
}

LRESULT VirtualTree::WmCaptureChanged(const CaptureChangedMessage& m) {
    // Our own release on button up lets go with no new owner; only another
    // window taking the mouse (a menu, a dialog) ends a press.
    if (m.NewOwner()) EndPress();
    return WinControl::WmCaptureChanged(m);
}

LRESULT VirtualTree::WmCancelMode(const WindowMessage& m) {
    EndPress();
    return WinControl::WmCancelMode(m);
}

void VirtualTree::EndPress() {
    drag_.reset();
    if (pressedColumn_ != NoColumn) {
        pressedColumn_ = NoColumn;
        Invalidate();
    }
}

LRESULT VirtualTree::WmSetCursor(const SetCursorMessage& m) {
    if (m.InClientOf(hwnd_)) {
        POINT p;
        GetCursorPos(&p);
        ::ScreenToClient(hwnd_, &p);
        const bool overEdge = p.y < RowsTop() && header_.options.columnResize &&
                              header_.ColumnEdgeAt(p.x, offsetX_) != NoColumn;
        if (drag_ || overEdge) {
            ::SetCursor(LoadCursorW(nullptr, IDC_SIZEWE));
            return TRUE;
        }
    }
    return WinControl::WmSetCursor(m);
}
