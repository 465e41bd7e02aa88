// The page exports of the filing pages and of the home view.
#include <windows.h>

#include "filing/KESTRALOCorrectView.h"
#include "filing/KESTRALODeclareView.h"
#include "filing/MainView.h"
#include "platform/Application.h"
#include "ui/MainThreadForms.h"
#include "ui/PageExport.h"

extern "C" {

// Reuses the main view when one exists and creates it only otherwise, so repeated calls don't pile
// up home views. The factory runs inside RunPageExport, which gets the options already filled in.
BOOL __stdcall ShowFrmView(HWND appHandle, LONG_PTR hostValue, char** paramText) {
    PageExportOptions options;
    options.logFunctionCode = false;
    return RunPageExport(L"ShowFrmView", appHandle, hostValue, paramText, options, []() -> Tfrm_Custom* {
        if (Tfrm_KESTRALOMainView* view = Tfrm_KESTRALOMainView::Current()) return view;
        return NewForm<Tfrm_KESTRALOMainView>(&App());
    });
}

// Unlike ShowFrmView, the factory looks for no existing page: each time it runs it makes a new
// form. The function code logging keeps its default here.
BOOL __stdcall ShowKESTRALODeclare(HWND appHandle, LONG_PTR hostValue, char** paramText) {
    PageExportOptions options;
    options.silentHandOver = true;
    return RunPageExport(L"ShowKESTRALODeclare", appHandle, hostValue, paramText, options,
                         []() -> Tfrm_Custom* { return NewForm<TfrmKESTRALODeclare>(&App()); });
}

// Same course as ShowKESTRALODeclare with the same options; only the form class and the export
// name differ.
BOOL __stdcall ShowKESTRALOAmendDeclare(HWND appHandle, LONG_PTR hostValue, char** paramText) {
    PageExportOptions options;
    options.silentHandOver = true;
    return RunPageExport(L"ShowKESTRALOAmendDeclare", appHandle, hostValue, paramText, options,
                         []() -> Tfrm_Custom* { return NewForm<TfrmKESTRALOCorrect>(&App()); });
}

}  // extern "C"
