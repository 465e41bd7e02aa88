// The sheet frame through real windows: a click edits a cell, a typed value
// is checked, stored or refused, the total row follows, Tab and Enter move
// on, the header draws its bands.
#include <gtest/gtest.h>

#include "SheetStage.h"
#include "support/PixelBitmap.h"

using namespace stagecolumns;

class DetailEditTest : public SheetStage {
protected:
    // Four rows for three months, since February has a wage row and a bonus row. The days add up
    // to 10 + 5.5 + 1 = 16.5, and only January has a donation. The tests count on this order: 0
    // January, 1 February, 2 February's bonus, 3 March.
    void ThreeMonths() {
        Normal(L"202401", {{L"JNJZTS", L"10"}, {L"SJJZE", L"100"}});
        Normal(L"202402", {{L"JNJZTS", L"5.5"}});
        Bonus(L"202402", {{L"JNJZTS", L"1"}});
        Normal(L"202403");
    }
    // The total row is the last.
    unsigned TotalRow() { return Tree().RootNodeCount() - 1; }
};

TEST_F(DetailEditTest, TheSheetShowsTheRowsAndATotalRowOfTheirSums) {
    ThreeMonths();
    Open();
    // Four detail rows and the total row.
    ASSERT_EQ(Tree().RootNodeCount(), 5u);
    EXPECT_EQ(Text(0, Month), L"一月");
    EXPECT_EQ(Text(TotalRow(), Month), L"合计");
    EXPECT_EQ(Text(TotalRow(), DaysInChina), L"16.5");
    EXPECT_EQ(Text(TotalRow(), Donation), L"100.00");
    EXPECT_EQ(Tree().Header().Height(), 50);
}

TEST_F(DetailEditTest, ATextThatIsNoNumberKeepsTheUserInTheCellWithTheOldText) {
    ThreeMonths();
    Open();
    ClickCell(0, DaysInChina);
    ASSERT_NE(Editor(), nullptr);
    // Digits and points pass the key filter, so this text reaches the check made on commit, and
    // that check refuses it.
    Type(L"1.2.3");
    Press(VK_RETURN);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{Msg(L"【境内居住天数】必须填写数字！")});
    EXPECT_EQ(Editing(), std::make_pair(0, DaysInChina));
    // The refused text is replaced by the cell's old one in its display form, with one decimal,
    // while the editor stays open on the same cell.
    EXPECT_EQ(EditorText(), L"10.0");
    EXPECT_TRUE(IsWindowVisible(Editor()));
    EXPECT_EQ(Text(0, DaysInChina), L"10.0");
    EXPECT_TRUE(changes.empty());
    // Escape gets the user out without a valid value.
    Press(VK_ESCAPE);
    EXPECT_FALSE(Tree().IsEditing());
}

TEST_F(DetailEditTest, UpAndDownLeaveTheCellOnlyWithAValueTaken) {
    ThreeMonths();
    Open();
    ClickCell(0, DaysInChina);
    Type(L"1.2.3");
    Press(VK_DOWN);
    EXPECT_EQ(Editing(), std::make_pair(0, DaysInChina));
    EXPECT_EQ(Tree().FocusedNode(), Tree().RootChild(0));
    // Typing replaces the restored 10.0 rather than adding to it, which is why the cell ends as
    // 8.0.
    Type(L"8");
    Press(VK_DOWN);
    EXPECT_FALSE(Tree().IsEditing());
    EXPECT_EQ(Text(0, DaysInChina), L"8.0");
    // Down moves the focus to the next row but opens no editor there.
    EXPECT_EQ(Tree().FocusedNode(), Tree().RootChild(1));
}

TEST_F(DetailEditTest, AnAcceptedValueShowsTheHostsMessageAboutIt) {
    ThreeMonths();
    // An answer of 1 takes the value and still has something to say. The message is shown because
    // its field, JNJZTS, is the one being edited.
    record->calculate = {1, L"JNJZTS", L"请核对境外天数"};
    Open();
    ClickCell(0, DaysInChina);
    Type(L"12");
    ASSERT_TRUE(Tree().EndEditNode());
    EXPECT_EQ(Messages(), std::vector<std::wstring>{Msg(L"请核对境外天数")});
    EXPECT_EQ(Text(0, DaysInChina), L"12.0");
}

TEST_F(DetailEditTest, TheKeysOfANumberColumnAreDigitsAndThePoint) {
    ThreeMonths();
    Open();
    ClickCell(0, DaysInChina);
    // The letter and the minus sign are dropped as they are typed, so a negative number can't be
    // entered from the keyboard either.
    Type(L"1a2-.5");
    EXPECT_EQ(EditorText(), L"12.5");
}

TEST_F(DetailEditTest, NoEditorOpensOnReadOnlyColumnsTheTotalRowOrLaterMonths) {
    ThreeMonths();
    Normal(L"202404");
    Open();
    ClickCell(0, Month);
    EXPECT_FALSE(Tree().IsEditing());
    ClickCell(0, DaysWorked);
    EXPECT_FALSE(Tree().IsEditing());
    ClickCell(TotalRow(), DaysInChina);
    EXPECT_FALSE(Tree().IsEditing());
    // April is after the current period (March).
    ClickCell(4, DaysInChina);
    EXPECT_FALSE(Tree().IsEditing());
    // Row 3 is March, the current period itself: the limit shuts out later months, not the current
    // one.
    ClickCell(3, DaysInChina);
    EXPECT_TRUE(Tree().IsEditing());
}

TEST_F(DetailEditTest, MovingOnScrollsACellOutOfSightPastTheFixedColumns) {
    ThreeMonths();
    // A narrow window, so that the columns don't fit side by side and moving on has to scroll.
    Open(250, TestSheetOptions{true, false}, false);
    VirtualTree& tree = Tree();
    const int fixedWidth = tree.Header().FixedWidth();
    ASSERT_EQ(fixedWidth, 60);
    ClickCell(0, HolidaysAbroad);
    Press(VK_TAB);
    ASSERT_EQ(Editing(), std::make_pair(0, Donation));
    // The rectangle is read after the move, so it includes the scrolling. The whole cell must lie
    // between the fixed month column and the right edge, or part of the open editor would be
    // hidden.
    const RECT donation = tree.CellRect(tree.RootChild(0), Donation);
    EXPECT_LT(tree.OffsetX(), 0);
    EXPECT_GE(donation.left, fixedWidth);
    EXPECT_LE(donation.right, tree.ClientRect().right);
    // The next row's first cell lies under the fixed column now: it comes
    // out right after it.
    Press(VK_TAB);
    // Donation is the last cell that can be edited in its row, so Tab goes on to the first one of
    // the next row.
    ASSERT_EQ(Editing(), std::make_pair(1, DaysInChina));
    EXPECT_EQ(tree.CellRect(tree.RootChild(1), DaysInChina).left, fixedWidth);
    RECT editor{};
    GetWindowRect(Editor(), &editor);
    // Turns the editor's screen rectangle into the tree's client coordinates, the ones CellRect
    // uses. The 2 stands for the two corner points of a RECT.
    MapWindowPoints(nullptr, tree.Handle(), reinterpret_cast<POINT*>(&editor), 2);
    EXPECT_EQ(editor.left, fixedWidth);
}

TEST_F(DetailEditTest, LeavingTheTreeCommitsTheOpenEdit) {
    ThreeMonths();
    Open();
    auto* other = Page().Make<TXPTilerEditEx>();
    other->SetBounds(0, 0, 50, 20);
    other->SetParent(&Page());
    other->BringToFront();
    ClickCell(0, DaysInChina);
    // Focus has to be in the real editor first: the commit under test is set off by focus leaving
    // the tree, and that needs it to have been there.
    auto* link = dynamic_cast<vsteditor::TPropertyEditLink*>(Tree().EditLink());
    ASSERT_TRUE(link && GiveFocus(link->Editor()));
    Type(L"9");
    ASSERT_TRUE(GiveFocus(other));
    // The edit need not be over the moment focus has moved, so messages are pumped until the tree
    // reports that it is.
    EXPECT_TRUE(PumpUntil([&] { return !Tree().IsEditing(); }));
    EXPECT_EQ(Text(0, DaysInChina), L"9.0");
}

TEST_F(DetailEditTest, TheHeaderDrawsSharedUpperLevelsOnceAcrossTheirColumns) {
    ThreeMonths();
    Open();
    VirtualTree& tree = Tree();
    const RECT client = tree.ClientRect();
    PixelBitmap picture(client.right, client.bottom);
    // Painting into a bitmap keeps other windows out of the picture, and the system colours are
    // read at run time, so the test doesn't depend on a colour scheme.
    tree.PaintTo(picture.Dc());
    const COLORREF face = GetSysColor(COLOR_BTNFACE), light = GetSysColor(COLOR_BTNHIGHLIGHT),
                   shadow = GetSysColor(COLOR_BTNSHADOW);
    // Columns: 0..60 the month, 60..150 and 150..240 under one upper band,
    // 240..340 and 340..430 single; the upper band is 0..25, the lower 25..50.
    EXPECT_TRUE(PixelIs(picture, 149, 2, face));
    // Pixels 149 and 150 are where the two columns meet. At height 2 both show plain face, because
    // the upper band runs across them; at height 30 the left column ends in shadow and the right
    // one starts with highlight.
    EXPECT_TRUE(PixelIs(picture, 150, 2, face));
    EXPECT_TRUE(PixelIs(picture, 149, 30, shadow));
    EXPECT_TRUE(PixelIs(picture, 150, 30, light));
    // The upper band's own frame: its left and right ends, its bottom.
    EXPECT_TRUE(PixelIs(picture, 60, 2, light));
    EXPECT_TRUE(PixelIs(picture, 239, 2, shadow));
    // Row 24 is the last of the upper band and row 25 the first of the lower, so shadow is
    // followed directly by highlight.
    EXPECT_TRUE(PixelIs(picture, 100, 24, shadow));
    EXPECT_TRUE(PixelIs(picture, 100, 25, light));
    // A single-level caption fills the whole height.
    EXPECT_TRUE(PixelIs(picture, 2, 25, face));
    // At height 25 a two-level column has its dividing edge; plain face here means that the
    // caption isn't split.
    EXPECT_TRUE(PixelIs(picture, 245, 25, face));
    EXPECT_TRUE(PixelIs(picture, 59, 25, shadow));

    // Tells whether text was drawn in a rectangle, by looking for one pixel with red, green and
    // blue all under 100. The right and bottom limits are exclusive.
    const auto inked = [&](int left, int top, int right, int bottom) {
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const COLORREF c = picture.At(x, y);
                if (GetRValue(c) < 100 && GetGValue(c) < 100 && GetBValue(c) < 100) return true;
            }
        return false;
    };
    // The upper text is centred over both columns; each lower text stands
    // at its column's right edge.
    EXPECT_TRUE(inked(100, 3, 150, 23));
    // The band spans 60 to 240, so centred text must show on both sides of 150 and leave the left
    // end blank.
    EXPECT_TRUE(inked(150, 3, 200, 23));
    EXPECT_FALSE(inked(62, 3, 95, 23));
    EXPECT_TRUE(inked(125, 28, 148, 48));
    EXPECT_FALSE(inked(62, 28, 70, 48));
}

TEST_F(DetailEditTest, ThePickListStartsOnTheRowsMethodAndAChoiceSetsIt) {
    Normal(L"202401", {{L"SKFDFS", L"3"}});
    Normal(L"202402");
    Bonus(L"202402", {{L"SKFDFS", L"2"}});
    Open(700, TestSheetOptions{false, true});
    ClickCell(0, Burden);
    auto* link = dynamic_cast<vsteditor::TPropertyEditLink*>(Tree().EditLink());
    ASSERT_TRUE(link && link->ComboEdit());
    TXPTillerComboBox& combo = *link->ComboEdit();
    // A wage row offers four methods, a bonus row only two.
    EXPECT_EQ(combo.Items().size(), 4u);
    EXPECT_EQ(combo.Text(), L"雇主定额负担");
    // Left as it was: nothing changes.
    Journal().clear();
    // Ending the edit succeeds, but an unchanged choice must not reach the host as a new setting.
    ASSERT_TRUE(Tree().EndEditNode());
    EXPECT_TRUE(JournalWith(L"SetTaxBurdenKind").empty());

    ClickCell(2, Burden);
    // The link is asked for again, because this is a new edit on another row.
    link = dynamic_cast<vsteditor::TPropertyEditLink*>(Tree().EditLink());
    ASSERT_TRUE(link && link->ComboEdit());
    EXPECT_EQ(link->ComboEdit()->Items().size(), 2u);
    EXPECT_EQ(link->ComboEdit()->Text(), L"雇主全额负担");
    // The first item is the employee bearing the tax himself, which the host receives as method 1:
    // the item's code, not its index.
    link->ComboEdit()->SetItemIndex(0);
    Press(VK_RETURN);
    EXPECT_FALSE(Tree().IsEditing());
    EXPECT_EQ(JournalWith(L"SetTaxBurdenKind"), std::vector<std::wstring>{L"SetTaxBurdenKind\t1"});
    EXPECT_EQ(Text(2, Burden), L"雇员自行负担");
    EXPECT_EQ(changes, std::vector<int>{1});
    // The total row gets no pick list.
    ClickCell(TotalRow(), Burden);
    EXPECT_FALSE(Tree().IsEditing());
}
