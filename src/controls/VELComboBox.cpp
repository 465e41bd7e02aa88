#include "controls/VELComboBox.h"

#include "controls/ControlMsgHint.h"
#include "controls/VELStateColors.h"
#include "platform/GdiHandles.h"
#include "platform/HintPopup.h"

namespace {

constexpr Color DisabledFill = 0xF5F2F0;
constexpr Color HotText = 0x333333;
constexpr Color ColdText = 0x999999;

// Case-insensitive, as the error texts are compared everywhere.
bool SameText(const std::wstring& a, const std::wstring& b) {
    return CompareStringW(LOCALE_USER_DEFAULT, NORM_IGNORECASE, a.c_str(), static_cast<int>(a.size()), b.c_str(),
                          static_cast<int>(b.size())) == CSTR_EQUAL;
}

int ScrollThumbWidth() { return GetSystemMetrics(SM_CXHTHUMB); }

}  // namespace

int ChooseDropWidthItem(const std::vector<std::wstring>& items) {
    int chosen = 0;
    size_t before = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].size() > before) chosen = static_cast<int>(i);
        before = items[i].size();
    }
    return chosen;
}

TVELComboBox::TVELComboBox(Component* owner) : ComboBox(owner) {
    Font font = GetFont();
    font.SetName(L"微软雅黑");
    font.SetSize(10);
    SetFont(font);
    itemHint_ = Make<HintPopup>();
}

TVELComboBox::~TVELComboBox() {
    // The follow thread watches this window: it ends before the window goes.
    if (bubble_) bubble_->StopFollowing();
}

void TVELComboBox::Notification(Component* gone) {
    ComboBox::Notification(gone);
    if (gone == bubble_) bubble_ = nullptr;
    if (gone == itemHint_) itemHint_ = nullptr;
}

void TVELComboBox::Store(Color& field, Color color) {
    field = color;
    Invalidate();
}

void TVELComboBox::SetCustomedHintType(THintType type) {
    if (type == customedHintType_) return;
    customedHintType_ = type;
    hintChanged_ = true;
    Invalidate();
}

void TVELComboBox::SetCustomedHintText(const std::wstring& text) {
    if (SameText(text, customedHintText_)) return;
    const bool frameChanges = text.empty() || customedHintText_.empty();
    customedHintText_ = text;
    hintChanged_ = true;
    if (frameChanges) Invalidate();
}

void TVELComboBox::SetAutoCalDropArrayWidth(bool value) {
    autoCalDropArrayWidth_ = value;
    ApplyDropWidth();
}

int TVELComboBox::TextWidth(const std::wstring& text) {
    const WindowDc dc(HandleAllocated() ? hwnd_ : nullptr);
    Canvas canvas(dc.Handle());
    canvas.SetFont(GetFont());
    return canvas.TextExtent(text).cx;
}

void TVELComboBox::ApplyDropWidth() {
    if (!autoCalDropArrayWidth_ || activeHintWhenHidden_) return;
    const std::wstring text = Items().empty() ? std::wstring() : Items()[ChooseDropWidthItem(Items())];
    measuredItemWidth_ = TextWidth(text);
    SetDroppedWidth(measuredItemWidth_ + GetSystemMetrics(SM_CXHSCROLL) + 5);
}

void TVELComboBox::Loaded() {
    textAreaWidth_ = Width() - ScrollThumbWidth();
    ApplyDropWidth();
}

void TVELComboBox::HandleCreated() {
    ComboBox::HandleCreated();
    Loaded();
}

void TVELComboBox::EnabledChanged() {
    SetColor(Enabled() ? colors::Window : DisabledFill);
    ComboBox::EnabledChanged();
}

void TVELComboBox::SetHot(bool hot) {
    if (hot == hot_) return;
    hot_ = hot;
    Invalidate();
}

void TVELComboBox::MouseEnter() {
    ComboBox::MouseEnter();
    SetHot(true);
    if (OnMouseMoveIn) OnMouseMoveIn(this);
}

void TVELComboBox::MouseLeave() {
    ComboBox::MouseLeave();
    if (!FocusWithin()) SetHot(false);
    if (OnMouseMoveOut) OnMouseMoveOut(this);
}

void TVELComboBox::MouseDown(MouseButton button, ShiftState shift, int x, int y) {
    ComboBox::MouseDown(button, shift, x, y);
    if (button == MouseButton::Left) SetHot(true);
}

void TVELComboBox::MouseUp(MouseButton button, ShiftState shift, int x, int y) {
    ComboBox::MouseUp(button, shift, x, y);
    if (button == MouseButton::Left) SetHot(true);
}

void TVELComboBox::Click() {
    HideItemHint();
    ComboBox::Click();
}

void TVELComboBox::Change() {
    ComboBox::Change();
    ApplyDropWidth();
}

void TVELComboBox::Select() {
    ComboBox::Select();
    ApplyDropWidth();
}

void TVELComboBox::CloseUp() {
    HideItemHint();
    ComboBox::CloseUp();
    Invalidate();
}

void TVELComboBox::DoEnter() {
    ComboBox::DoEnter();
    ApplyDropWidth();
}

void TVELComboBox::DoExit() {
    SetHot(false);
    HideItemHint();
    ComboBox::DoExit();
}

void TVELComboBox::KeyPress(wchar_t& key) {
    ComboBox::KeyPress(key);
    if (key == L'\r' && tabOnEnter_) {
        PostMessageW(hwnd_, WM_KEYDOWN, VK_TAB, 0);
        key = 0;
    }
}

void TVELComboBox::FocusGained() {
    SetHot(true);
    ApplyDropWidth();
    if (Style() != ComboStyle::DropDownList || customedHintType_ == THintType::htNull || customedHintText_.empty())
        return;
    OutputDebugStringW(L"====>TVELComboBox.WMSETFOCUS");
    if (bubble_ && hintChanged_) {
        TControlMsgHint* old = bubble_;
        bubble_ = nullptr;
        FreeComponent(old);
    }
    if (!bubble_) bubble_ = Make<TControlMsgHint>();
    bubble_->ShowHintFor(customedHintText_, hwnd_, true, MakeHintOffsets(0, 2));
}

void TVELComboBox::FocusLost() {
    hot_ = false;
    Invalidate();
    if (!bubble_) return;
    OutputDebugStringW(L"====>TVELComboBox.WMKILLFOCUS");
    // Freed after this message; its thread ends now, so that no late move
    // brings the hidden bubble back.
    bubble_->StopFollowing();
    bubble_->Release();
    bubble_ = nullptr;
}

std::wstring TVELComboBox::ItemHintText(int index) const {
    if (index < 0 || index >= static_cast<int>(Items().size())) return {};
    const std::wstring& item = Items()[index];
    if (!showRelateItems_) return item;
    if (index >= static_cast<int>(relateItems_.size())) return item;
    return itemsHeaderWord_ + L"[" + item + L"]" + L"    " + relateItemsHeaderWord_ + L"[" + relateItems_[index] + L"]";
}

void TVELComboBox::HideItemHint() {
    if (itemHint_) itemHint_->HideHint();
}

void TVELComboBox::ShowItemHint(int index) {
    HideItemHint();
    firstVisibleIndex_ = TopIndex();
    lastVisibleIndex_ = firstVisibleIndex_ + DropDownCount();
    hintItemIndex_ = index;
    if (index < firstVisibleIndex_ || index >= lastVisibleIndex_ || !activeHintWhenHidden_) return;
    if (TextWidth(currentItemText_) <= textAreaWidth_) return;
    const std::wstring text = ItemHintText(index);
    SIZE size{};
    {
        const WindowDc dc(hwnd_);
        Canvas canvas(dc.Handle());
        canvas.SetFont(GetFont());
        size = canvas.TextExtent(text);
    }
    POINT at;
    GetCursorPos(&at);
    itemHint_->SetFont(GetFont());
    itemHint_->SetBackgroundColor(hintBackGroundColor_);
    itemHint_->SetTextColor(itemHintTextColor_);
    itemHint_->ActivateHint(RECT{at.x, at.y, at.x + size.cx + 20, at.y + size.cy + 2}, text);
}

void TVELComboBox::DrawItem(Canvas& canvas, int index, const RECT& rect, UINT state) {
    ComboBox::DrawItem(canvas, index, rect, state);
    currentItemText_ = index >= 0 && index < static_cast<int>(Items().size()) ? Items()[index] : std::wstring();
    HideItemHint();
    canvas.TextOut(rect.left, rect.top, currentItemText_);
    if ((state & ODS_SELECTED) && DroppedDown()) ShowItemHint(index);
}

void TVELComboBox::PaintFlatLook(Canvas& canvas) {
    const RECT r = ClientRect();
    const int thumb = ScrollThumbWidth();
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(Enabled() ? colors::White : GetColor());
    canvas.FillRect(RECT{r.right - thumb - 2, r.top, r.right, r.bottom});

    const bool dropped = DroppedDown();
    const int apexX = r.right - thumb / 2 - 4;
    const int middle = (r.top + r.bottom) / 2;
    VELStateColorPair colours = VELStateColors::Normal;
    if (Enabled() && customedHintType_ == THintType::htErr && !customedHintText_.empty()) colours = VELStateColors::Error;
    else if (dropped) colours = VELStateColors::Hot;
    DrawArrow(canvas, apexX, dropped ? middle - 2 : middle + 2, dropped, colours.frame);
    DrawRoundFrame(canvas, r, colours.frame, colours.halo);
}

LRESULT TVELComboBox::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    const WindowMessage m{message, wParam, lParam};
    switch (message) {
        case WM_NCLBUTTONUP: return WmNcLButtonUp(m);
        case WM_CTLCOLOREDIT: return WmCtlColorEdit(CtlColorMessage{m});
        default: return ComboBox::WndProc(message, wParam, lParam);
    }
}

void TVELComboBox::FocusChanged(bool focused) {
    if (focused) FocusGained();
    else FocusLost();
}

LRESULT TVELComboBox::WmNcLButtonUp(const WindowMessage& m) {
    const LRESULT result = DefaultHandler(m);
    SetHot(false);
    return result;
}

LRESULT TVELComboBox::WmCtlColorEdit(const CtlColorMessage& m) {
    const LRESULT result = DefaultHandler(m);
    if (Enabled()) SetTextColor(m.Dc(), hot_ ? HotText : ColdText);
    return result;
}
