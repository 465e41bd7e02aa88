// The virtual tree on a real window: what it asks its events for, and how it
// answers the mouse and keys a user would send, read back from its state and
// from pixels painted into memory bitmaps.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Form.h"
#include "platform/GdiHandles.h"
#include "platform/ModuleError.h"
#include "platform/tree/VirtualTree.h"
#include "support/PixelBitmap.h"
#include "support/TestMainFrame.h"
#include "support/TestSupport.h"

namespace {

constexpr int kRowHeight = 18;
constexpr int kHeaderHeight = 17;

// The y of a row's middle on the tree's client area.
int RowY(int row) { return kHeaderHeight + row * kRowHeight + kRowHeight / 2; }

// A form in the screen's corner holding one tree of three 80-pixel columns,
// 300 x 200, whose cells read "r<index>c<column>" and whose events are
// recorded.
class TreeStage {
public:
    explicit TreeStage(unsigned rows = 100) : form_(nullptr) {
        form_.SetBorderStyle(BorderStyle::None);
        form_.SetBounds(0, 0, 400, 300);
        form_.Create();
        tree_ = form_.Make<VirtualTree>();
        tree_->SetBounds(0, 0, 300, 200);
        tree_->SetParent(&form_);
        for (int i = 0; i < 3; ++i) {
            TreeColumn& c = tree_->Header().Add();
            c.text = L"col" + std::to_wstring(i);
            c.width = 80;
        }
        tree_->options.horzScrollBar = tree_->options.vertScrollBar = false;
        tree_->OnGetText = [this](VirtualTree&, TreeNode* node, int column, TextType, std::wstring& text) {
            ++textRequests;
            text = L"r" + std::to_wstring(node->Index()) + L"c" + std::to_wstring(column);
        };
        tree_->OnInitNode = [this](VirtualTree&, TreeNode*, TreeNode*, InitialNodeStates&) { ++inits; };
        tree_->OnChange = [this](VirtualTree&, TreeNode*) { ++changes; };
        tree_->OnChecked = [this](VirtualTree&, TreeNode* node) { checked.push_back(node->Index()); };
        tree_->OnScroll = [this](VirtualTree&, int dx, int dy) { scrolls.push_back({dx, dy}); };
        tree_->SetRootNodeCount(rows);
        form_.ShowForm();
        PumpMessages();
        tree_->SetFocus();
        PumpMessages();
    }
    VirtualTree& Tree() { return *tree_; }
    HWND Window() { return tree_->Handle(); }
    TreeNode* Row(unsigned i) { return tree_->RootChild(i); }

    void Send(UINT message, int x, int y, WPARAM keys = 0) {
        SendMessageW(Window(), message, keys, MAKELPARAM(x, y));
    }
    void Click(int x, int y, WPARAM keys = 0) {
        // The tree reads Ctrl and Shift from the message's key flags.
        Send(WM_LBUTTONDOWN, x, y, MK_LBUTTON | keys);
        Send(WM_LBUTTONUP, x, y, keys);
    }
    void Key(WORD key, bool repeat = false) {
        SendMessageW(Window(), WM_KEYDOWN, key, repeat ? (1 << 30) | 1 : 1);
        SendMessageW(Window(), WM_KEYUP, key, 0xC0000001);
    }
    void Wheel(int delta) {
        SendMessageW(Window(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(static_cast<short>(delta))), 0);
    }
    std::vector<unsigned> Selected() {
        std::vector<unsigned> found;
        for (TreeNode* n = tree_->GetFirstSelected(); n; n = tree_->GetNextSelected(n)) found.push_back(n->Index());
        return found;
    }

    int textRequests = 0;
    int inits = 0;
    int changes = 0;
    std::vector<unsigned> checked;
    std::vector<std::pair<int, int>> scrolls;

private:
    Form form_;
    VirtualTree* tree_ = nullptr;
};

TEST(VirtualTree, AsksOnlyForTheRowsItPaints) {
    TreeStage stage(100000);
    PixelBitmap bitmap(300, 200);
    stage.Tree().SetOffsetY(-50000 * kRowHeight);
    stage.inits = stage.textRequests = 0;
    stage.Tree().PaintTo(bitmap.Dc());
    // 183 pixels of rows under the header: 11 rows, the last one cut.
    EXPECT_EQ(stage.inits, 11);
    EXPECT_EQ(stage.textRequests, 11 * 3);
    EXPECT_TRUE(stage.Row(50010)->Initialized());
    EXPECT_FALSE(stage.Row(500)->Initialized());
    EXPECT_EQ(stage.Tree().ContentHeight(), 100000 * kRowHeight);
}

TEST(VirtualTree, BatchesExpandIntoTheirItems) {
    TreeStage stage(0);
    VirtualTree& tree = stage.Tree();
    tree.OnInitNode = [](VirtualTree&, TreeNode* parent, TreeNode*, InitialNodeStates& states) {
        states.hasChildren = parent == nullptr;
    };
    tree.OnInitChildren = [](VirtualTree&, TreeNode* node, unsigned& count) { count = node->Index() + 1; };
    tree.SetRootNodeCount(3);
    EXPECT_EQ(tree.VisibleCount(), 3u);
    tree.SetExpanded(stage.Row(1), true);
    ASSERT_EQ(tree.VisibleCount(), 5u);
    TreeNode* item = stage.Row(1)->Child(1);
    EXPECT_EQ(tree.GetNodeLevel(item), 1);
    EXPECT_EQ(tree.NodeParent(item), stage.Row(1));
    EXPECT_EQ(tree.NodeAt(RowY(3)), item);
    // The walk in tree order passes through the batch's items.
    std::vector<unsigned> order;
    for (TreeNode* n = tree.GetFirst(); n; n = tree.GetNext(n)) order.push_back(tree.GetNodeLevel(n) * 10 + n->Index());
    EXPECT_EQ(order, (std::vector<unsigned>{0, 1, 10, 11, 2}));
    tree.SetExpanded(stage.Row(1), false);
    EXPECT_EQ(tree.VisibleCount(), 3u);
}

TEST(VirtualTree, SortsEachSiblingListStably) {
    TreeStage stage(6);
    VirtualTree& tree = stage.Tree();
    // Keys 2,1,?,1,?,0 where "?" can't be read and compares equal to anything.
    const int keys[] = {2, 1, -1, 1, -1, 0};
    std::vector<TreeNode*> original;
    for (unsigned i = 0; i < 6; ++i) original.push_back(stage.Row(i));
    tree.OnCompareNodes = [&](VirtualTree&, TreeNode* a, TreeNode* b, int, int& result) {
        const int ka = keys[std::find(original.begin(), original.end(), a) - original.begin()];
        const int kb = keys[std::find(original.begin(), original.end(), b) - original.begin()];
        result = ka < 0 || kb < 0 ? 0 : ka - kb;
    };
    const auto order = [&] {
        std::vector<int> at;
        for (unsigned i = 0; i < 6; ++i)
            at.push_back(static_cast<int>(std::find(original.begin(), original.end(), stage.Row(i)) - original.begin()));
        return at;
    };
    tree.SortTree(0, SortDirection::Ascending);
    const std::vector<int> once = order();
    tree.SortTree(0, SortDirection::Ascending);
    EXPECT_EQ(order(), once) << "sorting sorted rows again must change nothing";
    // Readable neighbours keep their order: 1 (row 1) before 1 (row 3).
    const auto pos = [&](int row) { return std::find(once.begin(), once.end(), row) - once.begin(); };
    EXPECT_LT(pos(1), pos(3));
    tree.SortTree(0, SortDirection::Descending);
    for (unsigned i = 0; i < 6; ++i) EXPECT_EQ(stage.Row(i)->Index(), i);
}

TEST(VirtualTree, MouseSelectsWithCtrlAndShift) {
    TreeStage stage(20);
    VirtualTree& tree = stage.Tree();
    tree.options.multiSelect = true;
    stage.Click(100, RowY(2));
    EXPECT_EQ(stage.Selected(), (std::vector<unsigned>{2}));
    EXPECT_EQ(tree.FocusedNode(), stage.Row(2));
    stage.Click(100, RowY(5), MK_SHIFT);
    EXPECT_EQ(stage.Selected(), (std::vector<unsigned>{2, 3, 4, 5}));
    stage.Click(100, RowY(3), MK_CONTROL);
    EXPECT_EQ(stage.Selected(), (std::vector<unsigned>{2, 4, 5}));
    EXPECT_EQ(tree.SelectedCount(), 3u);
    stage.Click(100, RowY(7));
    EXPECT_EQ(stage.Selected(), (std::vector<unsigned>{7}));
    // Below the last row: nothing stays selected.
    tree.SetRootNodeCount(8);
    stage.Click(100, RowY(9));
    EXPECT_TRUE(stage.Selected().empty());
    EXPECT_GT(stage.changes, 0);
}

TEST(VirtualTree, KeysMoveSelectAndSelectAll) {
    TreeStage stage(50);
    VirtualTree& tree = stage.Tree();
    tree.options.multiSelect = true;
    stage.Click(100, RowY(1));
    stage.Key(VK_DOWN);
    EXPECT_EQ(stage.Selected(), (std::vector<unsigned>{2}));
    BYTE keys[256]{};
    keys[VK_SHIFT] = 0x80;
    SetKeyboardState(keys);
    stage.Key(VK_DOWN);
    stage.Key(VK_DOWN);
    keys[VK_SHIFT] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(stage.Selected(), (std::vector<unsigned>{2, 3, 4}));
    stage.Key(VK_END);
    EXPECT_EQ(tree.FocusedNode(), stage.Row(49));
    // The focused row was scrolled into view: the last row ends at the bottom.
    EXPECT_EQ(tree.OffsetY(), 183 - 50 * kRowHeight);
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    stage.Key('A');
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(tree.SelectedCount(), 50u);
}

TEST(VirtualTree, CheckBoxesToggleByClickAndOnceBySpace) {
    TreeStage stage(5);
    VirtualTree& tree = stage.Tree();
    tree.options.checkSupport = true;
    for (unsigned i = 0; i < 5; ++i) tree.SetCheckType(stage.Row(i), CheckType::CheckBox);
    // The box sits at the start of the first column.
    stage.Click(5, RowY(1));
    EXPECT_EQ(tree.GetCheckState(stage.Row(1)), CheckState::Checked);
    EXPECT_TRUE(stage.Selected().empty()) << "a tick is not a selection";
    stage.Click(60, RowY(3));
    stage.Key(VK_SPACE);
    stage.Key(VK_SPACE, true);
    stage.Key(VK_SPACE, true);
    EXPECT_EQ(tree.GetCheckState(stage.Row(3)), CheckState::Checked);
    EXPECT_EQ(stage.checked, (std::vector<unsigned>{1, 3}));
    tree.SetCheckState(stage.Row(0), CheckState::Checked);
    EXPECT_EQ(stage.checked.size(), 2u) << "code sets states silently";
    EXPECT_EQ(tree.CheckedCount(), 3u);
}

TEST(VirtualTree, WheelAndOffsetsScrollWithinTheContent) {
    TreeStage stage(100);
    VirtualTree& tree = stage.Tree();
    tree.Header().Column(2)->width = 200;
    stage.Wheel(-WHEEL_DELTA);
    EXPECT_EQ(tree.OffsetY(), -3 * kRowHeight);
    stage.Wheel(2 * WHEEL_DELTA);
    EXPECT_EQ(tree.OffsetY(), 0);
    tree.SetOffsetY(-1000000);
    EXPECT_EQ(tree.OffsetY(), 183 - 100 * kRowHeight);
    tree.SetOffsetX(-1000);
    EXPECT_EQ(tree.OffsetX(), 300 - 360);
    tree.SetOffsetX(5);
    EXPECT_EQ(tree.OffsetX(), 0);
    const std::vector<std::pair<int, int>> expected{
        {0, -3 * kRowHeight}, {0, 3 * kRowHeight}, {0, 183 - 100 * kRowHeight}, {-60, 0}, {60, 0}};
    EXPECT_EQ(stage.scrolls, expected);
}

TEST(VirtualTree, HeaderClicksAndEdgeDragsResize) {
    TreeStage stage(10);
    VirtualTree& tree = stage.Tree();
    std::vector<int> clicks, resized;
    tree.OnHeaderClick = [&](VirtualTree&, int column, MouseButton, ShiftState, int, int) { clicks.push_back(column); };
    tree.OnColumnResize = [&](VirtualTree&, int column) { resized.push_back(column); };
    stage.Click(120, 8);
    // Pressed on one column and released on another: no click.
    stage.Send(WM_LBUTTONDOWN, 120, 8, MK_LBUTTON);
    stage.Send(WM_LBUTTONUP, 200, 8);
    EXPECT_EQ(clicks, (std::vector<int>{1}));
    // The edge between columns 0 and 1, dragged 30 right then far left.
    stage.Send(WM_LBUTTONDOWN, 80, 8, MK_LBUTTON);
    stage.Send(WM_MOUSEMOVE, 110, 8, MK_LBUTTON);
    EXPECT_EQ(tree.Header().Column(0)->width, 110);
    stage.Send(WM_MOUSEMOVE, -200, 8, MK_LBUTTON);
    stage.Send(WM_LBUTTONUP, -200, 8);
    EXPECT_EQ(tree.Header().Column(0)->width, tree.Header().Column(0)->minWidth);
    EXPECT_EQ(resized, (std::vector<int>{0, 0}));
    EXPECT_EQ(clicks.size(), 1u) << "a drag is not a click";
}

TEST(VirtualTree, FixedColumnsStayWhileTheOthersScroll) {
    TreeStage stage(10);
    VirtualTree& tree = stage.Tree();
    tree.Header().Column(0)->options.fixed = true;
    tree.Header().Column(0)->color = RGB(0, 200, 0);
    tree.Header().Column(1)->color = RGB(200, 0, 0);
    tree.Header().Column(2)->color = RGB(0, 0, 200);
    tree.Header().Column(2)->width = 200;
    tree.SetOffsetX(-100);
    ASSERT_EQ(tree.OffsetX(), -60);
    PixelBitmap bitmap(300, 200);
    tree.PaintTo(bitmap.Dc());
    const int y = kHeaderHeight + 5 * kRowHeight + 1;
    // Column 1 now starts at 80 - 60 = 20, under the fixed column: only
    // its last 20 pixels show, from 80 to 100.
    EXPECT_EQ(bitmap.At(70, y), RGB(0, 200, 0));
    EXPECT_EQ(bitmap.At(85, y), RGB(200, 0, 0));
    EXPECT_EQ(bitmap.At(105, y), RGB(0, 0, 200));
    EXPECT_EQ(tree.Header().ColumnAt(70, tree.OffsetX()), 0);
    EXPECT_EQ(tree.Header().ColumnAt(85, tree.OffsetX()), 1);
}

TEST(VirtualTree, PaintsSelectionGridLinesAndHeaderCells) {
    TreeStage stage(10);
    VirtualTree& tree = stage.Tree();
    tree.options.fullRowSelect = true;
    tree.options.horzGridLines = true;
    tree.lineStyle = LineStyle::Dotted;
    tree.colors.gridLine = RGB(1, 2, 3);
    tree.colors.focusedSelection = tree.colors.focusedSelectionBorder = RGB(10, 20, 30);
    tree.colors.unfocusedSelection = tree.colors.unfocusedSelectionBorder = RGB(40, 50, 60);
    tree.Header().options.ownerDraw = true;
    std::vector<int> drawn;
    tree.OnAdvancedHeaderDraw = [&](VirtualTree&, HeaderPaintInfo& info) { drawn.push_back(info.column); };
    tree.SetSelected(stage.Row(1), true);
    PixelBitmap bitmap(300, 200);
    tree.PaintTo(bitmap.Dc());
    EXPECT_EQ(bitmap.At(230, RowY(1) - 4), RGB(10, 20, 30)) << "full row, focused colour";
    // The grid line under row 0 is every second pixel.
    const int line = kHeaderHeight + kRowHeight - 1;
    EXPECT_NE(bitmap.At(20, line) == RGB(1, 2, 3), bitmap.At(21, line) == RGB(1, 2, 3));
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, NoColumn}));
    SetFocus(nullptr);
    bitmap.Fill(Blank);
    tree.PaintTo(bitmap.Dc());
    EXPECT_EQ(bitmap.At(230, RowY(1) - 4), RGB(40, 50, 60)) << "unfocused colour";
}

// An editor that records what the tree asks of it.
class RecordingLink : public TreeEditLink {
public:
    explicit RecordingLink(std::vector<std::string>& calls, bool refuseEnd = false)
        : calls_(calls), refuseEnd_(refuseEnd) {}
    bool PrepareEdit(VirtualTree&, TreeNode*, int) override { return calls_.push_back("prepare"), true; }
    bool BeginEdit() override { return calls_.push_back("begin"), true; }
    bool EndEdit() override { return calls_.push_back("end"), !refuseEnd_; }
    bool CancelEdit() override { return calls_.push_back("cancel"), true; }
    RECT GetBounds() override { return bounds; }
    void SetBounds(RECT r) override { bounds = r; }
    void ProcessMessage(UINT, WPARAM, LPARAM) override {}
    RECT bounds{};

private:
    std::vector<std::string>& calls_;
    bool refuseEnd_;
};

TEST(VirtualTree, EditsThroughItsLinkAndEndsOnScroll) {
    // Made before the tree: an editor still open when the tree goes is
    // cancelled, and records that too.
    std::vector<std::string> calls;
    TreeStage stage(100);
    VirtualTree& tree = stage.Tree();
    EXPECT_FALSE(tree.EditNode(stage.Row(2), 1)) << "no editor, no edit";
    std::shared_ptr<RecordingLink> link;
    tree.OnCreateEditor = [&](VirtualTree&, TreeNode*, int, std::shared_ptr<TreeEditLink>& made) {
        link = std::make_shared<RecordingLink>(calls);
        made = link;
    };
    ASSERT_TRUE(tree.EditNode(stage.Row(2), 1));
    EXPECT_EQ(link->bounds, (RECT{80, kHeaderHeight + 2 * kRowHeight, 160, kHeaderHeight + 3 * kRowHeight}));
    stage.Wheel(-WHEEL_DELTA);
    EXPECT_FALSE(tree.IsEditing());
    // A refusing editor stays open through a scroll attempt, and the rows stay.
    link.reset();
    tree.OnCreateEditor = [&](VirtualTree&, TreeNode*, int, std::shared_ptr<TreeEditLink>& made) {
        made = link = std::make_shared<RecordingLink>(calls, true);
    };
    ASSERT_TRUE(tree.EditNode(stage.Row(5), 0));
    EXPECT_FALSE(tree.EndEditNode());
    EXPECT_TRUE(tree.IsEditing());
    const int offset = tree.OffsetY();
    stage.Wheel(-WHEEL_DELTA);
    EXPECT_EQ(tree.OffsetY(), offset);
    EXPECT_TRUE(tree.IsEditing());
    tree.Clear();
    EXPECT_FALSE(tree.IsEditing());
    EXPECT_EQ(calls,
              (std::vector<std::string>{"prepare", "begin", "end", "prepare", "begin", "end", "end", "end", "cancel"}));
}

TEST(VirtualTree, AnEditorThatRefusesItsValueKeepsTheFocusWhereItIs) {
    std::vector<std::string> calls;
    TreeStage stage(100);
    VirtualTree& tree = stage.Tree();
    tree.options.extendedFocus = true;
    tree.OnCreateEditor = [&](VirtualTree&, TreeNode*, int, std::shared_ptr<TreeEditLink>& made) {
        made = std::make_shared<RecordingLink>(calls, true);
    };
    tree.SetFocusedNode(stage.Row(5));
    tree.SetFocusedColumn(1);
    ASSERT_TRUE(tree.EditNode(stage.Row(5), 1));
    stage.Key(VK_DOWN);
    tree.SetFocusedNode(stage.Row(7));
    tree.SetFocusedColumn(2);
    EXPECT_EQ(tree.FocusedNode(), stage.Row(5));
    EXPECT_EQ(tree.FocusedColumn(), 1);
    EXPECT_EQ(stage.Selected(), std::vector<unsigned>{});
    EXPECT_TRUE(tree.IsEditing());
    tree.CancelEditNode();
}

namespace {

// Raises from its first EndEdit.
class RaisingLink : public RecordingLink {
public:
    using RecordingLink::RecordingLink;
    bool EndEdit() override {
        if (raised_++ == 0) throw ModuleError(L"commit failed");
        return RecordingLink::EndEdit();
    }

private:
    int raised_ = 0;
};

}  // namespace

TEST(VirtualTree, AnEditorThatRaisedCanStillBeEnded) {
    std::vector<std::string> calls;
    TreeStage stage(10);
    VirtualTree& tree = stage.Tree();
    tree.OnCreateEditor = [&](VirtualTree&, TreeNode*, int, std::shared_ptr<TreeEditLink>& made) {
        made = std::make_shared<RaisingLink>(calls);
    };
    ASSERT_TRUE(tree.EditNode(stage.Row(1), 0));
    EXPECT_THROW(tree.EndEditNode(), ModuleError);
    EXPECT_TRUE(tree.IsEditing());
    EXPECT_TRUE(tree.EndEditNode());
    EXPECT_FALSE(tree.IsEditing());
}

TEST(VirtualTree, ScrollsRowsToTheMiddleAndColumnsOnlyWhenAsked) {
    TreeStage stage(100);
    VirtualTree& tree = stage.Tree();
    const int rowsHeight = 200 - kHeaderHeight;
    tree.SetFocusedNode(stage.Row(50));
    EXPECT_EQ(tree.OffsetY(), rowsHeight - 51 * kRowHeight);
    tree.SetOffsetY(0);
    tree.options.centerScrollIntoView = true;
    tree.SetFocusedNode(stage.Row(40));
    EXPECT_EQ(tree.OffsetY(), (rowsHeight - kRowHeight) / 2 - 40 * kRowHeight);
    // A row in sight stays where it is.
    tree.SetFocusedNode(stage.Row(41));
    EXPECT_EQ(tree.OffsetY(), (rowsHeight - kRowHeight) / 2 - 40 * kRowHeight);

    for (int i = 0; i < 3; ++i) tree.Header().Column(i)->width = 200;
    tree.options.autoScrollOnFocus = false;
    tree.SetFocusedColumn(2);
    EXPECT_EQ(tree.OffsetX(), 0);
    tree.options.autoScrollOnFocus = true;
    tree.SetFocusedColumn(1);
    tree.SetFocusedColumn(2);
    EXPECT_EQ(tree.OffsetX(), 300 - 600);
}

TEST(VirtualTree, AnOwnerDrawnHeaderMayPaintItsOwnTexts) {
    TreeStage stage(3);
    VirtualTree& tree = stage.Tree();
    tree.Header().options.ownerDraw = true;
    std::vector<int> drawn;
    tree.OnAdvancedHeaderDraw = [&](VirtualTree&, HeaderPaintInfo& info) {
        drawn.push_back(info.column);
        // Wider than the cell: the cell shows only its own part.
        const RECT band{info.rect.left - 40, info.rect.top, info.rect.right + 40, info.rect.bottom};
        SetDCBrushColor(info.canvas->Handle(), info.column == 1 ? RGB(0, 0, 254) : RGB(0, 0, 255));
        FillRect(info.canvas->Handle(), &band, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
    };
    PixelBitmap withTexts(300, 200), own(300, 200);
    const auto inked = [](const PixelBitmap& bitmap, int left, int right) {
        for (int y = 0; y < kHeaderHeight; ++y)
            for (int x = left; x < right; ++x)
                if ((bitmap.At(x, y) & 0xFEFFFF) != RGB(0, 0, 254)) return true;
        return false;
    };
    tree.PaintTo(withTexts.Dc());
    EXPECT_TRUE(inked(withTexts, 2, 78));
    tree.Header().options.ownerDrawText = true;
    drawn.clear();
    tree.PaintTo(own.Dc());
    EXPECT_FALSE(inked(own, 0, 300));
    EXPECT_TRUE(PixelIs(own, 79, 5, RGB(0, 0, 255)));
    EXPECT_TRUE(PixelIs(own, 80, 5, RGB(0, 0, 254)));
    EXPECT_TRUE(PixelIs(own, 160, 5, RGB(0, 0, 255)));
    EXPECT_EQ(drawn, (std::vector<int>{0, 1, 2, NoColumn}));
}

TEST(VirtualTree, SlowSecondClickEditsAndDoubleClickDoesNot) {
    std::vector<std::string> calls;
    TreeStage stage(10);
    VirtualTree& tree = stage.Tree();
    tree.options.editable = true;
    tree.options.extendedFocus = true;
    tree.SetEditDelay(50);
    tree.OnCreateEditor = [&](VirtualTree&, TreeNode*, int, std::shared_ptr<TreeEditLink>& made) {
        made = std::make_shared<RecordingLink>(calls);
    };
    stage.Click(100, RowY(3));
    PumpMessagesFor(100);
    EXPECT_FALSE(tree.IsEditing()) << "the first click only focuses";
    stage.Click(100, RowY(3));
    stage.Send(WM_LBUTTONDBLCLK, 100, RowY(3), MK_LBUTTON);
    stage.Send(WM_LBUTTONUP, 100, RowY(3));
    PumpMessagesFor(100);
    EXPECT_FALSE(tree.IsEditing()) << "a double click cancels the slow click";
    stage.Click(100, RowY(3));
    PumpMessagesFor(150);
    EXPECT_TRUE(tree.IsEditing());
    EXPECT_EQ(tree.FocusedColumn(), 1);
}

TEST(VirtualTree, RemovedNodesLeaveSelectionAndFocus) {
    TreeStage stage(10);
    VirtualTree& tree = stage.Tree();
    tree.options.multiSelect = true;
    tree.SetSelected(stage.Row(2), true);
    tree.SetSelected(stage.Row(8), true);
    tree.SetFocusedNode(stage.Row(8));
    tree.SetRootNodeCount(5);
    EXPECT_EQ(tree.SelectedCount(), 1u);
    EXPECT_EQ(tree.FocusedNode(), nullptr);
    stage.Key(VK_DOWN);
    EXPECT_EQ(tree.FocusedNode(), stage.Row(0));
}

}  // namespace

namespace {

TEST(VirtualTree, ADoubleClickThatOpenedADialogLeavesTheMouseFree) {
    TreeStage stage(10);
    int doubleClicks = 0;
    stage.Tree().OnDblClick = [&](Control*) { ++doubleClicks; };
    // The hand still holds the button: the press goes on as usual.
    SendDoubleClick(stage.Window(), 100, RowY(2));
    EXPECT_EQ(GetCapture(), stage.Window());
    stage.Send(WM_LBUTTONUP, 100, RowY(2));
    // A modal dialog opened by the double click took the release: the tree
    // must not grab the mouse afterwards.
    stage.Send(WM_LBUTTONDBLCLK, 100, RowY(2), MK_LBUTTON);
    EXPECT_NE(GetCapture(), stage.Window());
    EXPECT_EQ(doubleClicks, 2);
}

}  // namespace

namespace {

// The DC GetDC hands out next: the same one again while none is held, as
// the system keeps its window DCs in a cache.
HDC NextWindowDc(HWND window) {
    const WindowDc dc(window);
    return dc.Handle();
}

TEST(VirtualTree, ADoubleClickOnAColumnEdgeFitsItsTextsAndAFailingTextGivesTheDcBack) {
    TreeStage stage(10);
    VirtualTree& tree = stage.Tree();
    const HDC cached = NextWindowDc(stage.Window());
    ASSERT_EQ(NextWindowDc(stage.Window()), cached);
    tree.OnGetText = [](VirtualTree&, TreeNode* node, int column, TextType, std::wstring& text) {
        text = node->Index() == 4 ? L"a text far wider than eighty pixels" : L"x";
    };
    SendDoubleClick(stage.Window(), 80, 8);
    stage.Send(WM_LBUTTONUP, 80, 8);
    EXPECT_GT(tree.Header().Column(0)->width, 150);
    const int fitted = tree.Header().Column(0)->width;
    // A screen's text callback that raises ends the fitting; the window
    // procedure reports it, and the DC the fitting measured with is free.
    tree.OnGetText = [](VirtualTree&, TreeNode*, int, TextType, std::wstring&) { throw ModuleError(L"no text"); };
    SendDoubleClick(stage.Window(), fitted, 8);
    stage.Send(WM_LBUTTONUP, fitted, 8);
    EXPECT_EQ(tree.Header().Column(0)->width, fitted);
    EXPECT_EQ(NextWindowDc(stage.Window()), cached);
}

}  // namespace

// Ten rows fit under the header of a 200-pixel tree until a horizontal bar
// takes its room; the tree is laid out before its window exists.
TEST(VirtualTree, ScrollBarsShowWhatTheContentNeedsOnceTheWindowComes) {
    Form form(nullptr);
    form.SetBorderStyle(BorderStyle::None);
    form.SetBounds(0, 0, 400, 300);
    auto* tree = form.Make<VirtualTree>();
    tree->SetBounds(0, 0, 300, 200);
    tree->SetParent(&form);
    for (int i = 0; i < 3; ++i) tree->Header().Add().width = 120;
    tree->SetRootNodeCount(10);
    form.Create();
    form.ShowForm();
    PumpMessages();
    const LONG style = GetWindowLongW(tree->Handle(), GWL_STYLE);
    EXPECT_TRUE(style & WS_HSCROLL);
    EXPECT_TRUE(style & WS_VSCROLL);
    form.BeforeDestruction();
}
