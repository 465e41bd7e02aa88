// What the later screens lean on: their own handlers, batches that start
// expanded, the class library's text order, and header clicks that are no
// row clicks.
#include <gtest/gtest.h>

#include <functional>

#include "GridStage.h"
#include "grid/PropertyEditLink.h"
#include "support/PixelBitmap.h"
#include "support/TestSupport.h"

namespace {

// One of the grid's events that has a handling of the grid's own: how a
// screen sets its handler (counting its calls), and what sets the event off,
// answering whether the grid's own handling ran.
struct HookCase {
    const char* event;
    std::function<void(TVSTEvents&, int& calls)> set;
    std::function<void(TVSTEvents&)> clear;
    std::function<bool(GridStage&)> fireAndSeeOwn;
};

const HookCase kHookCases[] = {
    {"OnGetText",
     [](TVSTEvents& events, int& calls) {
         events.OnGetText = [&calls](VirtualTree&, TreeNode* node, int, TextType, std::wstring& text) {
             ++calls;
             text = L"XH" + std::to_wstring(node->Index() + 1);
         };
     },
     [](TVSTEvents& events) { events.OnGetText = nullptr; },
     [](GridStage& stage) { return stage.Text(1u, 1) == L"1"; }},
    {"OnGetCellText",
     [](TVSTEvents& events, int& calls) {
         events.OnGetCellText = [&calls](IUnknown*, IUnknown*, int, int, std::wstring& text) {
             ++calls;
             text = L"own";
         };
     },
     [](TVSTEvents& events) { events.OnGetCellText = nullptr; },
     [](GridStage& stage) { return stage.Text(1u, 1) == L"1"; }},
    {"OnInitNode",
     [](TVSTEvents& events, int& calls) {
         events.OnInitNode = [&calls](VirtualTree&, TreeNode*, TreeNode*, InitialNodeStates&) { ++calls; };
     },
     [](TVSTEvents& events) { events.OnInitNode = nullptr; },
     [](GridStage& stage) {
         // Nodes are initialised afresh for new rows.
         stage.Fill();
         TreeNode* node = stage.Main().RootChild(1);
         return stage.Main().NodeData(node) == stage.Record(1).Row() && node->GetCheckType() == CheckType::CheckBox;
     }},
    {"OnChecked",
     [](TVSTEvents& events, int& calls) { events.OnChecked = [&calls](VirtualTree&, TreeNode*) { ++calls; }; },
     [](TVSTEvents& events) { events.OnChecked = nullptr; },
     [](GridStage& stage) {
         // The grid's own handling selects the row whose box the user ticked.
         // The user sees the rows, painted, before clicking a box.
         RedrawWindow(stage.Main().Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
         stage.Main().ClearSelection();
         stage.Main().SetCheckState(stage.Main().RootChild(1), CheckState::Unchecked);
         const RECT cell = stage.Main().CellRect(stage.Main().RootChild(1), 0);
         stage.ClickMain(cell.left + 8, (cell.top + cell.bottom) / 2);
         return stage.Main().RootChild(1)->Selected();
     }},
    {"OnCreateEditor",
     [](TVSTEvents& events, int& calls) {
         events.OnCreateEditor = [&calls](IUnknown*, int, std::shared_ptr<TreeEditLink>&) { ++calls; };
     },
     [](TVSTEvents& events) { events.OnCreateEditor = nullptr; },
     [](GridStage& stage) {
         stage.Main().EditNode(stage.Main().RootChild(1), 1);
         const bool own = dynamic_cast<TPropertyEditLink*>(stage.Main().EditLink()) != nullptr;
         stage.Main().CancelEditNode();
         return own;
     }},
};

TEST(GridScreenHooks, AScreensHandlerReplacesTheGridsOwnAndRebindingKeepsEither) {
    for (const HookCase& hook : kHookCases) {
        SCOPED_TRACE(hook.event);
        GridStage stage;
        stage.AddColumn(L"", L"", 30);
        stage.AddColumn(L"编号", L"ID");
        stage.AddNumbered({L"a", L"b"});
        stage.Grid().Options().SetCheckSupport(true);
        stage.Ready();
        int calls = 0;
        // The screen's handler alone runs when set, the grid's own alone
        // when not.
        auto expectHandledBy = [&](bool screens, const char* when) {
            const int before = calls;
            const bool own = hook.fireAndSeeOwn(stage);
            EXPECT_EQ(calls > before, screens) << when;
            EXPECT_EQ(own, !screens) << when;
        };
        expectHandledBy(false, "without a handler");
        hook.set(stage.Grid().Events(), calls);
        expectHandledBy(true, "set after the rows were bound");
        stage.Build();
        stage.Fill();
        expectHandledBy(true, "after the columns and rows were bound again");
        for (std::size_t i = 0; i < 2; ++i) stage.Grid().Columns.GetItem(i)->SetVisible(false);
        stage.Build();
        for (std::size_t i = 0; i < 2; ++i) stage.Grid().Columns.GetItem(i)->SetVisible(true);
        stage.Build();
        stage.Fill();
        expectHandledBy(true, "after a build with every column hidden");
        hook.clear(stage.Grid().Events());
        expectHandledBy(false, "cleared");
        stage.Build();
        stage.Fill();
        expectHandledBy(false, "cleared, after the columns and rows were bound again");
    }
}

// Batches starting expanded with their items, as the payment page inits
// them: every row a batch of `items` copies of one item.
void StartExpanded(GridStage& stage, FakeRecord& item, unsigned items) {
    stage.Grid().Events().OnInitNode =
        [&stage, &item](VirtualTree& tree, TreeNode* parent, TreeNode* node, InitialNodeStates& states) {
            if (!parent) {
                tree.SetNodeData(node, stage.Record(node->Index()).Row());
                states.hasChildren = true;
                states.expanded = true;
            } else {
                tree.SetNodeData(node, item.Row());
            }
        };
    stage.Grid().Events().OnInitChildren = [items](IUnknown*, IUnknown*, unsigned& count) { count = items; };
}

TEST(GridExpandedRows, RowsStartingExpandedCountInTheLayoutOnceShown) {
    GridStage stage(600, 400);
    stage.AddColumn(L"名称", L"ID");
    std::vector<std::wstring> values;
    for (int i = 0; i < 10; ++i) values.push_back(std::to_wstring(i));
    stage.AddNumbered(values);
    FakeRecord item(std::map<std::wstring, std::wstring>{{L"ID", L"item"}});
    StartExpanded(stage, item, 3);
    stage.Ready();
    PixelBitmap bitmap(stage.Main().Width(), stage.Main().Height());
    stage.Main().PaintTo(bitmap.Dc());
    PumpMessages();
    // The rows painted were initialised and expanded their items under
    // them; the frame laid the content out again for them.
    const unsigned rows = stage.Main().VisibleCount();
    EXPECT_GT(rows, 10u);
    EXPECT_EQ(stage.Frame().ContentHeight(), static_cast<int>(rows) * 22 + 50);
    EXPECT_TRUE(stage.Frame().VBarPanel->Visible());
}

TEST(GridExpandedRows, TheFirstPaintShowsTheChildrenOfRowsStartingExpanded) {
    GridStage stage(600, 400);
    stage.AddColumn(L"名称", L"ID");
    stage.AddNumbered({L"0", L"1", L"2"});
    FakeRecord item(std::map<std::wstring, std::wstring>{{L"ID", L"item"}});
    StartExpanded(stage, item, 2);
    std::vector<int> levels;
    stage.Grid().Events().OnGetCellText = [&](IUnknown*, IUnknown*, int level, int, std::wstring& text) {
        levels.push_back(level);
        text = L"x";
    };
    stage.Build();
    stage.Fill();
    stage.Main().SetBounds(0, 0, 500, 300);
    PixelBitmap bitmap(500, 300);
    stage.Main().PaintTo(bitmap.Dc());
    EXPECT_EQ(levels, (std::vector<int>{0, 1, 1, 0, 1, 1, 0, 1, 1}));
}

TEST(GridTextSort, FollowsTheCodePagesByteOrderWithAsciiCaseFolded) {
    GridStage stage;
    stage.AddColumn(L"姓名", L"T", 100, sortkinds::TextIgnoringCase);
    stage.AddNumbered({L"张三", L"李四", L"王五", L"a-b", L"ab", L"A_", L"AZ"});
    stage.Ready();
    stage.ClickHeader(0);
    EXPECT_EQ(stage.Column(0), (std::vector<std::wstring>{L"a-b", L"ab", L"AZ", L"A_", L"李四", L"王五", L"张三"}))
        << "ACP " << GetACP();
}

TEST(GridHeaderClick, IsNoRowClick) {
    GridStage stage;
    stage.AddColumn(L"编号", L"ID");
    stage.AddNumbered({L"a", L"b"});
    int rowClicks = 0;
    stage.Grid().Events().OnRowClick = [&](IUnknown*, int) { ++rowClicks; };
    stage.Ready();
    stage.ClickCell(1, 0);
    ASSERT_EQ(rowClicks, 1);
    stage.ClickHeader(0);
    EXPECT_EQ(rowClicks, 1) << "the header click reported the focused row as clicked";
}
}  // namespace
