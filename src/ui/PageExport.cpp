#include "ui/PageExport.h"

#include "frame/GuardedScope.h"
#include "frame/HostBridge.h"
#include "frame/Logging.h"
#include "platform/Application.h"
#include "platform/ModuleError.h"
#include "ui/CustomForm.h"
#include "ui/MainThreadForms.h"

namespace {

void HandOver(LONG_PTR hostValue, char** paramText, const std::function<Tfrm_Custom*()>& page) {
    Tfrm_Custom* form = page();
    const char* text = paramText && *paramText ? *paramText : "";
    if (ModuleFormShowProc(hostValue, form->HostIdentity(), text, 0, 0, 0, 1)) return;
    // A page the host would not embed could never be seen or closed: it goes
    // now, and the host hears of it as of any page that is destroyed.
    FreeFormOnMainThread(form);
    throw ModuleError(L"主程序未能显示页面");
}

// The filing pages' exports answer false and log nothing when their page
// can't be made or handed over.
bool HandOverSilently(LONG_PTR hostValue, char** paramText, const std::function<Tfrm_Custom*()>& page) {
    try {
        HandOver(hostValue, paramText, page);
        return true;
    } catch (...) {
        return false;
    }
}

}  // namespace

BOOL RunPageExport(const wchar_t* exportName, HWND appHandle, LONG_PTR hostValue, char** paramText,
                   const PageExportOptions& options, const std::function<Tfrm_Custom*()>& page) {
    if (options.logStart) LogStart();
    return GuardedScope(exportName, FALSE, [&]() -> BOOL {
        if (options.logFunctionCode) LogMessage(HostCurFuncCode());
        App().SetHandle(appHandle);
        if (options.silentHandOver) return HandOverSilently(hostValue, paramText, page) ? TRUE : FALSE;
        HandOver(hostValue, paramText, page);
        return TRUE;
    });
}
