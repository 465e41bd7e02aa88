/*
 * Builds the declaration page and links its grid, buttons and two timers to the DeclareDecisions
 * object it owns. Showing the page arms a short timer whose tick starts the decisions; a second
 * timer drives the countdown. ShowRows refills the grid from the decisions' rows, and each node
 * then holds its report, from which texts and icons are taken. Check marks and selection mirror
 * each other: the grid's change handler copies selection to marks and updates the select-all box,
 * the checked handler copies the other way. CheckedRows reports the marks back as row numbers.
 */
#include "filing/KESTRALODeclareView.h"

#include <iterator>

#include "entry/KESTSBErrList.h"
#include "filing/FilingLook.h"
#include "platform/Application.h"
#include "platform/Guarded.h"

using namespace filing_look;

namespace {

using filing_look::kLineColor;
constexpr Color kGreen = 0x008000;

// Columns 3 and 4 stay hidden; the operation column is shown by each load
// when some report has an action.
constexpr ReportColumn kColumns[DeclareDecisions::kColumnCount] = {
    {L"", 22, TextAlign::Left, true},
    {L"申报种类", 130, TextAlign::Left, true},
    {L"报表状态", 120, TextAlign::Left, true},
    {L"申报期间起", 100, TextAlign::Left, false},
    {L"申报期间止", 100, TextAlign::Left, false},
    {L"纳税人数", 80, TextAlign::Right, true},
    {L"收入总额", 90, TextAlign::Right, true},
    {L"应补(退)税额", 120, TextAlign::Right, true},
    {L"已缴税额", 90, TextAlign::Right, true},
    {L"最近发送时间", 160, TextAlign::Left, true},
    {L"操作", 70, TextAlign::Center, false},
};

// The report name, its state and the three amounts.
constexpr int kWidenedColumns[] = {1, 2, 6, 7, 8};

// The select-all box lies over the grid's header, a window too: it goes on
// top whenever its window is made, whichever of the two is made later.
class SelectAllBox final : public TVELCheckBox {
public:
    using TVELCheckBox::TVELCheckBox;

protected:
    void HandleCreated() override {
        // The base call comes first, and only then is the box raised. The zeros for position and
        // size are ignored because of SWP_NOMOVE and SWP_NOSIZE, and SWP_NOACTIVATE keeps the box
        // from taking activation as it is raised.
        TVELCheckBox::HandleCreated();
        SetWindowPos(Handle(), HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
};

// The check-results list of the annual entry screens.
void ShowCheckResultsList(IKESTRALOTaxSummaryItems* records) { ShowKESTSBErrList(records); }

}  // namespace

TfrmKESTRALODeclare::TfrmKESTRALODeclare(Component* owner) : Tfrm_DKDJCustomForm(owner) {}

void TfrmKESTRALODeclare::CreateComponents() {
    Tfrm_DKDJCustomForm::CreateComponents();
    SetCaption(L"申报表报送");
    // BuildButtons creates pnlBody, which BuildGrid needs as a parent, so these two cannot change
    // places.
    BuildHeader();
    BuildButtons();
    BuildGrid();

    tmrInit = Make<Timer>();
    tmrInit->SetName(L"tmrInit");
    // Both timers are made switched off, so neither can fire while the page is still being built.
    // FormShow and StartAgain switch tmrInit on, SetCountdownRunning switches tmrSBFK. The
    // intervals are in milliseconds: 10 for a start almost at once, 1000 for a tick each second.
    tmrInit->SetEnabled(false);
    tmrInit->SetInterval(10);
    tmrInit->OnTimer = [this](Timer*) { tmrInitTimer(); };
    tmrSBFK = Make<Timer>();
    tmrSBFK->SetName(L"tmrSBFK");
    tmrSBFK->SetEnabled(false);
    tmrSBFK->SetInterval(1000);
    tmrSBFK->OnTimer = [this](Timer*) { tmrSBFKTimer(); };
}

void TfrmKESTRALODeclare::BuildHeader() {
    pnlHeader = Make<TQuorPanel>();
    pnlHeader->SetName(L"pnlHeader");
    StylePeriodHead(*pnlHeader);
    pnlHeader->SetParent(this);

    lblSDYF = MakePageLabel(*this, pnlHeader, L"lblSDYF", L"", {12, 10, 130, 24}, PageFont(L"宋体", 21, kPeriodColor));
    lblBBInfo =
        MakePageLabel(*this, pnlHeader, L"lblBBInfo", L"申报表报送", {150, 16, 100, 16}, PageFont(L"宋体", 14, kGrey));

    imgCancel = MakeIconPicture(L"imgCancel", L"DeclareVoid", 300);
    imgFeedback = MakeIconPicture(L"imgFeedback", L"DeclareFeedback", 380);
}

Image* TfrmKESTRALODeclare::MakeIconPicture(const wchar_t* name, const wchar_t* resource, int left) {
    // Pictures only: the grid paints them in its operation column.
    auto* image = Make<Image>();
    image->SetName(name);
    // The box is 66 wide and 22 high: left 300 gives 300 to 366, which leaves a gap before the
    // next picture at 380.
    LoadIconPicture(*image, resource, RECT{left, 10, left + 66, 32});
    image->SetParent(pnlHeader);
    return image;
}

void TfrmKESTRALODeclare::BuildButtons() {
    pnlBody = Make<TQuorPanel>();
    pnlBody->SetName(L"pnlBody");
    StyleBodyPanel(*pnlBody);
    pnlBody->SetParent(this);

    pnlMainHeader = Make<TQuorPanel>();
    pnlMainHeader->SetName(L"pnlMainHeader");
    StyleHeaderStrip(*pnlMainHeader, 0xF9F9F9);
    pnlMainHeader->SetParent(pnlBody);

    // Each button is 105 wide, so lefts of 10 and 130 end at 115 and 235, and the countdown label
    // fits in from 240. A wider button means moving what follows it.
    const auto makeButton = [this](const wchar_t* name, const wchar_t* caption, int left) {
        auto* button = Make<TVELSpeedButton>();
        button->SetName(name);
        button->SetCaption(caption);
        button->SetBounds(left, 6, 105, 28);
        StyleHeaderButton(*button);
        button->SetParent(pnlMainHeader);
        return button;
    };
    btnFSSB = makeButton(L"btnFSSB", L"发送申报", 10);
    btnFSSB->OnClick = [this](Control*) { btnFSSBClick(); };
    btnHQFK = makeButton(L"btnHQFK", L"获取反馈", 130);
    btnHQFK->OnClick = [this](Control*) { btnHQFKClick(); };

    lblTime = Make<Label>();
    lblTime->SetName(L"lblTime");
    lblTime->SetBounds(240, 13, 60, 16);
    lblTime->SetFont(PageFont(L"宋体", 12));
    lblTime->SetParentFont(false);
    lblTime->SetTransparent(true);
    lblTime->SetParent(pnlMainHeader);
}

void TfrmKESTRALODeclare::BuildGrid() {
    pnlVST = Make<TQuorPanel>();
    pnlVST->SetName(L"pnlVST");
    StyleGridPanel(*pnlVST);
    pnlVST->SetParent(pnlBody);

    VSTSBFKGrid = Make<VirtualTree>();
    VSTSBFKGrid->SetName(L"VSTSBFKGrid");
    VSTSBFKGrid->SetAlign(Align::Client);
    StyleReportGrid(*VSTSBFKGrid);
    // Switches on check boxes for the grid; the check type set per node in VSTSBFKGridInitNode
    // depends on it.
    VSTSBFKGrid->options.checkSupport = true;
    BuildColumns();
    VSTSBFKGrid->SetParent(pnlVST);
    HookGrid();

    // The box is a child of pnlVST like the grid, not of the grid itself. From 3 to 18 across it
    // fits the first column, which is 22 wide and has no heading; a change of that column's width
    // or place has to be matched here.
    chkSelAllSBFK = Make<SelectAllBox>();
    chkSelAllSBFK->SetName(L"chkSelAllSBFK");
    chkSelAllSBFK->SetBounds(3, 9, 15, 17);
    chkSelAllSBFK->SetHookColor(kGreen);
    chkSelAllSBFK->SetParent(pnlVST);
    chkSelAllSBFK->OnClick = [this](Control*) { chkSelAllSBFKClick(); };
}

void TfrmKESTRALODeclare::BuildColumns() { AddReportColumns(*VSTSBFKGrid, kColumns, std::size(kColumns)); }

void TfrmKESTRALODeclare::HookGrid() {
    VirtualTree& grid = *VSTSBFKGrid;
    grid.OnAdvancedHeaderDraw = [this](VirtualTree&, HeaderPaintInfo& info) { VSTSBFKGridAdvancedHeaderDraw(info); };
    grid.OnBeforeCellPaint = [this](VirtualTree&, Canvas& canvas, TreeNode* node, int, const RECT& cell) {
        VSTSBFKGridBeforeCellPaint(canvas, node, cell);
    };
    grid.OnAfterCellPaint = [this](VirtualTree&, Canvas& canvas, TreeNode* node, int column, const RECT& cell) {
        VSTSBFKGridAfterCellPaint(canvas, node, column, cell);
    };
    grid.OnGetText = [this](VirtualTree&, TreeNode* node, int column, TextType, std::wstring& text) {
        VSTSBFKGridGetText(node, column, text);
    };
    grid.OnInitNode = [this](VirtualTree&, TreeNode*, TreeNode* node, InitialNodeStates& states) {
        VSTSBFKGridInitNode(node, states);
    };
    // OnChange reports a changed selection and OnChecked a changed mark. Both are needed, as the
    // clerk can alter either one and the other has to follow.
    grid.OnChange = [this](VirtualTree&, TreeNode*) { VSTSBFKGridChange(); };
    grid.OnChecked = [this](VirtualTree&, TreeNode* node) { VSTSBFKGridChecked(node); };
    grid.OnMouseMove = [this](Control*, ShiftState, int x, int y) { VSTSBFKGridMouseMove(x, y); };
    grid.OnClick = [this](Control*) { VSTSBFKGridClick(); };
}

// ---- start and timers -------------------------------------------------------------------------------

void TfrmKESTRALODeclare::FormCreate() {
    Tfrm_DKDJCustomForm::FormCreate();
    Guarded(L"TfrmKESTRALODeclare.FormCreate", [this] { decisions_.Create(); });
}

void TfrmKESTRALODeclare::FormShow() {
    Tfrm_DKDJCustomForm::FormShow();
    // Only arms the timer, so decisions_.Start() runs from a later timer message and not inside
    // the show call.
    tmrInit->SetEnabled(true);
}

void TfrmKESTRALODeclare::tmrInitTimer() {
    // Switched off before the work, which makes the timer a one-shot: no second tick can start
    // while Start is still running. The order also lets StartAgain, if called during Start, arm it
    // anew; switching off afterwards would cancel that.
    tmrInit->SetEnabled(false);
    Guarded(L"TfrmKESTRALODeclare.tmrInitTimer", [this] { decisions_.Start(); });
}

void TfrmKESTRALODeclare::tmrSBFKTimer() {
    // Unlike tmrInit, this timer is not stopped here. It goes on ticking until
    // SetCountdownRunning(false) is called.
    Guarded(L"TfrmKESTRALODeclare.tmrSBFKTimer", [this] { decisions_.CountdownTick(); });
}

void TfrmKESTRALODeclare::btnFSSBClick() { decisions_.WLSBDeclare(); }

void TfrmKESTRALODeclare::btnHQFKClick() { decisions_.GetFeedback(); }

// ---- check marks and selection --------------------------------------------------------------------

void TfrmKESTRALODeclare::VSTSBFKGridInitNode(TreeNode* node, InitialNodeStates& states) {
    // The node's index is the row number in the decisions, so node order and load order must stay
    // the same.
    ComPtr<IKESTRALODeclareInfo> info = decisions_.Row(node->Index());
    VSTSBFKGrid->SetNodeData(node, info.Get());
    VSTSBFKGrid->SetCheckType(node, CheckType::CheckBox);
    // Mark and selection are set together so that they agree from the start. Every report is
    // therefore ticked after a load, and the clerk unticks those to leave out.
    VSTSBFKGrid->SetCheckState(node, CheckState::Checked);
    states.selected = true;
}

void TfrmKESTRALODeclare::VSTSBFKGridChecked(TreeNode* node) {
    Guarded(L"TfrmKESTRALODeclare.VSTSBFKGridChecked", [&] {
        // Copies the mark to the selection. VSTSBFKGridChange writes the selection back to the
        // marks, so without this step the next change would undo the clerk's tick.
        VSTSBFKGrid->SetSelected(node, VSTSBFKGrid->GetCheckState(node) == CheckState::Checked);
    });
}

void TfrmKESTRALODeclare::VSTSBFKGridChange() {
    Guarded(L"TfrmKESTRALODeclare.VSTSBFKGridChange", [&] {
        VirtualTree& grid = *VSTSBFKGrid;
        // The selection decides here and the marks follow it. Select-all is ticked only when all
        // rows are selected: with 3 rows, 2 selected leave it clear and 3 tick it. The test for
        // count above 0 keeps it clear on an empty grid, where 0 selected of 0 rows would
        // otherwise match.
        const unsigned count = grid.RootNodeCount();
        unsigned selected = 0;
        for (unsigned i = 0; i < count; ++i) {
            TreeNode* node = grid.RootChild(i);
            // Reading the data initialises the node, and with it its selection.
            grid.NodeData(node);
            grid.SetCheckState(node, node->Selected() ? CheckState::Checked : CheckState::Unchecked);
            if (node->Selected()) ++selected;
        }
        // Setting the box by code fires no click of it.
        chkSelAllSBFK->SetChecked(count > 0 && selected == count);
        grid.Invalidate();
    });
}

void TfrmKESTRALODeclare::chkSelAllSBFKClick() {
    Guarded(L"TfrmKESTRALODeclare.chkSelAllSBFKClick", [&] {
        VirtualTree& grid = *VSTSBFKGrid;
        // The box's new value is read once, before the loop, since VSTSBFKGridChange may set the
        // box again while rows are only partly done.
        const bool checked = chkSelAllSBFK->Checked();
        const CheckState state = checked ? CheckState::Checked : CheckState::Unchecked;
        grid.BeginUpdate();
        for (unsigned i = 0; i < grid.RootNodeCount(); ++i) {
            TreeNode* node = grid.RootChild(i);
            // Mark and selection are both written for each row, which keeps them in step whichever
            // of the two handlers runs in between.
            grid.SetCheckState(node, state);
            grid.SetSelected(node, checked);
        }
        grid.EndUpdate();
        grid.Invalidate();
    });
}

// ---- painting -------------------------------------------------------------------------------------------

void TfrmKESTRALODeclare::VSTSBFKGridAdvancedHeaderDraw(HeaderPaintInfo& info) { PaintReportHeaderCell(info); }

void TfrmKESTRALODeclare::VSTSBFKGridBeforeCellPaint(Canvas& canvas, TreeNode* node, const RECT& cell) {
    PaintReportRow(canvas, node, cell);
}

void TfrmKESTRALODeclare::VSTSBFKGridAfterCellPaint(Canvas& canvas, TreeNode* node, int column, const RECT& cell) {
    if (column != DeclareDecisions::kOperationColumn) return;
    Guarded(L"TfrmKESTRALODeclare.VSTSBFKGridAfterCellPaint", [&] {
        IKESTRALODeclareInfo* info = InfoOf(node);
        // A node without a report gets no icon.
        if (!info) return;
        const DeclareIcon icon = DeclareDecisions::IconOf(*info);
        if (icon == DeclareIcon::None) return;
        // Void takes the one picture and any other value left after the None test takes the
        // feedback picture, so a new DeclareIcon value needs a case of its own.
        const Picture& picture = (icon == DeclareIcon::Void ? imgCancel : imgFeedback)->GetPicture();
        const RECT place = decisions_.PlaceIcon(cell, SIZE{picture.Width(), picture.Height()});
        picture.Draw(canvas.Handle(), place.left, place.top);
    });
}

void TfrmKESTRALODeclare::VSTSBFKGridGetText(TreeNode* node, int column, std::wstring& text) {
    // Cleared first, so that a node without a report leaves the cell empty.
    text.clear();
    Guarded(L"TfrmKESTRALODeclare.VSTSBFKGridGetText", [&] {
        if (IKESTRALODeclareInfo* info = InfoOf(node)) text = decisions_.CellText(*info, column);
    });
}

// ---- the action icons ----------------------------------------------------------------------------------

void TfrmKESTRALODeclare::VSTSBFKGridMouseMove(int x, int y) {
    Guarded(L"TfrmKESTRALODeclare.VSTSBFKGridMouseMove", [&] {
        const ReportGridHit hit = HitTest(*VSTSBFKGrid, x, y);
        hitNode_ = hit.node;
        hitColumn_ = hit.column;
        // InfoOf answers null for a null node, so a pointer off the rows reaches the decisions as
        // no report. The call is made even then, which lets them drop an earlier hover.
        const bool hover = decisions_.PointerMoved(hit.column, InfoOf(hit.node), hit.cell, POINT{x, y});
        VSTSBFKGrid->SetCursor(hover ? IDC_HAND : IDC_ARROW);
    });
}

void TfrmKESTRALODeclare::VSTSBFKGridClick() {
    // The report comes from the focused node, or is null when no row has the focus. The column and
    // position are not passed; the decisions had them from PointerMoved.
    Guarded(L"TfrmKESTRALODeclare.VSTSBFKGridClick",
            [&] { decisions_.GridClicked(InfoOf(VSTSBFKGrid->FocusedNode())); });
}

IKESTRALODeclareInfo* TfrmKESTRALODeclare::InfoOf(TreeNode* node) {
    // The node's data is the report itself, held by the node.
    return node ? static_cast<IKESTRALODeclareInfo*>(VSTSBFKGrid->NodeData(node)) : nullptr;
}

// ---- what the decisions show --------------------------------------------------------------------------

void TfrmKESTRALODeclare::ShowPeriod(const std::wstring& text) { lblSDYF->SetCaption(text); }

void TfrmKESTRALODeclare::ShowRows(bool operationColumn) {
    // The rows must already be loaded in the decisions when this is called, as it only reads
    // RowCount. Clear removes the old nodes, so hitNode_ is reset with it, and the operation
    // column is shown or hidden anew for each load.
    VirtualTree& grid = *VSTSBFKGrid;
    grid.BeginUpdate();
    grid.Clear();
    hitNode_ = nullptr;
    grid.Header().Column(DeclareDecisions::kOperationColumn)->options.visible = operationColumn;
    grid.SetRootNodeCount(decisions_.RowCount());
    WidenReportColumns(grid, kColumns, kWidenedColumns, std::size(kWidenedColumns));
    grid.EndUpdate();
    // Called directly once the update has ended: it goes over all rows and so initialises them.
    // That gives the new rows their marks and selection at once, including those not yet scrolled
    // into view, and brings the select-all box up to date for CheckedRows and the clerk.
    VSTSBFKGridChange();
}

std::vector<unsigned> TfrmKESTRALODeclare::CheckedRows() {
    // The numbers count from 0 in ascending order and are the ones decisions_.Row takes: with the
    // first and third of 4 rows ticked the answer is 0 and 2. With nothing ticked it is empty.
    std::vector<unsigned> rows;
    for (unsigned i = 0; i < VSTSBFKGrid->RootNodeCount(); ++i)
        if (VSTSBFKGrid->GetCheckState(VSTSBFKGrid->RootChild(i)) == CheckState::Checked) rows.push_back(i);
    return rows;
}

// Arms the one-shot timer again, so the caller returns before Start runs a second time.
void TfrmKESTRALODeclare::StartAgain() { tmrInit->SetEnabled(true); }

void TfrmKESTRALODeclare::SetCountdownRunning(bool running) { tmrSBFK->SetEnabled(running); }

void TfrmKESTRALODeclare::ShowCountdown(const std::wstring& text) { lblTime->SetCaption(text); }

void TfrmKESTRALODeclare::SetSendEnabled(bool enabled) { btnFSSB->SetEnabled(enabled); }

void TfrmKESTRALODeclare::SetFeedbackEnabled(bool enabled) { btnHQFK->SetEnabled(enabled); }

// Repaints without reloading: nodes, marks and selection stay, and the paint handler works out
// each icon from its report again.
void TfrmKESTRALODeclare::RepaintRows() { VSTSBFKGrid->Invalidate(); }

// The records are only passed on to the list; the page keeps no pointer to them.
void TfrmKESTRALODeclare::ShowIneligibleRecords(IKESTRALOTaxSummaryItems* records) { ShowCheckResultsList(records); }
