#include "ui/HostContext.h"

#include "frame/HostBridge.h"
#include "platform/AnsiText.h"

void HostContext::ReadSharedHostContext() {
    FAppHandle = GetAppHandle();
    FMainFrameHandle = GetMainFrameHandle();
    FAppPath = FromAnsi(HostText(GetAppPath));
    FSubAppDir = FromAnsi(GetSubAppDir());
    FSubAppCode = FromAnsi(GetOwnSubAppCode());
    FFuncCode = FromAnsi(HostCurFuncCode());
    FSubAppInfo = GetOwnSubAppInfo();
    FSubAppValue = GetOwnSubAppValue();
    FUserInfo = GetUserInfoVO();
    FCompanyInfo = GetCompanyInfoVO();
}
