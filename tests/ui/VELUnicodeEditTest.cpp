// The Unicode edit keeps names the ANSI code page cannot hold, counts its
// selection in characters and hides wide text behind its password character.
#include <gtest/gtest.h>

#include "EditStage.h"
#include "controls/VELUnicodeEdit.h"

TEST(VELUnicodeEdit, NamesOutsideTheAnsiCodePageSurviveAndSelectionCountsCharacters) {
    EditStage stage;
    auto* edit = stage.Place<TVELUnicodeEdit>(10, 10);
    const std::wstring name = L"Đặng Thị Ngọc 𠮷";
    edit->SetText(name);
    stage.Show();
    EXPECT_EQ(edit->GetText(), name);
    EXPECT_EQ(WindowTextOf(edit->Handle()), name);

    edit->SetText(L"欧阳娜娜");
    SendMessageW(edit->Handle(), EM_SETSEL, 2, 3);
    EXPECT_EQ(edit->GetSelStart(), 2) << "characters, not bytes";
    EXPECT_EQ(edit->GetSelLength(), 1);
    EXPECT_EQ(edit->GetSelText(), L"娜");
    edit->SetSelStart(1);
    edit->SetSelLength(2);
    EXPECT_EQ(edit->GetSelText(), L"阳娜");
}

TEST(VELUnicodeEdit, ThePasswordCharacterHidesWideTextAndFollowsTheEightBitOne) {
    EditStage stage;
    auto* edit = stage.Place<TVELUnicodeEdit>(10, 10);
    edit->SetPasswordChar('*');
    edit->SetText(L"张三");
    stage.Show();
    EXPECT_EQ(SendMessageW(edit->Handle(), EM_GETPASSWORDCHAR, 0, 0), L'*');
    EXPECT_EQ(edit->PasswordCharW(), L'*');
    EXPECT_EQ(edit->GetText(), L"张三") << "the text itself is kept";

    edit->SetPasswordCharW(L'●');
    EXPECT_EQ(SendMessageW(edit->Handle(), EM_GETPASSWORDCHAR, 0, 0), L'●');
    EXPECT_EQ(edit->PasswordChar(), '*') << "beyond 255 the 8-bit form is *";
    edit->SetPasswordChar('#');
    EXPECT_EQ(SendMessageW(edit->Handle(), EM_GETPASSWORDCHAR, 0, 0), L'#');
    EXPECT_EQ(edit->PasswordCharW(), L'#');
}
