#pragma once
// The cell editor of the tax-deferred pension insurance detail grid: a value
// goes into the detail under its column's key (CommitPensionDetail). Keys are
// the base editor's; an accepted value fires OnEditDone.
#include "contracts/Insurance.h"
#include "grid/SheetPropertyEditLink.h"
#include "grid/SheetServices.h"
#include "grid/VSTColumnInfo.h"

class TPropertyEditLink_WJRSYYLBX : public vsteditor::TPropertyEditLink {
public:
    TPropertyEditLink_WJRSYYLBX(vsteditor::EditKind kind, int first, int second,
                                ComPtr<ISYYLBXSummaryItem> summary, TVSTColumnInfoExs infos, SheetServices services);

    bool EndEdit() override;
    int First() const { return first_; }
    int Second() const { return second_; }

private:
    int first_;
    int second_;
    ComPtr<ISYYLBXSummaryItem> summary_;
    TVSTColumnInfoExs infos_;
    SheetServices services_;
};
