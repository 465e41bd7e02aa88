#pragma once
// A borderless form in the screen's corner for the button-like controls,
// with the messages a user's mouse and keyboard send and the painting of one
// control into a memory bitmap.
#include <windows.h>

#include <algorithm>
#include <memory>
#include <string>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/GdiHandles.h"
#include "platform/PngImage.h"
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

// Whether cell `cell` of the module's strip `resource` (five square cells)
// shows with its top-left corner at (x, y): its opaque pixels as they are,
// its clear ones as `ground`.
inline testing::AssertionResult ShowsCell(const PixelBitmap& bitmap, const wchar_t* resource, int cell, int x, int y,
                                          COLORREF ground) {
    const PngImage strip = PngImage::FromResource(ModuleInstance(), resource, L"PNG");
    const int size = strip.Width() / 5;
    int compared = 0;
    for (int py = 0; py < size; ++py)
        for (int px = 0; px < size; ++px) {
            const int bx = x + px, by = y + py;
            if (bx < 0 || by < 0 || bx >= bitmap.Width() || by >= bitmap.Height()) continue;
            const Bgra p = strip.Pixel(cell * size + px, py);
            if (p.a != 0 && p.a != 255) continue;
            const COLORREF expected = p.a == 0 ? ground : RGB(p.r, p.g, p.b);
            if (bitmap.At(bx, by) != expected)
                return testing::AssertionFailure() << "cell " << cell << " pixel (" << px << ", " << py << ") at ("
                                                   << bx << ", " << by << ") is " << Hex(bitmap.At(bx, by))
                                                   << ", expected " << Hex(expected);
            ++compared;
        }
    if (compared < size * size / 2) return testing::AssertionFailure() << "only " << compared << " pixels compared";
    return testing::AssertionSuccess();
}

// Whether any pixel of the columns [left, right) differs from `ground`.
inline bool InkIn(const PixelBitmap& bitmap, int left, int right, COLORREF ground) {
    for (int x = std::max(left, 0); x < std::min(right, bitmap.Width()); ++x)
        for (int y = 0; y < bitmap.Height(); ++y)
            if (bitmap.At(x, y) != ground) return true;
    return false;
}

inline bool HasPixel(const PixelBitmap& bitmap, COLORREF color) {
    for (int x = 0; x < bitmap.Width(); ++x)
        for (int y = 0; y < bitmap.Height(); ++y)
            if (bitmap.At(x, y) == color) return true;
    return false;
}

// The width of a text in a control's font.
inline int TextWidth(const Control& control, const std::wstring& text) {
    const MemoryDc dc;
    Canvas canvas(dc.Handle());
    canvas.SetFont(control.GetFont());
    return canvas.TextExtent(text).cx;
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
        Pump();
    }

    // The control that had the focus last. Test programs run side by side
    // on one desktop, and another one's window may take the activation
    // (and with it the focus) at any moment; the form's memory of its last
    // focused control stays.
    WinControl* LastFocused() const { return form_.ActiveControl(); }

private:
    Form form_;
};

}  // namespace button_stage
