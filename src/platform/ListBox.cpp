#include "platform/ListBox.h"

ListBox::ListBox(Component* owner) : SystemControl(owner, L"LISTBOX") {
    SetBounds(0, 0, 121, 97);
    SetTabStop(true);
    SetColor(colors::Window);
}

void ListBox::FillCreateParams(CreateParams& params) {
    SystemControl::FillCreateParams(params);
    // LBS_NOINTEGRALHEIGHT: the box keeps the height the screen gives it
    // instead of shrinking to whole lines.
    params.style |= LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_VSCROLL | WS_BORDER;
    if (TabStop()) params.style |= WS_TABSTOP;
}

void ListBox::HandleCreated() {
    SystemControl::HandleCreated();
    FillWindow();
    SendMessageW(hwnd_, LB_SETCURSEL, itemIndex_, 0);
}

void ListBox::HandleDestroying() {
    itemIndex_ = ItemIndex();
    SystemControl::HandleDestroying();
}

void ListBox::FillWindow() {
    if (!hwnd_) return;
    SendMessageW(hwnd_, WM_SETREDRAW, FALSE, 0);
    SendMessageW(hwnd_, LB_RESETCONTENT, 0, 0);
    for (const std::wstring& item : items_) SendMessageW(hwnd_, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
    SendMessageW(hwnd_, WM_SETREDRAW, TRUE, 0);
    InvalidateRect(hwnd_, nullptr, TRUE);
}

void ListBox::SetItems(std::vector<std::wstring> items) {
    items_ = std::move(items);
    itemIndex_ = -1;
    FillWindow();
}

int ListBox::ItemIndex() const {
    if (hwnd_) return static_cast<int>(SendMessageW(hwnd_, LB_GETCURSEL, 0, 0));
    return itemIndex_;
}

void ListBox::SetItemIndex(int index) {
    if (index < -1 || index >= Count()) index = -1;
    itemIndex_ = index;
    if (hwnd_) SendMessageW(hwnd_, LB_SETCURSEL, index, 0);
}

std::wstring ListBox::SelectedText() const {
    const int index = ItemIndex();
    return index >= 0 && index < Count() ? items_[index] : std::wstring();
}
