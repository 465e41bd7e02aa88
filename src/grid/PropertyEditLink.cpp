#include "grid/PropertyEditLink.h"

#include <commctrl.h>

#include "platform/ModuleError.h"
#include "platform/Application.h"

namespace {
constexpr UINT_PTR kSubclassId = 0x70A;

bool ShiftKeysDown() {
    return (GetKeyState(VK_SHIFT) | GetKeyState(VK_CONTROL) | GetKeyState(VK_MENU)) & 0x8000;
}
}  // namespace

TPropertyEditLink::TPropertyEditLink(DblClickEvent onDblClick, CellText cellText)
    : onDblClick_(std::move(onDblClick)), cellText_(std::move(cellText)) {}

TPropertyEditLink::~TPropertyEditLink() { DestroyEdit(); }

void TPropertyEditLink::DestroyEdit() {
    if (edit_) {
        RemoveWindowSubclass(edit_, EditProc, kSubclassId);
        DestroyWindow(edit_);
        edit_ = nullptr;
    }
    if (font_) {
        DeleteObject(font_);
        font_ = nullptr;
    }
}

bool TPropertyEditLink::PrepareEdit(VirtualTree& tree, TreeNode* node, int column) {
    DestroyEdit();
    tree_ = &tree;
    node_ = node;
    const std::wstring text = cellText_ ? cellText_(node, column) : std::wstring();
    edit_ = CreateWindowExW(0, L"EDIT", text.c_str(), WS_CHILD | WS_CLIPSIBLINGS | ES_AUTOHSCROLL | ES_READONLY, 0, 0,
                            0, 0, tree.Handle(), nullptr, ModuleInstance(), nullptr);
    if (!edit_) return false;
    const LOGFONTW logFont = tree.GetFont().LogFont();
    font_ = CreateFontIndirectW(&logFont);
    SendMessageW(edit_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
    SetWindowSubclass(edit_, EditProc, kSubclassId, reinterpret_cast<DWORD_PTR>(this));
    return true;
}

bool TPropertyEditLink::BeginEdit() {
    if (!edit_) return false;
    ShowWindow(edit_, SW_SHOW);
    ::SetFocus(edit_);
    return true;
}

bool TPropertyEditLink::EndEdit() {
    if (edit_) ShowWindow(edit_, SW_HIDE);
    if (tree_ && tree_->CanFocus()) tree_->SetFocus();
    return true;
}

bool TPropertyEditLink::CancelEdit() {
    if (edit_) ShowWindow(edit_, SW_HIDE);
    return true;
}

RECT TPropertyEditLink::GetBounds() {
    RECT r{};
    if (!edit_) return r;
    GetWindowRect(edit_, &r);
    MapWindowPoints(HWND_DESKTOP, GetParent(edit_), reinterpret_cast<POINT*>(&r), 2);
    return r;
}

void TPropertyEditLink::SetBounds(RECT bounds) {
    if (!edit_) return;
    // The tree gives the cell; the edit takes the column's left and right
    // edges and keeps the row's height.
    MoveWindow(edit_, bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top, TRUE);
}

void TPropertyEditLink::ProcessMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    if (edit_) SendMessageW(edit_, message, wParam, lParam);
}

bool TPropertyEditLink::EditKey(WPARAM key) {
    switch (key) {
        case VK_RETURN:
            if (tree_) tree_->EndEditNode();
            return true;
        case VK_ESCAPE:
            if (tree_) tree_->CancelEditNode();
            return true;
        case VK_UP:
        case VK_DOWN:
            if (ShiftKeysDown()) return false;
            if (tree_) PostMessageW(tree_->Handle(), WM_KEYDOWN, key, 0);
            return true;
        default:
            return false;
    }
}

LRESULT CALLBACK TPropertyEditLink::EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam, UINT_PTR,
                                             DWORD_PTR data) {
    auto* self = reinterpret_cast<TPropertyEditLink*>(data);
    try {
        // Ending the edit may drop the tree's reference to the link: keep it
        // alive until this message is done.
        const std::shared_ptr<TPropertyEditLink> keep = self->weak_from_this().lock();
        switch (message) {
            case WM_GETDLGCODE:
                return DLGC_WANTALLKEYS | DLGC_WANTARROWS | DLGC_WANTCHARS;
            case WM_KEYDOWN:
                if (self->EditKey(wParam)) return 0;
                break;
            case WM_CHAR:
                // The edit would beep on the keys it doesn't take.
                if (wParam == VK_RETURN || wParam == VK_ESCAPE) return 0;
                break;
            case WM_LBUTTONDBLCLK:
                if (self->onDblClick_ && self->tree_ && self->node_)
                    self->onDblClick_(self->tree_->NodeData(self->node_), self->tree_->GetNodeLevel(self->node_));
                return 0;
            case WM_NCDESTROY:
                RemoveWindowSubclass(hwnd, EditProc, kSubclassId);
                if (self->edit_ == hwnd) self->edit_ = nullptr;
                break;
            default:
                break;
        }
        return DefSubclassProc(hwnd, message, wParam, lParam);
    } catch (...) {
        ReportCurrentException(L"TPropertyEditLink.EditProc");
        return 0;
    }
}
