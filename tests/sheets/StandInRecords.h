#pragma once
// The stand-in host's stored annual records, as its tax manager lists them.
#include <gtest/gtest.h>

#include <string>

#include "contracts/AnnualTax.h"
#include "contracts/ComPtr.h"
#include "platform/BstrText.h"

// The record of `key` ("R001"); a failure of the test when there is none.
inline ComPtr<IKESTRALOTaxSummaryItem> StoredRecord(IKESTRALOTaxManager& manager, const std::wstring& key) {
    IKESTRALOTaxSummaryItems* list = nullptr;
    EXPECT_EQ(manager.QuerySummaryItems(&list, nullptr, 0, nullptr), 0);
    const ComPtr<IKESTRALOTaxSummaryItems> held = ComPtr<IKESTRALOTaxSummaryItems>::Attach(list);
    for (LONG i = 0; held && i < held->GetCount(); ++i) {
        ComPtr<IBusinessObject> item;
        held->GetItem(i, item.Put());
        ComPtr<IKESTRALOTaxSummaryItem> found = item.As<IKESTRALOTaxSummaryItem>();
        if (found && BstrText([&](BSTR* out) { return found->GetRecordKey(out); }) == key) return found;
    }
    ADD_FAILURE() << "no stored record of that key";
    return {};
}
