/*
 * Works out what the error list shows and saves, and carries out its deletion. CellText turns a
 * grid row back into its record and picks the text by field key, from the person, the record's
 * kind or the summed settlement rows. ResultsFileText takes its values from the value object
 * instead, so cells and file get their texts by different routes. ClearConfirmed sets declared
 * records aside and passes the rest to the manager in one call.
 */
#include "entry/KESTSBErrListDecisions.h"

#include <cstdint>

#include "entry/AnnualRecordRules.h"
#include "entry/HostCalls.h"
#include "frame/ServiceAccess.h"
#include "grid/GridFormat.h"
#include "grid/OperationResult.h"
#include "grid/VariantHolder.h"

namespace {

// A key other than the work number or the name yields the reason, so the caller has to restrict
// the keys; CellText sends just the three.
std::wstring PersonText(IKESTRALOTaxSummaryItem& record, const std::wstring& key) {
    const ComPtr<INsrItem> person = PersonOf(record);
    if (!person) return {};
    if (key == errlist_keys::WorkNo) return HostTextOf(*person.Get(), &INsrItem::GetWorkNo, L"GetWorkNo");
    if (key == errlist_keys::Name) return HostTextOf(*person.Get(), &INsrItem::GetName, L"GetName");
    return IneligibleReason(*person.Get());
}

// The value object's text of one field, empty when it can't read it.
std::wstring ValueText(IPropValueObject& values, IUnknown* row, const std::wstring& key) {
    try {
        VariantHolder value;
        values.GetValue(row, key.c_str(), value.Put());
        return value.IsNull() || value.IsEmpty() ? std::wstring() : VariantToText(value.Get());
    } catch (const ModuleError&) {
        return {};
    }
}

// When each returns false the column is left out, tab included, while true with an empty value
// keeps its place: a, empty, b becomes a, TAB, TAB, b. The first flag is needed because text
// already holds the earlier lines, so its length can't tell where a line starts.
template <class Each>
void JoinLine(std::wstring& text, const TVSTColumns& columns, Each each) {
    bool first = true;
    for (std::size_t i = 0; i < columns.Count(); ++i) {
        std::wstring value;
        if (!each(*columns.GetItem(i), value)) continue;
        if (!first) text += L'\t';
        text += value;
        first = false;
    }
    text += L"\r\n";
}

}  // namespace

std::wstring SettlementSumText(IKESTRALOTaxSummaryItem& record, CY (__stdcall IGRSDInfo::*field)()) {
    ComPtr<IKESTRALOTaxDetailItems> rows;
    CheckHost(record.GetDetailItems(rows.Put()), L"GetDetailItems");
    if (!rows) return {};
    // CY counts ten-thousandths, so adding the int64 values is exact and the one division comes at
    // the end: 12000000 + 345600 = 12345600, shown as 1234.56. A row without a settlement adds
    // nothing, and a list with no rows gives 0.00.
    std::int64_t total = 0;
    for (LONG i = 0, count = rows->GetCount(); i < count; ++i) {
        const ComPtr<IKESTRALOTaxDetailItem> row = ItemAs<IKESTRALOTaxDetailItem>(*rows.Get(), i);
        ComPtr<IGRSDInfo> settlement;
        CheckHost(row->GetGRSDInfo(settlement.Put()), L"GetGRSDInfo");
        if (settlement) total += ((*settlement.Get()).*field)().int64;
    }
    return FormatFloat(L"#0.00", static_cast<double>(total) / 10000.0);
}

KESTSBErrListDecisions::KESTSBErrListDecisions(ComPtr<IKESTRALOTaxSummaryItems> records)
    : records_(std::move(records)) {}

std::wstring KESTSBErrListDecisions::CellText(IUnknown* row, const std::wstring& key) const {
    const ComPtr<IKESTRALOTaxSummaryItem> record = AnnualRecordOf(row);
    if (!record) return {};
    if (key == errlist_keys::WorkNo || key == errlist_keys::Name || key == errlist_keys::Reason)
        return PersonText(*record.Get(), key);
    if (key == errlist_keys::Kind) return KindNameOf(*record.Get());
    if (key == errlist_keys::Income) return SettlementSumText(*record.Get(), &IGRSDInfo::GetSRE);
    if (key == errlist_keys::TaxDue) return SettlementSumText(*record.Get(), &IGRSDInfo::GetYBTSE);
    return {};
}

std::wstring KESTSBErrListDecisions::ResultsFileText(const TVSTColumns& columns, const GridRows& rows,
                                                      IPropValueObject& values) {
    std::wstring text;
    JoinLine(text, columns, [](const TVSTColumn& column, std::wstring& value) {
        value = column.Caption();
        return !value.empty();
    });
    for (const GridRow& row : rows)
        JoinLine(text, columns, [&](const TVSTColumn& column, std::wstring& value) {
            // The heading line tests the caption and this one the key, so values stay under their
            // captions only while a column has both or neither.
            if (column.FieldName().empty()) return false;
            value = ValueText(values, row.Get(), column.FieldName());
            return true;
        });
    return text;
}

std::wstring KESTSBErrListDecisions::DefaultFileName(const std::wstring& caption) {
    return HostCurrentPeriod() + L"_" + caption;
}

std::wstring KESTSBErrListDecisions::KeptMessage(int kept) {
    return L"其中" + std::to_wstring(kept) + L"条记录已经申报过了，不允许删除，未被清除。";
}

bool KESTSBErrListDecisions::ClearConfirmed() {
    const ComPtr<IKESTRALOTaxManager> manager = KESTRALOTaxMgr();
    if (!manager || !records_) return false;
    // A fresh collection takes the records to delete, so records_ isn't changed while the loop
    // indexes it.
    ComPtr<IKESTRALOTaxSummaryItems> deletable;
    CheckHost(manager->NewSummaryItems(deletable.Put()), L"NewSummaryItems");
    int kept = 0;
    for (LONG i = 0, count = records_->GetCount(); i < count; ++i) {
        const ComPtr<IKESTRALOTaxSummaryItem> record = ItemAs<IKESTRALOTaxSummaryItem>(*records_.Get(), i);
        if (record->IsDeclared()) {
            ++kept;
            continue;
        }
        CheckHost(deletable->AddItem(record.Get()), L"AddItem");
    }
    bool cleared = false;
    // With 5 records of which 2 are declared, 3 go to the host and the message names 2. If all are
    // declared, nothing is sent and the result stays false.
    if (deletable->GetCount() > 0) {
        // Zero means success. The result window opens either way, so a refusal is shown too.
        cleared = manager->SaveSummaryItems(deletable.Get(), kSaveDelete, HostErrorSink().Get()) == 0;
        ComPtr<IOperationResult> result;
        manager->GetLastResult(result.Put());
        ShowOperationResult(L"删除结果", result.Get(), L"关闭");
    }
    if (kept > 0) ShowHostMessage(KeptMessage(kept));
    return cleared;
}
