#pragma once
// A borderless form in the screen's corner for the button-like controls,
// with the messages a user's mouse and keyboard send and the painting of one
// control into a memory bitmap.
#include <windows.h>

#include <memory>

#include "platform/Form.h"
#include "support/PixelBitmap.h"

namespace button_stage {

inline void Pump() {
    MSG msg;
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessageW(&msg);
    }
}

// lParam of a key message: repeat count 1, and the previous-state bit for a
// key-down the keyboard repeats while the key is held.
inline LPARAM KeyParam(bool repeated) { return repeated ? static_cast<LPARAM>(1 | (1L << 30)) : 1; }
inline LPARAM KeyUpParam() { return static_cast<LPARAM>(1 | (1L << 30) | (1UL << 31)); }

inline void KeyDown(WinControl& control, WORD key, bool repeated = false) {
    SendMessageW(control.Handle(), WM_KEYDOWN, key, KeyParam(repeated));
}
inline void KeyUp(WinControl& control, WORD key) { SendMessageW(control.Handle(), WM_KEYUP, key, KeyUpParam()); }

inline void Press(WinControl& control, int x = 5, int y = 5) {
    SendMessageW(control.Handle(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, y));
}
inline void Release(WinControl& control, int x = 5, int y = 5) {
    SendMessageW(control.Handle(), WM_LBUTTONUP, 0, MAKELPARAM(x, y));
}
inline void ClickOn(WinControl& control, int x = 5, int y = 5) {
    Press(control, x, y);
    Release(control, x, y);
}
// The pointer comes over the control. The leave notice that Windows posts
// when the real pointer is elsewhere waits in the queue until a Pump.
inline void Hover(WinControl& control, int x = 5, int y = 5) {
    SendMessageW(control.Handle(), WM_MOUSEMOVE, 0, MAKELPARAM(x, y));
}
inline void Leave(WinControl& control) { SendMessageW(control.Handle(), WM_MOUSELEAVE, 0, 0); }

// What the control paints, read back from a memory bitmap of its size.
inline std::unique_ptr<PixelBitmap> Painted(WinControl& control) {
    auto bitmap = std::make_unique<PixelBitmap>(control.Width(), control.Height());
    SendMessageW(control.Handle(), WM_PAINT, reinterpret_cast<WPARAM>(bitmap->Dc()), 0);
    return bitmap;
}

class Stage {
public:
    explicit Stage(Color color = RGB(0x20, 0xA0, 0x20), int width = 300, int height = 120) : form_(nullptr) {
        form_.SetBorderStyle(BorderStyle::None);
        form_.SetBounds(0, 0, width, height);
        form_.SetColor(color);
        form_.Create();
    }
    Form& GetForm() { return form_; }

    template <class T>
    T* Add(int left, int top, int width, int height, WinControl* parent = nullptr) {
        T* control = form_.Make<T>();
        control->SetBounds(left, top, width, height);
        control->SetParent(parent ? parent : &form_);
        return control;
    }

    void Show() {
        form_.ShowForm();
        SetForegroundWindow(form_.Handle());
        Pump();
    }

private:
    Form form_;
};

}  // namespace button_stage
