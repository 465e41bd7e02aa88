#pragma once
// The answer of a manager's operation the stand-in doesn't carry out yet: the
// failure code, with a last result saying so.
#include <string>

#include "host/servicelib/OperationResult.h"
#include "host/servicelib/Operation.h"

namespace standin {

inline std::wstring NotYetText(const wchar_t* method) { return std::wstring(L"示例服务尚未提供此操作：") + method; }

inline int NotYet(LastResult& result, const wchar_t* method) {
    Guarded([&] { result.Message(NotYetText(method)); });
    return -1;
}

template <class... Out>
HRESULT NotYetOut(LastResult& result, const wchar_t* method, Out*... outs) {
    (ClearOut(outs), ...);
    NotYet(result, method);
    return E_NOTIMPL;
}

}  // namespace standin
