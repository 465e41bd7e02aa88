/*
 * Shows payable batches as a two-level tree, with collection items below each batch, and passes
 * clicks on to decisions_, which works the page through the TaxPayPageView overrides.
 * CreateComponents builds the panels from top to bottom, FormCreate puts the grid on pnlVST and
 * starts a one-shot timer, and the timer's handler makes the columns and calls Start(). Ticks
 * drive the selection in BatchChecked, SelectedBatches reads that selection back, and the amount
 * is refreshed after it. grid_ is null before FormCreate and after FormDestroy, so InitColumns,
 * ShowBatches and SelectedBatches test it first.
 */
#include "filing/KESTRALOTaxPayMainView.h"

#include <algorithm>

#include "filing/AutoFeedback.h"
#include "filing/FilingLook.h"
#include "filing/HostTexts.h"
#include "filing/KESTRALOTaxPayChooseView.h"
#include "frame/GuardedScope.h"
#include "platform/Application.h"
#include "ui/SpreadsheetPath.h"

using namespace filing_look;

namespace {

struct ColumnSpec {
    const wchar_t* caption;
    const wchar_t* key;
    int width;
    TextAlign alignment;
};

// The grid's columns after the check column.
const ColumnSpec kColumns[] = {
    {L"所得月份", L"SDYF", 100, TextAlign::Left},        {L"申报表", L"BBLB", 150, TextAlign::Left},
    {L"征收品目", L"ZSPM", 200, TextAlign::Left},        {L"税率", L"SL", 70, TextAlign::Right},
    {L"税款所属期起", L"SKSSQ_Q", 100, TextAlign::Left}, {L"税款所属期止", L"SKSSQ_Z", 100, TextAlign::Left},
    {L"应补（退）税额", L"YBTSE", 150, TextAlign::Right}, {L"缴款期限", L"JKQX", 120, TextAlign::Left},
};
// Grid indexes, not kColumns indexes: the check column is 0, so YBTSE, entry 6 of the table, is
// grid column 7. Inserting or moving a column in the table means renumbering these constants,
// which ShowBatches hands to WidenToTexts.
constexpr std::size_t kReportColumn = 2;
constexpr std::size_t kItemColumn = 3;
constexpr std::size_t kAmountColumn = 7;


}  // namespace

TfrmKETSRALOTaxPayMain::TfrmKETSRALOTaxPayMain(Component* owner) : Tfrm_DKDJCustomForm(owner) {}

TVELSpeedButton* TfrmKETSRALOTaxPayMain::MakeButton(TQuorPanel* parent, const wchar_t* name, const wchar_t* caption,
                                                    int left, int top, int width) {
    auto* button = Make<TVELSpeedButton>();
    button->SetName(name);
    button->SetCaption(caption);
    button->SetBounds(left, top, width, 28);
    StyleHeaderButton(*button);
    button->SetParent(parent);
    return button;
}

// The order matters: BuildButtons reads pnlHead's place and BuildSearch reads pnlBtn's, so each
// strip needs the one above it to exist. The timer is made switched off, since the grid its
// handler fills does not exist until FormCreate.
void TfrmKETSRALOTaxPayMain::CreateComponents() {
    Tfrm_DKDJCustomForm::CreateComponents();
    SetCaption(L"税款缴纳");
    BuildHead();
    BuildButtons();
    BuildSearch();
    BuildGrid();

    tmrInit = Make<Timer>();
    tmrInit->SetName(L"tmrInit");
    tmrInit->SetEnabled(false);
    tmrInit->SetInterval(10);
    tmrInit->OnTimer = [this](Timer*) { tmrInitTimer(); };
}

void TfrmKETSRALOTaxPayMain::BuildHead() {
    pnlHead = Make<TQuorPanel>();
    pnlHead->SetName(L"pnlHead");
    StylePeriodHead(*pnlHead);
    pnlHead->SetParent(this);
    lblSDYF = MakePageLabel(*this, pnlHead, L"lblSDYF", L"", {12, 10, 130, 24}, PageFont(L"宋体", 21, kPeriodColor));
    lblBBInfo = MakePageLabel(*this, pnlHead, L"lblBBInfo", L"税款缴纳", {150, 16, 100, 16}, PageFont(L"宋体", 14, kGrey));

    pnl7 = Make<TQuorPanel>();
    pnl7->SetName(L"pnl7");
    pnl7->SetAlign(Align::Right);
    pnl7->SetWidth(132);
    pnl7->SetColor(colors::White);
    pnl7->SetBorderColor(colors::White);
    pnl7->SetParent(pnlHead);
    img2 = Make<Image>();
    img2->SetName(L"img2");
    img2->SetAlign(Align::Client);
    img2->SetStretch(true);
    img2->GetPicture().LoadFromResource(ModuleInstance(), L"PayAmountBox", L"PNG");
    img2->SetParent(pnl7);
    const Font white = PageFont(L"微软雅黑", 12, colors::White);
    lbl6 = MakePageLabel(*this, pnl7, L"lbl6", L"已选应缴税额", {10, 3, 112, 18}, white);
    // ShowSelectedAmount replaces the whole caption, so the text it is given has to carry the 元 as
    // well.
    lblYBTSE = MakePageLabel(*this, pnl7, L"lblYBTSE", L"0.00元", {10, 21, 112, 20}, PageFont(L"微软雅黑", 14, colors::White));
}

void TfrmKETSRALOTaxPayMain::BuildButtons() {
    pnlBtn = Make<TQuorPanel>();
    pnlBtn->SetName(L"pnlBtn");
    pnlBtn->SetAlign(Align::Top);
    pnlBtn->SetHeight(40);
    pnlBtn->SetColor(0xF9F9F9);
    Picture strip;
    strip.LoadFromResource(ModuleInstance(), L"DeclareHeaderStrip", L"PNG");
    pnlBtn->SetBackgroundPicture(strip);
    pnlBtn->SetBackgroundOptions(TQuorPicOptions{TQuorPicOption::poStretch});
    // Top-aligned panels stack by their tops: this one goes under the head.
    pnlBtn->SetTop(pnlHead->Top() + pnlHead->Height());
    pnlBtn->SetParent(this);

    btnTaxPay = MakeButton(pnlBtn, L"btnTaxPay", L"立即缴款", 10, 6, 90);
    btnTaxPay->OnClick = [this](Control*) { btnTaxPayClick(); };
    btnFeedBack = MakeButton(pnlBtn, L"btnFeedBack", L"缴款反馈", 108, 6, 90);
    btnFeedBack->OnClick = [this](Control*) { btnFeedBackClick(); };
    btnExport = MakeButton(pnlBtn, L"btnExport", L"导出 ▼", 206, 6, 85);
    btnExport->OnClick = [this](Control*) { btnExportClick(); };

    pnl10 = Make<TQuorPanel>();
    pnl10->SetName(L"pnl10");
    pnl10->SetBounds(300, 6, 90, 28);
    pnl10->SetVisible(false);
    pnl10->SetParent(pnlBtn);
    btnHistory = Make<TPNGImageButton>();
    btnHistory->SetName(L"btnHistory");
    btnHistory->SetVisible(false);
    btnHistory->SetParent(pnl10);
    btnHistory->OnClick = [this](Control*) { btnHistoryClick(); };

    pmExport = Make<PopupMenu>();
    pmExport->SetName(L"pmExport");
    mnimiExportCurPage = Make<MenuItem>(L"导出所选");
    mnimiExportCurPage->SetName(L"mnimiExportCurPage");
    mnimiExportCurPage->OnClick = [this](MenuItem*) { mnimiExportCurPageClick(); };
    pmExport->Items().Add(mnimiExportCurPage);
    mnimiExportAll = Make<MenuItem>(L"导出全部");
    mnimiExportAll->SetName(L"mnimiExportAll");
    mnimiExportAll->OnClick = [this](MenuItem*) { mnimiExportAllClick(); };
    pmExport->Items().Add(mnimiExportAll);
}

void TfrmKETSRALOTaxPayMain::BuildSearch() {
    pnlSearch = Make<TQuorPanel>();
    pnlSearch->SetName(L"pnlSearch");
    pnlSearch->SetAlign(Align::Top);
    pnlSearch->SetHeight(55);
    pnlSearch->SetColor(colors::White);
    pnlSearch->SetBorderColor(colors::White);
    pnlSearch->SetTop(pnlBtn->Top() + pnlBtn->Height());
    pnlSearch->SetParent(this);
    const Font font = PageFont(L"微软雅黑", 12);
    lbl4 = MakePageLabel(*this, pnlSearch, L"lbl4", L"所得月份：", {12, 19, 70, 18}, font);
    // The two month boxes differ just in name and place. The drop-down-list style takes no typed
    // text, so what ChosenMonths reports is an entry of the lists that ShowMonths put in. The
    // first box ends at 84 + 130 = 214, ahead of the 至 label at 222.
    const auto makeCombo = [this](const wchar_t* name, int left) {
        auto* combo = Make<TVELComboBox>();
        combo->SetName(name);
        combo->SetStyle(ComboStyle::DropDownList);
        combo->SetBounds(left, 16, 130, 20);
        combo->SetDropDownCount(12);
        combo->SetParent(pnlSearch);
        return combo;
    };
    cbxSdyfQ = makeCombo(L"cbxSdyfQ", 84);
    lbl2 = MakePageLabel(*this, pnlSearch, L"lbl2", L"至", {222, 19, 16, 18}, font);
    cbxSdyfZ = makeCombo(L"cbxSdyfZ", 242);
    btnSearch = MakeButton(pnlSearch, L"btnSearch", L"查 询", 386, 13, 65);
    btnSearch->OnClick = [this](Control*) { btnSearchClick(); };
    lbl5 = MakePageLabel(*this, pnlSearch, L"lbl5", L"您可切换所得月份进行跨月缴款", {470, 19, 200, 18}, font);
    lbl5->SetVisible(false);
}

void TfrmKETSRALOTaxPayMain::BuildGrid() {
    pnlVST = Make<TQuorPanel>();
    pnlVST->SetName(L"pnlVST");
    pnlVST->SetAlign(Align::Client);
    pnlVST->SetColor(colors::White);
    pnlVST->SetBorderColor(kLineColor);
    pnlVST->SetBorderWidth(1);
    pnlVST->SetParent(this);
}

// ---- creation and start ----------------------------------------------------------------------------------

void TfrmKETSRALOTaxPayMain::FormCreate() {
    Tfrm_DKDJCustomForm::FormCreate();
    GuardedScope(L"TfrmKETSRALOTaxPayMain.FormCreate", [this] {
        // Needs pnlVST from CreateComponents. If this throws, the rest of the scope is skipped, so
        // grid_ stays null and the timer stays off.
        grid_ = std::make_unique<TVSTGridViewer>(pnlVST);
        TVSTEvents& events = grid_->Events();
        events.OnGetCellText = [this](IUnknown*, IUnknown* row, int, int column, std::wstring& text) {
            // Column numbers include the check column. A number without a definition gives an
            // empty text, as does a CellText that throws.
            const TVSTColumn* definition = grid_->Columns.GetItem(static_cast<std::size_t>(column));
            text = Guarded(L"TfrmKETSRALOTaxPayMain.GetCellText", std::wstring(), [&] {
                return definition ? decisions_.CellText(row, definition->FieldName()) : std::wstring();
            });
        };
        events.OnInitNode = [this](VirtualTree&, TreeNode* parent, TreeNode* node, InitialNodeStates& states) {
            Guarded(L"TfrmKETSRALOTaxPayMain.InitBatchNode", [&] { InitBatchNode(parent, node, states); });
        };
        events.OnInitChildren = [this](IUnknown*, IUnknown* row, unsigned& count) {
            Guarded(L"TfrmKETSRALOTaxPayMain.InitBatchChildren", [&] { InitBatchChildren(row, count); });
        };
        events.OnChecked = [this](VirtualTree&, TreeNode* node) {
            Guarded(L"TfrmKETSRALOTaxPayMain.BatchChecked", [&] { BatchChecked(node); });
        };
        // The amount follows the ticks however they change: a click, a key,
        // the coupling of ticks and selection.
        const auto amount = [this] {
            Guarded(L"TfrmKETSRALOTaxPayMain.UpdateSelectedAmount", [&] { decisions_.UpdateSelectedAmount(); });
        };
        events.OnRowClick = [amount](IUnknown*, int) { amount(); };
        events.OnChecksFollowed = amount;
        events.OnGetFooterValue = [this](TVSTFooterColumn& column, VariantHolder& value, bool& handled) {
            GetFooterValue(column, value, handled);
        };
        grid_->Options().SetCheckSupport(true);
        grid_->Options().SetShowSelectAll(false);
        grid_->Options().SetSortEnabled(false);
        grid_->SetStyle(2);
        KeepSelectionColour(*grid_->Frame().vstMain);
        // Create() has a guard of its own inside the outer scope, so a failure there does not skip
        // the line that starts the timer, and the page still gets its columns and its Start().
        Guarded(L"TfrmKETSRALOTaxPayMain.FormCreate", [this] { decisions_.Create(); });
        tmrInit->SetEnabled(true);
    });
}

void TfrmKETSRALOTaxPayMain::FormDestroy() {
    // The grid's frame stands on pnlVST: it goes before the form's parts.
    grid_.reset();
    Tfrm_DKDJCustomForm::FormDestroy();
}

void TfrmKETSRALOTaxPayMain::tmrInitTimer() {
    // Switched off before anything else: the interval is 10 ms, so a Start() that throws or runs a
    // message loop would otherwise be entered again on a later tick.
    tmrInit->SetEnabled(false);
    GuardedScope(L"TfrmKETSRALOTaxPayMain.InitPayPage", [this] {
        // The columns come first, so that they exist whenever Start() has the page show its
        // batches.
        InitColumns();
        decisions_.Start();
    });
}

void TfrmKETSRALOTaxPayMain::InitColumns() {
    if (!grid_) return;
    grid_->Columns.Clear();
    grid_->Columns.Add().SetWidth(25);
    for (const ColumnSpec& spec : kColumns) {
        TVSTColumn& column = grid_->Columns.Add();
        column.SetCaption(spec.caption);
        column.SetFieldName(spec.key);
        column.SetWidth(spec.width);
        column.SetAlignment(spec.alignment);
    }
    // The result is used without a test, so SDYF must stay a key in kColumns; the same goes for
    // YBTSE below.
    TVSTFooterColumn& count = grid_->Columns.FindByFieldName(L"SDYF")->GetFooterColumn();
    count.SetSummaryKind(SummaryKind::Count);
    count.SetDisplayFormat(L"记录数：0");
    count.SetAlignment(TextAlign::Left);
    TVSTFooterColumn& sum = grid_->Columns.FindByFieldName(L"YBTSE")->GetFooterColumn();
    sum.SetSummaryKind(SummaryKind::Sum);
    // Two sections, positive and negative: 1234.5 shows as 1,234.50 and -1234.5 as -1,234.50.
    sum.SetDisplayFormat(L"#,##0.00;-#,##0.00");
    sum.SetAlignment(TextAlign::Right);
    grid_->BuildColumns();
}

// ---- the buttons -----------------------------------------------------------------------------------------

void TfrmKETSRALOTaxPayMain::btnTaxPayClick() {
    GuardedScope(L"TfrmKETSRALOTaxPayMain.btnTaxPayClick", [this] { decisions_.Pay(); });
}

void TfrmKETSRALOTaxPayMain::btnFeedBackClick() {
    GuardedScope(L"TfrmKETSRALOTaxPayMain.btnFeedBackClick", [this] { decisions_.Feedback(); });
}

void TfrmKETSRALOTaxPayMain::btnHistoryClick() {
    GuardedScope(L"TfrmKETSRALOTaxPayMain.btnHistoryClick", [this] { decisions_.Feedback(); });
}

void TfrmKETSRALOTaxPayMain::btnSearchClick() {
    GuardedScope(L"TfrmKETSRALOTaxPayMain.btnSearchClick", [this] { decisions_.Search(); });
}

void TfrmKETSRALOTaxPayMain::btnExportClick() {
    // The menu opens under the button, as a drop-down would.
    Guarded(L"TfrmKETSRALOTaxPayMain.btnExportClick", [this] {
        // The point is the panel's left edge at the depth of the button's height, turned into
        // screen coordinates; the button's own offset within the panel is added afterwards. With
        // the panel's client origin at screen (100, 200), `below` becomes (100, 228) and the menu
        // opens at (306, 234), the button's lower left corner.
        POINT below{0, btnExport->Height()};
        ::ClientToScreen(pnlBtn->Handle(), &below);
        pmExport->Popup(below.x + btnExport->Left(), below.y + btnExport->Top());
    });
}

void TfrmKETSRALOTaxPayMain::mnimiExportCurPageClick() {
    GuardedScope(L"TfrmKETSRALOTaxPayMain.mnimiExportCurPageClick", [this] { decisions_.ExportSelected(); });
}

void TfrmKETSRALOTaxPayMain::mnimiExportAllClick() {
    GuardedScope(L"TfrmKETSRALOTaxPayMain.mnimiExportAllClick", [this] { decisions_.ExportAll(); });
}

// ---- the grid's callbacks ------------------------------------------------------------------------------

void TfrmKETSRALOTaxPayMain::InitBatchNode(TreeNode* parent, TreeNode* node, InitialNodeStates& states) {
    VirtualTree& tree = *grid_->Frame().vstMain;
    // No parent means a batch: its row is taken by index from grid_->Rows, and it gets the check
    // box. hasChildren is false for a batch without items, so it offers no empty branch; the
    // number of children comes from InitBatchChildren, out of the same ItemsOf call.
    if (!parent) {
        if (node->Index() >= grid_->Rows.size()) return;
        IUnknown* row = grid_->Rows[node->Index()].Get();
        tree.SetNodeData(node, row);
        tree.SetCheckType(node, CheckType::CheckBox);
        const ComPtr<ITaxPayG3PCItem> batch = RowAs<ITaxPayG3PCItem>(row);
        states.hasChildren = batch && !TaxPayDecisions::ItemsOf(*batch.Get()).empty();
        states.expanded = true;
        return;
    }
    // Items get no check box, which keeps the ticks on the top level, where BatchChecked reads
    // them.
    tree.SetCheckType(node, CheckType::None);
    const ComPtr<ITaxPayG3PCItem> batch = RowAs<ITaxPayG3PCItem>(grid_->RowOf(parent));
    if (!batch) return;
    const auto items = TaxPayDecisions::ItemsOf(*batch.Get());
    // ItemsOf is asked afresh for the count and for each node, so the index is tested against the
    // list at hand; past its end the node is left without data.
    if (node->Index() < items.size()) tree.SetNodeData(node, items[node->Index()].Get());
}

void TfrmKETSRALOTaxPayMain::InitBatchChildren(IUnknown* row, unsigned& count) {
    const ComPtr<ITaxPayG3PCItem> batch = RowAs<ITaxPayG3PCItem>(row);
    // A row that is not a batch gets 0 children, which keeps the tree from growing below the
    // collection items.
    count = batch ? static_cast<unsigned>(TaxPayDecisions::ItemsOf(*batch.Get()).size()) : 0;
}

// Which node changed does not matter: the selection is rebuilt from all the ticks. With batches 0
// and 2 of three ticked, `ticked` is {true, false, true}, those two end up selected, and
// select-all stays off because 2 is not 3.
void TfrmKETSRALOTaxPayMain::BatchChecked(TreeNode*) {
    VirtualTree& tree = *grid_->Frame().vstMain;
    // The ticks are read before any selection changes: the grid's ticks
    // follow each change of the selection.
    std::vector<bool> ticked;
    for (unsigned i = 0; i < tree.RootNodeCount(); ++i)
        ticked.push_back(tree.GetCheckState(tree.RootChild(i)) == CheckState::Checked);
    // A tick selects its batch; collection items are never selected.
    tree.BeginUpdate();
    // The parent test short-circuits: an item's Index() counts within its batch, so using it on
    // `ticked` would pick another batch's entry or run past the end.
    for (TreeNode* each = tree.GetFirst(); each; each = tree.GetNext(each))
        tree.SetSelected(each, !tree.NodeParent(each) && ticked[each->Index()]);
    tree.EndUpdate();
    const auto count = static_cast<std::size_t>(std::count(ticked.begin(), ticked.end(), true));
    // count > 0 keeps an empty grid, where 0 equals 0, from showing as fully ticked.
    grid_->SetSelectAllChecked(count > 0 && count == grid_->Rows.size());
    // This comes last because SelectedBatches reads the selection that was just rebuilt.
    decisions_.UpdateSelectedAmount();
}

// Both figures are worked out from the payable batches, not from the tree's nodes, so the item
// rows are not handed in as rows of their own. For other summary kinds, or a sum without a column,
// `handled` keeps the value it came with.
void TfrmKETSRALOTaxPayMain::GetFooterValue(TVSTFooterColumn& column, VariantHolder& value, bool& handled) {
    const auto batches = decisions_.PayableBatches();
    if (column.GetSummaryKind() == SummaryKind::Count) {
        value = VariantHolder::Int(TaxPayDecisions::FooterCount(batches));
        handled = true;
    } else if (column.GetSummaryKind() == SummaryKind::Sum && column.Column()) {
        value = VariantHolder::Currency(TaxPayDecisions::FooterSum(batches, column.Column()->FieldName()));
        handled = true;
    }
}

// ---- what the decisions show ----------------------------------------------------------------------------

void TfrmKETSRALOTaxPayMain::ShowPeriod(const std::wstring& text) { lblSDYF->SetCaption(text); }

// The items go in before the index, since each index refers to the new list.
void TfrmKETSRALOTaxPayMain::ShowMonths(const MonthLists& lists) {
    cbxSdyfQ->SetItems(lists.from);
    cbxSdyfQ->SetItemIndex(lists.fromIndex);
    cbxSdyfZ->SetItems(lists.to);
    cbxSdyfZ->SetItemIndex(lists.toIndex);
}

MonthChoice TfrmKETSRALOTaxPayMain::ChosenMonths() {
    return MonthChoice{cbxSdyfQ->ItemIndex(), cbxSdyfQ->Text(), cbxSdyfZ->ItemIndex(), cbxSdyfZ->Text()};
}

void TfrmKETSRALOTaxPayMain::ShowBatches() {
    if (!grid_) return;
    grid_->ShowRows(decisions_.PayableBatches());
    // Every batch opens on its collection items.
    VirtualTree& tree = *grid_->Frame().vstMain;
    for (unsigned i = 0; i < tree.RootNodeCount(); ++i) tree.SetExpanded(tree.RootChild(i), true);
    grid_->Frame().LayoutContent();
    // A batch is paid by its report's name, and a period's names differ only
    // at their end (a leaving report names its department): the report,
    // item and amount columns widen to their texts rather than cut them.
    grid_->WidenToTexts({kReportColumn, kItemColumn, kAmountColumn});
}

std::vector<ComPtr<ITaxPayG3PCItem>> TfrmKETSRALOTaxPayMain::SelectedBatches() {
    // Rows that do not cast to a batch are passed over, so a selected collection item adds
    // nothing. With nothing selected the list is empty.
    std::vector<ComPtr<ITaxPayG3PCItem>> batches;
    if (!grid_) return batches;
    for (const GridRow& row : grid_->GetSelectedRows())
        if (ComPtr<ITaxPayG3PCItem> batch = RowAs<ITaxPayG3PCItem>(row.Get())) batches.push_back(batch);
    return batches;
}

void TfrmKETSRALOTaxPayMain::ShowSelectedAmount(const std::wstring& text) { lblYBTSE->SetCaption(text); }

void TfrmKETSRALOTaxPayMain::ClosePage() { Close(); }

bool TfrmKETSRALOTaxPayMain::ChooseAgreementAndPay(ITaxPayG3XYItems* agreements, ComPtr<ITaxPayG3PCItems>& batches) {
    // The list goes on by reference, so when the payment replaces it, the caller's own pointer
    // changes. A cancelled dialog and a payment that returned false look the same here: both give
    // false.
    return ShowPayTaxChoose(agreements, batches);
}

void TfrmKETSRALOTaxPayMain::WaitForFeedback() { ShowAutoFeedback(); }

std::optional<std::wstring> TfrmKETSRALOTaxPayMain::ChooseExportPath() {
    return ChooseSpreadsheetPath(L"税款缴纳明细", L"缴款信息", Handle());
}
