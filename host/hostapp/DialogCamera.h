#pragma once
// Photographs the first dialog of this process that shows while it waits
// (its drop shadow with it, once it has stood a moment), and closes it as
// its close box would. It works from a thread timer, which the dialog's own
// modal loop runs.
#include <windows.h>

#include <string>

class DialogCamera {
public:
    // `ignored`: a window of the process that is no dialog (the main frame).
    DialogCamera(HWND ignored, std::wstring path);
    ~DialogCamera();
    DialogCamera(const DialogCamera&) = delete;
    DialogCamera& operator=(const DialogCamera&) = delete;

    bool Done() const { return done_; }
    bool Written() const { return written_; }
    const std::wstring& Path() const { return path_; }
    // Why there is no picture.
    std::wstring Error() const { return done_ ? error_ : L"no dialog showed"; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    static BOOL CALLBACK Consider(HWND window, LPARAM data);
    void Look();

    HWND ignored_;
    std::wstring path_;
    UINT_PTR timer_ = 0;
    HWND found_ = nullptr;
    DWORD seenAt_ = 0;
    bool done_ = false;
    bool written_ = false;
    std::wstring error_;
    static inline DialogCamera* current_ = nullptr;
};
