#pragma once
// Where Tab and Enter take the user after a cell's value was taken, and how
// far the tree scrolls for it: plain functions over rows, columns and the
// header's geometry.
#include <functional>
#include <optional>
#include <vector>

class TreeHeader;

struct CellStep {
    int row = 0;
    int column = 0;
};

// The first cell after (row, column) in reading order that `edits` accepts:
// the candidate columns right of `column` in the same row, then every
// candidate of the rows below, from the first. Nothing when none is left.
// `columns` are the candidates in their order on screen, which is their
// index order.
std::optional<CellStep> NextEditCell(int rowCount, const std::vector<int>& columns, int row, int column,
                                     const std::function<bool(int row, int column)>& edits);

// The horizontal offset that puts `column` first after the fixed columns, or
// nothing when it needs no scroll: unless `always`, a column already in sight
// (its right edge inside the client width, its left edge clear of the fixed
// columns) stays where it is. A fixed column never scrolls.
std::optional<int> MoveOnOffset(const TreeHeader& header, int column, int clientWidth, int offsetX, bool always);
