#pragma once
// The counting and identity every object of the service library shares.
#include <unknwn.h>

namespace standin {

// One object, one interface: QueryInterface answers IUnknown and I, and
// nothing else, so the module's checks for a wrong interface are real.
template <class I>
class ComObject : public I {
public:
    ComObject() = default;
    ComObject(const ComObject&) = delete;
    ComObject& operator=(const ComObject&) = delete;
    virtual ~ComObject() = default;

    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        if (!object) return E_POINTER;
        if (id == __uuidof(IUnknown) || id == __uuidof(I)) {
            *object = static_cast<I*>(this);
            AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }

    ULONG __stdcall AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

    ULONG __stdcall Release() override {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

private:
    LONG references_ = 1;
};

}  // namespace standin
