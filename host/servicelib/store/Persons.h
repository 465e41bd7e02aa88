#pragma once
// The employer's persons ([Persons], one row a person, columns the person's
// field keys: NSRKEY GH XM ZZLX ZZHM GJ LHSJ SFGY SFFZC SFJWRY). NSRKEY and XM
// are required and NSRKEY unique; ZZLX must be a code of [Codes.CertType] and
// GJ one of [Codes.Country]; LHSJ is a date; the three flags are 0 or 1.
#include <string_view>
#include <vector>

#include "contracts/AnnualTax.h"
#include "contracts/ComPtr.h"
#include "host/servicelib/data/BusinessObject.h"
#include "host/servicelib/data/ItemList.h"
#include "host/servicelib/store/Store.h"

namespace standin {

// A person: its fields are kNsrItemFields; the getters read them.
class Person final : public BusinessObject<INsrItem, IBusinessObject> {
public:
    Person() : BusinessObjectOf(kNsrItemFields) {}

    HRESULT __stdcall GetCertTypeCode(BSTR* code) override;
    HRESULT __stdcall GetCertNo(BSTR* number) override;
    HRESULT __stdcall GetNsrKey(BSTR* key) override;
    HRESULT __stdcall GetWorkNo(BSTR* number) override;
    HRESULT __stdcall GetName(BSTR* name) override;
    HRESULT __stdcall GetCountryCode(BSTR* code) override;
    DATE __stdcall GetArrivalDate() override;
    BOOL __stdcall IsEmployee() override;
    BOOL __stdcall IsAbnormal() override;
    BOOL __stdcall IsOverseasPerson() override;

    // The eligibility rule of the annual records.
    bool Eligible() const;
    std::wstring Key() const { return fields_.Text(L"NSRKEY"); }

private:
    HRESULT Field(const wchar_t* method, const wchar_t* key, BSTR* out);
    BOOL Flag(const wchar_t* method, const wchar_t* key, bool expected);
};

class NsrItems final : public ItemList<INsrItems, INsrItem> {};

class Persons final : public StorePart {
public:
    void Load(const DataFile& file, Store& store) override;

    // In the file's order; the stored objects themselves.
    const std::vector<ComPtr<Person>>& All() const { return persons_; }
    // Nothing for a key no person has.
    Person* Find(std::wstring_view key) const;
    // Adds `count` eligible persons with keys "GEN000001" and on, for sizes the
    // sample doesn't have (the benchmarks).
    void Generate(int count);

private:
    std::vector<ComPtr<Person>> persons_;
    int generated_ = 0;
};

}  // namespace standin
