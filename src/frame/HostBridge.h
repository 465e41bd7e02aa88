#pragma once
// Thin routines over the host library and the host's main frame window.
#include <windows.h>

#include <algorithm>
#include <string>
#include <utility>

#include "contracts/HostMessages.h"
#include "contracts/ModuleLib.h"
#include "platform/AnsiText.h"

// A zero-filled block of the Windows local heap, `size` bytes for the caller;
// size 0 gives no block and a null address.
bool AllocLocalBuffer(void** address, size_t size);
bool FreeLocalBuffer(void* address);

// The host library speaks the system code page. Its texts become UTF-16
// here, where they enter the module, and the module's texts go back in the
// host's bytes, converted where they are sent.

// Runs a host function with an in/out text. The text must fit the host's
// buffer, in the host's bytes, with its terminating zero; a longer one is
// refused with a ModuleError and nothing reaches the host. The answer is read
// up to its first zero, and never past the buffer's size.
int ExecuteHostFunction(const std::wstring& subAppCode, const std::wstring& funcCode, std::wstring& text);

// Reads a text the host library answers through a caller's buffer, in the
// host's bytes: for what the bridge hands straight back to the host.
template <class Fn>
std::string HostBytes(Fn&& read) {
    std::string buffer(260, '\0');
    int length = read(buffer.data(), static_cast<int>(buffer.size()));
    if (length >= static_cast<int>(buffer.size())) {
        buffer.assign(static_cast<size_t>(length) + 1, '\0');
        length = read(buffer.data(), static_cast<int>(buffer.size()));
    }
    buffer.resize(length < 0 ? 0 : std::min<size_t>(static_cast<size_t>(length), buffer.size() - 1));
    return buffer;
}

// The same text as the module keeps it.
template <class Fn>
std::wstring HostText(Fn&& read) {
    return FromAnsi(HostBytes(std::forward<Fn>(read)));
}

std::wstring HostSubAppPath(const std::wstring& subAppCode);
std::wstring HostCurFuncCode();
// The user's configuration value of `key` in `section`, `fallback` when unset.
std::wstring HostUserConfigParam(const std::wstring& section, const std::wstring& key, const std::wstring& fallback);

std::wstring GetModuleFilePath();
std::wstring GetOwnSubAppCode();
std::wstring GetSubAppDir();
const HostSubAppInfo* GetOwnSubAppInfo();
LONG GetOwnSubAppValue();

// The host's main frame window: the one the host library names, else a
// window of the main frame's class in this process; or nothing.
HWND FindMainFrame();
void SendMainFrameMessage(UINT message);
// -1 when there is no main frame window.
LRESULT SendMainFrameMessage(UINT message, WPARAM first, LPARAM second);
// `text` is sent as it stands: the caller has it in the host's bytes.
void SendMainFrameText(UINT number, const std::string& text);
// Has the host's main thread run `routine(data)` and answers its result; -1
// (and the routine never runs) when there is no main frame window. Only a
// window of the main frame's class that belongs to this process is asked:
// another process's frame would call an address that means nothing there.
LONG RunInMainThread(MainThreadRoutine routine, void* data);

class Form;
// Asks a form to close, with its close handlers.
void CloseForm(Form* form);
