#pragma once
// The detail of one payment: read-only fields of its account, bank, month,
// report, date, state and amount paid over the grid of its collection
// items, and "导出" of those items. A modal dialog, opened by
// ShowTaxQueryDetail.
//
// "导出" runs on the clerk's click and on its Click() routine; filling the
// fields and the grid fires nothing.
#include <memory>

#include "contracts/TaxPayment.h"
#include "controls/VELEdit.h"
#include "controls/VELSpeedButton.h"
#include "filing/TaxQueryDetailDecisions.h"
#include "grid/VSTGridViewer.h"
#include "ui/DKDJCustomDlg.h"

class TfrmKESTRALOTaxQueryDetail : public Tfrm_DKDJCustomDlg {
public:
    explicit TfrmKESTRALOTaxQueryDetail(Component* owner);

    // The batch shown; the fields and rows are read when the dialog shows.
    void SetBatch(ITaxPayG3PCItem* batch);

    TVSTGridViewer& Grid() { return *grid_; }
    TaxQueryDetailDecisions& Decisions() { return decisions_; }

    TQuorPanel* pnlBtn = nullptr;
    TVELSpeedButton* btnExport = nullptr;
    TQuorPanel* pnlSearch = nullptr;
    TVELEdit* edtJkzh = nullptr;
    TVELEdit* edtKhyh = nullptr;
    TVELEdit* edtSdyf = nullptr;
    TVELEdit* edtBBLB = nullptr;
    TVELEdit* edtJkrq = nullptr;
    TVELEdit* edtJkzt = nullptr;
    TVELEdit* edtSjse = nullptr;
    TQuorPanel* pnlVST = nullptr;

protected:
    void CreateComponents() override;
    void FormCreate() override;
    void FormShow() override;
    void FormDestroy() override;

    virtual void btnExportClick();

private:
    TVELEdit* MakeField(const wchar_t* name, const wchar_t* caption, int left, int top, int width);
    void InitColumns();
    void FillGrid();

    std::unique_ptr<TVSTGridViewer> grid_;
    TaxQueryDetailDecisions decisions_;
};

// Shows the batch's detail modally. Raises when the dialog can't be made or
// shown.
void ShowTaxQueryDetail(ITaxPayG3PCItem* batch);
