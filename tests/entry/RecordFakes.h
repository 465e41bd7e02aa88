/*
 * The rules under test receive these objects through the host's interfaces, and the tests set
 * public fields to steer the answers. Detail rows and the record write to a Journal they hold by
 * reference, so that journal has to outlive them. Lists and managers hold bare pointers to objects
 * the test owns, but add a reference whenever they hand one out, as COM callers expect; a test can
 * then compare the counts afterwards. Lookups that find nothing answer S_FALSE, which is a success
 * code, so callers must look at the exact result or at what they received.
 */
#pragma once
// Small host objects for the annual record's rules: a person with its three
// flags, the declaration reports and their manager, the kind, formula and row
// code lists, and a record with its detail rows. What the rules write or call
// on a record and its rows goes to one journal, in call order. Whatever the
// rules have no business asking answers E_NOTIMPL or nothing.
#include <map>
#include <string>
#include <vector>

#include "common/FakeCom.h"
#include "contracts/AnnualTax.h"
#include "contracts/CodeLists.h"
#include "contracts/ComPtr.h"
#include "contracts/Declaration.h"

using Journal = std::vector<std::wstring>;

// Out texts of the fakes.
inline HRESULT PutText(BSTR* out, const std::wstring& text, HRESULT answer = S_OK) {
    *out = SysAllocStringLen(text.data(), static_cast<UINT>(text.size()));
    // The text is allocated whatever the answer is, so a fake can return an empty string together
    // with a failure code in one statement. The caller owns the string and frees it.
    return answer;
}

// The field access every record has; the rules read none of it.
template <class I>
class FakeBusinessObject : public FakeCom<I> {
public:
    // A rule that began to read or write fields by name would get a failure here, so it would show
    // in the tests.
    HRESULT __stdcall GetValueByName(const wchar_t*, VARIANT*) override { return E_NOTIMPL; }
    HRESULT __stdcall SetValueByName(const wchar_t*, const VARIANT*) override { return E_NOTIMPL; }
    BOOL __stdcall HasField(const wchar_t*) override { return FALSE; }
    HRESULT __stdcall Assign(IBusinessObject*) override { return E_NOTIMPL; }

protected:
    HRESULT AnswerRecord(REFIID id, void** object) {
        // AnswerAny sits in a base class that depends on I, so the compiler needs both "this->"
        // and "template" to parse the call.
        return this->template AnswerAny<IUnknown, IBusinessObject, I>(id, object);
    }
};

// The field record layer of a detail row.
template <class I>
class FakeFieldRecord : public FakeBusinessObject<I> {
public:
    LONG __stdcall GetFieldCount() override { return 0; }
    // With a field count of zero no index is valid, so each one is refused, with an empty text in
    // place of a null pointer.
    HRESULT __stdcall GetFieldName(LONG, BSTR* name) override { return PutText(name, L"", E_INVALIDARG); }
    int __stdcall GetFieldType(LONG) override { return -1; }
};

// A list of one kind: the rules only read lists, so changes answer E_NOTIMPL.
template <class I>
class FakeList : public FakeCom<I> {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        // Lists offer IItems where records offer IBusinessObject.
        return this->template AnswerAny<IUnknown, IItems, I>(id, object);
    }
    HRESULT __stdcall AddItem(IBusinessObject*) override { return E_NOTIMPL; }
    HRESULT __stdcall ClearItems() override { return E_NOTIMPL; }
    LONG __stdcall IndexOf(IBusinessObject*) override { return -1; }
    HRESULT __stdcall DeleteItem(LONG) override { return E_NOTIMPL; }
};

// The three flags are independent, so a test can build any combination, even a person who is
// abnormal and no employee at once. Name and certificate number have defaults because only the
// reason texts depend on them; the remaining answers are constants.
class FakePerson : public FakeBusinessObject<INsrItem> {
public:
    FakePerson(bool overseas, bool abnormal, bool employee, std::wstring name = L"John Smith",
               std::wstring certNo = L"US5501234")
        : overseas(overseas), abnormal(abnormal), employee(employee), name(std::move(name)),
          certNo(std::move(certNo)) {}
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override { return AnswerRecord(id, object); }
    HRESULT __stdcall GetCertTypeCode(BSTR* code) override { return PutText(code, L"208"); }
    HRESULT __stdcall GetCertNo(BSTR* number) override { return PutText(number, certNo); }
    HRESULT __stdcall GetNsrKey(BSTR* key) override { return PutText(key, L"P001"); }
    HRESULT __stdcall GetWorkNo(BSTR* number) override { return PutText(number, L"E001"); }
    HRESULT __stdcall GetName(BSTR* text) override { return PutText(text, name); }
    HRESULT __stdcall GetCountryCode(BSTR* code) override { return PutText(code, L"840"); }
    DATE __stdcall GetArrivalDate() override { return 0; }
    BOOL __stdcall IsEmployee() override { return employee; }
    BOOL __stdcall IsAbnormal() override { return abnormal; }
    BOOL __stdcall IsOverseasPerson() override { return overseas; }

    bool overseas;
    bool abnormal;
    bool employee;
    std::wstring name;
    std::wstring certNo;
};

// ---------------------------------------------------------------------------
// Declaration reports

class FakeDeclareInfo : public FakeBusinessObject<IKESTRALODeclareInfo> {
public:
    // The report state is the one answer a test chooses. The others are fixed, mostly blank or
    // zero.
    explicit FakeDeclareInfo(int state) : state(state) {}
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override { return AnswerRecord(id, object); }
    HRESULT __stdcall GetIncomeMonth(BSTR* period) override { return PutText(period, L""); }
    // The kind and the month are blank here because the list's Entry holds both; a rule that asked
    // the report itself would find no match.
    HRESULT __stdcall GetKindCode(BSTR* code) override { return PutText(code, L""); }
    HRESULT __stdcall GetReportName(BSTR* name) override { return PutText(name, L""); }
    HRESULT __stdcall GetReportStateText(BSTR* text) override { return PutText(text, L""); }
    int __stdcall GetReportState() override { return state; }
    int __stdcall GetDeclareResultState() override { return 0; }
    int __stdcall GetTaxpayerCount() override { return 1; }
    CY __stdcall GetIncomeTotal() override { return {}; }
    CY __stdcall GetTaxToPay() override { return {}; }
    CY __stdcall GetTaxPaid() override { return {}; }
    DATE __stdcall GetLastSendTime() override { return 0; }
    BOOL __stdcall CanDeclare() override { return FALSE; }
    BOOL __stdcall CanFetchFeedback() override { return FALSE; }
    BOOL __stdcall CanVoid() override { return FALSE; }
    HRESULT __stdcall GetDeclareFeedback(BSTR* text) override { return PutText(text, L""); }
    HRESULT __stdcall GetDeductionFeedback(BSTR* text) override { return PutText(text, L""); }
    HRESULT __stdcall SetFeedbackNote(const wchar_t*) override { return E_NOTIMPL; }
    int __stdcall GetDeclareType() override { return kDeclareNormal; }
    CY __stdcall GetCorrectionDifference() override { return {}; }
    BOOL __stdcall CanCorrect() override { return FALSE; }
    BOOL __stdcall CanUndo() override { return FALSE; }
    BOOL __stdcall CanOther() override { return FALSE; }
    HRESULT __stdcall GetDepartment(BSTR* name) override { return PutText(name, L""); }
    int __stdcall GetPaymentState() override { return kPaymentNone; }
    HRESULT __stdcall GetReportKey(BSTR* key) override { return PutText(key, L""); }

    int state;
};

// The reports, each under its period and kind code.
class FakeDeclareInfos : public FakeList<IKESTRALODeclareInfos> {
public:
    // The report is borrowed: it must live as long as the list that names it.
    struct Entry {
        std::wstring period;
        std::wstring kindCode;
        FakeDeclareInfo* info;
    };

    LONG __stdcall GetCount() override { return static_cast<LONG>(entries.size()); }
    // Walking the list by index is refused, so a rule can find a report only through
    // FindInfoByPeriod, where the question is logged.
    HRESULT __stdcall GetItem(LONG, IBusinessObject** item) override {
        *item = nullptr;
        return E_NOTIMPL;
    }
    HRESULT __stdcall FindInfoByPeriod(const wchar_t* period, const wchar_t* kindCode,
                                       IKESTRALODeclareInfo** info) override {
        // Logged before the search, so a lookup that finds nothing is recorded as well, for
        // example "202403/01".
        asked.push_back(std::wstring(period) + L"/" + kindCode);
        *info = nullptr;
        for (const Entry& entry : entries) {
            // Both sides are compared as text, since the left one is a std::wstring. Period and
            // kind must both match, and the first such entry wins.
            if (entry.period != period || entry.kindCode != kindCode) continue;
            // The reference added here belongs to the caller, who has to release it.
            entry.info->AddRef();
            *info = entry.info;
            return S_OK;
        }
        // The out pointer is already null at this point; a caller testing only for failure would
        // take the miss for a hit.
        return S_FALSE;
    }
    HRESULT __stdcall FindInfo(const wchar_t*, IKESTRALODeclareInfo** info) override {
        *info = nullptr;
        return E_NOTIMPL;
    }

    std::vector<Entry> entries;
    std::vector<std::wstring> asked;  // "period/kind" of each FindInfoByPeriod
};

class FakeDeclareManager : public FakeCom<IKESTRALODeclareManager> {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        return AnswerAny<IUnknown, IKESTRALODeclareManager>(id, object);
    }
    // Hands out the fake's report list when given none, as the host does.
    int __stdcall QueryDeclareInfos(IKESTRALODeclareInfos** out, int option1, int option2, int option3, int option4,
                                    int option5, int option6, const wchar_t* period) override {
        // The options are noted before anything is answered, so a query that fails is on record
        // too.
        queries.push_back({option1, option2, option3, option4, option5, option6});
        // A null period is written as "(nothing)", which keeps it apart from an empty text.
        queriedPeriod = period ? period : L"(nothing)";
        // The incoming pointer is read, so the caller must set it to null or to a list of its own
        // before the call. A list passed in is left as it is.
        if (!*out) {
            infos.AddRef();
            *out = &infos;
        }
        // The list has been handed out even when this answer is a failure, so the caller has to
        // release it in that case too.
        return queryAnswer;
    }
    HRESULT __stdcall NewDeclareInfos(IKESTRALODeclareInfos** out) override {
        *out = nullptr;
        return E_NOTIMPL;
    }
    // This and the other actions below that return a number answer -1: the rules only ask about
    // reports and don't create, send or void them.
    int __stdcall GenerateDeclareData(const wchar_t*, int) override { return -1; }
    int __stdcall SendDeclaration(IKESTRALODeclareInfos*, IErrorSink*) override { return -1; }
    int __stdcall FetchFeedback(IKESTRALODeclareInfos*, IErrorSink*) override { return -1; }
    int __stdcall VoidDeclaration(IKESTRALODeclareInfo*, IErrorSink*) override { return -1; }
    HRESULT __stdcall GetLastResult(IOperationResult** result) override {
        *result = nullptr;
        return E_NOTIMPL;
    }
    int __stdcall RefreshDeclareInfos() override { return -1; }
    HRESULT __stdcall GetDeclareInfos(IKESTRALODeclareInfos** out) override { return E_NOTIMPL; }
    int __stdcall StartCorrection(IKESTRALODeclareInfo*, IErrorSink*) override { return -1; }
    int __stdcall UndoDeclaration(IKESTRALODeclareInfo*, IErrorSink*) override { return -1; }

    FakeDeclareInfos infos;
    // A test sets -1 here to make the query fail.
    int queryAnswer = 0;
    std::vector<std::vector<int>> queries;  // the six options of each query
    std::wstring queriedPeriod;
};

// ---------------------------------------------------------------------------
// Code lists

// Names and codes both ways, in the list's order.
template <class I>
class FakeCodeTable : public FakeCom<I> {
public:
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        return this->template AnswerAny<IUnknown, ICodeList, I>(id, object);
    }
    // The search goes from the front, so of two entries with the same code the first one counts.
    HRESULT __stdcall NameOfCode(const wchar_t* code, BSTR* name) override {
        for (const auto& [each, named] : entries)
            if (each == code) return PutText(name, named);
        return PutText(name, L"", S_FALSE);
    }
    HRESULT __stdcall CodeOfName(const wchar_t* name, BSTR* code) override {
        for (const auto& [each, named] : entries)
            if (named == name) return PutText(code, each);
        // An unknown name gives an empty string with S_FALSE, never a null pointer. The empty code
        // must not be used as if it had been found; the formula tests expect an error for it.
        return PutText(code, L"", S_FALSE);
    }
    HRESULT __stdcall GetListText(BSTR* text) override { return PutText(text, L"", E_NOTIMPL); }
    int __stdcall IndexOfCode(const wchar_t*) override { return -1; }

    // Filled by the derived lists in their constructors, or by the test itself as for the
    // formulas.
    std::vector<std::pair<std::wstring, std::wstring>> entries;  // code, name
};

class FakeKindList : public FakeCodeTable<IDeclareKindList> {
public:
    // The same two codes stand in the getters below and in the reports the filed test lists; a
    // change has to be made in all of them together.
    FakeKindList() { entries = {{L"01", L"年度申报"}, {L"02", L"离职离境清算"}}; }
    HRESULT __stdcall GetAnnualKindCode(BSTR* code) override { return PutText(code, L"01"); }
    HRESULT __stdcall GetDepartureKindCode(BSTR* code) override { return PutText(code, L"02"); }
};

// The three codes serve both the code list below and the rows in the tests, so a row's code and
// the answer of the matching getter can't differ.
inline constexpr wchar_t kWageRowCode[] = L"0101";
inline constexpr wchar_t kMonthsBonusRowCode[] = L"0102";
inline constexpr wchar_t kBonusRowCode[] = L"0103";

class FakeRowCodes : public FakeCodeTable<IItemCodeList> {
public:
    // The months' bonus code has a name in the table but no getter below, unlike the wage and
    // annual bonus codes.
    FakeRowCodes() {
        entries = {{kWageRowCode, L"正常工资薪金"}, {kMonthsBonusRowCode, L"外籍人员数月奖金"},
                   {kBonusRowCode, L"全年一次性奖金收入"}};
    }
    HRESULT __stdcall GetNormalWageRowCode(BSTR* code) override { return PutText(code, kWageRowCode); }
    HRESULT __stdcall GetNormalWageRowName(BSTR* name) override { return PutText(name, L"正常工资薪金"); }
    HRESULT __stdcall GetAnnualBonusRowCode(BSTR* code) override { return PutText(code, kBonusRowCode); }
    HRESULT __stdcall GetAnnualBonusRowName(BSTR* name) override { return PutText(name, L"全年一次性奖金收入"); }
};

// ---------------------------------------------------------------------------
// A record and its detail rows

// A row journals as "<month>/<row code> <call>".
class FakeDetailRow : public FakeFieldRecord<IKESTRALOTaxDetailItem> {
public:
    // The journal is kept as a reference and shared with the record and the other rows, which is
    // what puts all calls into one order.
    FakeDetailRow(Journal& journal, std::wstring month, std::wstring code)
        : journal(journal), month(std::move(month)), code(std::move(code)) {}
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override {
        // Spelled out because the row also answers for IFieldRecord, which AnswerRecord doesn't
        // include.
        return AnswerAny<IUnknown, IBusinessObject, IFieldRecord, IKESTRALOTaxDetailItem>(id, object);
    }
    // January's wage row, for example, is "202301/0101". The label starts the row's journal lines
    // and is also its row id, so a linked row appears in the journal under the same text.
    std::wstring Label() const { return month + L"/" + code; }

    HRESULT __stdcall GetRowIncomeMonth(BSTR* text) override { return PutText(text, month); }
    HRESULT __stdcall GetRowCode(BSTR* text) override { return PutText(text, code); }
    CY __stdcall GetRowAmount() override { return {}; }
    // The row has none of the parts that hold its amounts; a rule asking for one gets null and
    // S_FALSE.
    HRESULT __stdcall GetGZTSInfo(IGZTSInfo** info) override { return Nothing(info); }
    HRESULT __stdcall GetSDQRSInfo(ISDQRSInfo** info) override { return Nothing(info); }
    HRESULT __stdcall GetMSSDInfo(IMSSDInfo** info) override { return Nothing(info); }
    HRESULT __stdcall GetSQKCItemInfo(ISQKCItemInfo** info) override { return Nothing(info); }
    HRESULT __stdcall GetGRSDInfo(IGRSDInfo** info) override { return Nothing(info); }
    HRESULT __stdcall SetBonusMonth(const wchar_t*) override { return E_NOTIMPL; }
    int __stdcall ApplyFormula(IUnknown* reserved, IKESTRALOTaxDetailItem* linkedRow) override;
    int __stdcall GetFormula() override { return formula; }
    // The value is kept as well as journaled, so a test can check the final state without going
    // through the lines.
    HRESULT __stdcall SetFormula(int value) override {
        formula = value;
        journal.push_back(Label() + L" SetFormula " + std::to_wstring(value));
        return S_OK;
    }
    int __stdcall GetMonthDays() override { return 31; }
    HRESULT __stdcall GetSYJKBXSummary(ISYJKBXSummaryItem** summary) override { return Nothing(summary); }
    HRESULT __stdcall SetSYJKBXSummary(ISYJKBXSummaryItem*) override { return E_NOTIMPL; }
    HRESULT __stdcall GetSYYLBXSummary(ISYYLBXSummaryItem** summary) override { return Nothing(summary); }
    HRESULT __stdcall SetSYYLBXSummary(ISYYLBXSummaryItem*) override { return E_NOTIMPL; }
    BOOL __stdcall IsTaxBurdenFixed() override { return FALSE; }
    HRESULT __stdcall GetRowId(BSTR* id) override { return PutText(id, Label()); }

    Journal& journal;
    std::wstring month;
    std::wstring code;
    int formula = 0;
    // Set to -1 by a test to let this row refuse the formula; the call is journaled all the same.
    int applyAnswer = 0;

private:
    // One template serves the part and summary getters, whose out types differ. It clears the
    // pointer, so the caller never sees an old value in it.
    template <class J>
    static HRESULT Nothing(J** out) {
        *out = nullptr;
        return S_FALSE;
    }
};

// The rows are borrowed from the test, and only the references handed out are counted. The order
// of the vector is the order by index.
class FakeDetailRows : public FakeList<IKESTRALOTaxDetailItems> {
public:
    LONG __stdcall GetCount() override { return static_cast<LONG>(rows.size()); }
    HRESULT __stdcall GetItem(LONG index, IBusinessObject** item) override {
        *item = nullptr;
        // The pointer is null before this check, so a caller with a bad index holds nothing it
        // might release.
        if (index < 0 || index >= GetCount()) return E_INVALIDARG;
        *item = rows[index];
        rows[index]->AddRef();
        return S_OK;
    }
    HRESULT __stdcall FindDetailItem(const wchar_t* month, const wchar_t* code,
                                     IKESTRALOTaxDetailItem** row) override {
        *row = nullptr;
        for (FakeDetailRow* each : rows) {
            // Month and code must both match: "202301" with "0101" finds January's wage row, while
            // "202312" with "0101" finds nothing when December has only a bonus row.
            if (each->month != month || each->code != code) continue;
            // The caller gets a reference of its own here as well, on top of the one it may
            // already hold from GetItem.
            each->AddRef();
            *row = each;
            return S_OK;
        }
        return S_FALSE;
    }

    std::vector<FakeDetailRow*> rows;
};

// A record journals its own calls without a prefix.
class FakeSummaryRecord : public FakeBusinessObject<IKESTRALOTaxSummaryItem> {
public:
    explicit FakeSummaryRecord(Journal& journal) : journal(journal) {}
    HRESULT __stdcall QueryInterface(REFIID id, void** object) override { return AnswerRecord(id, object); }

    // A record without a person answers S_FALSE and null, which is how a test sets up the "no
    // person" case. Otherwise the caller has to release the person.
    HRESULT __stdcall GetNsrItem(INsrItem** out) override {
        *out = person;
        if (!person) return S_FALSE;
        person->AddRef();
        return S_OK;
    }
    // The pointer is stored without a reference, so setting a person doesn't change its count.
    HRESULT __stdcall SetNsrItem(INsrItem* value) override {
        person = value;
        journal.push_back(L"SetNsrItem " + (value ? std::wstring(L"person") : std::wstring(L"nothing")));
        return S_OK;
    }
    HRESULT __stdcall GetRecordKindCode(BSTR* code) override { return PutText(code, kindCode); }
    HRESULT __stdcall SetRecordKindCode(const wchar_t* code) override {
        // The text is copied, so the caller may free its string after the call. It must not be
        // null, as a std::wstring can't be built from a null pointer.
        kindCode = code;
        journal.push_back(L"SetRecordKindCode " + kindCode);
        return S_OK;
    }
    HRESULT __stdcall GetYear(BSTR* text) override { return PutText(text, year); }
    HRESULT __stdcall SetYear(const wchar_t* text) override {
        year = text;
        journal.push_back(L"SetYear " + year);
        // The year is stored and journaled even when the answer is a failure, so the journal shows
        // that the setter was reached.
        return yearAnswer;
    }
    DATE __stdcall GetPeriodStart() override { return periodStart; }
    HRESULT __stdcall SetPeriodStart(DATE day) override {
        periodStart = day;
        // The journal shows whole days: the cast drops a time of day, so 44927.5 would read 44927.
        // The stored date keeps it.
        journal.push_back(L"SetPeriodStart " + std::to_wstring(static_cast<int>(day)));
        return S_OK;
    }
    DATE __stdcall GetPeriodEnd() override { return periodEnd; }
    HRESULT __stdcall SetPeriodEnd(DATE day) override {
        periodEnd = day;
        journal.push_back(L"SetPeriodEnd " + std::to_wstring(static_cast<int>(day)));
        return S_OK;
    }
    int __stdcall GetSeniorFlag() override { return seniorFlag; }
    HRESULT __stdcall SetSeniorFlag(int flag) override {
        seniorFlag = flag;
        journal.push_back(L"SetSeniorFlag " + std::to_wstring(flag));
        return S_OK;
    }
    // The record's line has no row label in front, so "SetFormula 2" can't be mistaken for a row's
    // "202301/0101 SetFormula 2".
    HRESULT __stdcall SetFormula(int value) override {
        formula = value;
        journal.push_back(L"SetFormula " + std::to_wstring(value));
        return S_OK;
    }
    HRESULT __stdcall GetDetailItems(IKESTRALOTaxDetailItems** out) override {
        *out = nullptr;
        // With no rows set, the caller gets null and S_FALSE; the formula change must then stop at
        // the record.
        if (!rows) return S_FALSE;
        rows->AddRef();
        *out = rows;
        return S_OK;
    }
    HRESULT __stdcall GetServiceUnits(IServiceUnitItems** out) override {
        *out = nullptr;
        return E_NOTIMPL;
    }
    BOOL __stdcall IsDeclared() override { return FALSE; }
    int __stdcall CalculateTax(IKESTRALOTaxDetailItem*, BSTR*, BSTR*) override { return 0; }
    int __stdcall PrepareEdit(int, int) override { return 0; }
    int __stdcall PrepareEditEx(int, int) override { return 0; }
    int __stdcall InitNewRecord(int, int) override { return 0; }
    // The record names no reference row itself; a wage row linked to a bonus row can only come
    // from a search in the detail rows.
    HRESULT __stdcall GetReferenceRow(IKESTRALOTaxDetailItem*, IKESTRALOTaxDetailItem** reference) override {
        *reference = nullptr;
        return S_FALSE;
    }
    HRESULT __stdcall GetBonusReferenceRow(IKESTRALOTaxDetailItem** reference) override {
        *reference = nullptr;
        return S_FALSE;
    }
    HRESULT __stdcall GetRecordKey(BSTR* key) override { return PutText(key, L"R001"); }
    CY __stdcall GetSYYLBXMonthValue(const wchar_t*) override { return {}; }

    Journal& journal;
    INsrItem* person = nullptr;  // borrowed: the test's own person outlives the record
    FakeDetailRows* rows = nullptr;
    std::wstring kindCode;
    std::wstring year;
    DATE periodStart = 0;
    DATE periodEnd = 0;
    int seniorFlag = 0;
    int formula = 0;
    // A test puts a failure code here to see whether the rules check a setter's answer.
    HRESULT yearAnswer = S_OK;
};

// Writes both arguments into one line, so a test can tell which row was linked. January's bonus
// row given January's wage row becomes "202301/0103 ApplyFormula nothing, 202301/0101".
inline int __stdcall FakeDetailRow::ApplyFormula(IUnknown* reserved, IKESTRALOTaxDetailItem* linkedRow) {
    std::wstring linked = L"nothing";
    if (linkedRow) {
        BSTR id = nullptr;
        linkedRow->GetRowId(&id);
        // The id is copied before it is freed: GetRowId allocates a new string for each call, and
        // this side owns it.
        linked = id;
        SysFreeString(id);
    }
    journal.push_back(Label() + L" ApplyFormula " + (reserved ? L"something" : L"nothing") + L", " + linked);
    // The line is written before the answer, so a row that refuses leaves the same trace as one
    // that accepts.
    return applyAnswer;
}
