#pragma once
// The pre-tax deductions sheet of an annual record (the per-person editor's
// fourth tab): one row per income month with the social insurance, housing
// fund, deductible taxes, annuity, commercial health insurance, tax-deferred
// pension insurance and other deductions, a remark and the month's total,
// then the total row. Annual bonus rows are left out.
//
// The two insurance columns are backed by the month's policy details: each
// month gets its summaries when the sheet loads (the saved ones of that
// month, else empty ones), a month whose details don't add up to its cell is
// painted 0xCBECFC, and the icon at the cell's right edge (the hand cursor
// over it) opens the details dialog, read only on a declared record. The
// pension column shows only when the host's system parameters say so; the
// annuity column opens for editing only when the agent may deduct annuity.
//
// Made with Tfrm_DetailEdit::Create<Tfrm_KESTSQKCEdit>(panel, record, tag,
// onDataChanged, mode[, services]).
#include <functional>

#include "contracts/Insurance.h"
#include "entry/KESTSQKCDecisions.h"
#include "grid/DetailEdit.h"
#include "platform/PngImage.h"

class Tfrm_KESTSQKCEdit : public Tfrm_DetailEdit {
public:
    using Tfrm_DetailEdit::Tfrm_DetailEdit;

    // Columns.
    static constexpr int colMonth = 0;
    static constexpr int colItem = 1;
    static constexpr int colPension = 2;
    static constexpr int colAnnuity = 7;
    static constexpr int colHealthInsurance = 8;
    static constexpr int colPensionInsurance = 9;
    static constexpr int colRemark = 11;
    static constexpr int colTotal = 12;

    static constexpr Color kMismatchColor = 0xCBECFC;

    const InsuranceMismatches& Mismatches() const { return mismatches_; }
    // The row's key is in the mismatch list of that insurance column.
    bool IsMismatchCell(TreeNode* node, int column);
    // The icon's place relative to a cell's top-left corner; empty until the
    // first icon was painted.
    const RECT& IconRect() const { return iconRect_; }
    bool Hovering() const { return hover_; }

    // How the icon opens a month's details; the dialogs' own routines unless
    // a test hands others.
    using OpenDetails = std::function<bool(IKESTRALOTaxSummaryItem*, IKESTRALOTaxDetailItem*, int mode,
                                           Tfrm_DetailEdit::DataChangedEvent)>;
    OpenDetails OpenHealthDetails;
    OpenDetails OpenPensionDetails;

protected:
    void LoadDetailData() override;
    void InitDetailColumns() override;
    void SumDetailMXInfoData() override;
    void CreateCellEditor(VirtualTree& tree, TreeNode* node, std::shared_ptr<TreeEditLink>& link, int column) override;
    void GetCellText(VirtualTree& tree, TreeNode* node, int column, TextType type, std::wstring& text) override;

    void ValidateSYJKBXData(IKESTRALOTaxDetailItem& row);
    void ValidateSYYLBXData(IKESTRALOTaxDetailItem& row);

    void VSTDetailInfoClick();
    void VSTDetailInfoMouseMove(int x, int y);
    void VSTDetailInfoBeforeCellPaint(Canvas& canvas, TreeNode* node, int column, const RECT& cell);
    void VSTDetailInfoAfterCellPaint(Canvas& canvas, TreeNode* node, int column, const RECT& cell);

private:
    void HookInsuranceEvents();
    bool InsuranceColumnShown(int column) const;
    std::wstring KeyOf(IKESTRALOTaxDetailItem& row) const;
    void OpenDetailsOf(IKESTRALOTaxDetailItem& row, int column);

    ComPtr<IWJRSYJKBXManager> healthManager_;
    ComPtr<IWJRSYYLBXManager> pensionManager_;
    InsuranceMismatches mismatches_;
    RECT iconRect_{};
    bool hover_ = false;
    int hoverColumn_ = -1;
    bool pensionVisible_ = false;
    PngImage imgMod;
    NotifyEvent baseClick_;
    bool hooked_ = false;
};
