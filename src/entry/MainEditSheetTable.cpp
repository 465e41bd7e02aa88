// Which sheet each tab of the per-person editor shows: the one place that
// knows the sheet classes.
#include "entry/KESTRALOMainEdit.h"
#include "grid/DetailEdit.h"

std::unique_ptr<Tfrm_DetailEdit> MakeEditorSheet(int tab, TQuorPanel* panel, ComPtr<IKESTRALOTaxSummaryItem> record,
                                                 std::function<void(int)> onDataChanged, int mode) {
    (void)panel;
    (void)record;
    (void)onDataChanged;
    (void)mode;
    switch (tab) {
        default:
            return nullptr;
    }
}
