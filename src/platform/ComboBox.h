#pragma once
// The platform's combo box over the system "COMBOBOX" window: the items, the
// chosen one, the dropped list's width and length, owner drawing, and the
// events the screens bind.
//
// Events fire on the user's actions only: a choice in the list fires OnClick
// and then OnSelect (OnChange when no OnSelect is bound), typing in an edit
// field fires OnChange. Changes made by code (SetItemIndex, SetText, the item
// routines) fire none of them.
//
// The items live in the object, so they survive the window being made anew
// (a change of Style does that).
#include <functional>
#include <string>
#include <vector>

#include "platform/SystemControl.h"

enum class ComboStyle { DropDown, Simple, DropDownList, OwnerDrawFixed, OwnerDrawVariable };

// state: the ODS_* flags of the system's item drawing.
using DrawItemEvent = std::function<void(Control*, Canvas& canvas, int index, const RECT& rect, UINT state)>;
using MeasureItemEvent = std::function<void(Control*, int index, int& height)>;
// A handler may set the character to 0 to discard it.
using KeyPressEvent = std::function<void(Control*, wchar_t& key)>;

class ComboBox : public SystemControl {
public:
    explicit ComboBox(Component* owner);

    ComboStyle Style() const { return style_; }
    void SetStyle(ComboStyle style);
    bool OwnerDrawn() const { return style_ == ComboStyle::OwnerDrawFixed || style_ == ComboStyle::OwnerDrawVariable; }

    const std::vector<std::wstring>& Items() const { return items_; }
    void SetItems(std::vector<std::wstring> items);
    void AddItem(const std::wstring& text);
    void InsertItem(int index, const std::wstring& text);
    void ClearItems();
    int IndexOf(const std::wstring& text) const;

    int ItemIndex() const;
    void SetItemIndex(int index);
    // The chosen item's text in a list style; the edit field's text otherwise.
    // Setting it in a list style chooses the item with that text.
    std::wstring Text() const;
    void SetText(const std::wstring& text);

    int DropDownCount() const { return dropDownCount_; }
    void SetDropDownCount(int count);
    // The dropped list's width in pixels; at least the box's own width.
    int DroppedWidth() const;
    void SetDroppedWidth(int width);
    bool DroppedDown() const;
    void SetDroppedDown(bool dropped);
    int ItemHeight() const { return itemHeight_; }
    void SetItemHeight(int height);
    // The first item the dropped list shows.
    int TopIndex() const;

    // The focus is on the box or on its edit field.
    bool FocusWithin() const;

    // Fires OnClick for a choice in the list only.
    void Click() override;

    NotifyEvent OnChange;
    NotifyEvent OnSelect;
    NotifyEvent OnDropDown;
    NotifyEvent OnCloseUp;
    NotifyEvent OnEnter;
    NotifyEvent OnExit;
    KeyPressEvent OnKeyPress;
    DrawItemEvent OnDrawItem;
    MeasureItemEvent OnMeasureItem;

protected:
    virtual void Change();
    virtual void Select();
    virtual void DropDown();
    virtual void CloseUp();
    virtual void DoEnter();
    virtual void DoExit();
    void KeyPress(wchar_t& key) override;
    // Owner drawing: OnDrawItem when bound, else the item's text on the
    // highlight or window colour.
    virtual void DrawItem(Canvas& canvas, int index, const RECT& rect, UINT state);
    virtual void MeasureItem(int index, int& height);
    // Drawing over what the system painted, on a canvas over the client
    // area; nothing in the plain combo box.
    virtual void PaintOver(Canvas& canvas) {}

    void FillCreateParams(CreateParams& params) override;
    void HandleCreated() override;
    void HandleDestroying() override;
    void UpdateWindowBounds() override;
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // A DC in the message asks for the picture in it.
    LRESULT WmPaint(const PaintMessage& m) override;
    LRESULT WmCommand(const CommandMessage& m) override;

private:
    // After the system's WM_PAINT: into the DC it was handed, or the window's.
    void PaintOverWindow(HDC given);
    LRESULT WmDrawItem(const DrawItemMessage& m);
    LRESULT WmMeasureItem(const MeasureItemMessage& m);
    void FillWindow();
    int ListHeight() const;

    ComboStyle style_ = ComboStyle::DropDown;
    std::vector<std::wstring> items_;
    int itemIndex_ = -1;
    std::wstring text_;
    int dropDownCount_ = 8;
    int droppedWidth_ = 0;
    int itemHeight_ = 16;
    bool choosing_ = false;
};
