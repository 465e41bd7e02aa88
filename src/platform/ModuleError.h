#pragma once
// The module's failures are exceptions of this kind, carrying a UTF-16 message.
#include <exception>
#include <string>

class ModuleError : public std::exception {
public:
    explicit ModuleError(std::wstring message);
    const std::wstring& Message() const { return message_; }
    const char* what() const noexcept override { return ansi_.c_str(); }

private:
    std::wstring message_;
    std::string ansi_;
};

// The message of the exception being handled; call it only inside a catch.
std::wstring CurrentExceptionMessage();

// Where the catch sites of the window machinery report: the module points it
// at its log at load. Until then reports go to the debugger output.
using ErrorSink = void (*)(const std::wstring& text);
void SetErrorSink(ErrorSink sink);
enum class ReportTo { Log, Debugger };
// Reports "[routine]message" for the exception being handled, to the sink
// (or only to the debugger output); never raises.
void ReportCurrentException(const wchar_t* routine, ReportTo to = ReportTo::Log) noexcept;
// The same to a sink of the caller's own, for a routine whose failures go to
// another record than the error log (the debugger output when it is null).
void ReportCurrentException(const wchar_t* routine, ErrorSink sink) noexcept;
// Reports "[routine]message" for a failure that is no exception.
void ReportFailure(const wchar_t* routine, const std::wstring& message, ReportTo to = ReportTo::Log) noexcept;
