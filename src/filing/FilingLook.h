#pragma once
// The look the filing pages share: their fonts, the header strip's buttons,
// and the bare report grid with its header cells and row colours.
#include <cstddef>

#include "platform/Canvas.h"
#include "platform/Font.h"
#include "platform/tree/VirtualTree.h"

class Form;
class Image;
class Label;
class TQuorPanel;
class WinControl;
class TVELSpeedButton;

// The page's body inside 10 pixels of white margin.
void StyleBodyPanel(TQuorPanel& panel);
// The white head over a page that shows its period: 43 pixels high inside
// one line.
void StylePeriodHead(TQuorPanel& panel);
// The strip over the grid: 40 pixels high in `color` under the stretched
// header picture.
void StyleHeaderStrip(TQuorPanel& panel, Color color);
// The light strip buttons stand on: `color` under the stretched picture.
void StyleButtonStrip(TQuorPanel& panel, Color color = 0xF9F9F9);
// The panel that frames the grid with one line.
void StyleGridPanel(TQuorPanel& panel);
// The white strip of search fields: one line under it, the page's text font.
void StyleSearchStrip(TQuorPanel& panel);
// A hidden picture of the module's resources at those bounds: the grid
// paints it as an action icon.
void LoadIconPicture(Image& image, const wchar_t* resource, const RECT& bounds);

// A face at a height in pixels.
Font PageFont(const wchar_t* name, int pixels, Color color = colors::Black);
// A transparent label of the form on `parent`, in its own font; `bounds`
// holds left, top, width and height.
Label* MakePageLabel(Form& form, WinControl* parent, const wchar_t* name, const wchar_t* caption, RECT bounds,
                     const Font& font);

// An action button of the filing pages and dialogs: white with a light grey
// line, a lighter face under the pointer, a darker one pressed, the hand
// cursor, and the screen's font.
void StyleFilingButton(TVELSpeedButton& button, const Font& font);
// A button of the header strip: as above in "宋体" 12.
void StyleHeaderButton(TVELSpeedButton& button);

// The report grid: no border, rows and header 36 pixels high, "微软雅黑" 13
// with a header of 12, full-row and multiple selection, grid lines in the
// page's line colour, an owner-drawn header without sort glyphs.
void StyleReportGrid(VirtualTree& grid);

// One column of a report grid, as the page builds it; not clickable.
struct ReportColumn {
    const wchar_t* caption;
    int width;
    TextAlign alignment;
    bool visible;
};
void AddReportColumns(VirtualTree& grid, const ReportColumn* columns, std::size_t count);
// After a load: each of `widened` back to its width in `columns`, then wider
// where its texts need it. The widths are what a short report name and a
// small amount take; the longer names (which tell a period's reports apart)
// and larger amounts widen their columns rather than being cut off.
void WidenReportColumns(VirtualTree& grid, const ReportColumn* columns, const int* widened, std::size_t count);

// A header cell filled light grey with a raised inner edge on its right and
// bottom; the grid writes the caption over it.
void PaintReportHeaderCell(HeaderPaintInfo& info);
// A body cell: light grey on rows of odd index, white on the others.
void PaintReportRow(Canvas& canvas, TreeNode* node, const RECT& cell);

// What lies under the pointer at (x, y) of the grid's client area: the row
// (or nothing), the column, and that cell's rectangle (empty without a row).
struct ReportGridHit {
    TreeNode* node = nullptr;
    int column = NoColumn;
    RECT cell{};
};
ReportGridHit HitTest(VirtualTree& grid, int x, int y);

namespace filing_look {
constexpr Color kLineColor = 0xE0E0E0;
constexpr Color kGrey = 0x808080;
constexpr Color kPeriodColor = 0x469DE6;

// A selected row keeps the focused colour when the grid loses the focus
// (to a dialog, say): its text is white either way.
void KeepSelectionColour(VirtualTree& tree);
}  // namespace filing_look
