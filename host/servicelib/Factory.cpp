#include "host/servicelib/Factory.h"

#include "contracts/ComPtr.h"
#include "host/servicelib/ComObject.h"
#include "host/servicelib/Debugger.h"
#include "host/servicelib/Records.h"
#include "host/servicelib/Registrations.h"
#include "host/servicelib/Services.h"
#include "host/servicelib/store/Store.h"

namespace standin {
namespace {

void Call(const std::wstring& line) { CallRecords().Add(line); }
bool Fails(const std::wstring& operation) { return CurrentBehaviour().Fails(operation); }

template <class I>
HRESULT ShareOut(const wchar_t* operation, const ComPtr<I>& held, I** out) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (Guarded(true, [&] { return Fails(operation); })) return E_FAIL;
    held->AddRef();
    *out = held.Get();
    return S_OK;
}

class Factory final : public ComObject<IServiceFactory> {
public:
    Factory()
        : services_(ComPtr<IFactoryServices>::Attach(NewFactoryServices())),
          debugger_(ComPtr<IDebugger>::Attach(NewDebugger())) {}

    HRESULT __stdcall GetLastErrorText(BSTR* text) override {
        if (!text) return E_POINTER;
        *text = nullptr;
        return Guarded<HRESULT>(E_FAIL, [&] {
            *text = SysAllocString(CurrentBehaviour().LastError().c_str());
            return *text ? S_OK : E_OUTOFMEMORY;
        });
    }

    HRESULT __stdcall GetFactoryServices(IFactoryServices** services) override {
        return ShareOut(L"GetFactoryServices", services_, services);
    }

    HRESULT __stdcall GetDebugger(IDebugger** debugger) override {
        return ShareOut(L"GetDebugger", debugger_, debugger);
    }

    HRESULT __stdcall SetBusinessCode(const wchar_t* code) override {
        return Guarded<HRESULT>(E_FAIL, [&] {
            Call(L"SetBusinessCode\t" + Wide(code));
            return S_OK;
        });
    }

    BOOL __stdcall LoadServiceConfig(const wchar_t* folder, const char* configText, void* reserved) override {
        return Guarded<BOOL>(FALSE, [&] {
            Call(L"LoadServiceConfig\t" + Wide(folder) + L"\t" + FromAnsi(configText));
            // Without its sample the host has nothing to serve: the module
            // shows why and stops its start-up.
            if (!HasStore()) {
                CurrentBehaviour().SetLastError(StoreError());
                return FALSE;
            }
            // Only an INI-style text is a configuration; one deciphered under
            // a wrong key is not.
            const bool looksLikeConfig = configText && configText[0] == '[';
            if (looksLikeConfig && !Fails(L"LoadServiceConfig")) return TRUE;
            CurrentBehaviour().NoteConfigFailure();
            return FALSE;
        });
    }

    HRESULT __stdcall FindService(REFGUID id, IUnknown** instance) override {
        if (!instance) return E_POINTER;
        *instance = nullptr;
        return Guarded<HRESULT>(E_FAIL, [&] {
            Call(L"FindService\t" + GuidText(id));
            if (Fails(L"FindService")) return E_FAIL;
            *instance = CurrentRegistrations().Find(id);
            return *instance ? S_OK : S_FALSE;
        });
    }

    BOOL __stdcall CreateService(const wchar_t* idText, REFGUID id, IUnknown** instance) override {
        if (!instance) return FALSE;
        *instance = nullptr;
        return Guarded<BOOL>(FALSE, [&] { return Create(id, instance); });
    }

    HRESULT __stdcall RegisterService(REFGUID id, IUnknown* instance) override {
        return Guarded<HRESULT>(E_FAIL, [&] {
            Call(L"RegisterService\t" + GuidText(id));
            if (!instance) return E_POINTER;
            if (Fails(L"RegisterService")) return E_FAIL;
            CurrentRegistrations().Register(id, instance);
            return S_OK;
        });
    }

    BOOL __stdcall IsServiceRefRegistered(void** cache) override {
        return Guarded<BOOL>(FALSE, [&] { return CurrentRegistrations().HasCache(cache) ? TRUE : FALSE; });
    }

    HRESULT __stdcall RegisterServiceRef(void** cache) override {
        return Guarded<HRESULT>(E_FAIL, [&] {
            Call(L"RegisterServiceRef");
            if (!cache) return E_POINTER;
            CurrentRegistrations().AddCache(cache);
            return S_OK;
        });
    }

private:
    static BOOL Create(REFGUID id, IUnknown** instance) {
        const std::wstring idText = GuidText(id);
        Call(L"CreateService\t" + idText);
        if (Fails(L"CreateService") || Fails(L"CreateService:" + idText)) {
            CurrentBehaviour().SetLastError(L"创建服务失败: " + idText);
            return FALSE;
        }
        if (!HasStore()) {
            CurrentBehaviour().SetLastError(StoreError());
            return FALSE;
        }
        *instance = NewServiceInstance(id);
        if (*instance) return TRUE;
        CurrentBehaviour().SetLastError(L"未注册的服务: " + idText);
        return FALSE;
    }

    ComPtr<IFactoryServices> services_;
    ComPtr<IDebugger> debugger_;
};

}  // namespace

IServiceFactory* NewServiceFactory() { return new Factory; }

}  // namespace standin
