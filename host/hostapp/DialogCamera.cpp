#include "host/hostapp/DialogCamera.h"

#include "host/hostapp/Screenshot.h"

namespace {

// How long the dialog stands (its shadow composed) before its picture is
// taken.
constexpr DWORD kDialogSettleMilliseconds = 800;
// The drop shadow reaches this far past a dialog's edges.
constexpr int kShadowMargin = 16;

}  // namespace

DialogCamera::DialogCamera(HWND ignored, std::wstring path) : ignored_(ignored), path_(std::move(path)) {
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

BOOL CALLBACK DialogCamera::Consider(HWND window, LPARAM data) {
    auto* camera = reinterpret_cast<DialogCamera*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    // Shadows are layered windows without a caption; the dialog has one.
    if (process != GetCurrentProcessId() || window == camera->ignored_ || !IsWindowVisible(window) ||
        (GetWindowLongPtrW(window, GWL_EXSTYLE) & WS_EX_LAYERED) || GetWindowTextLengthW(window) == 0)
        return TRUE;
    camera->found_ = window;
    return FALSE;
}

void DialogCamera::Look() {
    found_ = nullptr;
    EnumWindows(Consider, reinterpret_cast<LPARAM>(this));
    if (!found_) return;
    if (!seenAt_) seenAt_ = GetTickCount();
    if (GetTickCount() - seenAt_ < kDialogSettleMilliseconds) return;
    done_ = true;
    RECT area{};
    GetWindowRect(found_, &area);
    InflateRect(&area, kShadowMargin, kShadowMargin);
    written_ = SaveScreenAreaPng(area, path_, error_);
    PostMessageW(found_, WM_CLOSE, 0, 0);
}
