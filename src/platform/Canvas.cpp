#include "platform/Canvas.h"

#include <utility>

Canvas::Canvas(HDC dc) : dc_(dc), originalFont_(GetCurrentObject(dc, OBJ_FONT)), saved_(dc) {
    SelectPen();
    SelectBrush();
}

// The SavedDc member gives the DC its own objects back first.
Canvas::~Canvas() = default;

// The new object goes in before the old one is deleted: a selected object
// can't be.
void Canvas::SelectPen() {
    OwnedPen next(CreatePen(penStyle_, penWidth_, ColorToRGB(penColor_)));
    SelectObject(dc_, next.Get());
    pen_ = std::move(next);
}

void Canvas::SelectBrush() {
    OwnedBrush next;
    if (brushBitmap_) {
        next.Reset(CreatePatternBrush(brushBitmap_));
    } else if (brushStyle_ != BrushStyle::Clear) {
        next.Reset(CreateSolidBrush(ColorToRGB(brushColor_)));
    }
    SelectObject(dc_, next ? next.Get() : static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)));
    SetBkMode(dc_, brushStyle_ == BrushStyle::Clear ? TRANSPARENT : OPAQUE);
    SetBkColor(dc_, ColorToRGB(brushColor_));
    brush_ = std::move(next);
}

void Canvas::SetFont(const Font& font) {
    if (originalFont_ && font_.ReplacingDeletesHandle(font)) SelectObject(dc_, originalFont_);
    font_ = font;
}

void Canvas::SelectFont() {
    SelectObject(dc_, font_.Handle());
    SetTextColor(dc_, ColorToRGB(font_.TextColor()));
}

void Canvas::SetPenColor(Color color) {
    if (color == penColor_) return;
    penColor_ = color;
    SelectPen();
}

void Canvas::SetPenWidth(int width) {
    if (width == penWidth_) return;
    penWidth_ = width;
    SelectPen();
}

void Canvas::SetPenStyle(int style) {
    if (style == penStyle_) return;
    penStyle_ = style;
    SelectPen();
}

void Canvas::SetBrushColor(Color color) {
    brushColor_ = color;
    brushStyle_ = BrushStyle::Solid;
    brushBitmap_ = nullptr;
    SelectBrush();
}

void Canvas::SetBrushStyle(BrushStyle style) {
    brushStyle_ = style;
    brushBitmap_ = nullptr;
    SelectBrush();
}

void Canvas::SetBrushBitmap(HBITMAP bitmap) {
    brushBitmap_ = bitmap;
    brushStyle_ = BrushStyle::Solid;
    SelectBrush();
}

void Canvas::SetPixel(int x, int y, Color color) { ::SetPixel(dc_, x, y, ColorToRGB(color)); }
COLORREF Canvas::GetPixel(int x, int y) const { return ::GetPixel(dc_, x, y); }
void Canvas::MoveTo(int x, int y) { MoveToEx(dc_, x, y, nullptr); }
void Canvas::LineTo(int x, int y) { ::LineTo(dc_, x, y); }

void Canvas::FillRect(const RECT& rect) {
    if (brush_) ::FillRect(dc_, &rect, brush_.Get());
}

void Canvas::Rectangle(const RECT& rect) { ::Rectangle(dc_, rect.left, rect.top, rect.right, rect.bottom); }
void Canvas::Polygon(const POINT* points, int count) { ::Polygon(dc_, points, count); }

void Canvas::TextOut(int x, int y, const std::wstring& text) {
    SelectFont();
    ::TextOutW(dc_, x, y, text.c_str(), static_cast<int>(text.size()));
}

SIZE Canvas::TextExtent(const std::wstring& text) {
    SelectFont();
    SIZE size{};
    GetTextExtentPoint32W(dc_, text.c_str(), static_cast<int>(text.size()), &size);
    return size;
}

int Canvas::DrawText(const std::wstring& text, RECT& rect, UINT flags) {
    SelectFont();
    return ::DrawTextW(dc_, text.c_str(), static_cast<int>(text.size()), &rect, flags);
}
