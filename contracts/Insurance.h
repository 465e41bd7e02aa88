#pragma once
// The insurance details behind two pre-tax deductions of a month row: the
// commercial health insurance policies (SYJKBX) and the tax-deferred pension
// insurance deductions (SYYLBX), each kept by its manager as a summary of one
// income month with up to five details. The annual tax manager hands out both
// managers. Conventions: BusinessObjects.h; INsrItem is in AnnualTax.h.
#include "contracts/BusinessObjects.h"

struct INsrItem;

// Answers of ValidateInsuranceSummary.
constexpr int kValidateRefused = -1;     // refused: the message says why, the key names the field
constexpr int kValidateWithMessage = 1;  // accepted with a message to show

// At most this many details in a summary (the dialogs refuse a sixth).
constexpr int kInsuranceDetailLimit = 5;

// ---------------------------------------------------------------------------
// Commercial health insurance

// One policy. Every field can be read and written by key (table below) as well.
struct ISYJKBXDetailInfo : IBusinessObject {
    // What a new policy is stamped with.
    virtual HRESULT __stdcall SetRecordKey(const wchar_t* key) = 0;
    virtual HRESULT __stdcall SetNsrKey(const wchar_t* key) = 0;
    virtual HRESULT __stdcall SetIncomeMonth(const wchar_t* month) = 0;
    virtual HRESULT __stdcall SetKindCode(const wchar_t* code) = 0;
    virtual HRESULT __stdcall SetRowCode(const wchar_t* code) = 0;
    // The deduction period: the first and the last day of the income month.
    virtual HRESULT __stdcall SetDeductionPeriod(DATE start, DATE end) = 0;
    // The tax-preference identification code.
    virtual HRESULT __stdcall GetSYSBM(BSTR* code) = 0;
    virtual HRESULT __stdcall SetSYSBM(const wchar_t* code) = 0;
    // The policy's effective date, 0 for none.
    virtual DATE __stdcall GetBDSXRQ() = 0;
    virtual HRESULT __stdcall SetBDSXRQ(DATE day) = 0;
    // Annual premium, monthly premium, amount deducted this period.
    virtual CY __stdcall GetNDBF() = 0;
    virtual HRESULT __stdcall SetNDBF(CY amount) = 0;
    virtual CY __stdcall GetYDBF() = 0;
    virtual HRESULT __stdcall SetYDBF(CY amount) = 0;
    virtual CY __stdcall GetBQKCJE() = 0;
    virtual HRESULT __stdcall SetBQKCJE(CY amount) = 0;
};

inline constexpr FieldInfo kSYJKBXDetailFields[] = {
    {L"RECORDKEY", L"记录标识", FieldType::Text}, {L"NSRKEY", L"纳税人标识", FieldType::Text},
    {L"SDYF", L"所得月份", FieldType::Text},      {L"SBLB", L"申报种类", FieldType::Text},
    {L"SDXM", L"所得项目", FieldType::Text},      {L"KCQJQ", L"扣除期间起", FieldType::Date},
    {L"KCQJZ", L"扣除期间止", FieldType::Date},   {L"SYSBM", L"税优识别码", FieldType::Text},
    {L"BDSXRQ", L"保单生效日期", FieldType::Date}, {L"NDBF", L"年度保费", FieldType::Currency},
    {L"YDBF", L"月度保费", FieldType::Currency},  {L"BQKCJE", L"本期扣除金额", FieldType::Currency},
};

struct ISYJKBXDetailInfos : IItems {};

// The policies of one month of one record. Assign copies the details.
struct ISYJKBXSummaryItem : IBusinessObject {
    // Recomputes the total from the details' BQKCJE.
    virtual HRESULT __stdcall RecalcTotal() = 0;
    virtual CY __stdcall GetTotal() = 0;
    virtual HRESULT __stdcall SetRowCode(const wchar_t* code) = 0;
    // S_FALSE and nothing when the summary has no person.
    virtual HRESULT __stdcall GetSummaryNsrItem(INsrItem** person) = 0;
    virtual HRESULT __stdcall GetSummaryIncomeMonth(BSTR* month) = 0;
    // The summary's own list: changes through it change the summary.
    virtual HRESULT __stdcall GetInsuranceDetails(ISYJKBXDetailInfos** details) = 0;
    // Appends the details of `details` (the same objects).
    virtual HRESULT __stdcall AddInsuranceDetails(ISYJKBXDetailInfos* details) = 0;
    // The month row's amount (QTSYJKBX), which the validation compares with.
    virtual HRESULT __stdcall SetRowAmount(CY amount) = 0;
    // What the summary was made with (NewInsuranceSummary, SetRowCode).
    virtual HRESULT __stdcall GetSummaryRecordKey(BSTR* key) = 0;
    virtual HRESULT __stdcall GetSummaryKindCode(BSTR* code) = 0;
    virtual HRESULT __stdcall GetSummaryRowCode(BSTR* code) = 0;
};

struct IWJRSYJKBXManager : IUnknown {
    // A new empty summary of that record's month.
    virtual HRESULT __stdcall NewInsuranceSummary(const wchar_t* recordKey, INsrItem* person,
                                                  const wchar_t* incomeMonth, const wchar_t* kindCode,
                                                  ISYJKBXSummaryItem** summary) = 0;
    // Fills `summary` from the one saved for its record and `incomeMonth`
    // (details replaced); leaves it as it is when none is saved. `reserved` is 0.
    virtual int __stdcall LoadInsuranceSummary(const wchar_t* incomeMonth, ISYJKBXSummaryItem* summary,
                                               int reserved) = 0;
    virtual HRESULT __stdcall NewInsuranceDetailList(ISYJKBXDetailInfos** details) = 0;
    // in/out `details`: the policies another source (the person's own filing)
    // has for that row and month; often none. `reserved` is 0.
    virtual int __stdcall FetchOtherSourceDetails(const wchar_t* rowId, const wchar_t* incomeMonth,
                                                  ISYJKBXDetailInfos** details, const wchar_t* nsrKey,
                                                  int reserved) = 0;
    virtual HRESULT __stdcall NewInsuranceDetail(ISYJKBXDetailInfo** detail) = 0;
    // kValidateRefused: `fieldKey` names the field (a key of the detail table),
    // `message` says why; kValidateWithMessage: accepted, show `message`; any
    // other answer: accepted. `further` is more text the dialog doesn't show.
    virtual int __stdcall ValidateInsuranceSummary(ISYJKBXSummaryItem* summary, BSTR* fieldKey, BSTR* message,
                                                   BSTR* further) = 0;
    virtual HRESULT __stdcall GetLastResult(IOperationResult** result) = 0;
};

// ---------------------------------------------------------------------------
// Tax-deferred pension insurance

// One deduction. Every field can be read and written by key (table below).
struct ISYYLBXDetailInfo : IBusinessObject {
    virtual HRESULT __stdcall SetNsrKey(const wchar_t* key) = 0;
    virtual HRESULT __stdcall SetIncomeMonth(const wchar_t* month) = 0;
    virtual HRESULT __stdcall SetKindCode(const wchar_t* code) = 0;
    virtual HRESULT __stdcall SetRowCode(const wchar_t* code) = 0;
    // The pension account number, the declared deduction month, the tax check
    // code.
    virtual HRESULT __stdcall GetSYYLZHBH(BSTR* number) = 0;
    virtual HRESULT __stdcall SetSYYLZHBH(const wchar_t* number) = 0;
    virtual HRESULT __stdcall GetSBKCYF(BSTR* month) = 0;
    virtual HRESULT __stdcall SetSBKCYF(const wchar_t* month) = 0;
    virtual HRESULT __stdcall GetBSJYM(BSTR* code) = 0;
    virtual HRESULT __stdcall SetBSJYM(const wchar_t* code) = 0;
    virtual CY __stdcall GetNDBF() = 0;
    virtual HRESULT __stdcall SetNDBF(CY amount) = 0;
    virtual CY __stdcall GetYDBF() = 0;
    virtual HRESULT __stdcall SetYDBF(CY amount) = 0;
    virtual CY __stdcall GetBQKCJE() = 0;
    virtual HRESULT __stdcall SetBQKCJE(CY amount) = 0;
};

inline constexpr FieldInfo kSYYLBXDetailFields[] = {
    {L"NSRKEY", L"纳税人标识", FieldType::Text},       {L"SDYF", L"所得月份", FieldType::Text},
    {L"SBLB", L"申报种类", FieldType::Text},           {L"SDXM", L"所得项目", FieldType::Text},
    {L"SYYLZHBH", L"税延养老账号编号", FieldType::Text}, {L"SBKCYF", L"申报扣除月份", FieldType::Text},
    {L"BSJYM", L"报税校验码", FieldType::Text},        {L"NDBF", L"年度保费", FieldType::Currency},
    {L"YDBF", L"月度保费", FieldType::Currency},       {L"BQKCJE", L"本期扣除金额", FieldType::Currency},
};

struct ISYYLBXDetailInfos : IItems {};

// The deductions of one month of one record. Assign copies the details.
struct ISYYLBXSummaryItem : IBusinessObject {
    virtual HRESULT __stdcall RecalcTotal() = 0;
    virtual CY __stdcall GetTotal() = 0;
    virtual HRESULT __stdcall SetRowCode(const wchar_t* code) = 0;
    virtual HRESULT __stdcall GetSummaryNsrItem(INsrItem** person) = 0;
    virtual HRESULT __stdcall GetSummaryIncomeMonth(BSTR* month) = 0;
    virtual HRESULT __stdcall GetInsuranceDetails(ISYYLBXDetailInfos** details) = 0;
    virtual HRESULT __stdcall AddInsuranceDetails(ISYYLBXDetailInfos* details) = 0;
    // The month row's amount (QTSYYLBX).
    virtual HRESULT __stdcall SetRowAmount(CY amount) = 0;
    // The record's value for the month (IKESTRALOTaxSummaryItem::
    // GetSYYLBXMonthValue).
    virtual HRESULT __stdcall SetMonthValue(CY amount) = 0;
    // A new detail, not in the summary, for a cell edit's work copy.
    virtual HRESULT __stdcall NewInsuranceDetail(ISYYLBXDetailInfo** detail) = 0;
    virtual HRESULT __stdcall GetSummaryRecordKey(BSTR* key) = 0;
    virtual HRESULT __stdcall GetSummaryKindCode(BSTR* code) = 0;
    virtual HRESULT __stdcall GetSummaryRowCode(BSTR* code) = 0;
};

struct IWJRSYYLBXManager : IUnknown {
    virtual HRESULT __stdcall NewInsuranceSummary(const wchar_t* recordKey, INsrItem* person,
                                                  const wchar_t* incomeMonth, const wchar_t* kindCode,
                                                  ISYYLBXSummaryItem** summary) = 0;
    virtual int __stdcall LoadInsuranceSummary(const wchar_t* incomeMonth, ISYYLBXSummaryItem* summary,
                                               int reserved) = 0;
    virtual HRESULT __stdcall NewInsuranceDetailList(ISYYLBXDetailInfos** details) = 0;
    virtual int __stdcall FetchOtherSourceDetails(const wchar_t* rowId, const wchar_t* incomeMonth,
                                                  ISYYLBXDetailInfos** details, const wchar_t* nsrKey,
                                                  int reserved) = 0;
    virtual HRESULT __stdcall NewInsuranceDetail(ISYYLBXDetailInfo** detail) = 0;
    // As the health insurance's; the dialog also reads the failing row from
    // the message: its third character is the row's number (1 first).
    virtual int __stdcall ValidateInsuranceSummary(ISYYLBXSummaryItem* summary, BSTR* fieldKey, BSTR* message,
                                                   BSTR* further) = 0;
    virtual HRESULT __stdcall GetLastResult(IOperationResult** result) = 0;
};

__CRT_UUID_DECL(ISYJKBXDetailInfo, 0x9C46F3FC, 0x496C, 0x4C1C, 0x92, 0xDD, 0x04, 0x90, 0xCE, 0x04, 0xD5, 0xEF)  // {9C46F3FC-496C-4C1C-92DD-0490CE04D5EF}
__CRT_UUID_DECL(ISYJKBXDetailInfos, 0xE5224535, 0xCB7E, 0x4F46, 0x81, 0x67, 0x35, 0xE4, 0x4D, 0x4D, 0xBA, 0xB2)  // {E5224535-CB7E-4F46-8167-35E44D4DBAB2}
__CRT_UUID_DECL(ISYJKBXSummaryItem, 0x28083FD2, 0xCCC4, 0x4AF2, 0x84, 0xA6, 0x1D, 0x8A, 0xC6, 0x34, 0x7C, 0xBE)  // {28083FD2-CCC4-4AF2-84A6-1D8AC6347CBE}
__CRT_UUID_DECL(IWJRSYJKBXManager, 0x31AB8C22, 0xC73C, 0x4646, 0xB7, 0xF1, 0xC4, 0x34, 0x60, 0x7D, 0xC6, 0x1B)  // {31AB8C22-C73C-4646-B7F1-C434607DC61B}
__CRT_UUID_DECL(ISYYLBXDetailInfo, 0xBD483E57, 0xE93B, 0x489B, 0x84, 0xCD, 0x24, 0x30, 0xE0, 0x80, 0xAF, 0xB9)  // {BD483E57-E93B-489B-84CD-2430E080AFB9}
__CRT_UUID_DECL(ISYYLBXDetailInfos, 0x3C0653E1, 0xD22D, 0x4ACE, 0xA4, 0xEE, 0x87, 0x96, 0x1F, 0x0B, 0xC7, 0xDC)  // {3C0653E1-D22D-4ACE-A4EE-87961F0BC7DC}
__CRT_UUID_DECL(ISYYLBXSummaryItem, 0x44854A63, 0x1432, 0x41A0, 0xAF, 0x91, 0xD8, 0x4F, 0x3F, 0xED, 0xC2, 0x02)  // {44854A63-1432-41A0-AF91-D84F3FEDC202}
__CRT_UUID_DECL(IWJRSYYLBXManager, 0xE5E87007, 0x5B93, 0x4583, 0x83, 0x4F, 0x6A, 0x6C, 0x40, 0x06, 0xB3, 0x71)  // {E5E87007-5B93-4583-834F-6A6C4006B371}
