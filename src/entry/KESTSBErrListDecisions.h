#pragma once
// What the check-results list decides, apart from its windows: the texts of
// its cells, the text file its 保存 writes, the file name it proposes, and
// what 清除 deletes. The dialog only wires its grid and buttons to this.
//
// Host calls that fail raise ModuleErrors; the dialog's handlers log them.
#include <string>

#include "contracts/AnnualTax.h"
#include "contracts/ComPtr.h"
#include "grid/VSTGridViewer.h"

// The grid's field keys, in column order after the hidden first column.
namespace errlist_keys {
inline constexpr wchar_t WorkNo[] = L"GH";
inline constexpr wchar_t Name[] = L"XM";
inline constexpr wchar_t Kind[] = L"BBLB";
inline constexpr wchar_t Income[] = L"SRE";
inline constexpr wchar_t TaxDue[] = L"YBTSE";
inline constexpr wchar_t Reason[] = L"ERRORMSG";
}  // namespace errlist_keys

class KESTSBErrListDecisions {
public:
    explicit KESTSBErrListDecisions(ComPtr<IKESTRALOTaxSummaryItems> records);

    IKESTRALOTaxSummaryItems* Records() const { return records_.Get(); }

    // What a cell of a record shows. The person's columns and the reason are
    // empty without a person, the two sums without a detail list; an unknown
    // key shows nothing.
    std::wstring CellText(IUnknown* row, const std::wstring& key) const;

    // The saved file's text: the captions of the captioned columns, then one
    // line per row with what the value object gives for each keyed column,
    // TAB between values, CR LF after every line. A value the value object
    // can't read (a record without that field) is left empty and the rest of
    // the file is still written.
    static std::wstring ResultsFileText(const TVSTColumns& columns, const GridRows& rows, IPropValueObject& values);
    // The name 保存 proposes: the current period, "_", the dialog's caption.
    static std::wstring DefaultFileName(const std::wstring& caption);

    // 清除 after the clerk said yes: the records that are not declared are
    // deleted (a declared record never is), the host's result is shown, and
    // when some were kept a message says how many. True when records were
    // deleted: the dialog then closes and its opener queries again.
    bool ClearConfirmed();

    static constexpr wchar_t kClearQuestion[] = L"确定清除校验结果数据吗？";
    static constexpr wchar_t kSaved[] = L"保存完成！";
    // Keeps the number of declared records left in the list.
    static std::wstring KeptMessage(int kept);

private:
    ComPtr<IKESTRALOTaxSummaryItems> records_;
};

// "#0.00" of the detail rows' settlement field, summed as fixed point: the
// income (SRE) or the tax to pay or refund (YBTSE). Empty without a list.
std::wstring SettlementSumText(IKESTRALOTaxSummaryItem& record, CY (__stdcall IGRSDInfo::*field)());
