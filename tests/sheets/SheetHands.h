#pragma once
// A clerk's mouse and keys on a sheet's tree, through window messages: click
// a cell, type into the open editor, press a key, and see where the edit is.
#include <windows.h>

#include <string>
#include <utility>

#include "grid/SheetPropertyEditLink.h"
#include "platform/tree/VirtualTree.h"
#include "platform/xp/XPTillerComboBox.h"
#include "support/TestMainFrame.h"

class SheetHands {
protected:
    virtual ~SheetHands() = default;
    virtual VirtualTree& Tree() = 0;

    std::wstring Text(unsigned row, int column) {
        std::wstring text;
        Tree().OnGetText(Tree(), Tree().RootChild(row), column, TextType::Normal, text);
        return text;
    }
    // The row and the column are scrolled into sight first, as the clerk
    // would.
    void ClickCell(unsigned row, int column) {
        Tree().ScrollIntoView(Tree().RootChild(row));
        Tree().ScrollColumnIntoView(column);
        const RECT r = Tree().CellRect(Tree().RootChild(row), column);
        const LPARAM at = MAKELPARAM((r.left + r.right) / 2, (r.top + r.bottom) / 2);
        SendMessageW(Tree().Handle(), WM_LBUTTONDOWN, MK_LBUTTON, at);
        SendMessageW(Tree().Handle(), WM_LBUTTONUP, 0, at);
        PumpMessages();
    }
    vsteditor::TPropertyEditLink* Link() { return dynamic_cast<vsteditor::TPropertyEditLink*>(Tree().EditLink()); }
    // The open editor's window, nothing when no edit is open.
    HWND Editor() {
        auto* link = Link();
        return link && link->Editor() ? link->Editor()->Handle() : nullptr;
    }
    // The open pick list, nothing when the edit is no pick list.
    TXPTillerComboBox* PickList() {
        auto* link = Link();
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
    // Where the edit is open: row and column.
    std::pair<int, int> Editing() {
        if (!Tree().IsEditing()) return {-1, -1};
        return {static_cast<int>(Tree().EditedNode()->Index()), Tree().EditedColumn()};
    }
};
