// The page export of the annual records list.
#include <windows.h>

#include "entry/KESTRALOView.h"
#include "platform/Application.h"
#include "ui/MainThreadForms.h"
#include "ui/PageExport.h"

extern "C" {

// TRUE when the page was handed to the host, FALSE otherwise.
BOOL __stdcall ShowKESTRALOFill(HWND appHandle, LONG_PTR hostValue, char** paramText) {
    PageExportOptions options;
    options.logStart = true;
    return RunPageExport(L"ShowKESTRALOFill", appHandle, hostValue, paramText, options,
                         []() -> Tfrm_Custom* { return NewForm<Tfrm_KESTRALOView>(&App()); });
}

}  // extern "C"
