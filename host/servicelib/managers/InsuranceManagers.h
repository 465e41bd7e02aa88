#pragma once
// The two insurance managers of the pre-tax deductions sheet, over the
// sample's insurance details (store/Insurance.h).
//
// - NewInsuranceSummary: an empty summary with the record key, the person (its
//   key read from GetNsrKey; none is allowed), the month and the kind.
// - LoadInsuranceSummary: the saved details of the summary's person and that
//   month replace the summary's, stamped with its record key, kind and row
//   code and the month's deduction period; with none saved (or no person) the
//   summary stays as it is. 0 either way; -1 for a month that is no "yyyymm"
//   or a summary the managers didn't make.
// - FetchOtherSourceDetails: the other source's details of that person and
//   month (found by person and month; the row id is only recorded), stamped
//   with the person, the month and its deduction period; none for no person.
// - NewInsuranceDetailList, NewInsuranceDetail: empty ones.
// - ValidateInsuranceSummary: InsuranceValidation.h.
//
// Each operation but GetLastResult records one call, "<Manager>.<Method>"
// with its arguments after TABs ("IWJRSYJKBXManager.LoadInsuranceSummary\t
// 202301\tP001\t2"), and leaves an empty last result, or the reason when it
// fails. A test makes an operation fail by its name or by
// "IWJRSYJKBXManager.<Method>" / "IWJRSYYLBXManager.<Method>"; it then records
// nothing.
#include <string>

#include "contracts/Insurance.h"
#include "host/servicelib/OperationResult.h"

namespace standin {

IWJRSYJKBXManager* NewSYJKBXManager();
IWJRSYYLBXManager* NewSYYLBXManager();

// The annual tax manager's GetSYJKBXManager and GetSYYLBXManager: a new
// manager, or E_FAIL and nothing (with the annual tax manager's last result
// saying so) when a test made the getter fail.
HRESULT HandSYJKBXManager(LastResult& result, IWJRSYJKBXManager** manager);
HRESULT HandSYYLBXManager(LastResult& result, IWJRSYYLBXManager** manager);

// For the annual tax manager's save, with each summary attached to a saved
// record's rows: keeps the summary's details (health or pension, a summary
// the managers made) as the saved ones of its person and income month, so a
// later LoadInsuranceSummary of that month answers them; a summary without
// details forgets them. False, with `error` saying why, for a summary of
// another library, one without a person or a month "yyyymm", or one with more
// than kInsuranceDetailLimit details. What it kept is recorded as
// "KeepInsuranceDetails\t<Manager>\t<person>\t<month>\t<code>:<BQKCJE>,..."
// (the policy's SYSBM or the deduction's SYYLZHBH, the amount with two
// decimals).
bool KeepInsuranceSummary(IUnknown* summary, std::wstring& error);
// The same answer and `error` as KeepInsuranceSummary, keeping nothing: for a
// save that stores every record and summary or none.
bool CanKeepInsuranceSummary(IUnknown* summary, std::wstring& error);

}  // namespace standin
