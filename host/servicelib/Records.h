#pragma once
// What the stand-in service library shares between its files: the record
// lists, the behaviour the tests set, and the guard that keeps exceptions
// inside the library.
#include <windows.h>

#include "host/common/Guarded.h"

#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace standin {

std::wstring Wide(const wchar_t* text);
// From the system code page, as the module's ANSI texts are.
std::wstring FromAnsi(const char* text);
// In braces, upper case.
std::wstring GuidText(REFGUID id);

// Lines ending in "\n", read with the text-buffer rule of the host's functions.
class RecordList {
public:
    void Add(const std::wstring& line);
    int Read(wchar_t* buffer, int size) const;
    void Clear();

private:
    mutable std::mutex lock_;
    std::wstring text_;
};

RecordList& CallRecords();
RecordList& TraceRecords();

// What the tests told the library to do.
class Behaviour {
public:
    void FailOn(const std::wstring& operation);
    bool Fails(const std::wstring& operation) const;
    // An operation of an interface fails when its method name alone was given
    // (it then fails on every interface) or "Interface.Method".
    bool Fails(const wchar_t* interfaceName, const wchar_t* method) const;
    void SetTraceEnabled(bool enabled);
    bool TraceEnabled() const;
    void SetChannelVisible(bool visible);
    bool ChannelVisible() const;
    void SetConfigErrorText(const std::wstring& text);
    // Keeps the configured text, or the host's own words when none was set.
    void NoteConfigFailure();
    void SetLastError(const std::wstring& text);
    std::wstring LastError() const;
    void RegisterServiceClass(const std::wstring& name, LONG value);
    int IndexOfServiceClass(const std::wstring& name) const;
    LONG ServiceClassAt(int index) const;
    void Reset();

private:
    int FindServiceClass(const std::wstring& name) const;

    mutable std::mutex lock_;
    // Asked on every call of every record: without failures no lock is taken.
    std::atomic<bool> anyFailures_{false};
    std::set<std::wstring> failures_;
    bool traceEnabled_ = true;
    bool channelVisible_ = false;
    std::wstring configErrorText_;
    std::wstring lastError_;
    std::vector<std::pair<std::wstring, LONG>> serviceClasses_;
};

Behaviour& CurrentBehaviour();

}  // namespace standin
