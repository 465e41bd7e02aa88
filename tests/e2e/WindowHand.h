#pragma once
// A clerk's hand in a host that loaded the real module: presses on its
// buttons and a hand at the windows that show while a modal loop runs. The
// module's own types are not reachable from here, only its windows.
#include <windows.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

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
// from a thread timer, which a modal loop runs too. A hand made inside
// another's action (a dialog opened from a dialog) acts first; the outer one
// is back once it is gone.
class WindowHand {
public:
    WindowHand(std::wstring title, std::function<void(HWND)> action)
        : title_(std::move(title)), action_(std::move(action)), outer_(current_) {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 50, Tick);
    }
    ~WindowHand() {
        KillTimer(nullptr, timer_);
        current_ = outer_;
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
    WindowHand* outer_;
    static inline WindowHand* current_ = nullptr;
};

// What a clerk sees of a window's children: the visible ones of a class
// (any class for nothing), at any depth or only its own, in reading order
// (top to bottom, then left to right on screen).
struct ChildSearch {
    HWND parent;
    const wchar_t* className;
    bool direct;
    std::vector<HWND> found;
};

inline BOOL CALLBACK ConsiderChild(HWND child, LPARAM data) {
    auto* search = reinterpret_cast<ChildSearch*>(data);
    wchar_t name[64] = {};
    GetClassNameW(child, name, 64);
    if (IsWindowVisible(child) && (!search->className || lstrcmpiW(name, search->className) == 0) &&
        (!search->direct || GetParent(child) == search->parent))
        search->found.push_back(child);
    return TRUE;
}

inline std::vector<HWND> VisibleChildren(HWND parent, const wchar_t* className = nullptr, bool direct = false) {
    ChildSearch search{parent, className, direct, {}};
    EnumChildWindows(parent, ConsiderChild, reinterpret_cast<LPARAM>(&search));
    std::sort(search.found.begin(), search.found.end(), [](HWND a, HWND b) {
        RECT ra{}, rb{};
        GetWindowRect(a, &ra);
        GetWindowRect(b, &rb);
        return ra.top != rb.top ? ra.top < rb.top : ra.left < rb.left;
    });
    return search.found;
}

// A strip of `count` tabs: the window whose visible children are that many
// panels of one size side by side; the tabs left to right, none when there
// is no such strip.
inline std::vector<HWND> TabStrip(HWND window, std::size_t count) {
    for (HWND strip : VisibleChildren(window)) {
        const std::vector<HWND> tabs = VisibleChildren(strip, nullptr, true);
        if (tabs.size() != count) continue;
        RECT first{};
        GetWindowRect(tabs.front(), &first);
        const bool alike = std::all_of(tabs.begin(), tabs.end(), [&](HWND tab) {
            RECT r{};
            GetWindowRect(tab, &r);
            return r.top == first.top && r.right - r.left == first.right - first.left &&
                   r.bottom - r.top == first.bottom - first.top;
        });
        if (alike) return tabs;
    }
    return {};
}

inline POINT CentreOf(HWND window) {
    RECT r{};
    GetClientRect(window, &r);
    return POINT{r.right / 2, r.bottom / 2};
}

// The in-place editor a grid opened over a cell: its visible child.
inline HWND OpenEditor(HWND grid) {
    const std::vector<HWND> open = VisibleChildren(grid);
    return open.empty() ? nullptr : open.front();
}

// The first cell along the row at `y` of the grid that opens an editor
// under the clerk's click, and that editor; nothing when none does.
inline HWND EditAlong(HWND grid, int y) {
    RECT client{};
    GetClientRect(grid, &client);
    for (int x = 4; x < client.right; x += 16) {
        ClickAt(grid, POINT{x, y});
        if (const HWND editor = OpenEditor(grid)) return editor;
    }
    return nullptr;
}

// The centres of the runs of points down the column at `x` where the pointer
// shows the hand: one an icon, top to bottom.
inline std::vector<int> HandsDown(HWND grid, int x) {
    const HCURSOR hand = LoadCursorW(nullptr, IDC_HAND);
    RECT client{};
    GetClientRect(grid, &client);
    std::vector<int> centres;
    int from = -1;
    for (int y = 0; y <= client.bottom; ++y) {
        bool over = false;
        if (y < client.bottom) {
            SendMessageW(grid, WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
            SendMessageW(grid, WM_SETCURSOR, reinterpret_cast<WPARAM>(grid), MAKELPARAM(HTCLIENT, WM_MOUSEMOVE));
            over = GetCursor() == hand;
        }
        if (over && from < 0) from = y;
        if (!over && from >= 0) {
            centres.push_back((from + y - 1) / 2);
            from = -1;
        }
    }
    return centres;
}

inline std::wstring TextOf(HWND window) {
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    return text;
}

// Typed over an edit's whole text, key by key, as the clerk types.
inline void TypeInto(HWND edit, const std::wstring& text) {
    SetFocus(edit);
    SendMessageW(edit, EM_SETSEL, 0, -1);
    SendMessageW(edit, WM_CHAR, VK_BACK, 0);
    for (wchar_t c : text) SendMessageW(edit, WM_CHAR, c, 0);
    PumpMessages();
}

inline void PressKey(HWND window, WORD key) {
    SendMessageW(window, WM_KEYDOWN, key, 0);
    SendMessageW(window, WM_KEYUP, key, 0);
    PumpMessages();
}
