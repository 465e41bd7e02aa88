#include "platform/ComboBox.h"

#include <algorithm>

#include "platform/GdiHandles.h"

namespace {

bool IsListStyle(ComboStyle style) { return style != ComboStyle::DropDown && style != ComboStyle::Simple; }

DWORD StyleBits(ComboStyle style) {
    switch (style) {
        case ComboStyle::DropDown: return CBS_DROPDOWN | CBS_AUTOHSCROLL;
        case ComboStyle::Simple: return CBS_SIMPLE | CBS_AUTOHSCROLL;
        case ComboStyle::DropDownList: return CBS_DROPDOWNLIST;
        case ComboStyle::OwnerDrawFixed: return CBS_DROPDOWNLIST | CBS_OWNERDRAWFIXED | CBS_HASSTRINGS;
        case ComboStyle::OwnerDrawVariable: return CBS_DROPDOWNLIST | CBS_OWNERDRAWVARIABLE | CBS_HASSTRINGS;
    }
    return CBS_DROPDOWN;
}

}  // namespace

ComboBox::ComboBox(Component* owner) : SystemControl(owner, L"COMBOBOX") {
    SetBounds(0, 0, 145, 21);
    SetTabStop(true);
    SetColor(colors::Window);
}

void ComboBox::SetStyle(ComboStyle style) {
    if (style == style_) return;
    style_ = style;
    // The class reads its style only when the window is made.
    if (HandleAllocated()) RecreateWindow();
}

void ComboBox::FillCreateParams(CreateParams& params) {
    SystemControl::FillCreateParams(params);
    params.style |= StyleBits(style_) | WS_VSCROLL;
    if (TabStop()) params.style |= WS_TABSTOP;
}

void ComboBox::HandleCreated() {
    SystemControl::HandleCreated();
    FillWindow();
    if (OwnerDrawn()) SendMessageW(hwnd_, CB_SETITEMHEIGHT, 0, itemHeight_);
    // An item chosen before the window existed is shown in the edit field
    // too; a typed text stands only when no item was chosen.
    if (IsListStyle(style_) || itemIndex_ >= 0) SendMessageW(hwnd_, CB_SETCURSEL, itemIndex_, 0);
    else SetWindowTextW(hwnd_, text_.c_str());
    if (droppedWidth_ > 0) SendMessageW(hwnd_, CB_SETDROPPEDWIDTH, droppedWidth_, 0);
    UpdateWindowBounds();
}

void ComboBox::HandleDestroying() {
    itemIndex_ = ItemIndex();
    text_ = Text();
    SystemControl::HandleDestroying();
}

void ComboBox::FillWindow() {
    if (!hwnd_) return;
    SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
    for (const std::wstring& item : items_) SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(item.c_str()));
}

int ComboBox::ListHeight() const {
    int height = itemHeight_;
    if (hwnd_) height = static_cast<int>(SendMessageW(hwnd_, CB_GETITEMHEIGHT, 0, 0));
    return std::max(height, 1) * std::max(dropDownCount_, 1) + 2;
}

void ComboBox::UpdateWindowBounds() {
    if (!hwnd_) return;
    // The window of a dropping combo box covers its list too; its window
    // rectangle stays the box's own.
    const RECT b = BoundsRect();
    const int list = style_ == ComboStyle::Simple ? 0 : ListHeight();
    SetWindowPos(hwnd_, nullptr, b.left, b.top, b.right - b.left, b.bottom - b.top + list,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

void ComboBox::SetItems(std::vector<std::wstring> items) {
    items_ = std::move(items);
    itemIndex_ = -1;
    FillWindow();
}

void ComboBox::AddItem(const std::wstring& text) {
    items_.push_back(text);
    if (hwnd_) SendMessageW(hwnd_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

void ComboBox::InsertItem(int index, const std::wstring& text) {
    index = std::clamp(index, 0, static_cast<int>(items_.size()));
    items_.insert(items_.begin() + index, text);
    if (hwnd_) SendMessageW(hwnd_, CB_INSERTSTRING, index, reinterpret_cast<LPARAM>(text.c_str()));
    else if (itemIndex_ >= index) ++itemIndex_;
}

void ComboBox::ClearItems() {
    items_.clear();
    itemIndex_ = -1;
    if (hwnd_) SendMessageW(hwnd_, CB_RESETCONTENT, 0, 0);
}

int ComboBox::IndexOf(const std::wstring& text) const {
    const auto at = std::find(items_.begin(), items_.end(), text);
    return at == items_.end() ? -1 : static_cast<int>(at - items_.begin());
}

int ComboBox::ItemIndex() const {
    if (hwnd_) return static_cast<int>(SendMessageW(hwnd_, CB_GETCURSEL, 0, 0));
    return itemIndex_;
}

void ComboBox::SetItemIndex(int index) {
    if (index < -1 || index >= static_cast<int>(items_.size())) index = -1;
    itemIndex_ = index;
    if (hwnd_) SendMessageW(hwnd_, CB_SETCURSEL, index, 0);
}

std::wstring ComboBox::Text() const {
    if (IsListStyle(style_)) {
        const int index = ItemIndex();
        return index >= 0 && index < static_cast<int>(items_.size()) ? items_[index] : std::wstring();
    }
    if (!hwnd_) return text_;
    std::wstring text(static_cast<size_t>(GetWindowTextLengthW(hwnd_)) + 1, L'\0');
    text.resize(static_cast<size_t>(GetWindowTextW(hwnd_, text.data(), static_cast<int>(text.size()))));
    return text;
}

void ComboBox::SetText(const std::wstring& text) {
    if (IsListStyle(style_)) {
        if (const int index = IndexOf(text); index >= 0) SetItemIndex(index);
        return;
    }
    text_ = text;
    if (hwnd_) SetWindowTextW(hwnd_, text.c_str());
}

void ComboBox::SetDropDownCount(int count) {
    dropDownCount_ = count;
    UpdateWindowBounds();
}

int ComboBox::DroppedWidth() const {
    if (hwnd_) return static_cast<int>(SendMessageW(hwnd_, CB_GETDROPPEDWIDTH, 0, 0));
    return std::max(droppedWidth_, Width());
}

void ComboBox::SetDroppedWidth(int width) {
    droppedWidth_ = width;
    if (hwnd_) SendMessageW(hwnd_, CB_SETDROPPEDWIDTH, width, 0);
}

bool ComboBox::FocusWithin() const {
    const HWND focus = GetFocus();
    return hwnd_ && focus && (focus == hwnd_ || IsChild(hwnd_, focus));
}

bool ComboBox::DroppedDown() const { return hwnd_ && SendMessageW(hwnd_, CB_GETDROPPEDSTATE, 0, 0) != 0; }

void ComboBox::SetDroppedDown(bool dropped) {
    if (hwnd_) SendMessageW(hwnd_, CB_SHOWDROPDOWN, dropped ? TRUE : FALSE, 0);
}

void ComboBox::SetItemHeight(int height) {
    itemHeight_ = height;
    if (hwnd_ && OwnerDrawn()) SendMessageW(hwnd_, CB_SETITEMHEIGHT, 0, height);
    UpdateWindowBounds();
}

int ComboBox::TopIndex() const { return hwnd_ ? static_cast<int>(SendMessageW(hwnd_, CB_GETTOPINDEX, 0, 0)) : 0; }

void ComboBox::Change() {
    if (OnChange) OnChange(this);
}

void ComboBox::Select() {
    if (OnSelect) OnSelect(this);
    else Change();
}

void ComboBox::DropDown() {
    if (OnDropDown) OnDropDown(this);
}

void ComboBox::CloseUp() {
    if (OnCloseUp) OnCloseUp(this);
}

void ComboBox::DoEnter() {
    if (OnEnter) OnEnter(this);
}

void ComboBox::DoExit() {
    if (OnExit) OnExit(this);
}

void ComboBox::KeyPress(wchar_t& key) {
    if (OnKeyPress) OnKeyPress(this, key);
}

void ComboBox::Click() {
    // A combo box is clicked by choosing an item, not by the button that
    // opens its list.
    if (choosing_) SystemControl::Click();
}

void ComboBox::DrawItem(Canvas& canvas, int index, const RECT& rect, UINT state) {
    if (OnDrawItem) {
        OnDrawItem(this, canvas, index, rect, state);
        return;
    }
    const bool selected = (state & ODS_SELECTED) != 0;
    canvas.SetBrushColor(selected ? colors::Highlight : GetColor());
    canvas.FillRect(rect);
    if (index < 0 || index >= static_cast<int>(items_.size())) return;
    SetBkMode(canvas.Handle(), TRANSPARENT);
    SetTextColor(canvas.Handle(), ColorToRGB(selected ? colors::HighlightText : GetFont().TextColor()));
    canvas.TextOut(rect.left + 2, rect.top, items_[index]);
}

void ComboBox::MeasureItem(int index, int& height) {
    if (OnMeasureItem) OnMeasureItem(this, index, height);
}

LRESULT ComboBox::WmDrawItem(const DrawItemMessage& m) {
    const DRAWITEMSTRUCT& item = m.Item();
    Canvas canvas(item.hDC);
    canvas.SetFont(GetFont());
    const int index = static_cast<int>(item.itemID);
    if (index < 0) {
        canvas.SetBrushColor(GetColor());
        canvas.FillRect(item.rcItem);
    } else {
        DrawItem(canvas, index, item.rcItem, item.itemState);
    }
    return TRUE;
}

LRESULT ComboBox::WmMeasureItem(const MeasureItemMessage& m) {
    MEASUREITEMSTRUCT& item = m.Item();
    int height = itemHeight_;
    if (style_ == ComboStyle::OwnerDrawVariable && static_cast<int>(item.itemID) >= 0)
        MeasureItem(static_cast<int>(item.itemID), height);
    item.itemHeight = static_cast<UINT>(std::max(height, 1));
    return TRUE;
}

LRESULT ComboBox::WmCommand(const CommandMessage& m) {
    switch (m.Code()) {
        case CBN_SELCHANGE:
            choosing_ = true;
            try {
                Click();
                Select();
            } catch (...) {
                choosing_ = false;
                throw;
            }
            choosing_ = false;
            break;
        case CBN_EDITCHANGE: Change(); break;
        case CBN_DROPDOWN: DropDown(); break;
        case CBN_CLOSEUP: CloseUp(); break;
        case CBN_SETFOCUS: DoEnter(); break;
        case CBN_KILLFOCUS: DoExit(); break;
        default: break;
    }
    return 0;
}

void ComboBox::PaintOverWindow(HDC given) {
    if (!hwnd_) return;
    const auto paintOver = [this](HDC dc) {
        Canvas canvas(dc);
        canvas.SetFont(GetFont());
        PaintOver(canvas);
    };
    if (given) {
        paintOver(given);
    } else {
        const WindowDc dc(hwnd_);
        paintOver(dc.Handle());
    }
}

LRESULT ComboBox::WmPaint(const PaintMessage& m) {
    const LRESULT result = SystemControl::WmPaint(m);
    PaintOverWindow(m.GivenDc());
    return result;
}

LRESULT ComboBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const WindowMessage m{message, wParam, lParam};
    switch (message) {
        case ReflectedMessage(WM_DRAWITEM): return WmDrawItem(DrawItemMessage{m});
        case ReflectedMessage(WM_MEASUREITEM): return WmMeasureItem(MeasureItemMessage{m});
        default: return SystemControl::WndProc(message, wParam, lParam);
    }
}
