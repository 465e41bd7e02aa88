#pragma once
// The clerk at the system's save dialog. Once a dialog with the given title
// shows in this process, the hand reads the name it proposes, types the
// path into its file name box and presses OK, or presses Cancel. It works
// from a thread timer, which the dialog's own modal loop runs.
//
// Paths are best ASCII: Wine writes file names in the Linux locale's
// character set, which on the test machines has no Chinese.
#include <windows.h>

#include <optional>
#include <string>

class SaveDialogHand {
public:
    // `path` nothing: Cancel.
    SaveDialogHand(std::wstring title, std::optional<std::wstring> path);
    ~SaveDialogHand();
    SaveDialogHand(const SaveDialogHand&) = delete;
    SaveDialogHand& operator=(const SaveDialogHand&) = delete;

    bool Answered() const { return answered_; }
    // The file name box's text when the dialog showed.
    const std::wstring& ProposedName() const { return proposed_; }

private:
    static void CALLBACK Tick(HWND, UINT, UINT_PTR, DWORD);
    void TryAnswer();

    std::wstring title_;
    std::optional<std::wstring> path_;
    UINT_PTR timer_ = 0;
    bool answered_ = false;
    std::wstring proposed_;
    static inline SaveDialogHand* current_ = nullptr;
};
