#include "frame/HostBridge.h"

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/ModuleError.h"

namespace {

// A window of the host's main frame class that lives in this process: only
// such a window may be handed one of our addresses to call.
bool IsOwnMainFrame(HWND window) {
    if (!window) return false;
    DWORD process = 0;
    if (!GetWindowThreadProcessId(window, &process) || process != GetCurrentProcessId()) return false;
    char name[64] = {};
    return GetClassNameA(window, name, sizeof name) > 0 && lstrcmpiA(name, kMainFrameClass) == 0;
}

HWND FindOwnMainFrame() {
    if (HWND frame = GetMainFrameHandle(); IsOwnMainFrame(frame)) return frame;
    for (HWND frame = FindWindowExA(nullptr, nullptr, kMainFrameClass, nullptr); frame;
         frame = FindWindowExA(nullptr, frame, kMainFrameClass, nullptr))
        if (IsOwnMainFrame(frame)) return frame;
    return nullptr;
}

std::string ShortStringText(const unsigned char* field) { return std::string(reinterpret_cast<const char*>(field + 1), field[0]); }

// What the host hands out and is asked again with stays in its bytes inside
// the bridge: no round trip through UTF-16 can change it.
std::string ModuleFilePathBytes() {
    char path[MAX_PATH] = {};
    GetModuleFileNameA(ModuleInstance(), path, MAX_PATH);
    return path;
}

std::string OwnSubAppCodeBytes() {
    if (const HostSubAppInfo* info = GetSubAppMoudleByPath(ModuleFilePathBytes().c_str()))
        return ShortStringText(info->subAppCode);
    return HostBytes(GetCurSubAppCode);
}

std::wstring SubAppPathOf(const std::string& code) {
    return HostText([&](char* b, int n) { return GetSubAppPath(code.c_str(), b, n); });
}

// Owns one local buffer for the span of a host call.
class LocalBuffer {
public:
    explicit LocalBuffer(size_t size) {
        if (!AllocLocalBuffer(&address_, size)) throw ModuleError(L"分配内存失败");
    }
    ~LocalBuffer() { FreeLocalBuffer(address_); }
    LocalBuffer(const LocalBuffer&) = delete;
    LocalBuffer& operator=(const LocalBuffer&) = delete;
    char* Data() const { return static_cast<char*>(address_); }

private:
    void* address_ = nullptr;
};

}  // namespace

bool AllocLocalBuffer(void** address, size_t size) {
    *address = nullptr;
    if (size == 0) return true;
    HLOCAL block = LocalAlloc(LMEM_MOVEABLE | LMEM_ZEROINIT, size + sizeof(HLOCAL));
    if (!block) return false;
    auto* bytes = static_cast<char*>(LocalLock(block));
    if (!bytes) {
        LocalFree(block);
        return false;
    }
    // The handle travels in front of the caller's bytes, so the address alone frees it.
    *reinterpret_cast<HLOCAL*>(bytes) = block;
    *address = bytes + sizeof(HLOCAL);
    return true;
}

bool FreeLocalBuffer(void* address) {
    if (!address) return true;
    HLOCAL block = *reinterpret_cast<HLOCAL*>(static_cast<char*>(address) - sizeof(HLOCAL));
    LocalUnlock(block);
    LocalFree(block);
    return true;
}

int ExecuteHostFunction(const std::wstring& subAppCode, const std::wstring& funcCode, std::wstring& text) {
    const std::string bytes = ToAnsi(text);
    if (bytes.size() >= static_cast<size_t>(kExecuteFuncBufferSize))
        throw ModuleError(L"传给主程序功能的文本过长，最多 " + std::to_wstring(kExecuteFuncBufferSize - 1) + L" 个字节");
    LocalBuffer buffer(kExecuteFuncBufferSize);
    std::copy(bytes.begin(), bytes.end(), buffer.Data());
    char* variable = buffer.Data();
    const int answer = ExecuteFuncEx(ToAnsi(subAppCode).c_str(), ToAnsi(funcCode).c_str(), &variable);
    // The host answers through the variable, which it may have pointed
    // elsewhere; an answer that fills the buffer has no zero to stop at.
    text = variable ? FromAnsi(std::string_view(variable, strnlen(variable, kExecuteFuncBufferSize))) : std::wstring();
    return answer;
}

std::wstring HostSubAppPath(const std::wstring& subAppCode) { return SubAppPathOf(ToAnsi(subAppCode)); }

std::wstring HostCurFuncCode() { return HostText(GetCurFuncCode); }

std::wstring HostUserConfigParam(const std::wstring& section, const std::wstring& key, const std::wstring& fallback) {
    const std::string sectionBytes = ToAnsi(section), keyBytes = ToAnsi(key), fallbackBytes = ToAnsi(fallback);
    return HostText([&](char* b, int n) {
        return GetUserConfigParam(sectionBytes.c_str(), keyBytes.c_str(), fallbackBytes.c_str(), b, n);
    });
}

std::wstring GetModuleFilePath() { return FromAnsi(ModuleFilePathBytes()); }

std::wstring GetOwnSubAppCode() { return FromAnsi(OwnSubAppCodeBytes()); }

std::wstring GetSubAppDir() {
    const std::string code = OwnSubAppCodeBytes();
    return code.empty() ? std::wstring() : SubAppPathOf(code);
}

const HostSubAppInfo* GetOwnSubAppInfo() {
    const std::string code = OwnSubAppCodeBytes();
    return code.empty() ? nullptr : GetpSubAppInfo(code.c_str());
}

LONG GetOwnSubAppValue() {
    const HostSubAppInfo* info = GetOwnSubAppInfo();
    return info ? info->contextValue : 0;
}

HWND FindMainFrame() {
    if (HWND frame = GetMainFrameHandle()) return frame;
    // Another host on the desktop has a frame of the same class: a page's
    // notices sent there would leave our host holding a page that is gone.
    return FindOwnMainFrame();
}

void SendMainFrameMessage(UINT message) { SendMainFrameMessage(message, 0, 0); }

LRESULT SendMainFrameMessage(UINT message, WPARAM first, LPARAM second) {
    HWND frame = FindMainFrame();
    return frame ? SendMessageW(frame, message, first, second) : -1;
}

void SendMainFrameText(UINT number, const std::string& text) {
    HWND frame = FindMainFrame();
    if (!frame) return;
    std::vector<char> block(text.begin(), text.end());
    block.push_back('\0');
    COPYDATASTRUCT data{number, static_cast<DWORD>(block.size()), block.data()};
    SendMessageW(frame, WM_COPYDATA, reinterpret_cast<WPARAM>(App().Handle()), reinterpret_cast<LPARAM>(&data));
}

LONG RunInMainThread(MainThreadRoutine routine, void* data) {
    HWND frame = FindOwnMainFrame();
    if (!frame) return -1;
    return static_cast<LONG>(SendMessageW(frame, host_msg::RunInMainThread, reinterpret_cast<WPARAM>(routine),
                                          reinterpret_cast<LPARAM>(data)));
}

void CloseForm(Form* form) {
    if (form) form->Close();
}
