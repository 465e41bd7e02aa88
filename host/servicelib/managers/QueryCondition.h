#pragma once
// The list page's query of annual records. The texts are kept as given; a
// month bound that is no month is refused when the query runs.
#include <string>

#include "contracts/AnnualTax.h"
#include "host/servicelib/ComObject.h"

namespace standin {

class SummaryItem;

class QueryCondition final : public ComObject<IKESTRALOQueryCondition> {
public:
    HRESULT __stdcall GetMonthFrom(BSTR* month) override;
    HRESULT __stdcall GetMonthTo(BSTR* month) override;
    HRESULT __stdcall SetCondKindCode(const wchar_t* code) override;
    HRESULT __stdcall SetCondName(const wchar_t* name) override;
    HRESULT __stdcall SetCondCertType(const wchar_t* code) override;
    HRESULT __stdcall SetCondCertNo(const wchar_t* number) override;
    HRESULT __stdcall SetCondCountry(const wchar_t* code) override;
    HRESULT __stdcall SetMonthFrom(const wchar_t* month) override;
    HRESULT __stdcall SetMonthTo(const wchar_t* month) override;
    HRESULT __stdcall Clear() override;

    // Why the condition can't be used (a month bound that is no month); empty
    // when it can.
    std::wstring Fault() const;
    bool Matches(const SummaryItem& record) const;

private:
    HRESULT Set(const wchar_t* method, std::wstring& into, const wchar_t* text);

    std::wstring kind_, name_, certType_, certNo_, country_, monthFrom_, monthTo_;
};

}  // namespace standin
