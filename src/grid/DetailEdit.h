#pragma once
// The frame every monthly sheet of an annual record stands on: the record's
// detail rows and a total row in a tree with a multi-level header, the
// validated cell editors for the editable cells, the total row summed again
// after every accepted edit, and the per-person editor told that the data
// changed.
//
// A sheet derives from Tfrm_DetailEdit and is made with Create<Sheet>(...),
// which constructs it and then runs the steps that call its overrides:
//   - InitDetailColumns: fills ColumnInfos() with AddColumnInfo, one record
//     per column, and calls ApplyDetailColumns() (header columns, header
//     height: 25 pixels a caption level, at least 36). A caption's "|"
//     separates header levels; neighbours sharing upper texts share a band.
//     The tree (VSTDetailInfo) may be set up further there (the settlement
//     sheet's scroll bars and selection).
//   - LoadDetailData: fills DetailRows(); the base takes every detail row of
//     the record in its order (a sheet may leave some out).
//   - SumDetailMXInfoData: the totals of the sheet's sub-record, usually
//     SumSubRecordData(part, skipped fields, trace name).
//   - GetCellText: a cell's text; RowOfNode gives the row (nothing for a node
//     without one), IsNormalRow / IsBonusRow tell rows apart, the total row is
//     the one with an empty row code (IsTotalNode).
//   - CreateCellEditor: the base gives the number and text editor
//     (NewTextEditor) unless the record is declared, the column read only,
//     the node no detail row or a normal wage row of a month after the current
//     period; a sheet may answer other editors first, the settlement sheet's
//     pick lists through NewPickListEditor(fill) (grid/SheetPickLists.h fills
//     them).
//
// The frame calls DataChangedEvent with 1 after every accepted edit.
// Clicking a cell edits it; leaving the tree or scrolling it ends an open
// edit, which commits it. Main thread only.
#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "contracts/AnnualTax.h"
#include "contracts/ComPtr.h"
#include "grid/PropertyEditLinkWJR.h"
#include "grid/SheetRows.h"
#include "grid/SheetServices.h"
#include "grid/VSTColumnInfo.h"
#include "platform/WinControl.h"
#include "platform/tree/VirtualTree.h"

class TQuorPanel;

class Tfrm_DetailEdit : public WinControl {
public:
    using DataChangedEvent = std::function<void(int)>;

    // Docked into `parent`, filling it. Nothing of the sheet's own runs here:
    // Create does that once the whole object exists.
    Tfrm_DetailEdit(TQuorPanel* parent, ComPtr<IKESTRALOTaxSummaryItem> record, std::uint8_t sheetTag,
                    DataChangedEvent onDataChanged, int mode, SheetServices services);
    // With the host's services (SheetServices::FromHost, which raises when
    // they can't be had).
    Tfrm_DetailEdit(TQuorPanel* parent, ComPtr<IKESTRALOTaxSummaryItem> record, std::uint8_t sheetTag,
                    DataChangedEvent onDataChanged, int mode);
    ~Tfrm_DetailEdit() override;

    // Makes the sheet and fills it: the row list and the total row from the
    // tax manager, InitDetailColumns, LoadData. Raises a ModuleError when the
    // manager hands out no list or row.
    template <class Sheet, class... Args>
    static std::unique_ptr<Sheet> Create(Args&&... args) {
        auto sheet = std::make_unique<Sheet>(std::forward<Args>(args)...);
        sheet->CreateFrame();
        return sheet;
    }

    VirtualTree* VSTDetailInfo = nullptr;

    // LoadDetailData, RefreshSumData, FillTree.
    void LoadData();
    // After an accepted edit: the totals again, the data-changed callback,
    // the focused column kept; failures are logged.
    void RefreshDetailData(int n);
    // The total row at the end of the row list, its own fields summed, then
    // the sheet's sub-record sums; failures are logged.
    void RefreshSumData();
    // One node per row of the row list.
    void FillTree();

    IKESTRALOTaxSummaryItem* SummaryItem() const { return record_.Get(); }
    IKESTRALOTaxDetailItems* DetailRows() const { return rows_.Get(); }
    IKESTRALOTaxDetailItem* TotalRow() const { return totalRow_.Get(); }
    TVSTColumnInfoExs& ColumnInfos() { return infos_; }
    const SheetServices& Services() const { return services_; }
    const SheetCodes& Codes() const { return codes_; }
    std::uint8_t SheetTag() const { return sheetTag_; }
    int Mode() const { return mode_; }

    ComPtr<IKESTRALOTaxDetailItem> RowOfNode(TreeNode* node);
    bool IsNormalRow(IKESTRALOTaxDetailItem& row) const;
    bool IsBonusRow(IKESTRALOTaxDetailItem& row) const;
    bool IsTotalNode(TreeNode* node);

protected:
    void CreateFrame();

    virtual void LoadDetailData();
    virtual void InitDetailColumns() {}
    virtual void SumDetailMXInfoData() = 0;
    virtual void CreateCellEditor(VirtualTree& tree, TreeNode* node, std::shared_ptr<TreeEditLink>& link, int column);
    virtual void GetCellText(VirtualTree& tree, TreeNode* node, int column, TextType type, std::wstring& text) = 0;

    // A LoadDetailData of the sheets that show one row per income month:
    // every detail row of the record but its annual bonus rows.
    void LoadMonthRows();
    // The tree's header from ColumnInfos(), in `mode` (ApplyColumnInfos),
    // with the sheets' header height.
    void ApplyDetailColumns(int mode = 1);
    // The total row's sub-record `part` takes the sums of the rows' (fields
    // in `skip` left alone), traced and logged under `traceName`.
    void SumSubRecordData(RowPart part, const std::set<std::wstring>& skip, const std::wstring& traceName);
    std::shared_ptr<TPropertyEditLink_WJRTaxEdit> NewTextEditor();
    std::shared_ptr<TPropertyEditLink_WJRTaxComBox> NewPickListEditor(vsteditor::TPropertyEditLink::FillComboEvent fill);

private:
    void BuildTree();
    void HookTree();
    void SumDetailData();
    void TreeClicked();
    void HeaderDraw(HeaderPaintInfo& info);
    std::vector<ComPtr<IKESTRALOTaxDetailItem>> RowList() const;

    DataChangedEvent onDataChanged_;
    ComPtr<IKESTRALOTaxSummaryItem> record_;
    int mode_;
    std::uint8_t sheetTag_;
    TVSTColumnInfoExs infos_;
    TPropertyEditLink_WJR::EditDoneEvent onEditDone_;
    ComPtr<IKESTRALOTaxDetailItem> totalRow_;
    ComPtr<IKESTRALOTaxDetailItems> rows_;
    SheetServices services_;
    SheetCodes codes_;
    // The total row as node data holds it, to tell its node at a glance.
    IUnknown* totalIdentity_ = nullptr;
};
