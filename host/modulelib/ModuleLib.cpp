// The stand-in host library: every answer comes from values the stand-in host
// or a test set beforehand, and every action the module asks for is recorded
// instead of done, so nothing here ever blocks or shows a window.
#include "host/common/Guarded.h"
#include "host/modulelib/StandInModuleLib.h"

#include <algorithm>
#include <cstring>
#include <iterator>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

struct SubAppRecord {
    HostSubAppInfo info{};
    std::string code;
    std::string modulePath;
};

// All the host's values, under one lock: the module may call from its worker
// threads. No call leaves this library while the lock is held, so a show
// routine that calls back in cannot deadlock.
std::mutex stateLock;
std::map<std::string, std::string> texts;
std::map<std::string, LONG_PTR> values;
// The module keeps the addresses of sub-application records, so records are
// never moved, and a reset retires them instead of freeing them.
std::deque<std::unique_ptr<SubAppRecord>> subApps;
std::vector<std::unique_ptr<SubAppRecord>> retiredSubApps;
std::optional<DATE> serverTime;
StandInShowProc showProc = nullptr;
StandInMessageHook messageHook = nullptr;
std::string logText;

using standin::Guarded;

std::string Str(const char* text) { return text ? text : ""; }

int CopyOut(const std::string& text, char* buffer, int size) {
    if (buffer && size > 0) {
        const size_t count = std::min(text.size(), static_cast<size_t>(size - 1));
        std::memcpy(buffer, text.data(), count);
        buffer[count] = '\0';
    }
    return static_cast<int>(text.size());
}

std::optional<std::string> FindText(const std::string& key) {
    std::lock_guard hold(stateLock);
    auto found = texts.find(key);
    if (found == texts.end()) return std::nullopt;
    return found->second;
}

int AnswerText(const std::string& key, char* buffer, int size) {
    return CopyOut(FindText(key).value_or(std::string()), buffer, size);
}

LONG_PTR Value(const std::string& key, LONG_PTR fallback) {
    std::lock_guard hold(stateLock);
    auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

HWND WindowValue(const char* key) { return reinterpret_cast<HWND>(Value(key, 0)); }
COLORREF ColorValue(const char* key, COLORREF fallback) {
    return static_cast<COLORREF>(Value(key, static_cast<LONG_PTR>(fallback)));
}

void Record(const std::string& line) {
    std::lock_guard hold(stateLock);
    logText += line;
    logText += '\n';
}

std::string Decimal(const void* address) { return std::to_string(reinterpret_cast<UINT_PTR>(address)); }

std::wstring Wide(const std::string& ansi) {
    const int count = MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), nullptr, 0);
    std::wstring wide(static_cast<size_t>(count), L'\0');
    MultiByteToWideChar(CP_ACP, 0, ansi.data(), static_cast<int>(ansi.size()), wide.data(), count);
    return wide;
}

// Paths compare as the file system compares them: ordinal, ignoring case,
// after conversion, so double-byte characters cannot match half a character.
bool SamePath(const std::string& a, const std::string& b) {
    const std::wstring wa = Wide(a), wb = Wide(b);
    return CompareStringOrdinal(wa.data(), static_cast<int>(wa.size()), wb.data(), static_cast<int>(wb.size()),
                                TRUE) == CSTR_EQUAL;
}

SubAppRecord* FindSubAppByCode(const std::string& code) {
    for (auto& record : subApps)
        if (record->code == code) return record.get();
    return nullptr;
}

void SetShortString(unsigned char (&target)[256], const std::string& text) {
    const size_t count = std::min<size_t>(text.size(), 255);
    std::memset(target, 0, sizeof target);
    target[0] = static_cast<unsigned char>(count);
    std::memcpy(target + 1, text.data(), count);
}

// A message box that nobody sees answers what pressing Enter would have.
int DefaultButton(int flags) {
    static constexpr int kButtons[][3] = {
        {IDOK, IDOK, IDOK},             // MB_OK
        {IDOK, IDCANCEL, IDCANCEL},     // MB_OKCANCEL
        {IDABORT, IDRETRY, IDIGNORE},   // MB_ABORTRETRYIGNORE
        {IDYES, IDNO, IDCANCEL},        // MB_YESNOCANCEL
        {IDYES, IDNO, IDNO},            // MB_YESNO
        {IDRETRY, IDCANCEL, IDCANCEL},  // MB_RETRYCANCEL
        {IDCANCEL, IDTRYAGAIN, IDCONTINUE},  // MB_CANCELTRYCONTINUE
    };
    const unsigned kind = static_cast<unsigned>(flags) & MB_TYPEMASK;
    const unsigned which = (static_cast<unsigned>(flags) & MB_DEFMASK) >> 8;
    if (kind >= std::size(kButtons) || which > 2) return IDOK;
    return kButtons[kind][which];
}

DATE Now() {
    SYSTEMTIME now;
    GetLocalTime(&now);
    DATE date = 0;
    SystemTimeToVariantTime(&now, &date);
    return date;
}

std::string BoundedText(const char* text, size_t limit) {
    return text ? std::string(text, strnlen(text, limit)) : std::string();
}

}  // namespace

// --- the contract ------------------------------------------------------------

MODULELIB_API int __stdcall GetSubAppPath(const char* subAppCode, char* buffer, int size) {
    return Guarded(0, [&] { return AnswerText("SubAppPath:" + Str(subAppCode), buffer, size); });
}

MODULELIB_API const HostSubAppInfo* __stdcall GetSubAppMoudleByPath(const char* modulePath) {
    return Guarded<const HostSubAppInfo*>(nullptr, [&]() -> const HostSubAppInfo* {
        const std::string path = Str(modulePath);
        std::lock_guard hold(stateLock);
        for (auto& record : subApps)
            if (!record->modulePath.empty() && SamePath(record->modulePath, path)) return &record->info;
        return nullptr;
    });
}

MODULELIB_API const HostSubAppInfo* __stdcall GetpSubAppInfo(const char* subAppCode) {
    return Guarded<const HostSubAppInfo*>(nullptr, [&]() -> const HostSubAppInfo* {
        std::lock_guard hold(stateLock);
        SubAppRecord* record = FindSubAppByCode(Str(subAppCode));
        return record ? &record->info : nullptr;
    });
}

MODULELIB_API int __stdcall GetCurSubAppCode(char* buffer, int size) {
    return Guarded(0, [&] { return AnswerText("CurSubAppCode", buffer, size); });
}

MODULELIB_API int __stdcall GetCurFuncCode(char* buffer, int size) {
    return Guarded(0, [&] { return AnswerText("CurFuncCode", buffer, size); });
}

MODULELIB_API HWND __stdcall GetMainFrameHandle() {
    return Guarded<HWND>(nullptr, [] { return WindowValue("MainFrame"); });
}

MODULELIB_API HWND __stdcall GetAppHandle() {
    return Guarded<HWND>(nullptr, [] { return WindowValue("AppHandle"); });
}

MODULELIB_API int __stdcall GetAppPath(char* buffer, int size) {
    return Guarded(0, [&] { return AnswerText("AppPath", buffer, size); });
}

MODULELIB_API HWND __stdcall GetCurParentForm() {
    return Guarded<HWND>(nullptr, [] { return WindowValue("CurParentForm"); });
}

MODULELIB_API HWND __stdcall GetvxMainFrameParentForm() {
    return Guarded<HWND>(nullptr, [] { return WindowValue("MainFrameParentForm"); });
}

// The host's user and company records come with the screens that read them.
MODULELIB_API IUnknown* __stdcall GetUserInfoVO() { return nullptr; }
MODULELIB_API IUnknown* __stdcall GetCompanyInfoVO() { return nullptr; }

MODULELIB_API int __stdcall GetUserConfigParam(const char* section, const char* key, const char* defaultValue,
                                               char* buffer, int size) {
    return Guarded(0, [&] {
        const auto found = FindText("UserConfig:" + Str(section) + "/" + Str(key));
        return CopyOut(found.value_or(Str(defaultValue)), buffer, size);
    });
}

MODULELIB_API int __stdcall ExecuteFuncEx(const char* subAppCode, const char* funcCode, char** buffer) {
    return Guarded(0, [&] {
        char* text = buffer ? *buffer : nullptr;
        Record("ExecuteFuncEx\t" + Str(subAppCode) + "\t" + Str(funcCode) + "\t" +
               BoundedText(text, kExecuteFuncBufferSize - 1));
        if (const auto answer = FindText("FuncAnswer"); answer && text) {
            if (Value("FuncAnswerUnterminated", 0))
                std::memcpy(text, answer->data(), std::min(answer->size(), static_cast<size_t>(kExecuteFuncBufferSize)));
            else
                CopyOut(*answer, text, kExecuteFuncBufferSize);
        }
        return static_cast<int>(Value("FuncResult", 0));
    });
}

MODULELIB_API BOOL __stdcall ModuleFormShowProc(LONG_PTR hostValue, ModulePageForm* form, const char* paramText,
                                                int a, int b, int c, int d) {
    return Guarded<BOOL>(FALSE, [&] {
        Record("ModuleFormShowProc\t" + std::to_string(hostValue) + "\t" + Decimal(form) + "\t" + Str(paramText) +
               "\t" + std::to_string(a) + "\t" + std::to_string(b) + "\t" + std::to_string(c) + "\t" +
               std::to_string(d));
        StandInShowProc proc;
        {
            std::lock_guard hold(stateLock);
            proc = showProc;
        }
        return proc ? proc(hostValue, form, paramText) : TRUE;
    });
}

MODULELIB_API int __stdcall InfoMsgBox(const char* text, int flags) {
    return Guarded<int>(IDOK, [&] {
        Record("InfoMsgBox\t" + Str(text) + "\t" + std::to_string(flags));
        StandInMessageHook hook;
        {
            std::lock_guard hold(stateLock);
            hook = messageHook;
        }
        if (hook) hook(text ? text : "");
        return DefaultButton(flags);
    });
}

MODULELIB_API DATE __stdcall GetDorvaneServTime() {
    return Guarded<DATE>(0, [] {
        std::optional<DATE> set;
        {
            std::lock_guard hold(stateLock);
            set = serverTime;
        }
        return set ? *set : Now();
    });
}

// The Chinese national character set and the look of the host's default skin.
MODULELIB_API int __stdcall gsSysSkinScheme(char* buffer, int size) {
    return Guarded(0, [&] { return AnswerText("SkinScheme", buffer, size); });
}
MODULELIB_API int __stdcall giSysFontCharSet() {
    return Guarded(GB2312_CHARSET, [] { return static_cast<int>(Value("FontCharSet", GB2312_CHARSET)); });
}
MODULELIB_API int __stdcall giSysFontSize() {
    return Guarded(9, [] { return static_cast<int>(Value("FontSize", 9)); });
}
MODULELIB_API COLORREF __stdcall gclSysFontColor() {
    return Guarded<COLORREF>(0, [] { return ColorValue("FontColor", 0); });
}
MODULELIB_API COLORREF __stdcall gclModuleBackColor() {
    return Guarded<COLORREF>(0xFFFFFF, [] { return ColorValue("ModuleBackColor", 0xFFFFFF); });
}
MODULELIB_API COLORREF __stdcall gclModuleToolBarColor() {
    return Guarded<COLORREF>(0xF0F0F0, [] { return ColorValue("ModuleToolBarColor", 0xF0F0F0); });
}
MODULELIB_API int __stdcall gclFormTitleBarBackImg(char* buffer, int size) {
    return Guarded(0, [&] { return AnswerText("TitleBarBackImg", buffer, size); });
}
MODULELIB_API BOOL __stdcall gclFormTitleBarBackImgStretch() {
    return Guarded<BOOL>(FALSE, [] { return static_cast<BOOL>(Value("TitleBarBackImgStretch", FALSE)); });
}
MODULELIB_API int __stdcall gclFormTitleBarLogImg(char* buffer, int size) {
    return Guarded(0, [&] { return AnswerText("TitleBarLogImg", buffer, size); });
}
MODULELIB_API COLORREF __stdcall gclFormTitleFontColor() {
    return Guarded<COLORREF>(0xFFFFFF, [] { return ColorValue("TitleFontColor", 0xFFFFFF); });
}
MODULELIB_API COLORREF __stdcall gclFormBottomBarColor() {
    return Guarded<COLORREF>(0xF0F0F0, [] { return ColorValue("BottomBarColor", 0xF0F0F0); });
}

MODULELIB_API void __stdcall SetSkinSchemeCtrls(HWND form) {
    Guarded([&] { Record("SetSkinSchemeCtrls\t" + Decimal(form)); });
}

// --- control of the stand-in --------------------------------------------------

MODULELIB_API void __stdcall StandIn_SetText(const char* key, const char* value) {
    Guarded([&] {
        std::lock_guard hold(stateLock);
        texts[Str(key)] = Str(value);
    });
}

MODULELIB_API void __stdcall StandIn_SetValue(const char* key, LONG_PTR value) {
    Guarded([&] {
        std::lock_guard hold(stateLock);
        values[Str(key)] = value;
    });
}

MODULELIB_API void __stdcall StandIn_SetSubApp(const char* code, const char* modulePath, LONG contextValue) {
    Guarded([&] {
        std::lock_guard hold(stateLock);
        SubAppRecord* record = FindSubAppByCode(Str(code));
        if (!record) record = subApps.emplace_back(std::make_unique<SubAppRecord>()).get();
        record->code = Str(code);
        record->modulePath = Str(modulePath);
        SetShortString(record->info.subAppCode, record->code);
        record->info.contextValue = contextValue;
    });
}

MODULELIB_API void __stdcall StandIn_SetServerTime(DATE time) {
    Guarded([&] {
        std::lock_guard hold(stateLock);
        serverTime = time;
    });
}

MODULELIB_API void __stdcall StandIn_SetMessageHook(StandInMessageHook hook) {
    Guarded([&] {
        std::lock_guard hold(stateLock);
        messageHook = hook;
    });
}

MODULELIB_API void __stdcall StandIn_SetShowProc(StandInShowProc proc) {
    Guarded([&] {
        std::lock_guard hold(stateLock);
        showProc = proc;
    });
}

MODULELIB_API int __stdcall StandIn_ReadLog(char* buffer, int size) {
    return Guarded(0, [&] {
        std::lock_guard hold(stateLock);
        return CopyOut(logText, buffer, size);
    });
}

MODULELIB_API void __stdcall StandIn_ClearLog() {
    Guarded([] {
        std::lock_guard hold(stateLock);
        logText.clear();
    });
}

MODULELIB_API void __stdcall StandIn_Reset() {
    Guarded([] {
        std::lock_guard hold(stateLock);
        texts.clear();
        values.clear();
        for (auto& record : subApps) retiredSubApps.push_back(std::move(record));
        subApps.clear();
        serverTime.reset();
        showProc = nullptr;
        messageHook = nullptr;
        logText.clear();
    });
}
