// The editor gallery: the per-person annual editor on the stand-in's sample
// record of John Smith, on one of its five tabs, or the print and export
// choice dialog it opens (for an export, or with --print for printing), or a
// new record's editor with the persons its name search lists for a typed
// text, shown for a moment and photographed.
//
//     EditorGallery.exe --tab <0 to 4> [--screenshot <file.png>]
//     EditorGallery.exe --choice [--print] [--screenshot <file.png>]
//     EditorGallery.exe --search <text> [--screenshot <file.png>]
#include <windows.h>

#include <cstdio>
#include <cwchar>
#include <functional>
#include <string>

#include "demo/GalleryMain.h"
#include "demo/SampleRecord.h"
#include "demo/StandInLibrary.h"
#include "entry/KESTRALOMainEdit.h"
#include "entry/PrintExportTypeView.h"
#include "frame/ServiceAccess.h"
#include "frame/ServiceLoader.h"
#include "frame/StartUp.h"
#include "host/modulelib/StandInModuleLib.h"
#include "host/hostapp/Screenshot.h"
#include "platform/Application.h"
#include "platform/ModuleError.h"

namespace {

constexpr wchar_t kSampleRecord[] = L"R001";
constexpr DWORD kHold = 1200;

// What the gallery does once its dialog shows; it then closes it.
std::function<void(HWND)> onShown;
DWORD shownAt = 0;
bool done = false;

template <class Dialog>
BOOL CALLBACK FindDialog(HWND window, LPARAM data) {
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (process != GetCurrentProcessId() || !IsWindowVisible(window)) return TRUE;
    if (dynamic_cast<Dialog*>(WinControl::FromHandle(window))) {
        *reinterpret_cast<HWND*>(data) = window;
        return FALSE;
    }
    return TRUE;
}

template <class Dialog>
void CALLBACK Look(HWND, UINT, UINT_PTR, DWORD) {
    if (done) return;
    HWND dialog = nullptr;
    EnumWindows(FindDialog<Dialog>, reinterpret_cast<LPARAM>(&dialog));
    if (!dialog) return;
    if (!shownAt) shownAt = GetTickCount();
    if (GetTickCount() - shownAt < kHold) return;
    done = true;
    onShown(dialog);
}

bool Photograph(HWND window, const std::wstring& path) {
    if (path.empty()) return true;
    // The window's own picture: the screen under Wine still shows what
    // stood there before the tab changed.
    std::wstring error;
    if (SaveWindowPng(window, path, error)) {
        std::fwprintf(stdout, L"screenshot written\n");
        return true;
    }
    std::fwprintf(stdout, L"no screenshot: %ls\n", error.c_str());
    return false;
}

// The editor on `record` in `mode`: once it shows, the clerk's `act` runs,
// and the picture waits until what it did has stood for a moment too.
int ShowEditorAfter(IKESTRALOTaxSummaryItem* record, RecordEditMode mode,
                    const std::function<void(Tfrm_KESTRALOMainEdit&)>& act, const std::wstring& screenshot) {
    bool written = false;
    bool acted = false;
    onShown = [&](HWND window) {
        auto* editor = dynamic_cast<Tfrm_KESTRALOMainEdit*>(WinControl::FromHandle(window));
        if (!acted) {
            acted = true;
            act(*editor);
            done = false;
            shownAt = GetTickCount();
            return;
        }
        written = Photograph(window, screenshot);
        editor->btnExit->Click();
    };
    const UINT_PTR looker = SetTimer(nullptr, 0, 100, Look<Tfrm_KESTRALOMainEdit>);
    ShowKESTRALOMainEdit(record, mode, {});
    KillTimer(nullptr, looker);
    return written ? 0 : 1;
}

// The sample record on one of its tabs.
int ShowEditor(int tab, const std::wstring& screenshot) {
    const ComPtr<IKESTRALOTaxManager> manager = KESTRALOTaxMgr();
    ComPtr<IKESTRALOTaxSummaryItem> record = manager ? SampleRecord(*manager.Get(), kSampleRecord) : nullptr;
    if (!record) throw ModuleError(L"the sample record is missing");
    return ShowEditorAfter(
        record.Get(), RecordEditMode::Modify, [tab](Tfrm_KESTRALOMainEdit& editor) { editor.TabClick(tab); },
        screenshot);
}

// A new record's editor: the clerk types into the name edit, and the
// drop-down of the persons found stands under it when the picture is taken.
int ShowSearch(const std::wstring& typed, const std::wstring& screenshot) {
    return ShowEditorAfter(
        nullptr, RecordEditMode::Add,
        [&typed](Tfrm_KESTRALOMainEdit& editor) {
            editor.edtXM->SetFocus();
            editor.edtXM->SetText(typed);
        },
        screenshot);
}

int ShowChoice(PrintExportMode mode, const std::wstring& screenshot) {
    bool written = false;
    onShown = [&](HWND window) {
        written = Photograph(window, screenshot);
        dynamic_cast<TfrmPrintExportTypeView*>(WinControl::FromHandle(window))->sbtn_Close->Click();
    };
    const UINT_PTR looker = SetTimer(nullptr, 0, 100, Look<TfrmPrintExportTypeView>);
    SheetChoice choice = SheetChoice::All;
    std::wstring path;
    ShowPrintExportTypeView(mode, kEditorTabs[0].caption, L"John Smith", choice, path);
    KillTimer(nullptr, looker);
    return written ? 0 : 1;
}

int Run(int argc, wchar_t** argv) {
    int tab = -1;
    bool choice = false;
    bool print = false;
    std::wstring search;
    std::wstring screenshot;
    for (int i = 1; i < argc; ++i) {
        if (std::wcscmp(argv[i], L"--choice") == 0) choice = true;
        if (std::wcscmp(argv[i], L"--print") == 0) print = true;
        if (i + 1 < argc && std::wcscmp(argv[i], L"--search") == 0) search = argv[i + 1];
        if (i + 1 < argc && std::wcscmp(argv[i], L"--tab") == 0) tab = std::wcstol(argv[i + 1], nullptr, 10);
        if (i + 1 < argc && std::wcscmp(argv[i], L"--screenshot") == 0) screenshot = argv[i + 1];
    }
    if (!choice && search.empty() && (tab < 0 || tab >= kEditorTabCount)) {
        std::fwprintf(stdout,
                      L"usage: EditorGallery.exe --tab <0 to 4> | --choice [--print] | --search <text> "
                      L"[--screenshot <file.png>]\n");
        return 2;
    }
    if (!LoadServiceLibrary(StandInLibraryPath())) throw ModuleError(L"no service library");
    // The host's skin stretches its title bar picture over a dialog's title,
    // as the stand-in host sets it.
    StandIn_SetValue("TitleBarBackImgStretch", TRUE);
    if (choice) return ShowChoice(print ? PrintExportMode::Print : PrintExportMode::Export, screenshot);
    if (!search.empty()) return ShowSearch(search, screenshot);
    return ShowEditor(tab, screenshot);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    return RunGallery(Run, argc, argv);
}
