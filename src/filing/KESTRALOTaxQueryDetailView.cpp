/*
 * Shows one tax payment as a dialog: read-only fields above a grid of its items, with footer
 * totals and an export button. ShowTaxQueryDetail hands the batch over through the prepare step,
 * and decisions_ does the loading from it. CreateComponents builds the panels and fields,
 * FormCreate puts the grid on pnlVST, and FormShow makes the columns, fills the fields from the
 * header and then loads and shows the items. The batch has to be set before FormShow, which starts
 * reading from it.
 */
#include "filing/KESTRALOTaxQueryDetailView.h"

#include "filing/FilingLook.h"
#include "filing/PaymentGrid.h"
#include "frame/GuardedScope.h"
#include "ui/DialogRunner.h"

namespace {

constexpr int kClientWidth = 952;
constexpr int kClientHeight = 520;
constexpr int kButtonBarHeight = 40;
constexpr int kFieldsHeight = 81;
constexpr int kFieldHeight = 25;
constexpr int kLabelWidth = 70;
constexpr int kRow1 = 12;
constexpr int kRow2 = 46;
using filing_look::kLineColor;

}  // namespace

TfrmKESTRALOTaxQueryDetail::TfrmKESTRALOTaxQueryDetail(Component* owner) : Tfrm_DKDJCustomDlg(owner) {}

// `left` is the label's place, not the field's: the field starts 70 + 4 pixels further on, so 426
// puts it at 500. The label sits 4 pixels lower than the field's top. pnlSearch must exist by
// then, as it is the parent of both.
TVELEdit* TfrmKESTRALOTaxQueryDetail::MakeField(const wchar_t* name, const wchar_t* caption, int left, int top,
                                                int width) {
    auto* label = Make<Label>();
    label->SetCaption(caption);
    label->SetAlignment(TextAlign::Right);
    label->SetBounds(left, top + 4, kLabelWidth, 18);
    label->SetTransparent(true);
    label->SetParent(pnlSearch);

    auto* edit = Make<TVELEdit>();
    edit->SetName(name);
    edit->SetBounds(left + kLabelWidth + 4, top, width, kFieldHeight);
    edit->SetBorderColor(0x0099FF);
    edit->SetUnfocusedColor(kLineColor);
    edit->SetReadOnly(true);
    edit->SetParent(pnlSearch);
    return edit;
}

void TfrmKESTRALOTaxQueryDetail::CreateComponents() {
    Tfrm_DKDJCustomDlg::CreateComponents();
    // Borderless: the window is the client area.
    SetBounds(0, 0, kClientWidth, kClientHeight);
    SetCaption(TaxQueryDetailDecisions::kTitle);
    lblSysTitle->SetCaption(TaxQueryDetailDecisions::kTitle);
    pnl_bottom->SetHeight(0);

    pnlBtn = Make<TQuorPanel>();
    pnlBtn->SetName(L"pnlBtn");
    pnlBtn->SetAlign(Align::Top);
    pnlBtn->SetHeight(kButtonBarHeight);
    StyleButtonStrip(*pnlBtn);
    pnlBtn->SetParent(pnlDlgClient);

    btnExport = Make<TVELSpeedButton>();
    btnExport->SetName(L"btnExport");
    btnExport->SetCaption(L"导出");
    btnExport->SetBounds(10, (kButtonBarHeight - 28) / 2, 65, 28);
    StyleFilingButton(*btnExport, PageFont(L"宋体", 12));
    btnExport->SetParent(pnlBtn);
    btnExport->OnClick = [this](Control*) { btnExportClick(); };

    pnlSearch = Make<TQuorPanel>();
    pnlSearch->SetName(L"pnlSearch");
    pnlSearch->SetAlign(Align::Top);
    pnlSearch->SetHeight(kFieldsHeight);
    // The top equals the button strip's height, so that this top-aligned panel stacks below pnlBtn
    // and not above it.
    pnlSearch->SetTop(kButtonBarHeight);
    StyleSearchStrip(*pnlSearch);
    pnlSearch->SetParent(pnlDlgClient);
    // Two rows whose right-hand fields line up; each label's text keeps a
    // gap to the field before it.
    edtJkzh = MakeField(L"edtJkzh", L"缴款账户：", 6, kRow1, 340);
    // A field ends at left + 74 + width. The first row's fields end at 420, 750 and 944, the
    // second's at 420, 610, 778 and 944, each short of the next label or of the window's 952. A
    // changed width has to be checked against the label that follows.
    edtKhyh = MakeField(L"edtKhyh", L"开户银行：", 426, kRow1, 250);
    edtSdyf = MakeField(L"edtSdyf", L"所得月份：", 782, kRow1, 88);
    edtBBLB = MakeField(L"edtBBLB", L"申报表：", 6, kRow2, 340);
    edtJkrq = MakeField(L"edtJkrq", L"缴款日期：", 426, kRow2, 110);
    edtJkzt = MakeField(L"edtJkzt", L"缴款状态：", 614, kRow2, 90);
    edtSjse = MakeField(L"edtSjse", L"实缴税额：", 782, kRow2, 88);

    pnlVST = Make<TQuorPanel>();
    pnlVST->SetName(L"pnlVST");
    pnlVST->SetAlign(Align::Client);
    pnlVST->SetColor(colors::White);
    pnlVST->SetParent(pnlDlgClient);
}

void TfrmKESTRALOTaxQueryDetail::FormCreate() {
    Tfrm_DKDJCustomDlg::FormCreate();
    grid_ = std::make_unique<TVSTGridViewer>(pnlVST);
    TVSTEvents& events = grid_->Events();
    events.OnGetCellText = [this](IUnknown*, IUnknown* row, int, int column, std::wstring& text) {
        const TVSTColumn* definition = grid_->Columns.GetItem(static_cast<std::size_t>(column));
        text = Guarded(L"TfrmKESTRALOTaxQueryDetail.GetCellText", std::wstring(), [&] {
            return definition ? decisions_.CellText(row, definition->FieldName()) : std::wstring();
        });
    };
    events.OnGetFooterValue = [this](TVSTFooterColumn& footer, VariantHolder& value, bool& handled) {
        handled = decisions_.FooterValue(footer.GetSummaryKind(), footer.Column()->FieldName(), value);
    };
    grid_->SetStyle(2);
}

void TfrmKESTRALOTaxQueryDetail::FormDestroy() {
    // The grid's frame stands on a panel of this dialog: it goes first.
    grid_.reset();
    Tfrm_DKDJCustomDlg::FormDestroy();
}

void TfrmKESTRALOTaxQueryDetail::SetBatch(ITaxPayG3PCItem* batch) {
    decisions_.SetBatch(ComPtr<ITaxPayG3PCItem>(batch));
}

void TfrmKESTRALOTaxQueryDetail::FormShow() {
    Tfrm_DKDJCustomDlg::FormShow();
    GuardedScope(L"TfrmKESTRALOTaxQueryDetail.FormShow", [this] {
        InitColumns();
        // The header is loaded whole before the first field is touched, so a LoadHeader that
        // throws leaves the fields as they were, not half filled.
        const TaxQueryDetailHeader header = decisions_.LoadHeader();
        edtJkzh->SetText(header.account);
        edtKhyh->SetText(header.bank);
        edtSdyf->SetText(header.month);
        edtBBLB->SetText(header.report);
        edtJkrq->SetText(header.date);
        edtJkzt->SetText(header.state);
        edtSjse->SetText(header.paid);
    });
    // Items the host can't give leave the payment's fields standing.
    GuardedScope(L"TfrmKESTRALOTaxQueryDetail.LoadItems", [this] { decisions_.LoadItems(); });
    // Runs whatever became of the items: the steps of FormShow are guarded separately, so after a
    // failed LoadItems the grid is still given what Rows() then holds.
    Guarded(L"TfrmKESTRALOTaxQueryDetail.FillGrid", [this] { FillGrid(); });
}

void TfrmKESTRALOTaxQueryDetail::InitColumns() {
    // The columns are made once, on the first show.
    if (grid_->Columns.Count() > 0) return;
    using Kind = SummaryKind;
    using D = TaxQueryDetailDecisions;
    // The keys become the columns' field names, which is what CellText and FooterValue are asked
    // with, so both must know each key used here. The item column is set to count and the two tax
    // amounts to sum; the other entries name no summary kind.
    SetUpPaymentGrid(*grid_, {
                                 {L"征收品目", D::kItemKey, 200, TextAlign::Left, Kind::Count},
                                 {L"税率", D::kRateKey, 70, TextAlign::Right},
                                 {L"税款所属期起", D::kPeriodStartKey, 100, TextAlign::Left},
                                 {L"税款所属期止", D::kPeriodEndKey, 100, TextAlign::Left},
                                 {L"应补（退）税额", D::kToPayKey, 150, TextAlign::Right, Kind::Sum},
                                 {L"实缴税额", D::kPaidKey, 150, TextAlign::Right, Kind::Sum},
                                 {L"缴款期限", D::kDeadlineKey, 120, TextAlign::Left},
                             });
}

void TfrmKESTRALOTaxQueryDetail::FillGrid() {
    grid_->ShowRows(decisions_.Rows());
}

void TfrmKESTRALOTaxQueryDetail::btnExportClick() {
    GuardedScope(L"TfrmKESTRALOTaxQueryDetail.btnExportClick", [this] { decisions_.Export(Handle()); });
}

void ShowTaxQueryDetail(ITaxPayG3PCItem* batch) {
    DialogSteps<TfrmKESTRALOTaxQueryDetail> steps;
    // The lambda captures the bare pointer, so the caller must keep the batch alive until the
    // dialog has taken it.
    steps.prepare = [batch](TfrmKESTRALOTaxQueryDetail& dialog) { dialog.SetBatch(batch); };
    RunDialog(steps);
}
