#pragma once
// The counting of a test's own host objects. FakeCom: they live on the test's
// stack or in its fixture, so a release never frees them; the count tells a
// test whether the code under test gave back every reference it took.
// Counted: made on the heap, freed with the last reference.
#include <unknwn.h>

template <bool FreedWithLastReference, class... I>
class TestCom : public I... {
public:
    virtual ~TestCom() = default;
    ULONG __stdcall AddRef() override { return ++references_; }
    ULONG __stdcall Release() override {
        const ULONG left = --references_;
        if (FreedWithLastReference && left == 0) delete this;
        return left;
    }
    ULONG References() const { return references_; }

protected:
    template <class J, class As = J>
    bool Answer(REFIID id, void** object) {
        if (id != __uuidof(J)) return false;
        *object = static_cast<As*>(this);
        AddRef();
        return true;
    }
    // S_OK with the first of `J` that `id` names, else E_NOINTERFACE and nothing.
    template <class... J>
    HRESULT AnswerAny(REFIID id, void** object) {
        *object = nullptr;
        return (Answer<J>(id, object) || ...) ? S_OK : E_NOINTERFACE;
    }

private:
    ULONG references_ = 1;
};

template <class... I>
class FakeCom : public TestCom<false, I...> {};
template <class... I>
class Counted : public TestCom<true, I...> {};
