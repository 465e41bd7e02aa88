// The sheet frame over the stand-in host's own record: its code lists, its
// reference rows from the monthly declarations, its recompute and its
// message service.
#include <gtest/gtest.h>

#include "SheetStage.h"
#include "demo/SampleRecord.h"
#include "frame/ServiceAccess.h"
#include "frame/ServiceLoader.h"
#include "platform/BstrText.h"
#include "support/TestSupport.h"

using namespace stagecolumns;

class StandInSheetTest : public SheetStage {
protected:
    void SetUp() override {
        SheetStage::SetUp();
        ASSERT_TRUE(LoadServiceLibrary(BinDir() + L"ServiceLibrary.dll"));
        host.Reset();
        host.ClearRecords();
        hostServices = SheetServices::FromHost();
    }
    void TearDown() override {
        SheetStage::TearDown();
        host.Reset();
    }

    // A stored record of the sample, by its key.
    ComPtr<IKESTRALOTaxSummaryItem> Record(const std::wstring& key) {
        ComPtr<IKESTRALOTaxSummaryItem> found = SampleRecord(*hostServices.taxManager.Get(), key);
        EXPECT_TRUE(found) << "no record " << key.size();
        return found;
    }
    // January 2023 of P001's record: 27 days in China, 1 public holiday and 1
    // personal leave abroad, 42000 paid in China.
    void OpenJohnSmith(TestSheetOptions options = {false, false, true}) {
        OpenOn(Record(L"R001"), hostServices, 900, options);
    }
    std::vector<std::wstring> HostMessages() { return WithPrefix(host.Calls(), L"ShowMsg\t"); }

    StandInServices host{BinDir() + L"ServiceLibrary.dll"};
    SheetServices hostServices;
};

TEST_F(StandInSheetTest, AValueGoesIntoTheWorkPeriodAndTheHostRecomputesTheRowAndTheTotals) {
    OpenJohnSmith();
    EXPECT_EQ(Text(0, Month), L"一月");
    EXPECT_EQ(Text(0, DaysWorked), L"29.0");
    const std::wstring totalBefore = Text(Tree().RootNodeCount() - 1, DaysInChina);
    ClickCell(0, DaysInChina);
    ASSERT_EQ(EditorText(), L"27.0");
    Type(L"20");
    ASSERT_TRUE(Tree().EndEditNode());
    EXPECT_EQ(Text(0, DaysInChina), L"20.0");
    // The host's own sum of the day counts.
    EXPECT_EQ(Text(0, DaysWorked), L"22.0");
    double before = 0, after = 0;
    ASSERT_TRUE(ParseFloatText(totalBefore, before));
    ASSERT_TRUE(ParseFloatText(Text(Tree().RootNodeCount() - 1, DaysInChina), after));
    EXPECT_DOUBLE_EQ(before - after, 7.0);
    EXPECT_EQ(changes, std::vector<int>{1});
    EXPECT_TRUE(HostMessages().empty());
    EXPECT_FALSE(Tree().IsEditing());
    // The focused column stays where it was.
    EXPECT_EQ(Tree().FocusedColumn(), DaysInChina);
}

TEST_F(StandInSheetTest, TheHostsRecomputeAndTheMonthlyDeclarationRefuseWithTheirMessages) {
    OpenJohnSmith();
    ClickCell(0, DaysInChina);
    Type(L"40");
    Press(VK_TAB);
    EXPECT_EQ(HostMessages(), std::vector<std::wstring>{L"ShowMsg\t【境内居住天数】不能大于当月天数31天。\t0"});
    EXPECT_EQ(Editing(), std::make_pair(0, DaysInChina));
    EXPECT_EQ(EditorText(), L"27.0");
    Press(VK_ESCAPE);

    host.ClearRecords();
    ClickCell(0, WageInChina);
    ASSERT_EQ(EditorText(), L"42000.00");
    Type(L"41000");
    Press(VK_RETURN);
    EXPECT_EQ(HostMessages(),
              std::vector<std::wstring>{L"ShowMsg\t【工资薪金所得确认书】1月申报的【境内所得-境内支付】不能小于【正常工资薪金】"
                                        L"申报的【境内所得-境内支付】\t0"});
    EXPECT_EQ(Text(0, WageInChina), L"42000.00");
    EXPECT_TRUE(changes.empty());
}

TEST_F(StandInSheetTest, TheSameValueWritesNothing) {
    OpenJohnSmith();
    // Any write would fail now, and the edit would be refused with a message.
    host.FailOn(L"SetValueByName");
    ClickCell(0, DaysInChina);
    ASSERT_TRUE(Tree().IsEditing());
    Press(VK_RETURN);
    EXPECT_TRUE(HostMessages().empty());
    EXPECT_EQ(Editing(), std::make_pair(0, HolidaysAbroad));
    Type(L"3");
    Press(VK_RETURN);
    EXPECT_EQ(HostMessages(), std::vector<std::wstring>{L"ShowMsg\t【境外公休天数】的值不正确！\t0"});
}

TEST_F(StandInSheetTest, TabAndEnterMoveOnToTheNextCellThatGetsAnEditor) {
    OpenJohnSmith({false, false, false});
    ClickCell(0, DaysInChina);
    Type(L"26");
    Press(VK_TAB);
    EXPECT_EQ(Text(0, DaysInChina), L"26.0");
    EXPECT_EQ(Editing(), std::make_pair(0, HolidaysAbroad));
    // The read-only column is stepped over.
    Press(VK_RETURN);
    EXPECT_EQ(Editing(), std::make_pair(0, Donation));
    // The end of a row goes on in the next one, which becomes the selection.
    Press(VK_TAB);
    EXPECT_EQ(Editing(), std::make_pair(1, DaysInChina));
    EXPECT_TRUE(Tree().RootChild(1)->Selected());
    EXPECT_FALSE(Tree().RootChild(0)->Selected());
    EXPECT_EQ(Tree().FocusedNode(), Tree().RootChild(1));
    // The last month's last cell: nothing follows but the total row.
    const unsigned last = Tree().RootNodeCount() - 2;
    ClickCell(last, Donation);
    ASSERT_EQ(Editing(), std::make_pair(static_cast<int>(last), Donation));
    Press(VK_TAB);
    EXPECT_FALSE(Tree().IsEditing());
}

TEST_F(StandInSheetTest, ADeclaredRecordOpensNoEditor) {
    OpenOn(Record(L"R003"), hostServices);
    ASSERT_GT(Tree().RootNodeCount(), 1u);
    for (int column : {DaysInChina, HolidaysAbroad, Donation}) {
        ClickCell(0, column);
        EXPECT_FALSE(Tree().IsEditing()) << column;
    }
}
