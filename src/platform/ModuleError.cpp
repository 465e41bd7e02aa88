#include "platform/ModuleError.h"

#include "platform/AnsiText.h"

#include <windows.h>

ModuleError::ModuleError(std::wstring message) : message_(std::move(message)), ansi_(ToAnsi(message_)) {}

std::wstring CurrentExceptionMessage() {
    try {
        throw;
    } catch (const ModuleError& e) {
        return e.Message();
    } catch (const std::exception& e) {
        return FromAnsi(e.what());
    } catch (...) {
        return L"未知错误";
    }
}

namespace {
ErrorSink errorSink = nullptr;
}

void SetErrorSink(ErrorSink sink) { errorSink = sink; }

void ReportCurrentException(const wchar_t* routine, ReportTo to) noexcept {
    try {
        const std::wstring text = std::wstring(L"[") + routine + L"]" + CurrentExceptionMessage();
        if (errorSink && to == ReportTo::Log)
            errorSink(text);
        else
            OutputDebugStringW(text.c_str());
    } catch (...) {
    }
}
