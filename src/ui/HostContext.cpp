#include "ui/HostContext.h"

#include "frame/HostBridge.h"

void HostContext::ReadSharedHostContext() {
    FAppHandle = GetAppHandle();
    FMainFrameHandle = GetMainFrameHandle();
    FAppPath = HostText(GetAppPath);
    FSubAppDir = GetSubAppDir();
    FSubAppCode = GetOwnSubAppCode();
    FFuncCode = HostCurFuncCode();
    FSubAppInfo = GetOwnSubAppInfo();
    FSubAppValue = GetOwnSubAppValue();
    FUserInfo = GetUserInfoVO();
    FCompanyInfo = GetCompanyInfoVO();
}
