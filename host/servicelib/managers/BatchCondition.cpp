/*
 * Holds the limits the payment pages set and tests payment batches against them. The setters store
 * each limit, and Matches applies them all together; an empty month, a date of 0 or a state never
 * set puts no limit on the search. Month texts are only trimmed when set, so CheckMonths has to
 * run before the text comparison in InMonths can be relied on.
 */
#include "host/servicelib/managers/BatchCondition.h"

#include <cmath>

#include "host/servicelib/data/Values.h"
#include "host/servicelib/managers/ManagerOperation.h"

namespace standin {
namespace {

constexpr wchar_t kCondition[] = L"ITaxPayG3PCQueryCondition";

template <class Work>
HRESULT Setter(const wchar_t* method, Work work) {
    if (MadeToFail(kCondition, method)) return E_FAIL;
    return Guarded<HRESULT>(E_OUTOFMEMORY, [&] {
        work();
        return S_OK;
    });
}

// Drops the time of day: 45000.75 becomes 45000, so a payment late on the last day still falls
// within the bound.
double Day(DATE value) { return std::floor(value); }

}  // namespace

HRESULT __stdcall BatchCondition::Clear() {
    return Setter(L"Clear", [&] {
        monthFrom_.clear();
        monthTo_.clear();
        stateSet_ = false;
        state_ = 0;
        dateFrom_ = dateTo_ = 0;
    });
}

HRESULT __stdcall BatchCondition::SetMonthFrom(const wchar_t* month) {
    return Setter(L"SetMonthFrom", [&] { monthFrom_ = values::Trimmed(Wide(month)); });
}

HRESULT __stdcall BatchCondition::SetMonthTo(const wchar_t* month) {
    return Setter(L"SetMonthTo", [&] { monthTo_ = values::Trimmed(Wide(month)); });
}

HRESULT __stdcall BatchCondition::SetPaymentState(int state) {
    return Setter(L"SetPaymentState", [&] {
        // A flag of its own marks the state as set, so that 0 can be searched for like any other
        // state.
        stateSet_ = true;
        state_ = state;
    });
}

HRESULT __stdcall BatchCondition::SetPaymentDateFrom(DATE day) {
    return Setter(L"SetPaymentDateFrom", [&] { dateFrom_ = day; });
}

HRESULT __stdcall BatchCondition::SetPaymentDateTo(DATE day) {
    return Setter(L"SetPaymentDateTo", [&] { dateTo_ = day; });
}

void BatchCondition::CheckMonths() const {
    for (const std::wstring* month : {&monthFrom_, &monthTo_})
        if (!month->empty()) RequirePeriod(*month);
}

bool BatchCondition::InMonths(const std::wstring& period) const {
    // Both ends are included. Comparing as text gives the order of time for six-digit periods, as
    // 202312 comes before 202401.
    return (monthFrom_.empty() || period >= monthFrom_) && (monthTo_.empty() || period <= monthTo_);
}

bool BatchCondition::Matches(const PaymentBatch& batch) const {
    if (!InMonths(batch.Period())) return false;
    if (stateSet_ && batch.State() != state_) return false;
    const DATE paid = batch.Data().Date(L"JKRQ");
    // A batch with no payment date fails as soon as either date bound is set.
    if (dateFrom_ != 0 && (paid == 0 || Day(paid) < Day(dateFrom_))) return false;
    if (dateTo_ != 0 && (paid == 0 || Day(paid) > Day(dateTo_))) return false;
    return true;
}

}  // namespace standin
