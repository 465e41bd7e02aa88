/*
 * Asks whether to print or export all sheets or the current one and, for an export, where the file
 * goes. ShowPrintExportTypeView hands the request over with SetRequest, and FormShow then keeps
 * the export layout that CreateComponents built or turns it into the smaller print layout. The
 * path edit shows its hint as real text, so code that reads the edit has to compare it with
 * kPathPlaceholder to know that no path was given. 确定 closes an export only after AcceptExportPath
 * agrees; a print needs no path.
 */
#include "entry/PrintExportTypeView.h"

#include "frame/GuardedScope.h"
#include "frame/ServiceAccess.h"
#include "platform/ModuleError.h"
#include "platform/SaveDialog.h"
#include "ui/DialogRunner.h"
#include "ui/SpreadsheetPath.h"

namespace {

constexpr int kClientWidth = 373;
constexpr int kClientHeight = 223;
constexpr int kPathRowHeight = 41;

}  // namespace

namespace print_export {

// A null `choice` means that neither radio button is checked, a state SheetChoice has no value
// for. With caption "A" and name "B", the current sheet gives "A-B".
std::wstring ProposedName(const SheetChoice* choice, const std::wstring& sheetCaption, const std::wstring& name) {
    if (!choice) return {};
    if (*choice == SheetChoice::All) return kAllFilePrefix + name;
    return sheetCaption + L"-" + name;
}

// The tests run from cheap to costly: the hint or an empty text never reaches the host's checks. A
// message that can't be shown raises ModuleError, which leaves through btnSureClick's guarded
// scope instead of returning an answer.
bool AcceptExportPath(const std::wstring& path) {
    if (path.empty() || path == kPathPlaceholder) {
        if (FAILED(UIService()->ShowMsg(kPathPlaceholder, 0))) throw ModuleError(L"显示提示失败");
        return false;
    }
    const ComPtr<IBaseFuncs> funcs = BaseFuncs();
    if (!funcs->CheckSavePath(path.c_str())) return false;
    if (funcs->IsFileInUse(path.c_str())) {
        if (FAILED(UIService()->ShowMsg(FileInUseMessage(path).c_str(), 0))) throw ModuleError(L"显示提示失败");
        return false;
    }
    return true;
}

}  // namespace print_export

TfrmPrintExportTypeView::TfrmPrintExportTypeView(Component* owner) : Tfrm_CustomDlgNew(owner) {}

// The base class runs first because its title label, pnl_client and pnl_bottom are used below. The
// captions made here are the export ones; FormShow replaces them for a print.
void TfrmPrintExportTypeView::CreateComponents() {
    Tfrm_CustomDlgNew::CreateComponents();
    // Borderless: the window is the client area.
    SetBounds(0, 0, kClientWidth, kClientHeight);
    SetCaption(L"选择");
    SetPosition(FormPosition::MainFormCenter);
    lblSysTitle->SetCaption(L"选择");

    lblTitle = Make<Label>();
    lblTitle->SetName(L"lblTitle");
    lblTitle->SetCaption(L"导出");
    lblTitle->SetBounds(30, 16, 120, 20);
    lblTitle->SetTransparent(true);
    lblTitle->SetParent(pnl_client);

    rbAll = Make<TVELRadioButton>();
    rbAll->SetName(L"rbAll");
    rbAll->SetCaption(L"导出全部");
    rbAll->SetBounds(60, 44, 110, 22);
    rbAll->SetColor(colors::White);
    rbAll->SetParent(pnl_client);
    // Choosing either button puts the hint back and so drops a path already entered: the proposed
    // file name depends on the choice, and the path has to be given again.
    rbAll->OnClick = [this](Control*) { Guarded(L"TfrmPrintExportTypeView.rbAllClick", [this] { ShowPlaceholder(); }); };
    rbCurr = Make<TVELRadioButton>();
    rbCurr->SetName(L"rbCurr");
    rbCurr->SetCaption(L"导出当前");
    rbCurr->SetBounds(200, 44, 110, 22);
    rbCurr->SetColor(colors::White);
    rbCurr->SetParent(pnl_client);
    rbCurr->OnClick = [this](Control*) { Guarded(L"TfrmPrintExportTypeView.rbCurrClick", [this] { ShowPlaceholder(); }); };

    pnlLJ = Make<TQuorPanel>();
    pnlLJ->SetName(L"pnlLJ");
    pnlLJ->SetBounds(0, 80, kClientWidth - 2, kPathRowHeight);
    pnlLJ->SetTransparent(true);
    pnlLJ->SetParent(pnl_client);
    edtLJ = Make<TVELEdit>();
    edtLJ->SetName(L"edtLJ");
    edtLJ->SetBounds(30, 8, 233, 24);
    edtLJ->SetParent(pnlLJ);
    edtLJ->OnEnter = [this](Control*) { edtLJEnter(); };
    edtLJ->OnExit = [this](Control*) { edtLJExit(); };
    VELSpeedButton1 = Make<TVELSpeedButton>();
    VELSpeedButton1->SetName(L"VELSpeedButton1");
    VELSpeedButton1->SetCaption(L"选择");
    // The edit spans 30 to 263, so the button starts 8 pixels after it, at 271.
    VELSpeedButton1->SetBounds(30 + 233 + 8, 8, 67, 23);
    VELSpeedButton1->SetParent(pnlLJ);
    VELSpeedButton1->OnClick = [this](Control*) { VELSpeedButton1Click(); };

    btnSure = Make<TVELSpeedButton>();
    btnSure->SetName(L"btnSure");
    btnSure->SetCaption(L"确定");
    btnSure->SetButtonKind(TModalButtonKind::mbkOK);
    btnSure->SetBounds(kClientWidth - 2 - 12 - 67, (pnl_bottom->Height() - 28) / 2, 67, 28);
    btnSure->SetAnchors(Anchors{false, true, true, false});
    btnSure->SetParent(pnl_bottom);
    btnSure->OnClick = [this](Control*) { btnSureClick(); };
}

// Only stores the values. It has to run before the dialog is shown, since FormShow reads mode_
// once to pick the layout.
void TfrmPrintExportTypeView::SetRequest(PrintExportMode mode, const std::wstring& sheetCaption,
                                         const std::wstring& name) {
    mode_ = mode;
    sheetCaption_ = sheetCaption;
    name_ = name;
}

void TfrmPrintExportTypeView::FormShow() {
    Tfrm_CustomDlgNew::FormShow();
    GuardedScope(L"TfrmPrintExportTypeView.FormShow", [this] {
        if (mode_ == PrintExportMode::Export) {
            pnlLJ->SetVisible(true);
            ShowPlaceholder();
            return;
        }
        lblTitle->SetCaption(L"打印");
        rbAll->SetCaption(L"打印全部");
        rbCurr->SetCaption(L"打印当前");
        // Takes the hidden path row's space out of the window: 41 * 1.2 is 49.2, cut to 49, so a
        // height of 223 becomes 174.
        SetHeight(Height() - static_cast<int>(pnlLJ->Height() * 1.2));
        pnlLJ->SetVisible(false);
    });
}

// Text and colour change together. Code that puts a real path into the edit must also set
// WindowText, or the path would look like the hint.
void TfrmPrintExportTypeView::ShowPlaceholder() {
    edtLJ->SetText(print_export::kPathPlaceholder);
    edtLJ->SetFontColor(colors::BtnShadow);
}

// Clears the edit only while it holds the hint, so coming back to a typed path leaves it alone.
void TfrmPrintExportTypeView::edtLJEnter() {
    Guarded(L"TfrmPrintExportTypeView.edtLJEnter", [this] {
        if (edtLJ->Text() != print_export::kPathPlaceholder) return;
        edtLJ->SetText(L"");
        edtLJ->SetFontColor(colors::WindowText);
    });
}

void TfrmPrintExportTypeView::edtLJExit() {
    Guarded(L"TfrmPrintExportTypeView.edtLJExit", [this] {
        if (edtLJ->Text().empty()) ShowPlaceholder();
    });
}

// `choice` stays null when neither button is checked, and the save dialog then opens without a
// proposed name. Cancelling it leaves the edit as it was.
void TfrmPrintExportTypeView::VELSpeedButton1Click() {
    GuardedScope(L"TfrmPrintExportTypeView.VELSpeedButton1Click", [this] {
        SheetChoice chosen = SheetChoice::All;
        const SheetChoice* choice = nullptr;
        if (rbAll->Checked()) choice = &chosen;
        if (rbCurr->Checked()) {
            chosen = SheetChoice::Current;
            choice = &chosen;
        }
        SaveDialogRequest request;
        request.filter = kSpreadsheetFilter;
        request.title = request.fileName = print_export::ProposedName(choice, sheetCaption_, name_);
        const std::optional<std::wstring> path = ChooseSaveFile(request, Handle());
        if (!path) return;
        edtLJ->SetText(WithSpreadsheetExtension(*path));
        edtLJ->SetFontColor(colors::WindowText);
    });
}

// An early return leaves the dialog open with the typed path, and the modal result is set only
// once the path is accepted.
void TfrmPrintExportTypeView::btnSureClick() {
    GuardedScope(L"TfrmPrintExportTypeView.btnSureClick", [this] {
        if (mode_ == PrintExportMode::Export && !print_export::AcceptExportPath(edtLJ->Text())) return;
        SetModalResult(modal::Ok);
        Close();
    });
}

bool ShowPrintExportTypeView(PrintExportMode mode, const std::wstring& sheetCaption, const std::wstring& name,
                             SheetChoice& choice, std::wstring& path) {
    DialogSteps<TfrmPrintExportTypeView> steps;
    steps.prepare = [&](TfrmPrintExportTypeView& dialog) { dialog.SetRequest(mode, sheetCaption, name); };
    // Reads the controls without looking at the dialog's result, so callers go by the return value
    // before using `path`. For a print the path means nothing: a radio click writes the hint into
    // the hidden edit too.
    steps.read = [&](TfrmPrintExportTypeView& dialog, int) {
        if (dialog.rbAll->Checked()) choice = SheetChoice::All;
        if (dialog.rbCurr->Checked()) choice = SheetChoice::Current;
        path = dialog.edtLJ->Text();
    };
    return RunDialog(steps) == modal::Ok;
}
