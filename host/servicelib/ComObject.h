#pragma once
// The counting and identity every object of the service library shares.
#include <unknwn.h>

#include <tuple>

namespace standin {

// The C++ object behind every interface the library hands out.
class StandInObject {
public:
    virtual ~StandInObject() = default;
};

}  // namespace standin

// Answered by every object of the library and by nothing of the module's: a
// service reaches through it the object behind an interface the module hands
// back (a query condition, a list, the error sink), without the contract
// growing operations the module never calls.
struct IStandInSelf : IUnknown {
    virtual standin::StandInObject* __stdcall Object() = 0;
};

__CRT_UUID_DECL(IStandInSelf, 0x16DE113B, 0x8AC7, 0x40AA, 0xAD, 0x83, 0x15, 0x14, 0x1E, 0xBA, 0x5E, 0x99)  // {16DE113B-8AC7-40AA-AD83-15141EBA5E99}

namespace standin {

template <class... I>
struct Interfaces {};

// An object implementing the interfaces `Impl...` (its direct bases) that
// answers QueryInterface for IUnknown, for each of them and for each of
// `Extra...` (interfaces they derive from, such as IBusinessObject beneath a
// record's own interface), and for nothing else, so the module's checks for a
// wrong interface are real. IUnknown always answers the same pointer.
template <class Implemented, class AlsoAnswered = Interfaces<>>
class ComObjectOf;

template <class... Impl, class... Extra>
class ComObjectOf<Interfaces<Impl...>, Interfaces<Extra...>> : public Impl..., public IStandInSelf,
                                                                public StandInObject {
    using First = std::tuple_element_t<0, std::tuple<Impl...>>;

public:
    ComObjectOf() = default;
    ComObjectOf(const ComObjectOf&) = delete;
    ComObjectOf& operator=(const ComObjectOf&) = delete;

    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        if (!object) return E_POINTER;
        *object = Find(id);
        if (!*object) return E_NOINTERFACE;
        AddRef();
        return S_OK;
    }

    ULONG __stdcall AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references_)); }

    ULONG __stdcall Release() override {
        const LONG left = InterlockedDecrement(&references_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

    StandInObject* __stdcall Object() override { return this; }

    // The pointer QueryInterface answers for IUnknown.
    IUnknown* Identity() { return static_cast<First*>(this); }

private:
    void* Find(REFIID id) {
        if (id == __uuidof(IUnknown)) return Identity();
        void* found = nullptr;
        auto offer = [&](void* candidate, REFIID candidateId) {
            if (!found && id == candidateId) found = candidate;
        };
        (offer(static_cast<Impl*>(this), __uuidof(Impl)), ...);
        (offer(static_cast<Extra*>(this), __uuidof(Extra)), ...);
        offer(static_cast<IStandInSelf*>(this), __uuidof(IStandInSelf));
        return found;
    }

    LONG references_ = 1;
};

// One interface `I`, and the interfaces it derives from that callers may ask for.
template <class I, class... Bases>
using ComObject = ComObjectOf<Interfaces<I>, Interfaces<Bases...>>;

// The library's own object of class T behind `unknown`; nothing when it is no
// object of the library or of another class. Borrowed: valid while the caller
// holds `unknown`.
template <class T>
T* StandInObjectOf(IUnknown* unknown) {
    if (!unknown) return nullptr;
    IStandInSelf* self = nullptr;
    if (FAILED(unknown->QueryInterface(__uuidof(IStandInSelf), reinterpret_cast<void**>(&self))) || !self)
        return nullptr;
    T* object = dynamic_cast<T*>(self->Object());
    self->Release();
    return object;
}

}  // namespace standin
