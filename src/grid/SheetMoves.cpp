#include "grid/SheetMoves.h"

#include <algorithm>

#include "platform/tree/TreeHeader.h"

std::optional<CellStep> NextEditCell(int rowCount, const std::vector<int>& columns, int row, int column,
                                     const std::function<bool(int row, int column)>& edits) {
    // Columns stand on screen in their index order.
    const auto from = std::find_if(columns.begin(), columns.end(), [column](int c) { return c > column; });
    for (int r = row; r < rowCount; ++r) {
        for (auto at = r == row ? from : columns.begin(); at != columns.end(); ++at)
            if (edits(r, *at)) return CellStep{r, *at};
    }
    return std::nullopt;
}

std::optional<int> MoveOnOffset(const TreeHeader& header, int column, int clientWidth, int offsetX, bool always) {
    const TreeColumn* c = header.Column(column);
    if (!c || !c->options.visible) return std::nullopt;
    const int fixedWidth = header.FixedWidth();
    if (header.IsFixed(column)) return always ? std::optional<int>(0) : std::nullopt;
    const int left = header.ColumnLeftOnClient(column, offsetX);
    if (!always && left + c->width <= clientWidth && left >= fixedWidth) return std::nullopt;
    // The sum of the widths left of the column, less the fixed ones that stay
    // over it: the column lands right after them, not under them.
    return fixedWidth - header.ColumnLeft(column);
}
