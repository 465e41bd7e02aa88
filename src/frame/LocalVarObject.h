#pragma once
// A counted guard that owns a string list: the list lives as long as someone
// holds the guard.
#include <string>
#include <vector>

#include "contracts/ComPtr.h"

struct ILocalVarObject : IUnknown {
    virtual std::vector<std::wstring>* __stdcall List() = 0;
};
__CRT_UUID_DECL(ILocalVarObject, 0xDF8CE9D7, 0x266B, 0x457C, 0xBE, 0x9E, 0xBA, 0xE5, 0x20, 0x8D, 0x6B, 0x03)

class TLocalVarObject final : public ILocalVarObject {
public:
    explicit TLocalVarObject(std::vector<std::wstring>* list) : list_(list) {}
    HRESULT __stdcall QueryInterface(REFIID id, void** out) override;
    ULONG __stdcall AddRef() override;
    ULONG __stdcall Release() override;
    std::vector<std::wstring>* __stdcall List() override { return list_; }

private:
    ~TLocalVarObject() { delete list_; }
    LONG count_ = 0;
    std::vector<std::wstring>* list_;
};

// Wraps a list the caller made with `new`; releasing the guard frees it.
void GuardStringList(std::vector<std::wstring>* made, std::vector<std::wstring>*& list, ComPtr<ILocalVarObject>& guard);

// The interface's address, without a count of its own.
void* InterfaceToPointer(IUnknown* reference);
