// What the later screens lean on: their own tree hooks, batches that start
// expanded, the class library's text order, and header clicks that are no
// row clicks.
#include <gtest/gtest.h>

#include "GridStage.h"
#include "support/PixelBitmap.h"
#include "support/TestSupport.h"

namespace {

TEST(GridScreenHooks, AScreensOwnTreeTextHookSurvivesBuildAndRefresh) {
    GridStage stage;
    stage.AddColumn(L"编号", "ID");
    stage.AddNumbered({L"a", L"b"});
    stage.Main().OnGetText = [](VirtualTree&, TreeNode* node, int, TextType, std::wstring& text) {
        text = L"XH" + std::to_wstring(node->Index() + 1);
    };
    stage.Ready();
    EXPECT_EQ(stage.Text(0u, 0), L"XH1");
    EXPECT_EQ(stage.Text(1u, 0), L"XH2");
}

TEST(GridScreenHooks, AScreensOwnTreeInitHookSurvivesBuildAndRefresh) {
    GridStage stage;
    stage.AddColumn(L"编号", "ID");
    stage.AddNumbered({L"a", L"b"});
    stage.Main().OnInitNode = [&](VirtualTree& tree, TreeNode*, TreeNode* node, InitialNodeStates&) {
        tree.SetNodeData(node, stage.Record(1 - node->Index()).Row());
    };
    stage.Ready();
    EXPECT_EQ(stage.Text(0u, 0), L"1");
}

// Batches starting expanded with their items, as the payment page inits
// them: every row a batch of `items` copies of one item.
void StartExpanded(GridStage& stage, FakeRecord& item, unsigned items) {
    stage.Grid().Events().SetOnInitNode(
        [&stage, &item](VirtualTree& tree, TreeNode* parent, TreeNode* node, InitialNodeStates& states) {
            if (!parent) {
                tree.SetNodeData(node, stage.Record(node->Index()).Row());
                states.hasChildren = true;
                states.expanded = true;
            } else {
                tree.SetNodeData(node, item.Row());
            }
        });
    stage.Grid().Events().SetOnInitChildren([items](IUnknown*, IUnknown*, unsigned& count) { count = items; });
}

TEST(GridExpandedRows, RowsStartingExpandedCountInTheLayoutOnceShown) {
    GridStage stage(600, 400);
    stage.AddColumn(L"名称", "ID");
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
    stage.AddColumn(L"名称", "ID");
    stage.AddNumbered({L"0", L"1", L"2"});
    FakeRecord item(std::map<std::wstring, std::wstring>{{L"ID", L"item"}});
    StartExpanded(stage, item, 2);
    std::vector<int> levels;
    stage.Grid().Events().SetOnGetCellText([&](IUnknown*, IUnknown*, int level, int, std::wstring& text) {
        levels.push_back(level);
        text = L"x";
    });
    stage.Build();
    stage.Fill();
    stage.Main().SetBounds(0, 0, 500, 300);
    PixelBitmap bitmap(500, 300);
    stage.Main().PaintTo(bitmap.Dc());
    EXPECT_EQ(levels, (std::vector<int>{0, 1, 1, 0, 1, 1, 0, 1, 1}));
}

TEST(GridTextSort, FollowsTheCodePagesByteOrderWithAsciiCaseFolded) {
    GridStage stage;
    stage.AddColumn(L"姓名", "T", 100, sortkinds::TextIgnoringCase);
    stage.AddNumbered({L"张三", L"李四", L"王五", L"a-b", L"ab", L"A_", L"AZ"});
    stage.Ready();
    stage.ClickHeader(0);
    EXPECT_EQ(stage.Column(0), (std::vector<std::wstring>{L"a-b", L"ab", L"AZ", L"A_", L"李四", L"王五", L"张三"}))
        << "ACP " << GetACP();
}

TEST(GridHeaderClick, IsNoRowClick) {
    GridStage stage;
    stage.AddColumn(L"编号", "ID");
    stage.AddNumbered({L"a", L"b"});
    int rowClicks = 0;
    stage.Grid().Events().SetOnRowClick([&](IUnknown*, int) { ++rowClicks; });
    stage.Ready();
    stage.ClickCell(1, 0);
    ASSERT_EQ(rowClicks, 1);
    stage.ClickHeader(0);
    EXPECT_EQ(rowClicks, 1) << "the header click reported the focused row as clicked";
}
}  // namespace
