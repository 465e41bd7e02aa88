#pragma once
// Loads the shared service library once per process. The module that loads it
// publishes the library's two entry points through a registered global window
// class (the mailbox); every other module of the process takes them from there.
#include <string>

#include "contracts/ComPtr.h"
#include "contracts/HostServices.h"

constexpr const char kServiceMailboxClass[] = "_com.dorvane.servcie.servicelibraryclass";

// At module load: take the entry points from another module's mailbox, if any.
void AttachServiceLibrary();
// False when the path names no file or the library won't load, and when the
// mailbox can't be registered: the user is then told so by a message box and
// `failureShown` (when given) is set, so that the caller shows nothing more.
bool LoadServiceLibrary(const std::wstring& path, bool* failureShown = nullptr);
// At module unload. Only the module that loaded the library frees it.
void UnloadServiceLibrary();

bool HasServiceFactory();
bool OwnsServiceLibrary();

// Each raises a ModuleError when the factory is unknown or refuses.
ComPtr<IServiceFactory> GetServiceFactory();
ComPtr<IFactoryServices> GetFactoryServices();
ComPtr<IDebugger> GetDebugger();
