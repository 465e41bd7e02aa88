#pragma once
// The declaration reports of the sample ([DeclareReports], one row a report,
// its columns the report's field keys below) and what the bureau does to
// them when the declaration manager sends, fetches feedback, voids, corrects
// and undoes.
//
// Columns: BBKEY (the report's key, unique), SDYF (period yyyymm), SBLB (a
// code of [Codes.DeclareKind]), BBMC (report name), BMMC (department, empty
// when not declared by department), BBZT (report state 0-3), SBJG (bureau-side
// state), NSRS (taxpayers), SRZE, YBTSE, YJSE (income, tax to pay, tax paid),
// FSSJ (last send, date and time, may be empty), SBLX (0 normal, 1
// correction), GZCE (correction difference), SBFK, KKFK (declaration and
// deduction feedback texts), ZFZT (1: a void request awaits the bureau's
// feedback; only on a declared report), QTCZ (1: another action of the host's
// is open). The payment state (JKZT) is not a column: it is the state of the
// report's payment batch ([PayableBatches], [PaymentHistory]), 0 without one.
//
// What a report allows follows from its state, so that every change made by
// an operation shows in the flags of the next query:
//   declared  = sent (2) and declared by the bureau (3);
//   CanDeclare        not sent, send failed or withdrawn, with taxpayers, no void pending;
//   CanFetchFeedback  sent;
//   CanVoid           declared, no void pending, of the current period, nothing paid (0 or 2);
//   CanCorrect        declared, no void pending, and not voidable (an earlier period, or paid);
//   CanUndo           declared, no void pending, nothing paid;
//   CanOther          QTCZ.
//
// The annual records of a period and kind are part of a filed declaration
// exactly while one of that period's reports of the kind is declared: the
// file's DECLARED column of [AnnualRecords] must agree at load, and every
// operation that changes it marks the records.
#include <string>
#include <string_view>
#include <vector>

#include "contracts/ComPtr.h"
#include "contracts/Declaration.h"
#include "host/servicelib/data/BusinessObject.h"
#include "host/servicelib/data/ItemList.h"
#include "host/servicelib/store/Store.h"

namespace standin {

// The bureau's answer for a voided declaration (one of "the bureau's other
// answers" of the contract).
constexpr int kDeclareResultVoided = 4;

inline constexpr FieldInfo kDeclareReportFields[] = {
    {L"BBKEY", L"报表标识", FieldType::Text},          {L"SDYF", L"所得月份", FieldType::Text},
    {L"SBLB", L"申报种类", FieldType::Text},           {L"BBMC", L"报表名称", FieldType::Text},
    {L"BMMC", L"申报部门", FieldType::Text},           {L"BBZT", L"报表状态", FieldType::Integer},
    {L"SBJG", L"申报结果状态", FieldType::Integer},    {L"NSRS", L"纳税人数", FieldType::Integer},
    {L"SRZE", L"收入总额", FieldType::Currency},       {L"YBTSE", L"应补（退）税额", FieldType::Currency},
    {L"YJSE", L"已缴税额", FieldType::Currency},       {L"FSSJ", L"最近发送时间", FieldType::Date},
    {L"SBLX", L"申报类型", FieldType::Integer},        {L"GZCE", L"更正差额", FieldType::Currency},
    {L"SBFK", L"申报反馈信息", FieldType::Text},       {L"KKFK", L"扣款反馈信息", FieldType::Text},
    {L"JKZT", L"缴款状态", FieldType::Integer},        {L"ZFZT", L"作废处理中", FieldType::Integer},
    {L"QTCZ", L"其他操作", FieldType::Integer},
};

class DeclareReport final : public BusinessObject<IKESTRALODeclareInfo, IBusinessObject> {
public:
    DeclareReport() : BusinessObjectOf(kDeclareReportFields) {}

    HRESULT __stdcall GetIncomeMonth(BSTR* period) override;
    HRESULT __stdcall GetKindCode(BSTR* code) override;
    HRESULT __stdcall GetReportName(BSTR* name) override;
    HRESULT __stdcall GetReportStateText(BSTR* text) override;
    int __stdcall GetReportState() override;
    int __stdcall GetDeclareResultState() override;
    int __stdcall GetTaxpayerCount() override;
    CY __stdcall GetIncomeTotal() override;
    CY __stdcall GetTaxToPay() override;
    CY __stdcall GetTaxPaid() override;
    DATE __stdcall GetLastSendTime() override;
    BOOL __stdcall CanDeclare() override;
    BOOL __stdcall CanFetchFeedback() override;
    BOOL __stdcall CanVoid() override;
    HRESULT __stdcall GetDeclareFeedback(BSTR* text) override;
    HRESULT __stdcall GetDeductionFeedback(BSTR* text) override;
    HRESULT __stdcall SetFeedbackNote(const wchar_t* note) override;
    int __stdcall GetDeclareType() override;
    CY __stdcall GetCorrectionDifference() override;
    BOOL __stdcall CanCorrect() override;
    BOOL __stdcall CanUndo() override;
    BOOL __stdcall CanOther() override;
    HRESULT __stdcall GetDepartment(BSTR* name) override;
    int __stdcall GetPaymentState() override;
    HRESULT __stdcall GetReportKey(BSTR* key) override;

    std::wstring Key() const { return fields_.Text(L"BBKEY"); }
    std::wstring Period() const { return fields_.Text(L"SDYF"); }
    std::wstring KindCode() const { return fields_.Text(L"SBLB"); }
    std::wstring Name() const { return fields_.Text(L"BBMC"); }
    std::wstring Department() const { return fields_.Text(L"BMMC"); }
    int State() const { return fields_.Integer(L"BBZT"); }
    int Result() const { return fields_.Integer(L"SBJG"); }
    int PaymentState() const { return fields_.Integer(L"JKZT"); }
    bool VoidPending() const { return fields_.Integer(L"ZFZT") != 0; }

    // The rules of the header, for the period `current`.
    bool Declared() const;
    bool Declarable() const;
    bool FeedbackOpen() const;
    bool Voidable(std::wstring_view current) const;
    bool Correctable(std::wstring_view current) const;
    bool Undoable() const;
    std::wstring StateText() const;

    // A new record with this one's fields, for the module to hold.
    ComPtr<DeclareReport> Copy() const;
};

// A list of reports with the two look-ups of the contract.
class DeclareInfos final : public ItemList<IKESTRALODeclareInfos, IKESTRALODeclareInfo> {
public:
    // Several reports of one period and kind (by department) answer the one
    // declared for no department, else the first of them.
    HRESULT __stdcall FindInfoByPeriod(const wchar_t* period, const wchar_t* kindCode,
                                       IKESTRALODeclareInfo** info) override;
    HRESULT __stdcall FindInfo(const wchar_t* reportKey, IKESTRALODeclareInfo** info) override;
};

class DeclareReports final : public StorePart {
public:
    void Load(const DataFile& file, Store& store) override;

    // In the file's order; the stored reports themselves.
    const std::vector<ComPtr<DeclareReport>>& All() const { return reports_; }
    // Nothing for a key no report has.
    DeclareReport* Find(std::wstring_view key) const;

    // The bureau's side of the declaration manager's operations: each checks
    // nothing (the manager has) and changes the stored report.
    void Send(DeclareReport& report, DATE now);
    // What the bureau's feedback on a sent report says.
    static std::wstring FeedbackOutcome(const DeclareReport& report);
    // A sent report becomes declared, or withdrawn after a void request; its
    // declaration feedback becomes the outcome. True when it became declared.
    bool Feedback(DeclareReport& report);
    void RequestVoid(DeclareReport& report);
    // The report is opened again for a correction: not sent, of the
    // correction type, so that its records can be changed and sent anew.
    void StartCorrection(DeclareReport& report);
    // The declaration is taken back: the report is not sent.
    void Undo(DeclareReport& report);
    // Kept in step with the report's payment batch.
    void SetPayment(DeclareReport& report, int paymentState, const std::wstring& deductionFeedback);

private:
    // Raises unless every annual record's DECLARED says whether a report of
    // its period and kind is declared.
    void CheckRecordsDeclared(const DataFile& file) const;
    // Whether any report of the period and kind is declared.
    bool AnyDeclared(const std::wstring& period, const std::wstring& kindCode) const;
    // Runs `work` on the report's fields; the annual records follow when it
    // changed whether the report's period and kind are declared.
    template <class Work>
    void ChangeReport(DeclareReport& report, Work work);

    std::vector<ComPtr<DeclareReport>> reports_;
};

}  // namespace standin
