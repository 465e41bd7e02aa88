#include "host/servicelib/services/CodeDict.h"

#include <memory>

#include "host/servicelib/ComObject.h"
#include "host/servicelib/Operation.h"
#include "host/servicelib/store/CodeTables.h"

namespace standin {
namespace {

// A list keeps the table it was made from: a reload of the sample doesn't
// change a list the module holds.
template <class I, class... Bases>
class CodeListOf : public ComObject<I, Bases...> {
public:
    explicit CodeListOf(std::shared_ptr<const CodeTable> table) : table_(std::move(table)) {}

    HRESULT __stdcall NameOfCode(const wchar_t* code, BSTR* name) override {
        return Lookup(L"NameOfCode", name, [&] { return Text(table_->ByCode(Wide(code)), &CodeEntry::name); });
    }
    HRESULT __stdcall CodeOfName(const wchar_t* name, BSTR* code) override {
        return Lookup(L"CodeOfName", code, [&] { return Text(table_->ByName(Wide(name)), &CodeEntry::code); });
    }
    HRESULT __stdcall GetListText(BSTR* text) override {
        return Lookup(L"GetListText", text, [&] { return std::make_pair(true, table_->ListText()); });
    }
    int __stdcall IndexOfCode(const wchar_t* code) override {
        if (MadeToFail(L"ICodeList", L"IndexOfCode")) return -1;
        return Guarded(-1, [&] { return table_->IndexOfCode(Wide(code)); });
    }

protected:
    using Found = std::pair<bool, std::wstring>;

    static Found Text(const CodeEntry* entry, std::wstring CodeEntry::*part) {
        return entry ? Found{true, entry->*part} : Found{false, L""};
    }
    // S_OK with the text found; S_FALSE with an empty text when nothing was.
    template <class Work>
    static HRESULT Lookup(const wchar_t* method, BSTR* out, Work work) {
        ClearOut(out);
        if (!out) return E_POINTER;
        if (MadeToFail(L"ICodeList", method)) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] {
            const Found found = work();
            const HRESULT put = PutText(out, found.second);
            return FAILED(put) ? put : (found.first ? S_OK : S_FALSE);
        });
    }
    HRESULT Role(const wchar_t* method, const wchar_t* role, std::wstring CodeEntry::*part, BSTR* out) {
        return Lookup(method, out, [&] { return Text(table_->ByRole(role), part); });
    }

    std::shared_ptr<const CodeTable> table_;
};

class PlainCodeList final : public CodeListOf<ICodeList> {
public:
    using CodeListOf::CodeListOf;
};

class DeclareKindList final : public CodeListOf<IDeclareKindList, ICodeList> {
public:
    using CodeListOf::CodeListOf;
    HRESULT __stdcall GetAnnualKindCode(BSTR* code) override {
        return Role(L"GetAnnualKindCode", L"annual", &CodeEntry::code, code);
    }
    HRESULT __stdcall GetDepartureKindCode(BSTR* code) override {
        return Role(L"GetDepartureKindCode", L"departure", &CodeEntry::code, code);
    }
};

class ItemCodeList final : public CodeListOf<IItemCodeList, ICodeList> {
public:
    using CodeListOf::CodeListOf;
    HRESULT __stdcall GetNormalWageRowCode(BSTR* code) override {
        return Role(L"GetNormalWageRowCode", L"normal", &CodeEntry::code, code);
    }
    HRESULT __stdcall GetNormalWageRowName(BSTR* name) override {
        return Role(L"GetNormalWageRowName", L"normal", &CodeEntry::name, name);
    }
    HRESULT __stdcall GetAnnualBonusRowCode(BSTR* code) override {
        return Role(L"GetAnnualBonusRowCode", L"bonus", &CodeEntry::code, code);
    }
    HRESULT __stdcall GetAnnualBonusRowName(BSTR* name) override {
        return Role(L"GetAnnualBonusRowName", L"bonus", &CodeEntry::name, name);
    }
};

class TaxBurdenList final : public CodeListOf<ITaxBurdenList, ICodeList> {
public:
    using CodeListOf::CodeListOf;
    HRESULT __stdcall GetAmountBurdenCode(BSTR* code) override {
        return Role(L"GetAmountBurdenCode", L"amount", &CodeEntry::code, code);
    }
    HRESULT __stdcall GetRatioBurdenCode(BSTR* code) override {
        return Role(L"GetRatioBurdenCode", L"ratio", &CodeEntry::code, code);
    }
    HRESULT __stdcall BurdenMethodText(int method, BSTR* text) override {
        ClearOut(text);
        if (!text) return E_POINTER;
        if (MadeToFail(L"ITaxBurdenList", L"BurdenMethodText")) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] {
            const auto& entries = table_->Entries();
            if (method < 1 || method > 4 || method > static_cast<int>(entries.size())) {
                PutText(text, L"");
                return E_INVALIDARG;
            }
            return PutText(text, entries[static_cast<size_t>(method - 1)].name);
        });
    }
};

ICodeList* NewCodeList(CodeListKind kind, std::shared_ptr<const CodeTable> table) {
    switch (kind) {
    case CodeListKind::DeclareKind: return new DeclareKindList(std::move(table));
    case CodeListKind::ItemCode: return new ItemCodeList(std::move(table));
    case CodeListKind::TaxBurden: return new TaxBurdenList(std::move(table));
    default: return new PlainCodeList(std::move(table));
    }
}

class CodeDict final : public ComObject<ICodeDict> {
public:
    HRESULT __stdcall GetCodeList(CodeListKind kind, ICodeList** list) override {
        ClearOut(list);
        if (!list) return E_POINTER;
        if (MadeToFail(L"ICodeDict", L"GetCodeList")) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] {
            std::shared_ptr<const CodeTable> table = CurrentStore().Get<CodeTables>().Table(kind);
            if (!table) return E_INVALIDARG;
            *list = NewCodeList(kind, std::move(table));
            return S_OK;
        });
    }
};

}  // namespace

ICodeDict* NewCodeDict() { return new CodeDict; }

}  // namespace standin
