// The sheet gallery: one monthly sheet of an annual record, on the stand-in's
// sample record of John Smith (twelve months and a bonus row) unless its line
// names another, shown on the screen for a moment and photographed, so that
// whoever changes a sheet sees what the per-person editor's tab will look
// like. The insurance detail dialogs the deductions sheet opens are shown
// the same way, on a month of a sample record.
//
//     SheetGallery.exe --sheet <name> [--screenshot <file.png>]
//     SheetGallery.exe --dialog <name> [--screenshot <file.png>]
//
// The sheets it knows are the lines of kSheets, the dialogs those of
// kDialogs.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>

#include "controls/QuorPanel.h"
#include "demo/GalleryMain.h"
#include "demo/SampleRecord.h"
#include "demo/StandInLibrary.h"
#include "entry/KESTGRSDEdit.h"
#include "entry/KESTJNGZEdit.h"
#include "entry/KESTMSSDEdit.h"
#include "entry/KESTSQKCEdit.h"
#include "entry/SYJKBXMXEdit.h"
#include "entry/SYYLBXMXEdit.h"
#include "entry/KYESTJNGZEdit.h"
#include "frame/ServiceLoader.h"
#include "frame/StartUp.h"
#include "grid/DetailEdit.h"
#include "grid/SheetRows.h"
#include "host/hostapp/DialogCamera.h"
#include "host/modulelib/StandInModuleLib.h"
#include "host/hostapp/Screenshot.h"
#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/ModuleError.h"

namespace {

using MakeSheet = std::unique_ptr<Tfrm_DetailEdit> (*)(TQuorPanel* panel, ComPtr<IKESTRALOTaxSummaryItem> record);

// A sheet as the per-person editor makes it for its tab.
template <class Sheet, std::uint8_t Tag>
std::unique_ptr<Tfrm_DetailEdit> Make(TQuorPanel* panel, ComPtr<IKESTRALOTaxSummaryItem> record) {
    return Tfrm_DetailEdit::Create<Sheet>(panel, std::move(record), Tag, nullptr, 0);
}

constexpr wchar_t kSampleRecord[] = L"R001";

struct GallerySheet {
    const wchar_t* name;
    MakeSheet make;
    const wchar_t* record = kSampleRecord;
    // A setting of the sample changed first ("Name=Value"), or none.
    const wchar_t* setting = nullptr;
};

// One line a sheet.
constexpr GallerySheet kSheets[] = {
    {L"working-period", &Make<Tfrm_KYESTJNGZEdit, sheettags::WorkPeriod>},
    {L"wage-income", &Make<Tfrm_KESTJNGZEdit, sheettags::WageIncome>},
    {L"exempt-income", &Make<Tfrm_KESTMSSDEdit, sheettags::ExemptIncome>},
    // Emma Brown's June policy is not in its cell; her pension column is hidden,
    // so that the one month that doesn't add up stands out.
    {L"deductions", &Make<Tfrm_KESTSQKCEdit, sheettags::Deductions>, L"R002", L"PensionColumnVisible=0"},
    {L"settlement", &Make<Tfrm_KESTGRSDEdit, sheettags::Settlement>},
};

using OpenDialog = bool (*)(IKESTRALOTaxSummaryItem*, IKESTRALOTaxDetailItem*, int, Tfrm_DetailEdit::DataChangedEvent);

struct GalleryDialog {
    const wchar_t* name;
    OpenDialog open;
    const wchar_t* record;
    const wchar_t* month;
};

// One line a dialog: John Smith's January policies, Emma Brown's January pension
// deductions.
constexpr GalleryDialog kDialogs[] = {
    {L"health-insurance", &ShowSYJKBXMXEdit, L"R001", L"202301"},
    {L"pension-insurance", &ShowSYYLBXMXEdit, L"R002", L"202301"},
};
constexpr DWORD kHold = 1000;

void PumpFor(DWORD milliseconds) {
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < milliseconds) {
        ProcessMessages();
        Sleep(10);
    }
}

const GallerySheet* SheetNamed(const std::wstring& name) {
    for (const GallerySheet& sheet : kSheets)
        if (name == sheet.name) return &sheet;
    return nullptr;
}

// The window takes the sheet's columns and rows whole, as far as the screen
// allows.
void FitToSheet(Form& form, Tfrm_DetailEdit& sheet) {
    VirtualTree& tree = *sheet.VSTDetailInfo;
    int width = 0;
    for (int i = 0; i < tree.Header().Count(); ++i)
        if (tree.Header().Column(i)->options.visible) width += tree.Header().Column(i)->width;
    width += GetSystemMetrics(SM_CXVSCROLL) + 4;
    int height = tree.Header().Height() + static_cast<int>(tree.RootNodeCount()) * 30 + 4;
    // A sheet wider than the screen scrolls sideways: room for its bar.
    if (width > GetSystemMetrics(SM_CXSCREEN)) height += GetSystemMetrics(SM_CYHSCROLL);
    form.SetBounds(0, 0, std::min(width, GetSystemMetrics(SM_CXSCREEN)),
                   std::min(height, GetSystemMetrics(SM_CYSCREEN)));
}

// The sample record of that key, the sample's setting changed first.
ComPtr<IKESTRALOTaxSummaryItem> LoadRecord(const wchar_t* key, const wchar_t* setting) {
    if (!LoadServiceLibrary(StandInLibraryPath())) throw ModuleError(L"no service library");
    if (setting) {
        const std::wstring text = setting;
        const std::size_t equals = text.find(L'=');
        const StandIn standIn(StandInLibraryPath());
        if (equals == std::wstring::npos ||
            !standIn.SetSetting(text.substr(0, equals).c_str(), text.substr(equals + 1).c_str()))
            throw ModuleError(L"the sample takes no such setting");
    }
    const SheetServices services = SheetServices::FromHost();
    ComPtr<IKESTRALOTaxSummaryItem> record =
        services.taxManager ? SampleRecord(*services.taxManager.Get(), key) : nullptr;
    if (!record) throw ModuleError(L"the sample record is missing");
    return record;
}

int Show(const GallerySheet& entry, const std::wstring& screenshot) {
    ComPtr<IKESTRALOTaxSummaryItem> record = LoadRecord(entry.record, entry.setting);
    Form form(nullptr);
    form.SetBorderStyle(BorderStyle::None);
    form.SetBounds(0, 0, 800, 600);
    form.Create();
    auto* panel = form.Make<TQuorPanel>();
    panel->SetAlign(Align::Client);
    panel->SetParent(&form);
    std::unique_ptr<Tfrm_DetailEdit> sheet = entry.make(panel, record);
    FitToSheet(form, *sheet);
    form.ShowForm();
    PumpFor(kHold);
    int result = 0;
    if (!screenshot.empty()) {
        std::wstring error;
        if (SaveWindowPng(form.Handle(), screenshot, error)) {
            std::fwprintf(stdout, L"screenshot written\n");
        } else {
            std::fwprintf(stdout, L"no screenshot: %ls\n", error.c_str());
            result = 1;
        }
    }
    sheet.reset();
    form.BeforeDestruction();
    return result;
}

// The dialog on its month, photographed and closed by the camera.
int ShowDialog(const GalleryDialog& entry, const std::wstring& screenshot) {
    ComPtr<IKESTRALOTaxSummaryItem> record = LoadRecord(entry.record, nullptr);
    const SheetServices services = SheetServices::FromHost();
    const std::wstring normalRow = SheetCodes::Load(services).normalRow;
    ComPtr<IKESTRALOTaxDetailItems> rows;
    ComPtr<IKESTRALOTaxDetailItem> row;
    if (record->GetDetailItems(rows.Put()) != S_OK || !rows ||
        rows->FindDetailItem(entry.month, normalRow.c_str(), row.Put()) != S_OK || !row)
        throw ModuleError(L"the sample record has no such month");
    // The host's skin stretches its title bar picture over a dialog's title.
    StandIn_SetValue("TitleBarBackImgStretch", TRUE);
    DialogCamera camera(nullptr, screenshot);
    entry.open(record.Get(), row.Get(), 1, nullptr);
    if (camera.Written()) {
        std::fwprintf(stdout, L"screenshot written\n");
        return 0;
    }
    std::fwprintf(stdout, L"no screenshot: %ls\n", camera.Error().c_str());
    return 1;
}

int Usage() {
    std::fwprintf(stdout, L"usage: SheetGallery.exe --sheet <name> | --dialog <name> [--screenshot <file.png>]; sheets:");
    for (const GallerySheet& each : kSheets) std::fwprintf(stdout, L" %ls", each.name);
    std::fwprintf(stdout, L"; dialogs:");
    for (const GalleryDialog& each : kDialogs) std::fwprintf(stdout, L" %ls", each.name);
    std::fwprintf(stdout, L"\n");
    return 2;
}

int Run(int argc, wchar_t** argv) {
    std::wstring name, dialog, screenshot;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::wcscmp(argv[i], L"--sheet") == 0) name = argv[i + 1];
        if (std::wcscmp(argv[i], L"--dialog") == 0) dialog = argv[i + 1];
        if (std::wcscmp(argv[i], L"--screenshot") == 0) screenshot = argv[i + 1];
    }
    for (const GalleryDialog& each : kDialogs)
        if (dialog == each.name) return ShowDialog(each, screenshot);
    const GallerySheet* sheet = SheetNamed(name);
    if (!sheet) return Usage();
    return Show(*sheet, screenshot);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    return RunGallery(Run, argc, argv);
}
