// The module's exported functions. Each is a catch site: nothing leaves by
// exception, failures are logged as "[name]message" and answer false.
#include <windows.h>

#include <cstring>

#include "frame/Exports.h"

#include "platform/AnsiText.h"
#include "frame/Logging.h"
#include "platform/ModuleError.h"
#include "frame/ParamText.h"
#include "frame/ServiceAccess.h"
#include "frame/StartUp.h"
#include "platform/Application.h"

namespace {

void ReplaceBstr(BSTR* out, const std::wstring& text) {
    if (!out) return;
    SysFreeString(*out);
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
}

// Runs each procedure; one that fails does not keep the next from running.
void RunProcedures(const std::vector<std::function<void()>>& procedures, bool backwards) {
    const size_t count = procedures.size();
    for (size_t i = 0; i < count; ++i) {
        const auto& procedure = procedures[backwards ? count - 1 - i : i];
        try {
            if (procedure) procedure();
        } catch (...) {
        }
    }
}

}  // namespace

extern "C" {

BOOL __stdcall InitSubApp(int, int) {
    LogScope scope(L"InitSubApp");
    try {
        return RunInitSubApp();
    } catch (...) {
        LogError(L"[InitSubApp]" + CurrentExceptionMessage());
        return FALSE;
    }
}

BOOL __stdcall FreeDLLProc(int, int) { return TRUE; }

void __stdcall ShowKESTRALOChannel(HWND, LONG_PTR, char** paramText) {
    LogScope scope(L"ShowKESTRALOChannel");
    try {
        if (!paramText || !*paramText) throw ModuleError(L"没有参数文本");
        const std::string text = ToAnsi(ChannelParamText(FromAnsi(*paramText)));
        std::memcpy(*paramText, text.c_str(), text.size() + 1);
    } catch (...) {
        LogError(L"[ShowKESTRALOChannel]" + CurrentExceptionMessage());
    }
}

void __stdcall SetAppHandle_50F165E61988(HWND handle) {
    ServiceMechanismState& state = ServiceMechanism();
    state.savedAppHandle = App().Handle();
    state.appHandleSaved = true;
    App().SetHandle(handle);
}

void __stdcall SetServiceFactory_50F165E61988(LONG_PTR) {}

void __stdcall ServicesInit_50F165E61988(const wchar_t* text) {
    try {
        ServiceMechanismState& state = ServiceMechanism();
        state.serviceLibraryPath = GetParamValue(text ? text : L"", L"SERVICEDLL");
        const size_t separator = state.serviceLibraryPath.find_last_of(L"\\/");
        state.serviceLibraryFolder =
            separator == std::wstring::npos ? std::wstring() : state.serviceLibraryPath.substr(0, separator + 1);
        RunProcedures(state.startProcedures, false);
    } catch (...) {
        LogError(L"[ServicesInit_50F165E61988]" + CurrentExceptionMessage());
    }
}

void __stdcall ServicesFinal_50F165E61988() {
    try {
        RunProcedures(ServiceMechanism().finishProcedures, true);
    } catch (...) {
        LogError(L"[ServicesFinal_50F165E61988]" + CurrentExceptionMessage());
    }
}

LONG __stdcall GetServiceClass_50F165E61988(const wchar_t* name, BSTR* error) {
    try {
        ReplaceBstr(error, L"");
        const std::wstring serviceName = name ? name : L"";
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
    } catch (...) {
        ReplaceBstr(error, CurrentExceptionMessage());
        return 0;
    }
}

}  // extern "C"
