#include "support/SaveDialogHand.h"

#include <dlgs.h>

namespace {

struct Search {
    const std::wstring* title;
    HWND found = nullptr;
};

BOOL CALLBACK FindDialog(HWND window, LPARAM data) {
    auto* search = reinterpret_cast<Search*>(data);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    wchar_t className[32] = {};
    GetClassNameW(window, className, 32);
    wchar_t text[256] = {};
    GetWindowTextW(window, text, 256);
    if (process == GetCurrentProcessId() && IsWindowVisible(window) && std::wstring(className) == L"#32770" &&
        *search->title == text) {
        search->found = window;
        return FALSE;
    }
    return TRUE;
}

// The file name box: the edit of the explorer style's combo box, or the
// plain edit of the older layout.
HWND FileNameBox(HWND dialog) {
    if (HWND combo = GetDlgItem(dialog, cmb13)) {
        if (HWND edit = FindWindowExW(combo, nullptr, L"Edit", nullptr)) return edit;
        return combo;
    }
    return GetDlgItem(dialog, edt1);
}

std::wstring TextOf(HWND window) {
    wchar_t text[1024] = {};
    GetWindowTextW(window, text, 1024);
    return text;
}

}  // namespace

SaveDialogHand::SaveDialogHand(std::wstring title, std::optional<std::wstring> path)
    : title_(std::move(title)), path_(std::move(path)) {
    current_ = this;
    timer_ = SetTimer(nullptr, 0, 50, Tick);
}

SaveDialogHand::~SaveDialogHand() {
    if (timer_) KillTimer(nullptr, timer_);
    if (current_ == this) current_ = nullptr;
}

void CALLBACK SaveDialogHand::Tick(HWND, UINT, UINT_PTR, DWORD) {
    if (current_ && !current_->answered_) current_->TryAnswer();
}

void SaveDialogHand::TryAnswer() {
    Search search{&title_};
    EnumWindows(FindDialog, reinterpret_cast<LPARAM>(&search));
    if (!search.found) return;
    HWND box = FileNameBox(search.found);
    if (!box) return;
    answered_ = true;
    proposed_ = TextOf(box);
    const int button = path_ ? IDOK : IDCANCEL;
    if (path_) SetWindowTextW(box, path_->c_str());
    PostMessageW(search.found, WM_COMMAND, MAKEWPARAM(button, BN_CLICKED),
                 reinterpret_cast<LPARAM>(GetDlgItem(search.found, button)));
}
