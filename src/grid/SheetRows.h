#pragma once
// Reading the annual record's detail rows the way every sheet does: row code
// and income month, the five sub-records, a field's text wherever in the row
// it lives, and the total row's sums.
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "contracts/AnnualTax.h"
#include "contracts/ComPtr.h"

// The parts of a detail row in the order a cell commit looks for a field key:
// the row's own fields, then the sub-records of sheets 0 to 4.
enum class RowPart { Row, WorkPeriod, WageIncome, ExemptIncome, Deductions, Settlement };
inline constexpr RowPart kRowParts[] = {RowPart::Row,          RowPart::WorkPeriod, RowPart::WageIncome,
                                        RowPart::ExemptIncome, RowPart::Deductions, RowPart::Settlement};

ComPtr<IKESTRALOTaxDetailItem> AsDetailRow(IUnknown* row);
std::wstring RowCodeOf(IKESTRALOTaxDetailItem& row);
std::wstring IncomeMonthOf(IKESTRALOTaxDetailItem& row);
// Nothing when the row has no such sub-record.
ComPtr<IFieldRecord> PartOf(IKESTRALOTaxDetailItem& row, RowPart part);
// The field's text (GetValueByName); empty when the record hasn't it.
std::wstring FieldText(IBusinessObject& record, const std::wstring& key);
// The field's text from the first part of the row that has it.
std::wstring RowFieldText(IKESTRALOTaxDetailItem& row, const std::wstring& key);
// An amount of the row's part as the sheets' cells show it: fixed point with
// `decimals` decimals, no separators; 0 when the part or the field is missing
// or holds no number.
std::wstring PartAmountText(IKESTRALOTaxDetailItem& row, RowPart part, const std::wstring& key, int decimals);

// Every detail row of a list, in the list's order.
std::vector<ComPtr<IKESTRALOTaxDetailItem>> DetailRowsOf(IItems& list);

// Writes into `total` the sum of each of its integer, floating point and
// currency fields over the rows (rows with an empty row code, the total row
// among them, are left out), read through `part` (the row itself, or one of
// its sub-records): integers in decimal, floating point in its shortest
// form, currency with two decimals. A text that is no number counts 0;
// fields named in `skip` and of other types stay as they are.
using RowPartReader = std::function<ComPtr<IFieldRecord>(IKESTRALOTaxDetailItem& row)>;
void SumRowFields(IFieldRecord& total, const std::vector<ComPtr<IKESTRALOTaxDetailItem>>& rows,
                  const RowPartReader& part, const std::set<std::wstring>& skip = {});
