#pragma once
// A borderless form in the screen's corner with edit boxes on it, and the
// hands that type into them, click them and read their pixels back.
#include <gtest/gtest.h>
#include <windows.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Form.h"
#include "platform/GdiHandles.h"
#include "support/PixelBitmap.h"
#include "support/Focus.h"
#include "support/TestMainFrame.h"


// A windowed control that takes the focus, to leave an edit for.
class FocusTarget : public WinControl {
public:
    explicit FocusTarget(Component* owner) : WinControl(owner) { SetTabStop(true); }
};

class EditStage {
public:
    EditStage() : form_(nullptr) {
        form_.SetBorderStyle(BorderStyle::None);
        form_.SetBounds(0, 0, 320, 200);
        form_.SetColor(0xFFFFFF);
        form_.Create();
        other_ = Place<FocusTarget>(10, 160, 40, 20);
        other_->SetTabOrder(100);
    }
    Form& GetForm() { return form_; }
    FocusTarget* Other() { return other_; }

    template <class T>
    T* Place(int left, int top, int width = 120, int height = 24) {
        auto* control = form_.Make<T>();
        control->SetBounds(left, top, width, height);
        control->SetParent(&form_);
        return control;
    }
    void Show() {
        form_.ShowForm();
        PumpMessages();
    }
    void Focus(WinControl* control) {
        if (!GiveFocus(control)) ADD_FAILURE() << "the focus never came";
    }

private:
    Form form_;
    FocusTarget* other_;
};

inline void TypeText(HWND hwnd, const std::wstring& text) {
    for (wchar_t c : text) SendMessageW(hwnd, WM_CHAR, c, 1);
}

inline std::wstring WindowTextOf(HWND hwnd) {
    wchar_t text[512] = {};
    GetWindowTextW(hwnd, text, 512);
    return text;
}

inline std::pair<int, int> Selection(HWND hwnd) {
    DWORD start = 0, end = 0;
    SendMessageW(hwnd, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return {static_cast<int>(start), static_cast<int>(end)};
}

inline void PutOnClipboard(const std::wstring& text) {
    // Another test program may hold the clipboard for a moment.
    bool opened = false;
    for (int i = 0; i < 100 && !(opened = OpenClipboard(nullptr)); ++i) Sleep(20);
    ASSERT_TRUE(opened);
    EmptyClipboard();
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL data = GlobalAlloc(GMEM_MOVEABLE, bytes);
    memcpy(GlobalLock(data), text.c_str(), bytes);
    GlobalUnlock(data);
    SetClipboardData(CF_UNICODETEXT, data);
    CloseClipboard();
}

// The client area as it shows now, everything painted first.
inline std::unique_ptr<PixelBitmap> ClientPixels(HWND window) {
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW);
    PumpMessages();
    RECT r{};
    GetClientRect(window, &r);
    auto bitmap = std::make_unique<PixelBitmap>(r.right, r.bottom);
    const WindowDc dc(window);
    BitBlt(bitmap->Dc(), 0, 0, r.right, r.bottom, dc.Handle(), 0, 0, SRCCOPY);
    return bitmap;
}
