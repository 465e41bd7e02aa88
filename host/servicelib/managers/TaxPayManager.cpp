#include "host/servicelib/managers/TaxPayManager.h"

#include <cmath>

#include "host/servicelib/ComObject.h"
#include "host/servicelib/data/Values.h"
#include "host/servicelib/managers/BatchCondition.h"
#include "host/servicelib/managers/ManagerOperation.h"
#include "host/servicelib/managers/PaymentExport.h"
#include "host/servicelib/managers/ReportFiles.h"
#include "host/servicelib/services/ExportRequest.h"
#include "host/servicelib/store/Payments.h"

namespace standin {
namespace {

constexpr wchar_t kManager[] = L"IKESTRALOTaxPayManager";

Payments& ThePayments() { return CurrentStore().Get<Payments>(); }

std::wstring Money2(CY amount) { return values::MoneyFixed(amount, 2); }

std::wstring Title(const PaymentBatch& batch) {
    const DeclareReport* report = CurrentStore().Get<DeclareReports>().Find(batch.ReportKey());
    return MonthText(batch.Period()) + L"【" + (report ? report->Name() : batch.ReportKey()) + L"】";
}

// Nothing for no condition (no bounds); a condition of the module's own
// making is none of ours.
const BatchCondition* Condition(ITaxPayG3PCQueryCondition* condition) {
    if (!condition) return nullptr;
    const BatchCondition* own = StandInObjectOf<BatchCondition>(condition);
    if (!own) throw Refused(L"查询条件无效。");
    own->CheckMonths();
    return own;
}

template <class List, class IList>
List& OwnList(IList** inout) {
    List* list = InOutList<List>(inout);
    if (!list) throw Refused(L"列表无效。");
    return *list;
}

template <class I, class Made>
HRESULT NewObject(const wchar_t* method, I** out) {
    ClearOut(out);
    if (!out) return E_POINTER;
    if (MadeToFail(kManager, method)) return E_FAIL;
    return Guarded<HRESULT>(E_OUTOFMEMORY, [&] {
        *out = new Made;
        return S_OK;
    });
}

class TaxPayManager final : public ComObject<IKESTRALOTaxPayManager> {
public:
    HRESULT __stdcall NewQueryCondition(ITaxPayG3PCQueryCondition** condition) override {
        return NewObject<ITaxPayG3PCQueryCondition, BatchCondition>(L"NewQueryCondition", condition);
    }
    HRESULT __stdcall NewBatchList(ITaxPayG3PCItems** batches) override {
        return NewObject<ITaxPayG3PCItems, BatchList>(L"NewBatchList", batches);
    }
    HRESULT __stdcall NewAgreementList(ITaxPayG3XYItems** agreements) override {
        return NewObject<ITaxPayG3XYItems, AgreementList>(L"NewAgreementList", agreements);
    }

    int __stdcall GetAgreements(ITaxPayG3XYItems** agreements, IErrorSink*) override {
        return RunOperation(result_, kManager, L"GetAgreements", [&] {
            const Payments& payments = ThePayments();
            AgreementList& list = OwnList<AgreementList>(agreements);
            for (const ComPtr<Agreement>& agreement : payments.Agreements()) list.Add(agreement->Copy().Get());
            result_.Message(L"");
            return 0;
        });
    }

    int __stdcall QueryPayableBatches(ITaxPayG3PCItems** batches, ITaxPayG3PCQueryCondition* condition,
                                      IErrorSink*) override {
        return RunOperation(result_, kManager, L"QueryPayableBatches", [&] {
            const BatchCondition* bounds = Condition(condition);
            const Payments& payments = ThePayments();
            BatchList& list = OwnList<BatchList>(batches);
            for (PaymentBatch* batch : payments.Payable())
                if (!bounds || bounds->InMonths(batch->Period())) list.Add(batch->Copy().Get());
            result_.Message(list.GetCount() ? L"" : L"所选所得月份没有需要缴纳的税款。");
            return 0;
        });
    }

    // Batches that are confirmed already say so again; a batch not paid yet
    // has no deduction to report on.
    int __stdcall FetchPaymentFeedback(ITaxPayG3PCQueryCondition* condition, ITaxPayG3PCItems* batches,
                                       IErrorSink*) override {
        return RunOperation(result_, kManager, L"FetchPaymentFeedback", [&] {
            const BatchCondition* bounds = Condition(condition);
            Payments& payments = ThePayments();
            std::vector<PaymentBatch*> asked;
            if (batches) {
                for (PaymentBatch* given : OwnRecords<PaymentBatch>(*batches, L"缴款记录无效。")) {
                    PaymentBatch* paid = payments.FindHistory(given->Key());
                    if (!paid && payments.FindPayable(given->Key()))
                        throw Refused(Title(*given) + L"还没有缴款，没有扣款反馈。");
                    if (!paid) throw Refused(L"缴款记录无效。");
                    asked.push_back(paid);
                }
            } else {
                for (const ComPtr<PaymentBatch>& batch : payments.History())
                    if (batch->State() == kPaymentUnconfirmed && (!bounds || bounds->InMonths(batch->Period())))
                        asked.push_back(batch.Get());
            }
            std::vector<std::wstring> lines;
            for (PaymentBatch* batch : asked) {
                const bool waiting = batch->State() == kPaymentUnconfirmed;
                if (waiting) payments.Confirm(*batch);
                lines.push_back(Title(*batch) + (waiting ? L"：扣款成功，实缴税额" : L"：已缴款成功，实缴税额") +
                                Money2(batch->Data().Money(L"SJSE")) + L"元。");
            }
            CallRecords().Add(batches ? L"FetchPaymentFeedback\t" + JoinKeys(asked)
                                      : std::wstring(L"FetchPaymentFeedback"));
            result_.Message(lines.empty() ? L"没有需要获取扣款反馈的缴款记录。" : JoinLines(lines));
            return 0;
        });
    }

    int __stdcall ExportToExcel(IExportRequest* request, IErrorSink*) override {
        return RunOperation(result_, kManager, L"ExportToExcel", [&] {
            const ExportRequest* own = StandInObjectOf<ExportRequest>(request);
            if (!own) throw Refused(L"导出请求无效。");
            if (own->Mode() != 1) throw Refused(L"不支持的导出方式" + std::to_wstring(own->Mode()) + L"。");
            if (own->FileName().empty()) throw Refused(L"请指定导出文件。");
            if (!own->Items()) throw Refused(L"没有需要导出的数据。");
            const auto rows = ExportRows(own->KindKey(), *own->Items(), CurrentStore().Get<DeclareReports>());
            WriteSheet(own->FileName(), rows);
            CallRecords().Add(L"ExportToExcel\t" + own->KindKey() + L"\t" + own->FileName() + L"\t" +
                              std::to_wstring(rows.size() - 1));
            result_.Message(L"导出成功：" + own->FileName());
            return 0;
        });
    }

    HRESULT __stdcall GetLastResult(IOperationResult** result) override { return result_.Answer(kManager, result); }

    int __stdcall PayTax(ITaxPayG3XYItem* agreement, ITaxPayG3PCItems** batches, IErrorSink*) override {
        return RunOperation(result_, kManager, L"PayTax", [&] {
            Payments& payments = ThePayments();
            const Agreement* chosen = ChosenAgreement(payments, agreement);
            if (!batches || !*batches || (*batches)->GetCount() == 0) throw Refused(L"请选择需要缴款的记录。");
            BatchList* list = StandInObjectOf<BatchList>(*batches);
            if (!list) throw Refused(L"列表无效。");
            const std::vector<PaymentBatch*> open = payments.Payable();
            std::vector<PaymentBatch*> paying;
            for (PaymentBatch* given : OwnRecords<PaymentBatch>(*list, L"缴款记录无效。")) {
                PaymentBatch* batch = payments.FindPayable(given->Key());
                bool payable = false;
                for (PaymentBatch* candidate : open) payable = payable || candidate == batch;
                if (!payable) throw Refused(Title(*given) + L"不是待缴款的记录。");
                bool again = false;
                for (PaymentBatch* taken : paying) again = again || taken == batch;
                if (!again) paying.push_back(batch);
            }
            const DATE today = std::floor(LocalNow());
            std::vector<std::wstring> lines;
            list->Clear();
            for (PaymentBatch* batch : paying) {
                payments.Pay(*batch, *chosen, today);
                list->Add(batch->Copy().Get());
                lines.push_back(Title(*batch) + L"扣款请求已发送，扣款金额" + Money2(batch->Data().Money(L"SJSE")) +
                                L"元。");
            }
            CallRecords().Add(L"PayTax\t" + chosen->Number() + L"\t" + JoinKeys(paying));
            result_.Message(JoinLines(lines));
            return 0;
        });
    }

    int __stdcall QueryPaymentHistory(ITaxPayG3PCQueryCondition* condition, ITaxPayG3PCItems** batches,
                                      IErrorSink*) override {
        return RunOperation(result_, kManager, L"QueryPaymentHistory", [&] {
            const BatchCondition* bounds = Condition(condition);
            const Payments& payments = ThePayments();
            BatchList& list = OwnList<BatchList>(batches);
            for (const ComPtr<PaymentBatch>& batch : payments.History())
                if (!bounds || bounds->Matches(*batch.Get())) list.Add(batch->Copy().Get());
            result_.Message(list.GetCount() ? L"" : L"没有符合条件的缴款记录。");
            return 0;
        });
    }

private:
    // The stored agreement the module's copy stands for; it must be valid.
    static const Agreement* ChosenAgreement(const Payments& payments, ITaxPayG3XYItem* agreement) {
        if (!agreement) throw Refused(L"请选择一条三方协议。");
        const Agreement* given = StandInObjectOf<Agreement>(agreement);
        const Agreement* stored = given ? payments.FindAgreement(given->Number()) : nullptr;
        if (!stored) throw Refused(L"三方协议无效。");
        if (!stored->Valid()) throw Refused(L"三方协议" + stored->Number() + L"已失效，不能扣款。");
        return stored;
    }

    LastResult result_;
};

}  // namespace

IKESTRALOTaxPayManager* NewTaxPayManager() { return new TaxPayManager; }

}  // namespace standin
