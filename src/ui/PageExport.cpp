#include "ui/PageExport.h"

#include "frame/HostBridge.h"
#include "frame/Logging.h"
#include "platform/AnsiText.h"
#include "platform/Application.h"
#include "platform/ModuleError.h"
#include "ui/CustomForm.h"

namespace {

void HandOver(LONG_PTR hostValue, char** paramText, const std::function<Tfrm_Custom*()>& page) {
    Tfrm_Custom* form = page();
    const char* text = paramText && *paramText ? *paramText : "";
    ModuleFormShowProc(hostValue, form->HostIdentity(), text, 0, 0, 0, 1);
}

}  // namespace

BOOL RunPageExport(const wchar_t* exportName, HWND appHandle, LONG_PTR hostValue, char** paramText,
                   const PageExportOptions& options, const std::function<Tfrm_Custom*()>& page) {
    if (options.logStart) LogStart();
    LogScope scope(exportName);
    try {
        if (options.logFunctionCode) LogMessage(FromAnsi(HostCurFuncCode()));
        App().SetHandle(appHandle);
        if (options.silentHandOver) {
            try {
                HandOver(hostValue, paramText, page);
            } catch (...) {
                return FALSE;
            }
        } else {
            HandOver(hostValue, paramText, page);
        }
        return TRUE;
    } catch (...) {
        LogError(std::wstring(L"[") + exportName + L"]" + CurrentExceptionMessage());
        return FALSE;
    }
}
