#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PngBytes.h"
#include "support/PixelBitmap.h"
#include "platform/Application.h"
#include "platform/Component.h"
#include "platform/GdiHandles.h"
#include "platform/ImageList.h"
#include "platform/Menu.h"
#include "platform/ModuleError.h"

namespace {

MENUITEMINFOW InfoAt(HMENU menu, int position) {
    MENUITEMINFOW info{};
    info.cbSize = sizeof(info);
    info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_DATA | MIIM_SUBMENU;
    GetMenuItemInfoW(menu, static_cast<UINT>(position), TRUE, &info);
    return info;
}

std::wstring TextAt(HMENU menu, int position) {
    wchar_t text[128] = {};
    GetMenuStringW(menu, static_cast<UINT>(position), text, 128, MF_BYPOSITION);
    return text;
}

// What Windows sends to the menu's window when an owner-drawn item is to be
// painted: the item data it was built with, and the state of the moment.
BOOL SendDrawItem(PopupMenu& menu, HMENU built, int position, UINT state, HDC dc, RECT rect) {
    const MENUITEMINFOW info = InfoAt(built, position);
    DRAWITEMSTRUCT draw{};
    draw.CtlType = ODT_MENU;
    draw.itemID = info.wID;
    draw.itemAction = ODA_DRAWENTIRE;
    draw.itemState = state;
    draw.hwndItem = reinterpret_cast<HWND>(built);
    draw.hDC = dc;
    draw.rcItem = rect;
    draw.itemData = info.dwItemData;
    return static_cast<BOOL>(SendMessageW(menu.WindowHandle(), WM_DRAWITEM, 0, reinterpret_cast<LPARAM>(&draw)));
}

MEASUREITEMSTRUCT SendMeasureItem(PopupMenu& menu, HMENU built, int position) {
    const MENUITEMINFOW info = InfoAt(built, position);
    MEASUREITEMSTRUCT measure{};
    measure.CtlType = ODT_MENU;
    measure.itemID = info.wID;
    measure.itemData = info.dwItemData;
    SendMessageW(menu.WindowHandle(), WM_MEASUREITEM, 0, reinterpret_cast<LPARAM>(&measure));
    return measure;
}

int MenuFontTextWidth(const std::wstring& text) {
    LOGFONTW lf{};
    lf.lfHeight = -MulDiv(9, 96, 72);
    lf.lfCharSet = GB2312_CHARSET;
    lstrcpyW(lf.lfFaceName, L"微软雅黑");
    const OwnedFont font(CreateFontIndirectW(&lf));
    const MemoryDc dc;
    const SelectionScope selected(dc.Handle(), font.Get());
    SIZE size{};
    GetTextExtentPoint32W(dc.Handle(), text.c_str(), static_cast<int>(text.size()), &size);
    return size.cx;
}

}  // namespace

// ---- shortcuts -------------------------------------------------------------------------------

TEST(MenuShortCuts, TextNamesModifiersThenKey) {
    struct Case {
        ShortCut shortCut;
        const wchar_t* text;
    };
    const Case cases[] = {
        {{'S', false, true, false}, L"Ctrl+S"},
        {{VK_F5, true, true, false}, L"Shift+Ctrl+F5"},
        {{'1', false, true, true}, L"Ctrl+Alt+1"},
        {{VK_RETURN, false, false, true}, L"Alt+Enter"},
        {{VK_DELETE, false, false, false}, L"Del"},
        {{VK_F12, false, false, false}, L"F12"},
        {{VK_NEXT, true, false, false}, L"Shift+PgDn"},
        {{0, true, true, true}, L""},
    };
    for (const Case& c : cases) {
        MenuItem item(nullptr, L"x");
        item.SetShortCut(c.shortCut);
        EXPECT_EQ(item.ShortCutText(), c.text);
    }
}

// ---- the tree ------------------------------------------------------------------------------

TEST(MenuItems, ImagesComeFromTheItemElseItsMenu) {
    Component form(nullptr);
    auto* menu = form.Make<PopupMenu>();
    auto* own = form.Make<ImageList>();
    auto* shared = form.Make<ImageList>();
    auto* parent = form.Make<MenuItem>(L"上级");
    auto* child = form.Make<MenuItem>(L"下级");
    menu->Items().Add(parent);
    parent->Add(child);
    EXPECT_EQ(child->Menu(), menu);
    EXPECT_EQ(child->EffectiveImages(), nullptr);
    menu->SetImages(shared);
    EXPECT_EQ(child->EffectiveImages(), shared);
    child->SetImages(own);
    EXPECT_EQ(child->EffectiveImages(), own);
    // A freed image list is forgotten by whoever used it.
    form.FreeComponent(own);
    EXPECT_EQ(child->Images(), nullptr);
    EXPECT_EQ(child->EffectiveImages(), shared);
    form.FreeComponent(shared);
    EXPECT_EQ(menu->Images(), nullptr);
}

TEST(MenuItems, FreedItemLeavesItsParentAndParentsLetGo) {
    Component form(nullptr);
    auto* menu = form.Make<PopupMenu>();
    auto* first = form.Make<MenuItem>(L"一");
    auto* second = form.Make<MenuItem>(L"二");
    menu->Items().Add(first);
    menu->Items().Add(second);
    first->Add(second);  // an item has one parent: it moves
    EXPECT_EQ(menu->Items().Count(), 1);
    EXPECT_EQ(second->Parent(), first);
    second->Add(first);  // no cycles
    EXPECT_EQ(first->Parent(), &menu->Items());
    form.FreeComponent(second);
    EXPECT_EQ(first->Count(), 0);
    form.FreeComponent(menu);
    EXPECT_EQ(first->Parent(), nullptr);
    EXPECT_EQ(first->Menu(), nullptr);
}

TEST(MenuItems, ClickFiresOnlyWhenEnabled) {
    MenuItem item(nullptr, L"保存");
    int clicks = 0;
    item.OnClick = [&](MenuItem* sender) {
        EXPECT_EQ(sender, &item);
        ++clicks;
    };
    item.Click();
    item.SetEnabled(false);
    item.Click();
    EXPECT_EQ(clicks, 1);
}

// ---- the menu Windows shows -----------------------------------------------------------

TEST(PopupMenus, BuiltMenuMirrorsTheItems) {
    Component form(nullptr);
    auto* menu = form.Make<PopupMenu>();
    auto* save = form.Make<MenuItem>(L"保存");
    save->SetShortCut({'S', false, true, false});
    auto* hidden = form.Make<MenuItem>(L"隐藏");
    hidden->SetVisible(false);
    auto* line = form.Make<MenuItem>(L"-");
    auto* mode = form.Make<MenuItem>(L"模式");
    mode->SetRadioItem(true);
    mode->SetChecked(true);
    mode->SetEnabled(false);
    auto* more = form.Make<MenuItem>(L"更多");
    auto* inner = form.Make<MenuItem>(L"里面");
    more->Add(inner);
    for (MenuItem* item : {save, hidden, line, mode, more}) menu->Items().Add(item);

    const MenuHandle built = menu->BuildMenu();
    ASSERT_EQ(GetMenuItemCount(built.Get()), 4);
    EXPECT_EQ(TextAt(built.Get(), 0), L"保存\tCtrl+S");
    EXPECT_TRUE(InfoAt(built.Get(), 1).fType & MFT_SEPARATOR);
    const MENUITEMINFOW modeInfo = InfoAt(built.Get(), 2);
    EXPECT_TRUE(modeInfo.fType & MFT_RADIOCHECK);
    EXPECT_TRUE(modeInfo.fState & MFS_CHECKED);
    EXPECT_TRUE(modeInfo.fState & MFS_GRAYED);
    const MENUITEMINFOW moreInfo = InfoAt(built.Get(), 3);
    ASSERT_NE(moreInfo.hSubMenu, nullptr);
    EXPECT_EQ(TextAt(moreInfo.hSubMenu, 0), L"里面");
    EXPECT_FALSE(InfoAt(built.Get(), 0).fType & MFT_OWNERDRAW);

    menu->SetOwnerDraw(true);
    const MenuHandle ownerDrawn = menu->BuildMenu();
    for (int position = 0; position < 4; ++position)
        EXPECT_TRUE(InfoAt(ownerDrawn.Get(), position).fType & MFT_OWNERDRAW) << position;
}

TEST(PopupMenus, CommandClicksTheChosenItem) {
    Component form(nullptr);
    auto* menu = form.Make<PopupMenu>();
    std::vector<std::wstring> clicked;
    for (const wchar_t* caption : {L"甲", L"乙", L"丙"}) {
        auto* item = form.Make<MenuItem>(caption);
        item->OnClick = [&clicked](MenuItem* sender) { clicked.push_back(sender->Caption()); };
        menu->Items().Add(item);
    }
    menu->Items().Item(2)->SetEnabled(false);
    const MenuHandle built = menu->BuildMenu();
    for (int position : {1, 2, 0}) {
        const UINT id = InfoAt(built.Get(), position).wID;
        SendMessageW(menu->WindowHandle(), WM_COMMAND, MAKEWPARAM(id, 0), 0);
    }
    // An id the menu never gave out is ignored.
    SendMessageW(menu->WindowHandle(), WM_COMMAND, MAKEWPARAM(77, 0), 0);
    EXPECT_EQ(clicked, (std::vector<std::wstring>{L"乙", L"甲"}));
}

std::vector<std::wstring> reported;

TEST(PopupMenus, ExceptionOfAClickStaysInTheWindowAndIsLoggedUnderItsRoutine) {
    reported.clear();
    SetErrorSink([](const std::wstring& text) { reported.push_back(text); });
    Component form(nullptr);
    auto* menu = form.Make<PopupMenu>();
    auto* item = form.Make<MenuItem>(L"坏");
    item->OnClick = [](MenuItem*) { throw std::runtime_error("broken handler"); };
    menu->Items().Add(item);
    const MenuHandle built = menu->BuildMenu();
    EXPECT_EQ(SendMessageW(menu->WindowHandle(), WM_COMMAND, MAKEWPARAM(InfoAt(built.Get(), 0).wID, 0), 0), 0);
    SetErrorSink(nullptr);
    EXPECT_EQ(reported, (std::vector<std::wstring>{L"[PopupMenu.WindowProc]broken handler"}));
}

// ---- owner drawing -----------------------------------------------------------------------

TEST(PopupMenus, DrawHandlerGetsTheItemItsRectangleAndState) {
    Component form(nullptr);
    auto* menu = form.Make<PopupMenu>();
    menu->SetOwnerDraw(true);
    auto* item = form.Make<MenuItem>(L"打开");
    menu->Items().Add(item);
    struct Call {
        MenuItem* item = nullptr;
        RECT rect{};
        OwnerDrawState state;
    } call;
    item->OnAdvancedDrawItem = [&](MenuItem* sender, Canvas& canvas, const RECT& rect, OwnerDrawState state) {
        call = {sender, rect, state};
        canvas.SetBrushColor(RGB(0, 0, 200));
        canvas.FillRect(rect);
    };
    const MenuHandle built = menu->BuildMenu();
    struct Case {
        UINT itemState;
        bool selected;
        bool grayed;
    };
    const Case cases[] = {{0, false, false},
                          {ODS_SELECTED, true, false},
                          {ODS_GRAYED, false, true},
                          {ODS_SELECTED | ODS_GRAYED | ODS_DISABLED, true, true}};
    for (const Case& c : cases) {
        PixelBitmap target(60, 30, Untouched);
        call = {};
        EXPECT_TRUE(SendDrawItem(*menu, built.Get(), 0, c.itemState, target.Dc(), RECT{4, 3, 50, 25}));
        EXPECT_EQ(call.item, item);
        const RECT expected{4, 3, 50, 25};
        EXPECT_TRUE(EqualRect(&call.rect, &expected));
        EXPECT_EQ(call.state.selected, c.selected) << c.itemState;
        EXPECT_EQ(call.state.grayed, c.grayed) << c.itemState;
        // The canvas drew on the DC Windows gave.
        EXPECT_TRUE(PixelNear(target, 4, 3, RGB(0, 0, 200)));
        EXPECT_TRUE(PixelNear(target, 49, 24, RGB(0, 0, 200)));
        EXPECT_TRUE(PixelNear(target, 50, 25, Untouched));
    }
}

TEST(PopupMenus, ItemWithoutHandlerIsDrawnPlainly) {
    Component form(nullptr);
    auto* menu = form.Make<PopupMenu>();
    menu->SetOwnerDraw(true);
    auto* item = form.Make<MenuItem>(L"打开");
    menu->Items().Add(item);
    const MenuHandle built = menu->BuildMenu();
    PixelBitmap normal(120, 22, Untouched), selected(120, 22, Untouched);
    EXPECT_TRUE(SendDrawItem(*menu, built.Get(), 0, 0, normal.Dc(), RECT{0, 0, 120, 22}));
    EXPECT_TRUE(SendDrawItem(*menu, built.Get(), 0, ODS_SELECTED, selected.Dc(), RECT{0, 0, 120, 22}));
    EXPECT_TRUE(PixelNear(normal, 2, 2, GetSysColor(COLOR_MENU)));
    EXPECT_TRUE(PixelNear(selected, 2, 2, GetSysColor(COLOR_HIGHLIGHT)));
    // The caption left some pixels of its own colour in its place.
    int captionPixels = 0;
    for (int y = 0; y < 22; ++y)
        for (int x = 34; x < 120; ++x) captionPixels += normal.At(x, y) != GetSysColor(COLOR_MENU);
    EXPECT_GT(captionPixels, 10);
}

TEST(PopupMenus, DrawItemForAnUnknownItemIsRefused) {
    Component form(nullptr);
    auto* menu = form.Make<PopupMenu>();
    menu->SetOwnerDraw(true);
    auto* item = form.Make<MenuItem>(L"走");
    menu->Items().Add(item);
    const MenuHandle built = menu->BuildMenu();
    form.FreeComponent(item);
    PixelBitmap target(30, 22, Untouched);
    EXPECT_FALSE(SendDrawItem(*menu, built.Get(), 0, 0, target.Dc(), RECT{0, 0, 30, 22}));
    EXPECT_TRUE(target.AllEqual(Untouched));
}

TEST(PopupMenus, OwnerDrawnItemsAreMeasured) {
    Component form(nullptr);
    auto* menu = form.Make<PopupMenu>();
    menu->SetOwnerDraw(true);
    auto* plain = form.Make<MenuItem>(L"打印预览");
    auto* withShortCut = form.Make<MenuItem>(L"打印预览");
    withShortCut->SetShortCut({'P', false, true, false});
    auto* line = form.Make<MenuItem>(L"-");
    for (MenuItem* item : {plain, withShortCut, line}) menu->Items().Add(item);
    const MenuHandle built = menu->BuildMenu();
    const MEASUREITEMSTRUCT plainSize = SendMeasureItem(*menu, built.Get(), 0);
    const MEASUREITEMSTRUCT shortCutSize = SendMeasureItem(*menu, built.Get(), 1);
    const MEASUREITEMSTRUCT lineSize = SendMeasureItem(*menu, built.Get(), 2);
    EXPECT_EQ(plainSize.itemHeight, 22u);
    EXPECT_EQ(static_cast<int>(plainSize.itemWidth), MenuFontTextWidth(L"打印预览") + 34 + 20);
    EXPECT_EQ(static_cast<int>(shortCutSize.itemWidth - plainSize.itemWidth), MenuFontTextWidth(L"Ctrl+P"));
    EXPECT_EQ(lineSize.itemHeight, 5u);
}

// ---- the window class -----------------------------------------------------------------

TEST(PopupMenus, WindowIsMessageOnlyAndItsClassComesAndGoes) {
    WNDCLASSEXW found{};
    found.cbSize = sizeof(found);
    {
        PopupMenu menu(nullptr);
        HWND window = menu.WindowHandle();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(menu.WindowHandle(), window);
        // Other test programs on the desktop have message-only windows of
        // this class name too: ours must be among them.
        bool messageOnly = false;
        for (HWND w = FindWindowExW(HWND_MESSAGE, nullptr, L"Kestral.PopupMenuWindow", nullptr); w && !messageOnly;
             w = FindWindowExW(HWND_MESSAGE, w, L"Kestral.PopupMenuWindow", nullptr))
            messageOnly = w == window;
        EXPECT_TRUE(messageOnly);
        EXPECT_FALSE(IsWindowVisible(window));
        EXPECT_TRUE(GetClassInfoExW(ModuleInstance(), L"Kestral.PopupMenuWindow", &found));
    }
    PopupMenu::UnregisterMenuWindowClass();
    EXPECT_FALSE(GetClassInfoExW(ModuleInstance(), L"Kestral.PopupMenuWindow", &found));
    PopupMenu again(nullptr);
    EXPECT_NE(again.WindowHandle(), nullptr);
}
