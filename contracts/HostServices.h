#pragma once
// The shared service library and the host services it hands out: COM-style
// interfaces with __stdcall methods. Wide texts in are zero-terminated UTF-16,
// wide texts out are BSTRs the caller frees; ANSI texts are in the system code
// page. An interface handed out through an out parameter carries a reference
// the caller releases.
#include <windows.h>
#include <oleauto.h>
#include <unknwn.h>

struct IDebugger;
struct IFactoryServices;

// The service library's entry points, taken by name from "ServiceLibrary.dll".
struct IServiceFactory;
using ServiceFactoryProc = HRESULT(__stdcall*)(IServiceFactory** factory);
using FreeServiceFactoryProc = void(__stdcall*)();
using ServiceSetAppHandleProc = void(__stdcall*)(HWND appHandle);

struct IServiceFactory : IUnknown {
    virtual HRESULT __stdcall GetLastErrorText(BSTR* text) = 0;
    virtual HRESULT __stdcall GetFactoryServices(IFactoryServices** services) = 0;
    virtual HRESULT __stdcall GetDebugger(IDebugger** debugger) = 0;
    virtual HRESULT __stdcall SetBusinessCode(const wchar_t* code) = 0;
    virtual BOOL __stdcall LoadServiceConfig(const wchar_t* folder, const char* configText, void* reserved) = 0;
    // S_OK with the registered instance, S_FALSE with nothing.
    virtual HRESULT __stdcall FindService(REFGUID id, IUnknown** instance) = 0;
    // `idText` is the identifier in braces, upper case.
    virtual BOOL __stdcall CreateService(const wchar_t* idText, REFGUID id, IUnknown** instance) = 0;
    virtual HRESULT __stdcall RegisterService(REFGUID id, IUnknown* instance) = 0;
    // A module variable that caches a service without a count of its own: the
    // factory sets it to nothing when it releases that service.
    virtual BOOL __stdcall IsServiceRefRegistered(void** cache) = 0;
    virtual HRESULT __stdcall RegisterServiceRef(void** cache) = 0;
};

struct IFactoryServices : IUnknown {
    virtual HRESULT __stdcall GetNumberedService(int number, IUnknown** service) = 0;
};

// Numbered service of IFactoryServices that answers the service-class registry.
constexpr int kServiceClassRegistryNumber = 389;

struct IServiceClassRegistry : IUnknown {
    // Negative when no service class of that name is registered.
    virtual int __stdcall IndexOfServiceClass(const wchar_t* name) = 0;
    virtual LONG __stdcall ServiceClassAt(int index) = 0;
};

// The host log service.
struct IDebugger : IUnknown {
    virtual BOOL __stdcall TraceEnabled() = 0;
    virtual void __stdcall TraceStart() = 0;
    virtual void __stdcall TraceEnter(const wchar_t* name, const wchar_t* extra) = 0;
    virtual void __stdcall TraceLeave(const wchar_t* name, const wchar_t* extra) = 0;
    virtual void __stdcall TraceMessage(const char* text, const char* extra, int code) = 0;
    virtual void __stdcall TraceError(const char* text, const char* extra, int code) = 0;
    virtual void __stdcall TraceErrorW(const wchar_t* text, const wchar_t* extra, int code) = 0;
};

// Shows a report file the host wrote; the file is shown before the call
// returns, so the caller may delete it afterwards.
struct IResultViewer : IUnknown {
    // `filePath`: the report; `buttonCaption`: the caption of the viewer's
    // closing button; `title`: the viewer's window title.
    virtual HRESULT __stdcall ShowResultFile(const wchar_t* filePath, const wchar_t* buttonCaption,
                                             const wchar_t* title) = 0;
};

// The host's message service.
struct IUIService : IUnknown {
    // A plain message box with `text`; `kind` 0 is the plain information box.
    // Returns when the user closed it.
    virtual HRESULT __stdcall ShowMsg(const wchar_t* text, int kind) = 0;
    // The viewer of report files, a new reference the caller releases.
    virtual HRESULT __stdcall GetResultViewer(IResultViewer** viewer) = 0;
};

// Services whose operations come with the screens that call them.
struct IBaseFuncs : IUnknown {};
struct IFuncExecutor : IUnknown {};
struct IKjywrInfo : IUnknown {};
struct IAppInfo : IUnknown {};
struct ISendTimeStore : IUnknown {};
struct ICurrentPeriod : IUnknown {};
// A list of codes and their names.
struct ICodeList : IUnknown {
    // S_OK with the code's name, S_FALSE with an empty text for a code the
    // list doesn't hold. A list that keeps no names answers E_NOTIMPL: the
    // body lets such lists be built without one of their own.
    virtual HRESULT __stdcall NameOfCode(const wchar_t* code, BSTR* name) {
        if (name) *name = nullptr;
        return E_NOTIMPL;
    }
};
struct ITaxNsrManager : IUnknown {};
struct IKESTRALODeclareManager : IUnknown {};
struct IKESTRALOTaxManager : IUnknown {};
struct IMenuManager : IUnknown {};
struct IDKDJManager : IUnknown {};
struct IKESTRALOTaxPayManager : IUnknown {};
struct IExportRequest : IUnknown {};

// The host's online help: the help strip of the pages and their shown and
// closed notices. Each answers a text (a BSTR the caller frees) the module
// does not use.
struct IOnlineHelpMgr : IUnknown {
    virtual HRESULT __stdcall NotifyPageShown(const wchar_t* funcCode, BSTR* text) = 0;
    virtual HRESULT __stdcall NotifyPageClosed(BSTR* text) = 0;
    virtual HRESULT __stdcall ShowBusinessGuide(const wchar_t* funcCode, BSTR* text) = 0;
    virtual HRESULT __stdcall ShowCommonQuestions(const wchar_t* funcCode, BSTR* text) = 0;
};

struct ISysParams : IUnknown {
    virtual BOOL __stdcall GetChannelVisible() = 0;
};

// The host service that hands out the smaller services.
struct IGlobalAccess : IUnknown {
    virtual HRESULT __stdcall GetUIService(IUIService** service) = 0;
    virtual HRESULT __stdcall GetBaseFuncs(IBaseFuncs** service) = 0;
    virtual HRESULT __stdcall GetFuncExecutor(IFuncExecutor** service) = 0;
    virtual HRESULT __stdcall GetKjywrInfo(IKjywrInfo** service) = 0;
    virtual HRESULT __stdcall GetAppInfo(IAppInfo** service) = 0;
    virtual HRESULT __stdcall GetSysParams(ISysParams** service) = 0;
    virtual HRESULT __stdcall GetSendTimeStore(ISendTimeStore** service) = 0;
    virtual HRESULT __stdcall GetCurrentPeriod(ICurrentPeriod** service) = 0;
};

enum class CodeListKind : int {
    CertType = 1,      // identity document types
    ItemCode = 2,      // sheet row codes
    Country = 3,       // countries and regions
    Formula = 4,       // settlement formulas
    TaxBurden = 5,     // employer tax-burden methods
    DonationRatio = 6, // donation deduction ratios
    DeclareKind = 7,   // declaration kinds
};

struct ICodeDict : IUnknown {
    virtual HRESULT __stdcall GetCodeList(CodeListKind kind, ICodeList** list) = 0;
};

__CRT_UUID_DECL(IServiceFactory, 0x71896185, 0x9EE0, 0x408C, 0xA4, 0xBE, 0x22, 0xDA, 0xBB, 0x0C, 0x32, 0x40)  // {71896185-9EE0-408C-A4BE-22DABB0C3240}
__CRT_UUID_DECL(IFactoryServices, 0x337BD7F6, 0x5E70, 0x4C83, 0x99, 0x78, 0xF2, 0xE1, 0xB6, 0xBD, 0x08, 0x78)  // {337BD7F6-5E70-4C83-9978-F2E1B6BD0878}
__CRT_UUID_DECL(IServiceClassRegistry, 0xCDC9AFF1, 0x57C4, 0x4805, 0x8F, 0xAD, 0x6F, 0xF9, 0x6D, 0x08, 0xE5, 0xFB)  // {CDC9AFF1-57C4-4805-8FAD-6FF96D08E5FB}
__CRT_UUID_DECL(IDebugger, 0xC16988C8, 0x24F8, 0x4848, 0x98, 0xB8, 0x76, 0x93, 0x81, 0xEF, 0xAA, 0x0D)  // {C16988C8-24F8-4848-98B8-769381EFAA0D}
__CRT_UUID_DECL(IResultViewer, 0x2BCD91DB, 0x4B3D, 0x4ACE, 0x94, 0xC8, 0x10, 0x3E, 0x2B, 0x9F, 0xC7, 0x80)  // {2BCD91DB-4B3D-4ACE-94C8-103E2B9FC780}
__CRT_UUID_DECL(IUIService, 0xD8AE18EF, 0x21D3, 0x414A, 0x9C, 0x43, 0x74, 0xDC, 0xDD, 0x88, 0xAE, 0xD8)  // {D8AE18EF-21D3-414A-9C43-74DCDD88AED8}
__CRT_UUID_DECL(IBaseFuncs, 0x0F57A04C, 0x56D6, 0x4B2A, 0xAB, 0x56, 0x90, 0x68, 0x30, 0x0B, 0x2E, 0xFD)  // {0F57A04C-56D6-4B2A-AB56-9068300B2EFD}
__CRT_UUID_DECL(IFuncExecutor, 0x39EBFC8B, 0xA63E, 0x4E56, 0xBB, 0xCD, 0x8D, 0x9F, 0x57, 0x60, 0x6E, 0xBD)  // {39EBFC8B-A63E-4E56-BBCD-8D9F57606EBD}
__CRT_UUID_DECL(IKjywrInfo, 0x25B3342D, 0x6AB7, 0x4B99, 0x9F, 0x6B, 0x67, 0x45, 0xCE, 0x5A, 0x1A, 0xAE)  // {25B3342D-6AB7-4B99-9F6B-6745CE5A1AAE}
__CRT_UUID_DECL(IAppInfo, 0x7BB2170B, 0xBAE8, 0x4D43, 0xB1, 0x8D, 0x9E, 0x54, 0x83, 0x35, 0x23, 0x9E)  // {7BB2170B-BAE8-4D43-B18D-9E548335239E}
__CRT_UUID_DECL(ISysParams, 0x4D034583, 0x95AA, 0x4C6B, 0x94, 0x0F, 0x1C, 0x9A, 0x9A, 0x8C, 0x6F, 0x73)  // {4D034583-95AA-4C6B-940F-1C9A9A8C6F73}
__CRT_UUID_DECL(ISendTimeStore, 0x3BC2655B, 0xDA96, 0x4994, 0x91, 0x1F, 0x55, 0x7D, 0xB9, 0x68, 0x04, 0x96)  // {3BC2655B-DA96-4994-911F-557DB9680496}
__CRT_UUID_DECL(ICurrentPeriod, 0x34E73634, 0x4D24, 0x41DD, 0x9F, 0x78, 0x57, 0xBD, 0xD9, 0x20, 0xBF, 0xC6)  // {34E73634-4D24-41DD-9F78-57BDD920BFC6}
__CRT_UUID_DECL(ICodeList, 0x4B20DCE6, 0x123E, 0x4A95, 0xB0, 0xF2, 0x85, 0x0E, 0x6C, 0x4E, 0xE9, 0x90)  // {4B20DCE6-123E-4A95-B0F2-850E6C4EE990}
__CRT_UUID_DECL(IGlobalAccess, 0x5C139B2E, 0xE55D, 0x406F, 0x91, 0x8F, 0x31, 0xB4, 0xA9, 0x74, 0x02, 0x91)  // {5C139B2E-E55D-406F-918F-31B4A9740291}
__CRT_UUID_DECL(ICodeDict, 0x5E66734C, 0xD7F6, 0x412E, 0xBB, 0x11, 0x75, 0xA7, 0x36, 0xE7, 0x87, 0x33)  // {5E66734C-D7F6-412E-BB11-75A736E78733}
__CRT_UUID_DECL(IOnlineHelpMgr, 0xB6A053DA, 0xC682, 0x4D17, 0xBB, 0xC0, 0x62, 0x1E, 0x98, 0x5E, 0x25, 0xE6)  // {B6A053DA-C682-4D17-BBC0-621E985E25E6}
__CRT_UUID_DECL(ITaxNsrManager, 0x523BB025, 0x5142, 0x4072, 0x95, 0x13, 0xCB, 0x89, 0x21, 0x8C, 0xAE, 0x6A)  // {523BB025-5142-4072-9513-CB89218CAE6A}
__CRT_UUID_DECL(IKESTRALODeclareManager, 0xFC918F78, 0x7B69, 0x4E2F, 0xB8, 0x2F, 0x77, 0x52, 0x40, 0x41, 0xBA, 0x28)  // {FC918F78-7B69-4E2F-B82F-77524041BA28}
__CRT_UUID_DECL(IKESTRALOTaxManager, 0x820A925B, 0x3AAE, 0x4FAB, 0x81, 0x2A, 0xEE, 0xD4, 0xA8, 0x55, 0x57, 0x38)  // {820A925B-3AAE-4FAB-812A-EED4A8555738}
__CRT_UUID_DECL(IMenuManager, 0xA2FFA8D3, 0x1399, 0x48B4, 0xBE, 0x4B, 0xE1, 0x7E, 0x58, 0x42, 0x61, 0xFB)  // {A2FFA8D3-1399-48B4-BE4B-E17E584261FB}
__CRT_UUID_DECL(IDKDJManager, 0x0D711BC9, 0xFEB6, 0x4550, 0xBC, 0xF1, 0x40, 0xAB, 0x1F, 0xDA, 0xAF, 0xE9)  // {0D711BC9-FEB6-4550-BCF1-40AB1FDAAFE9}
__CRT_UUID_DECL(IKESTRALOTaxPayManager, 0xA941A769, 0xD29B, 0x407E, 0x8D, 0xA9, 0x80, 0x90, 0xB7, 0xB9, 0x76, 0x71)  // {A941A769-D29B-407E-8DA9-8090B7B97671}
__CRT_UUID_DECL(IExportRequest, 0x06DAD754, 0x41BD, 0x4A19, 0xB6, 0xE8, 0xEB, 0xA7, 0xA0, 0x50, 0x95, 0x0F)  // {06DAD754-41BD-4A19-B6E8-EBA7A050950F}
