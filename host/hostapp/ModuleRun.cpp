#include "host/hostapp/ModuleRun.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "contracts/ModuleExports.h"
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
// How long a page shown again has to show its dialog, and how long the
// dialog stands (its shadow composed) before its picture is taken.
constexpr DWORD kDialogWaitMilliseconds = 4000;
constexpr DWORD kDialogSettleMilliseconds = 800;
// A dialog that follows another (a wait with a bar, say) stands longer, so
// that its picture shows it at work.
constexpr DWORD kNextDialogSettleMilliseconds = 3500;
// The drop shadow reaches this far past a dialog's edges.
constexpr int kShadowMargin = 16;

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

// A left click posted to the deepest visible window under `point` (client
// coordinates of `top`), in that window's own coordinates.
void PostClickAt(HWND top, POINT point) {
    HWND target = top;
    for (;;) {
        HWND child = ChildWindowFromPointEx(target, point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (!child || child == target) break;
        MapWindowPoints(target, child, &point, 1);
        target = child;
    }
    const LPARAM at = MAKELPARAM(point.x, point.y);
    PostMessageW(target, WM_MOUSEMOVE, 0, at);
    PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(target, WM_LBUTTONUP, 0, at);
}

void TakeScreenshot(HWND frame, const std::wstring& path, ModuleRunResult& result) {
    if (path.empty()) return;
    std::wstring error;
    if (SaveWindowPng(frame, path, error))
        result.screenshotWritten = path;
    else
        result.screenshotError = error;
}

// Photographs the first dialog of this process that shows while it waits,
// and closes it as its close box would, or clicks into it and photographs
// the dialog that comes next. It works from a thread timer, which the
// dialogs' own modal loops run; its clicks are posted, so that the timer
// returns before they act.
class DialogCamera {
public:
    DialogCamera(HWND frame, std::wstring path, std::optional<POINT> click = std::nullopt, std::wstring nextPath = {})
        : frame_(frame), path_(std::move(path)), click_(click), nextPath_(std::move(nextPath)) {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 100, Tick);
    }
    ~DialogCamera() {
        if (timer_) KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    DialogCamera(const DialogCamera&) = delete;
    DialogCamera& operator=(const DialogCamera&) = delete;

    bool Done() const { return done_; }
    void Report(ModuleRunResult& result) const {
        if (written_) result.dialogScreenshotWritten = path_;
        else result.dialogScreenshotError = first_ ? error_ : L"no dialog showed";
        if (nextPath_.empty() || !click_) return;
        if (nextWritten_) result.nextDialogScreenshotWritten = nextPath_;
        else result.nextDialogScreenshotError = nextError_.empty() ? L"no next dialog showed" : nextError_;
    }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        if (current_ && !current_->done_) current_->Look();
    }
    static BOOL CALLBACK Consider(HWND window, LPARAM data) {
        auto* camera = reinterpret_cast<DialogCamera*>(data);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        // Shadows are layered windows without a caption; the dialog has one.
        if (process != GetCurrentProcessId() || window == camera->frame_ || window == camera->first_ ||
            !IsWindowVisible(window) || (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED) ||
            GetWindowTextLengthW(window) == 0)
            return TRUE;
        camera->found_ = window;
        return FALSE;
    }
    static bool Photograph(HWND window, const std::wstring& path, std::wstring& error) {
        return SaveDialogPng(window, kShadowMargin, path, error);
    }
    void Look() {
        found_ = nullptr;
        EnumWindows(Consider, reinterpret_cast<LPARAM>(this));
        if (!found_) return;
        if (!seenAt_) seenAt_ = GetTickCount();
        if (GetTickCount() - seenAt_ < (first_ ? kNextDialogSettleMilliseconds : kDialogSettleMilliseconds)) return;
        seenAt_ = 0;
        if (first_) {
            done_ = true;
            nextWritten_ = Photograph(found_, nextPath_, nextError_);
            PostMessageW(found_, WM_CLOSE, 0, 0);
            return;
        }
        first_ = found_;
        written_ = Photograph(found_, path_, error_);
        if (click_ && !nextPath_.empty()) {
            PostClickAt(found_, *click_);
            return;
        }
        done_ = true;
        if (click_) PostClickAt(found_, *click_);
        else PostMessageW(found_, WM_CLOSE, 0, 0);
    }

    HWND frame_;
    std::wstring path_;
    std::optional<POINT> click_;
    std::wstring nextPath_;
    UINT_PTR timer_ = 0;
    HWND found_ = nullptr;
    HWND first_ = nullptr;
    DWORD seenAt_ = 0;
    bool done_ = false;
    bool written_ = false;
    bool nextWritten_ = false;
    std::wstring error_;
    std::wstring nextError_;
    static inline DialogCamera* current_ = nullptr;
};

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
    camera.Report(result);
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
        for (const POINT& click : options.clicks) {
            PostClickAt(frame.Window(), click);
            PumpMessagesFor(kPumpMilliseconds);
        }
        const bool watchPress = !options.pressCaption.empty() && !options.dialogScreenshotPath.empty();
        if (watchPress) {
            DialogCamera camera(frame.Window(), options.dialogScreenshotPath, options.dialogClick,
                                options.nextDialogScreenshotPath);
            result.pressed = PressButton(frame.Window(), options.pressCaption);
            const DWORD start = GetTickCount();
            while (!camera.Done() && GetTickCount() - start < kDialogWaitMilliseconds) PumpMessagesFor(50);
            PumpMessagesFor(kPageShowMilliseconds);
            camera.Report(result);
        } else if (!options.pressCaption.empty()) {
            result.pressed = PressButton(frame.Window(), options.pressCaption);
        }
        TakeScreenshot(frame.Window(), options.screenshotPath, result);
        if (!options.dialogScreenshotPath.empty() && !watchPress)
            ShowPagesAgain(frame, options.dialogScreenshotPath, result);
        CloseOpenPages(frame);
        if (auto freeProc = module.Entry<FreeDLLProcProc>("FreeDLLProc")) result.freeDllProc = freeProc(0, 0);
        PumpMessagesFor(kPumpMilliseconds);
    }
    return result;
}
