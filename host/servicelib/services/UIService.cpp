#include "host/servicelib/services/UIService.h"

#include <deque>
#include <mutex>

#include "contracts/ComPtr.h"
#include "host/servicelib/ComObject.h"
#include "host/servicelib/Operation.h"

namespace standin {
namespace {

class ErrorSink final : public ComObject<IErrorSink> {
public:
    HRESULT __stdcall BeginWait() override { return Bracket(L"BeginWait", +1); }
    HRESULT __stdcall EndWait() override { return Bracket(L"EndWait", -1); }

    void Report(const std::wstring& text) { CallRecords().Add(L"SinkMessage\t" + text); }
    void Reset() {
        std::lock_guard hold(lock_);
        depth_ = 0;
    }

private:
    HRESULT Bracket(const wchar_t* method, int step) {
        if (MadeToFail(L"IErrorSink", method)) return E_FAIL;
        return Guarded<HRESULT>(E_FAIL, [&] {
            std::lock_guard hold(lock_);
            depth_ = depth_ + step < 0 ? 0 : depth_ + step;
            CallRecords().Add(std::wstring(method) + L"\t" + std::to_wstring(depth_));
            return S_OK;
        });
    }

    std::mutex lock_;
    int depth_ = 0;
};

// What the questions answer and the one sink every operation reports into.
struct UiScript {
    std::mutex lock;
    std::deque<int> answers;
    ComPtr<ErrorSink> sink = ComPtr<ErrorSink>::Attach(new ErrorSink);

    int NextAnswer() {
        std::lock_guard hold(lock);
        if (answers.empty()) return 1;
        const int answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

UiScript& Script() {
    static UiScript* script = new UiScript;  // never freed: the module may hold the sink until the process ends
    return *script;
}

HRESULT Record(const wchar_t* method, const std::wstring& arguments) {
    if (MadeToFail(L"IUIService", method)) return E_FAIL;
    return Guarded<HRESULT>(E_FAIL, [&] {
        CallRecords().Add(method + arguments);
        return S_OK;
    });
}

// A report as the user would read it: ANSI text of the system code page as the
// module writes its reports, or UTF-8 or UTF-16 with a byte-order mark.
std::wstring ReportText(const std::wstring& path) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING,
                              FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) return {};
    std::string bytes;
    char chunk[4096];
    DWORD done = 0;
    while (ReadFile(file, chunk, sizeof chunk, &done, nullptr) && done > 0 && bytes.size() < (1u << 24))
        bytes.append(chunk, done);
    CloseHandle(file);
    if (bytes.size() >= 2 && bytes[0] == '\xFF' && bytes[1] == '\xFE')
        return std::wstring(reinterpret_cast<const wchar_t*>(bytes.data() + 2), (bytes.size() - 2) / 2);
    UINT codePage = CP_ACP;
    size_t skip = 0;
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        codePage = CP_UTF8;
        skip = 3;
    }
    const int count = MultiByteToWideChar(codePage, 0, bytes.data() + skip, static_cast<int>(bytes.size() - skip),
                                          nullptr, 0);
    std::wstring text(static_cast<size_t>(count > 0 ? count : 0), L'\0');
    if (count > 0)
        MultiByteToWideChar(codePage, 0, bytes.data() + skip, static_cast<int>(bytes.size() - skip), text.data(), count);
    return text;
}

// The last field tells whether the report still existed when it was shown:
// the module deletes it afterwards, and must not do so before. Its content
// follows as a record of its own, read while it is shown.
class ResultViewer final : public ComObject<IResultViewer> {
public:
    HRESULT __stdcall ShowResultFile(const wchar_t* filePath, const wchar_t* buttonCaption,
                                     const wchar_t* title) override {
        const bool present = filePath && GetFileAttributesW(filePath) != INVALID_FILE_ATTRIBUTES;
        const HRESULT recorded = Record(L"ShowResultFile", L"\t" + Wide(filePath) + L"\t" + Wide(buttonCaption) +
                                                               L"\t" + Wide(title) + (present ? L"\t1" : L"\t0"));
        if (SUCCEEDED(recorded) && present)
            Guarded([&] { CallRecords().Add(L"ResultFileText\t" + ReportText(filePath)); });
        return recorded;
    }
};

// Messages are recorded rather than shown: a test has no one to close them.
class UIService final : public ComObject<IUIService> {
public:
    HRESULT __stdcall ShowMsg(const wchar_t* text, int kind) override {
        return Record(L"ShowMsg", L"\t" + Wide(text) + L"\t" + std::to_wstring(kind));
    }

    HRESULT __stdcall GetResultViewer(IResultViewer** viewer) override {
        ClearOut(viewer);
        if (!viewer) return E_POINTER;
        const HRESULT recorded = Record(L"GetResultViewer", L"");
        if (FAILED(recorded)) return recorded;
        return Guarded<HRESULT>(E_FAIL, [&] {
            *viewer = new ResultViewer;
            return S_OK;
        });
    }

    BOOL __stdcall ConfirmMsg(const wchar_t* text, int kind) override {
        return Ask(L"ConfirmMsg", L"\t" + Wide(text) + L"\t" + std::to_wstring(kind));
    }

    HRESULT __stdcall GetErrorSink(IErrorSink** sink) override {
        ClearOut(sink);
        if (MadeToFail(L"IUIService", L"GetErrorSink")) return E_FAIL;
        return PutInterface<IErrorSink>(sink, Script().sink.Get());
    }

    BOOL __stdcall AskYesNo(const wchar_t* text) override { return Ask(L"AskYesNo", L"\t" + Wide(text)); }

    int __stdcall ShowAskThree(const wchar_t* title, const wchar_t* text, const wchar_t* buttons) override {
        if (MadeToFail(L"IUIService", L"ShowAskThree")) return kAskThreeThird;
        return Guarded(kAskThreeThird, [&] {
            int answer = Script().NextAnswer();
            if (answer < kAskThreeFirst || answer > kAskThreeThird) answer = kAskThreeThird;
            CallRecords().Add(L"ShowAskThree\t" + Wide(title) + L"\t" + Wide(text) + L"\t" + Wide(buttons) + L"\t" +
                              std::to_wstring(answer));
            return answer;
        });
    }

private:
    // A question that can't be asked is a no: nothing the user didn't agree to
    // goes ahead.
    static BOOL Ask(const wchar_t* method, const std::wstring& arguments) {
        if (MadeToFail(L"IUIService", method)) return FALSE;
        return Guarded<BOOL>(FALSE, [&] {
            const bool yes = Script().NextAnswer() != 0;
            CallRecords().Add(method + arguments + (yes ? L"\t1" : L"\t0"));
            return yes ? TRUE : FALSE;
        });
    }
};

}  // namespace

IUIService* NewUIService() { return new UIService; }

void QueueAnswer(int answer) {
    UiScript& script = Script();
    std::lock_guard hold(script.lock);
    script.answers.push_back(answer);
}

int PendingAnswers() {
    UiScript& script = Script();
    std::lock_guard hold(script.lock);
    return static_cast<int>(script.answers.size());
}

void ClearAnswers() {
    UiScript& script = Script();
    std::lock_guard hold(script.lock);
    script.answers.clear();
}

void ResetUi() {
    UiScript& script = Script();
    {
        std::lock_guard hold(script.lock);
        script.answers.clear();
    }
    script.sink->Reset();
}

void ReportToSink(IErrorSink* sink, const std::wstring& text) {
    if (ErrorSink* own = StandInObjectOf<ErrorSink>(sink)) own->Report(text);
}

}  // namespace standin
