#include "frame/Logging.h"

#include "platform/AnsiText.h"
#include "frame/ServiceLoader.h"

namespace {

// The log service is fetched anew for every record: the host may switch it.
template <class Write>
void WithDebugger(bool onlyWhenTracing, Write&& write) noexcept {
    try {
        if (!HasServiceFactory()) return;
        ComPtr<IDebugger> debugger = GetDebugger();
        if (onlyWhenTracing && !debugger->TraceEnabled()) return;
        write(debugger.Get());
    } catch (...) {
        // A log that can't be written must not break the routine that logs.
    }
}

}  // namespace

void LogStart() {
    WithDebugger(true, [](IDebugger* d) { d->TraceStart(); });
}

void LogEnter(const std::wstring& name, const std::wstring& extra) {
    WithDebugger(true, [&](IDebugger* d) { d->TraceEnter(name.c_str(), extra.c_str()); });
}

void LogLeave(const std::wstring& name, const std::wstring& extra) {
    WithDebugger(true, [&](IDebugger* d) { d->TraceLeave(name.c_str(), extra.c_str()); });
}

void LogMessage(const std::wstring& text, const std::wstring& extra, int code) {
    WithDebugger(true, [&](IDebugger* d) { d->TraceMessage(ToAnsi(text).c_str(), ToAnsi(extra).c_str(), code); });
}

void LogError(const std::wstring& text, const std::wstring& extra, int code) {
    WithDebugger(false, [&](IDebugger* d) {
        if (!text.empty() && text.front() == L'[')
            d->TraceErrorW(text.c_str(), extra.c_str(), code);
        else
            d->TraceError(ToAnsi(text).c_str(), ToAnsi(extra).c_str(), code);
    });
}
