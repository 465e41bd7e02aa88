#pragma once
// Window messages between the module's pages and the host's main frame.
#include <windows.h>

namespace host_msg {
constexpr UINT Close = 0x500;            // host -> page: close
constexpr UINT Help = 0x510;             // page -> main frame: F1
constexpr UINT PageDestroyed = 0x516;    // WM_COPYDATA number: "function code|form address"
constexpr UINT ApplySkin = 0x517;        // host -> page: re-apply the skin
constexpr UINT PageState = 0x531;        // WM_COPYDATA number: "max" or "reset"
constexpr UINT Notify = 0x536;           // host -> page: host notification
constexpr UINT AttachPage = 0x537;       // host -> page: the host's page object
constexpr UINT RunInMainThread = 0x556;  // page -> main frame: wParam routine, lParam data
}  // namespace host_msg

// The host's page object that 0x537 hands to a page in lParam. Its first byte
// is the host's mark that the page is alive; the page clears it when it goes.
// The host may keep more behind it.
struct HostPageObject {
    volatile BYTE alive;
};

// The routine that message 0x556 runs on the host's main thread.
using MainThreadRoutine = LONG(__stdcall*)(void* data);

constexpr const char kMainFrameClass[] = "Tfrm_MainFrame";
