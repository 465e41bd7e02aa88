#include "frame/LocalVarObject.h"

HRESULT __stdcall TLocalVarObject::QueryInterface(REFIID id, void** out) {
    if (!out) return E_POINTER;
    if (id == IID_IUnknown || id == __uuidof(ILocalVarObject)) {
        *out = static_cast<ILocalVarObject*>(this);
        AddRef();
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

ULONG __stdcall TLocalVarObject::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&count_)); }

ULONG __stdcall TLocalVarObject::Release() {
    const LONG left = InterlockedDecrement(&count_);
    if (left == 0) delete this;
    return static_cast<ULONG>(left);
}

void GuardStringList(std::vector<std::wstring>* made, std::vector<std::wstring>*& list, ComPtr<ILocalVarObject>& guard) {
    guard = ComPtr<ILocalVarObject>(new TLocalVarObject(made));
    list = made;
}

void* InterfaceToPointer(IUnknown* reference) { return reference; }
