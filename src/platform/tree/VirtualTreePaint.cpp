// The virtual tree's painting: header, rows, cells, grid lines. Only the rows
// inside the clip box are painted, and each cell's text is asked for as it is
// drawn, so a paint costs the same for a hundred rows as for a hundred
// thousand.
#include <algorithm>

#include "platform/GdiHandles.h"
#include "platform/tree/VirtualTree.h"

namespace {

constexpr int kSortGlyphWidth = 12;

UINT AlignFlag(TextAlign alignment) {
    switch (alignment) {
        case TextAlign::Right: return DT_RIGHT;
        case TextAlign::Center: return DT_CENTER;
        default: return DT_LEFT;
    }
}

void FillSolid(HDC dc, const RECT& r, Color color) {
    SetDCBrushColor(dc, ColorToRGB(color));
    FillRect(dc, &r, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

// A line of single pixels at every second position (a cosmetic alternate
// pen), or a solid one.
void GridLine(HDC dc, POINT from, POINT to, Color color, LineStyle style) {
    LOGBRUSH brush{BS_SOLID, ColorToRGB(color), 0};
    const OwnedPen pen(style == LineStyle::Dotted ? ExtCreatePen(PS_COSMETIC | PS_ALTERNATE, 1, &brush, 0, nullptr)
                                                  : CreatePen(PS_SOLID, 1, ColorToRGB(color)));
    const SelectionScope selected(dc, pen.Get());
    MoveToEx(dc, from.x, from.y, nullptr);
    LineTo(dc, to.x, to.y);
}

void SortGlyph(HDC dc, const RECT& cell, SortDirection direction) {
    const int cx = cell.right - kSortGlyphWidth / 2 - 2, cy = (cell.top + cell.bottom) / 2;
    POINT points[3];
    if (direction == SortDirection::Ascending)
        points[0] = {cx, cy - 2}, points[1] = {cx - 4, cy + 2}, points[2] = {cx + 4, cy + 2};
    else
        points[0] = {cx, cy + 2}, points[1] = {cx - 4, cy - 2}, points[2] = {cx + 4, cy - 2};
    const COLORREF color = GetSysColor(COLOR_BTNSHADOW);
    SetDCBrushColor(dc, color);
    SetDCPenColor(dc, color);
    const SelectionScope brush(dc, GetStockObject(DC_BRUSH));
    const SelectionScope pen(dc, GetStockObject(DC_PEN));
    Polygon(dc, points, 3);
}

}  // namespace

int VirtualTree::CellIndent(TreeNode* node, int column) const {
    // Only the main column (the first) is indented: one step per level
    // below the top, and room for the check box.
    if (column > 0 || !node) return 0;
    int indent = std::max(0, nodes_.Level(node)) * kLevelIndent;
    if (options.checkSupport && node->checkType_ == CheckType::CheckBox) indent += kCheckRoom;
    return indent;
}

std::vector<int> VirtualTree::PaintOrder() const {
    // Scrolled columns first, the fixed run last, so that it lies over them.
    std::vector<int> order;
    std::vector<int> fixed;
    for (int i : header_.VisibleColumns()) (header_.IsFixed(i) ? fixed : order).push_back(i);
    order.insert(order.end(), fixed.begin(), fixed.end());
    return order;
}

void VirtualTree::PaintTo(HDC dc) {
    Canvas canvas(dc);
    canvas.SetFont(GetFont());
    Paint(canvas);
}

void VirtualTree::Paint(Canvas& canvas) {
    const RECT client = ClientRect();
    paintFocused_ = Focused();
    if (header_.options.visible) PaintHeader(canvas, client);
    PaintRows(canvas, client);
    ReportExpandedOnInit();
}

// ---- header --------------------------------------------------------------------------------------

void VirtualTree::PaintHeader(Canvas& canvas, const RECT& client) {
    HDC dc = canvas.Handle();
    const int height = header_.Height();
    RECT clip;
    GetClipBox(dc, &clip);
    if (clip.top >= height) return;
    const int fixedWidth = header_.FixedWidth();
    for (int column : PaintOrder()) {
        const TreeColumn& c = *header_.Column(column);
        const int left = header_.ColumnLeftOnClient(column, offsetX_);
        const RECT cell{left, 0, left + c.width, height};
        if (cell.right <= clip.left || cell.left >= clip.right) continue;
        const SavedDc state(dc);
        if (!header_.IsFixed(column)) IntersectClipRect(dc, fixedWidth, 0, client.right, height);
        // An owner-drawn cell may paint a band wider than itself (a caption
        // shared with its neighbours): each column shows its own part.
        IntersectClipRect(dc, cell.left, cell.top, cell.right, cell.bottom);
        PaintHeaderCell(canvas, column, cell);
    }
    const int end = header_.ColumnLeftOnClient(header_.Count(), offsetX_);
    if (end < client.right) {
        const SavedDc state(dc);
        PaintHeaderCell(canvas, NoColumn, RECT{std::max<LONG>(end, fixedWidth), 0, client.right, height});
    }
}

void VirtualTree::PaintHeaderCell(Canvas& canvas, int column, const RECT& cell) {
    HDC dc = canvas.Handle();
    const bool pressed = column != NoColumn && column == pressedColumn_;
    if (header_.options.ownerDraw && OnAdvancedHeaderDraw) {
        HeaderPaintInfo info{&canvas, column, cell, pressed};
        OnAdvancedHeaderDraw(*this, info);
    } else {
        FillSolid(dc, cell, header_.background);
        RECT edge = cell;
        DrawEdge(dc, &edge, pressed ? BDR_SUNKENOUTER : BDR_RAISEDINNER, BF_RECT);
    }
    if (column == NoColumn || (header_.options.ownerDraw && header_.options.ownerDrawText && OnAdvancedHeaderDraw))
        return;
    const TreeColumn& c = *header_.Column(column);
    RECT text{cell.left + textMargin, cell.top, cell.right - textMargin, cell.bottom};
    const bool sorted = header_.options.showSortGlyphs && header_.sortColumn == column;
    if (sorted) text.right -= kSortGlyphWidth;
    if (pressed) OffsetRect(&text, 1, 1);
    canvas.SetFont(header_.font);
    canvas.SetBrushStyle(BrushStyle::Clear);
    canvas.DrawText(c.text, text,
                    AlignFlag(c.alignment) | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS | DT_NOPREFIX);
    if (sorted) SortGlyph(dc, cell, header_.sortDirection);
}

// ---- rows ------------------------------------------------------------------------------------------------

void VirtualTree::PaintRows(Canvas& canvas, const RECT& client) {
    HDC dc = canvas.Handle();
    const RECT rows{0, RowsTop(), client.right, client.bottom};
    RECT clip;
    GetClipBox(dc, &clip);
    if (!IntersectRect(&clip, &clip, &rows)) return;
    const SavedDc state(dc);
    IntersectClipRect(dc, rows.left, rows.top, rows.right, rows.bottom);
    FillSolid(dc, clip, GetColor());

    const int first = std::max<int>(0, (clip.top - rows.top - offsetY_) / nodeHeight_);
    const auto lastRow = [&] {
        return std::min<int>(static_cast<int>(nodes_.VisibleRows().size()) - 1,
                             (clip.bottom - rows.top - offsetY_ - 1) / nodeHeight_);
    };
    // Rows are initialised before any is painted: an init event that
    // expands a row puts its children under it, and the rows below move.
    for (int row = first; row <= lastRow(); ++row) nodes_.EnsureInitialized(nodes_.VisibleRows()[static_cast<std::size_t>(row)]);
    const auto& visible = nodes_.VisibleRows();
    const int last = lastRow();
    for (int row = first; row <= last; ++row)
        PaintRow(canvas, visible[static_cast<std::size_t>(row)], rows.top + offsetY_ + row * nodeHeight_, client);
    if (last >= first) PaintGridLines(canvas, rows, rows.top + offsetY_ + first * nodeHeight_, last - first + 1);
}

void VirtualTree::PaintRow(Canvas& canvas, TreeNode* node, int top, const RECT& client) {
    HDC dc = canvas.Handle();
    const bool selected = node->Selected();
    if (header_.Count() == 0) {
        PaintCell(canvas, node, NoColumn, RECT{offsetX_, top, client.right, top + nodeHeight_}, selected);
        return;
    }
    const int fixedWidth = header_.FixedWidth();
    for (int column : PaintOrder()) {
        const TreeColumn& c = *header_.Column(column);
        const int left = header_.ColumnLeftOnClient(column, offsetX_);
        const RECT cell{left, top, left + c.width, top + nodeHeight_};
        if (cell.right <= 0 || cell.left >= client.right) continue;
        const SavedDc state(dc);
        if (!header_.IsFixed(column)) IntersectClipRect(dc, fixedWidth, top, client.right, top + nodeHeight_);
        IntersectClipRect(dc, cell.left, cell.top, cell.right, cell.bottom);
        PaintCell(canvas, node, column, cell, selected);
    }
}

void VirtualTree::PaintCell(Canvas& canvas, TreeNode* node, int column, const RECT& cell, bool selected) {
    HDC dc = canvas.Handle();
    const TreeColumn* c = header_.Column(column);
    FillSolid(dc, cell, c ? c->color : GetColor());
    if (OnBeforeCellPaint) OnBeforeCellPaint(*this, canvas, node, column, cell);

    const int indent = CellIndent(node, column);
    RECT content{cell.left + indent, cell.top, cell.right, cell.bottom};
    const bool focused = paintFocused_;
    const bool mainColumn = column <= 0;
    const bool paintSelection =
        selected && (options.fullRowSelect || (options.extendedFocus ? column == focusedColumn_ : mainColumn));
    if (paintSelection) {
        FillSolid(dc, content, focused ? colors.focusedSelection : colors.unfocusedSelection);
        SetDCBrushColor(dc, ColorToRGB(focused ? colors.focusedSelectionBorder : colors.unfocusedSelectionBorder));
        FrameRect(dc, &content, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    }
    if (mainColumn && options.checkSupport && node->checkType_ == CheckType::CheckBox) {
        const int left = cell.left + indent - kCheckRoom + 2;
        const int top = cell.top + (cell.bottom - cell.top - kCheckSize) / 2;
        RECT box{left, top, left + kCheckSize, top + kCheckSize};
        DrawFrameControl(dc, &box, DFC_BUTTON,
                         DFCS_BUTTONCHECK | DFCS_FLAT | (node->checkState_ == CheckState::Checked ? DFCS_CHECKED : 0));
    }

    std::wstring text;
    if (OnGetText) OnGetText(*this, node, column, TextType::Normal, text);
    Font font = GetFont();
    if (paintSelection && focused) font.SetColor(colors::HighlightText);
    canvas.SetFont(font);
    if (OnPaintText) OnPaintText(*this, canvas, node, column, TextType::Normal);
    if (!text.empty()) {
        RECT textRect{content.left + textMargin, content.top, content.right - textMargin, content.bottom};
        canvas.SetBrushStyle(BrushStyle::Clear);
        canvas.DrawText(text, textRect,
                        AlignFlag(c ? c->alignment : TextAlign::Left) | DT_SINGLELINE | DT_VCENTER | DT_END_ELLIPSIS |
                            DT_NOPREFIX);
    }
    const bool focusCell = options.fullRowSelect ? mainColumn || !options.extendedFocus : column == focusedColumn_ ||
                                                                                             (!options.extendedFocus && mainColumn);
    if (focused && node == focusedNode_ && focusCell && !options.fullRowSelect) {
        SetTextColor(dc, RGB(0, 0, 0));
        SetBkColor(dc, RGB(255, 255, 255));
        DrawFocusRect(dc, &content);
    }
    if (OnAfterCellPaint) OnAfterCellPaint(*this, canvas, node, column, cell);
}

void VirtualTree::PaintGridLines(Canvas& canvas, const RECT& rows, int firstTop, int rowCount) {
    HDC dc = canvas.Handle();
    const int contentRight = std::min<int>(rows.right, header_.ColumnLeftOnClient(header_.Count(), offsetX_));
    if (options.horzGridLines) {
        for (int i = 0; i < rowCount; ++i) {
            const int y = firstTop + (i + 1) * nodeHeight_ - 1;
            GridLine(dc, POINT{0, y}, POINT{contentRight, y}, colors.gridLine, lineStyle);
        }
    }
    if (options.vertGridLines && header_.Count() > 0) {
        const int bottom = std::min<int>(rows.bottom, firstTop + rowCount * nodeHeight_);
        const int fixedWidth = header_.FixedWidth();
        for (int column : header_.VisibleColumns()) {
            const int x = header_.ColumnLeftOnClient(column, offsetX_) + header_.Column(column)->width - 1;
            if (!header_.IsFixed(column) && x < fixedWidth) continue;
            GridLine(dc, POINT{x, std::max<LONG>(firstTop, rows.top)}, POINT{x, bottom}, colors.gridLine, lineStyle);
        }
    }
}
