// StandInHost --module <dll> --subapp <folder> [--page <export>]
// [--click <x,y>]... [--press <caption>] [--screenshot <png>]
// [--dialog-screenshot <png> [--dialog-click <x,y> [--next-dialog-screenshot
// <png>]]] [--data <sample file>]: loads the module into a host of our own,
// the way the real host does, shows one of its pages (the home page unless
// told another), clicks into it and presses a button of it when asked, and
// reports what the module did. With a press, the dialog picture is of the
// first dialog the press opens. A sample employer that doesn't load stops the run before the module is
// loaded.
#include <windows.h>
#include <ole2.h>

#include <cwchar>
#include <exception>
#include <optional>
#include <string>
#include <vector>

#include "host/hostapp/HostRecords.h"
#include "host/hostapp/MainFrame.h"
#include "host/hostapp/ModuleRun.h"
#include "host/hostapp/Report.h"
#include "host/modulelib/StandInModuleLib.h"

namespace {

constexpr char kSubAppCode[] = "93";
constexpr char kFuncCode[] = "93100-04-09-00-00";
constexpr int kBadArguments = 2;
constexpr int kNoSample = 3;

struct Arguments {
    std::wstring module;
    std::wstring subAppFolder;  // with a trailing backslash
    std::wstring screenshot;    // empty: no picture
    std::string page = "ShowFrmView";
    std::wstring dialogScreenshot;  // empty: the page is shown once only
    std::wstring dataFile;      // empty: the service library's default sample
    std::wstring press;             // a button of the page pressed before the picture
    std::vector<POINT> clicks;      // points of the page clicked before the press
    std::optional<POINT> dialogClick;
    std::wstring nextDialogScreenshot;
};

// "x,y" in decimal; nothing for anything else.
std::optional<POINT> ParsePoint(const std::wstring& text) {
    POINT point{};
    wchar_t rest = 0;
    if (std::swscanf(text.c_str(), L"%ld,%ld%lc", &point.x, &point.y, &rest) != 2) return std::nullopt;
    return point;
}

// Wine hands a program's arguments over in ASCII only when no Linux locale
// is installed, so a caption comes with "\uXXXX" for each other character.
std::wstring Unescaped(const std::wstring& text) {
    std::wstring out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == L'\\' && i + 5 < text.size() && text[i + 1] == L'u') {
            out += static_cast<wchar_t>(std::wcstoul(text.substr(i + 2, 4).c_str(), nullptr, 16));
            i += 5;
        } else {
            out += text[i];
        }
    }
    return out;
}

std::optional<Arguments> ParseArguments(int argc, wchar_t** argv) {
    Arguments parsed;
    for (int i = 1; i + 1 < argc; i += 2) {
        const std::wstring name = argv[i];
        if (name == L"--module")
            parsed.module = argv[i + 1];
        else if (name == L"--subapp")
            parsed.subAppFolder = argv[i + 1];
        else if (name == L"--screenshot")
            parsed.screenshot = argv[i + 1];
        else if (name == L"--page")
            parsed.page = ToAnsi(argv[i + 1]);
        else if (name == L"--dialog-screenshot")
            parsed.dialogScreenshot = argv[i + 1];
        else if (name == L"--data")
            parsed.dataFile = argv[i + 1];
        else if (name == L"--press")
            parsed.press = Unescaped(argv[i + 1]);
        else if (name == L"--next-dialog-screenshot")
            parsed.nextDialogScreenshot = argv[i + 1];
        else if (name == L"--click" || name == L"--dialog-click") {
            const std::optional<POINT> point = ParsePoint(argv[i + 1]);
            if (!point) return std::nullopt;
            if (name == L"--click") parsed.clicks.push_back(*point);
            else parsed.dialogClick = point;
        } else
            return std::nullopt;
    }
    if (argc % 2 == 0 || parsed.module.empty() || parsed.subAppFolder.empty()) return std::nullopt;
    if (parsed.subAppFolder.back() != L'\\' && parsed.subAppFolder.back() != L'/') parsed.subAppFolder += L'\\';
    return parsed;
}

std::wstring ExeFolder() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring folder(path);
    return folder.erase(folder.find_last_of(L'\\') + 1);
}

std::wstring FullPath(const std::wstring& path) {
    wchar_t full[MAX_PATH] = {};
    const DWORD length = GetFullPathNameW(path.c_str(), MAX_PATH, full, nullptr);
    return length > 0 && length < MAX_PATH ? std::wstring(full, length) : path;
}

// What the real host knows before it loads a sub-application's module.
void ConfigureHostLibrary(HWND frame, const Arguments& arguments) {
    StandIn_SetValue("MainFrame", reinterpret_cast<LONG_PTR>(frame));
    StandIn_SetValue("AppHandle", reinterpret_cast<LONG_PTR>(frame));
    StandIn_SetText((std::string("SubAppPath:") + kSubAppCode).c_str(), ToAnsi(arguments.subAppFolder).c_str());
    StandIn_SetText("CurSubAppCode", kSubAppCode);
    StandIn_SetText("CurFuncCode", kFuncCode);
    StandIn_SetText("AppPath", ToAnsi(ExeFolder()).c_str());
    StandIn_SetSubApp(kSubAppCode, ToAnsi(FullPath(arguments.module)).c_str(), 0);
    // The host's skin stretches its title bar picture over a dialog's title.
    StandIn_SetValue("TitleBarBackImgStretch", TRUE);
}

class OleSession {
public:
    OleSession() : started_(SUCCEEDED(OleInitialize(nullptr))) {}
    ~OleSession() {
        if (started_) OleUninitialize();
    }
    OleSession(const OleSession&) = delete;
    OleSession& operator=(const OleSession&) = delete;

private:
    bool started_;
};

int Run(const Arguments& arguments) {
    OleSession ole;
    ServiceRecords services(arguments.subAppFolder + L"ServiceLibrary.dll");
    // A module run over no sample employer would only show the services'
    // refusals, so the run stops here with the reason.
    if (std::wstring error; !services.LoadSample(arguments.dataFile, error)) {
        WriteText(STD_ERROR_HANDLE, L"StandInHost: " + error + L"\n");
        return kNoSample;
    }
    MainFrame frame(GetModuleHandleW(nullptr));
    ConfigureHostLibrary(frame.Window(), arguments);

    DWORD loadError = 0;
    ModuleRunOptions options;
    options.screenshotPath = arguments.screenshot;
    options.pageExport = arguments.page;
    options.dialogScreenshotPath = arguments.dialogScreenshot;
    options.pressCaption = arguments.press;
    options.clicks = arguments.clicks;
    options.dialogClick = arguments.dialogClick;
    options.nextDialogScreenshotPath = arguments.nextDialogScreenshot;
    const auto run = RunModule(arguments.module, frame, options, loadError);
    if (!run) {
        WriteText(STD_ERROR_HANDLE,
                  L"StandInHost: cannot load " + arguments.module + L" (error " + std::to_wstring(loadError) + L")\n");
        return kBadArguments;
    }
    WriteText(STD_OUTPUT_HANDLE, FormatReport({*run, HostLibraryLog(), services.Trace(), services.Calls(), frame,
                                               services.Loaded()}));
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    try {
        const auto arguments = ParseArguments(argc, argv);
        if (!arguments) {
            WriteText(STD_ERROR_HANDLE, L"usage: StandInHost --module <dll path> --subapp <sub-application folder>"
                                        L" [--page <page export>] [--click <x,y>]..."
                                        L" [--press <button caption, \\uXXXX for non-ASCII>]"
                                        L" [--screenshot <png path>] [--dialog-screenshot <png path>"
                                        L" [--dialog-click <x,y> [--next-dialog-screenshot <png path>]]]"
                                        L" [--data <sample file>]\n");
            return kBadArguments;
        }
        return Run(*arguments);
    } catch (const std::exception& error) {
        WriteText(STD_ERROR_HANDLE, L"StandInHost: " + FromAnsi(error.what()) + L"\n");
        return 1;
    } catch (...) {
        WriteText(STD_ERROR_HANDLE, L"StandInHost: unexpected failure\n");
        return 1;
    }
}
