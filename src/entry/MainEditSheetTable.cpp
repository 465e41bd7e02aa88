// Which sheet each tab of the per-person editor shows: the one place that
// knows the sheet classes.
#include "entry/KESTGRSDEdit.h"
#include "entry/KESTJNGZEdit.h"
#include "entry/KESTMSSDEdit.h"
#include "entry/KESTRALOMainEdit.h"
#include "entry/KESTSQKCEdit.h"
#include "entry/KYESTJNGZEdit.h"
#include "grid/DetailEdit.h"

namespace {

template <class Sheet>
std::unique_ptr<Tfrm_DetailEdit> Make(int tab, TQuorPanel* panel, ComPtr<IKESTRALOTaxSummaryItem> record,
                                      std::function<void(int)> onDataChanged, int mode) {
    return Tfrm_DetailEdit::Create<Sheet>(panel, std::move(record), static_cast<std::uint8_t>(tab),
                                          std::move(onDataChanged), mode);
}

}  // namespace

std::unique_ptr<Tfrm_DetailEdit> MakeEditorSheet(int tab, TQuorPanel* panel, ComPtr<IKESTRALOTaxSummaryItem> record,
                                                 std::function<void(int)> onDataChanged, int mode) {
    switch (tab) {
        case 0: return Make<Tfrm_KYESTJNGZEdit>(tab, panel, std::move(record), std::move(onDataChanged), mode);
        case 1: return Make<Tfrm_KESTJNGZEdit>(tab, panel, std::move(record), std::move(onDataChanged), mode);
        case 2: return Make<Tfrm_KESTMSSDEdit>(tab, panel, std::move(record), std::move(onDataChanged), mode);
        case 3: return Make<Tfrm_KESTSQKCEdit>(tab, panel, std::move(record), std::move(onDataChanged), mode);
        case 4: return Make<Tfrm_KESTGRSDEdit>(tab, panel, std::move(record), std::move(onDataChanged), mode);
        default: return nullptr;
    }
}
