#pragma once
// The cell editors of the five monthly sheets of an annual record.
//
// TPropertyEditLink_WJR commits a typed value through SheetCellCommit: the
// checks against the other sheets, the store into the right sub-record of a
// work copy, the host's recompute; an accepted value calls the editor's own
// edit-done callback with 1 (the sheet frame's RefreshDetailData), a refused
// one keeps the user in the cell with its old text.
//
// TPropertyEditLink_WJRTaxEdit is the sheets' number and text editor: it
// doesn't open on the total row, on a column without a caption or without a
// column info, or on a row that is no detail row; integer and currency
// columns take only digits, the point and Backspace. Tab and Enter commit and
// move on to the next cell that gets an editor (further right, then the rows
// below), scrolling only when that cell is out of sight; at the end nothing
// moves.
//
// TPropertyEditLink_WJRTaxComBox is the settlement sheet's pick list
// (columns 5, 7 and 13), filled by the sheet's callback; it doesn't open on
// the total row or a row that is no detail row.
#include <cstdint>
#include <functional>
#include <string>

#include "contracts/AnnualTax.h"
#include "contracts/ComPtr.h"
#include "grid/SheetPropertyEditLink.h"
#include "grid/SheetServices.h"
#include "grid/VSTColumnInfo.h"

// The sheets' tags, the per-person editor's tabs.
namespace sheettags {
constexpr std::uint8_t WorkPeriod = 0;
constexpr std::uint8_t WageIncome = 1;
constexpr std::uint8_t ExemptIncome = 2;
constexpr std::uint8_t Deductions = 3;
constexpr std::uint8_t Settlement = 4;
}  // namespace sheettags

class TPropertyEditLink_WJR : public vsteditor::TPropertyEditLink {
public:
    using EditDoneEvent = std::function<void(int)>;

    TPropertyEditLink_WJR(vsteditor::EditKind kind, EditDoneEvent onEditDone, std::uint8_t sheetTag,
                          ComPtr<IKESTRALOTaxSummaryItem> record, TVSTColumnInfoExs infos, int mode,
                          SheetServices services);

    bool EndEdit() override;

    std::uint8_t SheetTag() const { return sheetTag_; }
    int Mode() const { return mode_; }
    const TVSTColumnInfoExs& ColumnInfos() const { return infos_; }
    int ColumnInfoCount() const { return static_cast<int>(infos_.size()); }

protected:
    // A commit of the text or the choice through `commit`.
    bool CommitWith(const std::function<CommitOutcome(SheetCellCommit&, IUnknown* row, const std::wstring& oldText)>&
                        commit);
    // Not a detail row, or the total row (its row code is empty).
    bool IsDetailRowRefused(VirtualTree& tree, TreeNode* node);

    ComPtr<IKESTRALOTaxSummaryItem> record_;
    TVSTColumnInfoExs infos_;
    SheetServices services_;

private:
    EditDoneEvent onEditDone_;
    std::uint8_t sheetTag_;
    int mode_;
};

class TPropertyEditLink_WJRTaxEdit : public TPropertyEditLink_WJR {
public:
    TPropertyEditLink_WJRTaxEdit(EditDoneEvent onEditDone, std::uint8_t sheetTag,
                                 ComPtr<IKESTRALOTaxSummaryItem> record, TVSTColumnInfoExs infos, int mode,
                                 SheetServices services);

    bool IsEditRefused(VirtualTree& tree, TreeNode* node, int column) override;
    // On the deductions sheet the insurance columns 8 and 9 keep 20 pixels
    // at their right end free for the detail icon.
    void SetBounds(RECT bounds) override;
    const std::wstring& FieldKey() const { return fieldKey_; }

protected:
    void EditKeyDown(WORD& key, ShiftState shift) override;
    void EditKeyPress(wchar_t& key) override;
    void SetUpTextEdit(TXPTilerEditEx& edit) override;

private:
    // The columns a move-on may go to: visible, with a caption and a column
    // info.
    std::vector<int> MoveOnColumns() const;

    std::wstring fieldKey_;
    std::uint8_t valueType_ = 0;
};

class TPropertyEditLink_WJRTaxComBox : public TPropertyEditLink_WJR {
public:
    TPropertyEditLink_WJRTaxComBox(EditDoneEvent onEditDone, std::uint8_t sheetTag,
                                   ComPtr<IKESTRALOTaxSummaryItem> record, TVSTColumnInfoExs infos, int mode,
                                   SheetServices services);

    bool EndEdit() override;
    bool IsEditRefused(VirtualTree& tree, TreeNode* node, int column) override;
};
