#include "host/servicelib/Records.h"

#include <objbase.h>

#include <algorithm>
#include <cstring>

namespace standin {

std::wstring Wide(const wchar_t* text) { return text ? text : L""; }

std::wstring FromAnsi(const char* text) {
    if (!text || !*text) return {};
    const int count = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (count <= 1) return {};
    std::wstring wide(static_cast<size_t>(count), L'\0');
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide.data(), count);
    wide.resize(static_cast<size_t>(count) - 1);
    return wide;
}

std::wstring GuidText(REFGUID id) {
    wchar_t text[40] = {};
    StringFromGUID2(id, text, static_cast<int>(std::size(text)));
    return text;
}

void RecordList::Add(const std::wstring& line) {
    std::lock_guard hold(lock_);
    // One record a line: line ends inside a recorded text are spelt out.
    for (wchar_t c : line) {
        if (c == L'\r') text_ += L"\\r";
        else if (c == L'\n') text_ += L"\\n";
        else text_ += c;
    }
    text_ += L'\n';
}

int RecordList::Read(wchar_t* buffer, int size) const {
    std::lock_guard hold(lock_);
    if (buffer && size > 0) {
        const size_t count = std::min(text_.size(), static_cast<size_t>(size - 1));
        std::memcpy(buffer, text_.data(), count * sizeof(wchar_t));
        buffer[count] = L'\0';
    }
    return static_cast<int>(text_.size());
}

void RecordList::Clear() {
    std::lock_guard hold(lock_);
    text_.clear();
}

RecordList& CallRecords() {
    static RecordList records;
    return records;
}

RecordList& TraceRecords() {
    static RecordList records;
    return records;
}

void Behaviour::FailOn(const std::wstring& operation) {
    std::lock_guard hold(lock_);
    if (operation.empty())
        failures_.clear();
    else
        failures_.insert(operation);
    anyFailures_ = !failures_.empty();
}

bool Behaviour::Fails(const std::wstring& operation) const {
    if (!anyFailures_) return false;
    std::lock_guard hold(lock_);
    return failures_.count(operation) != 0;
}

bool Behaviour::Fails(const wchar_t* interfaceName, const wchar_t* method) const {
    if (!anyFailures_) return false;
    std::lock_guard hold(lock_);
    return failures_.count(method) != 0 || failures_.count(std::wstring(interfaceName) + L"." + method) != 0;
}

void Behaviour::SetTraceEnabled(bool enabled) {
    std::lock_guard hold(lock_);
    traceEnabled_ = enabled;
}

bool Behaviour::TraceEnabled() const {
    std::lock_guard hold(lock_);
    return traceEnabled_;
}

void Behaviour::SetChannelVisible(bool visible) {
    std::lock_guard hold(lock_);
    channelVisible_ = visible;
}

bool Behaviour::ChannelVisible() const {
    std::lock_guard hold(lock_);
    return channelVisible_;
}

void Behaviour::SetConfigErrorText(const std::wstring& text) {
    std::lock_guard hold(lock_);
    configErrorText_ = text;
}

void Behaviour::NoteConfigFailure() {
    std::lock_guard hold(lock_);
    lastError_ = configErrorText_.empty() ? L"服务配置信息无效" : configErrorText_;
}

void Behaviour::SetLastError(const std::wstring& text) {
    std::lock_guard hold(lock_);
    lastError_ = text;
}

std::wstring Behaviour::LastError() const {
    std::lock_guard hold(lock_);
    return lastError_;
}

// Class names are the host's registry keys, which it compares ignoring case.
int Behaviour::FindServiceClass(const std::wstring& name) const {
    for (size_t i = 0; i < serviceClasses_.size(); ++i) {
        const std::wstring& known = serviceClasses_[i].first;
        if (CompareStringOrdinal(known.data(), static_cast<int>(known.size()), name.data(),
                                 static_cast<int>(name.size()), TRUE) == CSTR_EQUAL)
            return static_cast<int>(i);
    }
    return -1;
}

void Behaviour::RegisterServiceClass(const std::wstring& name, LONG value) {
    std::lock_guard hold(lock_);
    if (const int index = FindServiceClass(name); index >= 0)
        serviceClasses_[static_cast<size_t>(index)].second = value;
    else
        serviceClasses_.emplace_back(name, value);
}

int Behaviour::IndexOfServiceClass(const std::wstring& name) const {
    std::lock_guard hold(lock_);
    return FindServiceClass(name);
}

LONG Behaviour::ServiceClassAt(int index) const {
    std::lock_guard hold(lock_);
    if (index < 0 || static_cast<size_t>(index) >= serviceClasses_.size()) return 0;
    return serviceClasses_[static_cast<size_t>(index)].second;
}

void Behaviour::Reset() {
    std::lock_guard hold(lock_);
    failures_.clear();
    anyFailures_ = false;
    traceEnabled_ = true;
    channelVisible_ = false;
    configErrorText_.clear();
    lastError_.clear();
    serviceClasses_.clear();
}

Behaviour& CurrentBehaviour() {
    static Behaviour behaviour;
    return behaviour;
}

}  // namespace standin
