#include "grid/SelectAllBox.h"

#include <algorithm>

SelectAllBox::SelectAllBox(Component* owner) : WinControl(owner) { SetDoubleBuffered(true); }

void SelectAllBox::SetChecked(bool checked) {
    if (checked == checked_) return;
    checked_ = checked;
    Invalidate();
}

void SelectAllBox::HandleCreated() {
    // Windows made after it (the trees, when their parent is made later)
    // would otherwise cover it.
    SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
}

void SelectAllBox::Paint(Canvas& canvas) {
    const RECT client = ClientRect();
    canvas.SetBrushColor(GetColor());
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.FillRect(client);
    const int size = std::min<int>(13, std::min(client.right, client.bottom));
    RECT box{0, 0, size, size};
    OffsetRect(&box, (client.right - size) / 2, (client.bottom - size) / 2);
    DrawFrameControl(canvas.Handle(), &box, DFC_BUTTON, DFCS_BUTTONCHECK | DFCS_FLAT | (checked_ ? DFCS_CHECKED : 0));
}

void SelectAllBox::Click() {
    checked_ = !checked_;
    Invalidate();
    WinControl::Click();
}
