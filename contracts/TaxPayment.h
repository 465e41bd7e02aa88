#pragma once
// Payment of the declared tax by bank deduction under a three-party agreement:
// the tax payment manager, payment batches (one per declared report) with
// their collection items, the agent's agreements, the payment query condition
// and the spreadsheet export request. Conventions: BusinessObjects.h; payment
// states: Declaration.h. Periods are "yyyymm" texts.
#include "contracts/BusinessObjects.h"
#include "contracts/HostServices.h"

// One collection item (征收品目) of a batch. Fields by key: table below.
struct ITaxPayG3ZSPMItem : IBusinessObject {
    virtual HRESULT __stdcall GetItemName(BSTR* name) = 0;
    // The rate in percent.
    virtual CY __stdcall GetRate() = 0;
    // The tax period the item belongs to.
    virtual DATE __stdcall GetPeriodStart() = 0;
    virtual DATE __stdcall GetPeriodEnd() = 0;
    virtual CY __stdcall GetAmountToPay() = 0;
    // The last day of payment.
    virtual DATE __stdcall GetDeadline() = 0;
    virtual CY __stdcall GetAmountPaid() = 0;
};

inline constexpr FieldInfo kZSPMItemFields[] = {
    {L"ZSPM", L"征收品目", FieldType::Text},         {L"SL", L"税率", FieldType::Currency},
    {L"SKSSQ_Q", L"税款所属期起", FieldType::Date},  {L"SKSSQ_Z", L"税款所属期止", FieldType::Date},
    {L"YBTSE", L"应补（退）税额", FieldType::Currency}, {L"SJSE", L"实缴税额", FieldType::Currency},
    {L"JKQX", L"缴款期限", FieldType::Date},
};

struct ITaxPayG3ZSPMItems : IItems {};

// A three-party agreement between the agent, its bank and the tax bureau.
struct ITaxPayG3XYItem : IBusinessObject {
    virtual BOOL __stdcall IsValid() = 0;
    virtual HRESULT __stdcall GetAgreementNo(BSTR* number) = 0;
    virtual HRESULT __stdcall GetBank(BSTR* bank) = 0;
    virtual HRESULT __stdcall GetAccountName(BSTR* name) = 0;
    virtual HRESULT __stdcall GetAccount(BSTR* account) = 0;
    // Compared with IKjywrInfo::GetMatchKey: the agent's own agreement.
    virtual HRESULT __stdcall GetMatchKey(BSTR* key) = 0;
};

inline constexpr FieldInfo kAgreementFields[] = {
    {L"SFXYH", L"三方协议号", FieldType::Text}, {L"KHYH", L"开户银行", FieldType::Text},
    {L"ZHMC", L"账户名称", FieldType::Text},    {L"JKZH", L"缴款账户", FieldType::Text},
    {L"PPM", L"匹配码", FieldType::Text},       {L"YXBZ", L"是否有效", FieldType::Integer},
};

struct ITaxPayG3XYItems : IItems {};

// A payment batch: the tax of one declared report. Fields by key (the footer
// sums read YBTSE and SJSE): table below.
struct ITaxPayG3PCItem : IBusinessObject {
    virtual HRESULT __stdcall GetIncomeMonth(BSTR* period) = 0;
    // The report's key (IKESTRALODeclareInfos::FindInfo).
    virtual HRESULT __stdcall GetReportKey(BSTR* key) = 0;
    virtual CY __stdcall GetAmountToPay() = 0;
    virtual DATE __stdcall GetDeadline() = 0;
    // The batch's own collection items.
    virtual HRESULT __stdcall GetZSPMItems(ITaxPayG3ZSPMItems** items) = 0;
    // What a payment deducts from the account.
    virtual CY __stdcall GetDeductAmount() = 0;
    virtual CY __stdcall GetAmountPaid() = 0;
    // What the bureau's feedback says was deducted.
    virtual CY __stdcall GetFeedbackAmount() = 0;
    // The bureau has settled the payment.
    virtual BOOL __stdcall IsSettled() = 0;
    // 0 when not paid.
    virtual DATE __stdcall GetPaymentDate() = 0;
    // A payment state (Declaration.h).
    virtual int __stdcall GetPaymentState() = 0;
    // The text of a payment state: "缴款成功" for 1, "已缴款未反馈" for 5 and so on.
    virtual HRESULT __stdcall GetPaymentStateText(int state, BSTR* text) = 0;
    // S_FALSE and nothing when the batch was paid under no agreement yet.
    virtual HRESULT __stdcall GetAgreement(ITaxPayG3XYItem** agreement) = 0;
};

inline constexpr FieldInfo kBatchFields[] = {
    {L"SDYF", L"所得月份", FieldType::Text},         {L"BBKEY", L"申报表标识", FieldType::Text},
    {L"YBTSE", L"应补（退）税额", FieldType::Currency}, {L"SJSE", L"实缴税额", FieldType::Currency},
    {L"KKJE", L"扣款金额", FieldType::Currency},      {L"FKJE", L"反馈金额", FieldType::Currency},
    {L"JKQX", L"缴款期限", FieldType::Date},          {L"JKRQ", L"缴款日期", FieldType::Date},
    {L"JKZT", L"缴款状态", FieldType::Integer},
};

struct ITaxPayG3PCItems : IItems {};

// The payment pages' query; after Clear every bound is empty and every state
// counts.
struct ITaxPayG3PCQueryCondition : IUnknown {
    virtual HRESULT __stdcall Clear() = 0;
    // Income-month bounds "yyyymm", both inclusive.
    virtual HRESULT __stdcall SetMonthFrom(const wchar_t* month) = 0;
    virtual HRESULT __stdcall SetMonthTo(const wchar_t* month) = 0;
    // Only batches in this payment state.
    virtual HRESULT __stdcall SetPaymentState(int state) = 0;
    // Payment-date bounds, both inclusive (whole days).
    virtual HRESULT __stdcall SetPaymentDateFrom(DATE day) = 0;
    virtual HRESULT __stdcall SetPaymentDateTo(DATE day) = 0;
};

// What ExportToExcel writes: items of the layout named by the kind key
// ("JKMX", "LSCX_PC", "LSCX_MX").
struct IExportRequest : IUnknown {
    // 1: a spreadsheet file.
    virtual HRESULT __stdcall SetExportMode(int mode) = 0;
    virtual HRESULT __stdcall SetFileName(const wchar_t* path) = 0;
    virtual HRESULT __stdcall SetKindKey(const wchar_t* key) = 0;
    // The request keeps a reference to the list.
    virtual HRESULT __stdcall SetItems(IItems* items) = 0;
};

struct IKESTRALOTaxPayManager : IUnknown {
    virtual HRESULT __stdcall NewQueryCondition(ITaxPayG3PCQueryCondition** condition) = 0;
    virtual HRESULT __stdcall NewBatchList(ITaxPayG3PCItems** batches) = 0;
    virtual HRESULT __stdcall NewAgreementList(ITaxPayG3XYItems** agreements) = 0;
    // in/out: the agent's agreements, valid or not.
    virtual int __stdcall GetAgreements(ITaxPayG3XYItems** agreements, IErrorSink* sink) = 0;
    // in/out `batches`: the unpaid batches of declared reports in the
    // condition's months, with their collection items.
    virtual int __stdcall QueryPayableBatches(ITaxPayG3PCItems** batches, ITaxPayG3PCQueryCondition* condition,
                                              IErrorSink* sink) = 0;
    // Asks the bureau for the deduction feedback of `batches` (nothing: of
    // every paid batch in the condition's months).
    virtual int __stdcall FetchPaymentFeedback(ITaxPayG3PCQueryCondition* condition, ITaxPayG3PCItems* batches,
                                               IErrorSink* sink) = 0;
    // Writes the request's items to its file.
    virtual int __stdcall ExportToExcel(IExportRequest* request, IErrorSink* sink) = 0;
    virtual HRESULT __stdcall GetLastResult(IOperationResult** result) = 0;
    // Pays the batches by deduction under `agreement`; in/out `batches`: the
    // same batches as paid. -1 on failure.
    virtual int __stdcall PayTax(ITaxPayG3XYItem* agreement, ITaxPayG3PCItems** batches, IErrorSink* sink) = 0;
    // in/out `batches`: the batches already paid that meet the condition.
    virtual int __stdcall QueryPaymentHistory(ITaxPayG3PCQueryCondition* condition, ITaxPayG3PCItems** batches,
                                              IErrorSink* sink) = 0;
};

__CRT_UUID_DECL(ITaxPayG3ZSPMItem, 0xF735C096, 0x07C4, 0x4BCD, 0x8F, 0xA9, 0xC8, 0x40, 0x8A, 0x57, 0xD3, 0xC1)  // {F735C096-07C4-4BCD-8FA9-C8408A57D3C1}
__CRT_UUID_DECL(ITaxPayG3ZSPMItems, 0x4524DD04, 0x2A63, 0x413D, 0xB3, 0x22, 0xD2, 0x6A, 0x99, 0xA0, 0x94, 0x20)  // {4524DD04-2A63-413D-B322-D26A99A09420}
__CRT_UUID_DECL(ITaxPayG3XYItem, 0xDDA19C92, 0xADD9, 0x4F15, 0xBC, 0x99, 0x25, 0x02, 0xE3, 0x97, 0xE7, 0x63)  // {DDA19C92-ADD9-4F15-BC99-2502E397E763}
__CRT_UUID_DECL(ITaxPayG3XYItems, 0x22CE4C7B, 0x63F0, 0x4324, 0xB7, 0xC4, 0x8B, 0x21, 0xF9, 0x83, 0xCF, 0x21)  // {22CE4C7B-63F0-4324-B7C4-8B21F983CF21}
__CRT_UUID_DECL(ITaxPayG3PCItem, 0xD92470B1, 0x21CE, 0x462F, 0xA8, 0x8B, 0xA0, 0x7E, 0xE3, 0x80, 0x8D, 0x5B)  // {D92470B1-21CE-462F-A88B-A07EE3808D5B}
__CRT_UUID_DECL(ITaxPayG3PCItems, 0xC1AF13E9, 0xC758, 0x4911, 0x99, 0x2A, 0x0A, 0x3B, 0x9E, 0x5F, 0x47, 0xD3)  // {C1AF13E9-C758-4911-992A-0A3B9E5F47D3}
__CRT_UUID_DECL(ITaxPayG3PCQueryCondition, 0x88C37AE8, 0xFD06, 0x47E2, 0x9F, 0x55, 0x0E, 0x24, 0xBC, 0x4D, 0x31, 0x1E)  // {88C37AE8-FD06-47E2-9F55-0E24BC4D311E}
__CRT_UUID_DECL(IExportRequest, 0x06DAD754, 0x41BD, 0x4A19, 0xB6, 0xE8, 0xEB, 0xA7, 0xA0, 0x50, 0x95, 0x0F)  // {06DAD754-41BD-4A19-B6E8-EBA7A050950F}
__CRT_UUID_DECL(IKESTRALOTaxPayManager, 0xA941A769, 0xD29B, 0x407E, 0x8D, 0xA9, 0x80, 0x90, 0xB7, 0xB9, 0x76, 0x71)  // {A941A769-D29B-407E-8DA9-8090B7B97671}
