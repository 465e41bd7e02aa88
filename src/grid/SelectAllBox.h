#pragma once
// The grid's select-all box: a small check box window that sits on top of
// the main tree's header. It lies over another window, so it must be a window
// itself (a windowless control would be painted under the tree).
//
// OnClick fires when the user clicks it, after the tick changed; SetChecked
// from code changes the tick and fires nothing.
#include "platform/WinControl.h"

class SelectAllBox : public WinControl {
public:
    explicit SelectAllBox(Component* owner);

    bool Checked() const { return checked_; }
    void SetChecked(bool checked);

    void Paint(Canvas& canvas) override;
    void Click() override;

protected:
    void HandleCreated() override;

private:
    bool checked_ = false;
};
