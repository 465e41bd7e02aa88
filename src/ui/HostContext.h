#pragma once
// What pages and dialogs read of the host when they are made: its windows,
// folders, codes and objects. Borrowed: the host keeps its objects and
// handles alive while the module runs; a form never frees or releases them.
// The host's texts arrive in the system code page and are kept in UTF-16;
// whatever goes back to the host is converted where it is sent.
#include <windows.h>
#include <unknwn.h>

#include <string>

#include "contracts/ModuleLib.h"

struct HostContext {
    HWND FAppHandle = nullptr;
    HWND FMainFrameHandle = nullptr;
    std::wstring FAppPath;
    std::wstring FSubAppDir;
    std::wstring FSubAppCode;
    std::wstring FFuncCode;
    const HostSubAppInfo* FSubAppInfo = nullptr;
    LONG FSubAppValue = 0;
    IUnknown* FUserInfo = nullptr;
    IUnknown* FCompanyInfo = nullptr;

    // Fills the fields in the order above, each from the host afresh.
    void ReadSharedHostContext();
};
