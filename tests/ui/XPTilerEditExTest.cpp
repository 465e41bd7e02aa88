// The flat edit of the grids' cell editors: its frame by focus, read-only,
// alignment kept over a remade window, key filtering through OnKeyPress and
// the enter and exit events.
#include <gtest/gtest.h>

#include "EditStage.h"
#include "platform/xp/XPTilerEditEx.h"

TEST(XPTilerEditEx, FrameTakesTheFocusedColourWhileFocused) {
    EditStage stage;
    auto* edit = stage.Place<TXPTilerEditEx>(10, 10);
    edit->SetBorderColor(0xE0E0E0);
    edit->SetFocusedBorderColor(0x0099FF);
    stage.Show();
    HWND hwnd = edit->Handle();
    EXPECT_FALSE(GetWindowLongW(hwnd, GWL_STYLE) & WS_BORDER);
    EXPECT_FALSE(GetWindowLongW(hwnd, GWL_EXSTYLE) & WS_EX_CLIENTEDGE);
    auto pixels = ClientPixels(hwnd);
    EXPECT_TRUE(PixelIs(*pixels, 0, 5, 0xE0E0E0));
    stage.Focus(edit);
    pixels = ClientPixels(hwnd);
    EXPECT_TRUE(PixelIs(*pixels, 0, 5, 0x0099FF));
    EXPECT_TRUE(PixelIs(*pixels, 119, 23, 0x0099FF));
}

TEST(XPTilerEditEx, KeyFilterReadOnlyAndAlignmentAsTheCellEditorsSetThem) {
    EditStage stage;
    auto* edit = stage.Place<TXPTilerEditEx>(10, 10);
    edit->SetText(L"12");
    edit->OnKeyPress = [](Control*, wchar_t& key) {
        if (!(key >= L'0' && key <= L'9') && key != L'.' && key != L'\b') key = 0;
    };
    stage.Show();
    stage.Focus(edit);
    SendMessageW(edit->Handle(), EM_SETSEL, 9, 9);
    TypeText(edit->Handle(), L"a3-.5");
    EXPECT_EQ(edit->Text(), L"123.5");

    edit->SetAlignment(TextAlign::Right);
    EXPECT_TRUE(GetWindowLongW(edit->Handle(), GWL_STYLE) & ES_RIGHT);
    EXPECT_EQ(edit->Text(), L"123.5") << "the text survives the remade window";
    EXPECT_EQ(GetFocus(), edit->Handle());

    edit->SetReadOnly(true);
    TypeText(edit->Handle(), L"9");
    EXPECT_EQ(edit->Text(), L"123.5");
    EXPECT_TRUE(GetWindowLongW(edit->Handle(), GWL_STYLE) & ES_READONLY);
}

TEST(XPTilerEditEx, EnterAndExitFireForMovesWithinTheForm) {
    EditStage stage;
    auto* first = stage.Place<TXPTilerEditEx>(10, 10);
    auto* second = stage.Place<TXPTilerEditEx>(10, 50);
    std::vector<std::wstring> log;
    first->OnEnter = [&](Control*) { log.push_back(L"enter 1"); };
    first->OnExit = [&](Control*) { log.push_back(L"exit 1"); };
    second->OnEnter = [&](Control*) { log.push_back(L"enter 2"); };
    first->OnChange = [&](Control*) { log.push_back(L"change 1"); };
    stage.Show();
    stage.Focus(first);
    TypeText(first->Handle(), L"x");
    stage.Focus(second);
    first->SetMaxLength(2);
    first->SetText(L"long text by code");
    EXPECT_EQ(log, (std::vector<std::wstring>{L"enter 1", L"change 1", L"exit 1", L"enter 2", L"change 1"}));
    EXPECT_EQ(first->Text(), L"long text by code") << "the limit is the user's, not the code's";
    stage.Focus(first);
    SendMessageW(first->Handle(), EM_SETSEL, 0, -1);
    TypeText(first->Handle(), L"abc");
    EXPECT_EQ(first->Text(), L"ab");
}
