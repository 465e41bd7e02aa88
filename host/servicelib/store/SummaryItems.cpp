/*
 * Implements one person's annual record, a bag of named fields joined with a person, service units
 * and monthly rows. Access by name tries a service unit's field first, then the computed keys,
 * then the record's own fields, and the typed getters and setters work on those same fields under
 * fixed keys. CalculateTax and ComputeAll hand the rows to the tax functions and settle wage rows
 * before the bonus rows that depend on them. Most interface calls clear their out parameter, ask
 * MadeToFail whether to fail, then run the body in Guarded with the failure answer as its first
 * argument. Copies share the person but get rows and units of their own.
 */
#include "host/servicelib/store/SummaryItems.h"

#include "host/servicelib/OperationResult.h"
#include "host/servicelib/data/Values.h"
#include "host/servicelib/store/CodeTables.h"
#include "host/servicelib/store/TaxComputation.h"
#include "host/servicelib/store/WageMonths.h"

namespace standin {
namespace {

constexpr wchar_t kRecord[] = L"IKESTRALOTaxSummaryItem";

// Asks the current store on each call, so no reference to a code table is kept between calls.
const CodeTable& Codes(CodeListKind kind) { return CurrentStore().Get<CodeTables>().Get(kind); }

// Takes over the BSTR: it is freed here and the caller must not use it afterwards. The length
// comes from SysStringLen, so embedded nulls survive, and a null BSTR gives an empty string.
std::wstring Text(BSTR text) {
    std::wstring copy = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    return copy;
}

// Calls one of the person's text getters through a member pointer. No person and a failed getter
// both give an empty text, so callers can't tell them from a person whose text is empty.
std::wstring PersonText(INsrItem* person, HRESULT (__stdcall INsrItem::*getter)(BSTR*)) {
    BSTR text = nullptr;
    return person && SUCCEEDED((person->*getter)(&text)) ? Text(text) : Text(nullptr);
}

// The record fields that stand for a service unit's, by prefix.
struct UnitKey {
    const wchar_t* prefix;
    const wchar_t* unitKey;
};
// The unit's number follows the prefix as a single digit: JNWFWZW2 stands for ZW of the second
// unit.
constexpr UnitKey kUnitKeys[] = {{L"JNWFWDW", L"JNJWDWMC"}, {L"JNWFWZW", L"ZW"}, {L"JNWFWDD", L"ADDR"}};

// The person's fields a record answers as its own, the kind's name and the
// sums of its rows.
constexpr const wchar_t* kComputedKeys[] = {L"GH", L"XM", L"ZZLX", L"ZZHM", L"GJ", L"LHSJ", L"BBLB", L"SRE", L"YBTSE"};

// Whole keys are compared, case included. These keys are answered by ComputedText and refused by
// SetValueByName.
bool IsComputedKey(const std::wstring& key) {
    for (const wchar_t* known : kComputedKeys)
        if (key == known) return true;
    return false;
}

// The type becomes VT_BSTR only after the allocation has succeeded. Until then the variant stays
// empty, so a caller may clear it after E_OUTOFMEMORY. VariantInit doesn't release an earlier
// value, so the caller must pass a variant that owns nothing.
HRESULT AnswerText(VARIANT* value, const std::wstring& text) {
    if (!value) return E_POINTER;
    VariantInit(value);
    value->bstrVal = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    if (!value->bstrVal) return E_OUTOFMEMORY;
    value->vt = VT_BSTR;
    return S_OK;
}

}  // namespace

// Shared body of the three getters below; `method` is the name MadeToFail is asked about, `key`
// the unit's field to read.
HRESULT ServiceUnit::Field(const wchar_t* method, const wchar_t* key, BSTR* out) {
    ClearOut(out);
    if (MadeToFail(L"IServiceUnitItem", method)) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] { return PutText(out, fields_.Text(key)); });
}

HRESULT __stdcall ServiceUnit::GetUnitName(BSTR* name) { return Field(L"GetUnitName", L"JNJWDWMC", name); }
HRESULT __stdcall ServiceUnit::GetPosition(BSTR* position) { return Field(L"GetPosition", L"ZW", position); }
HRESULT __stdcall ServiceUnit::GetPlace(BSTR* place) { return Field(L"GetPlace", L"ADDR", place); }

HRESULT __stdcall CheckErrorInfo::GetErrorText(BSTR* text) {
    ClearOut(text);
    if (MadeToFail(L"ICheckErrorInfo", L"GetErrorText")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] { return PutText(text, text_); });
}

// Lets the period parser judge the year by adding January: "2024" is tested as "202401". The
// length is tested as well, so that a longer or shorter text can't combine with the added digits
// into something else.
bool IsYearText(const std::wstring& text) {
    int year = 0, month = 0;
    return text.size() == 4 && values::ParsePeriod(text + L"01", year, month);
}

// The tests run in a fixed order and the first that fails gives the text, so a person failing
// several gets one reason. A null person gives the empty text too, so an empty answer doesn't
// prove that there is a person.
std::wstring IneligibleReason(INsrItem* person) {
    if (!person) return {};
    const std::wstring who = L"纳税人[" + PersonText(person, &INsrItem::GetName) + L"]证照号码[" +
                             PersonText(person, &INsrItem::GetCertNo) + L"]";
    if (!person->IsOverseasPerson()) return L"纳税人需为[境外人员]。";
    if (person->IsAbnormal()) return who + L"状态不能为[非正常]";
    if (!person->IsEmployee()) return who + L"状态不能为[非雇员]";
    return {};
}

SummaryItem::SummaryItem()
    : BusinessObjectOf(kSummaryItemFields),
      rows_(ComPtr<DetailRows>::Attach(new DetailRows)),
      units_(ComPtr<ServiceUnits>::Attach(new ServiceUnits)) {
    // The temporary pointer holds the new unit until Add returns; after that the list's own
    // reference keeps it alive.
    for (int i = 0; i < kServiceUnitCount; ++i) units_->Add(ComPtr<ServiceUnit>::Attach(new ServiceUnit).Get());
}

// Returns a borrowed pointer to the unit, which the list goes on owning. `unitKey` is set only
// when a unit is returned. For JNWFWDD2 the prefix JNWFWDD matches, the last character gives 2,
// and the answer is the unit at index 1 with the key ADDR.
IServiceUnitItem* SummaryItem::UnitField(const std::wstring& key, const wchar_t** unitKey) const {
    for (const UnitKey& known : kUnitKeys) {
        const std::wstring prefix = known.prefix;
        // Exactly one character may follow the prefix, so a two-digit number doesn't match.
        if (key.size() != prefix.size() + 1 || key.compare(0, prefix.size(), prefix) != 0) continue;
        const int number = key.back() - L'0';
        // A number outside the list, 0 included, gives null; the callers then treat the key like
        // any other record key.
        if (number < 1 || number > units_->GetCount()) return nullptr;
        *unitKey = known.unitKey;
        return units_->Items()[static_cast<size_t>(number - 1)].Get();
    }
    return nullptr;
}

// Expects a key that IsComputedKey accepts. BBLB comes from the code list, SRE and YBTSE from the
// rows, and any other key is put to the person.
std::wstring SummaryItem::ComputedText(const std::wstring& key) const {
    if (key == L"BBLB") {
        // The name is looked up afresh from the stored code, so it follows a change of kind; an
        // unknown code gives an empty text.
        const CodeEntry* kind = Codes(CodeListKind::DeclareKind).ByCode(KindCode());
        return kind ? kind->name : std::wstring();
    }
    if (key == L"SRE" || key == L"YBTSE") {
        // Adds the raw CY integers, which keeps the sum exact. Rows without a row code are left
        // out, and a record without rows answers the text of zero. The settlements are read as
        // last computed; nothing is settled here.
        CY total;
        total.int64 = 0;
        for (const ComPtr<IKESTRALOTaxDetailItem>& item : rows_->Items())
            if (const DetailRow* row = StandInObjectOf<DetailRow>(item.Get()); row && !row->RowCode().empty())
                total.int64 += row->Settlement().Money(key).int64;
        return values::MoneyText(total);
    }
    if (!person_) return {};
    VARIANT value;
    VariantInit(&value);
    std::wstring text;
    // Only a text value is taken over; a value of another type counts as empty. The variant is
    // cleared on both paths, since the person may have filled it with something that needs
    // releasing.
    if (SUCCEEDED(person_->GetValueByName(key.c_str(), &value)) && value.vt == VT_BSTR && value.bstrVal)
        text.assign(value.bstrVal, SysStringLen(value.bstrVal));
    VariantClear(&value);
    return text;
}

// Resolves a key in the same order as GetValueByName but without asking MadeToFail for the record,
// and gives an empty text where the key is unknown.
std::wstring SummaryItem::ValueText(const std::wstring& key) const {
    const wchar_t* unitKey = nullptr;
    if (IServiceUnitItem* unit = UnitField(key, &unitKey)) {
        const ServiceUnit* own = StandInObjectOf<ServiceUnit>(unit);
        return own ? own->Data().Text(unitKey) : std::wstring();
    }
    if (IsComputedKey(key)) return ComputedText(key);
    return fields_.Has(key) ? fields_.Text(key) : std::wstring();
}

HRESULT __stdcall SummaryItem::GetValueByName(const wchar_t* name, VARIANT* value) {
    // Initialized before the first failure exit, so the caller may clear the variant whatever the
    // result.
    if (value) VariantInit(value);
    if (MadeToFail(L"IBusinessObject", L"GetValueByName")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] {
        const std::wstring key = Wide(name);
        const wchar_t* unitKey = nullptr;
        // The unit's own GetValueByName answers here, under the unit's key instead of the
        // record's.
        if (IServiceUnitItem* unit = UnitField(key, &unitKey)) return unit->GetValueByName(unitKey, value);
        if (IsComputedKey(key)) return AnswerText(value, ComputedText(key));
        return fields_.Answer(key, value);
    });
}

HRESULT __stdcall SummaryItem::SetValueByName(const wchar_t* name, const VARIANT* value) {
    if (!value) return E_POINTER;
    if (MadeToFail(L"IBusinessObject", L"SetValueByName")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] {
        // Cleared first, so that a message from an earlier write doesn't outlast a later one that
        // succeeds.
        lastFieldError_.clear();
        const std::wstring key = Wide(name);
        const wchar_t* unitKey = nullptr;
        if (IServiceUnitItem* unit = UnitField(key, &unitKey)) return unit->SetValueByName(unitKey, value);
        // Computed keys have no storage in the record. The refusal leaves its text in
        // lastFieldError_ as well as returning E_INVALIDARG.
        if (IsComputedKey(key)) {
            lastFieldError_ = L"字段[" + key + L"]由系统计算，不能修改";
            return E_INVALIDARG;
        }
        return fields_.Store(key, *value, &lastFieldError_);
    });
}

BOOL __stdcall SummaryItem::HasField(const wchar_t* name) {
    return Guarded<BOOL>(FALSE, [&] {
        const std::wstring key = Wide(name);
        // Computed keys count as fields although SetValueByName refuses them, so TRUE here doesn't
        // mean that the field can be written.
        return fields_.Has(key) || IsComputedKey(key) ? TRUE : FALSE;
    });
}

HRESULT __stdcall SummaryItem::GetNsrItem(INsrItem** person) {
    ClearOut(person);
    if (MadeToFail(kRecord, L"GetNsrItem")) return E_FAIL;
    return PutInterface<INsrItem>(person, person_.Get());
}

HRESULT __stdcall SummaryItem::SetNsrItem(INsrItem* person) {
    if (MadeToFail(kRecord, L"SetNsrItem")) return E_FAIL;
    // The person is taken without testing eligibility; GetErrorInfo makes that test when asked.
    person_ = ComPtr<INsrItem>(person);
    return S_OK;
}

HRESULT __stdcall SummaryItem::GetRecordKindCode(BSTR* code) {
    ClearOut(code);
    if (MadeToFail(kRecord, L"GetRecordKindCode")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] { return PutText(code, KindCode()); });
}

HRESULT __stdcall SummaryItem::SetRecordKindCode(const wchar_t* code) {
    if (MadeToFail(kRecord, L"SetRecordKindCode")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] {
        // Checked against the list that BBLB takes its name from. An unknown code leaves the
        // stored kind unchanged.
        if (!Codes(CodeListKind::DeclareKind).ByCode(Wide(code))) return E_INVALIDARG;
        fields_.SetText(L"SBLB", Wide(code));
        return S_OK;
    });
}

HRESULT __stdcall SummaryItem::GetYear(BSTR* year) {
    ClearOut(year);
    if (MadeToFail(kRecord, L"GetYear")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] { return PutText(year, Year()); });
}

HRESULT __stdcall SummaryItem::SetYear(const wchar_t* year) {
    if (MadeToFail(kRecord, L"SetYear")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] {
        const std::wstring text = Wide(year);
        // Tested before anything is stored, so a refused year leaves the old one in place.
        if (!IsYearText(text)) return E_INVALIDARG;
        fields_.SetText(L"SBND", text);
        return S_OK;
    });
}

// A failure answers 0, which as a DATE is 30 December 1899, so the caller gets no separate sign of
// it.
DATE SummaryItem::DateField(const wchar_t* method, const wchar_t* key) {
    if (MadeToFail(kRecord, method)) return 0;
    return Guarded<DATE>(0, [&] { return fields_.Date(key); });
}

HRESULT SummaryItem::SetDateField(const wchar_t* method, const wchar_t* key, DATE day) {
    if (MadeToFail(kRecord, method)) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] {
        fields_.SetDate(key, day);
        return S_OK;
    });
}

DATE __stdcall SummaryItem::GetPeriodStart() { return DateField(L"GetPeriodStart", L"SBQJQ"); }
HRESULT __stdcall SummaryItem::SetPeriodStart(DATE day) { return SetDateField(L"SetPeriodStart", L"SBQJQ", day); }
DATE __stdcall SummaryItem::GetPeriodEnd() { return DateField(L"GetPeriodEnd", L"SBQJZ"); }
HRESULT __stdcall SummaryItem::SetPeriodEnd(DATE day) { return SetDateField(L"SetPeriodEnd", L"SBQJZ", day); }

int __stdcall SummaryItem::GetSeniorFlag() {
    // The failure answer 0 is the same as a cleared flag.
    if (MadeToFail(kRecord, L"GetSeniorFlag")) return 0;
    return Guarded(0, [&] { return static_cast<int>(fields_.Integer(L"SFGG")); });
}

HRESULT __stdcall SummaryItem::SetSeniorFlag(int flag) {
    if (MadeToFail(kRecord, L"SetSeniorFlag")) return E_FAIL;
    // Refused before storing, so this setter puts nothing but 0 or 1 in the field.
    if (flag != 0 && flag != 1) return E_INVALIDARG;
    return Guarded<HRESULT>(E_FAIL, [&] {
        fields_.SetInteger(L"SFGG", flag);
        return S_OK;
    });
}

HRESULT __stdcall SummaryItem::SetFormula(int formula) {
    if (MadeToFail(kRecord, L"SetFormula")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] {
        // The code list is searched by text, so the number is turned into its decimal text first.
        // Only the record's field changes here; no row is settled again.
        if (!Codes(CodeListKind::Formula).ByCode(values::IntegerText(formula))) return E_INVALIDARG;
        fields_.SetInteger(L"ZHNS", formula);
        return S_OK;
    });
}

HRESULT __stdcall SummaryItem::GetDetailItems(IKESTRALOTaxDetailItems** rows) {
    ClearOut(rows);
    if (MadeToFail(kRecord, L"GetDetailItems")) return E_FAIL;
    // Hands out the record's own list, not a copy, so changes a caller makes through it are
    // changes to the record.
    return PutInterface<IKESTRALOTaxDetailItems>(rows, rows_.Get());
}

HRESULT __stdcall SummaryItem::GetServiceUnits(IServiceUnitItems** units) {
    ClearOut(units);
    if (MadeToFail(kRecord, L"GetServiceUnits")) return E_FAIL;
    return PutInterface<IServiceUnitItems>(units, units_.Get());
}

BOOL __stdcall SummaryItem::IsDeclared() {
    if (MadeToFail(kRecord, L"IsDeclared")) return FALSE;
    return declared_ ? TRUE : FALSE;
}

// The wage row's code isn't fixed here; it is whichever entry of the item list has the role
// "normal". Without such an entry the answer is null, which the settlement accepts as "no linked
// row".
const DetailRow* SummaryItem::NormalRowOf(const std::wstring& month, const CodeTables& codes) const {
    const CodeEntry* normal = codes.Get(CodeListKind::ItemCode).ByRole(L"normal");
    return normal ? StandInObjectOf<DetailRow>(rows_->Find(month, normal->code)) : nullptr;
}

// The edited work copy is settled; so is every bonus row of its month, which
// takes what the month's normal wage row leaves of the deduction of expenses.
int __stdcall SummaryItem::CalculateTax(IKESTRALOTaxDetailItem* row, BSTR* fieldKey, BSTR* message) {
    // The steps are check the input, settle the row, settle the bonus rows that depend on it, then
    // look for a warning. Each exit goes through `answer`, so the field key and the message are
    // written together with the returned code.
    ClearOut(fieldKey);
    ClearOut(message);
    auto answer = [&](const RowCheck& check) {
        PutText(fieldKey, check.fieldKey);
        PutText(message, check.message);
        return check.answer;
    };
    if (MadeToFail(kRecord, L"CalculateTax")) return answer({kCalculateRefused, L"", MadeFailureText(L"CalculateTax")});
    return Guarded(kCalculateRefused, [&] {
        DetailRow* work = StandInObjectOf<DetailRow>(row);
        if (!work) return answer({kCalculateRefused, L"", L"不是年度申报的明细数据，无法计算。"});
        // A row without a row code is answered with a default RowCheck and left as it is;
        // ComputeRow skips such rows as well.
        if (work->RowCode().empty()) return answer({});
        const CodeTables& codes = CurrentCodes();
        // Runs before any computing, so a refused row keeps the derived values it had.
        const RowCheck refused = CheckRowInputs(*work, codes);
        if (refused.answer == kCalculateRefused) return answer(refused);
        const bool bonus = IsBonusRow(*work, codes);
        // A bonus row is settled against the wage row the record holds for its month; any other
        // row needs no linked row.
        ComputeRow(*work, bonus ? NormalRowOf(work->IncomeMonth(), codes) : nullptr, codes);
        // The month's bonus rows are settled against the work copy, not the stored wage row, so
        // they already reflect edits not yet saved. The work copy must be settled first because
        // its net income is read: if that is 3000.00 yuan, 2000.00 of the 5000.00 deduction is
        // left for the bonus.
        if (!bonus)
            for (const ComPtr<IKESTRALOTaxDetailItem>& item : rows_->Items())
                if (DetailRow* other = StandInObjectOf<DetailRow>(item.Get());
                    other && other != work && IsBonusRow(*other, codes) && other->IncomeMonth() == work->IncomeMonth())
                    ComputeRow(*other, work, codes);
        // The row stored under the same month and code lets the warning point at the day field
        // that was changed. A warning leaves the computed amounts in place.
        return answer(
            RowWarning(*work, StandInObjectOf<DetailRow>(rows_->Find(work->IncomeMonth(), work->RowCode())), codes));
    });
}

// Adds one tab-separated line of method, record key and the two numbers. PrepareEdit(0, 1) on a
// record not yet stored gives "PrepareEdit", an empty part, "0" and "1". Answers 0, or -1 on
// failure.
int SummaryItem::RecordCall(const wchar_t* method, int reserved1, int reserved2) {
    if (MadeToFail(kRecord, method)) return -1;
    return Guarded(-1, [&] {
        CallRecords().Add(std::wstring(method) + L"\t" + key_ + L"\t" + std::to_wstring(reserved1) + L"\t" +
                          std::to_wstring(reserved2));
        return 0;
    });
}

// This call and the two below only leave a trace in the call records; they change nothing in the
// record.
int __stdcall SummaryItem::PrepareEdit(int reserved1, int reserved2) {
    return RecordCall(L"PrepareEdit", reserved1, reserved2);
}
int __stdcall SummaryItem::PrepareEditEx(int reserved1, int reserved2) {
    return RecordCall(L"PrepareEditEx", reserved1, reserved2);
}
int __stdcall SummaryItem::InitNewRecord(int reserved1, int reserved2) {
    return RecordCall(L"InitNewRecord", reserved1, reserved2);
}

// A row's reference is what the person's monthly declaration of that month
// and row code held.
HRESULT __stdcall SummaryItem::GetReferenceRow(IKESTRALOTaxDetailItem* row, IKESTRALOTaxDetailItem** reference) {
    ClearOut(reference);
    if (!reference) return E_POINTER;
    if (MadeToFail(kRecord, L"GetReferenceRow")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] {
        // The monthly row is sought by three things together: the person's key, the month and the
        // row code.
        const RowIdentity identity = IdentityOf(row);
        const DetailRow* found = CurrentStore().Get<WageMonths>().Find(PersonKey(), identity.month, identity.code);
        // S_FALSE passes SUCCEEDED while the out pointer stays null, so callers must compare with
        // S_OK or test the pointer. A row that is found goes out as a copy whose reference passes
        // to the caller, so editing it doesn't touch the stored month.
        if (!found) return S_FALSE;
        *reference = found->Copy().Detach();
        return S_OK;
    });
}

HRESULT __stdcall SummaryItem::GetBonusReferenceRow(IKESTRALOTaxDetailItem** reference) {
    ClearOut(reference);
    if (!reference) return E_POINTER;
    if (MadeToFail(kRecord, L"GetBonusReferenceRow")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] {
        // Searches by the record's year instead of a row's month; the answers and the ownership of
        // the copy are those of GetReferenceRow.
        const DetailRow* found = CurrentStore().Get<WageMonths>().BonusOf(PersonKey(), Year());
        if (!found) return S_FALSE;
        *reference = found->Copy().Detach();
        return S_OK;
    });
}

HRESULT __stdcall SummaryItem::GetRecordKey(BSTR* key) {
    ClearOut(key);
    if (MadeToFail(kRecord, L"GetRecordKey")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] { return PutText(key, key_); });
}

CY __stdcall SummaryItem::GetSYYLBXMonthValue(const wchar_t* incomeMonth) {
    if (MadeToFail(kRecord, L"GetSYYLBXMonthValue")) return CY{};
    return Guarded<CY>(CY{}, [&] {
        // The limit depends on the wage row of that month. Zero is answered both when there is no
        // such row and on failure.
        const DetailRow* row = NormalRowOf(Wide(incomeMonth), CurrentCodes());
        return row ? PensionMonthLimit(*row) : CY{};
    });
}

HRESULT __stdcall SummaryItem::GetErrorInfo(ICheckErrorInfo** info) {
    ClearOut(info);
    if (!info) return E_POINTER;
    if (MadeToFail(L"ITaxItemBase", L"GetErrorInfo")) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] {
        // Worked out from the current person at each call, so it follows a change of person.
        // Without a person the text is empty and the answer S_FALSE.
        const std::wstring text = IneligibleReason(person_.Get());
        if (text.empty()) return S_FALSE;
        *info = new CheckErrorInfo(text);
        return S_OK;
    });
}

// Passes the key on to the rows so that record and rows agree. Rows added later aren't reached by
// this call, so it belongs after the rows are in place.
void SummaryItem::SetKey(const std::wstring& key) {
    key_ = key;
    for (const ComPtr<IKESTRALOTaxDetailItem>& item : rows_->Items())
        if (DetailRow* row = StandInObjectOf<DetailRow>(item.Get())) row->SetRecordKey(key);
}

std::wstring SummaryItem::PersonKey() const { return PersonText(person_.Get(), &INsrItem::GetNsrKey); }

// Two passes, because a bonus row reads the net income of its month's wage row. In a single pass a
// bonus row listed before that wage row would be settled from outdated sums.
void SummaryItem::ComputeAll(const CodeTables& codes) {
    for (const ComPtr<IKESTRALOTaxDetailItem>& item : rows_->Items())
        if (DetailRow* row = StandInObjectOf<DetailRow>(item.Get()); row && !IsBonusRow(*row, codes))
            ComputeRow(*row, nullptr, codes);
    // A bonus row whose month has no normal wage row gets a null link and with it no deduction of
    // expenses.
    for (const ComPtr<IKESTRALOTaxDetailItem>& item : rows_->Items())
        if (DetailRow* row = StandInObjectOf<DetailRow>(item.Get()); row && IsBonusRow(*row, codes))
            ComputeRow(*row, NormalRowOf(row->IncomeMonth(), codes), codes);
}

// The new record has its own lists, so its rows and units can be edited without changing this one;
// the person is the same object in both.
ComPtr<SummaryItem> SummaryItem::Copy() const {
    auto copy = ComPtr<SummaryItem>::Attach(new SummaryItem);
    copy->CopyFrom(*this);
    return copy;
}

namespace {

// A list whose items are all of the stand-in's class, or nothing.
template <class Item, class Element>
std::vector<Item*> OwnItems(const std::vector<ComPtr<Element>>& items) {
    std::vector<Item*> own;
    for (const ComPtr<Element>& item : items) {
        Item* object = StandInObjectOf<Item>(item.Get());
        // One item of another class empties the whole answer. An empty result therefore means
        // either an empty list or a mixed one, and the caller must handle both.
        if (!object) return {};
        own.push_back(object);
    }
    return own;
}

// Copies the source list's items into the target list. Items the target
// already holds at the same places take the content in, so that a sheet or
// grid holding them keeps holding the record's; otherwise the list is refilled
// with copies (a copy of an item of another kind takes its fields).
template <class Item, class List, class Copy>
void CopyItems(List& target, const List& source, Copy copy) {
    const std::vector<Item*> from = OwnItems<Item>(source.Items());
    const std::vector<Item*> into = OwnItems<Item>(target.Items());
    if (!from.empty() && from.size() == into.size() && into.size() == target.Items().size()) {
        for (size_t i = 0; i < into.size(); ++i) into[i]->ReplaceWith(*from[i]);
        return;
    }
    // The copies are complete before the target is cleared. A failure while copying leaves the
    // target as it was, and the source may even be the same list.
    std::vector<ComPtr<Item>> copies;
    for (const auto& item : source.Items()) copies.push_back(copy(item.Get()));
    target.Clear();
    for (const ComPtr<Item>& item : copies) target.Add(item.Get());
}

}  // namespace

// The lists stay the same objects, so that a caller holding them sees the
// copied rows and units.
void SummaryItem::CopyFrom(const FieldHolder& source) {
    // The cast is unchecked: the source must be a SummaryItem, as it is when the call comes from
    // Copy or ReplaceWith.
    const auto& record = static_cast<const SummaryItem&>(source);
    fields_.CopyFrom(record.fields_);
    // Only the pointer is copied, so a change inside the person shows in both records.
    person_ = record.person_;
    key_ = record.key_;
    declared_ = record.declared_;
    CopyItems<DetailRow>(*rows_.Get(), *record.rows_.Get(), [](IKESTRALOTaxDetailItem* item) {
        if (const DetailRow* row = StandInObjectOf<DetailRow>(item)) return row->Copy();
        auto copy = ComPtr<DetailRow>::Attach(new DetailRow);
        copy->Assign(item);
        return copy;
    });
    // Used when the units can't be replaced in place; Assign serves units of either class, so no
    // case is split off here.
    CopyItems<ServiceUnit>(*units_.Get(), *record.units_.Get(), [](IServiceUnitItem* item) {
        auto copy = ComPtr<ServiceUnit>::Attach(new ServiceUnit);
        copy->Assign(item);
        return copy;
    });
}

}  // namespace standin
