/*
 * Loads the employer's persons from the data file and serves each one's fields through its
 * getters. Load checks a line's key and codes, fills a Person's field table and appends the object
 * to persons_; Find, All and the getters then read that same object. The code lists must be in the
 * store first, as certificate types and countries are looked up there. Generate appends made-up
 * persons to the same list, so they are found and read like loaded ones.
 */
#include "host/servicelib/store/Persons.h"

#include <cstdio>

#include "host/servicelib/store/CodeTables.h"

namespace standin {
namespace {

// Load order 10: the code tables must register with a lower number, because Load asks the store
// for them and Get throws for a part not loaded yet.
const StorePartRegistration<Persons> registered(10);

}  // namespace

// Shared body of the text getters. The output is cleared before anything can fail, so a caller
// that ignores the E_FAIL finds no stale pointer in it. `method` is just the name under which a
// test can make the getter fail; `key` picks the field.
HRESULT Person::Field(const wchar_t* method, const wchar_t* key, BSTR* out) {
    ClearOut(out);
    if (MadeToFail(L"INsrItem", method)) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] { return PutText(out, fields_.Text(key)); });
}

// A stored flag counts as set when it isn't 0, and the answer says whether that equals `expected`.
// With `expected` true, a stored 1 gives TRUE and 0 gives FALSE. A failure also gives FALSE, so
// the caller can't tell it from a real no.
BOOL Person::Flag(const wchar_t* method, const wchar_t* key, bool expected) {
    if (MadeToFail(L"INsrItem", method)) return FALSE;
    return Guarded<BOOL>(FALSE, [&] { return (fields_.Integer(key) != 0) == expected ? TRUE : FALSE; });
}

HRESULT __stdcall Person::GetCertTypeCode(BSTR* code) { return Field(L"GetCertTypeCode", L"ZZLX", code); }
HRESULT __stdcall Person::GetCertNo(BSTR* number) { return Field(L"GetCertNo", L"ZZHM", number); }
HRESULT __stdcall Person::GetNsrKey(BSTR* key) { return Field(L"GetNsrKey", L"NSRKEY", key); }
HRESULT __stdcall Person::GetWorkNo(BSTR* number) { return Field(L"GetWorkNo", L"GH", number); }
HRESULT __stdcall Person::GetName(BSTR* name) { return Field(L"GetName", L"XM", name); }
HRESULT __stdcall Person::GetCountryCode(BSTR* code) { return Field(L"GetCountryCode", L"GJ", code); }
// The fallback 0 is also what FormulaFor takes for "no arrival date", so a failed read leads to
// the formula for long residence.
DATE __stdcall Person::GetArrivalDate() {
    return Guarded<DATE>(0, [&] { return fields_.Date(L"LHSJ"); });
}
BOOL __stdcall Person::IsEmployee() { return Flag(L"IsEmployee", L"SFGY", true); }
BOOL __stdcall Person::IsAbnormal() { return Flag(L"IsAbnormal", L"SFFZC", true); }
BOOL __stdcall Person::IsOverseasPerson() { return Flag(L"IsOverseasPerson", L"SFJWRY", true); }

// All three must hold: not abnormal, an employee and an overseas person. It reads the fields
// directly rather than through the getters, so a getter made to fail in a test doesn't change the
// answer.
bool Person::Eligible() const {
    return fields_.Integer(L"SFFZC") == 0 && fields_.Integer(L"SFGY") != 0 && fields_.Integer(L"SFJWRY") != 0;
}

void Persons::Load(const DataFile& file, Store& store) {
    const DataTable& table = file.Require(L"Persons");
    table.RequireColumns({L"NSRKEY", L"GH", L"XM", L"ZZLX", L"ZZHM", L"GJ", L"LHSJ", L"SFGY", L"SFFZC", L"SFJWRY"});
    const CodeTables& codes = store.Get<CodeTables>();
    for (int row = 0; row < table.RowCount(); ++row) {
        auto person = ComPtr<Person>::Attach(new Person);
        Fields& fields = person->Data();
        const std::wstring key = table.Required(row, L"NSRKEY");
        // persons_ holds just the lines read so far, so a repeated key is reported at its second
        // line.
        if (Find(key)) table.Fail(row, L"NSRKEY " + key + L" 重复");
        const std::wstring certType = table.Required(row, L"ZZLX");
        if (!codes.Get(CodeListKind::CertType).ByCode(certType)) table.Fail(row, L"证照类型 " + certType + L" 不在代码表中");
        const std::wstring country = table.Required(row, L"GJ");
        if (!codes.Get(CodeListKind::Country).ByCode(country)) table.Fail(row, L"国籍 " + country + L" 不在代码表中");
        fields.SetText(L"NSRKEY", key);
        // GH and ZZHM are read with Text, not Required: these two may be left empty in the file.
        fields.SetText(L"GH", table.Text(row, L"GH"));
        fields.SetText(L"XM", table.Required(row, L"XM"));
        fields.SetText(L"ZZLX", certType);
        fields.SetText(L"ZZHM", table.Text(row, L"ZZHM"));
        fields.SetText(L"GJ", country);
        fields.SetDate(L"LHSJ", table.Date(row, L"LHSJ"));
        fields.SetInteger(L"SFGY", table.Flag(row, L"SFGY"));
        fields.SetInteger(L"SFFZC", table.Flag(row, L"SFFZC"));
        fields.SetInteger(L"SFJWRY", table.Flag(row, L"SFJWRY"));
        // Appended only once every check has passed. A line that fails raises out of Load, and
        // LoadStore then drops the whole new store.
        persons_.push_back(person);
    }
}

// A linear search. The pointer is borrowed from the list, and it stays good when Generate makes
// the vector grow, since the vector holds pointers and the persons themselves don't move.
Person* Persons::Find(std::wstring_view key) const {
    for (const ComPtr<Person>& person : persons_)
        if (person->Key() == key) return person.Get();
    return nullptr;
}

void Persons::Generate(int count) {
    // Generated persons copy the codes of the first person of the file, so
    // they are as valid as it is.
    const std::wstring certType = persons_.empty() ? L"" : persons_.front()->Data().Text(L"ZZLX");
    const std::wstring country = persons_.empty() ? L"" : persons_.front()->Data().Text(L"GJ");
    for (int i = 0; i < count; ++i) {
        // The counter lives in the object, so a second call goes on where the first stopped: after
        // Generate(3), the next key is GEN000004. The buffer has room for an int's ten digits even
        // when six are exceeded.
        wchar_t number[16];
        std::swprintf(number, 16, L"%06d", ++generated_);
        auto person = ComPtr<Person>::Attach(new Person);
        Fields& fields = person->Data();
        fields.SetText(L"NSRKEY", std::wstring(L"GEN") + number);
        fields.SetText(L"GH", std::wstring(L"G") + number);
        fields.SetText(L"XM", std::wstring(L"生成人员") + number);
        fields.SetText(L"ZZLX", certType);
        fields.SetText(L"ZZHM", std::wstring(L"P") + number);
        fields.SetText(L"GJ", country);
        fields.SetDate(L"LHSJ", persons_.empty() ? 0 : persons_.front()->Data().Date(L"LHSJ"));
        // These three values are the ones Eligible asks for.
        fields.SetInteger(L"SFGY", 1);
        fields.SetInteger(L"SFFZC", 0);
        fields.SetInteger(L"SFJWRY", 1);
        persons_.push_back(person);
    }
}

}  // namespace standin
