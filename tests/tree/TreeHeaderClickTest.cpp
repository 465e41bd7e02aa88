// A click on the tree's header reaches OnHeaderClick: the release lets go of
// the mouse capture first, and that must not cancel the press.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/Form.h"
#include "platform/tree/VirtualTree.h"

namespace {

TEST(TreeHeaderClick, APressAndReleaseOnAColumnFireOnHeaderClick) {
    Form form(nullptr);
    form.SetBorderStyle(BorderStyle::None);
    form.SetBounds(0, 0, 300, 200);
    form.Create();
    auto* tree = form.Make<VirtualTree>();
    tree->SetBounds(0, 0, 300, 200);
    tree->SetParent(&form);
    tree->Header().Add().width = 100;
    tree->Header().Add().width = 100;
    std::vector<int> clicked;
    tree->OnHeaderClick = [&](VirtualTree&, int column, MouseButton, ShiftState, int, int) {
        clicked.push_back(column);
    };
    form.ShowForm();
    SendMessageW(tree->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(150, 5));
    SendMessageW(tree->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(150, 5));
    EXPECT_EQ(clicked, std::vector<int>{1});

    // A press that loses the capture to somebody else is no click.
    SendMessageW(tree->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(50, 5));
    ReleaseCapture();
    SendMessageW(tree->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(50, 5));
    EXPECT_EQ(clicked, std::vector<int>{1});
}

}  // namespace
