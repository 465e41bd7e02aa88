/*
 * Builds and runs a modal dialog that lists three-party agreements in a check-box grid, keeps tick
 * and selection on one row, and pays under that row. CreateComponents makes the panels that
 * FormCreate hangs the grid on, and FormShow then sets up the columns, fills the rows and writes
 * the amount. The tree's selection is the shared state: InitAgreementNode and AgreementChecked set
 * it, and btnOKClick reads it to find the agreement. The outcome travels as the modal result,
 * which ShowPayTaxChoose turns into a bool.
 */
#include "filing/KESTRALOTaxPayChooseView.h"

#include "entry/HostCalls.h"
#include "filing/FilingLook.h"
#include "filing/HostTexts.h"
#include "frame/GuardedScope.h"
#include "platform/Application.h"
#include "ui/DialogRunner.h"

namespace {

constexpr int kClientWidth = 808;
constexpr int kClientHeight = 327;
constexpr int kBottomHeight = 54;
constexpr Color kBottomColor = 0xF8F3EF;
constexpr Color kAmountColor = 0x2E2FE2;

struct ColumnSpec {
    const wchar_t* caption;
    const wchar_t* key;
    int width;
};

const ColumnSpec kColumns[] = {
    {L"三方协议号", L"SFXYH", 140},
    {L"开户银行", L"KHYH", 260},
    {L"账户名称", L"ZHMC", 200},
    {L"缴款账户", L"JKZH", 145},
};

Font DialogFont(int pixels, Color color = colors::Black) {
    Font font;
    font.SetName(L"微软雅黑");
    font.SetHeight(-pixels);
    font.SetColor(color);
    return font;
}

}  // namespace

// `batches` is dereferenced at once, so it must not be null; ShowPayTaxChoose meets that by
// passing the address of its reference.
Tfrm_PayTaxChoose::Tfrm_PayTaxChoose(Component* owner, ITaxPayG3XYItems* agreements,
                                     ComPtr<ITaxPayG3PCItems>* batches)
    : Tfrm_DKDJCustomDlg(owner), decisions_(ComPtr<ITaxPayG3XYItems>(agreements), *batches) {}

// The three pictures share a base name with 1, 2 and 3 added, so L"PayOK" needs the PNG resources
// PayOK1, PayOK2 and PayOK3. The button is centred by height in the bottom panel, (54 - 37) / 2 =
// 8 from the top for btnOK, but stands at left 0 until the caller moves it. pnlBottom must exist
// by then, as it is the parent.
TPNGImageButtonEx* Tfrm_PayTaxChoose::MakeButton(const wchar_t* name, const wchar_t* caption, const wchar_t* images,
                                                 int width, int height) {
    auto* button = Make<TPNGImageButtonEx>();
    button->SetName(name);
    button->SetAutoSize(false);
    const std::wstring base = images;
    button->PngImg().LoadFromResource(ModuleInstance(), base + L"1", L"PNG");
    button->PngOver().LoadFromResource(ModuleInstance(), base + L"2", L"PNG");
    button->PngDown().LoadFromResource(ModuleInstance(), base + L"3", L"PNG");
    button->SetStretch(true);
    button->SetCaption(caption);
    button->SetFont(DialogFont(14, colors::White));
    button->SetCursor(IDC_HAND);
    button->SetAnchors(Anchors{false, false, true, true});
    button->SetBounds(0, (kBottomHeight - height) / 2, width, height);
    button->SetParent(pnlBottom);
    return button;
}

void Tfrm_PayTaxChoose::CreateComponents() {
    Tfrm_DKDJCustomDlg::CreateComponents();
    // Borderless: the window is the client area.
    SetBounds(0, 0, kClientWidth, kClientHeight);
    SetCaption(PayTaxChooseDecisions::kTitle);
    lblSysTitle->SetCaption(PayTaxChooseDecisions::kTitle);
    // pnl_bottom comes from the base dialog and is folded away; pnlBottom below, without the
    // underscore, is this form's own strip.
    pnl_bottom->SetHeight(0);

    pnlBottom = Make<TQuorPanel>();
    pnlBottom->SetName(L"pnlBottom");
    pnlBottom->SetAlign(Align::Bottom);
    pnlBottom->SetHeight(kBottomHeight);
    pnlBottom->SetColor(kBottomColor);
    pnlBottom->SetBorderColor(kBottomColor);
    pnlBottom->SetParent(pnlDlgClient);

    label4 = Make<Label>();
    label4->SetName(L"label4");
    label4->SetCaption(L"本次扣款金额：");
    label4->SetBounds(16, 18, 100, 20);
    label4->SetFont(DialogFont(13));
    label4->SetTransparent(true);
    label4->SetParent(pnlBottom);
    lblJE = Make<Label>();
    lblJE->SetName(L"lblJE");
    lblJE->SetBounds(116, 18, 200, 20);
    lblJE->SetFont(DialogFont(13, kAmountColor));
    lblJE->SetTransparent(true);
    lblJE->SetParent(pnlBottom);

    btnOK = MakeButton(L"btnOK", L"确认扣款", L"PayOK", 81, 37);
    btnCancel = MakeButton(L"btnCancel", L"取消", L"PayCancel", 81, 39);
    // Placed from the right edge: 808 - 2 - 16 = 790, so btnCancel starts at 709 and btnOK at 790
    // - 81 - 12 - 81 = 616. The 81 repeats the width given to MakeButton and must change with it.
    const int right = kClientWidth - 2 - 16;
    btnCancel->SetLeft(right - 81);
    btnOK->SetLeft(right - 81 - 12 - 81);
    btnOK->OnClick = [this](Control*) { btnOKClick(); };
    btnCancel->OnClick = [this](Control*) { btnCancelClick(); };

    pnlGrid = Make<TQuorPanel>();
    pnlGrid->SetName(L"pnlGrid");
    pnlGrid->SetAlign(Align::Client);
    pnlGrid->SetColor(colors::White);
    pnlGrid->SetBorderColor(colors::White);
    pnlGrid->SetBorderWidth(2);
    pnlGrid->SetParent(pnlDlgClient);
    pnlVst = Make<TQuorPanel>();
    pnlVst->SetName(L"pnlVst");
    pnlVst->SetAlign(Align::Client);
    pnlVst->SetColor(colors::White);
    pnlVst->SetParent(pnlGrid);
}

void Tfrm_PayTaxChoose::FormCreate() {
    Tfrm_DKDJCustomDlg::FormCreate();
    grid_ = std::make_unique<TVSTGridViewer>(pnlVst);
    grid_->Events().OnGetCellText = [this](IUnknown*, IUnknown* row, int, int column, std::wstring& text) {
        const TVSTColumn* definition = grid_->Columns.GetItem(static_cast<std::size_t>(column));
        text = Guarded(L"Tfrm_PayTaxChoose.GetCellText", std::wstring(), [&] {
            return definition ? PayTaxChooseDecisions::CellText(row, definition->FieldName()) : std::wstring();
        });
    };
    grid_->Events().OnInitNode = [this](VirtualTree&, TreeNode*, TreeNode* node, InitialNodeStates& states) {
        Guarded(L"Tfrm_PayTaxChoose.InitAgreementNode", [&] { InitAgreementNode(node, states); });
    };
    grid_->Events().OnChecked = [this](VirtualTree&, TreeNode* node) {
        Guarded(L"Tfrm_PayTaxChoose.AgreementChecked", [&] { AgreementChecked(node); });
    };
    grid_->Options().SetCheckSupport(true);
    grid_->Options().SetShowSelectAll(false);
    grid_->Options().SetSortEnabled(false);
    grid_->SetStyle(2);
    filing_look::KeepSelectionColour(*grid_->Frame().vstMain);
}

void Tfrm_PayTaxChoose::FormDestroy() {
    // The grid's frame stands on a panel of this form: it goes first.
    grid_.reset();
    Tfrm_DKDJCustomDlg::FormDestroy();
}

void Tfrm_PayTaxChoose::FormShow() {
    Tfrm_DKDJCustomDlg::FormShow();
    GuardedScope(L"Tfrm_PayTaxChoose.FormShow", [this] {
        InitColumns();
        FillGrid();
        lblJE->SetCaption(decisions_.AmountText());
    });
}

// Column 0 is the bare check column, so the entries of kColumns start at index 1, where the record
// count goes. The widths add up to 25 + 140 + 260 + 200 + 145 = 770, inside the window's 808.
// Clearing first keeps another show from adding the columns twice.
void Tfrm_PayTaxChoose::InitColumns() {
    grid_->Columns.Clear();
    grid_->Columns.Add().SetWidth(25);
    for (const ColumnSpec& spec : kColumns) {
        TVSTColumn& column = grid_->Columns.Add();
        column.SetCaption(spec.caption);
        column.SetFieldName(spec.key);
        column.SetWidth(spec.width);
        column.SetAlignment(TextAlign::Left);
    }
    TVSTFooterColumn& count = grid_->Columns.GetItem(1)->GetFooterColumn();
    count.SetSummaryKind(SummaryKind::Count);
    count.SetDisplayFormat(L"记录数：0");
    count.SetAlignment(TextAlign::Left);
    grid_->BuildColumns();
}

void Tfrm_PayTaxChoose::FillGrid() {
    grid_->ShowRows(decisions_.Rows());
    // Each row is looked at once now, in order, so that the agent's own
    // agreement is ticked before the clerk sees the grid.
    VirtualTree& tree = *grid_->Frame().vstMain;
    for (unsigned i = 0; i < tree.RootNodeCount(); ++i) tree.NodeData(tree.RootChild(i));
}

void Tfrm_PayTaxChoose::InitAgreementNode(TreeNode* node, InitialNodeStates& states) {
    VirtualTree& tree = *grid_->Frame().vstMain;
    const auto& rows = decisions_.Rows();
    if (node->Index() >= rows.size()) return;
    ITaxPayG3XYItem* agreement = rows[node->Index()].Get();
    tree.SetNodeData(node, agreement);
    tree.SetCheckType(node, CheckType::CheckBox);
    // The first own agreement in row order wins: with own ones in rows 1 and 3, row 1 finds
    // nothing selected and is marked, and row 3 then finds a selected row. The selected state goes
    // with the tick because btnOKClick reads the selection, not the ticks.
    if (tree.SelectedCount() == 0 && decisions_.IsAgentsOwn(*agreement)) {
        tree.SetCheckState(node, CheckState::Checked);
        states.selected = true;
    }
}

// With row 0 ticked, a tick on row 2 finds a selected row, so everything is cleared and row 2
// alone is ticked and selected again; its state is read first because the loop unticks it too.
// Unticking, or ticking when nothing is selected, takes the short branch, where the selection
// follows the tick.
void Tfrm_PayTaxChoose::AgreementChecked(TreeNode* node) {
    VirtualTree& tree = *grid_->Frame().vstMain;
    const bool checked = tree.GetCheckState(node) == CheckState::Checked;
    if (tree.SelectedCount() > 0 && checked) {
        // The newly ticked agreement takes the place of the one ticked before.
        tree.BeginUpdate();
        tree.ClearSelection();
        for (unsigned i = 0; i < tree.RootNodeCount(); ++i)
            tree.SetCheckState(tree.RootChild(i), CheckState::Unchecked);
        tree.SetCheckState(node, CheckState::Checked);
        tree.SetSelected(node, true);
        tree.EndUpdate();
    } else {
        tree.SetSelected(node, checked);
    }
}

void Tfrm_PayTaxChoose::btnOKClick() {
    GuardedScope(L"Tfrm_PayTaxChoose.btnOKClick", [this] {
        const GridRows& selected = grid_->GetSelectedRows();
        // The refusal must come before front(), which is undefined on an empty list. It ends the
        // lambda, so the dialog stays open for another choice.
        if (const std::wstring refusal = PayTaxChooseDecisions::ConfirmRefusal(selected.size()); !refusal.empty())
            return ShowHostMessage(refusal);
        const ComPtr<ITaxPayG3XYItem> agreement = RowAs<ITaxPayG3XYItem>(selected.front().Get());
        SetModalResult(decisions_.Pay(agreement.Get()) ? modal::Ok : modal::No);
        Close();
    });
}

void Tfrm_PayTaxChoose::btnCancelClick() {
    SetModalResult(modal::Cancel);
    Close();
}

bool ShowPayTaxChoose(ITaxPayG3XYItems* agreements, ComPtr<ITaxPayG3PCItems>& batches) {
    // Only modal::Ok counts as paid: modal::No, set when Pay() returned false, and modal::Cancel
    // both come back as false.
    return RunDialog(DialogSteps<Tfrm_PayTaxChoose>{}, agreements, &batches) == modal::Ok;
}
