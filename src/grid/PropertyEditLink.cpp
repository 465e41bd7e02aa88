#include "grid/PropertyEditLink.h"

#include "platform/ModuleWindow.h"
#include "platform/xp/XPTilerEditEx.h"

TPropertyEditLink::TPropertyEditLink(DblClickEvent onDblClick, CellText cellText)
    : onDblClick_(std::move(onDblClick)), cellText_(std::move(cellText)) {}

TPropertyEditLink::~TPropertyEditLink() { DiscardEdit(); }

void TPropertyEditLink::DiscardEdit() {
    if (!edit_) return;
    edit_->Hide();
    std::shared_ptr<TXPTilerEditEx> gone(edit_.release());
    PostToModule([gone] { gone->BeforeDestruction(); });
}

bool TPropertyEditLink::PrepareEdit(VirtualTree& tree, TreeNode* node, int column) {
    DiscardEdit();
    tree_ = &tree;
    node_ = node;
    edit_ = std::make_unique<TXPTilerEditEx>(nullptr);
    edit_->SetVisible(false);
    edit_->SetReadOnly(true);
    edit_->SetText(cellText_ ? cellText_(node, column) : std::wstring());
    edit_->SetParentFont(false);
    edit_->SetFont(tree.GetFont());
    // The handlers outlive the link while the edit waits to be freed.
    const std::weak_ptr<TPropertyEditLink> link = weak_from_this();
    edit_->OnKeyDown = [link](Control*, WORD& key, ShiftState shift) {
        if (const auto self = link.lock(); self && self->EditKey(key, shift)) key = 0;
    };
    edit_->OnKeyPress = [](Control*, wchar_t& key) {
        // The edit would beep at the keys it leaves to us.
        if (key == L'\r' || key == 27) key = 0;
    };
    edit_->OnDblClick = [link](Control*) {
        const auto self = link.lock();
        if (self && self->onDblClick_ && self->tree_)
            self->onDblClick_(self->tree_->NodeData(self->node_), self->tree_->GetNodeLevel(self->node_));
    };
    edit_->SetParent(&tree);
    edit_->Handle();
    return true;
}

bool TPropertyEditLink::BeginEdit() {
    if (!edit_) return false;
    edit_->Show();
    edit_->SetFocus();
    return true;
}

bool TPropertyEditLink::EndEdit() {
    if (edit_) edit_->Hide();
    if (tree_ && tree_->CanFocus()) tree_->SetFocus();
    return true;
}

bool TPropertyEditLink::CancelEdit() {
    if (edit_) edit_->Hide();
    return true;
}

RECT TPropertyEditLink::GetBounds() { return edit_ ? edit_->BoundsRect() : RECT{}; }

void TPropertyEditLink::SetBounds(RECT bounds) {
    // The tree gives the cell: the column's left and right edges, the row's
    // height.
    if (edit_) edit_->SetBounds(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top);
}

void TPropertyEditLink::ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (edit_) edit_->Perform(message, wParam, lParam);
}

bool TPropertyEditLink::EditKey(WORD key, ShiftState shift) {
    switch (key) {
        case VK_RETURN:
            if (tree_) tree_->EndEditNode();
            return true;
        case VK_ESCAPE:
            if (tree_) tree_->CancelEditNode();
            return true;
        case VK_UP:
        case VK_DOWN:
            if (shift.shift || shift.ctrl || shift.alt) return false;
            if (tree_) PostMessageW(tree_->Handle(), WM_KEYDOWN, key, 0);
            return true;
        default:
            return false;
    }
}
