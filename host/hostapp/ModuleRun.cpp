#include "host/hostapp/ModuleRun.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "contracts/ModuleExports.h"
#include "host/hostapp/DialogCamera.h"
#include "host/hostapp/Screenshot.h"

namespace {

constexpr size_t kParamBufferSize = 4096;
constexpr char kChannelParams[] = "Channel=Demo;";
constexpr char kHomePageParams[] = "Page=Home;";
constexpr char kHomePageExport[] = "ShowFrmView";
constexpr DWORD kPumpMilliseconds = 300;
// Long enough for a page's deferred start (timers, posted messages) to run
// and for it to paint before anyone looks at it.
constexpr DWORD kPageShowMilliseconds = 700;
constexpr DWORD kPageCloseMilliseconds = 300;
// After a press the page's timers run for a while before the picture: a
// countdown then shows a few seconds gone.
constexpr DWORD kAfterPressMilliseconds = 2300;
// How long a page shown again has to show its dialog.
constexpr DWORD kDialogWaitMilliseconds = 4000;

class LoadedModule {
public:
    explicit LoadedModule(const std::wstring& path) : module_(LoadLibraryW(path.c_str())) {}
    ~LoadedModule() {
        if (module_) FreeLibrary(module_);
    }
    LoadedModule(const LoadedModule&) = delete;
    LoadedModule& operator=(const LoadedModule&) = delete;

    explicit operator bool() const { return module_ != nullptr; }
    template <class Proc>
    Proc Entry(const char* name) const {
        return reinterpret_cast<Proc>(GetProcAddress(module_, name));
    }

private:
    HMODULE module_;
};

// The module rewrites the text in place and may point the caller's pointer
// elsewhere; the answer is whatever the pointer names afterwards.
std::optional<std::string> AskChannel(ShowKESTRALOChannelProc show, HWND appWindow) {
    if (!show) return std::nullopt;
    std::vector<char> buffer(kParamBufferSize, '\0');
    std::memcpy(buffer.data(), kChannelParams, sizeof kChannelParams);
    char* text = buffer.data();
    show(appWindow, kChannelHostValue, &text);
    if (!text) return std::string();
    if (text >= buffer.data() && text < buffer.data() + buffer.size())
        return std::string(text, strnlen(text, static_cast<size_t>(buffer.data() + buffer.size() - text)));
    return std::string(text);
}

// The page export may rewrite the text as the channel query does, so it gets
// a buffer with room to spare; what it leaves there is not the host's concern.
std::optional<BOOL> ShowPage(ShowPageProc show, const std::string& pageExport, HWND appWindow) {
    if (!show) return std::nullopt;
    std::vector<char> buffer(kParamBufferSize, '\0');
    const std::string params = pageExport == kHomePageExport ? kHomePageParams : "Page=" + pageExport + ";";
    std::memcpy(buffer.data(), params.c_str(), std::min(params.size() + 1, buffer.size() - 1));
    char* text = buffer.data();
    const BOOL shown = show(appWindow, kPageHostValue, &text);
    PumpMessagesFor(kPageShowMilliseconds);
    return shown;
}

struct CaptionSearch {
    const std::wstring* caption;
    HWND found;
};

BOOL CALLBACK MatchCaption(HWND window, LPARAM param) {
    auto* search = reinterpret_cast<CaptionSearch*>(param);
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    if (IsWindowVisible(window) && IsWindowEnabled(window) && *search->caption == text) search->found = window;
    return TRUE;
}

// A press in the middle of the window that carries the caption, as the
// user's hand makes it: nothing of the page is known but what it shows.
bool PressButton(HWND frame, const std::wstring& caption) {
    CaptionSearch search{&caption, nullptr};
    EnumChildWindows(frame, MatchCaption, reinterpret_cast<LPARAM>(&search));
    if (!search.found) return false;
    RECT r{};
    GetClientRect(search.found, &r);
    const LPARAM middle = MAKELPARAM(r.right / 2, r.bottom / 2);
    SendMessageW(search.found, WM_MOUSEMOVE, 0, middle);
    SendMessageW(search.found, WM_LBUTTONDOWN, MK_LBUTTON, middle);
    SendMessageW(search.found, WM_LBUTTONUP, 0, middle);
    PumpMessagesFor(kAfterPressMilliseconds);
    return true;
}

void TakeScreenshot(HWND frame, const std::wstring& path, ModuleRunResult& result) {
    if (path.empty()) return;
    std::wstring error;
    if (SaveWindowPng(frame, path, error))
        result.screenshotWritten = path;
    else
        result.screenshotError = error;
}

// The clerk comes back to the page: the host hides it and shows it again.
void ShowPagesAgain(const MainFrame& frame, const std::wstring& dialogPath, ModuleRunResult& result) {
    DialogCamera camera(frame.Window(), dialogPath);
    for (ModulePageForm* page : frame.OpenPages()) {
        ShowWindow(page->window, SW_HIDE);
        ShowWindow(page->window, SW_SHOW);
    }
    const DWORD start = GetTickCount();
    while (!camera.Done() && GetTickCount() - start < kDialogWaitMilliseconds) PumpMessagesFor(50);
    PumpMessagesFor(kPageShowMilliseconds);
    if (camera.Written()) result.dialogScreenshotWritten = camera.Path();
    else result.dialogScreenshotError = camera.Error();
}

// The pages go before the module stops, while their code is still loaded:
// each frees itself after the close message and says so with 0x516.
void CloseOpenPages(const MainFrame& frame) {
    const auto pages = frame.OpenPages();
    if (pages.empty()) return;
    for (ModulePageForm* page : pages) frame.ClosePage(page);
    PumpMessagesFor(kPageCloseMilliseconds);
}

}  // namespace

std::optional<ModuleRunResult> RunModule(const std::wstring& modulePath, MainFrame& frame,
                                         const ModuleRunOptions& options, DWORD& loadError) {
    ModuleRunResult result;
    {
        LoadedModule module(modulePath);
        if (!module) {
            loadError = GetLastError();
            return std::nullopt;
        }
        if (auto init = module.Entry<InitSubAppProc>("InitSubApp")) result.initSubApp = init(0, 0);
        result.channelText =
            AskChannel(module.Entry<ShowKESTRALOChannelProc>("ShowKESTRALOChannel"), frame.Window());
        result.pageExport = options.pageExport;
        result.pageShown =
            ShowPage(module.Entry<ShowPageProc>(options.pageExport.c_str()), options.pageExport, frame.Window());
        if (!options.pressCaption.empty()) result.pressed = PressButton(frame.Window(), options.pressCaption);
        TakeScreenshot(frame.Window(), options.screenshotPath, result);
        if (!options.dialogScreenshotPath.empty()) ShowPagesAgain(frame, options.dialogScreenshotPath, result);
        CloseOpenPages(frame);
        if (auto freeProc = module.Entry<FreeDLLProcProc>("FreeDLLProc")) result.freeDllProc = freeProc(0, 0);
        PumpMessagesFor(kPumpMilliseconds);
    }
    return result;
}
