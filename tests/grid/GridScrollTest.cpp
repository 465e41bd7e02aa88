// The list grid's bars and trees moving together, the layout that shows the
// bars, and the private edit messages with the read-only cell editor.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GridStage.h"
#include "grid/PropertyEditLink.h"
#include "platform/xp/XPTilerEditEx.h"
#include "support/TestSupport.h"

namespace {

// A row counts its height plus 2, so ten rows of 20 come to 220, with 50 more kept free below
// them; the columns' 300 gets another 40 at its right.
TEST(GridBarLayout, ContentSizeHasRoomAfterTheLastRowAndColumn) {
    const SIZE content = GridContentSize(10, 20, 300);
    EXPECT_EQ(content.cx, 340);
    EXPECT_EQ(content.cy, 10 * 22 + 50);
}

TEST(GridBarLayout, BarsByTheContentAndEachOther) {
    // Client 400 x 300, header 20, footer 36, bars 20 wide and 18 high.
    const auto input = [](LONG contentWidth, LONG contentHeight, bool verticalShown) {
        return GridBarInput{SIZE{400, 300}, 20, 36, 20, 18, verticalShown, SIZE{contentWidth, contentHeight}};
    };
    // The height left for rows is 300 - 20 - 36 = 244, so 244 still fits and 245 does not. A
    // vertical bar leaves 400 - 20 = 380 of the width, too little for 390, and a horizontal one
    // leaves 244 - 18 = 226 of the height, too little for 230. An empty range expects the layout
    // to give none for that bar; the third case gives 236 although its vertical bar goes away.
    const struct {
        GridBarInput in;
        bool horizontal, vertical;
        std::optional<int> horizontalRange, verticalRange;
        const char* what;
    } cases[] = {
        {input(400, 244, false), false, false, {}, {}, "everything fits"},
        {input(401, 200, false), true, false, 401, {}, "too wide"},
        {input(390, 200, true), true, false, 390, 36 + 200, "the vertical bar takes width away"},
        {input(300, 245, false), false, true, {}, 36 + 245, "too high"},
        {input(500, 230, false), true, true, 500, 230, "the horizontal bar takes height away"},
    };
    for (const auto& c : cases) {
        const GridBars bars = LayoutGridBars(c.in);
        EXPECT_EQ(bars.horizontal, c.horizontal) << c.what;
        EXPECT_EQ(bars.vertical, c.vertical) << c.what;
        EXPECT_EQ(bars.horizontalRange, c.horizontalRange) << c.what;
        EXPECT_EQ(bars.verticalRange, c.verticalRange) << c.what;
    }
}

// 100 rows in six wide columns: more than the grid shows either way.
class ScrolledGrid : public testing::Test {
protected:
    void SetUp() override {
        // The columns all read the field ID, so a cell's text is its record's number whichever
        // column is asked; the editor test relies on this.
        for (int c = 0; c < 6; ++c) stage.AddColumn(L"列" + std::to_wstring(c), L"ID", 150);
        std::vector<std::wstring> values;
        for (int i = 0; i < 100; ++i) values.push_back(std::to_wstring(i));
        // Columns and records must both be there before Ready, which builds the one and fills the
        // grid from the other.
        stage.AddNumbered(values);
        stage.Ready();
    }
    // The frame tells its bars apart by number only: 1 is the vertical bar, 2 the horizontal one.
    RangeBar& Vertical() { return *stage.Frame().RangeBar1; }
    RangeBar& Horizontal() { return *stage.Frame().RangeBar2; }

    GridStage stage;
};

TEST_F(ScrolledGrid, LayoutShowsBothBarsWithTheContentsSize) {
    EXPECT_TRUE(stage.Frame().VBarPanel->Visible());
    EXPECT_TRUE(Horizontal().Visible());
    // This makes 2250 high and 940 wide, the same sums as GridContentSize, and the bars' ranges
    // must equal them for the last row and column to be reachable.
    EXPECT_EQ(stage.Frame().ContentHeight(), 100 * (20 + 2) + 50);
    EXPECT_EQ(stage.Frame().ContentWidth(), 6 * 150 + 40);
    EXPECT_EQ(Vertical().Range(), stage.Frame().ContentHeight());
    EXPECT_EQ(Horizontal().Range(), stage.Frame().ContentWidth());
    EXPECT_EQ(Horizontal().Height(), 18);
    EXPECT_EQ(stage.Frame().VBarPanel->Width(), 20);
    EXPECT_EQ(Vertical().Increment(), 20);
    EXPECT_EQ(Horizontal().Increment(), 10);
}

TEST_F(ScrolledGrid, FewRowsAndNarrowColumnsHideTheBars) {
    // Three rows need 3 * 22 + 50 = 116, well within the 400 high form.
    stage.Refill({stage.Record(0).Row(), stage.Record(1).Row(), stage.Record(2).Row()});
    EXPECT_FALSE(stage.Frame().VBarPanel->Visible());
    // One column of 100 needs a width of 140, so the horizontal bar has no reason to stay either.
    stage.Grid().Columns.Clear();
    stage.AddColumn(L"窄", L"ID", 100);
    stage.Build();
    stage.Grid().Refresh();
    EXPECT_FALSE(Horizontal().Visible());
}

TEST_F(ScrolledGrid, BarsMoveTheTreesEachAlongItsOwnAxis) {
    // A bar's position is positive and the tree's offset is its negative, since the content moves
    // left or up as the bar advances.
    Horizontal().SetPosition(30);
    EXPECT_EQ(stage.Main().OffsetX(), -30);
    EXPECT_EQ(stage.Footer().OffsetX(), -30) << "the footer follows the main tree";
    // Positions may be fractions but trees move by whole pixels: 200.4 becomes 201. Rounding to
    // the nearest would give 200.
    Vertical().SetPosition(200.4);
    EXPECT_EQ(stage.Main().OffsetY(), -201) << "pixels rounded up";
    EXPECT_EQ(stage.Main().OffsetX(), -30) << "the horizontal offset stays the horizontal bar's";
    // Taking one bar back to zero must leave the other axis at -201, so neither bar may write both
    // offsets.
    Horizontal().SetPosition(0);
    EXPECT_EQ(stage.Main().OffsetY(), -201);
    EXPECT_EQ(stage.Main().OffsetX(), 0);
}

TEST_F(ScrolledGrid, TheWheelAndTheKeysMoveTheBars) {
    // The wheel's turn is the signed high word of wParam, and a negative one scrolls down. The
    // cast to WORD keeps its bits and stops the sign from spilling over the low word, which holds
    // the key flags.
    SendMessageW(stage.Main().Handle(), WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_LT(stage.Main().OffsetY(), 0);
    // Here the tree scrolls first and the bar has to follow, the reverse of setting the bar's
    // position.
    EXPECT_EQ(Vertical().Position(), -stage.Main().OffsetY());
    SendMessageW(stage.Main().Handle(), WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_LT(stage.Main().OffsetX(), 0);
    EXPECT_EQ(Horizontal().Position(), -stage.Main().OffsetX());
    EXPECT_EQ(stage.Footer().OffsetX(), stage.Main().OffsetX());

    // Row 0 must be back in view, because ClickCell clicks at the middle of the cell's rectangle
    // and that would lie above the client area.
    Vertical().SetPosition(0);
    stage.ClickCell(0, 0);
    stage.Main().SetFocus();
    SendMessageW(stage.Main().Handle(), WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(stage.Main().FocusedNode(), stage.Main().RootChild(99));
    EXPECT_EQ(Vertical().Position(), -stage.Main().OffsetY());
}

TEST_F(ScrolledGrid, TheWheelOnTheFooterMovesBothTreesSideways) {
    // The message goes to the footer, so it is the footer that leads and the main tree and the bar
    // that must follow.
    SendMessageW(stage.Footer().Handle(), WM_MOUSEWHEEL, MAKEWPARAM(MK_SHIFT, static_cast<WORD>(-WHEEL_DELTA)), 0);
    EXPECT_LT(stage.Footer().OffsetX(), 0);
    EXPECT_EQ(stage.Main().OffsetX(), stage.Footer().OffsetX());
    EXPECT_EQ(Horizontal().Position(), -stage.Footer().OffsetX());
}

TEST_F(ScrolledGrid, AResizedColumnResizesItsFooterColumn) {
    // This is the last pixel of column 1, where a press on the header starts a resize. Dragging it
    // by 40 makes 150 + 40 = 190, and the footer has to take the same width or its sums would
    // stand under the wrong columns.
    const int edge = stage.Main().Header().ColumnLeftOnClient(1, 0) + 150 - 1;
    const HWND tree = stage.Main().Handle();
    SendMessageW(tree, WM_LBUTTONDOWN, MK_LBUTTON, At(edge, 5));
    SendMessageW(tree, WM_MOUSEMOVE, MK_LBUTTON, At(edge + 40, 5));
    SendMessageW(tree, WM_LBUTTONUP, 0, At(edge + 40, 5));
    EXPECT_EQ(stage.Main().Header().Column(1)->width, 190);
    EXPECT_EQ(stage.Footer().Header().Column(1)->width, 190);
    EXPECT_EQ(stage.Frame().ContentWidth(), 5 * 150 + 190 + 40);
}

// ---- private messages and the cell editor -----------------------------------------------------------------------

TEST_F(ScrolledGrid, EditCellOpensTheReadOnlyEditorOnThatCell) {
    TreeNode* node = stage.Main().RootChild(2);
    // The node travels as a pointer in wParam and the column in lParam. The message is posted, so
    // nothing happens before PumpMessages.
    PostMessageW(stage.Frame().Handle(), WM_VST_EDITCELL, reinterpret_cast<WPARAM>(node), 1);
    PumpMessages();
    ASSERT_TRUE(stage.Main().IsEditing());
    auto* link = dynamic_cast<TPropertyEditLink*>(stage.Main().EditLink());
    ASSERT_NE(link, nullptr);
    const HWND edit = link->Edit()->Handle();
    EXPECT_TRUE(GetWindowLongW(edit, GWL_STYLE) & ES_READONLY);
    wchar_t text[32] = {};
    GetWindowTextW(edit, text, 32);
    EXPECT_STREQ(text, L"2");
    EXPECT_EQ(link->GetBounds(), stage.Main().CellRect(node, 1));

    SendMessageW(edit, WM_KEYDOWN, VK_ESCAPE, 0);
    EXPECT_FALSE(stage.Main().IsEditing());
}

TEST_F(ScrolledGrid, EditCellForANodeThatIsGoneDoesNothing) {
    TreeNode* node = stage.Main().RootChild(2);
    // The message waits in the queue while the update drops the node it points to. The handler
    // must therefore find out whether the node still exists before it uses the pointer.
    PostMessageW(stage.Frame().Handle(), WM_VST_EDITCELL, reinterpret_cast<WPARAM>(node), 1);
    stage.Grid().BeginUpdate();
    stage.Grid().EndUpdate();
    PumpMessages();
    EXPECT_FALSE(stage.Main().IsEditing());
}

TEST_F(ScrolledGrid, KeysInTheEditorEndItOrWalkTheRows) {
    // The click focuses row 3, so that the Down key sent to the editor has a row to move on from.
    stage.ClickCell(3, 1);
    ASSERT_TRUE(stage.Main().EditNode(stage.Main().RootChild(3), 1));
    auto* link = static_cast<TPropertyEditLink*>(stage.Main().EditLink());
    SendMessageW(link->Edit()->Handle(), WM_KEYDOWN, VK_DOWN, 0);
    PumpMessages();
    EXPECT_EQ(stage.Main().FocusedNode(), stage.Main().RootChild(4)) << "Down went to the tree";

    // Link and edit window are fetched again, as those of the first edit need not have outlived
    // it.
    ASSERT_TRUE(stage.Main().EditNode(stage.Main().RootChild(4), 1));
    link = static_cast<TPropertyEditLink*>(stage.Main().EditLink());
    // The handle is taken before Return, since the link may be gone once editing ends.
    // IsWindowVisible answers false for a hidden window and for a destroyed one, so either way of
    // closing passes.
    const HWND edit = link->Edit()->Handle();
    SendMessageW(edit, WM_KEYDOWN, VK_RETURN, 0);
    EXPECT_FALSE(stage.Main().IsEditing());
    EXPECT_FALSE(IsWindowVisible(edit));
}

TEST_F(ScrolledGrid, ADoubleClickInTheEditorReportsItsRow) {
    std::vector<std::pair<IUnknown*, int>> doubles;
    stage.Grid().Events().OnRowDblClick = [&](IUnknown* row, int level) { doubles.emplace_back(row, level); };
    ASSERT_TRUE(stage.Main().EditNode(stage.Main().RootChild(5), 0));
    const HWND edit = static_cast<TPropertyEditLink*>(stage.Main().EditLink())->Edit()->Handle();
    // The edit window lies over the cell and gets the double click in the tree's place; the link
    // has to pass it on, exactly once, as the grid's own row event.
    SendMessageW(edit, WM_LBUTTONDBLCLK, MK_LBUTTON, At(2, 2));
    ASSERT_EQ(doubles.size(), 1u);
    EXPECT_EQ(doubles[0], std::make_pair(stage.Record(5).Row(), 0));
}

TEST_F(ScrolledGrid, ScrollEditMovesEverythingSidewaysAndEditsTheFocusedCell) {
    stage.ClickCell(1, 2);
    // wParam is the distance to move sideways. The message is sent, not posted, so the results can
    // be checked at once without pumping.
    SendMessageW(stage.Main().Handle(), WM_VST_SCROLLEDIT, 40, 0);
    EXPECT_EQ(stage.Main().OffsetX(), -40);
    EXPECT_EQ(stage.Footer().OffsetX(), -40);
    EXPECT_EQ(Horizontal().Position(), 40);
    EXPECT_EQ(Vertical().Position(), -stage.Main().OffsetY());
    EXPECT_TRUE(stage.Main().IsEditing());
}

TEST_F(ScrolledGrid, AClickOnAnEditableColumnPostsTheEditWhileTheFlagIsOn) {
    // An editable column is not enough by itself; the grid's editFlag must be on too, and the
    // first click shows that.
    stage.Grid().Columns.GetItem(1)->editable = true;
    stage.ClickCell(2, 1);
    PumpMessages();
    EXPECT_FALSE(stage.Main().IsEditing()) << "the edit flag is off";
    stage.Grid().editFlag = true;
    stage.ClickCell(3, 1);
    PumpMessages();
    EXPECT_TRUE(stage.Main().IsEditing());
    // The open edit is ended first, or the last check could see the editor of row 3 still
    // standing.
    stage.Main().CancelEditNode();
    stage.ClickCell(4, 2);
    PumpMessages();
    EXPECT_FALSE(stage.Main().IsEditing()) << "column 2 is not editable";
}

TEST_F(ScrolledGrid, TheScreensEditorReplacesTheOwnOne) {
    struct Refusing : TreeEditLink {
        // Refusing here makes EditNode return false although the other methods would succeed,
        // which shows that the link from the handler was used and not the grid's own.
        bool PrepareEdit(VirtualTree&, TreeNode*, int) override { return false; }
        bool BeginEdit() override { return true; }
        bool EndEdit() override { return true; }
        bool CancelEdit() override { return true; }
        RECT GetBounds() override { return {}; }
        void SetBounds(RECT) override {}
        void ProcessMessage(UINT, WPARAM, LPARAM) override {}
    };
    std::vector<std::pair<IUnknown*, int>> asked;
    stage.Grid().Events().OnCreateEditor = [&](IUnknown* row, int column, std::shared_ptr<TreeEditLink>& link) {
        asked.emplace_back(row, column);
        link = std::make_shared<Refusing>();
    };
    EXPECT_FALSE(stage.Main().EditNode(stage.Main().RootChild(1), 3));
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0], std::make_pair(stage.Record(1).Row(), 3));
}

}  // namespace
