#include "host/servicelib/services/TaxNsrManager.h"

#include "host/servicelib/ComObject.h"
#include "host/servicelib/OperationResult.h"
#include "host/servicelib/store/Persons.h"

namespace standin {
namespace {

class TaxNsrManager final : public ComObject<ITaxNsrManager> {
public:
    HRESULT __stdcall GetAllNsrItems(INsrItems** list) override {
        if (!list) return E_POINTER;
        if (MadeToFail(L"ITaxNsrManager", L"GetAllNsrItems")) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] {
            const Persons& persons = CurrentStore().Get<Persons>();
            NsrItems* items = InOutList<NsrItems>(list);
            if (!items) return E_INVALIDARG;
            for (const ComPtr<Person>& person : persons.All()) items->Add(person.Get());
            return S_OK;
        });
    }

    LONG __stdcall GetNsrCount() override {
        if (MadeToFail(L"ITaxNsrManager", L"GetNsrCount")) return 0;
        return Guarded<LONG>(0, [] { return static_cast<LONG>(CurrentStore().Get<Persons>().All().size()); });
    }

    HRESULT __stdcall NewNsrItems(INsrItems** list) override {
        ClearOut(list);
        if (!list) return E_POINTER;
        if (MadeToFail(L"ITaxNsrManager", L"NewNsrItems")) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] {
            *list = new NsrItems;
            return S_OK;
        });
    }

    HRESULT __stdcall GetLastResult(IOperationResult** result) override {
        return result_.Answer(L"ITaxNsrManager", result);
    }

private:
    LastResult result_;
};

}  // namespace

ITaxNsrManager* NewTaxNsrManager() { return new TaxNsrManager; }

}  // namespace standin
