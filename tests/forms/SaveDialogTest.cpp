// The system's save dialog as the screens set it up, answered by the clerk's
// hand: the proposed name, the chosen path, a cancel.
#include <gtest/gtest.h>

#include "platform/SaveDialog.h"
#include "support/SaveDialogHand.h"
#include "support/TestSupport.h"

TEST(SaveDialog, FilterTextEndsEachPartWithAZeroAndTheListWithTwo) {
    EXPECT_EQ(SystemFilterText(L"文本文件（*.txt）|*.txt"), std::wstring(L"文本文件（*.txt）\0*.txt\0\0", 19));
    EXPECT_EQ(SystemFilterText(L"A|*.a|B|*.b|"), std::wstring(L"A\0*.a\0B\0*.b\0\0", 13));
}

TEST(SaveDialog, TheClerksPathComesBackAndTheProposedNameWasShown) {
    TempDir folder;
    SaveDialogRequest request;
    request.title = L"保存测试";
    request.filter = L"文本文件（*.txt）|*.txt";
    request.fileName = L"202403_结果";
    request.defaultExtension = L".txt";
    {
        SaveDialogHand hand(request.title, folder.Path() + L"chosen");
        const auto chosen = ChooseSaveFile(request, nullptr);
        ASSERT_TRUE(hand.Answered());
        EXPECT_EQ(hand.ProposedName(), L"202403_结果");
        ASSERT_TRUE(chosen.has_value());
        // The dialog adds the default extension to a name without one.
        EXPECT_EQ(*chosen, folder.Path() + L"chosen.txt");
    }
    {
        SaveDialogHand hand(request.title, std::nullopt);
        EXPECT_FALSE(ChooseSaveFile(request, nullptr).has_value());
        EXPECT_TRUE(hand.Answered());
    }
}
