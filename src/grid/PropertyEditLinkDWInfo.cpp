#include "grid/PropertyEditLinkDWInfo.h"

#include "grid/GridCellCommits.h"

TPropertyEditLink_DWInfo::TPropertyEditLink_DWInfo(vsteditor::EditKind kind, SheetServices services,
                                                   ComPtr<IKESTRALOTaxSummaryItem> record, EditDoneEvent onEditDone,
                                                   int mode)
    : TPropertyEditLink(kind),
      services_(std::move(services)),
      record_(std::move(record)),
      onEditDone_(std::move(onEditDone)),
      mode_(mode) {}

bool TPropertyEditLink_DWInfo::EndEdit() {
    const std::wstring text = EditorText();
    return RunCommit(
        [&](const std::wstring& oldText) {
            if (!record_) return CommitOutcome::Unchanged;
            return CommitServiceUnit(services_, *record_.Get(), tree_->NodeData(node_), static_cast<int>(node_->Index()),
                                     column_, oldText, text);
        },
        [this] {
            if (onEditDone_) onEditDone_(1);
        });
}

void TPropertyEditLink_DWInfo::EditKeyDown(WORD& key, ShiftState shift) {
    if ((key == VK_TAB || key == VK_RETURN) && tree_) {
        key = 0;
        EndAndMoveOn(tree_->Header().VisibleColumns(), true);
        return;
    }
    TPropertyEditLink::EditKeyDown(key, shift);
}
