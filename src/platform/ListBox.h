#pragma once
// The platform's list box over the system "LISTBOX" window: its items and
// the chosen one.
//
// Events fire on the user's actions only: a click fires OnClick, a double
// click OnDblClick, keys OnKeyDown (WinControl). SetItems and SetItemIndex
// fire nothing.
//
// The items live in the object, so they survive the window being made anew.
#include <string>
#include <vector>

#include "platform/SystemControl.h"

class ListBox : public SystemControl {
public:
    explicit ListBox(Component* owner);

    const std::vector<std::wstring>& Items() const { return items_; }
    // The choice goes with the old items: none is chosen afterwards.
    void SetItems(std::vector<std::wstring> items);
    int Count() const { return static_cast<int>(items_.size()); }

    // -1 when none is chosen.
    int ItemIndex() const;
    // Anything outside the items chooses none.
    void SetItemIndex(int index);
    // The chosen item's text; empty when none is chosen.
    std::wstring SelectedText() const;

protected:
    void FillCreateParams(CreateParams& params) override;
    void HandleCreated() override;
    void HandleDestroying() override;

private:
    void FillWindow();

    std::vector<std::wstring> items_;
    int itemIndex_ = -1;
};
