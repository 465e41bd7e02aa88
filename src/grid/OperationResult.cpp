#include "grid/OperationResult.h"

#include <algorithm>

#include "contracts/ComPtr.h"
#include "frame/Logging.h"
#include "frame/ServiceAccess.h"
#include "platform/Guarded.h"

namespace {

constexpr wchar_t kRoutine[] = L"ShowOperationResult";
constexpr int kReportFileResult = 2;
constexpr wchar_t kPleaseSelect[] = L"－请选择－";

void LogFailure(const std::wstring& what, HRESULT result) {
    LogError(L"[ShowOperationResult]" + what, {}, static_cast<int>(result));
}

std::wstring ResultText(IOperationResult& result) {
    BSTR text = nullptr;
    const HRESULT answer = result.GetResultText(&text);
    std::wstring copy = text ? std::wstring(text, SysStringLen(text)) : std::wstring();
    SysFreeString(text);
    if (FAILED(answer)) {
        LogFailure(L"读取操作结果失败", answer);
        return {};
    }
    return copy;
}

void ShowReportFile(const std::wstring& path, const std::wstring& buttonCaption, const std::wstring& title) {
    ComPtr<IUIService> ui = UIService();
    if (!ui) return;
    ComPtr<IResultViewer> viewer;
    if (const HRESULT answer = ui->GetResultViewer(viewer.Put()); FAILED(answer) || !viewer) {
        LogFailure(L"取结果查看器失败", answer);
        return;
    }
    if (const HRESULT answer = viewer->ShowResultFile(path.c_str(), buttonCaption.c_str(), title.c_str());
        FAILED(answer))
        LogFailure(L"显示结果文件失败", answer);
}

void ShowPlainMessage(const std::wstring& text) {
    ComPtr<IUIService> ui = UIService();
    if (!ui) return;
    if (const HRESULT answer = ui->ShowMsg(text.c_str(), 0); FAILED(answer)) LogFailure(L"显示提示失败", answer);
}

bool IsBlank(wchar_t c) { return c <= L' '; }

}  // namespace

void ShowOperationResult(const std::wstring& title, IOperationResult* result, const std::wstring& buttonCaption) {
    Guarded(kRoutine, [&] {
        if (!result) return;
        const std::wstring text = ResultText(*result);
        if (text.empty()) return;
        if (result->GetResultKind() != kReportFileResult) {
            ShowPlainMessage(text);
            return;
        }
        // The viewer has shown the report by the time it returns, so deleting
        // it here can't pull it from under the user; a viewer that can't be
        // had (the message service refused, say) must not leave it behind.
        Guarded(kRoutine, [&] { ShowReportFile(text, buttonCaption, title); });
        DeleteFileW(text.c_str());
    });
}

std::wstring AddPleaseSelectItem(const std::wstring& items) {
    const bool blank = std::all_of(items.begin(), items.end(), IsBlank);
    return blank ? std::wstring(kPleaseSelect) : std::wstring(kPleaseSelect) + L"\r\n" + items;
}
