#include "grid/DetailEdit.h"

#include "controls/QuorPanel.h"
#include "frame/Logging.h"
#include "grid/DetailHeader.h"
#include "platform/ModuleError.h"

namespace {

constexpr Color kTotalRowColor = 0xF2F2F2;
constexpr Color kGridLineColor = 0xE0E0E0;

ComPtr<IUnknown> IdentityOf(IUnknown* object) {
    ComPtr<IUnknown> identity;
    if (object) object->QueryInterface(IID_IUnknown, identity.PutVoid());
    return identity;
}

}  // namespace

Tfrm_DetailEdit::Tfrm_DetailEdit(TQuorPanel* parent, ComPtr<IKESTRALOTaxSummaryItem> record, std::uint8_t sheetTag,
                                 DataChangedEvent onDataChanged, int mode, SheetServices services)
    : WinControl(nullptr),
      onDataChanged_(std::move(onDataChanged)),
      record_(std::move(record)),
      mode_(mode),
      sheetTag_(sheetTag),
      services_(std::move(services)) {
    SetName(L"frm_DetailEdit");
    SetColor(colors::Window);
    BuildTree();
    HookTree();
    codes_ = SheetCodes::Load(services_);
    if (parent) {
        SetParent(parent);
        SetAlign(Align::Client);
    }
}

Tfrm_DetailEdit::Tfrm_DetailEdit(TQuorPanel* parent, ComPtr<IKESTRALOTaxSummaryItem> record, std::uint8_t sheetTag,
                                 DataChangedEvent onDataChanged, int mode)
    : Tfrm_DetailEdit(parent, std::move(record), sheetTag, std::move(onDataChanged), mode, SheetServices::FromHost()) {}

Tfrm_DetailEdit::~Tfrm_DetailEdit() {
    // The tree and its editor go while the rows their events read are here.
    FreeOwnedComponents();
}

void Tfrm_DetailEdit::BuildTree() {
    VSTDetailInfo = Make<VirtualTree>();
    VirtualTree& tree = *VSTDetailInfo;
    tree.SetAlign(Align::Client);
    tree.SetBorderWidth(1);
    tree.colors.gridLine = kGridLineColor;
    tree.SetDefaultNodeHeight(30);
    tree.SetEditDelay(10);
    TreeHeader& header = tree.Header();
    header.SetHeight(36);
    header.options = HeaderOptions{};
    header.options.dblClickResize = false;
    header.options.ownerDraw = true;
    header.options.ownerDrawText = true;
    Font headerFont = header.font;
    headerFont.SetName(L"宋体");
    headerFont.SetHeight(-12);
    header.font = headerFont;
    TreeOptions& options = tree.options;
    options.horzScrollBar = false;
    options.vertScrollBar = true;
    options.editable = options.fullRowSelect = options.multiSelect = options.extendedFocus = true;
    options.centerScrollIntoView = true;
    options.horzGridLines = options.vertGridLines = true;
    tree.SetParent(this);
}

void Tfrm_DetailEdit::HookTree() {
    VirtualTree& tree = *VSTDetailInfo;
    tree.OnCreateEditor = [this](VirtualTree& t, TreeNode* node, int column, std::shared_ptr<TreeEditLink>& link) {
        link = nullptr;
        CreateCellEditor(t, node, link, column);
    };
    tree.OnGetText = [this](VirtualTree& t, TreeNode* node, int column, TextType type, std::wstring& text) {
        GetCellText(t, node, column, type, text);
    };
    tree.OnInitNode = [this](VirtualTree& t, TreeNode* parent, TreeNode* node, InitialNodeStates&) {
        if (parent || !rows_) return;
        ComPtr<IBusinessObject> row;
        if (SUCCEEDED(rows_->GetItem(static_cast<LONG>(node->Index()), row.Put())) && row)
            t.SetNodeData(node, IdentityOf(row.Get()).Get());
    };
    tree.OnClick = [this](Control*) { TreeClicked(); };
    tree.OnBeforeCellPaint = [this](VirtualTree&, Canvas& canvas, TreeNode* node, int, const RECT& cell) {
        if (!IsTotalNode(node)) return;
        canvas.SetBrushStyle(BrushStyle::Solid);
        canvas.SetBrushColor(kTotalRowColor);
        canvas.FillRect(cell);
    };
    tree.OnAdvancedHeaderDraw = [this](VirtualTree&, HeaderPaintInfo& info) { HeaderDraw(info); };
}

void Tfrm_DetailEdit::CreateFrame() {
    if (!services_.taxManager) throw ModuleError(L"无法取得年度申报管理服务");
    if (FAILED(services_.taxManager->NewDetailRows(rows_.Put())) || !rows_ ||
        FAILED(services_.taxManager->NewDetailRow(totalRow_.Put())) || !totalRow_)
        throw ModuleError(L"无法创建明细行");
    totalIdentity_ = IdentityOf(totalRow_.Get()).Get();
    InitDetailColumns();
    LoadData();
    onEditDone_ = [this](int n) { RefreshDetailData(n); };
}

// ---- rows and sums ---------------------------------------------------------------------------------------

void Tfrm_DetailEdit::LoadData() {
    LoadDetailData();
    RefreshSumData();
    FillTree();
}

void Tfrm_DetailEdit::LoadDetailData() {
    rows_->ClearItems();
    ComPtr<IKESTRALOTaxDetailItems> detail;
    if (!record_ || record_->GetDetailItems(detail.Put()) != S_OK || !detail) return;
    for (const auto& row : DetailRowsOf(*detail.Get())) rows_->AddItem(row.Get());
}

void Tfrm_DetailEdit::LoadMonthRows() {
    rows_->ClearItems();
    ComPtr<IKESTRALOTaxDetailItems> detail;
    if (!record_ || record_->GetDetailItems(detail.Put()) != S_OK || !detail) return;
    for (const auto& row : DetailRowsOf(*detail.Get()))
        if (!IsBonusRow(*row.Get())) rows_->AddItem(row.Get());
}

std::vector<ComPtr<IKESTRALOTaxDetailItem>> Tfrm_DetailEdit::RowList() const {
    return rows_ ? DetailRowsOf(*rows_.Get()) : std::vector<ComPtr<IKESTRALOTaxDetailItem>>{};
}

void Tfrm_DetailEdit::RefreshSumData() {
    const LogScope trace(L"Tfrm_DetailEdit.RefreshSumData");
    try {
        if (rows_->IndexOf(totalRow_.Get()) < 0) rows_->AddItem(totalRow_.Get());
        SumDetailData();
        SumDetailMXInfoData();
    } catch (...) {
        LogError(L"[Tfrm_DetailEdit.RefreshSumData]" + CurrentExceptionMessage());
    }
}

void Tfrm_DetailEdit::SumDetailData() {
    const LogScope trace(L"Tfrm_DetailEdit.SumDetailData");
    try {
        SumRowFields(*totalRow_.Get(), RowList(), [](IKESTRALOTaxDetailItem& row) { return PartOf(row, RowPart::Row); });
    } catch (...) {
        LogError(L"[Tfrm_DetailEdit.SumDetailData]" + CurrentExceptionMessage());
    }
}

void Tfrm_DetailEdit::SumSubRecordData(RowPart part, const std::set<std::wstring>& skip,
                                       const std::wstring& traceName) {
    const LogScope trace(traceName);
    try {
        ComPtr<IFieldRecord> total = PartOf(*totalRow_.Get(), part);
        if (total)
            SumRowFields(*total.Get(), RowList(), [part](IKESTRALOTaxDetailItem& row) { return PartOf(row, part); }, skip);
    } catch (...) {
        LogError(L"[" + traceName + L"]" + CurrentExceptionMessage());
    }
}

void Tfrm_DetailEdit::FillTree() {
    VirtualTree& tree = *VSTDetailInfo;
    tree.BeginUpdate();
    tree.Clear();
    tree.SetRootNodeCount(static_cast<unsigned>(rows_->GetCount()));
    tree.EndUpdate();
    tree.Invalidate();
}

void Tfrm_DetailEdit::RefreshDetailData(int n) {
    try {
        const int column = VSTDetailInfo->FocusedColumn();
        RefreshSumData();
        if (onDataChanged_) onDataChanged_(n);
        VSTDetailInfo->SetFocusedColumn(column);
        // The total row shows the new sums.
        VSTDetailInfo->Invalidate();
    } catch (...) {
        LogError(L"RefreshDetailData: " + CurrentExceptionMessage());
    }
}

// ---- rows of nodes ------------------------------------------------------------------------------------------

ComPtr<IKESTRALOTaxDetailItem> Tfrm_DetailEdit::RowOfNode(TreeNode* node) {
    return node ? AsDetailRow(VSTDetailInfo->NodeData(node)) : nullptr;
}

bool Tfrm_DetailEdit::IsNormalRow(IKESTRALOTaxDetailItem& row) const { return RowCodeOf(row) == codes_.normalRow; }
bool Tfrm_DetailEdit::IsBonusRow(IKESTRALOTaxDetailItem& row) const { return RowCodeOf(row) == codes_.bonusRow; }

bool Tfrm_DetailEdit::IsTotalNode(TreeNode* node) {
    return node && totalIdentity_ && VSTDetailInfo->NodeData(node) == totalIdentity_;
}

// ---- editing ------------------------------------------------------------------------------------------------------

std::shared_ptr<TPropertyEditLink_WJRTaxEdit> Tfrm_DetailEdit::NewTextEditor() {
    return std::make_shared<TPropertyEditLink_WJRTaxEdit>(onEditDone_, sheetTag_, record_, infos_, mode_, services_);
}

std::shared_ptr<TPropertyEditLink_WJRTaxComBox> Tfrm_DetailEdit::NewPickListEditor(
    vsteditor::TPropertyEditLink::FillComboEvent fill) {
    auto link = std::make_shared<TPropertyEditLink_WJRTaxComBox>(onEditDone_, sheetTag_, record_, infos_, mode_,
                                                                 services_);
    link->SetOnFillCombo(std::move(fill));
    return link;
}

void Tfrm_DetailEdit::CreateCellEditor(VirtualTree&, TreeNode* node, std::shared_ptr<TreeEditLink>& link,
                                       int column) {
    link = nullptr;
    if (!record_ || record_->IsDeclared()) return;
    const TVSTColumnInfoEx* info = ColumnInfoAt(infos_, column);
    if (!info || info->ReadOnly) return;
    ComPtr<IKESTRALOTaxDetailItem> row = RowOfNode(node);
    if (!row) return;
    // Months after the current period are not paid yet.
    if (IsNormalRow(*row.Get()) && IncomeMonthOf(*row.Get()) > services_.CurrentPeriodText()) return;
    link = NewTextEditor();
}

void Tfrm_DetailEdit::TreeClicked() {
    const LogScope trace(L"Tfrm_DetailEdit.VSTDetailInfoClick");
    try {
        VirtualTree& tree = *VSTDetailInfo;
        if (tree.FocusedNode() && tree.FocusedColumn() >= 0) tree.EditNode(tree.FocusedNode(), tree.FocusedColumn());
    } catch (...) {
        LogError(L"[Tfrm_DetailEdit.VSTDetailInfoClick]" + CurrentExceptionMessage());
    }
}

void Tfrm_DetailEdit::ApplyDetailColumns(int mode) {
    ApplyColumnInfos(*VSTDetailInfo, infos_, static_cast<int>(infos_.size()) - 1, mode);
    VSTDetailInfo->Header().SetHeight(SheetHeaderHeight(infos_));
    VSTDetailInfo->Invalidate();
}

void Tfrm_DetailEdit::HeaderDraw(HeaderPaintInfo& info) {
    if (info.column == NoColumn) {
        PaintEmptyHeaderCell(*info.canvas, info.rect);
        return;
    }
    const TreeHeader& header = VSTDetailInfo->Header();
    PaintHeaderBands(*info.canvas, HeaderBandsOf(header, info.column, VSTDetailInfo->OffsetX(), header.Height()),
                     header.font, info.pressed);
}
