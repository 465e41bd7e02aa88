#include "grid/DetailHeader.h"

#include <algorithm>

#include "grid/VSTColumnInfo.h"
#include "platform/Canvas.h"
#include "platform/tree/TreeHeader.h"

namespace {

// Same number of levels and the same texts down to `level`.
bool ShareBand(const std::vector<std::wstring>& a, const std::vector<std::wstring>& b, std::size_t level) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i <= level; ++i)
        if (a[i] != b[i]) return false;
    return true;
}

UINT AlignFlag(TextAlign alignment) {
    switch (alignment) {
        case TextAlign::Right: return DT_RIGHT;
        case TextAlign::Left: return DT_LEFT;
        default: return DT_CENTER;
    }
}

void RaisedBox(Canvas& canvas, const RECT& rect) {
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(colors::BtnFace);
    canvas.FillRect(rect);
    RECT edge = rect;
    DrawEdge(canvas.Handle(), &edge, BDR_RAISEDINNER, BF_RECT);
}

}  // namespace

std::vector<HeaderBand> HeaderBandsOf(const TreeHeader& header, int column, int offsetX, int height) {
    const TreeColumn* own = header.Column(column);
    if (!own || !own->options.visible) return {};
    const std::vector<int> shown = header.VisibleColumns();
    const auto at = std::find(shown.begin(), shown.end(), column) - shown.begin();
    std::vector<std::vector<std::wstring>> levels;
    for (int c : shown) levels.push_back(CaptionLevels(header.Column(c)->text));
    const std::vector<std::wstring>& mine = levels[static_cast<std::size_t>(at)];
    const int count = static_cast<int>(mine.size());

    std::vector<HeaderBand> bands;
    for (int level = 0; level < count; ++level) {
        auto first = at, last = at;
        while (first > 0 && ShareBand(levels[static_cast<std::size_t>(first - 1)], mine, static_cast<std::size_t>(level)))
            --first;
        while (last + 1 < static_cast<long>(shown.size()) &&
               ShareBand(levels[static_cast<std::size_t>(last + 1)], mine, static_cast<std::size_t>(level)))
            ++last;
        const int firstColumn = shown[static_cast<std::size_t>(first)], lastColumn = shown[static_cast<std::size_t>(last)];
        HeaderBand band;
        band.rect.left = header.ColumnLeftOnClient(firstColumn, offsetX);
        band.rect.right = header.ColumnLeftOnClient(lastColumn, offsetX) + header.Column(lastColumn)->width;
        band.rect.top = height * level / count;
        band.rect.bottom = level + 1 == count ? height : height * (level + 1) / count;
        band.text = mine[static_cast<std::size_t>(level)];
        band.lowest = level + 1 == count;
        band.alignment = band.lowest ? own->alignment : TextAlign::Center;
        bands.push_back(std::move(band));
    }
    return bands;
}

void PaintHeaderBands(Canvas& canvas, const std::vector<HeaderBand>& bands, const Font& font, bool pressed) {
    canvas.SetFont(font);
    for (const HeaderBand& band : bands) {
        RaisedBox(canvas, band.rect);
        RECT text{band.rect.left + 2, band.rect.top, band.rect.right - 2, band.rect.bottom};
        if (pressed) OffsetRect(&text, 1, 1);
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.DrawText(band.text, text,
                        AlignFlag(band.alignment) | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    }
}

void PaintEmptyHeaderCell(Canvas& canvas, const RECT& cell) { RaisedBox(canvas, cell); }
