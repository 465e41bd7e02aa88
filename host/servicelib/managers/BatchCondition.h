#pragma once
// The payment pages' query condition: bounds of the income month, a payment
// state and bounds of the payment date, read back by the tax payment manager.
#include <string>

#include "contracts/TaxPayment.h"
#include "host/servicelib/ComObject.h"
#include "host/servicelib/store/PaymentRecords.h"

namespace standin {

class BatchCondition final : public ComObject<ITaxPayG3PCQueryCondition> {
public:
    HRESULT __stdcall Clear() override;
    HRESULT __stdcall SetMonthFrom(const wchar_t* month) override;
    HRESULT __stdcall SetMonthTo(const wchar_t* month) override;
    HRESULT __stdcall SetPaymentState(int state) override;
    HRESULT __stdcall SetPaymentDateFrom(DATE day) override;
    HRESULT __stdcall SetPaymentDateTo(DATE day) override;

    // Raises Refused when a month bound is neither empty nor a period: the
    // module may have built it from any text.
    void CheckMonths() const;
    bool InMonths(const std::wstring& period) const;
    // The months, the payment state and the payment dates (whole days).
    bool Matches(const PaymentBatch& batch) const;

private:
    std::wstring monthFrom_;
    std::wstring monthTo_;
    bool stateSet_ = false;
    int state_ = 0;
    DATE dateFrom_ = 0;
    DATE dateTo_ = 0;
};

}  // namespace standin
