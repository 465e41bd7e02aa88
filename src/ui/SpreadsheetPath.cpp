#include "ui/SpreadsheetPath.h"

#include <cwctype>

#include "frame/ServiceAccess.h"
#include "platform/ModuleError.h"
#include "platform/SaveDialog.h"

namespace {

std::size_t NameStart(const std::wstring& path) {
    const std::size_t separator = path.find_last_of(L"\\/:");
    return separator == std::wstring::npos ? 0 : separator + 1;
}

std::wstring Lower(std::wstring text) {
    for (wchar_t& c : text) c = static_cast<wchar_t>(std::towlower(c));
    return text;
}

}  // namespace

std::wstring WithSpreadsheetExtension(const std::wstring& path) {
    const std::size_t dot = path.find_last_of(L'.');
    const bool hasExtension = dot != std::wstring::npos && dot >= NameStart(path);
    if (hasExtension && Lower(path.substr(dot)) == L".xls") return path;
    return path + L".xls";
}

std::wstring FileInUseMessage(const std::wstring& path) {
    return L"\"" + path.substr(NameStart(path)) + L"\"文件正在被使用，请先关闭该文件，再进行本操作。";
}

std::optional<std::wstring> ChooseSpreadsheetPath(const std::wstring& title, const std::wstring& fileName, HWND owner) {
    SaveDialogRequest request;
    request.title = title;
    request.filter = kSpreadsheetFilter;
    request.fileName = fileName;
    const std::optional<std::wstring> chosen = ChooseSaveFile(request, owner);
    if (!chosen) return std::nullopt;
    const std::wstring path = WithSpreadsheetExtension(*chosen);
    const ComPtr<IBaseFuncs> funcs = BaseFuncs();
    if (!funcs->CheckSavePath(path.c_str())) return std::nullopt;
    if (funcs->IsFileInUse(path.c_str())) {
        if (FAILED(UIService()->ShowMsg(FileInUseMessage(path).c_str(), 0))) throw ModuleError(L"显示提示失败");
        return std::nullopt;
    }
    return path;
}
