#include "host/servicelib/managers/QueryCondition.h"

#include "host/servicelib/Operation.h"
#include "host/servicelib/data/Values.h"
#include "host/servicelib/store/SummaryItems.h"

namespace standin {
namespace {

constexpr wchar_t kCondition[] = L"IKESTRALOQueryCondition";

std::wstring PersonField(INsrItem* person, HRESULT (__stdcall INsrItem::*getter)(BSTR*)) {
    BSTR text = nullptr;
    std::wstring value;
    if (person && SUCCEEDED((person->*getter)(&text)) && text) value.assign(text, SysStringLen(text));
    SysFreeString(text);
    return value;
}

std::wstring MonthFault(const wchar_t* what, const std::wstring& month) {
    int year = 0, number = 0;
    if (month.empty() || values::ParsePeriod(month, year, number)) return {};
    return std::wstring(what) + L"“" + month + L"”不是有效的月份（yyyymm）。";
}

}  // namespace

HRESULT __stdcall QueryCondition::GetMonthFrom(BSTR* month) {
    ClearOut(month);
    if (MadeToFail(kCondition, L"GetMonthFrom")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] { return PutText(month, monthFrom_); });
}

HRESULT __stdcall QueryCondition::GetMonthTo(BSTR* month) {
    ClearOut(month);
    if (MadeToFail(kCondition, L"GetMonthTo")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] { return PutText(month, monthTo_); });
}

HRESULT QueryCondition::Set(const wchar_t* method, std::wstring& into, const wchar_t* text) {
    if (MadeToFail(kCondition, method)) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] {
        into = values::Trimmed(Wide(text));
        return S_OK;
    });
}

HRESULT __stdcall QueryCondition::SetCondKindCode(const wchar_t* code) { return Set(L"SetCondKindCode", kind_, code); }
HRESULT __stdcall QueryCondition::SetCondName(const wchar_t* name) { return Set(L"SetCondName", name_, name); }
HRESULT __stdcall QueryCondition::SetCondCertType(const wchar_t* code) {
    return Set(L"SetCondCertType", certType_, code);
}
HRESULT __stdcall QueryCondition::SetCondCertNo(const wchar_t* number) {
    return Set(L"SetCondCertNo", certNo_, number);
}
HRESULT __stdcall QueryCondition::SetCondCountry(const wchar_t* code) { return Set(L"SetCondCountry", country_, code); }
HRESULT __stdcall QueryCondition::SetMonthFrom(const wchar_t* month) { return Set(L"SetMonthFrom", monthFrom_, month); }
HRESULT __stdcall QueryCondition::SetMonthTo(const wchar_t* month) { return Set(L"SetMonthTo", monthTo_, month); }

HRESULT __stdcall QueryCondition::Clear() {
    if (MadeToFail(kCondition, L"Clear")) return E_FAIL;
    for (std::wstring* text : {&kind_, &name_, &certType_, &certNo_, &country_, &monthFrom_, &monthTo_}) text->clear();
    return S_OK;
}

std::wstring QueryCondition::Fault() const {
    const std::wstring from = MonthFault(L"所得月份起", monthFrom_);
    return from.empty() ? MonthFault(L"所得月份止", monthTo_) : from;
}

bool QueryCondition::Matches(const SummaryItem& record) const {
    if (!kind_.empty() && record.KindCode() != kind_) return false;
    if (!monthFrom_.empty() && record.Period() < monthFrom_) return false;
    if (!monthTo_.empty() && record.Period() > monthTo_) return false;
    if (name_.empty() && certType_.empty() && certNo_.empty() && country_.empty()) return true;
    INsrItem* person = record.Person();
    if (!person) return false;
    if (PersonField(person, &INsrItem::GetName).find(name_) == std::wstring::npos) return false;
    if (!certType_.empty() && PersonField(person, &INsrItem::GetCertTypeCode) != certType_) return false;
    if (PersonField(person, &INsrItem::GetCertNo).find(certNo_) == std::wstring::npos) return false;
    return country_.empty() || PersonField(person, &INsrItem::GetCountryCode) == country_;
}

}  // namespace standin
