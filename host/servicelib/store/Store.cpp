/*
 * Keeps the one current store and replaces it as a whole. Parts register themselves during static
 * initialisation; LoadStore makes and loads them in order into a new Store, then swaps it in under
 * storeLock. HasStore triggers the default load on first use, and CurrentStore and StoreError go
 * through it. After a failed load, loadError keeps the reason until a later LoadStore succeeds.
 */
#include "host/servicelib/store/Store.h"

#include <algorithm>
#include <mutex>

#include "host/servicelib/Records.h"

extern "C" IMAGE_DOS_HEADER __ImageBase;

namespace standin {
namespace {

// `order` decides when a part loads, `position` in which slot of parts_ it lives. The position is
// also what Store::Get looks up, so it must not change after registration.
struct Registered {
    int order;
    int position;
    store_registry::MakePart make;
};

// A local static, because registrations run from other source files' initialisers, whose order
// isn't fixed: the vector is created by whichever comes first.
std::vector<Registered>& Registry() {
    static std::vector<Registered> parts;
    return parts;
}

std::mutex storeLock;
std::unique_ptr<Store> current;
bool attempted = false;
std::wstring loadError;

std::wstring FolderOf(HMODULE module) {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(module, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        // A length equal to the buffer size means the path was cut off, so the buffer is doubled
        // and the call repeated.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    // Keeps the trailing separator, so a file name can be appended directly. A null module gives
    // the program's folder.
    return path.substr(0, path.find_last_of(L"\\/") + 1);
}

bool Exists(const std::wstring& path) {
    const DWORD attributes = GetFileAttributesW(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

constexpr wchar_t kDataFileName[] = L"SampleEmployer.txt";

}  // namespace

int store_registry::Register(int order, MakePart make) {
    std::vector<Registered>& parts = Registry();
    const int position = static_cast<int>(parts.size());
    parts.push_back({order, position, make});
    return position;
}

int Store::ApplySetting(const std::wstring& name, const std::wstring& value) {
    // The search ends at the first part that knows the name, even when it refuses the value with
    // 0; only -1 passes the setting on.
    for (const std::unique_ptr<StorePart>& part : parts_)
        if (const int answer = part->ApplySetting(name, value); answer >= 0) return answer;
    return -1;
}

bool LoadStore(const std::wstring& path) {
    auto store = std::make_unique<Store>();
    std::wstring error;
    try {
        const DataFile file = DataFile::Read(path);
        std::vector<Registered> parts = Registry();
        // Sorts a copy, leaving the registry's positions alone; equal orders keep their
        // registration order. If position 0 has order 40 and position 1 has order 10, the second
        // loads first but still goes to slot 1.
        std::stable_sort(parts.begin(), parts.end(),
                         [](const Registered& a, const Registered& b) { return a.order < b.order; });
        store->parts_.resize(Registry().size());
        for (const Registered& part : parts) {
            std::unique_ptr<StorePart> made = part.make();
            made->Load(file, *store);
            // Filled right after each Load, so parts of higher orders can already Get this one. A
            // part that asks for itself during its own Load gets a logic_error.
            store->parts_[static_cast<size_t>(part.position)] = std::move(made);
        }
    } catch (const DataError& e) {
        error = e.Text();
    } catch (const std::exception&) {
        error = L"示例数据文件载入失败：" + path;
    }
    // Reading and loading happen before the lock is taken; it covers only the swap.
    std::lock_guard hold(storeLock);
    attempted = true;
    if (!error.empty()) {
        // A failed load also discards the store that was current before it.
        current.reset();
        loadError = error;
        CurrentBehaviour().SetLastError(error);
        return false;
    }
    current = std::move(store);
    loadError.clear();
    return true;
}

std::wstring DefaultDataPath() {
    // The address of __ImageBase is the handle of the module this code is linked into, which gives
    // the library's folder and not the program's.
    const std::wstring beside = FolderOf(reinterpret_cast<HMODULE>(&__ImageBase)) + kDataFileName;
    if (Exists(beside)) return beside;
    const std::wstring program = FolderOf(nullptr) + kDataFileName;
    // When neither file exists, the path beside the library is returned, so the load error names
    // that place.
    return Exists(program) ? program : beside;
}

bool LoadDefaultStore() { return LoadStore(DefaultDataPath()); }

bool HasStore() {
    {
        std::lock_guard hold(storeLock);
        // The inner scope releases the lock before the load, because LoadStore takes the same
        // non-recursive mutex. A failed attempt counts too: it isn't repeated here, only by an
        // explicit load.
        if (attempted) return current != nullptr;
    }
    return LoadDefaultStore();
}

// The reference is good until the next LoadStore, which destroys the old store with its parts; the
// lock covers only the fetch.
Store& CurrentStore() {
    if (!HasStore()) throw StoreUnavailable();
    std::lock_guard hold(storeLock);
    return *current;
}

std::wstring StoreError() {
    // Called for its effect: it makes sure a load has been tried, so that an empty text means
    // success.
    HasStore();
    std::lock_guard hold(storeLock);
    return loadError;
}

}  // namespace standin
