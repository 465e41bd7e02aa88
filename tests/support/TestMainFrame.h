#pragma once
// A main frame of the host's class for tests: it records what pages send it
// and runs 0x556 routines on its thread, as the host's frame does.
#include <windows.h>

#include <string>
#include <utility>
#include <vector>

class TestMainFrame {
public:
    TestMainFrame();
    ~TestMainFrame();
    TestMainFrame(const TestMainFrame&) = delete;
    TestMainFrame& operator=(const TestMainFrame&) = delete;

    HWND window = nullptr;
    // WM_COPYDATA: number and text.
    std::vector<std::pair<ULONG_PTR, std::string>> texts;
    std::vector<DWORD> countsOfBytes;
    HWND lastSender = nullptr;
    // Other messages that reached the frame (help, activation...).
    std::vector<UINT> messages;
    // WM_NCACTIVATE with wParam TRUE: "keep the caption active".
    int activeCaptionRequests = 0;

private:
    static LRESULT CALLBACK Proc(HWND w, UINT m, WPARAM wp, LPARAM lp);
    static inline TestMainFrame* current = nullptr;
};

// Runs every message waiting on this thread.
void PumpMessages();
// Runs messages in short sleeps for the given time, so that timers fire.
void PumpMessagesFor(DWORD milliseconds);
