#include "filing/KESTRALOTaxQueryMainView.h"

#include "filing/FilingLook.h"
#include "filing/KESTRALOTaxQueryDetailView.h"
#include "filing/PaymentGrid.h"
#include "frame/GuardedScope.h"

namespace {

constexpr int kButtonBarHeight = 40;
constexpr int kSearchPanelHeight = 89;
constexpr int kFieldWidth = 120;
constexpr int kFieldHeight = 25;
constexpr int kButtonHeight = 28;
constexpr int kRow1 = 14;
constexpr int kRow2 = 50;
using filing_look::kLineColor;
// The grid's report name and amount columns.
constexpr std::size_t kReportColumn = 1;
constexpr std::size_t kToPayColumn = 2;
constexpr std::size_t kPaidColumn = 3;

DATE Today() {
    SYSTEMTIME now{};
    GetLocalTime(&now);
    now.wHour = now.wMinute = now.wSecond = now.wMilliseconds = 0;
    DATE day = 0;
    SystemTimeToVariantTime(&now, &day);
    return day;
}

}  // namespace

TfrmKESTRALOTaxQueryMain::TfrmKESTRALOTaxQueryMain(Component* owner) : Tfrm_DKDJCustomForm(owner) {}

// ---- the form's parts ----------------------------------------------------------------

TVELSpeedButton* TfrmKESTRALOTaxQueryMain::MakeButton(WinControl* parent, const wchar_t* name,
                                                      const wchar_t* caption, int left, int top, int width) {
    auto* button = Make<TVELSpeedButton>();
    button->SetName(name);
    button->SetCaption(caption);
    button->SetBounds(left, top, width, kButtonHeight);
    StyleFilingButton(*button, PageFont(L"微软雅黑", 12));
    button->SetParent(parent);
    return button;
}

Label* TfrmKESTRALOTaxQueryMain::MakeLabel(const wchar_t* name, const wchar_t* caption, int left, int top,
                                           int width) {
    auto* label = Make<Label>();
    label->SetName(name);
    label->SetCaption(caption);
    label->SetAlignment(TextAlign::Right);
    label->SetBounds(left, top + 4, width, 18);
    label->SetTransparent(true);
    label->SetParent(pnlSearch);
    return label;
}

TVELComboBox* TfrmKESTRALOTaxQueryMain::MakeCombo(const wchar_t* name, int left, int top) {
    auto* combo = Make<TVELComboBox>();
    combo->SetName(name);
    combo->SetStyle(ComboStyle::DropDownList);
    combo->SetBounds(left, top, kFieldWidth, kFieldHeight);
    combo->SetDropDownCount(12);
    combo->SetParent(pnlSearch);
    return combo;
}

TXPTillerDateEdit* TfrmKESTRALOTaxQueryMain::MakeDateEdit(const wchar_t* name, int left, int top) {
    auto* edit = Make<TXPTillerDateEdit>();
    edit->SetName(name);
    edit->SetBounds(left, top, kFieldWidth, kFieldHeight);
    edit->SetEditMask(L"!0000-00-00;0;_");
    edit->SetDateFormat(L"yyyymmdd");
    edit->SetCalendarMonthFormat(L"yyyy年mm月");
    edit->SetTodayCaption(L"今天");
    edit->SetParent(pnlSearch);
    return edit;
}

void TfrmKESTRALOTaxQueryMain::CreateComponents() {
    Tfrm_DKDJCustomForm::CreateComponents();
    SetCaption(L"缴款历史查询");
    SetBounds(0, 0, 1000, 600);
    MakeButtonBar();
    MakeSearchPanel();

    pnlVST = Make<TQuorPanel>();
    pnlVST->SetName(L"pnlVST");
    pnlVST->SetAlign(Align::Client);
    pnlVST->SetColor(colors::White);
    pnlVST->SetParent(this);

    tmrInit = Make<Timer>();
    tmrInit->SetName(L"tmrInit");
    tmrInit->SetEnabled(false);
    tmrInit->SetInterval(10);
    tmrInit->OnTimer = [this](Timer*) { tmrInitTimer(); };
}

void TfrmKESTRALOTaxQueryMain::MakeButtonBar() {
    pnlBtn = Make<TQuorPanel>();
    pnlBtn->SetName(L"pnlBtn");
    pnlBtn->SetAlign(Align::Top);
    pnlBtn->SetHeight(kButtonBarHeight);
    StyleButtonStrip(*pnlBtn);
    pnlBtn->SetParent(this);

    const int top = (kButtonBarHeight - kButtonHeight) / 2;
    btnShowDetail = MakeButton(pnlBtn, L"btnShowDetail", L"查看明细", 10, top, 90);
    btnShowDetail->OnClick = [this](Control*) { btnShowDetailClick(); };
    btnExport = MakeButton(pnlBtn, L"btnExport", L"导出", 110, top, 65);
    btnExport->OnClick = [this](Control*) { btnExportClick(); };

    pnl10 = Make<TQuorPanel>();
    pnl10->SetName(L"pnl10");
    pnl10->SetAlign(Align::Right);
    pnl10->SetWidth(120);
    pnl10->SetTransparent(true);
    pnl10->SetParent(pnlBtn);
    btnFeedBack = Make<TPNGImageButton>();
    btnFeedBack->SetName(L"btnFeedBack");
    btnFeedBack->SetAutoSize(false);
    btnFeedBack->SetBounds(10, top, 90, kButtonHeight);
    btnFeedBack->SetVisible(false);
    btnFeedBack->SetParent(pnl10);
    btnFeedBack->OnClick = [this](Control*) { btnFeedBackClick(); };
}

void TfrmKESTRALOTaxQueryMain::MakeSearchPanel() {
    pnlSearch = Make<TQuorPanel>();
    pnlSearch->SetName(L"pnlSearch");
    pnlSearch->SetAlign(Align::Top);
    pnlSearch->SetHeight(kSearchPanelHeight);
    pnlSearch->SetTop(kButtonBarHeight);
    StyleSearchStrip(*pnlSearch);
    pnlSearch->SetParent(this);

    lbl1 = MakeLabel(L"lbl1", L"所得月份：", 10, kRow1, 76);
    cbxSdyfQ = MakeCombo(L"cbxSdyfQ", 90, kRow1);
    lbl2 = MakeLabel(L"lbl2", L"至", 212, kRow1, 24);
    lbl2->SetAlignment(TextAlign::Center);
    cbxSdyfZ = MakeCombo(L"cbxSdyfZ", 238, kRow1);
    lbl3 = MakeLabel(L"lbl3", L"缴款状态：", 376, kRow1, 76);
    cbxJkzt = MakeCombo(L"cbxJkzt", 456, kRow1);

    lbl4 = MakeLabel(L"lbl4", L"缴款日期：", 10, kRow2, 76);
    dtJkrqQ = MakeDateEdit(L"dtJkrqQ", 90, kRow2);
    lbl5 = MakeLabel(L"lbl5", L"至", 212, kRow2, 24);
    lbl5->SetAlignment(TextAlign::Center);
    dtJkrqZ = MakeDateEdit(L"dtJkrqZ", 238, kRow2);
    btnSearch = MakeButton(pnlSearch, L"btnSearch", L"查 询", 386, kRow2 - 2, 65);
    btnSearch->OnClick = [this](Control*) { btnSearchClick(); };
    btnClear = MakeButton(pnlSearch, L"btnClear", L"重 置", 461, kRow2 - 2, 65);
    btnClear->OnClick = [this](Control*) { btnClearClick(); };
}

// ---- creation and the first query ------------------------------------------------------

void TfrmKESTRALOTaxQueryMain::FormCreate() {
    Tfrm_DKDJCustomForm::FormCreate();
    GuardedScope(L"TfrmKESTRALOTaxQueryMain.FormCreate", [this] {
        grid_ = std::make_unique<TVSTGridViewer>(pnlVST);
        TVSTEvents& events = grid_->Events();
        events.OnRowDblClick = [this](IUnknown*, int) {
            GuardedScope(L"TfrmKESTRALOTaxQueryMain.VSTDblClick", [this] {
                const ComPtr<ITaxPayG3PCItem> batch =
                    ComPtr<IUnknown>(grid_->GetFocusedRow()).As<ITaxPayG3PCItem>();
                if (batch) ShowPayDetail(batch.Get());
            });
        };
        events.OnGetCellText = [this](IUnknown*, IUnknown* row, int, int column, std::wstring& text) {
            const TVSTColumn* definition = grid_->Columns.GetItem(static_cast<std::size_t>(column));
            text = Guarded(L"TfrmKESTRALOTaxQueryMain.GetCellText", std::wstring(), [&] {
                return definition ? decisions_.CellText(row, definition->FieldName()) : std::wstring();
            });
        };
        events.OnGetFooterValue = [this](TVSTFooterColumn& footer, VariantHolder& value, bool& handled) {
            handled = decisions_.FooterValue(footer.GetSummaryKind(), footer.Column()->FieldName(), value);
        };
        grid_->SetStyle(2);
        decisions_.Create();
        tmrInit->SetEnabled(true);
    });
}

void TfrmKESTRALOTaxQueryMain::FormDestroy() {
    // The grid's frame stands on pnlVST: it goes before the form's parts.
    grid_.reset();
    Tfrm_DKDJCustomForm::FormDestroy();
}

void TfrmKESTRALOTaxQueryMain::tmrInitTimer() {
    tmrInit->SetEnabled(false);
    GuardedScope(L"TfrmKESTRALOTaxQueryMain.tmrInitTimer", [this] {
        InitQueryControls();
        InitColumns();
        DoQuery();
        RefreshGrid();
    });
}

void TfrmKESTRALOTaxQueryMain::InitColumns() {
    using Kind = SummaryKind;
    using D = TaxQueryDecisions;
    SetUpPaymentGrid(*grid_, {
                                 {L"所得月份", D::kMonthKey, 100, TextAlign::Left, Kind::Count},
                                 {L"申报表", D::kReportKey, 150, TextAlign::Left},
                                 {L"应补（退）税额", D::kToPayKey, 150, TextAlign::Right, Kind::Sum},
                                 {L"实缴税额", D::kPaidKey, 150, TextAlign::Right, Kind::Sum},
                                 {L"缴款日期", D::kDateKey, 120, TextAlign::Left},
                                 {L"缴款状态", D::kStateKey, 100, TextAlign::Left},
                             });
}

void TfrmKESTRALOTaxQueryMain::InitQueryControls() {
    const TaxQueryControlItems items = decisions_.QueryItems(Today());
    dtJkrqQ->SetDate(items.dateFrom);
    dtJkrqZ->SetDate(items.dateTo);
    cbxSdyfQ->SetItems(items.months);
    cbxSdyfZ->SetItems(items.months);
    cbxSdyfQ->SetItemIndex(items.monthIndex);
    cbxSdyfZ->SetItemIndex(items.monthIndex);
    cbxJkzt->SetItems(items.states);
    cbxJkzt->SetItemIndex(0);
}

TaxQueryFields TfrmKESTRALOTaxQueryMain::QueryFields() const {
    TaxQueryFields fields;
    fields.monthFromIndex = cbxSdyfQ->ItemIndex();
    fields.monthToIndex = cbxSdyfZ->ItemIndex();
    fields.monthFrom = cbxSdyfQ->Text();
    fields.monthTo = cbxSdyfZ->Text();
    fields.state = cbxJkzt->Text();
    fields.dateFrom = dtJkrqQ->Date();
    fields.dateTo = dtJkrqZ->Date();
    return fields;
}

void TfrmKESTRALOTaxQueryMain::DoQuery() { decisions_.DoQuery(QueryFields()); }

void TfrmKESTRALOTaxQueryMain::RefreshGrid() {
    if (!grid_) return;
    grid_->ShowRows(decisions_.Rows());
    // The widths are what a short report name and a small amount take: the
    // longer names (a leaving report names its department) and larger
    // amounts widen their columns rather than being cut off.
    grid_->WidenToTexts({kReportColumn, kToPayColumn, kPaidColumn});
}

std::vector<IUnknown*> TfrmKESTRALOTaxQueryMain::SelectedRows() {
    std::vector<IUnknown*> rows;
    if (!grid_) return rows;
    for (const GridRow& row : grid_->GetSelectedRows()) rows.push_back(row.Get());
    return rows;
}

// ---- the clerk's buttons ------------------------------------------------------------------

void TfrmKESTRALOTaxQueryMain::btnSearchClick() {
    GuardedScope(L"TfrmKESTRALOTaxQueryMain.btnSearchClick", [this] {
        DoQuery();
        RefreshGrid();
    });
}

void TfrmKESTRALOTaxQueryMain::btnClearClick() {
    GuardedScope(L"TfrmKESTRALOTaxQueryMain.btnClearClick", [this] { InitQueryControls(); });
}

void TfrmKESTRALOTaxQueryMain::btnShowDetailClick() {
    GuardedScope(L"TfrmKESTRALOTaxQueryMain.btnShowDetailClick", [this] {
        if (const ComPtr<ITaxPayG3PCItem> batch = decisions_.DetailTarget(SelectedRows()))
            ShowPayDetail(batch.Get());
    });
}

void TfrmKESTRALOTaxQueryMain::ShowPayDetail(ITaxPayG3PCItem* batch) {
    GuardedScope(L"TfrmKESTRALOTaxQueryMain.ShowPayDetail", [this, batch] {
        if (batch && decisions_.DetailAvailable(*batch)) ShowTaxQueryDetail(batch);
    });
}

void TfrmKESTRALOTaxQueryMain::btnExportClick() {
    GuardedScope(L"TfrmKESTRALOTaxQueryMain.btnExportClick", [this] { decisions_.Export(Handle()); });
}

void TfrmKESTRALOTaxQueryMain::btnFeedBackClick() {
    GuardedScope(L"TfrmKESTRALOTaxQueryMain.btnFeedBackClick", [this] { decisions_.FetchFeedback(QueryFields()); });
}
