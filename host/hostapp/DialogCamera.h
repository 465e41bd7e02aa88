#pragma once
// Photographs the first dialog of this process that shows while it waits
// (from its own window surface, with room for its drop shadow, once it has
// stood a moment), and closes it as its close box would; or clicks into it
// and photographs the dialog that comes next, then closes that one. A popup
// menu that opens in its place is photographed over the window it belongs to
// (the `ignored` one) and closed. It works
// from a thread timer, which the dialogs' own modal loops run; its clicks are
// posted, so that the timer returns before they act.
#include <windows.h>

#include <optional>
#include <string>

class DialogCamera {
public:
    // `ignored`: a window of the process that is no dialog (the main frame).
    // `click`: after its picture the first dialog gets a left click there
    // (its client coordinates) instead of being closed; with `nextPath` the
    // dialog that shows after it is photographed there.
    DialogCamera(HWND ignored, std::wstring path, std::optional<POINT> click = std::nullopt,
                 std::wstring nextPath = {});
    ~DialogCamera();
    DialogCamera(const DialogCamera&) = delete;
    DialogCamera& operator=(const DialogCamera&) = delete;

    bool Done() const { return done_; }
    bool Written() const { return written_; }
    const std::wstring& Path() const { return path_; }
    // Why there is no picture.
    std::wstring Error() const { return first_ ? error_ : L"no dialog showed"; }
    // The next dialog's picture, when one was asked for.
    bool WatchesNext() const { return click_ && !nextPath_.empty(); }
    bool NextWritten() const { return nextWritten_; }
    const std::wstring& NextPath() const { return nextPath_; }
    std::wstring NextError() const { return nextError_.empty() ? L"no next dialog showed" : nextError_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    static BOOL CALLBACK Consider(HWND window, LPARAM data);
    void Look();

    HWND ignored_;
    std::wstring path_;
    std::optional<POINT> click_;
    std::wstring nextPath_;
    UINT_PTR timer_ = 0;
    HWND found_ = nullptr;
    HWND first_ = nullptr;
    DWORD seenAt_ = 0;
    bool done_ = false;
    bool written_ = false;
    bool nextWritten_ = false;
    std::wstring error_;
    std::wstring nextError_;
    static inline DialogCamera* current_ = nullptr;
};

// A left click posted to the deepest visible window under `point` (client
// coordinates of `top`), in that window's own coordinates.
void PostClickAt(HWND top, POINT point);
