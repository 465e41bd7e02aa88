#pragma once
// A clerk's hand in a host that loaded the real module: presses on its
// buttons and a hand at the windows that show while a modal loop runs. The
// module's own types are not reachable from here, only its windows.
#include <windows.h>

#include <functional>
#include <string>

#include "support/TestSupport.h"

inline void Press(HWND button) {
    SendMessageW(button, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 10));
    SendMessageW(button, WM_LBUTTONUP, 0, MAKELPARAM(10, 10));
    PumpMessages();
}

// The deepest window of `page` at a point of its client area.
inline HWND WindowAt(HWND page, POINT point) {
    HWND found = page;
    for (;;) {
        POINT local = point;
        MapWindowPoints(page, found, &local, 1);
        HWND child = ChildWindowFromPointEx(found, local, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (!child || child == found) return found;
        found = child;
    }
}

// A clerk's click at a point of a window's client area.
inline void ClickAt(HWND window, POINT point) {
    const LPARAM at = MAKELPARAM(point.x, point.y);
    SendMessageW(window, WM_MOUSEMOVE, 0, at);
    SendMessageW(window, WM_LBUTTONDOWN, MK_LBUTTON, at);
    SendMessageW(window, WM_LBUTTONUP, 0, at);
    PumpMessages();
}

// The first point of the row at `y` of the grid's client area where the
// pointer shows the hand; x is -1 when there is none.
inline POINT HandAlong(HWND grid, int y) {
    const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    RECT client{};
    GetClientRect(grid, &client);
    for (int x = 0; x < client.right; x += 4) {
        SendMessageW(grid, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
        SendMessageW(grid, WM_SETCURSOR, reinterpret_cast<WPARAM>(grid), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
        if (GetCursor() == hand) return POINT{x + 8, y};
    }
    return POINT{-1, y};
}

// Acts once on the first window of this process titled `title` that shows,
// from a thread timer, which a modal loop runs too.
class WindowHand {
public:
    WindowHand(std::wstring title, std::function<void(HWND)> action)
        : title_(std::move(title)), action_(std::move(action)) {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 50, Tick);
    }
    ~WindowHand() {
        KillTimer(nullptr, timer_);
        current_ = nullptr;
    }
    WindowHand(const WindowHand&) = delete;
    WindowHand& operator=(const WindowHand&) = delete;
    bool Done() const { return done_; }

private:
    static BOOL CALLBACK Consider(HWND window, LPARAM data) {
        auto* hand = reinterpret_cast<WindowHand*>(data);
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        wchar_t text[64] = {};
        GetWindowTextW(window, text, 64);
        if (process == GetCurrentProcessId() && IsWindowVisible(window) && hand->title_ == text) {
            hand->found_ = window;
            return FALSE;
        }
        return TRUE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        WindowHand* hand = current_;
        if (!hand || hand->done_ || hand->busy_) return;
        hand->found_ = nullptr;
        EnumWindows(Consider, reinterpret_cast<LPARAM>(hand));
        if (!hand->found_) return;
        hand->busy_ = true;
        hand->action_(hand->found_);
        hand->done_ = true;
        hand->busy_ = false;
    }

    std::wstring title_;
    std::function<void(HWND)> action_;
    UINT_PTR timer_ = 0;
    HWND found_ = nullptr;
    bool done_ = false;
    bool busy_ = false;
    static inline WindowHand* current_ = nullptr;
};
