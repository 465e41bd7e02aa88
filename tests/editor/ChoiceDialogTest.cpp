// The print and export choice dialog as the per-person editor opens it: the
// clerk picks all or the current sheet and, for an export, a path.
#include "listpage/ListPageStage.h"
#include "entry/PrintExportTypeView.h"
#include "support/SaveDialogHand.h"

namespace {

// Each test gives Run a function that works the dialog's controls while ShowPrintExportTypeView is
// still running, then checks the returned Outcome and the messages that were shown.
class ChoiceDialog : public ListPageStage {
protected:
    struct Outcome {
        bool accepted = false;
        SheetChoice choice = SheetChoice::All;
        std::wstring path;
    };
    // Shows the dialog with `hand` at it; `start` is the caller's choice.
    Outcome Run(PrintExportMode mode, const std::function<void(TfrmPrintExportTypeView&)>& hand,
                SheetChoice start = SheetChoice::All) {
        // The hand has to exist before the dialog is shown, because the next call comes back only
        // once the dialog has closed.
        ModalHand<TfrmPrintExportTypeView> at(hand);
        Outcome outcome;
        // The choice goes in and out through the same variable: it carries the caller's start
        // value into the dialog and holds the clerk's pick afterwards, or still the start value
        // when nothing was picked.
        outcome.choice = start;
        outcome.accepted = ShowPrintExportTypeView(mode, L"免税所得确认书", L"John Smith", outcome.choice, outcome.path);
        // Without this check a dialog that never appeared would skip every expectation inside
        // `hand` and the test could pass unnoticed.
        EXPECT_TRUE(at.Done());
        return outcome;
    }
    // Ends a dialog that is still open, so that a confirmation refused against expectation fails
    // the test instead of leaving the modal loop running. After an accepted click the result is
    // already set and this does nothing.
    static void Close(TfrmPrintExportTypeView& dialog) {
        if (dialog.ModalResult() == modal::None) dialog.sbtn_Close->Click();
    }
};

}  // namespace

TEST_F(ChoiceDialog, AnExportWithoutAPathIsRefusedAndATypedPathIsTakenAsItStands) {
    TempDir folder;
    const std::wstring typed = folder.Path() + L"typed";
    std::vector<std::wstring> shown;
    const Outcome outcome = Run(PrintExportMode::Export, [&](TfrmPrintExportTypeView& dialog) {
        EXPECT_TRUE(dialog.pnlLJ->Visible());
        EXPECT_EQ(dialog.edtLJ->Text(), print_export::kPathPlaceholder);
        // The start value is SheetChoice::All, yet no radio button shows it. The All checked at
        // the end is therefore the caller's value passed through, not a click.
        EXPECT_FALSE(dialog.rbAll->Checked() || dialog.rbCurr->Checked()) << "neither chosen at first";
        dialog.btnSure->Click();
        // A copy taken after the first refusal. One message here and two at the end show that the
        // placeholder and the empty text are each refused once.
        shown = Messages();
        EXPECT_EQ(dialog.ModalResult(), modal::None) << "stays";
        dialog.edtLJ->SetText(L"");
        dialog.btnSure->Click();
        EXPECT_EQ(dialog.ModalResult(), modal::None) << "an empty path stays too";
        dialog.edtLJ->SetText(typed);
        dialog.btnSure->Click();
        Close(dialog);
    });
    EXPECT_EQ(shown, std::vector<std::wstring>{L"请选择导出路径！"});
    EXPECT_EQ(Messages(), (std::vector<std::wstring>{L"请选择导出路径！", L"请选择导出路径！"}));
    EXPECT_TRUE(outcome.accepted);
    EXPECT_EQ(outcome.path, typed) << "no .xls added to a typed path";
    EXPECT_EQ(outcome.choice, SheetChoice::All) << "the caller's choice stays";
}

TEST_F(ChoiceDialog, ChoosingAppendsXlsToTheChosenNameAndProposesANameByTheChoice) {
    TempDir folder;
    std::wstring proposedCurrent, proposedAll, afterAll;
    const Outcome outcome = Run(
        PrintExportMode::Export,
        [&](TfrmPrintExportTypeView& dialog) {
            // The proposed name depends on the radio button, so the choice comes before the save
            // dialog is opened.
            button_stage::ClickOn(*dialog.rbAll);
            {
                // The inner scope removes this hand before the second one is made for the other
                // choice.
                SaveDialogHand hand(L"外籍人年度申报(清算)管理-John Smith", folder.Path() + L"all");
                dialog.VELSpeedButton1->Click();
                proposedAll = hand.ProposedName();
            }
            afterAll = dialog.edtLJ->Text();
            // Switching the choice puts the placeholder back, so a path must be chosen again
            // before the confirmation can succeed.
            button_stage::ClickOn(*dialog.rbCurr);
            EXPECT_EQ(dialog.edtLJ->Text(), print_export::kPathPlaceholder) << "a new choice drops the path";
            {
                SaveDialogHand hand(L"免税所得确认书-John Smith", folder.Path() + L"one.XLS");
                dialog.VELSpeedButton1->Click();
                proposedCurrent = hand.ProposedName();
            }
            dialog.btnSure->Click();
            Close(dialog);
        },
        SheetChoice::All);
    EXPECT_EQ(proposedAll, L"外籍人年度申报(清算)管理-John Smith");
    // The hand answered with `all`, so the extension was added by the dialog; `one.XLS` below
    // already has one and gets no second.
    EXPECT_EQ(afterAll, folder.Path() + L"all.xls");
    EXPECT_EQ(proposedCurrent, L"免税所得确认书-John Smith");
    EXPECT_TRUE(outcome.accepted);
    EXPECT_EQ(outcome.path, folder.Path() + L"one.XLS") << "an .xls of any case stays as it is";
    EXPECT_EQ(outcome.choice, SheetChoice::Current);
}

TEST_F(ChoiceDialog, AFileInUseIsNamedAndTheDialogStays) {
    TempDir folder;
    const std::wstring path = folder.Path() + L"held.xls";
    WriteBytes(path, "x");
    // Share mode 0 makes every other attempt to open the file fail while this handle is open. It
    // is closed only after the dialog has gone, so the file is held during the whole click.
    const HANDLE held = CreateFileW(path.c_str(), GENERIC_READ, 0, nullptr, OPEN_EXISTING, 0, nullptr);
    ASSERT_NE(held, INVALID_HANDLE_VALUE);
    const Outcome outcome = Run(PrintExportMode::Export, [&](TfrmPrintExportTypeView& dialog) {
        dialog.edtLJ->SetText(path);
        dialog.btnSure->Click();
        EXPECT_EQ(dialog.ModalResult(), modal::None);
        dialog.sbtn_Close->Click();
    });
    CloseHandle(held);
    // Only the file name is quoted, not the folder in front of it.
    EXPECT_EQ(Messages(), std::vector<std::wstring>{L"\"held.xls\"文件正在被使用，请先关闭该文件，再进行本操作。"});
    EXPECT_FALSE(outcome.accepted) << "closed by the title bar";
}

TEST_F(ChoiceDialog, PrintModeHidesThePathRowAndAcceptsAtOnce) {
    int height = 0;
    std::wstring captions;
    const Outcome outcome = Run(
        PrintExportMode::Print,
        [&](TfrmPrintExportTypeView& dialog) {
            // Height and captions are copied out while the dialog is open, since the reference is
            // of use only inside this function.
            height = dialog.Height();
            captions = dialog.lblTitle->Caption() + L"|" + dialog.rbAll->Caption() + L"|" + dialog.rbCurr->Caption();
            EXPECT_FALSE(dialog.pnlLJ->Visible());
            button_stage::ClickOn(*dialog.rbCurr);
            dialog.btnSure->Click();
            Close(dialog);
        },
        SheetChoice::All);
    EXPECT_EQ(height, 223 - 49);
    EXPECT_EQ(captions, L"打印|打印全部|打印当前");
    EXPECT_TRUE(outcome.accepted);
    EXPECT_EQ(outcome.choice, SheetChoice::Current);
    EXPECT_TRUE(Messages().empty());
}
