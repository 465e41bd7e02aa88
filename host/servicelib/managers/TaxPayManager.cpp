#include "host/servicelib/managers/TaxPayManager.h"

#include "host/servicelib/ComObject.h"
#include "host/servicelib/managers/NotYet.h"

namespace standin {
namespace {

// Every operation answers its failure with a last result that says the
// stand-in doesn't carry it out yet.
class TaxPayManager final : public ComObject<IKESTRALOTaxPayManager> {
public:
    HRESULT __stdcall NewQueryCondition(ITaxPayG3PCQueryCondition** condition) override {
        return NotYetOut(result_, L"NewQueryCondition", condition);
    }
    HRESULT __stdcall NewBatchList(ITaxPayG3PCItems** batches) override {
        return NotYetOut(result_, L"NewBatchList", batches);
    }
    HRESULT __stdcall NewAgreementList(ITaxPayG3XYItems** agreements) override {
        return NotYetOut(result_, L"NewAgreementList", agreements);
    }
    int __stdcall GetAgreements(ITaxPayG3XYItems**, IErrorSink*) override { return NotYet(result_, L"GetAgreements"); }
    int __stdcall QueryPayableBatches(ITaxPayG3PCItems**, ITaxPayG3PCQueryCondition*, IErrorSink*) override {
        return NotYet(result_, L"QueryPayableBatches");
    }
    int __stdcall FetchPaymentFeedback(ITaxPayG3PCQueryCondition*, ITaxPayG3PCItems*, IErrorSink*) override {
        return NotYet(result_, L"FetchPaymentFeedback");
    }
    int __stdcall ExportToExcel(IExportRequest*, IErrorSink*) override { return NotYet(result_, L"ExportToExcel"); }
    HRESULT __stdcall GetLastResult(IOperationResult** result) override {
        return result_.Answer(L"IKESTRALOTaxPayManager", result);
    }
    int __stdcall PayTax(ITaxPayG3XYItem*, ITaxPayG3PCItems**, IErrorSink*) override {
        return NotYet(result_, L"PayTax");
    }
    int __stdcall QueryPaymentHistory(ITaxPayG3PCQueryCondition*, ITaxPayG3PCItems**, IErrorSink*) override {
        return NotYet(result_, L"QueryPaymentHistory");
    }

private:
    LastResult result_;
};

}  // namespace

IKESTRALOTaxPayManager* NewTaxPayManager() { return new TaxPayManager; }

}  // namespace standin
