/*
 * Builds the correction page and passes events between its grid and the CorrectDecisions object it
 * owns. A search reloads the decisions' rows, then gives the grid as many nodes; each node fetches
 * its report by index when it is initialised, and cell texts are read from that report. Pointer
 * moves and clicks go to the decisions as row numbers, with -1 for no row. In the other direction
 * the decisions reach the page through CorrectPageView, to fill the month boxes, read them, start
 * a search or close the page.
 */
#include "filing/KESTRALOCorrectView.h"

#include <iterator>

#include "filing/FilingLook.h"
#include "platform/Application.h"
#include "platform/Guarded.h"

namespace {

using filing_look::kLineColor;
constexpr Color kComboSelectedBorder = 0x0099FF;

// Columns 2, 3, 6 and 8 stay hidden.
constexpr ReportColumn kColumns[CorrectDecisions::kColumnCount] = {
    {L"所得月份", 100, TextAlign::Left, true},
    {L"申报种类", 150, TextAlign::Left, true},
    {L"申报期间起", 100, TextAlign::Left, false},
    {L"申报期间止", 100, TextAlign::Left, false},
    {L"纳税人数", 80, TextAlign::Right, true},
    {L"收入总额", 100, TextAlign::Right, true},
    {L"应纳税额", 100, TextAlign::Right, false},
    {L"应补(退)税额", 120, TextAlign::Right, true},
    {L"申报类型", 100, TextAlign::Left, false},
    {L"更正差额", 100, TextAlign::Right, true},
    {L"操作", 105, TextAlign::Center, true},
};

// The report name, which tells a period's reports apart, and the amounts.
constexpr int kWidenedColumns[] = {1, 5, 7, 9};

}  // namespace

TfrmKESTRALOCorrect::TfrmKESTRALOCorrect(Component* owner) : Tfrm_DKDJCustomForm(owner) {}

// The order matters: both Build methods parent their panels to pnlBody, so it has to exist first.
void TfrmKESTRALOCorrect::CreateComponents() {
    Tfrm_DKDJCustomForm::CreateComponents();
    SetCaption(L"更正申报");
    pnlBody = Make<TQuorPanel>();
    pnlBody->SetName(L"pnlBody");
    StyleBodyPanel(*pnlBody);
    pnlBody->SetParent(this);
    BuildQueryStrip();
    BuildGrid();
}

void TfrmKESTRALOCorrect::BuildQueryStrip() {
    // The strip comes before its contents, because MakeLabel, MakeMonthCombo and MakeIconPicture
    // all parent what they make to pnlMainHeader.
    pnlMainHeader = Make<TQuorPanel>();
    pnlMainHeader->SetName(L"pnlMainHeader");
    StyleHeaderStrip(*pnlMainHeader, 0xF7F7F7);
    pnlMainHeader->SetParent(pnlBody);

    lblSBYF = MakeLabel(L"lblSBYF", L"所得月份：", 12, 60);
    cbbQSSBYF = MakeMonthCombo(L"cbbQSSBYF", 72);
    lblZ = MakeLabel(L"lblZ", L"至", 178, 20);
    cbbZZSBYF = MakeMonthCombo(L"cbbZZSBYF", 208);

    btnSearch = Make<TVELSpeedButton>();
    btnSearch->SetName(L"btnSearch");
    btnSearch->SetCaption(L"查询");
    btnSearch->SetBounds(322, 6, 65, 28);
    StyleHeaderButton(*btnSearch);
    btnSearch->SetParent(pnlMainHeader);
    btnSearch->OnClick = [this](Control*) { btnSearchClick(); };

    imgModify = MakeIconPicture(L"imgModify", L"CorrectModify", 420);
    imgCancel = MakeIconPicture(L"imgCancel", L"CorrectUndo", 480);
}

Label* TfrmKESTRALOCorrect::MakeLabel(const wchar_t* name, const wchar_t* caption, int left, int width) {
    return MakePageLabel(*this, pnlMainHeader, name, caption, {left, 14, width, 14}, PageFont(L"宋体", 12));
}

TVELComboBox* TfrmKESTRALOCorrect::MakeMonthCombo(const wchar_t* name, int left) {
    auto* combo = Make<TVELComboBox>();
    combo->SetName(name);
    combo->SetStyle(ComboStyle::DropDownList);
    combo->SetBounds(left, 10, 89, 20);
    combo->SetDropDownCount(12);
    combo->SetFont(PageFont(L"宋体", 12));
    combo->SetParentFont(false);
    combo->SetSelectBorderColor(kComboSelectedBorder);
    combo->SetUnSelectBorderColor(kLineColor);
    combo->SetDisableColor(kLineColor);
    combo->SetParent(pnlMainHeader);
    return combo;
}

Image* TfrmKESTRALOCorrect::MakeIconPicture(const wchar_t* name, const wchar_t* resource, int left) {
    // Pictures only: the grid paints them in its operation column.
    auto* image = Make<Image>();
    image->SetName(name);
    // The box is 50 wide and 25 high: left 420 gives 420 to 470 across and 8 to 33 down.
    LoadIconPicture(*image, resource, RECT{left, 8, left + 50, 33});
    image->SetParent(pnlMainHeader);
    return image;
}

void TfrmKESTRALOCorrect::BuildGrid() {
    pnlVstArea = Make<TQuorPanel>();
    pnlVstArea->SetName(L"pnlVstArea");
    StyleGridPanel(*pnlVstArea);
    pnlVstArea->SetParent(pnlBody);

    VSTInfoList = Make<VirtualTree>();
    VSTInfoList->SetName(L"VSTInfoList");
    VSTInfoList->SetAlign(Align::Client);
    StyleReportGrid(*VSTInfoList);
    AddReportColumns(*VSTInfoList, kColumns, std::size(kColumns));
    VSTInfoList->SetParent(pnlVstArea);
    HookGrid();
}

void TfrmKESTRALOCorrect::HookGrid() {
    // The handlers capture this and drop the arguments the page has no use for. Both paint hooks
    // and the text hook get their node from the grid, while the click hook gets none and has to
    // ask for the focused one.
    VirtualTree& grid = *VSTInfoList;
    grid.OnAdvancedHeaderDraw = [this](VirtualTree&, HeaderPaintInfo& info) { VSTInfoListAdvancedHeaderDraw(info); };
    grid.OnBeforeCellPaint = [this](VirtualTree&, Canvas& canvas, TreeNode* node, int, const RECT& cell) {
        VSTInfoListBeforeCellPaint(canvas, node, cell);
    };
    grid.OnAfterCellPaint = [this](VirtualTree&, Canvas& canvas, TreeNode* node, int column, const RECT& cell) {
        VSTInfoListAfterCellPaint(canvas, node, column, cell);
    };
    grid.OnPaintText = [this](VirtualTree&, Canvas& canvas, TreeNode*, int, TextType) {
        VSTInfoListPaintText(canvas);
    };
    grid.OnGetText = [this](VirtualTree&, TreeNode* node, int column, TextType, std::wstring& text) {
        VSTInfoListGetText(node, column, text);
    };
    grid.OnInitNode = [this](VirtualTree&, TreeNode*, TreeNode* node, InitialNodeStates&) {
        VSTInfoListInitNode(node);
    };
    grid.OnMouseMove = [this](Control*, ShiftState, int x, int y) { VSTInfoListMouseMove(x, y); };
    grid.OnClick = [this](Control*) { VSTInfoListClick(); };
}

// ---- start and query ---------------------------------------------------------------------------------

void TfrmKESTRALOCorrect::FormCreate() {
    Tfrm_DKDJCustomForm::FormCreate();
    Guarded(L"TfrmKESTRALOCorrect.FormCreate", [this] { decisions_.Create(); });
}

void TfrmKESTRALOCorrect::FormShow() {
    Tfrm_DKDJCustomForm::FormShow();
    // The months are set up on show, after FormCreate has run decisions_.Create().
    decisions_.InitData();
}

void TfrmKESTRALOCorrect::btnSearchClick() { RefreshGrid(); }

void TfrmKESTRALOCorrect::RefreshGrid() {
    Guarded(L"TfrmKESTRALOCorrect.RefreshGrid", [this] {
        VirtualTree& grid = *VSTInfoList;
        // The steps depend on each other. LoadData comes before RowCount, which sizes the grid,
        // and Clear drops the old nodes so that none keeps a report of the previous load. hitNode_
        // is reset because it may point at a node Clear has just removed. The columns are widened
        // last, when the new rows are there to be measured. Indexes in kWidenedColumns count from
        // 0, hidden columns included, so 5 is the income total.
        grid.BeginUpdate();
        decisions_.LoadData();
        grid.Clear();
        hitNode_ = nullptr;
        grid.SetRootNodeCount(decisions_.RowCount());
        WidenReportColumns(grid, kColumns, kWidenedColumns, std::size(kWidenedColumns));
        grid.EndUpdate();
    });
}

void TfrmKESTRALOCorrect::VSTInfoListInitNode(TreeNode* node) {
    Guarded(L"TfrmKESTRALOCorrect.VSTInfoListInitNode", [&] {
        // The node's index is also the row number in the decisions, so nodes must stay in load
        // order. The local ComPtr lets go of its reference at the end of this block; InfoOf later
        // relies on the one the node holds.
        ComPtr<IKESTRALODeclareInfo> info = decisions_.Row(node->Index());
        VSTInfoList->SetNodeData(node, info.Get());
    });
}

// ---- painting -------------------------------------------------------------------------------------------

void TfrmKESTRALOCorrect::VSTInfoListAdvancedHeaderDraw(HeaderPaintInfo& info) { PaintReportHeaderCell(info); }

void TfrmKESTRALOCorrect::VSTInfoListBeforeCellPaint(Canvas& canvas, TreeNode* node, const RECT& cell) {
    PaintReportRow(canvas, node, cell);
}

void TfrmKESTRALOCorrect::VSTInfoListPaintText(Canvas& canvas) {
    // The font is copied, changed and set back, so only the face is replaced and the size, colour
    // and style already on the canvas stay.
    Font font = canvas.GetFont();
    font.SetName(L"微软雅黑");
    canvas.SetFont(font);
}

void TfrmKESTRALOCorrect::VSTInfoListAfterCellPaint(Canvas& canvas, TreeNode* node, int column, const RECT& cell) {
    // This runs for each painted cell, so other columns leave before the decisions are asked
    // anything.
    if (column != CorrectDecisions::kOperationColumn) return;
    Guarded(L"TfrmKESTRALOCorrect.VSTInfoListAfterCellPaint", [&] {
        const CorrectIcon icon = decisions_.IconOf(node->Index());
        if (icon == CorrectIcon::None) return;
        // Modify takes the one picture and whatever else is left after the None test takes the
        // undo picture; a new CorrectIcon value would be drawn as undo unless it gets a case here.
        const Picture& picture = (icon == CorrectIcon::Modify ? imgModify : imgCancel)->GetPicture();
        // The decisions choose the place from the cell and the picture's size. They are given the
        // same kind of cell rectangle in PointerMoved, so drawing and pointing have to go by one
        // placement.
        const RECT place = decisions_.PlaceIcon(cell, SIZE{picture.Width(), picture.Height()});
        picture.Draw(canvas.Handle(), place.left, place.top);
    });
}

void TfrmKESTRALOCorrect::VSTInfoListGetText(TreeNode* node, int column, std::wstring& text) {
    // Cleared before the guarded part, so a node without a report shows an empty cell and not text
    // left over from the grid.
    text.clear();
    Guarded(L"TfrmKESTRALOCorrect.VSTInfoListGetText", [&] {
        if (IKESTRALODeclareInfo* info = InfoOf(node)) text = decisions_.CellText(*info, column);
    });
}

// ---- the action icons ----------------------------------------------------------------------------------

void TfrmKESTRALOCorrect::VSTInfoListMouseMove(int x, int y) {
    Guarded(L"TfrmKESTRALOCorrect.VSTInfoListMouseMove", [&] {
        const ReportGridHit hit = HitTest(*VSTInfoList, x, y);
        hitNode_ = hit.node;
        hitColumn_ = hit.column;
        // Off the rows there is no node, and -1 stands for that; row 0 is a real row, the first
        // one.
        const int row = hit.node ? static_cast<int>(hit.node->Index()) : -1;
        // This call does two jobs: it tells the decisions where the pointer is and answers whether
        // the hand cursor is due. It is made for moves off the rows too, so that an earlier
        // position does not linger.
        const bool hover = decisions_.PointerMoved(hit.column, row, hit.cell, POINT{x, y});
        VSTInfoList->SetCursor(hover ? IDC_HAND : IDC_ARROW);
    });
}

void TfrmKESTRALOCorrect::VSTInfoListClick() {
    Guarded(L"TfrmKESTRALOCorrect.VSTInfoListClick", [&] {
        // A click passes on the focused row only. Column and pointer position are known to the
        // decisions from the PointerMoved calls before it, so the mouse-move hook is needed for
        // clicks as well.
        TreeNode* focused = VSTInfoList->FocusedNode();
        decisions_.GridClicked(focused ? static_cast<int>(focused->Index()) : -1);
    });
}

IKESTRALODeclareInfo* TfrmKESTRALOCorrect::InfoOf(TreeNode* node) {
    // The node's data is the report itself, held by the node.
    return node ? static_cast<IKESTRALODeclareInfo*>(VSTInfoList->NodeData(node)) : nullptr;
}

// ---- what the decisions show --------------------------------------------------------------------------

void TfrmKESTRALOCorrect::ShowMonths(const std::vector<std::wstring>& items, int index) {
    // Both boxes get the same list and the same index, so the range starts as a single month: with
    // index 0, from and to both show the first item.
    for (TVELComboBox* combo : {cbbQSSBYF, cbbZZSBYF}) {
        combo->SetItems(items);
        combo->SetItemIndex(index);
    }
}

// The text goes out as shown, with no parsing or check that the start lies before the end.
std::wstring TfrmKESTRALOCorrect::MonthFromText() { return cbbQSSBYF->Text(); }

std::wstring TfrmKESTRALOCorrect::MonthToText() { return cbbZZSBYF->Text(); }

void TfrmKESTRALOCorrect::FocusMonthFrom() { cbbQSSBYF->SetFocus(); }

void TfrmKESTRALOCorrect::FocusMonthTo() { cbbZZSBYF->SetFocus(); }

// Goes through the button, so a search started by the decisions takes the same OnClick path as the
// clerk's own, ending in RefreshGrid.
void TfrmKESTRALOCorrect::ClickSearch() { btnSearch->Click(); }

HWND TfrmKESTRALOCorrect::PageHandle() { return Handle(); }

void TfrmKESTRALOCorrect::ClosePage() { Close(); }
