#pragma once
// The system's dialog that asks where to save a file, as the screens set it
// up: title, filter, proposed name and extension. Modal on the calling
// thread; nothing happens to any file.
#include <windows.h>

#include <optional>
#include <string>

struct SaveDialogRequest {
    std::wstring title;
    // Pairs of a description and its patterns, each part ended by "|":
    // "文本文件（*.txt）|*.txt".
    std::wstring filter;
    // The name the dialog proposes.
    std::wstring fileName;
    // Added by the dialog to a typed name without an extension ("txt" or
    // ".txt"); empty: nothing is added.
    std::wstring defaultExtension;
};

// The path the user chose; nothing when the dialog was cancelled or could
// not be shown. `owner` is disabled while the dialog shows.
std::optional<std::wstring> ChooseSaveFile(const SaveDialogRequest& request, HWND owner);

// The filter in the form the system reads: every "|" a terminating zero, and
// the list ended by two zeros.
std::wstring SystemFilterText(const std::wstring& filter);
