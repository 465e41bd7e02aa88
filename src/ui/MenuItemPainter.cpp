#include "ui/MenuItemPainter.h"

#include "platform/ImageList.h"

namespace {

void Fill(Canvas& canvas, Color color, const RECT& r) {
    canvas.SetPenColor(color);
    canvas.SetBrushColor(color);
    canvas.Rectangle(r);
}

void DrawTexts(MenuItem& item, Canvas& canvas, const RECT& rect, OwnerDrawState state) {
    Font font;
    font.SetName(L"微软雅黑");
    font.SetSize(9);
    font.SetColor(state.grayed ? colors::BtnShadow : colors::Black);
    canvas.SetFont(font);
    canvas.SetBrushStyle(BrushStyle::Clear);
    // DT_VCENTER without DT_SINGLELINE does nothing: the text starts at the top.
    RECT caption{rect.left + 34, rect.top + 3, rect.right, rect.bottom};
    canvas.DrawText(item.Caption(), caption, DT_VCENTER);
    RECT shortcut{rect.left + 34, rect.top + 3, rect.right - 10, rect.bottom};
    canvas.DrawText(item.ShortCutText(), shortcut, DT_VCENTER | DT_RIGHT);
    if (item.Checked()) {
        if (item.RadioItem()) {
            canvas.TextOut(rect.left + 4, rect.top, L"=");
        } else {
            font.SetHeight(-16);
            canvas.SetFont(font);
            canvas.TextOut(rect.left + 2, rect.top, L"a");
        }
    }
}

}  // namespace

void DrawModuleMenuItem(MenuItem& item, Canvas& canvas, const RECT& rect, OwnerDrawState state) {
    const bool separator = item.IsLine();
    const Color background =
        state.grayed && !separator ? colors::White : state.selected ? menu_colors::Selected : colors::White;
    Fill(canvas, background, rect);
    if (!state.selected || state.grayed)
        Fill(canvas, menu_colors::Gutter, RECT{rect.left, rect.top, rect.left + 30, rect.bottom});

    if (separator) {
        const int middle = rect.top + (rect.bottom - rect.top) / 2;
        Fill(canvas, menu_colors::Separator, RECT{rect.left + 33, middle - 1, rect.right - 2, middle});
    } else {
        DrawTexts(item, canvas, rect, state);
    }

    if (ImageList* images = item.EffectiveImages(); images && item.ImageIndex() >= 0) {
        const bool lifted = state.selected && !state.grayed;
        images->Draw(canvas.Handle(), rect.left + (lifted ? 2 : 3), rect.top + (lifted ? 2 : 3), item.ImageIndex(), true);
    }
}
