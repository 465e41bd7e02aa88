#pragma once
// The cell editor of the per-person editor's service-unit grid (columns 0
// unit name, 1 position, 2 place): a value goes into the record's own field
// of that unit and into the unit itself (CommitServiceUnit). Tab and Enter
// commit and move on to the next cell that gets an editor, and the grid
// always scrolls that column to its left edge.
#include <functional>

#include "contracts/AnnualTax.h"
#include "grid/SheetPropertyEditLink.h"
#include "grid/SheetServices.h"

class TPropertyEditLink_DWInfo : public vsteditor::TPropertyEditLink {
public:
    using EditDoneEvent = std::function<void(int)>;

    TPropertyEditLink_DWInfo(vsteditor::EditKind kind, SheetServices services,
                             ComPtr<IKESTRALOTaxSummaryItem> record, EditDoneEvent onEditDone, int mode);

    bool EndEdit() override;
    int Mode() const { return mode_; }

protected:
    void EditKeyDown(WORD& key, ShiftState shift) override;

private:
    SheetServices services_;
    ComPtr<IKESTRALOTaxSummaryItem> record_;
    EditDoneEvent onEditDone_;
    int mode_;
};
