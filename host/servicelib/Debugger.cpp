#include "host/servicelib/Debugger.h"

#include "host/servicelib/ComObject.h"
#include "host/servicelib/Records.h"

namespace standin {
namespace {

void Trace(const std::wstring& line) {
    Guarded([&] { TraceRecords().Add(line); });
}

std::wstring Coded(const wchar_t* kind, const std::wstring& text, const std::wstring& extra, int code) {
    return std::wstring(kind) + L"\t" + text + L"\t" + extra + L"\t" + std::to_wstring(code);
}

class Debugger final : public ComObject<IDebugger> {
public:
    BOOL __stdcall TraceEnabled() override {
        return Guarded<BOOL>(TRUE, [] { return CurrentBehaviour().TraceEnabled() ? TRUE : FALSE; });
    }

    void __stdcall TraceStart() override { Trace(L"TraceStart"); }

    void __stdcall TraceEnter(const wchar_t* name, const wchar_t* extra) override {
        Guarded([&] { Trace(L"TraceEnter\t" + Wide(name) + L"\t" + Wide(extra)); });
    }

    void __stdcall TraceLeave(const wchar_t* name, const wchar_t* extra) override {
        Guarded([&] { Trace(L"TraceLeave\t" + Wide(name) + L"\t" + Wide(extra)); });
    }

    void __stdcall TraceMessage(const char* text, const char* extra, int code) override {
        Guarded([&] { Trace(Coded(L"TraceMessage", FromAnsi(text), FromAnsi(extra), code)); });
    }

    void __stdcall TraceError(const char* text, const char* extra, int code) override {
        Guarded([&] { Trace(Coded(L"TraceError", FromAnsi(text), FromAnsi(extra), code)); });
    }

    void __stdcall TraceErrorW(const wchar_t* text, const wchar_t* extra, int code) override {
        Guarded([&] { Trace(Coded(L"TraceErrorW", Wide(text), Wide(extra), code)); });
    }
};

}  // namespace

IDebugger* NewDebugger() { return new Debugger; }

}  // namespace standin
