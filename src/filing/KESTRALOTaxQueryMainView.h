#pragma once
// The payment history page: the payments made, queried by income-month
// range, payment state and payment date range, in a grid with a count and
// sums under it; "查看明细" (or a double click on a row) opens a payment's
// detail dialog, "导出" writes the list to a spreadsheet. Every call of the
// export makes a new page; its first query runs from a short timer, once
// the page has been handed to the host.
//
// The decisions live in TaxQueryDecisions; the form reads its controls for
// them and refreshes its grid. Handlers run on the clerk's clicks and on the
// controls' own Click() routines; filling the controls by code fires none.
#include <memory>
#include <vector>

#include "controls/PNGImageButton.h"
#include "controls/QuorPanel.h"
#include "controls/VELComboBox.h"
#include "controls/VELSpeedButton.h"
#include "filing/TaxQueryDecisions.h"
#include "grid/VSTGridViewer.h"
#include "platform/Timer.h"
#include "platform/xp/XPTillerDateEdit.h"
#include "ui/DKDJCustomForm.h"

class TfrmKESTRALOTaxQueryMain : public Tfrm_DKDJCustomForm {
public:
    explicit TfrmKESTRALOTaxQueryMain(Component* owner);

    TVSTGridViewer& Grid() { return *grid_; }
    TaxQueryDecisions& Decisions() { return decisions_; }

    TQuorPanel* pnlBtn = nullptr;
    TVELSpeedButton* btnShowDetail = nullptr;
    TVELSpeedButton* btnExport = nullptr;
    TQuorPanel* pnl10 = nullptr;
    TPNGImageButton* btnFeedBack = nullptr;
    TQuorPanel* pnlSearch = nullptr;
    Label* lbl1 = nullptr;
    TVELComboBox* cbxSdyfQ = nullptr;
    Label* lbl2 = nullptr;
    TVELComboBox* cbxSdyfZ = nullptr;
    Label* lbl3 = nullptr;
    TVELComboBox* cbxJkzt = nullptr;
    Label* lbl4 = nullptr;
    TXPTillerDateEdit* dtJkrqQ = nullptr;
    Label* lbl5 = nullptr;
    TXPTillerDateEdit* dtJkrqZ = nullptr;
    TVELSpeedButton* btnSearch = nullptr;
    TVELSpeedButton* btnClear = nullptr;
    TQuorPanel* pnlVST = nullptr;
    Timer* tmrInit = nullptr;

    // The batch's detail dialog, or the message why it can't be shown yet.
    virtual void ShowPayDetail(ITaxPayG3PCItem* batch);

protected:
    void CreateComponents() override;
    void FormCreate() override;
    void FormDestroy() override;

    virtual void tmrInitTimer();
    virtual void btnSearchClick();
    virtual void btnClearClick();
    virtual void btnShowDetailClick();
    virtual void btnExportClick();
    virtual void btnFeedBackClick();

private:
    void MakeButtonBar();
    void MakeSearchPanel();
    TVELSpeedButton* MakeButton(WinControl* parent, const wchar_t* name, const wchar_t* caption, int left, int top,
                                int width);
    Label* MakeLabel(const wchar_t* name, const wchar_t* caption, int left, int top, int width);
    TVELComboBox* MakeCombo(const wchar_t* name, int left, int top);
    TXPTillerDateEdit* MakeDateEdit(const wchar_t* name, int left, int top);

    void InitQueryControls();
    void InitColumns();
    void DoQuery();
    void RefreshGrid();
    TaxQueryFields QueryFields() const;
    std::vector<IUnknown*> SelectedRows();

    std::unique_ptr<TVSTGridViewer> grid_;
    TaxQueryDecisions decisions_;
};
