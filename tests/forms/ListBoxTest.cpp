// The list box over the system's window: items kept through a new window,
// the choice, and the clerk's double click and keys reaching the events.
#include <gtest/gtest.h>
#include <windows.h>

#include "platform/Form.h"
#include "platform/ListBox.h"
#include "support/TestMainFrame.h"
#include "support/TestSupport.h"

namespace {

struct Stage {
    Form form{nullptr};
    ListBox* list;
    Stage() {
        form.SetBorderStyle(BorderStyle::None);
        form.SetBounds(0, 0, 200, 160);
        form.Create();
        list = form.Make<ListBox>();
        list->SetBounds(10, 10, 150, 120);
        list->SetParent(&form);
    }
};

}  // namespace

TEST(ListBox, ItemsAndTheChoiceSetBeforeTheWindowReachIt) {
    Stage stage;
    stage.list->SetItems({L"美国", L"日本", L"德国"});
    stage.list->SetItemIndex(1);
    stage.form.ShowForm();
    PumpMessages();
    const HWND window = stage.list->Handle();
    EXPECT_EQ(SendMessageW(window, LB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(SendMessageW(window, LB_GETCURSEL, 0, 0), 1);
    EXPECT_EQ(stage.list->SelectedText(), L"日本");

    // New items drop the choice; a choice outside the items chooses none.
    stage.list->SetItems({L"法国"});
    EXPECT_EQ(stage.list->ItemIndex(), -1);
    EXPECT_EQ(stage.list->SelectedText(), L"");
    stage.list->SetItemIndex(5);
    EXPECT_EQ(stage.list->ItemIndex(), -1);
    stage.list->SetItemIndex(0);
    EXPECT_EQ(stage.list->SelectedText(), L"法国");
}

TEST(ListBox, TheClerksDoubleClickAndEnterReachTheEvents) {
    Stage stage;
    stage.list->SetItems({L"美国", L"日本"});
    int doubleClicks = 0;
    WORD lastKey = 0;
    stage.list->OnDblClick = [&](Control*) { ++doubleClicks; };
    stage.list->OnKeyDown = [&](Control*, WORD& key, ShiftState) { lastKey = key; };
    stage.form.ShowForm();
    PumpMessages();
    const HWND window = stage.list->Handle();
    const LRESULT itemHeight = SendMessageW(window, LB_GETITEMHEIGHT, 0, 0);
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, itemHeight + 2));
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(5, itemHeight + 2));
    SendDoubleClick(window, 5, itemHeight + 2);
    SendMessageW(window, WM_LBUTTONUP, 0, MAKELPARAM(5, itemHeight + 2));
    EXPECT_EQ(doubleClicks, 1);
    EXPECT_EQ(stage.list->SelectedText(), L"日本");
    SendMessageW(window, WM_KEYDOWN, VK_RETURN, 1);
    EXPECT_EQ(lastKey, VK_RETURN);
}
