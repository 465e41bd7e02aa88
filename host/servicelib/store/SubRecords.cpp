/*
 * Holds the getters and setters of the sub-records that need more than the header's one-line
 * macro. They share a pattern: a test may make the method fail by name, and an exception inside
 * Guarded becomes the method's failure value. The setters check a code against the current store's
 * lists before they write, so a refused code leaves the field as it was.
 */
#include "host/servicelib/store/SubRecords.h"

#include "host/servicelib/data/Values.h"
#include "host/servicelib/store/CodeTables.h"

namespace standin {

// A zero can therefore mean an amount of zero, a failure asked for by a test or an exception; the
// caller can't tell them apart.
CY MoneyGetter(const Fields& fields, const wchar_t* interfaceName, const wchar_t* method, const wchar_t* key) {
    if (MadeToFail(interfaceName, method)) return CY{};
    return Guarded<CY>(CY{}, [&] { return fields.Money(key); });
}

HRESULT __stdcall SQKCItemInfo::GetBZ(BSTR* text) {
    ClearOut(text);
    if (MadeToFail(L"ISQKCItemInfo", L"GetBZ")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] { return PutText(text, fields_.Text(L"BZ")); });
}

HRESULT __stdcall GRSDInfo::GetJZBL(BSTR* code) {
    ClearOut(code);
    if (MadeToFail(L"IGRSDInfo", L"GetJZBL")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] { return PutText(code, fields_.Text(L"JZBL")); });
}

int __stdcall GRSDInfo::GetSKFDFS() {
    if (MadeToFail(L"IGRSDInfo", L"GetSKFDFS")) return 0;
    return Guarded(0, [&] { return static_cast<int>(fields_.Integer(L"SKFDFS")); });
}

// Reads the same field as GetSKFDFS, but has its own name for tests, so either can be made to fail
// alone.
int __stdcall GRSDInfo::GetTaxBurdenKind() {
    if (MadeToFail(L"IGRSDInfo", L"GetTaxBurdenKind")) return 0;
    return Guarded(0, [&] { return static_cast<int>(fields_.Integer(L"SKFDFS")); });
}

HRESULT __stdcall GRSDInfo::SetTaxBurdenKind(int kind) {
    if (MadeToFail(L"IGRSDInfo", L"SetTaxBurdenKind")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] {
        const CodeTable& methods = CurrentStore().Get<CodeTables>().Get(CodeListKind::TaxBurden);
        // The list is searched by text, so the number is converted first. Without a loaded store,
        // CurrentStore throws and the answer is E_FAIL, not E_INVALIDARG.
        if (!methods.ByCode(values::IntegerText(kind))) return E_INVALIDARG;
        fields_.SetInteger(L"SKFDFS", kind);
        return S_OK;
    });
}

HRESULT __stdcall GRSDInfo::SetDonationRatio(const wchar_t* code) {
    if (MadeToFail(L"IGRSDInfo", L"SetDonationRatio")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] {
        const std::wstring given = Wide(code);
        const CodeTable& ratios = CurrentStore().Get<CodeTables>().Get(CodeListKind::DonationRatio);
        // An empty code skips the list and clears the ratio.
        if (!given.empty() && !ratios.ByCode(given)) return E_INVALIDARG;
        fields_.SetText(L"JZBL", given);
        return S_OK;
    });
}

}  // namespace standin
