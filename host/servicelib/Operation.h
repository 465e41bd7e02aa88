#pragma once
// What every operation of the stand-in does on its way in and out: the
// failure a test asked for, and out parameters filled by the contract's rules.
#include <windows.h>
#include <oleauto.h>

#include <string>

#include "host/servicelib/Records.h"

namespace standin {

// Whether a test made this operation fail (StandIn_FailOn): by its method name
// alone, on every interface, or as "Interface.Method".
inline bool MadeToFail(const wchar_t* interfaceName, const wchar_t* method) {
    return CurrentBehaviour().Fails(interfaceName, method);
}

// An out text: E_POINTER without a slot, else a new BSTR the caller frees.
inline HRESULT PutText(BSTR* out, const std::wstring& text) {
    if (!out) return E_POINTER;
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// An out interface carrying a new reference; S_FALSE and nothing for nothing.
template <class I>
HRESULT PutInterface(I** out, I* object) {
    if (!out) return E_POINTER;
    *out = object;
    if (!object) return S_FALSE;
    object->AddRef();
    return S_OK;
}

// Empties out parameters before the work, so that a failure leaves nothing.
template <class I>
void ClearOut(I** out) {
    if (out) *out = nullptr;
}
inline void ClearOut(BSTR* out) {
    if (out) *out = nullptr;
}

}  // namespace standin
