#pragma once
// A clerk's hand at a modal dialog: the test's work while the dialog's own
// modal loop runs.
#include <windows.h>

#include <functional>

#include "platform/Form.h"
#include "platform/WinControl.h"

// Runs `action` on the first dialog of type T that shows in this process (on
// every one with `everyDialog`), from a thread timer that the dialog's modal
// loop runs. The newest hand is the one that acts.
template <class T>
class ModalHand {
public:
    explicit ModalHand(std::function<void(T&)> action, bool everyDialog = false)
        : action_(std::move(action)), everyDialog_(everyDialog) {
        current_ = this;
        timer_ = SetTimer(nullptr, 0, 30, Tick);
    }
    ~ModalHand() {
        KillTimer(nullptr, timer_);
        if (current_ == this) current_ = nullptr;
    }
    ModalHand(const ModalHand&) = delete;
    ModalHand& operator=(const ModalHand&) = delete;
    bool Done() const { return done_; }
    int Times() const { return times_; }

private:
    static BOOL CALLBACK Consider(HWND window, LPARAM data) {
        DWORD process = 0;
        GetWindowThreadProcessId(window, &process);
        if (process != GetCurrentProcessId() || !IsWindowVisible(window)) return TRUE;
        if (auto* dialog = dynamic_cast<T*>(WinControl::FromHandle(window))) {
            *reinterpret_cast<T**>(data) = dialog;
            return FALSE;
        }
        return TRUE;
    }
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD) {
        if (!current_ || (current_->done_ && !current_->everyDialog_) || current_->busy_) return;
        T* dialog = nullptr;
        EnumWindows(Consider, reinterpret_cast<LPARAM>(&dialog));
        if (!dialog || dialog->ModalResult() != modal::None) return;
        current_->busy_ = true;
        current_->action_(*dialog);
        current_->done_ = true;
        ++current_->times_;
        current_->busy_ = false;
    }

    std::function<void(T&)> action_;
    bool everyDialog_;
    UINT_PTR timer_ = 0;
    bool done_ = false;
    int times_ = 0;
    bool busy_ = false;
    static inline ModalHand* current_ = nullptr;
};
