/*
 * Shows the list of annual declarations with a query panel above it and a page bar below, and
 * opens the per-person editor on a record. Handlers gather what the controls hold and pass it to
 * decisions_, which works with the host and mostly answers whether the rows changed; RefreshGrid
 * then redraws the grid, the counts and the buttons from it. Creation builds the controls and the
 * grid, showing fills the combos and runs the first query, and a posted message starts the yearly
 * check afterwards. The country field is a type-ahead edit laid over a hidden combo, sharing its
 * drop-down and a placeholder text among several handlers.
 */
#include "entry/KESTRALOView.h"

#include "entry/KESTRALOMainEdit.h"
#include "entry/KESTSBErrList.h"
#include "entry/TypeAheadList.h"
#include "frame/GuardedScope.h"
#include "platform/Application.h"
#include "ui/SpreadsheetPath.h"

namespace {

constexpr int kOperationBarHeight = 44;
constexpr int kPageBarHeight = 32;
constexpr int kButtonWidth = 67;
constexpr int kButtonHeight = 28;
constexpr int kFieldHeight = 24;
constexpr int kListBoxHeight = 120;
// Taken out of the country field's width: of 160 the edit gets 136 and the search button 24.
constexpr int kSearchButtonWidth = 24;
constexpr Color kPeriodColor = 0x469DE6;

// The grid's columns: caption, field key, fixed, width.
struct ColumnSpec {
    const wchar_t* caption;
    // Becomes the column's field name, which the grid hands back to CellText to choose the value.
    const wchar_t* key;
    bool fixed;
    int width;
};

// In display order. InitColumns puts a tick column in front, so entry i is grid column i + 1: 姓名
// is entry 3 and column 4.
const ColumnSpec kColumns[] = {
    {L"序号", listpage_keys::RowNumber, true, 60},   {L"申报种类", listpage_keys::Kind, true, 100},
    {L"申报年度", L"SBND", true, 120},               {L"姓名", L"XM", true, 120},
    {L"证照类型", listpage_keys::CertType, false, 85}, {L"证照号码", L"ZZHM", false, 140},
    {L"国籍（地区）", listpage_keys::Country, false, 140}, {L"来华时间", L"LHSJ", false, 120},
};

// For controls placed by their distance from the right edge, so that they follow it when the page
// changes width.
constexpr Anchors kRightAnchors{false, true, true, false};

// The checking flag goes down on every way out of the check.
class CheckingScope {
public:
    // Raises the flag at once and keeps a reference to it, so the flag has to outlive the scope.
    // Copying is ruled out because the end of a copy would lower the flag while the check still
    // runs.
    explicit CheckingScope(bool& flag) : flag_(flag) { flag_ = true; }
    ~CheckingScope() { flag_ = false; }
    CheckingScope(const CheckingScope&) = delete;
    CheckingScope& operator=(const CheckingScope&) = delete;

private:
    bool& flag_;
};

// Takes screen coordinates, the kind GetCursorPos and GetWindowRect both use. A null or hidden
// window counts as not hit, so a closed drop-down doesn't claim the place where it last stood.
bool InsideWindow(HWND window, POINT screen) {
    RECT r{};
    return window && IsWindowVisible(window) && GetWindowRect(window, &r) && PtInRect(&r, screen);
}

}  // namespace

Tfrm_KESTRALOView::Tfrm_KESTRALOView(Component* owner) : Tfrm_DKDJCustomForm(owner) {}

// ---- the form's parts ----------------------------------------------------------------

TVELSpeedButton* Tfrm_KESTRALOView::MakeButton(WinControl* parent, const wchar_t* name, const wchar_t* caption,
                                               int left, int top, int width) {
    auto* button = Make<TVELSpeedButton>();
    button->SetName(name);
    button->SetCaption(caption);
    button->SetBounds(left, top, width, kButtonHeight);
    button->SetParent(parent);
    return button;
}

// The label takes the same top as its field and is moved down by 4 to sit level with the text: in
// row 10 it spans 14 to 32 beside a field spanning 10 to 34.
Label* Tfrm_KESTRALOView::MakeLabel(WinControl* parent, const wchar_t* caption, int left, int top, int width) {
    auto* label = Make<Label>();
    label->SetCaption(caption);
    label->SetAlignment(TextAlign::Right);
    label->SetBounds(left, top + 4, width, 18);
    label->SetParent(parent);
    return label;
}

TVELComboBox* Tfrm_KESTRALOView::MakeCombo(WinControl* parent, const wchar_t* name, int left, int top, int width) {
    auto* combo = Make<TVELComboBox>();
    combo->SetName(name);
    // Pick-only style: the clerk can't type into it, so the text QueryFields reads is one of the
    // entries or empty.
    combo->SetStyle(ComboStyle::DropDownList);
    combo->SetBounds(left, top, width, kFieldHeight);
    combo->SetDropDownCount(12);
    combo->SetParent(parent);
    return combo;
}

TVELEdit* Tfrm_KESTRALOView::MakeEdit(WinControl* parent, const wchar_t* name, int left, int top, int width) {
    auto* edit = Make<TVELEdit>();
    edit->SetName(name);
    edit->SetBounds(left, top, width, kFieldHeight);
    edit->SetParent(parent);
    return edit;
}

// pnlTitle comes first because the operation bar and the query panel are its children and take
// their width from it. Its height is the sum of the two, 44 plus the query panel's.
void Tfrm_KESTRALOView::CreateComponents() {
    Tfrm_DKDJCustomForm::CreateComponents();
    SetCaption(L"外籍人年度申报(清算)");
    SetBounds(0, 0, 1000, 600);

    pnlTitle = Make<TQuorPanel>();
    pnlTitle->SetName(L"pnlTitle");
    pnlTitle->SetBounds(0, 0, Width(), kOperationBarHeight + KESTRALOViewDecisions::kQueryPanelHeight);
    pnlTitle->SetAlign(Align::Top);
    pnlTitle->SetColor(colors::White);
    pnlTitle->SetParent(this);
    MakeOperationBar();
    MakeQueryPanel();
    MakePageBar();

    pnlInfo = Make<TQuorPanel>();
    pnlInfo->SetName(L"pnlInfo");
    pnlInfo->SetAlign(Align::Client);
    pnlInfo->SetColor(colors::White);
    pnlInfo->SetParent(this);
    MakeCountryDropDown();
}

// The buttons are set out from the left by one running position, while the fold button is measured
// from the right edge.
void Tfrm_KESTRALOView::MakeOperationBar() {
    pnlOperation = Make<TQuorPanel>();
    pnlOperation->SetName(L"pnlOperation");
    pnlOperation->SetBounds(0, 0, pnlTitle->Width(), kOperationBarHeight);
    pnlOperation->SetAlign(Align::Top);
    pnlOperation->SetColor(colors::White);
    pnlOperation->SetParent(pnlTitle);

    lbl_NY = Make<Label>();
    lbl_NY->SetName(L"lbl_NY");
    Font period = lbl_NY->GetFont();
    period.SetName(L"微软雅黑");
    period.SetHeight(-19);
    period.SetColor(kPeriodColor);
    lbl_NY->SetFont(period);
    lbl_NY->SetBounds(14, 9, 130, 26);
    lbl_NY->SetParent(pnlOperation);

    // Centres the buttons in the bar: (44 - 28) / 2 gives 8 above and below.
    const int top = (kOperationBarHeight - kButtonHeight) / 2;
    int left = 150;
    // Returns the current position and moves on by 67 + 6, so the buttons start at 150, 223, 296
    // and so on. The calls therefore have to stay in display order.
    const auto next = [&left] {
        const int at = left;
        left += kButtonWidth + 6;
        return at;
    };
    btn_Add = MakeButton(pnlOperation, L"btn_Add", L"添加", next(), top, kButtonWidth);
    btn_Add->SetButtonKind(TModalButtonKind::mbkInsert);
    btn_Add->OnClick = [this](Control*) { btn_AddClick(); };
    btn_Modify = MakeButton(pnlOperation, L"btn_Modify", L"修改", next(), top, kButtonWidth);
    btn_Modify->SetButtonKind(TModalButtonKind::mbkModify);
    // Disabled until RefreshGrid finds rows to work on; from then on it switches Modify, Delete,
    // Export and Print together.
    btn_Modify->SetEnabled(false);
    btn_Modify->OnClick = [this](Control*) { btn_ModifyClick(); };
    btn_Del = MakeButton(pnlOperation, L"btn_Del", L"删除", next(), top, kButtonWidth);
    btn_Del->SetButtonKind(TModalButtonKind::mbkDelete);
    btn_Del->SetEnabled(false);
    btn_Del->OnClick = [this](Control*) { btn_DelClick(); };
    btn_Export = MakeButton(pnlOperation, L"btn_Export", L"导出", next(), top, kButtonWidth);
    btn_Export->SetButtonKind(TModalButtonKind::mbkExport);
    btn_Export->OnClick = [this](Control*) { btn_ExportClick(); };
    btn_Print = MakeButton(pnlOperation, L"btn_Print", L"打印", next(), top, kButtonWidth);
    btn_Print->SetButtonKind(TModalButtonKind::mbkPrint);
    btn_Print->OnClick = [this](Control*) { btn_PrintClick(); };
    btn_Import = MakeButton(pnlOperation, L"btn_Import", L"导入▼", next(), top, kButtonWidth);
    btn_Import->SetVisible(false);

    // 111 wide with a margin of 14, so it starts 125 from the right edge.
    btnSearch = MakeButton(pnlOperation, L"btnSearch", L"收折查询条件", pnlOperation->Width() - 111 - 14, top, 111);
    btnSearch->SetAnchors(kRightAnchors);
    btnSearch->OnClick = [this](Control*) { btnSearchClick(); };
}

void Tfrm_KESTRALOView::MakeQueryPanel() {
    pnlQuery = Make<TQuorPanel>();
    pnlQuery->SetName(L"pnlQuery");
    pnlQuery->SetBounds(0, kOperationBarHeight, pnlTitle->Width(), KESTRALOViewDecisions::kQueryPanelHeight);
    pnlQuery->SetAlign(Align::Top);
    pnlQuery->SetColor(0xFAF7F5);
    pnlQuery->SetParent(pnlTitle);

    constexpr int row1 = 10, row2 = 44;
    MakeLabel(pnlQuery, L"申报种类：", 4, row1, 76);
    cbbSBLB = MakeCombo(pnlQuery, L"cbbSBLB", 82, row1, 120);
    MakeLabel(pnlQuery, L"姓名：", 206, row1, 50);
    edtXM = MakeEdit(pnlQuery, L"edtXM", 258, row1, 110);
    MakeLabel(pnlQuery, L"证照类型：", 372, row1, 76);
    cbbZZLX = MakeCombo(pnlQuery, L"cbbZZLX", 450, row1, 120);
    MakeLabel(pnlQuery, L"证照号码：", 574, row1, 76);
    edtZZHM = MakeEdit(pnlQuery, L"edtZZHM", 652, row1, 130);

    MakeLabel(pnlQuery, L"国籍(地区)：", 4, row2, 76);
    // The combo and the edit share one place. InitCountryEdit hides the combo and takes its bounds
    // for the edit and the search button, so the combo serves as the template of the field.
    cbbGJDQ = MakeCombo(pnlQuery, L"cbbGJDQ", 82, row2, 160);
    edtGJ = MakeEdit(pnlQuery, L"edtGJ", 82, row2, 160 - kSearchButtonWidth);
    edtGJ->OnEnter = [this](Control*) { edtGJEnter(); };
    edtGJ->OnExit = [this](Control*) { edtGJExit(); };
    edtGJ->OnChange = [this](Control*) { edtGJChange(); };
    edtGJ->OnKeyDown = [this](Control*, WORD& key, ShiftState) { edtGJKeyDown(key); };
    // An Enter that picked a country in the key-down handler arrives a second time as a character;
    // it is dropped here. The flag goes down on whatever character comes next, so a later Enter
    // passes.
    edtGJ->OnKeyPress = [this](Control*, wchar_t& key) {
        if (key == L'\r' && swallowPickedEnter_) key = 0;
        swallowPickedEnter_ = false;
    };
    pnlSearchGJ = Make<TQuorPanel>();
    pnlSearchGJ->SetName(L"pnlSearchGJ");
    pnlSearchGJ->SetBounds(82 + 160 - kSearchButtonWidth, row2, kSearchButtonWidth, kFieldHeight);
    pnlSearchGJ->SetColor(colors::White);
    pnlSearchGJ->SetParent(pnlQuery);
    img3 = Make<TPNGImageButton>();
    img3->SetName(L"img3");
    img3->SetAutoSize(false);
    img3->SetBounds(2, 2, 20, 20);
    img3->SetCursor(IDC_HAND);
    img3->PngImg().LoadFromResource(ModuleInstance(), L"CountrySearch", L"PNG");
    img3->SetParent(pnlSearchGJ);
    // Only moves the focus; edtGJEnter then opens the list if the placeholder is still showing.
    img3->OnClick = [this](Control*) {
        if (edtGJ->CanFocus()) edtGJ->SetFocus();
    };

    MakeLabel(pnlQuery, L"所得月份：", 246, row2, 76);
    cbbQSRQ = MakeCombo(pnlQuery, L"cbbQSRQ", 324, row2, 104);
    MakeLabel(pnlQuery, L"至", 430, row2, 18)->SetAlignment(TextAlign::Center);
    cbbZZRQ = MakeCombo(pnlQuery, L"cbbZZRQ", 450, row2, 104);
    // Two pixels above the row, since the button is 28 high and the fields are 24: both are then
    // centred on the same line.
    btnQry = MakeButton(pnlQuery, L"btnQry", L"查询", 566, row2 - 2, kButtonWidth);
    btnQry->SetButtonKind(TModalButtonKind::mbkSearch);
    btnQry->OnClick = [this](Control*) { btnQryClick(); };
    btnReSet = MakeButton(pnlQuery, L"btnReSet", L"重置", 566 + kButtonWidth + 8, row2 - 2, kButtonWidth);
    btnReSet->SetButtonKind(TModalButtonKind::mbkReset);
    btnReSet->OnClick = [this](Control*) { btnReSetClick(); };
}

void Tfrm_KESTRALOView::MakePageBar() {
    pnlPage = Make<TQuorPanel>();
    pnlPage->SetName(L"pnlPage");
    pnlPage->SetBounds(0, Height() - kPageBarHeight, Width(), kPageBarHeight);
    pnlPage->SetAlign(Align::Bottom);
    pnlPage->SetColor(colors::White);
    pnlPage->SetParent(this);

    lblPageRecCount = Make<Label>();
    lblPageRecCount->SetName(L"lblPageRecCount");
    lblPageRecCount->SetCaption(L"共0条记录");
    lblPageRecCount->SetBounds(14, 8, 160, 18);
    lblPageRecCount->SetParent(pnlPage);

    // Everything at the right is measured back from here. On a panel 1000 wide this is 986, with
    // the next image at 970, the page text at 926 and the previous image at 910.
    const int right = pnlPage->Width() - 14;
    imgPageNext = Make<TPNGImageState>();
    imgPageNext->SetName(L"imgPageNext");
    imgPageNext->SetBounds(right - 16, 8, 16, 16);
    imgPageNext->PngState1().LoadFromResource(ModuleInstance(), L"PageNext", L"PNG");
    imgPageNext->SetAnchors(kRightAnchors);
    imgPageNext->SetParent(pnlPage);
    lblPageInfo = Make<Label>();
    lblPageInfo->SetName(L"lblPageInfo");
    lblPageInfo->SetCaption(L"0/0");
    lblPageInfo->SetAlignment(TextAlign::Center);
    lblPageInfo->SetBounds(right - 16 - 44, 8, 44, 18);
    lblPageInfo->SetAnchors(kRightAnchors);
    lblPageInfo->SetParent(pnlPage);
    imgPagePrev = Make<TPNGImageState>();
    imgPagePrev->SetName(L"imgPagePrev");
    imgPagePrev->SetBounds(right - 16 - 44 - 16, 8, 16, 16);
    imgPagePrev->PngState1().LoadFromResource(ModuleInstance(), L"PagePrev", L"PNG");
    imgPagePrev->SetAnchors(kRightAnchors);
    imgPagePrev->SetParent(pnlPage);
}

// The list panel is a child of the form, not of the query panel, because a child window is clipped
// to its parent and the list has to reach down over the grid. It stays hidden until
// FilterCountryList shows it.
void Tfrm_KESTRALOView::MakeCountryDropDown() {
    pnlListBox = Make<TQuorPanel>();
    pnlListBox->SetName(L"pnlListBox");
    pnlListBox->SetBounds(0, 0, 140, kListBoxHeight);
    pnlListBox->SetColor(colors::White);
    pnlListBox->SetVisible(false);
    pnlListBox->SetParent(this);
    lstNsr = Make<ListBox>();
    lstNsr->SetName(L"lstNsr");
    lstNsr->SetAlign(Align::Client);
    lstNsr->SetParent(pnlListBox);
    lstNsr->OnKeyDown = [this](Control*, WORD& key, ShiftState) { lstNsrKeyDown(key); };
    lstNsr->OnDblClick = [this](Control*) { Guarded(L"Tfrm_KESTRALOView.lstNsrDblClick", [this] { PickCountry(); }); };
}

// ---- creation and show ---------------------------------------------------------------

void Tfrm_KESTRALOView::FormCreate() {
    // The base class goes first, then the grid is built on pnlInfo. The record list, the period
    // and the country field follow.
    Tfrm_DKDJCustomForm::FormCreate();
    GuardedScope(L"Tfrm_KESTRALOView.FormCreate", [this] {
        grid_ = std::make_unique<TVSTGridViewer>(pnlInfo);
        grid_->Events().OnGetText = [this](VirtualTree&, TreeNode* node, int column, TextType, std::wstring& text) {
            // The tree's column number indexes grid_->Columns directly, so both count the tick
            // column as 0. A column without a definition shows blank.
            const TVSTColumn* definition = grid_->Columns.GetItem(static_cast<std::size_t>(column));
            text = Guarded(L"Tfrm_KESTRALOView.GetCellText", std::wstring(), [&] {
                return definition ? decisions_.CellText(grid_->RowOf(node), definition->FieldName(), node->Index())
                                  : std::wstring();
            });
        };
        // The event's own row and column are ignored; GridDblClick asks the grid for the focused
        // row.
        grid_->Events().OnRowDblClick = [this](IUnknown*, int) { GridDblClick(); };
        grid_->SetValueObject(NewBusinessValueObject());
        grid_->Options().SetCheckSupport(true);
        grid_->Options().SetShowSelectAll(true);
        grid_->SetStyle(2);
        grid_->Frame().vstFooter->SetVisible(false);
        // The definitions have to be complete before BuildColumns turns them into the grid's
        // columns.
        InitColumns();
        grid_->BuildColumns();

        // A host that can't give the record list still leaves the period and
        // the country edit in place.
        Guarded(L"Tfrm_KESTRALOView.FormCreate", [this] { decisions_.Create(); });
        // Guarded apart from Create, so a failure in either one doesn't stop the other or the
        // country field.
        Guarded(L"Tfrm_KESTRALOView.FormCreate", [this] { lbl_NY->SetCaption(decisions_.PeriodCaption()); });
        InitCountryEdit();
    });
}

void Tfrm_KESTRALOView::FormDestroy() {
    // The grid's frame stands on pnlInfo: it goes before the form's parts.
    grid_.reset();
    Tfrm_DKDJCustomForm::FormDestroy();
}

void Tfrm_KESTRALOView::InitColumns() {
    // The tick column has neither caption nor field name; it carries the marks that SelectedRows
    // collects.
    TVSTColumn& check = grid_->Columns.Add();
    check.SetFixed(true);
    check.SetWidth(30);
    for (const ColumnSpec& spec : kColumns) {
        TVSTColumn& column = grid_->Columns.Add();
        column.SetCaption(spec.caption);
        column.SetFieldName(spec.key);
        column.SetFixed(spec.fixed);
        column.SetWidth(spec.width);
        column.SetAlignment(TextAlign::Left);
        column.SetSortKind(sortkinds::TextIgnoringCase);
    }
}

// Fills the query controls, then runs the first query, then arranges for the yearly check.
void Tfrm_KESTRALOView::FormShow() {
    Tfrm_DKDJCustomForm::FormShow();
    // Each step stands alone: a failed query still leaves the check to run.
    Guarded(L"Tfrm_KESTRALOView.InitQueryControls", [this] { InitQueryControls(); });
    Guarded(L"Tfrm_KESTRALOView.DoShow", [this] {
        decisions_.QueryAll();
        RefreshGrid();
    });
    // Posted rather than called, so the check starts from the message loop after this handler has
    // returned; WndProc receives it and runs CheckAnnualData.
    PostMessageW(Handle(), WM_CHECKANNUALDATA, 0, 0);
}

// Runs at the show and again after a successful check, so it also puts the combos back to their
// starting entries. Both month combos start at the current month.
void Tfrm_KESTRALOView::InitQueryControls() {
    const QueryControlItems items = decisions_.QueryItems();
    const auto fill = [](TVELComboBox* combo, const std::vector<std::wstring>& entries, int index) {
        combo->SetItems(entries);
        combo->SetItemIndex(index);
    };
    fill(cbbSBLB, items.kinds, 0);
    fill(cbbZZLX, items.certTypes, 0);
    fill(cbbGJDQ, items.countries, 0);
    fill(cbbQSRQ, items.months, items.currentMonth);
    fill(cbbZZRQ, items.months, items.currentMonth);
    // The combo's first entry is left out of the type-ahead names: a list of 4 entries gives 3
    // names. QueryItems has to deliver at least that first entry, because begin() + 1 on an empty
    // list is undefined.
    countries_.SetNames(std::vector<std::wstring>(items.countries.begin() + 1, items.countries.end()));
}

// Used at creation and again by the reset. The edit is placed first, because the search button is
// put at its right edge: with the combo at 82 and 160 wide, the edit covers 82 to 218 and the
// button 218 to 242.
void Tfrm_KESTRALOView::InitCountryEdit() {
    cbbGJDQ->Hide();
    edtGJ->SetBounds(cbbGJDQ->Left(), cbbGJDQ->Top(), cbbGJDQ->Width() - pnlSearchGJ->Width(), edtGJ->Height());
    ShowCountryPlaceholder();
    pnlSearchGJ->SetBounds(edtGJ->Left() + edtGJ->Width(), edtGJ->Top(), pnlSearchGJ->Width(), pnlSearchGJ->Height());
}

// The one place that brings the page in line with the record list. Counts and button states come
// from the rows the grid holds after ShowRows, so that call has to stay first.
void Tfrm_KESTRALOView::RefreshGrid() {
    if (!grid_) return;
    grid_->ShowRows(decisions_.RecordRows());
    const RecordCounts counts = KESTRALOViewDecisions::Counts(grid_->Rows.size());
    for (TVELSpeedButton* button : {btn_Modify, btn_Del, btn_Export, btn_Print}) button->SetEnabled(counts.actionsEnabled);
    lblPageInfo->SetCaption(counts.pageInfo);
    lblPageRecCount->SetCaption(counts.recordCount);
}

// The pointers are borrowed, with no reference added for the caller; use them before the grid's
// rows are replaced. Without a grid the result is empty.
std::vector<IUnknown*> Tfrm_KESTRALOView::SelectedRows() {
    std::vector<IUnknown*> rows;
    if (!grid_) return rows;
    for (const GridRow& row : grid_->GetSelectedRows()) rows.push_back(row.Get());
    return rows;
}

// ---- the window procedure ----------------------------------------------------------------

LRESULT Tfrm_KESTRALOView::WndProc(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
        // The message FormShow posts to itself; it is fully handled here and doesn't go to the
        // base class.
        case WM_CHECKANNUALDATA:
            CheckAnnualData();
            return 0;
        // Switching applications or pressing a mouse button may have to close the country list.
        // The base class still gets the message afterwards, so normal activation and clicks go on.
        case WM_ACTIVATEAPP:
        case WM_MOUSEACTIVATE:
        case WM_LBUTTONDOWN:
        case WM_RBUTTONDOWN:
            Guarded(L"Tfrm_KESTRALOView.WndProc", [this] { PressedOutsideCountry(); });
            return Tfrm_DKDJCustomForm::WndProc(message, wParam, lParam);
        default:
            return Tfrm_DKDJCustomForm::WndProc(message, wParam, lParam);
    }
}

void Tfrm_KESTRALOView::CheckAnnualData() {
    // ProcessMessages below can deliver another check message while this one is running; the flag
    // turns the second one away.
    if (checking_) return;
    CheckingScope scope(checking_);
    // The page paints before the host is asked anything.
    ProcessMessages();
    GuardedScope(L"Tfrm_KESTRALOView.CheckAnnualData", [this] {
        // The ineligible records go to the error list through the callback, and its answer goes
        // back to the decisions. On false the page stays as it is; on true both the rows and the
        // query choices are read again.
        if (!decisions_.CheckAnnualData([](IKESTRALOTaxSummaryItems* ineligible) { return ShowKESTSBErrList(ineligible); }))
            return;
        RefreshGrid();
        InitQueryControls();
    });
}

// ---- the query panel ----------------------------------------------------------------------

QueryFieldTexts Tfrm_KESTRALOView::QueryFields() const {
    QueryFieldTexts fields;
    fields.kind = cbbSBLB->Text();
    fields.name = edtXM->Text();
    fields.certType = cbbZZLX->Text();
    fields.certNo = edtZZHM->Text();
    // Read from the edit, since the combo beneath it is hidden. While the field is unused this is
    // the placeholder text, not an empty string.
    fields.country = edtGJ->Text();
    fields.monthFrom = cbbQSRQ->Text();
    fields.monthTo = cbbZZRQ->Text();
    return fields;
}

void Tfrm_KESTRALOView::btnQryClick() {
    GuardedScope(L"Tfrm_KESTRALOView.btnQryClick", [this] {
        // When the query is refused or changes nothing to show, Query answers false and the
        // present rows stay.
        if (decisions_.Query(QueryFields())) RefreshGrid();
    });
}

// Clears the controls and the stored condition but doesn't run a query, so the rows stay until the
// next one.
void Tfrm_KESTRALOView::btnReSetClick() {
    GuardedScope(L"Tfrm_KESTRALOView.btnReSetClick", [this] {
        // Empty combos are skipped, having no entry 0 to select. The month combos also go to their
        // first entry here, whereas InitQueryControls starts them at the current month.
        for (TVELComboBox* combo : {cbbSBLB, cbbZZLX, cbbGJDQ, cbbQSRQ, cbbZZRQ})
            if (!combo->Items().empty()) combo->SetItemIndex(0);
        edtXM->SetText(L"");
        edtZZHM->SetText(L"");
        // Puts the placeholder back and lines up the edit and its button again.
        InitCountryEdit();
        decisions_.ResetCondition();
    });
}

void Tfrm_KESTRALOView::btnSearchClick() {
    const FoldLayout layout = decisions_.ToggleFold(pnlOperation->Height());
    // Read after ToggleFold, so this is the new state. The query panel lies inside the title
    // panel: when opening, the outer one grows first, and when folding, the inner one shrinks
    // first, so the inner panel isn't squeezed in between.
    if (decisions_.Unfolded()) {
        pnlTitle->SetHeight(layout.titleHeight);
        pnlQuery->SetHeight(layout.queryHeight);
    } else {
        pnlQuery->SetHeight(layout.queryHeight);
        pnlTitle->SetHeight(layout.titleHeight);
    }
    btnSearch->SetCaption(layout.caption);
}

// ---- the actions -----------------------------------------------------------------------------

void Tfrm_KESTRALOView::OpenEditor(IKESTRALOTaxSummaryItem* record, RecordEditMode mode) {
    // The editor is modal, so this page is still there whenever the callback runs. It can run
    // several times in one session, once for each successful save.
    ShowKESTRALOMainEdit(record, mode, [this](RecordEditMode saved) { OnMainEditSaved(saved); });
}

void Tfrm_KESTRALOView::btn_AddClick() {
    GuardedScope(L"Tfrm_KESTRALOView.btn_AddClick", [this] { OpenEditor(nullptr, RecordEditMode::Add); });
}

void Tfrm_KESTRALOView::btn_ModifyClick() {
    GuardedScope(L"Tfrm_KESTRALOView.btn_ModifyClick", [this] {
        // ModifyTarget chooses the record from the ticked rows, and an empty result opens nothing.
        // The ComPtr keeps the record alive while the editor is open, even if a save refreshes the
        // grid and replaces its rows.
        if (const ComPtr<IKESTRALOTaxSummaryItem> record = decisions_.ModifyTarget(SelectedRows()))
            OpenEditor(record.Get(), RecordEditMode::Modify);
    });
}

// Works on the focused row and ignores the ticks, unlike the Modify button. A focused row that
// gives no record opens nothing.
void Tfrm_KESTRALOView::GridDblClick() {
    GuardedScope(L"Tfrm_KESTRALOView.GridDblClick", [this] {
        if (!grid_) return;
        if (const ComPtr<IKESTRALOTaxSummaryItem> record =
                ComPtr<IUnknown>(grid_->GetFocusedRow()).As<IKESTRALOTaxSummaryItem>())
            OpenEditor(record.Get(), RecordEditMode::Modify);
    });
}

// Called while the editor is still open. AfterEditSaved decides by the mode whether the list has
// to be drawn again.
void Tfrm_KESTRALOView::OnMainEditSaved(RecordEditMode mode) {
    GuardedScope(L"Tfrm_KESTRALOView.OnMainEditSaved", [this, mode] {
        if (decisions_.AfterEditSaved(mode)) RefreshGrid();
    });
}

void Tfrm_KESTRALOView::btn_DelClick() {
    GuardedScope(L"Tfrm_KESTRALOView.btn_DelClick", [this] {
        // The ticked rows are gathered before anything is deleted, and the grid is drawn again
        // only when Delete reports a change.
        if (decisions_.Delete(SelectedRows())) RefreshGrid();
    });
}

void Tfrm_KESTRALOView::btn_PrintClick() {
    GuardedScope(L"Tfrm_KESTRALOView.btn_PrintClick", [this] { decisions_.Print(); });
}

void Tfrm_KESTRALOView::btn_ExportClick() {
    GuardedScope(L"Tfrm_KESTRALOView.btn_ExportClick", [this] {
        // The path chooser is passed as a function, so the decisions choose when, and whether, the
        // clerk is asked for a file.
        decisions_.Export([this] {
            return ChooseSpreadsheetPath(L"外籍人年度申报(清算)导出", L"外籍人年度申报(清算)信息", Handle());
        });
    });
}

// ---- the country type-ahead ---------------------------------------------------------------

void Tfrm_KESTRALOView::ShowCountryPlaceholder() {
    // Text first, colour second: a text change can run edtGJChange, which sets the colour of typed
    // text and would undo the placeholder's.
    edtGJ->SetText(KESTRALOViewDecisions::kCountryPlaceholder);
    edtGJ->SetFontColor(kPlaceholderColor);
}

void Tfrm_KESTRALOView::edtGJEnter() {
    Guarded(L"Tfrm_KESTRALOView.edtGJEnter", [this] {
        // Only a field showing the placeholder is emptied and opened. Coming back to a country
        // already entered leaves the text alone and the list closed.
        if (edtGJ->Text() != KESTRALOViewDecisions::kCountryPlaceholder) return;
        edtGJ->SetText(L"");
        FilterCountryList(L"");
    });
}

// Each change filters the list by the text as it stands now. Once something other than blanks is
// typed, the right side line is left off, where the search button adjoins.
void Tfrm_KESTRALOView::edtGJChange() {
    Guarded(L"Tfrm_KESTRALOView.edtGJChange", [this] {
        edtGJ->SetFontColor(kTypedColor);
        const std::wstring typed = edtGJ->Text();
        FilterCountryList(typed);
        if (!Trimmed(typed).empty())
            edtGJ->SetSideLines({TSideLine::SL_LEFT, TSideLine::SL_TOP, TSideLine::SL_BUTTOM});
    });
}

void Tfrm_KESTRALOView::FilterCountryList(const std::wstring& typed) {
    // As wide as the edit and its search button together.
    CountryList().Show(countries_.Matching(typed), edtGJ->Width() + pnlSearchGJ->Width() - 1, kListBoxHeight);
}

// Made afresh for each call over the same four controls; what has to last between keystrokes is
// kept in countries_ and swallowPickedEnter_.
TypeAheadList Tfrm_KESTRALOView::CountryList() { return {this, edtGJ, pnlListBox, lstNsr}; }

void Tfrm_KESTRALOView::HideCountryList() { pnlListBox->Hide(); }

// Shared by Enter in the edit, Enter in the list and a double click. With no line selected it
// leaves both the text and the list as they are.
void Tfrm_KESTRALOView::PickCountry() {
    const std::wstring picked = lstNsr->SelectedText();
    if (lstNsr->ItemIndex() < 0) return;
    edtGJ->SetText(picked);
    if (edtGJ->CanFocus()) edtGJ->SetFocus();
    // Hidden last, because setting the text can run edtGJChange, which opens the list again.
    HideCountryList();
}

void Tfrm_KESTRALOView::edtGJKeyDown(WORD& key) {
    Guarded(L"Tfrm_KESTRALOView.edtGJKeyDown", [this, &key] {
        // A true answer means the key was used up by a pick, so the character that follows it must
        // not act as a second Enter.
        if (CountryList().EditKeyDown(key, [this] { PickCountry(); })) swallowPickedEnter_ = true;
    });
}

void Tfrm_KESTRALOView::lstNsrKeyDown(WORD& key) {
    if (key != VK_RETURN) return;
    Guarded(L"Tfrm_KESTRALOView.lstNsrKeyDown", [this] { PickCountry(); });
    // Zeroed even when the pick fails inside the guard, so the Enter has no further effect.
    key = 0;
}

void Tfrm_KESTRALOView::edtGJExit() {
    Guarded(L"Tfrm_KESTRALOView.edtGJExit", [this] {
        const HWND focus = GetFocus();
        // Focus moving into the list is part of choosing a country; hiding it now would take the
        // list away before a line could be picked.
        if (focus == lstNsr->Handle() || focus == edtGJ->Handle()) return;
        HideCountryList();
        if (Trimmed(edtGJ->Text()).empty()) ShowCountryPlaceholder();
    });
}

// Asks for the cursor's position instead of reading it from a message, since WM_ACTIVATEAPP
// carries none.
bool Tfrm_KESTRALOView::CursorOverCountry() const {
    POINT cursor{};
    GetCursorPos(&cursor);
    return InsideWindow(edtGJ->Handle(), cursor) || InsideWindow(pnlListBox->Handle(), cursor);
}

void Tfrm_KESTRALOView::PressedOutsideCountry() {
    // Messages can reach the window procedure before the edit has been made, hence the null check.
    // A press on the edit or on the open list leaves both alone.
    if (!edtGJ || CursorOverCountry()) return;
    HideCountryList();
    if (Trimmed(edtGJ->Text()).empty()) ShowCountryPlaceholder();
    // Takes the focus off the edit, so that the next click into it counts as entering: edtGJEnter
    // then clears the placeholder and opens the list.
    if (GetFocus() == edtGJ->Handle() && btnQry->CanFocus()) btnQry->SetFocus();
}
