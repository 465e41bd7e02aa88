#pragma once
// The annual settlement records of overseas persons: the annual tax manager,
// its records, their monthly detail rows with the five sheets' sub-records,
// service units and query conditions; and the persons with the taxpayer
// manager. Conventions: BusinessObjects.h. Periods and income months are
// "yyyymm" texts, years "yyyy".
#include "contracts/BusinessObjects.h"
#include "contracts/HostServices.h"
#include "contracts/Insurance.h"

// ---------------------------------------------------------------------------
// Persons

// A person of the employer. Eligible for an annual record: not abnormal, an
// employee, an overseas person.
struct INsrItem : IBusinessObject {
    virtual HRESULT __stdcall GetCertTypeCode(BSTR* code) = 0;  // a code of CertTypeDict
    virtual HRESULT __stdcall GetCertNo(BSTR* number) = 0;
    // The text that identifies the person.
    virtual HRESULT __stdcall GetNsrKey(BSTR* key) = 0;
    virtual HRESULT __stdcall GetWorkNo(BSTR* number) = 0;  // may be empty
    virtual HRESULT __stdcall GetName(BSTR* name) = 0;
    virtual HRESULT __stdcall GetCountryCode(BSTR* code) = 0;  // a code of CountryDict
    virtual DATE __stdcall GetArrivalDate() = 0;
    virtual BOOL __stdcall IsEmployee() = 0;
    virtual BOOL __stdcall IsAbnormal() = 0;
    virtual BOOL __stdcall IsOverseasPerson() = 0;
};

inline constexpr FieldInfo kNsrItemFields[] = {
    {L"NSRKEY", L"纳税人标识", FieldType::Text},   {L"GH", L"工号", FieldType::Text},
    {L"XM", L"姓名", FieldType::Text},             {L"ZZLX", L"证照类型", FieldType::Text},
    {L"ZZHM", L"证照号码", FieldType::Text},       {L"GJ", L"国籍（地区）", FieldType::Text},
    {L"LHSJ", L"来华时间", FieldType::Date},       {L"SFGY", L"是否雇员", FieldType::Integer},
    {L"SFFZC", L"是否非正常", FieldType::Integer}, {L"SFJWRY", L"是否境外人员", FieldType::Integer},
};

struct INsrItems : IItems {};

struct ITaxNsrManager : IUnknown {
    // in/out: every person of the employer, in the host's order.
    virtual HRESULT __stdcall GetAllNsrItems(INsrItems** list) = 0;
    virtual LONG __stdcall GetNsrCount() = 0;
    // A new empty list.
    virtual HRESULT __stdcall NewNsrItems(INsrItems** list) = 0;
    virtual HRESULT __stdcall GetLastResult(IOperationResult** result) = 0;
};

// ---------------------------------------------------------------------------
// The five sub-records of a detail row: the sheets' fields, read through typed
// getters (in the host's order) and written by key with SetValueByName. Their
// field tables list them in the same order.

// Working period (sheet 0): day counts as CY, fractions of days allowed.
struct IGZTSInfo : IFieldRecord {
    virtual CY __stdcall GetJNGZTS() = 0;
    virtual CY __stdcall GetJNJZTS() = 0;
    virtual CY __stdcall GetJWGRXJTS() = 0;
    virtual CY __stdcall GetJWGXTS() = 0;
    virtual CY __stdcall GetJWGZTS() = 0;
    virtual CY __stdcall GetJWPXTS() = 0;
    virtual CY __stdcall GetQTTS() = 0;
};

inline constexpr FieldInfo kGZTSInfoFields[] = {
    {L"JNGZTS", L"当月实际中国境内工作天数", FieldType::Currency},
    {L"JNJZTS", L"境内居住天数", FieldType::Currency},
    {L"JWGRXJTS", L"境外个人休假天数", FieldType::Currency},
    {L"JWGXTS", L"境外公休天数", FieldType::Currency},
    {L"JWGZTS", L"中国境外工作天数", FieldType::Currency},
    {L"JWPXTS", L"境外培训天数", FieldType::Currency},
    {L"QTTS", L"其他天数", FieldType::Currency},
};

// Wage income (sheet 1): income from sources in and outside China, by payer.
struct ISDQRSInfo : IFieldRecord {
    virtual CY __stdcall GetJNSD() = 0;
    virtual CY __stdcall GetJNSDJNZF() = 0;
    virtual CY __stdcall GetJNSDJWZF() = 0;
    virtual CY __stdcall GetJWSD() = 0;
    virtual CY __stdcall GetJWSDJNZF() = 0;
    virtual CY __stdcall GetJWSDJWZF() = 0;
};

inline constexpr FieldInfo kSDQRSInfoFields[] = {
    {L"JNSD", L"当月境内所得", FieldType::Currency},
    {L"JNSDJNZF", L"境内所得-境内支付", FieldType::Currency},
    {L"JNSDJWZF", L"境内所得-境外支付", FieldType::Currency},
    {L"JWSD", L"当月境外所得", FieldType::Currency},
    {L"JWSDJNZF", L"境外所得-境内支付", FieldType::Currency},
    {L"JWSDJWZF", L"境外所得-境外支付", FieldType::Currency},
};

// Tax-exempt income (sheet 2): nine approved allowances and their total MSSD
// (computed by the host).
struct IMSSDInfo : IFieldRecord {
    virtual CY __stdcall GetZFBT() = 0;
    virtual CY __stdcall GetHSBT() = 0;
    virtual CY __stdcall GetXYF() = 0;
    virtual CY __stdcall GetBQF() = 0;
    virtual CY __stdcall GetCCBT() = 0;
    virtual CY __stdcall GetTQF() = 0;
    virtual CY __stdcall GetYYPXF() = 0;
    virtual CY __stdcall GetZNJYFBT() = 0;
    virtual CY __stdcall GetQTFY() = 0;
    virtual CY __stdcall GetMSSD() = 0;
};

inline constexpr FieldInfo kMSSDInfoFields[] = {
    {L"ZFBT", L"住房补贴", FieldType::Currency},     {L"HSBT", L"伙食补贴", FieldType::Currency},
    {L"XYF", L"洗衣费", FieldType::Currency},        {L"BQF", L"搬迁费", FieldType::Currency},
    {L"CCBT", L"出差补贴", FieldType::Currency},     {L"TQF", L"探亲费", FieldType::Currency},
    {L"YYPXF", L"语言培训费", FieldType::Currency},  {L"ZNJYFBT", L"子女教育补贴", FieldType::Currency},
    {L"QTFY", L"其他费用", FieldType::Currency},     {L"MSSD", L"免税所得", FieldType::Currency},
};

// The cell editor stores the children's education allowance under this key
// when a reference row exists: IMSSDInfo takes it as another key of ZNJYFBT
// (HasField, GetValueByName, SetValueByName); it isn't in the field table.
inline constexpr wchar_t kMSSDEducationAlias[] = L"ZNJYF";

// Pre-tax deductions (sheet 3): BZ is a remark, SQKCXMHJ the total (computed
// by the host).
struct ISQKCItemInfo : IFieldRecord {
    virtual CY __stdcall GetYLBX() = 0;
    virtual CY __stdcall GetYLOBX() = 0;
    virtual CY __stdcall GetSYBX() = 0;
    virtual CY __stdcall GetZFGJJ() = 0;
    virtual CY __stdcall GetYXKCSF() = 0;
    virtual CY __stdcall GetQTNJ() = 0;
    virtual CY __stdcall GetQTSYJKBX() = 0;
    virtual CY __stdcall GetQTSYYLBX() = 0;
    virtual CY __stdcall GetQTQTFY() = 0;
    virtual HRESULT __stdcall GetBZ(BSTR* text) = 0;
    virtual CY __stdcall GetSQKCXMHJ() = 0;
};

inline constexpr FieldInfo kSQKCItemInfoFields[] = {
    {L"YLBX", L"基本养老保险费", FieldType::Currency},
    {L"YLOBX", L"基本医疗保险费", FieldType::Currency},
    {L"SYBX", L"基本失业保险费", FieldType::Currency},
    {L"ZFGJJ", L"住房公积金", FieldType::Currency},
    {L"YXKCSF", L"允许扣除的税费", FieldType::Currency},
    {L"QTNJ", L"年金", FieldType::Currency},
    {L"QTSYJKBX", L"商业健康保险费", FieldType::Currency},
    {L"QTSYYLBX", L"税延养老保险费", FieldType::Currency},
    {L"QTQTFY", L"其他扣除", FieldType::Currency},
    {L"BZ", L"备注", FieldType::Text},
    {L"SQKCXMHJ", L"税前扣除合计", FieldType::Currency},
};

// Settlement (sheet 4). JZBL is a code of DonationRatioDict, SKFDFS a code of
// TaxBurdenDict; SL is a rate in percent; the others are amounts, the derived
// ones computed by the host (CalculateTax).
struct IGRSDInfo : IFieldRecord {
    virtual CY __stdcall GetFYKCBZ() = 0;
    virtual CY __stdcall GetGZFDBL() = 0;
    virtual CY __stdcall GetGZFDSE() = 0;
    virtual HRESULT __stdcall GetJZBL(BSTR* code) = 0;
    virtual CY __stdcall GetSJJZE() = 0;
    virtual int __stdcall GetSKFDFS() = 0;
    virtual CY __stdcall GetSL() = 0;
    virtual CY __stdcall GetSRE() = 0;
    virtual CY __stdcall GetSRE_CJ() = 0;
    virtual CY __stdcall GetSSKCS() = 0;
    virtual CY __stdcall GetWDKJZE() = 0;
    virtual CY __stdcall GetYBTSE() = 0;
    virtual CY __stdcall GetYKJSE() = 0;
    virtual CY __stdcall GetYNSE() = 0;
    virtual CY __stdcall GetYNSSDE() = 0;
    virtual CY __stdcall GetYZJSE() = 0;
    virtual CY __stdcall GetZYKCJZE() = 0;
    // The tax-burden method (SKFDFS).
    virtual int __stdcall GetTaxBurdenKind() = 0;
    virtual HRESULT __stdcall SetTaxBurdenKind(int kind) = 0;
    // The donation ratio (JZBL), a code of DonationRatioDict.
    virtual HRESULT __stdcall SetDonationRatio(const wchar_t* code) = 0;
};

inline constexpr FieldInfo kGRSDInfoFields[] = {
    {L"FYKCBZ", L"减除费用", FieldType::Currency},
    {L"GZFDBL", L"雇主负担比例", FieldType::Currency},
    {L"GZFDSE", L"雇主负担税款金额", FieldType::Currency},
    {L"JZBL", L"允许列支捐赠比例", FieldType::Text},
    {L"SJJZE", L"实际捐赠额", FieldType::Currency},
    {L"SKFDFS", L"税款负担方式", FieldType::Integer},
    {L"SL", L"税率", FieldType::Currency},
    {L"SRE", L"当月含税收入额", FieldType::Currency},
    {L"SRE_CJ", L"收入总额", FieldType::Currency},
    {L"SSKCS", L"速算扣除数", FieldType::Currency},
    {L"WDKJZE", L"前期尚未抵扣的捐赠额", FieldType::Currency},
    {L"YBTSE", L"应补（退）税额", FieldType::Currency},
    {L"YKJSE", L"已扣缴税额", FieldType::Currency},
    {L"YNSE", L"应纳税额", FieldType::Currency},
    {L"YNSSDE", L"应纳税所得额", FieldType::Currency},
    {L"YZJSE", L"已自缴税额", FieldType::Currency},
    {L"ZYKCJZE", L"准予扣除的捐赠额", FieldType::Currency},
};

// ---------------------------------------------------------------------------
// Detail rows

// One month's row of a record: the normal wage row of its income month or that
// month's annual bonus row (told apart by IItemCodeList). A sheet's total row is
// a detail row with an empty row code; its own fields (the table below) and its
// sub-records' fields are the sums the sheets write. The amounts the host
// derives on a month row (SRE_CJ and the like) it keeps on a total row that a
// detail row list holds, at the sums of the list's rows with a row code, as
// those are edited; SL and SSKCS aren't added up. Assign copies the
// sub-records and insurance summaries too, so a work copy is independent.
struct IKESTRALOTaxDetailItem : IFieldRecord {
    virtual HRESULT __stdcall GetRowIncomeMonth(BSTR* month) = 0;
    // Empty on a total row.
    virtual HRESULT __stdcall GetRowCode(BSTR* code) = 0;
    // The row's income; a row whose amount is above 0 bounds the edits of the
    // rows that refer to it (GetReferenceRow).
    virtual CY __stdcall GetRowAmount() = 0;
    // The row's own sub-records (edits through them change the row).
    virtual HRESULT __stdcall GetGZTSInfo(IGZTSInfo** info) = 0;
    virtual HRESULT __stdcall GetSDQRSInfo(ISDQRSInfo** info) = 0;
    virtual HRESULT __stdcall GetMSSDInfo(IMSSDInfo** info) = 0;
    virtual HRESULT __stdcall GetSQKCItemInfo(ISQKCItemInfo** info) = 0;
    virtual HRESULT __stdcall GetGRSDInfo(IGRSDInfo** info) = 0;
    // An annual bonus row's month: the year of the record and the chosen month,
    // "yyyymm"; the row's income month becomes it.
    virtual HRESULT __stdcall SetBonusMonth(const wchar_t* month) = 0;
    // Applies the row's settlement formula; a bonus row is given the normal
    // wage row of its month. `reserved` is nothing. 0 = done; another answer
    // refuses the edit that asked for it.
    virtual int __stdcall ApplyFormula(IUnknown* reserved, IKESTRALOTaxDetailItem* linkedRow) = 0;
    // The settlement formula, a code of FormulaDict as an integer.
    virtual int __stdcall GetFormula() = 0;
    virtual HRESULT __stdcall SetFormula(int formula) = 0;
    // Days of the income month (DYTS).
    virtual int __stdcall GetMonthDays() = 0;
    // The row's insurance summaries: S_FALSE and nothing until one is attached.
    virtual HRESULT __stdcall GetSYJKBXSummary(ISYJKBXSummaryItem** summary) = 0;
    virtual HRESULT __stdcall SetSYJKBXSummary(ISYJKBXSummaryItem* summary) = 0;
    virtual HRESULT __stdcall GetSYYLBXSummary(ISYYLBXSummaryItem** summary) = 0;
    virtual HRESULT __stdcall SetSYYLBXSummary(ISYYLBXSummaryItem* summary) = 0;
    // TRUE: the row's tax-burden method can't be changed.
    virtual BOOL __stdcall IsTaxBurdenFixed() = 0;
    // The row's identity, for the insurance details of other sources.
    virtual HRESULT __stdcall GetRowId(BSTR* id) = 0;
};

inline constexpr FieldInfo kDetailItemFields[] = {
    {L"MXSDYF", L"所得月份", FieldType::Text},
    {L"SDXM", L"所得项目", FieldType::Text},
    {L"DYTS", L"当月天数", FieldType::Integer},
};

struct IKESTRALOTaxDetailItems : IItems {
    // S_OK with the row of that income month and row code; S_FALSE and nothing
    // when the list has none.
    virtual HRESULT __stdcall FindDetailItem(const wchar_t* incomeMonth, const wchar_t* rowCode,
                                             IKESTRALOTaxDetailItem** row) = 0;
};

// ---------------------------------------------------------------------------
// Service units

struct IServiceUnitItem : IBusinessObject {
    virtual HRESULT __stdcall GetUnitName(BSTR* name) = 0;
    virtual HRESULT __stdcall GetPosition(BSTR* position) = 0;
    virtual HRESULT __stdcall GetPlace(BSTR* place) = 0;
};

inline constexpr FieldInfo kServiceUnitFields[] = {
    {L"JNJWDWMC", L"境内外服务单位", FieldType::Text},
    {L"ZW", L"职务", FieldType::Text},
    {L"ADDR", L"服务地点", FieldType::Text},
};

struct IServiceUnitItems : IItems {};

// ---------------------------------------------------------------------------
// Records

// Save commands of SaveSummaryItems.
inline constexpr wchar_t kSaveInsert[] = L"SAVETYPE=INSERT;";
inline constexpr wchar_t kSaveUpdate[] = L"SAVETYPE=UPDATE;";
inline constexpr wchar_t kSaveDelete[] = L"SAVETYPE=DELETE;";

// Answers of IKESTRALOTaxSummaryItem::CalculateTax.
constexpr int kCalculateRefused = -1;       // the edit is refused; the message says why
constexpr int kCalculateWithMessage = 1;    // accepted; the message concerns the named field

// Every record has this many service units; unit n (1 based) is also kept in
// the record's fields JNWFWDW<n>, JNWFWZW<n>, JNWFWDD<n> (name, position, place).
constexpr int kServiceUnitCount = 3;

// One person's annual record. It belongs to the period it is declared in (SDYF:
// the current period when it was made), holds the declaration year's monthly
// rows, and besides IBusinessObject answers ITaxItemBase (the error text of
// the last check).
struct IKESTRALOTaxSummaryItem : IBusinessObject {
    // S_FALSE and nothing while no person is chosen.
    virtual HRESULT __stdcall GetNsrItem(INsrItem** person) = 0;
    virtual HRESULT __stdcall SetNsrItem(INsrItem* person) = 0;
    // A code of DeclareKindDict (the annual declaration or the departure
    // settlement).
    virtual HRESULT __stdcall GetRecordKindCode(BSTR* code) = 0;
    virtual HRESULT __stdcall SetRecordKindCode(const wchar_t* code) = 0;
    // The declaration year "yyyy" (field SBND).
    virtual HRESULT __stdcall GetYear(BSTR* year) = 0;
    virtual HRESULT __stdcall SetYear(const wchar_t* year) = 0;
    // The declaration period.
    virtual DATE __stdcall GetPeriodStart() = 0;
    virtual HRESULT __stdcall SetPeriodStart(DATE day) = 0;
    virtual DATE __stdcall GetPeriodEnd() = 0;
    virtual HRESULT __stdcall SetPeriodEnd(DATE day) = 0;
    // Senior manager: 0 "否", 1 "是".
    virtual int __stdcall GetSeniorFlag() = 0;
    virtual HRESULT __stdcall SetSeniorFlag(int flag) = 0;
    // The settlement formula of the record (the rows keep their own, see
    // IKESTRALOTaxDetailItem::SetFormula).
    virtual HRESULT __stdcall SetFormula(int formula) = 0;
    // The record's own lists: changes through them change the record.
    virtual HRESULT __stdcall GetDetailItems(IKESTRALOTaxDetailItems** rows) = 0;
    virtual HRESULT __stdcall GetServiceUnits(IServiceUnitItems** units) = 0;
    // Part of a filed declaration: never deleted, its sheets are read only.
    virtual BOOL __stdcall IsDeclared() = 0;
    // Recomputes the record for an edited work copy of one of its rows (the
    // row itself is left alone: the caller assigns the work copy back when it
    // accepts). kCalculateRefused: refused, `message` says why and `fieldKey`
    // names the field; kCalculateWithMessage: accepted, `message` concerns
    // `fieldKey`; any other answer: accepted. The texts are empty when there is
    // nothing to say.
    virtual int __stdcall CalculateTax(IKESTRALOTaxDetailItem* row, BSTR* fieldKey, BSTR* message) = 0;
    // Called (0, 0) each, in this order, when the editor opens a sheet while no
    // sheet is current; 0 = done.
    virtual int __stdcall PrepareEdit(int reserved1, int reserved2) = 0;
    virtual int __stdcall PrepareEditEx(int reserved1, int reserved2) = 0;
    // Called (0, 0) once on a new record after its header was written.
    virtual int __stdcall InitNewRecord(int reserved1, int reserved2) = 0;
    // The row another row's edits are bounded by: for a row of the record,
    // S_OK with its reference row, S_FALSE and nothing when it has none.
    virtual HRESULT __stdcall GetReferenceRow(IKESTRALOTaxDetailItem* row, IKESTRALOTaxDetailItem** reference) = 0;
    // The same for the annual bonus row.
    virtual HRESULT __stdcall GetBonusReferenceRow(IKESTRALOTaxDetailItem** reference) = 0;
    // The text that identifies the record (its insurance details carry it).
    virtual HRESULT __stdcall GetRecordKey(BSTR* key) = 0;
    // The record's tax-deferred pension value of one income month, which the
    // pension validation compares with.
    virtual CY __stdcall GetSYYLBXMonthValue(const wchar_t* incomeMonth) = 0;
};

// Besides these fields a record answers, read only (SetValueByName refuses
// them with E_INVALIDARG), its person's GH, XM, ZZLX, ZZHM, GJ and LHSJ, BBLB
// the name of its kind, and SRE and YBTSE the sums of its rows' settlements:
// the keys the check-results list reads through the record itself.
inline constexpr FieldInfo kSummaryItemFields[] = {
    {L"SDYF", L"所得月份", FieldType::Text},
    {L"SBND", L"申报年度", FieldType::Text},      {L"SBLB", L"申报种类", FieldType::Text},
    {L"SBQJQ", L"申报期间起", FieldType::Date},   {L"SBQJZ", L"申报期间止", FieldType::Date},
    {L"SFGG", L"是否高管", FieldType::Integer},   {L"ZHNS", L"在华年数", FieldType::Integer},
    {L"JNWFWDW1", L"境内外服务单位1", FieldType::Text}, {L"JNWFWZW1", L"职务1", FieldType::Text},
    {L"JNWFWDD1", L"服务地点1", FieldType::Text},
    {L"JNWFWDW2", L"境内外服务单位2", FieldType::Text}, {L"JNWFWZW2", L"职务2", FieldType::Text},
    {L"JNWFWDD2", L"服务地点2", FieldType::Text},
    {L"JNWFWDW3", L"境内外服务单位3", FieldType::Text}, {L"JNWFWZW3", L"职务3", FieldType::Text},
    {L"JNWFWDD3", L"服务地点3", FieldType::Text},
};

struct IKESTRALOTaxSummaryItems : IItems {};

// The list page's query. Every condition empty: every record.
struct IKESTRALOQueryCondition : IUnknown {
    virtual HRESULT __stdcall GetMonthFrom(BSTR* month) = 0;
    virtual HRESULT __stdcall GetMonthTo(BSTR* month) = 0;
    // A code of DeclareKindDict.
    virtual HRESULT __stdcall SetCondKindCode(const wchar_t* code) = 0;
    // Records whose person's name contains the text.
    virtual HRESULT __stdcall SetCondName(const wchar_t* name) = 0;
    virtual HRESULT __stdcall SetCondCertType(const wchar_t* code) = 0;
    // Records whose person's certificate number contains the text.
    virtual HRESULT __stdcall SetCondCertNo(const wchar_t* number) = 0;
    virtual HRESULT __stdcall SetCondCountry(const wchar_t* code) = 0;
    // Bounds "yyyymm" of the record's period (SDYF), both inclusive; empty =
    // no bound.
    virtual HRESULT __stdcall SetMonthFrom(const wchar_t* month) = 0;
    virtual HRESULT __stdcall SetMonthTo(const wchar_t* month) = 0;
    virtual HRESULT __stdcall Clear() = 0;
};

// ---------------------------------------------------------------------------
// The annual tax manager

// Sheets of ExportSummaryItem: 0 to 4 one sheet (the editor's tabs), 5 all.
constexpr int kExportAllSheets = 5;

struct IKESTRALOTaxManager : IUnknown {
    // A new empty record (no person, no rows).
    virtual HRESULT __stdcall NewSummaryItem(IKESTRALOTaxSummaryItem** record) = 0;
    virtual HRESULT __stdcall NewSummaryItems(IKESTRALOTaxSummaryItems** list) = 0;
    virtual HRESULT __stdcall NewQueryCondition(IKESTRALOQueryCondition** condition) = 0;
    // The sink the manager reports into when an operation is given none.
    virtual HRESULT __stdcall SetMessageSink(IErrorSink* sink) = 0;
    // in/out `list`: the stored records that meet `condition` (nothing: every
    // record), in the host's order; the records are the stored ones. `reserved`
    // is 0.
    virtual int __stdcall QuerySummaryItems(IKESTRALOTaxSummaryItems** list, IKESTRALOQueryCondition* condition,
                                            int reserved, IErrorSink* sink) = 0;
    // `command` kSaveInsert, kSaveUpdate or kSaveDelete; every record of the
    // list is inserted, updated or deleted, or none is (the result says why).
    virtual int __stdcall SaveSummaryItems(IKESTRALOTaxSummaryItems* list, const wchar_t* command,
                                           IErrorSink* sink) = 0;
    // in/out `persons`: the eligible persons that have no record of the
    // period's annual declaration.
    virtual int __stdcall GetNsrWithoutAnnualData(INsrItems** persons, const wchar_t* period, IErrorSink* sink) = 0;
    // Makes and stores a record for each person from the year's monthly wage
    // data; in/out `records`: the new records.
    virtual int __stdcall GenerateAnnualData(INsrItems* persons, IKESTRALOTaxSummaryItems** records,
                                             IErrorSink* sink) = 0;
    // A new record (not stored) for the person, of the kind and year, filled
    // from the year's monthly data; S_FALSE and nothing when the person has no
    // data for that year.
    virtual HRESULT __stdcall BuildSummaryItem(INsrItem* person, const wchar_t* period, const wchar_t* kindCode,
                                               const wchar_t* year, IKESTRALOTaxSummaryItem** record) = 0;
    // The income months that may be queried, "yyyy年MM月", one a line (CR LF
    // between), oldest first.
    virtual HRESULT __stdcall GetIncomeMonths(BSTR* lines) = 0;
    // -1 on failure.
    virtual int __stdcall PrintSummaryItems(IKESTRALOTaxSummaryItems* list, IErrorSink* sink) = 0;
    // Writes the list to `path` as a spreadsheet.
    virtual int __stdcall ExportSummaryItems(IKESTRALOTaxSummaryItems* list, const wchar_t* path) = 0;
    // Writes the record's sheet `sheet` (0 to 4, kExportAllSheets for all five).
    virtual int __stdcall ExportSummaryItem(IKESTRALOTaxSummaryItem* record, const wchar_t* path, int sheet,
                                            IErrorSink* sink) = 0;
    // The sheets of tabs 0 to 4; `monthLengths` points to twelve day counts,
    // January first, of the year of the record's period start. -1 on failure.
    virtual int __stdcall PrintWorkPeriodSheet(IKESTRALOTaxSummaryItem* record, const int* monthLengths,
                                               IErrorSink* sink) = 0;
    virtual int __stdcall PrintWageIncomeSheet(IKESTRALOTaxSummaryItem* record, const int* monthLengths,
                                               IErrorSink* sink) = 0;
    virtual int __stdcall PrintExemptIncomeSheet(IKESTRALOTaxSummaryItem* record, const int* monthLengths,
                                                 IErrorSink* sink) = 0;
    virtual int __stdcall PrintDeductionSheet(IKESTRALOTaxSummaryItem* record, const int* monthLengths,
                                              IErrorSink* sink) = 0;
    virtual int __stdcall PrintSettlementSheet(IKESTRALOTaxSummaryItem* record, const int* monthLengths,
                                               IErrorSink* sink) = 0;
    virtual HRESULT __stdcall GetLastResult(IOperationResult** result) = 0;
    // A new empty detail row (its row code empty: a total row until filled).
    virtual HRESULT __stdcall NewDetailRow(IKESTRALOTaxDetailItem** row) = 0;
    virtual HRESULT __stdcall NewDetailRows(IKESTRALOTaxDetailItems** rows) = 0;
    // The insurance managers of the pre-tax deductions sheet.
    virtual HRESULT __stdcall GetSYJKBXManager(IWJRSYJKBXManager** manager) = 0;
    virtual HRESULT __stdcall GetSYYLBXManager(IWJRSYYLBXManager** manager) = 0;
};

__CRT_UUID_DECL(INsrItem, 0x4887AAE7, 0xB55D, 0x455D, 0x91, 0xD9, 0x55, 0xB8, 0xA9, 0x37, 0xC2, 0x19)  // {4887AAE7-B55D-455D-91D9-55B8A937C219}
__CRT_UUID_DECL(INsrItems, 0x13D338AA, 0x70F3, 0x4DFB, 0xB7, 0x1C, 0x47, 0x79, 0x53, 0x92, 0xBB, 0xEE)  // {13D338AA-70F3-4DFB-B71C-47795392BBEE}
__CRT_UUID_DECL(ITaxNsrManager, 0x523BB025, 0x5142, 0x4072, 0x95, 0x13, 0xCB, 0x89, 0x21, 0x8C, 0xAE, 0x6A)  // {523BB025-5142-4072-9513-CB89218CAE6A}
__CRT_UUID_DECL(IGZTSInfo, 0x3183E802, 0x55AB, 0x408C, 0x94, 0xBB, 0x41, 0x4A, 0xD2, 0x42, 0x89, 0x50)  // {3183E802-55AB-408C-94BB-414AD2428950}
__CRT_UUID_DECL(ISDQRSInfo, 0x053B1412, 0xE4C1, 0x411E, 0x96, 0x92, 0x7C, 0x09, 0x12, 0x10, 0x67, 0xDE)  // {053B1412-E4C1-411E-9692-7C09121067DE}
__CRT_UUID_DECL(IMSSDInfo, 0x0FEAB60E, 0x71F5, 0x4D3A, 0x99, 0xFD, 0x70, 0x91, 0xDA, 0x23, 0xFD, 0x61)  // {0FEAB60E-71F5-4D3A-99FD-7091DA23FD61}
__CRT_UUID_DECL(ISQKCItemInfo, 0x44FB6F0F, 0x413B, 0x4217, 0xA8, 0x69, 0x18, 0xC0, 0x57, 0x78, 0x6C, 0x2F)  // {44FB6F0F-413B-4217-A869-18C057786C2F}
__CRT_UUID_DECL(IGRSDInfo, 0x1B2AFA1A, 0x609A, 0x4B36, 0x89, 0x8B, 0xFF, 0xB0, 0x02, 0xEA, 0xCC, 0x81)  // {1B2AFA1A-609A-4B36-898B-FFB002EACC81}
__CRT_UUID_DECL(IKESTRALOTaxDetailItem, 0x6ABE9C6C, 0xFD41, 0x466A, 0x9A, 0xE3, 0x61, 0x73, 0x4C, 0xF1, 0x21, 0x69)  // {6ABE9C6C-FD41-466A-9AE3-61734CF12169}
__CRT_UUID_DECL(IKESTRALOTaxDetailItems, 0xBA486501, 0x3217, 0x4A61, 0xAA, 0x4E, 0x61, 0x12, 0x34, 0xF0, 0x44, 0x55)  // {BA486501-3217-4A61-AA4E-611234F04455}
__CRT_UUID_DECL(IServiceUnitItem, 0x5159875A, 0x029B, 0x4E00, 0x93, 0xDD, 0x76, 0xC9, 0x79, 0xC7, 0x24, 0x28)  // {5159875A-029B-4E00-93DD-76C979C72428}
__CRT_UUID_DECL(IServiceUnitItems, 0x749CDB15, 0x0319, 0x4E83, 0xA6, 0xC6, 0xEC, 0x54, 0x42, 0x07, 0xF3, 0x9A)  // {749CDB15-0319-4E83-A6C6-EC544207F39A}
__CRT_UUID_DECL(IKESTRALOTaxSummaryItem, 0x77515158, 0x5D48, 0x4DFD, 0xA5, 0x5A, 0x47, 0xD1, 0x3E, 0xA1, 0xF2, 0x39)  // {77515158-5D48-4DFD-A55A-47D13EA1F239}
__CRT_UUID_DECL(IKESTRALOTaxSummaryItems, 0x60C2C592, 0x5122, 0x4EE8, 0x81, 0x4B, 0x5C, 0x03, 0x67, 0x65, 0x40, 0xA4)  // {60C2C592-5122-4EE8-814B-5C03676540A4}
__CRT_UUID_DECL(IKESTRALOQueryCondition, 0xBEDDCC9F, 0x8376, 0x4365, 0xAB, 0x6A, 0x68, 0x50, 0xFA, 0x65, 0x61, 0x9B)  // {BEDDCC9F-8376-4365-AB6A-6850FA65619B}
__CRT_UUID_DECL(IKESTRALOTaxManager, 0x820A925B, 0x3AAE, 0x4FAB, 0x81, 0x2A, 0xEE, 0xD4, 0xA8, 0x55, 0x57, 0x38)  // {820A925B-3AAE-4FAB-812A-EED4A8555738}
