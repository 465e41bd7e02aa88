#pragma once
// How every spreadsheet export of the module picks its path: the save dialog
// with the spreadsheet filter, ".xls" added when the name lacks it, the
// host's check of the path, and the message for a file another program holds
// open.
#include <windows.h>

#include <optional>
#include <string>

inline constexpr wchar_t kSpreadsheetFilter[] = L"导出EXCEL文件（*.xls）|*.xls";

// The path with ".xls" appended unless its extension, in any case, is ".xls".
std::wstring WithSpreadsheetExtension(const std::wstring& path);
// The file's name without its folder, in straight double quotes, and the
// request to close it.
std::wstring FileInUseMessage(const std::wstring& path);

// The path to export to; nothing when the clerk cancelled, when the host
// refused the path (it told the clerk why) or when the file is in use (after
// the message). Raises when the host's services can't be had.
std::optional<std::wstring> ChooseSpreadsheetPath(const std::wstring& title, const std::wstring& fileName, HWND owner);
