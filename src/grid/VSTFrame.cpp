/*
 * Scroll position is held in four places, two trees and two range bars, and whichever of them
 * moves enters the code here. The scroll handlers read the mover, write the others and hold
 * reentrant_ meanwhile, because those writes raise the same events again. A wheel message is first
 * sent back to its own tree, and the outcome is then copied to the rest. LayoutContent recomputes
 * the bars after a resize, an expand or collapse, or a column change.
 */
#include "grid/VSTFrame.h"

#include <cmath>

namespace {

// Sets a flag for the span of one handler, also when the handler raises.
class FlagScope {
public:
    // The former value is put back, not simply false, so a scope opened inside another leaves the
    // flag set until the outer one ends.
    explicit FlagScope(bool& flag) : flag_(flag), was_(flag) { flag_ = true; }
    ~FlagScope() { flag_ = was_; }
    FlagScope(const FlagScope&) = delete;
    FlagScope& operator=(const FlagScope&) = delete;

private:
    bool& flag_;
    bool was_;
};

int PixelsOf(const RangeBar& bar) { return static_cast<int>(std::ceil(bar.Position())); }

// The select-all box lies over the main tree's header, a window too: it goes
// on top whenever its window is made, whichever of the two is made later.
class SelectAllCheckBox final : public TXPTillerCheckBox {
public:
    using TXPTillerCheckBox::TXPTillerCheckBox;

protected:
    void HandleCreated() override {
        TXPTillerCheckBox::HandleCreated();
        SetWindowPos(hwnd_, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    }
};

}  // namespace

// Ten rows of 20 under columns 300 wide give 340 by 270: 300 + 40, and 10 * 22 + 50. With no rows
// the height is still 50.
SIZE GridContentSize(unsigned visibleRows, int nodeHeight, int columnsWidth) {
    return SIZE{columnsWidth + 40, static_cast<LONG>(visibleRows) * (nodeHeight + 2) + 50};
}

// The result depends on verticalShown too. Take a client of 500 by 300, header 20, footer 36, bars
// 20 and 18, content 490 by 270. With the vertical bar hidden, 500 holds 490, but 300 - 20 - 36 =
// 244 is under 270: only the vertical bar shows, with range 36 + 270 = 306. With it already shown,
// 480 is under 490, so both show and the vertical range is 270.
GridBars LayoutGridBars(const GridBarInput& in) {
    GridBars bars;
    const LONG width = in.client.cx - (in.verticalShown ? in.verticalBarWidth : 0);
    bars.horizontal = width < in.content.cx;
    if (bars.horizontal) {
        bars.horizontalRange = in.content.cx;
        // This range lasts only when the vertical bar turns out not to be needed; otherwise the
        // block below replaces it.
        if (in.verticalShown) bars.verticalRange = in.footerHeight + in.content.cy;
    }
    const int free = in.client.cy - in.headerHeight - in.footerHeight - (bars.horizontal ? in.horizontalBarHeight : 0);
    bars.vertical = free < in.content.cy;
    if (bars.vertical) {
        bars.verticalRange = bars.horizontal ? in.content.cy : in.footerHeight + in.content.cy;
        if (bars.horizontal) bars.horizontalRange = in.content.cx;
    }
    return bars;
}

TVSTFrame::TVSTFrame(Component* owner) : WinControl(owner) {
    SetName(L"VSTFrame");
    SetBounds(0, 0, 980, 680);
    SetColor(colors::Window);
    BuildPanels();
    BuildTrees();
    VBarPanel->BringToFront();
    RangeBar2->BringToFront();
    // The box shares QuorPanel1 with the trees, which were added after it, so it is raised once
    // they exist.
    chkSelectAll->BringToFront();
    HookTrees();
}

// Nesting decides the layout: the horizontal bar takes the bottom of QuorPanel4, VBarPanel the
// right side, and QuorPanel1 what is left for the trees. The vertical bar fills VBarPanel, so
// LayoutContent shows, hides and measures that panel instead of the bar.
void TVSTFrame::BuildPanels() {
    QuorPanel4 = Make<TQuorPanel>();
    QuorPanel4->SetAlign(Align::Client);
    QuorPanel4->SetTransparent(true);
    QuorPanel4->SetParent(this);

    RangeBar2 = Make<RangeBar>();
    RangeBar2->SetOrientation(BarOrientation::Horizontal);
    RangeBar2->SetVisible(false);
    RangeBar2->SetHeight(18);
    RangeBar2->SetAlign(Align::Bottom);
    RangeBar2->SetIncrement(10);
    RangeBar2->SetHandleGrip(true);
    RangeBar2->SetParent(QuorPanel4);

    VBarPanel = Make<TQuorPanel>();
    VBarPanel->SetVisible(false);
    VBarPanel->SetWidth(20);
    VBarPanel->SetAlign(Align::Right);
    VBarPanel->SetBorderWidth(1);
    VBarPanel->SetBorderSides(TSides{TSide::sdTop, TSide::sdRight, TSide::sdBottom});
    VBarPanel->SetParent(QuorPanel4);

    QuorPanel1 = Make<TQuorPanel>();
    QuorPanel1->SetAlign(Align::Client);
    QuorPanel1->SetParent(QuorPanel4);

    RangeBar1 = Make<RangeBar>();
    RangeBar1->SetAlign(Align::Client);
    RangeBar1->SetParent(VBarPanel);

    chkSelectAll = Make<SelectAllCheckBox>();
    chkSelectAll->SetBounds(4, 11, 14, 15);
    chkSelectAll->SetColor(0xFFF2E4);
    chkSelectAll->SetVisible(false);
    chkSelectAll->SetParent(QuorPanel1);

    ilTreeImages = Make<ImageList>(16, 16);
}

// Both trees have their own scroll bars off, as the range bars do that work. The footer's header
// is hidden but still holds its columns and their widths.
void TVSTFrame::BuildTrees() {
    vstFooter = Make<VirtualTree>();
    vstFooter->SetHeight(36);
    vstFooter->SetAlign(Align::Bottom);
    vstFooter->SetColor(0xFFFBF0);
    vstFooter->colors = TreeColors{0xD8E9EC, 0xFFFBF0, 0xFFFBF0, 0xFFFBF0, 0xFFFBF0};
    vstFooter->lineStyle = LineStyle::Solid;
    vstFooter->options.horzGridLines = vstFooter->options.vertGridLines = true;
    vstFooter->options.horzScrollBar = vstFooter->options.vertScrollBar = false;
    vstFooter->Header().options.visible = false;
    vstFooter->SetParent(QuorPanel1);

    vstMain = Make<VirtualTree>();
    vstMain->SetAlign(Align::Client);
    vstMain->SetDefaultNodeHeight(20);
    TreeHeader& header = vstMain->Header();
    header.SetHeight(20);
    header.options = HeaderOptions{true, true, true, true, true};
    TreeOptions& options = vstMain->options;
    options.checkSupport = options.editable = options.toggleOnDblClick = options.wheelPanning = true;
    options.horzGridLines = options.vertGridLines = true;
    options.extendedFocus = options.fullRowSelect = options.multiSelect = options.rightClickSelect = true;
    options.horzScrollBar = options.vertScrollBar = false;
    vstMain->colors.gridLine = 0xE0E0E0;
    Font font = vstMain->GetFont();
    font.SetName(L"宋体");
    font.SetHeight(-12);
    vstMain->SetFont(font);
    vstMain->SetEditDelay(200);
    vstMain->SetParent(QuorPanel1);
    // One step of the vertical bar is one row height, so the increment has to be set again
    // whenever that height changes.
    RangeBar1->SetIncrement(vstMain->DefaultNodeHeight());
}

void TVSTFrame::HookTrees() {
    vstFooter->SetRootNodeCount(1);
    vstMain->OnMessage = [this](UINT m, WPARAM w, LPARAM l, LRESULT& r) { return MainMessage(m, w, l, r); };
    vstFooter->OnMessage = [this](UINT m, WPARAM w, LPARAM l, LRESULT& r) { return FooterMessage(m, w, l, r); };
    vstMain->OnScroll = [this](VirtualTree&, int, int) { MainScrolled(); };
    vstFooter->OnScroll = [this](VirtualTree&, int, int) { FooterScrolled(); };
    vstMain->OnColumnResize = [this](VirtualTree&, int column) { ColumnResized(column); };
    vstMain->OnExpanded = vstMain->OnCollapsed = [this](VirtualTree&, TreeNode*) { LayoutContent(); };
    RangeBar1->OnChange = [this](Control*) { VerticalBarMoved(); };
    RangeBar2->OnChange = [this](Control*) { HorizontalBarMoved(); };
}

void TVSTFrame::BeforeDestruction() {
    // The parts go after this object's own members: nothing of theirs may
    // call back in while they do.
    vstMain->OnMessage = vstFooter->OnMessage = nullptr;
    vstMain->OnScroll = vstFooter->OnScroll = nullptr;
    RangeBar1->OnChange = RangeBar2->OnChange = nullptr;
    WinControl::BeforeDestruction();
}

void TVSTFrame::Clear() {
    vstMain->Clear();
    chkSelectAll->SetChecked(false);
}

int TVSTFrame::FooterHeight() const { return vstFooter->Visible() ? vstFooter->Height() : 0; }

// ---- layout -------------------------------------------------------------------------------------

void TVSTFrame::Resized() {
    WinControl::Resized();
    LayoutContent();
}

void TVSTFrame::LayoutContent() {
    // The constructor sizes the frame before its parts exist.
    if (!vstMain) return;
    const TreeHeader& header = vstMain->Header();
    const SIZE content = GridContentSize(vstMain->VisibleCount(), vstMain->DefaultNodeHeight(), header.ContentWidth());
    contentWidth_ = content.cx;
    contentHeight_ = content.cy;
    const RECT client = ClientRect();
    const GridBars bars = LayoutGridBars(GridBarInput{SIZE{client.right, client.bottom}, header.VisibleHeight(),
                                                      FooterHeight(), VBarPanel->Width(), RangeBar2->Height(),
                                                      VBarPanel->Visible(), content});
    // Showing a bar or changing its range can fire OnChange. With the flag set, the bar handlers
    // return at once and the trees stay where they are.
    FlagScope scope(reentrant_);
    RangeBar2->SetVisible(bars.horizontal);
    VBarPanel->SetVisible(bars.vertical);
    if (bars.horizontalRange) RangeBar2->SetRange(*bars.horizontalRange);
    if (bars.verticalRange) RangeBar1->SetRange(*bars.verticalRange);
    // Comes after the bars are shown or hidden, because that changes the client area measured
    // there.
    UpdateBarWindows();
}

void TVSTFrame::UpdateBarWindows() {
    const RECT client = vstMain->ClientRect();
    // The window is the height left for rows: 300 under a header of 20 gives 280. A tree lower
    // than its header gives 0, not a negative number.
    RangeBar1->SetWindow(std::max<int>(0, client.bottom - vstMain->Header().VisibleHeight()));
    RangeBar2->SetWindow(client.right);
    // The bars show where the trees are, whatever the new ranges did to them.
    RangeBar1->SetPosition(-vstMain->OffsetY());
    RangeBar2->SetPosition(-vstMain->OffsetX());
}

// ---- scroll synchronisation ------------------------------------------------------------------------

void TVSTFrame::VerticalBarMoved() {
    // Either flag means the bar was moved by code following a tree, so the tree already stands
    // where it should and must not be moved again.
    if (reentrant_ || wheel_) return;
    FlagScope scope(reentrant_);
    vstMain->BeginUpdate();
    vstMain->SetOffsetXY(-PixelsOf(*RangeBar2), -PixelsOf(*RangeBar1));
    vstMain->EndEditNode();
    if (vstMain->CanFocus()) vstMain->SetFocus();
    vstMain->EndUpdate();
    vstMain->Invalidate();
}

void TVSTFrame::HorizontalBarMoved() {
    if (reentrant_ || wheel_) return;
    FlagScope scope(reentrant_);
    vstMain->BeginUpdate();
    vstFooter->BeginUpdate();
    vstMain->SetOffsetX(-PixelsOf(*RangeBar2));
    vstMain->EndEditNode();
    if (vstMain->CanFocus()) vstMain->SetFocus();
    // Takes the offset the main tree ended up with, not the bar's number, so the two trees match
    // even if the main tree settled on another value.
    vstFooter->SetOffsetX(vstMain->OffsetX());
    vstFooter->EndUpdate();
    vstMain->EndUpdate();
    vstMain->Invalidate();
    vstFooter->Invalidate();
}

void TVSTFrame::MainScrolled() {
    if (reentrant_) return;
    FlagScope scope(reentrant_);
    RangeBar1->SetPosition(-vstMain->OffsetY());
    RangeBar2->SetPosition(-vstMain->OffsetX());
    vstFooter->SetOffsetX(vstMain->OffsetX());
}

// Only the bar follows here, and the flag keeps HorizontalBarMoved from acting on it. After a
// wheel turn, FooterWheeled brings the main tree along.
void TVSTFrame::FooterScrolled() {
    if (reentrant_) return;
    FlagScope scope(reentrant_);
    RangeBar2->SetPosition(-vstFooter->OffsetX());
}

void TVSTFrame::MainWheeled() {
    FlagScope scope(reentrant_);
    RangeBar1->SetPosition(-vstMain->OffsetY());
    RangeBar2->SetPosition(-vstMain->OffsetX());
    vstFooter->SetOffsetX(vstMain->OffsetX());
}

// The footer's offset goes into the bar first, and both trees are then set from the bar, so they
// share one rounded value: a footer at -120 puts the bar at 120 and both trees at -120.
void TVSTFrame::FooterWheeled() {
    FlagScope scope(reentrant_);
    RangeBar2->SetPosition(-vstFooter->OffsetX());
    vstMain->SetOffsetX(-PixelsOf(*RangeBar2));
    vstFooter->SetOffsetX(-PixelsOf(*RangeBar2));
}

// A wheel message is sent to the same window again, which enters this hook a second time. By then
// forwardingWheel_ is set, so the second pass returns false and the tree scrolls by itself;
// without the flag the message would be sent round without end.
bool TVSTFrame::MainMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if ((message == WM_MOUSEWHEEL || message == WM_MOUSEHWHEEL) && !forwardingWheel_) {
        {
            // The tree turns the wheel itself; the bars follow afterwards.
            FlagScope forwarding(forwardingWheel_);
            FlagScope wheel(wheel_);
            result = SendMessageW(vstMain->Handle(), message, wParam, lParam);
        }
        // Stands outside the block, so both wheel flags are back to their former values before the
        // bars are aligned.
        MainWheeled();
        return true;
    }
    if (message == WM_VST_SCROLLEDIT) {
        if (reentrant_) return false;
        ScrollEdit(wParam);
        result = 0;
        return true;
    }
    return false;
}

bool TVSTFrame::FooterMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result) {
    if ((message != WM_MOUSEWHEEL && message != WM_MOUSEHWHEEL) || forwardingWheel_) return false;
    {
        FlagScope forwarding(forwardingWheel_);
        FlagScope wheel(wheel_);
        result = SendMessageW(vstFooter->Handle(), message, wParam, lParam);
    }
    FooterWheeled();
    return true;
}

void TVSTFrame::ScrollEdit(WPARAM offset) {
    {
        FlagScope scope(reentrant_);
        vstMain->SetOffsetX(-static_cast<int>(offset));
        RangeBar1->SetPosition(-vstMain->OffsetY());
        RangeBar2->SetPosition(-vstMain->OffsetX());
        vstFooter->SetOffsetX(vstMain->OffsetX());
    }
    // The flag is back to its former value by now, so a scroll caused by starting the edit can
    // still reach the bars and the footer through MainScrolled.
    vstMain->EditNode(vstMain->FocusedNode(), vstMain->FocusedColumn());
}

// Columns of the two trees pair up by index. If either tree lacks the column no width is copied,
// but the layout still runs, since the content width may have changed.
void TVSTFrame::ColumnResized(int column) {
    if (columnResizeMutes_ > 0) return;
    const TreeColumn* main = vstMain->Header().Column(column);
    if (TreeColumn* footer = vstFooter->Header().Column(column); main && footer) footer->width = main->width;
    LayoutContent();
    vstMain->Invalidate();
    vstFooter->Invalidate();
}

// ---- messages ------------------------------------------------------------------------------------------

bool TVSTFrame::HasNode(TreeNode* node) const {
    // The message was posted: the node may have gone since, and a gone node
    // must not be read, only compared.
    for (TreeNode* n = vstMain->GetFirst(); n; n = vstMain->GetNext(n))
        if (n == node) return true;
    // Also the answer for a null node, since the loop ends at null before comparing it.
    return false;
}

LRESULT TVSTFrame::EditCell(const EditCellMessage& m) {
    if (HasNode(m.Node())) vstMain->EditNode(m.Node(), m.Column());
    return 0;
}

LRESULT TVSTFrame::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        case WM_VST_EDITCELL: return EditCell(EditCellMessage{{message, wParam, lParam}});
        default: return WinControl::WndProc(message, wParam, lParam);
    }
}
