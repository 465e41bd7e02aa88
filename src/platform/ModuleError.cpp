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

// The one place the "[routine]message" form is made.
void Deliver(const wchar_t* routine, const std::wstring& message, ErrorSink sink) noexcept {
    try {
        const std::wstring text = std::wstring(L"[") + routine + L"]" + message;
        if (sink)
            sink(text);
        else
            OutputDebugStringW(text.c_str());
    } catch (...) {
    }
}

ErrorSink SinkFor(ReportTo to) { return to == ReportTo::Log ? errorSink : nullptr; }

}  // namespace

void SetErrorSink(ErrorSink sink) { errorSink = sink; }

void ReportCurrentException(const wchar_t* routine, ReportTo to) noexcept { ReportCurrentException(routine, SinkFor(to)); }

void ReportCurrentException(const wchar_t* routine, ErrorSink sink) noexcept {
    try {
        Deliver(routine, CurrentExceptionMessage(), sink);
    } catch (...) {
    }
}

void ReportFailure(const wchar_t* routine, const std::wstring& message, ReportTo to) noexcept {
    Deliver(routine, message, SinkFor(to));
}
