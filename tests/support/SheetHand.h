#pragma once
// A clerk's hand on a monthly sheet's tree, driven by window messages as the
// mouse and the keys would drive it: a click on a cell, typing into the open
// editor, keys pressed there, and where the edit is open.
#include <windows.h>

#include <string>
#include <utility>

#include "grid/SheetPropertyEditLink.h"
#include "platform/tree/VirtualTree.h"
#include "platform/xp/XPTillerComboBox.h"
#include "support/Waiting.h"

class SheetHand {
public:
    explicit SheetHand(VirtualTree& tree) : tree_(tree) {}

    // The cell's text as the sheet paints it.
    std::wstring Text(unsigned row, int column) {
        std::wstring text;
        tree_.OnGetText(tree_, tree_.RootChild(row), column, TextType::Normal, text);
        return text;
    }
    // The row and the column are scrolled into sight first, as the clerk
    // would.
    void ClickCell(unsigned row, int column) {
        tree_.ScrollIntoView(tree_.RootChild(row));
        tree_.ScrollColumnIntoView(column);
        const RECT r = tree_.CellRect(tree_.RootChild(row), column);
        const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        SendMessageW(tree_.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(tree_.Handle(), WM_LBUTTONUP, 0, at);
        PumpMessages();
    }
    // The open editor's window, nothing when no edit is open.
    HWND Editor() {
        auto* link = dynamic_cast<vsteditor::TPropertyEditLink*>(tree_.EditLink());
        return link && link->Editor() ? link->Editor()->Handle() : nullptr;
    }
    // The open pick list, nothing when no pick list is open.
    TXPTillerComboBox* PickList() {
        auto* link = dynamic_cast<vsteditor::TPropertyEditLink*>(tree_.EditLink());
        return link ? link->ComboEdit() : nullptr;
    }
    std::wstring EditorText() {
        wchar_t text[256] = {};
        GetWindowTextW(Editor(), text, 256);
        return text;
    }
    // Typed over the whole text, key by key.
    void Type(const std::wstring& text) {
        SendMessageW(Editor(), EM_SETSEL, 0, -1);
        for (wchar_t c : text) SendMessageW(Editor(), WM_CHAR, c, 0);
    }
    void Press(WORD key) {
        SendMessageW(Editor(), WM_KEYDOWN, key, 0);
        PumpMessages();
    }
    // Where the edit is open: row and column; (-1, -1) for nowhere.
    std::pair<int, int> Editing() {
        if (!tree_.IsEditing()) return {-1, -1};
        return {static_cast<int>(tree_.EditedNode()->Index()), tree_.EditedColumn()};
    }

private:
    VirtualTree& tree_;
};
