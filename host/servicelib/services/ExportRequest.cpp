#include "host/servicelib/services/ExportRequest.h"

#include "host/servicelib/Operation.h"

namespace standin {

HRESULT __stdcall ExportRequest::SetExportMode(int mode) {
    if (MadeToFail(L"IExportRequest", L"SetExportMode")) return E_FAIL;
    mode_ = mode;
    return S_OK;
}

HRESULT __stdcall ExportRequest::SetFileName(const wchar_t* path) {
    if (MadeToFail(L"IExportRequest", L"SetFileName")) return E_FAIL;
    return Guarded<HRESULT>(E_OUTOFMEMORY, [&] {
        fileName_ = Wide(path);
        return S_OK;
    });
}

HRESULT __stdcall ExportRequest::SetKindKey(const wchar_t* key) {
    if (MadeToFail(L"IExportRequest", L"SetKindKey")) return E_FAIL;
    return Guarded<HRESULT>(E_OUTOFMEMORY, [&] {
        kindKey_ = Wide(key);
        return S_OK;
    });
}

HRESULT __stdcall ExportRequest::SetItems(IItems* items) {
    if (MadeToFail(L"IExportRequest", L"SetItems")) return E_FAIL;
    items_ = ComPtr<IItems>(items);
    return S_OK;
}

}  // namespace standin
