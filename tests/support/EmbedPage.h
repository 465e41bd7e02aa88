#pragma once
// A page embedded in a test's main frame as the host embeds it: a child of
// the frame, shown. A child has no window of its own on the X server, so
// showing and hiding it costs no round trip to a window manager that isn't
// there (a top-level page waits seconds for one when it is hidden).
#include <windows.h>

inline void EmbedPage(HWND frame, HWND page, int width, int height) {
    const LONG_PTR style = GetWindowLongPtrW(page, GWL_STYLE);
    SetWindowLongPtrW(page, GWL_STYLE, (style & ~(WS_POPUP | WS_CAPTION | WS_THICKFRAME)) | WS_CHILD);
    SetParent(page, frame);
    SetWindowPos(page, HWND_TOP, 0, 0, width, height, SWP_FRAMECHANGED | SWP_NOACTIVATE);
    ShowWindow(page, SW_SHOW);
}
