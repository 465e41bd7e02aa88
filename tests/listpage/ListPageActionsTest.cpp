// What the clerk does on the list page once it shows: query, reset, fold,
// add and modify, delete, print and export.
#include "ListPageStage.h"
#include "entry/HostCalls.h"
#include "entry/KESTRALOMainEdit.h"
#include "support/SaveDialogHand.h"

namespace {

class ListPageActions : public ListPageStage {
protected:
    // The page after its first show, the generation declined and the
    // ineligible records' list closed: the sample's six records.
    Tfrm_KESTRALOView& ShownPage() {
        services.QueueAnswer(0);
        ModalHand<Tfrm_KESTSBErrList> close([](Tfrm_KESTSBErrList& dialog) { dialog.VELSpeedButton1->Click(); });
        Tfrm_KESTRALOView& page = OpenPage();
        EXPECT_TRUE(close.Done());
        services.ClearRecords();
        return page;
    }
    static std::wstring MonthFrom(Tfrm_KESTRALOView& page) {
        return HostTextOf(*page.Decisions().Condition(), &IKESTRALOQueryCondition::GetMonthFrom, L"GetMonthFrom");
    }
    static std::wstring MonthTo(Tfrm_KESTRALOView& page) {
        return HostTextOf(*page.Decisions().Condition(), &IKESTRALOQueryCondition::GetMonthTo, L"GetMonthTo");
    }
    static std::vector<std::wstring> Sorted(std::vector<std::wstring> texts) {
        std::sort(texts.begin(), texts.end());
        return texts;
    }
};

}  // namespace

TEST_F(ListPageActions, EachQueryFieldNarrowsTheRecordsAndMonthsLoseTheirSigns) {
    Tfrm_KESTRALOView& page = ShownPage();
    ASSERT_EQ(page.cbbQSRQ->Text(), L"2024年03月");
    const struct {
        const char* name;
        std::function<void()> fill;
        std::vector<std::wstring> names;
    } cases[] = {
        {"everything", [] {}, {L"Emma Brown", L"John Smith", L"Liam Tremblay", L"Noah Johnson", L"王建国"}},
        {"name", [&] { page.edtXM->SetText(L" John "); }, {L"John Smith", L"Noah Johnson"}},
        {"certificate number", [&] { page.edtZZHM->SetText(L"US55"); }, {L"John Smith", L"Noah Johnson"}},
        {"certificate type", [&] { page.cbbZZLX->SetText(L"居民身份证"); }, {L"王建国"}},
        {"country", [&] { page.edtGJ->SetText(L"美国"); }, {L"John Smith", L"Noah Johnson"}},
        {"kind", [&] { page.cbbSBLB->SetText(L"离职离境清算"); }, {}},
        {"months", [&] { page.cbbQSRQ->SetText(L"2024年02月"); page.cbbZZRQ->SetText(L"2024年02月"); },
         {L"Olivia Wilson"}},
    };
    for (const auto& c : cases) {
        Click(*page.btnReSet);
        page.cbbQSRQ->SetText(L"2024年03月");
        page.cbbZZRQ->SetText(L"2024年03月");
        c.fill();
        Click(*page.btnQry);
        EXPECT_EQ(Sorted(Column(page, 4)), Sorted(c.names)) << c.name;
    }
    EXPECT_EQ(MonthFrom(page), L"202402");
    EXPECT_EQ(MonthTo(page), L"202402");
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ListPageActions, MonthsTheWrongWayRoundAreRefusedWithoutAQuery) {
    Tfrm_KESTRALOView& page = ShownPage();
    page.edtXM->SetText(L"Smith");
    page.cbbQSRQ->SetText(L"2024年03月");
    page.cbbZZRQ->SetText(L"2024年01月");
    Click(*page.btnQry);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{KESTRALOViewDecisions::kMonthOrder});
    EXPECT_EQ(page.Grid().Rows.size(), 6u) << "nothing was queried";

    // One month left open queries normally.
    services.ClearRecords();
    page.cbbZZRQ->SetItemIndex(-1);
    Click(*page.btnQry);
    EXPECT_TRUE(Messages().empty());
    EXPECT_EQ(Column(page, 4), std::vector<std::wstring>{L"John Smith"});
}

TEST_F(ListPageActions, ResetPutsTheFieldsBackAndClearsTheConditionWithoutAQuery) {
    Tfrm_KESTRALOView& page = ShownPage();
    page.edtXM->SetText(L"John");
    page.cbbSBLB->SetItemIndex(2);
    page.cbbQSRQ->SetText(L"2024年02月");
    Click(*page.btnQry);
    ASSERT_EQ(page.Grid().Rows.size(), 0u);
    Click(*page.btnReSet);
    EXPECT_EQ(page.edtXM->Text(), L"");
    EXPECT_EQ(page.cbbSBLB->ItemIndex(), 0);
    EXPECT_EQ(page.cbbQSRQ->ItemIndex(), 0);
    EXPECT_EQ(page.edtGJ->Text(), KESTRALOViewDecisions::kCountryPlaceholder);
    EXPECT_EQ(MonthFrom(page), L"");
    EXPECT_EQ(page.Grid().Rows.size(), 0u) << "no query follows";
}

TEST_F(ListPageActions, TheQueryPanelFoldsAndUnfolds) {
    Tfrm_KESTRALOView& page = ShownPage();
    const int bar = page.pnlOperation->Height();
    const int gridTop = page.pnlInfo->Top();
    Click(*page.btnSearch);
    EXPECT_EQ(page.pnlQuery->Height(), 0);
    EXPECT_EQ(page.pnlTitle->Height(), bar + 5);
    EXPECT_EQ(page.btnSearch->Caption(), L"展开查询条件");
    EXPECT_LT(page.pnlInfo->Top(), gridTop) << "the grid takes the room";
    Click(*page.btnSearch);
    EXPECT_EQ(page.pnlQuery->Height(), 78);
    EXPECT_EQ(page.pnlTitle->Height(), bar + 78);
    EXPECT_EQ(page.btnSearch->Caption(), L"收折查询条件");
    EXPECT_EQ(page.pnlInfo->Top(), gridTop);
}

TEST_F(ListPageActions, AddAndModifyOpenTheEditorOnNothingOrOnTheTickedRecord) {
    Tfrm_KESTRALOView& page = ShownPage();
    Click(*page.btn_Modify);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{KESTRALOViewDecisions::kChooseToModify});
    services.ClearRecords();
    Tick(page, {L"John Smith"});
    std::vector<std::wstring> opened;
    const auto look = [&](Tfrm_KESTRALOMainEdit& editor) {
        opened.push_back(editor.edtXM->Text());
        editor.btnExit->Click();
    };
    {
        ModalHand<Tfrm_KESTRALOMainEdit> hand(look);
        Click(*page.btn_Modify);
    }
    {
        ModalHand<Tfrm_KESTRALOMainEdit> hand(look);
        Click(*page.btn_Add);
    }
    EXPECT_EQ(opened, (std::vector<std::wstring>{L"John Smith", Tfrm_KESTRALOMainEdit::kNamePlaceholder}));
    EXPECT_TRUE(Messages().empty());
}

// A double click on a row opens the editor on that row's record, whatever is
// ticked.
TEST_F(ListPageActions, ADoubleClickOnARowOpensTheEditorOnItsRecord) {
    Tfrm_KESTRALOView& page = ShownPage();
    services.ClearRecords();
    Tick(page, {L"John Smith"});
    const std::vector<std::wstring> names = Column(page, 4);
    const auto row = std::find(names.begin(), names.end(), L"Emma Brown");
    ASSERT_NE(row, names.end());
    std::vector<std::wstring> opened;
    {
        ModalHand<Tfrm_KESTRALOMainEdit> hand([&](Tfrm_KESTRALOMainEdit& editor) {
            opened.push_back(editor.edtXM->Text());
            editor.btnExit->Click();
        });
        VirtualTree& tree = *page.Grid().Frame().vstMain;
        const RECT cell = tree.CellRect(tree.RootChild(static_cast<unsigned>(row - names.begin())), 4);
        const int x = cell.left + 10, y = (cell.top + cell.bottom) / 2;
        // A double click begins as a click: the first press focuses the row.
        SendMessageW(tree.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
        SendMessageW(tree.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
        SendDoubleClick(tree.Handle(), x, y);
        PumpMessages();
    }
    EXPECT_EQ(opened, std::vector<std::wstring>{L"Emma Brown"});
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ListPageActions, ADeclaredRecordInTheSelectionStopsTheDeleteAndNothingGoes) {
    Tfrm_KESTRALOView& page = ShownPage();
    Click(*page.btn_Del);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{KESTRALOViewDecisions::kChooseToDelete});

    services.ClearRecords();
    Tick(page, {L"John Smith", L"Olivia Wilson", L"Emma Brown"});
    Click(*page.btn_Del);
    EXPECT_EQ(Questions(), std::vector<std::wstring>{L"确定要删除所选的3条申报记录吗？"});
    EXPECT_EQ(Messages(), std::vector<std::wstring>{
                              L"【202403】月【年度申报】已经申报过了，不允许删除数据。如需修改请通过【申报更正】处理。"});
    page.cbbQSRQ->SetItemIndex(0);
    page.cbbZZRQ->SetItemIndex(static_cast<int>(page.cbbZZRQ->Items().size()) - 1);
    Click(*page.btnQry);
    EXPECT_EQ(page.Grid().Rows.size(), 6u) << "not even the records before it went";
}

TEST_F(ListPageActions, DeleteAsksDeletesShowsTheResultAndQueriesThePeriod) {
    Tfrm_KESTRALOView& page = ShownPage();
    Tick(page, {L"John Smith", L"Emma Brown"});
    services.QueueAnswer(0);
    Click(*page.btn_Del);
    EXPECT_EQ(Questions().size(), 1u);
    EXPECT_EQ(page.Grid().Rows.size(), 6u) << "declined";

    services.ClearRecords();
    Click(*page.btn_Del);
    EXPECT_EQ(Messages().size(), 1u) << "the host's result";
    EXPECT_EQ(MonthFrom(page), L"202403");
    EXPECT_EQ(MonthTo(page), L"202403");
    EXPECT_EQ(Sorted(Column(page, 4)), Sorted({L"Liam Tremblay", L"Noah Johnson", L"王建国"}));

    services.FailOn(L"SaveSummaryItems");
    services.ClearRecords();
    Tick(page, {L"王建国"});
    Click(*page.btn_Del);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{KESTRALOViewDecisions::kDeleteFailed});
}

TEST_F(ListPageActions, AFailedPrintShowsAndLogsTheHostsText) {
    Tfrm_KESTRALOView& page = ShownPage();
    Click(*page.btn_Print);
    EXPECT_EQ(WithPrefix(services.Calls(), L"PrintSummaryItems\t6").size(), 1u);
    EXPECT_TRUE(Messages().empty());

    services.FailOn(L"PrintSummaryItems");
    Click(*page.btn_Print);
    ASSERT_EQ(Messages().size(), 1u);
    const std::wstring text = Messages()[0];
    EXPECT_FALSE(text.empty());
    EXPECT_EQ(WithPrefix(services.Trace(), L"TraceError\tTfrm_KESTRALOView.btn_PrintClick:" + text).size(), 1u);
}

TEST_F(ListPageActions, ExportAddsXlsStopsOnAFileInUseAndReportsTheHostsResult) {
    TempDir folder;
    Tfrm_KESTRALOView& page = ShownPage();
    const std::wstring title = L"外籍人年度申报(清算)导出";
    {
        SaveDialogHand hand(title, folder.Path() + L"annual");
        Click(*page.btn_Export);
        EXPECT_EQ(hand.ProposedName(), L"外籍人年度申报(清算)信息");
    }
    const std::wstring path = folder.Path() + L"annual.xls";
    EXPECT_EQ(WithPrefix(services.Calls(), L"ExportSummaryItems\t" + path + L"\t6").size(), 1u);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{KESTRALOViewDecisions::kExported});

    services.ClearRecords();
    {
        const HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
        ASSERT_NE(held, INVALID_HANDLE_VALUE);
        SaveDialogHand hand(title, path);
        Click(*page.btn_Export);
        CloseHandle(held);
    }
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"\"annual.xls\"文件正在被使用，请先关闭该文件，再进行本操作。"});
    EXPECT_TRUE(WithPrefix(services.Calls(), L"ExportSummaryItems").empty());

    services.ClearRecords();
    services.FailOn(L"ExportSummaryItems");
    {
        SaveDialogHand hand(title, path);
        Click(*page.btn_Export);
    }
    ASSERT_EQ(Messages().size(), 1u);
    EXPECT_NE(Messages()[0], KESTRALOViewDecisions::kExportFailed) << "the host's own text";

    // Cancelled: nothing.
    services.ClearRecords();
    {
        SaveDialogHand hand(title, std::nullopt);
        Click(*page.btn_Export);
        EXPECT_TRUE(hand.Answered());
    }
    EXPECT_TRUE(Messages().empty());
}

TEST_F(ListPageActions, AnEmptyListDisablesTheActionsAndExportAndPrintDoNothing) {
    services.FailOn(L"QuerySummaryItems");
    Tfrm_KESTRALOView& page = OpenPage();
    services.ClearRecords();
    for (TVELSpeedButton* button : {page.btn_Modify, page.btn_Del, page.btn_Export, page.btn_Print})
        EXPECT_FALSE(button->Enabled()) << button->Caption();
    EXPECT_EQ(page.lblPageRecCount->Caption(), L"共0条记录");
    page.btn_Export->Click();
    page.btn_Print->Click();
    PumpMessages();
    for (const wchar_t* operation : {L"ExportSummaryItems", L"PrintSummaryItems", L"ShowMsg"})
        EXPECT_TRUE(WithPrefix(services.Calls(), operation).empty()) << operation;
}
