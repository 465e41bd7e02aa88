#pragma once
// One small reader per window message. A handler takes its message's reader
// and asks it for what the message carries; no handler picks wParam and
// lParam apart itself. Each reader keeps the raw values, so that a handler
// can hand its message on to the default procedure unchanged.
//
// <windowsx.h> stays out: its SelectPen/SelectFont macros would rename the
// canvas's members in every file that includes this one.
#include <windows.h>

#include "platform/Control.h"  // MouseButton, ShiftState

struct WindowMessage {
    UINT message;
    WPARAM wParam;
    LPARAM lParam;

    // Signed coordinates packed in lParam (client or screen).
    POINT PointInLParam() const {
        return POINT{static_cast<short>(LOWORD(lParam)), static_cast<short>(HIWORD(lParam))};
    }
};

// WM_PAINT. A DC in wParam asks for the window's picture in it, without an
// erase (the sender erases first): a transparent child takes its background so.
struct PaintMessage : WindowMessage {
    HDC GivenDc() const { return reinterpret_cast<HDC>(wParam); }
};

// WM_ERASEBKGND. Our own buffered pass sends the DC in lParam too.
struct EraseBkgndMessage : WindowMessage {
    HDC Dc() const { return reinterpret_cast<HDC>(wParam); }
    bool BufferedPass() const { return lParam == static_cast<LPARAM>(wParam); }
};

// WM_NCCALCSIZE. Both forms start with the rectangle to shrink to the client
// area, in the parent's coordinates (Wine sends the one without valid
// rectangles while it creates the window).
struct NcCalcSizeMessage : WindowMessage {
    RECT* Proposed() const { return reinterpret_cast<RECT*>(lParam); }
};

// WM_NCPAINT. Our frames repaint whole; the update region is not read.
struct NcPaintMessage : WindowMessage {};

// WM_WINDOWPOSCHANGED, WM_WINDOWPOSCHANGING.
struct WindowPosMessage : WindowMessage {
    const WINDOWPOS& Pos() const { return *reinterpret_cast<const WINDOWPOS*>(lParam); }
};

// WM_SIZE.
struct SizeMessage : WindowMessage {
    // SIZE_RESTORED, SIZE_MINIMIZED, SIZE_MAXIMIZED...
    WPARAM Kind() const { return wParam; }
};

enum class MouseAction { Move, Press, DoubleClick, Release };

// The mouse's moves and button messages over the client area.
struct MouseMessage : WindowMessage {
    // WM_MOUSEMOVE, and the presses, double clicks and releases of the three buttons.
    static bool Is(UINT message) { return message >= WM_MOUSEMOVE && message <= WM_MBUTTONDBLCLK; }
    MouseAction Action() const {
        switch (message) {
            case WM_MOUSEMOVE: return MouseAction::Move;
            case WM_LBUTTONDBLCLK: case WM_RBUTTONDBLCLK: case WM_MBUTTONDBLCLK: return MouseAction::DoubleClick;
            case WM_LBUTTONUP: case WM_RBUTTONUP: case WM_MBUTTONUP: return MouseAction::Release;
            default: return MouseAction::Press;
        }
    }
    MouseButton Button() const {
        switch (message) {
            case WM_RBUTTONDOWN: case WM_RBUTTONUP: case WM_RBUTTONDBLCLK: return MouseButton::Right;
            case WM_MBUTTONDOWN: case WM_MBUTTONUP: case WM_MBUTTONDBLCLK: return MouseButton::Middle;
            default: return MouseButton::Left;
        }
    }
    // Client coordinates.
    POINT Point() const { return PointInLParam(); }
    ShiftState Shift() const { return ShiftState::FromKeys(wParam); }
};

// WM_MOUSEWHEEL, WM_MOUSEHWHEEL.
struct WheelMessage : WindowMessage {
    // Positive: away from the user (vertical), to the right (horizontal).
    int Delta() const { return GET_WHEEL_DELTA_WPARAM(wParam); }
    bool ShiftHeld() const { return (GET_KEYSTATE_WPARAM(wParam) & MK_SHIFT) != 0; }
};

// WM_VSCROLL, WM_HSCROLL from the window's own scroll bars.
struct ScrollMessage : WindowMessage {
    int Bar() const { return message == WM_VSCROLL ? SB_VERT : SB_HORZ; }
    // SB_LINEDOWN, SB_THUMBTRACK...
    WORD Request() const { return LOWORD(wParam); }
};

// WM_CAPTURECHANGED.
struct CaptureChangedMessage : WindowMessage {
    // None when the window let go of the mouse itself.
    HWND NewOwner() const { return reinterpret_cast<HWND>(lParam); }
};

// WM_SETCURSOR.
struct SetCursorMessage : WindowMessage {
    HWND Window() const { return reinterpret_cast<HWND>(wParam); }
    UINT HitTest() const { return LOWORD(lParam); }
    // Over the client area of `window` itself, not over one of its children.
    bool InClientOf(HWND window) const { return HitTest() == HTCLIENT && Window() == window; }
};

// WM_CONTEXTMENU.
struct ContextMenuMessage : WindowMessage {
    // Screen coordinates; the mouse's position when the keyboard asked.
    POINT ScreenPoint() const {
        POINT at = PointInLParam();
        if (at.x == -1 && at.y == -1) GetCursorPos(&at);
        return at;
    }
};

// WM_SETFOCUS, WM_KILLFOCUS.
struct FocusMessage : WindowMessage {
    // The window that had the focus (WM_SETFOCUS) or takes it (WM_KILLFOCUS);
    // may be none.
    HWND OtherWindow() const { return reinterpret_cast<HWND>(wParam); }
};

// WM_KEYDOWN, WM_SYSKEYDOWN, WM_KEYUP.
struct KeyMessage : WindowMessage {
    WORD Key() const { return static_cast<WORD>(wParam); }
    // A key-down that repeats a key held down (the previous-state bit).
    bool Repeated() const { return (lParam & (1L << 30)) != 0; }
};

// WM_CHAR.
struct CharMessage : WindowMessage {
    wchar_t Char() const { return static_cast<wchar_t>(wParam); }
    CharMessage WithChar(wchar_t key) const { return CharMessage{{message, key, lParam}}; }
};

// WM_SHOWWINDOW.
struct ShowWindowMessage : WindowMessage {
    // The window's new state.
    bool Showing() const { return wParam != 0; }
};

// WM_ACTIVATE.
struct ActivateMessage : WindowMessage {
    bool Deactivating() const { return LOWORD(wParam) == WA_INACTIVE; }
};

// WM_COMMAND, as a system control's parent reflects it back to the control.
struct CommandMessage : WindowMessage {
    // CBN_SELCHANGE, EN_CHANGE...
    WORD Code() const { return HIWORD(wParam); }
};

// WM_DRAWITEM, reflected.
struct DrawItemMessage : WindowMessage {
    const DRAWITEMSTRUCT& Item() const { return *reinterpret_cast<const DRAWITEMSTRUCT*>(lParam); }
};

// WM_MEASUREITEM, reflected.
struct MeasureItemMessage : WindowMessage {
    MEASUREITEMSTRUCT& Item() const { return *reinterpret_cast<MEASUREITEMSTRUCT*>(lParam); }
};

// WM_CTLCOLOREDIT and the other WM_CTLCOLOR* notices.
struct CtlColorMessage : WindowMessage {
    HDC Dc() const { return reinterpret_cast<HDC>(wParam); }
};

// WM_IME_NOTIFY.
struct ImeNotifyMessage : WindowMessage {
    // IMN_SETCOMPOSITIONWINDOW...
    WPARAM Command() const { return wParam; }
};
