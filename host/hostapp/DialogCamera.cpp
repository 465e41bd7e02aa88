#include "host/hostapp/DialogCamera.h"

#include "host/hostapp/Screenshot.h"

#include <cwchar>

namespace {

// How long a dialog stands (its shadow composed) before its picture is taken.
constexpr DWORD kDialogSettleMilliseconds = 800;
// A dialog that follows another (a wait with a bar, say) stands longer, so
// that its picture shows it at work.
constexpr DWORD kNextDialogSettleMilliseconds = 3500;
// The drop shadow reaches this far past a dialog's edges.
constexpr int kShadowMargin = 16;

}  // namespace

void PostClickAt(HWND top, POINT point) {
    HWND target = top;
    for (;;) {
        HWND child = ChildWindowFromPointEx(target, point, CWP_SKIPINVISIBLE | CWP_SKIPTRANSPARENT);
        if (!child || child == target) break;
        MapWindowPoints(target, child, &point, 1);
        target = child;
    }
    const LPARAM at = MAKELPARAM(point.x, point.y);
    PostMessageW(target, WM_MOUSEMOVE, 0, at);
    PostMessageW(target, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageW(target, WM_LBUTTONUP, 0, at);
}

DialogCamera::DialogCamera(HWND ignored, std::wstring path, std::optional<POINT> click, std::wstring nextPath)
    : ignored_(ignored), path_(std::move(path)), click_(click), nextPath_(std::move(nextPath)) {
    current_ = this;
    timer_ = SetTimer(nullptr, 0, 100, Tick);
}

DialogCamera::~DialogCamera() {
    if (timer_) KillTimer(nullptr, timer_);
    current_ = nullptr;
}

void CALLBACK DialogCamera::Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (current_ && !current_->done_) current_->Look();
}

namespace {

bool IsPopupMenu(HWND window) {
    wchar_t name[16] = {};
    GetClassNameW(window, name, 16);
    return std::wcscmp(name, L"#32768") == 0;
}

}  // namespace

BOOL CALLBACK DialogCamera::Consider(HWND window, LPARAM data) {
    auto* camera = reinterpret_cast<DialogCamera*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // Shadows are layered windows without a caption; the dialog has one, and
    // a popup menu is known by its class.
    if (process != GetCurrentProcessId() || window == camera->ignored_ || window == camera->first_ ||
        !IsWindowVisible(window) || (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED) ||
        (GetWindowTextLengthW(window) == 0 && !IsPopupMenu(window)))
        return TRUE;
    camera->found_ = window;
    return FALSE;
}

void DialogCamera::Look() {
    found_ = nullptr;
    EnumWindows(Consider, reinterpret_cast<LPARAM>(this));
    if (!found_) return;
    if (!seenAt_) seenAt_ = GetTickCount();
    if (GetTickCount() - seenAt_ < (first_ ? kNextDialogSettleMilliseconds : kDialogSettleMilliseconds)) return;
    seenAt_ = 0;
    if (!first_ && IsPopupMenu(found_)) {
        // A menu is seen where it opened: the screen under the window it
        // belongs to, the menu over it; then it closes as Esc would close it.
        done_ = true;
        first_ = found_;
        RECT area{};
        GetWindowRect(ignored_, &area);
        written_ = SaveScreenAreaPng(area, path_, error_);
        EndMenu();
        return;
    }
    if (first_) {
        done_ = true;
        nextWritten_ = SaveDialogPng(found_, kShadowMargin, nextPath_, nextError_);
        PostMessageW(found_, WM_CLOSE, 0, 0);
        return;
    }
    first_ = found_;
    written_ = SaveDialogPng(found_, kShadowMargin, path_, error_);
    if (WatchesNext()) {
        PostClickAt(found_, *click_);
        return;
    }
    done_ = true;
    if (click_) PostClickAt(found_, *click_);
    else PostMessageW(found_, WM_CLOSE, 0, 0);
}
