#pragma once
// The commercial health insurance dialog: up to five policies of one income
// month of an annual record, one panel each, under the person's header and
// the month's amount. 保存 has the host validate them (a refusal shows in the
// warning strip and puts the focus on the edit it names) and writes them
// into the month row; closing with unsaved changes asks whether to save.
// In read-only mode (2, a declared record) nothing can be changed or saved.
//
// The buttons' handlers run on the clerk's clicks and on their Click()
// routines; what the dialog fills in by code fires none of them.
#include <array>
#include <memory>

#include "contracts/AnnualTax.h"
#include "controls/PNGImageButton.h"
#include "controls/QuorPanel.h"
#include "controls/VELEdit.h"
#include "controls/VELSpeedButton.h"
#include "entry/SYJKBXMXDecisions.h"
#include "grid/DetailEdit.h"
#include "platform/StdControls.h"
#include "platform/xp/XPTillerDateEdit.h"
#include "ui/DKDJCustomDlg.h"

class TSYJKBXMXEdit : public Tfrm_DKDJCustomDlg {
public:
    explicit TSYJKBXMXEdit(Component* owner);

    static constexpr wchar_t kTitle[] = L"商业健康保险填写";
    static constexpr int kPanels = kInsuranceDetailLimit;

    // Before the dialog shows; raises when the health insurance manager can't
    // be had.
    void SetInputs(ComPtr<IKESTRALOTaxSummaryItem> record, ComPtr<IKESTRALOTaxDetailItem> row, int mode,
                   Tfrm_DetailEdit::DataChangedEvent onEditDone, const InsuranceDialogServices& services);

    struct PolicyPanel {
        TQuorPanel* panel = nullptr;
        TVELEdit* code = nullptr;
        TXPTillerDateEdit* effective = nullptr;
        TVELEdit* annual = nullptr;
        TVELEdit* monthly = nullptr;
        TVELEdit* deducted = nullptr;
        TPNGImageButton* remove = nullptr;  // none on the first panel
    };
    const PolicyPanel& Panel(int index) const { return panels_[static_cast<std::size_t>(index)]; }
    int ShownPolicies() const { return shown_; }
    SYJKBXMXDecisions* Decisions() const { return decisions_.get(); }

    TQuorPanel* pnlSYJKBX = nullptr;
    TQuorPanel* pnlHeader = nullptr;
    Label* lblGH = nullptr;
    Label* lblXM = nullptr;
    Label* lblZZLX = nullptr;
    Label* lblZZHM = nullptr;
    Label* lblTotalBF = nullptr;
    TPNGImageButtonEx* PNGImageButton1 = nullptr;
    TQuorPanel* PnlInfo = nullptr;
    Image* Image1 = nullptr;
    Label* lblWarn = nullptr;
    Image* imgAdd1 = nullptr;
    TVELSpeedButton* btnSave = nullptr;
    TVELSpeedButton* btnClose = nullptr;

protected:
    void CreateComponents() override;
    void FormShow() override;
    void FormClose(CloseAction& action) override;

    virtual void imgAdd1Click();
    virtual void btnAddDec2Click(TPNGImageButton* button);
    virtual void btnSaveClick();
    virtual void btnCloseClick();

private:
    void MakeHeader();
    void MakePolicyPanel(int index);
    TVELEdit* MakeAmountEdit(TQuorPanel* panel, const std::wstring& name, int left);
    void ShowPolicies();
    void MakeReadOnly();
    std::vector<PolicyValues> PanelValues() const;
    std::wstring Snapshot() const;
    bool ValidatePolicies();
    bool SavePolicies();
    void ShowWarning(const std::wstring& text);
    void FocusFieldOf(const std::wstring& fieldKey);
    void ShowMessage(const std::wstring& text);
    // Asked when closing with changes; true when the dialog may close.
    bool CloseQuery();

    std::array<PolicyPanel, kPanels> panels_{};
    std::unique_ptr<SYJKBXMXDecisions> decisions_;
    InsuranceDialogServices services_;
    Tfrm_DetailEdit::DataChangedEvent onEditDone_;
    std::wstring snapshot_;
    int shown_ = 0;
};

// Opens the dialog on the month row of the record; answers true once it
// closed. Raises when the dialog can't be made or shown.
bool ShowSYJKBXMXEdit(IKESTRALOTaxSummaryItem* record, IKESTRALOTaxDetailItem* row, int mode,
                      Tfrm_DetailEdit::DataChangedEvent onEditDone);
