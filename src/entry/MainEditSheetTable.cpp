// Which sheet each tab of the per-person editor shows: the one place that
// knows the sheet classes.
#include "entry/KESTJNGZEdit.h"
#include "entry/KESTRALOMainEdit.h"
#include "entry/KESTSQKCEdit.h"
#include "entry/KYESTJNGZEdit.h"
#include "grid/DetailEdit.h"

std::unique_ptr<Tfrm_DetailEdit> MakeEditorSheet(int tab, TQuorPanel* panel, ComPtr<IKESTRALOTaxSummaryItem> record,
                                                 std::function<void(int)> onDataChanged, int mode) {
    const auto tag = static_cast<std::uint8_t>(tab);
    switch (tab) {
        case 0:
            return Tfrm_DetailEdit::Create<Tfrm_KYESTJNGZEdit>(panel, std::move(record), tag, std::move(onDataChanged),
                                                               mode);
        case 1:
            return Tfrm_DetailEdit::Create<Tfrm_KESTJNGZEdit>(panel, std::move(record), tag, std::move(onDataChanged),
                                                              mode);
        case 3:
            return Tfrm_DetailEdit::Create<Tfrm_KESTSQKCEdit>(panel, std::move(record), tag, std::move(onDataChanged),
                                                              mode);
        default:
            // The sheets of the other tabs are not in this build yet: their
            // tabs show an empty panel.
            return nullptr;
    }
}
