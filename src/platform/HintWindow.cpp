#include "platform/HintWindow.h"

#include <windows.h>
#include <commctrl.h>

#include "platform/Application.h"
#include "platform/Control.h"

namespace {

HWND tooltip = nullptr;
const Control* shownFor = nullptr;
TTTOOLINFOW tool{};

bool EnsureTooltip() {
    if (tooltip) return true;
    INITCOMMONCONTROLSEX init{sizeof init, ICC_WIN95_CLASSES};
    InitCommonControlsEx(&init);
    tooltip = CreateWindowExW(WS_EX_TOPMOST, TOOLTIPS_CLASSW, nullptr, WS_POPUP | TTS_NOPREFIX | TTS_ALWAYSTIP, 0, 0,
                              0, 0, nullptr, nullptr, ModuleInstance(), nullptr);
    if (!tooltip) return false;
    tool.cbSize = TTTOOLINFOW_V2_SIZE;
    tool.uFlags = TTF_TRACK | TTF_ABSOLUTE;
    tool.lpszText = const_cast<wchar_t*>(L"");
    SendMessageW(tooltip, TTM_ADDTOOLW, 0, reinterpret_cast<LPARAM>(&tool));
    return true;
}

}  // namespace

void ShowControlHint(Control* control) {
    if (!control || !control->ShowHint() || control->Hint().empty() || !EnsureTooltip()) return;
    shownFor = control;
    tool.lpszText = const_cast<wchar_t*>(control->Hint().c_str());
    SendMessageW(tooltip, TTM_UPDATETIPTEXTW, 0, reinterpret_cast<LPARAM>(&tool));
    POINT at;
    GetCursorPos(&at);
    SendMessageW(tooltip, TTM_TRACKPOSITION, 0, MAKELPARAM(at.x + 12, at.y + 20));
    SendMessageW(tooltip, TTM_TRACKACTIVATE, TRUE, reinterpret_cast<LPARAM>(&tool));
}

void HideControlHint(Control* control) {
    if (!tooltip || control != shownFor) return;
    shownFor = nullptr;
    SendMessageW(tooltip, TTM_TRACKACTIVATE, FALSE, reinterpret_cast<LPARAM>(&tool));
}

void DestroyHintWindow() {
    if (tooltip) DestroyWindow(tooltip);
    tooltip = nullptr;
    shownFor = nullptr;
}
