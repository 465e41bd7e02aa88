#include "host/servicelib/Services.h"

#include "host/servicelib/ComObject.h"
#include "host/servicelib/Records.h"
#include "host/servicelib/managers/AnnualTaxManager.h"
#include "host/servicelib/managers/DeclareManager.h"
#include "host/servicelib/managers/TaxPayManager.h"
#include "host/servicelib/services/BaseFuncs.h"
#include "host/servicelib/services/CodeDict.h"
#include "host/servicelib/services/ExportRequest.h"
#include "host/servicelib/services/SmallServices.h"
#include "host/servicelib/services/TaxNsrManager.h"
#include "host/servicelib/services/UIService.h"

namespace standin {
namespace {

// The getters of the smaller services: each can be made to fail by its name.
template <class I, class Make>
HRESULT Hand(const wchar_t* operation, I** out, Make make) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    return Guarded<HRESULT>(E_FAIL, [&] {
        if (CurrentBehaviour().Fails(L"IGlobalAccess", operation)) return E_FAIL;
        *out = make();
        return S_OK;
    });
}

class GlobalAccess final : public ComObject<IGlobalAccess> {
public:
    HRESULT __stdcall GetUIService(IUIService** service) override { return Hand(L"GetUIService", service, NewUIService); }
    HRESULT __stdcall GetBaseFuncs(IBaseFuncs** service) override { return Hand(L"GetBaseFuncs", service, NewBaseFuncs); }
    HRESULT __stdcall GetFuncExecutor(IFuncExecutor** service) override {
        return Hand(L"GetFuncExecutor", service, NewFuncExecutor);
    }
    HRESULT __stdcall GetKjywrInfo(IKjywrInfo** service) override { return Hand(L"GetKjywrInfo", service, NewKjywrInfo); }
    HRESULT __stdcall GetAppInfo(IAppInfo** service) override { return Hand(L"GetAppInfo", service, NewAppInfo); }
    HRESULT __stdcall GetSysParams(ISysParams** service) override { return Hand(L"GetSysParams", service, NewSysParams); }
    HRESULT __stdcall GetSendTimeStore(ISendTimeStore** service) override {
        return Hand(L"GetSendTimeStore", service, NewSendTimeStore);
    }
    HRESULT __stdcall GetCurrentPeriod(ICurrentPeriod** service) override {
        return Hand(L"GetCurrentPeriod", service, NewCurrentPeriod);
    }
};

// Records what the pages tell the help service, for the tests to read.
class OnlineHelpMgr final : public ComObject<IOnlineHelpMgr> {
public:
    HRESULT __stdcall NotifyPageShown(const wchar_t* funcCode, BSTR* text) override {
        return Answer(L"NotifyPageShown\t" + Wide(funcCode), text);
    }
    HRESULT __stdcall NotifyPageClosed(BSTR* text) override { return Answer(L"NotifyPageClosed", text); }
    HRESULT __stdcall ShowBusinessGuide(const wchar_t* funcCode, BSTR* text) override {
        return Answer(L"ShowBusinessGuide\t" + Wide(funcCode), text);
    }
    HRESULT __stdcall ShowCommonQuestions(const wchar_t* funcCode, BSTR* text) override {
        return Answer(L"ShowCommonQuestions\t" + Wide(funcCode), text);
    }

private:
    static HRESULT Answer(const std::wstring& call, BSTR* text) {
        return Guarded<HRESULT>(E_FAIL, [&] {
            CallRecords().Add(call);
            if (text) *text = SysAllocString(L"");
            return S_OK;
        });
    }
};

// A view of the classes the tests registered, read afresh on every call.
class ServiceClassRegistry final : public ComObject<IServiceClassRegistry> {
public:
    int __stdcall IndexOfServiceClass(const wchar_t* name) override {
        return Guarded(-1, [&] { return CurrentBehaviour().IndexOfServiceClass(Wide(name)); });
    }
    LONG __stdcall ServiceClassAt(int index) override {
        return Guarded<LONG>(0, [&] { return CurrentBehaviour().ServiceClassAt(index); });
    }
};

class FactoryServices final : public ComObject<IFactoryServices> {
public:
    HRESULT __stdcall GetNumberedService(int number, IUnknown** service) override {
        if (!service) return E_POINTER;
        *service = nullptr;
        return Guarded<HRESULT>(E_FAIL, [&] {
            CallRecords().Add(L"GetNumberedService\t" + std::to_wstring(number));
            if (CurrentBehaviour().Fails(L"GetNumberedService")) return E_FAIL;
            if (number != kServiceClassRegistryNumber) return E_INVALIDARG;
            *service = (new ServiceClassRegistry)->Identity();
            return S_OK;
        });
    }
};

struct CreatableService {
    GUID id;
    IUnknown* (*make)();
};

template <class Made, Made* (*make)()>
IUnknown* MakeService() {
    return make();
}

template <class Object>
IUnknown* MakeObject() {
    return (new Object)->Identity();
}

const CreatableService kCreatable[] = {
    {__uuidof(IGlobalAccess), MakeObject<GlobalAccess>},
    {__uuidof(ICodeDict), MakeService<ICodeDict, NewCodeDict>},
    {__uuidof(IOnlineHelpMgr), MakeObject<OnlineHelpMgr>},
    {__uuidof(ITaxNsrManager), MakeService<ITaxNsrManager, NewTaxNsrManager>},
    {__uuidof(IKESTRALODeclareManager), MakeService<IKESTRALODeclareManager, NewDeclareManager>},
    {__uuidof(IKESTRALOTaxManager), MakeService<IKESTRALOTaxManager, NewAnnualTaxManager>},
    {__uuidof(IMenuManager), MakeService<IMenuManager, NewMenuManager>},
    {__uuidof(IDKDJManager), MakeService<IDKDJManager, NewDKDJManager>},
    {__uuidof(IKESTRALOTaxPayManager), MakeService<IKESTRALOTaxPayManager, NewTaxPayManager>},
    {__uuidof(IExportRequest), MakeObject<ExportRequest>},
};

}  // namespace

IUnknown* NewServiceInstance(REFGUID id) {
    for (const CreatableService& service : kCreatable)
        if (service.id == id) return service.make();
    return nullptr;
}

IFactoryServices* NewFactoryServices() { return new FactoryServices; }

}  // namespace standin
