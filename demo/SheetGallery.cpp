// The sheet gallery: one monthly sheet of an annual record, on the stand-in's
// sample record of John Smith (twelve months and a bonus row), shown on the
// screen for a moment and photographed, so that whoever changes a sheet sees
// what the per-person editor's tab will look like.
//
//     SheetGallery.exe --sheet <name> [--screenshot <file.png>]
//
// The sheets it knows are the lines of kSheets.
#include <windows.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <memory>
#include <string>

#include "controls/QuorPanel.h"
#include "demo/SampleRecord.h"
#include "demo/StandInLibrary.h"
#include "entry/KESTJNGZEdit.h"
#include "entry/KYESTJNGZEdit.h"
#include "frame/ServiceLoader.h"
#include "frame/StartUp.h"
#include "grid/DetailEdit.h"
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

struct GallerySheet {
    const wchar_t* name;
    MakeSheet make;
};

// One line a sheet.
constexpr GallerySheet kSheets[] = {
    {L"working-period", &Make<Tfrm_KYESTJNGZEdit, sheettags::WorkPeriod>},
    {L"wage-income", &Make<Tfrm_KESTJNGZEdit, sheettags::WageIncome>},
};

constexpr wchar_t kSampleRecord[] = L"R001";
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
    for (int i = 0; i < tree.Header().Count(); ++i) width += tree.Header().Column(i)->width;
    width += GetSystemMetrics(SM_CXVSCROLL) + 4;
    const int height = tree.Header().Height() + static_cast<int>(tree.RootNodeCount()) * 30 + 4;
    form.SetBounds(0, 0, std::min(width, GetSystemMetrics(SM_CXSCREEN)),
                   std::min(height, GetSystemMetrics(SM_CYSCREEN)));
}

int Show(const GallerySheet& entry, const std::wstring& screenshot) {
    if (!LoadServiceLibrary(StandInLibraryPath())) throw ModuleError(L"no service library");
    const SheetServices services = SheetServices::FromHost();
    ComPtr<IKESTRALOTaxSummaryItem> record =
        services.taxManager ? SampleRecord(*services.taxManager.Get(), kSampleRecord) : nullptr;
    if (!record) throw ModuleError(L"the sample record is missing");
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

int Run(int argc, wchar_t** argv) {
    std::wstring name, screenshot;
    for (int i = 1; i + 1 < argc; i += 2) {
        if (std::wcscmp(argv[i], L"--sheet") == 0) name = argv[i + 1];
        if (std::wcscmp(argv[i], L"--screenshot") == 0) screenshot = argv[i + 1];
    }
    const GallerySheet* sheet = SheetNamed(name);
    if (!sheet) {
        std::fwprintf(stdout, L"usage: SheetGallery.exe --sheet <name> [--screenshot <file.png>]; sheets:");
        for (const GallerySheet& each : kSheets) std::fwprintf(stdout, L" %ls", each.name);
        std::fwprintf(stdout, L"\n");
        return 2;
    }
    return Show(*sheet, screenshot);
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    ModuleInitialize();
    int result = 1;
    try {
        result = Run(argc, argv);
    } catch (...) {
        std::fwprintf(stdout, L"the gallery failed: %ls\n", CurrentExceptionMessage().c_str());
    }
    ModuleFinalize(false);
    return result;
}
