/*
 * Implements the fake records, collections and services, with all their writes and lookups meeting
 * in FakeFields and one process-wide journal. A caller gets a SheetServices from FakeServices,
 * builds a FakeSummary, fills it through AddRow and hands it to the code under test. That code
 * reads and writes through the interfaces. SetValueByName checks a text before it journals and
 * stores it, while Put and AddRow store directly and leave no journal line. Strings go out through
 * Out as BSTRs the receiver frees, and held objects go out through Hand with an added reference.
 * No tax is computed: CalculateTax and ApplyFormula journal the call and return answers set
 * beforehand.
 */
#include "SheetFakes.h"

#include "grid/SheetTexts.h"

// The vector is a function-local static, built on first use and shared by all fakes in the
// process. Nothing here empties it, so lines pile up from one test to the next until a caller
// clears it through the returned reference.
std::vector<std::wstring>& Journal() {
    static std::vector<std::wstring> journal;
    return journal;
}

// Copies the matching lines whole and in order, so the result keeps its content when the journal
// later grows or is cleared. An empty prefix returns the full journal.
std::vector<std::wstring> JournalWith(const std::wstring& prefix) {
    std::vector<std::wstring> found;
    // rfind with position 0 can match only at the start of the line. The prefix needs its tab to
    // be exact: "Set" also finds "SetBonusMonth\t202403", while "Set\t" finds field writes only.
    for (const auto& line : Journal())
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

namespace {

// Allocates a new BSTR on each call, and the receiver must free it with SysFreeString. An empty
// text becomes a zero-length BSTR, not a null pointer. The explicit length means the text is
// copied without looking for a terminator.
HRESULT Out(BSTR* out, const std::wstring& text) {
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    return S_OK;
}

// Lends out a held object under one of its base interfaces. The added reference belongs to the
// receiver, who must release it, while the ComPtr keeps its own.
template <class I, class T>
HRESULT Hand(const ComPtr<T>& object, I** out) {
    *out = object.Get();
    // An empty ComPtr answers S_FALSE, which SUCCEEDED accepts, so callers have to test the
    // pointer as well as the result.
    if (!*out) return S_FALSE;
    (*out)->AddRef();
    return S_OK;
}

// Names the field types for which SetValueByName insists on a parsable text. Other types take any
// text.
bool IsNumberField(FieldType type) {
    return type == FieldType::Integer || type == FieldType::Float || type == FieldType::Currency;
}

}  // namespace

// ---- fields -------------------------------------------------------------------------------------------

std::wstring FakeFields::Key(const std::wstring& key) const {
    // Resolves one step only: an alias that points to another alias is not followed further. A key
    // without an alias comes back unchanged, whether or not the table knows it.
    const auto alias = aliases.find(key);
    return alias == aliases.end() ? key : alias->second;
}

// Searches the table in order after resolving aliases, so an alias finds the entry of the field it
// stands for. The pointer leads into the table vector and holds only while that vector is left
// unchanged. Null means the record has no such field.
const FieldInfo* FakeFields::Find(const std::wstring& key) const {
    const std::wstring own = Key(key);
    for (const FieldInfo& info : table)
        if (own == info.key) return &info;
    return nullptr;
}

// Parses the stored text anew on each call, so a CY getter sees the latest Put. A field that was
// never set gives zero. The parse result is not reported, and blank texts can arrive here because
// SetValueByName accepts them even for number fields.
CY FakeFields::Money(const std::wstring& key) const {
    CY value{};
    const auto found = values.find(Key(key));
    if (found != values.end()) ParseCurrencyText(found->second, value);
    return value;
}

// Hands back a VT_BSTR for all field types, numbers included, and the caller clears the VARIANT.
// VariantInit comes first, so an unknown name leaves a valid VT_EMPTY behind the E_INVALIDARG.
template <class I>
HRESULT __stdcall FakeFieldRecord<I>::GetValueByName(const wchar_t* name, VARIANT* value) {
    VariantInit(value);
    const FieldInfo* info = fields.Find(name);
    if (!info) return E_INVALIDARG;
    std::wstring text = Text(name);
    // A Currency field is parsed and formatted again, so its text may differ in form from the one
    // stored, and an unset one reads as a formatted zero. Other types return the stored text as it
    // is, or an empty one.
    if (info->type == FieldType::Currency) text = CurrencyText(fields.Money(name), 4);
    value->vt = VT_BSTR;
    value->bstrVal = SysAllocString(text.c_str());
    return S_OK;
}

// Checks come before effects: an unknown name or a refused number changes neither the journal nor
// the values. A test can therefore take a "Set" line as proof that the write went through.
template <class I>
HRESULT __stdcall FakeFieldRecord<I>::SetValueByName(const wchar_t* name, const VARIANT* value) {
    const FieldInfo* info = fields.Find(name);
    if (!info) return E_INVALIDARG;
    // Only a non-null VT_BSTR carries text. A VARIANT of another type, even VT_I4, counts as an
    // empty text and so blanks the field.
    const std::wstring text = value->vt == VT_BSTR && value->bstrVal ? value->bstrVal : L"";
    // Blank text skips the number check, which lets a caller clear a number field. Integer and
    // Float fields are tested with the same currency parser as Currency ones.
    if (IsNumberField(info->type) && !Trimmed(text).empty()) {
        CY parsed{};
        if (!ParseCurrencyText(text, parsed)) return DISP_E_TYPEMISMATCH;
    }
    // The journal keeps the name as the caller gave it, while Put stores under the resolved key. A
    // write through an alias is thus journaled under the alias.
    Journal().push_back(L"Set\t" + std::wstring(name) + L"\t" + text);
    Put(name, text);
    return S_OK;
}

// Copies from another fake of the same record interface and refuses null or a different kind with
// E_INVALIDARG, before anything is journaled or changed.
template <class I>
HRESULT __stdcall FakeFieldRecord<I>::Assign(IBusinessObject* source) {
    // Every fake record answers its own class behind IUnknown's identity.
    IUnknown* identity = nullptr;
    if (!source || FAILED(source->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&identity)))) return E_INVALIDARG;
    // The cast tests for the template base of the same interface, so a wage record offered to a
    // detail row yields null.
    auto* other = dynamic_cast<FakeFieldRecord*>(identity);
    // The reference is dropped early because only the address is needed from here on. The caller's
    // own reference keeps the source alive through the copy.
    identity->Release();
    if (!other) return E_INVALIDARG;
    Journal().push_back(L"Assign");
    // Replaces the whole map, so fields the source never set become unset here too. The table and
    // the aliases stay as the constructor made them.
    fields.values = other->fields.values;
    AssignMore(*other);
    return S_OK;
}

// Index runs from 0 to the field count minus one. Outside it the caller still receives an empty
// BSTR to free, along with E_INVALIDARG.
template <class I>
HRESULT __stdcall FakeFieldRecord<I>::GetFieldName(LONG index, BSTR* name) {
    if (index < 0 || index >= static_cast<LONG>(fields.table.size())) {
        Out(name, L"");
        return E_INVALIDARG;
    }
    return Out(name, fields.table[static_cast<std::size_t>(index)].key);
}

// Has no HRESULT to report with, so an index outside the table gives -1 in place of a FieldType
// value.
template <class I>
int __stdcall FakeFieldRecord<I>::GetFieldType(LONG index) {
    if (index < 0 || index >= static_cast<LONG>(fields.table.size())) return -1;
    return static_cast<int>(fields.table[static_cast<std::size_t>(index)].type);
}

// The member functions are defined in this source file, so other sources can link against them
// only through these explicit instantiations. A fake over a further record interface needs its own
// line here.
template class FakeFieldRecord<IGZTSInfo>;
template class FakeFieldRecord<ISDQRSInfo>;
template class FakeFieldRecord<IMSSDInfo>;
template class FakeFieldRecord<ISQKCItemInfo>;
template class FakeFieldRecord<IGRSDInfo>;
template class FakeFieldRecord<IKESTRALOTaxDetailItem>;
template class FakeFieldRecord<IServiceUnitItem>;
template class FakeFieldRecord<IKESTRALOTaxSummaryItem>;
template class FakeFieldRecord<ISYYLBXDetailInfo>;

// ---- sub-records --------------------------------------------------------------------------------------

#define FAKE_QI(Class, Interface)                                                                              \
    HRESULT __stdcall Class::QueryInterface(REFIID id, void** object) {                                       \
        *object = nullptr;                                                                                     \
        if (Answer<IUnknown, Interface>(id, object) || Answer<IBusinessObject, Interface>(id, object) ||      \
            Answer<IFieldRecord, Interface>(id, object) || Answer<Interface>(id, object))                      \
            return S_OK;                                                                                       \
        return E_NOINTERFACE;                                                                                  \
    }

// Each of these answers IUnknown, IBusinessObject, IFieldRecord and its own interface, with all
// casts going through that last one. IUnknown therefore yields the same address every time, which
// Assign and IndexOf depend on. The || chain stops at the first match, so one query adds one
// reference.
FAKE_QI(FakeGZTS, IGZTSInfo)
FAKE_QI(FakeSDQRS, ISDQRSInfo)
FAKE_QI(FakeMSSD, IMSSDInfo)
FAKE_QI(FakeSQKC, ISQKCItemInfo)
FAKE_QI(FakeGRSD, IGRSDInfo)
FAKE_QI(FakeDetailRow, IKESTRALOTaxDetailItem)

HRESULT __stdcall FakeSQKC::GetBZ(BSTR* text) { return Out(text, Text(L"BZ")); }

HRESULT __stdcall FakeGRSD::GetJZBL(BSTR* code) { return Out(code, Text(L"JZBL")); }

// Kind 3 journals "SetTaxBurdenKind\t3" and stores "3" under SKFDFS, from where GetSKFDFS and
// GetTaxBurdenKind read it back as 3. There is no range check, and no "Set\t" line appears because
// Put is used directly.
HRESULT __stdcall FakeGRSD::SetTaxBurdenKind(int kind) {
    Journal().push_back(L"SetTaxBurdenKind\t" + std::to_wstring(kind));
    Put(L"SKFDFS", std::to_wstring(kind));
    return S_OK;
}

// Stores the code, not the ratio text, under JZBL, and GetJZBL returns it. The code must not be
// null, since a std::wstring is built from it.
HRESULT __stdcall FakeGRSD::SetDonationRatio(const wchar_t* code) {
    Journal().push_back(L"SetDonationRatio\t" + std::wstring(code));
    Put(L"JZBL", code);
    return S_OK;
}

// ---- detail rows ----------------------------------------------------------------------------------------

FakeDetailRow::FakeDetailRow() : FakeFieldRecord(kDetailItemFields) {}

// Month and code are ordinary fields of the row, so writing MXSDYF or SDXM by name also changes
// the month and code under which FindDetailItem finds it.
HRESULT __stdcall FakeDetailRow::GetRowIncomeMonth(BSTR* month) { return Out(month, Text(L"MXSDYF")); }
HRESULT __stdcall FakeDetailRow::GetRowCode(BSTR* code) { return Out(code, Text(L"SDXM")); }
// The five getters hand out the row's live sub-records, not copies. A write through the returned
// interface is seen by the row and by later callers.
HRESULT __stdcall FakeDetailRow::GetGZTSInfo(IGZTSInfo** info) { return Hand(workPeriod, info); }
HRESULT __stdcall FakeDetailRow::GetSDQRSInfo(ISDQRSInfo** info) { return Hand(wage, info); }
HRESULT __stdcall FakeDetailRow::GetMSSDInfo(IMSSDInfo** info) { return Hand(exempt, info); }
HRESULT __stdcall FakeDetailRow::GetSQKCItemInfo(ISQKCItemInfo** info) { return Hand(deductions, info); }
HRESULT __stdcall FakeDetailRow::GetGRSDInfo(IGRSDInfo** info) { return Hand(settlement, info); }

// Writes the same field GetRowIncomeMonth reads, so the row is found under the new month
// afterwards. The month must not be null.
HRESULT __stdcall FakeDetailRow::SetBonusMonth(const wchar_t* month) {
    Journal().push_back(L"SetBonusMonth\t" + std::wstring(month));
    Put(L"MXSDYF", month);
    return S_OK;
}

// Records which row was linked and changes no field of either row. Without a linked row the line
// is "ApplyFormula\t-"; with one for 202402 it is "ApplyFormula\t202402". A linked row with no
// month leaves nothing after the tab, which keeps it distinct from no row at all.
int __stdcall FakeDetailRow::ApplyFormula(IUnknown*, IKESTRALOTaxDetailItem* linkedRow) {
    std::wstring linked = L"-";
    if (linkedRow) {
        BSTR month = nullptr;
        linkedRow->GetRowIncomeMonth(&month);
        linked = month ? month : L"";
        SysFreeString(month);
    }
    Journal().push_back(L"ApplyFormula\t" + linked);
    return formulaAnswer;
}

// There is never a summary to give, so this and the next getter clear the pointer and answer
// S_FALSE. Callers must be ready for null on a succeeding result.
HRESULT __stdcall FakeDetailRow::GetSYJKBXSummary(ISYJKBXSummaryItem** summary) {
    *summary = nullptr;
    return S_FALSE;
}

HRESULT __stdcall FakeDetailRow::GetSYYLBXSummary(ISYYLBXSummaryItem** summary) {
    *summary = nullptr;
    return S_FALSE;
}

// Joins month and code without a separator: 202403 and 0101 give "2024030101". Two rows with the
// same month and code share one id.
HRESULT __stdcall FakeDetailRow::GetRowId(BSTR* id) { return Out(id, Text(L"MXSDYF") + Text(L"SDXM")); }

// Runs at the end of Assign. Sub-record values are copied map by map and the ComPtrs are left
// alone; copying the pointers would make both rows share sub-records, and an edit in one would
// show in the other. The maps are copied directly, so a row copy leaves a single "Assign" line.
void FakeDetailRow::AssignMore(FakeFieldRecord& source) {
    auto& other = static_cast<FakeDetailRow&>(source);
    workPeriod->fields.values = other.workPeriod->fields.values;
    wage->fields.values = other.wage->fields.values;
    exempt->fields.values = other.exempt->fields.values;
    deductions->fields.values = other.deductions->fields.values;
    settlement->fields.values = other.settlement->fields.values;
    amount = other.amount;
    burdenFixed = other.burdenFixed;
    formulaAnswer = other.formulaAnswer;
}

HRESULT __stdcall FakeDetailRows::QueryInterface(REFIID id, void** object) {
    *object = nullptr;
    if (Answer<IUnknown, IKESTRALOTaxDetailItems>(id, object) || Answer<IItems, IKESTRALOTaxDetailItems>(id, object) ||
        Answer<IKESTRALOTaxDetailItems>(id, object))
        return S_OK;
    return E_NOINTERFACE;
}

// Gives the item with a reference for the caller. The pointer is cleared first, so a bad index
// never leaves a stale value in it.
HRESULT __stdcall FakeDetailRows::GetItem(LONG index, IBusinessObject** item) {
    *item = nullptr;
    if (index < 0 || index >= GetCount()) return E_INVALIDARG;
    return Hand(items[static_cast<std::size_t>(index)], item);
}

// Appends without looking for duplicates, so the same row can stand in the list twice. The item
// must not be null, because IndexOf and FindDetailItem call into the entries unchecked.
HRESULT __stdcall FakeDetailRows::AddItem(IBusinessObject* item) {
    items.emplace_back(item);
    return S_OK;
}

// Finds an object by COM identity, which holds only between IUnknown pointers; two interface
// pointers to one object may differ. Null or an object not in the list gives -1, and an object
// held twice gives its first position.
LONG __stdcall FakeDetailRows::IndexOf(IBusinessObject* item) {
    IUnknown* wanted = nullptr;
    if (!item || FAILED(item->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&wanted)))) return -1;
    // Both pointers are only compared after their release, never called. The caller and the list
    // still hold the objects, so the addresses remain valid.
    wanted->Release();
    for (std::size_t i = 0; i < items.size(); ++i) {
        IUnknown* mine = nullptr;
        items[i]->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&mine));
        mine->Release();
        if (mine == wanted) return static_cast<LONG>(i);
    }
    return -1;
}

// Later rows move up one place: after index 1 of three is deleted, the former index 2 answers at
// 1. Indexes read earlier have to be fetched again.
HRESULT __stdcall FakeDetailRows::DeleteItem(LONG index) {
    if (index < 0 || index >= GetCount()) return E_INVALIDARG;
    items.erase(items.begin() + index);
    return S_OK;
}

// Returns the first row whose month and code both match exactly, with a reference for the caller.
// When none matches, the result is S_FALSE and a null pointer, so a SUCCEEDED test alone is not
// enough.
HRESULT __stdcall FakeDetailRows::FindDetailItem(const wchar_t* incomeMonth, const wchar_t* rowCode,
                                                 IKESTRALOTaxDetailItem** row) {
    *row = nullptr;
    for (const auto& item : items) {
        ComPtr<IKESTRALOTaxDetailItem> detail = item.As<IKESTRALOTaxDetailItem>();
        BSTR month = nullptr, code = nullptr;
        detail->GetRowIncomeMonth(&month);
        detail->GetRowCode(&code);
        // A null BSTR is the usual COM form of an empty string, so it is compared as one. Both
        // strings are freed before the match is acted on, which keeps the early return from
        // leaking them.
        const bool match = std::wstring(month ? month : L"") == incomeMonth && std::wstring(code ? code : L"") == rowCode;
        SysFreeString(month);
        SysFreeString(code);
        if (match) return Hand(detail, row);
    }
    return S_FALSE;
}

// ---- persons, units, records -------------------------------------------------------------------------------

HRESULT __stdcall FakePerson::QueryInterface(REFIID id, void** object) {
    *object = nullptr;
    if (Answer<IUnknown, INsrItem>(id, object) || Answer<IBusinessObject, INsrItem>(id, object) ||
        Answer<INsrItem>(id, object))
        return S_OK;
    return E_NOINTERFACE;
}
// The person has no fields by name, in line with HasField. The VARIANT is still initialised, so
// the caller can clear it after the failure.
HRESULT __stdcall FakePerson::GetValueByName(const wchar_t*, VARIANT* value) {
    VariantInit(value);
    return E_INVALIDARG;
}
// These answers are constants, so all FakePerson objects look alike. A test that needs another
// person passes its own INsrItem to SetNsrItem.
HRESULT __stdcall FakePerson::GetCertTypeCode(BSTR* code) { return Out(code, L"208"); }
HRESULT __stdcall FakePerson::GetCertNo(BSTR* number) { return Out(number, L"US5501234"); }
HRESULT __stdcall FakePerson::GetNsrKey(BSTR* key) { return Out(key, L"P001"); }
HRESULT __stdcall FakePerson::GetWorkNo(BSTR* number) { return Out(number, L"E001"); }
HRESULT __stdcall FakePerson::GetName(BSTR* name) { return Out(name, L"John Smith"); }
HRESULT __stdcall FakePerson::GetCountryCode(BSTR* code) { return Out(code, L"840"); }

// Unlike the row's sub-records, this one does not answer IFieldRecord, though the template base
// gives it the field methods.
HRESULT __stdcall FakeServiceUnit::QueryInterface(REFIID id, void** object) {
    *object = nullptr;
    if (Answer<IUnknown, IServiceUnitItem>(id, object) || Answer<IBusinessObject, IServiceUnitItem>(id, object) ||
        Answer<IServiceUnitItem>(id, object))
        return S_OK;
    return E_NOINTERFACE;
}
// The three getters read plain fields, so SetValueByName and Put on the unit feed them. An unset
// field gives an empty string.
HRESULT __stdcall FakeServiceUnit::GetUnitName(BSTR* name) { return Out(name, Text(L"JNJWDWMC")); }
HRESULT __stdcall FakeServiceUnit::GetPosition(BSTR* position) { return Out(position, Text(L"ZW")); }
HRESULT __stdcall FakeServiceUnit::GetPlace(BSTR* place) { return Out(place, Text(L"ADDR")); }

HRESULT __stdcall FakeServiceUnits::QueryInterface(REFIID id, void** object) {
    *object = nullptr;
    if (Answer<IUnknown, IServiceUnitItems>(id, object) || Answer<IItems, IServiceUnitItems>(id, object) ||
        Answer<IServiceUnitItems>(id, object))
        return S_OK;
    return E_NOINTERFACE;
}
HRESULT __stdcall FakeServiceUnits::GetItem(LONG index, IBusinessObject** item) {
    *item = nullptr;
    if (index < 0 || index >= GetCount()) return E_INVALIDARG;
    return Hand(items[static_cast<std::size_t>(index)], item);
}

// The member initialisers have already made the empty unit list when this body runs. The list
// refuses AddItem and DeleteItem, so its length stays at kServiceUnitCount unless a test changes
// the vector itself.
FakeSummary::FakeSummary() : FakeFieldRecord(kSummaryItemFields) {
    for (int i = 0; i < kServiceUnitCount; ++i) units->items.push_back(Make<FakeServiceUnit>());
    // The other members of SYSTEMTIME stay zero, which makes the period start at midnight on the
    // first day of the year GetYear answers.
    SYSTEMTIME start{};
    start.wYear = 2024;
    start.wMonth = 1;
    start.wDay = 1;
    SystemTimeToVariantTime(&start, &periodStart);
}

HRESULT __stdcall FakeSummary::QueryInterface(REFIID id, void** object) {
    *object = nullptr;
    if (Answer<IUnknown, IKESTRALOTaxSummaryItem>(id, object) ||
        Answer<IBusinessObject, IKESTRALOTaxSummaryItem>(id, object) || Answer<IKESTRALOTaxSummaryItem>(id, object))
        return S_OK;
    return E_NOINTERFACE;
}
// The person may be null after SetNsrItem(nullptr), and Hand then answers S_FALSE.
HRESULT __stdcall FakeSummary::GetNsrItem(INsrItem** out) { return Hand(person, out); }
HRESULT __stdcall FakeSummary::SetNsrItem(INsrItem* value) {
    person = ComPtr<INsrItem>(value);
    return S_OK;
}
HRESULT __stdcall FakeSummary::GetRecordKindCode(BSTR* code) { return Out(code, L"1"); }
HRESULT __stdcall FakeSummary::GetYear(BSTR* year) { return Out(year, L"2024"); }
// This is the record's own collection, so rows added or deleted through the interface change the
// `rows` member the tests look at.
HRESULT __stdcall FakeSummary::GetDetailItems(IKESTRALOTaxDetailItems** out) { return Hand(rows, out); }
HRESULT __stdcall FakeSummary::GetServiceUnits(IServiceUnitItems** out) { return Hand(units, out); }
HRESULT __stdcall FakeSummary::GetRecordKey(BSTR* key) { return Out(key, L"R001"); }

// Ignores the row and leaves the record unchanged. Both strings are allocated even when empty, so
// the caller frees them whatever the answer is. The journal line does not tell which row was
// passed.
int __stdcall FakeSummary::CalculateTax(IKESTRALOTaxDetailItem*, BSTR* fieldKey, BSTR* message) {
    Journal().push_back(L"CalculateTax");
    Out(fieldKey, calculate.key);
    Out(message, calculate.message);
    return calculate.answer;
}

// Answers the same row whichever row is asked about. The call is journaled before the lookup, so
// it shows up even when no reference row was set and the result is S_FALSE with null.
HRESULT __stdcall FakeSummary::GetReferenceRow(IKESTRALOTaxDetailItem*, IKESTRALOTaxDetailItem** out) {
    Journal().push_back(L"GetReferenceRow");
    return Hand(reference, out);
}
HRESULT __stdcall FakeSummary::GetBonusReferenceRow(IKESTRALOTaxDetailItem** out) {
    Journal().push_back(L"GetBonusReferenceRow");
    return Hand(bonusReference, out);
}

// Texts go in by Put, so building a row leaves no journal lines and a number field takes any text
// given. The collection holds the row after the local ComPtr ends, and the returned reference is
// good only as long as something holds it.
FakeDetailRow& FakeSummary::AddRow(const std::wstring& month, const std::wstring& code,
                                   const std::map<std::wstring, std::wstring>& values) {
    ComPtr<FakeDetailRow> row = Make<FakeDetailRow>();
    row->Put(L"MXSDYF", month);
    row->Put(L"SDXM", code);
    // The day count is the same for all months, February included. It is set before the loop, so a
    // DYTS in `values` overrides it, as MXSDYF and SDXM would override month and code.
    row->Put(L"DYTS", L"31");
    for (const auto& [key, text] : values) {
        // The six tests are independent, not a chain: a key listed in several tables is written to
        // each of them, and a key in none is dropped silently. Find resolves aliases, so an alias
        // of the exempt record works as well.
        if (row->fields.Find(key)) row->Put(key, text);
        if (row->workPeriod->fields.Find(key)) row->workPeriod->Put(key, text);
        if (row->wage->fields.Find(key)) row->wage->Put(key, text);
        if (row->exempt->fields.Find(key)) row->exempt->Put(key, text);
        if (row->deductions->fields.Find(key)) row->deductions->Put(key, text);
        if (row->settlement->fields.Find(key)) row->settlement->Put(key, text);
    }
    rows->items.emplace_back(static_cast<IBusinessObject*>(row.Get()));
    return *row.Get();
}

// The person is shared by pointer, while unit values are copied so that both records keep their
// own units. Detail rows, reference rows and the prepared calculate answer are not carried over;
// the target keeps those it had.
void FakeSummary::AssignMore(FakeFieldRecord& source) {
    auto& other = static_cast<FakeSummary&>(source);
    person = other.person;
    declared = other.declared;
    periodStart = other.periodStart;
    // Units are paired by position. Checking both lengths keeps the loop in range if a test has
    // changed one of the lists.
    for (std::size_t i = 0; i < units->items.size() && i < other.units->items.size(); ++i)
        units->items[i]->fields.values = other.units->items[i]->fields.values;
}

// ---- manager, code lists, services ---------------------------------------------------------------------------

HRESULT __stdcall FakeTaxManager::QueryInterface(REFIID id, void** object) {
    *object = nullptr;
    return Answer<IUnknown, IKESTRALOTaxManager>(id, object) || Answer<IKESTRALOTaxManager>(id, object)
               ? S_OK
               : E_NOINTERFACE;
}
// A new object starts with one reference, and that one passes to the caller, so no AddRef is
// needed here.
HRESULT __stdcall FakeTaxManager::NewSummaryItem(IKESTRALOTaxSummaryItem** record) {
    *record = new FakeSummary;
    return S_OK;
}
HRESULT __stdcall FakeTaxManager::NewDetailRow(IKESTRALOTaxDetailItem** row) {
    // Of the three factory methods only this one is journaled, so JournalWith(L"NewDetailRow")
    // counts the rows made through the manager. Rows made by AddRow do not appear.
    Journal().push_back(L"NewDetailRow");
    *row = new FakeDetailRow;
    return S_OK;
}
HRESULT __stdcall FakeTaxManager::NewDetailRows(IKESTRALOTaxDetailItems** rows) {
    *rows = new FakeDetailRows;
    return S_OK;
}

namespace {

// Codes and names in list order.
template <class I>
class FakeCodes : public Counted<I> {
public:
    // Keeps the entries in the order given, and that order decides the index and the list text.
    explicit FakeCodes(std::vector<std::pair<std::wstring, std::wstring>> entries) : entries_(std::move(entries)) {}
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        *object = nullptr;
        // The base depends on the template parameter, so `this->template` is required for the
        // compiler to read Answer as a member template.
        if (this->template Answer<IUnknown, I>(id, object) || this->template Answer<ICodeList, I>(id, object) ||
            this->template Answer<I>(id, object))
            return S_OK;
        return E_NOINTERFACE;
    }
    // An unknown code gives S_FALSE with an empty string, so the caller has a BSTR to free in both
    // cases.
    HRESULT __stdcall NameOfCode(const wchar_t* code, BSTR* name) override {
        for (const auto& [c, n] : entries_)
            if (c == code) return Out(name, n);
        Out(name, L"");
        return S_FALSE;
    }
    // The reverse lookup, by exact name. If two codes shared a name, the earlier entry would win.
    HRESULT __stdcall CodeOfName(const wchar_t* name, BSTR* code) override {
        for (const auto& [c, n] : entries_)
            if (n == name) return Out(code, c);
        Out(code, L"");
        return S_FALSE;
    }
    // Gives the names only, joined by line breaks with none at the end. The line at position i
    // belongs to the code for which IndexOfCode answers i.
    HRESULT __stdcall GetListText(BSTR* text) override {
        std::wstring lines;
        for (const auto& entry : entries_) lines += (lines.empty() ? L"" : L"\r\n") + entry.second;
        return Out(text, lines);
    }
    int __stdcall IndexOfCode(const wchar_t* code) override {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].first == code) return static_cast<int>(i);
        return -1;
    }

protected:
    // Protected because FakeBurdens reads an entry by position.
    std::vector<std::pair<std::wstring, std::wstring>> entries_;
};

class FakeRowCodes final : public FakeCodes<IItemCodeList> {
public:
    // The two names also stand as literals in the getters below and must stay equal to these
    // entries, or CodeOfName would no longer find what the getters return.
    FakeRowCodes()
        : FakeCodes({{kNormalRow, L"正常工资薪金"}, {L"0102", L"外籍人员数月奖金"}, {kBonusRow, L"全年一次性奖金收入"}}) {}
    HRESULT __stdcall GetNormalWageRowCode(BSTR* code) override { return Out(code, kNormalRow); }
    HRESULT __stdcall GetNormalWageRowName(BSTR* name) override { return Out(name, L"正常工资薪金"); }
    HRESULT __stdcall GetAnnualBonusRowCode(BSTR* code) override { return Out(code, kBonusRow); }
    HRESULT __stdcall GetAnnualBonusRowName(BSTR* name) override { return Out(name, L"全年一次性奖金收入"); }
};

class FakeBurdens final : public FakeCodes<ITaxBurdenList> {
public:
    FakeBurdens()
        : FakeCodes({{L"1", L"雇员自行负担"}, {L"2", L"雇主全额负担"}, {L"3", L"雇主定额负担"}, {L"4", L"雇主定比负担"}}) {}
    HRESULT __stdcall GetAmountBurdenCode(BSTR* code) override { return Out(code, L"3"); }
    HRESULT __stdcall GetRatioBurdenCode(BSTR* code) override { return Out(code, L"4"); }
    // Method numbers start at 1 and entries at 0, so method 3 reads entries_[2]. This holds only
    // while the constructor lists the methods in number order. Outside 1 to 4 the text is empty
    // and the result E_INVALIDARG.
    HRESULT __stdcall BurdenMethodText(int method, BSTR* text) override {
        if (method < 1 || method > 4) {
            Out(text, L"");
            return E_INVALIDARG;
        }
        return Out(text, entries_[static_cast<std::size_t>(method - 1)].second);
    }
};

class FakeUi final : public Counted<IUIService> {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        *object = nullptr;
        return Answer<IUnknown, IUIService>(id, object) || Answer<IUIService>(id, object) ? S_OK : E_NOINTERFACE;
    }
    // Journals the text and drops the second argument. The questions below answer at once and
    // leave no line, so a test cannot see from the journal that they were asked.
    HRESULT __stdcall ShowMsg(const wchar_t* text, int) override {
        Journal().push_back(L"ShowMsg\t" + std::wstring(text));
        return S_OK;
    }
    // Viewer and error sink are not offered: the pointer is cleared and the call fails.
    HRESULT __stdcall GetResultViewer(IResultViewer** viewer) override {
        *viewer = nullptr;
        return E_NOTIMPL;
    }
    BOOL __stdcall ConfirmMsg(const wchar_t*, int) override { return TRUE; }
    HRESULT __stdcall GetErrorSink(IErrorSink** sink) override {
        *sink = nullptr;
        return E_NOTIMPL;
    }
    // Yes-or-no questions are always agreed to, and the three-way one below always takes
    // kAskThreeThird, so code under test runs only those branches with this fake.
    BOOL __stdcall AskYesNo(const wchar_t*) override { return TRUE; }
    int __stdcall ShowAskThree(const wchar_t*, const wchar_t*, const wchar_t*) override { return kAskThreeThird; }
};

class FakePeriod final : public Counted<ICurrentPeriod> {
public:
    explicit FakePeriod(std::wstring period) : period_(std::move(period)) {}
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        *object = nullptr;
        return Answer<IUnknown, ICurrentPeriod>(id, object) || Answer<ICurrentPeriod>(id, object) ? S_OK
                                                                                                    : E_NOINTERFACE;
    }
    HRESULT __stdcall GetCurrentPeriod(BSTR* period) override { return Out(period, period_); }
    // The month list is empty whatever is asked, even when a current period is set.
    HRESULT __stdcall GetMonthList(const wchar_t*, IUnknown*, BSTR* lines) override { return Out(lines, L""); }

private:
    std::wstring period_;
};

}  // namespace

// Makes new objects on each call, so two results share nothing but the journal. Attach takes over
// the one reference a new object starts with; adding another would keep the fakes from ever being
// deleted.
SheetServices FakeServices(const std::wstring& currentPeriod) {
    SheetServices services;
    services.taxManager = ComPtr<IKESTRALOTaxManager>::Attach(new FakeTaxManager);
    services.rowCodes = ComPtr<IItemCodeList>::Attach(new FakeRowCodes);
    services.taxBurdens = ComPtr<ITaxBurdenList>::Attach(new FakeBurdens);
    services.donationRatios = ComPtr<ICodeList>::Attach(
        new FakeCodes<ICodeList>({{L"1", L"30%"}, {L"2", L"全额扣除"}, {L"3", L"不允许扣除"}}));
    services.ui = ComPtr<IUIService>::Attach(new FakeUi);
    services.currentPeriod = ComPtr<ICurrentPeriod>::Attach(new FakePeriod(currentPeriod));
    return services;
}
