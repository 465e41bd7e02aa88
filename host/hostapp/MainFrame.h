#pragma once
// The host's main frame window, of the class the module looks for. It runs
// the module's routines on the main thread (0x556) and keeps the notices the
// module's pages send it (WM_COPYDATA).
#include <windows.h>

#include <string>
#include <vector>

struct CopyDataRecord {
    ULONG_PTR number;
    std::string text;  // as sent: the system code page
};

class MainFrame {
public:
    // Registers the window class and shows the frame; throws
    // std::runtime_error when Windows refuses either.
    explicit MainFrame(HINSTANCE instance);
    ~MainFrame();
    MainFrame(const MainFrame&) = delete;
    MainFrame& operator=(const MainFrame&) = delete;

    HWND Window() const { return window_; }
    // Notices are only ever delivered on the frame's own thread, so the list
    // needs no lock as long as it is read there.
    const std::vector<CopyDataRecord>& CopyData() const { return copyData_; }

private:
    static LRESULT CALLBACK WindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) noexcept;
    LRESULT Handle(UINT message, WPARAM wParam, LPARAM lParam);
    static LRESULT OnRunInMainThread(WPARAM routine, LPARAM data);
    LRESULT OnCopyData(const COPYDATASTRUCT* data);

    HINSTANCE instance_;
    ATOM windowClass_ = 0;
    HWND window_ = nullptr;
    std::vector<CopyDataRecord> copyData_;
};

// The host's message loop, for a while: dispatches whatever arrives until
// `milliseconds` have passed.
void PumpMessagesFor(DWORD milliseconds);
