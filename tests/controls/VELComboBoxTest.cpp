// The module's combo box: the dropped width taken from its items, its flat
// look by state read from pixels, hot text, Enter as Tab, the error bubble
// that sits above it and follows it while it has the focus, and the hint of
// an owner-drawn item too wide for the box.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WindowTestSupport.h"
#include "controls/ControlMsgHint.h"
#include "controls/VELComboBox.h"
#include "controls/VELStateColors.h"
#include "platform/GdiHandles.h"
#include "platform/HintPopup.h"
#include "support/PixelBitmap.h"
#include "support/Focus.h"

namespace {

const std::wstring Bank = L"中国工商银行股份有限公司北京市分行营业部";

int TextWidthIn(const Font& font, const std::wstring& text) {
    const MemoryDc dc;
    const SelectionScope selected(dc.Handle(), font.Handle());
    SIZE size{};
    GetTextExtentPoint32W(dc.Handle(), text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

TVELComboBox* AddList(ComboStage& stage, int left, int top, int width = 120) {
    auto* combo = stage.Add<TVELComboBox>(left, top, width);
    combo->SetStyle(ComboStyle::DropDownList);
    return combo;
}

std::unique_ptr<PixelBitmap> FlatLook(TVELComboBox* combo) {
    const RECT client = combo->ClientRect();
    auto bitmap = std::make_unique<PixelBitmap>(client.right, client.bottom);
    Canvas canvas(bitmap->Dc());
    combo->PaintFlatLook(canvas);
    return bitmap;
}

}  // namespace

// ---- dropped width ----------------------------------------------------------------------

TEST(VELComboBoxDropWidth, ChosenItemIsTheLastOneLongerThanItsNeighbourBefore) {
    struct Case {
        std::vector<std::wstring> items;
        int chosen;
    };
    const Case cases[] = {
        {{}, 0},
        {{L"123456789", L"123", L"12345"}, 2},
        {{L"是", Bank}, 1},
        {{Bank, L"是"}, 0},
        {{L"a", L"bb", L"ccc"}, 2},
        {{L"ccc", L"bb", L"a"}, 0},
        {{L"aa", L"bb"}, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(ChooseDropWidthItem(c.items), c.chosen) << c.items.size();
}

TEST(VELComboBoxDropWidth, TheLongNameSetsTheWidthWhereverItStands) {
    for (bool longFirst : {false, true}) {
        SCOPED_TRACE(longFirst ? "long name first" : "long name last");
        ComboStage stage;
        auto* combo = AddList(stage, 10, 10, 80);
        combo->SetItems(longFirst ? std::vector<std::wstring>{Bank, L"是"} : std::vector<std::wstring>{L"是", Bank});
        stage.Show();
        const int untouched = combo->DroppedWidth();
        combo->SetAutoCalDropArrayWidth(true);
        const int expected = TextWidthIn(combo->GetFont(), Bank) + GetSystemMetrics(SM_CXHSCROLL) + 5;
        EXPECT_EQ(combo->DroppedWidth(), expected);
        EXPECT_GT(expected, untouched);
    }
}

TEST(VELComboBoxDropWidth, OffOrWithTheHiddenItemHintTheWidthStays) {
    ComboStage stage;
    auto* combo = AddList(stage, 10, 10, 80);
    auto* hinted = AddList(stage, 10, 50, 80);
    hinted->SetActiveHintWhenHidden(true);
    for (auto* c : {combo, hinted}) c->SetItems({L"是", Bank});
    stage.Show();
    const int before = combo->DroppedWidth();
    combo->SetAutoCalDropArrayWidth(false);
    hinted->SetAutoCalDropArrayWidth(true);
    EXPECT_EQ(combo->DroppedWidth(), before);
    EXPECT_EQ(hinted->DroppedWidth(), before);
}

TEST(VELComboBoxDropWidth, ItemsAddedLaterCountAtTheNextFocus) {
    ComboStage stage;
    auto* combo = AddList(stage, 10, 10, 80);
    combo->SetAutoCalDropArrayWidth(true);
    stage.Show();
    EXPECT_EQ(combo->DroppedWidth(), std::max(80, TextWidthIn(combo->GetFont(), L"") +
                                                      GetSystemMetrics(SM_CXHSCROLL) + 5));
    combo->SetItems({L"是", Bank});
    GiveFocus(combo);
    PumpMessages();
    EXPECT_EQ(combo->DroppedWidth(), TextWidthIn(combo->GetFont(), Bank) + GetSystemMetrics(SM_CXHSCROLL) + 5);
}

// ---- flat look --------------------------------------------------------------------------

TEST(VELComboBoxLook, FrameAndChevronFollowTheState) {
    ComboStage stage;
    auto* combo = AddList(stage, 10, 10, 120);
    combo->SetItems({L"否", L"是"});
    stage.Show();
    const RECT r = combo->ClientRect();
    const int thumb = GetSystemMetrics(SM_CXHTHUMB);
    const int apexX = r.right - thumb / 2 - 4, middle = (r.top + r.bottom) / 2;
    struct Case {
        const char* name;
        std::wstring error;
        bool dropped;
        VELStateColorPair colours;
    };
    const Case cases[] = {
        {"normal", L"", false, VELStateColors::Normal},
        {"error", L"请选择", false, VELStateColors::Error},
        {"dropped", L"", true, VELStateColors::Hot},
        {"error while dropped", L"请选择", true, VELStateColors::Error},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        combo->SetCustomedHintText(c.error);
        combo->SetDroppedDown(c.dropped);
        PumpMessages();
        ASSERT_EQ(combo->DroppedDown(), c.dropped);
        const auto bitmap = FlatLook(combo);
        EXPECT_TRUE(PixelIs(*bitmap, 0, 8, c.colours.halo));
        EXPECT_TRUE(PixelIs(*bitmap, 1, 8, c.colours.frame));
        EXPECT_TRUE(PixelIs(*bitmap, 2, 2, c.colours.frame));
        EXPECT_TRUE(PixelIs(*bitmap, 0, 0, colors::White));
        // the chevron: apex, and its arms going away from it
        const int apexY = c.dropped ? middle - 2 : middle + 2, dy = c.dropped ? 1 : -1;
        EXPECT_TRUE(PixelIs(*bitmap, apexX, apexY, c.colours.frame));
        EXPECT_TRUE(PixelIs(*bitmap, apexX - 4, apexY + 4 * dy, c.colours.frame));
        EXPECT_TRUE(PixelIs(*bitmap, apexX + 4, apexY + 4 * dy, c.colours.frame));
        EXPECT_TRUE(PixelIs(*bitmap, apexX, apexY + dy, colors::White));
        // the arrow area covers the system's button in white
        EXPECT_TRUE(PixelIs(*bitmap, r.right - thumb - 2, 6, colors::White));
        EXPECT_TRUE(PixelIs(*bitmap, r.right - 4, r.bottom - 4, colors::White));
    }
    combo->SetDroppedDown(false);
}

TEST(VELComboBoxLook, DisabledIsGreyWithANormalFrameEvenWithAnError) {
    ComboStage stage;
    auto* combo = AddList(stage, 10, 10, 120);
    combo->SetCustomedHintText(L"请选择");
    stage.Show();
    combo->SetEnabled(false);
    EXPECT_EQ(combo->GetColor(), 0xF5F2F0u);
    const auto bitmap = FlatLook(combo);
    const RECT r = combo->ClientRect();
    EXPECT_TRUE(PixelIs(*bitmap, 1, 8, VELStateColors::NormalFrame));
    EXPECT_TRUE(PixelIs(*bitmap, r.right - 5, r.bottom - 4, 0xF5F2F0));
    combo->SetEnabled(true);
    EXPECT_EQ(combo->GetColor(), colors::Window);
}

TEST(VELComboBoxLook, TheWindowShowsTheFlatLook) {
    ComboStage stage;
    auto* combo = AddList(stage, 10, 10, 120);
    combo->SetCustomedHintText(L"请选择");
    combo->SetCustomedHintType(THintType::htErr);
    stage.Show();
    RedrawWindow(combo->Handle(), nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
    PumpMessages();
    const RECT r = combo->ClientRect();
    PixelBitmap bitmap(r.right, r.bottom);
    {
        const WindowDc dc(combo->Handle());
        BitBlt(bitmap.Dc(), 0, 0, r.right, r.bottom, dc.Handle(), 0, 0, SRCCOPY);
    }
    EXPECT_TRUE(PixelIs(bitmap, 1, 8, VELStateColors::ErrorFrame));
    EXPECT_TRUE(PixelIs(bitmap, 0, 8, VELStateColors::ErrorHalo));
}

TEST(VELComboBoxLook, EditFieldTextIsGreyUntilHot) {
    ComboStage stage;
    auto* combo = stage.Add<TVELComboBox>(10, 10, 120);
    auto* other = AddList(stage, 10, 50, 120);
    stage.Show();
    GiveFocus(other);
    const MemoryDc memory;
    HDC dc = memory.Handle();
    HWND edit = FindWindowExW(combo->Handle(), nullptr, L"Edit", nullptr);
    SendMessageW(combo->Handle(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit));
    EXPECT_EQ(GetTextColor(dc), 0x999999u);
    GiveFocus(combo);
    PumpMessages();
    EXPECT_TRUE(combo->Hot());
    SendMessageW(combo->Handle(), WM_CTLCOLOREDIT, reinterpret_cast<WPARAM>(dc), reinterpret_cast<LPARAM>(edit));
    EXPECT_EQ(GetTextColor(dc), 0x333333u);
    GiveFocus(other);
    EXPECT_FALSE(combo->Hot());
}

TEST(VELComboBoxLook, TheMouseMakesItHotUntilItLeavesUnlessFocused) {
    for (bool focused : {false, true}) {
        SCOPED_TRACE(focused ? "focused" : "not focused");
        ComboStage stage;
        auto* combo = AddList(stage, 10, 10);
        auto* other = AddList(stage, 10, 50);
        stage.Show();
        GiveFocus((focused ? combo : other));
        PumpMessages();
        std::vector<std::string> events;
        combo->OnMouseMoveIn = [&](Control*) { events.push_back(combo->Hot() ? "in hot" : "in cold"); };
        combo->OnMouseMoveOut = [&](Control*) { events.push_back(combo->Hot() ? "out hot" : "out cold"); };
        SendMessageW(combo->Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(5, 5));
        EXPECT_TRUE(combo->Hot());
        SendMessageW(combo->Handle(), WM_MOUSELEAVE, 0, 0);
        EXPECT_EQ(combo->Hot(), focused);
        EXPECT_EQ(events, (std::vector<std::string>{"in hot", focused ? "out hot" : "out cold"}));
    }
}

// ---- keys -------------------------------------------------------------------------------

TEST(VELComboBoxKeys, EnterMovesTheFocusToTheNextControlUnlessTurnedOff) {
    for (bool tab : {true, false}) {
        SCOPED_TRACE(tab ? "TabOnEnter" : "no TabOnEnter");
        ComboStage stage;
        auto* first = AddList(stage, 10, 10);
        auto* second = AddList(stage, 10, 50);
        first->SetTabOnEnter(tab);
        stage.Show();
        GiveFocus(first);
        SendMessageW(first->Handle(), WM_CHAR, L'\r', 0);
        PumpMessages();
        EXPECT_EQ(GetFocus(), tab ? second->Handle() : first->Handle());
    }
}

// ---- error bubble -----------------------------------------------------------------------

TEST(VELComboBoxBubble, ShowsAboveOnFocusFollowsAndGoesOnFocusLoss) {
    ComboStage stage;
    auto* combo = AddList(stage, 30, 60);
    auto* other = AddList(stage, 180, 60);
    combo->SetCustomedHintText(L"请选择证照类型");
    stage.Show();
    GiveFocus(other);
    PumpMessages();
    EXPECT_EQ(combo->Bubble(), nullptr);
    GiveFocus(combo);
    PumpMessages();
    TControlMsgHint* bubble = combo->Bubble();
    ASSERT_NE(bubble, nullptr);
    HWND window = bubble->Handle();
    EXPECT_TRUE(IsWindowVisible(window));
    const auto above = [&] {
        const RECT b = ScreenRect(window), c = ScreenRect(combo->Handle());
        return b.left == c.left - 2 && b.bottom == c.top;
    };
    EXPECT_TRUE(above());
    stage.MoveBy(25, -15);
    EXPECT_TRUE(PumpUntil(above, 1000));
    GiveFocus(other);
    EXPECT_EQ(combo->Bubble(), nullptr);
    EXPECT_FALSE(IsWindowVisible(window));
    PumpMessages();
    EXPECT_FALSE(IsWindow(window));
}

TEST(VELComboBoxBubble, NoBubbleWithoutTextOrTypeOrInAStyleWithAnEditField) {
    struct Case {
        const char* name;
        ComboStyle style;
        THintType type;
        std::wstring text;
    };
    const Case cases[] = {
        {"no text", ComboStyle::DropDownList, THintType::htErr, L""},
        {"type htNull", ComboStyle::DropDownList, THintType::htNull, L"错误"},
        {"edit field style", ComboStyle::DropDown, THintType::htErr, L"错误"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComboStage stage;
        auto* combo = stage.Add<TVELComboBox>(10, 10, 120);
        combo->SetStyle(c.style);
        combo->SetCustomedHintType(c.type);
        combo->SetCustomedHintText(c.text);
        stage.Show();
        GiveFocus(combo);
        PumpMessages();
        EXPECT_EQ(combo->Bubble(), nullptr);
    }
}

TEST(VELComboBoxBubble, FreeingTheFocusedComboTakesItsFollowingBubble) {
    ComboStage stage;
    auto* combo = AddList(stage, 30, 60);
    combo->SetCustomedHintText(L"请选择");
    stage.Show();
    GiveFocus(combo);
    PumpMessages();
    ASSERT_NE(combo->Bubble(), nullptr);
    HWND window = combo->Bubble()->Handle();
    stage.MoveBy(10, 10);
    Sleep(250);
    stage.GetForm().FreeComponent(combo);
    EXPECT_FALSE(IsWindow(window));
    PumpMessages();
}

// ---- item hint --------------------------------------------------------------------------

TEST(VELComboBoxItemHint, HintTextJoinsTheRelatedLineUnderItsHeaderWords) {
    ComboStage stage;
    auto* combo = AddList(stage, 10, 10);
    combo->SetItems({L"工商银行", L"建设银行"});
    combo->SetRelateItems({L"0102"});
    combo->SetItemsHeaderWord(L"名称");
    combo->SetRelateItemsHeaderWord(L"代码");
    EXPECT_EQ(combo->ItemHintText(0), L"工商银行");
    combo->SetShowRelateItems(true);
    EXPECT_EQ(combo->ItemHintText(0), L"名称[工商银行]    代码[0102]");
    EXPECT_EQ(combo->ItemHintText(1), L"建设银行");
}

TEST(VELComboBoxItemHint, AWideSelectedItemShowsItsHintWhileTheListIsOpen) {
    ComboStage stage;
    auto* combo = stage.Add<TVELComboBox>(10, 10, 70);
    combo->SetStyle(ComboStyle::OwnerDrawFixed);
    combo->SetActiveHintWhenHidden(true);
    combo->SetItems({L"是", Bank});
    combo->SetItemIndex(1);
    stage.Show();
    GiveFocus(combo);
    combo->SetDroppedDown(true);
    EXPECT_TRUE(PumpUntil([&] { return combo->ItemHint()->HintShowing(); }, 1000));
    EXPECT_EQ(combo->ItemHint()->Text(), Bank);
    EXPECT_EQ(combo->ItemHint()->TextColor(), 0xFF00FFu);
    combo->SetDroppedDown(false);
    PumpMessages();
    EXPECT_FALSE(combo->ItemHint()->HintShowing());
}

TEST(VELComboBoxItemHint, ANarrowItemOrAHintNotAskedForShowsNothing) {
    for (bool asked : {true, false}) {
        ComboStage stage;
        auto* combo = stage.Add<TVELComboBox>(10, 10, 200);
        combo->SetStyle(ComboStyle::OwnerDrawFixed);
        combo->SetActiveHintWhenHidden(asked);
        combo->SetItems({asked ? L"是" : Bank});
        combo->SetItemIndex(0);
        stage.Show();
        combo->SetDroppedDown(true);
        PumpUntil([] { return false; }, 200);
        EXPECT_FALSE(combo->ItemHint()->HintShowing());
        EXPECT_EQ(combo->CurrentItemText(), combo->Items()[0]);
        combo->SetDroppedDown(false);
    }
}
