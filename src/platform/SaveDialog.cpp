#include "platform/SaveDialog.h"

#include <commdlg.h>

#include <vector>

std::wstring SystemFilterText(const std::wstring& filter) {
    std::wstring text = filter;
    for (wchar_t& c : text)
        if (c == L'|') c = L'\0';
    if (text.empty() || text.back() != L'\0') text.push_back(L'\0');
    text.push_back(L'\0');
    return text;
}

std::optional<std::wstring> ChooseSaveFile(const SaveDialogRequest& request, HWND owner) {
    // Room for a long path chosen in the dialog; the proposed name is cut
    // to it.
    std::vector<wchar_t> file(32768, L'\0');
    request.fileName.copy(file.data(), file.size() - 1);
    const std::wstring filter = SystemFilterText(request.filter);
    std::wstring extension = request.defaultExtension;
    if (!extension.empty() && extension.front() == L'.') extension.erase(0, 1);

    OPENFILENAMEW dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = owner;
    dialog.lpstrFilter = filter.c_str();
    dialog.nFilterIndex = 1;
    dialog.lpstrFile = file.data();
    dialog.nMaxFile = static_cast<DWORD>(file.size());
    dialog.lpstrTitle = request.title.empty() ? nullptr : request.title.c_str();
    dialog.lpstrDefExt = extension.empty() ? nullptr : extension.c_str();
    // The host's current folder stays where the host had it.
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING | OFN_NOCHANGEDIR;
    if (!GetSaveFileNameW(&dialog)) return std::nullopt;
    return std::wstring(file.data());
}
