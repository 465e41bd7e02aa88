/*
 * Applies the shared look of the filing pages to controls the caller owns, and does the grid's
 * cell painting and hit testing. A page styles its panels and grid once, adds its columns from a
 * ReportColumn table, and after each load passes the same table to WidenReportColumns. The paint
 * routines and HitTest work per call from their arguments; nothing is stored between calls.
 */
#include "filing/FilingLook.h"

#include <algorithm>

#include "controls/QuorPanel.h"
#include "controls/VELSpeedButton.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/StdControls.h"

namespace {

constexpr Color kGreyFill = 0xF2F2F2;
constexpr Color kButtonLineColor = 0xCCCCCC;

void FillCell(Canvas& canvas, const RECT& rect, Color color) {
    // Both brush settings are made on each call, so the fill doesn't depend on what was painted
    // before with the same canvas.
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(color);
    canvas.FillRect(rect);
}

}  // namespace

Font PageFont(const wchar_t* name, int pixels, Color color) {
    Font font;
    font.SetName(name);
    // Negative, following the Windows font convention: the height then measures the characters
    // themselves without the internal leading, so 12 becomes -12.
    font.SetHeight(-pixels);
    font.SetColor(color);
    return font;
}

Label* MakePageLabel(Form& form, WinControl* parent, const wchar_t* name, const wchar_t* caption, RECT bounds,
                     const Font& font) {
    auto* label = form.Make<Label>();
    label->SetName(name);
    label->SetCaption(caption);
    // The RECT's last two fields go in as width and height, not as edges: {10, 5, 80, 20} makes a
    // label that ends at x = 90.
    label->SetBounds(bounds.left, bounds.top, bounds.right, bounds.bottom);
    label->SetFont(font);
    label->SetParentFont(false);
    label->SetTransparent(true);
    label->SetParent(parent);
    return label;
}

void StyleBodyPanel(TQuorPanel& panel) {
    panel.SetAlign(Align::Client);
    panel.SetColor(colors::White);
    panel.SetBorderColor(colors::White);
    panel.SetBorderWidth(10);
}

void StylePeriodHead(TQuorPanel& panel) {
    panel.SetAlign(Align::Top);
    panel.SetHeight(43);
    panel.SetColor(colors::White);
    panel.SetBorderColor(filing_look::kLineColor);
    panel.SetBorderWidth(1);
}

void StyleButtonStrip(TQuorPanel& panel, Color color) {
    panel.SetColor(color);
    Picture strip;
    strip.LoadFromResource(ModuleInstance(), L"DeclareHeaderStrip", L"PNG");
    panel.SetBackgroundPicture(strip);
    panel.SetBackgroundOptions(TQuorPicOptions{TQuorPicOption::poStretch});
}

void StyleHeaderStrip(TQuorPanel& panel, Color color) {
    // Placement and height are added here; colour and picture come from StyleButtonStrip, so a
    // change there shows in header strips as well.
    panel.SetAlign(Align::Top);
    panel.SetHeight(40);
    StyleButtonStrip(panel, color);
}

void StyleGridPanel(TQuorPanel& panel) {
    panel.SetAlign(Align::Client);
    panel.SetColor(colors::White);
    panel.SetBorderColor(filing_look::kLineColor);
    panel.SetBorderWidth(1);
}

void StyleSearchStrip(TQuorPanel& panel) {
    panel.SetColor(colors::White);
    panel.SetBorderSides(TSides{TSide::sdBottom});
    panel.SetBorderColor(filing_look::kLineColor);
    panel.SetBorderWidth(1);
    panel.SetFont(PageFont(L"微软雅黑", 12));
}

void LoadIconPicture(Image& image, const wchar_t* resource, const RECT& bounds) {
    // Here `bounds` holds real edges, unlike in MakePageLabel: {10, 5, 26, 21} gives a picture 16
    // by 16.
    image.SetBounds(bounds.left, bounds.top, bounds.right - bounds.left, bounds.bottom - bounds.top);
    image.GetPicture().LoadFromResource(ModuleInstance(), resource, L"PNG");
    image.SetVisible(false);
}

void StyleFilingButton(TVELSpeedButton& button, const Font& font) {
    button.SetCursor(IDC_HAND);
    button.SetColor(colors::White);
    button.SetColorWhenDown(0xECECEC);
    button.SetHotTrackColor(0xF8F9F8);
    button.SetLightColor(kButtonLineColor);
    button.SetShadowColor(kButtonLineColor);
    button.SetFont(font);
    button.SetParentFont(false);
}

void StyleHeaderButton(TVELSpeedButton& button) { StyleFilingButton(button, PageFont(L"宋体", 12)); }

void StyleReportGrid(VirtualTree& grid) {
    grid.SetDefaultNodeHeight(36);
    grid.SetFont(PageFont(L"微软雅黑", 13));
    // Keeps the grid on its own font rather than its parent's.
    grid.SetParentFont(false);
    TreeHeader& header = grid.Header();
    header.SetHeight(36);
    // With owner drawing on, the header cells' background is left to the page, which is what
    // PaintReportHeaderCell is for.
    header.options.ownerDraw = true;
    header.options.showSortGlyphs = false;
    header.font = PageFont(L"微软雅黑", 12);
    grid.options.fullRowSelect = grid.options.multiSelect = true;
    grid.options.horzGridLines = grid.options.vertGridLines = true;
    grid.colors.gridLine = filing_look::kLineColor;
    grid.lineStyle = LineStyle::Solid;
}

// Columns are appended in table order. WidenReportColumns uses one index for both the table and
// the header, so the header must be empty before this call.
void AddReportColumns(VirtualTree& grid, const ReportColumn* columns, std::size_t count) {
    TreeHeader& header = grid.Header();
    for (std::size_t i = 0; i < count; ++i) {
        TreeColumn& column = header.Add();
        column.text = columns[i].caption;
        column.width = columns[i].width;
        column.alignment = columns[i].alignment;
        column.options.visible = columns[i].visible;
        column.options.clickable = false;
    }
}

// `widened` holds column indexes and `count` is its length, not the table's. Each index must be
// valid in the table and in the header.
void WidenReportColumns(VirtualTree& grid, const ReportColumn* columns, const int* widened, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) {
        TreeColumn& column = *grid.Header().Column(widened[i]);
        // Starting again from the table's width lets a column shrink after a load with shorter
        // texts: with 120 in the table, a fitted width of 150 gives 150, and a later one of 90
        // gives 120 again.
        column.width = columns[widened[i]].width;
        column.width = std::max(column.width, grid.FittedWidth(widened[i]));
    }
}

void PaintReportHeaderCell(HeaderPaintInfo& info) {
    FillCell(*info.canvas, info.rect, kGreyFill);
    // DrawEdge takes a pointer to a writable rectangle, so it gets a copy. The fill has to come
    // first or it would cover the edge.
    RECT edge = info.rect;
    DrawEdge(info.canvas->Handle(), &edge, BDR_RAISEDINNER, BF_RIGHT | BF_BOTTOM);
}

void PaintReportRow(Canvas& canvas, TreeNode* node, const RECT& cell) {
    // Index 0 is white, 1 grey, 2 white. The node is dereferenced unchecked, so callers must pass
    // a real row.
    FillCell(canvas, cell, node->Index() % 2 ? kGreyFill : colors::White);
}

ReportGridHit HitTest(VirtualTree& grid, int x, int y) {
    ReportGridHit hit;
    hit.node = grid.NodeAt(y);
    // The column is looked up even when no row is hit, so a caller must test the node before
    // relying on the cell. The horizontal scroll offset goes in because x is a client coordinate.
    hit.column = grid.Header().ColumnAt(x, grid.OffsetX());
    if (hit.node) hit.cell = grid.CellRect(hit.node, hit.column);
    return hit;
}

void filing_look::KeepSelectionColour(VirtualTree& tree) {
    // Copies the colours as they are now; call it after the focused colours are set, since later
    // changes to them aren't followed.
    tree.colors.unfocusedSelection = tree.colors.focusedSelection;
    tree.colors.unfocusedSelectionBorder = tree.colors.focusedSelectionBorder;
}
