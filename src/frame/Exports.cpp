// The module's exported functions. Each runs its work through one guard:
// nothing leaves by exception, failures are logged as "[name]message" and
// answer false (or nothing).
#include <windows.h>

#include <cstring>

#include "frame/Exports.h"

#include "frame/GuardedScope.h"
#include "frame/ParamText.h"
#include "frame/ServiceAccess.h"
#include "frame/StartUp.h"
#include "platform/AnsiText.h"
#include "platform/Application.h"
#include "platform/ModuleError.h"

namespace {

void ReplaceBstr(BSTR* out, const std::wstring& text) {
    if (!out) return;
    SysFreeString(*out);
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

// Runs each procedure; one that fails is logged under the export that ran it
// and does not keep the next from running.
void RunProcedures(const wchar_t* exportName, const std::vector<std::function<void()>>& procedures, bool backwards) {
    const size_t count = procedures.size();
    for (size_t i = 0; i < count; ++i) {
        const auto& procedure = procedures[backwards ? count - 1 - i : i];
        if (procedure) Guarded(exportName, procedure);
    }
}

LONG ServiceClassOf(const std::wstring& serviceName, BSTR* error) {
    ComPtr<IServiceClassRegistry> registry = GetServiceClassRegistry();
    if (!registry) {
        ReplaceBstr(error, L"服务组件尚未加载，无法取得" + serviceName + L"服务！");
        return 0;
    }
    const int index = registry->IndexOfServiceClass(serviceName.c_str());
    if (index < 0) {
        ReplaceBstr(error, serviceName + L"服务不存在或尚未注册！");
        return 0;
    }
    return registry->ServiceClassAt(index);
}

}  // namespace

extern "C" {

BOOL __stdcall InitSubApp(int, int) {
    // The start-up keeps its own enter and leave records and failure log.
    return Guarded(L"InitSubApp", FALSE, [] { return RunInitSubApp() ? TRUE : FALSE; });
}

BOOL __stdcall FreeDLLProc(int, int) {
    Guarded(L"FreeDLLProc", [] { ModuleUnload(); });
    return TRUE;
}

void __stdcall ShowKESTRALOChannel(HWND, LONG_PTR, char** paramText) {
    GuardedScope(L"ShowKESTRALOChannel", [&] {
        if (!paramText || !*paramText) throw ModuleError(L"没有参数文本");
        const std::string text = ToAnsi(ChannelParamText(FromAnsi(*paramText)));
        std::memcpy(*paramText, text.c_str(), text.size() + 1);
    });
}

void __stdcall SetAppHandle_50F165E61988(HWND handle) {
    Guarded(L"SetAppHandle_50F165E61988", [&] {
        ServiceMechanismState& state = ServiceMechanism();
        state.savedAppHandle = App().Handle();
        state.appHandleSaved = true;
        App().SetHandle(handle);
    });
}

void __stdcall SetServiceFactory_50F165E61988(LONG_PTR) {}

void __stdcall ServicesInit_50F165E61988(const wchar_t* text) {
    Guarded(L"ServicesInit_50F165E61988", [&] {
        ServiceMechanismState& state = ServiceMechanism();
        state.serviceLibraryPath = GetParamValue(text ? text : L"", L"SERVICEDLL");
        const size_t separator = state.serviceLibraryPath.find_last_of(L"\\/");
        state.serviceLibraryFolder =
            separator == std::wstring::npos ? std::wstring() : state.serviceLibraryPath.substr(0, separator + 1);
        RunProcedures(L"ServicesInit_50F165E61988", state.startProcedures, false);
    });
}

void __stdcall ServicesFinal_50F165E61988() {
    Guarded(L"ServicesFinal_50F165E61988",
            [] { RunProcedures(L"ServicesFinal_50F165E61988", ServiceMechanism().finishProcedures, true); });
}

LONG __stdcall GetServiceClass_50F165E61988(const wchar_t* name, BSTR* error) {
    return Guarded(L"GetServiceClass_50F165E61988", LONG{0}, [&]() -> LONG {
        ReplaceBstr(error, L"");
        // The caller learns why from the error text, not from the log.
        try {
            return ServiceClassOf(name ? name : L"", error);
        } catch (...) {
            ReplaceBstr(error, CurrentExceptionMessage());
            return 0;
        }
    });
}

}  // extern "C"
