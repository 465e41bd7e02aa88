// The platform combo box and the imported flat one on real system windows:
// items and choice kept across a new window, which actions fire events, the
// dropped width, and the flat border's colours.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "platform/xp/XPTillerComboBox.h"
#include "support/PixelBitmap.h"
#include "support/Focus.h"

namespace {

struct EventLog {
    int clicks = 0, selects = 0, changes = 0;
    void Bind(ComboBox* combo, bool withSelect) {
        combo->OnClick = [this](Control*) { ++clicks; };
        combo->OnChange = [this](Control*) { ++changes; };
        if (withSelect) combo->OnSelect = [this](Control*) { ++selects; };
    }
};

}  // namespace

TEST(ComboBoxItems, ChoiceAndItemsSurviveANewWindow) {
    ComboStage stage;
    auto* combo = stage.Add<ComboBox>(10, 10, 120);
    combo->SetStyle(ComboStyle::DropDownList);
    combo->SetItems({L"－请选择－", L"2026年01月", L"2026年02月"});
    combo->SetItemIndex(2);
    stage.Show();
    EXPECT_EQ(SendMessageW(combo->Handle(), CB_GETCOUNT, 0, 0), 3);
    EXPECT_EQ(combo->ItemIndex(), 2);
    EXPECT_EQ(combo->Text(), L"2026年02月");
    combo->InsertItem(0, L"首");
    EXPECT_EQ(combo->ItemIndex(), 3);
    combo->SetStyle(ComboStyle::OwnerDrawFixed);
    EXPECT_EQ(combo->ItemIndex(), 3);
    EXPECT_EQ(combo->Items().size(), 4u);
    EXPECT_EQ(SendMessageW(combo->Handle(), CB_GETCOUNT, 0, 0), 4);
    // a list style takes a text by choosing its item
    combo->SetText(L"2026年01月");
    EXPECT_EQ(combo->ItemIndex(), 2);
    combo->SetText(L"不在列表里");
    EXPECT_EQ(combo->ItemIndex(), 2);
    combo->ClearItems();
    EXPECT_EQ(combo->ItemIndex(), -1);
    EXPECT_EQ(combo->Text(), L"");
}

TEST(ComboBoxItems, AChoiceMadeBeforeTheWindowShowsInTheEditField) {
    ComboStage stage;
    auto* combo = stage.Add<ComboBox>(10, 10, 120);
    combo->AddItem(L"居民身份证");
    combo->AddItem(L"外国护照");
    combo->SetItemIndex(1);
    stage.Show();
    wchar_t shown[32] = {};
    GetWindowTextW(combo->Handle(), shown, 32);
    EXPECT_STREQ(shown, L"外国护照");
    EXPECT_EQ(combo->ItemIndex(), 1);
}

TEST(ComboBoxEvents, TheUsersChoiceFiresClickAndSelectCodeFiresNothing) {
    struct Case {
        const char* name;
        bool withSelect;
        int selects, changes;
    };
    for (const Case& c : {Case{"OnSelect bound", true, 1, 0}, Case{"OnChange in its place", false, 0, 1}}) {
        SCOPED_TRACE(c.name);
        ComboStage stage;
        auto* combo = stage.Add<ComboBox>(10, 10, 120);
        combo->SetStyle(ComboStyle::DropDownList);
        combo->SetItems({L"否", L"是"});
        stage.Show();
        EventLog log;
        log.Bind(combo, c.withSelect);
        combo->SetItemIndex(0);
        combo->SetText(L"是");
        EXPECT_EQ(log.clicks + log.selects + log.changes, 0);
        combo->SetItemIndex(0);
        GiveFocus(combo);
        SendMessageW(combo->Handle(), WM_KEYDOWN, VK_DOWN, 0);
        PumpMessages();
        EXPECT_EQ(combo->ItemIndex(), 1);
        EXPECT_EQ(log.clicks, 1);
        EXPECT_EQ(log.selects, c.selects);
        EXPECT_EQ(log.changes, c.changes);
        // clicking the box only opens the list: no click of its own
        SendMessageW(combo->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
        SendMessageW(combo->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
        PumpMessages();
        combo->SetDroppedDown(false);
        EXPECT_EQ(log.clicks, 1);
    }
}

TEST(ComboBoxEvents, TypingInTheEditFieldFiresChange) {
    ComboStage stage;
    auto* combo = stage.Add<ComboBox>(10, 10, 120);
    combo->SetText(L"01");
    stage.Show();
    EXPECT_EQ(combo->Text(), L"01");
    int changes = 0;
    combo->OnChange = [&](Control*) { ++changes; };
    HWND edit = FindWindowExW(combo->Handle(), nullptr, L"Edit", nullptr);
    ASSERT_NE(edit, nullptr);
    SendMessageW(edit, EM_SETSEL, 2, 2);
    SendMessageW(edit, WM_CHAR, L'2', 0);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(combo->Text(), L"012");
}

TEST(ComboBoxEvents, KeyPressSeesTheKeyFirstAndMayDiscardIt) {
    for (bool discard : {false, true}) {
        ComboStage stage;
        auto* combo = stage.Add<ComboBox>(10, 10, 120);
        combo->SetStyle(ComboStyle::DropDownList);
        combo->SetItems({L"a", L"x"});
        combo->SetItemIndex(0);
        stage.Show();
        std::wstring seen;
        combo->OnKeyPress = [&](Control*, wchar_t& key) {
            seen += key;
            if (discard) key = 0;
        };
        GiveFocus(combo);
        SendMessageW(combo->Handle(), WM_CHAR, L'x', 0);
        EXPECT_EQ(seen, L"x");
        EXPECT_EQ(combo->ItemIndex(), discard ? 0 : 1) << discard;
    }
}

TEST(ComboBoxDropped, WidthAndOpeningGoToTheWindow) {
    ComboStage stage;
    auto* combo = stage.Add<ComboBox>(10, 10, 80);
    combo->SetStyle(ComboStyle::DropDownList);
    combo->SetItems({L"一", L"二"});
    combo->SetDroppedWidth(200);
    stage.Show();
    EXPECT_EQ(combo->DroppedWidth(), 200);
    int drops = 0, closes = 0;
    combo->OnDropDown = [&](Control*) { ++drops; };
    combo->OnCloseUp = [&](Control*) { ++closes; };
    combo->SetDroppedDown(true);
    PumpMessages();
    EXPECT_TRUE(combo->DroppedDown());
    combo->SetDroppedDown(false);
    PumpMessages();
    EXPECT_FALSE(combo->DroppedDown());
    EXPECT_EQ(drops, 1);
    EXPECT_EQ(closes, 1);
    // the box keeps its own height; its window covers the list as well
    EXPECT_LT(ScreenRect(combo->Handle()).bottom - ScreenRect(combo->Handle()).top, 40);
}

TEST(XPTillerComboBox, BorderTakesTheSelectColoursWhileFocused) {
    ComboStage stage;
    auto* combo = stage.Add<TXPTillerComboBox>(10, 10, 120);
    auto* other = stage.Add<TXPTillerComboBox>(10, 50, 120);
    combo->SetSelectBorderColor(0x0099FF);
    combo->SetUnSelectBorderColor(0xE0E0E0);
    combo->SetDisableColor(0x123456);
    stage.Show();
    const RECT client = combo->ClientRect();
    const auto borderAt = [&](int x, int y) {
        PixelBitmap bitmap(client.right, client.bottom);
        Canvas canvas(bitmap.Dc());
        combo->PaintFlatFrame(canvas);
        return bitmap.At(x, y);
    };
    GiveFocus(other);
    EXPECT_EQ(borderAt(0, 5), 0xE0E0E0u);
    GiveFocus(combo);
    EXPECT_EQ(borderAt(0, 5), 0x0099FFu);
    EXPECT_EQ(borderAt(client.right - 1, 5), 0x0099FFu);
    combo->SetEnabled(false);
    EXPECT_EQ(borderAt(5, 0), 0x123456u);
    combo->SetImeMode(ImeMode::imOpen);
    combo->SetImeName(L"英语");
    EXPECT_EQ(combo->GetImeMode(), ImeMode::imOpen);
}
