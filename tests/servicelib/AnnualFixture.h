/*
 * Gives tests of annual tax records a fixture that holds one manager, and helpers that turn COM
 * answers into plain strings, numbers and smart pointers. SetUp creates the manager once the base
 * fixture is ready. Query then fetches a list, At picks a record from it, KeyOf reads its key and
 * Stored searches by that key. From a record, RowOf leads to one row and SettlementOf to that
 * row's settlement. ListOf and CopyOf prepare what a save command takes.
 */
#pragma once
// The annual tax manager of the stand-in with the sample's records, and the
// small readings its tests share.
#include <string>
#include <vector>

#include "StandInFixture.h"

// A null record reads as "<-2147467261>", the code of E_POINTER, and a success that brings no
// string as "<0>", so a failed comparison shows what went wrong.
inline std::wstring ValueOf(IBusinessObject* record, const wchar_t* key) {
    VARIANT value;
    VariantInit(&value);
    const HRESULT result = record ? record->GetValueByName(key, &value) : E_POINTER;
    // A failure reads as its code in angle brackets.
    std::wstring text = L"<" + std::to_wstring(result) + L">";
    if (SUCCEEDED(result) && value.vt == VT_BSTR) text.assign(value.bstrVal, SysStringLen(value.bstrVal));
    VariantClear(&value);
    return text;
}

// The value goes in as a string whatever the field holds, so the record has to convert or refuse
// it; tests of refused input check the HRESULT.
inline HRESULT SetText(IBusinessObject* record, const wchar_t* key, const wchar_t* text) {
    VARIANT value;
    value.vt = VT_BSTR;
    value.bstrVal = SysAllocString(text);
    const HRESULT result = record->SetValueByName(key, &value);
    VariantClear(&value);
    return result;
}

// Empty when the record is null, its rows can't be had or no row matches. A month may hold two
// rows, told apart by code: 0101 for the normal row, 0103 for the bonus.
inline ComPtr<IKESTRALOTaxDetailItem> RowOf(const ComPtr<IKESTRALOTaxSummaryItem>& record, const wchar_t* month,
                                           const wchar_t* code = L"0101") {
    ComPtr<IKESTRALOTaxDetailItems> rows;
    ComPtr<IKESTRALOTaxDetailItem> row;
    if (record && SUCCEEDED(record->GetDetailItems(rows.Put())) && rows)
        rows->FindDetailItem(month, code, row.Put());
    return row;
}

// -1 stands for rows that can't be had, so it can't be mistaken for the 0 of an empty record.
inline LONG RowCount(const ComPtr<IKESTRALOTaxSummaryItem>& record) {
    ComPtr<IKESTRALOTaxDetailItems> rows;
    return SUCCEEDED(record->GetDetailItems(rows.Put())) && rows ? rows->GetCount() : -1;
}

inline ComPtr<IGRSDInfo> SettlementOf(const ComPtr<IKESTRALOTaxDetailItem>& row) {
    ComPtr<IGRSDInfo> info;
    if (row) row->GetGRSDInfo(info.Put());
    return info;
}

class AnnualTax : public StandIn {
protected:
    void SetUp() override {
        StandIn::SetUp();
        manager = Create<IKESTRALOTaxManager>();
        ASSERT_TRUE(manager);
    }

    // The stored records that meet the condition (nothing: all).
    ComPtr<IKESTRALOTaxSummaryItems> Query(IKESTRALOQueryCondition* condition = nullptr) {
        ComPtr<IKESTRALOTaxSummaryItems> list;
        // Runs a fresh query, whose message replaces the manager's last result: a test must read
        // LastText before it calls this, Stored or StoredKeys.
        EXPECT_EQ(manager->QuerySummaryItems(list.Put(), condition, 0, nullptr), 0) << LastText();
        return list;
    }

    static ComPtr<IKESTRALOTaxSummaryItem> At(const ComPtr<IKESTRALOTaxSummaryItems>& list, LONG index) {
        ComPtr<IBusinessObject> item;
        list->GetItem(index, item.Put());
        return item.As<IKESTRALOTaxSummaryItem>();
    }

    static std::wstring KeyOf(const ComPtr<IKESTRALOTaxSummaryItem>& record) {
        return AskText([&](BSTR* t) { return record->GetRecordKey(t); }).text;
    }

    // The stored record of that key; empty when none.
    ComPtr<IKESTRALOTaxSummaryItem> Stored(const std::wstring& key) {
        const ComPtr<IKESTRALOTaxSummaryItems> all = Query();
        for (LONG i = 0; all && i < all->GetCount(); ++i)
            if (ComPtr<IKESTRALOTaxSummaryItem> record = At(all, i); KeyOf(record) == key) return record;
        return {};
    }

    std::vector<std::wstring> StoredKeys() {
        std::vector<std::wstring> keys;
        const ComPtr<IKESTRALOTaxSummaryItems> all = Query();
        for (LONG i = 0; all && i < all->GetCount(); ++i) keys.push_back(KeyOf(At(all, i)));
        return keys;
    }

    ComPtr<IKESTRALOTaxSummaryItems> ListOf(std::initializer_list<IKESTRALOTaxSummaryItem*> records) {
        ComPtr<IKESTRALOTaxSummaryItems> list;
        EXPECT_EQ(manager->NewSummaryItems(list.Put()), S_OK);
        for (IKESTRALOTaxSummaryItem* record : records) list->AddItem(record);
        return list;
    }

    // A work copy of a stored record, as the editor makes one.
    ComPtr<IKESTRALOTaxSummaryItem> CopyOf(const ComPtr<IKESTRALOTaxSummaryItem>& record) {
        ComPtr<IKESTRALOTaxSummaryItem> copy;
        EXPECT_EQ(manager->NewSummaryItem(copy.Put()), S_OK);
        EXPECT_EQ(copy->Assign(record.Get()), S_OK);
        return copy;
    }

    std::wstring LastText() {
        // Reads the outcome of the manager's latest operation, so nothing else may be asked of the
        // manager in between.
        ComPtr<IOperationResult> result;
        if (FAILED(manager->GetLastResult(result.Put())) || !result) return L"<no result>";
        return AskText([&](BSTR* t) { return result->GetResultText(t); }).text;
    }

    ComPtr<INsrItem> PersonOf(const wchar_t* key) {
        ComPtr<ITaxNsrManager> persons = Create<ITaxNsrManager>();
        ComPtr<INsrItems> all;
        persons->GetAllNsrItems(all.Put());
        for (LONG i = 0; all && i < all->GetCount(); ++i) {
            ComPtr<IBusinessObject> item;
            all->GetItem(i, item.Put());
            ComPtr<INsrItem> person = item.As<INsrItem>();
            if (AskText([&](BSTR* t) { return person->GetNsrKey(t); }).text == key) return person;
        }
        return {};
    }

    ComPtr<IKESTRALOTaxManager> manager;
};

inline bool Contains(const std::wstring& text, const std::wstring& part) {
    return text.find(part) != std::wstring::npos;
}
