#include "host/servicelib/Services.h"

#include "host/servicelib/ComObject.h"
#include "host/servicelib/Records.h"

namespace standin {
namespace {

// A service whose operations the screens have not needed yet: it is only
// itself.
template <class I>
class EmptyService final : public ComObject<I> {};

template <class I>
I* NewEmpty() {
    return new EmptyService<I>;
}

// The getters of the smaller services: each can be made to fail by its name.
template <class I, class Make>
HRESULT Hand(const wchar_t* operation, I** out, Make make) noexcept {
    if (!out) return E_POINTER;
    *out = nullptr;
    return Guarded<HRESULT>(E_FAIL, [&] {
        if (CurrentBehaviour().Fails(operation)) return E_FAIL;
        *out = make();
        return S_OK;
    });
}

class SysParams final : public ComObject<ISysParams> {
public:
    BOOL __stdcall GetChannelVisible() override {
        return Guarded<BOOL>(FALSE, [] { return CurrentBehaviour().ChannelVisible() ? TRUE : FALSE; });
    }
};

// Records each call with its arguments; a made failure records nothing.
HRESULT RecordCall(const wchar_t* operation, const std::wstring& arguments) noexcept {
    return Guarded<HRESULT>(E_FAIL, [&] {
        if (CurrentBehaviour().Fails(operation)) return E_FAIL;
        CallRecords().Add(operation + arguments);
        return S_OK;
    });
}

// The last field tells whether the report still existed when it was shown:
// the module deletes it afterwards, and must not do so before.
class ResultViewer final : public ComObject<IResultViewer> {
public:
    HRESULT __stdcall ShowResultFile(const wchar_t* filePath, const wchar_t* buttonCaption,
                                     const wchar_t* title) override {
        const bool present = filePath && GetFileAttributesW(filePath) != INVALID_FILE_ATTRIBUTES;
        return RecordCall(L"ShowResultFile", L"\t" + Wide(filePath) + L"\t" + Wide(buttonCaption) + L"\t" +
                                                 Wide(title) + (present ? L"\t1" : L"\t0"));
    }
};

// Messages are recorded rather than shown: a test has no one to close them.
class UIService final : public ComObject<IUIService> {
public:
    HRESULT __stdcall ShowMsg(const wchar_t* text, int kind) override {
        return RecordCall(L"ShowMsg", L"\t" + Wide(text) + L"\t" + std::to_wstring(kind));
    }
    HRESULT __stdcall GetResultViewer(IResultViewer** viewer) override {
        if (!viewer) return E_POINTER;
        *viewer = nullptr;
        const HRESULT recorded = RecordCall(L"GetResultViewer", L"");
        if (FAILED(recorded)) return recorded;
        return Guarded<HRESULT>(E_FAIL, [&] {
            *viewer = new ResultViewer;
            return S_OK;
        });
    }
};

class GlobalAccess final : public ComObject<IGlobalAccess> {
public:
    HRESULT __stdcall GetUIService(IUIService** service) override {
        return Hand(L"GetUIService", service, [] { return static_cast<IUIService*>(new UIService); });
    }
    HRESULT __stdcall GetBaseFuncs(IBaseFuncs** service) override {
        return Hand(L"GetBaseFuncs", service, NewEmpty<IBaseFuncs>);
    }
    HRESULT __stdcall GetFuncExecutor(IFuncExecutor** service) override {
        return Hand(L"GetFuncExecutor", service, NewEmpty<IFuncExecutor>);
    }
    HRESULT __stdcall GetKjywrInfo(IKjywrInfo** service) override {
        return Hand(L"GetKjywrInfo", service, NewEmpty<IKjywrInfo>);
    }
    HRESULT __stdcall GetAppInfo(IAppInfo** service) override {
        return Hand(L"GetAppInfo", service, NewEmpty<IAppInfo>);
    }
    HRESULT __stdcall GetSysParams(ISysParams** service) override {
        return Hand(L"GetSysParams", service, [] { return static_cast<ISysParams*>(new SysParams); });
    }
    HRESULT __stdcall GetSendTimeStore(ISendTimeStore** service) override {
        return Hand(L"GetSendTimeStore", service, NewEmpty<ISendTimeStore>);
    }
    HRESULT __stdcall GetCurrentPeriod(ICurrentPeriod** service) override {
        return Hand(L"GetCurrentPeriod", service, NewEmpty<ICurrentPeriod>);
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

class CodeDict final : public ComObject<ICodeDict> {
public:
    HRESULT __stdcall GetCodeList(CodeListKind kind, ICodeList** list) override {
        return Hand(L"GetCodeList", list, NewEmpty<ICodeList>);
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
            *service = new ServiceClassRegistry;
            return S_OK;
        });
    }
};

struct CreatableService {
    GUID id;
    IUnknown* (*make)();
};

template <class I>
IUnknown* Make() {
    return NewEmpty<I>();
}

template <class Object>
IUnknown* MakeObject() {
    return new Object;
}

const CreatableService kCreatable[] = {
    {__uuidof(IGlobalAccess), MakeObject<GlobalAccess>},
    {__uuidof(ICodeDict), MakeObject<CodeDict>},
    {__uuidof(IOnlineHelpMgr), MakeObject<OnlineHelpMgr>},
    {__uuidof(ITaxNsrManager), Make<ITaxNsrManager>},
    {__uuidof(IKESTRALODeclareManager), Make<IKESTRALODeclareManager>},
    {__uuidof(IKESTRALOTaxManager), Make<IKESTRALOTaxManager>},
    {__uuidof(IMenuManager), Make<IMenuManager>},
    {__uuidof(IDKDJManager), Make<IDKDJManager>},
    {__uuidof(IKESTRALOTaxPayManager), Make<IKESTRALOTaxPayManager>},
    {__uuidof(IExportRequest), Make<IExportRequest>},
};

}  // namespace

IUnknown* NewServiceInstance(REFGUID id) {
    for (const CreatableService& service : kCreatable)
        if (service.id == id) return service.make();
    return nullptr;
}

IFactoryServices* NewFactoryServices() { return new FactoryServices; }

}  // namespace standin
