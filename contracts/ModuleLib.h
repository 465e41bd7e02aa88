#pragma once
// The host library ModuleLib: what the module calls and relies on.
// Texts are zero-terminated ANSI texts in the system code page. A function that
// answers a text writes it into the caller's buffer (cut to `size` - 1
// characters and always terminated) and answers the text's whole length, so a
// caller can ask again with a larger buffer.
#include <windows.h>
#include <unknwn.h>

#ifdef MODULELIB_BUILD
#define MODULELIB_API extern "C" __declspec(dllexport)
#else
#define MODULELIB_API extern "C" __declspec(dllimport)
#endif

// The host's record of one sub-application. Only these two fields are the
// module's business; the host may keep more behind them.
struct HostSubAppInfo {
    unsigned char subAppCode[256];  // length byte, then the characters
    LONG contextValue;
};

// What a page hands to ModuleFormShowProc: the host embeds `window` in its main
// frame. The address of this record is the page's identity for the host; the
// page-destroyed notice names the same address.
struct ModulePageForm {
    HWND window;
};

// Size of the in/out text buffer of ExecuteFuncEx, terminating zero included.
constexpr int kExecuteFuncBufferSize = 102400;

MODULELIB_API int __stdcall GetSubAppPath(const char* subAppCode, char* buffer, int size);
MODULELIB_API const HostSubAppInfo* __stdcall GetSubAppMoudleByPath(const char* modulePath);
MODULELIB_API const HostSubAppInfo* __stdcall GetpSubAppInfo(const char* subAppCode);
MODULELIB_API int __stdcall GetCurSubAppCode(char* buffer, int size);
MODULELIB_API int __stdcall GetCurFuncCode(char* buffer, int size);
MODULELIB_API HWND __stdcall GetMainFrameHandle();
MODULELIB_API HWND __stdcall GetAppHandle();
MODULELIB_API int __stdcall GetAppPath(char* buffer, int size);
MODULELIB_API HWND __stdcall GetCurParentForm();
MODULELIB_API HWND __stdcall GetvxMainFrameParentForm();
// Each answers the host's object, or nothing. Borrowed: the host keeps it
// alive while the module runs; the module takes no count and releases none.
MODULELIB_API IUnknown* __stdcall GetUserInfoVO();
MODULELIB_API IUnknown* __stdcall GetCompanyInfoVO();
MODULELIB_API int __stdcall GetUserConfigParam(const char* section, const char* key,
                                               const char* defaultValue, char* buffer, int size);
// `buffer` is the address of the variable that holds the address of a buffer of
// kExecuteFuncBufferSize bytes; the host may write its answer text there.
MODULELIB_API int __stdcall ExecuteFuncEx(const char* subAppCode, const char* funcCode, char** buffer);
MODULELIB_API BOOL __stdcall ModuleFormShowProc(LONG_PTR hostValue, ModulePageForm* form,
                                                const char* paramText, int a, int b, int c, int d);
MODULELIB_API int __stdcall InfoMsgBox(const char* text, int flags);
MODULELIB_API DATE __stdcall GetDorvaneServTime();

// Skin values: host functions, read afresh on every call. The two picture
// values are file names, absolute or relative to the host application folder.
MODULELIB_API int __stdcall gsSysSkinScheme(char* buffer, int size);
MODULELIB_API int __stdcall giSysFontCharSet();
MODULELIB_API int __stdcall giSysFontSize();
MODULELIB_API COLORREF __stdcall gclSysFontColor();
MODULELIB_API COLORREF __stdcall gclModuleBackColor();
MODULELIB_API COLORREF __stdcall gclModuleToolBarColor();
MODULELIB_API int __stdcall gclFormTitleBarBackImg(char* buffer, int size);
MODULELIB_API BOOL __stdcall gclFormTitleBarBackImgStretch();
MODULELIB_API int __stdcall gclFormTitleBarLogImg(char* buffer, int size);
MODULELIB_API COLORREF __stdcall gclFormTitleFontColor();
MODULELIB_API COLORREF __stdcall gclFormBottomBarColor();
MODULELIB_API void __stdcall SetSkinSchemeCtrls(HWND form);
