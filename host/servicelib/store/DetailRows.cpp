/*
 * Gives detail rows their interface methods, their deep copying and the sums of a total row, and
 * gives their list its look-ups. A row entering a list receives a weak handle to it; when a row
 * without a row code hands out a sub-record, the handle leads back to the list and the sums are
 * made from its items before the pointer goes out. Changes of the month through the row's own
 * methods run through SetIncomeMonth, which keeps the day count in step. Copying fills the
 * existing sub-records instead of exchanging them, so pointers already handed out stay valid.
 */
#include "host/servicelib/store/DetailRows.h"

#include "host/servicelib/data/Values.h"
#include "host/servicelib/managers/AnnualTaxManager.h"
#include "host/servicelib/store/CodeTables.h"
#include "host/servicelib/store/TaxComputation.h"

namespace standin {
namespace {

template <class Part>
ComPtr<Part> Made() {
    return ComPtr<Part>::Attach(new Part);
}

// An insurance summary belongs to the insurance managers: a copy is a new
// summary of theirs that takes over the source's content. A row that already
// has one of its own takes the content into it.
template <class Summary, class Manager>
ComPtr<Summary> SummaryCopy(const ComPtr<Summary>& source, const ComPtr<Summary>& own,
                            HRESULT (__stdcall IKESTRALOTaxManager::*managerOf)(Manager**),
                            const std::wstring& recordKey, const std::wstring& month) {
    // A null source is returned as it is, so copying a row without a summary detaches the
    // target's. When both rows already share one summary there is nothing to copy.
    if (!source || own.Get() == source.Get()) return source;
    // Filling the existing summary keeps the object that others may hold; if its Assign fails, a
    // new one is tried below.
    if (own && SUCCEEDED(own->Assign(source.Get()))) return own;
    auto taxes = ComPtr<IKESTRALOTaxManager>::Attach(NewAnnualTaxManager());
    ComPtr<Manager> manager;
    ComPtr<Summary> made;
    // The steps depend on each other and stop at the first failure; a half-made summary is then
    // dropped with `made`. The member pointer lets one template serve both kinds of insurance.
    if (SUCCEEDED((taxes.Get()->*managerOf)(manager.Put())) && manager &&
        SUCCEEDED(manager->NewInsuranceSummary(recordKey.c_str(), nullptr, month.c_str(), L"", made.Put())) && made &&
        SUCCEEDED(made->Assign(source.Get())))
        return made;
    // Without a manager that makes summaries the rows share the one they have.
    return source;
}

// A getter of one of the row's objects: nothing when a test made it fail.
template <class I, class Object>
HRESULT Hand(const wchar_t* method, I** out, Object* object) {
    // Cleared before the failure test, so a forced failure leaves no stale pointer with the
    // caller.
    ClearOut(out);
    if (MadeToFail(L"IKESTRALOTaxDetailItem", method)) return E_FAIL;
    return PutInterface<I>(out, object);
}

}  // namespace

// The sub-records are made once here and never replaced afterwards, which is why the other methods
// use them without a null check.
DetailRow::DetailRow()
    : FieldRecordOf(kDetailItemFields),
      gzts_(Made<GZTSInfo>()),
      sdqrs_(Made<SDQRSInfo>()),
      mssd_(Made<MSSDInfo>()),
      sqkc_(Made<SQKCItemInfo>()),
      grsd_(Made<GRSDInfo>()) {}

// The base class stores the value first, then the month is read back and set again to derive DYTS:
// storing "202402" makes it 29. Anything but S_OK skips that step.
HRESULT __stdcall DetailRow::SetValueByName(const wchar_t* name, const VARIANT* value) {
    const HRESULT stored = FieldRecordOf::SetValueByName(name, value);
    if (stored == S_OK && Wide(name) == L"MXSDYF") Guarded([&] { SetIncomeMonth(IncomeMonth()); });
    return stored;
}

// The text is stored even when it is no month; DYTS then keeps its former value.
void DetailRow::SetIncomeMonth(const std::wstring& month) {
    fields_.SetText(L"MXSDYF", month);
    int year = 0, number = 0;
    if (values::ParsePeriod(month, year, number)) fields_.SetInteger(L"DYTS", values::DaysInMonth(year, number));
}

HRESULT __stdcall DetailRow::GetRowIncomeMonth(BSTR* month) {
    ClearOut(month);
    if (MadeToFail(L"IKESTRALOTaxDetailItem", L"GetRowIncomeMonth")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] { return PutText(month, IncomeMonth()); });
}

HRESULT __stdcall DetailRow::GetRowCode(BSTR* code) {
    ClearOut(code);
    if (MadeToFail(L"IKESTRALOTaxDetailItem", L"GetRowCode")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] { return PutText(code, RowCode()); });
}

CY __stdcall DetailRow::GetRowAmount() {
    if (MadeToFail(L"IKESTRALOTaxDetailItem", L"GetRowAmount")) return CY{};
    return Guarded<CY>(CY{}, [&] {
        const Fields& wages = sdqrs_->Data();
        CY amount;
        // Adds the scaled integers of CY, which count ten-thousandths, so no rounding enters: 1.50
        // and 2.25 add up as 15000 + 22500 = 37500, which is 3.75.
        amount.int64 = 0;
        for (const wchar_t* key : {L"JNSDJNZF", L"JNSDJWZF", L"JWSDJNZF", L"JWSDJWZF"})
            amount.int64 += wages.Money(key).int64;
        return amount;
    });
}

void DetailRow::RefreshTotals() {
    Guarded([&] {
        if (!RowCode().empty()) return;
        // The lock fails once the list is gone. It keeps only the shared pointer cell alive, not
        // the list, so the list must not be released while the sums are made. Holds is asked as
        // well because a row taken out of the list still has its handle.
        const std::shared_ptr<const DetailRows* const> list = holder_.lock();
        if (list && (*list)->Holds(*this)) ComputeTotalRow(*this, (*list)->Items());
    });
}

// In this getter and the other sub-record getters, Summed is an argument of Hand, so a total row's
// sums are made before Hand looks for a forced failure.
HRESULT __stdcall DetailRow::GetGZTSInfo(IGZTSInfo** info) { return Hand(L"GetGZTSInfo", info, Summed(gzts_)); }

HRESULT __stdcall DetailRow::GetSDQRSInfo(ISDQRSInfo** info) { return Hand(L"GetSDQRSInfo", info, Summed(sdqrs_)); }

HRESULT __stdcall DetailRow::GetMSSDInfo(IMSSDInfo** info) { return Hand(L"GetMSSDInfo", info, Summed(mssd_)); }

HRESULT __stdcall DetailRow::GetSQKCItemInfo(ISQKCItemInfo** info) {
    return Hand(L"GetSQKCItemInfo", info, Summed(sqkc_));
}

HRESULT __stdcall DetailRow::GetGRSDInfo(IGRSDInfo** info) { return Hand(L"GetGRSDInfo", info, Summed(grsd_)); }

HRESULT __stdcall DetailRow::SetBonusMonth(const wchar_t* month) {
    if (MadeToFail(L"IKESTRALOTaxDetailItem", L"SetBonusMonth")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] {
        int year = 0, number = 0;
        // Stricter than SetIncomeMonth: text that is no period is refused and the row stays
        // unchanged.
        if (!values::ParsePeriod(Wide(month), year, number)) return E_INVALIDARG;
        SetIncomeMonth(Wide(month));
        return S_OK;
    });
}

int __stdcall DetailRow::ApplyFormula(IUnknown*, IKESTRALOTaxDetailItem* linkedRow) {
    if (MadeToFail(L"IKESTRALOTaxDetailItem", L"ApplyFormula")) return -1;
    return Guarded(-1, [&] {
        int year = 0, month = 0;
        // Only a row with a row code needs a valid month; a total row is computed without one. The
        // answer is 0 when computed and -1 otherwise.
        if (!RowCode().empty() && !values::ParsePeriod(IncomeMonth(), year, month)) return -1;
        // A linked row that is not a DetailRow reaches ComputeRow as null.
        ComputeRow(*this, StandInObjectOf<DetailRow>(linkedRow), CurrentCodes());
        return 0;
    });
}

int __stdcall DetailRow::GetFormula() {
    if (MadeToFail(L"IKESTRALOTaxDetailItem", L"GetFormula")) return 0;
    return formula_;
}

HRESULT __stdcall DetailRow::SetFormula(int formula) {
    if (MadeToFail(L"IKESTRALOTaxDetailItem", L"SetFormula")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] {
        // The code table holds its codes as text, hence the conversion. SetFormulaCode stores a
        // formula without this check.
        if (!CurrentStore().Get<CodeTables>().Get(CodeListKind::Formula).ByCode(values::IntegerText(formula)))
            return E_INVALIDARG;
        formula_ = formula;
        return S_OK;
    });
}

int __stdcall DetailRow::GetMonthDays() {
    if (MadeToFail(L"IKESTRALOTaxDetailItem", L"GetMonthDays")) return 0;
    return Guarded(0, [&] { return static_cast<int>(fields_.Integer(L"DYTS")); });
}

HRESULT __stdcall DetailRow::GetSYJKBXSummary(ISYJKBXSummaryItem** summary) {
    return Hand(L"GetSYJKBXSummary", summary, health_.Get());
}

HRESULT __stdcall DetailRow::SetSYJKBXSummary(ISYJKBXSummaryItem* summary) {
    if (MadeToFail(L"IKESTRALOTaxDetailItem", L"SetSYJKBXSummary")) return E_FAIL;
    // The row shares the caller's summary; copies are made only in CopyFrom. Null detaches the
    // present one.
    health_ = ComPtr<ISYJKBXSummaryItem>(summary);
    return S_OK;
}

HRESULT __stdcall DetailRow::GetSYYLBXSummary(ISYYLBXSummaryItem** summary) {
    return Hand(L"GetSYYLBXSummary", summary, pension_.Get());
}

HRESULT __stdcall DetailRow::SetSYYLBXSummary(ISYYLBXSummaryItem* summary) {
    if (MadeToFail(L"IKESTRALOTaxDetailItem", L"SetSYYLBXSummary")) return E_FAIL;
    pension_ = ComPtr<ISYYLBXSummaryItem>(summary);
    return S_OK;
}

BOOL __stdcall DetailRow::IsTaxBurdenFixed() {
    if (MadeToFail(L"IKESTRALOTaxDetailItem", L"IsTaxBurdenFixed")) return FALSE;
    return taxBurdenFixed_ ? TRUE : FALSE;
}

HRESULT __stdcall DetailRow::GetRowId(BSTR* id) {
    ClearOut(id);
    if (MadeToFail(L"IKESTRALOTaxDetailItem", L"GetRowId")) return E_FAIL;
    // Record key "R1", month 202403 and code "0101" give "R1/202403/0101"; a total row's id ends
    // in the slash. The id changes with the month or code, so it is no lasting handle.
    return Guarded<HRESULT>(E_FAIL, [&] { return PutText(id, recordKey_ + L"/" + IncomeMonth() + L"/" + RowCode()); });
}

ComPtr<DetailRow> DetailRow::Copy() const {
    ComPtr<DetailRow> copy = Made<DetailRow>();
    copy->CopyFrom(*this);
    return copy;
}

// The cast is unchecked: `source` must be a DetailRow. The holding list is left out on purpose of
// the copy's meaning: a copied total row keeps the sums it received as plain values until a list
// takes it in.
void DetailRow::CopyFrom(const FieldHolder& source) {
    const auto& row = static_cast<const DetailRow&>(source);
    fields_.CopyFrom(row.fields_);
    // Into the row's own sub-records: whoever holds one keeps holding the row's.
    gzts_->Data().CopyFrom(row.gzts_->Data());
    sdqrs_->Data().CopyFrom(row.sdqrs_->Data());
    mssd_->Data().CopyFrom(row.mssd_->Data());
    sqkc_->Data().CopyFrom(row.sqkc_->Data());
    grsd_->Data().CopyFrom(row.grsd_->Data());
    formula_ = row.formula_;
    taxBurdenFixed_ = row.taxBurdenFixed_;
    recordKey_ = row.recordKey_;
    // Must follow the copying of the fields and the record key, since a new summary is made for
    // this row's key and month, which by now are the source's.
    health_ = SummaryCopy(row.health_, health_, &IKESTRALOTaxManager::GetSYJKBXManager, recordKey_, IncomeMonth());
    pension_ = SummaryCopy(row.pension_, pension_, &IKESTRALOTaxManager::GetSYYLBXManager, recordKey_, IncomeMonth());
}

RowIdentity IdentityOf(IKESTRALOTaxDetailItem* row) {
    if (DetailRow* own = StandInObjectOf<DetailRow>(row)) return {own->IncomeMonth(), own->RowCode()};
    RowIdentity identity;
    if (!row) return identity;
    BSTR text = nullptr;
    if (SUCCEEDED(row->GetRowIncomeMonth(&text)) && text) identity.month.assign(text, SysStringLen(text));
    SysFreeString(text);
    // Reset so that a failing GetRowCode does not lead to freeing the month's string twice.
    text = nullptr;
    if (SUCCEEDED(row->GetRowCode(&text)) && text) identity.code.assign(text, SysStringLen(text));
    SysFreeString(text);
    return identity;
}

HRESULT __stdcall DetailRows::AddItem(IBusinessObject* item) {
    const HRESULT added = ItemList::AddItem(item);
    // Only a row really taken in learns of the list; joining another list later replaces the
    // handle.
    if (added == S_OK)
        if (DetailRow* own = StandInObjectOf<DetailRow>(item)) own->SetHoldingList(self_);
    return added;
}

HRESULT __stdcall DetailRows::FindDetailItem(const wchar_t* incomeMonth, const wchar_t* rowCode,
                                             IKESTRALOTaxDetailItem** row) {
    ClearOut(row);
    if (!row) return E_POINTER;
    if (MadeToFail(L"IKESTRALOTaxDetailItems", L"FindDetailItem")) return E_FAIL;
    return Guarded<HRESULT>(
        E_FAIL, [&] { return PutInterface<IKESTRALOTaxDetailItem>(row, Find(Wide(incomeMonth), Wide(rowCode))); });
}

// An empty code finds the month's total row. The returned pointer is borrowed: the reference stays
// with the list.
IKESTRALOTaxDetailItem* DetailRows::Find(const std::wstring& month, const std::wstring& code) const {
    for (const ComPtr<IKESTRALOTaxDetailItem>& item : items_) {
        const RowIdentity identity = IdentityOf(item.Get());
        if (identity.month == month && identity.code == code) return item.Get();
    }
    return nullptr;
}

// Compares objects, not month and code, so an equal copy of the row does not count as held.
bool DetailRows::Holds(const DetailRow& row) const {
    for (const ComPtr<IKESTRALOTaxDetailItem>& item : items_)
        if (StandInObjectOf<DetailRow>(item.Get()) == &row) return true;
    return false;
}

}  // namespace standin
