#include "entry/KESTRALOMainEdit.h"

#include "entry/HostCalls.h"
#include "entry/KESTRALOViewDecisions.h"
#include "frame/GuardedScope.h"
#include "frame/Logging.h"
#include "frame/ServiceAccess.h"
#include "grid/DetailEdit.h"
#include "grid/SheetTexts.h"
#include "platform/Application.h"
#include "platform/xp/XPTillerDateEdit.h"
#include "ui/DialogRunner.h"

namespace {

constexpr int kDialogWidth = 1000;
constexpr int kDialogHeight = 680;
constexpr int kHeaderHeight = 108;
constexpr int kLabelWidth = 90;
constexpr int kFieldWidth = 140;
constexpr int kFieldHeight = 24;
constexpr int kPairWidth = kLabelWidth + kFieldWidth + 8;
constexpr int kSearchButtonWidth = 24;
constexpr int kListBoxHeight = 120;
constexpr int kRows[] = {10, 42, 74};

int PairLeft(int pair) { return 10 + pair * kPairWidth; }

std::vector<std::wstring> ListOf(ICodeList* list) {
    if (!list) return {};
    return TextLines(HostTextOf(*list, &ICodeList::GetListText, L"GetListText"));
}

// The writer of the name edit holds its change handler off.
class QuietScope {
public:
    explicit QuietScope(bool& flag) : flag_(flag), before_(flag) { flag_ = true; }
    ~QuietScope() { flag_ = before_; }
    QuietScope(const QuietScope&) = delete;
    QuietScope& operator=(const QuietScope&) = delete;

private:
    bool& flag_;
    bool before_;
};

}  // namespace

Tfrm_KESTRALOMainEdit::Tfrm_KESTRALOMainEdit(Component* owner) : Tfrm_DKDJCustomDlg(owner) {}

// ---- the dialog's parts ---------------------------------------------------------------------------------

Label* Tfrm_KESTRALOMainEdit::MakeLabel(WinControl* parent, const wchar_t* caption, int left, int top) {
    auto* label = Make<Label>();
    label->SetCaption(caption);
    label->SetAlignment(TextAlign::Right);
    label->SetBounds(left, top + 4, kLabelWidth, 18);
    label->SetTransparent(true);
    label->SetParent(parent);
    return label;
}

TVELEdit* Tfrm_KESTRALOMainEdit::MakeReadOnly(const wchar_t* name, int left, int top, int width) {
    auto* edit = Make<TVELEdit>();
    edit->SetName(name);
    edit->SetBounds(left, top, width, kFieldHeight);
    edit->SetReadOnly(true);
    edit->SetMaxLength(40);
    edit->SetParent(pnlHeader);
    return edit;
}

TVELComboBox* Tfrm_KESTRALOMainEdit::MakeCombo(const wchar_t* name, int left, int top, int width) {
    auto* combo = Make<TVELComboBox>();
    combo->SetName(name);
    combo->SetStyle(ComboStyle::DropDownList);
    combo->SetBounds(left, top, width, kFieldHeight);
    combo->SetDropDownCount(12);
    combo->SetParent(pnlHeader);
    return combo;
}

void Tfrm_KESTRALOMainEdit::CreateComponents() {
    Tfrm_DKDJCustomDlg::CreateComponents();
    SetBounds(0, 0, kDialogWidth, kDialogHeight);
    SetCaption(kTitle);
    lblSysTitle->SetCaption(kTitle);
    MakeHeader();
    MakeServiceUnits();
    MakeTabs();
    PnlInfoSheet = Make<TQuorPanel>();
    PnlInfoSheet->SetName(L"PnlInfoSheet");
    PnlInfoSheet->SetAlign(Align::Client);
    PnlInfoSheet->SetColor(colors::White);
    PnlInfoSheet->SetParent(pnlDlgClient);
    MakeButtons();
    MakePersonDropDown();
}

void Tfrm_KESTRALOMainEdit::MakeHeader() {
    pnlHeader = Make<TQuorPanel>();
    pnlHeader->SetName(L"pnlHeader");
    pnlHeader->SetBounds(0, 0, kDialogWidth - 2, kHeaderHeight);
    pnlHeader->SetAlign(Align::Top);
    pnlHeader->SetTransparent(true);
    pnlHeader->SetParent(pnlDlgClient);

    const int field = kLabelWidth + 2;
    MakeLabel(pnlHeader, L"姓名：", PairLeft(0), kRows[0]);
    edtXM = Make<TVELUnicodeEdit>();
    edtXM->SetName(L"edtXM");
    edtXM->SetMaxLength(40);
    edtXM->SetBounds(PairLeft(0) + field, kRows[0], kFieldWidth - kSearchButtonWidth, kFieldHeight);
    edtXM->SetSideLines({TSideLine::SL_LEFT, TSideLine::SL_TOP, TSideLine::SL_BUTTOM});
    edtXM->SetParent(pnlHeader);
    edtXM->OnEnter = [this](Control*) { edtXMEnter(); };
    edtXM->OnExit = [this](Control*) { edtXMExit(); };
    edtXM->OnChange = [this](Control*) { edtXMChange(); };
    edtXM->OnKeyDown = [this](Control*, WORD& key, ShiftState) { edtXMKeyDown(key); };
    edtXM->OnKeyPress = [this](Control*, wchar_t& key) {
        if (key == L'\r' && swallowPickedEnter_) key = 0;
        swallowPickedEnter_ = false;
    };
    PnlSearch = Make<TQuorPanel>();
    PnlSearch->SetName(L"PnlSearch");
    PnlSearch->SetBounds(edtXM->Left() + edtXM->Width(), kRows[0], kSearchButtonWidth, kFieldHeight);
    PnlSearch->SetColor(colors::White);
    PnlSearch->SetParent(pnlHeader);
    BtnXM = Make<TPNGImageButton>();
    BtnXM->SetName(L"BtnXM");
    BtnXM->SetAutoSize(false);
    BtnXM->SetBounds(2, 2, 20, 20);
    BtnXM->PngImg().LoadFromResource(ModuleInstance(), L"CountrySearch", L"PNG");
    BtnXM->SetParent(PnlSearch);

    MakeLabel(pnlHeader, L"国籍（地区）：", PairLeft(1), kRows[0]);
    edtGJDQ = MakeReadOnly(L"edtGJDQ", PairLeft(1) + field, kRows[0], kFieldWidth);
    MakeLabel(pnlHeader, L"证件类型：", PairLeft(2), kRows[0]);
    edtZJLX = MakeReadOnly(L"edtZJLX", PairLeft(2) + field, kRows[0], kFieldWidth);
    MakeLabel(pnlHeader, L"证件号码：", PairLeft(3), kRows[0]);
    edtZJHM = MakeReadOnly(L"edtZJHM", PairLeft(3) + field, kRows[0], kFieldWidth);

    MakeLabel(pnlHeader, L"来华时间：", PairLeft(0), kRows[1]);
    edtLHSJ = MakeReadOnly(L"edtLHSJ", PairLeft(0) + field, kRows[1], kFieldWidth);
    MakeLabel(pnlHeader, L"申报种类：", PairLeft(1), kRows[1]);
    cbxSBLX = MakeCombo(L"cbxSBLX", PairLeft(1) + field, kRows[1], kFieldWidth);
    cbxSBLX->OnChange = [this](Control*) { cbxSBLXChange(); };
    MakeLabel(pnlHeader, L"申报年度：", PairLeft(2), kRows[1]);
    cbxSBND = MakeCombo(L"cbxSBND", PairLeft(2) + field, kRows[1], kFieldWidth);
    cbxSBND->OnChange = [this](Control*) { cbxSBNDChange(); };
    MakeLabel(pnlHeader, L"是否高管：", PairLeft(3), kRows[1]);
    cbxSFGG = MakeCombo(L"cbxSFGG", PairLeft(3) + field, kRows[1], kFieldWidth);
    cbxSFGG->SetItems({L"否", L"是"});
    cbxSFGG->OnChange = [this](Control*) { cbxSFGGChange(); };
    MakeLabel(pnlHeader, L"在华年数：", PairLeft(0), kRows[2]);
    cbxZHNS = MakeCombo(L"cbxZHNS", PairLeft(0) + field, kRows[2], 312);
    cbxZHNS->OnChange = [this](Control*) { cbxZHNSChange(); };
}

void Tfrm_KESTRALOMainEdit::MakeButtons() {
    const int top = (pnl_bottom->Height() - 22) / 2;
    int left = kDialogWidth - 2 - 12 - 4 * 67 - 3 * 8;
    const auto make = [&](const wchar_t* name, const wchar_t* caption, TModalButtonKind kind) {
        auto* button = Make<TVELSpeedButton>();
        button->SetName(name);
        button->SetCaption(caption);
        button->SetButtonKind(kind);
        button->SetBounds(left, top, 67, 22);
        button->SetParent(pnl_bottom);
        left += 67 + 8;
        return button;
    };
    btnExport = make(L"btnExport", L"导出", TModalButtonKind::mbkExport);
    btnExport->OnClick = [this](Control*) { btnExportClick(); };
    btnPrint = make(L"btnPrint", L"打印", TModalButtonKind::mbkPrint);
    btnPrint->OnClick = [this](Control*) { btnPrintClick(); };
    btnSave = make(L"btnSave", L"保存", TModalButtonKind::mbkOK);
    btnSave->OnClick = [this](Control*) { btnSaveClick(); };
    btnExit = make(L"btnExit", L"退出", TModalButtonKind::mbkClose);
    btnExit->OnClick = [this](Control*) { btnExitClick(); };
}

void Tfrm_KESTRALOMainEdit::MakePersonDropDown() {
    PnlListBox = Make<TQuorPanel>();
    PnlListBox->SetName(L"PnlListBox");
    PnlListBox->SetBounds(0, 0, kFieldWidth, kListBoxHeight);
    PnlListBox->SetColor(colors::White);
    PnlListBox->SetVisible(false);
    PnlListBox->SetParent(this);
    lstNsr = Make<ListBox>();
    lstNsr->SetName(L"lstNsr");
    lstNsr->SetAlign(Align::Client);
    lstNsr->SetParent(PnlListBox);
    lstNsr->OnKeyDown = [this](Control*, WORD& key, ShiftState) {
        if (key != VK_RETURN) return;
        Guarded(L"Tfrm_KESTRALOMainEdit.lstNsrKeyDown", [this] { PickNsr(); });
        key = 0;
    };
}

// ---- creation and show ------------------------------------------------------------------------------------

void Tfrm_KESTRALOMainEdit::FormCreate() {
    Tfrm_DKDJCustomDlg::FormCreate();
    GuardedScope(L"Tfrm_KESTRALOMainEdit.FormCreate", [this] {
        lstNsr->OnDblClick = [this](Control*) { Guarded(L"Tfrm_KESTRALOMainEdit.PickNsr", [this] { PickNsr(); }); };
        decisions_.Create();
    });
}

void Tfrm_KESTRALOMainEdit::FormDestroy() {
    // The sheet stands on PnlInfoSheet: it goes before the dialog's parts.
    sheet_.reset();
    Tfrm_DKDJCustomDlg::FormDestroy();
}

void Tfrm_KESTRALOMainEdit::Prepare(RecordEditMode mode, IKESTRALOTaxSummaryItem* record, MainEditSavedEvent onSaved) {
    decisions_.SetMode(mode);
    decisions_.AssignRecord(record);
    onSaved_ = std::move(onSaved);
}

void Tfrm_KESTRALOMainEdit::FormShow() {
    Tfrm_DKDJCustomDlg::FormShow();
    GuardedScope(L"Tfrm_KESTRALOMainEdit.FormShow", [this] {
        SetHeight(kDialogHeight);
        if (pnlHeader->CanFocus()) pnlHeader->SetFocus();
        cbxSBLX->SetItems(ListOf(DeclareKindDict().Get()));
        cbxSBLX->SetItemIndex(0);
        cbxZHNS->SetItems(ListOf(FormulaDict().Get()));
        cbxZHNS->SetItemIndex(MainEditDecisions::kDefaultFormulaEntry);
        cbxSFGG->SetItemIndex(0);
        InitSBND(true);
        InitNsrAndSummaryItem();
        RefreshNsrControlStyle();
        RefreshSummaryItem();
        currentTab_ = -1;
        HideDropDown();
        TabClick(0);
        decisions_.modified = false;
        decisions_.personChanged = false;
    });
}

void Tfrm_KESTRALOMainEdit::InitSBND(bool fromRecord) {
    decisions_.InitPeriod();
    cbxSBND->SetItems(decisions_.YearList(fromRecord, cbxSBLX->ItemIndex()));
    if (decisions_.Mode() == RecordEditMode::Modify)
        cbxSBND->SetEnabled(false);
    else
        cbxSBND->SetItemIndex(0);
}

void Tfrm_KESTRALOMainEdit::InitNsrAndSummaryItem() {
    const LogScope trace(L"Tfrm_KESTRALOMainEdit.InitNsrAndSummaryItem");
    if (decisions_.Mode() == RecordEditMode::Modify) {
        cbxSBLX->SetItemIndex(decisions_.KindEntryOfRecord());
        const std::wstring year =
            HostTextOf(*decisions_.Record(), &IKESTRALOTaxSummaryItem::GetYear, L"GetYear");
        const auto& years = cbxSBND->Items();
        const auto found = std::find(years.begin(), years.end(), year);
        cbxSBND->SetItemIndex(found == years.end() ? -1 : static_cast<int>(found - years.begin()));
        LockHeader();
        return;
    }
    decisions_.NewRecord(HeaderInput());
}

void Tfrm_KESTRALOMainEdit::LockHeader() {
    edtXM->SetEnabled(false);
    cbxSBLX->SetEnabled(false);
    cbxSBND->SetEnabled(false);
    HideDropDown();
    // A declared record changes only through a correction.
    if (decisions_.ReadOnly()) {
        cbxSFGG->SetEnabled(false);
        cbxZHNS->SetEnabled(false);
        VSTDWList->options.editable = false;
    }
}

RecordHeaderInput Tfrm_KESTRALOMainEdit::HeaderInput() const {
    RecordHeaderInput header;
    header.kindEntry = cbxSBLX->ItemIndex() < 0 ? kAnnualKindEntry : cbxSBLX->ItemIndex();
    header.year = cbxSBND->Text();
    header.seniorFlag = cbxSFGG->ItemIndex() < 0 ? 0 : cbxSFGG->ItemIndex();
    header.formulaName = cbxZHNS->Text();
    return header;
}

void Tfrm_KESTRALOMainEdit::SetNameText(const std::wstring& text, Color color) {
    QuietScope quiet(writingName_);
    edtXM->SetText(text);
    edtXM->SetFontColor(color);
}

void Tfrm_KESTRALOMainEdit::RefreshNsrControlStyle() {
    const LogScope trace(L"Tfrm_KESTRALOMainEdit.RefreshNsrControlStyle");
    INsrItem* person = decisions_.Person();
    if (!person) {
        SetNameText(kNamePlaceholder, kPlaceholderColor);
        for (TVELEdit* edit : {edtZJHM, edtZJLX, edtGJDQ, edtLHSJ}) edit->SetText(L"");
        return;
    }
    SetNameText(HostTextOf(*person, &INsrItem::GetName, L"GetName"), colors::Black);
    edtZJHM->SetText(HostTextOf(*person, &INsrItem::GetCertNo, L"GetCertNo"));
    edtZJLX->SetText(NameInList(*CertTypeDict().Get(), HostTextOf(*person, &INsrItem::GetCertTypeCode, L"GetCertTypeCode")));
    edtGJDQ->SetText(NameInList(*CountryDict().Get(), HostTextOf(*person, &INsrItem::GetCountryCode, L"GetCountryCode")));
    const DATE arrived = person->GetArrivalDate();
    edtLHSJ->SetText(arrived ? FormatDateText(arrived, L"yyyy-mm-dd") : L"");
    for (TVELEdit* edit : {edtZJHM, edtZJLX, edtGJDQ, edtLHSJ}) edit->SetFontColor(colors::Black);
}

void Tfrm_KESTRALOMainEdit::RefreshSummaryItem() {
    const LogScope trace(L"Tfrm_KESTRALOMainEdit.RefreshSummaryItem");
    MainEditDecisions::HeaderState state;
    if (decisions_.Mode() == RecordEditMode::Add) {
        if (decisions_.Person()) {
            state = decisions_.BuildForPerson(HeaderInput());
            cbxSFGG->SetItemIndex(state.seniorFlag);
        } else {
            cbxSBLX->SetItemIndex(kAnnualKindEntry);
            cbxSFGG->SetItemIndex(0);
            cbxZHNS->SetItemIndex(MainEditDecisions::kDefaultFormulaEntry);
        }
    } else {
        state = decisions_.RecordHeader();
        cbxSFGG->SetItemIndex(state.seniorFlag);
        decisions_.SetPeriod(decisions_.Record()->GetPeriodStart(), decisions_.Record()->GetPeriodEnd());
    }
    if (state.formulaEntry) cbxZHNS->SetItemIndex(*state.formulaEntry);
    LayoutServiceUnitColumns();
    FillServiceUnits();
}

// ---- header changes ------------------------------------------------------------------------------------------

void Tfrm_KESTRALOMainEdit::cbxSBLXChange() {
    GuardedScope(L"Tfrm_KESTRALOMainEdit.cbxSBLXChange", [this] {
        InitSBND(false);
        cbxSBNDChange();
    });
}

void Tfrm_KESTRALOMainEdit::cbxSBNDChange() {
    GuardedScope(L"Tfrm_KESTRALOMainEdit.cbxSBNDChange", [this] {
        decisions_.ChooseYear(cbxSBND->Text(), cbxSBLX->ItemIndex());
        if (!decisions_.Person()) return;
        RefreshSummaryItem();
        RefreshCurrentSheet();
    });
}

void Tfrm_KESTRALOMainEdit::cbxSFGGChange() {
    GuardedScope(L"Tfrm_KESTRALOMainEdit.cbxSFGGChange", [this] {
        if (!decisions_.Person()) return;
        CheckHost(decisions_.Record()->SetSeniorFlag(cbxSFGG->ItemIndex()), L"SetSeniorFlag");
        RefreshCurrentSheet();
    });
}

void Tfrm_KESTRALOMainEdit::cbxZHNSChange() {
    GuardedScope(L"Tfrm_KESTRALOMainEdit.cbxZHNSChange", [this] {
        decisions_.ChangeFormula(cbxZHNS->Text(), [this] { RefreshCurrentSheet(); });
    });
}

// ---- the person search -------------------------------------------------------------------------------------

void Tfrm_KESTRALOMainEdit::edtXMEnter() {
    Guarded(L"Tfrm_KESTRALOMainEdit.edtXMEnter", [this] {
        if (edtXM->Text() == kNamePlaceholder) SetNameText(L"", colors::Black);
        ShowEntries(decisions_.Search(edtXM->Text()));
    });
}

void Tfrm_KESTRALOMainEdit::edtXMChange() {
    if (writingName_) return;
    GuardedScope(L"Tfrm_KESTRALOMainEdit.edtXMChange", [this] {
        QuietScope quiet(writingName_);
        edtXM->SetFontColor(colors::Black);
        ShowEntries(decisions_.Search(edtXM->Text()));
    });
}

void Tfrm_KESTRALOMainEdit::ShowEntries(std::vector<PersonEntry> entries) {
    entries_ = std::move(entries);
    std::vector<std::wstring> lines;
    for (const PersonEntry& entry : entries_) lines.push_back(entry.text);
    // As wide as the edit and its search button together.
    PersonList().Show(std::move(lines), edtXM->Width() + PnlSearch->Width(), kListBoxHeight);
}

TypeAheadList Tfrm_KESTRALOMainEdit::PersonList() { return {this, edtXM, PnlListBox, lstNsr}; }

void Tfrm_KESTRALOMainEdit::HideDropDown() {
    if (PnlListBox) PnlListBox->Hide();
}

void Tfrm_KESTRALOMainEdit::edtXMKeyDown(WORD& key) {
    Guarded(L"Tfrm_KESTRALOMainEdit.edtXMKeyDown", [this, &key] {
        if (PersonList().EditKeyDown(key, [this] { PickNsr(); })) swallowPickedEnter_ = true;
    });
}

void Tfrm_KESTRALOMainEdit::edtXMExit() {
    Guarded(L"Tfrm_KESTRALOMainEdit.edtXMExit", [this] {
        const HWND focus = GetFocus();
        if (focus == lstNsr->Handle() || focus == edtXM->Handle()) return;
        decisions_.CheckName(edtXM->Text());
        HideDropDown();
    });
}

void Tfrm_KESTRALOMainEdit::PickNsr() {
    const int index = lstNsr->ItemIndex();
    if (index < 0 || index >= static_cast<int>(entries_.size())) return;
    const bool changed = decisions_.Pick(entries_[static_cast<std::size_t>(index)].person);
    RefreshNsrControlStyle();
    // The person already chosen keeps the record and what the sheets hold.
    if (changed) {
        decisions_.personChanged = true;
        RefreshSummaryItem();
    }
    // Coming back from the drop-down is an entry into the name edit, which
    // lists again: the drop-down closes only after it.
    if (edtXM->CanFocus()) edtXM->SetFocus();
    if (changed) RefreshCurrentSheet();
    HideDropDown();
}

// ---- save and exit ---------------------------------------------------------------------------------------------

bool Tfrm_KESTRALOMainEdit::EndEdits() {
    bool ended = true;
    if (sheet_ && sheet_->VSTDetailInfo->IsEditing()) ended = sheet_->VSTDetailInfo->EndEditNode();
    if (VSTDWList->IsEditing()) ended = VSTDWList->EndEditNode() && ended;
    return ended;
}

bool Tfrm_KESTRALOMainEdit::DoSave() {
    const LogScope trace(L"Tfrm_KESTRALOMainEdit.DoSave");
    try {
        const std::wstring refusal = decisions_.SaveRefusal(HeaderInput().kindEntry);
        if (!refusal.empty()) {
            ShowHostMessage(refusal);
            return false;
        }
        // A refused cell stays open with its refusal: nothing is saved
        // without what the clerk typed.
        if (!EndEdits()) return false;
        savedMode_ = decisions_.Mode();
        const bool saved = decisions_.Save(HeaderInput());
        if (saved && savedMode_ == RecordEditMode::Add) LockHeader();
        return saved;
    } catch (...) {
        LogError(L"[Tfrm_KESTRALOMainEdit.DoSave]" + CurrentExceptionMessage());
        return false;
    }
}

void Tfrm_KESTRALOMainEdit::btnSaveClick() {
    GuardedScope(L"Tfrm_KESTRALOMainEdit.btnSaveClick", [this] {
        if (!DoSave()) return;
        decisions_.modified = false;
        if (onSaved_) onSaved_(savedMode_);
    });
}

void Tfrm_KESTRALOMainEdit::ExitDialog() {
    exiting_ = true;
    SetModalResult(modal::Cancel);
    Close();
}

void Tfrm_KESTRALOMainEdit::btnExitClick() {
    GuardedScope(L"Tfrm_KESTRALOMainEdit.btnExitClick", [this] {
        EndEdits();
        if (!decisions_.modified || !UIService()->AskYesNo(MainEditDecisions::kExitQuestion)) {
            ExitDialog();
            return;
        }
        if (!DoSave()) return;
        if (onSaved_) onSaved_(savedMode_);
        ExitDialog();
    });
}

void Tfrm_KESTRALOMainEdit::sbtn_CloseClick() { btnExitClick(); }

LRESULT Tfrm_KESTRALOMainEdit::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE && !exiting_) {
        btnExitClick();
        return 0;
    }
    return Tfrm_DKDJCustomDlg::WndProc(message, wParam, lParam);
}

void ShowKESTRALOMainEdit(IKESTRALOTaxSummaryItem* record, RecordEditMode mode, const MainEditSavedEvent& onSaved) {
    DialogSteps<Tfrm_KESTRALOMainEdit> steps;
    steps.prepare = [&](Tfrm_KESTRALOMainEdit& dialog) { dialog.Prepare(mode, record, onSaved); };
    RunDialog(steps);
}
