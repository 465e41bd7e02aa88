#pragma once
// Drawing on a device context with a pen, a brush and a font that keep their
// settings between calls. The canvas selects its own GDI objects into the DC
// and puts the DC's originals back when it goes; it never owns the DC.
#include <windows.h>

#include <string>

#include "platform/Color.h"
#include "platform/Font.h"
#include "platform/GdiHandles.h"

enum class BrushStyle { Solid, Clear };

class Canvas {
public:
    explicit Canvas(HDC dc);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    HDC Handle() const { return dc_; }

    Color PenColor() const { return penColor_; }
    void SetPenColor(Color color);
    void SetPenWidth(int width);
    // PS_SOLID, PS_DOT, PS_NULL...
    void SetPenStyle(int style);

    Color BrushColor() const { return brushColor_; }
    void SetBrushColor(Color color);
    BrushStyle GetBrushStyle() const { return brushStyle_; }
    void SetBrushStyle(BrushStyle style);
    // A pattern brush from a bitmap (tiling); nothing to go back to solid.
    void SetBrushBitmap(HBITMAP bitmap);

    Font& GetFont() { return font_; }
    // The DC lets go of the old font first: a font still selected can't be
    // deleted, and would leak.
    void SetFont(const Font& font);

    void SetPixel(int x, int y, Color color);
    COLORREF GetPixel(int x, int y) const;
    void MoveTo(int x, int y);
    // Draws to (x, y), leaving the end point out, as GDI does.
    void LineTo(int x, int y);
    // Fills with the brush only.
    void FillRect(const RECT& rect);
    // Outline with the pen, inside with the brush; right and bottom exclusive.
    void Rectangle(const RECT& rect);
    void Polygon(const POINT* points, int count);

    void TextOut(int x, int y, const std::wstring& text);
    SIZE TextExtent(const std::wstring& text);
    int DrawText(const std::wstring& text, RECT& rect, UINT flags);

private:
    void SelectPen();
    void SelectBrush();
    void SelectFont();

    HDC dc_;
    HGDIOBJ originalFont_;
    Color penColor_ = colors::Black;
    int penWidth_ = 1;
    int penStyle_ = PS_SOLID;
    OwnedPen pen_;
    Color brushColor_ = colors::White;
    BrushStyle brushStyle_ = BrushStyle::Solid;
    HBITMAP brushBitmap_ = nullptr;
    OwnedBrush brush_;
    Font font_;
    // Last, so that it goes first: the DC gets its own objects back before
    // ours are deleted.
    SavedDc saved_;
};
