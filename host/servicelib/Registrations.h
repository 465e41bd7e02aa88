#pragma once
// The service instances registered with the factory and the module variables
// that cache them, kept for the whole process as the host keeps them.
#include <windows.h>
#include <unknwn.h>

#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace standin {

class Registrations {
public:
    // Keeps a reference of its own; replaces what was registered under `id`.
    void Register(REFGUID id, IUnknown* instance);
    // A new reference, or nothing.
    IUnknown* Find(REFGUID id) const;
    void AddCache(void** cache);
    bool HasCache(void** cache) const;
    int CacheCount() const;
    // Empties every cache variable, then lets go of every instance.
    void ReleaseAll();

private:
    mutable std::mutex lock_;
    // Raw on purpose: instances the module registered live in the module's
    // code, and nothing may release them once the process is tearing down.
    std::vector<std::pair<GUID, IUnknown*>> instances_;
    std::set<void**> caches_;
};

Registrations& CurrentRegistrations();

}  // namespace standin
