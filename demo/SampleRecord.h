#pragma once
// An annual record of the stand-in's sample employer, by its record key, as
// the annual tax manager lists it: the demo, the benchmark and the tests open
// the sheets on one.
#include <string>

#include "contracts/AnnualTax.h"
#include "contracts/ComPtr.h"
#include "platform/BstrText.h"

// Nothing when the manager lists no record of that key.
inline ComPtr<IKESTRALOTaxSummaryItem> SampleRecord(IKESTRALOTaxManager& manager, const std::wstring& key) {
    ComPtr<IKESTRALOTaxSummaryItems> list;
    if (manager.QuerySummaryItems(list.Put(), nullptr, 0, nullptr) != 0 || !list) return {};
    for (LONG i = 0; i < list->GetCount(); ++i) {
        ComPtr<IBusinessObject> item;
        if (FAILED(list->GetItem(i, item.Put())) || !item) continue;
        ComPtr<IKESTRALOTaxSummaryItem> record = item.As<IKESTRALOTaxSummaryItem>();
        if (record && BstrText([&](BSTR* out) { return record->GetRecordKey(out); }) == key) return record;
    }
    return {};
}
