#pragma once
// Lists of the stand-in: IItems (and the list's own interface) over a vector of
// records of one kind. A list with operations of its own derives from
// ItemList<ItsInterface, ElementInterface> and adds them.
#include <vector>

#include "contracts/BusinessObjects.h"
#include "contracts/ComPtr.h"
#include "host/servicelib/ComObject.h"
#include "host/servicelib/Operation.h"

namespace standin {

template <class IList, class Element>
class ItemList : public ComObject<IList, IItems> {
public:
    LONG __stdcall GetCount() override { return static_cast<LONG>(items_.size()); }

    HRESULT __stdcall GetItem(LONG index, IBusinessObject** item) override {
        ClearOut(item);
        if (!item) return E_POINTER;
        if (MadeToFail(L"IItems", L"GetItem")) return E_FAIL;
        if (index < 0 || index >= GetCount()) return E_INVALIDARG;
        return PutInterface<IBusinessObject>(item, items_[static_cast<size_t>(index)].Get());
    }

    HRESULT __stdcall AddItem(IBusinessObject* item) override {
        if (!item) return E_POINTER;
        if (MadeToFail(L"IItems", L"AddItem")) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] {
            ComPtr<Element> element = ComPtr<IBusinessObject>(item).As<Element>();
            if (!element) return E_NOINTERFACE;
            items_.push_back(element);
            return S_OK;
        });
    }

    HRESULT __stdcall ClearItems() override {
        if (MadeToFail(L"IItems", L"ClearItems")) return E_FAIL;
        items_.clear();
        return S_OK;
    }

    LONG __stdcall IndexOf(IBusinessObject* item) override {
        if (!item) return -1;
        return Guarded<LONG>(-1, [&] {
            const ComPtr<IUnknown> wanted = ComPtr<IBusinessObject>(item).As<IUnknown>();
            for (size_t i = 0; i < items_.size(); ++i)
                if (items_[i].template As<IUnknown>().Get() == wanted.Get()) return static_cast<LONG>(i);
            return LONG{-1};
        });
    }

    HRESULT __stdcall DeleteItem(LONG index) override {
        if (MadeToFail(L"IItems", L"DeleteItem")) return E_FAIL;
        if (index < 0 || index >= GetCount()) return E_INVALIDARG;
        items_.erase(items_.begin() + index);
        return S_OK;
    }

    // For the stand-in's own use.
    void Add(Element* item) { items_.push_back(ComPtr<Element>(item)); }
    const std::vector<ComPtr<Element>>& Items() const { return items_; }
    void Clear() { items_.clear(); }

protected:
    std::vector<ComPtr<Element>> items_;
};

// The list an in/out argument names: the caller's own one, emptied for the
// answer, or, when the caller handed in nothing, a new one handed out with a
// reference. Nothing when the caller's object is no list of this class.
template <class List, class IList>
List* InOutList(IList** inout) {
    if (!inout) return nullptr;
    if (*inout) {
        List* own = StandInObjectOf<List>(*inout);
        if (own) own->Clear();
        return own;
    }
    List* fresh = new List;
    *inout = fresh;
    return fresh;
}

}  // namespace standin
