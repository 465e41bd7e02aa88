#pragma once
// What the annual tax manager prints and exports: the list of records and the
// five sheets of one record, as tab-separated text. The stand-in's
// "spreadsheet" is that text in UTF-16 with a byte-order mark, which
// spreadsheet programs open as a table.
#include <string>
#include <vector>

#include "host/servicelib/store/SummaryItems.h"

namespace standin {

constexpr int kSheetCount = 5;

// The captions of the editor's tabs, 0 to 4.
const wchar_t* SheetCaption(int sheet);
// The rows a sheet shows: the monthly rows (sheets 0, 2, 3) or every row.
int SheetRowCount(const SummaryItem& record, int sheet);
std::wstring RecordListText(const std::vector<SummaryItem*>& records);
// One sheet (0 to 4) of the record, or all five (kExportAllSheets).
std::wstring RecordSheetText(const SummaryItem& record, int sheet);
// False when the file can't be written.
bool WriteUnicodeText(const std::wstring& path, const std::wstring& text);

}  // namespace standin
