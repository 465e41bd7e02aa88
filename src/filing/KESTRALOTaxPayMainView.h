#pragma once
// The tax payment page: the payable batches of a range of income months,
// each with its collection items below it, one batch ticked and paid under
// a three-party agreement ("立即缴款"), the deduction feedback on demand
// ("缴款反馈") and the export of the batches. Every call of the export makes
// a new page.
//
// The page only wires its controls to TaxPayDecisions: what a click does and
// what is shown is decided there.
#include <memory>

#include "controls/PNGImageButton.h"
#include "controls/QuorPanel.h"
#include "controls/VELComboBox.h"
#include "controls/VELSpeedButton.h"
#include "filing/TaxPayDecisions.h"
#include "grid/VSTGridViewer.h"
#include "platform/Menu.h"
#include "platform/Timer.h"
#include "ui/DKDJCustomForm.h"

class TfrmKETSRALOTaxPayMain : public Tfrm_DKDJCustomForm, private TaxPayPageView {
public:
    explicit TfrmKETSRALOTaxPayMain(Component* owner);

    TQuorPanel* pnlHead = nullptr;
    Label* lblSDYF = nullptr;
    Label* lblBBInfo = nullptr;
    TQuorPanel* pnl7 = nullptr;
    Image* img2 = nullptr;
    Label* lbl6 = nullptr;
    Label* lblYBTSE = nullptr;
    TQuorPanel* pnlBtn = nullptr;
    TVELSpeedButton* btnTaxPay = nullptr;
    TVELSpeedButton* btnFeedBack = nullptr;
    TVELSpeedButton* btnExport = nullptr;
    TQuorPanel* pnl10 = nullptr;
    TPNGImageButton* btnHistory = nullptr;
    TQuorPanel* pnlSearch = nullptr;
    Label* lbl4 = nullptr;
    TVELComboBox* cbxSdyfQ = nullptr;
    Label* lbl2 = nullptr;
    TVELComboBox* cbxSdyfZ = nullptr;
    TVELSpeedButton* btnSearch = nullptr;
    Label* lbl5 = nullptr;
    TQuorPanel* pnlVST = nullptr;
    PopupMenu* pmExport = nullptr;
    MenuItem* mnimiExportCurPage = nullptr;
    MenuItem* mnimiExportAll = nullptr;
    Timer* tmrInit = nullptr;

    TaxPayDecisions& Decisions() { return decisions_; }
    TVSTGridViewer* Grid() { return grid_.get(); }

protected:
    void CreateComponents() override;
    void FormCreate() override;
    void FormDestroy() override;

    void tmrInitTimer();
    void btnTaxPayClick();
    void btnFeedBackClick();
    void btnHistoryClick();
    void btnSearchClick();
    void btnExportClick();
    void mnimiExportCurPageClick();
    void mnimiExportAllClick();

private:
    void BuildHead();
    void BuildButtons();
    void BuildSearch();
    void BuildGrid();
    void InitColumns();
    TVELSpeedButton* MakeButton(TQuorPanel* parent, const wchar_t* name, const wchar_t* caption, int left, int top,
                                int width);

    // The grid's callbacks.
    void BatchChecked(TreeNode* node);
    void GetFooterValue(TVSTFooterColumn& column, VariantHolder& value, bool& handled);
    void InitBatchNode(TreeNode* parent, TreeNode* node, InitialNodeStates& states);
    void InitBatchChildren(IUnknown* row, unsigned& count);

    void ShowPeriod(const std::wstring& text) override;
    void ShowMonths(const MonthLists& lists) override;
    MonthChoice ChosenMonths() override;
    void ShowBatches() override;
    std::vector<ComPtr<ITaxPayG3PCItem>> SelectedBatches() override;
    void ShowSelectedAmount(const std::wstring& text) override;
    void ClosePage() override;
    bool ChooseAgreementAndPay(ITaxPayG3XYItems* agreements, ComPtr<ITaxPayG3PCItems>& batches) override;
    void WaitForFeedback() override;
    std::optional<std::wstring> ChooseExportPath() override;

    TaxPayDecisions decisions_{*this};
    std::unique_ptr<TVSTGridViewer> grid_;
};
