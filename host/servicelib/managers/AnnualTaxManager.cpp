#include "host/servicelib/managers/AnnualTaxManager.h"

#include "host/servicelib/ComObject.h"
#include "host/servicelib/managers/InsuranceManagers.h"
#include "host/servicelib/managers/NotYet.h"

namespace standin {
namespace {

// Every operation answers its failure with a last result that says the
// stand-in doesn't carry it out yet.
class AnnualTaxManager final : public ComObject<IKESTRALOTaxManager> {
public:
    HRESULT __stdcall NewSummaryItem(IKESTRALOTaxSummaryItem** record) override {
        return NotYetOut(result_, L"NewSummaryItem", record);
    }
    HRESULT __stdcall NewSummaryItems(IKESTRALOTaxSummaryItems** list) override {
        return NotYetOut(result_, L"NewSummaryItems", list);
    }
    HRESULT __stdcall NewQueryCondition(IKESTRALOQueryCondition** condition) override {
        return NotYetOut(result_, L"NewQueryCondition", condition);
    }
    HRESULT __stdcall SetMessageSink(IErrorSink*) override { return NotYetOut(result_, L"SetMessageSink"); }
    int __stdcall QuerySummaryItems(IKESTRALOTaxSummaryItems**, IKESTRALOQueryCondition*, int, IErrorSink*) override {
        return NotYet(result_, L"QuerySummaryItems");
    }
    int __stdcall SaveSummaryItems(IKESTRALOTaxSummaryItems*, const wchar_t*, IErrorSink*) override {
        return NotYet(result_, L"SaveSummaryItems");
    }
    int __stdcall GetNsrWithoutAnnualData(INsrItems**, const wchar_t*, IErrorSink*) override {
        return NotYet(result_, L"GetNsrWithoutAnnualData");
    }
    int __stdcall GenerateAnnualData(INsrItems*, IKESTRALOTaxSummaryItems**, IErrorSink*) override {
        return NotYet(result_, L"GenerateAnnualData");
    }
    HRESULT __stdcall BuildSummaryItem(INsrItem*, const wchar_t*, const wchar_t*, const wchar_t*,
                                       IKESTRALOTaxSummaryItem** record) override {
        return NotYetOut(result_, L"BuildSummaryItem", record);
    }
    HRESULT __stdcall GetIncomeMonths(BSTR* lines) override { return NotYetOut(result_, L"GetIncomeMonths", lines); }
    int __stdcall PrintSummaryItems(IKESTRALOTaxSummaryItems*, IErrorSink*) override {
        return NotYet(result_, L"PrintSummaryItems");
    }
    int __stdcall ExportSummaryItems(IKESTRALOTaxSummaryItems*, const wchar_t*) override {
        return NotYet(result_, L"ExportSummaryItems");
    }
    int __stdcall ExportSummaryItem(IKESTRALOTaxSummaryItem*, const wchar_t*, int, IErrorSink*) override {
        return NotYet(result_, L"ExportSummaryItem");
    }
    int __stdcall PrintWorkPeriodSheet(IKESTRALOTaxSummaryItem*, const int*, IErrorSink*) override {
        return NotYet(result_, L"PrintWorkPeriodSheet");
    }
    int __stdcall PrintWageIncomeSheet(IKESTRALOTaxSummaryItem*, const int*, IErrorSink*) override {
        return NotYet(result_, L"PrintWageIncomeSheet");
    }
    int __stdcall PrintExemptIncomeSheet(IKESTRALOTaxSummaryItem*, const int*, IErrorSink*) override {
        return NotYet(result_, L"PrintExemptIncomeSheet");
    }
    int __stdcall PrintDeductionSheet(IKESTRALOTaxSummaryItem*, const int*, IErrorSink*) override {
        return NotYet(result_, L"PrintDeductionSheet");
    }
    int __stdcall PrintSettlementSheet(IKESTRALOTaxSummaryItem*, const int*, IErrorSink*) override {
        return NotYet(result_, L"PrintSettlementSheet");
    }
    HRESULT __stdcall GetLastResult(IOperationResult** result) override {
        return result_.Answer(L"IKESTRALOTaxManager", result);
    }
    HRESULT __stdcall NewDetailRow(IKESTRALOTaxDetailItem** row) override {
        return NotYetOut(result_, L"NewDetailRow", row);
    }
    HRESULT __stdcall NewDetailRows(IKESTRALOTaxDetailItems** rows) override {
        return NotYetOut(result_, L"NewDetailRows", rows);
    }
    HRESULT __stdcall GetSYJKBXManager(IWJRSYJKBXManager** manager) override {
        return HandSYJKBXManager(result_, manager);
    }
    HRESULT __stdcall GetSYYLBXManager(IWJRSYYLBXManager** manager) override {
        return HandSYYLBXManager(result_, manager);
    }

private:
    LastResult result_;
};

}  // namespace

IKESTRALOTaxManager* NewAnnualTaxManager() { return new AnnualTaxManager; }

}  // namespace standin
