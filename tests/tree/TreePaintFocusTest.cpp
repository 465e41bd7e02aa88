// The selection's colour follows the tree's focus, asked once per paint.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/Form.h"
#include "platform/tree/VirtualTree.h"
#include "support/PixelBitmap.h"

namespace {

TEST(TreePaintFocus, TheSelectionIsPaintedInTheColourOfTheFocusState) {
    Form form(nullptr);
    form.SetBorderStyle(BorderStyle::None);
    form.SetBounds(0, 0, 300, 200);
    form.Create();
    auto* tree = form.Make<VirtualTree>();
    tree->SetBounds(0, 0, 300, 200);
    tree->SetParent(&form);
    tree->Header().options.visible = false;
    tree->options.fullRowSelect = true;
    tree->colors.focusedSelection = tree->colors.focusedSelectionBorder = 0x0000C0;
    tree->colors.unfocusedSelection = tree->colors.unfocusedSelectionBorder = 0x00C000;
    tree->SetRootNodeCount(3);
    tree->SetSelected(tree->RootChild(1), true);
    form.ShowForm();

    const int y = tree->DefaultNodeHeight() + tree->DefaultNodeHeight() / 2;
    tree->SetFocus();
    {
        PixelBitmap bitmap(300, 200);
        tree->PaintTo(bitmap.Dc());
        EXPECT_TRUE(PixelIs(bitmap, 150, y, 0x0000C0));
    }
    SetFocus(nullptr);
    {
        PixelBitmap bitmap(300, 200);
        tree->PaintTo(bitmap.Dc());
        EXPECT_TRUE(PixelIs(bitmap, 150, y, 0x00C000));
    }
}

}  // namespace
