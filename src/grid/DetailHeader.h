#pragma once
// The sheets' multi-level header. A caption's "|" splits it into levels, the
// upper first; with k levels each level is a band of the header height / k.
// A column's band of level i reaches over its visible neighbours, left and
// right, as long as their captions have as many levels and the same texts at
// every level up to i: upper levels that columns share are drawn once across
// them. Each column paints its own part of every band it lies under.
#include <windows.h>

#include <string>
#include <vector>

#include "platform/StdControls.h"

class Canvas;
class Font;
class TreeHeader;

struct HeaderBand {
    // On the tree's client area: may reach beyond the column.
    RECT rect{};
    std::wstring text;
    // The lowest level: aligned as the column; upper levels are centred.
    bool lowest = false;
    TextAlign alignment = TextAlign::Center;
};

// The bands of `column`'s header cell, top to bottom; none for a hidden or
// unknown column.
std::vector<HeaderBand> HeaderBandsOf(const TreeHeader& header, int column, int offsetX, int height);

// Each band filled with the button face, framed with a raised inner edge,
// its text (in `font`) shortened with an ellipsis when it is wider than the
// band, moved by a pixel while the column is pressed. Nothing for no bands:
// the header's empty end is a plain raised cell.
void PaintHeaderBands(Canvas& canvas, const std::vector<HeaderBand>& bands, const Font& font, bool pressed);
void PaintEmptyHeaderCell(Canvas& canvas, const RECT& cell);
