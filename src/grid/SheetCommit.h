#pragma once
// What a committed cell of a monthly sheet does to the annual record, with no
// window involved: the checks against the other sheets, where the value is
// stored, the host's recompute, and which message the user sees. Every change
// goes to a work copy of the detail row; the row takes the copy only when
// everything succeeded, so a refused value leaves the record as it was.
//
// Messages go to the message service (ShowMsg), notes for the log to the log.
#include <cstdint>
#include <string>

#include "contracts/AnnualTax.h"
#include "contracts/ComPtr.h"
#include "grid/SheetRows.h"
#include "grid/SheetServices.h"
#include "grid/VSTColumnInfo.h"

enum class CommitOutcome {
    // Nothing was stored; the edit ends (same text, no detail row, no person).
    Unchanged,
    // Nothing was stored; the user stays in the cell with its old text.
    Refused,
    // The row took the new value and the host's recompute.
    Accepted,
};

// The settlement sheet's columns edited with a pick list.
namespace settlementcolumns {
constexpr int TaxBurden = 5;
constexpr int BonusMonth = 7;
constexpr int DonationRatio = 13;
}  // namespace settlementcolumns

class SheetCellCommit {
public:
    SheetCellCommit(SheetServices services, SheetCodes codes, ComPtr<IKESTRALOTaxSummaryItem> record,
                    const TVSTColumnInfoExs& infos);

    // A text typed into a cell of `column` (the text editor's commit).
    CommitOutcome CommitText(IUnknown* row, int column, const std::wstring& oldText, const std::wstring& newText);
    // An item chosen in a pick list of the settlement sheet.
    CommitOutcome CommitChoice(IUnknown* row, int column, const std::wstring& oldText, const std::wstring& chosen);

private:
    // Where a text is stored, after its checks; empty `storedKey` when
    // refused.
    struct Stored {
        bool ok = false;
        std::wstring storedKey;
    };
    // The first steps both commits share: nothing happens unless they answer
    // a row.
    ComPtr<IKESTRALOTaxDetailItem> Precheck(IUnknown* row, const std::wstring& oldText, const std::wstring& newText,
                                            CommitOutcome& outcome);
    ComPtr<IKESTRALOTaxDetailItem> WorkCopy(IKESTRALOTaxDetailItem& row);
    ComPtr<IKESTRALOTaxDetailItem> ReferenceRow(IKESTRALOTaxDetailItem& row, bool bonus);
    Stored Store(IKESTRALOTaxDetailItem& row, IKESTRALOTaxDetailItem& work, IKESTRALOTaxDetailItem* reference,
                 const TVSTColumnInfoEx& info, const std::wstring& text);
    // The check of one sub-record against the reference row; an empty text
    // lets the value through.
    std::wstring ReferenceRefusal(RowPart part, IKESTRALOTaxDetailItem* reference, const TVSTColumnInfoEx& info,
                                  const std::wstring& key, const std::wstring& text, bool bonus, bool normal);
    bool ApplyFormula(IKESTRALOTaxDetailItem& work, bool bonus);
    // The recompute; a refusal shows its message.
    bool Calculate(IKESTRALOTaxDetailItem& work, const std::wstring& columnKey, const std::wstring& storedKey,
                   bool alwaysShow);
    CommitOutcome Accept(IKESTRALOTaxDetailItem& row, IKESTRALOTaxDetailItem& work);
    std::wstring ChoiceCode(ICodeList* list, const std::wstring& chosen);

    SheetServices services_;
    SheetCodes codes_;
    ComPtr<IKESTRALOTaxSummaryItem> record_;
    const TVSTColumnInfoExs& infos_;
};

// The settlement's employer share is one column over two fields: the tax
// amount for the amount method, the ratio for the ratio method; empty for
// any other method (a code of the tax-burden list, in decimal).
std::wstring ShareFieldKey(const SheetCodes& codes, const std::wstring& method);

// The message of a number column given a text that is no number.
std::wstring NotANumberMessage(const TVSTColumnInfoEx& info);
// The month of a "yyyymm" text as the messages name it: "3月".
std::wstring MonthInMessage(const std::wstring& incomeMonth);
