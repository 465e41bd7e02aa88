// The built module as a host meets it: its load (LoadLibrary of the DLL and
// its InitSubApp) and each page's show to its first paint (the export called,
// the page handed to the host's frame and embedded there, then painted),
// each against a bare window's create and first paint in the same frame at
// the page's size. Sub-application "93" is set up as the host finds it: a
// folder of its own holding the stand-in service library and its enciphered
// configuration.
//
// Prints min, median and max of the runs and the ratios of the medians; no
// target is set for these figures.
#include <windows.h>

#include <cstdio>
#include <string>

#include "bench/BenchTiming.h"
#include "contracts/HostMessages.h"
#include "contracts/ModuleExports.h"
#include "demo/StandInLibrary.h"
#include "host/configtool/ConfigWriter.h"
#include "host/modulelib/StandInModuleLib.h"
#include "platform/AnsiText.h"
#include "platform/ModuleError.h"
#include "tests/support/EmbedPage.h"

namespace {

constexpr int kWidth = 1100;
constexpr int kHeight = 520;
constexpr LONG_PTR kHostValue = 0x93;

struct PageExport {
    const char* name;
    const char* funcCode;
    const char* parameters;
};
// In the order the clerk meets them. The list page is shown last: the check
// of the year's data its shows start with is stopped at its first host call
// there, so that no question interrupts the runs, and the other pages must
// not meet that failure.
const PageExport kPages[] = {{"ShowFrmView", "93100-04-09-00-00", "Page=Home;"},
                             {"ShowKESTRALODeclare", "93100-04-03-00-00", ""},
                             {"ShowKESTRALOAmendDeclare", "93100-04-04-00-00", ""},
                             {"ShowKESTRALOTaxPay", "93100-04-05-00-00", ""},
                             {"ShowKESTRALOTaxQuery", "93100-04-06-00-00", ""},
                             {"ShowKESTRALOFill", "93100-04-01-00-00", "Page=Fill;"}};

// ---- the host's side ---------------------------------------------------------------------------------------

// The host's main frame: it takes the pages' notices and runs what they hand
// to its thread.
class HostFrame {
public:
    HostFrame() {
        WNDCLASSA wc{};
        wc.lpfnWndProc = Proc;
        wc.hInstance = GetModuleHandleW(nullptr);
        wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
        wc.lpszClassName = kMainFrameClass;
        RegisterClassA(&wc);
        window = CreateWindowA(kMainFrameClass, "", WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN, 0, 0, kWidth + 40,
                               kHeight + 80, nullptr, nullptr, wc.hInstance, nullptr);
        if (!window) throw ModuleError(L"the host's frame can't be made");
        // Pages embedded in a hidden frame would never paint.
        ShowWindow(window, SW_SHOWNOACTIVATE);
        PaintNow(window);
    }
    ~HostFrame() { DestroyWindow(window); }
    HostFrame(const HostFrame&) = delete;
    HostFrame& operator=(const HostFrame&) = delete;

    HWND window = nullptr;

private:
    static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp) {
        if (m == WM_COPYDATA) return 1;
        if (m == host_msg::RunInMainThread) return reinterpret_cast<MainThreadRoutine>(wp)(reinterpret_cast<void*>(lp));
        return DefWindowProcA(w, m, wp, lp);
    }
};

HWND hostFrame = nullptr;
ModulePageForm* shownPage = nullptr;

BOOL __stdcall Embed(LONG_PTR, ModulePageForm* form, const char*) {
    shownPage = form;
    EmbedPage(hostFrame, form->window, kWidth, kHeight);
    return TRUE;
}

void WriteFileBytes(const std::wstring& path, const std::string& bytes) {
    HANDLE file = CreateFileW(path.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS, 0, nullptr);
    DWORD written = 0;
    const bool done = file != INVALID_HANDLE_VALUE &&
                      WriteFile(file, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) &&
                      written == bytes.size();
    if (file != INVALID_HANDLE_VALUE) CloseHandle(file);
    if (!done) throw ModuleError(L"the sub-application's configuration can't be written");
}

// Sub-application "93" in a folder beside the program: the service library
// and its configuration enciphered under the key of the module's settings
// file. Answers the folder.
std::wstring PrepareSubApp() {
    const std::wstring parent = ExeFolder() + L"bench-subapp\\";
    const std::wstring folder = parent + L"93\\";
    CreateDirectoryW(parent.c_str(), nullptr);
    CreateDirectoryW(folder.c_str(), nullptr);
    if (!CopyFileW(StandInLibraryPath().c_str(), (folder + L"ServiceLibrary.dll").c_str(), FALSE))
        throw ModuleError(L"the service library can't be put into the sub-application's folder");
    wchar_t key[64] = {};
    GetPrivateProfileStringW(L"ServiceConfig", L"Key", L"", key, 64, (ExeFolder() + L"vxKESTRALOView.ini").c_str());
    WriteFileBytes(folder + L"ServiceConfig.app",
                   EncipherServiceConfig("[Services]\r\nGlobalAccess=1\r\n", ToAnsi(key)));
    return folder;
}

// What the host knows before it loads the sub-application's module.
void ConfigureHost(HWND frame, const std::wstring& subApp) {
    StandIn_Reset();
    StandIn_SetValue("MainFrame", reinterpret_cast<LONG_PTR>(frame));
    StandIn_SetValue("AppHandle", reinterpret_cast<LONG_PTR>(frame));
    StandIn_SetText("SubAppPath:93", ToAnsi(subApp).c_str());
    StandIn_SetText("CurSubAppCode", "93");
    StandIn_SetShowProc(Embed);
}

// ---- the module ------------------------------------------------------------------------------------------------

class Module {
public:
    ~Module() { Unload(); }

    void Load() {
        library_ = LoadLibraryW((ExeFolder() + L"vxKESTRALOView.dll").c_str());
        if (!library_) throw ModuleError(L"the module won't load");
        if (!Entry<InitSubAppProc>("InitSubApp")(0, 0)) throw ModuleError(L"the module's InitSubApp failed");
    }
    void Unload() {
        if (!library_) return;
        Entry<FreeDLLProcProc>("FreeDLLProc")(0, 0);
        FreeLibrary(library_);
        library_ = nullptr;
    }
    void Show(const PageExport& page) {
        const auto show = Entry<ShowPageProc>(page.name);
        std::string text = page.parameters;
        char* pointer = text.data();
        shownPage = nullptr;
        if (!show(hostFrame, kHostValue, &pointer) || !shownPage)
            throw ModuleError(L"a page was not handed to the host");
    }

    template <class Proc>
    Proc Entry(const char* name) const {
        auto proc = reinterpret_cast<Proc>(GetProcAddress(library_, name));
        if (!proc) throw ModuleError(L"the module lacks an export");
        return proc;
    }

private:
    HMODULE library_ = nullptr;
};

// The host closes the page it was handed last, as the clerk's close does.
void CloseShownPage() {
    ProcessMessages();
    if (shownPage && IsWindow(shownPage->window)) SendMessageW(shownPage->window, host_msg::Close, 0, 0);
    shownPage = nullptr;
    ProcessMessages();
}

// ---- the reference -----------------------------------------------------------------------------------------------

// A window of no content, made and painted as a page is: a child of the
// frame at the page's size.
Stats BareWindow(HWND frame) {
    WNDCLASSW wc{};
    wc.lpfnWndProc = DefWindowProcW;
    wc.hInstance = GetModuleHandleW(nullptr);
    wc.hbrBackground = static_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    wc.lpszClassName = L"BenchBareWindow";
    RegisterClassW(&wc);
    HWND bare = nullptr;
    const Stats stats = Time(
        [&] {
            if (bare) DestroyWindow(bare);
        },
        [&] {
            bare = CreateWindowExW(0, wc.lpszClassName, L"", WS_CHILD | WS_CLIPCHILDREN, 0, 0, kWidth, kHeight,
                                   frame, nullptr, wc.hInstance, nullptr);
            ShowWindow(bare, SW_SHOW);
            PaintNow(bare);
        });
    DestroyWindow(bare);
    return stats;
}

// ---- the run -------------------------------------------------------------------------------------------------------

void PrintAgainst(const char* what, const Stats& stats, const Stats& bare) {
    std::printf("%-42s %9.2f %9.2f %9.2f   ratio %7.2f\n", what, stats.min, stats.median, stats.max,
                stats.median / bare.median);
}

int Run() {
    const HostFrame frame;
    hostFrame = frame.window;
    const std::wstring subApp = PrepareSubApp();
    ConfigureHost(frame.window, subApp);
    // The library the module will load, held for the whole run: its controls
    // stay at hand and its records live through the module's reloads.
    const StandIn standIn(subApp + L"ServiceLibrary.dll");
    // The log is no part of what is measured.
    standIn.SetTraceEnabled(false);

    const Stats bare = BareWindow(frame.window);
    Module module;
    bool loaded = false;
    const Stats load = Time(
        [&] {
            if (loaded) module.Unload();
        },
        [&] {
            module.Load();
            loaded = true;
        });

    Stats shows[std::size(kPages)];
    for (std::size_t i = 0; i < std::size(kPages); ++i) {
        const PageExport& page = kPages[i];
        StandIn_SetText("CurFuncCode", page.funcCode);
        if (std::string(page.name) == "ShowKESTRALOFill") standIn.FailOn(L"QueryDeclareInfos");
        shows[i] = Time([] { CloseShownPage(); },
                        [&] {
                            module.Show(page);
                            PaintNow(shownPage->window);
                        });
        // A page that is not on the screen has painted nothing.
        if (!IsWindowVisible(shownPage->window)) throw ModuleError(L"a page shown is not on the screen");
        CloseShownPage();
    }
    module.Unload();

    std::printf("The module in a host: its load and each page's show to first paint against a bare window's create "
                "and first paint (%dx%d; ms as min, median, max of %d runs)\n",
                kWidth, kHeight, kBenchRuns);
    PrintStats("bare window: create + first paint", bare);
    PrintAgainst("LoadLibrary + InitSubApp", load, bare);
    AddToSummary(AgainstReference("module: LoadLibrary + InitSubApp vs bare window", load, bare));
    for (std::size_t i = 0; i < std::size(kPages); ++i) {
        const std::string name = kPages[i].name;
        PrintAgainst((name + " to first paint").c_str(), shows[i], bare);
        AddToSummary(AgainstReference("page: " + name + " to first paint vs bare window", shows[i], bare));
    }
    std::printf("target: none is set for these figures\n");
    return 0;
}

}  // namespace

int main() { return RunGuarded(Run); }
