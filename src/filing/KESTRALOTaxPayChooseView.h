#pragma once
// The agreement chooser of the payment road: the agent's valid three-party
// agreements in a grid with check boxes (the agent's own one ticked when it
// is there, never more than one ticked), the amount the deduction takes, and
// "确认扣款", which pays the batch under the ticked agreement.
//
// The buttons' handlers run on the clerk's clicks and on their Click()
// routines; filling the grid fires none of them.
#include <memory>

#include "controls/PNGImageButton.h"
#include "filing/PayTaxChooseDecisions.h"
#include "grid/VSTGridViewer.h"
#include "ui/DKDJCustomDlg.h"

class Tfrm_PayTaxChoose : public Tfrm_DKDJCustomDlg {
public:
    // `batches`: the payment page's own list, which the payment may refill
    // or replace; it must outlive the dialog.
    Tfrm_PayTaxChoose(Component* owner, ITaxPayG3XYItems* agreements, ComPtr<ITaxPayG3PCItems>* batches);

    TQuorPanel* pnlGrid = nullptr;
    TQuorPanel* pnlVst = nullptr;
    TQuorPanel* pnlBottom = nullptr;
    Label* label4 = nullptr;
    Label* lblJE = nullptr;
    TPNGImageButtonEx* btnOK = nullptr;
    TPNGImageButtonEx* btnCancel = nullptr;

    TVSTGridViewer& Grid() { return *grid_; }
    PayTaxChooseDecisions& Decisions() { return decisions_; }

protected:
    void CreateComponents() override;
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;

    virtual void btnOKClick();
    virtual void btnCancelClick();

private:
    TPNGImageButtonEx* MakeButton(const wchar_t* name, const wchar_t* caption, const wchar_t* images, int width,
                                  int height);
    void InitColumns();
    void FillGrid();
    void InitAgreementNode(TreeNode* node, InitialNodeStates& states);
    void AgreementChecked(TreeNode* node);

    PayTaxChooseDecisions decisions_;
    std::unique_ptr<TVSTGridViewer> grid_;
};

// Shows the chooser modally; true when the payment under the ticked
// agreement went out. `batches` is the caller's own list, refilled or
// replaced by the payment. Raises when the dialog can't be made or shown.
bool ShowPayTaxChoose(ITaxPayG3XYItems* agreements, ComPtr<ITaxPayG3PCItems>& batches);
