// The module's code is linked into this program: its load and unload steps
// run around the tests. Started with "--foreign-main-frame <ready> <quit>",
// the program is instead another host process on the same desktop: it shows a
// window of the main frame's class, signals the event named <ready>, and
// keeps the window until the event named <quit> is set.
#include <gtest/gtest.h>

#include <cstring>

#include "contracts/HostMessages.h"
#include "frame/StartUp.h"

namespace {

// A 0x556 from another process carries an address that means nothing here:
// the frame answers without calling it.
LRESULT CALLBACK ForeignFrameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == host_msg::RunInMainThread) return 0;
    return DefWindowProcA(window, message, wParam, lParam);
}

int RunForeignMainFrame(const char* readyName, const char* quitName) {
    HANDLE ready = OpenEventA(EVENT_MODIFY_STATE, FALSE, readyName);
    HANDLE quit = OpenEventA(SYNCHRONIZE, FALSE, quitName);
    if (!ready || !quit) return 2;
    WNDCLASSA frameClass{};
    frameClass.lpfnWndProc = ForeignFrameProc;
    frameClass.hInstance = GetModuleHandleW(nullptr);
    frameClass.lpszClassName = kMainFrameClass;
    RegisterClassA(&frameClass);
    HWND frame = CreateWindowA(kMainFrameClass, "", WS_OVERLAPPEDWINDOW, 0, 0, 200, 100, nullptr, nullptr,
                               frameClass.hInstance, nullptr);
    if (!frame) return 3;
    SetEvent(ready);
    while (MsgWaitForMultipleObjects(1, &quit, FALSE, INFINITE, QS_ALLINPUT) != WAIT_OBJECT_0) {
        MSG msg;
        while (PeekMessageA(&msg, nullptr, 0, 0, PM_REMOVE)) DispatchMessageA(&msg);
    }
    DestroyWindow(frame);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 4 && std::strcmp(argv[1], "--foreign-main-frame") == 0) return RunForeignMainFrame(argv[2], argv[3]);
    testing::InitGoogleTest(&argc, argv);
    ModuleInitialize();
    const int result = RUN_ALL_TESTS();
    ModuleFinalize(false);
    return result;
}
