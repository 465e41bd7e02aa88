/*
 * Shows and edits the policies of one month row in a fixed set of panels that are made once and
 * then shown or hidden. SYJKBXMXDecisions owns the policies: ShowPolicies copies them into the
 * panels, and PanelValues brings the typed values back for collecting, validating and saving.
 * SetInputs has to run before the dialog is shown, because without decisions_ the handlers have
 * nothing to work on. Snapshot's text, taken after loading and after saving, tells on closing
 * whether something was changed.
 */
#include "entry/SYJKBXMXEdit.h"

#include <cmath>

#include "entry/HostCalls.h"
#include "entry/InsuranceHeader.h"
#include "frame/GuardedScope.h"
#include "frame/Logging.h"
#include "platform/Application.h"
#include "ui/DialogRunner.h"

namespace {

constexpr int kClientWidth = 999;
// Only the starting height; ShowPolicies sets the real one from the number of policies.
constexpr int kClientHeight = 371;
constexpr int kHeaderHeight = 89;
// SYJKBXMXDecisions::DialogHeight counts the same 40 pixels for a policy, so the two have to
// change together.
constexpr int kPanelHeight = 40;
constexpr int kButtonWidth = 78;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 10;
constexpr Color kInfoColor = 0xEDFFFF;
constexpr Color kInfoBorder = 0xC0E4F8;
constexpr Color kWarnText = 0x0045C8;

// CY holds an amount as a whole number of ten-thousandths: 12.34 becomes 123400. Rounding, not
// cutting, keeps a product that falls just below the whole number from losing its last unit.
CY CurrencyOf(long double value) {
    CY amount;
    amount.int64 = std::llround(value * 10000.0L);
    return amount;
}

// The way back for display: 1234500 becomes 123.45.
long double ValueOf(CY amount) { return static_cast<long double>(amount.int64) / 10000.0L; }

}  // namespace

TSYJKBXMXEdit::TSYJKBXMXEdit(Component* owner) : Tfrm_DKDJCustomDlg(owner) {}

void TSYJKBXMXEdit::CreateComponents() {
    Tfrm_DKDJCustomDlg::CreateComponents();
    SetName(L"SYJKBXMXEdit");
    // Borderless: the window is the client area.
    SetBounds(0, 0, kClientWidth, kClientHeight);
    SetCaption(kTitle);
    lblSysTitle->SetCaption(kTitle);

    pnlSYJKBX = Make<TQuorPanel>();
    pnlSYJKBX->SetName(L"pnlSYJKBX");
    pnlSYJKBX->SetAlign(Align::Client);
    pnlSYJKBX->SetColor(colors::White);
    pnlSYJKBX->SetParent(pnlDlgClient);
    MakeHeader();
    // All panels are created now and stay hidden, so adding or removing a policy later creates no
    // controls and only refills these.
    for (int i = 0; i < kPanels; ++i) MakePolicyPanel(i);

    // Laid out from the right edge: 关闭 starts at 999 - 2 - 10 - 78 = 909 and 保存 at 909 - 10 - 78 =
    // 821.
    const int closeLeft = kClientWidth - 2 - kButtonGap - kButtonWidth;
    const auto button = [this](const wchar_t* name, const wchar_t* caption, int left) {
        auto* made = Make<TVELSpeedButton>();
        made->SetName(name);
        made->SetCaption(caption);
        made->SetBounds(left, (pnl_bottom->Height() - kButtonHeight) / 2, kButtonWidth, kButtonHeight);
        made->SetParent(pnl_bottom);
        return made;
    };
    btnSave = button(L"btnSave", L"保存", closeLeft - kButtonGap - kButtonWidth);
    btnSave->OnClick = [this](Control*) { btnSaveClick(); };
    btnClose = button(L"btnClose", L"关闭", closeLeft);
    btnClose->SetButtonKind(TModalButtonKind::mbkClose);
    btnClose->OnClick = [this](Control*) { btnCloseClick(); };
}

// The labels come from a shared helper and are kept as members because ShowPolicies fills them
// again on each refresh. The warning strip lies inside the header, from 63 to 86 of its 89 pixels,
// so showing it moves no panel.
void TSYJKBXMXEdit::MakeHeader() {
    pnlHeader = Make<TQuorPanel>();
    pnlHeader->SetName(L"pnlHeader");
    pnlHeader->SetBounds(0, 0, kClientWidth, kHeaderHeight);
    pnlHeader->SetColor(colors::White);
    pnlHeader->SetParent(pnlSYJKBX);
    const InsuranceHeaderLabels labels = MakeInsuranceHeader(*this, pnlHeader, L"总商业健康保险费：");
    lblGH = labels.lblGH;
    lblXM = labels.lblXM;
    lblZZLX = labels.lblZZLX;
    lblZZHM = labels.lblZZHM;
    lblTotalBF = labels.lblTotalBF;

    PNGImageButton1 = Make<TPNGImageButtonEx>();
    PNGImageButton1->SetName(L"PNGImageButton1");
    PNGImageButton1->PngImg().LoadFromResource(ModuleInstance(), L"InsuranceAdd", L"PNG");
    PNGImageButton1->PngOver().LoadFromResource(ModuleInstance(), L"InsuranceAddOver", L"PNG");
    PNGImageButton1->SetBounds(kClientWidth - 100, 36, 71, 24);
    PNGImageButton1->SetCaption(L"添加");
    PNGImageButton1->SetCaptionOffsetX(10);
    PNGImageButton1->SetParent(pnlHeader);
    PNGImageButton1->OnClick = [this](Control*) { imgAdd1Click(); };

    PnlInfo = Make<TQuorPanel>();
    PnlInfo->SetName(L"PnlInfo");
    PnlInfo->SetBounds(20, 63, 930, 23);
    PnlInfo->SetColor(kInfoColor);
    PnlInfo->SetBorderColor(kInfoBorder);
    PnlInfo->SetVisible(false);
    PnlInfo->SetParent(pnlHeader);
    Image1 = Make<Image>();
    Image1->SetName(L"Image1");
    Image1->GetPicture().LoadFromResource(ModuleInstance(), L"InsuranceWarn", L"PNG");
    Image1->SetBounds(6, 3, 16, 16);
    Image1->SetParent(PnlInfo);
    lblWarn = Make<Label>();
    lblWarn->SetName(L"lblWarn");
    lblWarn->SetBounds(28, 2, 896, 19);
    // A copy of the label's font; the colour takes effect only when SetFont hands it back.
    Font warnFont = lblWarn->GetFont();
    warnFont.SetColor(kWarnText);
    lblWarn->SetFont(warnFont);
    lblWarn->SetParent(PnlInfo);
}

// Eleven characters with two decimals leave room for amounts up to 99999999.99.
TVELEdit* TSYJKBXMXEdit::MakeAmountEdit(TQuorPanel* panel, const std::wstring& name, int left) {
    auto* edit = Make<TVELEdit>();
    edit->SetName(name);
    edit->SetInputStyle(TInputStyle::ISNumber);
    edit->SetDecimalLength(2);
    edit->SetMaxLength(11);
    edit->SetAlignment(TextAlign::Right);
    edit->SetBounds(left, 8, 82, 24);
    edit->SetParent(panel);
    return edit;
}

// `index` counts from 0, the control names from 1: index 2 makes pnlSYJKBX3 at top 89 + 40 * 2 =
// 169. The names are more than labels. FocusFieldOf looks for the host's field key in the edits'
// names, and btnAddDec2Click reads the policy number from the remove button's name, so renaming a
// control breaks those lookups.
void TSYJKBXMXEdit::MakePolicyPanel(int index) {
    const std::wstring n = std::to_wstring(index + 1);
    PolicyPanel& policy = panels_[static_cast<std::size_t>(index)];
    policy.panel = Make<TQuorPanel>();
    policy.panel->SetName(L"pnlSYJKBX" + n);
    policy.panel->SetBounds(0, kHeaderHeight + kPanelHeight * index, kClientWidth, kPanelHeight);
    policy.panel->SetColor(colors::White);
    policy.panel->SetVisible(false);
    policy.panel->SetParent(pnlSYJKBX);
    const auto label = [&](const std::wstring& caption, int left, int width) {
        auto* made = Make<Label>();
        made->SetCaption(caption);
        made->SetAlignment(TextAlign::Right);
        made->SetBounds(left, 11, width, 20);
        made->SetParent(policy.panel);
    };
    label(L"税优识别码", 6, 68);
    policy.code = Make<TVELEdit>();
    policy.code->SetName(L"edtSYSBM" + n);
    policy.code->SetMaxLength(50);
    policy.code->SetBounds(80, 8, 150, 24);
    policy.code->SetParent(policy.panel);
    label(L"保单生效日期", 236, 80);
    policy.effective = Make<TXPTillerDateEdit>();
    policy.effective->SetName(L"dtpEdt_BDSXRQ" + n);
    policy.effective->SetEditMask(L"!0000-00-00;0;_");
    policy.effective->SetCalendarMonthFormat(L"yyyy年mm月");
    policy.effective->SetTodayCaption(L"今天");
    policy.effective->SetBounds(320, 8, 116, 24);
    policy.effective->SetParent(policy.panel);
    label(L"年度保费", 440, 56);
    policy.annual = MakeAmountEdit(policy.panel, L"edtNDBF" + n, 500);
    label(L"月度保费", 586, 56);
    policy.monthly = MakeAmountEdit(policy.panel, L"edtYDBF" + n, 646);
    label(L"本期扣除金额", 732, 80);
    policy.deducted = MakeAmountEdit(policy.panel, L"edtBQKCJE" + n, 816);
    if (index == 0) {
        // The first policy is never removed; its add image is not shown.
        imgAdd1 = Make<Image>();
        imgAdd1->SetName(L"imgAdd1");
        imgAdd1->SetBounds(910, 9, 22, 22);
        imgAdd1->SetVisible(false);
        imgAdd1->SetParent(policy.panel);
        imgAdd1->OnClick = [this](Control*) { imgAdd1Click(); };
        // Leaves policy.remove unset for the first panel, which is why MakeReadOnly tests the
        // pointer before using it.
        return;
    }
    policy.remove = Make<TPNGImageButton>();
    // The second panel's button has a name of its own kind, but it too ends in its panel's number,
    // as btnAddDec2Click requires.
    policy.remove->SetName(index == 1 ? std::wstring(L"btnAddDec2") : L"btnDec" + n);
    policy.remove->PngImg().LoadFromResource(ModuleInstance(), L"InsuranceRemove", L"PNG");
    policy.remove->SetBounds(910, 9, 22, 22);
    policy.remove->SetParent(policy.panel);
    // The handler captures this pointer by value, since the reference `policy` ends with this
    // method while the button lives on.
    TPNGImageButton* remove = policy.remove;
    policy.remove->OnClick = [this, remove](Control*) { btnAddDec2Click(remove); };
}

// Builds the decisions for this record and row, which raises when the health insurance manager
// can't be had. The dialog keeps its own copy of the services for its messages.
void TSYJKBXMXEdit::SetInputs(ComPtr<IKESTRALOTaxSummaryItem> record, ComPtr<IKESTRALOTaxDetailItem> row, int mode,
                              Tfrm_DetailEdit::DataChangedEvent onEditDone, const InsuranceDialogServices& services) {
    services_ = services;
    onEditDone_ = std::move(onEditDone);
    decisions_ = std::make_unique<SYJKBXMXDecisions>(std::move(record), std::move(row), mode, services);
}

// The order matters. ShowPolicies sets shown_, which MakeReadOnly uses, and fills the panels, so
// the snapshot taken next counts the loaded values as unchanged. MakeReadOnly may hide 保存, so the
// focus is decided after it.
void TSYJKBXMXEdit::FormShow() {
    Tfrm_DKDJCustomDlg::FormShow();
    GuardedScope(L"TSYJKBXMXEdit.FormShow", [this] {
        if (!decisions_) return;
        decisions_->LoadPolicies();
        ShowPolicies();
        PnlInfo->SetVisible(false);
        snapshot_ = Snapshot();
        if (decisions_->ReadOnly()) MakeReadOnly();
        if (btnSave->Visible()) btnSave->SetFocus();
    });
}

// Rebuilds the panels from the decisions, overwriting what they hold. Typed values that should
// survive have to be collected before this is called.
void TSYJKBXMXEdit::ShowPolicies() {
    ShowInsuranceHeader({lblGH, lblXM, lblZZLX, lblZZHM, lblTotalBF}, decisions_->Header(), decisions_->TotalText());
    for (PolicyPanel& policy : panels_) {
        // Panels that end up hidden are blanked as well, because Snapshot reads them too and would
        // take leftover text for a change. Their dates may stay: Snapshot ignores dates and
        // PanelValues skips hidden panels.
        policy.code->SetText(L"");
        for (TVELEdit* amount : {policy.annual, policy.monthly, policy.deducted}) amount->SetValue(0);
        policy.panel->SetVisible(false);
    }
    const std::vector<PolicyValues> policies = decisions_->Policies();
    shown_ = 0;
    for (const PolicyValues& values : policies) {
        if (shown_ >= kPanels) break;
        PolicyPanel& policy = panels_[static_cast<std::size_t>(shown_++)];
        policy.panel->SetVisible(true);
        policy.code->SetText(values.code);
        policy.annual->SetValue(ValueOf(values.annual));
        policy.monthly->SetValue(ValueOf(values.monthly));
        policy.deducted->SetValue(ValueOf(values.deducted));
        // A date of 0 means none and is shown as an empty text; PanelValues turns the empty text
        // back into 0.
        if (values.effective != 0) policy.effective->SetDate(values.effective);
        else policy.effective->SetText(L"");
    }
    // Only the height changes: one policy gives 40 * 1 + 180 = 220, three give 300.
    SetBounds(Left(), Top(), Width(), SYJKBXMXDecisions::DialogHeight(shown_));
}

// Locking the shown panels is enough, since no further panel can appear once adding is blocked.
// imgAdd1Click, btnAddDec2Click and SavePolicies also test ReadOnly themselves.
void TSYJKBXMXEdit::MakeReadOnly() {
    for (int i = 0; i < shown_; ++i) {
        const PolicyPanel& policy = panels_[static_cast<std::size_t>(i)];
        for (TVELEdit* edit : {policy.code, policy.annual, policy.monthly, policy.deducted}) edit->SetReadOnly(true);
        policy.effective->SetReadOnly(true);
    }
    // A declared record's month can't be changed by adding or removing
    // policies either: nothing here is saved.
    PNGImageButton1->SetEnabled(false);
    for (const PolicyPanel& policy : panels_)
        if (policy.remove) policy.remove->SetEnabled(false);
    btnSave->SetVisible(false);
}

// Visible panels only, from top to bottom, and that becomes the order of the collected policies. A
// blank visible panel counts as a policy.
std::vector<PolicyValues> TSYJKBXMXEdit::PanelValues() const {
    std::vector<PolicyValues> values;
    for (const PolicyPanel& policy : panels_) {
        if (!policy.panel->Visible()) continue;
        PolicyValues panel;
        panel.code = policy.code->Text();
        panel.annual = CurrencyOf(policy.annual->Value());
        panel.monthly = CurrencyOf(policy.monthly->Value());
        panel.deducted = CurrencyOf(policy.deducted->Value());
        panel.effective = policy.effective->Text().empty() ? 0 : policy.effective->Date();
        values.push_back(panel);
    }
    return values;
}

// Compares texts, over all panels whether shown or not. A blank panel gives the same text as a
// hidden one, so adding a blank policy alone does not count as a change.
std::wstring TSYJKBXMXEdit::Snapshot() const {
    // The dates are left out: a changed date alone asks nothing.
    std::wstring text;
    for (const PolicyPanel& policy : panels_) {
        if (!policy.code->Text().empty()) text += policy.code->Text();
        for (const TVELEdit* amount : {policy.annual, policy.monthly, policy.deducted}) text += amount->Text();
    }
    return text;
}

void TSYJKBXMXEdit::ShowMessage(const std::wstring& text) {
    if (services_.ui && !text.empty()) services_.ui->ShowMsg(text.c_str(), 0);
}

void TSYJKBXMXEdit::ShowWarning(const std::wstring& text) {
    lblWarn->SetCaption(text);
    PnlInfo->SetVisible(true);
}

// `edits` and `names` are filled in step, so an index into one fits the other. With two panels
// shown, the key "NDBF2" is found at 7: five fields of the first panel, then code and date of the
// second. Hidden panels are left out because their edits are no target for the focus. When nothing
// matches, the focus stays where it is.
void TSYJKBXMXEdit::FocusFieldOf(const std::wstring& fieldKey) {
    std::vector<WinControl*> edits;
    std::vector<std::wstring> names;
    for (const PolicyPanel& policy : panels_) {
        if (!policy.panel->Visible()) continue;
        for (WinControl* edit : std::initializer_list<WinControl*>{policy.code, policy.effective, policy.annual,
                                                                   policy.monthly, policy.deducted}) {
            edits.push_back(edit);
            names.push_back(edit->Name());
        }
    }
    const int found = SYJKBXMXDecisions::FirstNamedFor(names, fieldKey);
    if (found >= 0) edits[static_cast<std::size_t>(found)]->SetFocus();
}

// A refusal stays in the dialog, as the warning strip and the focus on the field concerned. An
// acceptance that comes with a message shows it and still counts as passed, and a strip left from
// an earlier refusal is hidden.
bool TSYJKBXMXEdit::ValidatePolicies() {
    const InsuranceVerdict verdict = decisions_->Validate(PanelValues());
    if (verdict.Refused()) {
        ShowWarning(verdict.message);
        FocusFieldOf(verdict.fieldKey);
        return false;
    }
    if (verdict.answer == kValidateWithMessage) ShowMessage(verdict.message);
    PnlInfo->SetVisible(false);
    return true;
}

// The row is written only after the host accepted the policies, and onEditDone_ is called after
// that, so its receiver finds the row already updated. False means nothing was put into the row.
// 保存 and the question on closing share this path.
bool TSYJKBXMXEdit::SavePolicies() {
    if (decisions_->ReadOnly()) return false;
    decisions_->CollectPolicies(PanelValues());
    if (!ValidatePolicies()) return false;
    decisions_->SaveIntoRow();
    if (onEditDone_) onEditDone_(1);
    return true;
}

// Collecting has to come before AddBlankPolicy: it replaces the whole list and would drop a blank
// policy added earlier. The limit is tested first, so a refused click leaves everything as it is.
void TSYJKBXMXEdit::imgAdd1Click() {
    GuardedScope(L"TSYJKBXMXEdit.imgAdd1Click", [this] {
        if (!decisions_ || decisions_->ReadOnly()) return;
        if (decisions_->Policies().size() >= static_cast<std::size_t>(kPanels)) {
            ShowMessage(SYJKBXMXDecisions::kTooMany);
            return;
        }
        // What was typed stays.
        decisions_->CollectPolicies(PanelValues());
        decisions_->AddBlankPolicy();
        ShowPolicies();
    });
}

void TSYJKBXMXEdit::btnAddDec2Click(TPNGImageButton* button) {
    GuardedScope(L"TSYJKBXMXEdit.btnAddDec2Click", [this, button] {
        if (!decisions_ || decisions_->ReadOnly() || !button) return;
        const std::wstring name = button->Name();
        // The last character is the policy's number: "btnDec3" gives 3 and removes index 2. An
        // empty name gives index -1, which RemovePolicy ignores. One digit is read, so this holds
        // for up to nine panels.
        const int n = name.empty() ? 0 : name.back() - L'0';
        decisions_->RemovePolicy(n - 1);
        ShowPolicies();
    });
}

void TSYJKBXMXEdit::btnSaveClick() {
    GuardedScope(L"TSYJKBXMXEdit.btnSaveClick", [this] {
        if (!decisions_ || !SavePolicies()) return;
        // Taken again so that the saved values count as unchanged when closing leads to
        // CloseQuery; the old snapshot would bring up the question about unsaved changes right
        // after saving.
        snapshot_ = Snapshot();
        SetModalResult(modal::Ok);
        Close();
    });
}

// Asks nothing itself: FormClose decides whether the dialog may go and then sets the final modal
// result over this one.
void TSYJKBXMXEdit::btnCloseClick() {
    SetModalResult(modal::Cancel);
    Close();
}

bool TSYJKBXMXEdit::CloseQuery() {
    // A month the host made no summary for shows nothing that could be
    // saved: it closes without a question.
    if (!decisions_ || decisions_->ReadOnly() || !decisions_->WorkingSummary()) return true;
    // Passes on whether the texts differ from the snapshot, together with SavePolicies as the way
    // to save, so saving from the question goes through the same validation as 保存.
    return insuranceclose::MayClose(services_.ui.Get(), Snapshot() != snapshot_, [this] { return SavePolicies(); });
}

void TSYJKBXMXEdit::FormClose(CloseAction& action) {
    Tfrm_DKDJCustomDlg::FormClose(action);
    // A failure keeps the dialog open: what was typed is not lost, and
    // 不保存 still closes it.
    const bool closes = GuardedScope(L"TSYJKBXMXEdit.FormCloseQuery", false, [this] { return CloseQuery(); });
    if (!closes) action = CloseAction::None;
    // Ok here means only that the dialog closed, with or without saving; a save is reported
    // through onEditDone_.
    SetModalResult(closes ? modal::Ok : modal::Cancel);
}

// The services are fetched before the dialog runs, so a missing one raises to the caller and no
// window appears. The result is true whenever the dialog has run, whatever the clerk did in it.
bool ShowSYJKBXMXEdit(IKESTRALOTaxSummaryItem* record, IKESTRALOTaxDetailItem* row, int mode,
                      Tfrm_DetailEdit::DataChangedEvent onEditDone) {
    const LogScope trace(L"ShowSYJKBXMXEdit");
    const InsuranceDialogServices services = InsuranceDialogServices::FromHost();
    DialogSteps<TSYJKBXMXEdit> steps;
    // Moves onEditDone into the dialog, so this step can hand it over only once.
    steps.prepare = [&](TSYJKBXMXEdit& dialog) {
        dialog.SetInputs(ComPtr<IKESTRALOTaxSummaryItem>(record), ComPtr<IKESTRALOTaxDetailItem>(row), mode,
                         std::move(onEditDone), services);
    };
    RunDialog(steps);
    return true;
}
