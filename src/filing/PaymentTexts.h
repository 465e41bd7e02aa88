#pragma once
// What the payment screens show of the host's payment batches and their
// collection items, and how they export a list of them: a batch's report by
// its key among the declaration manager's reports, its payment state in the
// batch's own words, an income month picked from a combo's text, and a field
// read by name as a currency text.
#include <windows.h>
#include <oleauto.h>

#include <string>
#include <vector>

#include "contracts/ComPtr.h"
#include "contracts/Declaration.h"
#include "contracts/TaxPayment.h"
#include "grid/GridFormat.h"
#include "grid/VariantHolder.h"

// The batch's income month "yyyymm" as "yyyy年MM月".
std::wstring BatchMonthText(ITaxPayG3PCItem& batch);
std::wstring BatchStateText(ITaxPayG3PCItem& batch);

// The declaration manager's reports, read once, to name the batches' reports.
class BatchReportNames {
public:
    // Reads the reports afresh; none when the manager can't be had or can't
    // give them (logged).
    void Read();
    // The name of the batch's report; empty when no report has its key.
    std::wstring NameOf(ITaxPayG3PCItem& batch) const;

private:
    ComPtr<IKESTRALODeclareInfos> reports_;
};

// The month "yyyymm" of a combo text "yyyy年MM月": its characters 1 to 4 and
// 7 to 8 in the system code page, where 年 takes two.
std::wstring MonthOfPeriodText(const std::wstring& text);

// The record's field `key` read by name and taken as a currency text; a
// field that can't be read, or a text that is no amount, counts 0.
CY FieldAmount(IBusinessObject& record, const std::wstring& key);

// The export steps of the payment screens: the spreadsheet path under the
// save dialog's `title` with the file name "缴款信息", then the host writes
// `items` in the layout of `kindKey` and its last result is shown under
// "导出结果". Nothing when the clerk cancelled or the path won't do.
void ExportPaymentItems(const std::wstring& title, const wchar_t* kindKey, IItems* items, HWND owner);

// The rows of a payment list, in list order; raises when the list refuses
// an item.
std::vector<ComPtr<IBusinessObject>> PaymentRows(IItems* items);
// A footer of the payment grids, from the screen's rows: a count column
// counts them, a sum column adds up each row's field `key` (FieldAmount).
// False for another kind, which the grid's own pass then computes.
bool PaymentFooterValue(SummaryKind kind, const std::wstring& key, const std::vector<ComPtr<IBusinessObject>>& rows,
                        VariantHolder& value);
