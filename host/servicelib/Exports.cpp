// The service library's entry points, as the module takes them by name.
#include <mutex>
#include <string>

#include "contracts/HostServices.h"
#include "host/servicelib/Factory.h"
#include "host/servicelib/Records.h"
#include "host/servicelib/Registrations.h"
#include "host/servicelib/StandInServices.h"
#include "host/servicelib/store/Store.h"

using namespace standin;

namespace {

// One factory a process, as the host has: it lives from the first call until
// FreeServiceFactory, and the library holds a reference of its own meanwhile.
std::mutex factoryLock;
IServiceFactory* theFactory = nullptr;

IServiceFactory* SharedFactory() {
    std::lock_guard hold(factoryLock);
    if (!theFactory) {
        // The sample loads with the factory, so that a fault of its file is
        // the factory's last error from the start.
        HasStore();
        theFactory = NewServiceFactory();
    }
    theFactory->AddRef();
    return theFactory;
}

IServiceFactory* TakeFactory() {
    std::lock_guard hold(factoryLock);
    IServiceFactory* factory = theFactory;
    theFactory = nullptr;
    return factory;
}

}  // namespace

extern "C" HRESULT __stdcall ServiceFactory(IServiceFactory** factory) {
    if (!factory) return E_POINTER;
    *factory = nullptr;
    return Guarded<HRESULT>(E_FAIL, [&] {
        CallRecords().Add(L"ServiceFactory");
        if (CurrentBehaviour().Fails(L"ServiceFactory")) return E_FAIL;
        *factory = SharedFactory();
        return S_OK;
    });
}

extern "C" void __stdcall FreeServiceFactory() {
    Guarded([] {
        CallRecords().Add(L"FreeServiceFactory");
        CurrentRegistrations().ReleaseAll();
        if (IServiceFactory* factory = TakeFactory()) factory->Release();
    });
}

namespace {

// The class StandIn_RegisterClassOnAppHandle asks for; it carries this
// library's entry points, as a module that published the library would.
struct PublishedEntries {
    void* serviceFactory;
    void* freeServiceFactory;
};
std::string classOnAppHandle;
bool classRegistered = false;
PublishedEntries publishedEntries{};

HINSTANCE ThisLibrary() {
    HMODULE module = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&ThisLibrary), &module);
    return module;
}

void RegisterClassOnAppHandle() {
    std::lock_guard hold(factoryLock);
    if (classOnAppHandle.empty() || classRegistered) return;
    publishedEntries = {reinterpret_cast<void*>(&ServiceFactory), reinterpret_cast<void*>(&FreeServiceFactory)};
    WNDCLASSA windowClass{};
    windowClass.style = CS_GLOBALCLASS;
    windowClass.lpfnWndProc = reinterpret_cast<WNDPROC>(&publishedEntries);
    windowClass.hInstance = ThisLibrary();
    windowClass.lpszClassName = classOnAppHandle.c_str();
    classRegistered = RegisterClassA(&windowClass) != 0;
}

}  // namespace

extern "C" void __stdcall SetAppHandle_50F165E61988(HWND appHandle) {
    Guarded([&] {
        CallRecords().Add(L"SetAppHandle\t" + std::to_wstring(reinterpret_cast<UINT_PTR>(appHandle)));
        RegisterClassOnAppHandle();
    });
}

SERVICELIB_API void __stdcall StandIn_RegisterClassOnAppHandle(const char* className) {
    Guarded([&] {
        std::lock_guard hold(factoryLock);
        if (classRegistered) UnregisterClassA(classOnAppHandle.c_str(), ThisLibrary());
        classRegistered = false;
        classOnAppHandle = className ? className : "";
    });
}
