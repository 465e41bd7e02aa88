// The sample's persons through the taxpayer manager, and the rules every
// record of the stand-in keeps for its fields and every list for its items.
#include <map>

#include "StandInFixture.h"

namespace {

class Taxpayers : public StandIn {
protected:
    void SetUp() override {
        StandIn::SetUp();
        manager = Create<ITaxNsrManager>();
        ASSERT_TRUE(manager);
        ASSERT_EQ(manager->GetAllNsrItems(all.Put()), S_OK);
    }
    ComPtr<INsrItem> Person(LONG index) {
        ComPtr<IBusinessObject> item;
        EXPECT_EQ(all->GetItem(index, item.Put()), S_OK);
        return item.As<INsrItem>();
    }
    std::map<std::wstring, ComPtr<INsrItem>> ByKey() {
        std::map<std::wstring, ComPtr<INsrItem>> persons;
        for (LONG i = 0; i < all->GetCount(); ++i) {
            ComPtr<INsrItem> person = Person(i);
            persons[AskText([&](BSTR* t) { return person->GetNsrKey(t); }).text] = person;
        }
        return persons;
    }
    static std::wstring Field(const ComPtr<INsrItem>& person, const wchar_t* key) {
        VARIANT value;
        VariantInit(&value);
        EXPECT_EQ(person->GetValueByName(key, &value), S_OK) << key;
        EXPECT_EQ(value.vt, VT_BSTR) << key;
        std::wstring text = value.vt == VT_BSTR ? std::wstring(value.bstrVal, SysStringLen(value.bstrVal)) : L"";
        VariantClear(&value);
        return text;
    }
    ComPtr<ITaxNsrManager> manager;
    ComPtr<INsrItems> all;
};

// A record of another kind than a list holds.
class Stranger final : public IBusinessObject {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        *object = id == __uuidof(IUnknown) || id == __uuidof(IBusinessObject) ? this : nullptr;
        return *object ? S_OK : E_NOINTERFACE;
    }
    ULONG __stdcall AddRef() override { return 2; }
    ULONG __stdcall Release() override { return 1; }
    HRESULT __stdcall GetValueByName(const wchar_t*, VARIANT*) override { return E_NOTIMPL; }
    HRESULT __stdcall SetValueByName(const wchar_t*, const VARIANT*) override { return E_NOTIMPL; }
    BOOL __stdcall HasField(const wchar_t*) override { return FALSE; }
    HRESULT __stdcall Assign(IBusinessObject*) override { return E_NOTIMPL; }
};

VARIANT Text(const wchar_t* text) {
    VARIANT value;
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(text);
    return value;
}

VARIANT Number(LONG number) {
    VARIANT value;
    value.vt = VT_I4;
    value.lVal = number;
    return value;
}

}  // namespace

TEST_F(Taxpayers, TheSampleHoldsEligiblePersonsAndOneOfEachIneligibleKind) {
    EXPECT_EQ(manager->GetNsrCount(), 12);
    const struct {
        const wchar_t* key;
        BOOL employee, abnormal, overseas;
    } cases[] = {
        {L"P001", TRUE, FALSE, TRUE},
        {L"P010", TRUE, TRUE, TRUE},
        {L"P011", FALSE, FALSE, TRUE},
        {L"P012", TRUE, FALSE, FALSE},
    };
    auto persons = ByKey();
    for (const auto& c : cases) {
        ComPtr<INsrItem> person = persons[c.key];
        ASSERT_TRUE(person) << c.key;
        EXPECT_EQ(person->IsEmployee(), c.employee) << c.key;
        EXPECT_EQ(person->IsAbnormal(), c.abnormal) << c.key;
        EXPECT_EQ(person->IsOverseasPerson(), c.overseas) << c.key;
    }
    int eligible = 0;
    for (const auto& [key, person] : persons)
        eligible += !person->IsAbnormal() && person->IsEmployee() && person->IsOverseasPerson();
    EXPECT_EQ(eligible, 9);
    ComPtr<INsrItem> smith = persons[L"P001"];
    EXPECT_EQ(AskText([&](BSTR* t) { return smith->GetName(t); }).text, L"John Smith");
    EXPECT_EQ(AskText([&](BSTR* t) { return smith->GetCertTypeCode(t); }).text, L"208");
    EXPECT_EQ(AskText([&](BSTR* t) { return smith->GetCountryCode(t); }).text, L"840");
    EXPECT_EQ(Field(smith, L"LHSJ"), L"2019-03-15");
    EXPECT_EQ(Field(smith, L"SFGY"), L"1");
    EXPECT_EQ(AskText([&](BSTR* t) { return persons[L"P007"]->GetWorkNo(t); }).text, L"");
}

TEST_F(Taxpayers, AFieldKeepsItsValueWhenGivenOneThatDoesNotFit) {
    const ComPtr<INsrItem> person = Person(0);
    const struct {
        const wchar_t* key;
        VARIANT value;
        HRESULT result;
        const wchar_t* after;
    } cases[] = {
        {L"LHSJ", Text(L"2020-02-30"), DISP_E_TYPEMISMATCH, L"2019-03-15"},
        {L"LHSJ", Text(L"abc"), DISP_E_TYPEMISMATCH, L"2019-03-15"},
        {L"LHSJ", Text(L"20200229"), S_OK, L"2020-02-29"},
        {L"LHSJ", Text(L" "), S_OK, L""},
        {L"SFGY", Text(L"yes"), DISP_E_TYPEMISMATCH, L"1"},
        {L"SFGY", Text(L"9999999999"), DISP_E_TYPEMISMATCH, L"1"},
        {L"SFGY", Number(0), S_OK, L"0"},
        {L"XM", Number(12), S_OK, L"12"},
        {L"XM", Text(L"  Jo  "), S_OK, L"  Jo  "},
        {L"NOSUCH", Text(L"1"), E_INVALIDARG, nullptr},
    };
    for (auto c : cases) {
        EXPECT_EQ(person->SetValueByName(c.key, &c.value), c.result) << c.key;
        if (c.after) {
            EXPECT_EQ(Field(person, c.key), c.after) << c.key;
        }
        VariantClear(&c.value);
    }
    VARIANT none;
    VariantInit(&none);
    EXPECT_EQ(person->GetValueByName(L"NOSUCH", &none), E_INVALIDARG);
    EXPECT_EQ(none.vt, VT_EMPTY);
    EXPECT_FALSE(person->HasField(L"NOSUCH"));
    EXPECT_EQ(person->GetArrivalDate(), 0);
    EXPECT_FALSE(person->IsEmployee());
}

TEST_F(Taxpayers, AssignCopiesEveryField) {
    const ComPtr<INsrItem> first = Person(0), second = Person(1);
    ASSERT_EQ(first->Assign(second.Get()), S_OK);
    for (const FieldInfo& field : kNsrItemFields) EXPECT_EQ(Field(first, field.key), Field(second, field.key));
    ASSERT_EQ(first->Assign(first.Get()), S_OK);
}

TEST_F(Taxpayers, ListsRefillInPlaceAndHoldOnlyTheirKind) {
    ComPtr<INsrItems> own;
    ASSERT_EQ(manager->NewNsrItems(own.Put()), S_OK);
    EXPECT_EQ(own->GetCount(), 0);
    Stranger stranger;
    EXPECT_EQ(own->AddItem(&stranger), E_NOINTERFACE);
    INsrItems* before = own.Get();
    INsrItems* slot = own.Get();
    ASSERT_EQ(manager->GetAllNsrItems(&slot), S_OK);
    EXPECT_EQ(slot, before);
    EXPECT_EQ(own->GetCount(), 12);

    ComPtr<IBusinessObject> third;
    ASSERT_EQ(own->GetItem(2, third.Put()), S_OK);
    EXPECT_EQ(own->IndexOf(third.Get()), 2);
    EXPECT_EQ(own->IndexOf(third.As<INsrItem>().Get()), 2);
    EXPECT_EQ(own->DeleteItem(2), S_OK);
    EXPECT_EQ(own->IndexOf(third.Get()), -1);
    EXPECT_EQ(own->GetCount(), 11);
    EXPECT_EQ(own->DeleteItem(11), E_INVALIDARG);
    ComPtr<IBusinessObject> none;
    EXPECT_EQ(own->GetItem(-1, none.Put()), E_INVALIDARG);
    EXPECT_FALSE(none);
    // The records are the manager's own: the list holds the same objects.
    EXPECT_EQ(all->IndexOf(third.Get()), 2);
}

TEST_F(Taxpayers, GeneratedPersonsAreEligibleAndCounted) {
    EXPECT_EQ(services.GeneratePersons(500), 512);
    EXPECT_EQ(manager->GetNsrCount(), 512);
    ComPtr<INsrItems> grown;
    ASSERT_EQ(manager->GetAllNsrItems(grown.Put()), S_OK);
    ComPtr<IBusinessObject> last;
    ASSERT_EQ(grown->GetItem(511, last.Put()), S_OK);
    const ComPtr<INsrItem> person = last.As<INsrItem>();
    EXPECT_TRUE(person->IsEmployee() && person->IsOverseasPerson() && !person->IsAbnormal());
    EXPECT_EQ(AskText([&](BSTR* t) { return person->GetNsrKey(t); }).text, L"GEN000500");
}

TEST_F(Taxpayers, RecordsAndListsFailByNameOrByInterface) {
    const ComPtr<INsrItem> person = Person(0);
    services.FailOn(L"IBusinessObject.GetValueByName");
    VARIANT value;
    EXPECT_EQ(person->GetValueByName(L"XM", &value), E_FAIL);
    EXPECT_EQ(value.vt, VT_EMPTY);
    services.FailOn(L"GetName");
    EXPECT_EQ(AskText([&](BSTR* t) { return person->GetName(t); }).result, E_FAIL);
    services.FailOn(L"IItems.GetItem");
    ComPtr<IBusinessObject> item;
    EXPECT_EQ(all->GetItem(0, item.Put()), E_FAIL);
    services.FailOn(L"GetAllNsrItems");
    ComPtr<INsrItems> list;
    EXPECT_EQ(manager->GetAllNsrItems(list.Put()), E_FAIL);
    EXPECT_FALSE(list);
}
