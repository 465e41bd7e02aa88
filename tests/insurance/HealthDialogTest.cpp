// The commercial health insurance dialog on the stand-in's records: which
// policies it opens with, the limit of five, a refusal in the warning strip
// with the focus on its edit, the close question's answers, the save into the
// month row and the read-only mode of a declared record.
#include "InsuranceStage.h"
#include "entry/SYJKBXMXEdit.h"
#include "platform/BstrText.h"

namespace {

// What the dialog showed when the hand looked.
struct ShownPolicies {
    // The codes and the deducted amounts run in parallel: index 0 of both is the first visible
    // panel.
    std::vector<std::wstring> codes;
    std::vector<std::wstring> deducted;
    int height = 0;
    std::wstring total;
    std::wstring name;
};

// Copies the texts out while the dialog is open, since its controls are gone once the routine
// returns. The dialog has a fixed set of panels and hides the unused ones, so the visible ones are
// its policies.
ShownPolicies ReadPolicies(TSYJKBXMXEdit& dialog) {
    ShownPolicies shown;
    for (int i = 0; i < TSYJKBXMXEdit::kPanels; ++i) {
        const auto& panel = dialog.Panel(i);
        if (!panel.panel->Visible()) continue;
        shown.codes.push_back(panel.code->Text());
        shown.deducted.push_back(panel.deducted->Text());
    }
    shown.height = dialog.Height();
    shown.total = dialog.lblTotalBF->Caption();
    shown.name = dialog.lblXM->Caption();
    return shown;
}

// The policies' codes of the row's own summary; none when it has no summary.
std::vector<std::wstring> RowPolicies(IKESTRALOTaxDetailItem& row, bool* attached = nullptr) {
    // Asks the row itself and not the dialog, so it shows what a save really left there. An empty
    // list can mean no summary or one without policies; `attached` tells the two apart.
    std::vector<std::wstring> codes;
    ComPtr<ISYJKBXSummaryItem> summary;
    const bool has = row.GetSYJKBXSummary(summary.Put()) == S_OK && summary;
    if (attached) *attached = has;
    if (!has) return codes;
    ComPtr<ISYJKBXDetailInfos> details;
    summary->GetInsuranceDetails(details.Put());
    // If the details could not be had, the pointer stays empty and the loop ends at once with no
    // codes.
    for (LONG i = 0; details && i < details->GetCount(); ++i) {
        const ComPtr<ISYJKBXDetailInfo> detail = ItemAs<ISYJKBXDetailInfo>(*details.Get(), i);
        codes.push_back(BstrText([&](BSTR* out) { return detail->GetSYSBM(out); }));
    }
    return codes;
}

class HealthDialog : public InsuranceStage {
protected:
    // Mode 1 opens the dialog for editing and mode 2 for reading. With `everyTime` the action runs
    // again whenever the dialog stays open after it, which the test of the answer 取消 needs.
    bool Open(IKESTRALOTaxSummaryItem* record, IKESTRALOTaxDetailItem* row, std::function<void(TSYJKBXMXEdit&)> act,
              int mode = 1, bool everyTime = false) {
        return OpenDialog<TSYJKBXMXEdit>(ShowSYJKBXMXEdit, record, row, std::move(act), mode, everyTime);
    }
};

}  // namespace

TEST_F(HealthDialog, OpensWithTheRowsSummaryTheSavedMonthTheOtherSourceOrOneBlankPolicy) {
    const ComPtr<IKESTRALOTaxSummaryItem> record = Record(L"R001");
    // The row's own summary comes first: a saved month's, changed to one policy.
    const ComPtr<IKESTRALOTaxDetailItem> own = MonthRow(*record.Get(), L"202302");
    {
        const ComPtr<IWJRSYJKBXManager> manager = InsuranceManagerOf<HealthInsurance>(KESTRALOTaxMgr().Get());
        ComPtr<ISYJKBXSummaryItem> summary;
        ComPtr<INsrItem> person = PersonOf(*record.Get());
        // February already has a saved policy in the sample. A different summary on the row itself
        // therefore shows which of the two the dialog prefers.
        ASSERT_EQ(manager->NewInsuranceSummary(L"R001", person.Get(), L"202302", L"01", summary.Put()), S_OK);
        ComPtr<ISYJKBXDetailInfo> detail;
        // The new policy gets a code and nothing else, so the dialog is expected to show 0.00 as
        // its deducted amount.
        manager->NewInsuranceDetail(detail.Put());
        detail->SetSYSBM(L"HK-OWN-1");
        ComPtr<ISYJKBXDetailInfos> details;
        summary->GetInsuranceDetails(details.Put());
        details->AddItem(detail.Get());
        ASSERT_EQ(own->SetSYJKBXSummary(summary.Get()), S_OK);
    }
    // The cases follow the order of the search: the row's own summary, the saved month, the other
    // source and at last one blank policy. Each month has what its case needs and nothing that
    // would be found earlier.
    const struct {
        const char* name;
        ComPtr<IKESTRALOTaxDetailItem> row;
        std::vector<std::wstring> codes;
        std::vector<std::wstring> deducted;
    } cases[] = {
        {"the row's own summary", own, {L"HK-OWN-1"}, {L"0.00"}},
        {"the saved month", MonthRow(*record.Get(), L"202301"), {L"HK3101202200017", L"HK3101202200018"},
         {L"120.00", L"80.00"}},
        {"the other source", MonthRow(*record.Get(), L"202303"), {L"HK3101202300041"}, {L"150.00"}},
        {"nothing anywhere", MonthRow(*record.Get(), L"202304"), {L""}, {L"0.00"}},
    };
    for (const auto& c : cases) {
        ShownPolicies shown;
        EXPECT_TRUE(Open(record.Get(), c.row.Get(), [&](TSYJKBXMXEdit& dialog) {
            shown = ReadPolicies(dialog);
            dialog.btnClose->Click();
        })) << c.name;
        EXPECT_EQ(shown.codes, c.codes) << c.name;
        EXPECT_EQ(shown.deducted, c.deducted) << c.name;
        // Each visible policy takes 40 pixels on top of a fixed 180: one policy gives 220, two
        // give 260.
        EXPECT_EQ(shown.height, 40 * static_cast<int>(c.codes.size()) + 180) << c.name;
        // This is the month's amount and not the sum of the policies: it reads 200.00 even where
        // the policies deduct 0.00 or 150.00.
        EXPECT_EQ(shown.total, L"200.00") << c.name;
        EXPECT_EQ(shown.name, L"John Smith") << c.name;
        // Nothing changed: no question, and the row keeps what it had.
        EXPECT_TRUE(Told(L"ShowAskThree").empty()) << c.name;
    }
    // Opening and closing has not replaced the summary the row was given above.
    EXPECT_EQ(RowPolicies(*own.Get()), std::vector<std::wstring>{L"HK-OWN-1"});
    EXPECT_TRUE(editsDone.empty());
}

TEST_F(HealthDialog, FivePoliciesAtMostAndRemovingOneKeepsTheOthers) {
    const ComPtr<IKESTRALOTaxSummaryItem> record = Record(L"R001");
    const ComPtr<IKESTRALOTaxDetailItem> row = MonthRow(*record.Get(), L"202301");
    std::vector<std::wstring> afterAdding, afterRemoving;
    int heightAfterAdding = 0;
    Open(record.Get(), row.Get(), [&](TSYJKBXMXEdit& dialog) {
        // What was typed into a panel stays when another is added.
        TypeInto(dialog.Panel(1).code->Handle(), L"HK-TYPED-2");
        // The dialog opened with two policies, so these two clicks make four. The third click
        // further down makes five, which is the limit.
        dialog.PNGImageButton1->Click();
        dialog.PNGImageButton1->Click();
        TypeInto(dialog.Panel(2).code->Handle(), L"HK-TYPED-3");
        dialog.PNGImageButton1->Click();
        afterAdding = ReadPolicies(dialog).codes;
        heightAfterAdding = dialog.Height();
        // A sixth policy is refused with a message and no panel is added. Removing the second then
        // leaves four, and the later ones move up: HK-TYPED-3 goes from the third place to the
        // second.
        dialog.PNGImageButton1->Click();
        dialog.Panel(1).remove->Click();
        afterRemoving = ReadPolicies(dialog).codes;
        // The answer has to wait in the queue before the click, because the question is asked and
        // answered within the click. 2 stands for 不保存.
        services.QueueAnswer(2);
        dialog.btnClose->Click();
    });
    EXPECT_EQ(afterAdding, (std::vector<std::wstring>{L"HK3101202200017", L"HK-TYPED-2", L"HK-TYPED-3", L"", L""}));
    EXPECT_EQ(heightAfterAdding, 380);
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"添加失败，最多允许添加5条保单明细。"});
    // The second policy is gone, the others keep their places in order.
    EXPECT_EQ(afterRemoving, (std::vector<std::wstring>{L"HK3101202200017", L"HK-TYPED-3", L"", L""}));
}

TEST_F(HealthDialog, ARefusalShowsItsMessageAndPutsTheFocusOnTheEditItNames) {
    const ComPtr<IKESTRALOTaxSummaryItem> record = Record(L"R001");
    // The names of the edits count from 1 and the panels from 0, so edtSYSBM1 is the code edit of
    // Panel(0).
    const struct {
        const char* name;
        std::wstring code;
        std::wstring effective;
        std::wstring message;
        std::wstring focused;
    } cases[] = {
        {"no code", L"", L"", L"第1条保单：税优识别码不能为空。", L"edtSYSBM1"},
        {"a date after the month", L"HK-1", L"2023-05-02",
         L"第1条保单：保单生效日期不能晚于所得月份的最后一天（2023-04-30）。", L"dtpEdt_BDSXRQ1"},
    };
    for (const auto& c : cases) {
        services.ClearRecords();
        // April has nothing saved, so the dialog starts with one blank policy. No case saves, so
        // the same month serves both.
        const ComPtr<IKESTRALOTaxDetailItem> row = MonthRow(*record.Get(), L"202304");
        bool warned = false, stayed = false;
        std::wstring warning, focused;
        Open(record.Get(), row.Get(), [&](TSYJKBXMXEdit& dialog) {
            TypeInto(dialog.Panel(0).code->Handle(), c.code);
            if (!c.effective.empty()) TypeInto(dialog.Panel(0).effective->Handle(), c.effective);
            TypeInto(dialog.Panel(0).deducted->Handle(), L"50");
            dialog.btnSave->Click();
            // Lets anything the refusal posted be handled, so that the strip and the focus are
            // read in their final state.
            PumpMessages();
            warned = dialog.PnlInfo->Visible();
            warning = dialog.lblWarn->Caption();
            // A refused save must leave the dialog running: no modal result is set and its window
            // is still on the screen.
            stayed = dialog.ModalResult() == modal::None && IsWindowVisible(dialog.Handle());
            // If the focus is on no control of the library, `focused` stays empty and the
            // comparison below fails with the case's name.
            if (WinControl* control = WinControl::FromHandle(GetFocus())) focused = control->Name();
            services.QueueAnswer(2);
            dialog.btnClose->Click();
        });
        EXPECT_TRUE(warned) << c.name;
        EXPECT_EQ(warning, c.message) << c.name;
        EXPECT_TRUE(stayed) << c.name;
        EXPECT_EQ(focused, c.focused) << c.name;
        EXPECT_TRUE(RowPolicies(*row.Get()).empty()) << c.name;
        EXPECT_TRUE(editsDone.empty()) << c.name;
    }
}

TEST_F(HealthDialog, TheCloseQuestionSavesClosesUnsavedOrStays) {
    // Answers 1, 2 and 3 are the question's buttons from left to right. 取消 leaves the dialog open,
    // so its case needs a second answer to get out.
    const struct {
        const char* name;
        std::vector<int> answers;
        std::size_t questions;
        bool saved;
    } cases[] = {
        {"保存", {1}, 1, true},
        {"不保存", {2}, 1, false},
        {"取消, then 不保存", {3, 2}, 2, false},
    };
    for (const auto& c : cases) {
        // The first case saves into the same month that the others expect to be empty, so every
        // case starts anew. The record is fetched after the reset, and editsDone is cleared by
        // hand because it belongs to the fixture and not to the services.
        services.Reset();
        editsDone.clear();
        const ComPtr<IKESTRALOTaxSummaryItem> record = Record(L"R001");
        const ComPtr<IKESTRALOTaxDetailItem> row = MonthRow(*record.Get(), L"202304");
        for (int answer : c.answers) services.QueueAnswer(answer);
        // The hand comes back while the dialog stays open after a question.
        int closes = 0;
        EXPECT_TRUE(Open(
            record.Get(), row.Get(),
            [&](TSYJKBXMXEdit& dialog) {
                // The policy is typed on the first visit alone. After 取消 the second visit just
                // closes again, and the question must return because the typed text is still
                // unsaved.
                if (closes++ == 0) {
                    TypeInto(dialog.Panel(0).code->Handle(), L"HK-NEW-1");
                    TypeInto(dialog.Panel(0).deducted->Handle(), L"180");
                }
                dialog.btnClose->Click();
            },
            1, true))
            << c.name;
        // One close for each answer: with 3 and then 2 the action runs twice.
        EXPECT_EQ(closes, static_cast<int>(c.answers.size())) << c.name;
        const std::vector<std::wstring> asked = Told(L"ShowAskThree");
        ASSERT_EQ(asked.size(), c.questions) << c.name;
        // The message's last field is cut off at its final tab, so the comparison covers the
        // title, the text and the three buttons.
        EXPECT_EQ(asked[0].substr(0, asked[0].rfind(L'\t')), L"提示消息\t您的数据尚未保存,是否保存?\t保存;不保存;取消")
            << c.name;
        EXPECT_EQ(RowPolicies(*row.Get()), c.saved ? std::vector<std::wstring>{L"HK-NEW-1"} : std::vector<std::wstring>{})
            << c.name;
        EXPECT_EQ(editsDone, c.saved ? std::vector<int>{1} : std::vector<int>{}) << c.name;
        // 180.00 of the policies against 200.00 of the month: accepted, with
        // the host's note.
        EXPECT_EQ(Messages().size(), c.saved ? 1u : 0u) << c.name;
    }
}

TEST_F(HealthDialog, SavingARowWithoutASummaryAttachesTheWorkingOne) {
    const ComPtr<IKESTRALOTaxSummaryItem> record = Record(L"R001");
    const ComPtr<IKESTRALOTaxDetailItem> row = MonthRow(*record.Get(), L"202303");
    // Starts as true so that the false asserted below must come from RowPolicies itself.
    bool attached = true;
    RowPolicies(*row.Get(), &attached);
    ASSERT_FALSE(attached);
    Open(record.Get(), row.Get(), [&](TSYJKBXMXEdit& dialog) {
        // March opens with the other source's policy of 150.00. With 200 it equals the month's
        // amount, and the save attaches that policy to the row, which had no summary.
        TypeInto(dialog.Panel(0).deducted->Handle(), L"200");
        dialog.btnSave->Click();
    });
    EXPECT_EQ(RowPolicies(*row.Get(), &attached), std::vector<std::wstring>{L"HK3101202300041"});
    EXPECT_TRUE(attached);
    EXPECT_EQ(editsDone, std::vector<int>{1});
    EXPECT_TRUE(Told(L"ShowAskThree").empty());
    ComPtr<ISYJKBXSummaryItem> summary;
    ASSERT_EQ(row->GetSYJKBXSummary(summary.Put()), S_OK);
    // The total is worked out from the policies before it is read.
    summary->RecalcTotal();
    // The total is a CURRENCY, a whole number of ten-thousandths, so 200.00 is held as 2000000.
    EXPECT_EQ(summary->GetTotal().int64, 200 * 10000LL);
}

TEST_F(HealthDialog, ChangingOnlyADateAsksNothing) {
    const ComPtr<IKESTRALOTaxSummaryItem> record = Record(L"R001");
    const ComPtr<IKESTRALOTaxDetailItem> row = MonthRow(*record.Get(), L"202301");
    Open(record.Get(), row.Get(), [&](TSYJKBXMXEdit& dialog) {
        // A changed date does not count as unsaved data here: the dialog closes without asking and
        // the new date is not kept in the row. No answer is queued because none is expected.
        TypeInto(dialog.Panel(0).effective->Handle(), L"2022-08-01");
        dialog.btnClose->Click();
    });
    EXPECT_TRUE(Told(L"ShowAskThree").empty());
    EXPECT_TRUE(editsDone.empty());
}

TEST_F(HealthDialog, ADeclaredRecordsMonthOpensReadOnlyAndSavesNothing) {
    const ComPtr<IKESTRALOTaxSummaryItem> record = Record(L"R001");
    const ComPtr<IKESTRALOTaxDetailItem> row = MonthRow(*record.Get(), L"202301");
    // Each flag starts with the opposite of what is expected, so the test cannot pass if the
    // action never ran.
    bool saveShown = true, addEnabled = true, removeEnabled = true, codeReadOnly = false, dateReadOnly = false;
    std::size_t shownAfterClicks = 0;
    Open(
        record.Get(), row.Get(),
        [&](TSYJKBXMXEdit& dialog) {
            saveShown = dialog.btnSave->Visible();
            addEnabled = dialog.PNGImageButton1->Enabled();
            removeEnabled = dialog.Panel(1).remove->Enabled();
            codeReadOnly = dialog.Panel(0).code->ReadOnly();
            dateReadOnly = dialog.Panel(1).effective->ReadOnly();
            // Both buttons are clicked although they are disabled. The count taken afterwards must
            // still be the two policies the month opened with.
            dialog.PNGImageButton1->Click();
            dialog.Panel(1).remove->Click();
            shownAfterClicks = ReadPolicies(dialog).codes.size();
            dialog.btnClose->Click();
        },
        2);
    EXPECT_FALSE(saveShown);
    EXPECT_FALSE(addEnabled);
    EXPECT_FALSE(removeEnabled);
    EXPECT_TRUE(codeReadOnly);
    EXPECT_TRUE(dateReadOnly);
    EXPECT_EQ(shownAfterClicks, 2u);
    EXPECT_TRUE(Told(L"ShowAskThree").empty());
    bool attached = true;
    // The saved month was shown, yet the row still has no summary: viewing does not attach one.
    RowPolicies(*row.Get(), &attached);
    EXPECT_FALSE(attached);
    EXPECT_TRUE(editsDone.empty());
}

TEST_F(HealthDialog, AMonthTheHostMadeNoSummaryForClosesWithoutAQuestion) {
    const ComPtr<IKESTRALOTaxSummaryItem> record = Record(L"R001");
    const ComPtr<IKESTRALOTaxDetailItem> row = MonthRow(*record.Get(), L"202301");
    // Set before the dialog opens, since it asks for its working summary while loading.
    services.FailOn(L"IWJRSYJKBXManager.NewInsuranceSummary");
    // Were it asked, 不保存 would still let it close.
    services.QueueAnswer(2);
    // Starts at 1, the count a blank policy would give, so the 0 expected below has to be read
    // from the dialog. A month without a working summary shows no panel at all.
    std::size_t shown = 1;
    Open(record.Get(), row.Get(), [&](TSYJKBXMXEdit& dialog) {
        shown = ReadPolicies(dialog).codes.size();
        // Without a summary there is nothing to store, so this click must leave the row as it was
        // and report no edit. The close after it must then go through.
        dialog.btnSave->Click();
        dialog.btnClose->Click();
    });
    EXPECT_EQ(shown, 0u);
    EXPECT_TRUE(Told(L"ShowAskThree").empty());
    bool attached = true;
    RowPolicies(*row.Get(), &attached);
    EXPECT_FALSE(attached);
    EXPECT_TRUE(editsDone.empty());
}
