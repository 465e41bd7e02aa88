/*
 * Shows the deductions in a grid and passes the clerk's actions to the decisions object, which
 * owns the data. SetInputs must run before the dialog shows; FormShow then loads, fills the grid
 * and takes a snapshot. Grid nodes carry the detail objects themselves, and their texts are asked
 * for when needed, so an edit needs a repaint and no copying back. Saving validates, writes the
 * row, tells the caller and renews the snapshot. Each way of closing ends in FormClose, where the
 * current snapshot is compared with the kept one.
 */
#include "entry/SYYLBXMXEdit.h"

#include "entry/HostCalls.h"
#include "frame/GuardedScope.h"
#include "frame/Logging.h"
#include "grid/PropertyEditLinkSYYLBX.h"
#include "platform/Application.h"
#include "ui/DialogRunner.h"

namespace {

constexpr int kClientWidth = 999;
constexpr int kClientHeight = 371;
constexpr int kHeaderHeight = 72;
constexpr int kButtonWidth = 78;
constexpr int kActionWidth = 67;
constexpr int kButtonHeight = 28;
constexpr int kButtonGap = 10;

}  // namespace

TSYYLBXMXEdit::TSYYLBXMXEdit(Component* owner) : Tfrm_DKDJCustomDlg(owner) {}

// The base runs first because the title label and the client and bottom panels used below are not
// made here. The click handlers call virtual methods, so an override in a derived class takes
// effect.
void TSYYLBXMXEdit::CreateComponents() {
    Tfrm_DKDJCustomDlg::CreateComponents();
    SetName(L"SYYLBXMXEdit");
    // Borderless: the window is the client area.
    SetBounds(0, 0, kClientWidth, kClientHeight);
    SetCaption(kTitle);
    lblSysTitle->SetCaption(kTitle);

    pnlHeader = Make<TQuorPanel>();
    pnlHeader->SetName(L"pnlHeader");
    pnlHeader->SetBounds(0, 0, kClientWidth, kHeaderHeight);
    pnlHeader->SetAlign(Align::Top);
    pnlHeader->SetColor(colors::White);
    pnlHeader->SetParent(pnlDlgClient);
    const InsuranceHeaderLabels labels = MakeInsuranceHeader(*this, pnlHeader, L"总税延养老保险费：");
    lblGH = labels.lblGH;
    lblXM = labels.lblXM;
    lblZZLX = labels.lblZZLX;
    lblZZHM = labels.lblZZHM;
    lblTotalBF = labels.lblTotalBF;

    const auto button = [this](TQuorPanel* parent, const wchar_t* name, const wchar_t* caption, int left, int top,
                               int width) {
        auto* made = Make<TVELSpeedButton>();
        made->SetName(name);
        made->SetCaption(caption);
        made->SetBounds(left, top, width, kButtonHeight);
        made->SetParent(parent);
        return made;
    };
    // Placed from the right edge: 999 - 2 - 10 - 67 puts 删除 at 920, and 添加 one gap and one width
    // further left at 843.
    const int delLeft = kClientWidth - 2 - kButtonGap - kActionWidth;
    btn_Del = button(pnlHeader, L"btn_Del", L"删除", delLeft, 36, kActionWidth);
    btn_Del->OnClick = [this](Control*) { btn_DelClick(); };
    btn_Add = button(pnlHeader, L"btn_Add", L"添加", delLeft - kButtonGap - kActionWidth, 36, kActionWidth);
    btn_Add->OnClick = [this](Control*) { btn_AddClick(); };

    pnlData = Make<TQuorPanel>();
    pnlData->SetName(L"pnlData");
    pnlData->SetAlign(Align::Client);
    pnlData->SetColor(colors::White);
    pnlData->SetParent(pnlDlgClient);
    MakeGrid();

    // The buttons are centred in the height of the bottom panel. 关闭 lands at 999 - 2 - 10 - 78 =
    // 909 and 保存 at 821.
    const int bottomTop = (pnl_bottom->Height() - kButtonHeight) / 2;
    const int closeLeft = kClientWidth - 2 - kButtonGap - kButtonWidth;
    btnSave = button(pnl_bottom, L"btnSave", L"保存", closeLeft - kButtonGap - kButtonWidth, bottomTop, kButtonWidth);
    btnSave->OnClick = [this](Control*) { btnSaveClick(); };
    btnClose = button(pnl_bottom, L"btnClose", L"关闭", closeLeft, bottomTop, kButtonWidth);
    btnClose->SetButtonKind(TModalButtonKind::mbkClose);
    btnClose->OnClick = [this](Control*) { btnCloseClick(); };
}

void TSYYLBXMXEdit::MakeGrid() {
    vstData = Make<VirtualTree>();
    vstData->SetName(L"vstData");
    vstData->SetAlign(Align::Client);
    vstData->SetDefaultNodeHeight(30);
    vstData->Header().SetHeight(36);
    vstData->colors.gridLine = 0xE0E0E0;
    TreeOptions& options = vstData->options;
    options.multiSelect = options.fullRowSelect = options.editable = options.extendedFocus = true;
    options.horzGridLines = options.vertGridLines = true;
    vstData->SetParent(pnlData);
    // Ties a new root node to the detail at its position. The index test leaves a node without
    // data when the details are fewer than the nodes.
    vstData->OnInitNode = [this](VirtualTree& tree, TreeNode* parent, TreeNode* node, InitialNodeStates&) {
        if (parent || !decisions_) return;
        Guarded(L"TSYYLBXMXEdit.vstDataInitNode", [&] {
            const auto details = decisions_->Deductions();
            if (node->Index() < details.size()) tree.SetNodeData(node, details[node->Index()].Get());
        });
    };
    // The detail comes from the node, while its position supplies the row number. If reading
    // fails, the cell is shown empty.
    vstData->OnGetText = [this](VirtualTree& tree, TreeNode* node, int column, TextType, std::wstring& text) {
        const ComPtr<ISYYLBXDetailInfo> detail = ComPtr<IUnknown>(tree.NodeData(node)).As<ISYYLBXDetailInfo>();
        if (!detail || !decisions_) return;
        text = Guarded(L"TSYYLBXMXEdit.vstDataGetText", std::wstring(), [&] {
            return decisions_->CellText(*detail.Get(), static_cast<int>(node->Index()), column);
        });
    };
    vstData->OnClick = [this](Control*) { vstDataClick(); };
    vstData->OnCreateEditor = [this](VirtualTree&, TreeNode* node, int column, std::shared_ptr<TreeEditLink>& link) {
        // The link starts out null, and stays so unless vstDataCreateEditor finds the cell
        // editable.
        link = nullptr;
        vstDataCreateEditor(node, column, link);
    };
}

// Until this has run decisions_ is null, which the handlers test for before they do anything with
// the data.
void TSYYLBXMXEdit::SetInputs(ComPtr<IKESTRALOTaxSummaryItem> record, ComPtr<IKESTRALOTaxDetailItem> row, int mode,
                              Tfrm_DetailEdit::DataChangedEvent onEditDone, const InsuranceDialogServices& services,
                              SheetServices cellServices) {
    services_ = services;
    cellServices_ = std::move(cellServices);
    onEditDone_ = std::move(onEditDone);
    decisions_ = std::make_unique<SYYLBXMXDecisions>(std::move(record), std::move(row), mode, services);
}

void TSYYLBXMXEdit::FormShow() {
    Tfrm_DKDJCustomDlg::FormShow();
    GuardedScope(L"TSYYLBXMXEdit.FormShow", [this] {
        if (!decisions_) return;
        decisions_->LoadDeductions();
        ShowDeductions();
        // Taken after loading, so the blank deduction a new month opens with does not count as a
        // change.
        snapshot_ = decisions_->Snapshot();
        if (btnSave->Enabled()) btnSave->SetFocus();
    });
}

void TSYYLBXMXEdit::ShowDeductions() {
    ShowInsuranceHeader({lblGH, lblXM, lblZZLX, lblZZHM, lblTotalBF}, decisions_->Header(), decisions_->TotalText());
    infos_ = decisions_->ColumnInfos();
    ApplyColumnInfos(*vstData, infos_, static_cast<int>(infos_.size()) - 1, 1);
    // The handlers of these buttons lead to a read-only test of their own, so disabling them is
    // not the sole guard.
    if (decisions_->ReadOnly()) {
        btn_Add->SetEnabled(false);
        btn_Del->SetEnabled(false);
        btnSave->SetEnabled(false);
    }
    FillGrid();
}

// Clearing first makes every node anew, so each is tied to the detail now at its position. After a
// removal the old nodes would still carry the removed details.
void TSYYLBXMXEdit::FillGrid() {
    vstData->BeginUpdate();
    vstData->Clear();
    vstData->SetRootNodeCount(static_cast<unsigned>(decisions_->Count()));
    vstData->EndUpdate();
    vstData->Invalidate();
}

// Asks the grid's own text handler, so the answer matches what is painted; a row that does not
// exist gives an empty text.
std::wstring TSYYLBXMXEdit::CellText(unsigned row, int column) {
    std::wstring text;
    if (TreeNode* node = vstData->RootChild(row)) vstData->OnGetText(*vstData, node, column, TextType::Normal, text);
    return text;
}

// A single click opens the cell for editing. A negative focused column means that no column has
// the focus.
void TSYYLBXMXEdit::vstDataClick() {
    const LogScope trace(L"TSYYLBXMXEdit.vstDataClick");
    try {
        if (vstData->FocusedNode() && vstData->FocusedColumn() >= 0)
            vstData->EditNode(vstData->FocusedNode(), vstData->FocusedColumn());
    } catch (...) {
        LogError(L"[TSYYLBXMXEdit.vstDataClick]" + CurrentExceptionMessage());
    }
}

void TSYYLBXMXEdit::vstDataCreateEditor(TreeNode* node, int column, std::shared_ptr<TreeEditLink>& link) {
    const LogScope trace(L"Tfrm_SYYLBXEdit.vstDataCreateEditor");
    try {
        const TVSTColumnInfoEx* info = ColumnInfoAt(infos_, column);
        // Returning here leaves the link null, so no editor opens. This covers the number column,
        // and every column in read-only mode, since ColumnInfos marks them read only.
        if (!info || info->ReadOnly || !decisions_) return;
        if (!ComPtr<IUnknown>(vstData->NodeData(node)).As<ISYYLBXDetailInfo>()) return;
        auto editor = std::make_shared<TPropertyEditLink_WJRSYYLBX>(
            vsteditor::EditKind::Text, 0, 0, ComPtr<ISYYLBXSummaryItem>(decisions_->WorkingSummary()), infos_,
            cellServices_);
        // The cell texts are read from the details at painting, so a repaint is enough to show the
        // new value.
        editor->OnEditDone = [](WinControl*, VirtualTree& tree, TreeNode*, int) { tree.Invalidate(); };
        link = editor;
    } catch (...) {
        LogError(L"[Tfrm_SYYLBXEdit.vstDataCreateEditor]" + CurrentExceptionMessage());
    }
}

void TSYYLBXMXEdit::ShowMessage(const std::wstring& text) {
    if (services_.ui && !text.empty()) services_.ui->ShowMsg(text.c_str(), 0);
}

void TSYYLBXMXEdit::btn_AddClick() {
    GuardedScope(L"TSYYLBXMXEdit.btn_AddClick", [this] {
        // An open cell editor is ended before the number of rows changes under it.
        vstData->EndEditNode();
        if (!decisions_ || decisions_->ReadOnly()) return;
        if (!decisions_->AddDeduction()) {
            ShowMessage(SYYLBXMXDecisions::kTooMany);
            return;
        }
        // Raising the count adds a node at the end, where AddDeduction put the new detail; the
        // existing nodes and their details stay as they are.
        vstData->SetRootNodeCount(static_cast<unsigned>(decisions_->Count()));
        vstData->Invalidate();
        // Undoes the disabling in btn_DelClick once there is a row to delete again.
        if (!btn_Del->Enabled() && vstData->RootNodeCount() > 0) btn_Del->SetEnabled(true);
    });
}

void TSYYLBXMXEdit::btn_DelClick() {
    GuardedScope(L"TSYYLBXMXEdit.btn_DelClick", [this] {
        vstData->EndEditNode();
        if (!decisions_ || decisions_->ReadOnly()) return;
        // These are plain pointers holding no reference of their own, so they are used before
        // FillGrid drops the nodes.
        std::vector<IUnknown*> chosen;
        for (TreeNode* node = vstData->GetFirstSelected(); node; node = vstData->GetNextSelected(node))
            chosen.push_back(vstData->NodeData(node));
        if (chosen.empty()) {
            ShowMessage(SYYLBXMXDecisions::kNoneChosen);
            return;
        }
        const std::wstring question = SYYLBXMXDecisions::DeleteQuestion(static_cast<int>(chosen.size()));
        // Without the host's UI nobody can confirm, so nothing is deleted.
        if (!services_.ui || !services_.ui->AskYesNo(question.c_str())) return;
        // By the details themselves: removing by position would shift the
        // rows still to remove.
        decisions_->RemoveDeductions(chosen);
        FillGrid();
        if (vstData->RootNodeCount() == 0) btn_Del->SetEnabled(false);
    });
}

// A row of -1, or one the grid does not have, leaves focus and selection alone. Otherwise the
// refused row becomes the sole selected one, so a row chosen earlier is not deleted along with it.
void TSYYLBXMXEdit::EditRefusedCell(const RefusedCell& cell) {
    TreeNode* node = cell.row >= 0 ? vstData->RootChild(static_cast<unsigned>(cell.row)) : nullptr;
    if (!node) return;
    vstData->ClearSelection();
    vstData->SetFocusedNode(node);
    vstData->SetSelected(node, true);
    vstData->SetFocusedColumn(cell.column);
    vstData->EditNode(node, cell.column);
}

// A refusal opens the cell before its message is shown. An answer with a message that is no
// refusal shows the text and still lets the save go on.
bool TSYYLBXMXEdit::ValidateDeductions() {
    const InsuranceVerdict verdict = decisions_->Validate();
    if (verdict.Refused()) {
        EditRefusedCell(decisions_->CellOf(verdict));
        ShowMessage(verdict.message);
        return false;
    }
    if (verdict.answer == kValidateWithMessage) ShowMessage(verdict.message);
    return true;
}

// The caller is told only after the row has been written. False means that the record is read only
// or the host refused, and the row was not touched.
bool TSYYLBXMXEdit::SaveDeductions() {
    if (decisions_->ReadOnly() || !ValidateDeductions()) return false;
    decisions_->SaveIntoRow();
    if (onEditDone_) onEditDone_(1);
    return true;
}

void TSYYLBXMXEdit::btnSaveClick() {
    GuardedScope(L"TSYYLBXMXEdit.btnSaveClick", [this] {
        vstData->EndEditNode();
        if (!decisions_ || !SaveDeductions()) return;
        // Renewed before closing, so that CloseQuery finds no difference and does not ask about
        // what was just saved.
        snapshot_ = decisions_->Snapshot();
        SetModalResult(modal::Ok);
        Close();
    });
}

void TSYYLBXMXEdit::btnCloseClick() {
    // This result is provisional: FormClose replaces it once it is known whether the dialog may
    // close.
    SetModalResult(modal::Cancel);
    Close();
}

bool TSYYLBXMXEdit::CloseQuery() {
    // Ending the edit first lets a value still in the cell editor count in the comparison below.
    vstData->EndEditNode();
    // A month the host made no summary for shows nothing that could be
    // saved: it closes without a question.
    if (!decisions_ || decisions_->ReadOnly() || !decisions_->WorkingSummary()) return true;
    // The save passed in is the one behind 保存, so it validates too and reports false when the host
    // refuses.
    return insuranceclose::MayClose(services_.ui.Get(), decisions_->Snapshot() != snapshot_,
                                    [this] { return SaveDeductions(); });
}

void TSYYLBXMXEdit::FormClose(CloseAction& action) {
    Tfrm_DKDJCustomDlg::FormClose(action);
    // A failure keeps the dialog open: what was typed is not lost, and
    // 不保存 still closes it.
    const bool closes = GuardedScope(L"TSYYLBXMXEdit.FormCloseQuery", false, [this] { return CloseQuery(); });
    if (!closes) action = CloseAction::None;
    // Ok here means that the dialog closed, not that anything was saved; closing without saving
    // gives it as well.
    SetModalResult(closes ? modal::Ok : modal::Cancel);
}

// Because FormClose sets Ok for every permitted close, a true answer does not tell whether the row
// changed; onEditDone does that. The inputs are handed over in prepare, before FormShow needs
// them.
bool ShowSYYLBXMXEdit(IKESTRALOTaxSummaryItem* record, IKESTRALOTaxDetailItem* row, int mode,
                      Tfrm_DetailEdit::DataChangedEvent onEditDone) {
    const LogScope trace(L"ShowSYYLBXMXEdit");
    const InsuranceDialogServices services = InsuranceDialogServices::FromHost();
    const SheetServices cellServices = SheetServices::FromHost();
    bool closedOk = false;
    DialogSteps<TSYYLBXMXEdit> steps;
    steps.prepare = [&](TSYYLBXMXEdit& dialog) {
        dialog.SetInputs(ComPtr<IKESTRALOTaxSummaryItem>(record), ComPtr<IKESTRALOTaxDetailItem>(row), mode,
                         std::move(onEditDone), services, cellServices);
    };
    closedOk = RunDialog(steps) == modal::Ok;
    return closedOk;
}
