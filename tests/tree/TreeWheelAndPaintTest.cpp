// The wheel's directions and the selection's colour on a tree of a real
// window.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "platform/Form.h"
#include "platform/tree/VirtualTree.h"
#include "support/PixelBitmap.h"
#include "support/TestSupport.h"

namespace {

// A tree filling a borderless 300 x 200 form in the screen's corner.
class TreeOnForm {
public:
    TreeOnForm() : form_(nullptr) {
        form_.SetBorderStyle(BorderStyle::None);
        form_.SetBounds(0, 0, 300, 200);
        form_.Create();
        tree_ = form_.Make<VirtualTree>();
        tree_->SetBounds(0, 0, 300, 200);
        tree_->SetParent(&form_);
    }
    VirtualTree& Tree() { return *tree_; }
    void Show() { form_.ShowForm(); }

private:
    Form form_;
    VirtualTree* tree_ = nullptr;
};

// The wheel towards the user goes down, with Shift right; the tilt wheel
// to the right goes right.
TEST(TreeWheel, TurnsAndTiltsScrollTheWayTheyPoint) {
    TreeOnForm stage;
    VirtualTree& tree = stage.Tree();
    for (int i = 0; i < 6; ++i) tree.Header().Add().width = 150;
    tree.SetRootNodeCount(100);
    stage.Show();
    const HWND window = tree.Handle();
    const auto turn = [&](UINT message, WPARAM keys, int delta) {
        SendMessageW(window, message, MAKEWPARAM(keys, static_cast<WORD>(static_cast<short>(delta))), 0);
    };
    turn(WM_MOUSEWHEEL, 0, -WHEEL_DELTA);
    EXPECT_LT(tree.OffsetY(), 0) << "down";
    turn(WM_MOUSEWHEEL, 0, WHEEL_DELTA);
    EXPECT_EQ(tree.OffsetY(), 0) << "back up";
    turn(WM_MOUSEWHEEL, MK_SHIFT, -WHEEL_DELTA);
    const int right = tree.OffsetX();
    EXPECT_LT(right, 0) << "Shift and towards the user: right";
    turn(WM_MOUSEWHEEL, MK_SHIFT, WHEEL_DELTA);
    EXPECT_EQ(tree.OffsetX(), 0) << "Shift and away: back left";
    turn(WM_MOUSEHWHEEL, 0, WHEEL_DELTA);
    EXPECT_EQ(tree.OffsetX(), right) << "tilted right";
}

// The focus is asked once per paint; the colour still follows it.
TEST(TreePaintFocus, TheSelectionIsPaintedInTheColourOfTheFocusState) {
    TreeOnForm stage;
    VirtualTree& tree = stage.Tree();
    tree.Header().options.visible = false;
    tree.options.fullRowSelect = true;
    tree.colors.focusedSelection = tree.colors.focusedSelectionBorder = 0x0000C0;
    tree.colors.unfocusedSelection = tree.colors.unfocusedSelectionBorder = 0x00C000;
    tree.SetRootNodeCount(3);
    tree.SetSelected(tree.RootChild(1), true);
    stage.Show();

    const int y = tree.DefaultNodeHeight() + tree.DefaultNodeHeight() / 2;
    const std::pair<bool, COLORREF> cases[] = {{true, 0x0000C0}, {false, 0x00C000}};
    for (const auto& [focused, colour] : cases) {
        focused ? tree.SetFocus() : static_cast<void>(SetFocus(nullptr));
        PixelBitmap bitmap(300, 200);
        tree.PaintTo(bitmap.Dc());
        EXPECT_TRUE(PixelIs(bitmap, 150, y, colour)) << (focused ? "focused" : "not focused");
    }
}

// Rows initialised while they are painted are painted once: giving a node
// its check box from its init event asks for no second paint.
TEST(TreePaintFocus, NodesMadeWhilePaintingLeaveNothingToRepaint) {
    TreeOnForm stage;
    VirtualTree& tree = stage.Tree();
    tree.options.checkSupport = true;
    int initialised = 0;
    tree.OnInitNode = [&](VirtualTree& t, TreeNode*, TreeNode* node, InitialNodeStates&) {
        ++initialised;
        t.SetCheckType(node, CheckType::CheckBox);
    };
    tree.SetRootNodeCount(50);
    stage.Show();
    UpdateWindow(tree.Handle());
    EXPECT_GT(initialised, 0);
    RECT invalid{};
    EXPECT_FALSE(GetUpdateRect(tree.Handle(), &invalid, FALSE)) << invalid;
}

}  // namespace
