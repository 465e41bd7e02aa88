#pragma once
// The stand-in service library as the demo programs and the benchmarks find
// it: beside the program, where the build puts it, with its own controls
// taken by name from the copy the module loaded.
#include <windows.h>

#include <string>

#include "host/servicelib/StandInServices.h"
#include "platform/ModuleError.h"

// The program's folder, with a trailing backslash.
inline std::wstring ExeFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.erase(folder.find_last_of(L'\\') + 1);
}

inline std::wstring StandInLibraryPath() { return ExeFolder() + L"ServiceLibrary.dll"; }

// The stand-in's own controls, from the library the module loaded.
class StandIn {
public:
    explicit StandIn(const std::wstring& path) : library_(LoadLibraryW(path.c_str())) {
        if (!library_) throw ModuleError(L"the stand-in service library won't load");
    }
    ~StandIn() { FreeLibrary(library_); }
    StandIn(const StandIn&) = delete;
    StandIn& operator=(const StandIn&) = delete;

    int GeneratePersons(int count) const { return Entry<decltype(&StandIn_GeneratePersons)>("StandIn_GeneratePersons")(count); }
    void FailOn(const wchar_t* operation) const { Entry<decltype(&StandIn_FailOn)>("StandIn_FailOn")(operation); }
    bool SetSetting(const wchar_t* name, const wchar_t* value) const {
        return Entry<decltype(&StandIn_SetSetting)>("StandIn_SetSetting")(name, value) != FALSE;
    }
    void SetTraceEnabled(bool enabled) const {
        Entry<decltype(&StandIn_SetTraceEnabled)>("StandIn_SetTraceEnabled")(enabled);
    }

private:
    template <class Proc>
    Proc Entry(const char* name) const {
        auto proc = reinterpret_cast<Proc>(GetProcAddress(library_, name));
        if (!proc) throw ModuleError(L"the stand-in service library lacks an entry");
        return proc;
    }
    HMODULE library_;
};
