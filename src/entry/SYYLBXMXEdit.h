#pragma once
// The tax-deferred pension insurance dialog: up to five deductions of one
// income month of an annual record in a grid edited in place, under the
// person's header and the month's amount. 添加 and 删除 add a row and remove
// the chosen ones; 保存 has the host validate them (a refusal opens the cell
// it names for editing) and writes them into the month row; closing with
// unsaved changes asks whether to save. In read-only mode (2, a declared
// record) nothing can be changed or saved.
//
// The buttons' and the grid's handlers run on the clerk's clicks and keys and
// on the buttons' Click() routines; what the dialog fills in by code fires
// none of them.
#include <memory>

#include "contracts/AnnualTax.h"
#include "controls/QuorPanel.h"
#include "controls/VELSpeedButton.h"
#include "entry/InsuranceHeader.h"
#include "entry/SYYLBXMXDecisions.h"
#include "grid/DetailEdit.h"
#include "grid/SheetServices.h"
#include "platform/tree/VirtualTree.h"
#include "ui/DKDJCustomDlg.h"

class TSYYLBXMXEdit : public Tfrm_DKDJCustomDlg {
public:
    explicit TSYYLBXMXEdit(Component* owner);

    static constexpr wchar_t kTitle[] = L"税延养老保险填写";

    // Before the dialog shows; raises when the pension insurance manager
    // can't be had.
    void SetInputs(ComPtr<IKESTRALOTaxSummaryItem> record, ComPtr<IKESTRALOTaxDetailItem> row, int mode,
                   Tfrm_DetailEdit::DataChangedEvent onEditDone, const InsuranceDialogServices& services,
                   SheetServices cellServices);

    SYYLBXMXDecisions* Decisions() const { return decisions_.get(); }
    // The text the grid shows in a cell.
    std::wstring CellText(unsigned row, int column);

    TQuorPanel* pnlHeader = nullptr;
    Label* lblGH = nullptr;
    Label* lblXM = nullptr;
    Label* lblZZLX = nullptr;
    Label* lblZZHM = nullptr;
    Label* lblTotalBF = nullptr;
    TVELSpeedButton* btn_Add = nullptr;
    TVELSpeedButton* btn_Del = nullptr;
    TQuorPanel* pnlData = nullptr;
    VirtualTree* vstData = nullptr;
    TVELSpeedButton* btnSave = nullptr;
    TVELSpeedButton* btnClose = nullptr;

protected:
    void CreateComponents() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;

    virtual void btn_AddClick();
    virtual void btn_DelClick();
    virtual void btnSaveClick();
    virtual void btnCloseClick();
    virtual void vstDataClick();
    virtual void vstDataCreateEditor(TreeNode* node, int column, std::shared_ptr<TreeEditLink>& link);

private:
    void MakeGrid();
    void ShowDeductions();
    void FillGrid();
    bool ValidateDeductions();
    bool SaveDeductions();
    void EditRefusedCell(const RefusedCell& cell);
    void ShowMessage(const std::wstring& text);
    bool CloseQuery();

    std::unique_ptr<SYYLBXMXDecisions> decisions_;
    InsuranceDialogServices services_;
    SheetServices cellServices_;
    Tfrm_DetailEdit::DataChangedEvent onEditDone_;
    TVSTColumnInfoExs infos_;
    std::wstring snapshot_;
};

// Opens the dialog on the month row of the record; answers true once it
// closed. Raises when the dialog can't be made or shown.
bool ShowSYYLBXMXEdit(IKESTRALOTaxSummaryItem* record, IKESTRALOTaxDetailItem* row, int mode,
                      Tfrm_DetailEdit::DataChangedEvent onEditDone);
