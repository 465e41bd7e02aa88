#include "platform/xp/XPTillerCheckBox.h"

namespace {

constexpr int BoxSize = 13;
constexpr int CaptionGap = 4;
constexpr Color BoxBorder = 0x999999;
constexpr Color BoxMark = 0xF48545;
constexpr Color DisabledBorder = 0xCCCCCC;
constexpr Color DisabledFill = 0xF5F2F0;
constexpr Color DisabledMark = 0xAAAAAA;

}  // namespace

TXPTillerCheckBox::TXPTillerCheckBox(Component* owner) : CustomCheckBox(owner) {
    // Buffered: the face is painted whole, ground first, without flicker.
    SetDoubleBuffered(true);
}

void TXPTillerCheckBox::DrawBox(Canvas& canvas, const RECT& box, bool enabled) {
    canvas.SetPenWidth(1);
    canvas.SetPenColor(enabled ? BoxBorder : DisabledBorder);
    canvas.SetBrushColor(enabled ? colors::White : DisabledFill);
    canvas.Rectangle(box);
    const Color mark = enabled ? BoxMark : DisabledMark;
    if (State() == TCheckBoxState::cbGrayed) {
        canvas.SetBrushColor(mark);
        canvas.FillRect(RECT{box.left + 3, box.top + 3, box.right - 3, box.bottom - 3});
    } else if (State() == TCheckBoxState::cbChecked) {
        canvas.SetPenColor(mark);
        canvas.SetPenWidth(2);
        canvas.MoveTo(box.left + 3, box.top + 6);
        canvas.LineTo(box.left + 5, box.top + 9);
        canvas.LineTo(box.left + 10, box.top + 3);
        canvas.SetPenWidth(1);
    }
}

void TXPTillerCheckBox::Paint(Canvas& canvas) {
    const RECT client = ClientRect();
    canvas.SetBrushColor(GetColor());
    canvas.FillRect(client);
    const bool enabled = IsEnabledWithParents(this);
    const int top = client.top + (client.bottom - client.top - BoxSize) / 2;
    const bool boxLeft = Alignment() == TextAlign::Right;
    const int left = boxLeft ? client.left : client.right - BoxSize;
    DrawBox(canvas, RECT{left, top, left + BoxSize, top + BoxSize}, enabled);
    if (Caption().empty()) return;
    Font font = GetFont();
    if (!enabled) font.SetColor(colors::GrayText);
    canvas.SetFont(font);
    canvas.SetBrushStyle(BrushStyle::Clear);
    RECT text = boxLeft ? RECT{left + BoxSize + CaptionGap, client.top, client.right, client.bottom}
                        : RECT{client.left, client.top, left - CaptionGap, client.bottom};
    canvas.DrawText(Caption(), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

void TXPTillerCheckBox::KeyDown(WORD& key, ShiftState shift) {
    CustomCheckBox::KeyDown(key, shift);
    // One toggle per press, however long Space is held.
    if (key == VK_SPACE && !keyRepeats_) Toggle();
}

LRESULT TXPTillerCheckBox::WmKeyDown(const KeyMessage& m) {
    keyRepeats_ = m.Repeated();
    return CustomCheckBox::WmKeyDown(m);
}
