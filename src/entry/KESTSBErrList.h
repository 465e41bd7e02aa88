#pragma once
// The check-results list: the annual records whose person may not have one,
// each with the reason, a count under them, and 清除 to delete them. 保存
// (hidden) writes the list to a text file. The list page opens it after its
// check of the year's data, the declaration page before a send.
//
// The buttons' handlers run on the clerk's clicks and on their Click()
// routines; filling the grid fires none of them.
#include <memory>

#include "contracts/AnnualTax.h"
#include "contracts/ComPtr.h"
#include "controls/VELSpeedButton.h"
#include "entry/KESTSBErrListDecisions.h"
#include "grid/VSTGridViewer.h"
#include "ui/DKDJCustomDlg.h"

class Tfrm_KESTSBErrList : public Tfrm_DKDJCustomDlg {
public:
    explicit Tfrm_KESTSBErrList(Component* owner);

    static constexpr wchar_t kTitle[] = L"纳税人基础信息校验结果";

    // The records, shown in list order (read, and deleted only by 清除).
    void SetRecords(ComPtr<IKESTRALOTaxSummaryItems> records);
    // True once 清除 deleted records.
    bool Cleared() const { return cleared_; }

    TVSTGridViewer& Grid() { return *grid_; }
    KESTSBErrListDecisions& Decisions() { return *decisions_; }

    TVELSpeedButton* btnClear = nullptr;
    TVELSpeedButton* VELSpeedButton1 = nullptr;
    TVELSpeedButton* sBtnSave = nullptr;

protected:
    void CreateComponents() override;
    void FormCreate() override;
    void FormDestroy() override;

    virtual void btnClearClick();
    virtual void VELSpeedButton1Click();
    virtual void sBtnSaveClick();

private:
    TVELSpeedButton* MakeButton(const wchar_t* name, const wchar_t* caption, int left);
    void BuildGrid();
    void FillGrid();

    std::unique_ptr<TVSTGridViewer> grid_;
    std::unique_ptr<KESTSBErrListDecisions> decisions_;
    bool cleared_ = false;
};

// Shows the records modally; true when the clerk deleted them with 清除.
// Raises when the dialog can't be made or shown.
bool ShowKESTSBErrList(IKESTRALOTaxSummaryItems* records);
