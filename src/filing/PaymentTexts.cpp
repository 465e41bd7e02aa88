#include "filing/PaymentTexts.h"

#include "entry/HostCalls.h"
#include "filing/HostTexts.h"
#include "frame/Logging.h"
#include "frame/ServiceAccess.h"
#include "grid/OperationResult.h"
#include "platform/AnsiText.h"
#include "ui/SpreadsheetPath.h"

std::wstring BatchMonthText(ITaxPayG3PCItem& batch) {
    return PeriodDisplayText(ReadText(batch, &ITaxPayG3PCItem::GetIncomeMonth));
}

std::wstring BatchStateText(ITaxPayG3PCItem& batch) {
    BSTR text = nullptr;
    const HRESULT answer = batch.GetPaymentStateText(batch.GetPaymentState(), &text);
    std::wstring result = TakenText(text);
    return SUCCEEDED(answer) ? result : std::wstring();
}

void BatchReportNames::Read() {
    reports_ = {};
    const ComPtr<IKESTRALODeclareManager> manager = KESTRALODeclareManager();
    if (!manager) return;
    // No list of ours: the manager hands out a new one. Reports it can't
    // give leave the names empty; the payments are shown all the same.
    ComPtr<IKESTRALODeclareInfos> reports;
    const HRESULT answer = manager->GetDeclareInfos(reports.Put());
    if (FAILED(answer)) {
        LogError(L"[BatchReportNames.Read]GetDeclareInfos failed (" + std::to_wstring(answer) + L")");
        return;
    }
    reports_ = std::move(reports);
}

std::wstring BatchReportNames::NameOf(ITaxPayG3PCItem& batch) const {
    if (!reports_) return {};
    const std::wstring key = ReadText(batch, &ITaxPayG3PCItem::GetReportKey);
    ComPtr<IKESTRALODeclareInfo> report;
    if (reports_->FindInfo(key.c_str(), report.Put()) != S_OK || !report) return {};
    return ReadText(*report.Get(), &IKESTRALODeclareInfo::GetReportName);
}

std::wstring MonthOfPeriodText(const std::wstring& text) {
    const std::string ansi = ToAnsi(text);
    if (ansi.size() < 8) return FromAnsi(ansi.substr(0, 4));
    return FromAnsi(ansi.substr(0, 4) + ansi.substr(6, 2));
}

CY FieldAmount(IBusinessObject& record, const std::wstring& key) {
    VARIANT value;
    VariantInit(&value);
    CY amount{};
    if (SUCCEEDED(record.GetValueByName(key.c_str(), &value))) {
        VARIANT converted;
        VariantInit(&converted);
        // The fields read as plain texts ("1234.50"): the invariant locale
        // reads them whatever the clerk's separators are.
        if (SUCCEEDED(VariantChangeTypeEx(&converted, &value, LOCALE_INVARIANT, 0, VT_CY))) amount = converted.cyVal;
        VariantClear(&converted);
    }
    VariantClear(&value);
    return amount;
}

void ExportPaymentItems(const std::wstring& title, const wchar_t* kindKey, IItems* items, HWND owner) {
    const ComPtr<IKESTRALOTaxPayManager> manager = KESTRALOTaxPayManager();
    if (!manager) return;
    const std::optional<std::wstring> path = ChooseSpreadsheetPath(title, L"缴款信息", owner);
    if (!path) return;
    const ComPtr<IExportRequest> request = NewExportRequest();
    if (!request) throw ModuleError(L"创建导出请求失败");
    CheckHost(request->SetExportMode(1), L"SetExportMode");
    CheckHost(request->SetFileName(path->c_str()), L"SetFileName");
    CheckHost(request->SetKindKey(kindKey), L"SetKindKey");
    CheckHost(request->SetItems(items), L"SetItems");
    manager->ExportToExcel(request.Get(), HostErrorSink().Get());
    ComPtr<IOperationResult> result;
    manager->GetLastResult(result.Put());
    ShowOperationResult(L"导出结果", result.Get(), L"关闭");
}

std::vector<ComPtr<IBusinessObject>> PaymentRows(IItems* items) {
    std::vector<ComPtr<IBusinessObject>> rows;
    if (!items) return rows;
    for (LONG i = 0, count = items->GetCount(); i < count; ++i) {
        ComPtr<IBusinessObject> row;
        CheckHost(items->GetItem(i, row.Put()), L"GetItem");
        rows.push_back(std::move(row));
    }
    return rows;
}

bool PaymentFooterValue(SummaryKind kind, const std::wstring& key, const std::vector<ComPtr<IBusinessObject>>& rows,
                        VariantHolder& value) {
    if (kind == SummaryKind::Count) {
        value = VariantHolder::Int(static_cast<LONG>(rows.size()));
        return true;
    }
    if (kind != SummaryKind::Sum) return false;
    CY sum{};
    for (const ComPtr<IBusinessObject>& row : rows)
        if (row) sum.int64 += FieldAmount(*row.Get(), key).int64;
    value = VariantHolder::Currency(sum);
    return true;
}
