#include "frame/ServiceAccess.h"

#include <string>

#include "frame/ServiceLoader.h"
#include "platform/Guarded.h"
#include "platform/ModuleError.h"

namespace {

// Each cache holds its service without a count: the factory keeps the
// reference and empties the cache, through its registered address, when it
// releases the service.
// A module that only attached to another module's service library may be
// unloaded before that library: its cache addresses must not stay with the
// factory then, so such a module holds a counted reference instead.
template <class I>
struct ServiceCache {
    I* instance = nullptr;
    ComPtr<I> held;
    void Clear() {
        instance = nullptr;
        held = nullptr;
    }
    void Forget() {
        instance = nullptr;
        held.Detach();
    }
};

ServiceCache<IGlobalAccess> globalAccessCache;
ServiceCache<ICodeDict> codeDictCache;
ServiceCache<IOnlineHelpMgr> onlineHelpCache;
ServiceCache<ITaxNsrManager> taxNsrCache;
ServiceCache<IKESTRALODeclareManager> declareCache;
ServiceCache<IKESTRALOTaxManager> taxCache;
ServiceCache<IMenuManager> menuCache;
ServiceCache<IDKDJManager> dkdjCache;
ServiceCache<IKESTRALOTaxPayManager> taxPayCache;
ComPtr<IServiceClassRegistry> registryCache;

std::wstring IdText(REFGUID id) {
    wchar_t text[40] = {};
    StringFromGUID2(id, text, 40);
    return text;
}

// Creates a service of the factory's by identifier; nothing when it refuses.
ComPtr<IUnknown> CreateServiceInstance(IServiceFactory* factory, REFGUID id) {
    ComPtr<IUnknown> created;
    if (!factory->CreateService(IdText(id).c_str(), id, created.Put()) || !created) return {};
    return created;
}

template <class I>
ComPtr<I> Convert(const ComPtr<IUnknown>& instance) {
    ComPtr<I> typed = instance.As<I>();
    if (!typed) throw ModuleError(L"服务实例不支持所需的接口");
    return typed;
}

template <class I>
ComPtr<I> AccessCached(ServiceCache<I>& cache, const wchar_t* errorText) {
    if (!cache.instance) {
        const GUID& id = __uuidof(I);
        ComPtr<IServiceFactory> factory = GetServiceFactory();
        ComPtr<IUnknown> found;
        ComPtr<I> typed;
        if (factory->FindService(id, found.Put()) == S_OK && found) {
            typed = Convert<I>(found);
        } else {
            ComPtr<IUnknown> created = CreateServiceInstance(factory.Get(), id);
            if (!created) throw ModuleError(errorText);
            if (FAILED(factory->RegisterService(id, created.Get()))) throw ModuleError(errorText);
            typed = Convert<I>(created);
        }
        cache.instance = typed.Get();
        if (OwnsServiceLibrary()) {
            void** address = reinterpret_cast<void**>(&cache.instance);
            if (!factory->IsServiceRefRegistered(address)) factory->RegisterServiceRef(address);
        } else {
            cache.held = typed;
        }
    }
    return ComPtr<I>(cache.instance);
}

template <class I>
ComPtr<I> AccessLogged(ServiceCache<I>& cache, const wchar_t* errorText, const wchar_t* tag) {
    return Guarded(tag, ComPtr<I>(), [&] { return AccessCached(cache, errorText); });
}

// A smaller service of the global access service; a refusal raises.
template <class I>
ComPtr<I> FromGlobalAccess(HRESULT (__stdcall IGlobalAccess::*getter)(I**), const wchar_t* name) {
    ComPtr<I> service;
    if (FAILED((GlobalAccess().Get()->*getter)(service.Put())) || !service)
        throw ModuleError(std::wstring(L"取") + name + L"服务失败！");
    return service;
}

ComPtr<ICodeList> CodeList(CodeListKind kind) {
    ComPtr<ICodeList> list;
    if (FAILED(CodeDictAccess()->GetCodeList(kind, list.Put())) || !list) throw ModuleError(L"取编码字典失败！");
    return list;
}

}  // namespace

ComPtr<IGlobalAccess> GlobalAccess() { return AccessCached(globalAccessCache, L"创建全局访问接口失败！"); }
ComPtr<ICodeDict> CodeDictAccess() { return AccessCached(codeDictCache, L"创建编码字典访问接口失败！"); }

ComPtr<IOnlineHelpMgr> OnlineHelpMgr() {
    return AccessLogged(onlineHelpCache, L"创建在线帮助管理接口失败！", L"OnlineHelpMgr");
}
ComPtr<ITaxNsrManager> TaxNsrManager() {
    return AccessLogged(taxNsrCache, L"创建纳税人管理接口失败！", L"TaxNsrManager");
}
ComPtr<IKESTRALODeclareManager> KESTRALODeclareManager() {
    return AccessLogged(declareCache, L"创建境外人员年度申报申报接口失败！", L"KESTRALODeclareManager");
}
ComPtr<IKESTRALOTaxManager> KESTRALOTaxMgr() {
    return AccessLogged(taxCache, L"创建境外人员年度申报数据管理接口失败", L"KESTRALOTaxMgr");
}
ComPtr<IMenuManager> MenuManager() { return AccessLogged(menuCache, L"创建代理版管理接口失败！", L"MenuManager"); }
ComPtr<IDKDJManager> DKDJManager() { return AccessLogged(dkdjCache, L"创建打扣代缴系统管理接口失败！", L"DKDJManager"); }
ComPtr<IKESTRALOTaxPayManager> KESTRALOTaxPayManager() {
    return AccessLogged(taxPayCache, L"创建境外人员年度申报缴款接口失败！", L"KESTRALOTaxPayManager");
}

ComPtr<IExportRequest> NewExportRequest() {
    ComPtr<IUnknown> created = CreateServiceInstance(GetServiceFactory().Get(), __uuidof(IExportRequest));
    return created ? Convert<IExportRequest>(created) : ComPtr<IExportRequest>();
}

ComPtr<IServiceClassRegistry> GetServiceClassRegistry() {
    if (!registryCache && HasServiceFactory()) {
        ComPtr<IUnknown> service;
        if (SUCCEEDED(GetFactoryServices()->GetNumberedService(kServiceClassRegistryNumber, service.Put())) && service)
            registryCache = Convert<IServiceClassRegistry>(service);
    }
    return registryCache;
}

ComPtr<IUIService> UIService() { return FromGlobalAccess(&IGlobalAccess::GetUIService, L"界面"); }
ComPtr<IBaseFuncs> BaseFuncs() { return FromGlobalAccess(&IGlobalAccess::GetBaseFuncs, L"基础函数"); }
ComPtr<IFuncExecutor> FuncExecutor() { return FromGlobalAccess(&IGlobalAccess::GetFuncExecutor, L"功能执行"); }
ComPtr<IAppInfo> AppInfo() { return FromGlobalAccess(&IGlobalAccess::GetAppInfo, L"应用信息"); }
ComPtr<ISysParams> SysParams() { return FromGlobalAccess(&IGlobalAccess::GetSysParams, L"系统参数"); }
ComPtr<ISendTimeStore> SendTimeStore() { return FromGlobalAccess(&IGlobalAccess::GetSendTimeStore, L"报送时间"); }
ComPtr<ICurrentPeriod> CurrentPeriod() { return FromGlobalAccess(&IGlobalAccess::GetCurrentPeriod, L"当前所属期"); }

ComPtr<IKjywrInfo> KjywrInfo() {
    ComPtr<IGlobalAccess> access = GlobalAccess();
    ComPtr<IKjywrInfo> info;
    if (FAILED(access->GetKjywrInfo(info.Put()))) return {};
    return info;
}

ComPtr<ICodeList> CertTypeDict() { return CodeList(CodeListKind::CertType); }
ComPtr<ICodeList> ItemCodeDict() { return CodeList(CodeListKind::ItemCode); }
ComPtr<ICodeList> CountryDict() { return CodeList(CodeListKind::Country); }
ComPtr<ICodeList> FormulaDict() { return CodeList(CodeListKind::Formula); }
ComPtr<ICodeList> TaxBurdenDict() { return CodeList(CodeListKind::TaxBurden); }
ComPtr<ICodeList> DonationRatioDict() { return CodeList(CodeListKind::DonationRatio); }
ComPtr<ICodeList> DeclareKindDict() { return CodeList(CodeListKind::DeclareKind); }

void ClearServiceCaches(bool processEnding) {
    // At process exit the service library may be gone: nothing is released.
    auto clear = [processEnding](auto& cache) { processEnding ? cache.Forget() : cache.Clear(); };
    clear(globalAccessCache);
    clear(codeDictCache);
    clear(onlineHelpCache);
    clear(taxNsrCache);
    clear(declareCache);
    clear(taxCache);
    clear(menuCache);
    clear(dkdjCache);
    clear(taxPayCache);
    if (processEnding) registryCache.Detach();
    registryCache = nullptr;
}
