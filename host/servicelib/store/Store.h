#pragma once
// The sample employer in memory, loaded from the data file beside the library.
//
// The store is made of parts, one class each, that read their own sections of
// the file and hold them. A part registers itself in its own source file:
//
//   class Agreements final : public StorePart {
//   public:
//       void Load(const DataFile& file, Store& store) override;   // reads [Agreements]
//       ...
//   };
//   const StorePartRegistration<Agreements> registered(40);      // load order
//
// and the services reach it through CurrentStore().Get<Agreements>(). Parts
// load in ascending order, so a part may read the parts of lower orders in
// Load (persons read the code lists). A load builds a whole new store: when
// any part raises a DataError, nothing of the file is kept and the library has
// no store until the next load succeeds.
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "host/servicelib/data/DataFile.h"

namespace standin {

class Store;

class StorePart {
public:
    virtual ~StorePart() = default;
    // Reads the part's sections; raises a DataError for anything amiss.
    virtual void Load(const DataFile& file, Store& store) = 0;
    // A setting changed by name (StandIn_SetSetting): 1 taken, 0 refused (a
    // value that doesn't fit), -1 when the name isn't one of this part's.
    virtual int ApplySetting(const std::wstring& name, const std::wstring& value) { return -1; }
};

// Raised by CurrentStore when the last load failed; the entries of the library
// turn it into their failure answer.
class StoreUnavailable : public std::runtime_error {
public:
    StoreUnavailable() : std::runtime_error("the sample data is not loaded") {}
};

namespace store_registry {
using MakePart = std::unique_ptr<StorePart> (*)();
// The part's position among the registered parts.
int Register(int order, MakePart make);
}  // namespace store_registry

template <class Part>
class StorePartRegistration {
public:
    explicit StorePartRegistration(int order) {
        Position() = store_registry::Register(order, [] { return std::unique_ptr<StorePart>(new Part); });
    }
    static int& Position() {
        static int position = -1;
        return position;
    }
};

class Store {
public:
    template <class Part>
    Part& Get() {
        const int position = StorePartRegistration<Part>::Position();
        if (position < 0 || position >= static_cast<int>(parts_.size()) || !parts_[static_cast<size_t>(position)])
            throw std::logic_error("a store part was asked for before it was loaded");
        return static_cast<Part&>(*parts_[static_cast<size_t>(position)]);
    }
    // 1 when a part took it, 0 when the part refused the value, -1 when no part
    // knows the name.
    int ApplySetting(const std::wstring& name, const std::wstring& value);

private:
    friend bool LoadStore(const std::wstring& path);
    std::vector<std::unique_ptr<StorePart>> parts_;
};

// Loads the file at `path` into a new store. True: it is the current store.
// False: there is none, and StoreError() (also the factory's last error) says
// why.
bool LoadStore(const std::wstring& path);
// The file the library loads when nothing else was asked: "SampleEmployer.txt"
// beside the library, else beside the program (a library copied into another
// folder finds the build's file).
std::wstring DefaultDataPath();
bool LoadDefaultStore();
// Loads the default file at the first call.
bool HasStore();
Store& CurrentStore();
std::wstring StoreError();

}  // namespace standin
