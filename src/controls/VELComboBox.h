#pragma once
// The module's drop-down choice box: the platform combo box with a flat look
// painted over the system's (a white arrow area with a small chevron and the
// rounded two-colour frame in the state colours), grey text that darkens
// while hot, Enter acting as Tab, an error text shown in the error-hint
// bubble above the box while it has the focus, an optional dropped width
// taken from the item texts, and for owner-drawn lists a hint with the full
// text of an item too wide for the box.
//
// Setters change and repaint only; no setter fires an event. OnMouseMoveIn
// and OnMouseMoveOut fire on the mouse's own entering and leaving; the
// platform events as ComboBox says.
#include <string>
#include <vector>

#include "controls/VELPublic.h"
#include "platform/ComboBox.h"

class TControlMsgHint;
class HintPopup;

class TVELComboBox : public ComboBox {
public:
    explicit TVELComboBox(Component* owner);
    ~TVELComboBox() override;

    Color SelectBorderColor() const { return selectBorderColor_; }
    void SetSelectBorderColor(Color color) { Store(selectBorderColor_, color); }
    Color SelectButtonColor() const { return selectButtonColor_; }
    void SetSelectButtonColor(Color color) { Store(selectButtonColor_, color); }
    Color UnSelectBorderColor() const { return unSelectBorderColor_; }
    void SetUnSelectBorderColor(Color color) { Store(unSelectBorderColor_, color); }
    Color UnSelectButtonColor() const { return unSelectButtonColor_; }
    void SetUnSelectButtonColor(Color color) { Store(unSelectButtonColor_, color); }
    Color OutBackGroudColor() const { return outBackGroudColor_; }
    void SetOutBackGroudColor(Color color) { Store(outBackGroudColor_, color); }
    Color DisableColor() const { return disableColor_; }
    void SetDisableColor(Color color) { Store(disableColor_, color); }

    bool ActiveHintWhenHidden() const { return activeHintWhenHidden_; }
    void SetActiveHintWhenHidden(bool value) { activeHintWhenHidden_ = value; }
    Color HintBackGroundColor() const { return hintBackGroundColor_; }
    void SetHintBackGroundColor(Color color) { hintBackGroundColor_ = color; }
    bool AutoCalDropArrayWidth() const { return autoCalDropArrayWidth_; }
    void SetAutoCalDropArrayWidth(bool value);
    const std::vector<std::wstring>& RelateItems() const { return relateItems_; }
    void SetRelateItems(const std::vector<std::wstring>& items) { relateItems_ = items; }
    bool ShowRelateItems() const { return showRelateItems_; }
    void SetShowRelateItems(bool value) { showRelateItems_ = value; }
    const std::wstring& ItemsHeaderWord() const { return itemsHeaderWord_; }
    void SetItemsHeaderWord(const std::wstring& word) { itemsHeaderWord_ = word; }
    const std::wstring& RelateItemsHeaderWord() const { return relateItemsHeaderWord_; }
    void SetRelateItemsHeaderWord(const std::wstring& word) { relateItemsHeaderWord_ = word; }
    bool TabOnEnter() const { return tabOnEnter_; }
    void SetTabOnEnter(bool value) { tabOnEnter_ = value; }
    const std::wstring& ExtraTag() const { return extraTag_; }
    void SetExtraTag(const std::wstring& tag) { extraTag_ = tag; }

    THintType CustomedHintType() const { return customedHintType_; }
    void SetCustomedHintType(THintType type);
    const std::wstring& CustomedHintText() const { return customedHintText_; }
    void SetCustomedHintText(const std::wstring& text);

    NotifyEvent OnMouseMoveIn;
    NotifyEvent OnMouseMoveOut;

    // Takes the text area's width and applies the dropped-width rule, as at
    // the end of a form's loading (the window's creation does it too).
    void Loaded();

    // What the control shows now (for the screens' tests).
    bool Hot() const { return hot_; }
    TControlMsgHint* Bubble() const { return bubble_; }
    HintPopup* ItemHint() const { return itemHint_; }
    const std::wstring& CurrentItemText() const { return currentItemText_; }
    // The flat look over what the system drew, on any canvas over the
    // client rectangle.
    void PaintFlatLook(Canvas& canvas);
    // The hint text of an item: with ShowRelateItems, both texts under their
    // header words.
    std::wstring ItemHintText(int index) const;

    void MouseEnter() override;
    void MouseLeave() override;
    void MouseDown(MouseButton button, ShiftState shift, int x, int y) override;
    void MouseUp(MouseButton button, ShiftState shift, int x, int y) override;
    void Click() override;
    void EnabledChanged() override;
    void Notification(Component* gone) override;

protected:
    void Change() override;
    void Select() override;
    void CloseUp() override;
    void DoEnter() override;
    void DoExit() override;
    void KeyPress(wchar_t& key) override;
    void DrawItem(Canvas& canvas, int index, const RECT& rect, UINT state) override;
    void HandleCreated() override;
    void PaintOver(Canvas& canvas) override { PaintFlatLook(canvas); }
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void FocusChanged(bool focused) override;

private:
    // A release on the button ends the hot look.
    LRESULT WmNcLButtonUp(const WindowMessage& m);
    // The edit field of the styles that have one asks its combo box.
    LRESULT WmCtlColorEdit(const CtlColorMessage& m);
    void Store(Color& field, Color color);
    void SetHot(bool hot);
    void ApplyDropWidth();
    void FocusGained();
    void FocusLost();
    void ShowItemHint(int index);
    void HideItemHint();
    int TextWidth(const std::wstring& text);

    Color selectBorderColor_ = 0x800000;
    Color selectButtonColor_ = 0xC78D8D;
    Color unSelectBorderColor_ = 0x800000;
    Color unSelectButtonColor_ = 0xDEBCBC;
    bool hot_ = false;
    HintPopup* itemHint_ = nullptr;
    int measuredItemWidth_ = 0;
    std::wstring currentItemText_;
    int textAreaWidth_ = 0;
    int firstVisibleIndex_ = 0;
    int lastVisibleIndex_ = 0;
    int hintItemIndex_ = -1;
    bool activeHintWhenHidden_ = false;
    Color hintBackGroundColor_ = colors::System(COLOR_INFOBK);
    Color itemHintTextColor_ = 0xFF00FF;
    std::vector<std::wstring> relateItems_;
    bool showRelateItems_ = false;
    std::wstring itemsHeaderWord_;
    std::wstring relateItemsHeaderWord_;
    bool autoCalDropArrayWidth_ = false;
    Color outBackGroudColor_ = colors::Light3D;
    Color disableColor_ = 0x808080;
    bool tabOnEnter_ = true;
    std::wstring extraTag_;
    THintType customedHintType_ = THintType::htErr;
    std::wstring customedHintText_;
    bool hintChanged_ = false;
    TControlMsgHint* bubble_ = nullptr;
};

// The dropped-width rule's item: the last one whose text has more characters
// than the text of the item just before it (the first compared with an empty
// text); 0 when there are none.
int ChooseDropWidthItem(const std::vector<std::wstring>& items);
