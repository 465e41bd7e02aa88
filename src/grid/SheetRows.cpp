/*
 * Reads detail rows through their COM interfaces and turns field values into text, on which the
 * amounts and sums are then worked out. A row is first split into field records by PartOf; the
 * text functions look fields up in those, and SumRowFields adds them up across rows into a total
 * record. Missing parts and unreadable values give empty text or zero rather than an error.
 */
#include "grid/SheetRows.h"

#include "grid/SheetTexts.h"
#include "grid/VariantHolder.h"
#include "platform/BstrText.h"

ComPtr<IKESTRALOTaxDetailItem> AsDetailRow(IUnknown* row) {
    ComPtr<IKESTRALOTaxDetailItem> detail;
    // A null row, or one without this interface, gives an empty pointer, so callers must test the
    // result.
    if (row) row->QueryInterface(__uuidof(IKESTRALOTaxDetailItem), detail.PutVoid());
    return detail;
}

std::wstring RowCodeOf(IKESTRALOTaxDetailItem& row) {
    return BstrText([&](BSTR* out) { return row.GetRowCode(out); });
}

std::wstring IncomeMonthOf(IKESTRALOTaxDetailItem& row) {
    return BstrText([&](BSTR* out) { return row.GetRowIncomeMonth(out); });
}

namespace {

template <class I, class Get>
ComPtr<IFieldRecord> SubRecord(Get&& get) {
    ComPtr<I> part;
    // Only S_OK with an object counts; another success code such as S_FALSE is taken as no
    // sub-record.
    if (get(part.Put()) != S_OK || !part) return {};
    return ComPtr<IFieldRecord>(part.Get());
}

}  // namespace

ComPtr<IFieldRecord> PartOf(IKESTRALOTaxDetailItem& row, RowPart part) {
    switch (part) {
        case RowPart::Row: return ComPtr<IFieldRecord>(&row);
        case RowPart::WorkPeriod: return SubRecord<IGZTSInfo>([&](IGZTSInfo** out) { return row.GetGZTSInfo(out); });
        case RowPart::WageIncome:
            return SubRecord<ISDQRSInfo>([&](ISDQRSInfo** out) { return row.GetSDQRSInfo(out); });
        case RowPart::ExemptIncome:
            return SubRecord<IMSSDInfo>([&](IMSSDInfo** out) { return row.GetMSSDInfo(out); });
        case RowPart::Deductions:
            return SubRecord<ISQKCItemInfo>([&](ISQKCItemInfo** out) { return row.GetSQKCItemInfo(out); });
        case RowPart::Settlement:
            return SubRecord<IGRSDInfo>([&](IGRSDInfo** out) { return row.GetGRSDInfo(out); });
    }
    return {};
}

std::wstring FieldText(IBusinessObject& record, const std::wstring& key) {
    VariantHolder value;
    // A failed read, a null and an empty value all become the same empty text, so callers can't
    // tell them apart.
    if (FAILED(record.GetValueByName(key.c_str(), value.Put()))) return {};
    return value.IsNull() || value.IsEmpty() ? std::wstring() : VariantToText(value.Get());
}

std::wstring RowFieldText(IKESTRALOTaxDetailItem& row, const std::wstring& key) {
    for (RowPart part : kRowParts)
        if (ComPtr<IFieldRecord> record = PartOf(row, part); record && record->HasField(key.c_str()))
            return FieldText(*record.Get(), key);
    return {};
}

std::wstring PartAmountText(IKESTRALOTaxDetailItem& row, RowPart part, const std::wstring& key, int decimals) {
    CY value{};
    // Without a record the value stays at its initial zero; a text that doesn't parse sets it back
    // to zero, whatever the parser left in it.
    if (ComPtr<IFieldRecord> record = PartOf(row, part); record && !ParseCurrencyText(FieldText(*record.Get(), key), value))
        value = CY{};
    return CurrencyText(value, decimals);
}

std::vector<ComPtr<IKESTRALOTaxDetailItem>> DetailRowsOf(IItems& list) {
    std::vector<ComPtr<IKESTRALOTaxDetailItem>> rows;
    const LONG count = list.GetCount();
    for (LONG i = 0; i < count; ++i) {
        ComPtr<IBusinessObject> item;
        // Items that can't be read or aren't detail rows are passed over, so a place in the result
        // may differ from the place in the list.
        if (FAILED(list.GetItem(i, item.Put())) || !item) continue;
        if (ComPtr<IKESTRALOTaxDetailItem> row = item.As<IKESTRALOTaxDetailItem>()) rows.push_back(std::move(row));
    }
    return rows;
}

void SumRowFields(IFieldRecord& total, const std::vector<ComPtr<IKESTRALOTaxDetailItem>>& rows,
                  const RowPartReader& part, const std::set<std::wstring>& skip) {
    // Each row's part is read once, not once per field.
    std::vector<ComPtr<IFieldRecord>> parts;
    for (const auto& row : rows)
        if (row && !RowCodeOf(*row.Get()).empty())
            if (ComPtr<IFieldRecord> record = part(*row.Get())) parts.push_back(std::move(record));
    // The total's own fields drive the loop: a field that only the rows have is never summed. With
    // no rows left the sums are zero and are still written, replacing old totals.
    const LONG count = total.GetFieldCount();
    for (LONG i = 0; i < count; ++i) {
        const std::wstring name = BstrText([&](BSTR* out) { return total.GetFieldName(i, out); });
        const auto type = static_cast<FieldType>(total.GetFieldType(i));
        if (name.empty() || skip.count(name)) continue;
        std::wstring text;
        if (type == FieldType::Integer) {
            long long sum = 0;
            for (const auto& record : parts) {
                long long value = 0;
                if (ParseIntegerText(FieldText(*record.Get(), name), value)) sum += value;
            }
            text = std::to_wstring(sum);
        } else if (type == FieldType::Float) {
            double sum = 0;
            for (const auto& record : parts) {
                double value = 0;
                if (ParseFloatText(FieldText(*record.Get(), name), value)) sum += value;
            }
            text = FloatText(sum);
        } else if (type == FieldType::Currency) {
            CY sum{};
            for (const auto& record : parts) {
                CY value{};
                // CY holds ten-thousandths in an integer, so adding is exact: 12.50 and 0.25 are
                // 125000 and 2500, together 127500, or 12.75. Rounding to two decimals can only
                // come in once, when the sum becomes text.
                if (ParseCurrencyText(FieldText(*record.Get(), name), value)) sum.int64 += value.int64;
            }
            text = CurrencyText(sum, 2);
        } else {
            continue;
        }
        // Each sum is handed over as text, whatever the field's type. The holder is a named
        // variable so that the pointer to its value stays valid during the call.
        const VariantHolder value = VariantHolder::Text(text);
        total.SetValueByName(name.c_str(), &value.Get());
    }
}
