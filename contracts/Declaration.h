#pragma once
// The declaration reports of the annual settlement and the declaration manager
// that sends them to the tax bureau, fetches the bureau's feedback, voids,
// corrects and undoes them. A report covers the annual records of one period
// and kind. Conventions: BusinessObjects.h. Periods are "yyyymm" texts.
#include "contracts/BusinessObjects.h"
#include "contracts/HostServices.h"

// Report states (GetReportState): 0 not sent; 1 a send failed; 2 sent (the
// period counts as filed); 3 sent, then voided or refused by the bureau. A
// report has feedback to show when its state is 2 or 3, or when it is 0 or 1
// and its bureau-side state isn't 0.
constexpr int kReportNotSent = 0;
constexpr int kReportSendFailed = 1;
constexpr int kReportSent = 2;
constexpr int kReportWithdrawn = 3;
// Bureau-side states (GetDeclareResultState): 0 nothing yet, 3 declared (its
// tax can be paid), 5 still being processed; other values are the bureau's
// other answers.
constexpr int kDeclareResultNone = 0;
constexpr int kDeclareResultDeclared = 3;
constexpr int kDeclareResultProcessing = 5;
// Payment states (GetPaymentState of a report or a batch): 0 not paid, 1 paid
// and confirmed ("缴款成功"), 2 a payment failed (it can be paid again), 5
// paid without feedback yet ("已缴款未反馈").
constexpr int kPaymentNone = 0;
constexpr int kPaymentDone = 1;
constexpr int kPaymentFailed = 2;
constexpr int kPaymentUnconfirmed = 5;
// Declaration types (GetDeclareType).
constexpr int kDeclareNormal = 0;      // "正常申报"
constexpr int kDeclareCorrection = 1;  // "更正申报"

// One report. Its fields can be read by name as well (IBusinessObject).
struct IKESTRALODeclareInfo : IBusinessObject {
    virtual HRESULT __stdcall GetIncomeMonth(BSTR* period) = 0;
    // A code of DeclareKindDict.
    virtual HRESULT __stdcall GetKindCode(BSTR* code) = 0;
    virtual HRESULT __stdcall GetReportName(BSTR* name) = 0;
    virtual HRESULT __stdcall GetReportStateText(BSTR* text) = 0;
    virtual int __stdcall GetReportState() = 0;
    virtual int __stdcall GetDeclareResultState() = 0;
    // A report with no taxpayers is never listed.
    virtual int __stdcall GetTaxpayerCount() = 0;
    virtual CY __stdcall GetIncomeTotal() = 0;
    virtual CY __stdcall GetTaxToPay() = 0;
    virtual CY __stdcall GetTaxPaid() = 0;
    virtual DATE __stdcall GetLastSendTime() = 0;
    virtual BOOL __stdcall CanDeclare() = 0;
    virtual BOOL __stdcall CanFetchFeedback() = 0;
    virtual BOOL __stdcall CanVoid() = 0;
    // The bureau's feedback on the declaration and on the tax deduction; empty
    // when there is none.
    virtual HRESULT __stdcall GetDeclareFeedback(BSTR* text) = 0;
    virtual HRESULT __stdcall GetDeductionFeedback(BSTR* text) = 0;
    // A note that GetDeclareFeedback answers from then on ("申报处理中").
    virtual HRESULT __stdcall SetFeedbackNote(const wchar_t* note) = 0;
    virtual int __stdcall GetDeclareType() = 0;
    // What a correction changed in the tax to pay.
    virtual CY __stdcall GetCorrectionDifference() = 0;
    virtual BOOL __stdcall CanCorrect() = 0;
    virtual BOOL __stdcall CanUndo() = 0;
    // Some other action of the host's is open on the report.
    virtual BOOL __stdcall CanOther() = 0;
    // The department the report was declared for; empty when not by department.
    virtual HRESULT __stdcall GetDepartment(BSTR* name) = 0;
    virtual int __stdcall GetPaymentState() = 0;
    // The text that identifies the report (a payment batch's GetReportKey).
    virtual HRESULT __stdcall GetReportKey(BSTR* key) = 0;
};

struct IKESTRALODeclareInfos : IItems {
    // S_OK with the report of that period and kind; S_FALSE and nothing when the
    // list has none.
    virtual HRESULT __stdcall FindInfoByPeriod(const wchar_t* period, const wchar_t* kindCode,
                                               IKESTRALODeclareInfo** info) = 0;
    // The same by the report's key.
    virtual HRESULT __stdcall FindInfo(const wchar_t* reportKey, IKESTRALODeclareInfo** info) = 0;
};

struct IKESTRALODeclareManager : IUnknown {
    // in/out `infos`: the reports of `period` (nothing or empty: of every
    // period). The module passes 1, 0, -1, -1, -1, 0 for the options, which
    // mean "every report" and which the host reads no further. -1 on failure.
    virtual int __stdcall QueryDeclareInfos(IKESTRALODeclareInfos** infos, int option1, int option2, int option3,
                                            int option4, int option5, int option6, const wchar_t* period) = 0;
    virtual HRESULT __stdcall NewDeclareInfos(IKESTRALODeclareInfos** infos) = 0;
    // Prepares the period's reports from its annual records. `reserved` is 0.
    virtual int __stdcall GenerateDeclareData(const wchar_t* period, int reserved) = 0;
    // Sends the reports; the result may be a report file (kResultReportFile).
    virtual int __stdcall SendDeclaration(IKESTRALODeclareInfos* infos, IErrorSink* sink) = 0;
    // Asks the bureau for the reports' feedback; the result may be a report file.
    virtual int __stdcall FetchFeedback(IKESTRALODeclareInfos* infos, IErrorSink* sink) = 0;
    // 0 = the void request was sent.
    virtual int __stdcall VoidDeclaration(IKESTRALODeclareInfo* info, IErrorSink* sink) = 0;
    virtual HRESULT __stdcall GetLastResult(IOperationResult** result) = 0;
    // Reads the reports of every period afresh; GetDeclareInfos then answers them.
    virtual int __stdcall RefreshDeclareInfos() = 0;
    // in/out `infos`: the reports as last read, of every period.
    virtual HRESULT __stdcall GetDeclareInfos(IKESTRALODeclareInfos** infos) = 0;
    // Opens a correction of the filed report (the user then works in the host).
    virtual int __stdcall StartCorrection(IKESTRALODeclareInfo* info, IErrorSink* sink) = 0;
    // Undoes the report's declaration.
    virtual int __stdcall UndoDeclaration(IKESTRALODeclareInfo* info, IErrorSink* sink) = 0;
};

__CRT_UUID_DECL(IKESTRALODeclareInfo, 0x2699AF9D, 0x4574, 0x4CCB, 0xAD, 0x89, 0xDA, 0x76, 0x2A, 0xAB, 0xE0, 0x7F)  // {2699AF9D-4574-4CCB-AD89-DA762AABE07F}
__CRT_UUID_DECL(IKESTRALODeclareInfos, 0x910BC39B, 0xE6A9, 0x4F64, 0x92, 0x1D, 0x7C, 0xDA, 0x4A, 0xF7, 0x38, 0x51)  // {910BC39B-E6A9-4F64-921D-7CDA4AF73851}
__CRT_UUID_DECL(IKESTRALODeclareManager, 0xFC918F78, 0x7B69, 0x4E2F, 0xB8, 0x2F, 0x77, 0x52, 0x40, 0x41, 0xBA, 0x28)  // {FC918F78-7B69-4E2F-B82F-77524041BA28}
