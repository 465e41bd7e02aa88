#include "host/servicelib/managers/AnnualSheets.h"

#include "host/servicelib/store/CodeTables.h"
#include "host/servicelib/store/TaxComputation.h"

namespace standin {
namespace {

constexpr const wchar_t* kCaptions[kSheetCount] = {L"境内工作期间申报表", L"工资薪金所得确认书", L"免税所得确认书",
                                                   L"税前扣除项目确认书", L"个人所得税清算表"};

struct SheetTable {
    const FieldInfo* fields;
    int count;
};

SheetTable TableOf(int sheet) {
    switch (sheet) {
    case 0: return {kGZTSInfoFields, FieldCount(kGZTSInfoFields)};
    case 1: return {kSDQRSInfoFields, FieldCount(kSDQRSInfoFields)};
    case 2: return {kMSSDInfoFields, FieldCount(kMSSDInfoFields)};
    case 3: return {kSQKCItemInfoFields, FieldCount(kSQKCItemInfoFields)};
    default: return {kGRSDInfoFields, FieldCount(kGRSDInfoFields)};
    }
}

const Fields& PartOf(const DetailRow& row, int sheet) {
    switch (sheet) {
    case 0: return row.WorkPeriod();
    case 1: return row.Wages();
    case 2: return row.Exempt();
    case 3: return row.Deductions();
    default: return row.Settlement();
    }
}

bool MonthlySheet(int sheet) { return sheet == 0 || sheet == 2 || sheet == 3; }

std::vector<const DetailRow*> SheetRows(const SummaryItem& record, int sheet) {
    std::vector<const DetailRow*> rows;
    for (const ComPtr<IKESTRALOTaxDetailItem>& item : record.Rows().Items())
        if (const DetailRow* row = StandInObjectOf<DetailRow>(item.Get());
            row && !(MonthlySheet(sheet) && IsBonusRow(*row, CurrentCodes())))
            rows.push_back(row);
    return rows;
}

std::wstring CodeName(CodeListKind kind, const std::wstring& code) {
    const CodeEntry* entry = CurrentStore().Get<CodeTables>().Get(kind).ByCode(code);
    return entry ? entry->name : code;
}

std::wstring Line(const std::vector<std::wstring>& cells) {
    std::wstring line;
    for (size_t i = 0; i < cells.size(); ++i) line += (i ? L"\t" : L"") + cells[i];
    return line + L"\r\n";
}

std::wstring OneSheet(const SummaryItem& record, int sheet) {
    std::wstring text = Line({kCaptions[sheet], record.ValueText(L"XM"), record.Year()});
    const SheetTable table = TableOf(sheet);
    std::vector<std::wstring> header = {L"所得月份", L"所得项目", L"当月天数"};
    for (int i = 0; i < table.count; ++i) header.push_back(table.fields[i].name);
    text += Line(header);
    for (const DetailRow* row : SheetRows(record, sheet)) {
        std::vector<std::wstring> cells = {row->IncomeMonth(), CodeName(CodeListKind::ItemCode, row->RowCode()),
                                           row->Data().Text(L"DYTS")};
        const Fields& part = PartOf(*row, sheet);
        for (int i = 0; i < part.Count(); ++i) cells.push_back(part.Text(part.Info(i).key));
        text += Line(cells);
    }
    return text;
}

}  // namespace

const wchar_t* SheetCaption(int sheet) { return sheet >= 0 && sheet < kSheetCount ? kCaptions[sheet] : L""; }

int SheetRowCount(const SummaryItem& record, int sheet) { return static_cast<int>(SheetRows(record, sheet).size()); }

std::wstring RecordListText(const std::vector<SummaryItem*>& records) {
    std::wstring text = Line({L"序号", L"申报种类", L"申报年度", L"姓名", L"证照类型", L"证照号码", L"国籍（地区）",
                              L"来华时间", L"所得月份", L"收入额", L"应补（退）税额"});
    int number = 0;
    for (const SummaryItem* record : records) {
        text += Line({std::to_wstring(++number), record->ValueText(L"BBLB"), record->Year(), record->ValueText(L"XM"),
                      CodeName(CodeListKind::CertType, record->ValueText(L"ZZLX")), record->ValueText(L"ZZHM"),
                      CodeName(CodeListKind::Country, record->ValueText(L"GJ")), record->ValueText(L"LHSJ"),
                      record->Period(), record->ValueText(L"SRE"), record->ValueText(L"YBTSE")});
    }
    return text;
}

std::wstring RecordSheetText(const SummaryItem& record, int sheet) {
    if (sheet != kExportAllSheets) return OneSheet(record, sheet);
    std::wstring text;
    for (int each = 0; each < kSheetCount; ++each) text += (each ? L"\r\n" : L"") + OneSheet(record, each);
    return text;
}

bool WriteUnicodeText(const std::wstring& path, const std::wstring& text) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return false;
    const std::wstring bytes = L"\xFEFF" + text;
    DWORD written = 0;
    const DWORD size = static_cast<DWORD>(bytes.size() * sizeof(wchar_t));
    const bool whole = WriteFile(file, bytes.data(), size, &written, nullptr) && written == size;
    CloseHandle(file);
    return whole;
}

}  // namespace standin
