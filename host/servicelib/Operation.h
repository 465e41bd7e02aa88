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

// A getter's answer: the failure a test asked for, else what `work` gives,
// with anything it raises (no sample loaded, say) turned into the failure.
template <class R, class Work>
R AnswerValue(const wchar_t* interfaceName, const wchar_t* method, R failure, Work work) {
    if (MadeToFail(interfaceName, method)) return failure;
    return Guarded<R>(failure, work);
}

// A getter of a text: E_FAIL and nothing when made to fail or when `work`
// raises, else S_OK with the text `work` gives.
template <class Work>
HRESULT AnswerText(const wchar_t* interfaceName, const wchar_t* method, BSTR* out, Work work) {
    ClearOut(out);
    if (!out) return E_POINTER;
    if (MadeToFail(interfaceName, method)) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] { return PutText(out, work()); });
}

}  // namespace standin
