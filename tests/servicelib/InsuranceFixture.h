/*
 * Lets one test body run against either insurance manager: the fixture takes Health or Pension as
 * its Kind and draws its interface types, getter and names from there. SetUp fetches the manager
 * through the tax manager, loads the persons and then empties the call records. Tests build a
 * summary for a person, add details to the summary's own list, and read back fields, the last
 * result or the recorded calls. Field values travel as text in BSTR variants, looked up by field
 * name.
 */
#pragma once
// The two insurance managers as the pre-tax deductions sheet and its dialogs
// meet them: handed out by the annual tax manager, with the sample's persons.
// Health and Pension name what differs between the two kinds, so one test
// runs on both.
#include <map>
#include <string>
#include <vector>

#include "StandInFixture.h"
#include "contracts/Insurance.h"

struct Health {
    using Manager = IWJRSYJKBXManager;
    using Summary = ISYJKBXSummaryItem;
    using List = ISYJKBXDetailInfos;
    using Detail = ISYJKBXDetailInfo;
    // A member pointer typed for this kind's manager, so SetUp can call the right getter without
    // branching; pairing it with the other kind's getter would not compile.
    static constexpr HRESULT (__stdcall IKESTRALOTaxManager::*kGetter)(IWJRSYJKBXManager**) =
        &IKESTRALOTaxManager::GetSYJKBXManager;
    static constexpr const wchar_t* kGetterName = L"GetSYJKBXManager";
    // ManagerCalls filters the records by this name and Call puts it before the dot, so both
    // depend on its exact spelling.
    static constexpr const wchar_t* kName = L"IWJRSYJKBXManager";
    static constexpr const wchar_t* kSummaryName = L"ISYJKBXSummaryItem";
    static constexpr const wchar_t* kCaption = L"商业健康保险";
    static constexpr const wchar_t* kDetailName = L"ISYJKBXDetailInfo";
    // The field that tells one detail from another.
    static constexpr const wchar_t* kIdentity = L"SYSBM";
};

// Must offer the same member names as Health, because the fixture reaches them only through Kind.
struct Pension {
    using Manager = IWJRSYYLBXManager;
    using Summary = ISYYLBXSummaryItem;
    using List = ISYYLBXDetailInfos;
    using Detail = ISYYLBXDetailInfo;
    static constexpr HRESULT (__stdcall IKESTRALOTaxManager::*kGetter)(IWJRSYYLBXManager**) =
        &IKESTRALOTaxManager::GetSYYLBXManager;
    static constexpr const wchar_t* kGetterName = L"GetSYYLBXManager";
    static constexpr const wchar_t* kName = L"IWJRSYYLBXManager";
    static constexpr const wchar_t* kSummaryName = L"ISYYLBXSummaryItem";
    static constexpr const wchar_t* kCaption = L"税延养老保险";
    static constexpr const wchar_t* kDetailName = L"ISYYLBXDetailInfo";
    static constexpr const wchar_t* kIdentity = L"SYYLZHBH";
};

// A value that is not a BSTR reads as an empty string, the same as empty text. The variant is
// initialised first because a failed call only records a failure here, and the code still goes on
// to inspect and clear it.
inline std::wstring FieldText(IBusinessObject* record, const wchar_t* key) {
    VARIANT value;
    VariantInit(&value);
    EXPECT_EQ(record->GetValueByName(key, &value), S_OK) << key;
    std::wstring text = value.vt == VT_BSTR ? std::wstring(value.bstrVal, SysStringLen(value.bstrVal)) : L"";
    VariantClear(&value);
    return text;
}

// The BSTR made here stays this function's own: VariantClear frees it after the call, whether or
// not the record accepted the value.
inline void SetField(IBusinessObject* record, const std::wstring& key, const std::wstring& text) {
    VARIANT value;
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(text.c_str());
    EXPECT_EQ(record->SetValueByName(key.c_str(), &value), S_OK) << key << L"=" << text;
    VariantClear(&value);
}

template <class Kind>
class Insurance : public StandIn {
protected:
    using Manager = typename Kind::Manager;
    using Summary = typename Kind::Summary;
    using List = typename Kind::List;
    using Detail = typename Kind::Detail;
    using Values = std::map<std::wstring, std::wstring>;

    // The ASSERT checks leave SetUp at the first failure, before a null manager could be used.
    void SetUp() override {
        StandIn::SetUp();
        taxManager = Create<IKESTRALOTaxManager>();
        ASSERT_TRUE(taxManager);
        ASSERT_EQ((taxManager.Get()->*Kind::kGetter)(manager.Put()), S_OK);
        ASSERT_TRUE(manager);
        ComPtr<ITaxNsrManager> taxpayers = Create<ITaxNsrManager>();
        ASSERT_TRUE(taxpayers);
        ASSERT_EQ(taxpayers->GetAllNsrItems(persons.Put()), S_OK);
        // Comes last so that the calls made while setting up don't show in what ManagerCalls
        // returns to a test.
        services.ClearRecords();
    }

    // Searches the persons loaded by SetUp one by one. An unknown key records a failure but does
    // not stop the test, and the caller gets a null pointer.
    ComPtr<INsrItem> Person(const std::wstring& key) {
        for (LONG i = 0; i < persons->GetCount(); ++i) {
            ComPtr<IBusinessObject> item;
            persons->GetItem(i, item.Put());
            ComPtr<INsrItem> person = item.template As<INsrItem>();
            if (AskText([&](BSTR* t) { return person->GetNsrKey(t); }).text == key) return person;
        }
        ADD_FAILURE() << "no person " << key;
        return {};
    }

    // A summary as the sheet makes one for a row: record "R-<person>", kind
    // "01", row code "0101".
    ComPtr<Summary> NewSummary(const std::wstring& person, const std::wstring& month) {
        ComPtr<Summary> summary;
        // The joined record key is a temporary that lives until the whole call has ended, so its
        // c_str() stays valid for the manager.
        EXPECT_EQ(manager->NewInsuranceSummary((L"R-" + person).c_str(), Person(person).Get(), month.c_str(), L"01",
                                               summary.Put()),
                  S_OK);
        if (summary) summary->SetRowCode(L"0101");
        return summary;
    }

    // AddDetail adds through the list returned here, so it relies on that list being the summary's
    // own.
    static ComPtr<List> DetailsOf(Summary* summary) {
        ComPtr<List> details;
        EXPECT_EQ(summary->GetInsuranceDetails(details.Put()), S_OK);
        return details;
    }

    static ComPtr<IBusinessObject> Item(IItems* list, LONG index) {
        ComPtr<IBusinessObject> item;
        EXPECT_EQ(list->GetItem(index, item.Put()), S_OK) << index;
        return item;
    }

    // Each detail's identity field, in order.
    static std::vector<std::wstring> Identities(IItems* list) {
        std::vector<std::wstring> found;
        for (LONG i = 0; i < list->GetCount(); ++i) found.push_back(FieldText(Item(list, i).Get(), Kind::kIdentity));
        return found;
    }

    // A new detail of the manager's with these fields, added to `summary`.
    ComPtr<Detail> AddDetail(Summary* summary, const Values& values) {
        // The fields are filled in before the detail joins the list. Values is a map, so they are
        // set in key order, not in the order the test wrote them.
        ComPtr<Detail> detail;
        EXPECT_EQ(manager->NewInsuranceDetail(detail.Put()), S_OK);
        for (const auto& [key, text] : values) SetField(detail.Get(), key, text);
        EXPECT_EQ(DetailsOf(summary)->AddItem(detail.Get()), S_OK);
        return detail;
    }

    std::wstring LastResultText() {
        ComPtr<IOperationResult> result;
        EXPECT_EQ(manager->GetLastResult(result.Put()), S_OK);
        // "?" marks a missing result, which keeps it apart from a result whose text is empty.
        return result ? AskText([&](BSTR* t) { return result->GetResultText(t); }).text : L"?";
    }

    std::vector<std::wstring> ManagerCalls() const { return Calls({Kind::kName}); }

    // Builds an expected entry to compare with ManagerCalls: for Health, Call(L"X") gives
    // "IWJRSYJKBXManager.X".
    static std::wstring Call(const std::wstring& text) { return std::wstring(Kind::kName) + L"." + text; }

    // Members are destroyed in reverse order, so the tax manager's pointer is released after those
    // of the manager and the persons.
    ComPtr<IKESTRALOTaxManager> taxManager;
    ComPtr<Manager> manager;
    ComPtr<INsrItems> persons;
};

// CY counts ten-thousandths, so Yuan(12) holds 120000. Whole amounts only; cents can't be
// expressed.
inline CY Yuan(LONGLONG amount) {
    CY value;
    value.int64 = amount * 10000;
    return value;
}
