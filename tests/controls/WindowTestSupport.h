#pragma once
// A form on the screen to put combo boxes on, with the shared pump and wait.
#include <windows.h>

#include "platform/Form.h"
#include "support/Waiting.h"

// A borderless form placed on the screen.
class ComboStage {
public:
    ComboStage(int left = 120, int top = 240) : form_(nullptr) {
        form_.SetBorderStyle(BorderStyle::None);
        form_.SetBounds(left, top, 320, 120);
        form_.SetColor(RGB(0xF0, 0xF0, 0xF0));
        form_.Create();
    }
    Form& GetForm() { return form_; }
    template <class T>
    T* Add(int left, int top, int width, int height = 22) {
        T* control = form_.Make<T>();
        control->SetBounds(left, top, width, height);
        control->SetParent(&form_);
        return control;
    }
    void Show() {
        form_.ShowForm();
        SetActiveWindow(form_.Handle());
        PumpMessages();
    }
    void MoveBy(int dx, int dy) {
        RECT r;
        GetWindowRect(form_.Handle(), &r);
        SetWindowPos(form_.Handle(), nullptr, r.left + dx, r.top + dy, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }

private:
    Form form_;
};

inline RECT ScreenRect(HWND hwnd) {
    RECT r;
    GetWindowRect(hwnd, &r);
    return r;
}
