#pragma once
// The list grid's own cell editor: a read-only edit over the cell, so that a
// user can select and copy a value the grid shows. It writes nothing back.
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

class TPropertyEditLink : public TreeEditLink, public std::enable_shared_from_this<TPropertyEditLink> {
public:
    using DblClickEvent = std::function<void(IUnknown* row, int level)>;

    // `text` gives the cell's text when the edit is prepared.
    using CellText = std::function<std::wstring(TreeNode* node, int column)>;
    TPropertyEditLink(DblClickEvent onDblClick, CellText cellText);
    ~TPropertyEditLink() override;

    bool PrepareEdit(VirtualTree& tree, TreeNode* node, int column) override;
    bool BeginEdit() override;
    bool EndEdit() override;
    bool CancelEdit() override;
    RECT GetBounds() override;
    void SetBounds(RECT bounds) override;
    void ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

    HWND EditWindow() const { return edit_; }

private:
    static LRESULT CALLBACK EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR id,
                                     DWORD_PTR data);
    // True when the key was the edit's own business and is swallowed.
    bool EditKey(WPARAM key);
    void DestroyEdit();

    DblClickEvent onDblClick_;
    CellText cellText_;
    VirtualTree* tree_ = nullptr;
    TreeNode* node_ = nullptr;
    HWND edit_ = nullptr;
    HFONT font_ = nullptr;
};
