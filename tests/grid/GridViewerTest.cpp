// The list grid on real windows: texts, looks, sorting, check boxes and the
// select-all box, counted rows.
#include <gtest/gtest.h>

#include <algorithm>

#include "GridStage.h"
#include "grid/PublishedObject.h"
#include "support/PixelBitmap.h"
#include "platform/ModuleError.h"
#include "support/TestSupport.h"

namespace {

using Texts = std::vector<std::wstring>;

TEST(GridViewer, ANilPanelFailsTheConstruction) {
    // FAIL leaves the test by returning, not by throwing, so the catch below cannot swallow it. An
    // exception of another type is not caught here and makes googletest report a failure.
    try {
        TVSTGridViewer grid(nullptr);
        FAIL() << "constructed without a panel";
    } catch (const ModuleError& error) {
        // The message is compared whole, so its wording has to stay exactly like this.
        EXPECT_EQ(error.Message(), L"AParent can not nil!");
    }
}

TEST(GridViewer, OwnCellTextsThroughTheValueObject) {
    GridStage stage;
    stage.AddColumn(L"编号", L"ID");
    stage.AddColumn(L"空", L"");
    stage.AddColumn(L"是否", L"YN").displayKind = displaykinds::YesNo;
    // Of these values 1, true in small or capital letters and 是 itself read as yes; the rest, with
    // the word yes and the empty text among them, read as no.
    const std::pair<const wchar_t*, const wchar_t*> yesNo[] = {
        {L"1", L"是"}, {L"true", L"是"}, {L"TRUE", L"是"}, {L"是", L"是"}, {L"0", L"否"}, {L"yes", L"否"}, {L"", L"否"}};
    for (std::size_t i = 0; i < std::size(yesNo); ++i)
        stage.AddRecord({{L"ID", std::to_wstring(i)}, {L"YN", yesNo[i].first}});
    stage.Ready();
    ASSERT_EQ(stage.Main().RootNodeCount(), std::size(yesNo));
    for (unsigned i = 0; i < std::size(yesNo); ++i) {
        EXPECT_EQ(stage.Text(i, 0), std::to_wstring(i));
        EXPECT_EQ(stage.Text(i, 1), L"") << "a column without a key shows nothing";
        EXPECT_EQ(stage.Text(i, 2), yesNo[i].second) << yesNo[i].first;
        // Only columns 0 to 2 are defined; asking for column 7 must give an empty text and not
        // reach past the list.
        EXPECT_EQ(stage.Text(i, 7), L"") << "beyond the definitions";
    }
}

TEST(GridViewer, ScreenCellTextReplacesTheOwnOne) {
    GridStage stage;
    stage.AddColumn(L"编号", L"ID");
    stage.AddNumbered({L"a", L"b"});
    std::vector<int> levels;
    // Rows at the top have no parent, so the handler must get null for it and level 0. The texts
    // depend on which record is asked, so a wrong row would show.
    stage.Grid().Events().OnGetCellText =
        [&](IUnknown* parent, IUnknown* row, int level, int column, std::wstring& text) {
            EXPECT_EQ(parent, nullptr);
            levels.push_back(level);
            text = row == stage.Record(1).Row() ? L"second" : L"first";
        };
    stage.Ready();
    EXPECT_EQ(stage.Column(0), (Texts{L"first", L"second"}));
    // As many zeros as entries means that no call came with another level.
    EXPECT_EQ(std::count(levels.begin(), levels.end(), 0), static_cast<long>(levels.size()));
}

TEST(GridViewer, EmptyRowsClearTheTreeTheBoxAndTheFooter) {
    GridStage stage;
    stage.AddColumn(L"编号", L"ID").GetFooterColumn().SetSummaryKind(SummaryKind::Count);
    stage.Grid().Options().SetCheckSupport(true);
    stage.Grid().Options().SetShowSelectAll(true);
    stage.AddNumbered({L"1"});
    stage.Ready();
    // The tick is set by code beforehand, so that the check after the refill proves it was taken
    // away.
    stage.Grid().SetSelectAllChecked(true);
    stage.Refill({});
    EXPECT_EQ(stage.Main().RootNodeCount(), 0u);
    EXPECT_FALSE(stage.Frame().chkSelectAll->Checked());
    // Without rows the count shows as nothing at all, not as 0.
    EXPECT_EQ(stage.FooterText(0), L"");
}

TEST(GridViewer, EveryColumnHiddenHidesTheHeaderAndShowsNoRows) {
    GridStage stage;
    stage.AddColumn(L"编号", L"ID").SetVisible(false);
    stage.AddNumbered({L"1", L"2"});
    // The rows go in before the columns are built, the reverse of Ready, so the build itself has
    // to leave the tree without rows although two were given.
    stage.Fill();
    stage.Build();
    EXPECT_FALSE(stage.Main().Header().options.visible);
    EXPECT_EQ(stage.Main().RootNodeCount(), 0u);
}

TEST(GridViewer, TheScreensHooksComeBackAfterABuildWithEveryColumnHidden) {
    GridStage stage;
    stage.AddColumn(L"编号", L"ID").SetVisible(false);
    stage.AddNumbered({L"1"});
    stage.Grid().Events().OnGetCellText = [](IUnknown*, IUnknown*, int, int, std::wstring& text) { text = L"own"; };
    stage.Fill();
    stage.Build();
    EXPECT_FALSE(stage.Main().Header().options.visible);
    // The column is shown again, built and filled a second time. The cell must read own from the
    // handler; the grid's own text would be 0, the record's ID.
    stage.Grid().Columns.GetItem(0)->SetVisible(true);
    stage.Build();
    stage.Fill();
    EXPECT_EQ(stage.Column(0), (Texts{L"own"}));
}

TEST(GridViewer, OnlyTheLeadingRunOfFixedColumnsIsFixed) {
    GridStage stage;
    stage.AddColumn(L"a", L"A").SetFixed(true);
    stage.AddColumn(L"b", L"B").SetFixed(true);
    stage.AddColumn(L"c", L"C");
    // Column d asks to be fixed but stands behind c, which is not, so it scrolls with the rest and
    // fixedColumns stays at 2. The footer must draw the same line, or its columns would part from
    // the main tree's when scrolled sideways.
    stage.AddColumn(L"d", L"D").SetFixed(true);
    stage.Build();
    const TreeHeader& header = stage.Main().Header();
    EXPECT_TRUE(header.Column(0)->options.fixed);
    EXPECT_TRUE(header.Column(1)->options.fixed);
    EXPECT_FALSE(header.Column(3)->options.fixed);
    EXPECT_EQ(stage.Grid().MainViewer().fixedColumns, 2);
    EXPECT_TRUE(stage.Footer().Header().Column(1)->options.fixed);
    EXPECT_FALSE(stage.Footer().Header().Column(3)->options.fixed);
}

// ---- looks ---------------------------------------------------------------------------------------------------

TEST(GridViewer, StyleTwoPaintsAlternateRowsAndTheHeaderColour) {
    GridStage stage;
    stage.AddColumn(L"编号", L"ID", 300);
    stage.AddNumbered({L"1", L"2", L"3"});
    stage.Grid().SetStyle(2);
    stage.Ready();
    // The sample points below are worked out from these heights, so a different height ends the
    // test here instead of giving misleading pixel failures.
    ASSERT_EQ(stage.Main().DefaultNodeHeight(), 36);
    ASSERT_EQ(stage.Main().Header().Height(), 36);
    const RECT client = stage.Main().ClientRect();
    // The tree paints into a bitmap as large as its client area, so the pixels do not depend on
    // what covers the window on the screen.
    PixelBitmap bitmap(client.right, client.bottom);
    stage.Main().PaintTo(bitmap.Dc());
    // Away from the texts and the grid lines.
    const int x = 250;
    EXPECT_TRUE(PixelIs(bitmap, x, 10, 0xF2F2F2)) << "header";
    // The rows start below the 36 high header, and each is probed ten pixels down: at 46, 82 and
    // 118.
    EXPECT_TRUE(PixelIs(bitmap, x, 36 + 10, 0xFFFFFF)) << "row 0";
    EXPECT_TRUE(PixelIs(bitmap, x, 36 + 36 + 10, 0xF2F2F2)) << "row 1";
    EXPECT_TRUE(PixelIs(bitmap, x, 36 + 72 + 10, 0xFFFFFF)) << "row 2";
}

TEST(GridViewer, StyleOneFillsCellsWithTheirColumnsColour) {
    GridStage stage;
    // The two colours are each other with red and blue exchanged, so mixing up the order of the
    // channels would fail both checks.
    stage.AddColumn(L"编号", L"ID", 200).color = 0x00CCEE;
    stage.AddColumn(L"值", L"N", 200).color = 0xEECC00;
    stage.AddNumbered({L"1"});
    stage.Ready();
    const RECT client = stage.Main().ClientRect();
    PixelBitmap bitmap(client.right, client.bottom);
    stage.Main().PaintTo(bitmap.Dc());
    // The default style has a header of 20, so 30 lies in the first row; 150 falls into the first
    // column and 350 into the second, each 200 wide.
    EXPECT_TRUE(PixelIs(bitmap, 150, 20 + 10, 0x00CCEE));
    EXPECT_TRUE(PixelIs(bitmap, 350, 20 + 10, 0xEECC00));
}

// ---- sorting ---------------------------------------------------------------------------------------------------

TEST(GridViewer, HeaderClickSortsAndASecondClickReverses) {
    GridStage stage;
    stage.AddColumn(L"编号", L"ID");
    stage.AddColumn(L"数", L"N", 100, sortkinds::Numeric);
    stage.AddColumn(L"文", L"T", 100, sortkinds::TextIgnoringCase);
    stage.AddNumbered({L"10", L"9", L"100", L"-1"});
    std::vector<std::pair<TVSTColumn*, bool>> changes;
    // The column's address is kept, so the checks below show that the handler gets the grid's own
    // definition and not a copy.
    stage.Grid().Events().OnSortChanged = [&](TVSTColumn& column, bool ascending) {
        changes.emplace_back(&column, ascending);
    };
    stage.Ready();
    stage.ClickHeader(1);
    EXPECT_EQ(stage.Column(1), (Texts{L"-1", L"9", L"10", L"100"}));
    stage.ClickHeader(1);
    EXPECT_EQ(stage.Column(1), (Texts{L"100", L"10", L"9", L"-1"}));
    // Another column starts ascending again, although the last sort was descending.
    stage.ClickHeader(2);
    // As texts 9 comes after 100, because the first characters decide; as numbers it came before
    // 10.
    EXPECT_EQ(stage.Column(2), (Texts{L"-1", L"10", L"100", L"9"})) << "as texts";
    ASSERT_EQ(changes.size(), 3u);
    EXPECT_EQ(changes[0], std::make_pair(stage.Grid().Columns.GetItem(1), true));
    EXPECT_EQ(changes[1], std::make_pair(stage.Grid().Columns.GetItem(1), false));
    EXPECT_EQ(changes[2], std::make_pair(stage.Grid().Columns.GetItem(2), true));
    EXPECT_EQ(stage.Grid().MainViewer().sortKey, L"T");
    EXPECT_EQ(stage.Main().Header().sortColumn, 2);
}

TEST(GridViewer, TextsSortWithoutCaseAndEqualTextsKeepTheirOrder) {
    GridStage stage;
    stage.AddColumn(L"编号", L"ID");
    stage.AddColumn(L"文", L"T", 100, sortkinds::TextIgnoringCase);
    // A and a are rows 1 and 3, b and B rows 0 and 5: pairs that are equal without case but can
    // still be told apart in the result.
    stage.AddNumbered({L"b", L"A", L"c", L"a", L"", L"B"});
    stage.Ready();
    stage.ClickHeader(1);
    EXPECT_EQ(stage.Column(1), (Texts{L"", L"A", L"a", L"b", L"B", L"c"}));
    stage.ClickHeader(1);
    // Descending is not the ascending list read backwards: b stays before B and A before a. The
    // compare has to be reversed, not the finished order.
    EXPECT_EQ(stage.Column(1), (Texts{L"c", L"b", L"B", L"A", L"a", L""}));
}

TEST(GridViewer, ColumnsThatDoNotSort) {
    GridStage stage;
    stage.AddColumn(L"勾", L"N");
    stage.AddColumn(L"不排", L"N", 100, sortkinds::NotSortable);
    stage.AddNumbered({L"3", L"1", L"2"});
    // Check support makes column 0 the one with the check boxes, which does not sort on a click,
    // while column 1 is unsortable by its own kind.
    stage.Grid().Options().SetCheckSupport(true);
    int changes = 0;
    stage.Grid().Events().OnSortChanged = [&](TVSTColumn&, bool) { ++changes; };
    stage.Ready();
    stage.ClickHeader(0);
    stage.ClickHeader(1);
    EXPECT_EQ(stage.Column(0), (Texts{L"3", L"1", L"2"}));
    EXPECT_EQ(changes, 0);

    stage.Grid().Options().SetSortEnabled(false);
    // Without check boxes column 0 could sort again, so only the switched off sorting can keep the
    // order here.
    stage.Grid().Options().SetCheckSupport(false);
    stage.ClickHeader(0);
    EXPECT_EQ(stage.Column(0), (Texts{L"3", L"1", L"2"})) << "sorting off";
}

TEST(GridViewer, UnreadableValuesCompareEqualAndKeepTheirOrder) {
    GridStage stage;
    stage.AddColumn(L"编号", L"ID");
    stage.AddColumn(L"数", L"N");
    // Texts that are no numbers, and one row without the field at all (the
    // value object raises for it).
    stage.AddNumbered({L"x", L"5", L"y", L"5", L"z"});
    // The field is removed before Ready, so from the first reading on row 2 has no value to
    // compare.
    stage.Record(2).fields.erase(L"N");
    stage.Ready();
    stage.ClickHeader(1);
    // Column 0 shows the IDs, which name the rows whatever their values are.
    const Texts ascending = stage.Column(0);
    stage.ClickHeader(1);
    const Texts descending = stage.Column(0);
    for (const Texts& order : {ascending, descending}) {
        Texts sorted = order;
        // Sorting a copy of the IDs must give 0 to 4 back; a row lost or doubled by the sort would
        // show.
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, (Texts{L"0", L"1", L"2", L"3", L"4"})) << "every row stays, once";
    }
    // Equal neighbours keep their order in both directions: 1 before 3.
    for (const Texts& order : {ascending, descending})
        EXPECT_LT(std::find(order.begin(), order.end(), L"1"), std::find(order.begin(), order.end(), L"3"));
}

TEST(GridViewer, ScreenComparesByItsOwnRuleWithTheKeyUpperCased) {
    GridStage stage;
    stage.AddColumn(L"编号", L"ID");
    // The field name has spaces and a small letter on purpose: the handler gets it trimmed and in
    // capitals, N, while the records hold it as written here.
    stage.AddColumn(L"长度", L" n ", 100, sortkinds::ByScreen);
    for (const wchar_t* text : {L"ccc", L"a", L"bb"}) stage.AddRecord({{L"ID", text}, {L" n ", text}});
    std::vector<std::wstring> keys;
    stage.Grid().Events().OnCompareValues = [&](const VARIANT& a, const VARIANT& b, int& result,
                                                const std::wstring& key) {
        keys.push_back(key);
        // Ordering by length needs both values to be texts, as bstrVal is read without a look at
        // the variant's type.
        result = static_cast<int>(SysStringLen(a.bstrVal)) - static_cast<int>(SysStringLen(b.bstrVal));
    };
    stage.Ready();
    stage.ClickHeader(1);
    EXPECT_EQ(stage.Column(0), (Texts{L"a", L"bb", L"ccc"}));
    // front on an empty list is undefined, so the test stops here if the handler never ran.
    ASSERT_FALSE(keys.empty());
    EXPECT_EQ(keys.front(), L"N");
}

// ---- check boxes and selection ---------------------------------------------------------------------------------

class CheckedGrid : public testing::Test {
protected:
    void SetUp() override {
        // The first column has neither caption nor key; it is 30 wide and only holds the check
        // boxes.
        stage.AddColumn(L"", L"", 30);
        stage.AddColumn(L"编号", L"ID");
        stage.AddNumbered({L"a", L"b", L"c", L"d", L"e"});
        stage.Grid().Options().SetCheckSupport(true);
        stage.Grid().Options().SetShowSelectAll(true);
        stage.Grid().Events().OnSelectionChange = [this](IUnknown* row) { changed.push_back(row); };
        stage.Ready();
    }
    // This reads the check marks from the tree's nodes, whereas Selected asks the grid for its
    // rows. Comparing the two shows whether checks and selection agree.
    std::vector<unsigned> Checked() {
        std::vector<unsigned> rows;
        for (unsigned i = 0; i < stage.Main().RootNodeCount(); ++i)
            if (stage.Main().GetCheckState(stage.Main().RootChild(i)) == CheckState::Checked) rows.push_back(i);
        return rows;
    }
    // The pointers are not counted; they stay good because the stage keeps the records.
    std::vector<IUnknown*> Selected() {
        std::vector<IUnknown*> rows;
        for (const GridRow& row : stage.Grid().GetSelectedRows()) rows.push_back(row.Get());
        return rows;
    }
    bool BoxTicked() { return stage.Frame().chkSelectAll->Checked(); }

    GridStage stage;
    std::vector<IUnknown*> changed;
};

TEST_F(CheckedGrid, ChecksFollowTheSelectionAndTheBoxNeedsEveryRow) {
    stage.ClickCell(0, 1);
    // Ctrl adds a row to the selection; a plain click would replace it and leave one check.
    stage.ClickCell(2, 1, MK_CONTROL);
    stage.ClickCell(4, 1, MK_CONTROL);
    EXPECT_EQ(Checked(), (std::vector<unsigned>{0, 2, 4}));
    EXPECT_FALSE(BoxTicked());
    EXPECT_EQ(Selected(), (std::vector<IUnknown*>{stage.Record(0).Row(), stage.Record(2).Row(), stage.Record(4).Row()}));
    EXPECT_EQ(changed.back(), stage.Record(4).Row());
    stage.ClickCell(1, 1, MK_CONTROL);
    stage.ClickCell(3, 1, MK_CONTROL);
    EXPECT_EQ(Checked().size(), 5u);
    EXPECT_TRUE(BoxTicked());
    // A Ctrl click on a selected row takes it out again, and four of five rows are enough to clear
    // the box.
    stage.ClickCell(3, 1, MK_CONTROL);
    EXPECT_FALSE(BoxTicked());
}

TEST_F(CheckedGrid, ACheckBoxClickSelectsTheRow) {
    // The click lands eight pixels into the check box column, on the box and not on a text cell,
    // and must still select the whole row.
    const RECT cell = stage.Main().CellRect(stage.Main().RootChild(1), 0);
    stage.ClickMain(cell.left + 8, (cell.top + cell.bottom) / 2);
    EXPECT_EQ(Selected(), (std::vector<IUnknown*>{stage.Record(1).Row()}));
    EXPECT_EQ(Checked(), (std::vector<unsigned>{1}));
}

TEST_F(CheckedGrid, ChecksFollowedFiresForOneRowAndForManyByCodeToo) {
    int followed = 0;
    stage.Grid().Events().OnChecksFollowed = [&] { ++followed; };
    stage.ClickCell(2, 1);
    ASSERT_GT(followed, 0);
    // Many rows at once: the one-row event stays silent, this one does not.
    const std::size_t before = changed.size();
    // The counter starts from zero before each action, so that calls left over from the last one
    // cannot pass for new ones.
    followed = 0;
    stage.Main().SelectAll();
    EXPECT_GT(followed, 0);
    EXPECT_EQ(changed.size(), before);
    EXPECT_EQ(Checked().size(), 5u);
    followed = 0;
    stage.Main().ClearSelection();
    EXPECT_GT(followed, 0);
    EXPECT_TRUE(Checked().empty());
}

TEST_F(CheckedGrid, TheSelectAllBoxChecksAndSelectsEveryRow) {
    ASSERT_TRUE(stage.Frame().chkSelectAll->Visible());
    // On top of the tree it stands on.
    EXPECT_EQ(ChildWindowFromPointEx(stage.Frame().QuorPanel1->Handle(), POINT{10, 18}, CWP_SKIPINVISIBLE),
              stage.Frame().chkSelectAll->Handle());
    // The messages go straight to the box's window. The first click ticks it, and the grid has to
    // check and select all rows from that; the second click undoes both.
    const HWND box = stage.Frame().chkSelectAll->Handle();
    SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    SendMessageW(box, WM_LBUTTONUP, 0, At(5, 5));
    EXPECT_TRUE(BoxTicked());
    EXPECT_EQ(Checked().size(), 5u);
    EXPECT_EQ(Selected().size(), 5u);
    SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
    SendMessageW(box, WM_LBUTTONUP, 0, At(5, 5));
    EXPECT_FALSE(BoxTicked());
    EXPECT_TRUE(Checked().empty());
    EXPECT_TRUE(Selected().empty());
}

TEST_F(CheckedGrid, CtrlAChecksEveryRow) {
    stage.Main().SetFocus();
    // A without Ctrl must do nothing, which also shows that the later result comes from the key
    // state.
    SendMessageW(stage.Main().Handle(), WM_KEYDOWN, 'A', 0);
    EXPECT_TRUE(Checked().empty()) << "A alone";
    // Ctrl held down for this thread only: other test programs share the
    // desktop's input.
    BYTE keys[256];
    GetKeyboardState(keys);
    // The high bit of a key's byte means that the key is down, as GetKeyState reports it to the
    // code handling the message.
    keys[VK_CONTROL] = 0x80;
    SetKeyboardState(keys);
    SendMessageW(stage.Main().Handle(), WM_KEYDOWN, 'A', 0);
    // Ctrl is let go before the checks, or later tests on this thread would see it held.
    keys[VK_CONTROL] = 0;
    SetKeyboardState(keys);
    EXPECT_EQ(Checked().size(), 5u);
    EXPECT_TRUE(BoxTicked());
}

TEST(GridViewerChecks, NoRowsNeverTickTheBox) {
    GridStage stage;
    stage.AddColumn(L"", L"", 30);
    stage.AddColumn(L"编号", L"ID");
    stage.Grid().Options().SetCheckSupport(true);
    stage.Grid().Options().SetShowSelectAll(true);
    stage.Ready();
    ASSERT_EQ(stage.Main().RootNodeCount(), 0u);
    // The user clicks the box where it shows over the empty grid's header:
    // the box ticks itself, and the grid must take the tick back.
    const HWND panel = stage.Frame().QuorPanel1->Handle();
    const HWND box = ChildWindowFromPointEx(panel, POINT{10, 18}, CWP_SKIPINVISIBLE);
    ASSERT_EQ(box, stage.Frame().chkSelectAll->Handle());
    // The second click starts from whatever the first one left behind, so taking the tick back has
    // to work more than once.
    for (int click = 0; click < 2; ++click) {
        SendMessageW(box, WM_MOUSEMOVE, 0, At(5, 5));
        SendMessageW(box, WM_LBUTTONDOWN, MK_LBUTTON, At(5, 5));
        SendMessageW(box, WM_LBUTTONUP, 0, At(5, 5));
        PumpMessages();
        EXPECT_FALSE(stage.Frame().chkSelectAll->Checked()) << "click " << click;
    }
    // With no rows it is trivially true that every row is selected, so the grid needs its own test
    // for an empty tree to leave the box alone.
    stage.Main().SelectAll();
    stage.Main().ClearSelection();
    EXPECT_FALSE(stage.Frame().chkSelectAll->Checked());
}

// ---- counted rows ----------------------------------------------------------------------------------------------

TEST(GridViewerRows, RowsReplacedBeforeRefreshStayAliveUntilTheGridDropsThem) {
    GridStage stage;
    stage.AddColumn(L"编号", L"ID");
    stage.AddNumbered({L"a", L"b"});
    stage.Ready();
    FakeRecord& old = stage.Record(0);
    // This is the count a record has when nobody but its maker holds it; whatever is above comes
    // from the grid.
    const ULONG screensOwn = 1;
    ASSERT_GT(old.References(), screensOwn) << "the grid counts its rows";

    // The screen puts new rows in and lets the old ones go; the nodes still
    // show the old rows until Refresh.
    FakeRecord fresh(std::map<std::wstring, std::wstring>{{L"ID", L"new"}});
    // The list is replaced directly, without an update or a Refresh, so the old row's entry in
    // Rows is gone while its node remains. The grid must hold another reference for that node.
    stage.Grid().Rows.assign(1, GridRow(fresh.Row()));
    EXPECT_GT(old.References(), screensOwn);
    // UPDATENOW paints before the call returns, so the old row is really read while it is no
    // longer in Rows.
    RedrawWindow(stage.Main().Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    // The text is still 0, the old record's ID.
    EXPECT_EQ(stage.Text(0u, 0), L"0");

    stage.Grid().BeginUpdate();
    stage.Grid().Refresh();
    stage.Grid().EndUpdate();
    EXPECT_EQ(stage.Column(0), (Texts{L"new"}));
    EXPECT_EQ(old.References(), screensOwn);
    // fresh is declared after the stage and so destroyed before it; the empty refill makes the
    // grid let go of it in time.
    stage.Refill({});
    EXPECT_EQ(fresh.References(), screensOwn);
}

// A row of the module's own, which says when it is freed.
class OwnRow : public PublishedObject<OwnRow> {
public:
    // The row keeps a reference to the caller's flag, which must live until the row is freed.
    OwnRow(std::string id, bool& freed) : id_(std::move(id)), freed_(freed) {}
    ~OwnRow() override { freed_ = true; }
    const PropertyTable& __stdcall Properties() override {
        // The table is built at the first call and then shared by all rows of this class, so it
        // may hold nothing that belongs to one row. The field is described by its member pointer,
        // not by an address.
        static const PropertyTable table = [] {
            PropertyInfo id;
            id.name = L"ID";
            id.kind = PropKind::LongString;
            id.getField = FieldOf(&OwnRow::id_);
            return PropertyTable{id};
        }();
        return table;
    }

private:
    std::string id_;
    bool& freed_;
};

TEST(GridViewerRows, TheModulesOwnRowsLiveWhileTheGridHoldsThemAndNoLonger) {
    GridStage stage;
    stage.AddColumn(L"编号", L"ID");
    // These rows are read through their published properties, not as host records, so the grid
    // needs the matching value object before it is filled.
    stage.Grid().SetValueObject(NewPropValueObject());
    stage.Build();
    bool freed = false;
    ComPtr<OwnRow> row = MakePublished<OwnRow>("mine", freed);
    stage.Refill({row.Get()});
    stage.Show();
    // This gives up the maker's reference; from here on only the grid's references keep the row
    // alive.
    row = nullptr;
    EXPECT_FALSE(freed) << "the grid holds the row its maker let go of";
    RedrawWindow(stage.Main().Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(stage.Column(0), (Texts{L"mine"}));
    EXPECT_FALSE(freed) << "reading its values leaves the count as it was";
    // The row must be freed here, while the flag still exists, since the flag is declared after
    // the stage and is gone before the stage is destroyed.
    stage.Refill({});
    EXPECT_TRUE(freed) << "freed with the grid's last reference";
}

TEST(GridViewerRows, ARefreshWithoutAnUpdateKeepsTheOrderAndTheSelection) {
    GridStage stage;
    stage.AddColumn(L"编号", L"ID");
    stage.AddColumn(L"数", L"N");
    stage.AddNumbered({L"3", L"1", L"2"});
    stage.AddColumn(L"和", L"N").GetFooterColumn().SetSummaryKind(SummaryKind::Sum);
    stage.Ready();
    // Sorting by the number gives 1, 2, 3, which are records 1, 2 and 0, so the click on the first
    // row selects record 1.
    stage.ClickHeader(1);
    stage.ClickCell(0, 0);
    ASSERT_EQ(stage.Grid().GetFocusedRow(), stage.Record(1).Row());
    // A screen refreshes to take a changed value into the footer.
    stage.Record(0).fields[L"N"] = L"30";
    // Without BeginUpdate and EndUpdate the nodes stay, and with them the sorting and the
    // selection; only the values are read anew, giving 1 + 2 + 30 = 33.
    stage.Grid().Refresh();
    EXPECT_EQ(stage.Column(1), (Texts{L"1", L"2", L"30"}));
    EXPECT_EQ(stage.Grid().GetSelectedRows().front().Get(), stage.Record(1).Row());
    EXPECT_EQ(stage.FooterText(2), L"33.00");
}

TEST(GridViewerRows, FocusedAndSelectedRows) {
    GridStage stage;
    stage.AddColumn(L"编号", L"ID");
    stage.AddNumbered({L"a", L"b", L"c"});
    stage.Ready();
    // Showing the grid must not focus or select a row by itself.
    EXPECT_EQ(stage.Grid().GetFocusedRow(), nullptr);
    EXPECT_TRUE(stage.Grid().GetSelectedRows().empty());
    stage.ClickCell(2, 0);
    // The focus goes to the row clicked last, while the selected rows come in the tree's order:
    // clicked as 2 and 0, returned as 0 and 2.
    stage.ClickCell(0, 0, MK_CONTROL);
    EXPECT_EQ(stage.Grid().GetFocusedRow(), stage.Record(0).Row());
    const GridRows& selected = stage.Grid().GetSelectedRows();
    ASSERT_EQ(selected.size(), 2u);
    EXPECT_EQ(selected[0].Get(), stage.Record(0).Row()) << "tree order";
    EXPECT_EQ(selected[1].Get(), stage.Record(2).Row());
}

TEST(GridViewerRows, ClicksAndDoubleClicksReportTheFocusedRow) {
    GridStage stage;
    stage.AddColumn(L"编号", L"ID");
    stage.AddNumbered({L"a", L"b"});
    std::vector<std::pair<IUnknown*, int>> clicks, doubles;
    stage.Grid().Events().OnRowClick = [&](IUnknown* row, int level) { clicks.emplace_back(row, level); };
    stage.Grid().Events().OnRowDblClick = [&](IUnknown* row, int level) { doubles.emplace_back(row, level); };
    stage.Ready();
    stage.ClickCell(1, 0);
    const POINT p = stage.CellPoint(1, 0);
    // Windows sends the second press of a double click as DBLCLK followed by a button up, and the
    // test does the same after the complete first click.
    SendMessageW(stage.Main().Handle(), WM_LBUTTONDBLCLK, MK_LBUTTON, At(p.x, p.y));
    SendMessageW(stage.Main().Handle(), WM_LBUTTONUP, 0, At(p.x, p.y));
    // Only the first click is checked and not their number, since the double click may report a
    // click as well; double clicks must be exactly one.
    ASSERT_FALSE(clicks.empty());
    EXPECT_EQ(clicks.front(), std::make_pair(stage.Record(1).Row(), 0));
    ASSERT_EQ(doubles.size(), 1u);
    EXPECT_EQ(doubles.front(), std::make_pair(stage.Record(1).Row(), 0));
}

TEST(GridViewerRows, AValueTheRowCannotGiveShowsAsAnEmptyCell) {
    GridStage stage;
    stage.AddColumn(L"是否", L"YN");
    stage.AddColumn(L"编号", L"ID", 100);
    stage.AddNumbered({L"a", L"b"});
    // AddNumbered gives no record a YN field, so only record 1 can answer for the first column.
    stage.Record(1).fields[L"YN"] = L"1";
    stage.Ready();
    // Record 0 has no such field: the host's answer is a failure.
    EXPECT_EQ(stage.Text(0u, 0), L"");
    EXPECT_EQ(stage.Text(1u, 0), L"1");
    const RECT client = stage.Main().ClientRect();
    PixelBitmap bitmap(client.right, client.bottom);
    // The failing value is met again while painting, where an exception would break off the
    // drawing of all that follows.
    EXPECT_NO_THROW(stage.Main().PaintTo(bitmap.Dc()));
    // The point is at 50, the middle of row 1 below the header and row 0, each 20 high, and in the
    // second column.
    EXPECT_TRUE(PixelIs(bitmap, 150, 20 + 20 + 10, 0xFFFFFF)) << "the rows after it are painted";
}

TEST(GridViewerRows, TheMouseTakesTheCursorOfTheColumnUnderIt) {
    GridStage stage;
    stage.AddColumn(L"编号", L"ID", 100);
    stage.AddColumn(L"链接", L"N", 100).cursor = IDC_HAND;
    stage.AddNumbered({L"a"});
    stage.Ready();
    const HWND tree = stage.Main().Handle();
    // The columns cover 0 to 199, so 150 is over the link column, 50 over the first and 400 over
    // none. The arrow has to come back each time the mouse leaves the link column.
    SendMessageW(tree, WM_MOUSEMOVE, 0, At(150, 30));
    EXPECT_EQ(stage.Main().Cursor(), IDC_HAND);
    SendMessageW(tree, WM_MOUSEMOVE, 0, At(50, 30));
    EXPECT_EQ(stage.Main().Cursor(), IDC_ARROW);
    SendMessageW(tree, WM_MOUSEMOVE, 0, At(400, 30));
    EXPECT_EQ(stage.Main().Cursor(), IDC_ARROW) << "outside the defined columns";
}

TEST(GridViewerRows, ARowWithoutErrorInformationShowsAnEmptyErrorText) {
    GridStage stage;
    stage.AddColumn(L"错误", L"ERRORMSG");
    stage.AddColumn(L"工号", L"GH");
    stage.AddRecord({{L"GH", L"007"}}).checked = true;
    // This value object treats ERRORMSG in its own way, while an ordinary field like GH must still
    // come through as it is.
    stage.Grid().SetValueObject(NewTaxItemBaseErrorValueObject());
    stage.Ready();
    RedrawWindow(stage.Main().Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    EXPECT_EQ(stage.Text(0u, 0), L"");
    EXPECT_EQ(stage.Text(0u, 1), L"007");
}

}  // namespace

namespace {

// Batches with their items as child rows, as the payment page shows them.
TEST(GridViewerTree, ScreenNodesWithChildRowsAndTheirLevels) {
    GridStage stage;
    stage.AddColumn(L"", L"", 30);
    stage.AddColumn(L"名称", L"ID");
    stage.AddNumbered({L"a", L"b"});
    FakeRecord item0(std::map<std::wstring, std::wstring>{{L"ID", L"item0"}});
    FakeRecord item1(std::map<std::wstring, std::wstring>{{L"ID", L"item1"}});
    TVSTGridViewer& grid = stage.Grid();
    grid.Options().SetCheckSupport(true);
    std::vector<std::pair<IUnknown*, unsigned>> askedChildren;
    // At level 0 the row is already the grid's own and only the first one is said to have
    // children. At level 1 the grid knows no row, so the handler must put one in.
    grid.Events().OnInitNodeData = [&](IUnknown* parent, GridRow& row, int level, unsigned index,
                                       bool& hasChildren) {
        if (level == 0) {
            EXPECT_EQ(parent, nullptr);
            hasChildren = index == 0;
            return;
        }
        EXPECT_EQ(parent, stage.Record(0).Row());
        row = GridRow(index == 0 ? item0.Row() : item1.Row());
    };
    grid.Events().OnInitChildren = [&](IUnknown* parent, IUnknown* row, unsigned& count) {
        EXPECT_EQ(parent, nullptr);
        askedChildren.emplace_back(row, count);
        // The tree asks for the count when the node is expanded; only then are the child nodes
        // made and initialised.
        count = 2;
    };
    std::vector<std::pair<IUnknown*, int>> parents;
    grid.Events().OnGetCellText = [&](IUnknown* parent, IUnknown* row, int level, int column, std::wstring& text) {
        // Only column 1 is noted, so that the last entry belongs to the direct Text call for the
        // child further down.
        if (column == 1) parents.emplace_back(parent, level);
        VariantHolder value;
        // The handler may be called without a row, and the value then stays empty.
        if (row) grid.ValueObject().GetValue(row, L"ID", value.Put());
        text = VariantToText(value.Get());
    };
    stage.Ready();
    stage.Main().SetExpanded(stage.Main().RootChild(0), true);
    ASSERT_EQ(askedChildren.size(), 1u);
    EXPECT_EQ(askedChildren[0].first, stage.Record(0).Row());
    // Two batches and the two items of the expanded one make four visible rows.
    ASSERT_EQ(stage.Main().VisibleCount(), 4u);
    TreeNode* child = stage.Main().RootChild(0)->Child(1);
    EXPECT_EQ(stage.Text(child, 1), L"item1");
    EXPECT_EQ(parents.back(), std::make_pair(stage.Record(0).Row(), 1));
    EXPECT_EQ(child->GetCheckType(), CheckType::CheckBox);
    EXPECT_EQ(stage.Frame().ContentHeight(), 4 * 22 + 50) << "expanding lays the grid out again";

    // Sorting moves the top level only, children go with their parent.
    stage.ClickHeader(1);
    // The second click sorts descending, which moves batch 0 to place 1. Finding the very same
    // child node under it shows that nodes were moved and not made again.
    stage.ClickHeader(1);
    EXPECT_EQ(stage.Main().RootChild(1)->Child(1), child);
}

TEST(GridViewerTree, TheScreensInitNodeSetsTheRowsItself) {
    GridStage stage;
    stage.AddColumn(L"名称", L"ID");
    stage.AddNumbered({L"a", L"b"});
    stage.Grid().Events().OnInitNode = [&](VirtualTree& tree, TreeNode*, TreeNode* node, InitialNodeStates&) {
        // With two rows, 1 minus the index swaps the records, so the reversed texts prove that the
        // grid kept the data set here.
        tree.SetNodeData(node, stage.Record(1 - node->Index()).Row());
    };
    stage.Ready();
    EXPECT_EQ(stage.Column(0), (Texts{L"1", L"0"}));
}

TEST(GridViewerLook, StyleTwoSettingsAndTheScreensPaintText) {
    GridStage stage;
    stage.AddColumn(L"", L"", 30);
    stage.AddColumn(L"名称", L"ID");
    stage.Grid().Options().SetCheckSupport(true);
    stage.Grid().Options().SetShowSelectAll(true);
    stage.Grid().SetStyle(2);
    stage.AddNumbered({L"a"});
    int painted = 0;
    stage.Grid().Events().OnPaintText = [&](VirtualTree&, Canvas&, TreeNode*, int, TextType) { ++painted; };
    stage.Ready();
    EXPECT_EQ(stage.Main().Header().Height(), 36);
    EXPECT_EQ(stage.Main().DefaultNodeHeight(), 36);
    EXPECT_EQ(stage.Footer().DefaultNodeHeight(), 36);
    EXPECT_EQ(stage.Footer().Height(), 38);
    EXPECT_EQ(stage.Main().Header().background, 0xF2F2F2u);
    EXPECT_EQ(stage.Frame().chkSelectAll->GetColor(), 0xF2F2F2u) << "the box takes the header colour";
    EXPECT_EQ(stage.Footer().GetColor(), 0xF4FEFFu);
    EXPECT_EQ(stage.Main().lineStyle, LineStyle::Solid);
    EXPECT_EQ(stage.Main().Header().font.Name(), L"微软雅黑");
    EXPECT_EQ(stage.Main().Header().font.Size(), 9);
    EXPECT_EQ(stage.Main().Header().Column(0)->alignment, TextAlign::Center);
    // The box is 14 wide and 15 high, inside the first column's 30 and about the middle of the 36
    // high header.
    EXPECT_EQ(stage.Frame().chkSelectAll->BoundsRect(), (RECT{4, 11, 18, 26}));

    const RECT client = stage.Main().ClientRect();
    PixelBitmap bitmap(client.right, client.bottom);
    stage.Main().PaintTo(bitmap.Dc());
    // One row of two columns gives two cells. Showing the form may have painted them before, hence
    // at least two and not exactly two.
    EXPECT_GE(painted, 2) << "the screen's paint text runs for every cell";
    // The style is refused without an error, and reading it back must still give the last accepted
    // one.
    stage.Grid().SetStyle(3);
    EXPECT_EQ(stage.Grid().Style(), 2) << "other styles change nothing";
}

}  // namespace
