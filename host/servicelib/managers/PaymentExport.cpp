#include "host/servicelib/managers/PaymentExport.h"

#include "contracts/ComPtr.h"
#include "host/servicelib/data/Values.h"
#include "host/servicelib/managers/ManagerOperation.h"
#include "host/servicelib/store/DeclareReports.h"
#include "host/servicelib/store/PaymentRecords.h"

namespace standin {
namespace {

using Row = std::vector<std::wstring>;

std::wstring Money2(const Fields& fields, const wchar_t* key) { return values::MoneyFixed(fields.Money(key), 2); }

std::wstring ReportName(const DeclareReports& reports, const PaymentBatch& batch) {
    const DeclareReport* report = reports.Find(batch.ReportKey());
    return report ? report->Name() : L"";
}

Row ItemCells(const CollectionItem& item) {
    const Fields& f = item.Data();
    return {f.Text(L"ZSPM"), Money2(f, L"SL") + L"%", f.Text(L"SKSSQ_Q"), f.Text(L"SKSSQ_Z"), Money2(f, L"YBTSE")};
}

std::vector<Row> PayableRows(IItems& items, const DeclareReports& reports) {
    std::vector<Row> rows{{L"所得月份", L"申报表", L"征收品目", L"税率", L"税款所属期起", L"税款所属期止",
                           L"应补（退）税额", L"缴款期限"}};
    for (PaymentBatch* batch : OwnRecords<PaymentBatch>(items, L"导出的数据不是缴款记录")) {
        const Fields& f = batch->Data();
        rows.push_back({MonthText(batch->Period()), ReportName(reports, *batch), L"", L"", L"", L"",
                        Money2(f, L"YBTSE"), f.Text(L"JKQX")});
        for (const ComPtr<ITaxPayG3ZSPMItem>& element : batch->Items().Items()) {
            const CollectionItem* item = StandInObjectOf<CollectionItem>(element.Get());
            if (!item) continue;
            Row row{L"", L""};
            for (std::wstring& cell : ItemCells(*item)) row.push_back(std::move(cell));
            row.push_back(item->Data().Text(L"JKQX"));
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::vector<Row> HistoryRows(IItems& items, const DeclareReports& reports) {
    std::vector<Row> rows{{L"所得月份", L"申报表", L"应补（退）税额", L"实缴税额", L"缴款日期", L"缴款状态"}};
    for (PaymentBatch* batch : OwnRecords<PaymentBatch>(items, L"导出的数据不是缴款记录")) {
        const Fields& f = batch->Data();
        rows.push_back({MonthText(batch->Period()), ReportName(reports, *batch), Money2(f, L"YBTSE"),
                        Money2(f, L"SJSE"), f.Text(L"JKRQ"), PaymentStateText(batch->State())});
    }
    return rows;
}

std::vector<Row> DetailRows(IItems& items) {
    std::vector<Row> rows{{L"征收品目", L"税率", L"税款所属期起", L"税款所属期止", L"应补（退）税额", L"实缴税额",
                           L"缴款期限"}};
    for (CollectionItem* item : OwnRecords<CollectionItem>(items, L"导出的数据不是征收品目")) {
        Row row = ItemCells(*item);
        row.push_back(Money2(item->Data(), L"SJSE"));
        row.push_back(item->Data().Text(L"JKQX"));
        rows.push_back(std::move(row));
    }
    return rows;
}

}  // namespace

std::vector<Row> ExportRows(const std::wstring& kindKey, IItems& items, const DeclareReports& reports) {
    if (kindKey == L"JKMX") return PayableRows(items, reports);
    if (kindKey == L"LSCX_PC") return HistoryRows(items, reports);
    if (kindKey == L"LSCX_MX") return DetailRows(items);
    throw Refused(L"未知的导出格式“" + kindKey + L"”");
}

}  // namespace standin
