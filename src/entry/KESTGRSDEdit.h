#pragma once
// The settlement sheet of an annual record: every detail row, normal wage
// and annual bonus rows alike, with the day counts and income taken over
// from the other sheets, the employer's tax-burden method and share, the
// bonus month, donations and the tax the host works out from them, then the
// total row. Column 0 stays in place when the sheet scrolls sideways.
//
// The method (column 5), the bonus month of a bonus row (7) and the donation
// ratio (13) are chosen from pick lists; the employer's share (6), the
// donations and the tax paid are typed in where the row allows them.
//
// Made as every sheet is:
//   Tfrm_DetailEdit::Create<Tfrm_KESTGRSDEdit>(panel, record, tag, onDataChanged, mode[, services]).
#include "grid/DetailEdit.h"

class TXPTillerComboBox;

// Columns of the settlement sheet with rules of their own (the pick lists'
// are settlementcolumns::).
namespace settlementsheet {
constexpr int Month = 0;
constexpr int Share = 6;
constexpr int Deduction = 11;
constexpr int AllowedDonation = 14;
constexpr int Rate = 17;
constexpr int QuickDeduction = 18;
}  // namespace settlementsheet

class Tfrm_KESTGRSDEdit : public Tfrm_DetailEdit {
public:
    using Tfrm_DetailEdit::Tfrm_DetailEdit;

    // The pick list of column 5, 7 or 13 for the node's row; nothing for a
    // node without a row.
    void FillSettlementPickList(TXPTillerComboBox& combo, VirtualTree& tree, TreeNode* node, int column);

protected:
    void InitDetailColumns() override;
    void SumDetailMXInfoData() override;
    void CreateCellEditor(VirtualTree& tree, TreeNode* node, std::shared_ptr<TreeEditLink>& link,
                          int column) override;
    void GetCellText(VirtualTree& tree, TreeNode* node, int column, TextType type, std::wstring& text) override;

private:
    enum class RowKind { Normal, Bonus, Other, Total };
    RowKind KindOf(IKESTRALOTaxDetailItem& row) const;
    std::wstring CellText(IKESTRALOTaxDetailItem& row, int column);
    std::wstring ShareText(IKESTRALOTaxDetailItem& row, RowKind kind);
    std::wstring DeductionText(IKESTRALOTaxDetailItem& row, RowKind kind);
    // The row's tax-burden method and donation ratio, as codes.
    std::wstring MethodOf(IKESTRALOTaxDetailItem& row) const;
    std::wstring RatioOf(IKESTRALOTaxDetailItem& row) const;
    // The sheet's own reasons for a cell to get no editor, and the cells
    // edited with a pick list; the frame's reasons come first.
    bool EditorRefused(IKESTRALOTaxDetailItem& row, int column) const;
    bool GetsPickList(IKESTRALOTaxDetailItem& row, int column) const;
};
