#pragma once
// The files the managers write for the module: the feedback report it shows
// and deletes, and the spreadsheets of its exports. Both raise Refused with
// the text the user reads when the file can't be written.
#include <string>
#include <vector>

namespace standin {

// A new file in the temporary folder: ANSI text of the system code page, every
// line ending in CR LF, as the module reads and extends its reports. Answers
// its path.
std::wstring WriteTempReport(const std::vector<std::wstring>& lines);

// A sheet the spreadsheet program opens: UTF-16 text with a byte-order mark,
// cells separated by TAB, every row ending in CR LF. An existing file is
// replaced.
void WriteSheet(const std::wstring& path, const std::vector<std::vector<std::wstring>>& rows);

}  // namespace standin
