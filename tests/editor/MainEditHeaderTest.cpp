// The per-person editor's header: the person search, the years on offer, the
// refusals of a save, and save and exit in add and modify mode.
#include "MainEditStage.h"
#include "support/Focus.h"

namespace {

// The tests work the editor inside a function given to RunEditor or to a ModalHand, and read
// savedModes and StoredRecord once it has closed.
class MainEditHeader : public MainEditStage {};

// Keeps the order of the entries, so comparing the result checks which persons are offered and
// also their sequence.
std::vector<std::wstring> EntryTexts(const Tfrm_KESTRALOMainEdit& editor) {
    std::vector<std::wstring> texts;
    for (const PersonEntry& entry : editor.Entries()) texts.push_back(entry.text);
    return texts;
}

}  // namespace

TEST_F(MainEditHeader, AnAddedRecordIsInsertedOnceAndSavedAgainAsAChange) {
    RunEditor(nullptr, RecordEditMode::Add, [&](Tfrm_KESTRALOMainEdit& editor) {
        EXPECT_EQ(editor.Caption(), L"外籍人员年度申报明细");
        EXPECT_EQ(editor.Height(), 680);
        EXPECT_EQ(editor.edtXM->Text(), Tfrm_KESTRALOMainEdit::kNamePlaceholder);
        EXPECT_EQ(editor.CurrentTab(), 0);
        // Opening in add mode already prepares one sheet before anyone is picked, which is why the
        // count after the pick is 2 and not 1.
        EXPECT_EQ(CallsOf(L"PrepareEdit\t"), 1u);
        EXPECT_EQ(CallsOf(L"InitNewRecord\t"), 1u);
        // The lower-case text finds Hans Müller, so the search ignores case. Picking him also
        // fills the document number and the date.
        PickPerson(editor, L"hans");
        EXPECT_EQ(editor.edtXM->Text(), L"Hans Müller");
        EXPECT_EQ(editor.edtZJHM->Text(), L"DE6623456");
        EXPECT_EQ(editor.edtLHSJ->Text(), L"2018-11-20");
        EXPECT_FALSE(editor.PnlListBox->Visible());
        EXPECT_EQ(CallsOf(L"PrepareEdit\t"), 2u) << "the new person's sheet is made afresh";
        EXPECT_EQ(CallsOf(L"PrepareEditEx\t"), 2u);
        EXPECT_TRUE(editor.Decisions().HasDetailRows()) << "the year's monthly data";
        EXPECT_TRUE(editor.Decisions().modified);

        editor.btnSave->Click();
        EXPECT_EQ(Messages(), std::vector<std::wstring>{L"保存成功，新增1条年度申报记录。"});
        // The first save turns the editor from Add to Modify. That switch is what makes the second
        // save report a change instead of inserting the same record twice.
        EXPECT_EQ(editor.Decisions().Mode(), RecordEditMode::Modify);
        // Person, kind and year are locked once the record exists; other fields such as cbxSFGG
        // can still be changed.
        EXPECT_FALSE(editor.edtXM->Enabled() || editor.cbxSBLX->Enabled() || editor.cbxSBND->Enabled());
        EXPECT_FALSE(editor.Decisions().modified);

        // Clears the messages of the first save, so the next comparison sees only those of the
        // second.
        services.ClearRecords();
        Choose(*editor.cbxSFGG, 1);
        EXPECT_TRUE(editor.Decisions().modified);
        editor.btnSave->Click();
        EXPECT_EQ(Messages(), std::vector<std::wstring>{L"保存成功，修改1条年度申报记录。"});
        // Cleared once more, so the AskYesNo check after the editor has closed covers the exit
        // alone.
        services.ClearRecords();
        editor.btnExit->Click();
        EXPECT_EQ(editor.ModalResult(), modal::Cancel) << "closed";
    });
    EXPECT_TRUE(Told(L"AskYesNo").empty()) << "nothing left to ask";
    // savedModes is not touched by ClearRecords, so it still lists both saves in their order.
    EXPECT_EQ(savedModes, (std::vector<RecordEditMode>{RecordEditMode::Add, RecordEditMode::Modify}));
    const ComPtr<IKESTRALOTaxSummaryItem> stored = StoredRecord(L"Hans Müller");
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->GetSeniorFlag(), 1);
}

TEST_F(MainEditHeader, TheSearchListsMatchingPersonsMovesWithKeysAndDropsARenamedPerson) {
    RunEditor(nullptr, RecordEditMode::Add, [&](Tfrm_KESTRALOMainEdit& editor) {
        editor.edtXM->SetFocus();
        PumpMessages();
        EXPECT_EQ(editor.edtXM->Text(), L"") << "the placeholder goes on entering";
        EXPECT_EQ(editor.Entries().size(), 9u) << "every eligible person with a name";
        // The blanks around the text are dropped and case is ignored: ` WEI ` finds the middle of
        // Tan Wei Ming. He has no work number, so his entry has no brackets.
        editor.edtXM->SetText(L" WEI ");
        EXPECT_EQ(EntryTexts(editor), std::vector<std::wstring>{L"Tan Wei Ming"}) << "no work number, no brackets";
        // One letter matches anywhere in the name: John, Brown, Sophie and Olivia Wilson all
        // contain an o.
        editor.edtXM->SetText(L"o");
        EXPECT_EQ(EntryTexts(editor), (std::vector<std::wstring>{L"John Smith[E001]", L"Emma Brown[E002]",
                                                                 L"Sophie Martin[E004]", L"Olivia Wilson[E008]"}))
            << "the ineligible Noah Johnson is not offered";
        EXPECT_TRUE(editor.PnlListBox->Visible());
        EXPECT_EQ(editor.PnlListBox->Width(), editor.edtXM->Width() + editor.PnlSearch->Width());
        // The four entries have indexes 0 to 3, so four presses end on 3, Olivia Wilson. One press
        // up gives 2, Sophie Martin, and Return picks her; the edit then shows the name without
        // `[E004]`.
        for (int i = 0; i < 4; ++i) button_stage::KeyDown(*editor.edtXM, VK_DOWN);
        EXPECT_EQ(editor.lstNsr->ItemIndex(), 3) << "stops at the last";
        button_stage::KeyDown(*editor.edtXM, VK_UP);
        button_stage::KeyDown(*editor.edtXM, VK_RETURN);
        PumpMessages();
        EXPECT_EQ(editor.edtXM->Text(), L"Sophie Martin");
        // The text no longer equals the picked person's name. Escape only closes the drop-down and
        // picks nobody, so once the focus has left the edit the editor has no person and the save
        // is refused.
        editor.edtXM->SetText(L"Sophie");
        button_stage::KeyDown(*editor.edtXM, VK_ESCAPE);
        EXPECT_FALSE(editor.PnlListBox->Visible());
        editor.btnSave->SetFocus();
        PumpMessages();
        EXPECT_EQ(editor.Decisions().Person(), nullptr) << "the name no longer names her";
        services.ClearRecords();
        editor.btnSave->Click();
        EXPECT_EQ(Messages(), std::vector<std::wstring>{MainEditDecisions::kChoosePerson});
    });
}

TEST_F(MainEditHeader, ADoubleClickOnTheDropDownPicksAndLeavesItClosed) {
    RunEditor(nullptr, RecordEditMode::Add, [&](Tfrm_KESTRALOMainEdit& editor) {
        ASSERT_TRUE(GiveFocus(editor.edtXM));
        editor.edtXM->SetText(L"Sophie");
        ASSERT_TRUE(editor.PnlListBox->Visible());
        // Moving the focus from the edit to its own list must not count as leaving the search. If
        // the drop-down closed here, there would be no list left to double-click.
        ASSERT_TRUE(GiveFocus(editor.lstNsr));
        EXPECT_TRUE(editor.PnlListBox->Visible()) << "the list keeps its drop-down";
        // The point lies in the first row, which is Sophie Martin for this search text.
        SendDoubleClick(editor.lstNsr->Handle(), 5, 5);
        PumpMessages();
        ASSERT_NE(editor.Decisions().Person(), nullptr);
        EXPECT_EQ(editor.edtXM->Text(), L"Sophie Martin");
        // Getting the focus back must not open the drop-down again, which the next check covers.
        EXPECT_EQ(GetFocus(), editor.edtXM->Handle()) << "the name edit takes the focus back";
        EXPECT_FALSE(editor.PnlListBox->Visible()) << "picked: the drop-down is done";
    });
}

TEST_F(MainEditHeader, MoreThanFiftyMatchesListTheFirstFifty) {
    // The 60 generated persons all match the search text below, and the list is cut after 50 of
    // them.
    services.GeneratePersons(60);
    RunEditor(nullptr, RecordEditMode::Add, [&](Tfrm_KESTRALOMainEdit& editor) {
        editor.edtXM->SetFocus();
        editor.edtXM->SetText(L"生成");
        ASSERT_EQ(editor.Entries().size(), 50u);
        // `person` is a position counted from 0 in the host's list: the sample's nine take 0 to 8,
        // so the first generated one is 9.
        EXPECT_EQ(editor.Entries().front().person, 9) << "in the host's order, after the sample's nine";
    });
}

TEST_F(MainEditHeader, TheYearsOnOfferFollowTheMonthAndTheKind) {
    // Five years are offered, newest first. For kind 0 the list starts with the previous year in
    // January and November 2024 and with the current year in December; for kind 1 it starts with
    // the current year already in January.
    const struct {
        const wchar_t* period;
        int kind;
        std::vector<std::wstring> years;
    } cases[] = {
        {L"202401", 0, {L"2023", L"2022", L"2021", L"2020", L"2019"}},
        {L"202411", 0, {L"2023", L"2022", L"2021", L"2020", L"2019"}},
        {L"202412", 0, {L"2024", L"2023", L"2022", L"2021", L"2020"}},
        {L"202401", 1, {L"2024", L"2023", L"2022", L"2021", L"2020"}},
    };
    for (const auto& c : cases) {
        // The period is set before the editor opens, so each case gets a new editor under its own
        // month.
        ASSERT_TRUE(services.SetSetting(L"CurrentPeriod", c.period));
        RunEditor(nullptr, RecordEditMode::Add, [&](Tfrm_KESTRALOMainEdit& editor) {
            // Kind 0 is left untouched, which checks the list as the editor builds it on opening.
            // Kind 1 is chosen in the open editor, which checks that the list is rebuilt when the
            // kind changes.
            if (c.kind != 0) Choose(*editor.cbxSBLX, c.kind);
            EXPECT_EQ(editor.cbxSBND->Items(), c.years) << c.period << " kind " << c.kind;
            EXPECT_EQ(editor.cbxSBND->ItemIndex(), 0);
        });
    }
}

TEST_F(MainEditHeader, ASaveInAFiledPeriodIsRefusedWithTheKindsName) {
    RunEditor(nullptr, RecordEditMode::Add, [&](Tfrm_KESTRALOMainEdit& editor) {
        Choose(*editor.cbxSBLX, 1);
        PickPerson(editor, L"Sophie");
        services.ClearRecords();
        editor.btnSave->Click();
        // The message carries the name of the kind chosen above, so the text differs from one kind
        // to another.
        EXPECT_EQ(Messages(), std::vector<std::wstring>{MainEditDecisions::FiledMessage(L"离职离境清算")});
        // A refused save leaves the editor in add mode, unlike a successful one, which moves it to
        // Modify.
        EXPECT_EQ(editor.Decisions().Mode(), RecordEditMode::Add);
    });
    EXPECT_TRUE(savedModes.empty());
}

TEST_F(MainEditHeader, ModifyFromTheListPageAsksOnExitAndTheListQueriesAgainAfterASave) {
    services.QueueAnswer(0);
    ModalHand<Tfrm_KESTSBErrList> closeList([](Tfrm_KESTSBErrList& dialog) { dialog.VELSpeedButton1->Click(); });
    Tfrm_KESTRALOView& page = OpenPage();
    // The order matters. Answer 0 discards the change and leaves the stored flag at 1, so the
    // second pass finds the same start value; answer 1 then stores 0. The other way round, the
    // check for index 1 would fail in the second pass.
    for (const int answer : {0, 1}) {
        services.ClearRecords();
        Tick(page, {L"John Smith"});
        // Made before the Modify click, since that click returns only after the editor has closed.
        ModalHand<Tfrm_KESTRALOMainEdit> hand([&](Tfrm_KESTRALOMainEdit& editor) {
            EXPECT_EQ(editor.edtXM->Text(), L"John Smith");
            EXPECT_FALSE(editor.edtXM->Enabled());
            EXPECT_FALSE(editor.cbxSBND->Enabled());
            EXPECT_EQ(editor.cbxSBND->Text(), L"2023");
            EXPECT_EQ(editor.cbxSFGG->ItemIndex(), 1);
            EXPECT_EQ(editor.VSTDWList->RootNodeCount(), 3u);
            Choose(*editor.cbxSFGG, 0);
            // Queued just before the exit, whose question about the unsaved change takes it.
            services.QueueAnswer(answer);
            editor.btnExit->Click();
            EXPECT_EQ(editor.ModalResult(), modal::Cancel);
        });
        Click(*page.btn_Modify);
        EXPECT_TRUE(hand.Done());
        EXPECT_EQ(Told(L"AskYesNo").size(), 1u);
        // The answer doubles as the expected count: the page's saved handler runs 0 times after a
        // no and once after a yes.
        EXPECT_EQ(Ended(L"Tfrm_KESTRALOView.OnMainEditSaved"), static_cast<std::size_t>(answer)) << answer;
        EXPECT_EQ(StoredRecord(L"John Smith")->GetSeniorFlag(), answer ? 0 : 1) << answer;
    }
}

TEST_F(MainEditHeader, ASystemCloseAsksAboutUnsavedChangesAsExitDoes) {
    const ComPtr<IKESTRALOTaxSummaryItem> john = StoredRecord(L"John Smith");
    RunEditor(john.Get(), RecordEditMode::Modify, [&](Tfrm_KESTRALOMainEdit& editor) {
        Choose(*editor.cbxSFGG, 0);
        services.QueueAnswer(1);
        // WM_CLOSE reaches the editor without its exit button, so the question must be asked on
        // this way out too.
        SendMessageW(editor.Handle(), WM_CLOSE, 0, 0);
        PumpMessages();
        // The result is Cancel whether or not the change was saved; savedModes and the stored flag
        // below tell the two apart.
        EXPECT_EQ(editor.ModalResult(), modal::Cancel);
    });
    EXPECT_EQ(Told(L"AskYesNo").size(), 1u);
    EXPECT_EQ(savedModes, std::vector<RecordEditMode>{RecordEditMode::Modify});
    EXPECT_EQ(StoredRecord(L"John Smith")->GetSeniorFlag(), 0);
}

TEST_F(MainEditHeader, ADeclaredRecordIsReadOnlyAndItsSaveIsRefused) {
    const ComPtr<IKESTRALOTaxSummaryItem> olivia = StoredRecord(L"Olivia Wilson");
    RunEditor(olivia.Get(), RecordEditMode::Modify, [&](Tfrm_KESTRALOMainEdit& editor) {
        EXPECT_FALSE(editor.cbxSFGG->Enabled() || editor.cbxZHNS->Enabled());
        EXPECT_FALSE(editor.VSTDWList->options.editable);
        services.ClearRecords();
        // The fields are locked, but the save still has to refuse by itself: it shows the message
        // and writes nothing.
        editor.btnSave->Click();
        EXPECT_EQ(Messages(), std::vector<std::wstring>{MainEditDecisions::kDeclaredRecord});
    });
    EXPECT_TRUE(savedModes.empty());
}

TEST_F(MainEditHeader, AYearWithoutDataStartsAnEmptyRecordOfThePersonAndSaysWhy) {
    RunEditor(nullptr, RecordEditMode::Add, [&](Tfrm_KESTRALOMainEdit& editor) {
        PickPerson(editor, L"Kim");
        services.ClearRecords();
        // The years run from 2023 down to 2019, so index 4 is the last one, for which the host has
        // no salary data.
        Choose(*editor.cbxSBND, 4);
        ASSERT_EQ(editor.cbxSBND->Text(), L"2019");
        EXPECT_EQ(Messages(), std::vector<std::wstring>{L"纳税人没有2019年度的工资薪金数据。"});
        // The editor still holds a record, without detail rows but with the new year and the same
        // person, so the sheet has something to show.
        ASSERT_NE(editor.Decisions().Record(), nullptr);
        EXPECT_FALSE(editor.Decisions().HasDetailRows());
        EXPECT_EQ(HostTextOf(*editor.Decisions().Record(), &IKESTRALOTaxSummaryItem::GetYear, L"GetYear"), L"2019");
        EXPECT_EQ(HostTextOf(*PersonOf(*editor.Decisions().Record()).Get(), &INsrItem::GetName, L"GetName"),
                  L"Kim Min-jun");
        EXPECT_EQ(editor.CurrentTab(), 0) << "the sheet stands, empty";
    });
}

TEST_F(MainEditHeader, PickingTheChosenPersonAgainKeepsTheRecord) {
    RunEditor(nullptr, RecordEditMode::Add, [&](Tfrm_KESTRALOMainEdit& editor) {
        PickPerson(editor, L"Hans");
        // A bare pointer kept only to compare identity: the same address after the second pick
        // means that the record was not replaced.
        IKESTRALOTaxSummaryItem* record = editor.Decisions().Record();
        // Counted after the first pick, because opening the editor and picking a person each
        // prepare a sheet.
        const std::size_t prepared = CallsOf(L"PrepareEdit\t");
        PickPerson(editor, L"Hans");
        EXPECT_EQ(editor.Decisions().Record(), record);
        EXPECT_EQ(CallsOf(L"PrepareEdit\t"), prepared) << "the sheet isn't made afresh";
        PickPerson(editor, L"Sophie");
        EXPECT_NE(editor.Decisions().Record(), record);
    });
}

TEST_F(MainEditHeader, AStoredRecordOfAnOlderYearKeepsItsYearOnOffer) {
    const ComPtr<IKESTRALOTaxSummaryItem> john = StoredRecord(L"John Smith");
    ComPtr<IKESTRALOTaxSummaryItem> older;
    ASSERT_EQ(KESTRALOTaxMgr()->NewSummaryItem(older.Put()), S_OK);
    // The year is set after Assign, as the copy brings John Smith's own year with it. The change
    // is made to the copy and not to `john`.
    ASSERT_EQ(older->Assign(john.Get()), S_OK);
    ASSERT_EQ(older->SetYear(L"2017"), S_OK);
    RunEditor(older.Get(), RecordEditMode::Modify, [&](Tfrm_KESTRALOMainEdit& editor) {
        // The usual five years and 2017, which would otherwise be missing and leave the box unable
        // to show the record's year.
        EXPECT_EQ(editor.cbxSBND->Items().size(), 6u);
        EXPECT_EQ(editor.cbxSBND->Text(), L"2017");
    });
}

TEST_F(MainEditHeader, AnotherFormulaGoesToEveryRowAndIsSaved) {
    const ComPtr<IKESTRALOTaxSummaryItem> john = StoredRecord(L"John Smith");
    RunEditor(john.Get(), RecordEditMode::Modify, [&](Tfrm_KESTRALOMainEdit& editor) {
        // The box counts from 0 and the formulas from 1: index 2 stands for formula 3, so choosing
        // index 3 below must give every row formula 4.
        ASSERT_EQ(editor.cbxZHNS->ItemIndex(), 2) << "the rows' formula 3";
        Choose(*editor.cbxZHNS, 3);
        EXPECT_TRUE(editor.Decisions().modified);
        ComPtr<IKESTRALOTaxDetailItems> rows;
        ASSERT_EQ(editor.Decisions().Record()->GetDetailItems(rows.Put()), S_OK);
        // An empty collection would let the loop pass without checking anything.
        ASSERT_GT(rows->GetCount(), 0);
        for (LONG i = 0; i < rows->GetCount(); ++i)
            EXPECT_EQ(ItemAs<IKESTRALOTaxDetailItem>(*rows.Get(), i)->GetFormula(), 4) << i;
        editor.btnSave->Click();
    });
    ComPtr<IKESTRALOTaxDetailItems> stored;
    // Read again from the store, so this checks what was saved and not the rows the editor held.
    ASSERT_EQ(StoredRecord(L"John Smith")->GetDetailItems(stored.Put()), S_OK);
    EXPECT_EQ(ItemAs<IKESTRALOTaxDetailItem>(*stored.Get(), 0)->GetFormula(), 4);
}
