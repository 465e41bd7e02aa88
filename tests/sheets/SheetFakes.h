/*
 * Declares the fakes in layers, so that a test can prepare state through public members while the
 * code under test sees only COM interfaces. Counted supplies lifetime and interface answers,
 * FakeFieldRecord puts named access over a FakeFields, and the final classes add the typed
 * getters, which read the same texts. A FakeSummary owns its rows, units and person, and a
 * FakeDetailRow owns its five sub-records. Results such as `calculate`, `formulaAnswer` and
 * `reference` must be set before the call that returns them. Many setters accept a value and drop
 * it, so success does not prove that anything was stored.
 */
#pragma once
// Small stand-ins of the host contracts the sheets use: detail rows with
// their five sub-records, a record whose recompute answers as the test says,
// the tax manager that makes rows, the code lists, the message service and
// the current period. Fields are texts by key; a number field refuses a text
// that is no number, as the contract says. Every write, copy, recompute and
// message lands in one journal the tests read.
#include <windows.h>
#include <oleauto.h>

#include <map>
#include <string>
#include <vector>

#include "contracts/AnnualTax.h"
#include "contracts/CodeLists.h"
#include "contracts/ComPtr.h"
#include "contracts/HostServices.h"
#include "grid/SheetServices.h"

// What the fakes were asked to do, one line an event: "Set\tJNJZTS\t12",
// "Assign", "CalculateTax", "ApplyFormula\t<linked month or ->",
// "ShowMsg\t<text>".
std::vector<std::wstring>& Journal();
// Returns copies of the lines that begin with the prefix. End the prefix with a tab to match one
// event name exactly.
std::vector<std::wstring> JournalWith(const std::wstring& prefix);

// Reference counting for a fake over one or more interfaces. QueryInterface is left to the derived
// class, which clears the out pointer and then tries Answer for each interface it offers.
template <class... I>
class Counted : public I... {
public:
    // Has to be virtual: Release deletes through this base, and the derived fake's members must be
    // destroyed too.
    virtual ~Counted() = default;
    ULONG __stdcall AddRef() override { return ++references_; }
    // The count is kept in a local because the object, and references_ with it, may be gone by the
    // return.
    ULONG __stdcall Release() override {
        const ULONG left = --references_;
        if (left == 0) delete this;
        return left;
    }

protected:
    // J is the interface asked for and As the base the cast goes through, needed where J alone
    // would be ambiguous or would give a second address. The pointer stored is an As*, so J must
    // lie at the start of As, as in single inheritance. On a mismatch nothing is written and no
    // reference is added.
    template <class J, class As = J>
    bool Answer(REFIID id, void** object) {
        if (id != __uuidof(J)) return false;
        *object = static_cast<As*>(this);
        AddRef();
        return true;
    }

private:
    // Starts at 1 for the creator, who has to Attach or Release it. It is a plain integer without
    // interlocking, so a fake belongs to one thread.
    ULONG references_ = 1;
};

// Made with one reference, which the ComPtr takes.
template <class T, class... Args>
ComPtr<T> Make(Args&&... args) {
    // Keeps the concrete type, so a test can reach public members such as `fields` that the
    // interfaces do not show.
    return ComPtr<T>::Attach(new T(std::forward<Args>(args)...));
}

// Fields of a fake record: the table, the texts, other keys of a field.
struct FakeFields {
    // Decides which keys exist, in the order that GetFieldName and GetFieldType index.
    std::vector<FieldInfo> table;
    // Indexed by resolved keys only. Code that goes to the map directly must pass its key through
    // Key first, or a value stored under an alias would never be read. A missing entry reads as an
    // empty text or as zero.
    std::map<std::wstring, std::wstring> values;
    // Maps the other key to the field's own key, and not the reverse.
    std::map<std::wstring, std::wstring> aliases;

    const FieldInfo* Find(const std::wstring& key) const;
    std::wstring Key(const std::wstring& key) const;
    CY Money(const std::wstring& key) const;
};

// IBusinessObject and IFieldRecord over FakeFields, for any record interface.
template <class I>
class FakeFieldRecord : public Counted<I> {
public:
    // The array size is deduced, so a field table must be passed as an array and not as a pointer.
    // The entries are copied into this record's own vector.
    template <unsigned N>
    explicit FakeFieldRecord(const FieldInfo (&table)[N]) {
        fields.table.assign(table, table + N);
    }
    HRESULT __stdcall GetValueByName(const wchar_t* name, VARIANT* value) override;
    HRESULT __stdcall SetValueByName(const wchar_t* name, const VARIANT* value) override;
    // Goes through Find, so an alias counts as a field. A field that exists but was never set also
    // answers TRUE.
    BOOL __stdcall HasField(const wchar_t* name) override { return fields.Find(name) ? TRUE : FALSE; }
    HRESULT __stdcall Assign(IBusinessObject* source) override;
    // IFieldRecord's, for the records that are one.
    virtual LONG __stdcall GetFieldCount() { return static_cast<LONG>(fields.table.size()); }
    // None of these three is marked override, since not every record interface has them. Where the
    // interface does declare them with the same signature, they override it all the same.
    virtual HRESULT __stdcall GetFieldName(LONG index, BSTR* name);
    virtual int __stdcall GetFieldType(LONG index);

    // Never fails: an unset field and an unknown key both read as empty. Use HasField or Find to
    // tell them apart.
    std::wstring Text(const std::wstring& key) const { return fields.values.count(fields.Key(key)) ? fields.values.at(fields.Key(key)) : L""; }
    // The way for tests to prepare state: no field check, no number check and no journal line.
    // SetValueByName does all three and then ends here.
    void Put(const std::wstring& key, const std::wstring& text) { fields.values[fields.Key(key)] = text; }
    FakeFields fields;

protected:
    // Deep copies of what the record holds besides its fields.
    virtual void AssignMore(FakeFieldRecord& source) {}
};

// The typed getters read the same texts that SetValueByName writes. CY counts ten-thousandths, so
// a stored "12" comes back with an int64 of 120000.
class FakeGZTS final : public FakeFieldRecord<IGZTSInfo> {
public:
    FakeGZTS() : FakeFieldRecord(kGZTSInfoFields) {}
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override;
    CY __stdcall GetJNGZTS() override { return fields.Money(L"JNGZTS"); }
    CY __stdcall GetJNJZTS() override { return fields.Money(L"JNJZTS"); }
    CY __stdcall GetJWGRXJTS() override { return fields.Money(L"JWGRXJTS"); }
    CY __stdcall GetJWGXTS() override { return fields.Money(L"JWGXTS"); }
    CY __stdcall GetJWGZTS() override { return fields.Money(L"JWGZTS"); }
    CY __stdcall GetJWPXTS() override { return fields.Money(L"JWPXTS"); }
    CY __stdcall GetQTTS() override { return fields.Money(L"QTTS"); }
};

// No getter here adds up others. A test that expects a sum in one field has to put it there
// itself.
class FakeSDQRS final : public FakeFieldRecord<ISDQRSInfo> {
public:
    FakeSDQRS() : FakeFieldRecord(kSDQRSInfoFields) {}
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override;
    CY __stdcall GetJNSD() override { return fields.Money(L"JNSD"); }
    CY __stdcall GetJNSDJNZF() override { return fields.Money(L"JNSDJNZF"); }
    CY __stdcall GetJNSDJWZF() override { return fields.Money(L"JNSDJWZF"); }
    CY __stdcall GetJWSD() override { return fields.Money(L"JWSD"); }
    CY __stdcall GetJWSDJNZF() override { return fields.Money(L"JWSDJNZF"); }
    CY __stdcall GetJWSDJWZF() override { return fields.Money(L"JWSDJWZF"); }
};

class FakeMSSD final : public FakeFieldRecord<IMSSDInfo> {
public:
    // The education field answers to two keys. A value written under either one lands under
    // ZNJYFBT, so GetZNJYFBT sees both.
    FakeMSSD() : FakeFieldRecord(kMSSDInfoFields) { fields.aliases[kMSSDEducationAlias] = L"ZNJYFBT"; }
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override;
    CY __stdcall GetZFBT() override { return fields.Money(L"ZFBT"); }
    CY __stdcall GetHSBT() override { return fields.Money(L"HSBT"); }
    CY __stdcall GetXYF() override { return fields.Money(L"XYF"); }
    CY __stdcall GetBQF() override { return fields.Money(L"BQF"); }
    CY __stdcall GetCCBT() override { return fields.Money(L"CCBT"); }
    CY __stdcall GetTQF() override { return fields.Money(L"TQF"); }
    CY __stdcall GetYYPXF() override { return fields.Money(L"YYPXF"); }
    CY __stdcall GetZNJYFBT() override { return fields.Money(L"ZNJYFBT"); }
    CY __stdcall GetQTFY() override { return fields.Money(L"QTFY"); }
    // Read from its own field like the others; writing the single allowances does not change it.
    CY __stdcall GetMSSD() override { return fields.Money(L"MSSD"); }
};

class FakeSQKC final : public FakeFieldRecord<ISQKCItemInfo> {
public:
    FakeSQKC() : FakeFieldRecord(kSQKCItemInfoFields) {}
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override;
    CY __stdcall GetYLBX() override { return fields.Money(L"YLBX"); }
    CY __stdcall GetYLOBX() override { return fields.Money(L"YLOBX"); }
    CY __stdcall GetSYBX() override { return fields.Money(L"SYBX"); }
    CY __stdcall GetZFGJJ() override { return fields.Money(L"ZFGJJ"); }
    CY __stdcall GetYXKCSF() override { return fields.Money(L"YXKCSF"); }
    CY __stdcall GetQTNJ() override { return fields.Money(L"QTNJ"); }
    CY __stdcall GetQTSYJKBX() override { return fields.Money(L"QTSYJKBX"); }
    CY __stdcall GetQTSYYLBX() override { return fields.Money(L"QTSYYLBX"); }
    CY __stdcall GetQTQTFY() override { return fields.Money(L"QTQTFY"); }
    // The only getter of this record that returns text and not CY, so it does not pass through
    // Money.
    HRESULT __stdcall GetBZ(BSTR* text) override;
    CY __stdcall GetSQKCXMHJ() override { return fields.Money(L"SQKCXMHJ"); }
};

class FakeGRSD final : public FakeFieldRecord<IGRSDInfo> {
public:
    FakeGRSD() : FakeFieldRecord(kGRSDInfoFields) {}
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override;
    CY __stdcall GetFYKCBZ() override { return fields.Money(L"FYKCBZ"); }
    CY __stdcall GetGZFDBL() override { return fields.Money(L"GZFDBL"); }
    CY __stdcall GetGZFDSE() override { return fields.Money(L"GZFDSE"); }
    HRESULT __stdcall GetJZBL(BSTR* code) override;
    CY __stdcall GetSJJZE() override { return fields.Money(L"SJJZE"); }
    // An unset or non-numeric text gives 0, since that is what _wtoi returns for it. Code under
    // test can therefore meet 0 until a kind has been set.
    int __stdcall GetSKFDFS() override { return _wtoi(Text(L"SKFDFS").c_str()); }
    CY __stdcall GetSL() override { return fields.Money(L"SL"); }
    CY __stdcall GetSRE() override { return fields.Money(L"SRE"); }
    CY __stdcall GetSRE_CJ() override { return fields.Money(L"SRE_CJ"); }
    CY __stdcall GetSSKCS() override { return fields.Money(L"SSKCS"); }
    CY __stdcall GetWDKJZE() override { return fields.Money(L"WDKJZE"); }
    CY __stdcall GetYBTSE() override { return fields.Money(L"YBTSE"); }
    CY __stdcall GetYKJSE() override { return fields.Money(L"YKJSE"); }
    CY __stdcall GetYNSE() override { return fields.Money(L"YNSE"); }
    CY __stdcall GetYNSSDE() override { return fields.Money(L"YNSSDE"); }
    CY __stdcall GetYZJSE() override { return fields.Money(L"YZJSE"); }
    CY __stdcall GetZYKCJZE() override { return fields.Money(L"ZYKCJZE"); }
    // Two names for one stored value; a write to SKFDFS by name changes both answers.
    int __stdcall GetTaxBurdenKind() override { return GetSKFDFS(); }
    HRESULT __stdcall SetTaxBurdenKind(int kind) override;
    HRESULT __stdcall SetDonationRatio(const wchar_t* code) override;
};

// A row with its own fields and five sub-records. AddRow and AssignMore use the sub-records
// without a null check, so a test may replace one but must not empty it.
class FakeDetailRow final : public FakeFieldRecord<IKESTRALOTaxDetailItem> {
public:
    FakeDetailRow();
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override;
    HRESULT __stdcall GetRowIncomeMonth(BSTR* month) override;
    HRESULT __stdcall GetRowCode(BSTR* code) override;
    // Comes from the `amount` member, not from a field. Writing wages by name does not move it.
    CY __stdcall GetRowAmount() override { return amount; }
    HRESULT __stdcall GetGZTSInfo(IGZTSInfo** info) override;
    HRESULT __stdcall GetSDQRSInfo(ISDQRSInfo** info) override;
    HRESULT __stdcall GetMSSDInfo(IMSSDInfo** info) override;
    HRESULT __stdcall GetSQKCItemInfo(ISQKCItemInfo** info) override;
    HRESULT __stdcall GetGRSDInfo(IGRSDInfo** info) override;
    HRESULT __stdcall SetBonusMonth(const wchar_t* month) override;
    int __stdcall ApplyFormula(IUnknown* reserved, IKESTRALOTaxDetailItem* linkedRow) override;
    // Stays 0 even after SetFormula, which accepts a value and keeps nothing.
    int __stdcall GetFormula() override { return 0; }
    HRESULT __stdcall SetFormula(int) override { return S_OK; }
    // Gives 0 for a row made through the tax manager, because DYTS is then unset. Rows from AddRow
    // start with 31.
    int __stdcall GetMonthDays() override { return _wtoi(Text(L"DYTS").c_str()); }
    HRESULT __stdcall GetSYJKBXSummary(ISYJKBXSummaryItem** summary) override;
    // Reports success without keeping the summary, so GetSYJKBXSummary still answers null
    // afterwards. The SYYLBX pair behaves alike.
    HRESULT __stdcall SetSYJKBXSummary(ISYJKBXSummaryItem*) override { return S_OK; }
    HRESULT __stdcall GetSYYLBXSummary(ISYYLBXSummaryItem** summary) override;
    HRESULT __stdcall SetSYYLBXSummary(ISYYLBXSummaryItem*) override { return S_OK; }
    BOOL __stdcall IsTaxBurdenFixed() override { return burdenFixed; }
    HRESULT __stdcall GetRowId(BSTR* id) override;

    // Made anew for each row, so two rows never start out sharing a sub-record.
    ComPtr<FakeGZTS> workPeriod = Make<FakeGZTS>();
    ComPtr<FakeSDQRS> wage = Make<FakeSDQRS>();
    ComPtr<FakeMSSD> exempt = Make<FakeMSSD>();
    ComPtr<FakeSQKC> deductions = Make<FakeSQKC>();
    ComPtr<FakeGRSD> settlement = Make<FakeGRSD>();
    // Set directly by a test and copied by AssignMore, as are burdenFixed and formulaAnswer.
    CY amount{};
    BOOL burdenFixed = FALSE;
    // What ApplyFormula answers.
    int formulaAnswer = 0;

protected:
    void AssignMore(FakeFieldRecord& source) override;
};

class FakeDetailRows final : public Counted<IKESTRALOTaxDetailItems> {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override;
    LONG __stdcall GetCount() override { return static_cast<LONG>(items.size()); }
    HRESULT __stdcall GetItem(LONG index, IBusinessObject** item) override;
    HRESULT __stdcall AddItem(IBusinessObject* item) override;
    // Drops the list's references; a row that someone else still holds lives on.
    HRESULT __stdcall ClearItems() override {
        items.clear();
        return S_OK;
    }
    LONG __stdcall IndexOf(IBusinessObject* item) override;
    HRESULT __stdcall DeleteItem(LONG index) override;
    HRESULT __stdcall FindDetailItem(const wchar_t* incomeMonth, const wchar_t* rowCode,
                                     IKESTRALOTaxDetailItem** row) override;

    // Held as IBusinessObject, the type that AddItem takes and GetItem returns. FindDetailItem
    // asks each entry for IKESTRALOTaxDetailItem, so only detail rows belong here.
    std::vector<ComPtr<IBusinessObject>> items;
};

// Has no state and no fields: reads and writes by name are refused, and the typed getters return
// constants.
class FakePerson final : public Counted<INsrItem> {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override;
    HRESULT __stdcall GetValueByName(const wchar_t*, VARIANT* value) override;
    HRESULT __stdcall SetValueByName(const wchar_t*, const VARIANT*) override { return E_INVALIDARG; }
    BOOL __stdcall HasField(const wchar_t*) override { return FALSE; }
    // Answers success but copies nothing, so it suits only callers that do not look at the person
    // afterwards.
    HRESULT __stdcall Assign(IBusinessObject*) override { return S_OK; }
    HRESULT __stdcall GetCertTypeCode(BSTR* code) override;
    HRESULT __stdcall GetCertNo(BSTR* number) override;
    HRESULT __stdcall GetNsrKey(BSTR* key) override;
    HRESULT __stdcall GetWorkNo(BSTR* number) override;
    HRESULT __stdcall GetName(BSTR* name) override;
    HRESULT __stdcall GetCountryCode(BSTR* code) override;
    DATE __stdcall GetArrivalDate() override { return 0; }
    BOOL __stdcall IsEmployee() override { return TRUE; }
    BOOL __stdcall IsAbnormal() override { return FALSE; }
    BOOL __stdcall IsOverseasPerson() override { return TRUE; }
};

// Built on the field template, so copying the values map, as FakeSummary does, carries over the
// whole unit.
class FakeServiceUnit final : public FakeFieldRecord<IServiceUnitItem> {
public:
    FakeServiceUnit() : FakeFieldRecord(kServiceUnitFields) {}
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override;
    HRESULT __stdcall GetUnitName(BSTR* name) override;
    HRESULT __stdcall GetPosition(BSTR* position) override;
    HRESULT __stdcall GetPlace(BSTR* place) override;
};

// A list of fixed length: the summary fills `items` itself, and changes through the interface fail
// with E_NOTIMPL.
class FakeServiceUnits final : public Counted<IServiceUnitItems> {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override;
    LONG __stdcall GetCount() override { return static_cast<LONG>(items.size()); }
    HRESULT __stdcall GetItem(LONG index, IBusinessObject** item) override;
    HRESULT __stdcall AddItem(IBusinessObject*) override { return E_NOTIMPL; }
    HRESULT __stdcall ClearItems() override { return E_NOTIMPL; }
    // Answers -1 even for a unit that is in the list, so positions must come from counting through
    // GetItem.
    LONG __stdcall IndexOf(IBusinessObject*) override { return -1; }
    HRESULT __stdcall DeleteItem(LONG) override { return E_NOTIMPL; }
    std::vector<ComPtr<FakeServiceUnit>> items;
};

// What CalculateTax answers, and with which key and message.
struct CalculateAnswer {
    // The defaults make an unprepared CalculateTax return 0 with two empty strings.
    int answer = 0;
    std::wstring key;
    std::wstring message;
};

// The record a test works with. It starts with a person, no rows, a full set of units and a period
// start, and is not declared. GetYear and GetRecordKindCode stay constant whatever their setters
// are given.
class FakeSummary final : public FakeFieldRecord<IKESTRALOTaxSummaryItem> {
public:
    FakeSummary();
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override;
    HRESULT __stdcall GetNsrItem(INsrItem** person) override;
    HRESULT __stdcall SetNsrItem(INsrItem* person) override;
    HRESULT __stdcall GetRecordKindCode(BSTR* code) override;
    HRESULT __stdcall SetRecordKindCode(const wchar_t*) override { return S_OK; }
    HRESULT __stdcall GetYear(BSTR* year) override;
    HRESULT __stdcall SetYear(const wchar_t*) override { return S_OK; }
    DATE __stdcall GetPeriodStart() override { return periodStart; }
    // Unlike the setters for year, kind and period end, this one keeps its value, and
    // GetPeriodStart returns it.
    HRESULT __stdcall SetPeriodStart(DATE day) override {
        periodStart = day;
        return S_OK;
    }
    DATE __stdcall GetPeriodEnd() override { return 0; }
    HRESULT __stdcall SetPeriodEnd(DATE) override { return S_OK; }
    int __stdcall GetSeniorFlag() override { return 0; }
    HRESULT __stdcall SetSeniorFlag(int) override { return S_OK; }
    HRESULT __stdcall SetFormula(int) override { return S_OK; }
    HRESULT __stdcall GetDetailItems(IKESTRALOTaxDetailItems** rows) override;
    HRESULT __stdcall GetServiceUnits(IServiceUnitItems** units) override;
    BOOL __stdcall IsDeclared() override { return declared; }
    int __stdcall CalculateTax(IKESTRALOTaxDetailItem* row, BSTR* fieldKey, BSTR* message) override;
    // The prepare and init calls answer 0 and do nothing, and they leave no journal line.
    int __stdcall PrepareEdit(int, int) override { return 0; }
    int __stdcall PrepareEditEx(int, int) override { return 0; }
    int __stdcall InitNewRecord(int, int) override { return 0; }
    HRESULT __stdcall GetReferenceRow(IKESTRALOTaxDetailItem* row, IKESTRALOTaxDetailItem** reference) override;
    HRESULT __stdcall GetBonusReferenceRow(IKESTRALOTaxDetailItem** reference) override;
    HRESULT __stdcall GetRecordKey(BSTR* key) override;
    // Zero for any month, whatever the rows hold.
    CY __stdcall GetSYYLBXMonthValue(const wchar_t*) override { return CY{}; }

    // A row of `month` and `code` appended to the record, its fields set.
    FakeDetailRow& AddRow(const std::wstring& month, const std::wstring& code,
                          const std::map<std::wstring, std::wstring>& values = {});

    // Typed as the interface and not as FakePerson, so SetNsrItem can put in any INsrItem.
    ComPtr<INsrItem> person = ComPtr<INsrItem>::Attach(new FakePerson);
    ComPtr<FakeDetailRows> rows = Make<FakeDetailRows>();
    ComPtr<FakeServiceUnits> units = Make<FakeServiceUnits>();
    BOOL declared = FALSE;
    DATE periodStart = 0;
    // Stays in force until changed, so repeated CalculateTax calls give the same answer.
    CalculateAnswer calculate;
    // The reference row of every normal row, and of the bonus row.
    ComPtr<FakeDetailRow> reference;
    // Empty unless a test sets it, and GetBonusReferenceRow then answers S_FALSE with null. The
    // row need not be in `rows`.
    ComPtr<FakeDetailRow> bonusReference;

protected:
    void AssignMore(FakeFieldRecord& source) override;
};

// Only the factories for a summary, a detail row and a row list do work. SetMessageSink succeeds
// without keeping the sink, and the rest fail, with E_NOTIMPL or with -1 according to their return
// type.
class FakeTaxManager final : public Counted<IKESTRALOTaxManager> {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override;
    HRESULT __stdcall NewSummaryItem(IKESTRALOTaxSummaryItem** record) override;
    // The failing methods do not touch their out parameters, so a caller must initialise its
    // pointers before the call.
    HRESULT __stdcall NewSummaryItems(IKESTRALOTaxSummaryItems**) override { return E_NOTIMPL; }
    HRESULT __stdcall NewQueryCondition(IKESTRALOQueryCondition**) override { return E_NOTIMPL; }
    HRESULT __stdcall SetMessageSink(IErrorSink*) override { return S_OK; }
    int __stdcall QuerySummaryItems(IKESTRALOTaxSummaryItems**, IKESTRALOQueryCondition*, int, IErrorSink*) override {
        return -1;
    }
    int __stdcall SaveSummaryItems(IKESTRALOTaxSummaryItems*, const wchar_t*, IErrorSink*) override { return -1; }
    int __stdcall GetNsrWithoutAnnualData(INsrItems**, const wchar_t*, IErrorSink*) override { return -1; }
    int __stdcall GenerateAnnualData(INsrItems*, IKESTRALOTaxSummaryItems**, IErrorSink*) override { return -1; }
    HRESULT __stdcall BuildSummaryItem(INsrItem*, const wchar_t*, const wchar_t*, const wchar_t*,
                                       IKESTRALOTaxSummaryItem**) override {
        return E_NOTIMPL;
    }
    HRESULT __stdcall GetIncomeMonths(BSTR*) override { return E_NOTIMPL; }
    int __stdcall PrintSummaryItems(IKESTRALOTaxSummaryItems*, IErrorSink*) override { return -1; }
    int __stdcall ExportSummaryItems(IKESTRALOTaxSummaryItems*, const wchar_t*) override { return -1; }
    int __stdcall ExportSummaryItem(IKESTRALOTaxSummaryItem*, const wchar_t*, int, IErrorSink*) override { return -1; }
    int __stdcall PrintWorkPeriodSheet(IKESTRALOTaxSummaryItem*, const int*, IErrorSink*) override { return -1; }
    int __stdcall PrintWageIncomeSheet(IKESTRALOTaxSummaryItem*, const int*, IErrorSink*) override { return -1; }
    int __stdcall PrintExemptIncomeSheet(IKESTRALOTaxSummaryItem*, const int*, IErrorSink*) override { return -1; }
    int __stdcall PrintDeductionSheet(IKESTRALOTaxSummaryItem*, const int*, IErrorSink*) override { return -1; }
    int __stdcall PrintSettlementSheet(IKESTRALOTaxSummaryItem*, const int*, IErrorSink*) override { return -1; }
    HRESULT __stdcall GetLastResult(IOperationResult**) override { return E_NOTIMPL; }
    HRESULT __stdcall NewDetailRow(IKESTRALOTaxDetailItem** row) override;
    HRESULT __stdcall NewDetailRows(IKESTRALOTaxDetailItems** rows) override;
    HRESULT __stdcall GetSYJKBXManager(IWJRSYJKBXManager**) override { return E_NOTIMPL; }
    HRESULT __stdcall GetSYYLBXManager(IWJRSYYLBXManager**) override { return E_NOTIMPL; }
};

// Codes: normal wage row "0101" "正常工资薪金", annual bonus row "0103"
// "全年一次性奖金收入"; tax-burden methods 1 to 4, 3 the amount and 4 the
// ratio method; donation ratios 1 "30%", 2 "全额扣除", 3 "不允许扣除".
inline constexpr wchar_t kNormalRow[] = L"0101";
// FakeRowCodes uses both constants for its list and for its getters, so a change here reaches
// both. In that list the normal row has index 0 and the bonus row index 2, with "0102" between
// them.
inline constexpr wchar_t kBonusRow[] = L"0103";

// Services over the fakes, the current period as given.
SheetServices FakeServices(const std::wstring& currentPeriod = L"202403");
