#include "grid/PropertyEditLinkWJR.h"

#include "grid/SheetRows.h"
#include "platform/xp/XPTilerEditEx.h"

namespace {

// The deductions sheet's insurance columns and the room of their icon.
constexpr int kFirstInsuranceColumn = 8;
constexpr int kLastInsuranceColumn = 9;
constexpr int kInsuranceIconRoom = 20;

}  // namespace

// ---- the validated commit -------------------------------------------------------------------------

TPropertyEditLink_WJR::TPropertyEditLink_WJR(vsteditor::EditKind kind, EditDoneEvent onEditDone,
                                             std::uint8_t sheetTag, ComPtr<IKESTRALOTaxSummaryItem> record,
                                             TVSTColumnInfoExs infos, int mode, SheetServices services)
    : TPropertyEditLink(kind),
      record_(std::move(record)),
      infos_(std::move(infos)),
      services_(std::move(services)),
      onEditDone_(std::move(onEditDone)),
      sheetTag_(sheetTag),
      mode_(mode) {}

bool TPropertyEditLink_WJR::CommitWith(
    const std::function<CommitOutcome(SheetCellCommit&, IUnknown* row, const std::wstring& oldText)>& commit) {
    return RunCommit(
        [&](const std::wstring& oldText) {
            SheetCellCommit decisions(services_, SheetCodes::Load(services_), record_, infos_);
            return commit(decisions, tree_->NodeData(node_), oldText);
        },
        [this] {
            if (onEditDone_) onEditDone_(1);
        });
}

bool TPropertyEditLink_WJR::EndEdit() {
    const std::wstring text = EditorText();
    return CommitWith([&](SheetCellCommit& commit, IUnknown* row, const std::wstring& oldText) {
        return commit.CommitText(row, column_, oldText, text);
    });
}

bool TPropertyEditLink_WJR::IsDetailRowRefused(VirtualTree& tree, TreeNode* node) {
    ComPtr<IKESTRALOTaxDetailItem> row = AsDetailRow(tree.NodeData(node));
    return !row || RowCodeOf(*row.Get()).empty();
}

// ---- the text editor ----------------------------------------------------------------------------------

TPropertyEditLink_WJRTaxEdit::TPropertyEditLink_WJRTaxEdit(EditDoneEvent onEditDone, std::uint8_t sheetTag,
                                                           ComPtr<IKESTRALOTaxSummaryItem> record,
                                                           TVSTColumnInfoExs infos, int mode, SheetServices services)
    : TPropertyEditLink_WJR(vsteditor::EditKind::Text, std::move(onEditDone), sheetTag, std::move(record),
                            std::move(infos), mode, std::move(services)) {}

bool TPropertyEditLink_WJRTaxEdit::IsEditRefused(VirtualTree& tree, TreeNode* node, int column) {
    const TreeColumn* treeColumn = tree.Header().Column(column);
    return IsDetailRowRefused(tree, node) || !treeColumn || treeColumn->text.empty() ||
           !ColumnInfoAt(infos_, column);
}

void TPropertyEditLink_WJRTaxEdit::SetUpTextEdit(TXPTilerEditEx& edit) {
    const TVSTColumnInfoEx* info = ColumnInfoAt(infos_, column_);
    if (!info) return;
    edit.SetReadOnly(info->ReadOnly);
    edit.SetEnabled(true);
    fieldKey_ = info->FieldKey;
    valueType_ = info->ValueType;
}

void TPropertyEditLink_WJRTaxEdit::SetBounds(RECT bounds) {
    if (SheetTag() == sheettags::Deductions && column_ >= kFirstInsuranceColumn && column_ <= kLastInsuranceColumn)
        bounds.right -= kInsuranceIconRoom;
    TPropertyEditLink_WJR::SetBounds(bounds);
}

void TPropertyEditLink_WJRTaxEdit::EditKeyPress(wchar_t& key) {
    if (valueType_ == valuetypes::Integer || valueType_ == valuetypes::Currency) {
        const bool allowed = (key >= L'0' && key <= L'9') || key == L'.' || key == L'\b';
        if (!allowed) key = 0;
    }
    TPropertyEditLink_WJR::EditKeyPress(key);
}

std::vector<int> TPropertyEditLink_WJRTaxEdit::MoveOnColumns() const {
    std::vector<int> columns;
    if (!tree_) return columns;
    for (int column : tree_->Header().VisibleColumns())
        if (!tree_->Header().Column(column)->text.empty() && ColumnInfoAt(infos_, column)) columns.push_back(column);
    return columns;
}

void TPropertyEditLink_WJRTaxEdit::EditKeyDown(WORD& key, ShiftState shift) {
    if (key == VK_TAB || key == VK_RETURN) {
        key = 0;
        EndAndMoveOn(MoveOnColumns(), false);
        return;
    }
    TPropertyEditLink_WJR::EditKeyDown(key, shift);
}

// ---- the pick list -------------------------------------------------------------------------------------

TPropertyEditLink_WJRTaxComBox::TPropertyEditLink_WJRTaxComBox(EditDoneEvent onEditDone, std::uint8_t sheetTag,
                                                               ComPtr<IKESTRALOTaxSummaryItem> record,
                                                               TVSTColumnInfoExs infos, int mode,
                                                               SheetServices services)
    : TPropertyEditLink_WJR(vsteditor::EditKind::Combo, std::move(onEditDone), sheetTag, std::move(record),
                            std::move(infos), mode, std::move(services)) {}

bool TPropertyEditLink_WJRTaxComBox::IsEditRefused(VirtualTree& tree, TreeNode* node, int) {
    return IsDetailRowRefused(tree, node);
}

bool TPropertyEditLink_WJRTaxComBox::EndEdit() {
    const std::wstring chosen = EditorText();
    return CommitWith([&](SheetCellCommit& commit, IUnknown* row, const std::wstring& oldText) {
        return commit.CommitChoice(row, column_, oldText, chosen);
    });
}
