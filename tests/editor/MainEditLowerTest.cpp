// The lower half of the per-person editor: the tab strip, the service units,
// print and export.
#include "MainEditStage.h"
#include "entry/PrintExportTypeView.h"
#include "support/SaveDialogHand.h"

namespace {

class MainEditLower : public MainEditStage {
protected:
    // The choice dialog answered: `current` picks 打印当前/导出当前, `path`
    // goes into the path edit of an export.
    static std::function<void(TfrmPrintExportTypeView&)> Answer(bool current, const std::wstring& path = L"") {
        // Both values are captured by copy, because the returned function runs long after Answer
        // has returned and `path` may refer to a temporary.
        return [current, path](TfrmPrintExportTypeView& dialog) {
            // The radio button goes first, since a new choice resets the path edit to its
            // placeholder and would wipe out a path set earlier.
            if (current) button_stage::ClickOn(*dialog.rbCurr);
            // An empty path leaves the edit alone, which is what printing needs.
            if (!path.empty()) dialog.edtLJ->SetText(path);
            dialog.btnSure->Click();
        };
    }
};

}  // namespace

TEST_F(MainEditLower, TheCurrentTabIsPaintedAndPreparingRunsOnlyWhenNoSheetWasCurrent) {
    const ComPtr<IKESTRALOTaxSummaryItem> john = StoredRecord(L"John Smith");
    RunEditor(john.Get(), RecordEditMode::Modify, [&](Tfrm_KESTRALOMainEdit& editor) {
        EXPECT_EQ(WithPrefix(services.Calls(), L"Prepare"),
                  (std::vector<std::wstring>{L"PrepareEdit\tR001\t0\t0", L"PrepareEditEx\tR001\t0\t0"}));
        // Goes through every tab, so a second tab painted as current would be noticed too.
        for (int tab = 0; tab < kEditorTabCount; ++tab) {
            EXPECT_EQ(editor.tabLabels[tab]->Caption(), kEditorTabs[tab].caption);
            EXPECT_EQ(editor.tabPanels[tab]->GetColor(), tab == 0 ? Tfrm_KESTRALOMainEdit::kCurrentTabColor : colors::White);
            EXPECT_EQ(editor.tabLabels[tab]->GetFont().TextColor(), tab == 0 ? colors::White : colors::Black);
        }
        button_stage::ClickOn(*editor.tabPanels[3]);
        PumpMessages();
        EXPECT_EQ(editor.CurrentTab(), 3);
        EXPECT_EQ(editor.tabPanels[3]->GetColor(), Tfrm_KESTRALOMainEdit::kCurrentTabColor);
        EXPECT_EQ(editor.tabPanels[0]->GetColor(), colors::White);
        // Taken after the move to tab 3, so the comparison is about clicking the tab that is
        // already current.
        Tfrm_DetailEdit* sheet = editor.Sheet();
        editor.TabClick(3);
        EXPECT_EQ(editor.Sheet(), sheet) << "the current tab again keeps its sheet";
        // Still the two calls made on opening: neither the move to tab 3 nor the repeated click
        // prepared anything.
        EXPECT_EQ(WithPrefix(services.Calls(), L"Prepare").size(), 2u);
        EXPECT_FALSE(editor.Decisions().modified) << "looking is no change";
    });
}

TEST_F(MainEditLower, AServiceUnitEditGoesIntoTheRecordAndMarksItChanged) {
    const ComPtr<IKESTRALOTaxSummaryItem> john = StoredRecord(L"John Smith");
    RunEditor(john.Get(), RecordEditMode::Modify, [&](Tfrm_KESTRALOMainEdit& editor) {
        VirtualTree& units = *editor.VSTDWList;
        const int width = units.Width();
        // The columns are shares of 918, rounded down; a tree 918 wide gives 360 and 200.
        // Multiplying first matters, as 360 / 918 alone is 0 in whole numbers.
        EXPECT_EQ(units.Header().Column(0)->width, width * 360 / 918);
        EXPECT_EQ(units.Header().Column(1)->width, width * 200 / 918);
        SheetHand hand(units);
        hand.ClickCell(1, 1);
        // Typing needs an open in-place editor, so the test stops here if the click opened none.
        ASSERT_TRUE(units.IsEditing());
        hand.Type(L"顾问");
        // Ending the edit is what puts the typed text into the record, so it has to come before
        // the save.
        ASSERT_TRUE(units.EndEditNode());
        EXPECT_EQ(hand.Text(1, 1), L"顾问");
        EXPECT_TRUE(editor.Decisions().modified);
        editor.btnSave->Click();
        EXPECT_EQ(Messages().back(), L"保存成功，修改1条年度申报记录。");
    });
    VARIANT value;
    VariantInit(&value);
    ASSERT_EQ(StoredRecord(L"John Smith")->GetValueByName(L"JNWFWZW2", &value), S_OK);
    // The text is copied into a wstring before VariantClear frees the string that the variant
    // owns.
    EXPECT_EQ(std::wstring(value.bstrVal), L"顾问");
    VariantClear(&value);
}

TEST_F(MainEditLower, PrintingAllWithTwoFailingSheetsShowsOneMessageWithTwoLabelledLines) {
    const ComPtr<IKESTRALOTaxSummaryItem> john = StoredRecord(L"John Smith");
    // Two of the five sheets are made to fail. The other three are still expected in the calls
    // below, so one failure must not stop the sheets after it.
    services.FailOn(L"PrintWageIncomeSheet");
    services.FailOn(L"PrintSettlementSheet");
    RunEditor(john.Get(), RecordEditMode::Modify, [&](Tfrm_KESTRALOMainEdit& editor) {
        ModalHand<TfrmPrintExportTypeView> hand(Answer(false));
        editor.btnPrint->Click();
        EXPECT_TRUE(hand.Done());
    });
    // The records spell line ends out.
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"工资薪金所得确认书：PrintWageIncomeSheet失败（测试设定）\\n\\r"
                                                    L"个人所得税清算申报表：PrintSettlementSheet失败（测试设定）"});
    EXPECT_EQ(CallsOf(L"PrintWorkPeriodSheet\tR001\tJohn Smith\t"), 1u);
    EXPECT_EQ(CallsOf(L"PrintExemptIncomeSheet\t"), 1u);
    EXPECT_EQ(CallsOf(L"PrintDeductionSheet\t"), 1u);
    // In the trace a line end stands before the first sheet as well, while the message shown to
    // the clerk starts directly with the sheet's name.
    EXPECT_EQ(WithPrefix(services.Trace(), L"TraceError\tTfrm_KESTRALOMainEdit.btn_PrintClick:\\n\\r工资薪金").size(), 1u);
}

TEST_F(MainEditLower, PrintingTheCurrentSheetPrintsItWithTheMonthLengthsOfTheYear) {
    const ComPtr<IKESTRALOTaxSummaryItem> john = StoredRecord(L"John Smith");
    RunEditor(john.Get(), RecordEditMode::Modify, [&](Tfrm_KESTRALOMainEdit& editor) {
        // Tab 2 is the exempt income sheet, the one made to fail further down.
        editor.TabClick(2);
        {
            ModalHand<TfrmPrintExportTypeView> hand(Answer(true));
            editor.btnPrint->Click();
        }
        // Set only after the first print has succeeded, so the same button is seen once with
        // success and once with failure.
        services.FailOn(L"PrintExemptIncomeSheet");
        ModalHand<TfrmPrintExportTypeView> hand(Answer(true));
        editor.btnPrint->Click();
    });
    const std::vector<std::wstring> printed = WithPrefix(services.Calls(), L"Print");
    // Two prints were asked for but one is listed: a call set to fail does not appear among the
    // recorded calls.
    ASSERT_EQ(printed.size(), 1u);
    // Takes what follows the last tab character, the twelve month lengths. February has 28 days as
    // 2023 is not a leap year.
    EXPECT_EQ(printed[0].substr(printed[0].rfind(L'\t') + 1), L"31,28,31,30,31,30,31,31,30,31,30,31") << "2023";
    // With a single sheet the error stands alone, without the sheet name that goes in front when
    // all are printed.
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"PrintExemptIncomeSheet失败（测试设定）"});
}

TEST_F(MainEditLower, ExportOfTheCurrentSheetPassesItsTabAndOfAllPassesFive) {
    TempDir folder;
    const ComPtr<IKESTRALOTaxSummaryItem> john = StoredRecord(L"John Smith");
    RunEditor(john.Get(), RecordEditMode::Modify, [&](Tfrm_KESTRALOMainEdit& editor) {
        // Tabs count from 0, so the current sheet is passed as 4 and the value 5 for all sheets
        // cannot be mistaken for a tab.
        editor.TabClick(4);
        {
            ModalHand<TfrmPrintExportTypeView> hand(Answer(true, folder.Path() + L"one.xls"));
            editor.btnExport->Click();
        }
        {
            // The previous export chose the current sheet, and this answer touches no radio
            // button. That 5 is still passed shows that the earlier choice is not carried over.
            ModalHand<TfrmPrintExportTypeView> hand(Answer(false, folder.Path() + L"all.xls"));
            editor.btnExport->Click();
        }
        services.FailOn(L"ExportSummaryItem");
        ModalHand<TfrmPrintExportTypeView> hand(Answer(false, folder.Path() + L"fail.xls"));
        editor.btnExport->Click();
    });
    // The failed third export is missing here, while its error does appear as the third message
    // below.
    EXPECT_EQ(WithPrefix(services.Calls(), L"ExportSummaryItem\t"),
              (std::vector<std::wstring>{L"ExportSummaryItem\t" + folder.Path() + L"one.xls\tR001\t4",
                                         L"ExportSummaryItem\t" + folder.Path() + L"all.xls\tR001\t5"}));
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{MainEditDecisions::kExported, MainEditDecisions::kExported,
                                                     L"ExportSummaryItem失败（测试设定）"}));
}
