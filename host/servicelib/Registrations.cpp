#include "host/servicelib/Registrations.h"

#include <algorithm>

namespace standin {
namespace {

// A test may reset the library after the module that registered a cache has
// gone; writing into a page that is no longer there would end the process.
bool Writable(void** cache) {
    MEMORY_BASIC_INFORMATION page{};
    if (VirtualQuery(cache, &page, sizeof page) != sizeof page || page.State != MEM_COMMIT) return false;
    const DWORD writable = PAGE_READWRITE | PAGE_WRITECOPY | PAGE_EXECUTE_READWRITE | PAGE_EXECUTE_WRITECOPY;
    return (page.Protect & writable) != 0 && (page.Protect & PAGE_GUARD) == 0;
}

}  // namespace

void Registrations::Register(REFGUID id, IUnknown* instance) {
    IUnknown* replaced = nullptr;
    {
        std::lock_guard hold(lock_);
        auto found = std::find_if(instances_.begin(), instances_.end(),
                                  [&](const auto& entry) { return entry.first == id; });
        if (found != instances_.end())
            replaced = std::exchange(found->second, instance);
        else
            instances_.emplace_back(id, instance);
        instance->AddRef();
    }
    if (replaced) replaced->Release();
}

IUnknown* Registrations::Find(REFGUID id) const {
    std::lock_guard hold(lock_);
    for (const auto& entry : instances_)
        if (entry.first == id) {
            entry.second->AddRef();
            return entry.second;
        }
    return nullptr;
}

void Registrations::AddCache(void** cache) {
    std::lock_guard hold(lock_);
    caches_.insert(cache);
}

bool Registrations::HasCache(void** cache) const {
    std::lock_guard hold(lock_);
    return caches_.count(cache) != 0;
}

int Registrations::CacheCount() const {
    std::lock_guard hold(lock_);
    return static_cast<int>(caches_.size());
}

void Registrations::ReleaseAll() {
    std::vector<std::pair<GUID, IUnknown*>> instances;
    std::set<void**> caches;
    {
        std::lock_guard hold(lock_);
        instances.swap(instances_);
        caches.swap(caches_);
    }
    // Released outside the lock: an instance of the module's may call back in.
    for (void** cache : caches)
        if (Writable(cache)) *cache = nullptr;
    for (auto& entry : instances) entry.second->Release();
}

Registrations& CurrentRegistrations() {
    static Registrations registrations;
    return registrations;
}

}  // namespace standin
