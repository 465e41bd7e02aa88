#include "frame/ServiceLoader.h"

#include <windows.h>

#include "platform/Application.h"
#include "platform/Guarded.h"
#include "platform/ModuleError.h"

namespace {

// What the mailbox's window-procedure field points at, in the owner module.
struct ServiceEntries {
    ServiceFactoryProc serviceFactory = nullptr;
    FreeServiceFactoryProc freeServiceFactory = nullptr;
};

ServiceEntries entries;
HMODULE library = nullptr;
std::wstring loadedPath;
bool owner = false;

bool CopyEntriesFromMailbox() {
    WNDCLASSA mailbox{};
    if (!GetClassInfoA(ModuleInstance(), kServiceMailboxClass, &mailbox)) return false;
    const auto* published = reinterpret_cast<const ServiceEntries*>(mailbox.lpfnWndProc);
    if (published) entries = *published;
    return true;
}

bool RegisterMailbox() {
    WNDCLASSA mailbox{};
    mailbox.style = CS_GLOBALCLASS;
    mailbox.hInstance = ModuleInstance();
    mailbox.lpszClassName = kServiceMailboxClass;
    // Never used to make a window: the field only carries the address.
    mailbox.lpfnWndProc = reinterpret_cast<WNDPROC>(&entries);
    return RegisterClassA(&mailbox) != 0;
}

std::wstring Trim(const std::wstring& text) {
    const auto first = text.find_first_not_of(L" \t");
    if (first == std::wstring::npos) return {};
    return text.substr(first, text.find_last_not_of(L" \t") - first + 1);
}

bool FileExists(const std::wstring& path) {
    DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

void ForgetLibrary() {
    if (library) FreeLibrary(library);
    library = nullptr;
    entries = {};
    loadedPath.clear();
}

}  // namespace

void AttachServiceLibrary() {
    entries = {};
    if (CopyEntriesFromMailbox()) owner = false;
}

// The loader runs where the host log may not exist yet: its failures go to
// the debugger output.
bool LoadServiceLibrary(const std::wstring& rawPath, bool* failureShown) {
    if (failureShown) *failureShown = false;
    return Guarded(L"LoadServiceLibrary", false, [&] {
        if (CopyEntriesFromMailbox()) return true;
        // Blanks around the path would make the file look missing.
        const std::wstring path = Trim(rawPath);
        if (!FileExists(path)) return false;
        if (!loadedPath.empty() && CompareStringOrdinal(path.c_str(), -1, loadedPath.c_str(), -1, TRUE) == CSTR_EQUAL)
            return true;

        HMODULE handle = LoadLibraryW(path.c_str());
        if (reinterpret_cast<UINT_PTR>(handle) <= 31) return false;
        library = handle;
        loadedPath = path;
        entries.serviceFactory = reinterpret_cast<ServiceFactoryProc>(GetProcAddress(handle, "ServiceFactory"));
        entries.freeServiceFactory = reinterpret_cast<FreeServiceFactoryProc>(GetProcAddress(handle, "FreeServiceFactory"));
        if (auto setAppHandle = reinterpret_cast<ServiceSetAppHandleProc>(GetProcAddress(handle, "SetAppHandle_50F165E61988")))
            setAppHandle(App().Handle());

        if (RegisterMailbox()) {
            owner = true;
            return true;
        }
        // Without the mailbox a second module would load a second library.
        // Ending the host's process here would lose its unsaved work, so the
        // start-up fails as it does for a library that won't load.
        MessageBoxW(nullptr, L"注册服务组件失败！", L"ServiceLibrary", MB_OK);
        if (failureShown) *failureShown = true;
        ReportFailure(L"LoadServiceLibrary", L"注册服务组件失败！", ReportTo::Debugger);
        ForgetLibrary();
        return false;
    }, ReportTo::Debugger);
}

void UnloadServiceLibrary() {
    entries.serviceFactory = nullptr;
    if (owner) {
        GuardedToDebugger(L"UnloadServiceLibrary", [] {
            UnregisterClassA(kServiceMailboxClass, ModuleInstance());
            if (entries.freeServiceFactory) entries.freeServiceFactory();
            entries.freeServiceFactory = nullptr;
            if (library) FreeLibrary(library);
            library = nullptr;
            owner = false;
        });
    }
    loadedPath.clear();
}

bool HasServiceFactory() { return entries.serviceFactory != nullptr; }
bool OwnsServiceLibrary() { return owner; }

ComPtr<IServiceFactory> GetServiceFactory() {
    if (!entries.serviceFactory) throw ModuleError(L"服务组件尚未加载");
    ComPtr<IServiceFactory> factory;
    if (FAILED(entries.serviceFactory(factory.Put())) || !factory) throw ModuleError(L"取服务工厂失败");
    return factory;
}

ComPtr<IFactoryServices> GetFactoryServices() {
    ComPtr<IFactoryServices> services;
    if (FAILED(GetServiceFactory()->GetFactoryServices(services.Put())) || !services)
        throw ModuleError(L"取服务工厂的服务集失败");
    return services;
}

ComPtr<IDebugger> GetDebugger() {
    ComPtr<IDebugger> debugger;
    if (FAILED(GetServiceFactory()->GetDebugger(debugger.Put())) || !debugger) throw ModuleError(L"取日志服务失败");
    return debugger;
}
