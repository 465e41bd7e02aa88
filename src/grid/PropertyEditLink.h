#pragma once
// The list grid's own cell editor: the flat read-only edit over the cell, so
// that a user can select and copy a value the grid shows. It writes nothing
// back.
//
// Keys in the edit: Enter ends the edit, Esc cancels it, Up and Down (without
// shift keys) go to the tree as key presses, so the user walks the rows; the
// edit swallows those keys. A double-click in the edit calls the callback with
// the cell's row and level; nothing else fires an event.
#include <windows.h>

#include <functional>
#include <memory>
#include <string>

#include "platform/tree/VirtualTree.h"

class TXPTilerEditEx;

class TPropertyEditLink : public TreeEditLink, public std::enable_shared_from_this<TPropertyEditLink> {
public:
    using DblClickEvent = std::function<void(IUnknown* row, int level)>;
    // The cell's text, asked when the edit is prepared.
    using CellText = std::function<std::wstring(TreeNode* node, int column)>;

    // Made through std::make_shared: the edit's handlers hold the link weakly.
    TPropertyEditLink(DblClickEvent onDblClick, CellText cellText);
    ~TPropertyEditLink() override;

    bool PrepareEdit(VirtualTree& tree, TreeNode* node, int column) override;
    bool BeginEdit() override;
    bool EndEdit() override;
    bool CancelEdit() override;
    RECT GetBounds() override;
    void SetBounds(RECT bounds) override;
    void ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    TXPTilerEditEx* Edit() const { return edit_.get(); }

private:
    // True when the key was the edit's own business and is swallowed.
    bool EditKey(WORD key, ShiftState shift);
    // The edit goes after the message being handled: ending the edit from
    // one of its own keys must not free it inside its window procedure.
    void DiscardEdit();

    DblClickEvent onDblClick_;
    CellText cellText_;
    VirtualTree* tree_ = nullptr;
    TreeNode* node_ = nullptr;
    std::unique_ptr<TXPTilerEditEx> edit_;
};
