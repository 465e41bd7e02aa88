#pragma once
// The annual record of one person, its service units and the record lists.
//
// A record holds its fields (kSummaryItemFields), its person, its key (empty
// until it is first stored), whether it is part of a filed declaration, its
// monthly rows and its service units. Service unit n is the one behind the
// record's fields JNWFWDW<n>, JNWFWZW<n>, JNWFWDD<n>: reading or writing them
// reads or writes the unit. Besides its fields a record answers, read only,
// the person's GH, XM, ZZLX, ZZHM, GJ and LHSJ, BBLB (the kind's name) and SRE
// and YBTSE (the sums of its rows' settlements), as the check-results list
// reads them.
#include <string>

#include "contracts/AnnualTax.h"
#include "contracts/ComPtr.h"
#include "host/servicelib/data/BusinessObject.h"
#include "host/servicelib/data/ItemList.h"
#include "host/servicelib/store/DetailRows.h"

namespace standin {

class CodeTables;

class ServiceUnit final : public BusinessObject<IServiceUnitItem, IBusinessObject> {
public:
    ServiceUnit() : BusinessObjectOf(kServiceUnitFields) {}
    HRESULT __stdcall GetUnitName(BSTR* name) override;
    HRESULT __stdcall GetPosition(BSTR* position) override;
    HRESULT __stdcall GetPlace(BSTR* place) override;
    void ReplaceWith(const ServiceUnit& source) { fields_.CopyFrom(source.fields_); }

private:
    HRESULT Field(const wchar_t* method, const wchar_t* key, BSTR* out);
};

class ServiceUnits final : public ItemList<IServiceUnitItems, IServiceUnitItem> {};

class CheckErrorInfo final : public ComObject<ICheckErrorInfo> {
public:
    explicit CheckErrorInfo(std::wstring text) : text_(std::move(text)) {}
    HRESULT __stdcall GetErrorText(BSTR* text) override;

private:
    std::wstring text_;
};

// A declaration year "yyyy".
bool IsYearText(const std::wstring& text);

// Why a person can't have an annual record, in the order the screens test it;
// empty for an eligible person.
std::wstring IneligibleReason(INsrItem* person);

class SummaryItem final
    : public BusinessObjectOf<Interfaces<IKESTRALOTaxSummaryItem, ITaxItemBase>, Interfaces<IBusinessObject>> {
public:
    // No person, no rows, kServiceUnitCount empty service units.
    SummaryItem();

    HRESULT __stdcall GetValueByName(const wchar_t* name, VARIANT* value) override;
    HRESULT __stdcall SetValueByName(const wchar_t* name, const VARIANT* value) override;
    BOOL __stdcall HasField(const wchar_t* name) override;

    HRESULT __stdcall GetNsrItem(INsrItem** person) override;
    HRESULT __stdcall SetNsrItem(INsrItem* person) override;
    HRESULT __stdcall GetRecordKindCode(BSTR* code) override;
    HRESULT __stdcall SetRecordKindCode(const wchar_t* code) override;
    HRESULT __stdcall GetYear(BSTR* year) override;
    HRESULT __stdcall SetYear(const wchar_t* year) override;
    DATE __stdcall GetPeriodStart() override;
    HRESULT __stdcall SetPeriodStart(DATE day) override;
    DATE __stdcall GetPeriodEnd() override;
    HRESULT __stdcall SetPeriodEnd(DATE day) override;
    int __stdcall GetSeniorFlag() override;
    HRESULT __stdcall SetSeniorFlag(int flag) override;
    HRESULT __stdcall SetFormula(int formula) override;
    HRESULT __stdcall GetDetailItems(IKESTRALOTaxDetailItems** rows) override;
    HRESULT __stdcall GetServiceUnits(IServiceUnitItems** units) override;
    BOOL __stdcall IsDeclared() override;
    int __stdcall CalculateTax(IKESTRALOTaxDetailItem* row, BSTR* fieldKey, BSTR* message) override;
    int __stdcall PrepareEdit(int reserved1, int reserved2) override;
    int __stdcall PrepareEditEx(int reserved1, int reserved2) override;
    int __stdcall InitNewRecord(int reserved1, int reserved2) override;
    HRESULT __stdcall GetReferenceRow(IKESTRALOTaxDetailItem* row, IKESTRALOTaxDetailItem** reference) override;
    HRESULT __stdcall GetBonusReferenceRow(IKESTRALOTaxDetailItem** reference) override;
    HRESULT __stdcall GetRecordKey(BSTR* key) override;
    CY __stdcall GetSYYLBXMonthValue(const wchar_t* incomeMonth) override;

    // ITaxItemBase: the text the last check left, else the person's
    // ineligibility, else none.
    HRESULT __stdcall GetErrorInfo(ICheckErrorInfo** info) override;

    // For the stand-in itself.
    // A field, a service unit's field or a computed key as GetValueByName
    // answers it; empty for a key the record doesn't have.
    std::wstring ValueText(const std::wstring& key) const;
    const std::wstring& Key() const { return key_; }
    void SetKey(const std::wstring& key);
    bool Declared() const { return declared_; }
    void SetDeclared(bool declared) { declared_ = declared; }
    INsrItem* Person() const { return person_.Get(); }
    void SetPerson(INsrItem* person) { person_ = ComPtr<INsrItem>(person); }
    // The person's key, empty without a person.
    std::wstring PersonKey() const;
    std::wstring KindCode() const { return fields_.Text(L"SBLB"); }
    std::wstring Year() const { return fields_.Text(L"SBND"); }
    std::wstring Period() const { return fields_.Text(L"SDYF"); }
    int Formula() const { return static_cast<int>(fields_.Integer(L"ZHNS")); }
    DetailRows& Rows() { return *rows_.Get(); }
    const DetailRows& Rows() const { return *rows_.Get(); }
    ServiceUnits& Units() { return *units_.Get(); }
    // Settles every row of the record (bonus rows against their month's
    // normal wage row).
    void ComputeAll(const CodeTables& codes);
    ComPtr<SummaryItem> Copy() const;
    // Takes over everything `source` holds, as Assign does.
    void ReplaceWith(const SummaryItem& source) {
        if (&source != this) CopyFrom(source);
    }

protected:
    void CopyFrom(const FieldHolder& source) override;

private:
    int RecordCall(const wchar_t* method, int reserved1, int reserved2);
    DATE DateField(const wchar_t* method, const wchar_t* key);
    HRESULT SetDateField(const wchar_t* method, const wchar_t* key, DATE day);
    // The service unit and its key behind a record field JNWFW..<n>; nothing
    // for another key or a unit the list doesn't have.
    IServiceUnitItem* UnitField(const std::wstring& key, const wchar_t** unitKey) const;
    std::wstring ComputedText(const std::wstring& key) const;
    const DetailRow* NormalRowOf(const std::wstring& month, const CodeTables& codes) const;

    ComPtr<INsrItem> person_;
    std::wstring key_;
    bool declared_ = false;
    ComPtr<DetailRows> rows_;
    ComPtr<ServiceUnits> units_;
};

class SummaryItems final : public ItemList<IKESTRALOTaxSummaryItems, IKESTRALOTaxSummaryItem> {};

}  // namespace standin
