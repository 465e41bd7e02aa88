#include "controls/VELPublic.h"

#include <array>

namespace {

// Corner pixel blocks, indexed [row][column] from the rectangle's edges:
// columns are L, L+1, ... then ...; rows likewise T... then ...B-1.
constexpr Color W = colors::White;

constexpr std::array<std::array<Color, 8>, 8> BlueCorners{{
    {W, 0xFCF2EC, 0xE69C70, 0xDE7F44, 0xDE7F44, 0xE59868, 0xF9E9DF, W},
    {0xFCF2EC, 0xDE7E43, 0xDA7435, 0xDB7435, 0xDB7435, 0xDA7435, 0xDE7F46, 0xF9E9DF},
    {0xE69C70, 0xDA7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xE18A54},
    {0xDC793C, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435},
    {0xDB7638, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435},
    {0xE28E5B, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDE7F44},
    {0xF6DCCC, 0xDD7D41, 0xDB7435, 0xDB7435, 0xDB7435, 0xDB7435, 0xDD7D41, 0xF2D0BC},
    {W, 0xF5D8C6, 0xDD7C40, 0xDB7435, 0xDB7435, 0xDC793C, 0xF1CCB5, W},
}};

constexpr std::array<std::array<Color, 6>, 6> GreyCorners{{
    {W, 0xFBF9F9, 0xEBE8E7, 0xEBE7E6, 0xF8F8F6, W},
    {0xFBF9F9, 0xE9E6E4, 0xF0ECEB, 0xF1EDEC, 0xEBE6E4, 0xF8F8F6},
    {0xEBE8E7, 0xF0ECEB, 0xF5F2F0, 0xF5F2F0, 0xF2EFED, 0xE9E6E4},
    {0xEAE6E5, 0xF2EEED, 0xF5F2F0, 0xF5F2F0, 0xF3F1EE, 0xE9E5E4},
    {0xF5F3F3, 0xEAE7E5, 0xF4F0EE, 0xF5F1EF, 0xECE8E6, 0xF3F0F0},
    {W, 0xF3F1F1, 0xE8E5E4, 0xE9E5E4, 0xF2EEEE, W},
}};

constexpr Color BlueFace = 0xDB7435;
constexpr Color GreyFace = 0xE8E4E3;

// The top-left corner of the round frame; the other corners mirror it.
enum class Cell { Keep, White, Outer, Inner };
constexpr Cell K = Cell::Keep, Wh = Cell::White, O = Cell::Outer, I = Cell::Inner;
constexpr std::array<std::array<Cell, 4>, 4> RoundCorner{{
    {Wh, Wh, Wh, K},
    {Wh, Wh, O, K},
    {Wh, O, I, O},
    {K, K, O, K},
}};

// An N x N table: the first N/2 rows and columns hug the top and left edges,
// the rest the bottom and right ones.
template <std::size_t N>
void PaintCornerBlocks(Canvas& canvas, const RECT& rect, const std::array<std::array<Color, N>, N>& table) {
    constexpr int half = static_cast<int>(N / 2);
    for (int row = 0; row < static_cast<int>(N); ++row) {
        if (row >= half && row < static_cast<int>(N) - half) continue;
        const int y = row < half ? rect.top + row : rect.bottom - static_cast<int>(N) + row;
        for (int column = 0; column < static_cast<int>(N); ++column) {
            const int x = column < half ? rect.left + column : rect.right - static_cast<int>(N) + column;
            canvas.SetPixel(x, y, table[row][column]);
        }
    }
}

// Lines along the top and left edges from the top-left corner, and along
// the bottom and right edges from the bottom-right one. Two corners stay
// open; the rounding pixels cover them.
void Outline(Canvas& canvas, int left, int top, int right, int bottom, Color color) {
    canvas.SetPenColor(color);
    canvas.MoveTo(left, top);
    canvas.LineTo(right, top);
    canvas.MoveTo(left, top);
    canvas.LineTo(left, bottom);
    canvas.MoveTo(right, bottom);
    canvas.LineTo(left, bottom);
    canvas.MoveTo(right, bottom);
    canvas.LineTo(right, top);
}

void PaintRoundCorner(Canvas& canvas, int x0, int y0, int dx, int dy, Color inner, Color outer) {
    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 4; ++column) {
            const Cell cell = RoundCorner[row][column];
            if (cell == Cell::Keep) continue;
            const Color color = cell == Cell::Outer ? outer : cell == Cell::Inner ? inner : colors::White;
            canvas.SetPixel(x0 + dx * column, y0 + dy * row, color);
        }
    }
}

}  // namespace

void DrawRoundFrame(Canvas& canvas, const RECT& rect, Color inner, Color outer) {
    const int l = rect.left, t = rect.top, r = rect.right - 1, b = rect.bottom - 1;
    canvas.SetPenStyle(PS_SOLID);
    canvas.SetPenWidth(1);
    Outline(canvas, l, t, r, b, outer);
    Outline(canvas, l + 1, t + 1, r - 1, b - 1, inner);
    PaintRoundCorner(canvas, l, t, 1, 1, inner, outer);
    PaintRoundCorner(canvas, l, b, 1, -1, inner, outer);
    PaintRoundCorner(canvas, r, b, -1, -1, inner, outer);
    PaintRoundCorner(canvas, r, t, -1, 1, inner, outer);
}

void DrawButtonCorners(Canvas& canvas, const RECT& rect, Color color, bool enabled, int kind, Color edge) {
    if (enabled && kind == CancelButtonKind) {
        DrawRoundFrame(canvas, rect, color, edge);
    } else if (color == BlueFace) {
        PaintCornerBlocks(canvas, rect, BlueCorners);
    } else if (color == GreyFace) {
        PaintCornerBlocks(canvas, rect, GreyCorners);
    }
}

void DrawArrow(Canvas& canvas, int x, int y, bool up, Color color) {
    const int dy = up ? 1 : -1;
    for (int i = 0; i < 5; ++i) {
        canvas.SetPixel(x - i, y + dy * i, color);
        canvas.SetPixel(x + i, y + dy * i, color);
    }
}
