#include "entry/KESTRALOMainEdit.h"

#include "entry/HostCalls.h"

void ShowKESTRALOMainEdit(IKESTRALOTaxSummaryItem*, RecordEditMode, const MainEditSavedEvent&) {
    ShowHostMessage(kMainEditMissing);
}
