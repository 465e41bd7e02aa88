#include "grid/PropertyEditLinkSYYLBX.h"

#include "grid/GridCellCommits.h"

TPropertyEditLink_WJRSYYLBX::TPropertyEditLink_WJRSYYLBX(vsteditor::EditKind kind, int first, int second,
                                                         ComPtr<ISYYLBXSummaryItem> summary, TVSTColumnInfoExs infos,
                                                         SheetServices services)
    : TPropertyEditLink(kind),
      first_(first),
      second_(second),
      summary_(std::move(summary)),
      infos_(std::move(infos)),
      services_(std::move(services)) {}

bool TPropertyEditLink_WJRSYYLBX::EndEdit() {
    const std::wstring text = EditorText();
    return RunCommit(
        [&](const std::wstring& oldText) {
            const TVSTColumnInfoEx* info = ColumnInfoAt(infos_, column_);
            if (!summary_ || !info) return CommitOutcome::Unchanged;
            return CommitPensionDetail(services_, *summary_.Get(), tree_->NodeData(node_), *info, oldText, text);
        },
        [this] {
            if (OnEditDone) OnEditDone(Editor(), *tree_, node_, column_);
        });
}
