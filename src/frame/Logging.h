#pragma once
// Trace and error records through the host log service. Nothing is written
// while no service factory is known; enter, leave and message records only
// while the host has tracing on; error records always. None of these raises.
#include <string>

void LogStart();
void LogEnter(const std::wstring& name, const std::wstring& extra = {});
void LogLeave(const std::wstring& name, const std::wstring& extra = {});
void LogMessage(const std::wstring& text, const std::wstring& extra = {}, int code = 0);
// A text that begins with "[" (the "[routine]message" form) goes to the log as
// UTF-16; any other text in the system code page.
void LogError(const std::wstring& text, const std::wstring& extra = {}, int code = 0);

// Writes the enter record now and the leave record on every way out.
class LogScope {
public:
    explicit LogScope(std::wstring name) : name_(std::move(name)) { LogEnter(name_); }
    ~LogScope() { LogLeave(name_); }
    LogScope(const LogScope&) = delete;
    LogScope& operator=(const LogScope&) = delete;

private:
    std::wstring name_;
};
