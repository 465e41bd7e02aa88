#pragma once
// The list grid's frame: the main tree over the footer tree, the select-all
// box on the header, and two range bars of our own in place of the trees'
// bars. The frame keeps the bars and both trees' offsets together and lays
// the bars out by the content's size.
//
// Offsets and bar positions: a bar's position is the number of pixels
// scrolled, the trees' offsets are the same numbers negated. Moving a bar
// (user or code: the bars fire OnChange for both) moves the trees; a tree that
// scrolls by itself (wheel, keys, focus) moves the bars. Layout fires no
// event of the grid.
#include <windows.h>

#include <optional>

#include "controls/QuorPanel.h"
#include "platform/ImageList.h"
#include "platform/WinControl.h"
#include "platform/tree/RangeBar.h"
#include "platform/tree/VirtualTree.h"
#include "platform/xp/XPTillerCheckBox.h"

// Posted to the frame: edit the cell (wParam the node, lParam the column).
constexpr UINT WM_VST_EDITCELL = 0x70A;
struct EditCellMessage : WindowMessage {
    // Maybe gone since the message was posted: compare it, never read it.
    TreeNode* Node() const { return reinterpret_cast<TreeNode*>(wParam); }
    int Column() const { return static_cast<int>(lParam); }
};
// Posted to the main tree by a cell editor moving to a column out of sight:
// wParam the new horizontal offset as a positive number of pixels.
constexpr UINT WM_VST_SCROLLEDIT = 0x70B;

// ---- geometry: pure functions, no window needed --------------------------------------

// The content the bars scroll over: rows a little taller than they are, and
// some room after the last row and column, so the end is never hidden
// behind a bar.
SIZE GridContentSize(unsigned visibleRows, int nodeHeight, int columnsWidth);

struct GridBarInput {
    SIZE client{};
    int headerHeight = 0;
    int footerHeight = 0;
    int verticalBarWidth = 0;
    int horizontalBarHeight = 0;
    // Whether the vertical bar shows now, before this layout.
    bool verticalShown = false;
    SIZE content{};
};
struct GridBars {
    bool horizontal = false;
    bool vertical = false;
    // Nothing: the bar keeps the range it has.
    std::optional<int> horizontalRange;
    std::optional<int> verticalRange;
};
// The horizontal bar is decided first, with the vertical bar as it stands;
// then the vertical one, with the horizontal bar as just decided.
GridBars LayoutGridBars(const GridBarInput& input);

class TVSTFrame : public WinControl {
public:
    explicit TVSTFrame(Component* owner);
    void BeforeDestruction() override;

    TQuorPanel* QuorPanel4 = nullptr;
    RangeBar* RangeBar2 = nullptr;
    TQuorPanel* QuorPanel1 = nullptr;
    VirtualTree* vstMain = nullptr;
    VirtualTree* vstFooter = nullptr;
    TXPTillerCheckBox* chkSelectAll = nullptr;
    TQuorPanel* VBarPanel = nullptr;
    RangeBar* RangeBar1 = nullptr;
    ImageList* ilTreeImages = nullptr;

    // The main tree emptied and the select-all box unticked.
    void Clear();
    // Content size, bars shown or hidden, their ranges.
    void LayoutContent();
    int ContentWidth() const { return contentWidth_; }
    int ContentHeight() const { return contentHeight_; }

    // The height the footer takes out of the frame: nothing while hidden.
    int FooterHeight() const;

    // While muted the frame follows no column resize of the main tree.
    // Counted: muted spans may nest.
    void MuteColumnResize(bool muted) { columnResizeMutes_ += muted ? 1 : -1; }

protected:
    LRESULT WndProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    void Resized() override;

private:
    void BuildPanels();
    void BuildTrees();
    void HookTrees();
    bool MainMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    bool FooterMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT& result);
    void VerticalBarMoved();
    void HorizontalBarMoved();
    void MainScrolled();
    void FooterScrolled();
    void MainWheeled();
    void FooterWheeled();
    void ColumnResized(int column);
    LRESULT EditCell(const EditCellMessage& m);
    void ScrollEdit(WPARAM offset);
    void UpdateBarWindows();
    bool HasNode(TreeNode* node) const;

    // Blocks nested handling while one scroll is carried to the others.
    bool reentrant_ = false;
    // Set while the tree handles a wheel turn: the bars it moves then must
    // not move the trees back.
    bool wheel_ = false;
    // The wheel message sent on to the tree itself.
    bool forwardingWheel_ = false;
    int contentWidth_ = 0;
    int contentHeight_ = 0;
    int columnResizeMutes_ = 0;
};
