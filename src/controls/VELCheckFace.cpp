#include "controls/VELCheckFace.h"

#include <algorithm>

#include "controls/VELButtons.h"
#include "controls/VELGrafx.h"
#include "platform/Control.h"
#include "platform/Picture.h"

int CheckGlyphCell(const CheckFaceLook& look) {
    int cell = check_cell::Normal;
    if (look.focused) cell = check_cell::Focused;
    if (look.highlighted) cell = check_cell::MouseOver;
    if (look.mousePressed) cell = check_cell::Pressed;
    if (!look.enabled) cell = check_cell::Disabled;
    return cell;
}

RECT CheckBoxRect(const RECT& client, int thumbWidth) {
    const int top = client.top + (GetRectHeight(client) - thumbWidth) / 2;
    return RECT{client.left, top, client.left + thumbWidth, top + thumbWidth};
}

RECT DrawCheckGlyph(HDC dc, const PngImage& strip, const RECT& box, const CheckFaceLook& look) {
    const int cellWidth = strip.Width() / check_cell::Count;
    const int thumb = GetRectWidth(box);
    const int x = box.left + (thumb - cellWidth) / 2;
    const int y = box.top + (thumb - strip.Height()) / 2;
    if (cellWidth > 0) DrawGlyphCell(dc, strip, CheckGlyphCell(look), cellWidth, x, y);
    return RECT{x, y, x + cellWidth, y + strip.Height()};
}

void DrawCheckCaption(Canvas& canvas, const RECT& client, const RECT& box, const CheckCaption& caption) {
    canvas.SetFont(caption.font);
    canvas.SetBrushStyle(BrushStyle::Clear);
    const SIZE size = canvas.TextExtent(caption.text);
    RECT room{box.right + caption.iconSpace, client.top, client.right - 2, client.bottom};
    if (caption.rightJustified) room.left = std::max<LONG>(room.left, room.right - size.cx);
    RECT drawn = room;
    canvas.DrawText(caption.text, drawn, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (!caption.focusRect) return;
    const int top = client.top + (GetRectHeight(client) - size.cy) / 2;
    RECT outline{room.left - 1, top - 1, std::min<LONG>(room.left + size.cx, room.right) + 1, top + size.cy + 1};
    canvas.SetPenColor(colors::Black);
    canvas.SetPenWidth(1);
    canvas.SetPenStyle(PS_DOT);
    canvas.Rectangle(outline);
    canvas.SetPenStyle(PS_SOLID);
}

bool BackgroundCache::Fits(int width, int height) const {
    return picture_ && picture_->Width() == width && picture_->Height() == height;
}

void BackgroundCache::Refill(Control& control) {
    picture_ = std::make_unique<OffscreenBitmap>(nullptr, std::max(control.Width(), 1), std::max(control.Height(), 1));
    if (!picture_->Valid()) {
        picture_.reset();
        return;
    }
    PaintParentBackground(&control, picture_->Dc(), false);
}

void BackgroundCache::CopyTo(HDC dc) const {
    if (picture_) BitBlt(dc, 0, 0, picture_->Width(), picture_->Height(), picture_->Dc(), 0, 0, SRCCOPY);
}

void PaintCheckBackground(Canvas& canvas, Control& control, BackgroundCache& cache, bool transparent) {
    if (transparent) {
        if (!cache.Fits(control.Width(), control.Height())) cache.Refill(control);
        cache.CopyTo(canvas.Handle());
        return;
    }
    canvas.SetBrushColor(control.GetColor());
    canvas.FillRect(RECT{0, 0, control.Width(), control.Height()});
}

void DrawCheckFace(HDC dc, Control& control, BackgroundCache& cache, const CheckFaceParts& parts,
                   const std::function<void(Canvas&, const RECT& box)>& drawBox) {
    if (control.Width() <= 0 || control.Height() <= 0) return;
    OffscreenBitmap picture(dc, control.Width(), control.Height());
    if (!picture) return;
    {
        Canvas canvas(picture.Dc());
        PaintCheckBackground(canvas, control, cache, parts.transparent);
        const RECT client = control.ClientRect();
        RECT box = CheckBoxRect(client, parts.thumbWidth);
        if (parts.glyph && !parts.glyph->Empty()) box = DrawCheckGlyph(picture.Dc(), *parts.glyph->Image(), box, parts.look);
        else drawBox(canvas, box);
        DrawCheckCaption(canvas, client, box, parts.caption);
    }
    BitBlt(dc, 0, 0, control.Width(), control.Height(), picture.Dc(), 0, 0, SRCCOPY);
}

bool CheckFacePaintsLater(bool transparent, bool checked, const Picture& glyph, const Picture& checkedGlyph) {
    return transparent || (checked && !glyph.Empty()) || (!checked && !checkedGlyph.Empty());
}
