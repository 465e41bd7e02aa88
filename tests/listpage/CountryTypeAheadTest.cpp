// The country type-ahead as the clerk uses it: entering the edit lists every
// country, typing filters them, the arrows move in the drop-down, Enter or a
// double click picks, and leaving or pressing elsewhere puts the placeholder
// back.
#include "ListPageStage.h"
#include "support/Focus.h"
#include "ui/EditStage.h"

namespace {

class CountryTypeAheadPage : public ListPageStage {
protected:
    Tfrm_KESTRALOView& Page() {
        services.QueueAnswer(0);
        ModalHand<Tfrm_KESTSBErrList> close([](Tfrm_KESTSBErrList& dialog) { dialog.VELSpeedButton1->Click(); });
        Tfrm_KESTRALOView& page = OpenPage();
        SetForegroundWindow(page.Handle());
        PumpMessages();
        return page;
    }
    static void Key(WinControl& control, WORD key) {
        SendMessageW(control.Handle(), WM_KEYDOWN, key, 1);
        SendMessageW(control.Handle(), WM_KEYUP, key, static_cast<LPARAM>(0xC0000001u));
        PumpMessages();
    }
    static std::wstring Focused() {
        WinControl* control = WinControl::FromHandle(GetFocus());
        return control ? control->Name() : L"(not ours)";
    }
    static bool DroppedDown(Tfrm_KESTRALOView& page) { return page.pnlListBox->Visible(); }
    static const std::vector<std::wstring>& Offered(Tfrm_KESTRALOView& page) { return page.lstNsr->Items(); }
};

}  // namespace

TEST_F(CountryTypeAheadPage, EnteringListsEveryCountryAndTypingFiltersThem) {
    Tfrm_KESTRALOView& page = Page();
    EXPECT_EQ(page.edtGJ->Text(), KESTRALOViewDecisions::kCountryPlaceholder);
    EXPECT_EQ(page.edtGJ->GetFont().TextColor(), Tfrm_KESTRALOView::kPlaceholderColor);
    EXPECT_FALSE(page.cbbGJDQ->Visible());
    EXPECT_FALSE(DroppedDown(page));

    ASSERT_TRUE(GiveFocus(page.edtGJ));
    EXPECT_EQ(page.edtGJ->Text(), L"");
    ASSERT_TRUE(DroppedDown(page));
    const std::size_t all = Offered(page).size();
    EXPECT_EQ(all, page.cbbGJDQ->Items().size() - 1) << "every country, without 全部";
    EXPECT_EQ(page.lstNsr->ItemIndex(), 0);
    // Under the edit, across the edit and its search button.
    const RECT edit = WindowRect(page.edtGJ->Handle());
    const RECT list = WindowRect(page.pnlListBox->Handle());
    EXPECT_EQ(list.left, edit.left);
    EXPECT_EQ(list.top, edit.bottom - 2);
    EXPECT_EQ(list.right - list.left, page.edtGJ->Width() + page.pnlSearchGJ->Width() - 1);
    EXPECT_EQ(list.bottom - list.top, 120);

    TypeText(page.edtGJ->Handle(), L"美");
    EXPECT_EQ(page.edtGJ->GetFont().TextColor(), Tfrm_KESTRALOView::kTypedColor);
    ASSERT_TRUE(DroppedDown(page));
    for (const std::wstring& name : Offered(page)) EXPECT_NE(name.find(L"美"), std::wstring::npos) << name;
    EXPECT_LT(Offered(page).size(), all);
    EXPECT_EQ(page.edtGJ->SideLines(),
              (TSideLines{TSideLine::SL_LEFT, TSideLine::SL_TOP, TSideLine::SL_BUTTOM}));

    TypeText(page.edtGJ->Handle(), L"xyz");
    EXPECT_FALSE(DroppedDown(page)) << "nothing matches";
}

TEST_F(CountryTypeAheadPage, ArrowsMoveWithinTheListAndEnterPicks) {
    Tfrm_KESTRALOView& page = Page();
    ASSERT_TRUE(GiveFocus(page.edtGJ));
    TypeText(page.edtGJ->Handle(), L"国");
    const std::vector<std::wstring> offered = Offered(page);
    ASSERT_GE(offered.size(), 3u);
    Key(*page.edtGJ, VK_UP);
    EXPECT_EQ(page.lstNsr->ItemIndex(), 0) << "never above the first";
    Key(*page.edtGJ, VK_DOWN);
    Key(*page.edtGJ, VK_DOWN);
    EXPECT_EQ(page.lstNsr->ItemIndex(), 2);
    for (std::size_t i = 0; i < offered.size() + 2; ++i) Key(*page.edtGJ, VK_DOWN);
    EXPECT_EQ(page.lstNsr->ItemIndex(), static_cast<int>(offered.size()) - 1) << "never below the last";
    Key(*page.edtGJ, VK_UP);

    Key(*page.edtGJ, VK_RETURN);
    EXPECT_EQ(page.edtGJ->Text(), offered[offered.size() - 2]);
    EXPECT_FALSE(DroppedDown(page));
    EXPECT_EQ(Focused(), L"edtGJ") << "the pick keeps the focus in the edit";
}

TEST_F(CountryTypeAheadPage, EscapeHidesAndADoubleClickInTheListPicks) {
    Tfrm_KESTRALOView& page = Page();
    ASSERT_TRUE(GiveFocus(page.edtGJ));
    TypeText(page.edtGJ->Handle(), L"美");
    Key(*page.edtGJ, VK_ESCAPE);
    EXPECT_FALSE(DroppedDown(page));
    // Enter picks only from a list the clerk sees.
    Key(*page.edtGJ, VK_RETURN);
    EXPECT_EQ(page.edtGJ->Text(), L"美");

    TypeText(page.edtGJ->Handle(), L"国");
    ASSERT_TRUE(DroppedDown(page));
    ASSERT_TRUE(GiveFocus(page.lstNsr));
    EXPECT_TRUE(DroppedDown(page)) << "the list keeps its drop-down";
    page.lstNsr->SetItemIndex(0);
    const std::wstring first = page.lstNsr->SelectedText();
    const HWND list = page.lstNsr->Handle();
    SendDoubleClick(list, 5, 5);
    PumpMessages();
    EXPECT_EQ(page.edtGJ->Text(), first);
    EXPECT_FALSE(DroppedDown(page));
    EXPECT_EQ(Focused(), L"edtGJ");
}

TEST_F(CountryTypeAheadPage, LeavingOrPressingElsewherePutsThePlaceholderBack) {
    Tfrm_KESTRALOView& page = Page();
    ASSERT_TRUE(GiveFocus(page.edtGJ));
    ASSERT_TRUE(DroppedDown(page));
    ASSERT_TRUE(GiveFocus(page.edtXM));
    EXPECT_FALSE(DroppedDown(page));
    EXPECT_EQ(page.edtGJ->Text(), KESTRALOViewDecisions::kCountryPlaceholder);
    EXPECT_EQ(page.edtGJ->GetFont().TextColor(), Tfrm_KESTRALOView::kPlaceholderColor);

    // A press on the page away from the edit and its list, the edit
    // focused: the focus goes to 查询.
    ASSERT_TRUE(GiveFocus(page.edtGJ));
    ASSERT_TRUE(DroppedDown(page));
    const POINT away = page.pnlInfo->ClientToScreen(POINT{400, 300});
    SetCursorPos(away.x, away.y);
    SendMessageW(page.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(5, 5));
    SendMessageW(page.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(5, 5));
    PumpMessages();
    EXPECT_FALSE(DroppedDown(page));
    EXPECT_EQ(page.edtGJ->Text(), KESTRALOViewDecisions::kCountryPlaceholder);
    EXPECT_EQ(Focused(), L"btnQry");

    // A press over the drop-down keeps it.
    ASSERT_TRUE(GiveFocus(page.edtGJ));
    ASSERT_TRUE(DroppedDown(page));
    const POINT over = page.lstNsr->ClientToScreen(POINT{10, 10});
    SetCursorPos(over.x, over.y);
    SendMessageW(page.Handle(), WM_MOUSEACTIVATE, reinterpret_cast<WPARAM>(page.Handle()),
                 MAKELPARAM(HTCLIENT, WM_LBUTTONDOWN));
    EXPECT_TRUE(DroppedDown(page));
}

TEST_F(CountryTypeAheadPage, TheSearchButtonFocusesTheEdit) {
    Tfrm_KESTRALOView& page = Page();
    ASSERT_TRUE(GiveFocus(page.edtXM));
    SendMessageW(page.pnlSearchGJ->Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageW(page.pnlSearchGJ->Handle(), WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    PumpMessages();
    EXPECT_EQ(Focused(), L"edtGJ");
    EXPECT_TRUE(DroppedDown(page));
}
