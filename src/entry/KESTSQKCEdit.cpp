/*
 * Runs a sheet of pre-tax deductions with two insurance columns whose cells open a details dialog
 * from an icon. LoadDetailData fetches the managers, gives the rows their summaries and fills the
 * sheet; the Validate methods and SumDetailMXInfoData keep mismatches_ current, and painting reads
 * it to colour cells. Painting also stores the icon's position, mouse movement compares the
 * pointer with it and sets hover_, and a click acts on hover_. After the dialog returns, the row
 * is checked again and the tree redrawn.
 */
#include "entry/KESTSQKCEdit.h"

#include "entry/HostCalls.h"
#include "entry/SYJKBXMXEdit.h"
#include "entry/SYYLBXMXEdit.h"
#include "entry/SheetColumns.h"
#include "frame/Logging.h"
#include "frame/ServiceAccess.h"
#include "grid/SheetTexts.h"
#include "platform/Application.h"
#include "platform/BstrText.h"
#include "platform/Guarded.h"
#include "platform/ModuleError.h"

namespace {

using namespace valuetypes;

#define G L"税前扣除项目|"
// GetCellText applies a tree column's index directly to this table, so the order has to agree with
// the col constants.
constexpr SheetColumn kColumns[] = {
    {L"所得月份", L"MXSDYF", L"所得月份", 60, TextAlign::Center, Text, true},
    {L"所得项目", L"SDXM", L"所得项目", 180, TextAlign::Center, Text, true},
    {G L"基本养老保险费", L"YLBX", L"基本养老保险费", 100, TextAlign::Right, Currency, false},
    {G L"基本医疗保险费", L"YLOBX", L"基本医疗保险费", 100, TextAlign::Right, Currency, false},
    {G L"基本失业保险费", L"SYBX", L"基本失业保险费", 100, TextAlign::Right, Currency, false},
    {G L"住房公积金", L"ZFGJJ", L"住房公积金", 80, TextAlign::Right, Currency, false},
    {G L"允许扣除的税费", L"YXKCSF", L"允许扣除的税费", 100, TextAlign::Right, Currency, false},
    {G L"年金", L"QTNJ", L"年金", 60, TextAlign::Right, Currency, false},
    {G L"商业健康保险费", L"QTSYJKBX", L"商业健康保险费", 100, TextAlign::Left, Currency, false},
    {G L"税延养老保险费", L"QTSYYLBX", L"税延养老保险费", 100, TextAlign::Left, Currency, false},
    {G L"其他扣除", L"QTQTFY", L"其他扣除", 60, TextAlign::Right, Currency, false},
    {G L"备注", L"BZ", L"备注", 100, TextAlign::Right, Text, false},
    {L"当月合计", L"SQKCXMHJ", L"税前扣除合计", 60, TextAlign::Right, Currency, true},
};
#undef G

constexpr Color kTotalRowColor = 0xF2F2F2;

}  // namespace

void Tfrm_KESTSQKCEdit::LoadDetailData() {
    // A host without the insurance managers still shows the deductions: the
    // months only get no summaries from it.
    healthManager_ = Guarded(L"Tfrm_KESTSQKCEdit.LoadDetailData", ComPtr<IWJRSYJKBXManager>(), [this] {
        return InsuranceManagerOf<HealthInsurance>(Services().taxManager.Get());
    });
    pensionManager_ = Guarded(L"Tfrm_KESTSQKCEdit.LoadDetailData", ComPtr<IWJRSYYLBXManager>(), [this] {
        return InsuranceManagerOf<PensionInsurance>(Services().taxManager.Get());
    });
    // Old marks and rows go before the early return below, so a record without details leaves an
    // empty sheet rather than the rows of the previous one.
    mismatches_.Clear();
    DetailRows()->ClearItems();
    ComPtr<IKESTRALOTaxDetailItems> detail;
    if (!SummaryItem() || SummaryItem()->GetDetailItems(detail.Put()) != S_OK || !detail) return;
    for (const auto& row : DetailRowsOf(*detail.Get())) {
        // Bonus rows are dropped before validation, so they get neither a summary nor a mark here.
        if (IsBonusRow(*row.Get())) continue;
        ValidateSYJKBXData(*row.Get());
        ValidateSYYLBXData(*row.Get());
        DetailRows()->AddItem(row.Get());
    }
}

// Gives the row a health summary if it lacks one, then compares it with the row's amount.
// Exceptions end here, so a failing row is logged and LoadDetailData goes on with the next. If
// making the summary raises, the comparison is skipped too and the row gets no new mark.
void Tfrm_KESTSQKCEdit::ValidateSYJKBXData(IKESTRALOTaxDetailItem& row) {
    const LogScope trace(L"Tfrm_KESTSQKCEdit.ValidateSYJKBXData");
    try {
        // Without a manager, a summary the row already has is still compared.
        if (healthManager_) EnsureRowSummary<HealthInsurance>(*SummaryItem(), row, *healthManager_.Get());
        mismatches_.Check(InsuranceColumn::Health, row, KeyOf(row));
    } catch (...) {
        LogError(L"[Tfrm_KESTSQKCEdit.ValidateSYJKBXData]" + CurrentExceptionMessage());
    }
}

// The pension counterpart, with its own try block, so a failure in the health step doesn't keep
// this one from running.
void Tfrm_KESTSQKCEdit::ValidateSYYLBXData(IKESTRALOTaxDetailItem& row) {
    const LogScope trace(L"Tfrm_KESTSQKCEdit.ValidateSYYLBXData");
    try {
        if (pensionManager_) EnsureRowSummary<PensionInsurance>(*SummaryItem(), row, *pensionManager_.Get());
        mismatches_.Check(InsuranceColumn::Pension, row, KeyOf(row));
    } catch (...) {
        LogError(L"[Tfrm_KESTSQKCEdit.ValidateSYYLBXData]" + CurrentExceptionMessage());
    }
}

// Marks are set, looked up and forgotten under this one key; a different key in one of those
// places would leave marks that can't be found.
std::wstring Tfrm_KESTSQKCEdit::KeyOf(IKESTRALOTaxDetailItem& row) const {
    return DeductionRowKey(row, Codes().normalRow);
}

void Tfrm_KESTSQKCEdit::InitDetailColumns() {
    TVSTColumnInfoExs& infos = ColumnInfos();
    SetSheetColumns(infos, kColumns);
    infos[colMonth].Fixed = infos[colItem].Fixed = true;
    const ComPtr<ISysParams> params = SysParams();
    // Without system parameters the pension column stays hidden.
    pensionVisible_ = params && params->SYYLBXColumnVisible();
    infos[colPensionInsurance].Visible = pensionVisible_;
    ApplyDetailColumns();
    VirtualTree& tree = *VSTDetailInfo;
    tree.options.horzScrollBar = tree.options.vertScrollBar = true;
    tree.options.autoScrollOnFocus = false;
    HookInsuranceEvents();
    imgMod = PngImage::FromResource(ModuleInstance(), L"InsuranceDetail", L"PNG");
}

void Tfrm_KESTSQKCEdit::HookInsuranceEvents() {
    // A second pass would store this form's own handler in baseClick_, and a click away from the
    // icon would then call itself without end.
    if (hooked_) return;
    hooked_ = true;
    VirtualTree& tree = *VSTDetailInfo;
    // The frame's own click edits the focused cell: it stays what a click
    // away from the icon does.
    baseClick_ = tree.OnClick;
    tree.OnClick = [this](Control*) { VSTDetailInfoClick(); };
    tree.OnMouseMove = [this](Control*, ShiftState, int x, int y) {
        Guarded(L"Tfrm_KESTSQKCEdit.VSTDetailInfoMouseMove", [&] { VSTDetailInfoMouseMove(x, y); });
    };
    tree.OnBeforeCellPaint = [this](VirtualTree&, Canvas& canvas, TreeNode* node, int column, const RECT& cell) {
        Guarded(L"Tfrm_KESTSQKCEdit.VSTDetailInfoBeforeCellPaint",
                [&] { VSTDetailInfoBeforeCellPaint(canvas, node, column, cell); });
    };
    tree.OnAfterCellPaint = [this](VirtualTree&, Canvas& canvas, TreeNode* node, int column, const RECT& cell) {
        Guarded(L"Tfrm_KESTSQKCEdit.VSTDetailInfoAfterCellPaint",
                [&] { VSTDetailInfoAfterCellPaint(canvas, node, column, cell); });
    };
    OpenHealthDetails = ShowSYJKBXMXEdit;
    OpenPensionDetails = ShowSYYLBXMXEdit;
}

void Tfrm_KESTSQKCEdit::SumDetailMXInfoData() {
    SumSubRecordData(RowPart::Deductions, {}, L"Tfrm_KESTSQKCEdit.SumDetailMXInfoData");
    // The marks follow the summaries as they are now; none is made here.
    mismatches_.Clear();
    Guarded(L"Tfrm_KESTSQKCEdit.SumDetailMXInfoData", [&] {
        for (const auto& row : DetailRowsOf(*DetailRows())) {
            // A row without a code is the one GetCellText labels as the total; it gets no mark.
            if (RowCodeOf(*row.Get()).empty()) continue;
            const std::wstring key = KeyOf(*row.Get());
            mismatches_.Check(InsuranceColumn::Health, *row.Get(), key);
            mismatches_.Check(InsuranceColumn::Pension, *row.Get(), key);
        }
    });
    VSTDetailInfo->Invalidate();
}

void Tfrm_KESTSQKCEdit::CreateCellEditor(VirtualTree& tree, TreeNode* node, std::shared_ptr<TreeEditLink>& link,
                                         int column) {
    link = nullptr;
    // The annuity column returns with the link still null unless there is an agent record and its
    // AnnuityAllowed gives 1.
    if (column == colAnnuity) {
        const ComPtr<IKjywrInfo> agent = KjywrInfo();
        if (!agent || agent->AnnuityAllowed() != 1) return;
    }
    Tfrm_DetailEdit::CreateCellEditor(tree, node, link, column);
}

void Tfrm_KESTSQKCEdit::GetCellText(VirtualTree&, TreeNode* node, int column, TextType, std::wstring& text) {
    const ComPtr<IKESTRALOTaxDetailItem> row = RowOfNode(node);
    if (!row) return;
    const std::wstring code = RowCodeOf(*row.Get());
    if (column == colMonth) {
        if (code == Codes().normalRow) text = GetSDYFText(IncomeMonthOf(*row.Get()));
    } else if (column == colItem) {
        text = code.empty() ? std::wstring(L"合计") : NameInList(*Services().rowCodes.Get(), code);
    } else if (column >= colPension && column <= colTotal) {
        const ComPtr<IFieldRecord> deductions = PartOf(*row.Get(), RowPart::Deductions);
        if (!deductions) return;
        const std::wstring stored = FieldText(*deductions.Get(), kColumns[column].fieldKey);
        // The remark lies between the amounts but is free text, so it leaves before the currency
        // parsing.
        if (column == colRemark) {
            text = stored;
            return;
        }
        CY value{};
        ParseCurrencyText(stored, value);
        text = CurrencyText(value, 2);
    }
}

// Painting the icon, hovering and marking all ask here, so a hidden pension column takes part in
// none of them.
bool Tfrm_KESTSQKCEdit::InsuranceColumnShown(int column) const {
    return column == colHealthInsurance || (column == colPensionInsurance && pensionVisible_);
}

bool Tfrm_KESTSQKCEdit::IsMismatchCell(TreeNode* node, int column) {
    if (!InsuranceColumnShown(column)) return false;
    const ComPtr<IKESTRALOTaxDetailItem> row = RowOfNode(node);
    if (!row || RowCodeOf(*row.Get()).empty()) return false;
    return mismatches_.Has(column == colHealthInsurance ? InsuranceColumn::Health : InsuranceColumn::Pension,
                           KeyOf(*row.Get()));
}

void Tfrm_KESTSQKCEdit::VSTDetailInfoBeforeCellPaint(Canvas& canvas, TreeNode* node, int column, const RECT& cell) {
    Color fill = colors::None;
    // The total row's colour wins over a mismatch; a cell with neither keeps the background it
    // had.
    if (IsTotalNode(node)) fill = kTotalRowColor;
    else if (IsMismatchCell(node, column)) fill = kMismatchColor;
    if (fill == colors::None) return;
    canvas.SetBrushStyle(BrushStyle::Solid);
    canvas.SetBrushColor(fill);
    canvas.FillRect(cell);
}

void Tfrm_KESTSQKCEdit::VSTDetailInfoAfterCellPaint(Canvas& canvas, TreeNode* node, int column, const RECT& cell) {
    if (!InsuranceColumnShown(column) || imgMod.Empty()) return;
    const ComPtr<IKESTRALOTaxDetailItem> row = RowOfNode(node);
    if (!row || RowCodeOf(*row.Get()).empty()) return;
    const RECT icon = InsuranceIconRect(cell, imgMod.Width(), imgMod.Height());
    // Stored relative to the cell's corner, so the mouse code can lay it over a cell wherever that
    // has scrolled. In a cell from 300 to 400 with an icon 16 wide, the left edge 384 becomes 84.
    if (IsRectEmpty(&iconRect_)) {
        iconRect_ = icon;
        OffsetRect(&iconRect_, -cell.left, -cell.top);
    }
    imgMod.Draw(canvas.Handle(), icon.left, icon.top);
}

void Tfrm_KESTSQKCEdit::VSTDetailInfoMouseMove(int x, int y) {
    // Reset first, so moving off the icon ends the state; hoverColumn_ counts only while hover_ is
    // true.
    hover_ = false;
    VirtualTree& tree = *VSTDetailInfo;
    TreeNode* node = tree.NodeAt(y);
    const int column = tree.Header().ColumnAt(x, tree.OffsetX());
    if (node && InsuranceColumnShown(column) &&
        OnInsuranceIcon(iconRect_, tree.CellRect(node, column), POINT{x, y})) {
        hover_ = true;
        hoverColumn_ = column;
    }
    tree.SetCursor(hover_ ? IDC_HAND : IDC_ARROW);
}

void Tfrm_KESTSQKCEdit::VSTDetailInfoClick() {
    // The click brings no coordinates, so it relies on what the last mouse move found; the row
    // comes from the focused node.
    if (!hover_) {
        if (baseClick_) baseClick_(VSTDetailInfo);
        return;
    }
    const LogScope trace(L"Tfrm_KESTSQKCEdit.VSTDetailInfoClick");
    try {
        const ComPtr<IKESTRALOTaxDetailItem> row = RowOfNode(VSTDetailInfo->FocusedNode());
        // A row without an income month opens nothing and gives no message, whereas a missing
        // person is reported to the clerk.
        if (!row || IncomeMonthOf(*row.Get()).empty() || !SummaryItem()) return;
        if (!PersonOf(*SummaryItem())) {
            Services().ShowMessage(L"请先选择人员！");
            return;
        }
        OpenDetailsOf(*row.Get(), hoverColumn_);
    } catch (...) {
        LogError(L"[Tfrm_KESTSQKCEdit.VSTDetailInfoClick]" + CurrentExceptionMessage());
    }
}

void Tfrm_KESTSQKCEdit::OpenDetailsOf(IKESTRALOTaxDetailItem& row, int column) {
    const int mode = InsuranceDialogMode(SummaryItem()->IsDeclared() != FALSE, Mode());
    // Lets the dialog call RefreshDetailData on this form. It captures this, so it mustn't be
    // called once the form is gone.
    const auto refresh = [this](int n) { RefreshDetailData(n); };
    const bool health = column == colHealthInsurance;
    const OpenDetails& open = health ? OpenHealthDetails : OpenPensionDetails;
    if (!open) return;
    open(SummaryItem(), &row, mode, refresh);
    // The old mark goes first because the check that follows can only add one: after the details
    // were corrected, the cell would otherwise stay coloured. If the amounts still differ, the
    // mark comes straight back.
    mismatches_.Forget(health ? InsuranceColumn::Health : InsuranceColumn::Pension, KeyOf(row));
    if (health) ValidateSYJKBXData(row);
    else ValidateSYYLBXData(row);
    VSTDetailInfo->Invalidate();
}
