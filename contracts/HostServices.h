#pragma once
// The shared service library and the smaller host services it hands out:
// COM-style interfaces with __stdcall methods. Wide texts in are
// zero-terminated UTF-16, wide texts out are BSTRs the caller frees; ANSI texts
// are in the system code page. An interface handed out through an out
// parameter carries a reference the caller releases. The business managers
// have headers of their own: AnnualTax.h, Insurance.h, Declaration.h,
// TaxPayment.h, with the code lists in CodeLists.h.
#include <windows.h>
#include <oleauto.h>
#include <unknwn.h>

#include "contracts/BusinessObjects.h"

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

// Collects the messages of the host operations it is handed to, for the host
// to show; brackets long host work with the host's wait indication.
struct IErrorSink : IUnknown {
    // Shows the wait indication until the matching EndWait; brackets nest.
    virtual HRESULT __stdcall BeginWait() = 0;
    virtual HRESULT __stdcall EndWait() = 0;
};

// Shows a report file the host wrote; the file is shown before the call
// returns, so the caller may delete it afterwards.
struct IResultViewer : IUnknown {
    // `filePath`: the report; `buttonCaption`: the caption of the viewer's
    // closing button; `title`: the viewer's window title.
    virtual HRESULT __stdcall ShowResultFile(const wchar_t* filePath, const wchar_t* buttonCaption,
                                             const wchar_t* title) = 0;
};

// Answers of IUIService::ShowAskThree, by the position of the button.
constexpr int kAskThreeFirst = 1;   // "保存"
constexpr int kAskThreeSecond = 2;  // "不保存"
constexpr int kAskThreeThird = 3;   // "取消"; also the answer when the question can't be asked

// The host's message service. Every call returns when the user closed the box.
struct IUIService : IUnknown {
    // A plain message box with `text`; `kind` 0 is the plain information box.
    virtual HRESULT __stdcall ShowMsg(const wchar_t* text, int kind) = 0;
    // The viewer of report files, a new reference the caller releases.
    virtual HRESULT __stdcall GetResultViewer(IResultViewer** viewer) = 0;
    // A confirmation with OK and Cancel; `kind` 0 is the plain question. TRUE
    // for OK; FALSE for Cancel and when the question can't be asked.
    virtual BOOL __stdcall ConfirmMsg(const wchar_t* text, int kind) = 0;
    // The sink that host operations report into; the same one on every call.
    virtual HRESULT __stdcall GetErrorSink(IErrorSink** sink) = 0;
    // A question with Yes and No: TRUE for Yes; FALSE for No and when the
    // question can't be asked.
    virtual BOOL __stdcall AskYesNo(const wchar_t* text) = 0;
    // A question with three buttons whose captions `buttons` gives separated by
    // ";" ("保存;不保存;取消"): 1, 2 or 3 for the button chosen (kAskThree...).
    virtual int __stdcall ShowAskThree(const wchar_t* title, const wchar_t* text, const wchar_t* buttons) = 0;
};

// The host's base functions. Periods are "yyyymm" texts.
struct IBaseFuncs : IUnknown {
    // The period in `format`, where "yyyy" is the year and "MM" (or "mm") the
    // two-digit month and other characters stand as they are ("yyyy年MM月",
    // "yyyymm"). S_FALSE and an empty text for a text that is no period.
    virtual HRESULT __stdcall FormatPeriod(const wchar_t* period, const wchar_t* format, BSTR* text) = 0;
    // TRUE when a file may be written at `path` (its folder exists, it is no
    // folder itself); FALSE after the host told the user why not.
    virtual BOOL __stdcall CheckSavePath(const wchar_t* path) = 0;
    // TRUE when the file exists and another program holds it open.
    virtual BOOL __stdcall IsFileInUse(const wchar_t* path) = 0;
    // The first and the last day of the period's month; E_INVALIDARG and 0 for
    // a text that is no period.
    virtual HRESULT __stdcall PeriodFirstDay(const wchar_t* period, DATE* day) = 0;
    virtual HRESULT __stdcall PeriodLastDay(const wchar_t* period, DATE* day) = 0;
    // The same month a year earlier ("202403" -> "202303"); a four-digit year
    // gives the year before. S_FALSE and an empty text for anything else.
    virtual HRESULT __stdcall PreviousYear(const wchar_t* period, BSTR* previous) = 0;
    // The amount with `decimals` (0 to 4) decimals, rounded half away from
    // zero, without thousands separators: "1234.50", "-0.30".
    virtual HRESULT __stdcall FormatMoney(CY amount, int decimals, BSTR* text) = 0;
    // A path in the temporary folder that no file has yet, ending in
    // `extension` (".~tmp"); the caller creates the file.
    virtual HRESULT __stdcall GetTempFileName(const wchar_t* extension, BSTR* path) = 0;
    // "yyyy年MM月" -> "yyyymm"; S_FALSE and an empty text for another text.
    virtual HRESULT __stdcall PeriodFromText(const wchar_t* text, BSTR* period) = 0;
    // The value of the item `name` (compared ignoring case) of a parameter text
    // "Name=Value;Name=Value"; S_FALSE and an empty text when it has none.
    virtual HRESULT __stdcall GetParamText(const wchar_t* paramText, const wchar_t* name, BSTR* value) = 0;
    // The parameter text with the item `name` set to `value` (added at the end
    // when missing; an empty value removes it).
    virtual HRESULT __stdcall SetParamText(const wchar_t* paramText, const wchar_t* name, const wchar_t* value,
                                           BSTR* result) = 0;
};

// Runs a function of the host.
struct IFuncExecutor : IUnknown {
    // `parent`: the page's window; `funcCode`: the host function (empty: the one
    // the host has prepared); `paramText`: in, a parameter text of the caller's
    // (a BSTR or nothing), out, freed and replaced by the host's answer. FALSE
    // when the function failed: the answer then holds the reason under
    // "ExecuteMsg".
    virtual BOOL __stdcall ExecuteFunction(HWND parent, const wchar_t* funcCode, BSTR* paramText) = 0;
};

// The withholding agent's information.
struct IKjywrInfo : IUnknown {
    // 1 when the agent may declare annuity deductions.
    virtual int __stdcall AnnuityAllowed() = 0;
    // The agent's department-declaration setting: the mode (0 none, 1 by
    // department), whether it is on, and the agent's department.
    virtual int __stdcall GetDeptMode() = 0;
    virtual BOOL __stdcall IsDeptDeclareOn() = 0;
    virtual HRESULT __stdcall GetDeptName(BSTR* name) = 0;
    // The text that picks the agent's own three-party agreement
    // (ITaxPayG3XYItem::GetMatchKey).
    virtual HRESULT __stdcall GetMatchKey(BSTR* key) = 0;
};

struct IAppInfo : IUnknown {};

struct ISendTimeStore : IUnknown {
    // Keeps the time of the last send to the tax bureau.
    virtual HRESULT __stdcall SetLastSendTime(DATE time) = 0;
};

struct ICurrentPeriod : IUnknown {
    // The current tax period, "yyyymm".
    virtual HRESULT __stdcall GetCurrentPeriod(BSTR* period) = 0;
    // The months that may be chosen, oldest first, one a line (CR LF between),
    // each in `format` as IBaseFuncs::FormatPeriod writes it; `reserved` is
    // nothing.
    virtual HRESULT __stdcall GetMonthList(const wchar_t* format, IUnknown* reserved, BSTR* lines) = 0;
};

// The host's system parameters.
struct ISysParams : IUnknown {
    virtual BOOL __stdcall GetChannelVisible() = 0;
    // Whether the tax-deferred pension insurance column of the pre-tax
    // deductions sheet is shown.
    virtual BOOL __stdcall SYYLBXColumnVisible() = 0;
    // Seconds the declaration page waits after a send or a feedback request.
    virtual int __stdcall GetSendCountdown() = 0;
    // 1: an overdue batch can't be paid here.
    virtual int __stdcall GetPaymentMode() = 0;
    // Seconds the payment feedback wait lasts.
    virtual int __stdcall GetFeedbackTicks() = 0;
};

// The host's function menu.
struct IMenuManager : IUnknown {
    // The host function to open after a correction was started.
    virtual HRESULT __stdcall GetTargetFuncCode(BSTR* code) = 0;
    virtual HRESULT __stdcall GetLastResult(IOperationResult** result) = 0;
};

// The host's withholding system.
struct IDKDJManager : IUnknown {
    // Makes `period` the period the host's function `funcCode` works in; 0 on
    // success, -1 on failure. `reserved` is 0.
    virtual int __stdcall PreparePeriod(const wchar_t* period, const wchar_t* funcCode, IErrorSink* sink,
                                        int reserved) = 0;
    virtual HRESULT __stdcall GetLastResult(IOperationResult** result) = 0;
};

// The host's online help: the help strip of the pages and their shown and
// closed notices. Each answers a text (a BSTR the caller frees) the module
// does not use.
struct IOnlineHelpMgr : IUnknown {
    virtual HRESULT __stdcall NotifyPageShown(const wchar_t* funcCode, BSTR* text) = 0;
    virtual HRESULT __stdcall NotifyPageClosed(BSTR* text) = 0;
    virtual HRESULT __stdcall ShowBusinessGuide(const wchar_t* funcCode, BSTR* text) = 0;
    virtual HRESULT __stdcall ShowCommonQuestions(const wchar_t* funcCode, BSTR* text) = 0;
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

__CRT_UUID_DECL(IServiceFactory, 0x71896185, 0x9EE0, 0x408C, 0xA4, 0xBE, 0x22, 0xDA, 0xBB, 0x0C, 0x32, 0x40)  // {71896185-9EE0-408C-A4BE-22DABB0C3240}
__CRT_UUID_DECL(IFactoryServices, 0x337BD7F6, 0x5E70, 0x4C83, 0x99, 0x78, 0xF2, 0xE1, 0xB6, 0xBD, 0x08, 0x78)  // {337BD7F6-5E70-4C83-9978-F2E1B6BD0878}
__CRT_UUID_DECL(IServiceClassRegistry, 0xCDC9AFF1, 0x57C4, 0x4805, 0x8F, 0xAD, 0x6F, 0xF9, 0x6D, 0x08, 0xE5, 0xFB)  // {CDC9AFF1-57C4-4805-8FAD-6FF96D08E5FB}
__CRT_UUID_DECL(IDebugger, 0xC16988C8, 0x24F8, 0x4848, 0x98, 0xB8, 0x76, 0x93, 0x81, 0xEF, 0xAA, 0x0D)  // {C16988C8-24F8-4848-98B8-769381EFAA0D}
__CRT_UUID_DECL(IErrorSink, 0x7E4E7F6F, 0x80CB, 0x4CBD, 0x99, 0xF4, 0xC3, 0x7A, 0x51, 0xD7, 0x71, 0x72)  // {7E4E7F6F-80CB-4CBD-99F4-C37A51D77172}
__CRT_UUID_DECL(IResultViewer, 0x2BCD91DB, 0x4B3D, 0x4ACE, 0x94, 0xC8, 0x10, 0x3E, 0x2B, 0x9F, 0xC7, 0x80)  // {2BCD91DB-4B3D-4ACE-94C8-103E2B9FC780}
__CRT_UUID_DECL(IUIService, 0xD8AE18EF, 0x21D3, 0x414A, 0x9C, 0x43, 0x74, 0xDC, 0xDD, 0x88, 0xAE, 0xD8)  // {D8AE18EF-21D3-414A-9C43-74DCDD88AED8}
__CRT_UUID_DECL(IBaseFuncs, 0x0F57A04C, 0x56D6, 0x4B2A, 0xAB, 0x56, 0x90, 0x68, 0x30, 0x0B, 0x2E, 0xFD)  // {0F57A04C-56D6-4B2A-AB56-9068300B2EFD}
__CRT_UUID_DECL(IFuncExecutor, 0x39EBFC8B, 0xA63E, 0x4E56, 0xBB, 0xCD, 0x8D, 0x9F, 0x57, 0x60, 0x6E, 0xBD)  // {39EBFC8B-A63E-4E56-BBCD-8D9F57606EBD}
__CRT_UUID_DECL(IKjywrInfo, 0x25B3342D, 0x6AB7, 0x4B99, 0x9F, 0x6B, 0x67, 0x45, 0xCE, 0x5A, 0x1A, 0xAE)  // {25B3342D-6AB7-4B99-9F6B-6745CE5A1AAE}
__CRT_UUID_DECL(IAppInfo, 0x7BB2170B, 0xBAE8, 0x4D43, 0xB1, 0x8D, 0x9E, 0x54, 0x83, 0x35, 0x23, 0x9E)  // {7BB2170B-BAE8-4D43-B18D-9E548335239E}
__CRT_UUID_DECL(ISysParams, 0x4D034583, 0x95AA, 0x4C6B, 0x94, 0x0F, 0x1C, 0x9A, 0x9A, 0x8C, 0x6F, 0x73)  // {4D034583-95AA-4C6B-940F-1C9A9A8C6F73}
__CRT_UUID_DECL(ISendTimeStore, 0x3BC2655B, 0xDA96, 0x4994, 0x91, 0x1F, 0x55, 0x7D, 0xB9, 0x68, 0x04, 0x96)  // {3BC2655B-DA96-4994-911F-557DB9680496}
__CRT_UUID_DECL(ICurrentPeriod, 0x34E73634, 0x4D24, 0x41DD, 0x9F, 0x78, 0x57, 0xBD, 0xD9, 0x20, 0xBF, 0xC6)  // {34E73634-4D24-41DD-9F78-57BDD920BFC6}
__CRT_UUID_DECL(IGlobalAccess, 0x5C139B2E, 0xE55D, 0x406F, 0x91, 0x8F, 0x31, 0xB4, 0xA9, 0x74, 0x02, 0x91)  // {5C139B2E-E55D-406F-918F-31B4A9740291}
__CRT_UUID_DECL(IOnlineHelpMgr, 0xB6A053DA, 0xC682, 0x4D17, 0xBB, 0xC0, 0x62, 0x1E, 0x98, 0x5E, 0x25, 0xE6)  // {B6A053DA-C682-4D17-BBC0-621E985E25E6}
__CRT_UUID_DECL(IMenuManager, 0xA2FFA8D3, 0x1399, 0x48B4, 0xBE, 0x4B, 0xE1, 0x7E, 0x58, 0x42, 0x61, 0xFB)  // {A2FFA8D3-1399-48B4-BE4B-E17E584261FB}
__CRT_UUID_DECL(IDKDJManager, 0x0D711BC9, 0xFEB6, 0x4550, 0xBC, 0xF1, 0x40, 0xAB, 0x1F, 0xDA, 0xAF, 0xE9)  // {0D711BC9-FEB6-4550-BCF1-40AB1FDAAFE9}
